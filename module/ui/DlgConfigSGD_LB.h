#pragma once
// The segment-category dialog "施工段类别": every component type (and, in run
// mode 0, its stored calculation items) in a tree grid, each row with a
// segment category. OK stores the categories in the project's calculation-rule
// category table; the button "..." edits the project's list of categories.
//
// Run mode (CProjectVar::GetRunMode) 0 gives categories to calculation items,
// any other value to whole component types (the table's rows with parmid 9999).
//
// Grid rows, one data-set row each (data-set row r is grid row r: the grid has
// one header row):
//   level 1  group     comtype a multiple of 100, parmid 0
//   level 2  type      parmid 1; in run mode not 0 its sgdlb is the whole-type row's
//   level 3  item      run mode 0 only: a stored row (comtype, parmid, parmname, sgdlb)
// The combo's filter ("全部" or one category) limits the rows shown; choices
// made in the grid are written into the stored data set at each filter change
// and saved by OK only. Only rows the table already has are ever written: no
// stored row is added or deleted. A category given to a component type that
// no stored row can take (run mode 0: a type without calculation items; other
// modes: a type without a whole-type row) is therefore not stored; each write
// back notes such types, so that the command can say they were not set.
#include "base/grid/TreeComboGrid.h"
#include "mfc/dialogs/afxwin.h"
#include "project/NDataModelDataSet.h"

class CDlgConfigSGD_LB : public CDialog {
 public:
  explicit CDlgConfigSGD_LB(CWnd* pParent = nullptr);
  ~CDlgConfigSGD_LB() override;

  // Every category followed by ";": the choice list of the category column.
  CString GetCategoryListText() const;

  // What the dialog holds, for the command that shows it and for tests.
  const NDataModelDataSet* GetGridDataSet() const { return m_pGridData; }
  const NDataModelDataSet* GetStoredDataSet() const { return m_pStoredData; }
  const CUIntArray& GetRowLevels() const { return m_rowLevels; }
  const CStringArray& GetCategories() const { return m_categories; }
  // The names of the component types whose category was chosen but could not
  // be stored, in the order they were first met; empty when every choice was.
  const CStringArray& GetUnsetTypeNames() const { return m_unsetTypeNames; }

  // Selects the combo's first entry ("全部"); nothing else follows.
  void SelectFirstCategory();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnDestroy();
  afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedCategories();
  afx_msg void OnBnClickedOk();
  afx_msg void OnCbnSelchangeCategory();

  DECLARE_MESSAGE_MAP()

 private:
  enum : int { kGroupParmId = 0, kTypeParmId = 1 };
  enum : UINT { kLevelGroup = 1, kLevelType = 2, kLevelItem = 3 };

  void ReadStoredDataSet();
  void FillCategoryCombo();
  void RebuildGrid();
  void BuildTypeRows();
  void MergeStoredRowsGj();
  void InsertStoredParamRows();
  void FilterRowsByCategory();
  void FilterRowsByCategoryGj();
  void LoadGridFace();
  void WriteBackToTable();
  BOOL SaveTable();

  // The combo's current text: "全部" or a category.
  CString CurrentFilter() const;
  bool PassesFilter(const CString& filter, const CString& category) const;
  // Sets a grid data-set row's fields; `row` 0 appends, otherwise inserts before it. The row, 0 when refused.
  int PutRow(int before, int comType, int parmId, LPCTSTR name, LPCTSTR category, UINT level);
  void DeleteGridRow(int row);
  // The first stored row with that comtype and parmid, 0 when none.
  int FindStoredRow(int comType, int parmId) const;
  // Whether grid row r is a type row with a category that no stored row takes.
  bool IsUnstoredTypeChoice(int r) const;
  void NoteUnsetType(int comType, const CString& name);

  CTreeComboGrid m_grid;
  CComboBox m_comboFilter;
  CStringArray m_categories;
  NDataModelDataSet* m_pGridData = nullptr;
  CUIntArray m_rowLevels;
  NDataModelDataSet* m_pStoredData = nullptr;
  int m_runMode = 0;
  CArray<int, int> m_unsetTypes;
  CStringArray m_unsetTypeNames;
};
