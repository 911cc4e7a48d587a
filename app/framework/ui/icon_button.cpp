#include "icon_button.h"

#include "material_icons.h"

namespace framework {

namespace {
constexpr int kButtonSize = 40;
constexpr int kGlyphPixels = 24;
} // namespace

// Builds a fixed 40 px tool button whose text is a 24 px Material glyph and marks it with the icon
// variant property. Its object name is the icon name plus "Button", so "menu" gives "menuButton".
// Tab-only focus means a click does not take keyboard focus.
IconButton::IconButton(const QString &iconName, const QString &accessibleDescription, QWidget *parent)
    : QToolButton(parent)
    , m_iconName(iconName)
{
    setProperty("variant", QStringLiteral("icon"));
    setObjectName(iconName + QStringLiteral("Button"));
    setAccessibleName(accessibleDescription);
    setToolTip(accessibleDescription);
    setText(MaterialIcons::glyph(iconName));
    setFont(MaterialIcons::font(kGlyphPixels));
    setFixedSize(kButtonSize, kButtonSize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

} // namespace framework
