/*
 * Table-driven tests of the form input types Usuario, Password, Email, Name, Rfc and Role. Each
 * row names an input, says whether it is pure or dirty and gives a value. judgeByName builds that
 * input, and judge flattens its validity, error name and shown message into a Verdict that the
 * test compares. Further tests check that inputs keep their text as typed and that allValid needs
 * every input to be valid.
 */
#include "features/shared/inputs/email.h"
#include "features/shared/inputs/name.h"
#include "features/shared/inputs/password.h"
#include "features/shared/inputs/rfc.h"
#include "features/shared/inputs/role.h"
#include "features/shared/inputs/usuario.h"

#include <QTest>

namespace {

// One input's verdict, in a form a table can hold: the error's name and the text under the field.
struct Verdict {
    bool valid;
    QString error;        // "" when valid
    QString shownMessage; // "<none>" when nothing is shown
};

template<class Input>
Verdict judge(const Input &input)
{
    const auto error = input.error();
    const auto message = input.errorMessage();
    return {input.isValid(), error ? Input::errorName(*error) : QString(), message ? *message : QStringLiteral("<none>")};
}

template<class Input>
Verdict judge(bool pure, const QString &value)
{
    // Pure and dirty inputs are validated alike; the rows show that only dirty ones produce a
    // message.
    return judge(pure ? Input::pure(value) : Input::dirty(value));
}

// Any name not matched above falls through to Role.
Verdict judgeByName(const QString &input, bool pure, const QString &value)
{
    if (input == "Usuario")
        return judge<Usuario>(pure, value);
    if (input == "Password")
        return judge<Password>(pure, value);
    if (input == "Email")
        return judge<Email>(pure, value);
    if (input == "Name")
        return judge<Name>(pure, value);
    if (input == "Rfc")
        return judge<Rfc>(pure, value);
    return judge<Role>(pure, value);
}

} // namespace

class TestFormInputs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inputsValidateAndExplain_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pure");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");

        const QString required = QStringLiteral("El campo es requerido");
        const QString tooLong = QStringLiteral("El campo no debe ser mayor a 8 caracteres");
        const QString none = QStringLiteral("<none>");

        // A pure input can be invalid and still show no message; its error name is reported all
        // the same.
        QTest::newRow("pure empty usuario is invalid but silent") << "Usuario" << true << "" << false << "UsuarioError.empty" << none;
        // Text made only of spaces and tabs counts as empty.
        QTest::newRow("dirty blank usuario") << "Usuario" << false << "  \t" << false << "UsuarioError.empty" << required;
        QTest::newRow("dirty usuario") << "Usuario" << false << " ana@mirel.mx " << true << "" << none;
        QTest::newRow("password of three spaces") << "Password" << false << "   " << false << "PasswordError.empty" << required;
        // Nine and ten characters pass and eleven fail with the length error, so ten is the
        // longest accepted password.
        QTest::newRow("password of 10") << "Password" << false << "0123456789" << true << "" << none;
        QTest::newRow("password of 9") << "Password" << false << "012345678" << true << "" << none;
        QTest::newRow("password of 11") << "Password" << false << "0123456789A" << false << "PasswordError.length" << tooLong;
        // The empty check comes first: eleven spaces give the empty error, not the length error.
        QTest::newRow("password of 11 spaces is empty") << "Password" << false << QString(11, ' ') << false << "PasswordError.empty" << required;
        QTest::newRow("pure long password shows nothing") << "Password" << true << "0123456789A" << false << "PasswordError.length" << none;
        // Five emoji are ten UTF-16 code units: still valid; a sixth makes twelve.
        QTest::newRow("password counted in UTF-16 units") << "Password" << false << "😀😀😀😀😀" << true << "" << none;
        QTest::newRow("password over in UTF-16 units") << "Password" << false << "😀😀😀😀😀😀" << false << "PasswordError.length" << tooLong;
        // Email only needs non-empty text; no address format is checked.
        QTest::newRow("email is only checked for presence") << "Email" << false << "no-es-correo" << true << "" << none;
        QTest::newRow("empty email") << "Email" << false << "" << false << "EmailError.empty" << required;
        QTest::newRow("empty name") << "Name" << false << " " << false << "NameError.empty" << required;
        // Rfc reports an empty error but shows no message for it.
        QTest::newRow("empty rfc gives no text") << "Rfc" << false << "" << false << "RfcError.empty" << none;
        QTest::newRow("rfc") << "Rfc" << false << "MIR010101AB1" << true << "" << none;
        QTest::newRow("empty role from the first drop-down item") << "Role" << false << "" << false << "RoleError.empty" << required;
        QTest::newRow("role") << "Role" << false << "admin" << true << "" << none;
    }

    void inputsValidateAndExplain()
    {
        QFETCH(QString, input);
        QFETCH(bool, pure);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QFETCH(QString, error);
        QFETCH(QString, message);
        const Verdict verdict = judgeByName(input, pure, value);
        QCOMPARE(verdict.valid, valid);
        QCOMPARE(verdict.error, error);
        QCOMPARE(verdict.shownMessage, message);
    }

    void inputsKeepTheirTextAsTyped()
    {
        // value gives back the text as typed, spaces included, even though validity ignores
        // surrounding blanks.
        QCOMPARE(Usuario::dirty("  ana ").value(), QStringLiteral("  ana "));
        QVERIFY(Usuario::pure("").isPure());
        QVERIFY(!Usuario::dirty("").isPure());
    }

    void aFormIsValidOnlyWhenEveryInputIs()
    {
        // allValid takes any number of inputs and is true only when each one is valid; a single
        // empty Password or Rfc makes it false.
        QVERIFY(framework::allValid(Usuario::dirty("a"), Password::dirty("b")));
        QVERIFY(!framework::allValid(Usuario::dirty("a"), Password::dirty("")));
        QVERIFY(!framework::allValid(Email::dirty("a"), Name::dirty("b"), Rfc::dirty(""), Role::dirty("user")));
    }
};

QTEST_GUILESS_MAIN(TestFormInputs)
#include "test_form_inputs.moc"
