#pragma once
// The project database's tables as the module reads and writes them.
//
// Contract:
// - Each call works on the open project (CProjectDatabase); without one it
//   answers FALSE / null / an empty result. A refused call changes nothing and
//   leaves its reason in CProjectDatabase::GetLastError().
// - Data sets handed out are new objects that the caller deletes; their rows
//   are numbered from 1. SaveDataSet makes the table hold exactly the data set's
//   rows (rows missing from it are deleted, the others inserted or updated by
//   key) in one transaction: a data set that lacks a column, repeats a key or
//   breaks a rule of the table (a floor that still has components cannot go,
//   a floor stands for at least one storey) is refused as a whole.
// - Component list text (GetComsListData with a text): one entry per
//   component, "name\id;" (name, a backslash, the decimal id, a semicolon), in
//   id order; split at ";" into entries and each entry at "\" into name and id.
//   Component names therefore never hold ";" or "\" (InsertGJ refuses them).
// - Floor id -1000 stands for every floor.
#include "mfc/afx.h"
#include "project/NDataModelDataSet.h"

#define PARMID_WHOLE_TYPE 9999
#define ALL_FLOORS_ID (-1000)

class CAccessProject_ComponentsTable {
 public:
  // Components of `comType` on `floorId` as a list text (see above).
  BOOL GetComsListData(CString& text, int floorId, short comType);
  // Components of `comType` on `floorId` (-1000: every floor), ids and names in id order.
  BOOL GetComsListData(int floorId, short comType, CUIntArray& ids, CStringArray& names);
  // Components of `comType` on every floor.
  BOOL GetComsListData(short comType, CUIntArray& ids, CStringArray& names);
  // The first component of `comType` on `floorId`; FALSE (comId unchanged) when none.
  BOOL GetComIdFloorComType(int floorId, short comType, int& comId);
  // A new component with the default attributes of its type; FALSE for an
  // unknown type or floor, an empty name, a name holding ";" or "\", or a name
  // the floor already has for that type.
  BOOL InsertGJ(short comType, int floorId, LPCTSTR name, int& newComId);
};

// Columns: "id" (integer, key), "lcmc" (name), "xh" (order), "qsc" (first
// storey), "cs" (number of storeys, at least 1), "cg" (storey height, real),
// "ztjzmj", "ytjzmj", "jss" (texts: main-body area, projecting area, formula).
// A row appended with id 0 becomes a new floor when saved.
class CAccessProject_FloorTable {
 public:
  NDataModelDataSet* GetDataSet();      // rows by id
  NDataModelDataSet* GetSortDataSet();  // rows in floor order ("xh")
  BOOL SaveDataSet(NDataModelDataSet* dataSet);
  // Floor ids and names in floor order.
  BOOL GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names);
  // A new floor above the others, standing for `storeys` storeys.
  BOOL InsertFloor(LPCTSTR name, int storeys, int& newFloorId, double storeyHeight = 3000.0);
};

// Columns: "comtype" and "parmid" (integers, the key; parmid 9999 is the row of
// the whole type), "parmname" and "sgdlb" (texts).
class CAccessProject_CalRule_SgdLbTable {
 public:
  NDataModelDataSet* GetDataSet();
  BOOL SaveDataSet(NDataModelDataSet* dataSet);
};

class CAccessProject_ProjectInfoTable {
 public:
  // The project's segment categories in display order; the five built-in ones
  // ("土方工程", "一次结构", "二次结构", "装饰工程", "其它类别") are always among them.
  BOOL GetSGDLB(CStringArray& categories);
  // Stores the list; refused when a built-in category is missing, a name is
  // empty, holds ";" or is listed twice.
  BOOL SetSGDLB(const CStringArray& categories);
  static BOOL IsBuiltInSGDLB(LPCTSTR name);

  // Other project values by name; GetValue answers FALSE when there is none.
  BOOL GetValue(LPCTSTR name, CString& value);
  BOOL SetValue(LPCTSTR name, LPCTSTR value);
};
