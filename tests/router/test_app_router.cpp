/*
 * Widget tests for the application's routing. Each test builds a full MyApp window over a fake
 * platform and a scripted fake portal, then either drives the router directly or clicks through
 * the screens, and checks the current location, the route stack and the page shown. RunningApp
 * points the portal base URL at the fake portal before building the app and clears it after
 * destroying it, so every test starts at the login screen with no session. The guard tests set the
 * auth status on the router notifier directly; the other tests log in through the login screen
 * first.
 */
#include "support/fake_platform.h"
#include "support/fake_portal.h"

#include "config/router/app_router.h"
#include "config/router/placeholder_screen.h"
#include "features/auth/presentation/providers/auth_provider.h"
#include "features/auth/presentation/screens/login_screen.h"
#include "features/shared/widgets/side_menu.h"
#include "framework/net/portal_base_url.h"
#include "framework/routing/router_view.h"
#include "framework/state/provider_container.h"
#include "framework/ui/scaffold.h"
#include "my_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using auth::AuthStatus;

// Lets AuthStatus serve as a QTest data column.
Q_DECLARE_METATYPE(AuthStatus)

namespace {

// Scripted body for a successful login; its razon field reappears in the home greeting checked
// below.
const QByteArray loginAnswer = R"({"idUsuario":7,"email":"ana@ferre.mx","nombre":"Ana","fecha_alta":"2024-01-02",)"
                               R"("fecha_mod":"2024-03-04","role":"admin","token":"tok-123",)"
                               R"("razon":"Ferretera del Bajío","rfc":"FBA010101AB1"})";

// Accessible names of the side-menu buttons, in the order the menu must list them.
const QStringList menuTitles{"Home",     "Carga Fichas",   "Carga Imagenes", "Carga Flyers",
                             "Usuarios", "Agregar Usuario"};

// Returns the first descendant of type T whose accessible name matches, or nullptr when none does.
template<class T>
T *findNamed(const QWidget *root, const QString &accessibleName)
{
    for (T *widget : root->findChildren<T *>())
        if (widget->accessibleName() == accessibleName)
            return widget;
    return nullptr;
}

// The application's root as the entry builds it, over fake native halves and a scripted portal.
struct RunningApp {
    RunningApp()
    {
        // Set before the container and MyApp are built, and reset in the destructor only after the
        // root is gone, so no later test inherits it.
        framework::setPortalBaseUrlForTesting(portal.baseUrl().toString());
        auto container = std::make_unique<framework::ProviderContainer>();
        // The fake platform installs its providers before MyApp takes ownership of the container.
        platform.install(*container);
        root = std::make_unique<MyApp>(std::move(container));
        root->resize(1280, 800);
        root->show();
    }
    ~RunningApp()
    {
        root.reset();
        framework::setPortalBaseUrlForTesting({});
    }

    // Reads the router from the app's own container, so tests act on the same instance the app
    // uses.
    framework::Router &router() const { return *root->container().read(appRouterProvider); }
    QWidget *page() const { return root->routerView()->currentPage(); }

    void typeAndSubmit(const QString &email, const QString &password)
    {
        // The fields are found on the current page, so this works only while the login screen is
        // shown.
        QTest::keyClicks(findNamed<QLineEdit>(page(), "Correo electronico"), email);
        QTest::keyClicks(findNamed<QLineEdit>(page(), "Contraseña"), password);
        QTest::mouseClick(findNamed<QPushButton>(page(), "Entrar"), Qt::LeftButton);
    }

    // Logs in through the login screen and waits for the guard to show the home screen.
    bool logIn()
    {
        // The answer is scripted before submitting, so the login POST that follows gets a 200 with
        // loginAnswer.
        portal.answer("POST", "/login/corvantes", FakeReply::json(200, loginAnswer));
        typeAndSubmit("ana@ferre.mx", "secreta");
        // Returns false if the guard has not reached /home within qWaitFor's default timeout.
        return QTest::qWaitFor([this] { return router().currentLocation() == "/home"; });
    }

    // Declared before root, so they are built before the app that uses them.
    FakePortal portal;
    FakePlatform platform;
    std::unique_ptr<MyApp> root;
};

// Returns the side menu's button names, an empty list when the page has no SideMenu, or a one-item
// message when any button is checkable. In the last two cases the comparison with menuTitles fails
// and shows why.
QStringList menuEntriesOf(const QWidget *page)
{
    const auto *menu = page->findChild<SideMenu *>();
    if (!menu)
        return {};
    QStringList titles;
    for (const QPushButton *entry : menu->findChildren<QPushButton *>()) {
        if (entry->isCheckable())
            return {"an entry can be selected"};
        titles << entry->accessibleName();
    }
    return titles;
}

} // namespace

class TestAppRouter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theApplicationOpensAtTheLoginScreen()
    {
        RunningApp app;
        QCOMPARE(app.router().currentLocation(), QStringLiteral("/login"));
        QVERIFY(qobject_cast<LoginScreen *>(app.page()));
        QCOMPARE(app.root->windowTitle(), QStringLiteral("Zizadoru Mirel"));
    }

    void theGuardDecidesWhereANavigationLands_data()
    {
        QTest::addColumn<AuthStatus>("status");
        QTest::addColumn<bool>("push");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("landing");
        const auto in = AuthStatus::authenticated;
        const auto out = AuthStatus::notAuthenticated;
        const auto checking = AuthStatus::checking;
        // Authenticated sessions are sent from /login to /home; without a session every
        // destination but /login lands on /login; while the status is checking, nothing is
        // redirected.
        QTest::newRow("in a session the login leads home") << in << false << "/login" << "/home";
        QTest::newRow("in a session a pushed login leads home") << in << true << "/login" << "/home";
        QTest::newRow("in a session other paths are open") << in << false << "/users/42" << "/users/42";
        QTest::newRow("outside a session home leads to login") << out << false << "/home" << "/login";
        QTest::newRow("outside a session a user's page leads to login") << out << false << "/users/42" << "/login";
        QTest::newRow("outside a session invoices lead to login") << out << true << "/facturas" << "/login";
        QTest::newRow("outside a session an unknown path leads to login") << out << false << "/nowhere" << "/login";
        QTest::newRow("outside a session the login stays") << out << false << "/login" << "/login";
        QTest::newRow("while checking home is left alone") << checking << false << "/home" << "/home";
        QTest::newRow("while checking the login is left alone") << checking << false << "/login" << "/login";
    }

    void theGuardDecidesWhereANavigationLands()
    {
        QFETCH(AuthStatus, status);
        QFETCH(bool, push);
        QFETCH(QString, destination);
        QFETCH(QString, landing);
        RunningApp app;
        // Sets the status on the notifier directly, skipping the login exchange.
        app.root->container().read(appRouterNotifierProvider)->setAuthStatus(status);
        push ? app.router().push(destination) : app.router().go(destination);
        QCOMPARE(app.router().currentLocation(), landing);
    }

    void aSuccessfulLoginLandsOnHomeWithoutAnyScreenAsking()
    {
        RunningApp app;
        QVERIFY(app.logIn());
        // Only home is on the stack after login, so the login screen is not left underneath.
        QCOMPARE(app.router().stack().size(), 1);
        auto *greeting = app.page()->findChild<QLabel *>("welcomeText");
        QVERIFY(greeting);
        QCOMPARE(greeting->text(), QStringLiteral("Bienvenido Ferretera del Bajío"));
    }

    void aFailedLoginStaysAtTheLoginScreen()
    {
        RunningApp app;
        QPointer<QWidget> loginPage = app.page();
        int guardRuns = 0;
        // Counts the notifier's notifications; the refused login must trigger exactly one.
        auto subscription = app.root->container().read(appRouterNotifierProvider)->addListener([&] { ++guardRuns; });
        app.portal.answer("POST", "/login/corvantes", FakeReply::json(401, R"({"detail":"Credenciales Incorrectas"})"));
        app.typeAndSubmit("ana@ferre.mx", "mala");

        QTRY_COMPARE(guardRuns, 1);
        QCOMPARE(app.root->container().read(appRouterNotifierProvider)->authStatus(), AuthStatus::notAuthenticated);
        QCOMPARE(app.router().currentLocation(), QStringLiteral("/login"));
        // The login page is the same widget as before, not a rebuilt one.
        QCOMPARE(app.page(), loginPage.data()); // the typed texts stay where they were
    }

    void aUsersPageGetsItsIdAsText()
    {
        RunningApp app;
        QVERIFY(app.logIn());
        app.router().push("/users/42");
        QCOMPARE(app.router().currentRouteName(), QStringLiteral("update_user_screen"));
        // The id path parameter is kept as the text 42.
        QCOMPARE(app.router().stack().last().pathParameters.value("id"), QStringLiteral("42"));
        auto *detail = app.page()->findChild<QLabel *>("placeholderDetail");
        QVERIFY(detail);
        QCOMPARE(detail->text(), QStringLiteral("Usuario 42"));
    }

    void aPushedScreenGoesBackToTheSameHomeScreen()
    {
        RunningApp app;
        QVERIFY(app.logIn());
        QPointer<QWidget> home = app.page();
        app.router().push("/download-fichas");
        // The pushed screen is a new page with a back button that the home page lacks.
        QVERIFY(app.page() != home);
        QVERIFY(!findNamed<QToolButton>(home, "Regresar"));

        QTest::mouseClick(findNamed<QToolButton>(app.page(), "Regresar"), Qt::LeftButton);
        QCOMPARE(app.router().currentLocation(), QStringLiteral("/home"));
        // Going back shows the same home widget instance, not a rebuilt one.
        QCOMPARE(app.page(), home.data());
    }

    void everyScreenWithTheSideMenuListsTheSixEntries_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString path : {"/home", "/carga", "/carga-img", "/carga-fly", "/users", "/create-user"})
            QTest::newRow(qPrintable(path)) << path;
    }

    void everyScreenWithTheSideMenuListsTheSixEntries()
    {
        QFETCH(QString, path);
        RunningApp app;
        QVERIFY(app.logIn());
        app.router().go(path);
        auto *scaffold = app.page()->findChild<framework::Scaffold *>();
        // The drawer must be opened and visible before the menu entries are read.
        scaffold->openDrawer();
        QTRY_VERIFY(scaffold->drawer()->isVisible());
        QCOMPARE(menuEntriesOf(app.page()), menuTitles);
    }

    void screensWithoutTheSideMenuHaveNoDrawer_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString path : {"/download-fichas", "/download-images", "/download-flyers", "/facturas", "/users/7"})
            QTest::newRow(qPrintable(path)) << path;
    }

    void screensWithoutTheSideMenuHaveNoDrawer()
    {
        QFETCH(QString, path);
        RunningApp app;
        QVERIFY(app.logIn());
        app.router().push(path);
        // Pushed screens still have a scaffold, but it has no drawer.
        QVERIFY(!app.page()->findChild<framework::Scaffold *>()->drawer());
    }

    void choosingAddUserFromTheHomeMenuShowsTheCreateUserScreenWithItsOwnMenu()
    {
        RunningApp app;
        QVERIFY(app.logIn());
        // Pushing /facturas and popping it first shows that the home menu still works after a
        // round trip.
        app.router().push("/facturas");
        app.router().pop();
        QPointer<QWidget> home = app.page();
        home->findChild<framework::Scaffold *>()->openDrawer();
        QTest::mouseClick(findNamed<QPushButton>(home, "Agregar Usuario"), Qt::LeftButton);

        // The menu choice replaces home rather than stacking on top of it, and the old home widget
        // is deleted later, so QTRY waits for the QPointer to become null.
        QCOMPARE(app.router().currentLocation(), QStringLiteral("/create-user"));
        QCOMPARE(app.router().stack().size(), 1);
        QCOMPARE(menuEntriesOf(app.page()), menuTitles);
        QTRY_VERIFY(home.isNull());
    }

    void loggingOutFromHomeReturnsToTheLoginScreen()
    {
        RunningApp app;
        QVERIFY(app.logIn());
        // Logging out must bring back the login screen itself, not just the /login location.
        QTest::mouseClick(findNamed<QToolButton>(app.page(), "Cerrar sesión"), Qt::LeftButton);
        QTRY_COMPARE(app.router().currentLocation(), QStringLiteral("/login"));
        QVERIFY(qobject_cast<LoginScreen *>(app.page()));
    }
};

QTEST_MAIN(TestAppRouter)
#include "test_app_router.moc"
