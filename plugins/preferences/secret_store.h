#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <optional>

namespace plugins {

// Secrets in the desktop's secret store (Secret Service). Where no secret store answers, a secret
// is kept in memory for this run only: it is never written to disk in the clear.
class SecretStore {
public:
    explicit SecretStore(QString service) : m_service(std::move(service)) {}

    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<void> write(QString key, QString secret);
    QCoro::Task<void> remove(QString key);

private:
    QString m_service;
    QHash<QString, QString> m_sessionOnly; // secrets the secret store would not take
};

} // namespace plugins
