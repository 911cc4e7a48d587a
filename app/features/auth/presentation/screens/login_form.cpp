/*
 * Builds the login form's two text fields and its submit button, and connects them to the form
 * notifier taken from the container. One subscription stores that notifier in m_notifier, which
 * every edit and submit handler then calls. A second subscription redraws the error texts and the
 * button's enabled state from each form state. A third shows a snack bar for any non-empty login
 * error.
 */
#include "login_form.h"

#include "features/auth/presentation/providers/auth_provider.h"
#include "features/auth/presentation/providers/login_form_provider.h"
#include "features/shared/widgets/custom_text_form_field.h"
#include "framework/async/spawn.h"
#include "framework/state/provider_container.h"
#include "framework/ui/filled_button.h"
#include "framework/ui/snack_bar_host.h"

#include <QVBoxLayout>

namespace login_screen {

namespace {
constexpr int kFieldSpacing = 10;
constexpr QRgb kSubmitBackground = 0xFFFFB71B;
constexpr int kSubmitCornerRadius = 5;

CustomTextFormField *namedField(CustomTextFormField::Settings settings)
{
    auto *field = new CustomTextFormField(settings);
    // The object name is the label text, so each field can be found by its label.
    field->setObjectName(settings.label);
    return field;
}

// Error texts appear only once the user has tried to submit.
template<class Input>
QString shownError(const Input &input, bool isFormPosted)
{
    // Example: before the first submit a blank user field shows nothing; after it, the input's
    // error message shows, or nothing when the input is valid.
    return isFormPosted ? input.errorMessage().value_or(QString()) : QString();
}
} // namespace

LoginForm::LoginForm(framework::ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_userField(namedField({.label = QStringLiteral("Correo electronico"), .iconName = QStringLiteral("mail")}))
    , m_passwordField(namedField(
          {.label = QStringLiteral("Contraseña"), .obscureText = true, .iconName = QStringLiteral("lock")}))
    , m_submitButton(new framework::FilledButton(QStringLiteral("Entrar")))
{
    setObjectName(QStringLiteral("loginForm"));
    m_submitButton->setColors(QColor::fromRgba(kSubmitBackground), Qt::black, kSubmitCornerRadius, true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kFieldSpacing);
    column->addWidget(m_userField);
    column->addWidget(m_passwordField);
    column->addWidget(m_submitButton);

    // This is the only place m_notifier is assigned. The change and submit handlers below
    // dereference it, so they depend on this callback having run first.
    m_notifierSubscription = container.listen(auth::loginFormProvider,
                                              [this](const std::shared_ptr<auth::LoginFormNotifier> &notifier) {
                                                  m_notifier = notifier;
                                              });
    m_formSubscription = container.listenState(auth::loginFormProvider,
                                               [this](const auth::LoginFormState &state) { apply(state); });
    m_sessionSubscription = container.listenState(
        auth::authProvider, [this](const auth::AuthState &session) { showLoginFailure(session); }, false);

    connect(m_userField, &CustomTextFormField::changed, this,
            [this](const QString &text) { m_notifier->onUserChange(text); });
    connect(m_passwordField, &CustomTextFormField::changed, this,
            [this](const QString &text) { m_notifier->onPasswordChange(text); });
    // Enter in the password field and a click on the button both submit. Enter in the user field
    // does not.
    connect(m_passwordField, &CustomTextFormField::submitted, this, &LoginForm::submit);
    connect(m_submitButton, &QPushButton::clicked, this, &LoginForm::submit);
}

void LoginForm::apply(const auth::LoginFormState &state)
{
    m_userField->setErrorText(shownError(state.user, state.isFormPosted));
    m_passwordField->setErrorText(shownError(state.password, state.isFormPosted));
    // While a post is running the button stays disabled, so it cannot start a second submission.
    m_submitButton->setEnabled(!state.isPosting);
}

void LoginForm::showLoginFailure(const auth::AuthState &session)
{
    // Only failures are shown. An empty errorMessage leaves the screen unchanged.
    if (!session.errorMessage.isEmpty())
        framework::showSnackbar(this, session.errorMessage);
}

void LoginForm::submit()
{
    // The submit coroutine is started without being awaited. The text describes the work being
    // started.
    framework::spawn(m_notifier->onFormSubmit(), QStringLiteral("submitting the login form"));
}

} // namespace login_screen
