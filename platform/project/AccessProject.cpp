#include "project/AccessProject.h"

#include <memory>

#include "project/VxComponentManager.h"
#include "project/detail/Catalog.h"
#include "project/detail/Guard.h"

using namespace tarvel::project;

namespace {

std::wstring wide(const char* s) { return std::wstring(s, s + std::char_traits<char>::length(s)); }

// A data set with the table's columns, key and rows.
NDataModelDataSet* toDataSet(const sql::TableDef& def, const TableRows& rows) {
  auto ds = std::make_unique<NDataModelDataSet>();
  for (const auto& c : def.columns) ds->AddField(wide(c.name).c_str(), c.fieldType);
  for (const auto& r : rows.rows) {
    // The key is marked after the rows are in, so a half-filled row never clashes.
    int row = ds->AppendRow();
    for (size_t c = 0; c < def.columns.size(); ++c) {
      const SqlValue& v = r[c];
      int field = static_cast<int>(c) + 1;
      if (auto p = std::get_if<int64_t>(&v)) ds->SetAsInteger(row, field, static_cast<int>(*p));
      else if (auto d = std::get_if<double>(&v)) ds->SetAsDouble(row, field, *d);
      else if (auto s = std::get_if<std::wstring>(&v)) ds->SetAsString(row, field, s->c_str());
    }
  }
  for (const char* k : def.key) ds->SetFieldPK(wide(k).c_str());
  return ds.release();
}

TableRows fromDataSet(const sql::TableDef& def, const NDataModelDataSet& ds) {
  std::vector<int> fieldOf;
  for (const auto& c : def.columns) {
    int f = ds.GetFieldIndex(wide(c.name).c_str());
    if (f == 0) throw StoreError(L"the data set has no column " + wide(c.name) + L" of table " + wide(def.table));
    fieldOf.push_back(f);
  }
  TableRows rows;
  for (int r = 1; r <= ds.GetRowCount(); ++r) {
    std::vector<SqlValue> row;
    for (int f : fieldOf) {
      const NDataModelBaseDataSet::Value* v = ds.CellAt(r, f);
      if (auto p = std::get_if<int64_t>(v)) row.emplace_back(*p);
      else if (auto d = std::get_if<double>(v)) row.emplace_back(*d);
      else row.emplace_back(std::get<std::wstring>(*v));
    }
    rows.rows.push_back(std::move(row));
  }
  return rows;
}

void fillIdsAndNames(const std::vector<ComponentRow>& rows, CUIntArray& ids, CStringArray& names) {
  ids.RemoveAll();
  names.RemoveAll();
  for (const auto& c : rows) {
    ids.Add(static_cast<UINT>(c.id));
    names.Add(CString(c.name.c_str()));
  }
}

std::optional<int> floorFilter(int floorId) {
  if (floorId == ALL_FLOORS_ID) return std::nullopt;
  return floorId;
}

}  // namespace

// ---------------------------------------------------------------- components

BOOL CAccessProject_ComponentsTable::GetComsListData(CString& text, int floorId, short comType) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    std::wstring t;
    for (const auto& c : s.components(floorFilter(floorId), static_cast<int>(comType)))
      t += c.name + L"\\" + std::to_wstring(c.id) + L";";
    text = t.c_str();
    return TRUE;
  });
}

BOOL CAccessProject_ComponentsTable::GetComsListData(int floorId, short comType, CUIntArray& ids, CStringArray& names) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    fillIdsAndNames(s.components(floorFilter(floorId), static_cast<int>(comType)), ids, names);
    return TRUE;
  });
}

BOOL CAccessProject_ComponentsTable::GetComsListData(short comType, CUIntArray& ids, CStringArray& names) {
  return GetComsListData(ALL_FLOORS_ID, comType, ids, names);
}

BOOL CAccessProject_ComponentsTable::GetComIdFloorComType(int floorId, short comType, int& comId) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    auto id = s.firstComponentOf(floorId, comType);
    if (!id) return FALSE;
    comId = *id;
    return TRUE;
  });
}

BOOL CAccessProject_ComponentsTable::InsertGJ(short comType, int floorId, LPCTSTR name, int& newComId) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    newComId = s.insertComponent(floorId, comType, name ? name : L"");
    return TRUE;
  });
}

// ---------------------------------------------------------------- floors

NDataModelDataSet* CAccessProject_FloorTable::GetDataSet() {
  return guarded<NDataModelDataSet*>(nullptr, [&](ProjectStore& s) { return toDataSet(sql::kFloorTable, s.readTable(sql::kFloorTable, false)); });
}

NDataModelDataSet* CAccessProject_FloorTable::GetSortDataSet() {
  return guarded<NDataModelDataSet*>(nullptr, [&](ProjectStore& s) { return toDataSet(sql::kFloorTable, s.readTable(sql::kFloorTable, true)); });
}

BOOL CAccessProject_FloorTable::SaveDataSet(NDataModelDataSet* dataSet) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    if (!dataSet) throw StoreError(L"no data set to save");
    s.writeTable(sql::kFloorTable, fromDataSet(sql::kFloorTable, *dataSet));
    // A current floor that the save removed is no longer current.
    CVxComponentManager::Instance()->Revalidate();
    return TRUE;
  });
}

BOOL CAccessProject_FloorTable::GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    ids.RemoveAll();
    names.RemoveAll();
    for (const auto& f : s.floors()) {
      ids.Add(static_cast<UINT>(f.id));
      names.Add(CString(f.name.c_str()));
    }
    return TRUE;
  });
}

BOOL CAccessProject_FloorTable::InsertFloor(LPCTSTR name, int storeys, int& newFloorId, double storeyHeight) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    newFloorId = s.insertFloor(name ? name : L"", storeys, storeyHeight);
    return TRUE;
  });
}

// ---------------------------------------------------------------- rule categories

NDataModelDataSet* CAccessProject_CalRule_SgdLbTable::GetDataSet() {
  return guarded<NDataModelDataSet*>(nullptr, [&](ProjectStore& s) {
    return toDataSet(sql::kCalRuleSgdLbTable, s.readTable(sql::kCalRuleSgdLbTable, false));
  });
}

BOOL CAccessProject_CalRule_SgdLbTable::SaveDataSet(NDataModelDataSet* dataSet) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    if (!dataSet) throw StoreError(L"no data set to save");
    s.writeTable(sql::kCalRuleSgdLbTable, fromDataSet(sql::kCalRuleSgdLbTable, *dataSet));
    return TRUE;
  });
}

// ---------------------------------------------------------------- project values

BOOL CAccessProject_ProjectInfoTable::GetSGDLB(CStringArray& categories) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    categories.RemoveAll();
    for (const auto& c : s.categories()) categories.Add(CString(c.c_str()));
    return TRUE;
  });
}

BOOL CAccessProject_ProjectInfoTable::SetSGDLB(const CStringArray& categories) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    std::vector<std::wstring> names;
    for (int i = 0; i < categories.GetSize(); ++i) names.emplace_back(categories.GetAt(i).GetString());
    s.setCategories(names);
    return TRUE;
  });
}

BOOL CAccessProject_ProjectInfoTable::IsBuiltInSGDLB(LPCTSTR name) {
  return name && catalog::isBuiltInCategory(name) ? TRUE : FALSE;
}

BOOL CAccessProject_ProjectInfoTable::GetValue(LPCTSTR name, CString& value) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    auto v = s.info(name ? name : L"");
    if (!v) return FALSE;
    value = v->c_str();
    return TRUE;
  });
}

BOOL CAccessProject_ProjectInfoTable::SetValue(LPCTSTR name, LPCTSTR value) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    s.setInfo(name ? name : L"", value ? value : L"");
    return TRUE;
  });
}
