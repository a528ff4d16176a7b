// Opening project files: new files are seeded, saved data survives a reopen,
// foreign and damaged files are refused untouched, old schemas are migrated.
#include <sqlite3.h>
#include <unistd.h>

#include "ProjectTestSupport.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"

using namespace project_test;

namespace {

// The two lists are parallel: names[i] belongs to ids[i]. Entries stand in the order of the type
// codes asked for below, not in id order.
struct ComponentSnapshot {
  std::vector<UINT> ids;
  std::vector<std::string> names;
};

// Asks the component table once per type code and strings the answers together, so a component
// whose type is absent from the list would not be counted. The codes are 801 to 818 (18), 901 to
// 904 (4) and 510, which makes 23 queries. A project must be open, or each query is reported as a
// failure.
ComponentSnapshot allComponents() {
  CAccessProject_ComponentsTable table;
  ComponentSnapshot snap;
  // Both arrays are reused for every type and copied out in full after each query. The counts the
  // tests expect hold only because a query replaces what the previous one left there.
  CUIntArray ids;
  CStringArray names;
  for (short type : {801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812, 813, 814, 815, 816, 817, 818, 901,
                     902, 903, 904, 510}) {
    EXPECT_TRUE(table.GetComsListData(type, ids, names)) << type;
    for (int i = 0; i < ids.GetSize(); ++i) {
      snap.ids.push_back(ids[i]);
      snap.names.push_back(narrow(names[i]));
    }
  }
  return snap;
}

// Runs one statement with bound text values on a raw connection.
void rawExec(sqlite3* db, const char* sql, std::initializer_list<std::string> texts = {}) {
  sqlite3_stmt* st = nullptr;
  // A fatal assertion leaves only this helper, not the test that called it, which carries on with
  // its next line. It also requires the helper to return void.
  ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  int i = 1;
  // SQLite numbers parameters from 1, so the first text goes to ?1. SQLITE_TRANSIENT makes SQLite
  // take its own copy of the text.
  for (const auto& t : texts) sqlite3_bind_text(st, i++, t.c_str(), -1, SQLITE_TRANSIENT);
  int rc = sqlite3_step(st);
  EXPECT_TRUE(rc == SQLITE_DONE || rc == SQLITE_ROW) << sqlite3_errmsg(db);
  // The statement has to go before the caller closes the connection: sqlite3_close refuses with
  // SQLITE_BUSY while a prepared statement is left.
  sqlite3_finalize(st);
}

}  // namespace

TEST_F(ProjectFiles, NewFileIsSeededAndASecondOpenSeesTheSameComponents) {
  fs::path p = file("demo.sqlite");
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error)) << tarvel::toUtf8(error);
  EXPECT_TRUE(fs::exists(p));
  EXPECT_EQ(CProjectDatabase::GetSchemaVersion(), CProjectDatabase::GetCurrentSchemaVersion());
  ComponentSnapshot first = allComponents();
  // This is fatal because first.ids[3] is read next. With exactly one component for each type, a
  // position in the snapshot also tells the type: index 3 is the fourth code asked for, 804.
  ASSERT_EQ(first.ids.size(), 23u) << "one component of every type";

  // A change made in the first session.
  int apron = static_cast<int>(first.ids[3]);
  // The value mixes Chinese text, a semicolon and double quotes, so it comes back unchanged only
  // if neither the storage nor the encoding treats any of them specially.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"宽度 1200;\"外\""), 1);
  CAccessProject_ComponentsTable table;
  int added = -1;
  // A second component of type 804 under a new name. Its id is kept in added, so that the second
  // session can look it up by id.
  ASSERT_TRUE(table.InsertGJ(804, CVxComponentManager::Instance()->GetCurFloorID(), L"散水二", added));
  CProjectDatabase::Close();

  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error)) << tarvel::toUtf8(error);
  ComponentSnapshot second = allComponents();
  // 23 seeded components and the one added make 24. Seeding again on the second open would show up
  // as a larger count.
  EXPECT_EQ(second.ids.size(), first.ids.size() + 1) << "no second seeding";
  // Ids are looked up rather than compared by position: the added 804 component is listed among
  // its type, so everything of a later type moves up by one.
  for (size_t i = 0; i < first.ids.size(); ++i) {
    EXPECT_NE(std::find(second.ids.begin(), second.ids.end(), first.ids[i]), second.ids.end());
  }
  CString width;
  EXPECT_EQ(CComponentsContainer::GetComAttribute(apron, L"Width", width), 1);
  EXPECT_EQ(narrow(width), "宽度 1200;\"外\"");
  EXPECT_EQ(narrow(CVxComponentManager::Instance()->GetComName(added)), "散水二");
}

TEST_F(ProjectFiles, AnEmptyFileBecomesANewProject) {
  fs::path p = file("empty.sqlite");
  // Creates a file of zero bytes. Length is what decides here: a file with even one byte of other
  // content is refused, as a later test shows.
  writeBytes(p, "");
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error)) << tarvel::toUtf8(error);
  EXPECT_EQ(allComponents().ids.size(), 23u);
}

TEST_F(ProjectFiles, UnusableFilesAreRefusedAndLeftAsTheyWere) {
  // A project of another application, and one of a newer version.
  fs::path foreign = file("foreign.sqlite");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.string().c_str(), &db), SQLITE_OK);
    rawExec(db, "CREATE TABLE notes(text TEXT)");
    rawExec(db, "INSERT INTO notes VALUES(?1)", {"keep me"});
    sqlite3_close(db);
  }
  fs::path newer = file("newer.sqlite");
  {
    std::wstring error;
    // The file is a proper project of schema version 2, and only its user_version is then raised
    // to 99. The version number is therefore the one thing that can cause the refusal.
    ASSERT_TRUE(CProjectDatabase::CreateFileAtVersionForTest(wpath(newer), 2, error)) << tarvel::toUtf8(error);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(newer.string().c_str(), &db), SQLITE_OK);
    rawExec(db, "PRAGMA user_version = 99");
    sqlite3_close(db);
  }
  // A real project whose pages were overwritten in the middle.
  fs::path damaged = file("damaged.sqlite");
  {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(damaged), error)) << tarvel::toUtf8(error);
    CProjectDatabase::Close();
    std::string bytes = readBytes(damaged);
    // The overwriting starts at offset 4096, so a smaller file would stay undamaged and the case
    // would test nothing.
    ASSERT_GT(bytes.size(), 4096u);
    // The first 4096 bytes, with the SQLite header in them, stay intact, so the file still looks
    // like a database and the damage must be found further in. Every seventh byte is replaced by a
    // value that depends on its offset: 0xA5 at 4096, 0xA2 at 4103.
    for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5 ^ i);
    writeBytes(damaged, bytes);
  }
  fs::path text = file("notes.sqlite");
  writeBytes(text, "this is not a database; \"quotes\" and ; semicolons\n");
  fs::path truncated = file("truncated.sqlite");
  // The explicit length 16 keeps the zero byte that ends SQLite's signature. With 40 more bytes
  // the file has 56, less than the 100 bytes of a full database header.
  writeBytes(truncated, std::string("SQLite format 3\0", 16) + std::string(40, '\x01'));

  struct Case {
    const char* what;
    fs::path path;
    const char* expectedWords;
  };
  const Case cases[] = {
      {"plain text", text, "not a project database"},
      {"truncated header", truncated, "not a project database"},
      {"another application's database", foreign, "another application"},
      {"a newer schema", newer, "newer version"},
      {"damaged pages", damaged, "damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A project is open before: a refused open must not leave it half open.
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));
    std::string before = readBytes(c.path);
    EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(c.path), error));
    EXPECT_NE(tarvel::toUtf8(error).find(c.expectedWords), std::string::npos) << tarvel::toUtf8(error);
    // The in-memory project opened above is gone too: a refused open leaves no project open, not
    // the earlier one.
    EXPECT_FALSE(CProjectDatabase::IsOpen());
    EXPECT_EQ(readBytes(c.path), before) << "the file must stay as it was";
    // A journal beside the file would be the trace of a write transaction begun on it.
    EXPECT_FALSE(fs::exists(c.path.string() + "-journal"));
  }
}

TEST_F(ProjectFiles, PathsThatCannotHoldAProjectAreRefused) {
  struct Case {
    const char* what;
    fs::path path;
  };
  const Case cases[] = {
      {"a folder", dir_},
      {"a missing folder", dir_ / "no" / "such" / "folder" / "p.sqlite"},
      {"no name", fs::path()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::wstring error;
    EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(c.path), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(CProjectDatabase::IsOpen());
  }
  // Opening may create a file but not the folders leading to it, so the first missing folder of
  // the path must still be missing.
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST_F(ProjectFiles, AWriteProtectedProjectIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "write protection does not hold for the superuser";
  fs::path p = file("locked.sqlite");
  std::wstring error;
  // The project is first created and closed while writable, so the permission bits are the only
  // thing that differs between the open that works and the one that is refused.
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error));
  CProjectDatabase::Close();
  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string before = readBytes(p);
  EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(p), error));
  EXPECT_NE(tarvel::toUtf8(error).find("read-only"), std::string::npos) << tarvel::toUtf8(error);
  EXPECT_EQ(readBytes(p), before);
  fs::permissions(p, fs::perms::owner_all);
}

TEST_F(ProjectFiles, AFirstVersionProjectIsMigratedWithItsData) {
  fs::path p = file("v1.sqlite");
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::CreateFileAtVersionForTest(wpath(p), 1, error)) << tarvel::toUtf8(error);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.string().c_str(), &db), SQLITE_OK);
    // Explicit ids, 7 for the floor and 40 for its component, let the checks after the migration
    // prove that rows kept their identity and not just their number.
    rawExec(db, "INSERT INTO floor(id, lcmc, xh, qsc, cs) VALUES(7, ?1, 1, 1, 2)", {"二层"});
    rawExec(db, "INSERT INTO component(id, floorid, comtype, name) VALUES(40, 7, 818, ?1)", {"SGD-A"});
    rawExec(db, "INSERT INTO comattr VALUES(40, 'Vx', 'SGDLB', ?1)", {"装饰工程"});
    sqlite3_close(db);
  }
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error)) << tarvel::toUtf8(error);
  EXPECT_EQ(CProjectDatabase::GetSchemaVersion(), 2);
  // The old data is there, and nothing was seeded over it.
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurFloorID(), 7);
  EXPECT_EQ(CVxComponentManager::Instance()->GetComType(40), 818);
  CString category;
  EXPECT_EQ(CComponentsContainer::GetComAttribute(40, L"SGDLB", category), 1);
  EXPECT_EQ(narrow(category), "装饰工程");
  // Only the row inserted by hand is found. A seeding during the migration would have brought one
  // component of every type with it.
  EXPECT_EQ(allComponents().ids.size(), 1u);
  // What the second version brings: categories, rule rows, membership.
  CStringArray cats;
  CAccessProject_ProjectInfoTable info;
  ASSERT_TRUE(info.GetSGDLB(cats));
  EXPECT_EQ(cats.GetSize(), 5);
  CAccessProject_CalRule_SgdLbTable rules;
  // The caller owns the data set that GetDataSet returns, hence the unique_ptr.
  std::unique_ptr<NDataModelDataSet> ds(rules.GetDataSet());
  ASSERT_TRUE(ds);
  EXPECT_GT(ds->GetRowCount(), 0);
  CProjectDatabase::Close();
  // A second open finds the current version and migrates nothing.
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error));
  ASSERT_TRUE(info.GetSGDLB(cats));
  // Still five: a migration that ran again and added its categories once more would change this
  // count.
  EXPECT_EQ(cats.GetSize(), 5);
}

TEST_F(ProjectFiles, AnUnfinishedTransactionOfACrashedRunIsRolledBack) {
  fs::path live = file("live.sqlite");
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(live), error)) << tarvel::toUtf8(error);
  size_t before = allComponents().ids.size();
  // The project lets go of the file before the raw connection below starts to write to it.
  CProjectDatabase::Close();

  // A writer that stops in the middle of a large transaction: its pages are
  // already in the file, the journal beside it holds the old ones.
  fs::path crashed = file("crashed.sqlite");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(live.string().c_str(), &db), SQLITE_OK);
    // With room for only two pages in the cache, SQLite has to write changed pages to the database
    // file before the commit, and it saves their old content in the journal first. With a large
    // cache the file might stay untouched until the commit.
    rawExec(db, "PRAGMA cache_size = 2");
    rawExec(db, "BEGIN");
    // Each name is longer than 213 bytes, so 400 rows come to over 85,000 bytes, far more than the
    // cache holds. Their type is 804, one that allComponents asks for.
    for (int i = 0; i < 400; ++i)
      rawExec(db, "INSERT INTO component(floorid, comtype, name) VALUES(1, 804, ?1)",
              {"half-written " + std::to_string(i) + std::string(200, 'x')});
    ASSERT_TRUE(fs::exists(live.string() + "-journal"));
    // Both files are copied while the transaction is still open. SQLite finds a journal by its
    // name alone, so the copy has to be called exactly like the copied database with "-journal"
    // added.
    fs::copy_file(live, crashed);
    fs::copy_file(live.string() + "-journal", crashed.string() + "-journal");
    // This undoes the rows in the live file only. The copied pair keeps the half-written state,
    // and no connection holds a lock on it.
    rawExec(db, "ROLLBACK");
    sqlite3_close(db);
  }
  {
    // The copy is what a crash leaves: a reader alone cannot use it.
    sqlite3* ro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(crashed.string().c_str(), &ro, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Without extended codes the call below would return plain SQLITE_READONLY, which does not
    // tell that a pending rollback is the reason. Rolling back means writing to the database,
    // which a read-only connection may not do.
    sqlite3_extended_result_codes(ro, 1);
    EXPECT_EQ(sqlite3_exec(ro, "PRAGMA user_version", nullptr, nullptr, nullptr), SQLITE_READONLY_ROLLBACK);
    sqlite3_close(ro);
  }
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(crashed), error)) << tarvel::toUtf8(error);
  EXPECT_EQ(allComponents().ids.size(), before) << "the last committed state";
}

TEST_F(ProjectFiles, CallsWithoutAnOpenProjectFailCleanly) {
  CProjectDatabase::Close();
  // The text set beforehand shows that a failed read leaves the caller's variable as it was.
  CString value = L"untouched";
  EXPECT_EQ(CComponentsContainer::GetComAttribute(1, L"Width", value), 0);
  EXPECT_EQ(narrow(value), "untouched");
  EXPECT_EQ(CComponentsContainer::SetComAttribute(1, L"Width", L"1"), 0);
  EXPECT_NE(tarvel::toUtf8(CProjectDatabase::GetLastError()).find("no project is open"), std::string::npos);
  CAccessProject_FloorTable floors;
  EXPECT_EQ(floors.GetDataSet(), nullptr);
  // The two conventions differ: attribute calls report failure with 0, while the manager's getters
  // use -1 for no component, no floor or no type.
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurComID(), -1);
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurFloorID(), -1);
  EXPECT_EQ(CVxComponentManager::Instance()->GetComType(1), -1);
  EXPECT_FALSE(CVxComponentManager::Instance()->SetCurComID(1));
}

namespace {

// The first row of a check pragma on a raw connection.
std::string checkResult(const fs::path& p, const char* pragma) {
  // The connection is read-only, so looking at the file cannot change the bytes that the test
  // compares later.
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(p.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  std::string first;
  if (sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    first = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return first;
}

// Gives the first column of the first row as an integer, or -1 if the statement fails or finds no
// row.
int64_t rawInt(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(p.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  int64_t v = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    v = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

// Replaces the first occurrence of `from` inside one page of the file.
bool replaceInPage(const fs::path& p, int64_t page, int64_t pageSize, const std::string& from, const std::string& to) {
  std::string bytes = readBytes(p);
  // SQLite counts pages from 1. With a page size of 4096, page 3 covers the bytes from 8192 up to,
  // but not including, 12288.
  size_t begin = static_cast<size_t>((page - 1) * pageSize), end = begin + static_cast<size_t>(pageSize);
  size_t at = bytes.find(from, begin);
  // The search runs on to the end of the file, so a match that begins or ends beyond the page has
  // to be turned down here.
  if (at == std::string::npos || at + from.size() > end) return false;
  // Both texts need the same number of bytes. A longer or shorter one would shift everything
  // behind it, and the file would be broken in a much coarser way than intended.
  bytes.replace(at, from.size(), to);
  writeBytes(p, bytes);
  return true;
}

}  // namespace

TEST_F(ProjectFiles, AnIndexThatDisagreesWithItsTableIsFoundAndTheFileLeftAlone) {
  fs::path p = file("index.sqlite");
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error)) << tarvel::toUtf8(error);
  CProjectDatabase::Close();
  // The floor's name changed in the table's page only: its unique index still
  // holds the old name, so the row is missing from the index. The quick check
  // does not look at index contents and passes such a file.
  int64_t page = rawInt(p, "SELECT rootpage FROM sqlite_master WHERE name = 'floor'");
  int64_t pageSize = rawInt(p, "PRAGMA page_size");
  // Each of the two names takes six bytes in UTF-8, so the page keeps its layout. A new project
  // has one floor, so its row lies directly in the table's root page.
  ASSERT_TRUE(replaceInPage(p, page, pageSize, "首层", "二层"));
  ASSERT_EQ(checkResult(p, "PRAGMA quick_check"), "ok") << "the damage must be one the quick check misses";
  ASSERT_NE(checkResult(p, "PRAGMA integrity_check"), "ok");

  std::string before = readBytes(p);
  // Since the quick check passes this file, the refusal depends on the open also comparing indexes
  // with their tables.
  EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(p), error));
  EXPECT_NE(tarvel::toUtf8(error).find("damaged"), std::string::npos) << tarvel::toUtf8(error);
  EXPECT_FALSE(CProjectDatabase::IsOpen());
  EXPECT_EQ(readBytes(p), before);
}

TEST_F(ProjectFiles, OnlyAMissingOrEmptyFileIsTakenForANewProject) {
  const std::string cases[] = {
      "x",                                 // one byte
      std::string("SQLite format 3", 15),  // the header without its end
      std::string(100, '\0'),              // zeros
      std::string(8192, '\0'),
  };
  fs::path emptyDb = file("nothing.sqlite");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(emptyDb.string().c_str(), &db), SQLITE_OK);
    rawExec(db, "CREATE TABLE t(x)");
    // Creating and dropping a table makes SQLite write its header and pages. Merely opening and
    // closing the connection would leave a file of zero bytes.
    rawExec(db, "DROP TABLE t");
    sqlite3_close(db);
  }
  std::vector<std::string> all(std::begin(cases), std::end(cases));
  all.push_back(readBytes(emptyDb));  // an SQLite database that holds nothing
  // Guards the case itself: with zero bytes the file would count as a new project and be accepted.
  ASSERT_GT(all.back().size(), 0u);
  for (const auto& bytes : all) {
    SCOPED_TRACE(bytes.size());
    fs::path p = file("small.sqlite");
    writeBytes(p, bytes);
    std::wstring error;
    EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(p), error));
    EXPECT_NE(tarvel::toUtf8(error).find("not a project database"), std::string::npos) << tarvel::toUtf8(error);
    EXPECT_FALSE(CProjectDatabase::IsOpen());
    EXPECT_EQ(readBytes(p), bytes) << "the file must stay as it was";
  }
}

// Mode bits hold for every user here, the superuser too, so these run as root.
TEST_F(ProjectFiles, AProjectTheSessionCouldNotWriteIsRefusedAtOpen) {
  fs::path folder = dir_ / "sub";
  fs::create_directories(folder);
  fs::path p = folder / "p.sqlite";
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(p), error)) << tarvel::toUtf8(error);
  CProjectDatabase::Close();
  std::string before = readBytes(p);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // The execute bits let the files in the folder be reached by name, while the missing write bits
  // stop new files from being made. Without them the open would fail for another reason than the
  // one tested.
  const auto listable = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

  // A folder that takes no journal: the existing project, and a new one.
  fs::permissions(folder, listable);
  EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(p), error));
  // The word "folder" matters: "read-only" alone would also match the message for a
  // write-protected file, which is checked further down.
  EXPECT_NE(tarvel::toUtf8(error).find("folder is read-only"), std::string::npos) << tarvel::toUtf8(error);
  EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(folder / "new.sqlite"), error));
  EXPECT_FALSE(CProjectDatabase::IsOpen());
  // The folder is opened up again before its contents are checked, and so that the next part has
  // the file's own bits as its only obstacle.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(folder / "new.sqlite"));
  EXPECT_EQ(readBytes(p), before);

  // A write-protected file in a writable folder.
  fs::permissions(p, readOnly);
  EXPECT_FALSE(CProjectDatabase::OpenFile(wpath(p), error));
  EXPECT_NE(tarvel::toUtf8(error).find("read-only"), std::string::npos) << tarvel::toUtf8(error);
  EXPECT_FALSE(CProjectDatabase::IsOpen());
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readBytes(p), before);
  EXPECT_FALSE(fs::exists(p.string() + "-journal"));
}
