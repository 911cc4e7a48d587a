/*
 * Builds a modal dialog from a request: an optional title label, the caller's content widget or a
 * word-wrapped label holding the text, and a right-aligned row of text buttons with one button per
 * action. Each button calls pressAction with its index, which accepts and so closes the dialog
 * before it runs the action's callback. showAppDialog parents the dialog to the context's window
 * and opens it window-modal without blocking, unless a test hook is set; the hook then picks the
 * action and the dialog is never shown.
 */
#include "app_dialog.h"

#include "text_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace framework {

AppDialog::TestHook AppDialog::testHook;

namespace {
constexpr int kMinimumWidth = 280;
constexpr int kMaximumWidth = 560;
} // namespace

AppDialog::AppDialog(QWidget *parent, AppDialogRequest request)
    : QDialog(parent)
    , m_actions(std::move(request.actions))
    , m_dismissible(request.dismissible)
{
    setProperty("variant", QStringLiteral("appDialog"));
    setObjectName(QStringLiteral("appDialog"));
    setAccessibleName(request.title);
    setWindowTitle(request.title);
    // The dialog deletes itself once it is closed, also after accept() in pressAction, so the
    // QPointer returned by showAppDialog becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    if (!request.title.isEmpty()) {
        auto *title = new QLabel(request.title, this);
        title->setObjectName(QStringLiteral("appDialogTitle"));
        title->setWordWrap(true);
        layout->addWidget(title);
    }
    QWidget *content = request.content;
    if (!content) {
        auto *text = new QLabel(request.text);
        text->setWordWrap(true);
        content = text;
    }
    content->setParent(this);
    // Only the fallback text label gets this object name; a widget from the caller keeps its own.
    if (!request.content)
        content->setObjectName(QStringLiteral("appDialogContent"));
    layout->addWidget(content);
    // With no actions there is no button row and no extra spacing.
    if (m_actions.empty())
        return;
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (int index = 0; index < int(m_actions.size()); ++index) {
        auto *button = new TextButton(m_actions[size_t(index)].text, this);
        // The index is captured by value, so each button presses its own action.
        connect(button, &TextButton::clicked, this, [this, index] { pressAction(index); });
        buttons->addWidget(button);
    }
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void AppDialog::pressAction(int index)
{
    if (index < 0 || index >= int(m_actions.size()))
        return;
    // The action may open another dialog or change the page; this one is gone by then.
    std::function<void()> action = m_actions[size_t(index)].onPressed;
    accept();
    if (action)
        action();
}

void AppDialog::keyPressEvent(QKeyEvent *event)
{
    // Consumes Escape when the dialog is not dismissible, so QDialog's default handling never
    // rejects and closes it.
    if (event->key() == Qt::Key_Escape && !m_dismissible)
        return event->accept();
    QDialog::keyPressEvent(event);
}

QPointer<AppDialog> showAppDialog(QWidget *context, AppDialogRequest request)
{
    // The title and action texts are copied before the request is moved into the dialog, because
    // the test hook needs them afterwards.
    QStringList actionTexts;
    for (const DialogAction &action : request.actions)
        actionTexts << action.text;
    const QString title = request.title;
    QPointer<AppDialog> dialog = new AppDialog(context->window(), std::move(request));
    if (AppDialog::testHook) {
        if (const std::optional<int> answer = AppDialog::testHook(title, actionTexts))
            dialog->pressAction(*answer);
        return dialog;
    }
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}

} // namespace framework
