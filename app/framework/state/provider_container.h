/*
 * Typed front of ContainerCore. It turns providers into keys and erased recipes, casts stored
 * objects back to their types, and implements Ref's watch, read and listen. read takes no hold.
 * listen and listenState hold the element until their subscription ends. watch stores its hold
 * among the watching element's dependencies, so replacing the watched object rebuilds the watcher.
 */
#pragma once

#include "container_core.h"

namespace framework {

// The registry of provider objects. The root creates one; screens read from it and keep
// subscriptions as members, so what a screen uses lives exactly as long as the screen.
class ProviderContainer {
public:
    ProviderContainer() : m_core(std::make_shared<detail::ContainerCore>()) {}
    ProviderContainer(const ProviderContainer &) = delete;
    ProviderContainer &operator=(const ProviderContainer &) = delete;
    // Disposes every element when the container goes; the core's own destructor then finds
    // shutdown already done.
    ~ProviderContainer() { m_core->shutdown(); }

    // Replaces a provider's recipe before its first use (platform services, test doubles).
    template<class T>
    void overrideProvider(const Provider<T> &provider, typename Provider<T>::Create create)
    {
        // Overrides are consulted only when an element is created, so setting one after first use
        // leaves the existing object in place.
        m_core->setOverride(provider.key(), detail::eraseCreate<T>(std::move(create)));
    }

    template<class T>
    std::shared_ptr<T> read(const Provider<T> &provider)
    {
        auto element = obtain(*m_core, provider);
        // With no holder, a read schedules a check: an auto-dispose provider that is only read is
        // dropped next turn unless someone holds it by then.
        if (element->holders == 0)
            m_core->scheduleDisposeCheck(element);
        return std::static_pointer_cast<T>(element->object);
    }

    // Calls `onObject` with the object now and again whenever it is replaced.
    template<class T>
    Subscription listen(const Provider<T> &provider,
                        std::type_identity_t<std::function<void(const std::shared_ptr<T> &)>> onObject)
    {
        auto element = obtain(*m_core, provider);
        // The callback captures the element weakly, so it never keeps the element alive by itself.
        auto subscription = m_core->hold(element, [weak = std::weak_ptr(element), onObject] {
            if (auto element = weak.lock())
                onObject(std::static_pointer_cast<T>(element->object));
        });
        // Called after the hold is in place, so the element stays alive throughout the call.
        onObject(std::static_pointer_cast<T>(element->object));
        return subscription;
    }

    // Calls `onState` with every record the provider's notifier publishes, following the provider
    // to its new notifier when it is rebuilt (the new notifier's record is delivered at once).
    template<class T>
    Subscription listenState(const Provider<T> &provider, std::function<void(const typename T::State &)> onState,
                             bool fireImmediately = true)
    {
        return followState(*m_core, provider, std::move(onState), fireImmediately);
    }

    template<class T>
    static std::shared_ptr<detail::ProviderElement> obtain(detail::ContainerCore &core, const Provider<T> &provider)
    {
        return core.obtain(provider.key(), provider.lifetime(), detail::eraseCreate<T>(provider.create()),
                           &detail::disposeObjectOf<T>);
    }

    template<class T>
    static Subscription followState(detail::ContainerCore &core, const Provider<T> &provider,
                                    std::function<void(const typename T::State &)> onState, bool fireImmediately)
    {
        auto element = obtain(core, provider);
        auto stateSubscription = std::make_shared<Subscription>();
        // Attaches onState to whatever object the element holds now and stores that subscription.
        auto subscribe = [weak = std::weak_ptr(element), stateSubscription, onState](bool fire) {
            if (auto element = weak.lock())
                *stateSubscription = std::static_pointer_cast<T>(element->object)->addListener(onState, fire);
        };
        // After a rebuild, the new notifier's record is delivered at once.
        auto hold = std::make_shared<Subscription>(core.hold(element, [subscribe] { subscribe(true); }));
        subscribe(fireImmediately);
        // Cancels the state listener first, then releases the hold, which may schedule disposal.
        return Subscription([hold, stateSubscription] {
            stateSubscription->cancel();
            hold->cancel();
        });
    }

private:
    std::shared_ptr<detail::ContainerCore> m_core;
};

template<class T>
std::shared_ptr<T> Ref::watch(const Provider<T> &provider)
{
    auto core = this->core();
    auto element = ProviderContainer::obtain(*core, provider);
    // The hold lives in the watcher's dependencies, so it lasts until the watcher is rebuilt or
    // disposed.
    m_element->dependencies.push_back(
        core->hold(element, [weakCore = m_core, self = m_element] {
            if (auto core = weakCore.lock())
                core->rebuild(self);
        }));
    return std::static_pointer_cast<T>(element->object);
}

template<class T>
std::shared_ptr<T> Ref::watchState(const Provider<T> &provider)
{
    auto object = watch(provider);
    m_element->dependencies.push_back(object->addListener(
        [weakCore = m_core, self = m_element](const typename T::State &) {
            if (auto core = weakCore.lock())
                core->rebuild(self);
        },
        false));
    return object;
}

template<class T>
std::shared_ptr<T> Ref::read(const Provider<T> &provider)
{
    auto core = this->core();
    auto element = ProviderContainer::obtain(*core, provider);
    // Same rule as ProviderContainer::read: an unheld read schedules a disposal check.
    if (element->holders == 0)
        core->scheduleDisposeCheck(element);
    return std::static_pointer_cast<T>(element->object);
}

template<class T>
void Ref::listen(const Provider<T> &provider, std::function<void(const typename T::State &)> onState)
{
    // The subscription lasts until the listening element is rebuilt or disposed. It does not fire
    // for the current record.
    m_element->dependencies.push_back(ProviderContainer::followState(*core(), provider, std::move(onState), false));
}

} // namespace framework
