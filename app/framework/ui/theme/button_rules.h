#pragma once

#include <QColor>
#include <QString>

namespace framework {

struct ButtonLook {
    QColor background;
    QColor foreground;
    QColor disabledBackground;
    QColor disabledForeground;
    int cornerRadius = 20;
    int fontWeight = 500;
};

// Style sheet rules of a Material button with its hover, press and disabled layers.
QString buttonRules(const QString &selector, const ButtonLook &look);

} // namespace framework
