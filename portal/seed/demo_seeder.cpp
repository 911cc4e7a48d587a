/*
 * Seeds a data folder that has no users with demo accounts, catalogue sheets and pictures, flyers
 * and invoices. Each catalogue or flyer file is drawn by a demo_artwork writer straight into its
 * kind's files folder, given a preview the way uploads are, and recorded in the document store.
 * Invoices get a PDF, and an XML unless their series is NV, before their row is inserted. Any
 * failed write or duplicate demo account throws runtime_error and stops seeding.
 */
#include "seed/demo_seeder.h"

#include "auth/password_hasher.h"
#include "files/previews.h"
#include "routes/portal_services.h"
#include "seed/demo_accounts.h"
#include "seed/demo_artwork.h"

#include <QColor>
#include <QString>

#include <array>
#include <stdexcept>

namespace portal {
namespace {

struct DemoModel {
    const char *model;
    QColor accent;
};

// Five models, each seeded with a sheet PDF, a front PNG and a side JPG in its accent colour.
const std::array<DemoModel, 5> models{{{"CV-100", QColor(214, 120, 40)},
                                       {"CV-220", QColor(40, 120, 190)},
                                       {"LX-350", QColor(60, 150, 90)},
                                       {"PR-480", QColor(150, 60, 140)},
                                       {"TR-600", QColor(180, 50, 60)}}};

// Indexed by flyer number modulo 8, so flyer 1 takes the second headline and flyer 8 takes the
// first.
const std::array<const char *, 8> flyerHeadlines{
    "Ilumina tu negocio", "Ahorra energia con LED", "Temporada de ofertas", "Nuevos luminarios industriales",
    "Linea residencial", "Precios de distribuidor", "Envio sin costo", "Garantia extendida"};

void require(bool done, const std::string &what)
{
    if (!done) throw std::runtime_error("could not write demo file " + what);
}

// Files are drawn in the staging folder's place and given their previews like uploaded ones.
void addDocument(PortalServices &services, DocumentKind kind, const std::string &nombre, auto writeFile)
{
    // Files are written directly to the final folder; a preview failure throws after the file
    // already exists there, and no document row is added for it.
    const auto file = services.folder.files(kind) / nombre;
    require(writeFile(file), nombre);
    const auto preview = previewNameFor(nombre);
    require(writePreview(file, services.folder.previews(kind) / preview), preview);
    // put upserts, so a rerun after an interrupted seeding replaces existing rows instead of
    // duplicating them.
    services.documents.put(kind, {nombre, preview});
}

void seedAccounts(PortalServices &services)
{
    for (const auto &account : demoAccounts) {
        const auto created = services.users.insert({.email = std::string(account.email),
                                                    .nombre = std::string(account.nombre),
                                                    .razon = std::string(account.razon),
                                                    .rfc = std::string(account.rfc),
                                                    .role = std::string(account.role),
                                                    .passwordHash = hashPassword(std::string(account.password))});
        // insert yields nothing for an email that already exists, and seeding then stops with this
        // exception.
        if (!created) throw std::runtime_error("demo account exists already");
    }
}

void seedCatalogue(PortalServices &services)
{
    for (const auto &[model, accent] : models) {
        const QString name = QString::fromLatin1(model);
        addDocument(services, DocumentKind::ficha, std::string(model) + "_ficha_tecnica.pdf", [&](const auto &file) {
            return writeSheetPdf(file, name, QStringLiteral("Ficha tecnica"), accent);
        });
        addDocument(services, DocumentKind::imagen, std::string(model) + "_frente.png", [&](const auto &file) {
            return writeProductPicture(file, name, QStringLiteral("Vista frontal"), accent);
        });
        addDocument(services, DocumentKind::imagen, std::string(model) + "_lateral.jpg", [&](const auto &file) {
            return writeProductPicture(file, name, QStringLiteral("Vista lateral"), accent.darker(120));
        });
    }
    // These two extra sheets bring the ficha count to seven; imagen ends with ten.
    addDocument(services, DocumentKind::ficha, "CV-100_instalacion.pdf", [](const auto &file) {
        return writeSheetPdf(file, QStringLiteral("CV-100"), QStringLiteral("Instalacion"), QColor(214, 120, 40));
    });
    // A name with a blank and accents, as real catalogues have them.
    addDocument(services, DocumentKind::ficha, "LX-350 guía rápida.pdf", [](const auto &file) {
        return writeSheetPdf(file, QStringLiteral("LX-350"), QStringLiteral("Guia rapida"), QColor(60, 150, 90));
    });
}

// 25 flyers: every fifth one a PDF, the rest pictures.
void seedFlyers(PortalServices &services)
{
    for (int number = 1; number <= 25; ++number) {
        const auto headline = QString::fromUtf8(flyerHeadlines[static_cast<std::size_t>(number) % flyerHeadlines.size()]);
        // The hue steps by 37 degrees and wraps at 360, so flyer 10 gets hue 10.
        const QColor accent = QColor::fromHsv((number * 37) % 360, 170, 200);
        // Numbers below 10 get a leading zero, so flyer 7 is "flyer-07" and the names sort in
        // number order.
        const auto stem = "flyer-" + std::string(number < 10 ? "0" : "") + std::to_string(number);
        // Multiples of five become PDFs; the other odd numbers become PNG and the other even
        // numbers JPG, ten of each.
        if (number % 5 == 0) {
            addDocument(services, DocumentKind::flyer, stem + ".pdf",
                        [&](const auto &file) { return writeFlyerPdf(file, number, headline, accent); });
        } else {
            addDocument(services, DocumentKind::flyer, stem + (number % 2 ? ".png" : ".jpg"),
                        [&](const auto &file) { return writeFlyerPicture(file, number, headline, accent); });
        }
    }
}

void addInvoice(PortalServices &services, const InvoiceRecord &invoice, const QString &razon)
{
    const auto name = invoice.fileName();
    require(writeInvoicePdf(services.folder.invoices() / (name + ".pdf"), invoice, razon), name + ".pdf");
    if (invoice.cveFactu != "NV")
        require(writeInvoiceXml(services.folder.invoices() / (name + ".xml"), invoice, razon), name + ".xml");
    // The row is inserted only after its files are written, so a failed write leaves no row that
    // points at a missing file.
    services.invoices.insert(invoice);
}

// Three invoices a month for the distributor, a few for Corvantes itself; totals with cents and
// thousands, one whole amount, statuses paid and otherwise, and a series "NV" without XML.
void seedInvoices(PortalServices &services)
{
    const std::array<const char *, 5> statuses{"Pagada", "Pendiente", "Pagada", "Vencida", "Cancelada"};
    // Entries 2 and 0 of demoAccounts are the user and admin accounts, and their razon becomes the
    // receiver name.
    const QString distributor = QString::fromUtf8(demoAccounts[2].razon.data(), qsizetype(demoAccounts[2].razon.size()));
    const QString corvantes = QString::fromUtf8(demoAccounts[0].razon.data(), qsizetype(demoAccounts[0].razon.size()));
    int folio = 1001;
    for (int month = 1; month <= 12; ++month) {
        for (int index = 0; index < 3; ++index) {
            // Days fall in 3–5, 12–14 and 21–23 by index, which is valid in any month; for
            // example, month 4 and index 1 give 3 + 9 + 1 = 13.
            const int day = 3 + index * 9 + month % 3;
            // True only for index 2 of months 4, 8 and 12, so three distributor invoices use
            // series NV.
            const bool noteSeries = month % 4 == 0 && index == 2;
            char date[32];
            // Hours are 9, 12 and 15 by index, and the minutes are (month * 7) % 60, for example
            // 24 in month 12.
            std::snprintf(date, sizeof date, "2026-%02d-%02dT%02d:%02d:00", month, day, 9 + index * 3, (month * 7) % 60);
            // % binds before *, so the cents add (folio % 7) * 0.11. Month 1, index 0 and folio
            // 1001 give 480 + 1234.56 + 0 + 0 = 1714.56, and month 6, index 0 is the whole 150.00.
            const double total = month == 6 && index == 0 ? 150.0 : 480.0 + month * 1234.56 + index * 987.65 + folio % 7 * 0.11;
            // Folios run from 1001 to 1036 over the 36 invoices. The status rotates by (month +
            // index) % 5, except that month 2, index 0 gets " Pagada " with blanks around it.
            addInvoice(services,
                       {.rfc = std::string(distributorRfc),
                        .cveFactu = noteSeries ? "NV" : (index == 1 ? "B" : "A"),
                        .noFac = std::to_string(folio++),
                        .faltaFac = date,
                        .totalFac = total,
                        .statusFac = month == 2 && index == 0 ? " Pagada " : statuses[static_cast<std::size_t>(month + index) % statuses.size()]},
                       distributor);
        }
    }
    // Four invoices for the admin account's RFC, folios 509 to 512. Month 9 totals 25000 + 2792.25
    // = 27792.25; the status is paid in odd months and pending in even ones.
    for (int month = 9; month <= 12; ++month) {
        char date[32];
        std::snprintf(date, sizeof date, "2026-%02d-15T12:00:00", month);
        addInvoice(services,
                   {.rfc = std::string(corvantesRfc),
                    .cveFactu = "C",
                    .noFac = std::to_string(500 + month),
                    .faltaFac = date,
                    .totalFac = 25'000.0 + month * 310.25,
                    .statusFac = month % 2 ? "Pagada" : "Pendiente"},
                   corvantes);
    }
}

} // namespace

bool seedDemoContent(PortalServices &services)
{
    // Any existing user, demo or not, leaves the folder untouched.
    if (!services.users.isEmpty()) return false;
    // Accounts come last, so a seeding that was cut short runs again on the next start.
    seedCatalogue(services);
    seedFlyers(services);
    seedInvoices(services);
    seedAccounts(services);
    return true;
}

bool holdsDemoAccounts(PortalServices &services)
{
    // True as soon as any one demo email exists and its stored hash still verifies against the
    // listed password; a changed password or a missing account does not count.
    for (const auto &account : demoAccounts) {
        const auto user = services.users.findByEmail(std::string(account.email));
        if (user && verifyPassword(user->passwordHash, std::string(account.password))) return true;
    }
    return false;
}

} // namespace portal
