#pragma once

#include "color_scheme.h"

#include <QColor>
#include <QPalette>
#include <QString>

namespace framework {

inline QColor toQColor(Argb argb)
{
    return QColor::fromRgba(argb);
}

// `overlay` laid over `base` at the given opacity: Material's state layers (hover, press, disabled).
QColor blend(Argb base, Argb overlay, double opacity);

// Everything the widgets need to look alike: the colour roles and the app-wide switches.
struct Theme {
    ColorScheme colorScheme;
    bool useMaterial3 = true;
    bool centerAppBarTitle = false;
    QString fontFamily = QStringLiteral("Roboto");

    static Theme fromSeed(Argb seed);

    QPalette palette() const;
    QString styleSheet() const;
};

} // namespace framework
