#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

namespace framework {

// The Material icon font. load() adds it to the application once; glyph() maps an icon name such
// as "logout" to its character, or gives "" for a name the font does not know.
class MaterialIcons {
public:
    static bool load();
    static QString glyph(const QString &name);
    static QFont font(int pixelSize);
    // The glyph drawn as an icon, with a paler disabled mode, for buttons that carry text too.
    static QIcon icon(const QString &name, const QColor &color, const QColor &disabledColor, int pixelSize = 18);
};

} // namespace framework
