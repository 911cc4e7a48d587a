/*
 * Stores preferences in a user-scope INI file. Each key goes under an "integer/" or "text/" prefix
 * chosen by the value's type, and the file is synced on every read and every change.
 */
#include "settings_store.h"

namespace plugins {

namespace {
const QString integerGroup = QStringLiteral("integer/");
const QString textGroup = QStringLiteral("text/");
} // namespace

SettingsStore::SettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("corvantes"), QStringLiteral("preferences"))
{
}

QVariant SettingsStore::value(const QString &key)
{
    m_settings.sync(); // another process of this user may have written meanwhile
    if (m_settings.contains(integerGroup + key))
        return m_settings.value(integerGroup + key).toInt();
    if (m_settings.contains(textGroup + key))
        return m_settings.value(textGroup + key).toString();
    return {};
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    // Clearing both groups first stops one key from holding an integer and a text at once. For
    // example, setting "limit" to 5 after "abc" leaves only integer/limit=5.
    remove(key);
    const bool integer = value.typeId() == QMetaType::Int;
    // Any type other than int, such as the double 1.5 or a bool, is stored as its text form and
    // reads back as a QString.
    m_settings.setValue((integer ? integerGroup : textGroup) + key, integer ? value : value.toString());
    m_settings.sync();
}

void SettingsStore::remove(const QString &key)
{
    m_settings.remove(integerGroup + key);
    m_settings.remove(textGroup + key);
    m_settings.sync();
}

} // namespace plugins
