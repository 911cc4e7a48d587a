#pragma once

#include "app_router_notifier.h"

#include "framework/routing/router.h"
#include "framework/state/provider.h"

// The session relay, created on first use over the session notifier and kept to the end.
extern const framework::Provider<AppRouterNotifier> appRouterNotifierProvider;

// The application's router: the route table, "/login" first, the session guard re-run on every
// notification of the relay. Created once and kept to the end.
extern const framework::Provider<framework::Router> appRouterProvider;
