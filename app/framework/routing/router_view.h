#pragma once

#include "router.h"

#include <QPointer>
#include <QStackedWidget>

#include <map>

namespace framework {

// Shows a router's stack: one page per entry, the top one visible. Pages below the top stay
// alive while they are in the stack; a page leaves (deleted on the next event-loop turn, so the
// control that navigated may finish its work) when its entry leaves the stack.
class RouterView : public QStackedWidget {
    Q_OBJECT

public:
    RouterView(Router &router, ProviderContainer &container, QWidget *parent = nullptr);

    QWidget *currentPage() const { return currentWidget(); }
    // The page of the stack entry at `index` (0 is the bottom).
    QWidget *pageAt(qsizetype index) const;

private:
    void synchronise();
    QWidget *build(const RouteMatch &match, bool canPop);

    Router &m_router;
    ProviderContainer &m_container;
    std::map<std::uint64_t, QPointer<QWidget>> m_pages; // by RouteMatch::id
    Subscription m_routerSubscription;
};

} // namespace framework
