/*
 * Derives the application theme from one fixed seed colour, anew on each call.
 */
#include "app_theme.h"

namespace {
constexpr framework::Argb kSeedColor = 0xFFFFFF00;
}

framework::Theme AppTheme::getTheme()
{
    return framework::Theme::fromSeed(kSeedColor);
}
