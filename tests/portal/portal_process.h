#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace portal_testing {

struct PortalStartOptions {
    // Fill the data folder with the demo accounts, catalogue, flyers and invoices.
    bool seedDemo = false;
    // Further command-line options, such as "--token-lifetime-seconds", "0".
    QStringList extraArguments;
};

// The real corvantes-portal program on a free loopback port, with a data folder of its own
// inside a temporary work folder; stopped and removed when the object goes.
class PortalProcess {
public:
    explicit PortalProcess(PortalStartOptions options = {});
    ~PortalProcess();
    PortalProcess(const PortalProcess &) = delete;
    PortalProcess &operator=(const PortalProcess &) = delete;

    // Starts the program and waits for its "listening on" line. False with `errorString()` set
    // when it did not come up.
    bool start();

    QUrl baseUrl() const; // "http://127.0.0.1:PORT/"
    int port() const { return port_; }
    QString dataDir() const;
    // The folder around the data folder, for checks that nothing was written outside it.
    QString workDir() const;
    // What the program wrote to its error output so far: its access log and failures.
    QString log() const;
    QString errorString() const { return error_; }

    static QString programPath();

private:
    PortalStartOptions options_;
    QTemporaryDir workDir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString error_;
};

} // namespace portal_testing
