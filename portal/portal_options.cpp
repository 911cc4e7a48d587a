/*
 * Builds the portal's settings from the command line with Qt's parser, leaving each omitted option
 * at the default already held in PortalOptions. A value that cannot be read ends the process
 * through failWith with exit status 2, before the server or data folder is touched, while help and
 * unknown options are handled by the parser's process call. It also gives the loopback test that
 * decides whether the portal may listen beyond this machine.
 */
#include "portal_options.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace portal {
namespace {

// Exits at once with status 2 after one line on standard error; callers rely on it never
// returning.
[[noreturn]] void failWith(const QString &message)
{
    std::fprintf(stderr, "corvantes-portal: %s\n", qPrintable(message));
    std::exit(2);
}

std::uint64_t positiveNumber(const QCommandLineParser &parser, const QString &name, std::uint64_t fallback)
{
    // An option not given keeps the caller's default; a given value must be a whole number that
    // toULongLong accepts, and anything else ends the program.
    if (!parser.isSet(name)) return fallback;
    bool ok = false;
    const auto value = parser.value(name).toULongLong(&ok);
    if (!ok) failWith(QStringLiteral("--%1 needs a whole number").arg(name));
    return value;
}

QCommandLineOption hidden(const QString &name, const QString &description)
{
    // Takes a value shown as "n" in usage, but is left out of the --help listing.
    QCommandLineOption option(name, description, QStringLiteral("n"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

PortalOptions parsePortalOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Substitute portal server for demos, tests and benchmarks."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."), QStringLiteral("port"),
         QStringLiteral("9002")},
        {QStringLiteral("bind"), QStringLiteral("Address to listen on."), QStringLiteral("address"),
         QStringLiteral("127.0.0.1")},
        {QStringLiteral("data-dir"), QStringLiteral("Folder of the database and the files."), QStringLiteral("folder")},
        {QStringLiteral("seed-demo"), QStringLiteral("Fill an empty data folder with demo content.")},
        hidden(QStringLiteral("token-lifetime-seconds"), QStringLiteral("Lifetime of a session token.")),
        hidden(QStringLiteral("max-upload-bytes"), QStringLiteral("Largest ZIP upload accepted.")),
        hidden(QStringLiteral("max-unpacked-bytes"), QStringLiteral("Largest total of files kept from one ZIP.")),
    });
    parser.process(arguments);

    PortalOptions options;
    options.bindAddress = parser.value(QStringLiteral("bind")).toStdString();
    bool ok = false;
    options.port = parser.value(QStringLiteral("port")).toInt(&ok);
    // The range is 0 to 65535; 0 later asks the server to pick a free port.
    if (!ok || options.port < 0 || options.port > 65535) failWith(QStringLiteral("--port needs a port number"));
    // QHostAddress parses only numeric addresses, so a host name such as "localhost" is refused
    // here.
    if (QHostAddress(parser.value(QStringLiteral("bind"))).isNull())
        failWith(QStringLiteral("--bind needs a numeric IP address"));
    // Without --data-dir the folder is "corvantes-portal" under the platform's generic writable
    // data location.
    options.dataDir = parser.isSet(QStringLiteral("data-dir"))
        ? parser.value(QStringLiteral("data-dir")).toStdString()
        : (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/corvantes-portal"))
              .toStdString();
    options.seedDemo = parser.isSet(QStringLiteral("seed-demo"));
    // The default passes through count(), so with no option given the lifetime stays twelve hours,
    // that is 43200 seconds.
    options.tokenLifetime = std::chrono::seconds(
        positiveNumber(parser, QStringLiteral("token-lifetime-seconds"), options.tokenLifetime.count()));
    options.limits.maxUploadBytes =
        positiveNumber(parser, QStringLiteral("max-upload-bytes"), options.limits.maxUploadBytes);
    options.limits.maxUnpackedBytes =
        positiveNumber(parser, QStringLiteral("max-unpacked-bytes"), options.limits.maxUnpackedBytes);
    return options;
}

bool isLoopbackAddress(const std::string &address)
{
    return QHostAddress(QString::fromStdString(address)).isLoopback();
}

} // namespace portal
