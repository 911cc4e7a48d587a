#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the program right after the widget named `objectName` was painted for the first time, so
// the process's whole run measures "start to first frame of that widget".
class FirstPaintQuitter : public QObject {
public:
    explicit FirstPaintQuitter(QString objectName) : m_objectName(std::move(objectName)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->objectName() == m_objectName) {
            m_seen = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    QString m_objectName;
    bool m_seen = false;
};
