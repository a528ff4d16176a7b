// The list-view model: columns, rows, selection, focus, label editing.
#include <algorithm>
#include <cwctype>

#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

namespace tarvel::ui {

namespace {
// Orders by lowercased characters; when one string is a prefix of the other the shorter comes
// first, so "AB" against "abc" gives -1.
int compareNoCase(const std::wstring& a, const std::wstring& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = static_cast<wchar_t>(std::towlower(a[i])), y = static_cast<wchar_t>(std::towlower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace

// Sends the parent an item notification and returns its answer, which some callers treat as a
// veto. The parent's handler may delete rows or destroy the window, so callers check findWindow,
// and the index where they still need it, before touching the model again. An invalid item, such
// as the -1 of LVN_DELETEALLITEMS, leaves lParam at 0.
LRESULT ListModel::notifyItem(UINT code, int item, UINT newState, UINT oldState, UINT changed) {
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.iSubItem = 0;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  if (valid(item)) nm.lParam = rows[static_cast<size_t>(item)].data;
  return notifyParent(*window_, nm.hdr, code);
}

// An index past the end appends: 99 with three columns gives 3. A negative width becomes 100.
int ListModel::insertColumn(int index, const std::wstring& heading, int fmt, int width) {
  if (index < 0) return -1;
  size_t pos = std::min(static_cast<size_t>(index), columns.size());
  columns.insert(columns.begin() + static_cast<long>(pos), Column{heading, fmt, width < 0 ? 100 : width});
  // The item text stays column 0; a column inserted later shifts the subitems after it.
  for (auto& r : rows) {
    // texts[0] must remain the item's own text, so even a column inserted at 0 opens its gap at 1:
    // {"a", "b"} becomes {"a", "", "b"}. Shorter rows are padded first so that the insert position
    // exists.
    size_t at = std::max<size_t>(pos, 1);
    if (r.texts.size() < at) r.texts.resize(at);
    r.texts.insert(r.texts.begin() + static_cast<long>(at), std::wstring());
  }
  return static_cast<int>(pos);
}

bool ListModel::deleteColumn(int index) {
  if (index < 0 || index >= static_cast<int>(columns.size())) return false;
  columns.erase(columns.begin() + index);
  for (auto& r : rows)
    if (static_cast<int>(r.texts.size()) > index && index > 0) r.texts.erase(r.texts.begin() + index);
  return true;
}

int ListModel::insertItem(int index, const std::wstring& text, LPARAM data, UINT state, int image) {
  if (index < 0) return -1;
  size_t pos = std::min(static_cast<size_t>(index), rows.size());
  DWORD style = window_->style;
  // In a sorting list the position is computed and the given index is ignored, unless it is
  // negative, which was rejected above.
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    bool asc = (style & LVS_SORTASCENDING) != 0;
    pos = 0;
    while (pos < rows.size()) {
      int c = compareNoCase(rows[pos].texts.empty() ? L"" : rows[pos].texts[0], text);
      // Stops at the first row that belongs after the new one. Inserting "B" between "a" and "C"
      // in ascending order stops at "C" and gives 1. Equal texts do not stop the scan, so a new
      // duplicate goes after the existing ones.
      if (asc ? c > 0 : c < 0) break;
      ++pos;
    }
  }
  Row r;
  // At least one text exists even without columns; find, beginEdit and resolveItem read texts[0]
  // without checking.
  r.texts.resize(std::max<size_t>(1, columns.size()));
  r.texts[0] = text;
  r.data = data;
  r.state = 0;
  r.image = image;
  rows.insert(rows.begin() + static_cast<long>(pos), std::move(r));
  int ip = static_cast<int>(pos);
  // Rows at or after the new one moved down by one, so the mark and the edited row follow. The
  // value -1 is below every position and stays.
  if (selectionMark >= ip) ++selectionMark;
  if (editing >= ip) ++editing;
  HWND h = window_->hwnd;
  notifyItem(LVN_INSERTITEM, ip, 0, 0, 0);
  if (!findWindow(h)) return ip;
  // The row starts with no state, and the requested bits are applied through setState after
  // LVN_INSERTITEM, so they send the usual change notifications and respect the focus and
  // single-selection rules.
  if (state) setState(ip, state, state);
  return ip;
}

bool ListModel::deleteItem(int index) {
  if (!valid(index)) return false;
  HWND h = window_->hwnd;
  // The edit is closed without LVN_ENDLABELEDIT, since the row it belongs to is going away.
  if (editing == index) closeEditWindow();
  // Sent while the row still exists, so the parent receives its lParam and can release what it
  // attached. Afterwards the window and the index are checked again.
  notifyItem(LVN_DELETEITEM, index, 0, 0, 0);
  if (!findWindow(h) || !valid(index)) return false;
  rows.erase(rows.begin() + index);
  // Indexes behind the erased row move up by one: with the mark at 4, deleting row 2 leaves it at
  // 3.
  if (selectionMark == index) selectionMark = -1;
  else if (selectionMark > index) --selectionMark;
  if (editing > index) --editing;
  return true;
}

bool ListModel::deleteAll() {
  HWND h = window_->hwnd;
  closeEditWindow();
  // A non-zero answer to LVN_DELETEALLITEMS spares the per-item notifications.
  LRESULT spare = notifyItem(LVN_DELETEALLITEMS, -1, 0, 0, 0);
  if (!findWindow(h)) return true;
  if (!spare) {
    // Notifies from the last row to the first with the rows still in place, so each notification
    // can carry its row's data. The rows are cleared together afterwards.
    for (int i = count() - 1; i >= 0; --i) {
      notifyItem(LVN_DELETEITEM, i, 0, 0, 0);
      if (!findWindow(h)) return true;
    }
  }
  rows.clear();
  selectionMark = -1;
  return true;
}

bool ListModel::setText(int item, int sub, const std::wstring& text) {
  // Column 0 is accepted even in a list without columns. Other subitems need an existing column,
  // and the row's texts grow as needed to reach it.
  if (!valid(item) || sub < 0 || sub >= std::max<int>(1, static_cast<int>(columns.size()))) return false;
  auto& t = rows[static_cast<size_t>(item)].texts;
  if (static_cast<int>(t.size()) <= sub) t.resize(static_cast<size_t>(sub) + 1);
  t[static_cast<size_t>(sub)] = text;
  return true;
}

std::wstring ListModel::getText(int item, int sub) const {
  if (!valid(item) || sub < 0) return L"";
  const auto& t = rows[static_cast<size_t>(item)].texts;
  return sub < static_cast<int>(t.size()) ? t[static_cast<size_t>(sub)] : L"";
}

// Changes the bits in `mask` to those of `state`, asking the parent first and telling it
// afterwards. With selected as 2 and focused as 1, old 3, state 0 and mask 2 give 1: the selection
// goes and the focus stays. An unchanged state succeeds without notifications; false means a bad
// index, a veto, or a window or row lost on the way.
bool ListModel::changeState(int item, UINT state, UINT mask) {
  if (!valid(item)) return false;
  HWND h = window_->hwnd;
  UINT old = rows[static_cast<size_t>(item)].state;
  UINT now = (old & ~mask) | (state & mask);
  if (now == old) return true;
  if (notifyItem(LVN_ITEMCHANGING, item, now, old, LVIF_STATE)) return false;
  if (!findWindow(h) || !valid(item)) return false;
  // One item at most has the focus; a single-selection list one selected item.
  if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED))
    for (int i = 0; i < count(); ++i)
      if (i != item && (rows[static_cast<size_t>(i)].state & LVIS_FOCUSED)) {
        // The nested call clears a bit and so cannot enter these loops again. It sends its own
        // notifications, hence the window check after it.
        changeState(i, 0, LVIS_FOCUSED);
        if (!findWindow(h)) return false;
      }
  if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (window_->style & LVS_SINGLESEL))
    for (int i = 0; i < count(); ++i)
      if (i != item && (rows[static_cast<size_t>(i)].state & LVIS_SELECTED)) {
        changeState(i, 0, LVIS_SELECTED);
        if (!findWindow(h)) return false;
      }
  if (!valid(item)) return false;
  // Handlers may have altered this row's state in the meantime, so the new value is computed again
  // from the current one instead of storing the earlier `now`.
  old = rows[static_cast<size_t>(item)].state;
  now = (old & ~mask) | (state & mask);
  rows[static_cast<size_t>(item)].state = now;
  notifyItem(LVN_ITEMCHANGED, item, now, old, LVIF_STATE);
  return true;
}

bool ListModel::setState(int item, UINT state, UINT mask) {
  // Item -1 addresses every row. The call comes before `&& ok`, so a veto on one row does not keep
  // the later ones from being tried.
  if (item == -1) {
    HWND h = window_->hwnd;
    bool ok = true;
    for (int i = 0; i < count(); ++i) {
      ok = changeState(i, state, mask) && ok;
      if (!findWindow(h)) return false;
    }
    return ok;
  }
  return changeState(item, state, mask);
}

UINT ListModel::getState(int item, UINT mask) const {
  return valid(item) ? (rows[static_cast<size_t>(item)].state & mask) : 0;
}

// The start row itself is excluded. With neither state flag given `want` is 0 and matches each
// row, so the answer is simply the neighbouring row, or -1 at the end. Going up from -1 begins at
// the last row.
int ListModel::nextItem(int start, UINT flags) const {
  UINT want = flags & (LVNI_SELECTED | LVNI_FOCUSED);
  if (flags & LVNI_ABOVE) {
    for (int i = (start < 0 ? count() : start) - 1; i >= 0; --i)
      if ((rows[static_cast<size_t>(i)].state & want) == want) return i;
    return -1;
  }
  for (int i = start + 1; i < count(); ++i)
    if ((rows[static_cast<size_t>(i)].state & want) == want) return i;
  return -1;
}

int ListModel::selectedCount() const {
  int n = 0;
  for (auto& r : rows)
    if (r.state & LVIS_SELECTED) ++n;
  return n;
}

int ListModel::find(const LVFINDINFOW& info, int start) const {
  int n = count();
  for (int k = 0; k < n; ++k) {
    // Begins after `start`, so -1 searches from the top. With LVFI_WRAP, five rows and start 2,
    // the order is 3, 4, 0, 1, 2: the start row comes last.
    int i = start + 1 + k;
    if (i >= n) {
      if (!(info.flags & LVFI_WRAP)) return -1;
      i -= n;
    }
    const Row& r = rows[static_cast<size_t>(i)];
    if (info.flags & LVFI_PARAM) {
      if (r.data == info.lParam) return i;
    } else if (info.psz) {
      std::wstring want = info.psz;
      const std::wstring& t = r.texts[0];
      if (info.flags & LVFI_PARTIAL) {
        if (t.size() >= want.size() && compareNoCase(t.substr(0, want.size()), want) == 0) return i;
      } else if (compareNoCase(t, want) == 0) {
        return i;
      }
    }
  }
  return -1;
}

// The fields are reset before DestroyWindow, so code running during the destruction sees no edit
// in progress and a nested call has nothing left to destroy. No notification is sent from here;
// endEdit does that.
void ListModel::closeEditWindow() {
  HWND e = editHwnd;
  editHwnd = nullptr;
  editing = -1;
  if (e) DestroyWindow(e);
}

HWND ListModel::beginEdit(int item) {
  if (!valid(item)) return nullptr;
  HWND h = window_->hwnd;
  // An edit already open is cancelled first. Its notification can run handlers, so the window and
  // the row are checked again.
  if (editing >= 0) endEdit(nullptr);
  if (!findWindow(h) || !valid(item)) return nullptr;
  std::wstring text = rows[static_cast<size_t>(item)].texts[0];
  // The notification's text pointer is not const, so the label is passed as a terminated copy.
  // cchTextMax counts the terminator: "abc" gives 4.
  std::vector<wchar_t> buf(text.begin(), text.end());
  buf.push_back(0);
  NMLVDISPINFOW nm{};
  nm.item.mask = LVIF_TEXT | LVIF_PARAM;
  nm.item.iItem = item;
  nm.item.pszText = buf.data();
  nm.item.cchTextMax = static_cast<int>(buf.size());
  nm.item.lParam = rows[static_cast<size_t>(item)].data;
  // A non-zero answer forbids the edit. The edit window and the two fields are set after this
  // point, so a refusal leaves no edit behind.
  if (notifyParent(*window_, nm.hdr, LVN_BEGINLABELEDIT)) return nullptr;
  if (!findWindow(h) || !valid(item)) return nullptr;
  CRect r = itemRect(item);
  Window* e = createWindow(L"Edit", text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, r, window_, 0);
  editing = item;
  editHwnd = e->hwnd;
  return editHwnd;
}

// Ends the open edit: a null text means cancelled. True is returned when the label was actually
// replaced, which needs a text, a non-zero answer from the parent, and a row that still exists.
bool ListModel::endEdit(const std::wstring* text) {
  if (editing < 0) return false;
  int item = editing;
  HWND h = window_->hwnd;
  // Closed before the parent is told, so an endEdit called from the parent's handler finds no edit
  // and returns false.
  closeEditWindow();
  if (!valid(item)) return false;
  std::vector<wchar_t> buf;
  if (text) {
    buf.assign(text->begin(), text->end());
    buf.push_back(0);
  }
  NMLVDISPINFOW nm{};
  nm.item.mask = LVIF_TEXT | LVIF_PARAM;
  nm.item.iItem = item;
  nm.item.pszText = text ? buf.data() : nullptr;
  nm.item.cchTextMax = text ? static_cast<int>(buf.size()) : 0;
  nm.item.lParam = rows[static_cast<size_t>(item)].data;
  LRESULT take = notifyParent(*window_, nm.hdr, LVN_ENDLABELEDIT);
  if (!findWindow(h) || !valid(item) || !text || !take) return false;
  rows[static_cast<size_t>(item)].texts[0] = *text;
  return true;
}

// Client coordinates, without any scroll offset. A report list with a header starts one row lower:
// row 2 then has its top at 3 * kRowHeight, otherwise at 2 * kRowHeight. The index is not checked,
// and userClick relies on that.
CRect ListModel::itemRect(int item) const {
  int width = window_->rect.Width();
  int y = (((window_->style & LVS_TYPEMASK) == LVS_REPORT && !(window_->style & LVS_NOCOLUMNHEADER)) ? kRowHeight : 0) +
          item * kRowHeight;
  return CRect(0, y, width, y + kRowHeight);
}

int ListModel::hitTest(CPoint pt, UINT* flags) const {
  for (int i = 0; i < count(); ++i)
    if (itemRect(i).PtInRect(pt)) {
      if (flags) *flags = LVHT_ONITEMLABEL;
      return i;
    }
  if (flags) *flags = LVHT_NOWHERE;
  return -1;
}

// Plays a click: cursor first, then the state changes, then NM_CLICK, so the parent's click
// handler already sees the new selection. A negative item is a click on empty space.
void ListModel::userClick(int item) {
  HWND h = window_->hwnd;
  // count() is one past the last row, so this rectangle lies just below the rows, where hitTest
  // finds nothing.
  CRect r = item >= 0 ? itemRect(item) : itemRect(count());
  CPoint pt = r.CenterPoint();
  POINT screen = pt;
  ClientToScreen(h, &screen);
  setCursorPoint(screen);
  if (item < 0) {
    setState(-1, 0, LVIS_SELECTED);
  } else {
    for (int i = 0; i < count(); ++i)
      if (i != item && (rows[static_cast<size_t>(i)].state & LVIS_SELECTED)) {
        // The other rows lose their selection before the clicked one gains it.
        changeState(i, 0, LVIS_SELECTED);
        if (!findWindow(h)) return;
      }
    changeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (!findWindow(h)) return;
    selectionMark = item;
  }
  NMITEMACTIVATE nm{};
  nm.iItem = item;
  nm.iSubItem = 0;
  nm.ptAction = pt;
  if (valid(item)) nm.lParam = rows[static_cast<size_t>(item)].data;
  notifyParent(*window_, nm.hdr, NM_CLICK);
}

// A number is taken as an index, never as a text: in a list of three rows "12" is an error even if
// some row reads "12". Text must match exactly, case included, and the first of several equal rows
// wins.
bool ListModel::resolveItem(const std::wstring& arg, int& item, std::wstring& error) const {
  std::wstring a = arg;
  if (a.size() > 1 && a[0] == L'#') a = a.substr(1);
  int n = 0;
  if (parseIntArg(a, n)) {
    if (!valid(n)) {
      error = L"the list has no row " + std::to_wstring(n) + L" (it has " + std::to_wstring(count()) + L")";
      return false;
    }
    item = n;
    return true;
  }
  for (int i = 0; i < count(); ++i)
    if (rows[static_cast<size_t>(i)].texts[0] == arg) {
      item = i;
      return true;
    }
  error = L"the list has no row " + quoted(arg);
  return false;
}

// Returning true means the action was carried out, including when a handler destroyed the list on
// the way; in that case members are no longer touched. False comes with a message in `error`.
bool ListModel::performUserAction(Window& w, const UserAction& a, std::wstring& error) {
  HWND h = w.hwnd;
  const std::wstring& v = a.verb;
  if (v == L"click" && a.args.empty()) {
    userClick(-1);
    return true;
  }
  if (v == L"click" || v == L"choose" || v == L"caret" || v == L"dblclick") {
    if (a.args.size() != 1) {
      error = L"usage: @" + v + L" CTRL row";
      return false;
    }
    int item = -1;
    if (!resolveItem(a.args[0], item, error)) return false;
    // Moving the caret changes selection and focus as a click does, but sends no NM_CLICK and
    // leaves the cursor where it is.
    if (v == L"caret") {
      for (int i = 0; i < count(); ++i)
        if (i != item && (rows[static_cast<size_t>(i)].state & LVIS_SELECTED)) {
          changeState(i, 0, LVIS_SELECTED);
          if (!findWindow(h)) return true;
        }
      changeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      if (findWindow(h)) selectionMark = item;
      return true;
    }
    userClick(item);
    // A double-click begins with the full single click; NM_DBLCLK and then LVN_ITEMACTIVATE follow
    // if the window survives each step before.
    if (v != L"dblclick" || !findWindow(h)) return true;
    NMITEMACTIVATE nm{};
    nm.iItem = item;
    nm.ptAction = itemRect(item).CenterPoint();
    if (valid(item)) nm.lParam = rows[static_cast<size_t>(item)].data;
    notifyParent(*window_, nm.hdr, NM_DBLCLK);
    if (Window* again = findWindow(h)) {
      NMITEMACTIVATE act = nm;
      auto* self = dynamic_cast<ListModel*>(again->model.get());
      if (self && self->valid(item)) notifyParent(*again, act.hdr, LVN_ITEMACTIVATE);
    }
    return true;
  }
  if (v == L"endlabel") {
    if (a.args.empty() || a.args.size() > 2) {
      error = L"usage: @endlabel CTRL row [text]";
      return false;
    }
    int item = -1;
    if (!resolveItem(a.args[0], item, error)) return false;
    // One label is edited at a time. Naming a different row is reported instead of silently ending
    // the open edit.
    if (editing >= 0 && editing != item) {
      error = L"row " + std::to_wstring(editing) + L" is being edited, not row " + std::to_wstring(item);
      return false;
    }
    if (editing < 0) {
      if (!(w.style & LVS_EDITLABELS)) {
        error = L"the list does not edit labels";
        return false;
      }
      if (!beginEdit(item)) {
        if (findWindow(h)) error = L"the label edit of row " + std::to_wstring(item) + L" was refused";
        // If the window is gone the action counts as done; otherwise the parent or the model
        // declined the edit.
        return !findWindow(h);
      }
    }
    if (a.args.size() == 2) {
      std::wstring t = a.args[1];
      // The answer is not passed on: a parent that rejects the new label has still received the
      // user's action.
      endEdit(&t);
    } else {
      endEdit(nullptr);
    }
    return true;
  }
  error = L"a list takes @click, @choose, @caret, @dblclick or @endlabel";
  return false;
}

// In report view with two columns this reads like `list [Name | Size] 2 rows`; other views omit
// the headings.
std::wstring ListModel::describeHeader(const Window& w) const {
  std::wstring s = L"list";
  if ((w.style & LVS_TYPEMASK) == LVS_REPORT && !columns.empty()) {
    s += L" [";
    for (size_t i = 0; i < columns.size(); ++i) s += (i ? L" | " : L"") + columns[i].heading;
    s += L"]";
  }
  s += L" " + std::to_wstring(rows.size()) + (rows.size() == 1 ? L" row" : L" rows");
  return s;
}

void ListModel::describeState(const Window& w, std::wstring& out, const std::wstring& indent) const {
  bool report = (w.style & LVS_TYPEMASK) == LVS_REPORT;
  for (int i = 0; i < count(); ++i) {
    const Row& r = rows[static_cast<size_t>(i)];
    out += L"\n" + indent + std::to_wstring(i) + L": ";
    size_t cols = report ? std::max<size_t>(1, columns.size()) : 1;
    // Texts a row does not hold are written as empty, so each row of a report shows as many cells
    // as there are columns. A selected row ends in " *", as in `0: wall | 200 *`.
    for (size_t c = 0; c < cols; ++c) out += (c ? L" | " : L"") + (c < r.texts.size() ? r.texts[c] : L"");
    if (r.state & LVIS_SELECTED) out += L" *";
    if (i == editing) out += L" (editing)";
  }
}

}  // namespace tarvel::ui
