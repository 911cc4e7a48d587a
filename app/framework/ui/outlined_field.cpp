/*
 * Draws a rounded outline around a caller-supplied editor, with a label that moves between resting
 * inside the row and floating in a gap cut into the top edge, and an error line below. The editor
 * and an optional trailing widget sit in a fixed-height row. An event filter on the editor turns
 * its focus changes into updateFloating(), which starts a 150 ms animation. The animation's values
 * go into m_floatProgress and trigger a repaint. paintEvent uses that one progress value to size
 * the notch, and paintLabel uses it to size and place the label, so the two move together. Colours
 * come from the current theme at paint time.
 */
#include "outlined_field.h"

#include "apply_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace framework {

namespace {
constexpr int kRadius = 10;
constexpr int kRowHeight = 48;     // dense
constexpr int kHorizontalPadding = 12;
constexpr int kLabelInset = 16;
// At rest the label is drawn at 16 pixels and shrinks towards 12 as it floats.
constexpr int kRestingLabelPixels = 16;
constexpr int kFloatingLabelPixels = 12;
constexpr int kTopOverhang = 8;    // room for the floating label above the outline
// Space kept on each side of the floating label inside the notch, so the outline stops short of
// the text.
constexpr int kNotchPadding = 4;
constexpr int kFloatMilliseconds = 150;
} // namespace

OutlinedField::OutlinedField(QWidget *parent)
    : QWidget(parent)
    , m_row(new QWidget(this))
    , m_rowLayout(new QHBoxLayout(m_row))
    , m_errorLabel(new QLabel(this))
    , m_floatAnimation(new QVariantAnimation(this))
{
    setProperty("variant", QStringLiteral("outlinedField"));
    // Makes the widget receive HoverEnter and HoverLeave, which event() turns into repaints for
    // the hover outline colour.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    // The top margin puts the row kTopOverhang pixels below this widget's top. The floating label
    // is centred on the row's top edge, so this margin gives its upper half room inside the
    // widget.
    column->setContentsMargins(0, kTopOverhang, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_row);
    column->addWidget(m_errorLabel);
    m_row->setFixedHeight(kRowHeight);
    m_rowLayout->setContentsMargins(kLabelInset, 0, kHorizontalPadding, 0);
    m_rowLayout->setSpacing(8);
    m_errorLabel->setProperty("variant", QStringLiteral("fieldError"));
    m_errorLabel->setObjectName(QStringLiteral("errorText"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();
    m_floatAnimation->setDuration(kFloatMilliseconds);
    m_floatAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // Each animation step stores the progress and repaints; the notch and label geometry are
    // computed from it only at paint time.
    connect(m_floatAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_floatProgress = value.toDouble();
        update();
    });
}

// Index 0 with stretch 1 puts the editor before any trailing widget and gives it the spare width.
// The event filter is how focus changes reach updateFloating. The focus proxy passes focus given
// to the field on to the editor. m_editor is a QPointer, so editorHasFocus() is false once the
// editor is destroyed.
void OutlinedField::setEditor(QWidget *editor)
{
    m_editor = editor;
    editor->setParent(m_row);
    editor->installEventFilter(this);
    m_rowLayout->insertWidget(0, editor, 1);
    setFocusProxy(editor);
}

// Appended after the editor with no stretch.
void OutlinedField::setTrailing(QWidget *trailing)
{
    trailing->setParent(m_row);
    m_rowLayout->addWidget(trailing);
}

void OutlinedField::setLabel(const QString &label)
{
    m_label = label;
    updateFloating();
    update();
}

void OutlinedField::setErrorText(const QString &errorText)
{
    // Returning early when the text is unchanged skips the relabel and repaint; the error label is
    // visible only for non-empty text.
    if (errorText == m_errorText)
        return;
    m_errorText = errorText;
    m_errorLabel->setText(errorText);
    m_errorLabel->setVisible(!errorText.isEmpty());
    update();
}

void OutlinedField::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void OutlinedField::setHasContent(bool hasContent)
{
    // No update() is needed here. A change of floating state repaints through the animation, and
    // while the field is hidden the new progress is used at the next paint.
    m_hasContent = hasContent;
    updateFloating();
}

bool OutlinedField::isLabelFloating() const
{
    return m_floating;
}

bool OutlinedField::editorHasFocus() const
{
    return m_editor && m_editor->hasFocus();
}

void OutlinedField::updateFloating()
{
    // The label floats only when there is a label and the editor has content or focus. An empty
    // label never floats, even in a focused field.
    const bool floating = !m_label.isEmpty() && (m_hasContent || editorHasFocus());
    if (floating == m_floating)
        return;
    m_floating = floating;
    // The animation restarts from the current progress, so a reversal continues from where the
    // label is. For example, a label at 0.4 heading up runs 0.4 to 0.0 when focus leaves, with no
    // jump.
    m_floatAnimation->stop();
    m_floatAnimation->setStartValue(m_floatProgress);
    m_floatAnimation->setEndValue(floating ? 1.0 : 0.0);
    // While hidden, no frames would be seen, so progress jumps straight to its end value.
    if (isVisible())
        m_floatAnimation->start();
    else
        m_floatProgress = floating ? 1.0 : 0.0;
    // Emitted only when the state really changes, thanks to the early return above.
    Q_EMIT labelFloatingChanged(floating);
}

// Precedence runs error, then disabled (blend of surface and onSurface at 0.12), then focus, then
// hover, then the resting outline colour.
QColor OutlinedField::outlineColor() const
{
    const ColorScheme &scheme = currentTheme().colorScheme;
    if (!m_errorText.isEmpty())
        return QColor::fromRgba(kErrorColor);
    if (!isEnabled())
        return blend(scheme.surface, scheme.onSurface, 0.12);
    if (editorHasFocus())
        return toQColor(scheme.primary);
    return toQColor(underMouse() ? scheme.onSurface : scheme.outline);
}

QRect OutlinedField::frameRect() const
{
    return m_row->geometry();
}

bool OutlinedField::eventFilter(QObject *watched, QEvent *event)
{
    // Never consumes the event: focus changes only trigger a recompute and repaint, and every
    // event still goes on to the base filter.
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        updateFloating();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

bool OutlinedField::event(QEvent *event)
{
    // Hover and enabled state feed outlineColor(), which is read only at paint time, so these
    // events must schedule a repaint.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave
        || event->type() == QEvent::EnabledChange)
        update();
    return QWidget::event(event);
}

void OutlinedField::mousePressEvent(QMouseEvent *event)
{
    // Emitted for every press delivered to the field itself, before the base handling.
    Q_EMIT framePressed();
    QWidget::mousePressEvent(event);
}

void OutlinedField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The thicker 2-pixel stroke is used only when the editor is focused and the field is enabled.
    const qreal penWidth = (editorHasFocus() && isEnabled()) ? 2.0 : 1.0;
    // A stroke is centred on its path, so the frame is inset by half the pen to keep the whole
    // stroke inside the row. A 2-pixel pen insets 1 pixel on each side.
    const QRectF frame = QRectF(frameRect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    // The white fill is painted before the outline, so the outline stays on top.
    if (m_filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(frame, kRadius, kRadius);
    }
    if (!m_label.isEmpty() && m_floatProgress > 0.0) {
        // Leave a gap in the top edge for the floating label.
        QFont floatingFont = font();
        floatingFont.setPixelSize(kFloatingLabelPixels);
        // The gap grows with the progress. A label 60 pixels wide at 12 pixels gives (60 + 8) *
        // 0.5 = 34 pixels of gap at half progress.
        const qreal gapWidth = (QFontMetricsF(floatingFont).horizontalAdvance(m_label) + 2 * kNotchPadding) * m_floatProgress;
        QPainterPath clip;
        // The path is the whole widget plus a smaller rectangle over the notch. Under the path's
        // default odd-even fill, the inner rectangle becomes a hole, so the outline is not drawn
        // there. The hole starts kNotchPadding before the label's inset and reaches just below the
        // top stroke.
        clip.addRect(rect());
        clip.addRect(QRectF(frame.left() + kLabelInset - kNotchPadding, 0, gapWidth, frame.top() + penWidth + 1));
        painter.setClipPath(clip);
    }
    painter.setPen(QPen(outlineColor(), penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, kRadius, kRadius);
    // Clipping is turned off again so the label itself can be drawn inside the notch.
    painter.setClipping(false);
    paintLabel(painter, frame);
}

// The label colour follows the same precedence as the outline (error, disabled at 0.38, focus),
// otherwise onSurfaceVariant. Hover does not change it.
void OutlinedField::paintLabel(QPainter &painter, const QRectF &frame) const
{
    if (m_label.isEmpty())
        return;
    const ColorScheme &scheme = currentTheme().colorScheme;
    QColor color = toQColor(scheme.onSurfaceVariant);
    if (!m_errorText.isEmpty())
        color = QColor::fromRgba(kErrorColor);
    else if (!isEnabled())
        color = blend(scheme.surface, scheme.onSurface, 0.38);
    else if (editorHasFocus())
        color = toQColor(scheme.primary);
    QFont labelFont = font();
    // Font size is interpolated from 16 to 12 pixels; at progress 0.5 it is 16 + (12 - 16) * 0.5 =
    // 14.
    const qreal pixels = kRestingLabelPixels + (kFloatingLabelPixels - kRestingLabelPixels) * m_floatProgress;
    labelFont.setPixelSize(qRound(pixels));
    painter.setFont(labelFont);
    painter.setPen(color);
    const qreal restingCentre = frame.center().y();
    const qreal floatingCentre = frame.top();
    // The label's centre moves from the frame's vertical middle to its top edge. With a 1-pixel
    // pen and the row at y 8..56, the frame spans 8.5..55.5. At progress 0.5 the centre is 32 +
    // (8.5 - 32) * 0.5 = 20.25.
    const qreal centre = restingCentre + (floatingCentre - restingCentre) * m_floatProgress;
    // The box is 2 * pixels tall around the centre, and vertical centring puts the text's middle
    // on that centre. Its width leaves kLabelInset free on both sides.
    const QRectF labelBox(frame.left() + kLabelInset - 1, centre - pixels, frame.width() - 2 * kLabelInset, 2 * pixels);
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

} // namespace framework
