/*
 * Creates every table and index the portal uses in one batch of SQL, holding the connection's lock
 * so no other thread's statements run in between. Each statement carries IF NOT EXISTS, so running
 * the batch against a database that already has them changes nothing.
 */
#include "db/schema.h"

#include "db/sqlite_database.h"

namespace portal {

void createSchema(SqliteDatabase &database)
{
    auto guard = database.lock();
    // Deleting a user removes their tokens through ON DELETE CASCADE, which only acts because the
    // connection turns foreign keys on when it opens; the NOCASE email makes "A@x" and "a@x"
    // clash.
    database.execute(R"sql(
CREATE TABLE IF NOT EXISTS usuarios (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  nombre TEXT NOT NULL,
  razon TEXT NOT NULL,
  rfc TEXT NOT NULL,
  role TEXT NOT NULL CHECK (role IN ('admin', 'interno', 'user')),
  password_hash TEXT NOT NULL,
  fecha_alta TEXT NOT NULL,
  fecha_mod TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  usuario_id INTEGER NOT NULL REFERENCES usuarios(id) ON DELETE CASCADE,
  expira INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS documentos (
  tipo TEXT NOT NULL CHECK (tipo IN ('ficha', 'imagen', 'flyer')),
  nombre TEXT NOT NULL,
  preview TEXT NOT NULL,
  PRIMARY KEY (tipo, nombre));
CREATE TABLE IF NOT EXISTS facturas (
  id INTEGER PRIMARY KEY,
  rfc TEXT NOT NULL,
  cve_factu TEXT NOT NULL,
  no_fac TEXT NOT NULL,
  falta_fac TEXT NOT NULL,
  total_fac REAL NOT NULL,
  status_fac TEXT NOT NULL,
  UNIQUE (cve_factu, no_fac));
CREATE INDEX IF NOT EXISTS facturas_por_rfc ON facturas (rfc, falta_fac);
CREATE TABLE IF NOT EXISTS ajustes (
  clave TEXT PRIMARY KEY,
  valor TEXT NOT NULL);
)sql");
}

} // namespace portal
