/*
 * Builds the side navigation. SideMenu wraps a SideMenuState, which styles the menu and stacks one
 * button per entry of the static list, then a stretch. Each button shows a leading icon, the title
 * and a forward arrow, and on click calls router.go with the entry's path. The buttons capture the
 * router by reference, so it must outlive them.
 */
#include "side_menu.h"

#include "framework/routing/router.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kEntryHeight = 56;
constexpr int kLeadingIconPixels = 24;
constexpr int kTrailingIconPixels = 16;
} // namespace

SideMenu::SideMenu(framework::Router &router, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sideMenu"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SideMenuState(router, this));
}

const QList<SideMenuEntry> &SideMenu::entries()
{
    // A function-local static, built once on the first call and shared by every menu. The order
    // here is the order on screen.
    static const QList<SideMenuEntry> entries{
        {QStringLiteral("Home"), QStringLiteral("home"), QStringLiteral("/home")},
        {QStringLiteral("Carga Fichas"), QStringLiteral("upload_file"), QStringLiteral("/carga")},
        {QStringLiteral("Carga Imagenes"), QStringLiteral("upload_file"), QStringLiteral("/carga-img")},
        {QStringLiteral("Carga Flyers"), QStringLiteral("upload_file"), QStringLiteral("/carga-fly")},
        {QStringLiteral("Usuarios"), QStringLiteral("group"), QStringLiteral("/users")},
        {QStringLiteral("Agregar Usuario"), QStringLiteral("person_add_alt"), QStringLiteral("/create-user")},
    };
    return entries;
}

SideMenuState::SideMenuState(framework::Router &router, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sideMenuContent"));
    const framework::ColorScheme &colors = framework::currentTheme().colorScheme;
    // The hover background is the low surface colour blended 8% towards onSurface, and the pressed
    // or focused background is blended 12%. Labels use onSurfaceVariant. The 28px radius is half
    // the 56px entry height, which gives the entries rounded ends.
    setStyleSheet(QStringLiteral("QPushButton[variant=\"sideMenuEntry\"] { border: none; border-radius: 28px;"
                                 " background: transparent; text-align: left; }\n"
                                 "QPushButton[variant=\"sideMenuEntry\"]:hover { background: %1; }\n"
                                 "QPushButton[variant=\"sideMenuEntry\"]:pressed,"
                                 " QPushButton[variant=\"sideMenuEntry\"]:focus { background: %2; }\n"
                                 "QPushButton[variant=\"sideMenuEntry\"] QLabel { color: %3; background: transparent; }\n"
                                 "#sideMenuEntryTitle { font-size: 14px; font-weight: 500; }")
                      .arg(framework::blend(colors.surfaceContainerLow, colors.onSurface, 0.08).name(),
                           framework::blend(colors.surfaceContainerLow, colors.onSurface, 0.12).name(),
                           framework::toQColor(colors.onSurfaceVariant).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 16, 12, 16);
    layout->setSpacing(0);
    for (const SideMenuEntry &entry : SideMenu::entries())
        layout->addWidget(buildEntry(entry, router));
    // The stretch pushes the entries to the top instead of spreading them over the height.
    layout->addStretch(1);
}

QWidget *SideMenuState::buildEntry(const SideMenuEntry &entry, framework::Router &router)
{
    auto *button = new QPushButton(this);
    button->setProperty("variant", QStringLiteral("sideMenuEntry"));
    // The object name is the path without its leading slash; for example, "/carga-img" gives
    // "sideMenuEntry_carga-img".
    button->setObjectName(QStringLiteral("sideMenuEntry_") + entry.path.mid(1));
    button->setAccessibleName(entry.title);
    button->setFixedHeight(kEntryHeight);
    button->setCursor(Qt::PointingHandCursor);
    // With TabFocus, a click does not give the button focus. The focus background therefore
    // appears only for keyboard navigation.
    button->setFocusPolicy(Qt::TabFocus);

    auto *title = new QLabel(entry.title, button);
    title->setObjectName(QStringLiteral("sideMenuEntryTitle"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(16, 0, 24, 0);
    row->setSpacing(12);
    row->addWidget(new framework::Icon(entry.iconName, kLeadingIconPixels, button));
    row->addWidget(title, 1);
    row->addWidget(new framework::Icon(QStringLiteral("arrow_forward_ios"), kTrailingIconPixels, button));
    // Every QLabel child ignores the mouse, so a press on the title still reaches the button.
    for (QLabel *label : button->findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The path is copied into the handler, but the router is referenced, so the router must
    // outlive the button.
    connect(button, &QPushButton::clicked, this, [&router, path = entry.path] { router.go(path); });
    return button;
}
