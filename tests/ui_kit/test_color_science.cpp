/*
 * Checks the colour-science layer. It compares HCT values of a few sRGB colours with expected
 * numbers and round-trips a grid of colours through HCT and CAM16. It also covers clipping of an
 * unreachable chroma, the tone extremes of TonalPalette, and the roles that ColorScheme::fromSeed
 * builds from a seed against fixed expected values. Every data-driven slot pairs a _data function
 * that adds rows with a body that fetches one row per run.
 */
#include "framework/ui/theme/cam16.h"
#include "framework/ui/theme/color_scheme.h"
#include "framework/ui/theme/hct.h"
#include "framework/ui/theme/tonal_palette.h"

#include <QtTest>

using namespace framework;

Q_DECLARE_METATYPE(framework::Argb)

class TestColorScience : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void srgbColoursHaveTheirPublishedHueChromaAndTone_data()
    {
        QTest::addColumn<Argb>("argb");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("tone");
        QTest::newRow("red") << Argb(0xFFFF0000) << 27.408 << 113.357 << 53.233;
        QTest::newRow("green") << Argb(0xFF00FF00) << 142.139 << 108.410 << 87.737;
        QTest::newRow("blue") << Argb(0xFF0000FF) << 282.788 << 87.230 << 32.302;
        QTest::newRow("white") << Argb(0xFFFFFFFF) << 209.492 << 2.869 << 100.0;
        QTest::newRow("black") << Argb(0xFF000000) << 0.0 << 0.0 << 0.0;
    }
    void srgbColoursHaveTheirPublishedHueChromaAndTone()
    {
        QFETCH(Argb, argb);
        QFETCH(double, hue);
        QFETCH(double, chroma);
        QFETCH(double, tone);
        const Hct hct = Hct::fromArgb(argb);
        // Expected values carry three decimals and the tolerance is 0.01, so the conversion must
        // match almost exactly. QVERIFY2 prints the actual value so a failure shows the drift.
        QVERIFY2(qAbs(hct.hue() - hue) < 0.01, qPrintable(QString::number(hct.hue())));
        QVERIFY2(qAbs(hct.chroma() - chroma) < 0.01, qPrintable(QString::number(hct.chroma())));
        QVERIFY2(qAbs(hct.tone() - tone) < 0.01, qPrintable(QString::number(hct.tone())));
    }

    void everySampledSrgbColourSurvivesTheRoundTripThroughHct()
    {
        // Stepping by 15 visits 0, 15, …, 255 on each channel, 18 values including both ends
        // because 255 = 17·15. That gives 18³ = 5832 colours in total.
        for (int red = 0; red < 256; red += 15)
            for (int green = 0; green < 256; green += 15)
                for (int blue = 0; blue < 256; blue += 15) {
                    const Argb argb = argbFromRgb(red, green, blue);
                    const Hct hct = Hct::fromArgb(argb);
                    // Rebuilding from the three HCT components must give back the same 8-bit
                    // colour exactly. On failure the message shows both colours in hex.
                    const Argb back = Hct::from(hct.hue(), hct.chroma(), hct.tone()).toArgb();
                    QVERIFY2(back == argb, qPrintable(QString::number(argb, 16) + " -> " + QString::number(back, 16)));
                    // CAM16 is checked on its own as well, so a round-trip failure can be told
                    // apart from one in CAM16 alone.
                    QCOMPARE(Cam16::fromArgb(argb).toArgb(), argb);
                }
    }

    void anUnreachableChromaKeepsHueAndToneAndTakesTheGamutLimit()
    {
        // The requested chroma of 200 is expected to be cut down while tone and hue stay close to
        // the request. The result must lie strictly between 40 and 200, so neither keeping the
        // request nor dropping to grey passes.
        const Hct clipped = Hct::from(120.0, 200.0, 50.0);
        QVERIFY(qAbs(clipped.tone() - 50.0) < 0.5);
        QVERIFY(qAbs(clipped.hue() - 120.0) < 2.0);
        QVERIFY(clipped.chroma() > 40.0 && clipped.chroma() < 200.0);
    }

    void tonesZeroAndHundredAreBlackAndWhiteForAnyHue_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::newRow("yellow") << 111.0 << 36.0;
        QTest::newRow("violet") << 282.0 << 48.0;
        QTest::newRow("error red") << 25.0 << 84.0;
    }
    void tonesZeroAndHundredAreBlackAndWhiteForAnyHue()
    {
        QFETCH(double, hue);
        QFETCH(double, chroma);
        // Whatever the hue and chroma, tone 0 must be pure black and tone 100 pure white. Tone 50
        // must come back within half a unit of 50 when measured again.
        const TonalPalette palette(hue, chroma);
        QCOMPARE(palette.tone(0), Argb(0xFF000000));
        QCOMPARE(palette.tone(100), Argb(0xFFFFFFFF));
        QVERIFY(qAbs(Hct::fromArgb(palette.tone(50)).tone() - 50.0) < 0.5);
    }

    // The tonal-spot roles of the Material baseline seed, as published for Material 3.
    void theBaselineSeedGivesTheMaterialBaselineRoles_data()
    {
        // The scheme is built once in the data function and each role becomes its own row, so a
        // mismatch is reported under the role's name.
        const ColorScheme scheme = ColorScheme::fromSeed(0xFF6750A4);
        QTest::addColumn<Argb>("actual");
        QTest::addColumn<Argb>("expected");
        QTest::newRow("primary") << scheme.primary << Argb(0xFF65558F);
        QTest::newRow("onPrimary") << scheme.onPrimary << Argb(0xFFFFFFFF);
        QTest::newRow("primaryContainer") << scheme.primaryContainer << Argb(0xFFE9DDFF);
        QTest::newRow("secondary") << scheme.secondary << Argb(0xFF625B71);
        QTest::newRow("secondaryContainer") << scheme.secondaryContainer << Argb(0xFFE8DEF8);
        QTest::newRow("tertiary") << scheme.tertiary << Argb(0xFF7E5260);
        QTest::newRow("error") << scheme.error << Argb(0xFFBA1A1A);
        QTest::newRow("errorContainer") << scheme.errorContainer << Argb(0xFFFFDAD6);
        QTest::newRow("onErrorContainer") << scheme.onErrorContainer << Argb(0xFF410002);
        QTest::newRow("onSurfaceVariant") << scheme.onSurfaceVariant << Argb(0xFF49454E);
        QTest::newRow("outline") << scheme.outline << Argb(0xFF7A757F);
        QTest::newRow("inverseSurface") << scheme.inverseSurface << Argb(0xFF322F35);
        QTest::newRow("inversePrimary") << scheme.inversePrimary << Argb(0xFFCFBDFE);
    }
    void theBaselineSeedGivesTheMaterialBaselineRoles()
    {
        QFETCH(Argb, actual);
        QFETCH(Argb, expected);
        // Comparing hex strings makes QCOMPARE print a mismatch as readable hex digits instead of
        // decimal integers.
        QCOMPARE(QString::number(actual, 16), QString::number(expected, 16));
    }
};

QTEST_GUILESS_MAIN(TestColorScience)
#include "test_color_science.moc"
