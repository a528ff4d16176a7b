#include "ui/DlgConfigSGD_LB.h"

#include "base/cls/KwCommon.h"
#include "common/ResourceHandleGuard.h"
#include "project/AccessProject.h"
#include "project/ComsService.h"
#include "project/ProjectDatabase.h"
#include "project/ProjectVar.h"
#include "project/SystemData.h"
#include "resources/resource.h"
#include "ui/DlgSGD_LB.h"

namespace {

const wchar_t* const kAllCategories = L"全部";
const wchar_t* const kGridFaceName = L"SGDLB";
// The category column of the grid face.
const int kCategoryColumn = 1;

// In the whole-type list of run mode not 0 the two wall families stand for
// the wall types the product counts separately.
struct WallFamily {
  int familyId;
  std::vector<std::pair<int, const wchar_t*>> types;
};
const std::vector<WallFamily>& wallFamilies() {
  static const std::vector<WallFamily> families = {
      {313, {{302, L"砼外墙"}, {303, L"砼内墙"}, {308, L"电梯井墙"}}},
      {314, {{304, L"砖外墙"}, {305, L"砖内墙"}}},
  };
  return families;
}

CString ProjectError() { return CString(CProjectDatabase::GetLastError().c_str()); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgConfigSGD_LB, CDialog)
  ON_WM_DESTROY()
  ON_NOTIFY(NM_CLICK, IDC_GRID_SGDLB, &CDlgConfigSGD_LB::OnGridClick)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID_SGDLB, &CDlgConfigSGD_LB::OnGridEndEdit)
  ON_BN_CLICKED(IDC_BUTTON_LB_EDIT, &CDlgConfigSGD_LB::OnBnClickedCategories)
  ON_BN_CLICKED(IDOK, &CDlgConfigSGD_LB::OnBnClickedOk)
  ON_CBN_SELCHANGE(IDC_COMBO_LB_FILTER, &CDlgConfigSGD_LB::OnCbnSelchangeCategory)
END_MESSAGE_MAP()

CDlgConfigSGD_LB::CDlgConfigSGD_LB(CWnd* pParent) : CDialog(IDD_DIALOG_CONFIGSGD_LB, pParent) {
  m_pGridData = new NDataModelDataSet;
  m_pGridData->AddField(L"comtype", NDM_FT_INTEGER);
  m_pGridData->AddField(L"parmid", NDM_FT_INTEGER);
  m_pGridData->AddField(L"parmname", NDM_FT_STRING);
  m_pGridData->AddField(L"sgdlb", NDM_FT_STRING);
  m_pGridData->AddField(L"listdataname", NDM_FT_STRING);
  m_pGridData->AddField(L"listdatavalue", NDM_FT_STRING);
  m_pGridData->SetFieldPK(L"comtype");
  m_pGridData->SetFieldPK(L"parmid");
}

CDlgConfigSGD_LB::~CDlgConfigSGD_LB() {
  // The grid lets go of its data set before either is gone.
  if (m_grid.GetDataSet()) m_grid.BindDataSet(nullptr);
  delete m_pGridData;
  delete m_pStoredData;
}

void CDlgConfigSGD_LB::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID_SGDLB, m_grid);
  DDX_Control(pDX, IDC_COMBO_LB_FILTER, m_comboFilter);
}

BOOL CDlgConfigSGD_LB::OnInitDialog() {
  CDialog::OnInitDialog();
  m_runMode = CProjectVar::Instance()->GetRunMode();
  ReadStoredDataSet();
  FillCategoryCombo();
  RebuildGrid();
  return TRUE;
}

void CDlgConfigSGD_LB::ReadStoredDataSet() {
  delete m_pStoredData;
  m_pStoredData = CAccessProject_CalRule_SgdLbTable().GetDataSet();
}

CString CDlgConfigSGD_LB::GetCategoryListText() const {
  CString text;
  for (INT_PTR i = 0; i < m_categories.GetSize(); ++i) text += m_categories.GetAt(i) + L";";
  return text;
}

void CDlgConfigSGD_LB::FillCategoryCombo() {
  m_categories.RemoveAll();
  CAccessProject_ProjectInfoTable().GetSGDLB(m_categories);
  int selected = m_comboFilter.GetCurSel();
  m_comboFilter.ResetContent();
  m_comboFilter.AddString(kAllCategories);
  for (INT_PTR i = 0; i < m_categories.GetSize(); ++i) m_comboFilter.AddString(m_categories.GetAt(i));
  m_comboFilter.SetCurSel(selected >= 0 && selected < m_comboFilter.GetCount() ? selected : 0);
}

void CDlgConfigSGD_LB::SelectFirstCategory() { m_comboFilter.SetCurSel(0); }

CString CDlgConfigSGD_LB::CurrentFilter() const {
  int sel = m_comboFilter.GetCurSel();
  if (sel < 0) return kAllCategories;
  CString text;
  m_comboFilter.GetLBText(sel, text);
  return text;
}

bool CDlgConfigSGD_LB::PassesFilter(const CString& filter, const CString& category) const {
  return filter == kAllCategories || filter == category;
}

void CDlgConfigSGD_LB::RebuildGrid() {
  m_rowLevels.RemoveAll();
  if (m_grid.GetDataSet()) m_grid.BindDataSet(nullptr);
  m_pGridData->Reset();
  m_grid.SetRowCount(0);
  BuildTypeRows();
  if (m_runMode != 0) {
    MergeStoredRowsGj();
    FilterRowsByCategoryGj();
  } else {
    InsertStoredParamRows();
    FilterRowsByCategory();
  }
  LoadGridFace();
}

int CDlgConfigSGD_LB::PutRow(int before, int comType, int parmId, LPCTSTR name, LPCTSTR category, UINT level) {
  NDataModelDataSet& d = *m_pGridData;
  int row = before > 0 ? d.InsertRow(before) : d.AppendRow();
  if (!row) return 0;
  // The key goes in first; a key the grid already shows is refused and the row taken out again.
  if (!d.SetAsInteger(row, L"comtype", comType) || !d.SetAsInteger(row, L"parmid", parmId)) {
    d.DeleteRow(row);
    return 0;
  }
  CString list = GetCategoryListText();
  d.SetAsString(row, L"parmname", name);
  d.SetAsString(row, L"sgdlb", category);
  d.SetAsString(row, L"listdataname", list);
  d.SetAsString(row, L"listdatavalue", list);
  m_rowLevels.InsertAt(row - 1, level);
  return row;
}

void CDlgConfigSGD_LB::DeleteGridRow(int row) {
  if (m_pGridData->DeleteRow(row)) m_rowLevels.RemoveAt(row - 1);
}

void CDlgConfigSGD_LB::BuildTypeRows() {
  CStringArray ids;
  struct TypeEntry {
    int id;
    CString name;
  };
  std::vector<TypeEntry> types;
  if (m_runMode == 0) {
    CGJType_ListArray::GetAllComTypeArray(ids);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      int id = _wtoi(ids.GetAt(i));
      types.push_back({id, CGJType_ListArray::GetComTypeName(id)});
    }
  } else {
    CGJ_GJType_ListArray::GetAllComTypeArray(ids);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      int id = _wtoi(ids.GetAt(i));
      const WallFamily* family = nullptr;
      for (const WallFamily& f : wallFamilies())
        if (f.familyId == id) family = &f;
      if (family) {
        for (const auto& [typeId, name] : family->types) types.push_back({typeId, name});
      } else {
        types.push_back({id, CGJ_GJType_ListArray::GetComTypeName(id)});
      }
    }
  }
  for (const TypeEntry& t : types) {
    bool group = t.id % 100 == 0;
    PutRow(0, t.id, group ? kGroupParmId : kTypeParmId, t.name, L"", group ? kLevelGroup : kLevelType);
  }
}

int CDlgConfigSGD_LB::FindStoredRow(int comType, int parmId) const {
  if (!m_pStoredData) return 0;
  for (int r = 1; r <= m_pStoredData->GetRowCount(); ++r)
    if (m_pStoredData->GetAsInteger(r, L"comtype") == comType && m_pStoredData->GetAsInteger(r, L"parmid") == parmId)
      return r;
  return 0;
}

void CDlgConfigSGD_LB::MergeStoredRowsGj() {
  CString filter = CurrentFilter();
  CString list = GetCategoryListText();
  NDataModelDataSet& d = *m_pGridData;
  for (int r = 1; r <= d.GetRowCount(); ++r) {
    int comType = d.GetAsInteger(r, L"comtype");
    if (comType % 100 == 0 || d.GetAsInteger(r, L"parmid") != kTypeParmId) continue;
    int stored = FindStoredRow(comType, PARMID_WHOLE_TYPE);
    if (!stored) continue;
    CString category = m_pStoredData->GetAsString(stored, L"sgdlb");
    if (!PassesFilter(filter, category)) continue;
    d.SetAsString(r, L"sgdlb", category);
    d.SetAsString(r, L"listdataname", list);
    d.SetAsString(r, L"listdatavalue", list);
  }
}

void CDlgConfigSGD_LB::InsertStoredParamRows() {
  if (!m_pStoredData) return;
  CString filter = CurrentFilter();
  NDataModelDataSet& d = *m_pGridData;
  for (int r = 1; r <= d.GetRowCount(); ++r) {
    if (m_rowLevels.GetAt(r - 1) != kLevelType) continue;
    int comType = d.GetAsInteger(r, L"comtype");
    int below = r;
    for (int s = 1; s <= m_pStoredData->GetRowCount(); ++s) {
      if (m_pStoredData->GetAsInteger(s, L"comtype") != comType) continue;
      int parmId = m_pStoredData->GetAsInteger(s, L"parmid");
      if (parmId == PARMID_WHOLE_TYPE) continue;
      CString category = m_pStoredData->GetAsString(s, L"sgdlb");
      if (!PassesFilter(filter, category)) continue;
      if (PutRow(below + 1, comType, parmId, m_pStoredData->GetAsString(s, L"parmname"), category, kLevelItem))
        ++below;
    }
    r = below;  // the items just inserted are not types
  }
}

void CDlgConfigSGD_LB::FilterRowsByCategory() {
  CString filter = CurrentFilter();
  if (filter == kAllCategories) return;
  NDataModelDataSet& d = *m_pGridData;
  int keptInType = 0, keptInGroup = 0;
  for (int r = d.GetRowCount(); r >= 1; --r) {
    UINT level = m_rowLevels.GetAt(r - 1);
    if (level == kLevelItem) {
      ++keptInType;
      ++keptInGroup;
    } else if (level == kLevelType) {
      if (d.GetAsString(r, L"sgdlb") != filter && keptInType == 0)
        DeleteGridRow(r);
      else
        ++keptInGroup;  // a type that stays keeps its group
      keptInType = 0;
    } else {
      if (keptInGroup == 0) DeleteGridRow(r);
      keptInType = 0;
      keptInGroup = 0;
    }
  }
}

void CDlgConfigSGD_LB::FilterRowsByCategoryGj() {
  CString filter = CurrentFilter();
  if (filter == kAllCategories) return;
  NDataModelDataSet& d = *m_pGridData;
  int keptInGroup = 0;
  for (int r = d.GetRowCount(); r >= 1; --r) {
    UINT level = m_rowLevels.GetAt(r - 1);
    if (level == kLevelType) {
      if (d.GetAsString(r, L"sgdlb") != filter)
        DeleteGridRow(r);
      else
        ++keptInGroup;
    } else if (level == kLevelGroup) {
      if (keptInGroup == 0) DeleteGridRow(r);
      keptInGroup = 0;
    }
  }
}

void CDlgConfigSGD_LB::LoadGridFace() {
  CString face;
  if (CGridFaceManager::GetGridFace(kGridFaceName, face)) m_grid.LoadGridXML(face);
  m_grid.BindDataSet(m_pGridData);
  int count = static_cast<int>(m_rowLevels.GetSize());
  if (m_pGridData->GetRowCount() > 0 && count > 0) {
    std::vector<unsigned char> levels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) levels[static_cast<size_t>(i)] = static_cast<unsigned char>(m_rowLevels.GetAt(i));
    m_grid.SetTreeInfo(0, 1, levels.data(), count);
    m_grid.GetTreeColumn().TreeDisplayOutline(2);
  }
}

void CDlgConfigSGD_LB::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NM_GRIDVIEW*>(pNMHDR);
  if (nm->iColumn == kCategoryColumn && nm->iRow >= m_grid.GetFixedRowCount()) {
    CGridCellBase* cell = m_grid.GetCell(nm->iRow, nm->iColumn);
    if (cell && cell->IsKindOf(RUNTIME_CLASS(CGridBtnCellCombo))) static_cast<CGridBtnCellCombo*>(cell)->ShowDropDown();
  }
  *pResult = 0;
}

void CDlgConfigSGD_LB::OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<GV_DISPINFO*>(pNMHDR);
  *pResult = 1;
  int r = m_grid.GetDataSetRow(info->item.row);
  if (r <= 0 || r > static_cast<int>(m_rowLevels.GetSize())) return;
  const CString text = info->item.strText;
  if (kwcommon::LookUpStringArray(m_categories, text) < 0) {
    *pResult = 0;
    return;
  }
  NDataModelDataSet& d = *m_pGridData;
  d.SetAsString(r, L"sgdlb", text);
  UINT level = m_rowLevels.GetAt(r - 1);
  int comType = d.GetAsInteger(r, L"comtype");
  // A group's category goes to every later row of its hundred; a type's to its items.
  auto spreadTo = [&](int k) {
    if (level == kLevelGroup) return d.GetAsInteger(k, L"comtype") / 100 == comType / 100;
    if (level == kLevelType) return d.GetAsInteger(k, L"comtype") == comType && d.GetAsInteger(k, L"parmid") > kTypeParmId;
    return false;
  };
  if (!text.IsEmpty() && (level == kLevelGroup || level == kLevelType)) {
    int fixed = m_grid.GetFixedRowCount();
    for (int k = r + 1; k <= d.GetRowCount(); ++k) {
      if (!spreadTo(k)) continue;
      m_grid.SetItemText(fixed + k - 1, kCategoryColumn, text);
      d.SetAsString(k, L"sgdlb", text);
    }
  }
  Invalidate();
}

bool CDlgConfigSGD_LB::IsUnstoredTypeChoice(int r) const {
  const NDataModelDataSet& d = *m_pGridData;
  if (m_rowLevels.GetAt(r - 1) != kLevelType || d.GetAsString(r, L"sgdlb").IsEmpty()) return false;
  const int comType = d.GetAsInteger(r, L"comtype");
  if (m_runMode != 0) return FindStoredRow(comType, PARMID_WHOLE_TYPE) == 0;
  // Run mode 0 stores a type's choice in its items only.
  for (int k = 1; k <= d.GetRowCount(); ++k)
    if (m_rowLevels.GetAt(k - 1) == kLevelItem && d.GetAsInteger(k, L"comtype") == comType) return false;
  return true;
}

void CDlgConfigSGD_LB::NoteUnsetType(int comType, const CString& name) {
  for (INT_PTR i = 0; i < m_unsetTypes.GetSize(); ++i)
    if (m_unsetTypes.GetAt(i) == comType) return;
  m_unsetTypes.Add(comType);
  m_unsetTypeNames.Add(name);
}

void CDlgConfigSGD_LB::WriteBackToTable() {
  if (!m_pStoredData) return;
  NDataModelDataSet& d = *m_pGridData;
  for (int r = 1; r <= d.GetRowCount(); ++r) {
    int parmId = d.GetAsInteger(r, L"parmid");
    if (m_runMode != 0 && parmId == kTypeParmId) parmId = PARMID_WHOLE_TYPE;
    int stored = FindStoredRow(d.GetAsInteger(r, L"comtype"), parmId);
    if (stored) m_pStoredData->SetAsString(stored, L"sgdlb", d.GetAsString(r, L"sgdlb"));
    if (IsUnstoredTypeChoice(r)) NoteUnsetType(d.GetAsInteger(r, L"comtype"), d.GetAsString(r, L"parmname"));
  }
}

BOOL CDlgConfigSGD_LB::SaveTable() {
  if (!m_pStoredData) return FALSE;
  return CAccessProject_CalRule_SgdLbTable().SaveDataSet(m_pStoredData);
}

void CDlgConfigSGD_LB::OnCbnSelchangeCategory() {
  WriteBackToTable();
  RebuildGrid();
}

void CDlgConfigSGD_LB::OnBnClickedOk() {
  WriteBackToTable();
  // Closing with OK says the categories are stored: a table that could not be
  // read or written keeps the dialog open with the reason.
  if (!SaveTable()) {
    AfxMessageBox(L"施工段类别未能保存：" + ProjectError(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  CDialog::OnOK();
}

void CDlgConfigSGD_LB::OnBnClickedCategories() {
  INT_PTR result = IDCANCEL;
  {
    CResourceHandleGuard resources;
    CDlgSGD_LB dlg(this);
    result = dlg.DoModal();
  }
  if (result != IDOK) return;
  ReadStoredDataSet();
  FillCategoryCombo();
  RebuildGrid();
}

void CDlgConfigSGD_LB::OnDestroy() {
  m_grid.BindDataSet(nullptr);
  delete m_pGridData;
  m_pGridData = nullptr;
  CDialog::OnDestroy();
}
