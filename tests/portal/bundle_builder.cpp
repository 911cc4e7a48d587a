/*
 * Builds test inputs in memory: a ZIP bundle from named entries, a one-page PDF showing some text,
 * and a solid-colour PNG. Each function writes into a QBuffer and returns its bytes, so nothing
 * touches disk. buildBundle returns an empty array when the archive or any entry fails to open.
 */
#include "bundle_builder.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace portal_testing {

QByteArray buildBundle(const QList<BundleEntry> &entries)
{
    QBuffer buffer;
    {
        QuaZip archive(&buffer);
        if (!archive.open(QuaZip::mdCreate)) return {};
        for (const auto &entry : entries) {
            QuaZipNewInfo info(entry.name);
            // The high 16 bits of a ZIP entry's external attributes carry a Unix mode; 0120777 is
            // the symbolic-link type with every permission bit set.
            if (entry.symbolicLink) info.externalAttr = quint32(0120777) << 16;
            QuaZipFile file(&archive);
            if (!file.open(QIODevice::WriteOnly, info)) return {};
            file.write(entry.content);
            file.close();
        }
        // Closing writes the archive's central directory, so the buffer only holds a readable ZIP
        // after this call.
        archive.close();
    }
    return buffer.data();
}

QByteArray makePdf(const QString &text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and writer must end before the buffer is read; leaving this scope finishes
        // the page and the PDF.
        QPdfWriter writer(&buffer);
        // At 72 dots per inch, the point (72, 72) sits one inch in from the page's top-left
        // corner.
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.drawText(QPointF(72, 72), text);
    }
    return buffer.data();
}

QByteArray makePng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace portal_testing
