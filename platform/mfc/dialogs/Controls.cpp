/*
 * Implements the MFC-style static, button, edit, combo box, list and tree controls as thin fronts
 * over in-memory models. The wrappers keep no control state here: a call finds the window behind
 * m_hWnd, casts its model to the expected kind, then reads or changes that model, while styles and
 * edit text live on the window record itself. Create has to succeed first; without a matching
 * window or model, calls answer a neutral or failure value such as 0, null, FALSE or CB_ERR.
 * Convenience overloads funnel into one full version per operation, where item masks are applied
 * and null text is replaced. Label editing hands out a CEdit for the model's edit window and
 * finishes through the model's endEdit.
 */
#include "mfc/dialogs/Controls.h"

#include <algorithm>
#include <cstring>

#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

using namespace tarvel::ui;

namespace {

// Null when the handle is unknown, the window has no model, or its model is of another kind, so
// calling through the wrong wrapper type is harmless to the model. The pointer is borrowed from
// the window; fetch it again in each call rather than keeping it, because it dies with the model.
template <class M>
M* modelOf(HWND h) {
  Window* w = findWindow(h);
  return w ? dynamic_cast<M*>(w->model.get()) : nullptr;
}

// A null buffer turns the call into a length query and answers the full size. Otherwise at most
// cap - 1 characters are copied and a terminator is added: "hello" with cap 4 stores "hel" and
// answers 3. With cap 0 or less the buffer isn't touched, which also keeps cap - 1 from going
// negative before the unsigned cast.
int copyText(const std::wstring& s, LPTSTR buf, int cap) {
  if (!buf) return static_cast<int>(s.size());
  if (cap <= 0) return 0;
  size_t n = std::min(static_cast<size_t>(cap - 1), s.size());
  std::copy(s.begin(), s.begin() + static_cast<long>(n), buf);
  buf[n] = 0;
  return static_cast<int>(n);
}

// Shared by the Create methods of the controls. WS_CHILD is added whatever style the caller
// passes. The qualified CWnd::Create is needed because each control declares a Create of its own
// that hides the base one.
BOOL createControl(CWnd& self, const wchar_t* cls, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id) {
  return self.CWnd::Create(cls, text, style | WS_CHILD, rect, parent, id);
}

}  // namespace

namespace tarvel::ui {
// Chooses the C++ wrapper type for a window class. The comparison is exact, including case, and
// the names must stay in step with those the Create methods pass to createControl; any other name
// gets a plain CWnd. Ownership goes to the caller.
std::unique_ptr<CWnd> makeWrapper(const std::wstring& className) {
  if (className == L"Button") return std::make_unique<CButton>();
  if (className == L"Static") return std::make_unique<CStatic>();
  if (className == L"Edit") return std::make_unique<CEdit>();
  if (className == L"ComboBox") return std::make_unique<CComboBox>();
  if (className == L"SysListView32") return std::make_unique<CListCtrl>();
  if (className == L"SysTreeView32") return std::make_unique<CTreeCtrl>();
  return std::make_unique<CWnd>();
}
}  // namespace tarvel::ui

// ====================================================================== CStatic
IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return createControl(*this, L"Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

// ====================================================================== CButton
IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return createControl(*this, L"Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
int CButton::GetCheck() const {
  auto* m = modelOf<ButtonModel>(m_hWnd);
  return m ? m->check : BST_UNCHECKED;
}
void CButton::SetCheck(int nCheck) {
  if (auto* m = modelOf<ButtonModel>(m_hWnd)) m->check = nCheck;
}
// Combines the check value in the low two bits with the pushed and focus flags. A checked button
// that is held down and has the focus answers 1 | 4 | 8 = 0xD. Focus isn't stored in the model but
// asked for at the time of the call.
UINT CButton::GetState() const {
  auto* m = modelOf<ButtonModel>(m_hWnd);
  if (!m) return 0;
  UINT s = static_cast<UINT>(m->check) & 0x3;
  if (m->pushed) s |= BST_PUSHED;
  if (::GetFocus() == m_hWnd) s |= BST_FOCUS;
  return s;
}
void CButton::SetState(BOOL bHighlight) {
  if (auto* m = modelOf<ButtonModel>(m_hWnd)) m->pushed = bHighlight != FALSE;
}
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }
// Replaces only the low byte, the part GetButtonStyle reads, so window styles such as WS_CHILD in
// the higher bits survive. The redraw argument is ignored.
void CButton::SetButtonStyle(UINT nStyle, BOOL) {
  if (Window* w = window()) w->style = (w->style & ~0xFFu) | (nStyle & 0xFF);
}

// ====================================================================== CEdit
IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return createControl(*this, L"Edit", L"", dwStyle, rect, pParentWnd, nID);
}
// Stores the selection as an ordered pair within the text, so selStart <= selEnd whichever way
// round the caller gives the ends. With 5 characters, (0, -1) selects 0 to 5, (4, 2) is stored as
// 2 to 4, and (9, 9) puts the caret at 5.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  auto* m = modelOf<EditModel>(m_hWnd);
  if (!m) return;
  int len = static_cast<int>(m->window()->text.size());
  // Collapses to the end of the old selection; nEndChar plays no part in this case.
  if (nStartChar < 0) {  // -1 removes the selection
    m->selStart = m->selEnd;
    return;
  }
  if (nEndChar < 0 || nEndChar > len) nEndChar = len;
  nStartChar = std::min(nStartChar, len);
  m->selStart = std::min(nStartChar, nEndChar);
  m->selEnd = std::max(nStartChar, nEndChar);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  auto* m = modelOf<EditModel>(m_hWnd);
  nStartChar = m ? m->selStart : 0;
  nEndChar = m ? m->selEnd : 0;
}
// Packs the start into the low word and the end into the high word: a selection from 2 to 5
// answers 0x00050002. Each position keeps only its low 16 bits, so for text longer than 65535
// characters use the overload with two int references.
DWORD CEdit::GetSel() const {
  int s, e;
  GetSel(s, e);
  return static_cast<DWORD>(MAKELONG(s, e));
}
// Replaces the selected range, or inserts at the caret when the range is empty, and leaves the
// caret after the new text. In "abcdef" with 2 to 4 selected, inserting "X" gives "abXef" and a
// caret at 3. Null text deletes the selection.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL) {
  auto* m = modelOf<EditModel>(m_hWnd);
  if (!m) return;
  std::wstring& t = m->window()->text;
  std::wstring ins = lpszNewText ? lpszNewText : L"";
  // The text belongs to the window and can change without the selection being updated. Both ends
  // are therefore cut to the current length first; a start beyond the end of the string would make
  // replace throw.
  int s = std::min<int>(m->selStart, static_cast<int>(t.size()));
  int e = std::min<int>(m->selEnd, static_cast<int>(t.size()));
  t.replace(static_cast<size_t>(s), static_cast<size_t>(e - s), ins);
  m->selStart = m->selEnd = s + static_cast<int>(ins.size());
}
void CEdit::SetLimitText(UINT nMax) {
  if (auto* m = modelOf<EditModel>(m_hWnd)) m->limit = static_cast<int>(nMax);
}
// A stored limit of 0 or less means no explicit limit and is reported as 0x7FFFFFFE, so
// SetLimitText(0) doesn't read back as 0. An answer of 0 means there is no edit model.
UINT CEdit::GetLimitText() const {
  auto* m = modelOf<EditModel>(m_hWnd);
  return m ? (m->limit > 0 ? static_cast<UINT>(m->limit) : 0x7FFFFFFEu) : 0;
}
// Checks the window's class name instead of its model, since the flag is kept in the window style.
// FALSE means the window isn't an edit control, not that the flag was already set.
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  Window* w = window();
  if (!w || w->className != L"Edit") return FALSE;
  if (bReadOnly) w->style |= ES_READONLY;
  else w->style &= ~ES_READONLY;
  return TRUE;
}
// Counts line feeds in the stored text and adds one: empty text has 1 line and "a\nb" has 2. Lines
// wrapped for display aren't considered.
int CEdit::GetLineCount() const {
  Window* w = window();
  if (!w) return 0;
  return 1 + static_cast<int>(std::count(w->text.begin(), w->text.end(), L'\n'));
}

// ====================================================================== CComboBox
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return createControl(*this, L"ComboBox", L"", dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? static_cast<int>(m->items.size()) : CB_ERR;
}
int CComboBox::GetCurSel() const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->cur : CB_ERR;
}
int CComboBox::SetCurSel(int nSelect) {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->setCurSel(nSelect) : CB_ERR;
}
int CComboBox::AddString(LPCTSTR lpszString) {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->add(lpszString ? lpszString : L"") : CB_ERR;
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->insert(nIndex, lpszString ? lpszString : L"") : CB_ERR;
}
int CComboBox::DeleteString(UINT nIndex) {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->remove(static_cast<int>(nIndex)) : CB_ERR;
}
void CComboBox::ResetContent() {
  if (auto* m = modelOf<ComboModel>(m_hWnd)) m->reset();
}
// Copies the whole item text and its terminator without knowing the buffer size, so the caller
// must provide at least GetLBTextLen(nIndex) + 1 characters. A null buffer only asks for the
// length.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  if (!m || nIndex < 0 || nIndex >= static_cast<int>(m->items.size())) return CB_ERR;
  const std::wstring& s = m->items[static_cast<size_t>(nIndex)].text;
  if (lpszText) {
    std::copy(s.begin(), s.end(), lpszText);
    lpszText[s.size()] = 0;
  }
  return static_cast<int>(s.size());
}
// Empties the string on a bad index, so a caller can't mistake its earlier contents for the item's
// text. This overload has no other way to report the failure.
void CComboBox::GetLBText(int nIndex, CString& rString) const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  if (!m || nIndex < 0 || nIndex >= static_cast<int>(m->items.size())) {
    rString.Empty();
    return;
  }
  rString = m->items[static_cast<size_t>(nIndex)].text;
}
// Uses the null-buffer form of GetLBText, so an invalid index answers CB_ERR here too.
int CComboBox::GetLBTextLen(int nIndex) const { return GetLBText(nIndex, static_cast<LPTSTR>(nullptr)); }
// Shares the model's search with FindStringExact; the last argument is what tells the two apart,
// false here and true for an exact match.
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->find(nStartAfter, lpszString ? lpszString : L"", false) : CB_ERR;
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->find(nIndexStart, lpszFind ? lpszFind : L"", true) : CB_ERR;
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
  auto* m = modelOf<ComboModel>(m_hWnd);
  return m ? m->selectString(nStartAfter, lpszString ? lpszString : L"") : CB_ERR;
}
// The failure value is CB_ERR widened to DWORD_PTR, that is, all bits set. An item whose stored
// data is -1 gives the same answer, so check the index separately when that value is possible.
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  auto* m = modelOf<ComboModel>(m_hWnd);
  if (!m || nIndex < 0 || nIndex >= static_cast<int>(m->items.size())) return static_cast<DWORD_PTR>(CB_ERR);
  return m->items[static_cast<size_t>(nIndex)].data;
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  auto* m = modelOf<ComboModel>(m_hWnd);
  if (!m || nIndex < 0 || nIndex >= static_cast<int>(m->items.size())) return CB_ERR;
  m->items[static_cast<size_t>(nIndex)].data = dwItemData;
  return CB_OKAY;
}
// Nothing drops down in this implementation: the request is ignored, and GetDroppedState answers
// FALSE even right after ShowDropDown(TRUE).
void CComboBox::ShowDropDown(BOOL) {}
BOOL CComboBox::GetDroppedState() const { return FALSE; }

// ====================================================================== CListCtrl
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return createControl(*this, L"SysListView32", L"", dwStyle, rect, pParentWnd, nID);
}
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int) {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? m->insertColumn(nCol, lpszColumnHeading ? lpszColumnHeading : L"", nFormat, nWidth) : -1;
}
// Fields whose mask bit is clear aren't read, so the caller may leave them uninitialised. They are
// replaced by an empty heading, left alignment and a width of -1, which goes on to the model as
// the unspecified width.
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) {
  if (!pColumn) return -1;
  return InsertColumn(nCol, (pColumn->mask & LVCF_TEXT) ? pColumn->pszText : L"",
                      (pColumn->mask & LVCF_FMT) ? pColumn->fmt : LVCFMT_LEFT, (pColumn->mask & LVCF_WIDTH) ? pColumn->cx : -1);
}
BOOL CListCtrl::DeleteColumn(int nCol) {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->deleteColumn(nCol)) ? TRUE : FALSE;
}
int CListCtrl::GetColumnWidth(int nCol) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || nCol < 0 || nCol >= static_cast<int>(m->columns.size())) return 0;
  return m->columns[static_cast<size_t>(nCol)].width;
}
// Column text isn't measured here, so any negative width, the LVSCW_AUTOSIZE values included, is
// stored as 100. A width of 0 is kept as given.
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || nCol < 0 || nCol >= static_cast<int>(m->columns.size())) return FALSE;
  m->columns[static_cast<size_t>(nCol)].width = cx < 0 ? 100 : cx;
  return TRUE;
}
// A list without columns still counts as having one. Column 0 can't be queried in that state,
// though: GetColumn fails and GetColumnWidth answers 0 until a column has been inserted.
int CListCtrl::GetColumnCount() const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? std::max<int>(1, static_cast<int>(m->columns.size())) : 0;
}
// Fills only the fields requested in the mask and leaves the others as they were. For text the
// caller must also set pszText and cchTextMax; a heading that is too long is cut and terminated.
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || !pColumn || nCol < 0 || nCol >= static_cast<int>(m->columns.size())) return FALSE;
  const auto& c = m->columns[static_cast<size_t>(nCol)];
  if (pColumn->mask & LVCF_FMT) pColumn->fmt = c.fmt;
  if (pColumn->mask & LVCF_WIDTH) pColumn->cx = c.width;
  if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText) copyText(c.heading, pColumn->pszText, pColumn->cchTextMax);
  return TRUE;
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}
int CListCtrl::InsertItem(const LVITEM* pItem) {
  if (!pItem) return -1;
  return InsertItem(pItem->mask, pItem->iItem, pItem->pszText, pItem->state, pItem->stateMask, pItem->iImage,
                    pItem->lParam);
}
// The other InsertItem overloads end here. Values without their mask bit are replaced by empty
// text or 0, so callers can pass anything for them.
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m) return -1;
  // LPSTR_TEXTCALLBACK is a marker value and not a readable pointer, so it has to be ruled out
  // before a string is built from it. Such an item gets empty text.
  std::wstring text = ((nMask & LVIF_TEXT) && lpszItem && lpszItem != LPSTR_TEXTCALLBACK) ? lpszItem : L"";
  // Only bits named in nStateMask count: state 3 with mask 2 inserts the row with state 2.
  UINT state = (nMask & LVIF_STATE) ? (nState & nStateMask) : 0;
  return m->insertItem(nItem, text, (nMask & LVIF_PARAM) ? lParam : 0, state, (nMask & LVIF_IMAGE) ? nImage : 0);
}
BOOL CListCtrl::DeleteItem(int nItem) {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->deleteItem(nItem)) ? TRUE : FALSE;
}
BOOL CListCtrl::DeleteAllItems() {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->deleteAll()) ? TRUE : FALSE;
}
int CListCtrl::GetItemCount() const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? m->count() : 0;
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->setText(nItem, nSubItem, lpszText ? lpszText : L"")) ? TRUE : FALSE;
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? CString(m->getText(nItem, nSubItem)) : CString();
}
// Answers the number of characters copied, or the full length when lpszText is null, which lets a
// caller size its buffer with a first call.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return copyText(m ? m->getText(nItem, nSubItem) : L"", lpszText, nLen);
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || !m->valid(nItem)) return FALSE;
  m->rows[static_cast<size_t>(nItem)].data = static_cast<LPARAM>(dwData);
  return TRUE;
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->valid(nItem)) ? static_cast<DWORD_PTR>(m->rows[static_cast<size_t>(nItem)].data) : 0;
}
// Text is written first, and if that fails nothing else changes. Null pszText leaves the text
// alone even with LVIF_TEXT set.
BOOL CListCtrl::SetItem(const LVITEM* pItem) {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || !pItem || !m->valid(pItem->iItem)) return FALSE;
  if ((pItem->mask & LVIF_TEXT) && pItem->pszText && !m->setText(pItem->iItem, pItem->iSubItem, pItem->pszText)) return FALSE;
  // Data, image and state belong to the row and not to a cell, so for a subitem above 0 these mask
  // bits are ignored and the call still succeeds.
  if (pItem->iSubItem == 0) {
    if (pItem->mask & LVIF_PARAM) m->rows[static_cast<size_t>(pItem->iItem)].data = pItem->lParam;
    if (pItem->mask & LVIF_IMAGE) m->rows[static_cast<size_t>(pItem->iItem)].image = pItem->iImage;
    // State comes last because its result becomes the answer; data and image are already stored if
    // it fails.
    if (pItem->mask & LVIF_STATE) return m->setState(pItem->iItem, pItem->state, pItem->stateMask) ? TRUE : FALSE;
  }
  return TRUE;
}
// The caller sets iItem, iSubItem, mask and, for state, stateMask before the call. Data, image and
// state come from the row whatever iSubItem says; only the text depends on the subitem.
BOOL CListCtrl::GetItem(LVITEM* pItem) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || !pItem || !m->valid(pItem->iItem)) return FALSE;
  const auto& r = m->rows[static_cast<size_t>(pItem->iItem)];
  if ((pItem->mask & LVIF_TEXT) && pItem->pszText)
    copyText(m->getText(pItem->iItem, pItem->iSubItem), pItem->pszText, pItem->cchTextMax);
  if (pItem->mask & LVIF_PARAM) pItem->lParam = r.data;
  if (pItem->mask & LVIF_IMAGE) pItem->iImage = r.image;
  if (pItem->mask & LVIF_STATE) pItem->state = r.state & pItem->stateMask;
  return TRUE;
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->setState(nItem, nState, nMask)) ? TRUE : FALSE;
}
BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem) {
  return pItem ? SetItemState(nItem, pItem->state, pItem->stateMask) : FALSE;
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? m->getState(nItem, nMask) : 0;
}
UINT CListCtrl::GetSelectedCount() const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? static_cast<UINT>(m->selectedCount()) : 0;
}
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? m->nextItem(nItem, static_cast<UINT>(nFlags)) : -1;
}
// A POSITION here is the row index plus 1, because row 0 would otherwise look like the null that
// ends the iteration.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int i = GetNextItem(-1, LVNI_SELECTED);
  return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(i) + 1);
}
// Answers the row held in pos and moves pos on to the next selected one. With rows 0 and 3
// selected, pos starts as 1; the first call answers 0 and sets pos to 4, the second answers 3 and
// sets it to null. Since pos is a plain index found in advance, inserting, deleting or deselecting
// rows inside the loop can leave it pointing at the wrong row. Call it only while pos isn't null.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  int i = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
  int n = GetNextItem(i, LVNI_SELECTED);
  pos = n < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(n) + 1);
  return i;
}
int CListCtrl::GetSelectionMark() const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? m->selectionMark : -1;
}
// The index is stored without a range check, so -1 can be used to clear the mark. The answer is
// the previous mark.
int CListCtrl::SetSelectionMark(int iIndex) {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m) return -1;
  int old = m->selectionMark;
  m->selectionMark = iIndex;
  return old;
}
DWORD CListCtrl::GetExtendedStyle() const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return m ? m->extStyle : 0;
}
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m) return 0;
  DWORD old = m->extStyle;
  m->extStyle = dwNewStyle;
  return old;
}
// Nothing is scrolled; the answer only tells whether the row exists.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL) {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->valid(nItem)) ? TRUE : FALSE;
}
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && pFindInfo) ? m->find(*pFindInfo, nStart) : -1;
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || !lpRect || !m->valid(nItem)) return FALSE;
  *lpRect = m->itemRect(nItem);
  return TRUE;
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m) {
    if (pFlags) *pFlags = LVHT_NOWHERE;
    return -1;
  }
  return m->hitTest(pt, pFlags);
}
// Delegates to the point overload, which fills in the flags. The subitem is reported as 0
// whichever column the point is in.
int CListCtrl::HitTest(LVHITTESTINFO* p) const {
  if (!p) return -1;
  p->iItem = HitTest(CPoint(p->pt), &p->flags);
  p->iSubItem = 0;
  return p->iItem;
}
// Null when there is no list model or the model doesn't start an edit. The cast to CEdit isn't
// checked at run time, so the wrapper FromHandle gives for the edit window must really be a CEdit.
CEdit* CListCtrl::EditLabel(int nItem) {
  auto* m = modelOf<ListModel>(m_hWnd);
  HWND e = m ? m->beginEdit(nItem) : nullptr;
  return e ? static_cast<CEdit*>(CWnd::FromHandle(e)) : nullptr;
}
CEdit* CListCtrl::GetEditControl() const {
  auto* m = modelOf<ListModel>(m_hWnd);
  return (m && m->editHwnd) ? static_cast<CEdit*>(CWnd::FromHandle(m->editHwnd)) : nullptr;
}
// A negative `editing` means that no label is being edited. Passing null to endEdit drops the
// typed text.
BOOL CListCtrl::CancelEditLabel() {
  auto* m = modelOf<ListModel>(m_hWnd);
  if (!m || m->editing < 0) return FALSE;
  m->endEdit(nullptr);
  return TRUE;
}

// ====================================================================== CTreeCtrl
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
// A node found here implies that m isn't null either, so callers that have tested the node may go
// on to use the model.
TreeModel::Node* nodeOf(TreeModel* m, HTREEITEM h) { return m ? m->node(h) : nullptr; }
}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return createControl(*this, L"SysTreeView32", L"", dwStyle, rect, pParentWnd, nID);
}
HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT s) {
  if (!s) return nullptr;
  const TVITEM& it = s->item;
  return InsertItem(it.mask, it.pszText, it.iImage, it.iSelectedImage, it.state, it.stateMask, it.lParam, s->hParent,
                    s->hInsertAfter);
}
// Unlike in the list control, state and mask go to the model as two values; both are 0 without
// TVIF_STATE. A null answer means the window has no tree model, in which case nothing was
// inserted.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m) return nullptr;
  std::wstring text = ((nMask & TVIF_TEXT) && lpszItem && lpszItem != LPSTR_TEXTCALLBACK) ? lpszItem : L"";
  TreeModel::Node* n = m->insert(hParent, hInsertAfter, text, (nMask & TVIF_PARAM) ? lParam : 0,
                                 (nMask & TVIF_STATE) ? nState : 0, (nMask & TVIF_STATE) ? nStateMask : 0,
                                 (nMask & TVIF_IMAGE) ? nImage : 0, (nMask & TVIF_SELECTEDIMAGE) ? nSelectedImage : 0);
  return TreeModel::handle(n);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                    hInsertAfter);
}
// For the model's remove, null means the entire tree. Root and null handles ask for that on
// purpose, but a handle that no longer resolves must stop here; passing its null node on would
// empty the control.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m) return FALSE;
  if (hItem == TVI_ROOT || hItem == nullptr) return m->remove(nullptr) ? TRUE : FALSE;
  TreeModel::Node* n = m->node(hItem);
  return (n && m->remove(n)) ? TRUE : FALSE;
}
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
UINT CTreeCtrl::GetCount() const {
  auto* m = modelOf<TreeModel>(m_hWnd);
  return m ? static_cast<UINT>(m->count()) : 0;
}
// Counts the whole rows that fit into the window height, not the items present: a height of two
// and a half rows answers 2, even for an empty tree. A negative height counts as 0.
UINT CTreeCtrl::GetVisibleCount() const {
  Window* w = window();
  return w ? static_cast<UINT>(std::max<int>(w->rect.Height(), 0) / kRowHeight) : 0;
}
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m) return nullptr;
  TreeModel::Node* n = m->node(hItem);
  // A handle that matches no node is an error only for codes that start from an item. The root,
  // caret and first or last visible queries don't depend on it, and the child of TVI_ROOT is a
  // valid way to ask for the top level, so these go on with a null node.
  if (hItem && !n && nCode != TVGN_ROOT && nCode != TVGN_CARET && nCode != TVGN_FIRSTVISIBLE &&
      nCode != TVGN_LASTVISIBLE && !(nCode == TVGN_CHILD && hItem == TVI_ROOT))
    return nullptr;
  return TreeModel::handle(m->next(n, nCode));
}
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
// The null test is needed because GetNextItem lets a null handle through to the model. Without it,
// asking for the child of nothing would be treated as a query on the tree itself. The sibling,
// parent and visible-item helpers guard against null in the same way.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
  if (!hItem) return nullptr;
  return GetNextItem(hItem, TVGN_CHILD);
}
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return hItem ? GetNextItem(hItem, TVGN_NEXT) : nullptr; }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const {
  return hItem ? GetNextItem(hItem, TVGN_PREVIOUS) : nullptr;
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return hItem ? GetNextItem(hItem, TVGN_PARENT) : nullptr; }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const {
  return hItem ? GetNextItem(hItem, TVGN_NEXTVISIBLE) : nullptr;
}
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const {
  return hItem ? GetNextItem(hItem, TVGN_PREVIOUSVISIBLE) : nullptr;
}
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, hItem);
  return (n && m->hasChildren(n)) ? TRUE : FALSE;
}
// Making an item the first visible one is reduced to EnsureVisible, which opens its ancestors
// without scrolling. Codes other than these three answer FALSE.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) {
  if (nCode == TVGN_CARET) return SelectItem(hItem);
  if (nCode == TVGN_FIRSTVISIBLE) return EnsureVisible(hItem);
  if (nCode == TVGN_DROPHILITE) return SelectDropTarget(hItem);
  return FALSE;
}
// A null handle clears the selection. An unknown handle is refused instead, since its null node
// would otherwise clear the selection by accident. TVC_UNKNOWN marks the change as made neither by
// mouse nor by keyboard.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m) return FALSE;
  TreeModel::Node* n = m->node(hItem);
  if (hItem && !n) return FALSE;
  return m->select(n, TVC_UNKNOWN) ? TRUE : FALSE;
}
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, hItem);
  return (n && m->expand(n, nCode)) ? TRUE : FALSE;
}
// Opens every ancestor so that no collapsed parent hides the item; the item's own expansion is
// unchanged. The state bits are set directly and not through the model's expand, so whatever
// expand does besides is skipped. TVIS_EXPANDEDONCE goes with them to record that the node has
// been open.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, hItem);
  if (!n) return FALSE;
  for (TreeModel::Node* a = n->parent; a; a = a->parent) a->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  return TRUE;
}
// A null handle or TVI_ROOT sorts the top-level items, which the model knows as the children of a
// null node. An unknown handle fails instead of sorting that level.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m) return FALSE;
  if (hItem == nullptr || hItem == TVI_ROOT) {
    m->sortChildren(nullptr);
    return TRUE;
  }
  TreeModel::Node* n = m->node(hItem);
  if (!n) return FALSE;
  m->sortChildren(n);
  return TRUE;
}
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  return n ? CString(n->text) : CString();
}
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  if (!n) return FALSE;
  n->text = lpszItem ? lpszItem : L"";
  return TRUE;
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  return n ? static_cast<DWORD_PTR>(n->data) : 0;
}
BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  if (!n) return FALSE;
  n->data = static_cast<LPARAM>(dwData);
  return TRUE;
}
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  return n ? (n->state & nStateMask) : 0;
}
// Selection and expansion go through the model, so that the caret and the tree stay consistent
// with the bits; the remaining bits are written straight into the node.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, hItem);
  if (!n) return FALSE;
  // Selecting and expanding may lead to the node being removed, which would leave n dangling. The
  // key is saved while n is valid and serves as the handle to look the node up again after each of
  // these steps; if it's gone, the call answers FALSE.
  UINT_PTR key = n->key;
  // Clearing the bit matters only on the caret item, where it removes the selection; on other
  // nodes it does nothing.
  if (nStateMask & TVIS_SELECTED) {
    // Selection through the state is the caret's business.
    if (nState & TVIS_SELECTED) m->select(n, TVC_UNKNOWN);
    else if (m->caret == n) m->select(nullptr, TVC_UNKNOWN);
    n = m->node(reinterpret_cast<HTREEITEM>(key));
    if (!n) return FALSE;
  }
  if (nStateMask & TVIS_EXPANDED) {
    m->expand(n, (nState & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
    n = m->node(reinterpret_cast<HTREEITEM>(key));
    if (!n) return FALSE;
  }
  // Selection and expansion are taken out of the mask so that this write can't undo what the model
  // decided. With mask TVIS_SELECTED | TVIS_BOLD, only the bold bit is copied from nState and all
  // other bits keep their value.
  UINT rest = nStateMask & ~(TVIS_SELECTED | TVIS_EXPANDED);
  n->state = (n->state & ~rest) | (nState & rest);
  return TRUE;
}
BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  if (!n) return FALSE;
  nImage = n->image;
  nSelectedImage = n->selectedImage;
  return TRUE;
}
BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), hItem);
  if (!n) return FALSE;
  n->image = nImage;
  n->selectedImage = nSelectedImage;
  return TRUE;
}
BOOL CTreeCtrl::GetItem(TVITEM* p) const {
  if (!p) return FALSE;
  TreeModel::Node* n = nodeOf(modelOf<TreeModel>(m_hWnd), p->hItem);
  if (!n) return FALSE;
  if ((p->mask & TVIF_TEXT) && p->pszText) copyText(n->text, p->pszText, p->cchTextMax);
  if (p->mask & TVIF_PARAM) p->lParam = n->data;
  if (p->mask & TVIF_STATE) p->state = n->state & p->stateMask;
  if (p->mask & TVIF_IMAGE) p->iImage = n->image;
  if (p->mask & TVIF_SELECTEDIMAGE) p->iSelectedImage = n->selectedImage;
  // A negative cChildren means that no count was set explicitly, so the answer comes from the
  // actual children: 1 if there are any, 0 if not. An explicit value wins, which lets a node
  // announce children before they are inserted.
  if (p->mask & TVIF_CHILDREN) p->cChildren = n->cChildren >= 0 ? n->cChildren : (n->children.empty() ? 0 : 1);
  return TRUE;
}
BOOL CTreeCtrl::SetItem(TVITEM* p) {
  if (!p) return FALSE;
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, p->hItem);
  if (!n) return FALSE;
  // The callback marker isn't readable text, so it leaves the current label in place, as a null
  // pointer does.
  if ((p->mask & TVIF_TEXT) && p->pszText && p->pszText != LPSTR_TEXTCALLBACK) n->text = p->pszText;
  if (p->mask & TVIF_PARAM) n->data = p->lParam;
  if (p->mask & TVIF_IMAGE) n->image = p->iImage;
  if (p->mask & TVIF_SELECTEDIMAGE) n->selectedImage = p->iSelectedImage;
  if (p->mask & TVIF_CHILDREN) n->cChildren = p->cChildren;
  // State has to come last: SetItemState can select or expand and so may remove the node, after
  // which n must not be used. Its result becomes the answer, while the fields above are already
  // stored.
  if (p->mask & TVIF_STATE) return SetItemState(p->hItem, p->state, p->stateMask);
  return TRUE;
}
// The rectangle is built in a local first, so the caller's one is unchanged when the model can't
// give a position for the item.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, hItem);
  if (!n || !lpRect) return FALSE;
  CRect r;
  if (!m->itemRect(n, bTextOnly != FALSE, r)) return FALSE;
  *lpRect = r;
  return TRUE;
}
// Sets the flags even without a model, so a caller that reads them after a null answer doesn't see
// an uninitialised value.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m) {
    if (pFlags) *pFlags = TVHT_NOWHERE;
    return nullptr;
  }
  return TreeModel::handle(m->hitTest(pt, pFlags));
}
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* p) const {
  if (!p) return nullptr;
  p->hItem = HitTest(CPoint(p->pt), &p->flags);
  return p->hItem;
}
CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  TreeModel::Node* n = nodeOf(m, hItem);
  HWND e = n ? m->beginEdit(n) : nullptr;
  return e ? static_cast<CEdit*>(CWnd::FromHandle(e)) : nullptr;
}
CEdit* CTreeCtrl::GetEditControl() const {
  auto* m = modelOf<TreeModel>(m_hWnd);
  return (m && m->editHwnd) ? static_cast<CEdit*>(CWnd::FromHandle(m->editHwnd)) : nullptr;
}
// Ends the edit by dropping the text (null to endEdit) or by offering it to the model. A cancel
// passes on the model's result; the saving path answers TRUE whatever endEdit returns. FALSE also
// means that no edit was in progress.
BOOL CTreeCtrl::EndEditLabelNow(BOOL fCancelWithoutSave) {
  auto* m = modelOf<TreeModel>(m_hWnd);
  if (!m || !m->editing) return FALSE;
  if (fCancelWithoutSave) return m->endEdit(nullptr) ? TRUE : FALSE;
  // The text is copied out of the edit window before endEdit runs, so the pointer passed stays
  // valid even if that window is destroyed while the edit ends.
  std::wstring t;
  if (Window* e = findWindow(m->editHwnd)) t = e->text;
  m->endEdit(&t);
  return TRUE;
}
