#pragma once

#include "listener_list.h"
#include "provider.h"

#include <functional>
#include <memory>
#include <vector>

namespace framework {

class ProviderContainer;

namespace detail {

class ContainerCore;
struct ProviderElement;

using ErasedCreate = std::function<std::shared_ptr<void>(Ref &)>;
using ErasedDispose = void (*)(void *);

} // namespace detail

// What a provider's recipe uses to reach other providers. It lives as long as the object it
// builds, so a recipe may keep it for later reads.
class Ref {
public:
    // The other provider's object; this provider is rebuilt when that object is replaced.
    template<class T>
    std::shared_ptr<T> watch(const Provider<T> &provider);
    // As watch, and this provider is also rebuilt on every record the object publishes.
    template<class T>
    std::shared_ptr<T> watchState(const Provider<T> &provider);
    // The other provider's object, without any dependency.
    template<class T>
    std::shared_ptr<T> read(const Provider<T> &provider);
    // Calls `onState` with every record the other provider publishes; keeps it alive meanwhile.
    template<class T>
    void listen(const Provider<T> &provider, std::function<void(const typename T::State &)> onState);

    void onDispose(std::function<void()> callback);

private:
    friend class detail::ContainerCore;
    Ref(std::weak_ptr<detail::ContainerCore> core, detail::ProviderElement *element)
        : m_core(std::move(core)), m_element(element)
    {
    }
    std::shared_ptr<detail::ContainerCore> core() const;

    std::weak_ptr<detail::ContainerCore> m_core;
    detail::ProviderElement *m_element;
};

namespace detail {

struct ProviderElement {
    ProviderElement(ProviderKey key, ProviderLifetime lifetime, ErasedCreate create, ErasedDispose disposeObject,
                    Ref ref, std::uint64_t creationOrder)
        : key(std::move(key)), lifetime(lifetime), create(std::move(create)), disposeObject(disposeObject),
          ref(std::move(ref)), creationOrder(creationOrder)
    {
    }

    ProviderKey key;
    ProviderLifetime lifetime;
    ErasedCreate create;
    ErasedDispose disposeObject;
    Ref ref;
    std::uint64_t creationOrder = 0;
    std::shared_ptr<void> object;
    std::vector<Subscription> dependencies;
    std::vector<std::function<void()>> disposeCallbacks;
    ListenerList<> replaced; // told after the object was replaced by a rebuild
    int holders = 0;         // watchers and listeners, inside the container and out
    bool alive = true;
};

template<class T>
void disposeObjectOf(void *object)
{
    if constexpr (requires(T &t) { t.dispose(); })
        static_cast<T *>(object)->dispose();
}

template<class T>
ErasedCreate eraseCreate(typename Provider<T>::Create create)
{
    return [create = std::move(create)](Ref &ref) -> std::shared_ptr<void> { return create(ref); };
}

} // namespace detail
} // namespace framework
