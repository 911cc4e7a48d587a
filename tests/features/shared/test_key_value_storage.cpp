/*
 * Tests the application's key-value store over the real preferences plugin, wired through a method
 * channel registry as the program wires it. Each Store registers the plugin and builds storage
 * instances that share its services, and init removes the four keys the tests use, so each test
 * starts empty. The cross-process tests run the storage_helper program built as STORAGE_HELPER.
 * The disk checks read every file under the generic config location to show that no token is
 * written there in plain text.
 */
#include "support/await_task.h"

#include "features/shared/infrastructure/services/key_value_storage_service_impl.h"
#include "framework/platform/app_plugin_registrant.h"

#include <channels/plugin_registry.h>
#include <preferences/preferences_plugin.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// The application's store over the real native half, as the program wires it.
struct Store {
    Store()
    {
        // Registers the preferences plugin on channels, then collects from the same registry the
        // services the application uses.
        embedding::PluginRegistrar registrar(channels, QStringLiteral("preferences"));
        plugins::registerPreferencesPlugin(registrar);
        services = framework::registerAppPlugins(channels);
    }
    // Each instance wraps the same preferences service, so a value written through one can be read
    // through another.
    KeyValueStorageServiceImpl instance() const { return KeyValueStorageServiceImpl(services.preferences); }

    embedding::MethodChannelRegistry channels;
    framework::PlatformServices services;
};

QString runHelper(const QStringList &arguments)
{
    QProcess helper;
    helper.start(QStringLiteral(STORAGE_HELPER), arguments);
    // Waits up to 60 s. A timeout or a non-zero exit returns a marker text holding the helper's
    // stderr, which makes the caller's string comparison fail.
    if (!helper.waitForFinished(60000) || helper.exitCode() != 0)
        return QStringLiteral("<helper failed: %1>").arg(QString::fromLocal8Bit(helper.readAllStandardError()));
    return QString::fromUtf8(helper.readAllStandardOutput());
}

// Every file the settings live in, read whole: a secret must never appear there.
QByteArray everythingOnDisk()
{
    QByteArray all;
    // Only the generic config location is scanned, subdirectories included; files that cannot be
    // opened are skipped.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDirIterator files(config, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

bool secretStoreExpected()
{
    // A non-empty CORVANTES_NO_SECRET_STORE marks a platform without a secret store, where a token
    // is not kept between runs.
    return qEnvironmentVariableIsEmpty("CORVANTES_NO_SECRET_STORE");
}

} // namespace

class TestKeyValueStorage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The store persists between tests and between runs, so these keys are cleared before
        // every test.
        Store store;
        auto storage = store.instance();
        for (const char *key : {"token", "role", "name", "count"})
            awaitTask(storage.removeKey(QString::fromLatin1(key)));
    }

    void aFreshStoreHoldsNoToken()
    {
        Store store;
        QCOMPARE(awaitTask(store.instance().getValue<QString>("token")), std::nullopt);
    }

    void aValueWrittenThroughOneInstanceIsReadThroughAnother()
    {
        Store store;
        auto writer = store.instance();
        auto reader = store.instance();
        awaitTask(writer.setKeyValue<QString>("role", "interno"));
        awaitTask(writer.setKeyValue("count", 3));
        QCOMPARE(awaitTask(reader.getValue<QString>("role")), std::optional<QString>("interno"));
        QCOMPARE(awaitTask(reader.getValue<int>("count")), std::optional(3));
    }

    void aValueSurvivesTheProcessThatWroteIt()
    {
        // A successful set prints nothing, so empty output means success; the get, run in a second
        // process, prints the stored name.
        QCOMPARE(runHelper({"set", "name", "Ferretera del Bajío"}), QString());
        QCOMPARE(runHelper({"get", "name"}), QStringLiteral("Ferretera del Bajío"));
    }

    void theTokenNeverReachesTheSettingsFileInTheClear()
    {
        Store store;
        auto storage = store.instance();
        awaitTask(storage.setKeyValue<QString>("token", "tok-7f3a9c"));
        QCOMPARE(awaitTask(storage.getValue<QString>("token")), std::optional<QString>("tok-7f3a9c"));
        // The token reads back within the process, yet its text appears in no config file.
        QVERIFY(!everythingOnDisk().contains("tok-7f3a9c"));
    }

    void theTokenOutlivesTheProcessOnlyWhereASecretStoreKeepsIt()
    {
        QCOMPARE(runHelper({"set", "token", "tok-across-runs"}), QString());
        // With a secret store, a new process reads the token back; without one, the second run
        // finds it absent. In both cases the token never reaches disk.
        const QString expected = secretStoreExpected() ? QStringLiteral("tok-across-runs") : QStringLiteral("<absent>");
        QCOMPARE(runHelper({"get", "token"}), expected);
        QVERIFY(!everythingOnDisk().contains("tok-across-runs"));
    }

    void removingAnAbsentKeySucceedsAndLeavesTheStoreAlone()
    {
        Store store;
        auto storage = store.instance();
        awaitTask(storage.setKeyValue<QString>("role", "user"));
        // removeKey reports success even for a key that was never stored.
        QVERIFY(awaitTask(storage.removeKey("name")));
        QCOMPARE(awaitTask(storage.getValue<QString>("role")), std::optional<QString>("user"));
    }

    void removedKeysReadAsAbsent()
    {
        Store store;
        auto storage = store.instance();
        awaitTask(storage.setKeyValue<QString>("token", "t"));
        awaitTask(storage.removeKey("token"));
        QCOMPARE(awaitTask(storage.getValue<QString>("token")), std::nullopt);
    }

    void unsupportedTypesFailWithTheirName()
    {
        Store store;
        auto storage = store.instance();
        // Setting a double and reading a bool both throw UnimplementedError, with a message that
        // names the operation and the type.
        try {
            awaitTask(storage.setKeyValue("ratio", 0.5));
            QFAIL("a double was stored");
        } catch (const UnimplementedError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Set not implemented for type double"));
        }
        try {
            awaitTask(storage.getValue<bool>("flag"));
            QFAIL("a bool was read");
        } catch (const UnimplementedError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Get not implemented for type bool"));
        }
    }

    void readingTextWhereAnIntegerIsStoredIsATypeFailure()
    {
        Store store;
        auto storage = store.instance();
        awaitTask(storage.setKeyValue("count", 42));
        // Reading an integer-stored value as text throws StorageTypeError and leaves the stored
        // value intact, so a later integer read still gets 42.
        QVERIFY_THROWS_EXCEPTION(StorageTypeError, awaitTask(storage.getValue<QString>("count")));
        QCOMPARE(awaitTask(storage.getValue<int>("count")), std::optional(42));
    }
};

QTEST_GUILESS_MAIN(TestKeyValueStorage)
#include "test_key_value_storage.moc"
