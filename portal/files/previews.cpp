/*
 * Draws a preview PNG at most 480 pixels on a side, from a PDF's first page through Poppler or
 * from a picture through Qt's image reader, chosen by the source's extension. Both paths yield a
 * QImage that is null on any failure, and savePng turns a null image into false before opening any
 * file.
 */
#include "files/previews.h"

#include <poppler-qt6.h>

#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

namespace portal {
namespace {

constexpr int previewEdge = 480;
// Pictures larger than this many pixels are refused rather than decoded.
constexpr qint64 maxSourcePixels = 120'000'000;

QString qtPath(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

bool savePng(const QImage &image, const std::filesystem::path &target)
{
    if (image.isNull()) return false;
    // QSaveFile only replaces the target on commit, so a failed save leaves an earlier preview
    // untouched.
    QSaveFile file(qtPath(target));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Fits within 480 by 480 keeping the aspect ratio: a 2000 by 1000 picture becomes 480 by 240.
    const auto scaled = image.scaled(previewEdge, previewEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.save(&file, "PNG") && file.commit();
}

QImage firstPdfPage(const std::filesystem::path &pdf)
{
    const auto document = Poppler::Document::load(qtPath(pdf));
    if (!document || document->isLocked() || document->numPages() < 1) return {};
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const auto page = document->page(0);
    if (!page) return {};
    const QSizeF points = page->pageSizeF();
    const double longest = std::max(points.width(), points.height());
    if (longest <= 0) return {};
    // Points are 1/72 inch, so a page 842 points tall renders at 72 × 480 / 842, about 41 dpi, and
    // comes out about 480 pixels tall.
    const double dpi = 72.0 * previewEdge / longest;
    return page->renderToImage(dpi, dpi);
}

QImage picture(const std::filesystem::path &file)
{
    QImageReader reader(qtPath(file));
    const QSize size = reader.size();
    // The size comes from the header before decoding; the 64-bit product keeps 50000 by 50000 from
    // overflowing int.
    if (!size.isValid() || qint64(size.width()) * size.height() > maxSourcePixels) return {};
    return reader.read();
}

} // namespace

bool writePreview(const std::filesystem::path &source, const std::filesystem::path &preview)
{
    auto extension = source.extension().string();
    for (auto &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".pdf") return savePng(firstPdfPage(source), preview);
    return savePng(picture(source), preview);
}

} // namespace portal
