/*
 * Exercises the shared form widgets inside a themed, visible window. It checks the outline colour
 * actually painted by the three OutlinedField kinds with and without an error text and focus. It
 * also covers the text field's signals while typing, a disabled edit field, the drop-down's hint
 * and value mapping, and the loader's spinner. init builds a fresh window whose first child is a
 * line edit named "other" that can take the focus away. shown() adds the field under test below it
 * and waits for activation, and cleanup deletes the window together with every field in it.
 * initTestCase applies the app theme once before any slot.
 */
#include "config/theme/app_theme.h"
#include "features/shared/widgets/custom_drop_down_form_field.h"
#include "features/shared/widgets/custom_text_form_field.h"
#include "features/shared/widgets/edit_custom_text_form_field.h"
#include "features/shared/widgets/full_screen_loader.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/circular_progress_indicator.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace framework;

namespace {
// Selects which OutlinedField subclass makeField builds, so one data-driven test covers all three
// kinds.
enum class FieldKind { text, edit, dropDown };

// The error text is passed at construction, so any error is in place before the first paint. The
// drop-down gets one item so it has something to select. The function returns nullptr only for a
// value outside the enum.
framework::OutlinedField *makeField(FieldKind kind, const QString &errorText, QWidget *parent)
{
    switch (kind) {
    case FieldKind::text:
        return new CustomTextFormField({.label = "Correo electronico", .errorText = errorText}, parent);
    case FieldKind::edit:
        return new EditCustomTextFormField({.label = "Nombre", .errorText = errorText}, parent);
    case FieldKind::dropDown:
        return new CustomDropDownFormField(
            {.label = "Rol", .hint = "Selecciona", .errorText = errorText, .items = {{"Admin", "admin"}}}, parent);
    }
    return nullptr;
}

// The colour actually painted on the left edge of the outline, half way down.
QColor paintedOutline(framework::OutlinedField *field)
{
    // grab() renders the widget into a pixmap, so the sample reflects the field's current
    // painting. The pixel is taken at x 0 on the left border, at the vertical middle of frameRect
    // in the field's own coordinates.
    const QImage image = field->grab().toImage();
    return image.pixelColor(0, field->frameRect().center().y());
}

QColor outlineOfTheme()
{
    // The expected plain outline is read from the theme that applyTheme installed, not from a new
    // getTheme() call.
    return toQColor(currentTheme().colorScheme.outline);
}
} // namespace

Q_DECLARE_METATYPE(FieldKind)

class TestFormFields : public QObject {
    Q_OBJECT

private:
    // Owns the top-level window. Every field is parented to it, so resetting the pointer in
    // cleanup destroys them all.
    std::unique_ptr<QWidget> m_window;
    // Parented to the window through the QVBoxLayout constructor, so it is valid only between init
    // and the next cleanup.
    QVBoxLayout *m_column = nullptr;

    // Adds the field below "other", shows and activates the window, and returns the same pointer
    // so a call can wrap the constructor. A failed activation only warns, so a later focus check
    // fails on its own instead of here.
    template<class Field>
    Field *shown(Field *field)
    {
        m_column->addWidget(field);
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("window not active");
        return field;
    }

private Q_SLOTS:
    void initTestCase() { applyTheme(*qApp, AppTheme::getTheme()); }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(420, 300);
        // Passing the window makes this layout the window's own layout and hands its lifetime to
        // the window.
        m_column = new QVBoxLayout(m_window.get());
        // Something else to hold the focus, so the fields under test are unfocused.
        auto *other = new QLineEdit(m_window.get());
        other->setObjectName("other");
        m_column->addWidget(other);
    }
    void cleanup() { m_window.reset(); }

    void anErrorTextDrawsTheDarkRedOutlineWithoutFocusAndClearingItRestoresThePlainOne_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::newRow("text field") << FieldKind::text;
        QTest::newRow("edit field") << FieldKind::edit;
        QTest::newRow("drop-down") << FieldKind::dropDown;
    }
    void anErrorTextDrawsTheDarkRedOutlineWithoutFocusAndClearingItRestoresThePlainOne()
    {
        QFETCH(FieldKind, kind);
        auto *field = shown(makeField(kind, "El campo es requerido", m_window.get()));
        // Focus is moved to "other" explicitly. The focusProxy check then confirms the field under
        // test is unfocused, so the sampled colour reflects the error text alone.
        m_window->findChild<QLineEdit *>("other")->setFocus();
        QVERIFY(!field->focusProxy()->hasFocus());

        // The expected error outline is a fixed colour rather than one taken from the theme.
        QCOMPARE(paintedOutline(field), QColor(0xC6, 0x28, 0x28));
        // The error line is found by the object name "errorText", so renaming that label breaks
        // this lookup.
        auto *errorLine = field->findChild<QLabel *>("errorText");
        QVERIFY(errorLine->isVisible());
        QCOMPARE(errorLine->text(), QStringLiteral("El campo es requerido"));

        // Clearing with a null QString must both restore the theme's plain outline and hide the
        // error line.
        field->setErrorText(QString());
        QCOMPARE(paintedOutline(field), outlineOfTheme());
        QVERIFY(!errorLine->isVisible());
    }

    void focusTurnsTheOutlinePrimaryUnlessAnErrorIsShown_data()
    {
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QColor>("expected");
        // The row uses a fresh getTheme(), which equals the applied theme because every call
        // builds an equal value.
        QTest::newRow("no error") << QString() << toQColor(AppTheme::getTheme().colorScheme.primary);
        QTest::newRow("error") << "El campo es requerido" << QColor(0xC6, 0x28, 0x28);
    }
    void focusTurnsTheOutlinePrimaryUnlessAnErrorIsShown()
    {
        QFETCH(QString, errorText);
        QFETCH(QColor, expected);
        auto *field = shown(new CustomTextFormField({.label = "Contraseña", .errorText = errorText}, m_window.get()));
        field->lineEdit()->setFocus();
        // QTRY_VERIFY polls because focus can arrive only after the event loop has run.
        QTRY_VERIFY(field->lineEdit()->hasFocus());
        // In the "error" row the error colour must win over the primary colour that focus would
        // otherwise draw.
        QCOMPARE(paintedOutline(field), expected);
    }

    void typingReportsEveryEditAndEnterSubmitsWhileTheControllerStaysQuiet()
    {
        auto *field = shown(new CustomTextFormField({.label = "Contraseña", .obscureText = true, .iconName = "lock"},
                                                    m_window.get()));
        QSignalSpy changed(field, &CustomTextFormField::changed);
        QSignalSpy submitted(field, &CustomTextFormField::submitted);
        field->lineEdit()->setFocus();
        QTest::keyClicks(field->lineEdit(), "abc");
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        // Three key clicks give three changed emissions, the last one carrying the full "abc".
        // Return adds exactly one submitted with the same text and no extra changed.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("abc"));
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.first().first().toString(), QStringLiteral("abc"));
        QCOMPARE(field->lineEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(field->lineEdit()->accessibleName(), QStringLiteral("Contraseña"));

        // Setting and clearing the text from code must not emit changed, so the count stays at 3
        // afterwards.
        field->setText("xyz");
        field->clear();
        QCOMPARE(changed.size(), 3);
        QCOMPARE(field->text(), QString());
    }

    void anErrorArrivingWhileTypingLeavesTextAndCursorAlone()
    {
        auto *field = shown(new CustomTextFormField({.label = "Correo electronico"}, m_window.get()));
        QLineEdit *editor = field->lineEdit();
        editor->setFocus();
        QTest::keyClicks(editor, "ana@mail");
        // With the cursor at 3, an error arrives and the same text is set again. The same
        // QLineEdit must still be in use, with its text, cursor and focus unchanged. A
        // setErrorText that rebuilt the editor, or a setText that reset the cursor on equal text,
        // would fail here.
        editor->setCursorPosition(3);
        field->setErrorText("El campo no debe ser mayor a 8 caracteres");
        field->setText(editor->text());
        QCOMPARE(field->lineEdit(), editor);
        QCOMPARE(editor->text(), QStringLiteral("ana@mail"));
        QCOMPARE(editor->cursorPosition(), 3);
        QVERIFY(editor->hasFocus());
    }

    void aDisabledEditFieldShowsItsInitialTextAndIgnoresTyping()
    {
        auto *field = shown(new EditCustomTextFormField(
            {.label = "Correo", .enabled = false, .initialText = "ana@corvantes.mx"}, m_window.get()));
        QSignalSpy changed(field, &EditCustomTextFormField::changed);
        // Keys sent to the disabled editor must change nothing: the initial text stays and changed
        // is never emitted.
        QTest::keyClicks(field->lineEdit(), "zzz");
        QCOMPARE(field->text(), QStringLiteral("ana@corvantes.mx"));
        QVERIFY(!field->lineEdit()->isEnabled());
        QCOMPARE(changed.size(), 0);
    }

    void theDropDownShowsItsHintUntilAValueIsChosenAndReportsTheChosenValue()
    {
        auto *field = shown(new CustomDropDownFormField(
            {.label = "Rol", .hint = "Selecciona un rol", .items = {{"Administrador", "admin"}, {"Cliente", "cliente"}}},
            m_window.get()));
        QComboBox *combo = field->comboBox();
        // Index -1 means nothing is selected, so the placeholder shows and value() is an empty
        // string.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), QStringLiteral("Selecciona un rol"));
        QCOMPARE(field->value(), QString());

        // setValue takes an item's value, "cliente", and selects the item holding it, which is
        // displayed by its label "Cliente".
        field->setValue("cliente");
        QCOMPARE(combo->currentText(), QStringLiteral("Cliente"));

        // The spy is created after setValue, so that call's effect is not counted. The single
        // expected emission comes from the key press alone.
        QSignalSpy changed(field, &CustomDropDownFormField::changed);
        combo->setFocus();
        // From "Cliente", Key_Up moves to "Administrador", and changed carries that item's value
        // "admin", not its label.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("admin"));
        QCOMPARE(field->value(), QStringLiteral("admin"));
    }

    void theLoaderSpinsWithStrokeFourInTheMiddleOfItsSpace()
    {
        auto *loader = shown(new FullScreenLoader(m_window.get()));
        CircularProgressIndicator *indicator = loader->indicator();
        QCOMPARE(indicator->strokeWidth(), 4.0);
        // An empty value() means the indicator is indeterminate.
        QVERIFY(!indicator->value().has_value());
        // Spinning is polled because it begins only once the loader is shown. After hide it must
        // stop immediately, without waiting.
        QTRY_VERIFY(indicator->isSpinning());
        // Only horizontal centring is checked, against the loader's own rect.
        QCOMPARE(indicator->geometry().center().x(), loader->rect().center().x());
        m_window->hide();
        QVERIFY(!indicator->isSpinning());
    }
};

QTEST_MAIN(TestFormFields)
#include "test_form_fields.moc"
