#pragma once

#include "provider_element.h"

#include <QObject>

#include <map>

namespace framework::detail {

// The untyped heart of ProviderContainer: elements by key, holds, rebuilds and disposal.
class ContainerCore : public std::enable_shared_from_this<ContainerCore> {
public:
    ContainerCore() = default;
    ContainerCore(const ContainerCore &) = delete;
    ContainerCore &operator=(const ContainerCore &) = delete;
    ~ContainerCore();

    void setOverride(const ProviderKey &key, ErasedCreate create);

    // The element for a provider, built now if it does not exist yet.
    std::shared_ptr<ProviderElement> obtain(const ProviderKey &key, ProviderLifetime lifetime, const ErasedCreate &create,
                                            ErasedDispose dispose);

    // Keeps the element alive until the subscription ends; `onReplaced` runs after each rebuild.
    Subscription hold(const std::shared_ptr<ProviderElement> &element, std::function<void()> onReplaced);

    void rebuild(ProviderElement *element);
    void scheduleDisposeCheck(const std::shared_ptr<ProviderElement> &element);
    void shutdown();

private:
    void disposeElement(const std::shared_ptr<ProviderElement> &element);
    static void releaseObject(ProviderElement &element);

    std::map<ProviderKey, std::shared_ptr<ProviderElement>> m_elements;
    std::map<ProviderKey, ErasedCreate> m_overrides;
    std::uint64_t m_lastCreationOrder = 0;
    bool m_shuttingDown = false;
    QObject m_eventContext; // queued disposal checks die with the container
};

} // namespace framework::detail
