#pragma once

#include "route_definition.h"

#include "framework/state/change_notifier.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <optional>

namespace framework {

// Decides where a navigation really goes: given the destination's path (no query), another
// location to go to instead, or nothing to let it through.
using RouteRedirect = std::function<std::optional<QString>(const QString &path)>;

struct RouterConfig {
    QList<RouteDefinition> routes;
    QString initialLocation = QStringLiteral("/");
    RouteRedirect redirect;                         // optional
    std::shared_ptr<ChangeNotifier> refreshListenable; // optional: re-run the redirect when it notifies
};

// One page of the stack: the location it shows and the route it matched.
struct RouteMatch {
    std::uint64_t id = 0;              // unique for the router's lifetime: a new page, a new id
    QString location;
    const RouteDefinition *route = nullptr; // nothing matched: the not-found page
    QHash<QString, QString> pathParameters;
};

// The navigation state of an application: a stack of matched locations. `go` replaces the whole
// stack, `push` adds a page on top, `pop` removes the top one. The redirect runs before every
// navigation and whenever the refresh listenable notifies. Listeners hear of every change of the
// stack; a RouterView turns the stack into pages.
class Router : public ChangeNotifier {
public:
    explicit Router(RouterConfig config);

    void go(const QString &location);
    void push(const QString &location);
    void pop();

    bool canPop() const { return m_stack.size() > 1; }
    QString currentLocation() const { return m_stack.last().location; }
    QString initialLocation() const { return m_initialLocation; }
    // The name of the route on top, or "" on the not-found page.
    QString currentRouteName() const;
    const QList<RouteMatch> &stack() const { return m_stack; }
    const QList<RouteDefinition> &routes() const { return m_routes; }

protected:
    void onDispose() override;

private:
    QString redirected(const QString &location) const;
    RouteMatch match(const QString &location);
    void refresh();

    const QList<RouteDefinition> m_routes;
    const QString m_initialLocation;
    const RouteRedirect m_redirect;
    QList<RouteMatch> m_stack;
    std::uint64_t m_lastMatchId = 0;
    Subscription m_refreshSubscription;
};

} // namespace framework
