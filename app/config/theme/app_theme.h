#pragma once

#include "framework/ui/theme/theme.h"

class AppTheme {
public:
    // A new theme on every call, generated from the brand's yellow.
    static framework::Theme getTheme();
};
