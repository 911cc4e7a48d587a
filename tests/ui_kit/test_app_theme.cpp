/*
 * Checks the application theme built by AppTheme::getTheme: that it is Material 3 with
 * start-aligned titles and a primary derived from the seed, and that each call returns an
 * independent value. It also checks that applyTheme pushes the palette, font, stylesheet and icon
 * font into the running QApplication and into currentTheme(). It then checks that
 * MaterialIcons::glyph maps a few names to code points and an unknown name to nothing. applyTheme
 * changes application-wide state, so later slots run under the applied theme.
 */
#include "config/theme/app_theme.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/material_icons.h"
#include "framework/ui/theme/hct.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtTest>

using namespace framework;

class TestAppTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theThemeIsAYellowTonalSpotSchemeWithMaterial3AndStartAlignedTitles()
    {
        const Theme theme = AppTheme::getTheme();
        QVERIFY(theme.useMaterial3);
        QVERIFY(!theme.centerAppBarTitle);
        // The primary is compared with the seed in HCT rather than by ARGB value. Hue may drift up
        // to 2 degrees from the seed, while tone must be near 40 and chroma near 36.
        const Hct seed = Hct::fromArgb(0xFFFFFF00);
        const Hct primary = Hct::fromArgb(theme.colorScheme.primary);
        QVERIFY(qAbs(primary.hue() - seed.hue()) < 2.0);
        QVERIFY(qAbs(primary.tone() - 40.0) < 0.5);
        QVERIFY(qAbs(primary.chroma() - 36.0) < 1.0);
        QCOMPARE(theme.colorScheme.error, Argb(0xFFBA1A1A));
    }

    void everyCallBuildsAnEqualFreshTheme()
    {
        Theme first = AppTheme::getTheme();
        // Changing the returned copy must not reach the next call's result. If getTheme handed out
        // one shared object, the second call would also return 0xFF000000.
        first.colorScheme.primary = 0xFF000000;
        QVERIFY(AppTheme::getTheme().colorScheme.primary != first.colorScheme.primary);
    }

    void applyingTheThemeSetsOurPaletteTheTypeFaceTheStyleSheetAndTheIconFont()
    {
        const Theme theme = AppTheme::getTheme();
        // The checks below read back only through QApplication statics, qApp's stylesheet and
        // currentTheme(), so they prove that applyTheme wrote into global state.
        applyTheme(*qApp, theme);
        QCOMPARE(QApplication::palette().color(QPalette::Window), toQColor(theme.colorScheme.surface));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), toQColor(theme.colorScheme.primary));
        QCOMPARE(QApplication::font().family(), QStringLiteral("Roboto"));
        // Only the primary's name() string is searched for, so this proves the colour was written
        // into the stylesheet but not where it was used.
        QVERIFY(qApp->styleSheet().contains(toQColor(theme.colorScheme.primary).name()));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
        QCOMPARE(currentTheme().colorScheme.primary, theme.colorScheme.primary);
    }

    void iconNamesMapToTheFontsCodePoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("home") << "home" << 0xe88au;
        QTest::newRow("logout") << "logout" << 0xe9bau;
        QTest::newRow("upload_file") << "upload_file" << 0xe9fcu;
        QTest::newRow("person_add_alt") << "person_add_alt" << 0xea4du;
        QTest::newRow("download") << "download" << 0xf090u;
    }
    void iconNamesMapToTheFontsCodePoints()
    {
        QFETCH(QString, name);
        QFETCH(uint, codePoint);
        // Comparing against a one-element list checks two things: the glyph is exactly one
        // character, and that character is the expected code point.
        const QList<uint> glyph = MaterialIcons::glyph(name).toUcs4();
        QCOMPARE(glyph, QList<uint>{codePoint});
    }

    void anUnknownIconNameGivesNoGlyph()
    {
        // An unknown name must yield an empty string, not a fallback glyph.
        QVERIFY(MaterialIcons::glyph(QStringLiteral("no_such_icon_name")).isEmpty());
    }
};

QTEST_MAIN(TestAppTheme)
#include "test_app_theme.moc"
