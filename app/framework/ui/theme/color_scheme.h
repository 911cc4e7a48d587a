#pragma once

#include "color_utils.h"

namespace framework {

// The Material 3 colour roles of a light theme.
struct ColorScheme {
    Argb primary;
    Argb onPrimary;
    Argb primaryContainer;
    Argb onPrimaryContainer;
    Argb secondary;
    Argb onSecondary;
    Argb secondaryContainer;
    Argb onSecondaryContainer;
    Argb tertiary;
    Argb onTertiary;
    Argb tertiaryContainer;
    Argb onTertiaryContainer;
    Argb error;
    Argb onError;
    Argb errorContainer;
    Argb onErrorContainer;
    Argb background;
    Argb onBackground;
    Argb surface;
    Argb onSurface;
    Argb surfaceVariant;
    Argb onSurfaceVariant;
    Argb surfaceContainerLowest;
    Argb surfaceContainerLow;
    Argb surfaceContainer;
    Argb surfaceContainerHigh;
    Argb surfaceContainerHighest;
    Argb outline;
    Argb outlineVariant;
    Argb shadow;
    Argb scrim;
    Argb inverseSurface;
    Argb inverseOnSurface;
    Argb inversePrimary;

    // The "tonal spot" scheme: a calm primary at the seed's hue, a muted secondary, a tertiary
    // turned 60 degrees, near-grey neutrals tinted by the seed, at standard contrast.
    static ColorScheme fromSeed(Argb seed);
};

} // namespace framework
