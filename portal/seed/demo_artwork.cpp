/*
 * Draws the demo seeding artwork with Qt: one-page letter PDFs for sheets, flyers and invoices,
 * 800x600 or 600x800 pictures for products and flyers, and a short invoice XML. Shared helpers
 * paint a gradient background, a stylised pendant lamp and wrapped text. Every writer goes through
 * QSaveFile, so a target is replaced only when commit succeeds, and a failed draw or write leaves
 * any earlier file untouched.
 */
#include "seed/demo_artwork.h"

#include "store/invoice_store.h"

#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QSaveFile>
#include <QTextStream>

namespace portal {
namespace {

// Letter paper in points: the PDF writers below draw at 72 units per inch.
constexpr QSizeF letter(612, 792);

QString qtPath(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

// A pendant luminaire: cord, shade and a glow under it.
void drawLuminaire(QPainter &painter, const QRectF &area, const QColor &accent)
{
    // All geometry is proportional to the area. The cord runs from the top centre down to 35%, and
    // the shade is a trapezoid from 35% to 65% whose top is 36% and whose bottom is all of a width
    // equal to 60% of the area. For a 460x460 area the shade spans 161 to 299 below the top and is
    // 276 wide at its rim. save and restore keep the caller's pen, brush and hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF top(area.center().x(), area.top());
    const double width = area.width() * 0.6;
    const double shadeTop = area.top() + area.height() * 0.35;
    const double shadeBottom = area.top() + area.height() * 0.65;

    // The glow fades from a warm, mostly opaque tint to full transparency at 45% of the area
    // height, which is also the ellipse's horizontal radius.
    QRadialGradient glow(QPointF(top.x(), shadeBottom), area.height() * 0.45);
    glow.setColorAt(0, QColor(255, 244, 200, 220));
    glow.setColorAt(1, QColor(255, 244, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(top.x(), shadeBottom), area.height() * 0.45, area.height() * 0.35);

    // The line width scales with the area but never drops below one unit; a width of 460 gives
    // about 3.07.
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, area.width() / 150)));
    painter.drawLine(top, QPointF(top.x(), shadeTop));

    QPainterPath shade;
    shade.moveTo(top.x() - width * 0.18, shadeTop);
    shade.lineTo(top.x() + width * 0.18, shadeTop);
    shade.lineTo(top.x() + width / 2, shadeBottom);
    shade.lineTo(top.x() - width / 2, shadeBottom);
    shade.closeSubpath();
    // A horizontal gradient with darker edges and the plain accent in the middle gives the shade a
    // metallic look.
    QLinearGradient metal(area.left(), 0, area.right(), 0);
    metal.setColorAt(0, accent.darker(160));
    metal.setColorAt(0.5, accent);
    metal.setColorAt(1, accent.darker(180));
    painter.setBrush(metal);
    painter.drawPath(shade);

    painter.setBrush(QColor(255, 250, 225));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(top.x(), shadeBottom), width * 0.12, width * 0.06);
    painter.restore();
}

void fillBackground(QPainter &painter, const QRectF &area, const QColor &accent)
{
    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, accent.lighter(185));
    background.setColorAt(1, accent.lighter(120));
    painter.fillRect(area, background);
}

void drawText(QPainter &painter, const QRectF &area, const QString &text, double pointSize, bool bold,
              const QColor &color, int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    // Each call sets a fresh font and pen, so no text style carries over from an earlier call.
    QFont font(QStringLiteral("Roboto"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(area, flags, text);
}

// Runs `draw` on a painter over a one-page letter PDF saved atomically at `target`.
template <typename Draw>
bool writePdf(const std::filesystem::path &target, const QString &title, Draw draw)
{
    QSaveFile file(qtPath(target));
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The inner scope matters: the painter and the writer are destroyed, which finishes the
        // PDF, before commit runs.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("corvantes-portal"));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // With zero margins and 72 units per inch, painter coordinates are letter points that
        // match the letter constant.
        writer.setResolution(72);
        QPainter painter(&writer);
        // Returning here skips commit, so QSaveFile discards its temporary file and the target
        // stays unchanged.
        if (!painter.isActive()) return false;
        draw(painter);
    }
    return file.commit();
}

bool saveImage(const QImage &image, const std::filesystem::path &target)
{
    QSaveFile file(qtPath(target));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The format follows the lowercased extension: ".png" and ".PNG" give PNG, and anything else
    // gives JPEG at quality 90.
    const auto extension = QString::fromStdString(target.extension().string()).toLower();
    const char *format = extension == QStringLiteral(".png") ? "PNG" : "JPEG";
    return image.save(&file, format, 90) && file.commit();
}

QString money(double amount)
{
    // Two fixed decimals with the Mexican Spanish locale's digit grouping, prefixed by "$ ".
    return QStringLiteral("$ ") + QLocale(QLocale::Spanish, QLocale::Mexico).toString(amount, 'f', 2);
}

} // namespace

bool writeSheetPdf(const std::filesystem::path &target, const QString &model, const QString &title, const QColor &accent)
{
    return writePdf(target, model + QStringLiteral(" - ") + title, [&](QPainter &painter) {
        // A 110-point header band spans the full width, and the lamp is drawn over a 260x300
        // tinted panel on the left.
        painter.fillRect(QRectF(0, 0, letter.width(), 110), accent.darker(130));
        drawText(painter, QRectF(40, 30, 530, 40), QStringLiteral("Corvantes Iluminacion"), 14, false, Qt::white);
        drawText(painter, QRectF(40, 55, 530, 50), model + QStringLiteral("  ") + title, 24, true, Qt::white);
        fillBackground(painter, QRectF(40, 140, 260, 300), accent);
        drawLuminaire(painter, QRectF(40, 150, 260, 280), accent);

        // The first two figures come from the model name's length: "CV-100" has 6 characters,
        // giving 12 + 18 = 30 W and 900 + 660 = 1560 lm.
        const QStringList rows{QStringLiteral("Potencia: %1 W").arg(12 + model.size() * 3),
                               QStringLiteral("Flujo luminoso: %1 lm").arg(900 + model.size() * 110),
                               QStringLiteral("Temperatura de color: 3000 K / 4000 K"),
                               QStringLiteral("Tension: 100-277 V~ 50/60 Hz"),
                               QStringLiteral("Indice de reproduccion cromatica: > 80"),
                               QStringLiteral("Vida util: 50 000 h"), QStringLiteral("Grado de proteccion: IP20")};
        // Rows start level with the lamp at y 150 and are 40 apart, each with a rule 30 below it,
        // so seven rows end at 420, above the paragraph at 470.
        double y = 150;
        for (const auto &row : rows) {
            drawText(painter, QRectF(320, y, 260, 30), row, 11, false, QColor(40, 40, 40));
            painter.setPen(QColor(200, 200, 200));
            painter.drawLine(QPointF(320, y + 30), QPointF(572, y + 30));
            y += 40;
        }
        drawText(painter, QRectF(40, 470, 530, 200),
                 QStringLiteral("Luminario para interiores de uso comercial. Instalacion suspendida con cable de "
                                "acero ajustable. Consulte el manual de instalacion antes de conectar."),
                 11, false, QColor(60, 60, 60));
        drawText(painter, QRectF(40, 740, 530, 30), QStringLiteral("Documento de demostracion"), 9, false,
                 QColor(120, 120, 120));
    });
}

bool writeProductPicture(const std::filesystem::path &target, const QString &model, const QString &view,
                         const QColor &accent)
{
    // RGB32 has no alpha channel, and the gradient fills the whole image before anything else is
    // drawn.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    fillBackground(painter, image.rect(), accent);
    drawLuminaire(painter, QRectF(170, 40, 460, 460), accent);
    drawText(painter, QRectF(30, 515, 740, 60), model + QStringLiteral(" - ") + view, 24, true,
             accent.darker(250), Qt::AlignLeft | Qt::AlignVCenter);
    // The painter has to end before saving so that the image holds every stroke.
    painter.end();
    return saveImage(image, target);
}

bool writeFlyerPicture(const std::filesystem::path &target, int number, const QString &headline, const QColor &accent)
{
    QImage image(600, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    fillBackground(painter, image.rect(), accent);
    painter.fillRect(QRectF(0, 0, 600, 175), accent.darker(140));
    drawText(painter, QRectF(35, 25, 530, 140), headline, 30, true, Qt::white);
    drawLuminaire(painter, QRectF(100, 200, 400, 430), accent);
    // The number is padded to two digits, so flyer 5 reads "05".
    drawText(painter, QRectF(35, 665, 530, 100),
             QStringLiteral("Promocion %1 - valida con su distribuidor Corvantes").arg(number, 2, 10, QLatin1Char('0')),
             15, false, accent.darker(260));
    painter.end();
    return saveImage(image, target);
}

bool writeFlyerPdf(const std::filesystem::path &target, int number, const QString &headline, const QColor &accent)
{
    return writePdf(target, headline, [&](QPainter &painter) {
        fillBackground(painter, QRectF(QPointF(0, 0), letter), accent);
        painter.fillRect(QRectF(0, 0, letter.width(), 170), accent.darker(140));
        drawText(painter, QRectF(40, 30, 530, 130), headline, 30, true, Qt::white);
        // The lamp is centred on the page: 106 + 400 / 2 = 306, the middle of the 612-point width.
        drawLuminaire(painter, QRectF(106, 200, 400, 420), accent);
        drawText(painter, QRectF(40, 680, 530, 80),
                 QStringLiteral("Promocion %1 - valida con su distribuidor Corvantes").arg(number, 2, 10, QLatin1Char('0')),
                 14, false, accent.darker(260));
    });
}

bool writeInvoicePdf(const std::filesystem::path &target, const InvoiceRecord &invoice, const QString &razon)
{
    const auto name = QString::fromStdString(invoice.fileName());
    return writePdf(target, QStringLiteral("Factura ") + name, [&](QPainter &painter) {
        const QColor ink(40, 40, 40);
        painter.fillRect(QRectF(0, 0, letter.width(), 90), QColor(30, 70, 120));
        drawText(painter, QRectF(40, 25, 530, 50), QStringLiteral("Factura ") + name, 24, true, Qt::white);
        // The status is trimmed for display, so a stored " Pagada " prints as "Pagada".
        const QStringList lines{
            QStringLiteral("Emisor: Corvantes Iluminacion SA de CV (CIL990101AB1)"),
            QStringLiteral("Receptor: %1 (%2)").arg(razon, QString::fromStdString(invoice.rfc)),
            QStringLiteral("Fecha: %1").arg(QString::fromStdString(invoice.faltaFac)),
            QStringLiteral("Serie: %1   Folio: %2")
                .arg(QString::fromStdString(invoice.cveFactu), QString::fromStdString(invoice.noFac)),
            QStringLiteral("Estado: %1").arg(QString::fromStdString(invoice.statusFac).trimmed()),
            QStringLiteral("Total: %1 MXN").arg(money(invoice.totalFac))};
        double y = 120;
        for (const auto &line : lines) {
            drawText(painter, QRectF(40, y, 530, 24), line, 12, false, ink);
            y += 30;
        }
        drawText(painter, QRectF(40, 740, 530, 30), QStringLiteral("Documento de demostracion sin validez fiscal"),
                 9, false, QColor(120, 120, 120));
    });
}

bool writeInvoiceXml(const std::filesystem::path &target, const InvoiceRecord &invoice, const QString &razon)
{
    QSaveFile file(qtPath(target));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QTextStream xml(&file);
    // Serie, Folio, the receiver's Rfc and razon are escaped with toHtmlEscaped for use inside
    // quoted attributes. The total uses QString::number, so it has two decimals and no grouping,
    // for example 1714.56.
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<Comprobante Version=\"4.0\" Serie=\"" << QString::fromStdString(invoice.cveFactu).toHtmlEscaped()
        << "\" Folio=\"" << QString::fromStdString(invoice.noFac).toHtmlEscaped() << "\" Fecha=\""
        << QString::fromStdString(invoice.faltaFac) << "\" Total=\"" << QString::number(invoice.totalFac, 'f', 2)
        << "\" Moneda=\"MXN\">\n"
        << "  <Emisor Rfc=\"CIL990101AB1\" Nombre=\"Corvantes Iluminacion SA de CV\"/>\n"
        << "  <Receptor Rfc=\"" << QString::fromStdString(invoice.rfc).toHtmlEscaped() << "\" Nombre=\""
        << razon.toHtmlEscaped() << "\"/>\n"
        << "</Comprobante>\n";
    // Flushing first makes the stream status reflect every write; a failed stream skips commit and
    // leaves the target as it was.
    xml.flush();
    return xml.status() == QTextStream::Ok && file.commit();
}

} // namespace portal
