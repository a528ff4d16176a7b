/*
 * Lets the user edit the category names in a list control and writes to the project at OK only.
 * Three things stay in step while the dialog is open: the visible row texts, the loaded names,
 * which do not change, and the map from loaded to current names. A row's item data is its link to
 * the loaded names, and it travels with the row when rows are moved. OK stores the list first, and
 * only after that succeeds does it replace old names in the segments and rule rows.
 */
#include "ui/DlgSGD_LB.h"

#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "resources/resource.h"
#include "ui/ListRowMove.h"

namespace {

const wchar_t* const kNewCategory = L"新建类型";
const wchar_t* const kSegmentCategoryAttr = L"SGDLB";
const short kSegmentType = 818;

BOOL IsBuiltIn(const CString& name) { return CAccessProject_ProjectInfoTable::IsBuiltInSGDLB(name); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSGD_LB, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_BUTTON_LB_NEW, &CDlgSGD_LB::OnBnClickedNew)
  ON_BN_CLICKED(IDC_BUTTON_LB_DELETE, &CDlgSGD_LB::OnBnClickedDelete)
  ON_BN_CLICKED(IDC_BUTTON_LB_UP, &CDlgSGD_LB::OnBnClickedUp)
  ON_BN_CLICKED(IDC_BUTTON_LB_DOWN, &CDlgSGD_LB::OnBnClickedDown)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST_SGDLB, &CDlgSGD_LB::OnNMDblclkList)
  ON_NOTIFY(LVN_ENDLABELEDITW, IDC_LIST_SGDLB, &CDlgSGD_LB::OnLvnEndlabeleditList)
  ON_BN_CLICKED(IDOK, &CDlgSGD_LB::OnBnClickedOk)
END_MESSAGE_MAP()

CDlgSGD_LB::CDlgSGD_LB(CWnd* pParent) : CDialog(IDD_DIALOG_SGD_LB, pParent) {}
CDlgSGD_LB::~CDlgSGD_LB() = default;

void CDlgSGD_LB::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LIST_SGDLB, m_list);
  DDX_Control(pDX, IDC_EDIT_LB_NAME, m_edit);
}

void CDlgSGD_LB::OnSysCommand(UINT nID, LPARAM lParam) { CDialog::OnSysCommand(nID, lParam); }
HCURSOR CDlgSGD_LB::OnQueryDragIcon() { return CDialog::OnQueryDragIcon(); }

BOOL CDlgSGD_LB::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_list and m_edit to their windows, so it
  // has to come before rows are inserted or the edit box is hidden.
  CDialog::OnInitDialog();
  m_categories.RemoveAll();
  m_renames.RemoveAll();
  CAccessProject_ProjectInfoTable().GetSGDLB(m_categories);
  // Item data indexes this copy, so it must keep its loaded order and length however the rows
  // move. m_categories cannot serve for that, because OK overwrites it.
  m_loadedCategories.Copy(m_categories);
  m_edit.ShowWindow(SW_HIDE);
  for (INT_PTR i = 0; i < m_categories.GetSize(); ++i) {
    int row = m_list.InsertItem(static_cast<int>(i), m_categories.GetAt(i));
    // The row's item data: its place in the loaded list, counted from 1.
    m_list.SetItemData(row, static_cast<DWORD_PTR>(i + 1));
    // Every loaded name starts mapped to itself. The label edit handler can then count on finding
    // the key, and at OK a category that was not renamed maps to its own name.
    m_renames.SetAt(m_categories.GetAt(i), m_categories.GetAt(i));
  }
  return TRUE;
}

int CDlgSGD_LB::GetSelectedRow(int& row) { return TarvelListRows::GetSelectedListRow(m_list, row); }
void CDlgSGD_LB::SelectRow(int row) { TarvelListRows::SelectListRow(m_list, row); }

// Text and item data change places together. Swapping the text alone would leave each row tied to
// the other row's loaded name, and a later rename or delete check would use the wrong category.
void CDlgSGD_LB::SwapRows(int a, int b) {
  if (a == b) return;
  CString textA = m_list.GetItemText(a, 0), textB = m_list.GetItemText(b, 0);
  DWORD_PTR dataA = m_list.GetItemData(a), dataB = m_list.GetItemData(b);
  m_list.SetItemText(a, 0, textB);
  m_list.SetItemText(b, 0, textA);
  m_list.SetItemData(a, dataB);
  m_list.SetItemData(b, dataA);
}

void CDlgSGD_LB::OnBnClickedNew() {
  // An index past the end appends the row, so the item data is set through the returned index, not
  // the requested one.
  int row = m_list.InsertItem(m_list.GetItemCount() + 1, kNewCategory);
  if (row >= 0) m_list.SetItemData(row, 0);  // loaded with no name
}

BOOL CDlgSGD_LB::LoadedNameOfRow(int row, CString& loaded) const {
  if (row < 0 || row >= m_list.GetItemCount()) return FALSE;
  // Item data 3 gives index 2, the third loaded name. A new row's 0 gives -1 and fails the range
  // test below.
  const INT_PTR index = static_cast<INT_PTR>(m_list.GetItemData(row)) - 1;
  if (index < 0 || index >= m_loadedCategories.GetSize()) return FALSE;
  loaded = m_loadedCategories.GetAt(index);
  return TRUE;
}

// Looks at the stored segments first and at the rule table only when no segment matches. It reads
// project data, not the dialog's rows, so a rename still pending in the dialog is not seen here.
int CDlgSGD_LB::IsCategoryInUse(const CString& name) {
  CUIntArray ids;
  CStringArray names;
  if (CAccessProject_ComponentsTable().GetComsListData(kSegmentType, ids, names)) {
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      CString value;
      if (CComponentsContainer::GetComAttribute(static_cast<int>(ids.GetAt(i)), kSegmentCategoryAttr, value) &&
          value == name)
        return 1;
    }
  }
  NDataModelDataSet* rules = CAccessProject_CalRule_SgdLbTable().GetDataSet();
  int used = 0;
  if (rules) {
    // Data set rows count from 1. The loop ends through its condition instead of returning, so the
    // delete below is reached on a match too.
    for (int r = 1; r <= rules->GetRowCount() && !used; ++r)
      if (rules->GetAsString(r, L"sgdlb") == name) used = 1;
    delete rules;
  }
  return used;
}

void CDlgSGD_LB::OnBnClickedDelete() {
  int row = m_list.GetSelectionMark();
  if (row < 0 || row >= m_list.GetItemCount()) return;
  CString text = m_list.GetItemText(row, 0);
  // What is stored still carries the name the category was loaded with, until OK renames it.
  CString loaded;
  bool inUse = IsCategoryInUse(text) || (LoadedNameOfRow(row, loaded) && loaded != text && IsCategoryInUse(loaded));
  if (inUse) {
    AfxMessageBox(text + L"已被使用,不能删除", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (IsBuiltIn(text)) {
    AfxMessageBox(L"不能删除默认的施工段类别!", MB_OK);
    return;
  }
  m_list.DeleteItem(row);
}

void CDlgSGD_LB::OnBnClickedUp() {
  // SwapRows goes in as the callback so that item data moves with the text. m_renames is keyed by
  // loaded name, not by row, and needs no update after a move.
  TarvelListRows::MoveSelectedListRow(m_list, -1, [this](int a, int b) { SwapRows(a, b); });
}

void CDlgSGD_LB::OnBnClickedDown() {
  TarvelListRows::MoveSelectedListRow(m_list, +1, [this](int a, int b) { SwapRows(a, b); });
}

void CDlgSGD_LB::OnNMDblclkList(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  int row = 0;
  if (!GetSelectedRow(row)) return;
  // A list control must have the focus before EditLabel can start an edit.
  m_list.SetFocus();
  m_list.EditLabel(row);
  if (IsBuiltIn(m_list.GetItemText(row, 0))) AfxMessageBox(L"不能修改默认的施工段类别!", MB_OK);
}

bool CDlgSGD_LB::IsDuplicateName(const CString& name) const {
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    if (m_list.GetItemText(i, 0) == name) return true;
  return false;
}

void CDlgSGD_LB::OnLvnEndlabeleditList(NMHDR* pNMHDR, LRESULT* pResult) {
  // The list never takes the text itself: the row is set here when the name is good.
  *pResult = 0;
  auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
  int item = info->item.iItem;
  // The text pointer is null when the user cancelled the edit; an empty name is dropped the same
  // way, and the row keeps its old text.
  if (!info->item.pszText || !*info->item.pszText || item < 0 || item >= m_list.GetItemCount()) return;
  CString name = info->item.pszText;
  if (IsDuplicateName(name)) {
    AfxMessageBox(L"名称已存在,请重新输入!", MB_OK | MB_ICONINFORMATION);
    return;
  }
  CString old = m_list.GetItemText(item, 0);
  // The warning at the start of the edit is not enough: a built-in category keeps its name.
  if (IsBuiltIn(old)) {
    AfxMessageBox(L"不能修改默认的施工段类别!", MB_OK);
    return;
  }
  if (name.Find(L';') >= 0) {
    AfxMessageBox(L"名称中不能有分号(;),请重新输入!", MB_OK | MB_ICONINFORMATION);
    return;
  }
  m_list.SetItemText(item, 0, name);
  // Only a row loaded with a name carries its rename; a new row has nothing to carry.
  CString loaded;
  if (!LoadedNameOfRow(item, loaded)) return;
  // Only the value changes and the key stays the loaded name, so the same entry is found again at
  // the next rename of this row.
  for (INT_PTR i = 0; i < m_renames.GetSize(); ++i)
    if (m_renames.GetKeyAt(i) == loaded) {
      m_renames.SetValueAt(i, name);
      break;
    }
}

// Each stored value is looked up once, from loaded name straight to current name. If A and B have
// exchanged names by way of a third one, the map holds A -> B and B -> A, and a segment storing A
// ends as B without being turned back.
void CDlgSGD_LB::ApplyRenames() {
  CUIntArray ids;
  CStringArray names;
  if (CAccessProject_ComponentsTable().GetComsListData(kSegmentType, ids, names)) {
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      int comId = static_cast<int>(ids.GetAt(i));
      CString value, current;
      if (CComponentsContainer::GetComAttribute(comId, kSegmentCategoryAttr, value) && m_renames.Lookup(value, current))
        CComponentsContainer::SetComAttribute(comId, kSegmentCategoryAttr, current);
    }
  }
  CAccessProject_CalRule_SgdLbTable table;
  NDataModelDataSet* rules = table.GetDataSet();
  if (!rules) return;
  for (int r = 1; r <= rules->GetRowCount(); ++r) {
    CString current;
    if (m_renames.Lookup(rules->GetAsString(r, L"sgdlb"), current)) rules->SetAsString(r, L"sgdlb", current);
  }
  table.SaveDataSet(rules);
  // The data set still belongs to this method after the save and is freed here.
  delete rules;
}

void CDlgSGD_LB::OnBnClickedOk() {
  CStringArray list;
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    CString name = m_list.GetItemText(i, 0);
    // Two new rows keep their common first name until one is renamed; the
    // project holds each name once, so the list is not stored like that.
    for (INT_PTR k = 0; k < list.GetSize(); ++k)
      if (list.GetAt(k) == name) {
        AfxMessageBox(L"类别\"" + name + L"\"重复,请重新命名!", MB_OK | MB_ICONINFORMATION);
        return;
      }
    list.Add(name);
  }
  // The list is stored before the renames are applied, so a refused list leaves segments and rules
  // with the names they had.
  if (!CAccessProject_ProjectInfoTable().SetSGDLB(list)) {
    AfxMessageBox(L"施工段类别未能保存：" + CString(CProjectDatabase::GetLastError().c_str()), MB_OK | MB_ICONINFORMATION);
    return;
  }
  m_categories.Copy(list);
  ApplyRenames();
  CDialog::OnOK();
}
