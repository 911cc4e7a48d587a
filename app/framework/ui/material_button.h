#pragma once

#include <QPushButton>

namespace framework {

// Common ground of the filled, tonal and text buttons: a pill-shaped push button named by its
// label, with an optional leading Material icon. The look comes from the theme's style sheet.
class MaterialButton : public QPushButton {
    Q_OBJECT

public:
    void setIconName(const QString &iconName);
    // This button's own colours, corner radius and weight instead of the theme's (a brand button).
    void setColors(const QColor &background, const QColor &foreground, int cornerRadius, bool bold = false);

protected:
    MaterialButton(const QString &variant, const QString &text, QWidget *parent);

private:
    QColor foreground() const;
    void refreshIcon();

    QString m_variant;
    QString m_iconName;
    QColor m_customForeground;
};

} // namespace framework
