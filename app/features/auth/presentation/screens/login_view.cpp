/*
 * Lays out the login body as a row of logo, spacing, rule, spacing and form, and paints a
 * background picture scaled to cover the whole widget. resizeEvent sets the side margins to a
 * tenth of the width and drops the scaled background. paintEvent rebuilds it lazily at the new
 * size.
 */
#include "login_view.h"

#include "brand_logo.h"
#include "login_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>

namespace login_screen {

namespace {
constexpr int kLogoWidth = 500;
constexpr int kRuleWidth = 4;
constexpr int kRuleHeight = 400;
constexpr int kRuleSpacing = 80;
constexpr int kSideMarginDivisor = 10;

QFrame *verticalRule()
{
    auto *rule = new QFrame;
    rule->setObjectName(QStringLiteral("loginRule"));
    rule->setFixedSize(kRuleWidth, kRuleHeight);
    rule->setStyleSheet(QStringLiteral("QFrame#loginRule { background-color: #000000; border: none; }"));
    return rule;
}

// Both halves share the row equally, whatever their contents would prefer.
void takeHalfOfTheRow(QWidget *half)
{
    // With the horizontal policy set to Ignored, the layout disregards each half's size hint. The
    // two stretch factors of 1 then split the remaining width evenly.
    half->setSizePolicy(QSizePolicy::Ignored, half->sizePolicy().verticalPolicy());
}
} // namespace

LoginView::LoginView(framework::ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_background(QStringLiteral(":/assets/images/fondo_login.png"))
    , m_row(new QHBoxLayout(this))
{
    auto *logo = new BrandLogo(QPixmap(QStringLiteral(":/assets/images/mirel.png")), kLogoWidth);
    auto *form = new LoginForm(container);
    takeHalfOfTheRow(logo);
    takeHalfOfTheRow(form);

    m_row->setSpacing(0);
    m_row->addWidget(logo, 1);
    m_row->addSpacing(kRuleSpacing);
    // The rule keeps its fixed 4×400 size with stretch 0, with 80 pixels of spacing on each side.
    m_row->addWidget(verticalRule(), 0, Qt::AlignVCenter);
    m_row->addSpacing(kRuleSpacing);
    m_row->addWidget(form, 1, Qt::AlignVCenter);
}

void LoginView::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    if (m_coveringBackground.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Scaling keeps the aspect ratio until both dimensions cover the widget. Example: a
        // 1600×900 picture in an 800×800 widget becomes about 1422×800. The centred offset below
        // is then about −311, cutting the overflow evenly from both sides.
        m_coveringBackground =
            m_background.scaled(size() * ratio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        m_coveringBackground.setDevicePixelRatio(ratio);
    }
    const QSizeF shown = m_coveringBackground.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_coveringBackground);
}

void LoginView::resizeEvent(QResizeEvent *event)
{
    // Example: a width of 1200 gives margins of 120 on the left and right.
    const int sideMargin = width() / kSideMarginDivisor;
    m_row->setContentsMargins(sideMargin, 0, sideMargin, 0);
    m_coveringBackground = QPixmap(); // scaled again at the next paint
    QWidget::resizeEvent(event);
}

} // namespace login_screen
