/*
 * Mirrors the router's stack into a stacked widget, keyed by each match's id. On every router
 * change it deletes the pages whose ids left the stack, builds pages for new ids and shows the top
 * one. A page whose id is still present is never rebuilt, so it keeps its state across pushes and
 * pops.
 */
#include "router_view.h"

#include "not_found_page.h"

#include <QSet>

namespace framework {

RouterView::RouterView(Router &router, ProviderContainer &container, QWidget *parent)
    : QStackedWidget(parent)
    , m_router(router)
    , m_container(container)
{
    setObjectName(QStringLiteral("routerView"));
    // Synchronised before subscribing, so the initial stack is shown without waiting for a change.
    synchronise();
    m_routerSubscription = router.addListener([this] { synchronise(); });
}

QWidget *RouterView::pageAt(qsizetype index) const
{
    const auto &stack = m_router.stack();
    if (index < 0 || index >= stack.size())
        return nullptr;
    const auto found = m_pages.find(stack[index].id);
    // A QPointer whose page was destroyed elsewhere reads as null here.
    return found == m_pages.end() ? nullptr : found->second.data();
}

void RouterView::synchronise()
{
    const QList<RouteMatch> &stack = m_router.stack();
    QSet<std::uint64_t> wanted;
    for (const RouteMatch &match : stack)
        wanted.insert(match.id);

    for (auto it = m_pages.begin(); it != m_pages.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // The pointer may already be null if the page was destroyed elsewhere. The entry is erased
        // either way.
        if (QWidget *page = it->second) {
            removeWidget(page);
            // Deletion waits for the event loop, so hiding takes the page off screen now.
            page->hide();
            page->deleteLater();
        }
        it = m_pages.erase(it);
    }

    // Built bottom to top, so a page's canPop matches where it sits.
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (!m_pages.contains(stack[i].id)) {
            // Only the bottom entry (i == 0) gets no back navigation.
            QWidget *page = build(stack[i], i > 0);
            m_pages.emplace(stack[i].id, page);
            addWidget(page);
        }
    }
    // at() relies on the stack never being empty and on the top entry's page having just been kept
    // or built.
    setCurrentWidget(m_pages.at(stack.last().id));
}

QWidget *RouterView::build(const RouteMatch &match, bool canPop)
{
    const RouteContext context{.container = m_container,
                               .router = m_router,
                               .location = match.location,
                               .pathParameters = match.pathParameters,
                               .canPop = canPop};
    if (!match.route)
        return new NotFoundPage(context);
    // addWidget later reparents the builder's page to this view.
    return match.route->builder(context);
}

} // namespace framework
