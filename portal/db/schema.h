#pragma once

namespace portal {

class SqliteDatabase;

// Creates the tables on first start; later starts find them in place.
void createSchema(SqliteDatabase &database);

} // namespace portal
