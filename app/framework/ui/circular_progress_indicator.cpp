/*
 * Draws a circular progress indicator that shows either a fixed arc for a value in 0..1 or an
 * endless spinner. An animation that loops without end drives a phase from 0 to 1 over one cycle;
 * each tick stores the phase and repaints, and paintEvent turns the phase into an arc through
 * spinningArc. The animation runs only while the widget is visible and has no value, and this is
 * checked again on setValue, show and hide.
 */
#include "circular_progress_indicator.h"

#include "apply_theme.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace framework {

namespace {
constexpr int kDiameter = 36;
constexpr int kCycleMilliseconds = 1333 * 4;
constexpr double kCycles = 4.0; // sweeps per animation cycle

// The arc grows during the first half of every sweep and shrinks during the second, while the
// whole indicator keeps turning: the familiar Material "chasing" spinner.
struct Arc {
    double startDegrees;
    double spanDegrees;
};

// Splits one cycle into kCycles sweeps. In the first half of a sweep the head eases from 0 to 1
// while the tail stays at 0; in the second half the tail catches up, so the span grows from 10 to
// 270 degrees and falls back to 10. For phase 0.1, sweep is 0.4, withinSweep is 0.4, head is the
// InOutCubic value at 0.8 and tail is 0. Each finished sweep adds 270 degrees, exactly what the
// tail had reached, on top of five steady turns per cycle, so the arc never jumps between sweeps.
Arc spinningArc(double phase)
{
    const double sweep = phase * kCycles;
    const double withinSweep = sweep - std::floor(sweep);
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const double head = ease.valueForProgress(std::min(1.0, withinSweep * 2.0));
    const double tail = ease.valueForProgress(std::max(0.0, withinSweep * 2.0 - 1.0));
    const double minimumSpan = 10.0;
    const double span = minimumSpan + (270.0 - minimumSpan) * (head - tail);
    const double rotation = phase * 360.0 * 5.0 + std::floor(sweep) * 270.0 + tail * 270.0;
    // Qt angles run counter-clockwise from three o'clock, so 90 minus the rotation starts at the
    // top and moves clockwise, and the negative span draws clockwise from there.
    return {90.0 - rotation, -span};
}
} // namespace

CircularProgressIndicator::CircularProgressIndicator(QWidget *parent)
    : QWidget(parent)
    , m_spin(new QVariantAnimation(this))
{
    setAccessibleName(QStringLiteral("Cargando"));
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(kCycleMilliseconds);
    // -1 makes the animation loop without end; only updateSpinning stops it.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &phase) {
        m_phase = phase.toDouble();
        update();
    });
}

void CircularProgressIndicator::setValue(std::optional<double> value)
{
    // Values outside 0..1 are clamped, so 1.5 draws a full circle; nullopt switches back to the
    // spinner.
    if (value)
        value = std::clamp(*value, 0.0, 1.0);
    m_value = value;
    updateSpinning();
    update();
}

void CircularProgressIndicator::setStrokeWidth(double strokeWidth)
{
    m_strokeWidth = strokeWidth;
    update();
}

bool CircularProgressIndicator::isSpinning() const
{
    return m_spin->state() == QAbstractAnimation::Running;
}

QSize CircularProgressIndicator::sizeHint() const
{
    return {kDiameter, kDiameter};
}

void CircularProgressIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSpinning();
}

void CircularProgressIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateSpinning();
}

// Only a visible indicator without a value costs timer ticks.
void CircularProgressIndicator::updateSpinning()
{
    const bool spin = !m_value && isVisible();
    if (spin && !isSpinning())
        m_spin->start();
    else if (!spin)
        m_spin->stop();
}

void CircularProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shrinks the circle by the stroke width, because the pen is centred on the path; this keeps
    // the whole stroke inside the widget.
    const double side = std::min(width(), height()) - m_strokeWidth;
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const QColor primary = toQColor(currentTheme().colorScheme.primary);
    QPen pen(primary, m_strokeWidth, Qt::SolidLine, Qt::RoundCap);
    if (m_value) {
        QColor track = toQColor(currentTheme().colorScheme.secondaryContainer);
        painter.setPen(QPen(track, m_strokeWidth));
        painter.drawEllipse(circle);
        painter.setPen(pen);
        // Qt arc angles are in sixteenths of a degree. The arc starts at the top (90 * 16), and a
        // negative span runs clockwise, so a value of 0.25 gives -1440, a quarter circle.
        painter.drawArc(circle, 90 * 16, int(-*m_value * 360.0 * 16));
        return;
    }
    const Arc arc = spinningArc(m_phase);
    painter.setPen(pen);
    painter.drawArc(circle, int(arc.startDegrees * 16), int(arc.spanDegrees * 16));
}

} // namespace framework
