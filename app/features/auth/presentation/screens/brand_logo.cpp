/*
 * Draws one picture centred in the widget at the preferred width, or at the widget's width when
 * that is smaller, with the height taken from the picture's proportions. sizeHint and pictureRect
 * both derive the height as width × picture height / picture width. paintEvent draws into
 * pictureRect from a copy cached at the current pixel ratio.
 */
#include "brand_logo.h"

#include <QPainter>

#include <algorithm>

namespace login_screen {

BrandLogo::BrandLogo(QPixmap picture, int preferredWidth, QWidget *parent)
    : QWidget(parent)
    , m_picture(std::move(picture))
    , m_preferredWidth(preferredWidth)
{
    setObjectName(QStringLiteral("logo"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize BrandLogo::sizeHint() const
{
    if (m_picture.isNull())
        return QSize(m_preferredWidth, 0);
    // Example: a preferred width of 500 and a 1000×400 picture give a hint of 500×200; the integer
    // division truncates any fraction.
    return QSize(m_preferredWidth, m_preferredWidth * m_picture.height() / m_picture.width());
}

QRect BrandLogo::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    const int shownWidth = std::min(m_preferredWidth, width());
    const int shownHeight = shownWidth * m_picture.height() / m_picture.width();
    return QRect((width() - shownWidth) / 2, (height() - shownHeight) / 2, shownWidth, shownHeight);
}

void BrandLogo::paintEvent(QPaintEvent *)
{
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    // The copy is rescaled only when the target size changes, for example after a resize. Other
    // paints reuse it.
    if (m_scaled.isNull() || m_scaled.deviceIndependentSize().toSize() != target.size()) {
        m_scaled = m_picture.scaled(target.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(target.topLeft(), m_scaled);
}

} // namespace login_screen
