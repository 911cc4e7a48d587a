#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace framework {

// The top bar of a page: leading control, title (at the start unless the theme centres it),
// actions at the end.
class AppBar : public QWidget {
    Q_OBJECT

public:
    explicit AppBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Replaces whatever control sits at the start; nullptr leaves the place empty.
    void setLeading(QWidget *leading);
    QWidget *leading() const { return m_leading; }
    void addActionWidget(QWidget *action);

private:
    QHBoxLayout *m_layout;
    QWidget *m_leadingSlot;
    QHBoxLayout *m_leadingLayout;
    QLabel *m_title;
    QHBoxLayout *m_actions;
    QPointer<QWidget> m_leading;
};

} // namespace framework
