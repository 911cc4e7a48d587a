#pragma once

#include "route_definition.h"

namespace framework {

class Scaffold;

// Gives a page's scaffold the back arrow when the page lies above another one, and makes the
// arrow pop the router.
void bindBackNavigation(Scaffold &scaffold, const RouteContext &context);

} // namespace framework
