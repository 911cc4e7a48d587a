#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QFrame;
class QTimer;
class QWidget;

namespace framework {

// Shows the message bars of one window: one bar at a time, at the bottom centre of the window,
// for four seconds. A new message removes the bar on screen at once instead of queuing.
class SnackBarHost : public QObject {
    Q_OBJECT

public:
    static constexpr int kDisplayMilliseconds = 4000;

    explicit SnackBarHost(QWidget *window);

    // The host of the window that holds `context`, created on first use.
    static SnackBarHost *of(QWidget *context);

    void show(const QString &text);
    void hideCurrent();
    bool isShowing() const;
    QString currentText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_window;
    QPointer<QFrame> m_bar;
    QString m_text;
    QTimer *m_timer;
};

// The one way a screen reports a message: replaces whatever bar is shown with `text`.
void showSnackbar(QWidget *context, const QString &text);

} // namespace framework
