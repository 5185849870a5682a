#pragma once

#include "state/provider_container.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// The root scope of the state container as a view: owns the container and the
// one view built inside it, and lets that view go before the container, so
// views that stop a controller on the way out still find it.
class QuorvelProviderScope : public QWidget {
    Q_OBJECT

public:
    using ChildBuilder = std::function<std::unique_ptr<QWidget>(ProviderContainer&)>;

    QuorvelProviderScope(
        std::vector<Override> overrides, const ChildBuilder& child, QWidget* parent = nullptr);
    ~QuorvelProviderScope() override;

    ProviderContainer& container() { return *container_; }
    QWidget* child() const { return child_; }

private:
    std::unique_ptr<ProviderContainer> container_;
    QWidget* child_ = nullptr;
};
