#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace framework {
class Router;
}

// One destination of the side menu.
struct SideMenuEntry {
    QString title;
    QString iconName; // Material icon
    QString path;
};

// The drawer of the administration screens: a plain list of destinations. Choosing one replaces
// the whole navigation stack with it. No entry is ever marked as selected and no role is checked.
class SideMenu : public QWidget {
    Q_OBJECT

public:
    explicit SideMenu(framework::Router &router, QWidget *parent = nullptr);

    static const QList<SideMenuEntry> &entries();
};

// The drawer's content: one row per entry, leading icon, title and a forward arrow.
class SideMenuState : public QWidget {
    Q_OBJECT

public:
    SideMenuState(framework::Router &router, QWidget *parent);

private:
    QWidget *buildEntry(const SideMenuEntry &entry, framework::Router &router);
};
