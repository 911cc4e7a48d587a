/*
 * Runs the portal program as a child process for tests. start builds its command line, sends the
 * child's error output to portal.log in the temporary work folder, and reads the first line of
 * standard output to learn which port the program picked. port, baseUrl and any client built on
 * them are only meaningful after start returned true. The destructor stops a running child before
 * the temporary folder is removed with the object.
 */
#include "portal_process.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace portal_testing {
namespace {

// Seeding draws and renders every demo file, which takes a while on a busy machine.
constexpr int startupWaitMs = 180'000;

} // namespace

PortalProcess::PortalProcess(PortalStartOptions options)
    : options_(std::move(options))
{
}

PortalProcess::~PortalProcess()
{
    // Asks the program to stop, allows ten seconds, then kills it; this runs before the members
    // are destroyed, so the program has exited before its temporary folder goes.
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(10'000)) {
            process_->kill();
            process_->waitForFinished();
        }
    }
}

QString PortalProcess::programPath()
{
    // The path comes from the CORVANTES_PORTAL_PROGRAM macro fixed at build time.
    return QStringLiteral(CORVANTES_PORTAL_PROGRAM);
}

bool PortalProcess::start()
{
    if (!workDir_.isValid()) {
        error_ = QStringLiteral("no temporary folder: %1").arg(workDir_.errorString());
        return false;
    }
    // Port 0 lets the program choose a free port, which it then reports on its first output line.
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), dataDir()};
    if (options_.seedDemo) arguments << QStringLiteral("--seed-demo");
    arguments << options_.extraArguments;

    process_ = std::make_unique<QProcess>();
    // Error output goes to a file, so the only channel read below is standard output.
    process_->setStandardErrorFile(workDir_.filePath(QStringLiteral("portal.log")));
    process_->start(programPath(), arguments);
    if (!process_->waitForStarted()) {
        error_ = process_->errorString();
        return false;
    }
    // Waits until a whole line is buffered; each wait allows up to three minutes, so a line
    // arriving in pieces can take longer in total.
    while (!process_->canReadLine()) {
        if (!process_->waitForReadyRead(startupWaitMs)) {
            error_ = QStringLiteral("the portal did not come up: %1").arg(log());
            return false;
        }
    }
    const auto line = QString::fromUtf8(process_->readLine()).trimmed();
    const auto match = QRegularExpression(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$")).match(line);
    if (!match.hasMatch()) {
        error_ = QStringLiteral("unexpected first line: %1").arg(line);
        return false;
    }
    port_ = match.captured(1).toInt();
    return true;
}

QUrl PortalProcess::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_));
}

QString PortalProcess::dataDir() const
{
    return workDir_.filePath(QStringLiteral("data"));
}

QString PortalProcess::workDir() const
{
    return workDir_.path();
}

QString PortalProcess::log() const
{
    QFile file(workDir_.filePath(QStringLiteral("portal.log")));
    // A missing or unreadable log gives empty text.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace portal_testing
