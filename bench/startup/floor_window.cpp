// The floor: the least a Qt Widgets program does to put one empty window on screen.
#include "first_paint_quitter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaintQuitter quitter(QStringLiteral("floor"));
    application.installEventFilter(&quitter);
    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    window.resize(1280, 800);
    window.show();
    return application.exec();
}
