#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The typed facade over the persistent preferences store. Integers and texts are supported; any
// other type fails with UnimplementedError.
class KeyValueStorageService {
public:
    virtual ~KeyValueStorageService() = default;

    template<class T>
    QCoro::Task<void> setKeyValue(QString key, T value);
    template<class T>
    QCoro::Task<std::optional<T>> getValue(QString key);
    virtual QCoro::Task<bool> removeKey(QString key) = 0;

protected:
    virtual QCoro::Task<void> setInteger(QString key, int value) = 0;
    virtual QCoro::Task<void> setText(QString key, QString value) = 0;
    virtual QCoro::Task<std::optional<int>> getInteger(QString key) = 0;
    virtual QCoro::Task<std::optional<QString>> getText(QString key) = 0;
};

#include "key_value_storage_service_templates.h"
