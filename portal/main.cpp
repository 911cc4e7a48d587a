// corvantes-portal: a substitute of the distributor portal's server, for demos, end-to-end tests
// and benchmarks. It is not the production portal.
#include "portal_options.h"
#include "portal_server.h"
#include "routes/portal_services.h"
#include "seed/demo_seeder.h"

#include <QGuiApplication>

#include <sodium.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// Signals are taken by a thread of their own, which may stop the server safely.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int run(const portal::PortalOptions &options, const sigset_t &signals)
{
    portal::PortalServices services(options.dataDir, options.tokenLifetime, options.limits);
    if (options.seedDemo && !portal::seedDemoContent(services))
        std::fprintf(stderr, "corvantes-portal: the data folder has accounts already; demo content not added\n");
    if (!portal::isLoopbackAddress(options.bindAddress) && portal::holdsDemoAccounts(services)) {
        std::fprintf(stderr, "corvantes-portal: demo accounts with published passwords exist in %s; "
                             "refusing to listen beyond this machine\n", options.dataDir.c_str());
        return 2;
    }

    portal::PortalServer server(services);
    const int port = server.bind(options.bindAddress, options.port);
    std::printf("listening on %s:%d\n", options.bindAddress.c_str(), port);
    std::fflush(stdout);

    std::thread stopper([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
    server.serve();
    if (stopper.joinable()) {
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any thread starts, so that all of them inherit the blocked signals.
    const sigset_t signals = blockStopSignals();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("corvantes-portal"));
    if (sodium_init() < 0) {
        std::fprintf(stderr, "corvantes-portal: libsodium could not start\n");
        return 1;
    }
    const auto options = portal::parsePortalOptions(QGuiApplication::arguments());
    try {
        return run(options, signals);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "corvantes-portal: %s\n", error.what());
        return 1;
    }
}
