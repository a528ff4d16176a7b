#pragma once
// The open project database: every read and write of the project library goes
// through this one class, in plain C++ types. It throws SqlError or StoreError;
// the MFC-style classes above it catch them, record the message (see
// CProjectDatabase::GetLastError) and answer with result codes.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/detail/ProjectSql.h"
#include "project/detail/Sqlite.h"

namespace tarvel::project {

// A refusal of bad input (unknown id, empty name, ...); nothing was changed.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::wstring& message);
  const std::wstring& message() const { return message_; }

 private:
  std::wstring message_;
};

struct FloorRow {
  int id = 0;
  std::wstring name;  // lcmc
  int order = 0;      // xh
  int firstStorey = 1;  // qsc
  int storeys = 1;      // cs
  double height = 3000;  // cg
  std::wstring mainArea, projectingArea, formula;  // ztjzmj, ytjzmj, jss
};

struct ComponentRow {
  int id = 0;
  int floorId = 0;
  int comType = 0;
  std::wstring name;
};

struct AttributeRow {
  std::wstring parmType, name, value;
};

struct WorkSegRow {
  int comId = 0;
  std::wstring handle;
  int parmId = 0;
  int segComId = 0;
  int flag = 0;
};

// A whole table as rows of values, in the column order of its TableDef.
struct TableRows {
  std::vector<std::vector<SqlValue>> rows;
};

class ProjectStore {
 public:
  // Opens (and creates, migrates or refuses) a project file; see CProjectDatabase.
  static std::unique_ptr<ProjectStore> openFile(const std::wstring& path);
  static std::unique_ptr<ProjectStore> openInMemory();
  // For tests of the migrations: a new file holding the schema of `version`
  // only, without seed data. Refuses an existing file.
  static void createFileAtVersion(const std::wstring& path, int version);

  const std::wstring& path() const { return path_; }  // empty in memory
  int schemaVersion();

  // project_info
  std::optional<std::wstring> info(const std::wstring& name);
  void setInfo(const std::wstring& name, const std::wstring& value);

  // floors
  std::vector<FloorRow> floors();
  std::optional<FloorRow> floor(int id);
  int insertFloor(const std::wstring& name, int storeys, double height);

  // components
  std::optional<ComponentRow> component(int id);
  // floorId / comType: nullopt for all.
  std::vector<ComponentRow> components(std::optional<int> floorId, std::optional<int> comType);
  std::optional<int> firstComponentOf(int floorId, int comType);
  // Inserts a component with the default attributes of its type.
  int insertComponent(int floorId, int comType, const std::wstring& name);

  // attributes
  std::optional<std::wstring> attribute(int comId, const std::wstring& parmType, const std::wstring& name);
  void setAttribute(int comId, const std::wstring& parmType, const std::wstring& name, const std::wstring& value);
  std::vector<AttributeRow> attributes(int comId);

  // segment categories
  std::vector<std::wstring> categories();
  void setCategories(const std::vector<std::wstring>& names);

  // segment membership
  void setWorkSeg(int comId, const std::wstring& handle, int parmId, int segComId, int flag);
  std::vector<WorkSegRow> workSegs(std::optional<int> segComId);
  std::optional<int> workSegOf(int comId, const std::wstring& handle, int parmId);

  // data-set tables
  TableRows readTable(const sql::TableDef& def, bool sorted);
  void writeTable(const sql::TableDef& def, const TableRows& rows);

  SqlConnection& connection() { return *db_; }

 private:
  explicit ProjectStore(std::unique_ptr<SqlConnection> db, std::wstring path);
  static void migrate(SqlConnection& db, int fromVersion, int toVersion);
  static void seedSystemData(SqlConnection& db, int version);
  static void seedNewProject(ProjectStore& store);

  std::unique_ptr<SqlConnection> db_;
  std::wstring path_;
};

}  // namespace tarvel::project
