#pragma once

#include "framework/routing/route_definition.h"
#include "framework/state/subscription.h"

#include <QWidget>

class QLabel;

// What a placeholder page shows and offers.
struct PlaceholderScreenSetup {
    QString title;               // app-bar title; the brand page shows the logo instead
    QString detail;              // an extra line under the notice ("Usuario 42"), may be empty
    bool carriesSideMenu = false;
    bool offersLogout = false;
    bool isBrandPage = false;    // logo at the start of the app bar, greeting with the business name
};

// Stands at a route until its own screen is built: the page frame the screen will have (title,
// side menu, logout, back arrow) around a short "En construcción" notice.
class PlaceholderScreen : public QWidget {
    Q_OBJECT

public:
    PlaceholderScreen(const PlaceholderScreenSetup &setup, const framework::RouteContext &context,
                      QWidget *parent = nullptr);

private:
    QWidget *buildNotice(const PlaceholderScreenSetup &setup);
    QWidget *buildGreeting(framework::ProviderContainer &container);

    QLabel *m_greeting = nullptr;
    framework::Subscription m_sessionSubscription;
};
