#pragma once

#include <channels/app_entry.h>
#include <channels/method_channel_registry.h>
#include <channels/plugin_registry.h>

#include <QLibrary>
#include <QStringList>
#include <QWidget>

namespace embedding {

// The view in which the application library runs. Creating it loads libApp.so at run time, finds
// its entry point and lets it build its root view inside this widget, sharing the channels that
// the native plug-ins answer. The host registers those plug-ins through registrarForPlugin().
//
// When the library cannot be started, one line says why and the view shows a plain error text.
class AppViewController : public QWidget, public PluginRegistry {
    Q_OBJECT

public:
    // Looks for libApp.so in each folder in turn; by default beside the executable, then in ../lib.
    explicit AppViewController(QWidget *parent = nullptr,
                               const QStringList &libraryFolders = defaultLibraryFolders());
    ~AppViewController() override;

    static QStringList defaultLibraryFolders();

    PluginRegistrar registrarForPlugin(const QString &pluginName) override;

    // True when the application library was loaded and its entry point reported success.
    bool isApplicationRunning() const { return m_applicationRunning; }

private:
    bool startApplication(const QStringList &libraryFolders);
    void showStartFailure();

    MethodChannelRegistry m_channels;
    const AppLaunchContext m_launchContext{.channels = &m_channels, .view = this};
    QLibrary m_appLibrary;
    bool m_applicationRunning = false;
};

} // namespace embedding
