#pragma once

#include "theme/theme.h"

class QApplication;

namespace framework {

// Makes `theme` the look of the whole application: Fusion style, our palette (whatever the
// desktop's light or dark setting), the type face, the style sheet and the icon font.
void applyTheme(QApplication &application, const Theme &theme);

// The theme last applied; painted widgets take their colours from it. Before any theme is
// applied it is the Material baseline.
const Theme &currentTheme();

} // namespace framework
