/*
 * Turns a press, drag and release on the strip into drawer movement on its scaffold. The pointer's
 * x in scaffold coordinates, divided by the drawer width and clamped to 0..1, is the drawer
 * position. A press stops any running drawer animation so the drag takes over, and a release
 * animates the drawer to open or closed.
 */
#include "drawer_edge_strip.h"

#include "scaffold.h"

#include <QMouseEvent>
#include <QPropertyAnimation>

#include <algorithm>

namespace framework {

DrawerEdgeStrip::DrawerEdgeStrip(Scaffold *scaffold)
    : QWidget(scaffold)
    , m_scaffold(scaffold)
{
    setObjectName(QStringLiteral("drawerEdgeStrip"));
    setAccessibleName(QStringLiteral("Abrir menú"));
}

double DrawerEdgeStrip::positionUnder(QMouseEvent *event) const
{
    const double x = mapTo(m_scaffold, event->position().toPoint()).x();
    // For a 300 px drawer, x 120 gives 0.4, and any x past 300 gives 1.
    return std::clamp(x / m_scaffold->drawerWidth(), 0.0, 1.0);
}

void DrawerEdgeStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    m_scaffold->m_drawerAnimation->stop();
    m_scaffold->setDrawerPosition(positionUnder(event));
}

void DrawerEdgeStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        m_scaffold->setDrawerPosition(positionUnder(event));
}

void DrawerEdgeStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    m_scaffold->animateDrawerTo(positionUnder(event) >= 0.5);
}

} // namespace framework
