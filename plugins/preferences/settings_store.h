#pragma once

#include <QSettings>
#include <QVariant>

namespace plugins {

// Integers and texts in the user's settings file, each under the group of its type so that a
// value reads back with the type it was written with.
class SettingsStore {
public:
    SettingsStore();

    QVariant value(const QString &key);
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

private:
    QSettings m_settings;
};

} // namespace plugins
