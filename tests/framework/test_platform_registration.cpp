/*
 * Checks registerAppPlugins. With the default plug-in list, all three services come back set. When
 * one entry's registerWith throws, a warning naming that service and the exception text is logged,
 * and only that service stays empty. A call over a channel that no native side handles fails with
 * ChannelError.
 */
#include "framework/platform/app_plugin_registrant.h"

#include <channels/method_channel_registry.h>

#include "support/await_task.h"

#include <QTest>

using namespace framework;

class TestPlatformRegistration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theApplicationRegistersItsThreeHalves()
    {
        embedding::MethodChannelRegistry channels;
        const auto services = registerAppPlugins(channels);
        QVERIFY(services.filePicker);
        QVERIFY(services.pathService);
        QVERIFY(services.preferences);
    }

    void aHalfThatFailsToRegisterIsNamedAndTheOthersStillRegister()
    {
        auto plugins = appPlugins();
        plugins[1].registerWith = [](auto &, auto &) { throw std::runtime_error("no path service here"); };
        embedding::MethodChannelRegistry channels;
        QTest::ignoreMessage(QtWarningMsg, "Could not register the path_service service: no path service here");
        const auto services = registerAppPlugins(channels, plugins);
        QVERIFY(services.filePicker);
        QVERIFY(!services.pathService);
        QVERIFY(services.preferences);
    }

    void aCallNoNativeHalfAnswersFails()
    {
        embedding::MethodChannelRegistry channels;
        const auto services = registerAppPlugins(channels);
        QVERIFY_THROWS_EXCEPTION(embedding::ChannelError, awaitTask(services.preferences->get("token")));
    }
};

QTEST_GUILESS_MAIN(TestPlatformRegistration)
#include "test_platform_registration.moc"
