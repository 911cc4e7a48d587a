#pragma once

#include "listener_list.h"
#include "notifier.h"

namespace framework {

// Owns one immutable record. Every record given to setState is published to every listener, also
// one equal to the previous record.
template<class S>
class StateNotifier : public Notifier {
public:
    using State = S;

    explicit StateNotifier(S initial) : m_state(std::move(initial)) {}

    const S &state() const { return m_state; }

    // The listener is called at once with the current record unless fireImmediately is false.
    Subscription addListener(std::function<void(const S &)> listener, bool fireImmediately = true)
    {
        if (fireImmediately)
            listener(m_state);
        return m_listeners.add(std::move(listener));
    }

protected:
    void setState(S next)
    {
        if (!mounted())
            return;
        m_state = std::move(next);
        const S published = m_state; // a listener may publish again while this one goes out
        m_listeners.notify(published);
    }

    void onDispose() override { m_listeners.clear(); }

private:
    S m_state;
    ListenerList<const S &> m_listeners;
};

} // namespace framework
