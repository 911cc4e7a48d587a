/*
 * Drives one seeded portal process over HTTP and checks that its routes answer what the demo data
 * holds: login sessions and failures, document searches, flyer paging, invoice lists and
 * downloads, and the admin account routes. initTestCase starts the portal and signs in the demo
 * user and admin once; every test shares that process and those tokens, so the account test
 * deletes what it creates. Expected counts and names, such as 25 flyers or 36 invoices, are those
 * of the demo seed. Answers are checked by JSON kind with hasShape before fields are read with
 * text.
 */
#include "demo_logins.h"
#include "portal_http.h"
#include "portal_process.h"

#include <boost/json.hpp>

#include <QTest>

#include <memory>

using namespace portal_testing;

namespace {

// Every key of `keys` is present with the JSON kind given beside it, and nothing is null.
bool hasShape(const boost::json::value &value, const std::vector<std::pair<std::string, boost::json::kind>> &keys)
{
    // A non-object, such as the null that json() gives for a non-JSON body, never has the shape.
    if (!value.is_object()) return false;
    for (const auto &[key, kind] : keys) {
        const auto *member = value.as_object().if_contains(key);
        // Each listed key must match its kind exactly, so a total sent as an integer fails a
        // double_ check; keys not listed are ignored.
        if (!member || member->kind() != kind) return false;
    }
    return true;
}

// Name and preview path, which every search and flyer item carries.
const std::vector<std::pair<std::string, boost::json::kind>> documentShape{
    {"nombre", boost::json::kind::string}, {"preview", boost::json::kind::string}};

std::string text(const boost::json::value &object, const char *key)
{
    // Reads a string member without checks of its own; call it only where the key is known to be a
    // string, as after hasShape.
    return std::string(object.as_object().at(key).as_string());
}

} // namespace

class PortalRoutesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests; a failed start stops the run with the portal's error text.
    void initTestCase();
    void loginAnswersTheSessionOfEachRole_data();
    void loginAnswersTheSessionOfEachRole();
    void loginWithWrongCredentialsAnswers401WithDetail_data();
    void loginWithWrongCredentialsAnswers401WithDetail();
    void searchesListNameAndPreviewOfEveryMatch_data();
    void searchesListNameAndPreviewOfEveryMatch();
    void flyerPagesHoldTenFlyersUntilTheListEnds_data();
    void flyerPagesHoldTenFlyersUntilTheListEnds();
    void flyerListWithoutPagingHoldsAllFlyers();
    void invoicesAreListedByMonthWithRealTotals_data();
    void invoicesAreListedByMonthWithRealTotals();
    void downloadsAnswerTheFilesBytes_data();
    void downloadsAnswerTheFilesBytes();
    void noteSeriesInvoiceHasNoXml();
    void usersListShowsEveryAccountWithItsDates();
    void createdAccountCanLogInAndBeReadUpdatedAndDeleted();
    void creatingAnAccountWithATakenEmailIsRefused();

private:
    // Shared by every test: the process, a client on its port, and the tokens of the demo user and
    // admin.
    std::unique_ptr<PortalProcess> portal_;
    std::unique_ptr<PortalHttp> http_;
    std::string userToken_;
    std::string adminToken_;
};

void PortalRoutesTest::initTestCase()
{
    portal_ = std::make_unique<PortalProcess>(PortalStartOptions{.seedDemo = true, .extraArguments = {}});
    QVERIFY2(portal_->start(), qPrintable(portal_->errorString()));
    http_ = std::make_unique<PortalHttp>(portal_->port());
    // Tokens come from the real login route, so the checks below fail if either demo account
    // cannot sign in.
    const auto user = demoLogin(QStringLiteral("user"));
    const auto admin = demoLogin(QStringLiteral("admin"));
    userToken_ = http_->tokenFor(user.email.toStdString(), user.password.toStdString());
    adminToken_ = http_->tokenFor(admin.email.toStdString(), admin.password.toStdString());
    QVERIFY(!userToken_.empty());
    QVERIFY(!adminToken_.empty());
}

void PortalRoutesTest::loginAnswersTheSessionOfEachRole_data()
{
    QTest::addColumn<QString>("role");
    // One row per demo account, named by its role, so every seeded role is tried.
    for (const auto &login : demoLogins()) QTest::newRow(qPrintable(login.role)) << login.role;
}

void PortalRoutesTest::loginAnswersTheSessionOfEachRole()
{
    QFETCH(QString, role);
    const auto login = demoLogin(role);
    const auto answer = http_->login(login.email.toStdString(), login.password.toStdString());
    QCOMPARE(answer.status, 200);
    const auto json = answer.json();
    using boost::json::kind;
    // Fails with the raw body printed if any field is absent or of another JSON kind; idUsuario
    // must be an integer.
    QVERIFY2(hasShape(json, {{"idUsuario", kind::int64},
                             {"email", kind::string},
                             {"nombre", kind::string},
                             {"fecha_alta", kind::string},
                             {"fecha_mod", kind::string},
                             {"role", kind::string},
                             {"token", kind::string},
                             {"razon", kind::string},
                             {"rfc", kind::string}}),
             answer.body.c_str());
    // Role, razon and rfc must equal the seed's values for this account; the token is checked only
    // by its length.
    QCOMPARE(QString::fromStdString(text(json, "role")), role);
    QCOMPARE(QString::fromStdString(text(json, "razon")), login.razon);
    QCOMPARE(QString::fromStdString(text(json, "rfc")), login.rfc);
    QCOMPARE(text(json, "token").size(), 64u);
}

void PortalRoutesTest::loginWithWrongCredentialsAnswers401WithDetail_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    const auto user = demoLogin(QStringLiteral("user"));
    // All three near misses must give the same 401 and message, so an unknown account and a wrong
    // password look alike; the trailing-blank row shows the password is compared without trimming.
    QTest::newRow("wrong password") << user.email << QStringLiteral("Equivocada");
    QTest::newRow("unknown account") << QStringLiteral("nadie@ejemplo.mx") << user.password;
    QTest::newRow("password with a trailing blank") << user.email << user.password + QLatin1Char(' ');
}

void PortalRoutesTest::loginWithWrongCredentialsAnswers401WithDetail()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const auto answer = http_->login(user.toStdString(), password.toStdString());
    QCOMPARE(answer.status, 401);
    QCOMPARE(answer.detail(), std::string("Usuario o contrasena incorrectos"));
}

void PortalRoutesTest::searchesListNameAndPreviewOfEveryMatch_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");
    // Model codes match regardless of case, so cv-100 finds the CV-100 files; names are compared
    // as an ordered list, so the order of the answer matters too.
    QTest::newRow("sheets of a model, any case") << QStringLiteral("/corvantes/get_fichas/cv-100")
        << QStringList{QStringLiteral("CV-100_ficha_tecnica.pdf"), QStringLiteral("CV-100_instalacion.pdf")};
    QTest::newRow("sheets of a model with a blank in a name") << QStringLiteral("/corvantes/get_fichas/LX-350")
        << QStringList{QStringLiteral("LX-350 guía rápida.pdf"), QStringLiteral("LX-350_ficha_tecnica.pdf")};
    QTest::newRow("images of a model") << QStringLiteral("/corvantes/get_imagenes/CV-220")
        << QStringList{QStringLiteral("CV-220_frente.png"), QStringLiteral("CV-220_lateral.jpg")};
    // A model with no files answers 200 with an empty array, not 404.
    QTest::newRow("a model without sheets") << QStringLiteral("/corvantes/get_fichas/ZZ-999") << QStringList{};
    // %2F keeps the slash inside one path segment; the expected empty list shows it is not split
    // into a deeper path.
    QTest::newRow("a model holding a slash, sent as one segment")
        << QStringLiteral("/corvantes/get_imagenes/CV%2F100") << QStringList{};
}

void PortalRoutesTest::searchesListNameAndPreviewOfEveryMatch()
{
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    const auto answer = http_->get(path.toStdString(), userToken_);
    QCOMPARE(answer.status, 200);
    // The content type must be exactly application/json, with no charset suffix.
    QCOMPARE(answer.contentType, std::string("application/json"));
    const auto json = answer.json();
    QVERIFY(json.is_array());
    QStringList found;
    for (const auto &item : json.as_array()) {
        QVERIFY2(hasShape(item, documentShape), answer.body.c_str());
        found << QString::fromStdString(text(item, "nombre"));
        // Each preview is the file name plus .preview.png, so CV-220_frente.png gives
        // CV-220_frente.png.preview.png.
        QCOMPARE(text(item, "preview"), text(item, "nombre") + ".preview.png");
    }
    QCOMPARE(found, names);
}

void PortalRoutesTest::flyerPagesHoldTenFlyersUntilTheListEnds_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    // The seed holds 25 flyers numbered from flyer-01: offsets 0, 10 and 20 give 10, 10 and 5
    // items, and offset 30 gives an empty array.
    QTest::newRow("first page") << 0 << 10 << QStringLiteral("flyer-01.png");
    QTest::newRow("second page") << 10 << 10 << QStringLiteral("flyer-11.png");
    QTest::newRow("last page, half full") << 20 << 5 << QStringLiteral("flyer-21.png");
    QTest::newRow("past the end") << 30 << 0 << QString();
}

void PortalRoutesTest::flyerPagesHoldTenFlyersUntilTheListEnds()
{
    QFETCH(int, offset);
    QFETCH(int, count);
    QFETCH(QString, first);
    // The page size is always 10; only the offset changes between rows.
    const auto answer = http_->get("/corvantes/get_flyers?limit=10&offset=" + std::to_string(offset), userToken_);
    QCOMPARE(answer.status, 200);
    const auto json = answer.json();
    QVERIFY(json.is_array());
    QCOMPARE(int(json.as_array().size()), count);
    for (const auto &item : json.as_array()) QVERIFY2(hasShape(item, documentShape), answer.body.c_str());
    // An empty page has no first item, so the name check is skipped there.
    if (count > 0) QCOMPARE(QString::fromStdString(text(json.as_array().front(), "nombre")), first);
}

void PortalRoutesTest::flyerListWithoutPagingHoldsAllFlyers()
{
    const auto answer = http_->get("/corvantes/get_flyers", userToken_);
    QCOMPARE(answer.status, 200);
    const auto json = answer.json();
    QVERIFY(json.is_array());
    // Without limit and offset the whole list comes back: 25 items, 5 of them PDFs.
    QCOMPARE(json.as_array().size(), 25u);
    int pdfs = 0;
    for (const auto &item : json.as_array()) {
        QVERIFY2(hasShape(item, documentShape), answer.body.c_str());
        // ends_with gives a bool, which adds 0 or 1 to the count.
        pdfs += text(item, "nombre").ends_with(".pdf");
    }
    QCOMPARE(pdfs, 5);
}

void PortalRoutesTest::invoicesAreListedByMonthWithRealTotals_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("count");
    // Counts for the demo user's RFC: 36 invoices in all, three in each of June and December.
    QTest::newRow("all months") << QStringLiteral("todos") << 36;
    // The June row covers a total with no fraction, which must still arrive as a JSON double.
    QTest::newRow("June, with a whole total") << QStringLiteral("06") << 3;
    QTest::newRow("December") << QStringLiteral("12") << 3;
}

void PortalRoutesTest::invoicesAreListedByMonthWithRealTotals()
{
    QFETCH(QString, month);
    QFETCH(int, count);
    const auto rfc = demoLogin(QStringLiteral("user")).rfc.toStdString();
    const auto answer = http_->get("/corvantes/get_facturas/" + rfc + "/" + month.toStdString(), userToken_);
    QCOMPARE(answer.status, 200);
    const auto json = answer.json();
    QVERIFY(json.is_array());
    QCOMPARE(int(json.as_array().size()), count);
    using boost::json::kind;
    for (const auto &item : json.as_array()) {
        QVERIFY2(hasShape(item, {{"cve_factu", kind::string},
                                 {"no_fac", kind::string},
                                 {"falta_fac", kind::string},
                                 {"total_fac", kind::double_},
                                 {"status_fac", kind::string}}),
                 answer.body.c_str());
        // falta_fac begins YYYY-MM-DD, so its characters 5 and 6 are the month and must equal the
        // one asked for.
        if (month != QStringLiteral("todos")) QCOMPARE(text(item, "falta_fac").substr(5, 2), month.toStdString());
    }
}

void PortalRoutesTest::downloadsAnswerTheFilesBytes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QString>("contentType");
    // Leading bytes that identify each format: %PDF for PDF, the PNG signature, FF D8 for JPEG,
    // and <?xml for XML.
    const QByteArray pdf("%PDF");
    const QByteArray png("\x89PNG");
    const QString pngType = QStringLiteral("image/png");
    // Rows with signedIn false check that preview and image routes answer without a token.
    QTest::newRow("sheet") << QStringLiteral("/corvantes/get_ficha/CV-100_ficha_tecnica.pdf") << true << pdf
                           << QStringLiteral("application/pdf");
    // %20 and the UTF-8 escapes decode to the blank and accented letters of "LX-350 guía
    // rápida.pdf", which the search rows list.
    QTest::newRow("sheet whose name has a blank and accents")
        << QStringLiteral("/corvantes/get_ficha/LX-350%20gu%C3%ADa%20r%C3%A1pida.pdf") << true << pdf
        << QStringLiteral("application/pdf");
    QTest::newRow("sheet preview, without token")
        << QStringLiteral("/corvantes/get_preview/CV-100_ficha_tecnica.pdf.preview.png") << false << png << pngType;
    QTest::newRow("image, without token") << QStringLiteral("/corvantes/get_imagen/CV-220_frente.png") << false << png
                                          << pngType;
    QTest::newRow("image preview, without token")
        << QStringLiteral("/corvantes/get_imagen/CV-220_lateral.jpg.preview.png") << false << png << pngType;
    QTest::newRow("flyer picture") << QStringLiteral("/corvantes/get_flyer/flyer-02.jpg") << true
                                   << QByteArray("\xFF\xD8") << QStringLiteral("image/jpeg");
    QTest::newRow("flyer PDF") << QStringLiteral("/corvantes/get_flyer/flyer-05.pdf") << true << pdf
                               << QStringLiteral("application/pdf");
    QTest::newRow("flyer preview of a PDF, without token")
        << QStringLiteral("/corvantes/get_flyer_preview/flyer-05.pdf.preview.png") << false << png << pngType;
    // Invoice paths are month/day/series followed by the number, the same form
    // noteSeriesInvoiceHasNoXml builds.
    QTest::newRow("invoice PDF") << QStringLiteral("/corvantes/get_factura_pdf/03/03/A1007") << true << pdf
                                 << QStringLiteral("application/pdf");
    QTest::newRow("invoice XML") << QStringLiteral("/corvantes/get_factura_xml/03/03/A1007") << true
                                 << QByteArray("<?xml") << QStringLiteral("application/xml");
}

void PortalRoutesTest::downloadsAnswerTheFilesBytes()
{
    QFETCH(QString, path);
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, magic);
    QFETCH(QString, contentType);
    const auto answer = http_->get(path.toStdString(), signedIn ? userToken_ : std::string());
    QCOMPARE(answer.status, 200);
    QCOMPARE(QString::fromStdString(answer.contentType), contentType);
    // More than 100 bytes rules out a short error text sent with the right content type.
    QVERIFY(answer.body.size() > 100);
    QVERIFY(QByteArray::fromStdString(answer.body).startsWith(magic));
}

void PortalRoutesTest::noteSeriesInvoiceHasNoXml()
{
    // Takes the demo user's April invoices and picks the first of series NV.
    const auto list = http_->get("/corvantes/get_facturas/" + demoLogin(QStringLiteral("user")).rfc.toStdString()
                                     + "/04",
                                 userToken_)
                          .json();
    QVERIFY(list.is_array());
    const auto note = std::ranges::find_if(list.as_array(),
                                           [](const auto &item) { return text(item, "cve_factu") == "NV"; });
    QVERIFY(note != list.as_array().end());
    const auto date = text(*note, "falta_fac");
    // For a falta_fac of YYYY-04-DD and a no_fac of N, the path is 04/DD/NVN.
    const auto path = date.substr(5, 2) + "/" + date.substr(8, 2) + "/NV" + text(*note, "no_fac");

    QCOMPARE(http_->get("/corvantes/get_factura_pdf/" + path, userToken_).status, 200);
    const auto xml = http_->get("/corvantes/get_factura_xml/" + path, userToken_);
    // An NV invoice has a PDF, but its XML answers 404 with a detail.
    QCOMPARE(xml.status, 404);
    QVERIFY(!xml.detail().empty());
}

void PortalRoutesTest::usersListShowsEveryAccountWithItsDates()
{
    // This route is called with the admin token.
    const auto answer = http_->get("/users/get_all_users_portal", adminToken_);
    QCOMPARE(answer.status, 200);
    const auto json = answer.json();
    QVERIFY(json.is_array());
    QStringList emails;
    using boost::json::kind;
    for (const auto &item : json.as_array()) {
        // Here the key is id, whereas a login answer carries idUsuario.
        QVERIFY2(hasShape(item, {{"id", kind::int64},
                                 {"email", kind::string},
                                 {"nombre", kind::string},
                                 {"fecha_alta", kind::string},
                                 {"fecha_mod", kind::string},
                                 {"role", kind::string}}),
                 answer.body.c_str());
        emails << QString::fromStdString(text(item, "email"));
    }
    // Every seeded email must appear; other accounts may be listed too, since only containment is
    // checked.
    for (const auto &login : demoLogins()) QVERIFY(emails.contains(login.email));
}

void PortalRoutesTest::createdAccountCanLogInAndBeReadUpdatedAndDeleted()
{
    const std::string json = "application/json";
    // The email goes in as usuario; the id in the answer drives the later read, update and delete.
    const auto created = http_->post("/users/insert_user_portal",
                                     R"({"usuario":"nueva@cliente.mx","password":"Nueva2026","nombre":"Nueva Cuenta",)"
                                     R"("role":"user","rfc":"NCU200101AA1"})",
                                     json, adminToken_);
    QCOMPARE(created.status, 200);
    const auto id = created.json().as_object().at("id").as_int64();

    // The new account can sign in at once, and its session reports the given rfc and its nombre as
    // razon.
    const auto session = http_->login("nueva@cliente.mx", "Nueva2026").json();
    QCOMPARE(text(session, "rfc"), std::string("NCU200101AA1"));
    QCOMPARE(text(session, "razon"), std::string("Nueva Cuenta"));

    const auto read = http_->get("/users/get_user_portal/" + std::to_string(id), adminToken_);
    QCOMPARE(read.status, 200);
    QCOMPARE(text(read.json(), "email"), std::string("nueva@cliente.mx"));
    QCOMPARE(text(read.json(), "role"), std::string("user"));

    // The update finds the account by usuario, with no id given, and replaces name, role and
    // password.
    const auto updated = http_->put("/users/update_portal",
                                    R"({"usuario":"nueva@cliente.mx","password":"Otra2026","nombre":"Cuenta Nueva",)"
                                    R"("role":"interno"})",
                                    json, adminToken_);
    QCOMPARE(updated.status, 200);
    // The id stays the same across the update, and fecha_mod is answered as a string.
    QCOMPARE(updated.json().as_object().at("id").as_int64(), id);
    QCOMPARE(text(updated.json(), "nombre"), std::string("Cuenta Nueva"));
    QCOMPARE(text(updated.json(), "role"), std::string("interno"));
    QVERIFY(updated.json().as_object().at("fecha_mod").is_string());
    // Only the new password signs in afterwards.
    QCOMPARE(http_->login("nueva@cliente.mx", "Nueva2026").status, 401);
    QCOMPARE(http_->login("nueva@cliente.mx", "Otra2026").status, 200);

    // Removing the account again leaves the shared portal without this test's account.
    QCOMPARE(http_->remove("/users/delete_portal/" + std::to_string(id), adminToken_).status, 200);
    const auto gone = http_->get("/users/get_user_portal/" + std::to_string(id), adminToken_);
    // A deleted id reads as 404 with a detail, and its password no longer signs in.
    QCOMPARE(gone.status, 404);
    QVERIFY(!gone.detail().empty());
    QCOMPARE(http_->login("nueva@cliente.mx", "Otra2026").status, 401);
}

void PortalRoutesTest::creatingAnAccountWithATakenEmailIsRefused()
{
    // Upper-casing an existing email checks that the taken-email test ignores case.
    const auto taken = demoLogin(QStringLiteral("interno")).email.toUpper().toStdString();
    const auto answer = http_->post("/users/insert_user_portal",
                                    R"({"usuario":")" + taken
                                        + R"(","password":"x1","nombre":"Copia","role":"user","rfc":"X"})",
                                    "application/json", adminToken_);
    // The refusal is a 400 with a fixed Spanish detail.
    QCOMPARE(answer.status, 400);
    QCOMPARE(answer.detail(), std::string("Ya existe un usuario con ese correo"));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PortalRoutesTest)
#include "test_portal_routes.moc"
