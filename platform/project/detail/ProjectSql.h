#pragma once
// Every SQL text of the project database, in one place (ProjectSql.cpp).
// Values always travel as bound parameters (?1, ?2, ...); the only texts built
// at run time are those of the data-set tables, and they are built from the
// fixed table descriptions below, never from data.
#include <string>
#include <vector>

namespace tarvel::project::sql {

// File identity and schema version.
constexpr int kApplicationId = 0x54525650;  // 1414682192, stored in the SQLite header by the first migration
constexpr int kSchemaVersion = 2;

extern const char* const kForeignKeysOn;
extern const char* const kApplicationIdQuery;
extern const char* const kUserVersionQuery;
extern const char* const kIntegrityCheck;
extern const char* const kSchemaObjectCount;
extern const char* const kSelectTableNames;

extern const char* const kSavepoint;
extern const char* const kRollbackToSavepoint;
extern const char* const kReleaseSavepoint;

// Migration scripts: kMigrations[i] takes a database from version i to i + 1
// (index 0 creates the first version). Each script sets user_version itself.
extern const std::vector<const char*> kMigrations;

// project_info
extern const char* const kSelectInfo;  // ?1 name -> value
extern const char* const kUpsertInfo;  // ?1 name, ?2 value

// floor
extern const char* const kSelectFloors;       // -> id, lcmc, xh, qsc, cs, cg, ztjzmj, ytjzmj, jss
extern const char* const kSelectFloorById;    // ?1 id -> same columns
extern const char* const kInsertFloor;        // ?1 lcmc, ?2 xh, ?3 qsc, ?4 cs, ?5 cg
extern const char* const kFloorOrderAndTop;   // -> max xh, highest storey
extern const char* const kFloorNameCount;     // ?1 lcmc -> count

// component
extern const char* const kInsertComponent;           // ?1 floorid, ?2 comtype, ?3 name
extern const char* const kSelectComponent;           // ?1 id -> id, floorid, comtype, name
extern const char* const kSelectComponents;          // ?1 floorid or NULL, ?2 comtype or NULL
extern const char* const kSelectFirstComponentOf;    // ?1 floorid, ?2 comtype -> id
extern const char* const kComponentNameCount;        // ?1 floorid, ?2 comtype, ?3 name -> count

// comattr
extern const char* const kSelectAttribute;   // ?1 comid, ?2 parmtype, ?3 name -> value
extern const char* const kUpsertAttribute;   // ?1 comid, ?2 parmtype, ?3 name, ?4 value
extern const char* const kSelectAttributes;  // ?1 comid -> parmtype, name, value

// sgdlb (segment categories, in display order)
extern const char* const kSelectCategories;
extern const char* const kDeleteCategories;
extern const char* const kInsertCategory;  // ?1 xh, ?2 name

// workseg (segment membership)
extern const char* const kUpsertWorkSeg;   // ?1 comid, ?2 handle, ?3 parmid, ?4 segcomid, ?5 flag
extern const char* const kDeleteWorkSeg;   // ?1 comid, ?2 handle, ?3 parmid
extern const char* const kSelectWorkSeg;   // ?1 segcomid or NULL -> comid, handle, parmid, segcomid, flag
extern const char* const kSelectWorkSegOfItem;  // ?1 comid, ?2 handle, ?3 parmid -> segcomid

// Tables offered as data sets.
struct Column {
  const char* name;
  int fieldType;  // NDataModel field type: 3 integer, 5 real, 15 text
};
struct TableDef {
  const char* table;
  std::vector<Column> columns;
  std::vector<const char*> key;  // primary-key columns
  const char* orderBy;           // ORDER BY of GetDataSet
  const char* sortedOrderBy;     // ORDER BY of a sorted data set (may equal orderBy)
  bool autoKey;                  // a single integer key that SQLite assigns when the row gives none (<= 0)
};
extern const TableDef kFloorTable;
extern const TableDef kCalRuleSgdLbTable;

// Statements of a data-set table, built once from its description.
struct TableSql {
  std::string selectAll;     // all columns, in orderBy
  std::string selectSorted;  // all columns, in sortedOrderBy
  std::string selectKeys;    // the key columns of every row
  std::string upsert;        // ?1 ... ?n the columns in order
  std::string deleteByKey;   // ?1 ... ?k the key columns in order
};
const TableSql& tableSql(const TableDef& def);

}  // namespace tarvel::project::sql
