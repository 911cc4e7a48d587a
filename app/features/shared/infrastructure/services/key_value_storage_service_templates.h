/*
 * Chooses the storage hook for setKeyValue and getValue at compile time. int goes to the integer
 * hooks and QString to the text hooks. Any other type throws UnimplementedError naming that type.
 */
#pragma once

#include "storage_errors.h"

#include <type_traits>

template<class T>
QCoro::Task<void> KeyValueStorageService::setKeyValue(QString key, T value)
{
    /* Only exact types match. setKeyValue("k", "abc") deduces const char*, for example, and
       reaches the error branch. */
    if constexpr (std::is_same_v<T, int>)
        co_await setInteger(std::move(key), value);
    else if constexpr (std::is_same_v<T, QString>)
        co_await setText(std::move(key), std::move(value));
    else
        throw UnimplementedError("Set not implemented for type " + storageTypeName<T>());
}

template<class T>
QCoro::Task<std::optional<T>> KeyValueStorageService::getValue(QString key)
{
    if constexpr (std::is_same_v<T, int>)
        co_return co_await getInteger(std::move(key));
    else if constexpr (std::is_same_v<T, QString>)
        co_return co_await getText(std::move(key));
    else
        throw UnimplementedError("Get not implemented for type " + storageTypeName<T>());
}
