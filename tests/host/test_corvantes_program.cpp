// Starts the real corvantes program, laid out in a folder of its own as an installation would be:
// bin/corvantes, our libraries in lib/, and libApp.so beside the program or in lib/.
// Closing the window needs a display and outside actions, so those tests run under Xvfb.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The upper bound, in milliseconds, for every single wait on the program, Xvfb or xdotool.
constexpr int patienceMs = 30'000;
// Lines in this logging category appear only because start enables its debug output through
// QT_LOGGING_RULES.
const QString registeredLinePrefix = QStringLiteral("corvantes.embedding: registered plug-in ");
// The registration order the program must log, checked as an exact list.
const QStringList nativePluginsInOrder{"device_info", "file_picker", "file_saver", "path_service", "preferences"};

// Copies the program into bin and links every built .so except libApp.so into lib. It then links
// the application library into the chosen folder, so exactly one libApp.so exists in the layout.
// It returns false at the first failing step.
bool layOutProgram(const QDir &root, const QString &appLibraryFolder)
{
    if (!root.mkpath("bin") || !root.mkpath("lib") || !QFile::copy(CORVANTES_PROGRAM, root.filePath("bin/corvantes")))
        return false;
    const QDir builtLibraries(CORVANTES_LIBRARY_DIR);
    for (const QString &name : builtLibraries.entryList({"*.so"}, QDir::Files)) {
        if (name != QLatin1String("libApp.so") && !QFile::link(builtLibraries.filePath(name), root.filePath("lib/" + name)))
            return false;
    }
    return QFile::link(CORVANTES_APP_LIBRARY, root.filePath(appLibraryFolder + "/libApp.so"));
}

// The program and everything it printed; a program still running when the test ends is killed.
struct ProgramRun {
    // Declared before process, so on destruction the folder is removed only after the process
    // member is gone.
    QTemporaryDir root;
    QProcess process;
    QByteArray output;

    // Kills and reaps a program still running, so the folder is not deleted under it and QProcess
    // is not destroyed while its child runs.
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // Merged channels put the log lines and any other output in one stream. DISPLAY is set only
    // for xcb runs on Xvfb.
    bool start(const QString &appLibraryFolder, const QString &platform, const QString &display = {})
    {
        if (!root.isValid() || !layOutProgram(QDir(root.path()), appLibraryFolder))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("QT_LOGGING_RULES", "corvantes.embedding.debug=true");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(QDir::tempPath());
        process.start(QDir(root.path()).filePath("bin/corvantes"), {});
        return process.waitForStarted();
    }

    // Keeps all output for later line parsing and failure messages. It returns true as soon as the
    // text appears. When no new data arrives within patienceMs, or the program exits, it reads
    // once more and decides on what it has.
    bool waitForOutput(const QString &text)
    {
        for (;;) {
            output += process.readAll();
            if (output.contains(text.toUtf8()))
                return true;
            if (!process.waitForReadyRead(patienceMs)) {
                output += process.readAll();
                return output.contains(text.toUtf8());
            }
        }
    }

    // Splitting on '\n' leaves a trailing empty entry when the output ends with a newline.
    QStringList outputLines() const { return QString::fromUtf8(output).split('\n'); }
};

// The window's frame as main_window.ui gives it: the form's size and its "initialPosition".
QRect frameFromInterfaceDefinition()
{
    // Tracks the name of the most recent property element. width and height are taken under
    // geometry, and x and y under initialPosition, so geometry's own position is ignored. For
    // example, a width of 800 and a height of 600 with an initialPosition of 100 and 50 gives
    // QRect(100, 50, 800, 600). An unreadable file gives an empty QRect.
    QFile file(CORVANTES_MAIN_WINDOW_UI);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString property;
    QRect frame;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"property")
            property = xml.attributes().value("name").toString();
        else if (property == u"geometry" && xml.name() == u"width")
            frame.setWidth(xml.readElementText().toInt());
        else if (property == u"geometry" && xml.name() == u"height")
            frame.setHeight(xml.readElementText().toInt());
        else if (property == u"initialPosition" && xml.name() == u"x")
            frame.moveLeft(xml.readElementText().toInt());
        else if (property == u"initialPosition" && xml.name() == u"y")
            frame.moveTop(xml.readElementText().toInt());
    }
    return frame;
}

// What the window manager sends when the user clicks the window's close button.
bool sendCloseRequest(const QString &display, quint32 window)
{
    // xcb_connect returns a connection object even on failure, so xcb_connection_has_error
    // decides, and xcb_disconnect runs in both cases.
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    // Interns the atom by name, creating it if absent. The reply is freed, and XCB_ATOM_NONE is
    // returned when no reply comes.
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    bool delivered = xcb_connection_has_error(connection) == 0;
    if (delivered) {
        // An ICCCM WM_DELETE_WINDOW client message: format 32, type WM_PROTOCOLS, the protocol
        // atom first and a timestamp second.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // Checked, so the server has handled the request before the connection closes.
        xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char *>(&event)));
        delivered = error == nullptr;
        std::free(error);
    }
    xcb_disconnect(connection);
    return delivered;
}

} // namespace

class TestCorvantesProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // When either tool is missing, m_display stays empty and the tests that need a display skip.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            return;
        // Xvfb picks a free display and writes its number once it accepts clients.
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        QVERIFY(m_xvfb.waitForStarted());
        while (!m_xvfb.canReadLine())
            QVERIFY2(m_xvfb.waitForReadyRead(patienceMs), "Xvfb did not start");
        // Xvfb writes only the display number, so the colon is added to form a DISPLAY value.
        m_display = ':' + QString::fromLatin1(m_xvfb.readLine().trimmed());
    }

    void cleanupTestCase()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }

    void loadsTheApplicationLibraryThenRegistersTheFivePluginsInOrder_data()
    {
        QTest::addColumn<QString>("appLibraryFolder");
        QTest::newRow("libApp.so in ../lib") << "lib";
        QTest::newRow("libApp.so beside the program") << "bin";
    }

    // After the last registration line appears, only registration lines after the loaded line are
    // collected. indexOf gives -1 when that line is absent, and mid(-1) would take all lines,
    // which is why presence is checked separately. The loaded path uses canonicalPath to match the
    // path the program logs.
    void loadsTheApplicationLibraryThenRegistersTheFivePluginsInOrder()
    {
        QFETCH(QString, appLibraryFolder);
        ProgramRun run;
        QVERIFY(run.start(appLibraryFolder, "offscreen"));

        QVERIFY2(run.waitForOutput(registeredLinePrefix + nativePluginsInOrder.last()), run.output.constData());

        const QStringList lines = run.outputLines();
        const QString loadedLine = "corvantes.embedding: loaded "
                                   + QDir(run.root.path()).canonicalPath() + '/' + appLibraryFolder + "/libApp.so";
        QStringList registered;
        for (const QString &line : lines.mid(lines.indexOf(loadedLine)))
            if (line.startsWith(registeredLinePrefix))
                registered << line.mid(registeredLinePrefix.size());
        QVERIFY2(lines.contains(loadedLine), run.output.constData());
        QCOMPARE(registered, nativePluginsInOrder);
    }

    void keepsTheWindowFrameOfTheInterfaceDefinition()
    {
        if (m_display.isEmpty())
            QSKIP("needs Xvfb and xdotool");
        ProgramRun run;
        QVERIFY(run.start("lib", "xcb", m_display));
        // Waiting for the window and then for the last registration reads the geometry only after
        // start-up has finished.
        const QString window = findMainWindow(run.process.processId());
        QVERIFY2(!window.isEmpty(), run.output.constData());
        QVERIFY(run.waitForOutput(registeredLinePrefix + nativePluginsInOrder.last()));

        // The --shell option prints KEY=value lines. value takes the first line for a key and
        // gives 0 when it is missing.
        const QStringList geometry = xdotool({"getwindowgeometry", "--shell", window}).split('\n');
        const auto value = [&geometry](const QString &key) {
            return geometry.filter(QRegularExpression('^' + key + '=')).value(0).section('=', 1).toInt();
        };

        QCOMPARE(QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT")), frameFromInterfaceDefinition());
    }

    void closingTheMainWindowEndsTheProgramWithStatusZero_data()
    {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("close button of the window manager") << true;
        QTest::newRow("Archivo > Salir with Ctrl+Q") << false;
    }

    void closingTheMainWindowEndsTheProgramWithStatusZero()
    {
        QFETCH(bool, byWindowManager);
        if (m_display.isEmpty())
            QSKIP("needs Xvfb and xdotool");
        ProgramRun run;
        QVERIFY(run.start("lib", "xcb", m_display));
        const QString window = findMainWindow(run.process.processId());
        QVERIFY2(!window.isEmpty(), run.output.constData());

        // One row asks the window to close the way a window manager does; the other focuses the
        // window and sends Ctrl+Q through xdotool.
        if (byWindowManager) {
            QVERIFY(sendCloseRequest(m_display, window.toUInt()));
        } else {
            xdotool({"windowfocus", "--sync", window});
            xdotool({"key", "ctrl+q"});
        }

        QVERIFY2(run.process.waitForFinished(patienceMs), run.output.constData());
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
    }

private:
    // Runs xdotool against the Xvfb display. It is killed after patienceMs and then reaped, and
    // its standard output is returned.
    QString xdotool(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        process.setProcessEnvironment(environment);
        process.start("xdotool", arguments);
        if (!process.waitForFinished(patienceMs))
            process.kill();
        process.waitForFinished();
        return QString::fromLatin1(process.readAllStandardOutput());
    }

    // The id of the program's visible window titled "Zizadoru Mirel", once it is mapped.
    QString findMainWindow(qint64 processId) const
    {
        // --sync waits until a matching window exists. The title pattern is anchored, so only an
        // exact title matches, and the first window id is returned.
        return xdotool({"search", "--sync", "--all", "--onlyvisible", "--pid", QString::number(processId), "--name",
                        "^Zizadoru Mirel$"})
            .section('\n', 0, 0)
            .trimmed();
    }

    // Runs for the whole test case and is terminated in cleanupTestCase.
    QProcess m_xvfb;
    QString m_display; // empty when Xvfb or xdotool is missing
};

QTEST_MAIN(TestCorvantesProgram)
#include "test_corvantes_program.moc"
