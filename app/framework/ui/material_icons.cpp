/*
 * Loads the Material icon font from a fixed system path and maps icon names to code points. The
 * map starts from a built-in table, and entries parsed from the font package's SCSS variables file
 * extend or override it when the file can be read; it is built once, on the first glyph call.
 * font, and through it icon, call load first, so callers need not load the font themselves.
 */
#include "material_icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

namespace framework {

namespace {
const QString kFamily = QStringLiteral("Material Icons");
const QString kFontFile = QStringLiteral(
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
// The package's name-to-code-point map, as SCSS: `"home": e88a,`.
const QString kCodePointFile = QStringLiteral(
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss");

QHash<QString, char32_t> loadCodePoints()
{
    // The icons this application uses, so they resolve even where the package's map is missing.
    QHash<QString, char32_t> codePoints{
        {"home", 0xe88a},           {"mail", 0xe158},   {"lock", 0xe897},
        {"logout", 0xe9ba},         {"upload_file", 0xe9fc},
        {"upload", 0xf09b},         {"group", 0xe7ef},  {"person_add_alt", 0xea4d},
        {"arrow_forward_ios", 0xe5e1}, {"menu", 0xe5d2}, {"arrow_back", 0xe5c4},
        {"download", 0xf090},       {"search", 0xe8b6}, {"delete", 0xe872},
        {"edit", 0xe3c9},           {"settings", 0xe8b8}, {"picture_as_pdf", 0xe415},
        {"code", 0xe86f},           {"visibility", 0xe8f4}, {"visibility_off", 0xe8f5},
        {"close", 0xe5cd},          {"arrow_drop_down", 0xe5c5},
    };
    QFile file(kCodePointFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Matches a quoted lowercase name, a colon and a hex number, so "home": e88a gives the
        // name home and 0xe88a; insert replaces any built-in value with the same name.
        static const QRegularExpression entry(QStringLiteral("\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-f]+)"));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = entry.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            codePoints.insert(match.captured(1), char32_t(match.captured(2).toUInt(nullptr, 16)));
        }
    }
    return codePoints;
}
} // namespace

bool MaterialIcons::load()
{
    // Evaluated once: true when the font file was added, or when a family of that name is already
    // installed; later calls return the stored result without trying again.
    static const bool loaded = QFontDatabase::addApplicationFont(kFontFile) >= 0
        || QFontDatabase::families().contains(kFamily);
    return loaded;
}

QString MaterialIcons::glyph(const QString &name)
{
    static const QHash<QString, char32_t> codePoints = loadCodePoints();
    const auto found = codePoints.constFind(name);
    // Unknown names give an empty string, which draws nothing.
    if (found == codePoints.cend())
        return {};
    const char32_t codePoint = *found;
    return QString::fromUcs4(&codePoint, 1);
}

QFont MaterialIcons::font(int pixelSize)
{
    load();
    QFont font(kFamily);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QIcon MaterialIcons::icon(const QString &name, const QColor &color, const QColor &disabledColor, int pixelSize)
{
    // Pixmaps are drawn at the device pixel ratio so icons stay sharp on high-density screens;
    // without an application object the ratio is 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const auto draw = [&](const QColor &ink) {
        QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setFont(font(pixelSize));
        painter.setPen(ink);
        painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyph(name));
        return pixmap;
    };
    QIcon icon;
    // One pixmap per mode, so Qt shows the pale pixmap when the button is disabled instead of
    // deriving a disabled look from the normal pixmap.
    icon.addPixmap(draw(color), QIcon::Normal);
    icon.addPixmap(draw(disabledColor), QIcon::Disabled);
    return icon;
}

} // namespace framework
