#include "win32/view_embedding.h"

ViewEmbedding::ViewEmbedding(QWidget& view)
    : view_(&view)
{
    parking_ = CreateWindowExW(
        0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Without a frame from the start: the toolkit keeps the frame margins of
    // the window it first made and would leave them empty inside the host.
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.winId();
    if (parking_ != nullptr && view.windowHandle() != nullptr) {
        // Becoming the child of another window is what makes the toolkit turn
        // its window's styles into those of a child.
        parkingWindow_.reset(QWindow::fromWinId(reinterpret_cast<WId>(parking_)));
        view.windowHandle()->setParent(parkingWindow_.get());
    }
    // Shown for the toolkit, on screen only once the host shows its window.
    view.show();
}

ViewEmbedding::~ViewEmbedding()
{
    if (view_ != nullptr && view_->windowHandle() != nullptr)
        view_->windowHandle()->setParent(nullptr);
    hostWindow_.reset();
    parkingWindow_.reset();
    if (parking_ != nullptr)
        DestroyWindow(parking_);
}

HWND ViewEmbedding::viewWindow() const
{
    return view_ != nullptr ? reinterpret_cast<HWND>(view_->winId()) : nullptr;
}

void ViewEmbedding::adoptParent(HWND topLevel)
{
    if (view_ == nullptr || topLevel == nullptr || view_->windowHandle() == nullptr)
        return;
    if (hostWindow_ != nullptr && reinterpret_cast<HWND>(hostWindow_->winId()) == topLevel)
        return;
    if (GetAncestor(viewWindow(), GA_PARENT) != topLevel)
        return;
    std::unique_ptr<QWindow> previous = std::move(hostWindow_);
    hostWindow_.reset(QWindow::fromWinId(reinterpret_cast<WId>(topLevel)));
    view_->windowHandle()->setParent(hostWindow_.get());
}
