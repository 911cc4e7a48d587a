// corvantes-artwork <out-dir>: draws every picture the client ships and writes them as PNG files.

#include "artwork.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

#include "drawing_helpers.h"

namespace {

// One output file: its name and the function that draws its image.
struct Picture {
    const char *fileName;
    QImage (*draw)();
};

// Pictures are drawn and written in this order; the first failure stops the run.
constexpr Picture pictures[] = {
    {"mirel.png", drawBrandLogo},
    {"fondo_login.png", drawLoginBackground},
    {"portada_negra.png", drawCoverBanner},
    {"fondo_textura.png", drawTextureBackground},
    {"fichas.png", drawSheetTile},
    {"producto.png", drawProductTile},
    {"promo.png", drawPromoTile},
    {"documentos.png", drawInvoiceTile},
    {"no-image.png", drawMissingPicture},
};

// Written through a temporary file, so an interrupted run never leaves half a picture behind.
bool savePng(const QImage &image, const QString &path, QTextStream &err)
{
    // QSaveFile writes to a temporary file and only commit() puts it in place; cancelWriting()
    // discards it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    QImageWriter writer(&file, "png");
    writer.setQuality(0);  // PNG is lossless: 0 asks for the strongest compression
    if (!writer.write(image)) {
        err << "cannot encode " << path << ": " << writer.errorString() << '\n';
        file.cancelWriting();
        return false;
    }
    // A failed commit returns false without a message of its own.
    return file.commit();
}

}  // namespace

int main(int argc, char *argv[])
{
    // The pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is set to offscreen only when the caller has not chosen one.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments();
    // Exactly one argument after the program name; anything else exits with status 2.
    if (arguments.size() != 2) {
        err << "usage: corvantes-artwork <out-dir>\n";
        return 2;
    }
    const QDir outDir(arguments.at(1));
    // mkpath creates the directory and any parents; one that already exists counts as success.
    if (!outDir.mkpath(QStringLiteral("."))) {
        err << "cannot create " << outDir.path() << '\n';
        return 1;
    }

    // QFontInfo reports the family actually matched, so a missing Roboto is detected; it only
    // warns and drawing continues.
    const QFontInfo resolved(robotoFont(20, QFont::Normal));
    if (resolved.family() != QLatin1String("Roboto"))
        err << "warning: Roboto is not installed, lettering falls back to " << resolved.family()
            << '\n';

    for (const Picture &picture : pictures) {
        const QString path = outDir.filePath(QString::fromLatin1(picture.fileName));
        const QImage image = picture.draw();
        if (!savePng(image, path, err))
            return 1;
        out << path << "  " << image.width() << 'x' << image.height() << '\n';
    }
    return 0;
}
