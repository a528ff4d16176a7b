/*
 * Supplies the SQL of the project database: fixed statements with numbered parameters, migration
 * scripts that build the schema step by step, and statements generated from a table description.
 * The fixed texts lean on the schema: each upsert names a primary key as its conflict target, so
 * key and statement have to change together. For a TableDef, tableSql() puts the column and key
 * lists together once and caches the result. Nothing here runs a statement; callers bind values by
 * the ?N positions.
 */
#include "project/detail/ProjectSql.h"

#include <map>
#include <memory>

namespace tarvel::project::sql {

// SQLite by default ignores REFERENCES clauses until this is run on the connection, and it has no
// effect inside a transaction. Without it, deleting a component would leave its comattr and
// workseg rows behind, and a floor that still has components could be deleted.
const char* const kForeignKeysOn = "PRAGMA foreign_keys = ON";
// Reads the number that the first migration writes; a database that never had one set answers 0.
const char* const kApplicationIdQuery = "PRAGMA application_id";
const char* const kUserVersionQuery = "PRAGMA user_version";
const char* const kIntegrityCheck = "PRAGMA integrity_check";
const char* const kSchemaObjectCount = "SELECT count(*) FROM sqlite_master";
const char* const kSelectTableNames = "SELECT name FROM sqlite_master WHERE type = 'table'";

// Savepoints may nest under the same name; the two statements below then act on the innermost one.
const char* const kSavepoint = "SAVEPOINT tarvel_tx";
// Undoes the changes but leaves the savepoint open, so a release must still follow to end it.
const char* const kRollbackToSavepoint = "ROLLBACK TO tarvel_tx";
const char* const kReleaseSavepoint = "RELEASE tarvel_tx";

// Version 1: project values, floors, components and their attributes.
static const char* const kMigrationTo1 = R"SQL(
CREATE TABLE project_info (
  name  TEXT PRIMARY KEY NOT NULL,
  value TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE floor (
  id     INTEGER PRIMARY KEY AUTOINCREMENT,
  lcmc   TEXT NOT NULL UNIQUE CHECK (length(lcmc) > 0),
  xh     INTEGER NOT NULL,
  qsc    INTEGER NOT NULL DEFAULT 1,
  cs     INTEGER NOT NULL DEFAULT 1 CHECK (cs >= 1),
  cg     REAL NOT NULL DEFAULT 3000,
  ztjzmj TEXT NOT NULL DEFAULT '',
  ytjzmj TEXT NOT NULL DEFAULT '',
  jss    TEXT NOT NULL DEFAULT ''
);
CREATE TABLE component (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  floorid INTEGER NOT NULL REFERENCES floor(id) ON DELETE RESTRICT,
  comtype INTEGER NOT NULL,
  name    TEXT NOT NULL CHECK (length(name) > 0),
  UNIQUE (floorid, comtype, name)
);
CREATE TABLE comattr (
  comid    INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
  parmtype TEXT NOT NULL,
  name     TEXT NOT NULL,
  value    TEXT NOT NULL,
  PRIMARY KEY (comid, parmtype, name)
) WITHOUT ROWID;
PRAGMA application_id = 1414682192;
PRAGMA user_version = 1;
)SQL";

// Version 2: segment categories, the category of each calculation rule, and
// which segment each calculation item of a component entity belongs to.
static const char* const kMigrationTo2 = R"SQL(
CREATE TABLE sgdlb (
  xh   INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE CHECK (length(name) > 0)
);
CREATE TABLE calrule_sgdlb (
  comtype  INTEGER NOT NULL,
  parmid   INTEGER NOT NULL,
  parmname TEXT NOT NULL DEFAULT '',
  sgdlb    TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (comtype, parmid)
) WITHOUT ROWID;
CREATE TABLE workseg (
  comid    INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
  handle   TEXT NOT NULL CHECK (length(handle) > 0),
  parmid   INTEGER NOT NULL,
  segcomid INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
  flag     INTEGER NOT NULL,
  PRIMARY KEY (comid, handle, parmid)
) WITHOUT ROWID;
CREATE INDEX workseg_by_segment ON workseg(segcomid);
PRAGMA user_version = 2;
)SQL";

// The entry at index i takes a database from version i to i + 1, and each script ends by storing
// its new user_version. Add new steps at the end; changing an old one would not reach databases
// that have already passed it.
const std::vector<const char*> kMigrations = {kMigrationTo1, kMigrationTo2};

const char* const kSelectInfo = "SELECT value FROM project_info WHERE name = ?1";
const char* const kUpsertInfo =
    "INSERT INTO project_info(name, value) VALUES(?1, ?2) "
    "ON CONFLICT(name) DO UPDATE SET value = excluded.value";

// One column list for both floor queries, so a reader that goes by column position can serve
// either.
#define TARVEL_FLOOR_COLUMNS "id, lcmc, xh, qsc, cs, cg, ztjzmj, ytjzmj, jss"
// xh is not unique in the schema, so id settles ties and keeps the order stable.
const char* const kSelectFloors = "SELECT " TARVEL_FLOOR_COLUMNS " FROM floor ORDER BY xh, id";
const char* const kSelectFloorById = "SELECT " TARVEL_FLOOR_COLUMNS " FROM floor WHERE id = ?1";
#undef TARVEL_FLOOR_COLUMNS
const char* const kInsertFloor = "INSERT INTO floor(lcmc, xh, qsc, cs, cg) VALUES(?1, ?2, ?3, ?4, ?5)";
// A floor row covers cs storeys starting at qsc, so qsc 3 with cs 4 reaches 3 + 4 - 1 = 6. max()
// over an empty table is NULL, which coalesce turns into 0.
const char* const kFloorOrderAndTop = "SELECT coalesce(max(xh), 0), coalesce(max(qsc + cs - 1), 0) FROM floor";
const char* const kFloorNameCount = "SELECT count(*) FROM floor WHERE lcmc = ?1";

const char* const kInsertComponent = "INSERT INTO component(floorid, comtype, name) VALUES(?1, ?2, ?3)";
const char* const kSelectComponent = "SELECT id, floorid, comtype, name FROM component WHERE id = ?1";
// Binding NULL to ?1 or ?2 switches that filter off; with both NULL every component is returned.
const char* const kSelectComponents =
    "SELECT id, floorid, comtype, name FROM component "
    "WHERE (?1 IS NULL OR floorid = ?1) AND (?2 IS NULL OR comtype = ?2) ORDER BY id";
const char* const kSelectFirstComponentOf =
    "SELECT id FROM component WHERE floorid = ?1 AND comtype = ?2 ORDER BY id LIMIT 1";
// Counts on the same three columns as the table's UNIQUE constraint, so a result of 0 means the
// name is free for that floor and type.
const char* const kComponentNameCount =
    "SELECT count(*) FROM component WHERE floorid = ?1 AND comtype = ?2 AND name = ?3";

const char* const kSelectAttribute = "SELECT value FROM comattr WHERE comid = ?1 AND parmtype = ?2 AND name = ?3";
const char* const kUpsertAttribute =
    "INSERT INTO comattr(comid, parmtype, name, value) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(comid, parmtype, name) DO UPDATE SET value = excluded.value";
const char* const kSelectAttributes = "SELECT parmtype, name, value FROM comattr WHERE comid = ?1 ORDER BY parmtype, name";

const char* const kSelectCategories = "SELECT name FROM sgdlb ORDER BY xh";
// Empties the whole table. A new list that reuses numbers or names needs the old rows gone first,
// because xh is the primary key and name is UNIQUE.
const char* const kDeleteCategories = "DELETE FROM sgdlb";
const char* const kInsertCategory = "INSERT INTO sgdlb(xh, name) VALUES(?1, ?2)";

// The segment is not part of the key, so storing an item again under another segment moves it
// instead of adding a second row.
const char* const kUpsertWorkSeg =
    "INSERT INTO workseg(comid, handle, parmid, segcomid, flag) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(comid, handle, parmid) DO UPDATE SET segcomid = excluded.segcomid, flag = excluded.flag";
const char* const kDeleteWorkSeg = "DELETE FROM workseg WHERE comid = ?1 AND handle = ?2 AND parmid = ?3";
const char* const kSelectWorkSeg =
    "SELECT comid, handle, parmid, segcomid, flag FROM workseg "
    "WHERE (?1 IS NULL OR segcomid = ?1) ORDER BY segcomid, comid, handle, parmid";

// Yields at most one row, since the three columns are the primary key.
const char* const kSelectWorkSegOfItem = "SELECT segcomid FROM workseg WHERE comid = ?1 AND handle = ?2 AND parmid = ?3";

const TableDef kFloorTable = {
    "floor",
    {{"id", 3}, {"lcmc", 15}, {"xh", 3}, {"qsc", 3}, {"cs", 3}, {"cg", 5}, {"ztjzmj", 15}, {"ytjzmj", 15}, {"jss", 15}},
    {"id"},
    "id",
    "xh, id",
    true,
};

// With a two-column key the generated condition reads "comtype = ?1 AND parmid = ?2".
const TableDef kCalRuleSgdLbTable = {
    "calrule_sgdlb",
    {{"comtype", 3}, {"parmid", 3}, {"parmname", 15}, {"sgdlb", 15}},
    {"comtype", "parmid"},
    "comtype, parmid",
    "comtype, parmid",
    false,
};

// Result column i is def.columns[i], so reordering a TableDef also reorders its results and upsert
// parameters.
static std::string joinColumns(const TableDef& def) {
  std::string s;
  for (size_t i = 0; i < def.columns.size(); ++i) {
    if (i) s += ", ";
    s += def.columns[i].name;
  }
  return s;
}

// Numbers the parameters by key position, whereas the upsert numbers them by column position. The
// two agree in both tables above because their key columns come first.
static std::string buildKeyCondition(const TableDef& def) {
  std::string s;
  for (size_t i = 0; i < def.key.size(); ++i) {
    if (i) s += " AND ";
    s += def.key[i];
    s += " = ?" + std::to_string(i + 1);
  }
  return s;
}

// The cache goes by the address of def, so a TableDef must live as long as the program, as the two
// constants above do. A temporary could leave its address to another table, which would then get
// the wrong SQL. The texts sit behind unique_ptr, so returned references survive later insertions.
const TableSql& tableSql(const TableDef& def) {
  static std::map<const TableDef*, std::unique_ptr<TableSql>> cache;
  auto it = cache.find(&def);
  if (it != cache.end()) return *it->second;
  auto t = std::make_unique<TableSql>();
  std::string cols = joinColumns(def);
  t->selectAll = "SELECT " + cols + " FROM " + def.table + " ORDER BY " + def.orderBy;
  t->selectSorted = "SELECT " + cols + " FROM " + def.table + " ORDER BY " + def.sortedOrderBy;
  std::string keys;
  for (size_t i = 0; i < def.key.size(); ++i) keys += std::string(i ? ", " : "") + def.key[i];
  t->selectKeys = "SELECT " + keys + " FROM " + def.table;
  std::string params, updates;
  for (size_t i = 0; i < def.columns.size(); ++i) {
    params += (i ? ", ?" : "?") + std::to_string(i + 1);
    bool isKey = false;
    for (const char* k : def.key) isKey = isKey || std::string(k) == def.columns[i].name;
    // Key columns are left out of the update because they already match the conflicting row.
    if (!isKey) updates += std::string(updates.empty() ? "" : ", ") + def.columns[i].name + " = excluded." + def.columns[i].name;
  }
  // SET needs at least one assignment, so a table made of key columns alone gets DO NOTHING. For
  // calrule_sgdlb the text ends in "ON CONFLICT(comtype, parmid) DO UPDATE SET parmname =
  // excluded.parmname, sgdlb = excluded.sgdlb".
  t->upsert = "INSERT INTO " + std::string(def.table) + "(" + cols + ") VALUES(" + params + ") ON CONFLICT(" + keys +
              ") DO " + (updates.empty() ? std::string("NOTHING") : "UPDATE SET " + updates);
  t->deleteByKey = "DELETE FROM " + std::string(def.table) + " WHERE " + buildKeyCondition(def);
  return *cache.emplace(&def, std::move(t)).first->second;
}

}  // namespace tarvel::project::sql
