#pragma once

#include <windows.h>

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

// The view's native window as the Windows host receives it: a child window
// from the start (the host re-parents it with SetParent, which leaves a
// top-level window's styles as they were), and, once it sits in the host's
// window, known to the toolkit as the child of that window, so that popups,
// tooltips and dialogs are placed on the screen where the view really is.
//
// Destroy the view before this object: the toolkit's wrappers of foreign
// windows own the windows parented to them.
class ViewEmbedding {
public:
    explicit ViewEmbedding(QWidget& view);
    ~ViewEmbedding();
    ViewEmbedding(const ViewEmbedding&) = delete;
    ViewEmbedding& operator=(const ViewEmbedding&) = delete;

    HWND viewWindow() const;

    // Called with each top-level message's window: the first time the view's
    // window is found inside it, the toolkit learns the new parent.
    void adoptParent(HWND topLevel);

private:
    QPointer<QWidget> view_;
    // A hidden window that holds the view until the host takes it.
    HWND parking_ = nullptr;
    std::unique_ptr<QWindow> parkingWindow_;
    std::unique_ptr<QWindow> hostWindow_;
};
