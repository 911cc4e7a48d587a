#pragma once

#include <QString>

// Names shared by the application's halves and the native halves of the platform services.
// Arguments and answers travel as QVariant (maps of text keys for several values).
namespace embedding::channels {

// Preferences: "get" {key} -> value or invalid; "set" {key, value (int or QString)} -> true;
// "remove" {key} -> bool (true also when the key held nothing).
inline const QString preferences = QStringLiteral("corvantes/preferences");

// File and folder picker: "pickFile" {extensions: QStringList} -> absolute path or invalid when
// cancelled; "pickFolder" {} -> absolute path or invalid when cancelled.
inline const QString filePicker = QStringLiteral("corvantes/file_picker");

// Standard folders: "temporary", "applicationSupport", "documents", "downloads" -> absolute path.
inline const QString pathService = QStringLiteral("corvantes/path_service");

// Device information: "info" {} -> map {system, version, machine, host}.
inline const QString deviceInfo = QStringLiteral("corvantes/device_info");

// File saver: "saveFile" {name, bytes: QByteArray} -> saved path or invalid when cancelled.
inline const QString fileSaver = QStringLiteral("corvantes/file_saver");

} // namespace embedding::channels
