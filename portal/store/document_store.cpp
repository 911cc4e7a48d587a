/*
 * Keeps the documentos table, one name and preview per document kind, with the kind stored as the
 * text from kindName. Every method holds the database lock for its whole statement, so calls from
 * worker threads run one at a time. Both readers return rows sorted by name.
 */
#include "store/document_store.h"

#include "db/sqlite_database.h"

namespace portal {
namespace {

std::string_view kindName(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::ficha: return "ficha";
    case DocumentKind::imagen: return "imagen";
    case DocumentKind::flyer: return "flyer";
    }
    // Reached only for a value outside the three enumerators; such a value is stored and searched
    // as ficha.
    return "ficha";
}

std::vector<DocumentRecord> readAll(SqliteStatement &statement)
{
    std::vector<DocumentRecord> documents;
    while (statement.step()) documents.push_back({statement.text(0), statement.text(1)});
    return documents;
}

} // namespace

std::vector<DocumentRecord> DocumentStore::search(DocumentKind kind, const std::string &model)
{
    auto guard = database_.lock();
    // A case-insensitive substring match on the name, so "cv-1" finds "CV-100_frente.png".
    auto statement = database_.prepare(
        "SELECT nombre, preview FROM documentos WHERE tipo = ?1 AND instr(lower(nombre), lower(?2)) > 0 "
        "ORDER BY nombre");
    statement.bind(1, kindName(kind)).bind(2, model);
    return readAll(statement);
}

std::vector<DocumentRecord> DocumentStore::page(DocumentKind kind, std::int64_t limit, std::int64_t offset)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(
        "SELECT nombre, preview FROM documentos WHERE tipo = ?1 ORDER BY nombre LIMIT ?2 OFFSET ?3");
    statement.bind(1, kindName(kind)).bind(2, limit).bind(3, offset);
    return readAll(statement);
}

void DocumentStore::put(DocumentKind kind, const DocumentRecord &document)
{
    auto guard = database_.lock();
    // The upsert keeps one row per kind and name; a later put only replaces the preview.
    auto statement = database_.prepare(
        "INSERT INTO documentos (tipo, nombre, preview) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (tipo, nombre) DO UPDATE SET preview = excluded.preview");
    statement.bind(1, kindName(kind)).bind(2, document.nombre).bind(3, document.preview).run();
}

std::optional<DocumentRecord> DocumentStore::remove(DocumentKind kind, const std::string &nombre)
{
    auto guard = database_.lock();
    // RETURNING hands back the deleted row, so the caller learns its preview name; when no row
    // matches, the result is nullopt.
    auto statement = database_.prepare(
        "DELETE FROM documentos WHERE tipo = ?1 AND nombre = ?2 RETURNING nombre, preview");
    statement.bind(1, kindName(kind)).bind(2, nombre);
    auto removed = readAll(statement);
    if (removed.empty()) return std::nullopt;
    return removed.front();
}

} // namespace portal
