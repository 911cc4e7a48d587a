/*
 * Widget tests of LoginScreen in a real window, against a FakePortal scripted per test and a
 * FakePlatform installed into the provider container. LoginWindow points the portal base URL at
 * the fake portal and builds a 1280×800 window whose zero-margin layout holds the screen. It
 * clears that URL again when torn down. Tests type with QTest key events, press Entrar by mouse or
 * Return, and read field errors, the button state, the snack bar and the requests the portal
 * recorded at "/login/corvantes". initTestCase applies the application theme once for all tests.
 */
#include "support/await_task.h"
#include "support/fake_platform.h"
#include "support/fake_portal.h"

#include "config/theme/app_theme.h"
#include "features/auth/presentation/providers/auth_provider.h"
#include "features/auth/presentation/providers/login_form_provider.h"
#include "features/auth/presentation/screens/login_screen.h"
#include "features/shared/widgets/custom_text_form_field.h"
#include "framework/net/portal_base_url.h"
#include "framework/state/provider_container.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/snack_bar_host.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QString kUserLabel = QStringLiteral("Correo electronico");
const QString kPasswordLabel = QStringLiteral("Contraseña");
const QString kRequired = QStringLiteral("El campo es requerido");
const QString kTooLong = QStringLiteral("El campo no debe ser mayor a 8 caracteres");

// Answered with status 200 in the rebuilt-screen test; when the session then reports
// authenticated, that test logs it out.
QByteArray loginAnswer()
{
    return R"({"idUsuario":7,"email":"ana@ferre.mx","nombre":"Ana","fecha_alta":"2024-01-02",)"
           R"("fecha_mod":"2024-03-04","role":"interno","token":"tok-123","razon":"Ferretera del Bajío",)"
           R"("rfc":"FBA010101AB1"})";
}

// Counts every message bar that appears anywhere in the application.
class ShownBars : public QObject {
public:
    // Installed on the whole application, so show events of every widget pass through the filter.
    ShownBars() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every Show event counts, so one bar shown again after hiding counts twice. Returning
        // false lets each event continue normally.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("snackbar"))
            ++count;
        return false;
    }
};

// A window showing the login screen of a fresh application, against a scripted portal.
struct LoginWindow {
    LoginWindow()
    {
        // Set before the screen is built, so requests from this window reach the scripted portal.
        framework::setPortalBaseUrlForTesting(portal.baseUrl().toString());
        platform.install(container);
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        new QVBoxLayout(window.get());
        window->layout()->setContentsMargins(0, 0, 0, 0);
        openScreen();
        window->show();
    }
    ~LoginWindow()
    {
        // Destroying the window first also deletes the screen while the portal, platform and
        // container still exist. The URL is then cleared so the next test starts without it.
        window.reset();
        framework::setPortalBaseUrlForTesting({});
    }

    // Replaces the screen by a new one, as leaving "/login" and coming back does.
    void openScreen()
    {
        // screen is a QPointer, which becomes null if a test already deleted the screen, and
        // deleting null does nothing.
        delete screen;
        screen = new LoginScreen(container, window.get());
        window->layout()->addWidget(screen);
    }

    // Fields are found by an object name equal to their label; a missing field gives null, which
    // editor would then dereference.
    CustomTextFormField *field(const QString &label) const { return screen->findChild<CustomTextFormField *>(label); }
    QLineEdit *editor(const QString &label) const { return field(label)->lineEdit(); }
    QPushButton *button() const { return screen->findChild<QPushButton *>(QStringLiteral("Entrar")); }
    framework::SnackBarHost *bars() const { return framework::SnackBarHost::of(window.get()); }
    // Reads whatever login form the container currently provides, so after a rebuild it can be a
    // different notifier.
    std::shared_ptr<auth::LoginFormNotifier> form() { return container.read(auth::loginFormProvider); }
    QList<RecordedRequest> logins() const { return portal.requestsTo(QStringLiteral("/login/corvantes")); }

    // keyClicks sends real key events, so text reaches the notifier through the editor's normal
    // editing path.
    void type(const QString &label, const QString &text) const { QTest::keyClicks(editor(label), text); }
    void fill(const QString &user, const QString &password) const
    {
        type(kUserLabel, user);
        type(kPasswordLabel, password);
    }
    void clickEntrar() const { QTest::mouseClick(button(), Qt::LeftButton); }

    FakePortal portal;
    FakePlatform platform;
    framework::ProviderContainer container;
    std::unique_ptr<QWidget> window;
    // A QPointer, because tests may delete the screen directly.
    QPointer<LoginScreen> screen;
};

} // namespace

class TestLoginScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { framework::applyTheme(*qApp, AppTheme::getTheme()); }

    void theFieldsAndTheButtonAreNamedByTheirLabels()
    {
        LoginWindow login;
        for (const QString &label : {kUserLabel, kPasswordLabel}) {
            QVERIFY(login.field(label));
            QCOMPARE(login.field(label)->accessibleName(), label);
            QCOMPARE(login.editor(label)->accessibleName(), label);
        }
        QCOMPARE(login.editor(kPasswordLabel)->echoMode(), QLineEdit::Password);
        QCOMPARE(login.button()->accessibleName(), QStringLiteral("Entrar"));
        QVERIFY(login.button()->isEnabled());
    }

    void entrarOnAnUntouchedFormShowsRequiredUnderBothFieldsAndSendsNothing()
    {
        LoginWindow login;
        QList<bool> postingFlags;
        // With false the listener only records later states, so postingFlags shows what the click
        // published.
        auto watching = login.form()->addListener(
            [&](const auth::LoginFormState &state) { postingFlags << state.isPosting; }, false);

        login.clickEntrar();

        QCOMPARE(login.field(kUserLabel)->errorText(), kRequired);
        QCOMPARE(login.field(kPasswordLabel)->errorText(), kRequired);
        // One record with isPosting false means the submission only marked the form and never
        // started the login.
        QCOMPARE(postingFlags, QList<bool>{false}); // the login was never started
        QVERIFY(login.button()->isEnabled());
        QVERIFY(login.logins().isEmpty());
    }

    void typingBeforeTheFirstSubmissionShowsNoError_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("white space in both") << "   " << "  ";
        // An 11-character password is invalid, but before any submission the field still shows no
        // error.
        QTest::newRow("password too long") << "ana@ferre.mx" << "12345678901";
        QTest::newRow("user only") << "ana@ferre.mx" << "";
    }
    void typingBeforeTheFirstSubmissionShowsNoError()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        LoginWindow login;

        login.fill(user, password);

        QCOMPARE(login.field(kUserLabel)->errorText(), QString());
        QCOMPARE(login.field(kPasswordLabel)->errorText(), QString());
        QCOMPARE(login.form()->state().user.value(), user);
        QCOMPARE(login.form()->state().password.value(), password);
    }

    void aPasswordIsCheckedForLengthBeforeItIsSent_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<bool>("sent");
        QTest::newRow("11 characters are refused") << "abcdefghijk" << kTooLong << false;
        QTest::newRow("10 characters are sent") << "abcdefghij" << QString() << true;
        QTest::newRow("white space only is refused") << "    " << kRequired << false;
    }
    void aPasswordIsCheckedForLengthBeforeItIsSent()
    {
        QFETCH(QString, password);
        QFETCH(QString, passwordError);
        QFETCH(bool, sent);
        LoginWindow login;
        // The scripted 401 answer lets a sent login finish.
        login.portal.answer("POST", "/login/corvantes", FakeReply::json(401, R"({"detail":"No"})"));

        // The leading space is kept: the sent username must match it exactly.
        login.fill(" ana@ferre.mx", password);
        login.clickEntrar();

        QCOMPARE(login.field(kPasswordLabel)->errorText(), passwordError);
        QCOMPARE(login.field(kUserLabel)->errorText(), QString());
        // The button is disabled only while a login runs. For "abcdefghij" it is disabled right
        // after the click; refused rows leave it enabled.
        QCOMPARE(login.button()->isEnabled(), !sent);
        if (!sent) {
            QVERIFY(!login.form()->state().isPosting);
            return;
        }
        // The request is sent asynchronously, so the count is polled.
        QTRY_COMPARE(login.logins().size(), 1);
        const QList<MultipartPart> parts = login.logins().first().parts;
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].name, QByteArray("username"));
        QCOMPARE(parts[0].data, QByteArray(" ana@ferre.mx")); // as typed, not trimmed
        QCOMPARE(parts[1].name, QByteArray("password"));
        QCOMPARE(parts[1].data, password.toUtf8());
    }

    void aRefusedLoginShowsTheServersTextKeepsTheTypedTextsAndEnablesEntrarAgain_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("with detail") << QByteArray(R"({"detail":"Usuario o contraseña incorrectos"})")
                                     << QStringLiteral("Usuario o contraseña incorrectos");
        // Without a detail field the bar falls back to "Credenciales Incorrectas".
        QTest::newRow("without detail") << QByteArray("{}") << QStringLiteral("Credenciales Incorrectas");
    }
    void aRefusedLoginShowsTheServersTextKeepsTheTypedTextsAndEnablesEntrarAgain()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        LoginWindow login;
        login.portal.answer("POST", "/login/corvantes", FakeReply::json(401, body));
        const QPointer<CustomTextFormField> userField = login.field(kUserLabel);
        const QPointer<CustomTextFormField> passwordField = login.field(kPasswordLabel);

        login.fill("ana@ferre.mx", "secreta");
        login.clickEntrar();
        QVERIFY(!login.button()->isEnabled());

        // The bar is polled because the failure arrives asynchronously; by then the button must be
        // usable again.
        QTRY_COMPARE(login.bars()->currentText(), message);
        QVERIFY(login.button()->isEnabled());
        // Comparing pointers checks that the failure updated the existing fields instead of
        // building new ones.
        QCOMPARE(login.field(kUserLabel), userField.data()); // updated in place, never rebuilt
        QCOMPARE(login.field(kPasswordLabel), passwordField.data());
        QCOMPARE(userField->text(), QStringLiteral("ana@ferre.mx"));
        QCOMPARE(passwordField->text(), QStringLiteral("secreta"));
        QCOMPARE(userField->errorText(), QString());
        QCOMPARE(passwordField->errorText(), QString());
    }

    // The same failure text twice must still give two show events, while only one snackbar widget
    // exists in the window.
    void twoFailuresWithTheSameCredentialsShowTheMessageTwice()
    {
        LoginWindow login;
        ShownBars shown;
        login.portal.answer("POST", "/login/corvantes", FakeReply::json(401, "{}"));
        login.fill("ana@ferre.mx", "secreta");

        login.clickEntrar();
        QTRY_COMPARE(shown.count, 1);
        // The second click only counts once the first login has finished and the button is enabled
        // again.
        QTRY_VERIFY(login.button()->isEnabled());
        login.clickEntrar();
        QTRY_COMPARE(shown.count, 2);

        QCOMPARE(login.logins().size(), 2);
        QCOMPARE(login.bars()->currentText(), QStringLiteral("Credenciales Incorrectas"));
        QCOMPARE(login.window->findChildren<QWidget *>(QStringLiteral("snackbar")).size(), 1);
    }

    void enterInThePasswordFieldSubmitsEvenWhileALoginRuns()
    {
        LoginWindow login;
        login.portal.answer("POST", "/login/corvantes", FakeReply::json(401, "{}"));
        login.fill("ana@ferre.mx", "secreta");

        // Return in the password field submits; the second Return is sent while the button is
        // disabled and still starts a second request.
        QTest::keyClick(login.editor(kPasswordLabel), Qt::Key_Return);
        QVERIFY(!login.button()->isEnabled());
        QTest::keyClick(login.editor(kPasswordLabel), Qt::Key_Return);

        QTRY_COMPARE(login.logins().size(), 2);
        QTRY_COMPARE(login.bars()->currentText(), QStringLiteral("Credenciales Incorrectas"));
        QTRY_VERIFY(login.button()->isEnabled());
    }

    void enterInTheUserFieldDoesNotSubmit()
    {
        LoginWindow login;
        login.type(kUserLabel, "ana@ferre.mx");
        // Return in the user field must neither mark the form posted nor show errors.
        QTest::keyClick(login.editor(kUserLabel), Qt::Key_Return);
        QCOMPARE(login.field(kPasswordLabel)->errorText(), QString());
        QVERIFY(!login.form()->state().isFormPosted);
    }

    // The session's last record may carry an old failure text; a new screen must not repeat it.
    void aScreenBuiltAgainStartsEmptyAndShowsNoMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("after a logout") << 200 << loginAnswer();
        QTest::newRow("after a failed login") << 401 << QByteArray(R"({"detail":"Contraseña incorrecta"})");
    }
    // sessionRecords counts the auth provider's records: the first login gives one, and a logout
    // after a success gives a second.
    void aScreenBuiltAgainStartsEmptyAndShowsNoMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoginWindow login;
        login.portal.answer("POST", "/login/corvantes", FakeReply::json(status, body));
        const auto session = login.container.read(auth::authProvider);
        int sessionRecords = 0;
        auto counting = session->addListener([&](const auth::AuthState &) { ++sessionRecords; }, false);

        login.fill("ana@ferre.mx", "secreta");
        login.clickEntrar();
        QTRY_COMPARE(sessionRecords, 1);
        const auto firstForm = login.form();
        // Deleting the screen and hiding the bar leaves the old form to unmount, polled below,
        // before a new screen is built.
        delete login.screen;
        login.bars()->hideCurrent();
        if (session->state().authStatus == auth::AuthStatus::authenticated) {
            awaitTask(session->logout());
            QCOMPARE(sessionRecords, 2);
        }
        QTRY_VERIFY(!firstForm->mounted());

        ShownBars shown;
        login.openScreen();
        // Lets queued show events run, so any bar the new screen would show is counted before
        // checking.
        QCoreApplication::processEvents();

        QVERIFY(login.form() != firstForm);
        // The new screen gets a different form notifier with the default state, and its fields
        // show no text and no error.
        QCOMPARE(login.form()->state(), auth::LoginFormState{});
        for (const QString &label : {kUserLabel, kPasswordLabel}) {
            QCOMPARE(login.field(label)->text(), QString());
            QCOMPARE(login.field(label)->errorText(), QString());
        }
        QCOMPARE(shown.count, 0);
        QVERIFY(!login.bars()->isShowing());
    }
};

QTEST_MAIN(TestLoginScreen)
#include "test_login_screen.moc"
