#pragma once

#include <QColor>
#include <QString>

#include <filesystem>

namespace portal {

struct InvoiceRecord;

// Our own demo artwork, drawn at seeding time; every file is written whole or not at all.

// A one-page technical sheet of a product model.
bool writeSheetPdf(const std::filesystem::path &target, const QString &model, const QString &title, const QColor &accent);
// A product photo stand-in: a luminaire drawn on a gradient.
bool writeProductPicture(const std::filesystem::path &target, const QString &model, const QString &view,
                         const QColor &accent);
// A promotional flyer, as a picture or as a one-page PDF.
bool writeFlyerPicture(const std::filesystem::path &target, int number, const QString &headline, const QColor &accent);
bool writeFlyerPdf(const std::filesystem::path &target, int number, const QString &headline, const QColor &accent);
// The printable invoice and its XML.
bool writeInvoicePdf(const std::filesystem::path &target, const InvoiceRecord &invoice, const QString &razon);
bool writeInvoiceXml(const std::filesystem::path &target, const InvoiceRecord &invoice, const QString &razon);

} // namespace portal
