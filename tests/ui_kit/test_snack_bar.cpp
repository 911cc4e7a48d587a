/*
 * Checks showSnackbar and SnackBarHost. There is one host per top-level window, reachable from any
 * descendant. A new message replaces the visible one at once, and a repeated identical message
 * gets a new bar. A bar hides after kDisplayMilliseconds. visibleBars counts only the window's
 * visible QFrame children named "snackbar".
 */
#include "config/theme/app_theme.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/snack_bar_host.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

using namespace framework;

namespace {
// Hidden bars that remain as children are skipped, so the result counts only what is on screen.
QList<QFrame *> visibleBars(QWidget *window)
{
    QList<QFrame *> bars;
    for (QFrame *bar : window->findChildren<QFrame *>(QStringLiteral("snackbar")))
        if (bar->isVisible())
            bars << bar;
    return bars;
}
} // namespace

class TestSnackBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyTheme(*qApp, AppTheme::getTheme()); }

    void aSecondMessageReplacesTheFirstAtOnceAndHidesAfterFourSeconds()
    {
        QWidget window;
        window.resize(800, 600);
        // The label sits two levels below the window, so a message sent from it must reach the
        // same host as one sent from the window.
        auto *deep = new QLabel(new QWidget(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        showSnackbar(deep, QStringLiteral("Credenciales Incorrectas"));
        showSnackbar(&window, QStringLiteral("Archivo Guardado"));

        const QList<QFrame *> bars = visibleBars(&window);
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->findChild<QLabel *>()->text(), QStringLiteral("Archivo Guardado"));
        SnackBarHost *host = SnackBarHost::of(deep);
        QCOMPARE(host, SnackBarHost::of(&window));
        QCOMPARE(host->currentText(), QStringLiteral("Archivo Guardado"));
        // The bar's bottom must lie below the window's middle, here 600 / 2 = 300, so it sits in
        // the lower half.
        QVERIFY(bars.first()->geometry().bottom() > window.height() / 2);

        // Waits up to kDisplayMilliseconds plus 2000 ms of slack for the hide.
        QTRY_VERIFY_WITH_TIMEOUT(!host->isShowing(), SnackBarHost::kDisplayMilliseconds + 2000);
        QVERIFY(visibleBars(&window).isEmpty());
    }

    void theSameMessageTwiceIsShownTwice()
    {
        QWidget window;
        window.resize(640, 480);
        window.show();
        showSnackbar(&window, QStringLiteral("Credenciales Incorrectas"));
        QPointer<QFrame> first = visibleBars(&window).value(0);
        showSnackbar(&window, QStringLiteral("Credenciales Incorrectas"));
        // The QPointer becomes null once the first bar is deleted. This shows that the repeat got
        // a new bar instead of reusing or ignoring the old one.
        QVERIFY(first.isNull());
        QCOMPARE(visibleBars(&window).size(), 1);
    }

    void eachWindowHasItsOwnHost()
    {
        QWidget first, second;
        first.show();
        second.show();
        showSnackbar(&first, QStringLiteral("uno"));
        showSnackbar(&second, QStringLiteral("dos"));
        QCOMPARE(visibleBars(&first).size(), 1);
        // The second window's message must not have replaced the first window's text.
        QCOMPARE(SnackBarHost::of(&first)->currentText(), QStringLiteral("uno"));
    }
};

QTEST_MAIN(TestSnackBar)
#include "test_snack_bar.moc"
