#pragma once

#include "key_value_storage_service.h"

#include "framework/platform/preferences_channel.h"

#include <memory>

// Every instance works on the one platform store, so a value written through one is read through
// any other at once.
class KeyValueStorageServiceImpl : public KeyValueStorageService {
public:
    explicit KeyValueStorageServiceImpl(std::shared_ptr<framework::PreferencesChannel> store);

    QCoro::Task<bool> removeKey(QString key) override;

protected:
    QCoro::Task<void> setInteger(QString key, int value) override;
    QCoro::Task<void> setText(QString key, QString value) override;
    QCoro::Task<std::optional<int>> getInteger(QString key) override;
    QCoro::Task<std::optional<QString>> getText(QString key) override;

private:
    QCoro::Task<std::shared_ptr<framework::PreferencesChannel>> getSharedPrefs() const;
    template<class T>
    QCoro::Task<std::optional<T>> read(QString key, QMetaType::Type expected);

    std::shared_ptr<framework::PreferencesChannel> m_store;
};
