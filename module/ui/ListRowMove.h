#pragma once
// Row selection and one-step moves in the module's list views, as the
// category list and the construction-order list do them.
//
// - GetSelectedListRow: the first selected row into `row` and 1; 0 when no row
//   is selected. Reading the selection must not end the dialog: if it throws,
//   the catch-all text of this file is printed on the command line and the
//   answer is 0.
// - SelectListRow: a row outside 0 ... count - 1 is ignored; otherwise the
//   selected row (if any) loses all its state bits and `row` becomes selected
//   and focused.
// - MoveSelectedListRow: the selected row (row 0 when none) changes places
//   with its neighbour above (step -1) or below (step +1) through `swap`, the
//   focus goes to the list and the moved row is selected. Nothing happens in
//   an empty list, for Up on the first row or Down on the last.
#include <functional>

#include "mfc/dialogs/afxwin.h"

namespace TarvelListRows {

int GetSelectedListRow(CListCtrl& list, int& row);
void SelectListRow(CListCtrl& list, int row);
// `swap(a, b)` exchanges what rows a and b show; the caller knows which columns and data move.
bool MoveSelectedListRow(CListCtrl& list, int step, const std::function<void(int, int)>& swap);

}  // namespace TarvelListRows
