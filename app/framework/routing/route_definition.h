#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace framework {

class ProviderContainer;
class Router;

// What a page's builder is given: where the page is, how it got its parameters, and the objects it
// needs to reach state and to navigate.
struct RouteContext {
    ProviderContainer &container;
    Router &router;
    QString location;                        // as navigated to, query included
    QHash<QString, QString> pathParameters;  // ":id" in the pattern gives the key "id"
    bool canPop = false;                     // the page lies above another one
};

// Builds a fresh page; the router's view owns it.
using RouteBuilder = std::function<QWidget *(const RouteContext &context)>;

// One entry of a route table: a path pattern ("/users/:id"), a name and a page builder.
struct RouteDefinition {
    QString path;
    QString name;
    RouteBuilder builder;
};

} // namespace framework
