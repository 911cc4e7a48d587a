#pragma once

#include "listener_list.h"
#include "notifier.h"

namespace framework {

// A notifier whose listeners take no arguments: they read what changed from the notifier itself.
class ChangeNotifier : public Notifier {
public:
    Subscription addListener(std::function<void()> listener) { return m_listeners.add(std::move(listener)); }

protected:
    void notifyListeners()
    {
        if (mounted())
            m_listeners.notify();
    }
    void onDispose() override { m_listeners.clear(); }

private:
    ListenerList<> m_listeners;
};

} // namespace framework
