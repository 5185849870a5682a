/*
 * Links elements into a dependency graph, passes changes along it, and makes and owns a
 * container's elements. Each watch is recorded on both sides, so a rebuild can undo its links
 * before watching afresh. A change rebuilds dependents first, depth first, then calls the
 * listeners. Elements stay until their container goes, so the links can be plain pointers.
 */
#include "state/provider_container.h"

#include <algorithm>

namespace quorvel_state_detail {

void Element::addDependent(Element* dependent)
{
    if (std::find(dependents_.begin(), dependents_.end(), dependent) == dependents_.end()) {
        dependents_.push_back(dependent);
    }
}

void Element::removeDependent(Element* dependent)
{
    std::erase(dependents_, dependent);
}

std::shared_ptr<ListenerSlot> Element::addListener(std::function<void()> notify)
{
    auto slot = std::make_shared<ListenerSlot>(ListenerSlot{std::move(notify)});
    // Ended subscriptions leave expired entries behind; they are dropped here, when the next
    // listener arrives.
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    listeners_.push_back(slot);
    // The caller gets the only lasting owner of the slot: letting go of it ends the notifications.
    return slot;
}

void Element::runDisposeHooks()
{
    // Taken out first, so each hook runs once and one added meanwhile does not disturb the loop.
    auto hooks = std::move(disposeHooks_);
    disposeHooks_.clear();
    for (auto& hook : hooks) {
        hook();
    }
}

void Element::trackDependency(Element* dependency)
{
    if (std::find(dependencies_.begin(), dependencies_.end(), dependency) == dependencies_.end()) {
        dependencies_.push_back(dependency);
    }
    dependency->addDependent(this);
}

void Element::forgetDependencies()
{
    for (auto* dependency : dependencies_) {
        dependency->removeDependent(this);
    }
    dependencies_.clear();
}

void Element::notifyChanged()
{
    // Rebuilding a dependent or running a listener may subscribe or
    // unsubscribe; walk copies so that neither disturbs this pass.
    const auto dependents = dependents_;
    for (auto* dependent : dependents) {
        dependent->dependencyChanged();
    }
    const auto listeners = listeners_;
    for (const auto& weak : listeners) {
        // The lock keeps a callback alive even if it cancels its own subscription; one cancelled
        // earlier in this pass is skipped.
        if (auto slot = weak.lock()) {
            slot->notify();
        }
    }
}

} // namespace quorvel_state_detail

ProviderContainer::ProviderContainer(std::vector<Override> overrides)
    : overrides_(std::move(overrides))
{
}

ProviderContainer::~ProviderContainer()
{
    // The map has no order, so the vector supplies it.
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) {
        elements_.at(*it)->runDisposeHooks();
    }
}

std::vector<std::string> ProviderContainer::overriddenNames() const
{
    std::vector<std::string> names;
    names.reserve(overrides_.size());
    for (const auto& entry : overrides_) {
        names.push_back(entry.provider().name());
    }
    return names;
}

quorvel_state_detail::Element& ProviderContainer::element(const ProviderBase& provider,
    const std::function<std::unique_ptr<quorvel_state_detail::Element>()>& makeDefault)
{
    if (auto found = elements_.find(&provider); found != elements_.end()) {
        return *found->second;
    }
    // Matched by address, not name; of two overrides for one provider the first wins.
    const auto overriding = std::find_if(overrides_.begin(), overrides_.end(),
        [&](const Override& entry) { return &entry.provider() == &provider; });
    auto made = overriding != overrides_.end() ? overriding->factory()(*this) : makeDefault();
    auto& stored = *made;
    elements_.emplace(&provider, std::move(made));
    creationOrder_.push_back(&provider);
    return stored;
}
