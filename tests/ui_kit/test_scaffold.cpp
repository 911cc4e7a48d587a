/*
 * Checks the Scaffold page shell. It covers which leading control the app bar shows for each mix
 * of back navigation, drawer and explicit leading widget, and that the back arrow emits
 * backRequested. It also covers opening the drawer from the menu button or a drag from the left
 * edge, and closing it through the scrim or a short drag. init creates a fresh 900×600 scaffold
 * with a title and body before every slot, and cleanup destroys it, so drawer state never carries
 * over.
 */
#include "config/theme/app_theme.h"
#include "framework/ui/app_bar.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/icon_button.h"
#include "framework/ui/scaffold.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace framework;

class TestScaffold : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Scaffold> m_scaffold;
    // Set only by showWithDrawer. Its parent widget is the sliding panel that drawerFullyOpen
    // inspects.
    QWidget *m_drawer = nullptr;

    void showWithDrawer()
    {
        m_drawer = new QLabel("menú");
        m_drawer->setObjectName("drawerContent");
        m_scaffold->setDrawer(m_drawer);
        m_scaffold->show();
        // Waits for exposure so that later geometry and visibility checks see a laid-out window.
        QVERIFY(QTest::qWaitForWindowExposed(m_scaffold.get()));
    }

    // Fully out: the drawer's panel lies at the left edge, over the page.
    bool drawerFullyOpen() const
    {
        // All three conditions must hold: the open flag is set, the panel is visible, and it has
        // slid to x 0. Midway through the slide x is not yet 0, which is why callers poll this
        // with QTRY_VERIFY.
        const QWidget *panel = m_drawer->parentWidget();
        return m_scaffold->isDrawerOpen() && panel->isVisible() && panel->x() == 0;
    }

private Q_SLOTS:
    void initTestCase() { applyTheme(*qApp, AppTheme::getTheme()); }

    void init()
    {
        m_scaffold = std::make_unique<Scaffold>();
        m_scaffold->resize(900, 600);
        m_scaffold->setTitle("Usuarios");
        m_scaffold->setBody(new QLabel("cuerpo"));
    }
    void cleanup() { m_scaffold.reset(); }

    void theLeadingControlFollowsWhatThePageOffers_data()
    {
        QTest::addColumn<bool>("canPop");
        QTest::addColumn<bool>("hasDrawer");
        QTest::addColumn<QString>("expectedLeading");
        QTest::newRow("nothing") << false << false << QString();
        QTest::newRow("drawer") << false << true << "menuButton";
        QTest::newRow("can pop") << true << false << "backButton";
        QTest::newRow("can pop wins over drawer") << true << true << "backButton";
    }
    void theLeadingControlFollowsWhatThePageOffers()
    {
        QFETCH(bool, canPop);
        QFETCH(bool, hasDrawer);
        QFETCH(QString, expectedLeading);
        if (hasDrawer)
            m_scaffold->setDrawer(new QLabel("menú"));
        m_scaffold->setCanPop(canPop);
        QWidget *leading = m_scaffold->appBar()->leading();
        // leading() may be null when neither a back arrow nor a drawer applies, and that row
        // expects an empty name. When both apply, the back button is expected.
        QCOMPARE(leading ? leading->objectName() : QString(), expectedLeading);
    }

    void theBackArrowAsksTheOwnerToGoBack()
    {
        m_scaffold->setCanPop(true);
        m_scaffold->show();
        QSignalSpy backRequested(m_scaffold.get(), &Scaffold::backRequested);
        // qobject_cast yields null if the leading widget is not an IconButton, and QVERIFY then
        // stops the test before the dereference.
        auto *back = qobject_cast<IconButton *>(m_scaffold->appBar()->leading());
        QVERIFY(back);
        QCOMPARE(back->iconName(), QStringLiteral("arrow_back"));
        QCOMPARE(back->accessibleName(), QStringLiteral("Regresar"));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(backRequested.size(), 1);
    }

    void aGivenLeadingWidgetTakesThePlaceOfTheAutomaticOne()
    {
        auto *logo = new QLabel("logo");
        m_scaffold->setDrawer(new QLabel("menú"));
        // The explicit widget is set before setCanPop(true), so the automatic choice must not
        // replace it afterwards.
        m_scaffold->setLeading(logo);
        m_scaffold->setCanPop(true);
        QCOMPARE(m_scaffold->appBar()->leading(), logo);
    }

    void theMenuButtonOpensTheDrawerAndTheScrimClosesIt()
    {
        showWithDrawer();
        QVERIFY(!m_drawer->isVisible());
        QTest::mouseClick(m_scaffold->appBar()->leading(), Qt::LeftButton);
        QTRY_VERIFY(drawerFullyOpen());

        QWidget *scrim = m_scaffold->findChild<QWidget *>("drawerScrim");
        // The click lands 10 px from the scrim's right edge. The open flag must clear at once,
        // while hiding the content may wait for the slide back.
        QTest::mouseClick(scrim, Qt::LeftButton, {}, QPoint(scrim->width() - 10, scrim->height() / 2));
        QVERIFY(!m_scaffold->isDrawerOpen());
        QTRY_VERIFY(!m_drawer->isVisible());
    }

    void aDragFromTheLeftEdgeOpensTheDrawerPastHalfWayAndFallsBackShortOfIt_data()
    {
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<bool>("opens");
        QTest::newRow("long drag") << 250 << true;
        QTest::newRow("short drag") << 60 << false;
    }
    void aDragFromTheLeftEdgeOpensTheDrawerPastHalfWayAndFallsBackShortOfIt()
    {
        QFETCH(int, releaseX);
        QFETCH(bool, opens);
        showWithDrawer();
        QWidget *strip = m_scaffold->findChild<QWidget *>("drawerEdgeStrip");
        QVERIFY(strip->isVisible());
        // The edge strip must be exactly kEdgeDragWidth wide and start below the app bar.
        QCOMPARE(strip->width(), Scaffold::kEdgeDragWidth);
        QVERIFY(strip->y() >= m_scaffold->appBar()->height());

        // The press starts 5 px into the strip. The move goes to releaseX / 2, which is 125 for
        // the long drag and 30 for the short one.
        const QPoint start(5, strip->height() / 2);
        QTest::mousePress(strip, Qt::LeftButton, {}, start);
        // The move event is built by hand so that buttons() reports the left button held during
        // the drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(releaseX / 2, start.y()),
                         strip->mapToGlobal(QPointF(releaseX / 2, start.y())), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(strip, &move);
        QVERIFY(m_drawer->isVisible()); // it follows the pointer before the release
        // The drag is released at 250 in one row and at 60 in the other. The first is expected to
        // snap fully open and the second to close again.
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(releaseX, start.y()));

        if (opens) {
            QTRY_VERIFY(drawerFullyOpen());
        } else {
            QVERIFY(!m_scaffold->isDrawerOpen());
            QTRY_VERIFY(!m_drawer->isVisible());
        }
    }
};

QTEST_MAIN(TestScaffold)
#include "test_scaffold.moc"
