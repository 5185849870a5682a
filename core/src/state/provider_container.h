#pragma once

// A small reactive state container: named providers, a root scope with
// overrides, one-time reads, observing reads that rebuild the observer, and
// controllers that own one immutable state and publish replacements.
//
// Everything runs on the thread that owns the container (the UI thread);
// there are no locks. Values are compared with == where the type offers it,
// so publishing an equal value notifies nobody.
//
//   Provider<T>            a value made by a function of the container;
//                          rebuilt when a provider it watched changes.
//   ControllerProvider<C>  a controller C (derived from Controller<S>) whose
//                          state S is what readers and observers see.

// Qt's moc cannot parse the C++20 constraints below; the widgets that hold
// subscriptions need nothing of this header for their meta-objects.
#ifndef Q_MOC_RUN

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ProviderContainer;
class Ref;

namespace quorvel_state_detail {

template <class T> bool sameValue(const T& a, const T& b)
{
    if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        return false;
    }
}

class Element;
template <class C> class ControllerElement;

// Listener registration: the element keeps the callback, the subscription a
// weak handle, so either may be destroyed first.
struct ListenerSlot {
    std::function<void()> notify;
};

class Element {
public:
    virtual ~Element() = default;

    void addDependent(Element* dependent);
    void removeDependent(Element* dependent);
    std::shared_ptr<ListenerSlot> addListener(std::function<void()> notify);
    void addDisposeHook(std::function<void()> hook) { disposeHooks_.push_back(std::move(hook)); }

    // Rebuild after a watched provider changed.
    virtual void dependencyChanged() = 0;

    void runDisposeHooks();
    void forgetDependencies();
    void trackDependency(Element* dependency);

protected:
    // Tell listeners and dependent providers that a new value is in force.
    void notifyChanged();

private:
    std::vector<Element*> dependents_;
    std::vector<Element*> dependencies_;
    std::vector<std::weak_ptr<ListenerSlot>> listeners_;
    std::vector<std::function<void()>> disposeHooks_;
};

} // namespace quorvel_state_detail

// What every provider has: a name and an identity (its address).
class ProviderBase {
public:
    explicit ProviderBase(std::string name)
        : name_(std::move(name))
    {
    }
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;
    virtual ~ProviderBase() = default;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Replaces a provider's own creation in one container.
class Override {
public:
    using ElementFactory = std::function<std::unique_ptr<quorvel_state_detail::Element>(ProviderContainer&)>;

    Override(const ProviderBase& provider, ElementFactory factory)
        : provider_(&provider)
        , factory_(std::move(factory))
    {
    }

    const ProviderBase& provider() const { return *provider_; }
    const ElementFactory& factory() const { return factory_; }

private:
    const ProviderBase* provider_;
    ElementFactory factory_;
};

// Keeps an observer registered; destroying it (or the container) ends it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<quorvel_state_detail::ListenerSlot> slot)
        : slot_(std::move(slot))
    {
    }
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;
    ~Subscription() = default;

    void cancel() { slot_.reset(); }

private:
    std::shared_ptr<quorvel_state_detail::ListenerSlot> slot_;
};

template <class T> class Provider;
template <class C> class ControllerProvider;

// Handed to provider functions and controllers: their view of the container.
class Ref {
public:
    Ref(ProviderContainer& container, quorvel_state_detail::Element& owner)
        : container_(container)
        , owner_(owner)
    {
    }

    template <class T> const T& read(const Provider<T>& provider);
    template <class C> const typename C::State& read(const ControllerProvider<C>& provider);
    template <class C> C& controller(const ControllerProvider<C>& provider);

    // Like read, and the owner is rebuilt whenever the provider publishes a
    // different value.
    template <class T> const T& watch(const Provider<T>& provider);
    template <class C> const typename C::State& watch(const ControllerProvider<C>& provider);

    // Runs when the container discards the owner, or before it is rebuilt.
    void onDispose(std::function<void()> hook) { owner_.addDisposeHook(std::move(hook)); }

    ProviderContainer& container() { return container_; }

private:
    ProviderContainer& container_;
    quorvel_state_detail::Element& owner_;
};

// Base of every controller: owns one immutable state and publishes
// replacements through the container.
template <class S> class Controller {
public:
    using State = S;

    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    const S& state() const { return *state_; }

protected:
    // Computes the initial state; called once by the container, which hands
    // the controller its Ref just before.
    virtual S build() = 0;

    // Replaces the state; observers are told only when it differs.
    void publish(S next)
    {
        if (state_ && quorvel_state_detail::sameValue(*state_, next)) {
            return;
        }
        state_ = std::move(next);
        if (onPublished_) {
            onPublished_();
        }
    }

    Ref& ref() { return *ref_; }

private:
    template <class C> friend class quorvel_state_detail::ControllerElement;

    std::optional<S> state_;
    std::unique_ptr<Ref> ref_;
    std::function<void()> onPublished_;
};

namespace quorvel_state_detail {

template <class T> class ValueElement final : public Element {
public:
    using Create = std::function<T(Ref&)>;

    ValueElement(ProviderContainer& container, Create create)
        : container_(container)
        , create_(std::move(create))
    {
    }

    const T& value()
    {
        if (!value_) {
            Ref ref(container_, *this);
            value_.emplace(create_(ref));
        }
        return *value_;
    }

    void dependencyChanged() override
    {
        runDisposeHooks();
        forgetDependencies();
        Ref ref(container_, *this);
        T next = create_(ref);
        if (value_ && sameValue(*value_, next)) {
            return;
        }
        value_ = std::move(next);
        notifyChanged();
    }

private:
    ProviderContainer& container_;
    Create create_;
    std::optional<T> value_;
};

template <class C> class ControllerElement final : public Element {
public:
    using Create = std::function<std::unique_ptr<C>(Ref&)>;

    ControllerElement(ProviderContainer& container, Create create)
        : container_(container)
        , create_(std::move(create))
    {
    }

    C& controller()
    {
        if (!controller_) {
            Ref ref(container_, *this);
            controller_ = create_(ref);
            initialise();
        }
        return *controller_;
    }

    void dependencyChanged() override
    {
        runDisposeHooks();
        forgetDependencies();
        controller_->state_.reset();
        controller_->onPublished_ = nullptr;
        initialise();
        notifyChanged();
    }

private:
    void initialise()
    {
        controller_->ref_ = std::make_unique<Ref>(container_, *this);
        // Through the base, so that controllers may keep build() protected.
        Controller<typename C::State>& base = *controller_;
        base.state_.emplace(base.build());
        controller_->onPublished_ = [this] { notifyChanged(); };
    }

    ProviderContainer& container_;
    Create create_;
    std::unique_ptr<C> controller_;
};

} // namespace quorvel_state_detail

// A value made on first use. The default creation may throw, which is how a
// provider that must be overridden says so.
template <class T> class Provider : public ProviderBase {
public:
    using Value = T;
    using Create = std::function<T(Ref&)>;

    Provider(std::string name, Create create)
        : ProviderBase(std::move(name))
        , create_(std::move(create))
    {
    }

    Override overrideWithValue(T value) const
    {
        return overrideWith([value = std::move(value)](Ref&) { return value; });
    }

    Override overrideWith(Create create) const
    {
        return Override(*this, [create = std::move(create)](ProviderContainer& container) {
            return std::make_unique<quorvel_state_detail::ValueElement<T>>(container, create);
        });
    }

    std::unique_ptr<quorvel_state_detail::Element> makeElement(ProviderContainer& container) const
    {
        return std::make_unique<quorvel_state_detail::ValueElement<T>>(container, create_);
    }

private:
    Create create_;
};

// A controller made on first use; readers see its state.
template <class C> class ControllerProvider : public ProviderBase {
public:
    using State = typename C::State;
    using Create = std::function<std::unique_ptr<C>(Ref&)>;

    explicit ControllerProvider(std::string name)
        : ControllerProvider(std::move(name), [](Ref&) { return std::make_unique<C>(); })
    {
    }
    ControllerProvider(std::string name, Create create)
        : ProviderBase(std::move(name))
        , create_(std::move(create))
    {
    }

    Override overrideWith(Create create) const
    {
        return Override(*this, [create = std::move(create)](ProviderContainer& container) {
            return std::make_unique<quorvel_state_detail::ControllerElement<C>>(container, create);
        });
    }

    std::unique_ptr<quorvel_state_detail::Element> makeElement(ProviderContainer& container) const
    {
        return std::make_unique<quorvel_state_detail::ControllerElement<C>>(container, create_);
    }

private:
    Create create_;
};

// The root scope: owns every element made from its providers until it goes.
class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;
    // Runs the dispose hooks, newest element first.
    ~ProviderContainer();

    template <class T> const T& read(const Provider<T>& provider) { return valueElement(provider).value(); }

    template <class C> const typename C::State& read(const ControllerProvider<C>& provider)
    {
        return controllerElement(provider).controller().state();
    }

    template <class C> C& controller(const ControllerProvider<C>& provider)
    {
        return controllerElement(provider).controller();
    }

    // Calls onChange with every new, different value until the subscription
    // ends. The current value is not delivered; read it first.
    template <class T, std::invocable<const T&> F>
    [[nodiscard]] Subscription listen(const Provider<T>& provider, F onChange)
    {
        auto& element = valueElement(provider);
        element.value();
        return Subscription(
            element.addListener([&element, onChange = std::move(onChange)] { onChange(element.value()); }));
    }

    template <class C, std::invocable<const typename C::State&> F>
    [[nodiscard]] Subscription listen(const ControllerProvider<C>& provider, F onChange)
    {
        auto& element = controllerElement(provider);
        element.controller();
        return Subscription(element.addListener(
            [&element, onChange = std::move(onChange)] { onChange(element.controller().state()); }));
    }

    // The names of the overridden providers, in the order they were given.
    std::vector<std::string> overriddenNames() const;

private:
    friend class Ref;

    template <class T> quorvel_state_detail::ValueElement<T>& valueElement(const Provider<T>& provider)
    {
        return static_cast<quorvel_state_detail::ValueElement<T>&>(
            element(provider, [&] { return provider.makeElement(*this); }));
    }

    template <class C>
    quorvel_state_detail::ControllerElement<C>& controllerElement(const ControllerProvider<C>& provider)
    {
        return static_cast<quorvel_state_detail::ControllerElement<C>&>(
            element(provider, [&] { return provider.makeElement(*this); }));
    }

    quorvel_state_detail::Element& element(const ProviderBase& provider,
        const std::function<std::unique_ptr<quorvel_state_detail::Element>()>& makeDefault);

    std::vector<Override> overrides_;
    std::unordered_map<const ProviderBase*, std::unique_ptr<quorvel_state_detail::Element>> elements_;
    std::vector<const ProviderBase*> creationOrder_;
};

template <class T> const T& Ref::read(const Provider<T>& provider)
{
    return container_.read(provider);
}

template <class C> const typename C::State& Ref::read(const ControllerProvider<C>& provider)
{
    return container_.read(provider);
}

template <class C> C& Ref::controller(const ControllerProvider<C>& provider)
{
    return container_.controller(provider);
}

template <class T> const T& Ref::watch(const Provider<T>& provider)
{
    auto& dependency = container_.valueElement(provider);
    const T& value = dependency.value();
    owner_.trackDependency(&dependency);
    return value;
}

template <class C> const typename C::State& Ref::watch(const ControllerProvider<C>& provider)
{
    auto& dependency = container_.controllerElement(provider);
    const auto& state = dependency.controller().state();
    owner_.trackDependency(&dependency);
    return state;
}

#endif // Q_MOC_RUN
