/*
 * Reads, writes and deletes secrets with QtKeychain jobs, awaiting each job's finished signal,
 * with the plaintext fallback turned off. A write the keychain refuses stores the secret in an
 * in-memory map instead. read consults that map before the keychain, and a successful write or any
 * remove clears the key from it.
 */
#include "secret_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace plugins {

namespace {

template<class Job>
QCoro::Task<QKeychain::Error> run(Job *job)
{
    job->setAutoDelete(true); // deleted later, after the coroutine resumed in finished()
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}

} // namespace

QCoro::Task<std::optional<QString>> SecretStore::read(QString key)
{
    if (auto kept = m_sessionOnly.constFind(key); kept != m_sessionOnly.constEnd())
        co_return *kept;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    job->setInsecureFallback(false);
    const QKeychain::Error error = co_await run(job);
    if (error != QKeychain::NoError)
        co_return std::nullopt; // nothing stored, or no secret store: nothing to read
    co_return job->textData();
}

QCoro::Task<void> SecretStore::write(QString key, QString secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setInsecureFallback(false);
    job->setTextData(secret);
    const QKeychain::Error error = co_await run(job);
    if (error == QKeychain::NoError)
        m_sessionOnly.remove(key);
    else
        m_sessionOnly.insert(key, secret);
}

QCoro::Task<void> SecretStore::remove(QString key)
{
    m_sessionOnly.remove(key);
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    job->setInsecureFallback(false);
    // The deletion's error is not inspected, so remove completes the same way whether or not the
    // key was stored.
    co_await run(job);
}

} // namespace plugins
