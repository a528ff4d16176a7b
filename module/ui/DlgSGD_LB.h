#pragma once
// The category list dialog "类别": adds, deletes, renames and reorders the
// project's segment categories. Nothing is stored before OK; OK stores the
// list in its new order and carries every rename into the construction
// segments (their attribute "SGDLB") and into the calculation-rule category
// table.
//
// Rules kept while the dialog is open:
// - the five built-in categories can be neither deleted nor renamed;
// - a category that a segment or a rule row uses cannot be deleted (also when
//   it was renamed here: the name it was loaded with counts);
// - no two categories share a name, and a name holds no ";" (the category
//   choice lists are ";"-separated);
// - a rename is recorded from the name a category was loaded with to its
//   current name, so A -> B -> C gives A -> C at OK; a new category has no
//   loaded name and nothing to carry. Each row knows the name it was loaded
//   with (its item data, 0 for a new row), so a new row that shares a stored
//   category's text renames only itself.
// OK with a list the project refuses keeps the dialog open with the reason,
// and stores nothing.
#include "kernel/vxpub/MapA2BArray.h"
#include "mfc/dialogs/afxwin.h"

class CDlgSGD_LB : public CDialog {
 public:
  explicit CDlgSGD_LB(CWnd* pParent = nullptr);
  ~CDlgSGD_LB() override;

  // 1 when a construction segment's "SGDLB" or a rule row's "sgdlb" is `name`.
  static int IsCategoryInUse(const CString& name);

  const CStringArray& GetCategories() const { return m_categories; }
  const CMapA2BArray<CString, CString>& GetRenameMap() const { return m_renames; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnBnClickedNew();
  afx_msg void OnBnClickedDelete();
  afx_msg void OnBnClickedUp();
  afx_msg void OnBnClickedDown();
  afx_msg void OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnLvnEndlabeleditList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedOk();

  DECLARE_MESSAGE_MAP()

 private:
  int GetSelectedRow(int& row);
  void SelectRow(int row);
  void SwapRows(int a, int b);
  // Some row's text equals `name` (the edited row's own text included).
  bool IsDuplicateName(const CString& name) const;
  // The name the category in `row` was loaded with; FALSE for a new row.
  BOOL LoadedNameOfRow(int row, CString& loaded) const;
  void ApplyRenames();

  CListCtrl m_list;
  CEdit m_edit;
  CStringArray m_categories;
  CStringArray m_loadedCategories;
  CMapA2BArray<CString, CString> m_renames;
};
