/*
 * Path constants shared by the route table, the session guard and the router's starting location.
 * The guard compares them to the requested path as exact strings.
 */
#pragma once

#include <QString>

// The locations the application navigates to by path.
namespace appPaths {
inline const QString login = QStringLiteral("/login");
inline const QString home = QStringLiteral("/home");
inline const QString carga = QStringLiteral("/carga");
inline const QString cargaImg = QStringLiteral("/carga-img");
inline const QString cargaFly = QStringLiteral("/carga-fly");
inline const QString downloadFichas = QStringLiteral("/download-fichas");
inline const QString downloadImages = QStringLiteral("/download-images");
inline const QString downloadFlyers = QStringLiteral("/download-flyers");
inline const QString facturas = QStringLiteral("/facturas");
inline const QString users = QStringLiteral("/users");
inline const QString createUser = QStringLiteral("/create-user");
// The ":id" segment is a parameter. The update-user route reads it from the context's path
// parameters under the key "id".
inline const QString updateUser = QStringLiteral("/users/:id");
} // namespace appPaths
