/*
 * Opens, creates and upgrades the SQLite file behind a project and gives typed access to its
 * tables. openFile first inspects an existing file through a read-only connection, then opens it
 * for writing and runs the pending migrations; a missing or empty file is built by the same
 * migrations and then given starter content. After that, each method works on the one connection
 * in db_: it takes a statement from prepare, binds, steps or runs it, and resets it once a read is
 * done. Broken rules are reported as StoreError before anything is written, while SQL errors after
 * opening pass through to the caller unchanged.
 */
#include "project/detail/ProjectStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "mfc/io/FileAccess.h"
#include "mfc/io/HostIO.h"
#include "project/detail/Catalog.h"

namespace tarvel::project {

namespace fs = std::filesystem;

// The base class gets the text as UTF-8, so what() works for generic handlers, while message_
// keeps the wide original for display.
StoreError::StoreError(const std::wstring& message) : std::runtime_error(toUtf8(message)), message_(message) {}

namespace {

// The tables each schema version must hold; a file of ours that lacks one is damaged.
const std::vector<std::vector<std::wstring>> kTablesOfVersion = {
    {},
    {L"project_info", L"floor", L"component", L"comattr"},
    {L"sgdlb", L"calrule_sgdlb", L"workseg"},
};

// Characters that separate entries in the list texts handed to callers
// (component lists, category choice lists); names may not hold them.
bool holdsListSeparator(const std::wstring& s) { return s.find_first_of(L";\\") != std::wstring::npos; }

// Paths are built from UTF-8 bytes with toUtf8, so the narrow string is decoded the same way for
// messages.
std::wstring describe(const fs::path& p) { return L"\"" + fromUtf8(p.string()) + L"\""; }

// Runs a query for a single number and answers 0 when there is no row. The value is copied out
// before the reset, which ends the read so that the statement holds no lock on the file.
int64_t scalarInt(SqlConnection& db, const char* sql) {
  SqlStatement& st = db.prepare(sql);
  int64_t v = st.step() ? st.columnInt(0) : 0;
  st.reset();
  return v;
}

// Whether a non-empty file begins as every SQLite database does. Shorter files
// and other bytes are no database, however SQLite would take them.
bool hasSqliteHeader(const fs::path& p) {
  // Sixteen bytes, the closing zero byte included; the array is sized exactly so that sizeof
  // serves as the length for both the read and the comparison.
  static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::ifstream in(p, std::ios::binary);
  char head[sizeof kMagic] = {};
  // A read that gets fewer than 16 bytes fails, so a 10-byte file answers false without being
  // compared.
  return in.read(head, sizeof head) && std::equal(head, head + sizeof head, kMagic);
}

// Checks an existing, non-empty file without writing to it. Answers the schema
// version, or 0 for an SQLite database that holds nothing yet.
int inspectExisting(const fs::path& p, bool mayRecover = true) {
  if (!hasSqliteHeader(p)) throw StoreError(L"the file " + describe(p) + L" is not a project database (not an SQLite database)");
  std::unique_ptr<SqlConnection> db;
  try {
    db = std::make_unique<SqlConnection>(p.string(), SqlConnection::Mode::ReadOnly);
  } catch (const SqlError& e) {
    throw StoreError(L"cannot read the project file " + describe(p) + L": " + fromUtf8(e.what()));
  }
  // SQLite reads a file lazily: opening can succeed on a damaged file or one with a leftover
  // journal, and the trouble shows only at these first queries. That is why they have their own
  // try block.
  int64_t appId = 0, version = 0, objects = 0;
  try {
    appId = scalarInt(*db, sql::kApplicationIdQuery);
    version = scalarInt(*db, sql::kUserVersionQuery);
    objects = scalarInt(*db, sql::kSchemaObjectCount);
  } catch (const SqlError& e) {
    if (e.code() == SQLITE_READONLY_ROLLBACK && mayRecover) {
      // An earlier run ended inside a transaction and left its journal: let
      // SQLite roll it back (restoring the last committed state), then look again.
      db.reset();
      // Rolling back changes the file, so this needs a read-write connection; the read-only one
      // was closed first. The number read is not used: reading is what makes SQLite find the
      // journal and roll it back.
      try {
        SqlConnection recover(p.string(), SqlConnection::Mode::ReadWrite);
        scalarInt(recover, sql::kUserVersionQuery);
      } catch (const SqlError& r) {
        throw StoreError(L"the project file " + describe(p) + L" has an unfinished transaction that cannot be rolled back: " +
                         fromUtf8(r.what()));
      }
      // Passing false limits this to one recovery. If the second look meets the same condition, it
      // ends in the error below instead of recursing again.
      return inspectExisting(p, false);
    }
    throw StoreError(L"the file " + describe(p) + L" is not a project database (not an SQLite database, or damaged: " +
                     fromUtf8(e.what()) + L")");
  }
  // All three must be zero for a blank database. One with no application id and version 0 but
  // three tables goes on to the next check and is refused as another application's file.
  if (appId == 0 && version == 0 && objects == 0) return 0;
  // Tested before the version, because user_version is free for any application to use and means
  // something here only once the id is ours.
  if (appId != sql::kApplicationId)
    throw StoreError(L"the file " + describe(p) + L" is not a project database of this product (it belongs to another application)");
  // With kSchemaVersion at 2, a file at version 3 stops here. This also keeps the version within
  // the bounds of kTablesOfVersion in the loop further down.
  if (version > sql::kSchemaVersion)
    throw StoreError(L"the project file " + describe(p) + L" was written by a newer version (schema " +
                     std::to_wstring(version) + L"; this build reads up to " + std::to_wstring(sql::kSchemaVersion) + L")");
  if (version < 1) throw StoreError(L"the project file " + describe(p) + L" is damaged (no schema version)");
  try {
    // The full check, indexes included: a table whose index misses rows or
    // holds them out of order passes the quick check but is damaged all the
    // same, and writing to it spreads the damage. Projects are small.
    SqlStatement& check = db->prepare(sql::kIntegrityCheck);
    // A sound database answers with the single text "ok"; otherwise the first row describes the
    // first problem found. No row at all gives an empty text, which also counts as damage.
    std::wstring first = check.step() ? check.columnText(0) : L"";
    check.reset();
    if (first != L"ok") throw StoreError(L"the project file " + describe(p) + L" is damaged: " + first);
    std::set<std::wstring> tables;
    SqlStatement& names = db->prepare(sql::kSelectTableNames);
    while (names.step()) tables.insert(names.columnText(0));
    names.reset();
    // The entries add up: a version 1 file must hold the four tables of entry 1, a version 2 file
    // those and the three of entry 2. Raising kSchemaVersion needs a further entry in
    // kTablesOfVersion, or this index runs past its end.
    for (int v = 1; v <= version; ++v)
      for (const auto& t : kTablesOfVersion[static_cast<size_t>(v)])
        if (!tables.count(t))
          throw StoreError(L"the project file " + describe(p) + L" is damaged: table " + t + L" is missing");
  } catch (const SqlError& e) {
    throw StoreError(L"the project file " + describe(p) + L" is damaged: " + fromUtf8(e.what()));
  }
  return static_cast<int>(version);
}

std::unique_ptr<SqlConnection> openConnection(const std::string& path, SqlConnection::Mode mode) {
  auto db = std::make_unique<SqlConnection>(path, mode);
  db->exec(sql::kForeignKeysOn);
  return db;
}

// Reads by position, so the component queries must keep giving id, floorid, comtype, name in that
// order.
ComponentRow readComponent(SqlStatement& st) {
  ComponentRow r;
  r.id = static_cast<int>(st.columnInt(0));
  r.floorId = static_cast<int>(st.columnInt(1));
  r.comType = static_cast<int>(st.columnInt(2));
  r.name = st.columnText(3);
  return r;
}

// Shared by floors() and floor(), whose queries must give the same nine columns in this order. The
// two areas and the formula are handled as text, not as numbers.
FloorRow readFloor(SqlStatement& st) {
  FloorRow f;
  f.id = static_cast<int>(st.columnInt(0));
  f.name = st.columnText(1);
  f.order = static_cast<int>(st.columnInt(2));
  f.firstStorey = static_cast<int>(st.columnInt(3));
  f.storeys = static_cast<int>(st.columnInt(4));
  f.height = st.columnDouble(5);
  f.mainArea = st.columnText(6);
  f.projectingArea = st.columnText(7);
  f.formula = st.columnText(8);
  return f;
}

// Binds a value as the column's type asks, so that a text "12" stored in an
// integer column stays an integer.
void bindAs(SqlStatement& st, int index, const SqlValue& v, int fieldType) {
  if (std::holds_alternative<std::monostate>(v)) {
    st.bindNull(index);
    return;
  }
  // For integer columns a real loses its fraction (3.9 becomes 3), and a text is read up to the
  // first character that is not a digit: "12abc" gives 12, "abc" gives 0. keyOf in writeTable
  // relies on the same conversion.
  if (fieldType == 3) {
    if (auto p = std::get_if<int64_t>(&v)) st.bind(index, *p);
    else if (auto d = std::get_if<double>(&v)) st.bind(index, static_cast<int64_t>(*d));
    else st.bind(index, static_cast<int64_t>(std::wcstoll(std::get<std::wstring>(v).c_str(), nullptr, 10)));
  } else if (fieldType == 5) {
    if (auto p = std::get_if<int64_t>(&v)) st.bind(index, static_cast<double>(*p));
    else if (auto d = std::get_if<double>(&v)) st.bind(index, *d);
    else st.bind(index, std::wcstod(std::get<std::wstring>(v).c_str(), nullptr));
  } else {
    // In the remaining column types an integer is turned into its digits, while a real number is
    // bound as a real.
    if (auto s = std::get_if<std::wstring>(&v)) st.bind(index, *s);
    else if (auto p = std::get_if<int64_t>(&v)) st.bind(index, std::to_wstring(*p));
    else st.bind(index, std::get<double>(v));
  }
}

}  // namespace

// Takes over the connection without checking or migrating it; the factory methods bring the schema
// up to date before they call this.
ProjectStore::ProjectStore(std::unique_ptr<SqlConnection> db, std::wstring path) : db_(std::move(db)), path_(std::move(path)) {}

// Runs all steps in one transaction, committed only after the last, so that a file is not left
// between two versions. From 0 to 2 this is script 0, the seed of version 1, script 1, the seed of
// version 2.
void ProjectStore::migrate(SqlConnection& db, int fromVersion, int toVersion) {
  SqlTransaction tx(db);
  for (int v = fromVersion; v < toVersion; ++v) {
    db.exec(sql::kMigrations[static_cast<size_t>(v)]);
    // The seed belongs to the version just reached, hence v + 1; its tables exist only once the
    // script before it has run.
    seedSystemData(db, v + 1);
  }
  tx.commit();
}

// System data that a schema version brings with it; a project migrated from an
// older version gets it as a new one does.
void ProjectStore::seedSystemData(SqlConnection& db, int version) {
  if (version == 1) {
    SqlStatement& st = db.prepare(sql::kUpsertInfo);
    st.bind(1, std::wstring(L"runmode")).bind(2, std::wstring(L"0")).run();
  } else if (version == 2) {
    int xh = 1;
    for (const auto& c : catalog::builtInCategories()) {
      SqlStatement& st = db.prepare(sql::kInsertCategory);
      st.bind(1, xh++).bind(2, c).run();
    }
    // The upsert is built from the present description of kCalRuleSgdLbTable but runs before any
    // later script, so that description has to match the table as version 2 creates it.
    const std::string& upsert = sql::tableSql(sql::kCalRuleSgdLbTable).upsert;
    for (const auto& r : catalog::systemRules()) {
      SqlStatement& st = db.prepare(upsert.c_str());
      // The component type is the rule id without its last two digits: an id of 12307 gives 123.
      st.bind(1, r.id / 100).bind(2, r.id).bind(3, std::wstring(r.name)).bind(4, std::wstring(r.defaultCategory)).run();
    }
    for (const auto& t : catalog::comTypes()) {
      if (t.type == 818) continue;  // segments are not assigned to segments
      SqlStatement& st = db.prepare(upsert.c_str());
      // One more row per type, after its individual rules. They all carry 9999 in the second
      // column, so the type in the first is what tells them apart.
      st.bind(1, static_cast<int>(t.type)).bind(2, 9999).bind(3, std::wstring(t.name))
          .bind(4, std::wstring(catalog::wholeTypeCategory(t.type))).run();
    }
  }
}

// What a user can work with at once: one floor and a component of every type.
void ProjectStore::seedNewProject(ProjectStore& store) {
  // Floor and components are committed together. insertComponent opens its own SqlTransaction
  // inside this one, so transactions must be able to nest.
  SqlTransaction tx(*store.db_);
  int floorId = store.insertFloor(L"首层", 1, 3000);
  for (const auto& t : catalog::comTypes()) store.insertComponent(floorId, t.type, t.seedName);
  tx.commit();
}

// A missing or zero-byte file becomes a new project, a current one is opened, an older one is
// migrated, and anything else is refused with a StoreError.
std::unique_ptr<ProjectStore> ProjectStore::openFile(const std::wstring& path) {
  if (path.empty()) throw StoreError(L"no project file name was given");
  fs::path p(toUtf8(path));
  std::error_code ec;
  bool exists = fs::exists(p, ec);
  if (exists && fs::is_directory(p, ec)) throw StoreError(L"the project path " + describe(p) + L" is a folder");
  // With ec, a failure is returned instead of thrown. If the size cannot be read, file_size gives
  // the largest possible number, so the file counts as not empty and is inspected rather than
  // overwritten as new.
  bool empty = !exists || fs::file_size(p, ec) == 0;
  // Every write goes through a journal beside the file: a folder that cannot
  // take one would let the project open and then refuse every change.
  std::wstring why;
  if (!tarvel::folderTakesNewFiles(tarvel::folderOf(p.string()), why))
    throw StoreError(L"cannot use the project file " + describe(p) + L": " + why);
  if (exists && !tarvel::fileIsWritable(p.string(), why))
    throw StoreError(L"the project file " + describe(p) + L" is read-only");
  int version = 0;
  if (!empty) {
    // Inspection comes before the read-write connection, so a foreign, newer or damaged file is
    // refused before a migration could touch it.
    version = inspectExisting(p);
    // Only a missing or empty file becomes a new project: a database that
    // holds nothing is still a file someone made, and is left to them.
    if (version == 0)
      throw StoreError(L"the file " + describe(p) + L" is not a project database (an SQLite database that holds nothing)");
  }

  if (version > 0) {
    std::unique_ptr<SqlConnection> db;
    try {
      db = openConnection(p.string(), SqlConnection::Mode::ReadWrite);
    } catch (const SqlError& e) {
      throw StoreError(L"cannot open the project file " + describe(p) + L" for writing: " + fromUtf8(e.what()));
    }
    // SQLite falls back to reading only when the file is write-protected;
    // a project the session cannot write to is refused at once.
    if (sqlite3_db_readonly(db->handle(), "main") == 1)
      throw StoreError(L"the project file " + describe(p) + L" is read-only");
    // A version 1 file gets script 1 and the version 2 seed here. The starter floor and components
    // are left out, since the project already has its own content.
    if (version < sql::kSchemaVersion) {
      try {
        migrate(*db, version, sql::kSchemaVersion);
      } catch (const SqlError& e) {
        throw StoreError(L"cannot bring the project file " + describe(p) + L" to the current schema: " + fromUtf8(e.what()));
      }
    }
    return std::unique_ptr<ProjectStore>(new ProjectStore(std::move(db), path));
  }

  // A new project: a missing file or an empty one.
  std::unique_ptr<ProjectStore> store;
  // Schema and starter content are two separate transactions, so a failure in the second leaves a
  // valid but unseeded database. The handler below therefore undoes the file itself.
  try {
    auto db = openConnection(p.string(), SqlConnection::Mode::Create);
    migrate(*db, 0, sql::kSchemaVersion);
    store.reset(new ProjectStore(std::move(db), path));
    seedNewProject(*store);
  } catch (const std::exception& e) {
    // The connection has to be closed before the file is removed or cut back. An existing empty
    // file returns to zero bytes, so a later attempt treats it as new again. Errors of this
    // cleanup go into ec and do not hide the cause reported below.
    store.reset();
    // Leave nothing half made behind: remove what this call created.
    if (!exists) fs::remove(p, ec);
    else if (empty) fs::resize_file(p, 0, ec);
    // StoreError already holds wide text; any other exception gives only what(), which is decoded
    // from UTF-8.
    std::wstring why = dynamic_cast<const StoreError*>(&e) ? static_cast<const StoreError&>(e).message() : fromUtf8(e.what());
    throw StoreError(L"cannot create the project file " + describe(p) + L": " + why);
  }
  return store;
}

// The same schema and starter content as a new file, with an empty path. Nothing remains once the
// store is destroyed.
std::unique_ptr<ProjectStore> ProjectStore::openInMemory() {
  auto db = openConnection(std::string(), SqlConnection::Mode::Memory);
  migrate(*db, 0, sql::kSchemaVersion);
  std::unique_ptr<ProjectStore> store(new ProjectStore(std::move(db), std::wstring()));
  seedNewProject(*store);
  return store;
}

// Leaves a closed file at the given version, without the starter floor. Both checks precede the
// open, so a bad version creates no file. A version 1 file made here is migrated when openFile
// next opens it.
void ProjectStore::createFileAtVersion(const std::wstring& path, int version) {
  fs::path p(toUtf8(path));
  std::error_code ec;
  if (fs::exists(p, ec)) throw StoreError(L"the file " + describe(p) + L" exists");
  if (version < 1 || version > sql::kSchemaVersion) throw StoreError(L"no such schema version");
  auto db = openConnection(p.string(), SqlConnection::Mode::Create);
  migrate(*db, 0, version);
}

int ProjectStore::schemaVersion() { return static_cast<int>(scalarInt(*db_, sql::kUserVersionQuery)); }

// No value means that the name is not stored; a stored empty text comes back as an empty string.
std::optional<std::wstring> ProjectStore::info(const std::wstring& name) {
  SqlStatement& st = db_->prepare(sql::kSelectInfo);
  st.bind(1, name);
  std::optional<std::wstring> v;
  if (st.step()) v = st.columnText(0);
  st.reset();
  return v;
}

// Replaces the value if the name exists. An empty value is allowed, an empty name is not.
void ProjectStore::setInfo(const std::wstring& name, const std::wstring& value) {
  if (name.empty()) throw StoreError(L"a project value needs a name");
  db_->prepare(sql::kUpsertInfo).bind(1, name).bind(2, value).run();
}

std::vector<FloorRow> ProjectStore::floors() {
  std::vector<FloorRow> out;
  SqlStatement& st = db_->prepare(sql::kSelectFloors);
  while (st.step()) out.push_back(readFloor(st));
  st.reset();
  return out;
}

std::optional<FloorRow> ProjectStore::floor(int id) {
  SqlStatement& st = db_->prepare(sql::kSelectFloorById);
  st.bind(1, id);
  std::optional<FloorRow> f;
  if (st.step()) f = readFloor(st);
  st.reset();
  return f;
}

// Adds a floor on top of the existing ones and answers its id. The name must be new to the whole
// project.
int ProjectStore::insertFloor(const std::wstring& name, int storeys, double height) {
  if (name.empty()) throw StoreError(L"a floor needs a name");
  if (storeys < 1 || storeys > 999) throw StoreError(L"a floor stands for 1 to 999 storeys, not " + std::to_wstring(storeys));
  // Written as a negation so that NaN is refused too: it would slip past a test for height <= 0.
  if (!(height > 0)) throw StoreError(L"a storey height must be positive");
  SqlStatement& count = db_->prepare(sql::kFloorNameCount);
  count.bind(1, name);
  bool taken = count.step() && count.columnInt(0) > 0;
  count.reset();
  if (taken) throw StoreError(L"a floor named \"" + name + L"\" exists");
  SqlStatement& top = db_->prepare(sql::kFloorOrderAndTop);
  top.step();
  // The new floor goes after the last and starts above the highest storey: with a highest order of
  // 2 and a top storey of 5, it gets order 3 and first storey 6.
  int order = static_cast<int>(top.columnInt(0)) + 1;
  int firstStorey = static_cast<int>(top.columnInt(1)) + 1;
  top.reset();
  db_->prepare(sql::kInsertFloor).bind(1, name).bind(2, order).bind(3, firstStorey).bind(4, storeys).bind(5, height).run();
  // Must directly follow the insert, as another insert on this connection would change the answer.
  return static_cast<int>(db_->lastInsertRowId());
}

std::optional<ComponentRow> ProjectStore::component(int id) {
  SqlStatement& st = db_->prepare(sql::kSelectComponent);
  st.bind(1, id);
  std::optional<ComponentRow> r;
  if (st.step()) r = readComponent(st);
  st.reset();
  return r;
}

std::vector<ComponentRow> ProjectStore::components(std::optional<int> floorId, std::optional<int> comType) {
  SqlStatement& st = db_->prepare(sql::kSelectComponents);
  // Both parameters are set on each call, NULL standing for no filter, because SQLite keeps
  // earlier bindings when a statement is reset.
  if (floorId) st.bind(1, *floorId); else st.bindNull(1);
  if (comType) st.bind(2, *comType); else st.bindNull(2);
  std::vector<ComponentRow> out;
  while (st.step()) out.push_back(readComponent(st));
  st.reset();
  return out;
}

std::optional<int> ProjectStore::firstComponentOf(int floorId, int comType) {
  SqlStatement& st = db_->prepare(sql::kSelectFirstComponentOf);
  st.bind(1, floorId).bind(2, comType);
  std::optional<int> id;
  if (st.step()) id = static_cast<int>(st.columnInt(0));
  st.reset();
  return id;
}

// Creates a component together with the default attributes of its type. The name must be unique
// within the floor and type, so the same name may be used on another floor or by another type.
int ProjectStore::insertComponent(int floorId, int comType, const std::wstring& name) {
  const catalog::ComTypeDef* def = catalog::findComType(comType);
  if (!def) throw StoreError(L"there is no component type " + std::to_wstring(comType));
  if (name.empty()) throw StoreError(L"a component needs a name");
  if (holdsListSeparator(name)) throw StoreError(L"a component name may not hold \";\" or \"\\\"");
  if (!floor(floorId)) throw StoreError(L"there is no floor " + std::to_wstring(floorId));
  SqlStatement& count = db_->prepare(sql::kComponentNameCount);
  count.bind(1, floorId).bind(2, comType).bind(3, name);
  bool taken = count.step() && count.columnInt(0) > 0;
  count.reset();
  if (taken) throw StoreError(L"the floor already has a " + std::wstring(def->name) + L" named \"" + name + L"\"");
  SqlTransaction tx(*db_);
  db_->prepare(sql::kInsertComponent).bind(1, floorId).bind(2, comType).bind(3, name).run();
  // Taken before the loop, because the attribute rows are inserts as well and would replace the
  // last row id.
  int id = static_cast<int>(db_->lastInsertRowId());
  for (const auto& a : def->attrs)
    db_->prepare(sql::kUpsertAttribute).bind(1, id).bind(2, std::wstring(catalog::kParmTypeVx)).bind(3, std::wstring(a.name))
        .bind(4, std::wstring(a.defValue)).run();
  tx.commit();
  return id;
}

std::optional<std::wstring> ProjectStore::attribute(int comId, const std::wstring& parmType, const std::wstring& name) {
  SqlStatement& st = db_->prepare(sql::kSelectAttribute);
  st.bind(1, comId).bind(2, parmType).bind(3, name);
  std::optional<std::wstring> v;
  if (st.step()) v = st.columnText(0);
  st.reset();
  return v;
}

// Writes one attribute, replacing an earlier value. The name is not compared with the attributes
// of the component's type, so additional ones can be stored. An empty value is accepted.
void ProjectStore::setAttribute(int comId, const std::wstring& parmType, const std::wstring& name, const std::wstring& value) {
  if (name.empty()) throw StoreError(L"an attribute needs a name");
  if (parmType.empty()) throw StoreError(L"an attribute needs a parameter type");
  if (!component(comId)) throw StoreError(L"there is no component " + std::to_wstring(comId));
  db_->prepare(sql::kUpsertAttribute).bind(1, comId).bind(2, parmType).bind(3, name).bind(4, value).run();
}

std::vector<AttributeRow> ProjectStore::attributes(int comId) {
  SqlStatement& st = db_->prepare(sql::kSelectAttributes);
  st.bind(1, comId);
  std::vector<AttributeRow> out;
  while (st.step()) out.push_back({st.columnText(0), st.columnText(1), st.columnText(2)});
  st.reset();
  return out;
}

std::vector<std::wstring> ProjectStore::categories() {
  SqlStatement& st = db_->prepare(sql::kSelectCategories);
  std::vector<std::wstring> out;
  while (st.step()) out.push_back(st.columnText(0));
  st.reset();
  return out;
}

// Replaces the whole list, and the order of names becomes the display order. All checks run before
// the transaction, so a refused list leaves the stored one as it was.
void ProjectStore::setCategories(const std::vector<std::wstring>& names) {
  std::set<std::wstring> seen;
  for (const auto& n : names) {
    if (n.empty()) throw StoreError(L"a segment category needs a name");
    if (n.find(L';') != std::wstring::npos) throw StoreError(L"a segment category may not hold \";\": " + n);
    if (!seen.insert(n).second) throw StoreError(L"the segment category \"" + n + L"\" is listed twice");
  }
  // Only presence is asked for: built-in categories may be moved or mixed with others, but a list
  // without one of them is refused. An empty list fails here as soon as there is a built-in
  // category.
  for (const auto& b : catalog::builtInCategories())
    if (!seen.count(b)) throw StoreError(L"the built-in segment category \"" + b + L"\" cannot be removed");
  SqlTransaction tx(*db_);
  // The old rows go first, so that names and positions used again do not meet their former rows.
  db_->prepare(sql::kDeleteCategories).run();
  int xh = 1;
  for (const auto& n : names) db_->prepare(sql::kInsertCategory).bind(1, xh++).bind(2, n).run();
  tx.commit();
}

// A non-zero flag stores the membership, zero removes it. Component and segment must exist in both
// cases.
void ProjectStore::setWorkSeg(int comId, const std::wstring& handle, int parmId, int segComId, int flag) {
  if (handle.empty()) throw StoreError(L"a segment membership needs the entity's handle");
  if (!component(comId)) throw StoreError(L"there is no component " + std::to_wstring(comId));
  auto seg = component(segComId);
  // 818 is the component type of construction segments, the one that seedSystemData leaves out.
  if (!seg || seg->comType != 818)
    throw StoreError(L"component " + std::to_wstring(segComId) + L" is not a construction segment");
  if (flag) {
    db_->prepare(sql::kUpsertWorkSeg).bind(1, comId).bind(2, handle).bind(3, parmId).bind(4, segComId).bind(5, flag).run();
  } else {
    // The row is found by component, handle and parmId; segComId plays no part, so the membership
    // goes whichever segment it names.
    db_->prepare(sql::kDeleteWorkSeg).bind(1, comId).bind(2, handle).bind(3, parmId).run();
  }
}

std::vector<WorkSegRow> ProjectStore::workSegs(std::optional<int> segComId) {
  SqlStatement& st = db_->prepare(sql::kSelectWorkSeg);
  // Without a segment NULL is bound, which asks for the memberships of all segments.
  if (segComId) st.bind(1, *segComId); else st.bindNull(1);
  std::vector<WorkSegRow> out;
  while (st.step()) {
    WorkSegRow r;
    r.comId = static_cast<int>(st.columnInt(0));
    r.handle = st.columnText(1);
    r.parmId = static_cast<int>(st.columnInt(2));
    r.segComId = static_cast<int>(st.columnInt(3));
    r.flag = static_cast<int>(st.columnInt(4));
    out.push_back(std::move(r));
  }
  st.reset();
  return out;
}

// No value means that the item belongs to no segment.
std::optional<int> ProjectStore::workSegOf(int comId, const std::wstring& handle, int parmId) {
  SqlStatement& st = db_->prepare(sql::kSelectWorkSegOfItem);
  st.bind(1, comId).bind(2, handle).bind(3, parmId);
  std::optional<int> seg;
  if (st.step()) seg = static_cast<int>(st.columnInt(0));
  st.reset();
  return seg;
}

// The cells of each row follow def.columns, the layout writeTable expects, so a result can be
// edited and handed back.
TableRows ProjectStore::readTable(const sql::TableDef& def, bool sorted) {
  const sql::TableSql& t = sql::tableSql(def);
  SqlStatement& st = db_->prepare(sorted ? t.selectSorted.c_str() : t.selectAll.c_str());
  TableRows out;
  while (st.step()) {
    std::vector<SqlValue> row;
    for (int c = 0; c < static_cast<int>(def.columns.size()); ++c) row.push_back(st.columnValue(c));
    out.rows.push_back(std::move(row));
  }
  st.reset();
  return out;
}

// Makes the table hold exactly the given rows, so a partial list deletes the rest and an empty one
// clears the table. With keys 1, 2, 3 stored and an autoKey table, rows 2, 3 and 0 delete 1,
// update 2 and 3, and insert one row under a new key. New keys are not reported back; the caller
// has to read the table again.
void ProjectStore::writeTable(const sql::TableDef& def, const TableRows& rows) {
  const sql::TableSql& t = sql::tableSql(def);
  // Positions of the key columns within a row, in the order of def.key. That order must be kept,
  // since selectKeys and deleteByKey use it as well.
  std::vector<size_t> keyCols;
  for (const char* k : def.key)
    for (size_t c = 0; c < def.columns.size(); ++c)
      if (std::string(k) == def.columns[c].name) keyCols.push_back(c);

  // Brings a key to one text form, so that 5, 5.0 and "5" in an integer column count as the same
  // key. Without this, a stored 5 would look absent from rows holding "5" and be deleted.
  auto keyOf = [&](const std::vector<SqlValue>& row) {
    std::vector<std::wstring> k;
    for (size_t c : keyCols) {
      const SqlValue& v = row[c];
      if (auto p = std::get_if<int64_t>(&v)) k.push_back(std::to_wstring(*p));
      else if (auto d = std::get_if<double>(&v)) k.push_back(std::to_wstring(static_cast<int64_t>(*d)));
      else if (auto s = std::get_if<std::wstring>(&v)) k.push_back(def.columns[c].fieldType == 3 ? std::to_wstring(std::wcstoll(s->c_str(), nullptr, 10)) : *s);
      else k.push_back(L"");
    }
    return k;
  };
  // In an autoKey table, a key that is NULL, zero, negative or a text without a leading number
  // marks a row to be inserted.
  auto isNewRow = [&](const std::vector<SqlValue>& row) {
    if (!def.autoKey) return false;
    const SqlValue& v = row[keyCols[0]];
    if (std::holds_alternative<std::monostate>(v)) return true;
    if (auto p = std::get_if<int64_t>(&v)) return *p <= 0;
    if (auto d = std::get_if<double>(&v)) return *d <= 0;
    return std::wcstoll(std::get<std::wstring>(v).c_str(), nullptr, 10) <= 0;
  };

  std::set<std::vector<std::wstring>> wanted;
  for (const auto& row : rows.rows) {
    if (row.size() != def.columns.size()) throw StoreError(L"a row does not match the table's columns");
    // New rows stay out of the duplicate check, as several of them may carry the same 0.
    if (isNewRow(row)) continue;
    if (!wanted.insert(keyOf(row)).second) throw StoreError(L"two rows have the same key");
  }

  SqlTransaction tx(*db_);
  // The stored keys are collected first and the select is reset before any delete, so the table
  // does not change under a running read.
  std::vector<std::vector<SqlValue>> existing;
  {
    SqlStatement& st = db_->prepare(t.selectKeys.c_str());
    while (st.step()) {
      // Given full width with only the key cells filled, because keyOf picks cells by their
      // position in the table.
      std::vector<SqlValue> row(def.columns.size());
      for (size_t i = 0; i < keyCols.size(); ++i) row[keyCols[i]] = st.columnValue(static_cast<int>(i));
      existing.push_back(std::move(row));
    }
    st.reset();
  }
  // Only rows missing from the new set are deleted; kept ones are updated in place, so rows that
  // refer to them are not disturbed. Deleting first also frees unique values that an incoming row
  // may take over.
  for (const auto& row : existing) {
    if (wanted.count(keyOf(row))) continue;
    SqlStatement& del = db_->prepare(t.deleteByKey.c_str());
    for (size_t i = 0; i < keyCols.size(); ++i) bindAs(del, static_cast<int>(i + 1), row[keyCols[i]], def.columns[keyCols[i]].fieldType);
    del.run();
  }
  for (const auto& row : rows.rows) {
    SqlStatement& up = db_->prepare(t.upsert.c_str());
    bool fresh = isNewRow(row);
    for (size_t c = 0; c < def.columns.size(); ++c) {
      // NULL makes SQLite assign the key. Binding the given 0 would store it as a real key, and a
      // second new row would then overwrite the first.
      if (fresh && c == keyCols[0]) up.bindNull(static_cast<int>(c + 1));
      else bindAs(up, static_cast<int>(c + 1), row[c], def.columns[c].fieldType);
    }
    up.run();
  }
  tx.commit();
}

}  // namespace tarvel::project
