/*
 * Hosts the application library inside a widget. The constructor searches the given folders for
 * the library, loads it with QLibrary, resolves its entry point and calls it with a launch context
 * that points at this widget's channel registry and at the widget itself. The outcome is kept in
 * m_applicationRunning. On any failure one warning is logged and a centred error label is added.
 * Plug-ins registered afterwards through registrarForPlugin receive that same registry, so their
 * handlers are what the application's calls reach. The destructor deletes direct child widgets
 * before the members, including the registry, are destroyed.
 */
#include "app_view_controller.h"

#include "embedding_logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace embedding {

namespace {
const QString appLibraryFileName = QStringLiteral("libApp.so");
}

AppViewController::AppViewController(QWidget *parent, const QStringList &libraryFolders)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appViewController"));
    m_applicationRunning = startApplication(libraryFolders);
    if (!m_applicationRunning)
        showStartFailure();
}

AppViewController::~AppViewController()
{
    // The application's widgets go first, while the channels they were given still exist.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

QStringList AppViewController::defaultLibraryFolders()
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    // For an executable in /opt/x/bin this yields /opt/x/bin and then /opt/x/lib, with cleanPath
    // folding the "..".
    return {executableFolder.path(), QDir::cleanPath(executableFolder.filePath(QStringLiteral("../lib")))};
}

PluginRegistrar AppViewController::registrarForPlugin(const QString &pluginName)
{
    qCDebug(lcEmbedding).noquote() << "registered plug-in" << pluginName;
    // Every registrar wraps this view's single registry, so a plug-in that sets a channel another
    // plug-in already answers replaces that handler.
    return PluginRegistrar(m_channels, pluginName);
}

bool AppViewController::startApplication(const QStringList &libraryFolders)
{
    QString libraryPath;
    // The first folder that holds the file wins, and later folders are not searched.
    for (const QString &folder : libraryFolders) {
        const QFileInfo candidate(QDir(folder), appLibraryFileName);
        if (candidate.isFile()) {
            libraryPath = candidate.absoluteFilePath();
            break;
        }
    }
    if (libraryPath.isEmpty()) {
        qCWarning(lcEmbedding).noquote() << "cannot start the application:" << appLibraryFileName
                                         << "not found in" << libraryFolders.join(QStringLiteral(", "));
        return false;
    }

    m_appLibrary.setFileName(libraryPath);
    if (!m_appLibrary.load()) {
        qCWarning(lcEmbedding).noquote() << "cannot start the application:" << m_appLibrary.errorString();
        return false;
    }
    qCDebug(lcEmbedding).noquote() << "loaded" << libraryPath;

    const auto appMain = reinterpret_cast<CorvantesAppMainFunction>(m_appLibrary.resolve(corvantesAppMainSymbol));
    if (!appMain) {
        qCWarning(lcEmbedding).noquote() << "cannot start the application:" << libraryPath << "has no"
                                         << corvantesAppMainSymbol;
        return false;
    }
    // The entry point receives the address of m_launchContext, a member that lives as long as this
    // widget. Any nonzero return counts as a failed start.
    if (const int result = appMain(&m_launchContext); result != 0) {
        qCWarning(lcEmbedding).noquote() << "cannot start the application:" << corvantesAppMainSymbol
                                         << "returned" << result;
        return false;
    }
    qCDebug(lcEmbedding) << "application started";
    return true;
}

void AppViewController::showStartFailure()
{
    auto *label = new QLabel(tr("No se pudo iniciar la aplicación."), this);
    label->setObjectName(QStringLiteral("appStartFailureLabel"));
    label->setAccessibleName(label->text());
    label->setAlignment(Qt::AlignCenter);
    // An application that failed half-way may already have given the view a layout.
    QLayout *layout = this->layout() ? this->layout() : new QVBoxLayout(this);
    layout->addWidget(label);
}

} // namespace embedding
