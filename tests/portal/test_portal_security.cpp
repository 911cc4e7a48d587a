/*
 * Black-box security tests that start one portal instance with demo accounts and a 1 MiB upload
 * cap, log in as the demo user and as the admin (staff), and send it requests that must be
 * refused. initTestCase must run first, because it fills portal_, http_ and both tokens, and every
 * later slot reads them. Each data-driven slot pairs a _data method that builds the rows with a
 * body that fetches them. Several bodies compare listings of the portal's folders before and after
 * a request to show that a refusal wrote nothing. The last slot depends on earlier slots having
 * left a 401 request in the shared portal's log.
 */
#include "bundle_builder.h"
#include "demo_logins.h"
#include "portal_http.h"
#include "portal_process.h"

#include <boost/json.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace portal_testing;

namespace {

// Upload cap passed to the portal at start: 1024 * 1024 = 1,048,576 bytes. Bundle rows must stay
// below it, and the 413 rows go 1024 bytes above it.
constexpr int uploadLimit = 1024 * 1024;

// Converts a Qt byte array for the HTTP helpers, which take std::string bodies.
std::string asText(const QByteArray &bytes)
{
    return bytes.toStdString();
}

QByteArray randomBytes(int size)
{
    // Qt::Uninitialized skips zero-filling, because the loop overwrites every byte with a value
    // from 0 to 255.
    QByteArray bytes(size, Qt::Uninitialized);
    for (auto &byte : bytes) byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Every file below `folder`, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // The Hidden and System flags make dot-files and special files count too, so any file the
    // portal writes shows up in the before/after comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    // Sorting makes two listings comparable with QCOMPARE whatever order the iterator walked in.
    files.sort();
    return files;
}

// Which token a request carries: none, the demo user's, or the admin's (staff).
enum class Who { nobody, user, staff };

} // namespace

// Registers Who so it can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Who)

class PortalSecurityTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void aUserCannotReadTheInvoicesOfAnotherRfc_data();
    void aUserCannotReadTheInvoicesOfAnotherRfc();
    void aMissingOrForgedTokenGets401WithDetail_data();
    void aMissingOrForgedTokenGets401WithDetail();
    void anExpiredTokenGets401WithDetail();
    void theUserRoleGets403OnStaffRoutesAndChangesNothing_data();
    void theUserRoleGets403OnStaffRoutesAndChangesNothing();
    void dangerousBundlesAreRefusedAndWriteNothing_data();
    void dangerousBundlesAreRefusedAndWriteNothing();
    void oversizedBodiesGet413_data();
    void oversizedBodiesGet413();
    void refusedRequestsAnswerJsonWithDetail_data();
    void refusedRequestsAnswerJsonWithDetail();
    void neitherLogNorDatabaseHoldPasswordsOrTokens();

private:
    // Maps a row's Who to the stored token; nobody gives an empty string.
    std::string tokenOf(Who who) const;

    // Shared by all slots and kept for the whole run, so state one slot changes is seen by the
    // slots after it.
    std::unique_ptr<PortalProcess> portal_;
    std::unique_ptr<PortalHttp> http_;
    std::string userToken_;
    std::string staffToken_;
};

void PortalSecurityTest::initTestCase()
{
    // Seeds the demo accounts and passes the cap as an extra argument, so the 413 rows know the
    // exact threshold.
    portal_ = std::make_unique<PortalProcess>(PortalStartOptions{
        .seedDemo = true, .extraArguments = {QStringLiteral("--max-upload-bytes"), QString::number(uploadLimit)}});
    // If initTestCase fails, QtTest skips the remaining slots, which would otherwise use null
    // members.
    QVERIFY2(portal_->start(), qPrintable(portal_->errorString()));
    http_ = std::make_unique<PortalHttp>(portal_->port());
    const auto user = demoLogin(QStringLiteral("user"));
    const auto staff = demoLogin(QStringLiteral("admin"));
    userToken_ = http_->tokenFor(user.email.toStdString(), user.password.toStdString());
    staffToken_ = http_->tokenFor(staff.email.toStdString(), staff.password.toStdString());
    // An empty token would mean the login failed, and the later 401/403 rows could then pass for
    // the wrong reason.
    QVERIFY(!userToken_.empty());
    QVERIFY(!staffToken_.empty());
}

std::string PortalSecurityTest::tokenOf(Who who) const
{
    switch (who) {
    case Who::nobody: return {};
    case Who::user: return userToken_;
    case Who::staff: return staffToken_;
    }
    // Not reached for the three enumerators; it keeps the non-void function from ending without a
    // return.
    return {};
}

void PortalSecurityTest::aUserCannotReadTheInvoicesOfAnotherRfc_data()
{
    QTest::addColumn<Who>("who");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    // Each account's own RFC serves as the foreign RFC for the other account, so listing must be
    // refused with 403 in both directions.
    const auto corvantes = demoLogin(QStringLiteral("admin")).rfc;
    const auto distributor = demoLogin(QStringLiteral("user")).rfc;
    QTest::newRow("distributor lists another RFC") << Who::user
        << QStringLiteral("/corvantes/get_facturas/%1/todos").arg(corvantes) << 403;
    QTest::newRow("distributor lists another RFC by month") << Who::user
        << QStringLiteral("/corvantes/get_facturas/%1/09").arg(corvantes) << 403;
    QTest::newRow("staff lists the distributor's RFC") << Who::staff
        << QStringLiteral("/corvantes/get_facturas/%1/todos").arg(distributor) << 403;
    // The download rows use fixed path segments and expect 404, not 403, for a file outside the
    // caller's RFC.
    QTest::newRow("distributor downloads another RFC's PDF") << Who::user
        << QStringLiteral("/corvantes/get_factura_pdf/09/15/C509") << 404;
    QTest::newRow("distributor downloads another RFC's XML") << Who::user
        << QStringLiteral("/corvantes/get_factura_xml/09/15/C509") << 404;
    QTest::newRow("staff downloads the distributor's PDF") << Who::staff
        << QStringLiteral("/corvantes/get_factura_pdf/03/03/A1007") << 404;
}

void PortalSecurityTest::aUserCannotReadTheInvoicesOfAnotherRfc()
{
    QFETCH(Who, who);
    QFETCH(QString, path);
    QFETCH(int, status);
    const auto answer = http_->get(path.toStdString(), tokenOf(who));
    QCOMPARE(answer.status, status);
    // Every row, whatever its status, must also carry a non-empty detail message.
    QVERIFY(!answer.detail().empty());
}

void PortalSecurityTest::aMissingOrForgedTokenGets401WithDetail_data()
{
    QTest::addColumn<QString>("authorization");
    QTest::addColumn<QString>("path");
    const auto list = QStringLiteral("/corvantes/get_fichas/CV-100");
    QString altered = QString::fromStdString(userToken_);
    // Swaps the first character between 'a' and 'b', so the altered token differs from the real
    // one in exactly one place. This needs the non-empty token that initTestCase checked.
    altered[0] = altered[0] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
    // An empty authorization string selects the request below that sends no header at all.
    QTest::newRow("no header") << QString() << list;
    QTest::newRow("the text null, as a client without a stored token sends")
        << QStringLiteral("Bearer null") << list;
    // 32 random bytes, hex-encoded, give a 64-character token that was never issued.
    QTest::newRow("random token") << QStringLiteral("Bearer ") + QString::fromLatin1(randomBytes(32).toHex()) << list;
    QTest::newRow("real token with one character changed") << QStringLiteral("Bearer ") + altered << list;
    QTest::newRow("real token under another scheme")
        << QStringLiteral("Basic ") + QString::fromStdString(userToken_) << list;
    QTest::newRow("forged token on a download") << QStringLiteral("Bearer null")
                                                << QStringLiteral("/corvantes/get_ficha/CV-100_ficha_tecnica.pdf");
    QTest::newRow("forged token on the users list") << QStringLiteral("Bearer null")
                                                    << QStringLiteral("/users/get_all_users_portal");
}

void PortalSecurityTest::aMissingOrForgedTokenGets401WithDetail()
{
    QFETCH(QString, authorization);
    QFETCH(QString, path);
    // Only the missing-header row goes through plain get; every other row sends its text verbatim
    // as the Authorization header.
    const auto answer = authorization.isEmpty() ? http_->get(path.toStdString())
                                                : http_->getWithAuthorization(path.toStdString(), authorization.toStdString());
    QCOMPARE(answer.status, 401);
    QVERIFY(!answer.detail().empty());
}

void PortalSecurityTest::anExpiredTokenGets401WithDetail()
{
    // A second portal with a zero-second token lifetime, so the token has already expired when it
    // is used. It lives only for this slot and leaves the shared instance untouched.
    PortalProcess shortLived({.seedDemo = true, .extraArguments = {QStringLiteral("--token-lifetime-seconds"), QStringLiteral("0")}});
    QVERIFY2(shortLived.start(), qPrintable(shortLived.errorString()));
    PortalHttp http(shortLived.port());
    const auto user = demoLogin(QStringLiteral("user"));
    const auto token = http.tokenFor(user.email.toStdString(), user.password.toStdString());
    QVERIFY(!token.empty());
    const auto answer = http.get("/corvantes/get_fichas/CV-100", token);
    QCOMPARE(answer.status, 401);
    // The expiry message is compared verbatim, not just checked for being non-empty.
    QCOMPARE(answer.detail(), std::string("Tu sesion ha expirado, inicia sesion de nuevo"));
}

void PortalSecurityTest::theUserRoleGets403OnStaffRoutesAndChangesNothing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("sheet upload") << QStringLiteral("POST") << QStringLiteral("/corvantes/upload-zip");
    QTest::newRow("image upload") << QStringLiteral("POST") << QStringLiteral("/corvantes/upload-images-zip");
    QTest::newRow("flyer upload") << QStringLiteral("POST") << QStringLiteral("/corvantes/upload-flyers-zip");
    QTest::newRow("flyer delete") << QStringLiteral("DELETE") << QStringLiteral("/corvantes/delete/flyer-01.png");
    QTest::newRow("users list") << QStringLiteral("GET") << QStringLiteral("/users/get_all_users_portal");
    QTest::newRow("user read") << QStringLiteral("GET") << QStringLiteral("/users/get_user_portal/1");
    QTest::newRow("user create") << QStringLiteral("POST") << QStringLiteral("/users/insert_user_portal");
    QTest::newRow("user update") << QStringLiteral("PUT") << QStringLiteral("/users/update_portal");
    QTest::newRow("user delete") << QStringLiteral("DELETE") << QStringLiteral("/users/delete_portal/1");
}

void PortalSecurityTest::theUserRoleGets403OnStaffRoutesAndChangesNothing()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    const auto route = path.toStdString();
    const auto admin = demoLogin(QStringLiteral("admin"));
    // JSON for the user create and update rows. It names the admin's email with a new password, so
    // a write that went through would break the admin login checked at the end.
    const auto account = R"({"usuario":")" + admin.email.toStdString()
        + R"(","password":"x1","nombre":"Tomada","role":"user","rfc":"X"})";
    // A single PDF named intruso; after the request its name is searched for under the data folder
    // to show nothing was unpacked.
    const auto bundle = buildBundle({{QStringLiteral("intruso.pdf"), makePdf(QStringLiteral("x")), false}});

    // Exactly one of the branches below matches each row's method.
    HttpAnswer answer;
    if (method == QStringLiteral("GET")) answer = http_->get(route, userToken_);
    if (method == QStringLiteral("DELETE")) answer = http_->remove(route, userToken_);
    if (method == QStringLiteral("PUT")) answer = http_->put(route, account, "application/json", userToken_);
    if (method == QStringLiteral("POST")) {
        // POSTs under /users send the account JSON; the other POSTs are bundle uploads sent as
        // multipart forms.
        answer = route.starts_with("/users")
            ? http_->post(route, account, "application/json", userToken_)
            : http_->postForm(route, bundleForm("intruso.zip", asText(bundle)), userToken_);
    }
    QCOMPARE(answer.status, 403);
    QCOMPARE(answer.detail(), std::string("No tienes permisos para realizar esta accion"));

    // Afterwards the flyer still downloads (no delete took effect), the admin still logs in with
    // the old password (no update took effect), and no file under the data folder carries the
    // intruso name.
    QCOMPARE(http_->get("/corvantes/get_flyer/flyer-01.png", userToken_).status, 200);
    QCOMPARE(http_->login(admin.email.toStdString(), admin.password.toStdString()).status, 200);
    QVERIFY(!filesBelow(portal_->dataDir()).join(QLatin1Char(' ')).contains(QStringLiteral("intruso")));
}

void PortalSecurityTest::dangerousBundlesAreRefusedAndWriteNothing_data()
{
    QTest::addColumn<QByteArray>("bundle");
    QTest::addColumn<QString>("reason");
    const auto pdf = makePdf(QStringLiteral("bien"));
    // Each bundle starts with a valid PDF, so the refusal must come from the bad entry and not
    // from an empty or useless bundle.
    const BundleEntry good{QStringLiteral("bueno.pdf"), pdf, false};
    const auto climbing = QStringLiteral("ruta no permitida");
    QTest::newRow("zip-slip entry")
        << buildBundle({good, {QStringLiteral("../../fuera.pdf"), pdf, false}}) << climbing;
    QTest::newRow("zip-slip inside a folder")
        << buildBundle({good, {QStringLiteral("sub/../../../fuera.pdf"), pdf, false}}) << climbing;
    QTest::newRow("zip-slip with backslashes")
        << buildBundle({good, {QStringLiteral("..\\..\\fuera.pdf"), pdf, false}}) << climbing;
    // An absolute path inside the system temp folder; the body checks afterwards that fuera.pdf
    // did not appear there.
    QTest::newRow("absolute path")
        << buildBundle({good, {QDir(QDir::tempPath()).filePath(QStringLiteral("fuera.pdf")), pdf, false}})
        << QStringLiteral("ruta absoluta");
    QTest::newRow("symbolic link entry")
        << buildBundle({good, {QStringLiteral("enlace.pdf"), QByteArray("/etc/passwd"), true}})
        << QStringLiteral("enlace simbolico");
    // 64 << 20 gives 67,108,864 zero bytes, yet the body checks that the bundle itself is below
    // the 1 MiB cap, so only the unpacked size can trigger this refusal.
    QTest::newRow("zip bomb") << buildBundle({good, {QStringLiteral("bomba.pdf"), QByteArray(64 << 20, '\0'), false}})
                              << QStringLiteral("bomba");
    QList<BundleEntry> crowd;
    // 1001 one-byte entries keep the bundle small while the row expects the entry count alone to
    // be refused.
    for (int i = 0; i < 1001; ++i) crowd.append({QStringLiteral("f%1.txt").arg(i), QByteArray("x"), false});
    QTest::newRow("too many entries") << buildBundle(crowd) << QStringLiteral("demasiadas entradas");
}

void PortalSecurityTest::dangerousBundlesAreRefusedAndWriteNothing()
{
    QFETCH(QByteArray, bundle);
    QFETCH(QString, reason);
    QVERIFY(!bundle.isEmpty());
    // Makes sure these rows exercise the bundle checks and not the 413 body limit.
    QVERIFY(bundle.size() < uploadLimit);
    // Snapshot of the whole work folder, not just the data folder, so writes outside it are caught
    // too.
    const auto before = filesBelow(portal_->workDir());
    const auto answer = http_->postForm("/corvantes/upload-zip", bundleForm("peligro.zip", asText(bundle)), staffToken_);
    QCOMPARE(answer.status, 400);
    // The reason fragment must appear in the detail; on failure the raw body is printed.
    QVERIFY2(QString::fromStdString(answer.detail()).contains(reason), answer.body.c_str());
    auto after = filesBelow(portal_->workDir());
    // portal.log grows with every request, so it is removed from both listings.
    after.removeAll(QStringLiteral("portal.log"));
    auto expected = before;
    expected.removeAll(QStringLiteral("portal.log"));
    // The database may have grown its write-ahead log; no other file may appear or go.
    const auto isDatabase = [](const QString &file) { return file.startsWith(QStringLiteral("data/portal.sqlite3")); };
    // Database files are dropped by prefix, which covers the main file and any -wal or -shm
    // companions.
    after.removeIf(isDatabase);
    expected.removeIf(isDatabase);
    QCOMPARE(after, expected);
    // The target of the absolute-path row lies outside the work folder, so it is checked
    // separately.
    QVERIFY(!QFile::exists(QDir(QDir::tempPath()).filePath(QStringLiteral("fuera.pdf"))));
}

void PortalSecurityTest::oversizedBodiesGet413_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("login form") << QStringLiteral("login");
    QTest::newRow("new account") << QStringLiteral("account");
    QTest::newRow("bundle upload") << QStringLiteral("upload");
}

void PortalSecurityTest::oversizedBodiesGet413()
{
    QFETCH(QString, kind);
    // Hex encoding doubles the length to 2 * (uploadLimit + 1024) characters, and left() trims it
    // back to 1,049,600 printable characters, 1024 over the cap, so it stays valid inside JSON and
    // forms.
    const auto big = asText(randomBytes(uploadLimit + 1024).toHex().left(uploadLimit + 1024));
    HttpAnswer answer;
    // The oversized text goes in as the password, so the login body exceeds the cap.
    if (kind == QStringLiteral("login")) answer = http_->login("quien@ejemplo.mx", big);
    if (kind == QStringLiteral("account"))
        answer = http_->post("/users/insert_user_portal", R"({"usuario":")" + big + R"("})", "application/json", staffToken_);
    if (kind == QStringLiteral("upload"))
        answer = http_->postForm("/corvantes/upload-zip", bundleForm("enorme.zip", big), staffToken_);
    QCOMPARE(answer.status, 413);
    QVERIFY(!answer.detail().empty());
    // A refused body must leave no partial upload behind in the data folder's tmp directory.
    QVERIFY(QDir(portal_->dataDir() + QStringLiteral("/tmp")).isEmpty());
}

void PortalSecurityTest::refusedRequestsAnswerJsonWithDetail_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Who>("who");
    QTest::addColumn<int>("status");
    const QString get = QStringLiteral("GET");
    // %2F decodes to a slash inside one path segment; the portal must refuse the decoded name with
    // 400 rather than look it up.
    QTest::newRow("escaped slash climbing out of the sheets")
        << get << QStringLiteral("/corvantes/get_ficha/..%2Fportal.sqlite3") << Who::user << 400;
    QTest::newRow("escaped dots") << get << QStringLiteral("/corvantes/get_ficha/%2E%2E") << Who::user << 400;
    // A nobody row, so the path check must answer 400 before any token is required.
    QTest::newRow("preview climbing out, without token")
        << get << QStringLiteral("/corvantes/get_preview/..%2F..%2Fportal.sqlite3") << Who::nobody << 400;
    QTest::newRow("escaped backslash") << get << QStringLiteral("/corvantes/get_imagen/..%5Cportal.sqlite3")
                                       << Who::nobody << 400;
    QTest::newRow("escaped NUL") << get << QStringLiteral("/corvantes/get_ficha/CV-100_ficha_tecnica.pdf%00.png")
                                 << Who::user << 400;
    // %252F decodes once to the literal text %2F, which stays part of a single file name that
    // simply does not exist, hence 404.
    QTest::newRow("doubly escaped slash stays one name")
        << get << QStringLiteral("/corvantes/get_ficha/..%252Fportal.sqlite3") << Who::user << 404;
    QTest::newRow("bad escape") << get << QStringLiteral("/corvantes/get_ficha/%zz") << Who::user << 400;
    // The unescaped ../ is expected to match no route and give 404.
    QTest::newRow("plain dots are no route") << get << QStringLiteral("/corvantes/get_ficha/../portal.sqlite3")
                                             << Who::user << 404;
    QTest::newRow("flyer delete climbing out") << QStringLiteral("DELETE")
                                               << QStringLiteral("/corvantes/delete/..%2Fportal.sqlite3") << Who::staff << 400;
    // Month 13 is out of range, hence 400.
    QTest::newRow("invoice with a bad month") << get << QStringLiteral("/corvantes/get_facturas/DNO150320KT7/13")
                                              << Who::user << 400;
    QTest::newRow("flyer page with a negative offset")
        << get << QStringLiteral("/corvantes/get_flyers?limit=10&offset=-1") << Who::user << 400;
    QTest::newRow("user read with a non-numeric id") << get << QStringLiteral("/users/get_user_portal/uno")
                                                     << Who::staff << 400;
    QTest::newRow("unknown route") << get << QStringLiteral("/corvantes/no_existe") << Who::user << 404;
    // The path matches a GET route, so DELETE gets 405 instead of 404.
    QTest::newRow("known route, wrong method") << QStringLiteral("DELETE")
                                               << QStringLiteral("/corvantes/get_fichas/CV-100") << Who::user << 405;
}

void PortalSecurityTest::refusedRequestsAnswerJsonWithDetail()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(Who, who);
    QFETCH(int, status);
    // The rows use only GET or DELETE, so any method other than GET is sent as a DELETE.
    const auto answer = method == QStringLiteral("GET") ? http_->get(path.toStdString(), tokenOf(who))
                                                       : http_->remove(path.toStdString(), tokenOf(who));
    QCOMPARE(answer.status, status);
    // Every refusal, 404 and 405 included, must answer JSON.
    QCOMPARE(answer.contentType, std::string("application/json"));
    QVERIFY2(!answer.detail().empty(), answer.body.c_str());
}

void PortalSecurityTest::neitherLogNorDatabaseHoldPasswordsOrTokens()
{
    const auto log = portal_->log();
    // Shows that logging is on and records method, path and status. The line comes from the 401
    // rows that earlier slots sent to the shared portal.
    QVERIFY(log.contains(QStringLiteral("GET /corvantes/get_fichas/CV-100 401")));
    QFile database(portal_->dataDir() + QStringLiteral("/portal.sqlite3"));
    QFile journal(portal_->dataDir() + QStringLiteral("/portal.sqlite3-wal"));
    QVERIFY(database.open(QIODevice::ReadOnly));
    // The write-ahead log is read too when it exists, because recent writes may not have reached
    // the main file yet.
    const auto stored = database.readAll() + (journal.open(QIODevice::ReadOnly) ? journal.readAll() : QByteArray());

    // Both tokens and every demo password must be absent from the log text and, as UTF-8 bytes,
    // from the stored database files.
    QStringList secrets{QString::fromStdString(userToken_), QString::fromStdString(staffToken_)};
    for (const auto &login : demoLogins()) secrets << login.password;
    for (const auto &secret : secrets) {
        QVERIFY2(!log.contains(secret), qPrintable(secret));
        QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(secret));
    }
}

QTEST_MAIN(PortalSecurityTest)
#include "test_portal_security.moc"
