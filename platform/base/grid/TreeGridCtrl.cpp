/*
 * Holds the cell table of the grid and plays the user's clicks and edits on it. Each row owns its
 * cells; the size methods keep heights, widths, fixed counts and focus in step with the table, and
 * row changes call OnRowsChanged once it is consistent. SetItemText, used by callers and accepted
 * edits alike, asks the OnCellTextChanging hook first. A scripted action enters at
 * performUserAction, which checks the cell and then either notifies the parent or runs EditCell.
 */
#include "base/grid/TreeGridCtrl.h"

#include <algorithm>

#include "mfc/dialogs/Driver.h"

using tarvel::ui::quoted;

// ====================================================================== cells
IMPLEMENT_DYNAMIC(CGridCellBase, CObject)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridBtnCellCombo, CGridCell)

void CGridCellBase::operator=(const CGridCellBase& other) {
  m_strText = other.m_strText;
  m_lParam = other.m_lParam;
  m_nState = other.m_nState;
  m_nFormat = other.m_nFormat;
}

void CGridBtnCellCombo::SetComboString(const CStringArray& names) { m_names.Copy(names); }
void CGridBtnCellCombo::SetComboValues(const CStringArray& values) { m_values.Copy(values); }

void CGridBtnCellCombo::ShowDropDown(BOOL bShow) {
  bool open = bShow != FALSE;
  // Only the change from closed to open is reported, so repeated opening adds nothing to the
  // transcript.
  if (open && !m_dropped) {
    std::wstring list;
    for (int i = 0; i < m_names.GetSize(); ++i) list += (i ? L" | " : L"") + m_names[i].str();
    tarvel::ui::reportDialog(L"The list of a combo cell opened: [" + list + L"]");
  }
  m_dropped = open ? TRUE : FALSE;
}

// The first equal name wins. With names A, B and the single value 12, "A" gives 12 and "B", having
// no value, gives "B".
BOOL CGridBtnCellCombo::ValueOf(const CString& text, CString& value) const {
  for (int i = 0; i < m_names.GetSize(); ++i)
    if (m_names[i] == text) {
      value = i < m_values.GetSize() ? m_values[i] : text;
      return TRUE;
    }
  // The two low style bits hold the combo kind, so other style flags do not disturb the
  // comparison.
  if ((m_style & 0x3) == CBS_DROPDOWNLIST) return FALSE;
  value = text;
  return TRUE;
}

// ====================================================================== CTreeGridCtrl
IMPLEMENT_DYNAMIC(CTreeGridCtrl, CWnd)

CTreeGridCtrl::CTreeGridCtrl() = default;

CTreeGridCtrl::~CTreeGridCtrl() {
  // The window goes before the cells it shows.
  if (window()) DestroyWindow();
}

BOOL CTreeGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
  return CWnd::Create(GRIDCTRL_CLASSNAME, L"", dwStyle, rect, pParentWnd, nID);
}

CTreeGridCtrl::Row CTreeGridCtrl::makeRow() const {
  Row r;
  for (int c = 0; c < cols_; ++c) r.push_back(std::make_unique<CGridCell>());
  return r;
}

// Derives the fixed bits again from each cell's position, keeping its other state bits. Insertions
// and deletions shift cells across the header boundary, so this has to follow each change of the
// table or of the fixed counts.
void CTreeGridCtrl::markFixed() {
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < cols_; ++c) {
      CGridCellBase* cell = rows_[static_cast<size_t>(r)][static_cast<size_t>(c)].get();
      DWORD s = cell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
      if (r < fixedRows_) s |= GVIS_FIXED | GVIS_FIXEDROW;
      if (c < fixedCols_) s |= GVIS_FIXED | GVIS_FIXEDCOL;
      cell->SetState(s);
    }
}

BOOL CTreeGridCtrl::SetRowCount(int nRows) {
  if (nRows < 0) return FALSE;
  // An unchanged count returns before the hook, so a tree over the rows survives.
  if (nRows == GetRowCount()) return TRUE;
  while (GetRowCount() > nRows) {
    rows_.pop_back();
    rowHeights_.pop_back();
  }
  while (GetRowCount() < nRows) {
    rows_.push_back(makeRow());
    rowHeights_.push_back(defaultRowHeight_);
  }
  fixedRows_ = std::min(fixedRows_, nRows);
  // A focus on a removed row is cleared, not moved to a neighbour.
  if (focus_.row >= nRows) focus_ = CCellID();
  markFixed();
  // Called last, since an override may read the row count and set heights.
  OnRowsChanged();
  return TRUE;
}

BOOL CTreeGridCtrl::SetColumnCount(int nCols) {
  if (nCols < 0) return FALSE;
  for (auto& r : rows_) {
    while (static_cast<int>(r.size()) > nCols) r.pop_back();
    while (static_cast<int>(r.size()) < nCols) r.push_back(std::make_unique<CGridCell>());
  }
  // Added columns start 100 wide; the remaining ones keep their width.
  colWidths_.resize(static_cast<size_t>(nCols), 100);
  cols_ = nCols;
  fixedCols_ = std::min(fixedCols_, nCols);
  if (focus_.col >= nCols) focus_ = CCellID();
  markFixed();
  return TRUE;
}

BOOL CTreeGridCtrl::SetFixedRowCount(int nFixedRows) {
  if (nFixedRows < 0) return FALSE;
  // Growing goes through SetRowCount and so fires OnRowsChanged; changing only the fixed count
  // does not.
  if (nFixedRows > GetRowCount()) SetRowCount(nFixedRows);
  fixedRows_ = nFixedRows;
  markFixed();
  return TRUE;
}

BOOL CTreeGridCtrl::SetFixedColumnCount(int nFixedCols) {
  if (nFixedCols < 0) return FALSE;
  if (nFixedCols > cols_) SetColumnCount(nFixedCols);
  fixedCols_ = nFixedCols;
  markFixed();
  return TRUE;
}

int CTreeGridCtrl::InsertRow(LPCTSTR strHeading, int nRow) {
  if (cols_ == 0) return -1;
  // A negative or too large index appends. With 2 fixed rows, index 1 is refused below, while
  // index 2 becomes the first data row.
  int at = nRow < 0 || nRow > GetRowCount() ? GetRowCount() : nRow;
  if (at < fixedRows_ && nRow >= 0) return -1;  // data rows go after the header rows
  rows_.insert(rows_.begin() + at, makeRow());
  rowHeights_.insert(rowHeights_.begin() + at, defaultRowHeight_);
  // The heading is written straight into the cell, so OnCellTextChanging is not asked.
  if (strHeading && fixedCols_ > 0) rows_[static_cast<size_t>(at)][0]->SetText(strHeading);
  // Keeps the focus on the same cell, which has moved down by one.
  if (focus_.row >= at) ++focus_.row;
  markFixed();
  OnRowsChanged();
  return at;
}

BOOL CTreeGridCtrl::DeleteRow(int nRow) {
  if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
  rows_.erase(rows_.begin() + nRow);
  rowHeights_.erase(rowHeights_.begin() + nRow);
  // Deleting a header row shrinks the header; otherwise the first data row would slide into it and
  // become fixed.
  if (nRow < fixedRows_) --fixedRows_;
  if (focus_.row == nRow) focus_ = CCellID();
  else if (focus_.row > nRow) --focus_.row;
  markFixed();
  OnRowsChanged();
  return TRUE;
}

BOOL CTreeGridCtrl::DeleteNonFixedRows() { return SetRowCount(fixedRows_); }

// Columns go too, so InsertRow answers -1 until a column count is set again.
BOOL CTreeGridCtrl::DeleteAllItems() {
  rows_.clear();
  rowHeights_.clear();
  colWidths_.clear();
  cols_ = fixedRows_ = fixedCols_ = 0;
  focus_ = CCellID();
  OnRowsChanged();
  return TRUE;
}

BOOL CTreeGridCtrl::IsValid(int nRow, int nCol) const {
  return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < cols_;
}

// The grid keeps ownership: the pointer dies when its row or column is removed or SetCellType
// replaces the cell.
CGridCellBase* CTreeGridCtrl::GetCell(int nRow, int nCol) const {
  return IsValid(nRow, nCol) ? rows_[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)].get() : nullptr;
}

BOOL CTreeGridCtrl::SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass) {
  if (!IsValid(nRow, nCol) || !pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
    return FALSE;
  CObject* made = pRuntimeClass->CreateObject();
  auto* cell = dynamic_cast<CGridCellBase*>(made);
  // A class without dynamic creation, such as CGridCellBase itself, yields no object and the old
  // cell stays.
  if (!cell) {
    delete made;
    return FALSE;
  }
  auto& slot = rows_[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)];
  *cell = *slot;
  // The contents must be copied before this point, because reset destroys the old cell.
  slot.reset(cell);
  return TRUE;
}

BOOL CTreeGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  CString text = str ? str : L"";
  // The hook runs before the write, so a refusal leaves the old text whole.
  if (!OnCellTextChanging(nRow, nCol, text)) return FALSE;
  cell->SetText(text);
  return TRUE;
}

CString CTreeGridCtrl::GetItemText(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? CString(cell->GetText()) : CString();
}

BOOL CTreeGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetData(lParam);
  return TRUE;
}

LPARAM CTreeGridCtrl::GetItemData(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetData() : 0;
}

BOOL CTreeGridCtrl::SetItemState(int nRow, int nCol, UINT state) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  // The fixed bits follow from the position alone, so a caller's state can neither set nor clear
  // them.
  DWORD fixed = cell->GetState() & (GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
  cell->SetState((state & ~(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL)) | fixed);
  return TRUE;
}

UINT CTreeGridCtrl::GetItemState(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetState() : 0;
}

BOOL CTreeGridCtrl::IsCellEditable(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return (editable_ && cell && !cell->IsFixed() && !cell->IsReadOnly()) ? TRUE : FALSE;
}

BOOL CTreeGridCtrl::SetColumnWidth(int nCol, int width) {
  if (nCol < 0 || nCol >= cols_ || width < 0) return FALSE;
  colWidths_[static_cast<size_t>(nCol)] = width;
  return TRUE;
}

int CTreeGridCtrl::GetColumnWidth(int nCol) const {
  return (nCol >= 0 && nCol < cols_) ? colWidths_[static_cast<size_t>(nCol)] : 0;
}

BOOL CTreeGridCtrl::SetRowHeight(int nRow, int height) {
  if (nRow < 0 || nRow >= GetRowCount() || height < 0) return FALSE;
  rowHeights_[static_cast<size_t>(nRow)] = height;
  return TRUE;
}

int CTreeGridCtrl::GetRowHeight(int nRow) const {
  return (nRow >= 0 && nRow < GetRowCount()) ? rowHeights_[static_cast<size_t>(nRow)] : 0;
}

// Answers the previous focus, which lets the caller see whether it moved. Two negative indexes
// clear the focus; another invalid pair leaves it as it was.
CCellID CTreeGridCtrl::SetFocusCell(int nRow, int nCol) {
  CCellID old = focus_;
  if (IsValid(nRow, nCol)) focus_ = CCellID(nRow, nCol);
  else if (nRow < 0 && nCol < 0) focus_ = CCellID();
  return old;
}

LRESULT CTreeGridCtrl::SendGridNotify(UINT code, int nRow, int nCol) {
  tarvel::ui::Window* w = window();
  if (!w) return 0;
  NM_GRIDVIEW nm{};
  nm.iRow = nRow;
  nm.iColumn = nCol;
  return tarvel::ui::notifyParent(*w, nm.hdr, code);
}

// Answers false only when the edit cannot be attempted, with the reason in `error`. An edit
// refused by the parent or by the text hook still counts as a performed action: it answers true
// and goes to the transcript.
bool CTreeGridCtrl::EditCell(int nRow, int nCol, const CString& text, std::wstring& error) {
  if (!IsValid(nRow, nCol)) {
    error = L"the grid has no cell (" + std::to_wstring(nRow) + L", " + std::to_wstring(nCol) + L")";
    return false;
  }
  std::wstring at = L"cell (" + std::to_wstring(nRow) + L", " + std::to_wstring(nCol) + L")";
  if (!IsRowVisible(nRow)) {
    error = L"the row of " + at + L" is hidden";
    return false;
  }
  if (!IsCellEditable(nRow, nCol)) {
    error = at + L" cannot be edited";
    return false;
  }
  CString value = text;
  if (auto* combo = dynamic_cast<CGridBtnCellCombo*>(GetCell(nRow, nCol))) {
    // The name is translated before any notification, so the parent sees the value in the end
    // message, not the name typed.
    if (!combo->ValueOf(text, value)) {
      error = at + L" offers no " + quoted(text.str());
      return false;
    }
  }
  // The handle is kept because a parent's handler may destroy the window; looking it up afterwards
  // tells whether it still exists.
  HWND h = m_hWnd;
  tarvel::ui::Window* w = window();
  GV_DISPINFO begin{};
  begin.item.row = nRow;
  begin.item.col = nCol;
  begin.item.strText = GetItemText(nRow, nCol);
  if (tarvel::ui::notifyParent(*w, begin.hdr, GVN_BEGINLABELEDIT)) {
    if (tarvel::ui::findWindow(h)) tarvel::ui::reportDialog(L"The grid refused to start the edit of " + at);
    return true;
  }
  // The begin handler may also have removed rows or columns, so window and cell are both checked
  // again before going on.
  if (!(w = tarvel::ui::findWindow(h)) || !IsValid(nRow, nCol)) return true;
  GV_DISPINFO end{};
  end.item.row = nRow;
  end.item.col = nCol;
  end.item.strText = value;
  // The default answer of 1 accepts the edit when the parent does not handle the message.
  LRESULT take = tarvel::ui::notifyParentWithDefault(*w, end.hdr, GVN_ENDLABELEDIT, 1);
  if (!tarvel::ui::findWindow(h) || !IsValid(nRow, nCol)) return true;
  // The cell is fetched anew, as a handler may have replaced it with another class.
  if (auto* combo = dynamic_cast<CGridBtnCellCombo*>(GetCell(nRow, nCol))) combo->ShowDropDown(FALSE);
  if (!take) {
    tarvel::ui::reportDialog(L"The edit of " + at + L" was refused; it keeps " + quoted(GetItemText(nRow, nCol).str()));
    return true;
  }
  if (!SetItemText(nRow, nCol, value)) {
    tarvel::ui::reportDialog(L"The edit of " + at + L" could not be stored; it keeps " +
                             quoted(GetItemText(nRow, nCol).str()));
    return true;
  }
  // Only an accepted user edit sets this mark; SetItemText on its own does not.
  if (CGridCellBase* cell = GetCell(nRow, nCol)) cell->SetState(cell->GetState() | GVIS_MODIFIED);
  return true;
}

bool CTreeGridCtrl::performUserAction(tarvel::ui::Window&, const tarvel::ui::UserAction& a, std::wstring& error) {
  auto cellArgs = [&](size_t count, int& r, int& c) {
    // The count is tested first, so the arguments are indexed only when they exist.
    if (a.args.size() != count || !tarvel::ui::parseIntArg(a.args[0], r) || !tarvel::ui::parseIntArg(a.args[1], c)) {
      error = L"usage: @" + a.verb + L" CTRL row col" + (count == 3 ? L" value" : L"");
      return false;
    }
    if (!IsValid(r, c)) {
      error = L"the grid has no cell (" + std::to_wstring(r) + L", " + std::to_wstring(c) + L")";
      return false;
    }
    if (!IsRowVisible(r)) {
      error = L"row " + std::to_wstring(r) + L" of the grid is hidden";
      return false;
    }
    return true;
  };
  int r = 0, c = 0;
  if (a.verb == L"click" || a.verb == L"dblclick") {
    if (!cellArgs(2, r, c)) return false;
    HWND h = m_hWnd;
    CCellID old = SetFocusCell(r, c);
    // The selection message goes out only when the focus really moved; a second click on the same
    // cell sends just NM_CLICK.
    if (!(old == CCellID(r, c))) SendGridNotify(GVN_SELCHANGED, r, c);
    if (!tarvel::ui::findWindow(h)) return true;
    SendGridNotify(NM_CLICK, r, c);
    // A double click sends NM_CLICK first, and its handler may close the window, hence the second
    // lookup.
    if (a.verb == L"dblclick" && tarvel::ui::findWindow(h)) SendGridNotify(NM_DBLCLK, r, c);
    return true;
  }
  if (a.verb == L"cell") {
    if (!cellArgs(3, r, c)) return false;
    // Focus moves here without GVN_SELCHANGED, unlike a click.
    SetFocusCell(r, c);
    return EditCell(r, c, CString(a.args[2]), error);
  }
  error = L"a grid takes @click, @dblclick or @cell";
  return false;
}

std::wstring CTreeGridCtrl::DescribeCell(int nRow, int nCol) const { return GetItemText(nRow, nCol).str(); }

std::wstring CTreeGridCtrl::describeHeader(const tarvel::ui::Window&) const {
  return L"grid " + std::to_wstring(GetRowCount()) + L" x " + std::to_wstring(cols_) + L", " +
         std::to_wstring(fixedRows_) + L" fixed";
}

void CTreeGridCtrl::describeState(const tarvel::ui::Window&, std::wstring& out, const std::wstring& indent) const {
  for (int r = 0; r < GetRowCount(); ++r) {
    // Hidden rows are left out but not renumbered, so the printed indexes can be used in actions.
    if (!IsRowVisible(r)) continue;
    out += L"\n" + indent + std::to_wstring(r) + L": ";
    for (int c = 0; c < cols_; ++c) out += (c ? L" | " : L"") + DescribeCell(r, c);
    if (focus_.row == r) out += L" *";
  }
}
