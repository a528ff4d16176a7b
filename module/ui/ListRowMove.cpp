/*
 * Reads, sets and moves the selected row of a list view. A move works out the target row, lets the
 * caller's callback exchange the contents, and then selects the target so the selection follows
 * the moved data.
 */
#include "ui/ListRowMove.h"

#include "base/arxbase/KwPrintf.h"

namespace TarvelListRows {

int GetSelectedListRow(CListCtrl& list, int& row) {
  try {
    POSITION pos = list.GetFirstSelectedItemPosition();
    if (!pos) return 0;
    row = list.GetNextSelectedItem(pos);
    return 1;
  } catch (...) {
    KwAcutPrintfErrMsg(L"\n FILE:DlgShowGj 14/2/2008 11:25");
    return 0;
  }
}

void SelectListRow(CListCtrl& list, int row) {
  if (row < 0 || row >= list.GetItemCount()) return;
  int current = 0;
  if (GetSelectedListRow(list, current)) list.SetItemState(current, 0, static_cast<UINT>(-1));
  list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool MoveSelectedListRow(CListCtrl& list, int step, const std::function<void(int, int)>& swap) {
  int count = list.GetItemCount();
  if (count <= 0) return false;
  int row = 0;
  if (!GetSelectedListRow(list, row)) row = 0;
  int target = row + step;
  // With 3 rows, row 2 and step 1 give target 3, which is refused before swap has changed
  // anything.
  if (target < 0 || target >= count) return false;
  swap(target, row);
  list.SetFocus();
  SelectListRow(list, target);
  return true;
}

}  // namespace TarvelListRows
