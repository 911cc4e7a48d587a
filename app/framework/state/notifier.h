#pragma once

#include <memory>

namespace framework {

// Base of every notifier. Notifiers live in std::shared_ptr so that a coroutine working for one can
// keep it alive across its suspensions (`auto self = retain(this);`). After dispose() a notifier
// publishes nothing: results that arrive late are dropped.
class Notifier : public std::enable_shared_from_this<Notifier> {
public:
    Notifier() = default;
    Notifier(const Notifier &) = delete;
    Notifier &operator=(const Notifier &) = delete;
    virtual ~Notifier() = default;

    void dispose()
    {
        if (m_disposed)
            return;
        m_disposed = true;
        onDispose();
    }
    bool mounted() const { return !m_disposed; }

protected:
    virtual void onDispose() {}

    template<class Self>
    static std::shared_ptr<Self> retain(Self *self)
    {
        return std::static_pointer_cast<Self>(self->shared_from_this());
    }

private:
    bool m_disposed = false;
};

} // namespace framework
