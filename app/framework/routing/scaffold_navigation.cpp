/*
 * Shows the back arrow when the page lies above another one and pops the router on request. The
 * router must outlive the scaffold.
 */
#include "scaffold_navigation.h"

#include "router.h"

#include "framework/ui/scaffold.h"

namespace framework {

void bindBackNavigation(Scaffold &scaffold, const RouteContext &context)
{
    scaffold.setCanPop(context.canPop);
    Router &router = context.router;
    QObject::connect(&scaffold, &Scaffold::backRequested, &scaffold, [&router] { router.pop(); });
}

} // namespace framework
