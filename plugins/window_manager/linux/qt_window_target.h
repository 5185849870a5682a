#pragma once

#include "window_manager_target.h"

class QWidget;

// The engine's top-level window as the toolkit sees it. Sizes are logical
// pixels, as the options give them.
class QtWindowTarget : public WindowManagerTarget {
public:
    explicit QtWindowTarget(QWidget& window)
        : window_(window)
    {
    }

    void applyOptions(const WindowOptions& options) override;
    void show() override;
    void focus() override;

private:
    QWidget& window_;
};
