/*
 * Implements the push button shared by the Material button variants: the variant string becomes a
 * property, and the label becomes its object name and accessible name. setColors replaces the
 * theme's look with a style sheet local to this button and remembers its foreground. The optional
 * icon is redrawn in the current foreground whenever the icon name or the colours change.
 */
#include "material_button.h"

#include "apply_theme.h"
#include "material_icons.h"
#include "theme/button_rules.h"

namespace framework {

MaterialButton::MaterialButton(const QString &variant, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_variant(variant)
{
    setProperty("variant", variant);
    setObjectName(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
}

void MaterialButton::setIconName(const QString &iconName)
{
    m_iconName = iconName;
    refreshIcon();
}

void MaterialButton::setColors(const QColor &background, const QColor &foreground, int cornerRadius, bool bold)
{
    const ColorScheme &scheme = currentTheme().colorScheme;
    m_customForeground = foreground;
    setStyleSheet(buttonRules(QStringLiteral("QPushButton"),
                              {background, foreground, blend(scheme.surface, scheme.onSurface, 0.12),
                               blend(scheme.surface, scheme.onSurface, 0.38), cornerRadius, bold ? 700 : 500}));
    refreshIcon();
}

QColor MaterialButton::foreground() const
{
    // A foreground set through setColors wins. Otherwise the filled and tonal variants use their
    // matching on-colours, and every other variant uses the primary colour.
    if (m_customForeground.isValid())
        return m_customForeground;
    const ColorScheme &scheme = currentTheme().colorScheme;
    if (m_variant == QLatin1String("filled"))
        return toQColor(scheme.onPrimary);
    if (m_variant == QLatin1String("tonal"))
        return toQColor(scheme.onSecondaryContainer);
    return toQColor(scheme.primary);
}

void MaterialButton::refreshIcon()
{
    if (m_iconName.isEmpty())
        return;
    const ColorScheme &scheme = currentTheme().colorScheme;
    setIcon(MaterialIcons::icon(m_iconName, foreground(), blend(scheme.surface, scheme.onSurface, 0.38)));
    setIconSize(QSize(18, 18));
}

} // namespace framework
