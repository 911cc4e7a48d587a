/*
 * Implements the two Ref members that need no template: it keeps dispose callbacks on the element
 * and reaches the container only while it still exists.
 */
#include "container_core.h"

#include <stdexcept>

namespace framework {

void Ref::onDispose(std::function<void()> callback)
{
    m_element->disposeCallbacks.push_back(std::move(callback));
}

std::shared_ptr<detail::ContainerCore> Ref::core() const
{
    auto core = m_core.lock();
    if (!core)
        throw std::logic_error("provider used after its container was destroyed");
    return core;
}

} // namespace framework
