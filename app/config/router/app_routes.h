#pragma once

#include "framework/routing/route_definition.h"

#include <QList>

// Every route of the application, with its name and the screen it builds.
QList<framework::RouteDefinition> appRoutes();
