/*
 * Builds the application's single Qt style sheet text from the colour scheme. The button variants
 * come from buttonRules, each given a background, foreground, disabled background and disabled
 * foreground; the other rules are literal blocks whose %n markers are filled with colour names by
 * QString::arg. Hover, press and disabled tints are blended opaque from surface with an on-colour
 * at 8%, 12% or 38%, so no rule depends on alpha.
 */
#include "button_rules.h"
#include "theme.h"

namespace framework {

namespace {
QString hex(Argb argb)
{
    // QColor::name gives "#rrggbb", so any alpha in the scheme colour is dropped.
    return toQColor(argb).name();
}
} // namespace

// One sheet for the whole application. Widgets opt into a look through the "variant" property
// (buttons) or their object name (app bar, drawer, snack bar) so plain Qt widgets stay usable.
QString Theme::styleSheet() const
{
    const ColorScheme &c = colorScheme;
    // The 12% and 38% blends are shared by every button variant and by the disabled text field.
    const QColor disabledBackground = blend(c.surface, c.onSurface, 0.12);
    const QColor disabledForeground = blend(c.surface, c.onSurface, 0.38);
    QString sheet;
    sheet += buttonRules(QStringLiteral("QPushButton[variant=\"filled\"]"),
                         {toQColor(c.primary), toQColor(c.onPrimary), disabledBackground, disabledForeground});
    sheet += buttonRules(QStringLiteral("QPushButton[variant=\"tonal\"]"),
                         {toQColor(c.secondaryContainer), toQColor(c.onSecondaryContainer),
                          disabledBackground, disabledForeground});
    // The text variant takes surfaceContainerHigh as its background and disabled background, and
    // the next block makes that background transparent unless it is hovered or pressed.
    sheet += buttonRules(QStringLiteral("QPushButton[variant=\"text\"]"),
                         {toQColor(c.surfaceContainerHigh), toQColor(c.primary), toQColor(c.surfaceContainerHigh),
                          disabledForeground});
    // Ten markers are filled in two calls: the first fills %1..%9, and the trailing arg then fills
    // %10, the only marker left.
    sheet += QStringLiteral(
                 "QPushButton[variant=\"text\"] { padding: 0px 12px; }\n"
                 "QPushButton[variant=\"text\"]:!hover:!pressed { background: transparent; }\n"
                 "QToolButton[variant=\"icon\"] { background: transparent; border: none; border-radius: 20px;"
                 " color: %1; }\n"
                 "QToolButton[variant=\"icon\"]:hover { background: %2; }\n"
                 "QToolButton[variant=\"icon\"]:pressed, QToolButton[variant=\"icon\"]:focus { background: %3; }\n"
                 "QToolButton[variant=\"icon\"]:disabled { color: %4; }\n"
                 "QLabel[variant=\"fieldError\"] { color: %5; font-size: 12px; padding-left: 16px; }\n"
                 "#appBar { background: %6; }\n"
                 "#appBarTitle { color: %7; font-size: 22px; }\n"
                 "#drawerPanel { background: %8; border-top-right-radius: 16px;"
                 " border-bottom-right-radius: 16px; }\n"
                 "#snackbar { background: %9; border-radius: 4px; }\n"
                 "#snackbar QLabel { color: %10; font-size: 14px; }\n")
                 .arg(hex(c.onSurfaceVariant), blend(c.surface, c.onSurfaceVariant, 0.08).name(),
                      blend(c.surface, c.onSurfaceVariant, 0.12).name(), disabledForeground.name(),
                      hex(c.error), hex(c.surface), hex(c.onSurface), hex(c.surfaceContainerLow),
                      hex(c.inverseSurface))
                 .arg(hex(c.inverseOnSurface));
    // Markers repeat across rules: %2 is onSurface for titles, menu items and headers, %4 the
    // popup background of both drop-down lists and menus, and %8 both the scroll handle and the
    // header's bottom border.
    sheet += QStringLiteral(
                 "QDialog[variant=\"appDialog\"] { background: %1; }\n"
                 "#appDialogTitle { color: %2; font-size: 24px; }\n"
                 "#appDialogContent { color: %3; font-size: 14px; }\n"
                 "QComboBox QAbstractItemView { background: %4; border: none; border-radius: 10px;"
                 " padding: 4px 0px; outline: 0px; selection-background-color: %5; selection-color: %2; }\n"
                 "QComboBox QAbstractItemView::item { min-height: 40px; padding: 0px 12px; }\n"
                 "QToolTip { background: %6; color: %7; border: none; border-radius: 4px; padding: 4px 8px; }\n"
                 "QMenu { background: %4; border: none; border-radius: 4px; padding: 8px 0px; }\n"
                 "QMenu::item { padding: 8px 16px; color: %2; }\n"
                 "QMenu::item:selected { background: %5; }\n"
                 "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }\n"
                 "QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }\n"
                 "QScrollBar::handle { background: %8; border-radius: 3px; min-height: 32px; min-width: 32px; }\n"
                 "QScrollBar::handle:hover { background: %9; }\n"
                 "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
                 "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n"
                 "QHeaderView::section { background: %10; color: %2; border: none;"
                 " border-bottom: 1px solid %8; padding: 8px 12px; font-weight: 500; }\n")
                 .arg(hex(c.surfaceContainerHigh), hex(c.onSurface), hex(c.onSurfaceVariant),
                      hex(c.surfaceContainer), blend(c.surfaceContainer, c.onSurface, 0.08).name(),
                      hex(c.inverseSurface), hex(c.inverseOnSurface), hex(c.outlineVariant), hex(c.outline))
                 .arg(hex(c.surfaceContainer));
    // Inside an outlined field the inner editor draws no frame or background of its own; the
    // drop-down's arrow is removed and combobox-popup: 0 selects the list-style popup that the
    // QAbstractItemView rules above style.
    sheet += QStringLiteral(
                 "*[variant=\"outlinedField\"] QLineEdit, *[variant=\"outlinedField\"] QComboBox {"
                 " border: none; background: transparent; padding: 0px; font-size: 16px;"
                 " selection-background-color: %2; selection-color: %3; }\n"
                 // A drop-down takes its text colour from the palette, so its hint keeps the
                 // placeholder colour.
                 "*[variant=\"outlinedField\"] QLineEdit { color: %1; }\n"
                 "*[variant=\"outlinedField\"] QLineEdit:disabled { color: %4; }\n"
                 "*[variant=\"outlinedField\"] QComboBox { combobox-popup: 0; }\n"
                 "*[variant=\"outlinedField\"] QComboBox::drop-down { width: 0px; border: none; }\n"
                 "*[variant=\"outlinedField\"] QComboBox::down-arrow { image: none; }\n")
                 .arg(hex(c.onSurface), hex(c.primaryContainer), hex(c.onPrimaryContainer),
                      disabledForeground.name());
    // The blocks are concatenated in a fixed order, so later rules with equal specificity override
    // earlier ones.
    return sheet;
}

} // namespace framework
