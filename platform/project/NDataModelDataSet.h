#pragma once
// The data model library's data set: a table of typed fields and rows held in
// memory. The project tables hand them out (GetDataSet) and take them back
// (SaveDataSet); dialogs build their own for grids.
//
// Contract:
// - Fields have a name (unique, case-sensitive) and a type: 3 integer, 5 real,
//   15 text (NDM_FT_*). Fields are numbered from 1 in the order they were added.
// - Rows are numbered from 1 to GetRowCount(). A row or field out of range makes
//   a getter answer the empty value (0, 0.0, "") and a setter answer FALSE.
// - Primary key: the fields marked with SetFieldPK form one key together. No two
//   rows may come to have equal keys: AppendRow, InsertRow and a setter on a
//   key field refuse (0 / FALSE, nothing changed) a change that would give a
//   row the key of another row. New rows start with 0, 0.0 and "". Marking a
//   field does not look at the rows already there (a key of several fields is
//   marked one field at a time); FindKeyClash tells whether any two rows share
//   a key, and the project tables refuse to save such a data set.
// - A text given to an integer or real field must read wholly as a number
//   (blanks around it allowed); otherwise the setter refuses it.
// - AddSortField adds a sort key (ascending when the flag is non-zero) and sorts
//   the rows at once by all sort keys added so far, stably; texts sort by
//   character code.
// - GetLastError() tells why the last refused call was refused.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mfc/afx.h"

enum NDataModelFieldType {
  NDM_FT_INTEGER = 3,
  NDM_FT_DOUBLE = 5,
  NDM_FT_STRING = 15,
};

class NDataModelBaseDataSet {
 public:
  NDataModelBaseDataSet() = default;
  virtual ~NDataModelBaseDataSet() = default;
  NDataModelBaseDataSet(const NDataModelBaseDataSet&) = default;
  NDataModelBaseDataSet& operator=(const NDataModelBaseDataSet&) = default;

  // Fields.
  int AddField(LPCTSTR name, int fieldType);  // the new field's number, 0 when refused
  BOOL SetFieldPK(LPCTSTR name, BOOL isKey = TRUE);
  BOOL IsFieldPK(LPCTSTR name) const;
  // The first row whose key equals that of an earlier row; 0 when none.
  int FindKeyClash() const;
  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  int GetFieldIndex(LPCTSTR name) const;  // from 1; 0 when there is no such field
  CString GetFieldName(int field) const;
  int GetFieldType(int field) const;      // 0 when there is no such field

  // Rows.
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int AppendRow();           // the new row's number, 0 when refused
  int InsertRow(int before);  // inserts before row `before` (1 ... count + 1); its number, 0 when refused
  BOOL DeleteRow(int row);
  void DeleteAllRows();
  void Reset() { DeleteAllRows(); }  // removes the rows, keeps the fields
  void Clear();                       // removes rows, fields and sort keys

  // Values by (row, field name) and by (row, field number).
  CString GetAsString(int row, LPCTSTR field) const;
  int GetAsInteger(int row, LPCTSTR field) const;
  double GetAsDouble(int row, LPCTSTR field) const;
  BOOL SetAsString(int row, LPCTSTR field, LPCTSTR value);
  BOOL SetAsInteger(int row, LPCTSTR field, int value);
  BOOL SetAsDouble(int row, LPCTSTR field, double value);
  CString GetAsString(int row, int field) const;
  int GetAsInteger(int row, int field) const;
  double GetAsDouble(int row, int field) const;
  BOOL SetAsString(int row, int field, LPCTSTR value);
  BOOL SetAsInteger(int row, int field, int value);
  BOOL SetAsDouble(int row, int field, double value);

  // The first row from `fromRow` on whose field reads as `value` (as text); 0 when none.
  int FindRow(LPCTSTR field, LPCTSTR value, int fromRow = 1) const;

  // Sorting.
  BOOL AddSortField(LPCTSTR name, int ascending = 1);
  void ClearSortFields() { sortKeys_.clear(); }
  void Sort();

  CString GetLastError() const { return lastError_; }

  // Raw access for the project tables.
  using Value = std::variant<int64_t, double, std::wstring>;
  const Value* CellAt(int row, int field) const;

 private:
  struct Field {
    std::wstring name;
    int type;
    bool key;
  };
  struct SortKey {
    size_t field;
    bool ascending;
  };
  static Value defaultOf(int type);
  int fieldOf(LPCTSTR name) const;  // 0-based, -1 when none
  bool validRow(int row) const { return row >= 1 && row <= GetRowCount(); }
  bool keyClashes(const std::vector<Value>& candidate, int skipRow) const;  // skipRow 1-based, 0 none
  bool hasKey() const;
  BOOL setCell(int row, int field0, Value v);
  BOOL refuse(const std::wstring& why) const;

  std::vector<Field> fields_;
  std::vector<std::vector<Value>> rows_;
  std::vector<SortKey> sortKeys_;
  mutable CString lastError_;
};

class NDataModelDataSet : public NDataModelBaseDataSet {
 public:
  NDataModelDataSet() = default;
};
