#pragma once

#include "window_options.h"

// The window the plugin works on, as each platform reaches it.
class WindowManagerTarget {
public:
    virtual ~WindowManagerTarget() = default;

    virtual void applyOptions(const WindowOptions& options) = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
};
