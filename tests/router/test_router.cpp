/*
 * Qt Test suite that drives a Router through go, push, pop, redirects and refresh notifications
 * and checks the resulting stack of locations. Where a RouterView is attached, it also checks
 * which page widgets stay alive, get reused or are deleted. Each page is a QLabel carrying its
 * route context as properties, so a test can read back what the router passed in. Each data-driven
 * test is a `_data` slot that supplies rows and a same-named slot that QFETCHes them. The redirect
 * tests capture local flags by reference and flip them between navigations to change the
 * redirect's answer.
 */
#include "framework/routing/not_found_page.h"
#include "framework/routing/router.h"
#include "framework/routing/router_view.h"
#include "framework/state/provider_container.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using framework::RouteContext;
using framework::Router;
using framework::RouterConfig;

namespace {

// A listenable the test fires by hand.
class Signal : public framework::ChangeNotifier {
public:
    // Lets the test choose exactly when the router's refreshListenable notifies, with no timers or
    // other sources involved.
    void fire() { notifyListeners(); }
};

// Every page is a label naming the location, its parameters and whether it can go back.
QWidget *labelPage(const RouteContext &context)
{
    // The label text is the full location, so a test can tell apart two pages built for the same
    // route.
    auto *page = new QLabel(context.location);
    // For routes without an `:id` segment this is whatever the parameter lookup returns for a
    // missing key; only the item tests read it.
    page->setProperty("id", context.pathParameters.value(QStringLiteral("id")));
    // Stored at build time, so the value reflects the stack as it was when the page was created,
    // not as it is later.
    page->setProperty("canPop", context.canPop);
    return page;
}

// Five routes, and only "/items/:id" takes a parameter; the first row of the stack test shows that
// a router built without initialLocation starts at "/".
QList<framework::RouteDefinition> routes()
{
    return {{QStringLiteral("/"), QStringLiteral("start"), labelPage},
            {QStringLiteral("/a"), QStringLiteral("a"), labelPage},
            {QStringLiteral("/b"), QStringLiteral("b"), labelPage},
            {QStringLiteral("/items/:id"), QStringLiteral("item"), labelPage},
            {QStringLiteral("/private"), QStringLiteral("private"), labelPage}};
}

// Lists the stack from bottom to top, so a whole stack can be compared to one QStringList.
QStringList locationsOf(const Router &router)
{
    QStringList locations;
    for (const framework::RouteMatch &match : router.stack())
        locations << match.location;
    return locations;
}

} // namespace

class TestRouter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each step is "verb location" and `stack` is the expected result from bottom to top.
    void navigationBuildsTheExpectedStack_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("starts at the initial location") << QStringList{} << QStringList{"/"};
        // Two pushes build a three-entry stack, and go then leaves only its own location.
        QTest::newRow("go replaces the stack") << QStringList{"push /a", "push /b", "go /a"} << QStringList{"/a"};
        QTest::newRow("push puts a page on top") << QStringList{"push /a", "push /b"} << QStringList{"/", "/a", "/b"};
        QTest::newRow("pop removes the top page") << QStringList{"push /a", "push /b", "pop"} << QStringList{"/", "/a"};
        QTest::newRow("pop on the last page does nothing") << QStringList{"pop"} << QStringList{"/"};
        // An unmatched location is still put on the stack; the not-found tests show which page it
        // gets.
        QTest::newRow("unknown locations are kept") << QStringList{"go /nowhere"} << QStringList{"/nowhere"};
    }

    void navigationBuildsTheExpectedStack()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, stack);
        Router router({.routes = routes()});
        for (const QString &step : steps) {
            // The text before the first space is the verb: "push /a" gives "push" and "/a", while
            // "pop" gives "pop" and an empty location.
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString location = step.section(QLatin1Char(' '), 1);
            // Any verb other than go or push counts as pop.
            if (verb == "go")
                router.go(location);
            else if (verb == "push")
                router.push(location);
            else
                router.pop();
        }
        QCOMPARE(locationsOf(router), stack);
        // The current location is the top of the stack, and popping is allowed only while more
        // than one entry remains.
        QCOMPARE(router.currentLocation(), stack.last());
        QCOMPARE(router.canPop(), stack.size() > 1);
    }

    void aPushedPageLeavesThePageBelowAliveAndPoppingShowsItAgain()
    {
        framework::ProviderContainer container;
        Router router({.routes = routes(), .initialLocation = "/a"});
        framework::RouterView view(router, container);
        // QPointer becomes null when the widget is deleted, which is how the test sees whether a
        // page was destroyed.
        QPointer<QWidget> below = view.currentPage();

        router.push("/b");
        QVERIFY(view.currentPage() != below);
        QCOMPARE(view.currentPage()->property("canPop").toBool(), true);
        // The page below is not rebuilt by the push, so it keeps the canPop it had when it was the
        // only page.
        QCOMPARE(below->property("canPop").toBool(), false);
        QPointer<QWidget> top = view.currentPage();

        router.pop();
        // The very same widget object comes back after the pop, not a new page for "/a".
        QCOMPARE(view.currentPage(), below.data());
        QTRY_VERIFY(top.isNull()); // the popped page is gone once the event loop turns
        QVERIFY(!below.isNull());
    }

    void goReplacesEveryPageWithAFreshOne()
    {
        framework::ProviderContainer container;
        Router router({.routes = routes(), .initialLocation = "/a"});
        framework::RouterView view(router, container);
        QPointer<QWidget> first = view.currentPage();
        router.push("/b");
        QPointer<QWidget> second = view.currentPage();

        router.go("/a");
        // After go the view holds a single page.
        QCOMPARE(view.count(), 1);
        // Even the old "/a" page is deleted: go builds a new one although the location repeats.
        QTRY_VERIFY(first.isNull() && second.isNull());
        QCOMPARE(qobject_cast<QLabel *>(view.currentPage())->text(), QStringLiteral("/a"));
    }

    void pathParametersArriveAsDecodedText_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("id");
        // The parameter is text, so leading zeros stay.
        QTest::newRow("digits stay text") << "/items/042" << "042";
        // "%20" reaches the page decoded as a space.
        QTest::newRow("percent-encoded") << "/items/a%20b" << "a b";
        // The query is left out of the parameter, but currentLocation still includes it.
        QTest::newRow("query is not part of the parameter") << "/items/7?tab=2" << "7";
    }

    void pathParametersArriveAsDecodedText()
    {
        QFETCH(QString, location);
        QFETCH(QString, id);
        framework::ProviderContainer container;
        Router router({.routes = routes()});
        framework::RouterView view(router, container);
        router.go(location);
        QCOMPARE(router.currentRouteName(), QStringLiteral("item"));
        QCOMPARE(view.currentPage()->property("id").toString(), id);
        QCOMPARE(router.currentLocation(), location);
    }

    void aLocationWithoutRouteShowsTheNotFoundPage_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("unknown path") << "/nowhere";
        // An empty last segment does not satisfy ":id".
        QTest::newRow("parameter missing") << "/items/";
        // Matching needs the same number of segments, so "/a" does not take "/a/b".
        QTest::newRow("one segment too many") << "/a/b";
    }

    void aLocationWithoutRouteShowsTheNotFoundPage()
    {
        QFETCH(QString, location);
        framework::ProviderContainer container;
        Router router({.routes = routes()});
        framework::RouterView view(router, container);
        router.go(location);

        // The not-found page has no route name, and its parts are found by object name.
        QVERIFY(qobject_cast<framework::NotFoundPage *>(view.currentPage()));
        QCOMPARE(router.currentRouteName(), QString());
        QCOMPARE(view.currentPage()->findChild<QLabel *>("notFoundHeading")->text(),
                 QStringLiteral("Página no encontrada"));
        QCOMPARE(view.currentPage()->findChild<QLabel *>("notFoundLocation")->text(), location);

        // The home button on the not-found page navigates to "/".
        QTest::mouseClick(view.currentPage()->findChild<QPushButton *>("notFoundHomeButton"), Qt::LeftButton);
        QCOMPARE(router.currentLocation(), QStringLiteral("/"));
    }

    // The redirect receives only the path: the query of "/private?from=a" never reaches it, yet
    // the redirected push still adds a second "/a" on top.
    void theRedirectRunsOnEveryNavigationAndSeesThePathAlone()
    {
        QStringList seen;
        bool locked = true;
        Router router({.routes = routes(),
                       .initialLocation = "/private",
                       .redirect = [&](const QString &path) -> std::optional<QString> {
                           seen << path;
                           if (locked && path == "/private")
                               return QStringLiteral("/a");
                           return std::nullopt;
                       }});
        // The redirect already applies to the initial location at construction.
        QCOMPARE(router.currentLocation(), QStringLiteral("/a"));

        router.push("/private?from=a");
        QCOMPARE(locationsOf(router), (QStringList{"/a", "/a"}));
        QVERIFY(seen.contains("/private"));
        QVERIFY(!seen.join(' ').contains('?'));

        // The push adds a second entry, so the final single-entry stack shows that go replaced
        // everything after the redirect let "/private" through.
        router.push("/b");
        locked = false;
        router.go("/private");
        QCOMPARE(locationsOf(router), QStringList{"/private"});
    }

    // When the listenable fires, the redirect runs again. If it returns nothing, the stack and the
    // listeners are left alone. If it returns a target, the whole stack becomes that target and
    // listeners hear one change.
    void theRedirectRunsAgainWhenTheRefreshListenableNotifies()
    {
        auto signal = std::make_shared<Signal>();
        bool locked = false;
        Router router({.routes = routes(),
                       .initialLocation = "/private",
                       .redirect = [&](const QString &path) -> std::optional<QString> {
                           return locked && path != "/" ? std::optional(QStringLiteral("/")) : std::nullopt;
                       },
                       .refreshListenable = signal});
        router.push("/b");
        int changes = 0;
        // Kept in a local for the rest of the test, so the listener stays attached while the
        // signal is fired.
        auto subscription = router.addListener([&] { ++changes; });

        signal->fire(); // nothing to redirect: the stack stays as it is
        QCOMPARE(locationsOf(router), (QStringList{"/private", "/b"}));
        QCOMPARE(changes, 0);

        locked = true;
        signal->fire();
        QCOMPARE(locationsOf(router), QStringList{"/"});
        QCOMPARE(changes, 1);
    }

    // The redirect never settles, since each path points at the other; the test only asks that go
    // returns and leaves one of the two locations.
    void aRedirectLoopStopsInsteadOfHanging()
    {
        Router router({.routes = routes(),
                       .redirect = [](const QString &path) -> std::optional<QString> {
                           return path == "/a" ? QStringLiteral("/b") : QStringLiteral("/a");
                       }});
        router.go("/a");
        QVERIFY(router.currentLocation() == "/a" || router.currentLocation() == "/b");
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because a class with Q_OBJECT is declared
// in this .cpp file.
QTEST_MAIN(TestRouter)
#include "test_router.moc"
