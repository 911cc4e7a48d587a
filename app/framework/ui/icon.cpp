#include "icon.h"

#include "material_icons.h"

namespace framework {

// Shows one Material icon as a fixed square label whose text is the icon's glyph, drawn in the
// icon font at the given pixel size.
Icon::Icon(const QString &iconName, int pixelSize, QWidget *parent)
    : QLabel(MaterialIcons::glyph(iconName), parent)
    , m_iconName(iconName)
{
    setFont(MaterialIcons::font(pixelSize));
    setAlignment(Qt::AlignCenter);
    setFixedSize(pixelSize, pixelSize);
    setAccessibleName(iconName);
}

} // namespace framework
