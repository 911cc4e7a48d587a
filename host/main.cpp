/*
 * Creates the Qt application and sets its name, version and desktop file name. It then applies the
 * delegate's quit policy, shows the main window and runs the event loop, returning its exit code.
 */
#include "app_delegate.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvantes"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANTES_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("corvantes"));

    AppDelegate delegate(application);
    MainWindow window;
    window.show();
    return application.exec();
}
