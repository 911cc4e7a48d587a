/*
 * Checks showAppDialog with the app theme applied. The dialog opens modal without blocking the
 * caller, a button runs its action and closes the dialog, and Escape dismisses only dismissible
 * dialogs. AppDialog::testHook answers in place of the user. confirmation() builds a two-action
 * request whose actions record their label in a list that the test then inspects.
 */
#include "config/theme/app_theme.h"
#include "framework/ui/app_dialog.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/text_button.h"

#include <QApplication>
#include <QtTest>

using namespace framework;

class TestAppDialog : public QObject {
    Q_OBJECT

private:
    AppDialogRequest confirmation(QStringList *pressed)
    {
        return {.title = "Confirmar Eliminacion",
                .text = "¿Estas seguro de eliminar el flyer?",
                .actions = {{"Cancelar", [pressed] { *pressed << "Cancelar"; }},
                            {"Eliminar", [pressed] { *pressed << "Eliminar"; }}}};
    }

private Q_SLOTS:
    void initTestCase() { applyTheme(*qApp, AppTheme::getTheme()); }
    // Resets the static hook after each test, so one test's answer cannot leak into the next.
    void cleanup() { AppDialog::testHook = nullptr; }

    void theDialogShowsWithoutBlockingAndAnActionClosesItThenRuns()
    {
        QWidget window;
        window.show();
        QStringList pressed;
        // showAppDialog returns while the dialog is still open, so the test can inspect and click
        // it directly.
        QPointer<AppDialog> dialog = showAppDialog(&window, confirmation(&pressed));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        const QList<TextButton *> buttons = dialog->findChildren<TextButton *>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->accessibleName(), QStringLiteral("Cancelar"));
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(pressed, QStringList{"Eliminar"});
        // The QPointer becomes null once the dialog is deleted. QTRY waits for that, since the
        // deletion need not happen within the click.
        QTRY_VERIFY(dialog.isNull());
    }

    void escapeDismissesWithoutRunningAnyAction()
    {
        QWidget window;
        window.show();
        QStringList pressed;
        QPointer<AppDialog> dialog = showAppDialog(&window, confirmation(&pressed));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(pressed.isEmpty());
    }

    void aDialogThatMayNotBeDismissedIgnoresEscapeButItsOwnerCanCloseIt()
    {
        QWidget window;
        window.show();
        QPointer<AppDialog> dialog = showAppDialog(
            &window, {.title = "Descargando", .text = "Por favor, espere...", .dismissible = false});
        QTest::keyClick(dialog, Qt::Key_Escape);
        // A non-dismissible dialog stays visible after Escape. Only close() from its owner removes
        // it.
        QVERIFY(dialog->isVisible());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void theTestHookAnswersInsteadOfShowingTheDialog()
    {
        QWidget window;
        window.show();
        QStringList seen;
        AppDialog::testHook = [&seen](const QString &title, const QStringList &actions) -> std::optional<int> {
            seen << title << actions;
            // The hook answers with an action index. Here 1 picks the second action, Eliminar,
            // which then runs without the dialog being shown.
            return 1;
        };
        QStringList pressed;
        QPointer<AppDialog> dialog = showAppDialog(&window, confirmation(&pressed));
        QCOMPARE(seen, (QStringList{"Confirmar Eliminacion", "Cancelar", "Eliminar"}));
        QCOMPARE(pressed, QStringList{"Eliminar"});
        // The dialog may not exist at all when the hook has answered.
        QVERIFY(!dialog || !dialog->isVisible());
    }
};

QTEST_MAIN(TestAppDialog)
#include "test_app_dialog.moc"
