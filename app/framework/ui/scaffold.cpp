/*
 * Lays out a page as an app bar above a body in a vertical layout, with a scrim, a drawer panel
 * and an edge strip placed by hand over it as unmanaged children. How far the drawer is open is
 * one number, drawerPosition, written by a property animation or any caller of setDrawerPosition.
 * Each write shows or hides the scrim and panel, slides the panel and repaints the scrim.
 * openDrawer and closeDrawer start the animation and flip m_drawerOpen at once, while the panel
 * and scrim stay up until the position reaches 0. updateLeading refills the app bar's leading
 * place when the pop state, custom leading or drawer changes.
 */
#include "scaffold.h"

#include "app_bar.h"
#include "apply_theme.h"
#include "drawer_edge_strip.h"
#include "icon_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

namespace {
constexpr int kDrawerWidth = 304;
// Whatever the window width, at least this much of the page stays visible beside the drawer.
constexpr int kMinimumGapBesideDrawer = 56;
constexpr double kScrimOpacity = 0.32;
constexpr int kDrawerMilliseconds = 250;

// Darkens the page under an open drawer; a press on it closes the drawer.
class Scrim : public QWidget {
public:
    Scrim(Scaffold *scaffold)
        : QWidget(scaffold)
        , m_scaffold(scaffold)
    {
        setObjectName(QStringLiteral("drawerScrim"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor scrim = toQColor(currentTheme().colorScheme.scrim);
        // The scrim darkens in step with the drawer; at position 0.5 its alpha is 0.32 * 0.5 =
        // 0.16.
        scrim.setAlphaF(float(kScrimOpacity * m_scaffold->drawerPosition()));
        QPainter(this).fillRect(rect(), scrim);
    }
    // The scrim covers the whole scaffold, so any press outside the panel closes the drawer.
    void mousePressEvent(QMouseEvent *) override { m_scaffold->closeDrawer(); }

private:
    Scaffold *m_scaffold;
};
} // namespace

Scaffold::Scaffold(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_appBar(new AppBar(this))
    , m_scrim(new Scrim(this))
    , m_drawerPanel(new QWidget(this))
    , m_edgeStrip(new DrawerEdgeStrip(this))
    , m_drawerAnimation(new QPropertyAnimation(this, "drawerPosition", this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_appBar);
    // This stretch holds index 1, the body's place, until setBody replaces it; setBody relies on
    // that index.
    m_layout->addStretch(1);
    m_drawerPanel->setObjectName(QStringLiteral("drawerPanel"));
    m_drawerPanel->setAttribute(Qt::WA_StyledBackground);
    auto *panelLayout = new QVBoxLayout(m_drawerPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    // The overlays stay hidden until a drawer is set or the position rises above 0.
    m_scrim->hide();
    m_drawerPanel->hide();
    m_edgeStrip->hide();
    m_drawerAnimation->setDuration(kDrawerMilliseconds);
    m_drawerAnimation->setEasingCurve(QEasingCurve::OutCubic);
}

void Scaffold::setAppBarVisible(bool visible)
{
    m_appBar->setVisible(visible);
    // Re-laid out because the edge strip starts below the app bar only while the app bar is
    // visible.
    layOutOverlays();
}

void Scaffold::setTitle(const QString &title)
{
    m_appBar->setTitle(title);
}

void Scaffold::setLeading(QWidget *leading)
{
    m_customLeading = leading;
    updateLeading();
}

void Scaffold::addAppBarAction(QWidget *action)
{
    m_appBar->addActionWidget(action);
}

void Scaffold::setCanPop(bool canPop)
{
    if (canPop == m_canPop)
        return;
    m_canPop = canPop;
    updateLeading();
}

void Scaffold::setBody(QWidget *body)
{
    if (m_body)
        m_body->deleteLater();
    m_body = body;
    // The body takes the stretch's place below the app bar.
    delete m_layout->takeAt(1);
    m_layout->addWidget(body, 1);
    // The new body is the newest child, so the overlays are raised again to stay above it, with
    // the edge strip on top.
    m_scrim->raise();
    m_drawerPanel->raise();
    m_edgeStrip->raise();
}

void Scaffold::setDrawer(QWidget *drawer)
{
    if (m_drawer)
        m_drawer->deleteLater();
    m_drawer = drawer;
    if (drawer)
        m_drawerPanel->layout()->addWidget(drawer);
    // The edge strip is shown only when there is a drawer and it is closed.
    m_edgeStrip->setVisible(drawer != nullptr && !m_drawerOpen);
    updateLeading();
    layOutOverlays();
}

void Scaffold::updateLeading()
{
    // A custom leading widget overrides the automatic choice; the comparison avoids setting the
    // same widget again.
    if (m_customLeading) {
        if (m_appBar->leading() != m_customLeading)
            m_appBar->setLeading(m_customLeading);
        return;
    }
    // The back arrow wins over the menu button. With neither, nullptr clears the leading place.
    // Each call that reaches here makes a new button.
    IconButton *automatic = nullptr;
    if (m_canPop) {
        automatic = new IconButton(QStringLiteral("arrow_back"), QStringLiteral("Regresar"));
        automatic->setObjectName(QStringLiteral("backButton"));
        connect(automatic, &IconButton::clicked, this, &Scaffold::backRequested);
    } else if (m_drawer) {
        automatic = new IconButton(QStringLiteral("menu"), QStringLiteral("Abrir menú"));
        automatic->setObjectName(QStringLiteral("menuButton"));
        connect(automatic, &IconButton::clicked, this, &Scaffold::openDrawer);
    }
    m_appBar->setLeading(automatic);
}

void Scaffold::openDrawer()
{
    // Opening without a drawer does nothing, while closing always animates.
    if (m_drawer)
        animateDrawerTo(true);
}

void Scaffold::closeDrawer()
{
    animateDrawerTo(false);
}

void Scaffold::animateDrawerTo(bool open)
{
    // The animation starts from the current position, so reversing mid-slide carries on from where
    // the panel is.
    m_drawerAnimation->stop();
    m_drawerAnimation->setStartValue(m_drawerPosition);
    m_drawerAnimation->setEndValue(open ? 1.0 : 0.0);
    m_drawerAnimation->start();
    m_edgeStrip->setVisible(m_drawer && !open);
    // The animation and strip are updated even when the target matches; the flag, focus and signal
    // change only on a real change. Focus moves to the panel on open.
    if (open == m_drawerOpen)
        return;
    m_drawerOpen = open;
    if (open)
        m_drawerPanel->setFocus();
    Q_EMIT drawerOpenChanged(open);
}

int Scaffold::drawerWidth() const
{
    // For example, a width of 300 gives min(304, 244) = 244, and a width of 40 gives max(0, -16) =
    // 0.
    return std::max(0, std::min(kDrawerWidth, width() - kMinimumGapBesideDrawer));
}

void Scaffold::setDrawerPosition(double position)
{
    // Clamping keeps eased or dragged values within 0..1 for the scrim alpha and panel offset.
    m_drawerPosition = std::clamp(position, 0.0, 1.0);
    const bool shown = m_drawerPosition > 0.0;
    m_scrim->setVisible(shown);
    m_drawerPanel->setVisible(shown);
    layOutOverlays();
    m_scrim->update();
}

void Scaffold::layOutOverlays()
{
    const int panelWidth = drawerWidth();
    m_scrim->setGeometry(rect());
    // The panel slides from x = -width at 0 to x = 0 at 1; a 304-pixel panel at 0.25 sits at -228.
    m_drawerPanel->setGeometry(int(-panelWidth * (1.0 - m_drawerPosition)), 0, panelWidth, height());
    const int bodyTop = m_appBar->isHidden() ? 0 : m_appBar->height();
    // The strip is kEdgeDragWidth wide along the left edge, from below the app bar to the bottom.
    m_edgeStrip->setGeometry(0, bodyTop, kEdgeDragWidth, height() - bodyTop);
}

void Scaffold::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutOverlays();
}

void Scaffold::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the drawer only while it is open; otherwise the key goes to the base handler.
    if (event->key() == Qt::Key_Escape && m_drawerOpen)
        return closeDrawer();
    QWidget::keyPressEvent(event);
}

} // namespace framework
