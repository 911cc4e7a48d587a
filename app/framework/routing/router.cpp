/*
 * Keeps the navigation stack. Every navigation first runs the location through the redirect chain.
 * The result is then matched to the first route whose pattern fits and gets a fresh id. Listeners
 * are notified afterwards. The constructor seeds the stack with the initial location, and the
 * optional refresh listenable re-runs the redirect against the current location.
 */
#include "router.h"

#include "route_pattern.h"

#include <QSet>

namespace framework {

Router::Router(RouterConfig config)
    : m_routes(std::move(config.routes))
    , m_initialLocation(std::move(config.initialLocation))
    , m_redirect(std::move(config.redirect))
{
    // No listener can exist yet, so nothing is notified here. After this the stack is never empty:
    // go leaves one entry and pop stops at one. currentLocation and last() rely on that.
    m_stack.append(match(redirected(m_initialLocation)));
    if (config.refreshListenable)
        m_refreshSubscription = config.refreshListenable->addListener([this] { refresh(); });
}

void Router::go(const QString &location)
{
    // Even going to the current location creates a new match with a new id, so the view builds a
    // fresh page.
    m_stack = {match(redirected(location))};
    notifyListeners();
}

void Router::push(const QString &location)
{
    m_stack.append(match(redirected(location)));
    notifyListeners();
}

void Router::pop()
{
    if (!canPop())
        return;
    const QString below = m_stack[m_stack.size() - 2].location;
    // The entry below is checked again because the redirect may refuse it now. In that case the
    // whole stack is replaced by the redirect's target instead of popping.
    if (const QString target = redirected(below); target != below)
        return go(target);
    m_stack.removeLast();
    notifyListeners();
}

QString Router::currentRouteName() const
{
    const RouteDefinition *route = m_stack.last().route;
    return route ? route->name : QString();
}

void Router::onDispose()
{
    // Cancelled first so the refresh listenable can no longer call into a disposed router.
    m_refreshSubscription.cancel();
    ChangeNotifier::onDispose();
}

// Follows redirects until one lets the location through; a chain that comes back to a location
// it already passed stops there instead of going round for ever.
QString Router::redirected(const QString &location) const
{
    if (!m_redirect)
        return location;
    QString current = location;
    QSet<QString> visited{current};
    // The redirect sees only the path. Example: from A the redirect gives B, and from B it gives
    // A. A is already visited, so the loop stops and the result is B.
    while (const std::optional<QString> next = m_redirect(pathOfLocation(current))) {
        if (visited.contains(*next))
            break;
        current = *next;
        visited.insert(current);
    }
    return current;
}

RouteMatch Router::match(const QString &location)
{
    RouteMatch result{.id = ++m_lastMatchId, .location = location};
    const QString path = pathOfLocation(location);
    // Route order matters: the first matching pattern wins. With no match the route stays null,
    // and the view shows the not-found page.
    for (const RouteDefinition &route : m_routes) {
        if (auto parameters = matchRoutePattern(route.path, path)) {
            result.route = &route;
            result.pathParameters = std::move(*parameters);
            break;
        }
    }
    return result;
}

void Router::refresh()
{
    const QString current = currentLocation();
    // Navigation happens only when the target differs, so a refresh that still lets the location
    // through keeps the whole stack, including the pages below.
    if (const QString target = redirected(current); target != current)
        go(target);
}

} // namespace framework
