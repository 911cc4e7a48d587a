/*
 * Tests AppViewController, which takes a list of folders, loads the first libApp.so it finds and
 * calls its entry point. On success the application's widgets appear in the view. On any failure a
 * label named appStartFailureLabel appears and a warning beginning "cannot start the application:"
 * is logged with the reason.
 */
#include <app_view_controller.h>

#include <QCoroTask>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// The folder of one stand-in for libApp.so; "missing" names a folder that does not exist.
QString stubFolder(const QString &variant)
{
    // STUB_APPS_DIR is a build-time macro; each variant name is a subfolder holding one build of
    // the test library.
    return QStringLiteral(STUB_APPS_DIR "/") + variant;
}

QStringList stubFolders(const QStringList &variants)
{
    QStringList folders;
    for (const QString &variant : variants)
        folders << stubFolder(variant);
    return folders;
}

} // namespace

class TestAppViewController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsTheFirstApplicationLibraryFoundOrShowsWhyNot_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("failureLine");

        QTest::newRow("library in the only folder") << QStringList{"starts"} << QString();
        QTest::newRow("library in the second folder") << QStringList{"missing", "starts"} << QString();
        // Search stops at the first library found, even when its entry point fails and a later
        // folder would start.
        QTest::newRow("the first library found is the one started")
            << QStringList{"fails", "starts"} << QStringLiteral("corvantes_app_main returned 1");
        QTest::newRow("no library in any folder")
            << QStringList{"missing"} << QStringLiteral("libApp.so not found in .*/missing");
        QTest::newRow("library without the entry point")
            << QStringList{"no_entry"} << QStringLiteral("libApp.so has no corvantes_app_main");
        QTest::newRow("entry point reports a failure")
            << QStringList{"fails"} << QStringLiteral("corvantes_app_main returned 1");
    }

    void startsTheFirstApplicationLibraryFoundOrShowsWhyNot()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, failureLine);
        // The warning is expected, as a regular expression, only for rows that must fail to start.
        const bool expectRunning = failureLine.isEmpty();
        if (!expectRunning)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot start the application: .*" + failureLine));

        embedding::AppViewController controller(nullptr, stubFolders(folders));

        QCOMPARE(controller.isApplicationRunning(), expectRunning);
        const auto *failureLabel = controller.findChild<QLabel *>(QStringLiteral("appStartFailureLabel"));
        QCOMPARE(failureLabel != nullptr, !expectRunning);
        if (failureLabel)
            QCOMPARE(failureLabel->text(), QStringLiteral("No se pudo iniciar la aplicación."));
        else
            QVERIFY(controller.findChild<QLabel *>(QStringLiteral("stubAppRoot")));
    }

    // The test library registers stub/echo on the channels it is given. Reaching it through a
    // plug-in registrar therefore proves that both use one registry.
    void pluginRegistrarsShareTheChannelsTheApplicationWasGiven()
    {
        embedding::AppViewController controller(nullptr, {stubFolder(QStringLiteral("starts"))});

        const embedding::PluginRegistrar registrar = controller.registrarForPlugin(QStringLiteral("device_info"));

        QCOMPARE(registrar.pluginName(), QStringLiteral("device_info"));
        const QVariant answer =
            QCoro::waitFor(registrar.channels().invoke(QStringLiteral("stub/echo"), QStringLiteral("echo"), QStringLiteral("hola")));
        QCOMPARE(answer, QVariant(QStringLiteral("hola")));
    }
};

QTEST_MAIN(TestAppViewController)
#include "test_app_view_controller.moc"
