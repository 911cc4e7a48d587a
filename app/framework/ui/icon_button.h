#pragma once

#include <QToolButton>

namespace framework {

// A round 40 px button that shows one Material icon. The Spanish description names it for
// screen readers and appears as its tool tip.
class IconButton : public QToolButton {
    Q_OBJECT

public:
    IconButton(const QString &iconName, const QString &accessibleDescription, QWidget *parent = nullptr);

    QString iconName() const { return m_iconName; }

private:
    QString m_iconName;
};

} // namespace framework
