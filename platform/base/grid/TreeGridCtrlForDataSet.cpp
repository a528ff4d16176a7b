#include "base/grid/TreeGridCtrlForDataSet.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <set>
#include <sstream>

namespace {

CStringArray splitEntries(const CString& text) {
  // Every entry is ended by ";"; a last entry without it counts too.
  CStringArray out;
  std::wstring t = text.str(), cur;
  for (wchar_t c : t) {
    if (c == L';') {
      out.Add(CString(cur));
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) out.Add(CString(cur));
  return out;
}

bool readInt(const std::wstring& s, int& v) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    v = std::stoi(s, &used);
  } catch (...) {
    return false;
  }
  return used == s.size();
}

}  // namespace

IMPLEMENT_DYNAMIC(CTreeGridCtrlForDataSet, CTreeGridCtrl)

CTreeGridCtrlForDataSet::CTreeGridCtrlForDataSet() = default;
CTreeGridCtrlForDataSet::~CTreeGridCtrlForDataSet() = default;

BOOL CTreeGridCtrlForDataSet::LoadGridXML(LPCTSTR lpszXml) {
  namespace pt = boost::property_tree;
  pt::wptree tree;
  try {
    std::wistringstream in(lpszXml ? lpszXml : L"");
    pt::read_xml(in, tree, pt::xml_parser::trim_whitespace);
  } catch (const pt::ptree_error&) {
    return FALSE;
  }
  auto faceNode = tree.get_child_optional(L"GridFace");
  if (!faceNode) return FALSE;
  std::vector<FaceColumn> cols;
  std::set<int> seen;
  int fixedRows = 1, fixedCols = 0;
  std::wstring name;
  for (const auto& [key, node] : *faceNode) {
    if (key == L"<xmlattr>") {
      name = node.get<std::wstring>(L"name", L"");
      if (!readInt(node.get<std::wstring>(L"fixedRows", L"1"), fixedRows) || fixedRows < 0) return FALSE;
      if (!readInt(node.get<std::wstring>(L"fixedCols", L"0"), fixedCols) || fixedCols < 0) return FALSE;
      continue;
    }
    if (key != L"Column") continue;
    FaceColumn c;
    int width = 100;
    if (!readInt(node.get<std::wstring>(L"<xmlattr>.index", L""), c.index) || c.index < 0) return FALSE;
    if (!seen.insert(c.index).second) return FALSE;
    c.field = node.get<std::wstring>(L"<xmlattr>.field", L"").c_str();
    c.title = node.get<std::wstring>(L"<xmlattr>.title", L"").c_str();
    if (readInt(node.get<std::wstring>(L"<xmlattr>.width", L"100"), width) && width >= 0) c.width = width;
    c.kind = node.get<std::wstring>(L"<xmlattr>.kind", L"text").c_str();
    if (c.kind != L"text" && c.kind != L"tree" && c.kind != L"combo" && c.kind != L"combolist") return FALSE;
    c.readOnly = node.get<std::wstring>(L"<xmlattr>.readonly", L"0") == L"1";
    c.listField = node.get<std::wstring>(L"<xmlattr>.listfield", L"").c_str();
    c.valueField = node.get<std::wstring>(L"<xmlattr>.valuefield", L"").c_str();
    cols.push_back(c);
  }
  if (cols.empty()) return FALSE;
  int count = 0;
  for (const auto& c : cols) count = std::max(count, c.index + 1);
  face_ = cols;
  faceName_ = name.c_str();
  faceFixedRows_ = fixedRows;
  faceFixedCols_ = fixedCols;
  SetColumnCount(count);
  SetFixedColumnCount(fixedCols);
  if (GetRowCount() < fixedRows) SetRowCount(fixedRows);
  SetFixedRowCount(fixedRows);
  for (const auto& c : face_) {
    SetColumnWidth(c.index, c.width);
    if (fixedRows > 0) {
      filling_ = true;
      SetItemText(0, c.index, c.title);
      filling_ = false;
    }
  }
  if (dataSet_) RefreshFromDataSet();
  return TRUE;
}

const CTreeGridCtrlForDataSet::FaceColumn* CTreeGridCtrlForDataSet::faceColumn(int col) const {
  for (const auto& c : face_)
    if (c.index == col) return &c;
  return nullptr;
}

int CTreeGridCtrlForDataSet::GetFieldColumn(LPCTSTR field) const {
  for (const auto& c : face_)
    if (!c.field.IsEmpty() && c.field == field) return c.index;
  return -1;
}

int CTreeGridCtrlForDataSet::GetDataSetRow(int nGridRow) const {
  if (!dataSet_ || nGridRow < GetFixedRowCount() || nGridRow >= GetRowCount()) return 0;
  return nGridRow - GetFixedRowCount() + 1;
}

void CTreeGridCtrlForDataSet::fillRow(int gridRow) {
  int dsRow = GetDataSetRow(gridRow);
  if (!dsRow) return;
  filling_ = true;
  for (const auto& c : face_) {
    if (c.kind == L"combo" || c.kind == L"combolist") {
      SetCellType(gridRow, c.index, RUNTIME_CLASS(CGridBtnCellCombo));
      if (auto* combo = dynamic_cast<CGridBtnCellCombo*>(GetCell(gridRow, c.index))) {
        CStringArray names = splitEntries(dataSet_->GetAsString(dsRow, c.listField));
        CStringArray values = c.valueField.IsEmpty() ? names : splitEntries(dataSet_->GetAsString(dsRow, c.valueField));
        combo->SetComboString(names);
        combo->SetComboValues(values);
        combo->SetComboStyle(c.kind == L"combolist" ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
      }
    } else {
      SetCellType(gridRow, c.index, RUNTIME_CLASS(CGridCell));
    }
    if (!c.field.IsEmpty()) SetItemText(gridRow, c.index, dataSet_->GetAsString(dsRow, c.field));
    UINT state = GetItemState(gridRow, c.index) & ~GVIS_READONLY;
    if (c.readOnly || c.kind == L"tree") state |= GVIS_READONLY;
    SetItemState(gridRow, c.index, state);
  }
  filling_ = false;
}

BOOL CTreeGridCtrlForDataSet::BindDataSet(NDataModelDataSet* pDataSet) {
  dataSet_ = pDataSet;
  if (!dataSet_) {
    SetRowCount(GetFixedRowCount());
    return TRUE;
  }
  return RefreshFromDataSet();
}

BOOL CTreeGridCtrlForDataSet::RefreshFromDataSet() {
  if (!dataSet_) return FALSE;
  int fixed = std::max(GetFixedRowCount(), face_.empty() ? 0 : faceFixedRows_);
  SetRowCount(fixed + dataSet_->GetRowCount());
  SetFixedRowCount(fixed);
  for (int r = fixed; r < GetRowCount(); ++r) fillRow(r);
  return TRUE;
}

BOOL CTreeGridCtrlForDataSet::OnCellTextChanging(int nRow, int nCol, const CString& text) {
  if (filling_ || !dataSet_) return TRUE;
  int dsRow = GetDataSetRow(nRow);
  const FaceColumn* c = faceColumn(nCol);
  if (!dsRow || !c || c->field.IsEmpty()) return TRUE;
  if (dataSet_->GetAsString(dsRow, c->field) == text) return TRUE;
  return dataSet_->SetAsString(dsRow, c->field, text);
}
