#pragma once

#include "subscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace framework {

// Listeners called in the order they were added. A listener may add or remove listeners, or drop
// the list's owner, while it is being called: notification works on a snapshot and skips entries
// removed meanwhile, and a subscription outliving the list does nothing.
template<class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    Subscription add(Listener listener)
    {
        const auto id = ++m_lastId;
        m_entries->push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Subscription([weakEntries = std::weak_ptr(m_entries), id] {
            if (auto entries = weakEntries.lock())
                std::erase_if(*entries, [id](const Entry &entry) { return entry.id == id; });
        });
    }

    void notify(Args... args) const
    {
        const auto entries = m_entries; // keeps the list alive if a listener drops its owner
        const auto snapshot = *entries;
        for (const auto &entry : snapshot) {
            const bool stillListening = std::any_of(entries->begin(), entries->end(),
                                                    [&](const Entry &e) { return e.id == entry.id; });
            if (stillListening)
                (*entry.listener)(args...);
        }
    }

    void clear() { m_entries->clear(); }
    bool empty() const { return m_entries->empty(); }
    std::size_t size() const { return m_entries->size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    std::shared_ptr<std::vector<Entry>> m_entries = std::make_shared<std::vector<Entry>>();
    std::uint64_t m_lastId = 0;
};

} // namespace framework
