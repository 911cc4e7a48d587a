/*
 * Builds the page for a location that matched no route. It shows a heading, the location itself
 * and a button that navigates to the router's initial location. The three widgets sit centred
 * between two equal stretches, so they stay vertically centred.
 */
#include "not_found_page.h"

#include "router.h"

#include "framework/ui/text_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace framework {

NotFoundPage::NotFoundPage(const RouteContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("notFoundPage"));
    auto *heading = new QLabel(QStringLiteral("Página no encontrada"), this);
    heading->setObjectName(QStringLiteral("notFoundHeading"));
    heading->setStyleSheet(QStringLiteral("font-size: 22px;"));
    auto *location = new QLabel(context.location, this);
    location->setObjectName(QStringLiteral("notFoundLocation"));
    // Plain text keeps a location that contains markup from being rendered. Making it selectable
    // lets the user copy it.
    location->setTextFormat(Qt::PlainText);
    location->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *home = new TextButton(QStringLiteral("Ir al inicio"), this);
    home->setObjectName(QStringLiteral("notFoundHomeButton"));
    Router &router = context.router;
    // The router is captured by reference, so it must outlive this page. go replaces the whole
    // stack, so this page's entry leaves it.
    connect(home, &TextButton::clicked, this, [&router] { router.go(router.initialLocation()); });

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    // The casts give the initializer list a single element type.
    for (QWidget *widget : {static_cast<QWidget *>(heading), static_cast<QWidget *>(location),
                            static_cast<QWidget *>(home)})
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

} // namespace framework
