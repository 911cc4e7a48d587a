/*
 * Builds Qt style sheet text for one button selector from a ButtonLook. The hover and pressed
 * backgrounds are made by mixing the foreground into the background at 8% and 12%.
 */
#include "button_rules.h"

namespace framework {

namespace {
QString layered(const QColor &base, const QColor &layer, double opacity)
{
    // Each channel is mixed linearly and rounded. Base 255 with layer 0 at 0.08 gives 235. Alpha
    // is dropped, since name() gives #rrggbb.
    const auto mix = [&](int from, int to) { return int(from + (to - from) * opacity + 0.5); };
    return QColor(mix(base.red(), layer.red()), mix(base.green(), layer.green()),
                  mix(base.blue(), layer.blue()))
        .name();
}
} // namespace

QString buttonRules(const QString &selector, const ButtonLook &c)
{
    // The arg() values fill %1 to %9 in order, and %1 repeats for each state rule.
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: none; border-radius: %4px;"
               " padding: 0px 24px; min-height: 40px; font-weight: %9; }\n"
               "%1:hover { background: %5; }\n"
               "%1:pressed { background: %6; }\n"
               "%1:disabled { background: %7; color: %8; }\n")
        .arg(selector, c.background.name(), c.foreground.name(), QString::number(c.cornerRadius),
             layered(c.background, c.foreground, 0.08), layered(c.background, c.foreground, 0.12),
             c.disabledBackground.name(), c.disabledForeground.name(), QString::number(c.fontWeight));
}

} // namespace framework
