/*
 * Stores one element per provider key and creates its object on first request, from an override if
 * one was set. Holds count an element's users. When the count reaches zero, an auto-dispose
 * element is checked on the next event-loop turn and dropped if it is still unheld. Rebuilds swap
 * the object in place and then tell the holders. Shutdown disposes every element in reverse
 * creation order.
 */
#include "container_core.h"

#include <algorithm>

namespace framework::detail {

ContainerCore::~ContainerCore()
{
    shutdown();
}

void ContainerCore::setOverride(const ProviderKey &key, ErasedCreate create)
{
    m_overrides.insert_or_assign(key, std::move(create));
}

std::shared_ptr<ProviderElement> ContainerCore::obtain(const ProviderKey &key, ProviderLifetime lifetime,
                                                       const ErasedCreate &create, ErasedDispose dispose)
{
    if (auto found = m_elements.find(key); found != m_elements.end())
        return found->second;

    const auto overridden = m_overrides.find(key);
    auto element = std::make_shared<ProviderElement>(key, lifetime,
                                                     overridden != m_overrides.end() ? overridden->second : create,
                                                     dispose, Ref(weak_from_this(), nullptr), ++m_lastCreationOrder);
    // Filled in before create runs, so watch calls made during creation can record their
    // dependencies on this element.
    element->ref.m_element = element.get();
    // Registered before create runs: obtaining the same key during creation returns this element,
    // whose object is still null.
    m_elements.emplace(key, element);
    element->object = element->create(element->ref);
    return element;
}

Subscription ContainerCore::hold(const std::shared_ptr<ProviderElement> &element, std::function<void()> onReplaced)
{
    ++element->holders;
    // Kept in a shared_ptr so the copied release lambda can cancel it.
    auto replacedSubscription = std::make_shared<Subscription>(element->replaced.add(std::move(onReplaced)));
    return Subscription([weakCore = weak_from_this(), weakElement = std::weak_ptr(element), replacedSubscription] {
        replacedSubscription->cancel();
        auto core = weakCore.lock();
        auto element = weakElement.lock();
        // Once an element is disposed, releasing a hold leaves its count alone.
        if (!core || !element || !element->alive)
            return;
        if (--element->holders == 0)
            core->scheduleDisposeCheck(element);
    });
}

void ContainerCore::rebuild(ProviderElement *element)
{
    if (!element->alive || m_shuttingDown)
        return;
    // Old holds are released only after the new object took its own, so a dependency shared by
    // both survives the rebuild.
    auto oldDependencies = std::move(element->dependencies);
    // Puts the moved-from vector into a known empty state before create records new dependencies.
    element->dependencies.clear();
    releaseObject(*element);
    element->object = element->create(element->ref);
    oldDependencies.clear();
    // Holders hear of the rebuild only after the new object is in place.
    element->replaced.notify();
}

void ContainerCore::scheduleDisposeCheck(const std::shared_ptr<ProviderElement> &element)
{
    // Keep-alive elements are never dropped by holds. During shutdown, disposal is left to
    // shutdown itself.
    if (element->lifetime != ProviderLifetime::autoDispose || m_shuttingDown)
        return;
    QMetaObject::invokeMethod(
        &m_eventContext,
        [this, weakElement = std::weak_ptr(element)] {
            auto element = weakElement.lock();
            // Checked again because a holder may have arrived in between. For example, a read
            // followed by a listen in the same turn keeps the element.
            if (element && element->alive && element->holders == 0)
                disposeElement(element);
        },
        Qt::QueuedConnection);
}

void ContainerCore::disposeElement(const std::shared_ptr<ProviderElement> &element)
{
    // Marked dead first, so a hold released during the teardown and any pending check leave it
    // alone.
    element->alive = false;
    m_elements.erase(element->key);
    releaseObject(*element);
    element->dependencies.clear(); // may drop providers this one kept alive
}

void ContainerCore::releaseObject(ProviderElement &element)
{
    // exchange empties the list first, so each callback runs at most once. All callbacks run
    // before the object is released.
    for (auto &callback : std::exchange(element.disposeCallbacks, {}))
        callback();
    if (auto object = std::exchange(element.object, nullptr))
        element.disposeObject(object.get());
}

void ContainerCore::shutdown()
{
    // The guard matters because both ProviderContainer's destructor and this class's destructor
    // call shutdown.
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    std::vector<std::shared_ptr<ProviderElement>> elements;
    for (auto &[key, element] : m_elements)
        elements.push_back(element);
    std::sort(elements.begin(), elements.end(),
              [](const auto &a, const auto &b) { return a->creationOrder > b->creationOrder; });
    for (auto &element : elements)
        disposeElement(element);
}

} // namespace framework::detail
