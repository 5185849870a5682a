/*
 * Hosts a single view edge to edge over a container it owns, and keeps its own window title equal
 * to that view's.
 */
#include "app/bootstrap/quorvel_provider_scope.h"

#include <QVBoxLayout>

QuorvelProviderScope::QuorvelProviderScope(
    std::vector<Override> overrides, const ChildBuilder& child, QWidget* parent)
    : QWidget(parent)
    , container_(std::make_unique<ProviderContainer>(std::move(overrides)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes this widget the view's parent, and deleting a child widget detaches it from
    // its parent, so the destructor's explicit delete is not repeated by QWidget.
    child_ = child(*container_).release();
    layout->addWidget(child_);
    setWindowTitle(child_->windowTitle());
    connect(child_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
}

QuorvelProviderScope::~QuorvelProviderScope()
{
    // QWidget would delete its children only after the container is gone.
    delete child_;
}
