#pragma once

#include <QMetaType>

#include <stdexcept>
#include <string>
#include <typeinfo>

// An operation the store has no implementation for (a value type other than integer or text).
class UnimplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A stored value read as a type it does not have.
class StorageTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template<class T>
std::string storageTypeName()
{
    if constexpr (requires { QMetaType::fromType<T>(); }) {
        if (const char *name = QMetaType::fromType<T>().name())
            return name;
    }
    return typeid(T).name();
}
