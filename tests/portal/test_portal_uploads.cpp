/*
 * Upload tests that start one demo-seeded portal, log in with the demo account named interno, and
 * post ZIP bundles built in memory to the sheet, image and flyer upload routes. Each test then
 * reads back the listing, preview and download routes, or the data folder, to check what was kept,
 * skipped or removed. initTestCase must run first, because every slot uses portal_, http_ and
 * staffToken_. Files uploaded by one slot stay for the rest of the run.
 */
#include "bundle_builder.h"
#include "demo_logins.h"
#include "portal_http.h"
#include "portal_process.h"

#include <boost/json.hpp>

#include <QDir>
#include <QTest>

#include <memory>

using namespace portal_testing;

namespace {

// Collects the nombre field of each array item, in array order. A non-array value gives an empty
// list, while an item that is not an object with a string nombre makes boost::json throw.
QStringList namesIn(const boost::json::value &list)
{
    QStringList names;
    if (!list.is_array()) return names;
    for (const auto &item : list.as_array())
        names << QString::fromStdString(std::string(item.as_object().at("nombre").as_string()));
    return names;
}

std::string asText(const QByteArray &bytes)
{
    return bytes.toStdString();
}

} // namespace

class PortalUploadsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void uploadedSheetsAreFoundByModelWithPreviews();
    void uploadedBundlesKeepOnlyTheirKindOfFile_data();
    void uploadedBundlesKeepOnlyTheirKindOfFile();
    void uploadedFlyersJoinTheListAndDeletedOnesLeaveIt();
    void deletingAnUnknownFlyerAnswers404();
    void anUploadThatIsNoUsableZipIsRefused_data();
    void anUploadThatIsNoUsableZipIsRefused();

private:
    std::unique_ptr<PortalProcess> portal_;
    std::unique_ptr<PortalHttp> http_;
    std::string staffToken_;
};

void PortalUploadsTest::initTestCase()
{
    portal_ = std::make_unique<PortalProcess>(PortalStartOptions{.seedDemo = true, .extraArguments = {}});
    QVERIFY2(portal_->start(), qPrintable(portal_->errorString()));
    http_ = std::make_unique<PortalHttp>(portal_->port());
    const auto staff = demoLogin(QStringLiteral("interno"));
    staffToken_ = http_->tokenFor(staff.email.toStdString(), staff.password.toStdString());
    QVERIFY(!staffToken_.empty());
}

void PortalUploadsTest::uploadedSheetsAreFoundByModelWithPreviews()
{
    const auto bundle = buildBundle({{QStringLiteral("QX-710_ficha_tecnica.pdf"), makePdf(QStringLiteral("QX-710")), false},
                                     {QStringLiteral("manuales/QX-710_manual.pdf"), makePdf(QStringLiteral("Manual")), false}});
    const auto upload = http_->postForm("/corvantes/upload-zip", bundleForm("fichas.zip", asText(bundle)), staffToken_);
    QCOMPARE(upload.status, 200);

    // The lookup uses the lower-case model code and still finds the upper-case names, so the
    // search ignores case. The manual from the manuales folder is listed by its base name.
    const auto found = http_->get("/corvantes/get_fichas/qx-710", staffToken_);
    QCOMPARE(found.status, 200);
    const auto sheets = found.json();
    QCOMPARE(namesIn(sheets),
             (QStringList{QStringLiteral("QX-710_ficha_tecnica.pdf"), QStringLiteral("QX-710_manual.pdf")}));
    for (const auto &item : sheets.as_array()) {
        const std::string preview(item.as_object().at("preview").as_string());
        // The preview is fetched without a token and must start with the PNG signature bytes.
        const auto picture = http_->get("/corvantes/get_preview/" + preview);
        QCOMPARE(picture.status, 200);
        QVERIFY(QByteArray::fromStdString(picture.body).startsWith("\x89PNG"));
        const std::string nombre(item.as_object().at("nombre").as_string());
        // The sheet download with the staff token must start with the PDF header %PDF.
        QCOMPARE(http_->get("/corvantes/get_ficha/" + nombre, staffToken_).body.substr(0, 4), std::string("%PDF"));
    }
}

void PortalUploadsTest::uploadedBundlesKeepOnlyTheirKindOfFile_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("listPath");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("skipped");
    // The same mixed bundle goes to two routes; each route keeps only its own kind of file and
    // reports the others as omitted.
    QTest::newRow("images keep pictures") << QStringLiteral("/corvantes/upload-images-zip")
                                          << QStringLiteral("/corvantes/get_imagenes/QK-1")
                                          << QStringList{QStringLiteral("QK-1_frente.png")}
                                          << QStringList{QStringLiteral("QK-1_ficha.pdf"), QStringLiteral("leeme.txt")};
    QTest::newRow("sheets keep PDFs") << QStringLiteral("/corvantes/upload-zip")
                                      << QStringLiteral("/corvantes/get_fichas/QK-1")
                                      << QStringList{QStringLiteral("QK-1_ficha.pdf")}
                                      << QStringList{QStringLiteral("QK-1_frente.png"), QStringLiteral("leeme.txt")};
}

void PortalUploadsTest::uploadedBundlesKeepOnlyTheirKindOfFile()
{
    QFETCH(QString, route);
    QFETCH(QString, listPath);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, skipped);
    const auto bundle = buildBundle({{QStringLiteral("QK-1_frente.png"), makePng(), false},
                                     {QStringLiteral("QK-1_ficha.pdf"), makePdf(QStringLiteral("QK-1")), false},
                                     {QStringLiteral("leeme.txt"), QByteArray("texto"), false}});
    const auto upload = http_->postForm(route.toStdString(), bundleForm("mixto.zip", asText(bundle)), staffToken_);
    QCOMPARE(upload.status, 200);
    QCOMPARE(namesIn(http_->get(listPath.toStdString(), staffToken_).json()), kept);

    QStringList omitted;
    const auto answer = upload.json();
    // omitidos in the upload answer lists the skipped entries. It is sorted because the expected
    // lists are in byte order, where 'Q' sorts before 'l'.
    for (const auto &name : answer.as_object().at("omitidos").as_array())
        omitted << QString::fromStdString(std::string(name.as_string()));
    omitted.sort();
    QCOMPARE(omitted, skipped);
}

void PortalUploadsTest::uploadedFlyersJoinTheListAndDeletedOnesLeaveIt()
{
    // One PNG and one PDF flyer. The PDF gets a preview whose name is the PDF name plus
    // .preview.png.
    const auto bundle = buildBundle({{QStringLiteral("zz-promo.png"), makePng(300, 400), false},
                                     {QStringLiteral("zz-promo.pdf"), makePdf(QStringLiteral("Promo")), false}});
    QCOMPARE(http_->postForm("/corvantes/upload-flyers-zip", bundleForm("flyers.zip", asText(bundle)), staffToken_).status,
             200);
    const auto listed = namesIn(http_->get("/corvantes/get_flyers", staffToken_).json());
    QVERIFY(listed.contains(QStringLiteral("zz-promo.png")));
    QVERIFY(listed.contains(QStringLiteral("zz-promo.pdf")));
    QCOMPARE(http_->get("/corvantes/get_flyer_preview/zz-promo.pdf.preview.png").status, 200);

    // Deleting the PDF must remove its file, its preview and its list entry, while the PNG
    // uploaded with it stays.
    const auto removed = http_->remove("/corvantes/delete/zz-promo.pdf", staffToken_);
    QCOMPARE(removed.status, 200);
    const auto after = namesIn(http_->get("/corvantes/get_flyers", staffToken_).json());
    QVERIFY(!after.contains(QStringLiteral("zz-promo.pdf")));
    QVERIFY(after.contains(QStringLiteral("zz-promo.png")));
    QCOMPARE(http_->get("/corvantes/get_flyer/zz-promo.pdf", staffToken_).status, 404);
    QCOMPARE(http_->get("/corvantes/get_flyer_preview/zz-promo.pdf.preview.png").status, 404);
    QVERIFY(!QDir(portal_->dataDir() + QStringLiteral("/flyers")).exists(QStringLiteral("zz-promo.pdf")));
}

void PortalUploadsTest::deletingAnUnknownFlyerAnswers404()
{
    const auto answer = http_->remove("/corvantes/delete/no-existe.png", staffToken_);
    QCOMPARE(answer.status, 404);
    QVERIFY(!answer.detail().empty());
}

void PortalUploadsTest::anUploadThatIsNoUsableZipIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::newRow("not a ZIP at all") << QByteArray("esto no es un zip") << QStringLiteral("files");
    QTest::newRow("ZIP without a single wanted file")
        << buildBundle({{QStringLiteral("leeme.txt"), QByteArray("texto"), false}}) << QStringLiteral("files");
    QTest::newRow("PDF name over bytes that are no PDF")
        << buildBundle({{QStringLiteral("falso.pdf"), QByteArray("no soy un pdf"), false}}) << QStringLiteral("files");
    // A valid bundle sent under the field archivo instead of files must be refused, so the route
    // reads only the files field.
    QTest::newRow("bundle under another field name")
        << buildBundle({{QStringLiteral("bien.pdf"), makePdf(QStringLiteral("x")), false}}) << QStringLiteral("archivo");
}

void PortalUploadsTest::anUploadThatIsNoUsableZipIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    const auto before = QDir(portal_->dataDir() + QStringLiteral("/fichas")).entryList(QDir::Files);
    // The form is built by hand instead of with bundleForm, so the field name can vary per row.
    const auto answer = http_->postForm(
        "/corvantes/upload-zip", {{field.toStdString(), asText(bytes), "bundle.zip", "application/octet-stream"}},
        staffToken_);
    QCOMPARE(answer.status, 400);
    QVERIFY(!answer.detail().empty());
    // After a refusal the fichas folder listing must be unchanged and tmp must be empty.
    QCOMPARE(QDir(portal_->dataDir() + QStringLiteral("/fichas")).entryList(QDir::Files), before);
    QVERIFY(QDir(portal_->dataDir() + QStringLiteral("/tmp")).isEmpty());
}

QTEST_MAIN(PortalUploadsTest)
#include "test_portal_uploads.moc"
