/*
 * Keeps the last applied theme in a function-local static and applies it to the whole application
 * through Qt's style, palette, font and style sheet. When no theme has been applied, currentTheme
 * builds one from the baseline seed and stores it, so later calls return that same theme until
 * applyTheme replaces it.
 */
#include "apply_theme.h"

#include "material_icons.h"

#include <QApplication>
#include <QStyleFactory>

#include <optional>

namespace framework {

namespace {
constexpr Argb kBaselineSeed = 0xFF6750A4;
constexpr int kBodyPixelSize = 14;

std::optional<Theme> &appliedTheme()
{
    static std::optional<Theme> theme;
    return theme;
}
} // namespace

void applyTheme(QApplication &application, const Theme &theme)
{
    appliedTheme() = theme;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(theme.palette());
    QFont font(theme.fontFamily);
    font.setPixelSize(kBodyPixelSize);
    QApplication::setFont(font);
    MaterialIcons::load();
    application.setStyleSheet(theme.styleSheet());
}

const Theme &currentTheme()
{
    std::optional<Theme> &theme = appliedTheme();
    if (!theme)
        theme = Theme::fromSeed(kBaselineSeed);
    return *theme;
}

} // namespace framework
