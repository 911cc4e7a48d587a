/*
 * Tests LoginFormNotifier on its own: the initial state, validity recomputed after edits in either
 * order, submitting invalid and valid forms, overlapping submissions, and disposal while a login
 * runs. Form builds a notifier whose login callback records the texts it receives and returns a
 * task that waits on Gate's opened signal. It also subscribes a listener that stores every
 * published state. Tests open the gate with a zero-delay timer and then call awaitTask, so the
 * signal fires while the submission is already suspended on it.
 */
#include "support/await_task.h"

#include "features/auth/presentation/providers/login_form_provider.h"

#include <QCoroSignal>
#include <QTest>

using auth::LoginFormNotifier;
using auth::LoginFormState;

namespace {

// Holds a login back until the test opens it.
class Gate : public QObject {
    Q_OBJECT

Q_SIGNALS:
    // A single emission resumes every login waiting at that moment, which lets one timer finish
    // both overlapping submissions.
    void opened();
};

// A form notifier whose login waits for the gate, and everything it published.
struct Form {
    // Both lambdas capture this, so a Form must stay where it was built and never be copied or
    // moved. Passing false means the listener gets no initial record, so after two edits published
    // holds exactly two states.
    Form()
        : notifier(std::make_shared<LoginFormNotifier>([this](QString username, QString password) {
              logins << QStringList{username, password};
              return waitForGate();
          }))
        , subscription(notifier->addListener([this](const LoginFormState &state) { published << state; }, false))
    {
    }

    // Suspends until the next opened emission; an emission that came before this point is not
    // seen.
    QCoro::Task<void> waitForGate() { co_await qCoro(&gate, &Gate::opened); }

    // Reduces the published records to their isPosting values, in order.
    QList<bool> postingFlags() const
    {
        QList<bool> flags;
        for (const LoginFormState &state : published)
            flags << state.isPosting;
        return flags;
    }

    // Declared before notifier and subscription, so it outlives them: members are destroyed in
    // reverse order, the subscription first.
    Gate gate;
    QList<QStringList> logins;
    QList<LoginFormState> published;
    std::shared_ptr<LoginFormNotifier> notifier;
    framework::Subscription subscription;
};

} // namespace

class TestLoginFormNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFormStartsPureEmptyAndInvalid()
    {
        // A temporary Form is enough because only the initial state is read.
        const LoginFormState state = Form().notifier->state();
        QCOMPARE(state, (LoginFormState{.isPosting = false, .isFormPosted = false, .isValid = false,
                                        .user = Usuario::pure(QString()), .password = Password::pure(QString())}));
    }

    void everyEditRecomputesValidityFromBothFields_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        QTest::newRow("both filled") << "ana@ferre.mx" << "secreta" << true;
        // 10 characters is the longest accepted password and 11 the shortest refused one, marking
        // the boundary.
        QTest::newRow("password of 10 characters") << "ana@ferre.mx" << "1234567890" << true;
        QTest::newRow("password of 11 characters") << "ana@ferre.mx" << "12345678901" << false;
        QTest::newRow("user only white space") << "   " << "secreta" << false;
        QTest::newRow("password only white space") << "ana@ferre.mx" << "   " << false;
        QTest::newRow("user empty") << "" << "secreta" << false;
    }
    void everyEditRecomputesValidityFromBothFields()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, valid);

        Form userFirst;
        userFirst.notifier->onUserChange(user);
        userFirst.notifier->onPasswordChange(password);
        Form passwordFirst;
        passwordFirst.notifier->onPasswordChange(password);
        passwordFirst.notifier->onUserChange(user);

        // Both edit orders must end in the same state and have published exactly one record per
        // edit.
        for (const Form *form : {&userFirst, &passwordFirst}) {
            const LoginFormState &state = form->notifier->state();
            QCOMPARE(form->published.size(), 2);
            QCOMPARE(state.isValid, valid);
            QCOMPARE(state.user, Usuario::dirty(user));
            QCOMPARE(state.password, Password::dirty(password));
            QVERIFY(!state.isFormPosted);
        }
    }

    void submittingAnInvalidFormTouchesBothFieldsInOneRecordAndDoesNotLogIn()
    {
        Form form;
        // The form is invalid, so the submission never calls login and finishes without the gate
        // being opened.
        awaitTask(form.notifier->onFormSubmit());

        // A single record marks the form posted and puts the required error on both fields at
        // once.
        QCOMPARE(form.published.size(), 1);
        const LoginFormState &state = form.published.first();
        QVERIFY(state.isFormPosted);
        QVERIFY(!state.isPosting);
        QCOMPARE(state.user.errorMessage(), QStringLiteral("El campo es requerido"));
        QCOMPARE(state.password.errorMessage(), QStringLiteral("El campo es requerido"));
        QVERIFY(form.logins.isEmpty());
    }

    void submittingAValidFormPostsTheUnchangedTextsWhileTheLoginRuns()
    {
        Form form;
        form.notifier->onUserChange(" ana@ferre.mx ");
        form.notifier->onPasswordChange("secreta ");
        // Clears the edit records so only the submission's records are counted.
        form.published.clear();

        auto submission = form.notifier->onFormSubmit();
        // The login callback is reached during onFormSubmit itself and gets the texts with their
        // spaces untouched.
        QCOMPARE(form.logins, (QList<QStringList>{{" ana@ferre.mx ", "secreta "}}));
        // The first record marks the form posted with isPosting still false; the second sets
        // isPosting while the login waits.
        QCOMPARE(form.postingFlags(), (QList<bool>{false, true}));
        QVERIFY(form.published.first().isFormPosted);

        // A zero-delay timer emits from inside awaitTask's event processing, after the submission
        // is suspended on the gate.
        QTimer::singleShot(0, &form.gate, &Gate::opened);
        awaitTask(std::move(submission));
        QCOMPARE(form.postingFlags(), (QList<bool>{false, true, false}));
        QCOMPARE(form.notifier->state().user.value(), QStringLiteral(" ana@ferre.mx "));
    }

    void aSecondSubmissionWhileOneRunsStartsAnotherLogin()
    {
        Form form;
        form.notifier->onUserChange("ana@ferre.mx");
        form.notifier->onPasswordChange("secreta");

        auto first = form.notifier->onFormSubmit();
        auto second = form.notifier->onFormSubmit();
        // A second submit calls login again even though the first is still posting.
        QCOMPARE(form.logins.size(), 2);

        QTimer::singleShot(0, &form.gate, &Gate::opened);
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        QVERIFY(!form.notifier->state().isPosting);
    }

    void aLoginThatEndsAfterTheFormIsDroppedPublishesNothing()
    {
        Form form;
        form.notifier->onUserChange("ana@ferre.mx");
        form.notifier->onPasswordChange("secreta");
        auto submission = form.notifier->onFormSubmit();
        const qsizetype publishedBefore = form.published.size();

        // A weak_ptr observes the notifier's lifetime without keeping it alive.
        const std::weak_ptr<LoginFormNotifier> watched = form.notifier;
        form.notifier->dispose();
        form.notifier.reset();
        QVERIFY(!watched.expired()); // the running submission keeps it

        QTimer::singleShot(0, &form.gate, &Gate::opened);
        awaitTask(std::move(submission));
        // After dispose the finishing login adds no record to the listener's list.
        QCOMPARE(form.published.size(), publishedBefore);
    }
};

QTEST_GUILESS_MAIN(TestLoginFormNotifier)
#include "test_login_form_notifier.moc"
