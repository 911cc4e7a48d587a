/*
 * Maps a colour scheme onto Qt: fromSeed derives the whole scheme from one seed colour, palette()
 * sets each QPalette role from a scheme role and then overrides the disabled group, and blend
 * mixes two colours channel by channel into the opaque state-layer colours that both the palette
 * and the style sheet use.
 */
#include "theme.h"

namespace framework {

QColor blend(Argb base, Argb overlay, double opacity)
{
    // Rounds half up before truncating: from 20 to 220 at 0.38 gives 20 + 76 + 0.5 = 96.5, so 96;
    // alpha is dropped and the result is opaque.
    const auto mix = [&](int from, int to) { return int(from + (to - from) * opacity + 0.5); };
    return QColor(mix(redOf(base), redOf(overlay)), mix(greenOf(base), greenOf(overlay)),
                  mix(blueOf(base), blueOf(overlay)));
}

Theme Theme::fromSeed(Argb seed)
{
    return Theme{.colorScheme = ColorScheme::fromSeed(seed)};
}

QPalette Theme::palette() const
{
    const ColorScheme &c = colorScheme;
    QPalette palette;
    // setColor without a group sets the colour for every group, so the disabled overrides must
    // follow these calls.
    const auto set = [&palette](QPalette::ColorRole role, QColor color) { palette.setColor(role, color); };
    set(QPalette::Window, toQColor(c.surface));
    set(QPalette::WindowText, toQColor(c.onSurface));
    set(QPalette::Base, toQColor(c.surfaceContainerLowest));
    set(QPalette::AlternateBase, toQColor(c.surfaceContainerLow));
    set(QPalette::Text, toQColor(c.onSurface));
    set(QPalette::BrightText, toQColor(c.onPrimary));
    set(QPalette::PlaceholderText, toQColor(c.onSurfaceVariant));
    set(QPalette::Button, toQColor(c.surfaceContainerLow));
    set(QPalette::ButtonText, toQColor(c.primary));
    set(QPalette::Highlight, toQColor(c.primary));
    set(QPalette::HighlightedText, toQColor(c.onPrimary));
    set(QPalette::Link, toQColor(c.primary));
    set(QPalette::LinkVisited, toQColor(c.tertiary));
    set(QPalette::ToolTipBase, toQColor(c.inverseSurface));
    set(QPalette::ToolTipText, toQColor(c.inverseOnSurface));
    set(QPalette::Light, toQColor(c.surfaceContainerLowest));
    set(QPalette::Midlight, toQColor(c.surfaceContainerHigh));
    set(QPalette::Mid, toQColor(c.outline));
    set(QPalette::Dark, toQColor(c.outlineVariant));
    set(QPalette::Shadow, toQColor(c.shadow));
    // Disabled text is onSurface at 38% over surface, precomputed as an opaque colour instead of a
    // translucent one.
    const QColor disabledText = blend(c.surface, c.onSurface, 0.38);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(c.surfaceContainerLow));
    return palette;
}

} // namespace framework
