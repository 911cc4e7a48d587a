/*
 * Tests that registerNativePlugins registers five plug-ins, then drives each one through
 * invocations on the shared channel registry: device info, standard folders, unknown methods, and
 * the pick and save file dialogs. Before every test, init builds a fresh RecordingRegistry,
 * registers the plug-ins into it and makes a new empty temporary folder. The dialog tests start a
 * call and keep processing events until a visible QFileDialog with the expected object name
 * appears. They then accept it with a typed path or reject it, and only after that wait for the
 * call's answer.
 */
#include <generated_plugin_registrant.h>

#include <channels/platform_channels.h>
#include <channels/plugin_registry.h>

#include <QApplication>
#include <QCoroTask>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Hands every plug-in a registrar on one set of channels and remembers the order of the names.
class RecordingRegistry : public embedding::PluginRegistry {
public:
    // The name is appended before the registrar is built, so pluginNames keeps registration order.
    // Every registrar shares the one channels object, which is how the tests reach any plug-in
    // through m_registry->channels.
    embedding::PluginRegistrar registrarForPlugin(const QString &pluginName) override
    {
        pluginNames << pluginName;
        return embedding::PluginRegistrar(channels, pluginName);
    }

    embedding::MethodChannelRegistry channels;
    QStringList pluginNames;
};

// The text of the ChannelError a call ends with, or an empty text when it answers.
QCoro::Task<QString> channelErrorOf(QCoro::Task<QVariant> call)
{
    // Awaiting the call rethrows a ChannelError raised by the handler. Any other exception type is
    // not caught here and propagates out of this task.
    try {
        co_await std::move(call);
        co_return QString();
    } catch (const embedding::ChannelError &error) {
        co_return QString::fromStdString(error.what());
    }
}

// Returns the first visible top-level QFileDialog with that object name, or null. Callers wrap it
// in QTRY_VERIFY, so events keep being processed until the plug-in's dialog shows.
QFileDialog *visibleFileDialog(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (dialog && dialog->objectName() == objectName && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Types the path into the dialog's file name field and confirms it, as a user would.
bool choose(QFileDialog *dialog, const QString &path)
{
    // Returns false when the field is absent, so the caller's QVERIFY fails instead of
    // dereferencing null.
    auto *fileNameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!fileNameField)
        return false;
    fileNameField->setText(path);
    // QFileDialog declares its accept override protected, so it is reached through the public
    // QDialog one. Virtual dispatch still runs the file dialog's own accept, which takes the typed
    // name.
    static_cast<QDialog *>(dialog)->accept();
    return true;
}

} // namespace

class TestNativePlugins : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // init runs before each test function and each data row. The previous registry and temporary
    // folder are released when the unique_ptrs are reassigned.
    void init()
    {
        m_registry = std::make_unique<RecordingRegistry>();
        registerNativePlugins(*m_registry);
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void registersTheFivePluginsInOrderEachOnItsChannel()
    {
        // The expected list fixes both the set of names and the order in which
        // registerNativePlugins asks for registrars.
        QCOMPARE(m_registry->pluginNames,
                 (QStringList{"device_info", "file_picker", "file_saver", "path_service", "preferences"}));
        for (const QString &channel : {embedding::channels::deviceInfo, embedding::channels::filePicker,
                                       embedding::channels::fileSaver, embedding::channels::pathService,
                                       embedding::channels::preferences})
            QVERIFY2(m_registry->channels.hasHandler(channel), qPrintable(channel));
    }

    void deviceInfoAnswersTheSystemMachineAndHost()
    {
        const QVariantMap info =
            QCoro::waitFor(m_registry->channels.invoke(embedding::channels::deviceInfo, QStringLiteral("info")))
                .toMap();

        // QVariantMap::keys() is sorted, so this pins exactly these four keys whatever the
        // insertion order. Only the presence of "version" is checked, not its value.
        QCOMPARE(info.keys(), (QStringList{"host", "machine", "system", "version"}));
        QCOMPARE(info.value("system").toString(), QSysInfo::productType());
        QCOMPARE(info.value("machine").toString(), QSysInfo::currentCpuArchitecture());
        QCOMPARE(info.value("host").toString(), QSysInfo::machineHostName());
    }

    void pathServiceAnswersEachStandardFolder_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStandardPaths::StandardLocation>("location");

        QTest::newRow("temporary") << "temporary" << QStandardPaths::TempLocation;
        QTest::newRow("applicationSupport") << "applicationSupport" << QStandardPaths::AppDataLocation;
        QTest::newRow("documents") << "documents" << QStandardPaths::DocumentsLocation;
        QTest::newRow("downloads") << "downloads" << QStandardPaths::DownloadLocation;
    }

    void pathServiceAnswersEachStandardFolder()
    {
        QFETCH(QString, method);
        QFETCH(QStandardPaths::StandardLocation, location);

        // Each row calls the method named in its data, for example "downloads", and expects the
        // same text as writableLocation(DownloadLocation).
        const QVariant path = QCoro::waitFor(m_registry->channels.invoke(embedding::channels::pathService, method));

        QCOMPARE(path.toString(), QStandardPaths::writableLocation(location));
        // Without this check a row would pass when both the answer and the expected location are
        // empty.
        QVERIFY(!path.toString().isEmpty());
    }

    void unknownMethodsFailWithAChannelError_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("device info") << embedding::channels::deviceInfo;
        QTest::newRow("file picker") << embedding::channels::filePicker;
        QTest::newRow("file saver") << embedding::channels::fileSaver;
        QTest::newRow("path service") << embedding::channels::pathService;
    }

    void unknownMethodsFailWithAChannelError()
    {
        QFETCH(QString, channel);

        const QString error =
            QCoro::waitFor(channelErrorOf(m_registry->channels.invoke(channel, QStringLiteral("formatDisk"))));

        // The error text names the method and the channel. For the "file picker" row it is
        // "Unknown method formatDisk on channel " followed by that channel's name.
        QCOMPARE(error, "Unknown method formatDisk on channel " + channel);
    }

    void pickFileOffersOneExistingFileAmongTheGivenExtensions()
    {
        // The returned task does not complete while the dialog is open, so the dialog can be
        // inspected first. Each extension becomes "*.ext", joined by spaces under one label: zip
        // and rar give "Archivos (*.zip *.rar)".
        auto call = m_registry->channels.invoke(embedding::channels::filePicker, QStringLiteral("pickFile"),
                                                QVariantMap{{"extensions", QStringList{"zip", "rar"}}});
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleFileDialog(QStringLiteral("pickFileDialog"))));

        QCOMPARE(dialog->nameFilters(), QStringList{"Archivos (*.zip *.rar)"});
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->reject();
        // A rejected pick answers a null QVariant, not an empty string.
        QCOMPARE(QCoro::waitFor(call), QVariant());
    }

    void fileDialogsAnswerTheChosenPathOrNothingWhenCancelled_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("choice"); // relative to the test folder; empty: cancel
        const QVariantMap zip{{"extensions", QStringList{"zip"}}};
        // The save rows pass a suggested name and the bytes to write.
        const QVariantMap pdf{{"name", "ficha.pdf"}, {"bytes", QByteArray("%PDF-1.4")}};

        QTest::newRow("pickFile answers the chosen file")
            << embedding::channels::filePicker << "pickFile" << zip << "pickFileDialog" << "fichas.zip";
        QTest::newRow("pickFile answers nothing when cancelled")
            << embedding::channels::filePicker << "pickFile" << zip << "pickFileDialog" << "";
        QTest::newRow("pickFolder answers the chosen folder")
            << embedding::channels::filePicker << "pickFolder" << QVariantMap() << "pickFolderDialog" << "descargas";
        QTest::newRow("pickFolder answers nothing when cancelled")
            << embedding::channels::filePicker << "pickFolder" << QVariantMap() << "pickFolderDialog" << "";
        QTest::newRow("saveFile answers the chosen path")
            << embedding::channels::fileSaver << "saveFile" << pdf << "saveFileDialog" << "ficha.pdf";
        QTest::newRow("saveFile answers nothing when cancelled")
            << embedding::channels::fileSaver << "saveFile" << pdf << "saveFileDialog" << "";
    }

    void fileDialogsAnswerTheChosenPathOrNothingWhenCancelled()
    {
        QFETCH(QString, channel);
        QFETCH(QString, method);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, dialogName);
        QFETCH(QString, choice);
        // Every row creates the file and the folder that the "chosen" rows select. This way the
        // path exists when the dialog runs in ExistingFile mode. The temporary QFile closes on
        // destruction, leaving an empty file.
        QVERIFY(QFile(m_folder->filePath("fichas.zip")).open(QIODevice::WriteOnly));
        QVERIFY(QDir(m_folder->path()).mkdir("descargas"));

        auto call = m_registry->channels.invoke(channel, method, arguments);
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleFileDialog(dialogName)));
        // An empty choice cancels the dialog.
        if (choice.isEmpty()) {
            dialog->reject();
        } else {
            QVERIFY(choose(dialog, m_folder->filePath(choice)));
        }

        // A chosen row expects the absolute path in the test folder, for example
        // m_folder->filePath("descargas"). A cancelled row expects a null QVariant.
        const QVariant expected = choice.isEmpty() ? QVariant() : QVariant(m_folder->filePath(choice));
        QCOMPARE(QCoro::waitFor(call), expected);
    }

    void saveFileWritesTheBytesWholeAndOnlyWhenAPathIsChosen_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void saveFileWritesTheBytesWholeAndOnlyWhenAPathIsChosen()
    {
        QFETCH(bool, chosen);
        // 100,000 bytes all equal to 0x7f, so a short or truncated write shows up in the readAll
        // comparison.
        const QByteArray bytes(100'000, '\x7f');
        const QString target = m_folder->filePath("factura.xml");

        auto call = m_registry->channels.invoke(embedding::channels::fileSaver, QStringLiteral("saveFile"),
                                                QVariantMap{{"name", "../../factura.xml"}, {"bytes", bytes}});
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleFileDialog(QStringLiteral("saveFileDialog"))));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // section('/', -1) keeps the text after the last slash of the first selected file.
        QCOMPARE(dialog->selectedFiles().value(0).section('/', -1), QStringLiteral("factura.xml"));
        if (chosen) {
            QVERIFY(choose(dialog, target));
        } else {
            dialog->reject();
        }
        // Waits until the call finishes, so the file is written, or not, before it is checked.
        QCoro::waitFor(call);

        QFile written(target);
        QCOMPARE(written.exists(), chosen);
        if (chosen) {
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), bytes);
        }
        // Listing the folder's files shows nothing else was created, neither next to the target
        // nor on cancel.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), chosen ? QStringList{"factura.xml"} : QStringList{});
    }

private:
    // Recreated by init for every test, so recorded names and channel handlers never carry over
    // between tests.
    std::unique_ptr<RecordingRegistry> m_registry;
    std::unique_ptr<QTemporaryDir> m_folder; // a new empty folder for every test
};

QTEST_MAIN(TestNativePlugins)
#include "test_native_plugins.moc"
