#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace framework {

class Ref;

enum class ProviderLifetime {
    keepAlive,   // created on first use, lives as long as the container
    autoDispose, // dropped on the next event-loop turn after its last watcher or listener goes
};

// Identity of a provider: the definition it comes from and, for a family member, its argument.
struct ProviderKey {
    std::uint64_t definition = 0;
    QString argument;
    bool operator<(const ProviderKey &other) const
    {
        return definition != other.definition ? definition < other.definition : argument < other.argument;
    }
};

std::uint64_t newProviderDefinitionId();

// A named recipe for one shared object. Copies of a provider denote the same provider.
template<class T>
class Provider {
public:
    using Object = T;
    using Create = std::function<std::shared_ptr<T>(Ref &)>;

    Provider(ProviderLifetime lifetime, Create create)
        : Provider(ProviderKey{newProviderDefinitionId(), {}}, lifetime, std::move(create))
    {
    }
    Provider(ProviderKey key, ProviderLifetime lifetime, Create create)
        : m_key(std::move(key)), m_lifetime(lifetime), m_create(std::move(create))
    {
    }

    const ProviderKey &key() const { return m_key; }
    ProviderLifetime lifetime() const { return m_lifetime; }
    const Create &create() const { return m_create; }

private:
    ProviderKey m_key;
    ProviderLifetime m_lifetime;
    Create m_create;
};

template<class T>
Provider<T> keepAliveProvider(typename Provider<T>::Create create)
{
    return Provider<T>(ProviderLifetime::keepAlive, std::move(create));
}

template<class T>
Provider<T> autoDisposeProvider(typename Provider<T>::Create create)
{
    return Provider<T>(ProviderLifetime::autoDispose, std::move(create));
}

// How a family argument names its member. Other argument types provide an overload found by
// argument-dependent lookup.
inline QString familyArgumentKey(const QString &argument) { return argument; }
template<std::integral I>
QString familyArgumentKey(I argument)
{
    return QString::number(argument);
}

// One auto-dispose provider per argument: family(argument) names the member for that argument.
template<class T, class Arg>
class ProviderFamily {
public:
    using Create = std::function<std::shared_ptr<T>(Ref &, const Arg &)>;

    explicit ProviderFamily(Create create) : m_definition(newProviderDefinitionId()), m_create(std::move(create)) {}

    Provider<T> operator()(const Arg &argument) const
    {
        return Provider<T>(ProviderKey{m_definition, familyArgumentKey(argument)}, ProviderLifetime::autoDispose,
                           [create = m_create, argument](Ref &ref) { return create(ref, argument); });
    }

private:
    std::uint64_t m_definition;
    Create m_create;
};

} // namespace framework
