/*
 * Derives a light colour scheme from one seed colour. Only the seed's HCT hue is used, to build
 * tonal palettes at fixed chromas, with the error palette at a fixed hue of its own. Each role is
 * then assigned a tone from one palette. For example, primary is tone 40 and onPrimary tone 100 of
 * the chroma-36 palette, and the container pair uses tones 90 and 10.
 */
#include "color_scheme.h"

#include "hct.h"
#include "tonal_palette.h"

namespace framework {

ColorScheme ColorScheme::fromSeed(Argb seed)
{
    // The seed's chroma and tone are discarded, so any two seeds with the same hue give the same
    // scheme.
    const double hue = Hct::fromArgb(seed).hue();
    const TonalPalette primary(hue, 36.0);
    const TonalPalette secondary(hue, 16.0);
    // The tertiary hue is 60 degrees on, wrapped; a seed hue of 330 gives 30.
    const TonalPalette tertiary(sanitizeDegrees(hue + 60.0), 24.0);
    const TonalPalette error(25.0, 84.0);
    const TonalPalette neutral(hue, 6.0);
    const TonalPalette neutralVariant(hue, 8.0);
    return {
        .primary = primary.tone(40),
        .onPrimary = primary.tone(100),
        .primaryContainer = primary.tone(90),
        .onPrimaryContainer = primary.tone(10),
        .secondary = secondary.tone(40),
        .onSecondary = secondary.tone(100),
        .secondaryContainer = secondary.tone(90),
        .onSecondaryContainer = secondary.tone(10),
        .tertiary = tertiary.tone(40),
        .onTertiary = tertiary.tone(100),
        .tertiaryContainer = tertiary.tone(90),
        .onTertiaryContainer = tertiary.tone(10),
        .error = error.tone(40),
        .onError = error.tone(100),
        .errorContainer = error.tone(90),
        .onErrorContainer = error.tone(10),
        .background = neutral.tone(98),
        .onBackground = neutral.tone(10),
        .surface = neutral.tone(98),
        .onSurface = neutral.tone(10),
        .surfaceVariant = neutralVariant.tone(90),
        .onSurfaceVariant = neutralVariant.tone(30),
        .surfaceContainerLowest = neutral.tone(100),
        .surfaceContainerLow = neutral.tone(96),
        .surfaceContainer = neutral.tone(94),
        .surfaceContainerHigh = neutral.tone(92),
        .surfaceContainerHighest = neutral.tone(90),
        .outline = neutralVariant.tone(50),
        .outlineVariant = neutralVariant.tone(80),
        .shadow = neutral.tone(0),
        .scrim = neutral.tone(0),
        .inverseSurface = neutral.tone(20),
        .inverseOnSurface = neutral.tone(95),
        .inversePrimary = primary.tone(80),
    };
}

} // namespace framework
