/*
 * Keeps one message bar per window. of() finds a host among the window's direct children or
 * creates one parented to the window. show() replaces any current bar with a new frame at the
 * bottom centre and starts a single-shot timer whose timeout removes it. The host watches the
 * window's resize events to re-place the bar. m_bar is a QPointer, so isShowing() turns false as
 * soon as the frame is deleted.
 */
#include "snack_bar_host.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace framework {

namespace {
constexpr int kMaximumWidth = 600;
constexpr int kMinimumWidth = 344;
constexpr int kMargin = 24;
} // namespace

SnackBarHost::SnackBarHost(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBarHost"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDisplayMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &SnackBarHost::hideCurrent);
    window->installEventFilter(this);
}

SnackBarHost *SnackBarHost::of(QWidget *context)
{
    QWidget *window = context->window();
    // Looks only at direct children, matching the parent the constructor gives a new host.
    if (auto *host = window->findChild<SnackBarHost *>(QString(), Qt::FindDirectChildrenOnly))
        return host;
    return new SnackBarHost(window);
}

void SnackBarHost::show(const QString &text)
{
    // The old bar is removed and the timer stopped first, so each new message gets the full 4000
    // ms.
    hideCurrent();
    m_text = text;
    m_bar = new QFrame(m_window);
    m_bar->setObjectName(QStringLiteral("snackbar"));
    m_bar->setAccessibleName(text);
    auto *layout = new QHBoxLayout(m_bar);
    layout->setContentsMargins(16, 14, 16, 14);
    auto *label = new QLabel(text, m_bar);
    label->setWordWrap(true);
    layout->addWidget(label);
    // The shadow is parented to the bar and goes away with it.
    auto *shadow = new QGraphicsDropShadowEffect(m_bar);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 70));
    m_bar->setGraphicsEffect(shadow);
    place();
    m_bar->show();
    m_bar->raise();
    m_timer->start();
}

void SnackBarHost::hideCurrent()
{
    m_timer->stop();
    m_text.clear();
    delete m_bar;
}

bool SnackBarHost::isShowing() const
{
    return m_bar != nullptr;
}

QString SnackBarHost::currentText() const
{
    return m_text;
}

bool SnackBarHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize && m_bar)
        place();
    return QObject::eventFilter(watched, event);
}

void SnackBarHost::place()
{
    const int available = m_window->width() - 2 * kMargin;
    // The bar's width is its size hint, clamped between min(344, available) and min(600,
    // available). For a 400-pixel window, available is 352, so a hint of 200 becomes 344.
    const int width = std::clamp(m_bar->sizeHint().width(), std::min(kMinimumWidth, available),
                                 std::min(kMaximumWidth, std::max(available, 0)));
    // Asks the bar for its height at the chosen width so wrapped text fits, and falls back to the
    // size hint when the bar reports no height-for-width.
    const int height = m_bar->heightForWidth(width) > 0 ? m_bar->heightForWidth(width) : m_bar->sizeHint().height();
    // Centred horizontally, with the bottom 24 pixels above the window's bottom edge.
    m_bar->setGeometry((m_window->width() - width) / 2, m_window->height() - kMargin - height, width, height);
}

void showSnackbar(QWidget *context, const QString &text)
{
    SnackBarHost::of(context)->show(text);
}

} // namespace framework
