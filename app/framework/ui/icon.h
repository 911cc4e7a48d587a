#pragma once

#include <QLabel>

namespace framework {

// A Material icon by name ("mail", "lock"), drawn with the icon font in the text colour.
class Icon : public QLabel {
    Q_OBJECT

public:
    explicit Icon(const QString &iconName, int pixelSize = 24, QWidget *parent = nullptr);

    QString iconName() const { return m_iconName; }

private:
    QString m_iconName;
};

} // namespace framework
