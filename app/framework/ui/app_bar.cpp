/*
 * Builds a page's top bar as one horizontal row: a leading slot that stays hidden until it holds a
 * control, a stretching title label and a trailing row of action widgets. The title's alignment is
 * read from the current theme once, here, so applying another theme later does not move the title
 * of a bar that already exists.
 */
#include "app_bar.h"

#include "apply_theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace framework {

namespace {
constexpr int kHeight = 64;
}

AppBar::AppBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_leadingSlot(new QWidget(this))
    , m_leadingLayout(new QHBoxLayout(m_leadingSlot))
    , m_title(new QLabel(this))
    , m_actions(new QHBoxLayout)
{
    setObjectName(QStringLiteral("appBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kHeight);
    m_layout->setContentsMargins(4, 0, 8, 0);
    m_layout->setSpacing(4);
    m_leadingLayout->setContentsMargins(4, 0, 4, 0);
    // Hidden while it is empty so that it takes no room; setLeading shows it once a control is put
    // in.
    m_leadingSlot->hide();
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setTextInteractionFlags(Qt::NoTextInteraction);
    m_actions->setSpacing(4);
    m_layout->addWidget(m_leadingSlot);
    m_layout->addSpacing(12);
    const Qt::Alignment titleAlignment = currentTheme().centerAppBarTitle ? Qt::AlignHCenter : Qt::AlignLeft;
    // Stretch factor 1 gives the title all the space left between the leading slot and the
    // actions.
    m_layout->addWidget(m_title, 1, titleAlignment | Qt::AlignVCenter);
    m_layout->addLayout(m_actions);
}

void AppBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString AppBar::title() const
{
    return m_title->text();
}

void AppBar::setLeading(QWidget *leading)
{
    if (leading == m_leading)
        return;
    // m_leading is a QPointer, so a control already destroyed elsewhere reads as null here and is
    // skipped. Hiding it first takes it off screen at once, because deleteLater only deletes it
    // when control returns to the event loop.
    if (m_leading) {
        m_leading->hide();
        m_leading->deleteLater();
    }
    m_leading = leading;
    if (leading)
        m_leadingLayout->addWidget(leading, 0, Qt::AlignVCenter);
    m_leadingSlot->setVisible(leading != nullptr);
}

void AppBar::addActionWidget(QWidget *action)
{
    m_actions->addWidget(action, 0, Qt::AlignVCenter);
}

} // namespace framework
