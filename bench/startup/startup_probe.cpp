// corvantes as the user starts it, ending once the login screen's "Entrar" button is on screen.
#include "first_paint_quitter.h"

#include "app_delegate.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaintQuitter quitter(QStringLiteral("Entrar"));
    application.installEventFilter(&quitter);
    AppDelegate delegate(application);
    MainWindow window;
    window.show();
    return application.exec();
}
