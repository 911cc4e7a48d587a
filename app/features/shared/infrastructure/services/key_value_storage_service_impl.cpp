/*
 * Implements the typed storage hooks on a shared preferences channel. Each operation first obtains
 * the channel through getSharedPrefs, which throws std::logic_error when none was supplied, then
 * awaits the channel's set, get or remove. Integer and text reads go through read, which turns an
 * invalid value into nullopt and a value of another type into StorageTypeError.
 */
#include "key_value_storage_service_impl.h"

KeyValueStorageServiceImpl::KeyValueStorageServiceImpl(std::shared_ptr<framework::PreferencesChannel> store)
    : m_store(std::move(store))
{
}

QCoro::Task<std::shared_ptr<framework::PreferencesChannel>> KeyValueStorageServiceImpl::getSharedPrefs() const
{
    if (!m_store)
        throw std::logic_error("the preferences store is not registered");
    co_return m_store;
}

QCoro::Task<void> KeyValueStorageServiceImpl::setInteger(QString key, int value)
{
    auto prefs = co_await getSharedPrefs();
    co_await prefs->set(key, value);
}

QCoro::Task<void> KeyValueStorageServiceImpl::setText(QString key, QString value)
{
    auto prefs = co_await getSharedPrefs();
    co_await prefs->set(key, value);
}

template<class T>
QCoro::Task<std::optional<T>> KeyValueStorageServiceImpl::read(QString key, QMetaType::Type expected)
{
    auto prefs = co_await getSharedPrefs();
    const QVariant stored = co_await prefs->get(key);
    // An invalid QVariant from the channel is returned as an empty optional rather than as an
    // error.
    if (!stored.isValid())
        co_return std::nullopt;
    // Types are compared exactly, so a stored text "5" read as an integer throws instead of
    // converting.
    if (stored.typeId() != expected)
        throw StorageTypeError("The value stored under \"" + key.toStdString() + "\" is of type "
                               + stored.typeName() + ", not " + storageTypeName<T>());
    co_return stored.value<T>();
}

QCoro::Task<std::optional<int>> KeyValueStorageServiceImpl::getInteger(QString key)
{
    co_return co_await read<int>(std::move(key), QMetaType::Int);
}

QCoro::Task<std::optional<QString>> KeyValueStorageServiceImpl::getText(QString key)
{
    co_return co_await read<QString>(std::move(key), QMetaType::QString);
}

QCoro::Task<bool> KeyValueStorageServiceImpl::removeKey(QString key)
{
    auto prefs = co_await getSharedPrefs();
    co_return co_await prefs->remove(key);
}
