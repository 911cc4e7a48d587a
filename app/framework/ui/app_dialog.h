#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace framework {

struct DialogAction {
    QString text;
    std::function<void()> onPressed;
};

struct AppDialogRequest {
    QString title;
    QString text;               // the content, unless `content` is given
    QWidget *content = nullptr; // taken over by the dialog
    std::vector<DialogAction> actions;
    bool dismissible = true;    // Escape closes it without running an action
                                // (the owner can always close it)
};

// A Material modal dialog: title, content, text buttons at the bottom right. Pressing an action
// closes the dialog and then runs the action.
class AppDialog : public QDialog {
    Q_OBJECT

public:
    AppDialog(QWidget *parent, AppDialogRequest request);

    void pressAction(int index);

    // When set, showAppDialog asks it instead of showing the dialog: it returns the index of the
    // action to press, or nothing to leave the dialog unanswered. For tests.
    using TestHook = std::function<std::optional<int>(const QString &title, const QStringList &actionTexts)>;
    static TestHook testHook;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::vector<DialogAction> m_actions;
    bool m_dismissible;
};

// Opens a window-modal dialog over `context`'s window without blocking; the caller may close it
// through the returned pointer (it deletes itself when closed).
QPointer<AppDialog> showAppDialog(QWidget *context, AppDialogRequest request);

} // namespace framework
