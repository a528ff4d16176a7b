/*
 * Lays an outline over the rows of a grid by giving rows inside closed branches the height 0.
 * CTreeColumn keeps a level and an open flag for each tree row and recomputes the heights after
 * each change of the flags. CTreeComboGrid owns one such column, drops it when the row set
 * changes, draws its marks in the transcript and turns the expand action into calls on it.
 */
#include "base/grid/TreeComboGrid.h"

// ====================================================================== CTreeColumn
BOOL CTreeColumn::TreeSetup(CTreeGridCtrl* grid, int column, int firstRow, const unsigned char* levels, int count) {
  if (!grid || column < 0 || column >= grid->GetColumnCount() || firstRow < 0 || count < 0 ||
      firstRow + count > grid->GetRowCount() || (count > 0 && !levels))
    return FALSE;
  // Levels are checked before a field is touched, so a refused call leaves an earlier tree in
  // place.
  for (int i = 0; i < count; ++i)
    if (levels[i] < 1) return FALSE;
  grid_ = grid;
  column_ = column;
  first_ = firstRow;
  levels_.assign(levels, levels + count);
  open_.assign(static_cast<size_t>(count), true);
  applyVisibility();
  return TRUE;
}

void CTreeColumn::TreeClear() {
  grid_ = nullptr;
  levels_.clear();
  open_.clear();
}

int CTreeColumn::GetTreeLevel(int row) const { return inTree(row) ? levels_[static_cast<size_t>(row - first_)] : 0; }

// The next row alone decides, because children follow their parent directly; the last tree row
// therefore has none.
BOOL CTreeColumn::TreeHasChildren(int row) const {
  if (!inTree(row) || !inTree(row + 1)) return FALSE;
  return GetTreeLevel(row + 1) > GetTreeLevel(row) ? TRUE : FALSE;
}

BOOL CTreeColumn::IsTreeRowOpen(int row) const { return inTree(row) && open_[static_cast<size_t>(row - first_)]; }

void CTreeColumn::applyVisibility() {
  if (!grid_) return;
  // A row shows when every row it lies inside is open.
  std::vector<std::pair<int, bool>> stack;  // (level, open) of the enclosing rows
  // Example: levels 1, 2, 3, 2 start at row 1 and row 2 is closed. Row 3 finds the closed row 2 on
  // the stack and gets height 0. Row 4 first pops levels 3 and 2, leaving only the open row 1, so
  // it shows.
  for (size_t i = 0; i < levels_.size(); ++i) {
    int level = levels_[i];
    while (!stack.empty() && stack.back().first >= level) stack.pop_back();
    bool shown = true;
    for (auto& [l, o] : stack) shown = shown && o;
    int row = first_ + static_cast<int>(i);
    grid_->SetRowHeight(row, shown ? grid_->GetDefaultRowHeight() : 0);
    stack.push_back({level, open_[i]});
  }
}

void CTreeColumn::TreeDisplayOutline(int level) {
  // With level 2, rows of level 1 open and deeper ones close, so levels 1 and 2 show.
  for (size_t i = 0; i < levels_.size(); ++i) open_[i] = levels_[i] < level;
  applyVisibility();
}

BOOL CTreeColumn::TreeRowExpand(int row) {
  if (!TreeHasChildren(row)) return FALSE;
  open_[static_cast<size_t>(row - first_)] = true;
  applyVisibility();
  return TRUE;
}

BOOL CTreeColumn::TreeRowCollapse(int row) {
  if (!TreeHasChildren(row)) return FALSE;
  open_[static_cast<size_t>(row - first_)] = false;
  applyVisibility();
  return TRUE;
}

// ====================================================================== CTreeComboGrid
IMPLEMENT_DYNAMIC(CTreeComboGrid, CTreeGridCtrlForDataSet)

CTreeComboGrid::CTreeComboGrid() = default;
CTreeComboGrid::~CTreeComboGrid() = default;

BOOL CTreeComboGrid::SetTreeInfo(int nTreeColumn, int nFirstTreeRow, const unsigned char* pLevels, int nCount) {
  return tree_.TreeSetup(this, nTreeColumn, nFirstTreeRow, pLevels, nCount);
}

void CTreeComboGrid::OnRowsChanged() {
  // Without a tree the row heights are left alone, including those a caller has set.
  if (!tree_.IsTreeSetUp()) return;
  tree_.TreeClear();
  // TreeClear does not touch heights, so rows hidden by a closed branch would stay at 0 without
  // this reset.
  for (int r = 0; r < GetRowCount(); ++r) SetRowHeight(r, GetDefaultRowHeight());
}

std::wstring CTreeComboGrid::DescribeCell(int nRow, int nCol) const {
  std::wstring text = CTreeGridCtrlForDataSet::DescribeCell(nRow, nCol);
  int level = tree_.GetTreeLevel(nRow);
  if (!tree_.IsTreeSetUp() || nCol != tree_.GetTreeColumn() || level == 0) return text;
  const wchar_t* mark = tree_.TreeHasChildren(nRow) ? (tree_.IsTreeRowOpen(nRow) ? L"- " : L"+ ") : L"  ";
  // A level 3 row gets four blanks and then its mark; a row without children gets two blanks as
  // its mark, which keeps texts of one level aligned.
  return std::wstring(static_cast<size_t>(level - 1) * 2, L' ') + mark + text;
}

bool CTreeComboGrid::performUserAction(tarvel::ui::Window& w, const tarvel::ui::UserAction& a, std::wstring& error) {
  if (a.verb != L"expand") return CTreeGridCtrlForDataSet::performUserAction(w, a, error);
  int row = 0, state = -1;
  if (a.args.empty() || a.args.size() > 2 || !tarvel::ui::parseIntArg(a.args[0], row) ||
      (a.args.size() == 2 && (!tarvel::ui::parseIntArg(a.args[1], state) || (state != 0 && state != 1)))) {
    error = L"usage: @expand CTRL row [0|1]";
    return false;
  }
  if (!tree_.IsTreeSetUp() || !tree_.TreeHasChildren(row)) {
    error = L"row " + std::to_wstring(row) + L" of the grid has nothing to open";
    return false;
  }
  if (!IsRowVisible(row)) {
    error = L"row " + std::to_wstring(row) + L" of the grid is hidden";
    return false;
  }
  // A state still at -1 means the argument was left out, which asks for a toggle.
  bool open = state == -1 ? !tree_.IsTreeRowOpen(row) : state == 1;
  if (open) tree_.TreeRowExpand(row);
  else tree_.TreeRowCollapse(row);
  return true;
}
