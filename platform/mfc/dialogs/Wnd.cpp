#include "mfc/dialogs/Wnd.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "mfc/dialogs/Controls.h"
#include "mfc/dialogs/DataExchange.h"
#include "mfc/dialogs/Driver.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

namespace tarvel::ui {

namespace {

struct Table {
  std::map<UINT_PTR, std::unique_ptr<Window>> windows;
  UINT_PTR next = 0x1000;
  HWND focus = nullptr;
  HWND active = nullptr;
  POINT cursor{-1, -1};
  std::vector<MSG> posted;
  std::vector<MSG> current;           // messages being handled, innermost last
  std::vector<LRESULT> notifyDefault; // the answer of WM_NOTIFY nobody handles
};

// Never destroyed: windows of objects with static storage may be destroyed
// after every other static of this library is gone.
Table& table() {
  static Table* t = new Table;
  return *t;
}

CPoint screenOrigin(const Window* w) {
  CPoint p(0, 0);
  for (; w; w = w->parent) p.Offset(w->rect.left, w->rect.top);
  return p;
}

bool sameClass(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

void notifyFocus(Window& w, bool gained) {
  if (sameClass(w.className, L"Edit")) notifyParentCommand(w, gained ? EN_SETFOCUS : EN_KILLFOCUS);
  else if (sameClass(w.className, L"ComboBox")) notifyParentCommand(w, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

void finalize(Window* w) {
  Table& t = table();
  std::vector<Window*> left = w->children;  // children a handler kept alive go with it
  for (Window* c : left) finalize(c);
  if (t.focus == w->hwnd) t.focus = nullptr;
  if (t.active == w->hwnd) t.active = nullptr;
  if (w->parent) {
    auto& sib = w->parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
  }
  CWnd* owner = w->owner;
  w->owner = nullptr;
  if (w->wrapper) w->wrapper->m_hWnd = nullptr;
  HWND h = w->hwnd;
  if (owner) owner->m_hWnd = nullptr;
  t.windows.erase(reinterpret_cast<UINT_PTR>(h));  // destroys the record (model, wrapper)
  if (owner) owner->PostNcDestroy();               // may delete the object
}

void destroyTree(Window* w) {
  if (w->destroying) return;
  w->destroying = true;
  HWND h = w->hwnd;
  if (!w->parent && w->dialogMode && w->announced) recordDialog(*w, L"destroyed");
  sendMessage(*w, WM_DESTROY, 0, 0);
  if (!findWindow(h)) return;
  std::vector<HWND> kids;
  for (Window* c : w->children) kids.push_back(c->hwnd);
  for (HWND k : kids)
    if (Window* c = findWindow(k)) destroyTree(c);
  sendMessage(*w, WM_NCDESTROY, 0, 0);
  if (Window* still = findWindow(h)) finalize(still);
}

}  // namespace

bool Window::reachable() const {
  for (const Window* w = this; w; w = w->parent)
    if (!w->visible() || !w->enabled()) return false;
  return true;
}

Window* Window::top() {
  Window* w = this;
  while (w->parent) w = w->parent;
  return w;
}

std::wstring Window::label() const {
  std::wstring s = std::to_wstring(id);
  if (!symbol.empty()) s += L" " + symbol;
  return s;
}

Window* findWindow(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& ws = table().windows;
  auto it = ws.find(reinterpret_cast<UINT_PTR>(hwnd));
  return it == ws.end() ? nullptr : it->second.get();
}

Window* createWindow(const std::wstring& className, const std::wstring& text, DWORD style, DWORD exStyle,
                     const CRect& rect, Window* parent, int id) {
  Table& t = table();
  auto w = std::make_unique<Window>();
  w->hwnd = reinterpret_cast<HWND>(t.next);
  t.next += 0x10;
  w->className = className;
  w->text = text;
  w->style = style;
  w->exStyle = exStyle;
  w->rect = rect;
  w->parent = parent;
  w->id = id;
  Window* raw = w.get();
  w->model = makeModel(raw);
  t.windows.emplace(reinterpret_cast<UINT_PTR>(raw->hwnd), std::move(w));
  if (parent) parent->children.push_back(raw);
  return raw;
}

std::vector<Window*> topLevelWindows() {
  std::vector<Window*> out;
  for (auto& [k, w] : table().windows)
    if (!w->parent && !w->destroying) out.push_back(w.get());
  return out;  // handles grow, so the map's order is creation order
}

size_t windowCount() { return table().windows.size(); }

Window* findChild(Window* parent, int id) {
  if (!parent) return nullptr;
  for (Window* c : parent->children)
    if (c->id == id && !c->destroying) return c;
  return nullptr;
}

LRESULT classProcedure(Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* combo = dynamic_cast<ComboModel*>(w.model.get());
  bool dialog = w.className == L"#32770";
  switch (msg) {
    case WM_SETTEXT: {
      std::wstring s = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
      if (combo) return combo->setText(s);
      w.text = s;
      return TRUE;
    }
    case WM_GETTEXT: {
      std::wstring s = combo ? combo->text() : w.text;
      auto* buf = reinterpret_cast<LPWSTR>(lParam);
      size_t cap = static_cast<size_t>(wParam);
      if (!buf || cap == 0) return 0;
      size_t n = std::min(cap - 1, s.size());
      std::copy(s.begin(), s.begin() + n, buf);
      buf[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(combo ? combo->text().size() : w.text.size());
    case WM_CLOSE:
      if (dialog) {
        Window* cancel = findChild(&w, IDCANCEL);
        sendMessage(w, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(cancel ? cancel->hwnd : nullptr));
      } else {
        DestroyWindow(w.hwnd);
      }
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) sendMessage(w, WM_CLOSE, 0, 0);
      return 0;
    case DM_GETDEFID:
      return w.defaultId ? MAKELRESULT(w.defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID: {
      int id = static_cast<int>(wParam);
      if (Window* old = findChild(&w, w.defaultId))
        if ((old->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && old->className == L"Button")
          old->style = (old->style & ~BS_TYPEMASK) | BS_PUSHBUTTON;
      if (Window* now = findChild(&w, id))
        if ((now->style & BS_TYPEMASK) == BS_PUSHBUTTON && now->className == L"Button")
          now->style = (now->style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON;
      w.defaultId = id;
      return TRUE;
    }
    case WM_INITDIALOG:
      return TRUE;
    case WM_NOTIFY:
      return table().notifyDefault.empty() ? 0 : table().notifyDefault.back();
    default:
      return 0;
  }
}

LRESULT sendMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  Table& t = table();
  if (!w.owner) return classProcedure(w, msg, wParam, lParam);
  CWnd* owner = w.owner;
  MSG m{w.hwnd, msg, wParam, lParam, GetTickCount(), t.cursor};
  struct CurrentMessage {
    Table& t;
    ~CurrentMessage() { t.current.pop_back(); }
  } current{t};
  t.current.push_back(m);
  try {
    return owner->WindowProc(msg, wParam, lParam);
  } catch (CException* e) {
    // As the class library's window procedure does: the exception ends the
    // message and is reported (a user exception silently); the window lives on.
    bool user = e->IsKindOf(RUNTIME_CLASS(CUserException));
    std::wstring text = e->GetErrorText().str();
    e->Delete();
    reportDialog(L"A message handler raised an exception" + (text.empty() ? std::wstring() : L": " + text) +
                 L"; the message was ended");
    if (!user) AfxMessageBox(text.empty() ? L"Internal application error." : text.c_str(), MB_ICONEXCLAMATION);
    return 0;
  }
}

void notifyParentCommand(Window& control, UINT code) {
  Window* p = control.parent;
  if (!p) return;
  sendMessage(*p, WM_COMMAND, MAKEWPARAM(control.id, code), reinterpret_cast<LPARAM>(control.hwnd));
}

LRESULT notifyParentWithDefault(Window& control, NMHDR& nm, UINT code, LRESULT def) {
  nm.hwndFrom = control.hwnd;
  nm.idFrom = static_cast<UINT_PTR>(control.id);
  nm.code = code;
  Window* p = control.parent;
  if (!p) return def;
  Table& t = table();
  t.notifyDefault.push_back(def);
  LRESULT r = sendMessage(*p, WM_NOTIFY, static_cast<WPARAM>(control.id), reinterpret_cast<LPARAM>(&nm));
  t.notifyDefault.pop_back();
  return r;
}

LRESULT notifyParent(Window& control, NMHDR& nm, UINT code) { return notifyParentWithDefault(control, nm, code, 0); }

void pumpPostedMessages() {
  Table& t = table();
  while (!t.posted.empty()) {
    MSG m = t.posted.front();
    t.posted.erase(t.posted.begin());
    if (Window* w = findWindow(m.hwnd)) sendMessage(*w, m.message, m.wParam, m.lParam);
  }
}

CRect dialogUnitsToPixels(int x, int y, int cx, int cy) {
  int l = x * 6 / 4, tp = y * 13 / 8;
  return CRect(l, tp, l + cx * 6 / 4, tp + cy * 13 / 8);
}

LRESULT currentNotifyDefault() { return table().notifyDefault.empty() ? 0 : table().notifyDefault.back(); }

void setFocusWindow(HWND h) {
  Table& t = table();
  if (t.focus == h) return;
  HWND old = t.focus;
  t.focus = h;
  if (Window* o = findWindow(old)) {
    sendMessage(*o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    if (Window* o2 = findWindow(old)) notifyFocus(*o2, false);
  }
  if (Window* n = findWindow(h)) {
    sendMessage(*n, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    if (Window* n2 = findWindow(h)) notifyFocus(*n2, true);
  }
}

void setCursorPoint(POINT p) { table().cursor = p; }
POINT cursorPoint() { return table().cursor; }
void postMessage(const MSG& m) { table().posted.push_back(m); }

bool isStandardClass(const std::wstring& name) {
  static const wchar_t* kStd[] = {L"#32770", L"Button", L"Edit", L"Static", L"ComboBox", L"SysListView32",
                                  L"SysTreeView32", L"ListBox", L"msctls_updown32"};
  for (auto* s : kStd)
    if (sameClass(name, s)) return true;
  return false;
}

std::wstring canonicalClass(const std::wstring& name) {
  static const wchar_t* kStd[] = {L"#32770", L"Button", L"Edit", L"Static", L"ComboBox", L"SysListView32",
                                  L"SysTreeView32", L"ListBox", L"msctls_updown32"};
  for (auto* s : kStd)
    if (sameClass(name, s)) return s;
  return name;
}

bool preTranslate(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND target = w.hwnd;
  std::vector<HWND> chain;
  for (Window* x = &w; x; x = x->parent) chain.push_back(x->hwnd);
  for (HWND h : chain) {
    Window* x = findWindow(h);
    if (!x || !x->owner) continue;
    MSG m{target, message, wParam, lParam, GetTickCount(), table().cursor};
    if (x->owner->PreTranslateMessage(&m)) return true;
  }
  return false;
}

bool isRegisteredClass(const std::wstring& name) {
  if (isStandardClass(name)) return true;
  for (const auto& rec : tarvel::registeredWindowClasses())
    if (sameClass(rec.name, name)) return true;
  return false;
}

}  // namespace tarvel::ui

using namespace tarvel::ui;

// ====================================================================== CCmdTarget
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
      if (e->nMessage != nMessage) continue;
      if (nMessage == WM_COMMAND || nMessage == WM_NOTIFY) {
        if (e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
      } else {
        return e;
      }
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*) {
  // Every matching entry in map order; an _EX handler answering FALSE passes it on.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
      if (e->nMessage != WM_COMMAND || e->nCode != static_cast<UINT>(nCode) || nID < e->nID || nID > e->nLastID)
        continue;
      LRESULT r = 0;
      tarvel::msgmap::Call c{WM_COMMAND, MAKEWPARAM(nID, nCode), 0, &r};
      if (e->pfn(this, c)) return TRUE;
    }
  }
  return FALSE;
}

// ====================================================================== CWnd
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (Window* w = window()) {
    // The derived parts of this object are gone: the window is destroyed
    // without calling into them.
    if (w->owner == this) w->owner = nullptr;
    m_hWnd = nullptr;
    destroyTree(w);
  }
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  Window* w = findWindow(hWnd);
  if (!w) return nullptr;
  if (w->owner) return w->owner;
  if (!w->wrapper) {
    w->wrapper = makeWrapper(w->className);
    w->wrapper->m_hWnd = hWnd;
  }
  return w->wrapper.get();
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  Window* w = findWindow(hWnd);
  return w ? w->owner : nullptr;
}

void CWnd::attachNew(Window* w) {
  w->owner = this;
  m_hWnd = w->hwnd;
}

BOOL CWnd::Attach(HWND hWndNew) {
  Window* w = findWindow(hWndNew);
  if (!w || m_hWnd || w->owner) return FALSE;
  attachNew(w);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (Window* w = window())
    if (w->owner == this) w->owner = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) { return Attach(hWnd); }

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  if (!pParent) return FALSE;
  Window* c = findChild(pParent->window(), static_cast<int>(nID));
  return c ? SubclassWindow(c->hwnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*) {
  std::wstring cls = lpszClassName ? lpszClassName : L"";
  if (m_hWnd || cls.empty() || !isRegisteredClass(cls)) {
    reportDialog(L"cannot create a window of class \"" + cls + L"\"" +
                 (m_hWnd ? L": the object already has a window" : L": the class is not registered"));
    return FALSE;
  }
  Window* parent = pParentWnd ? pParentWnd->window() : nullptr;
  if ((dwStyle & WS_CHILD) && !parent) return FALSE;
  Window* w = createWindow(canonicalClass(cls), lpszWindowName ? lpszWindowName : L"", dwStyle, 0, CRect(rect),
                           parent, static_cast<int>(nID));
  attachNew(w);
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  Window* w = window();
  if (!w) return FALSE;
  destroyTree(w);
  return TRUE;
}

DWORD CWnd::GetStyle() const {
  Window* w = window();
  return w ? w->style : 0;
}
DWORD CWnd::GetExStyle() const {
  Window* w = window();
  return w ? w->exStyle : 0;
}
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
  Window* w = window();
  if (!w) return FALSE;
  DWORD s = (w->style & ~dwRemove) | dwAdd;
  if (s == w->style) return FALSE;
  w->style = s;
  return TRUE;
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
  Window* w = window();
  if (!w) return FALSE;
  DWORD s = (w->exStyle & ~dwRemove) | dwAdd;
  if (s == w->exStyle) return FALSE;
  w->exStyle = s;
  return TRUE;
}
int CWnd::GetDlgCtrlID() const {
  Window* w = window();
  return w ? w->id : 0;
}
int CWnd::SetDlgCtrlID(int nID) {
  Window* w = window();
  if (!w) return 0;
  int old = w->id;
  w->id = nID;
  return old;
}
CWnd* CWnd::GetParent() const {
  Window* w = window();
  return (w && w->parent) ? FromHandle(w->parent->hwnd) : nullptr;
}
CWnd* CWnd::GetTopLevelParent() const {
  Window* w = window();
  return w ? FromHandle(w->top()->hwnd) : nullptr;
}
CWnd* CWnd::GetDlgItem(int nID) const {
  Window* c = findChild(window(), nID);
  return c ? FromHandle(c->hwnd) : nullptr;
}
void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
  Window* c = findChild(window(), nID);
  if (phWnd) *phWnd = c ? c->hwnd : nullptr;
}

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowTextW(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const {
  Window* w = window();
  if (!w) {
    rString.Empty();
    return;
  }
  LRESULT n = sendMessage(*w, WM_GETTEXTLENGTH, 0, 0);
  std::vector<wchar_t> buf(static_cast<size_t>(n) + 1, 0);
  if (Window* again = window()) sendMessage(*again, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
  rString = buf.data();
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
  if (Window* c = findChild(window(), nID)) ::SetWindowTextW(c->hwnd, lpszString);
}
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
  Window* c = findChild(window(), nID);
  if (!c) {
    if (lpStr && nMaxCount > 0) lpStr[0] = 0;
    return 0;
  }
  return ::GetWindowTextW(c->hwnd, lpStr, nMaxCount);
}
int CWnd::GetDlgItemText(int nID, CString& rString) const {
  Window* c = findChild(window(), nID);
  if (!c) {
    rString.Empty();
    return 0;
  }
  FromHandle(c->hwnd)->GetWindowText(rString);
  return rString.GetLength();
}
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
  CString s;
  long long v = 0;
  bool ok = findChild(window(), nID) != nullptr;
  if (ok) {
    GetDlgItemText(nID, s);
    ok = parseFrameworkInt(s.str(), v) && (bSigned ? (v >= INT32_MIN && v <= INT32_MAX) : (v >= 0 && v <= UINT32_MAX));
  }
  if (lpTrans) *lpTrans = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(v) : 0;
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
  std::wstring s = bSigned ? std::to_wstring(static_cast<int>(nValue)) : std::to_wstring(nValue);
  SetDlgItemText(nID, s.c_str());
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  Window* w = window();
  if (!w) return;
  for (Window* c : w->children)
    if (c->id >= nIDFirstButton && c->id <= nIDLastButton)
      if (auto* b = dynamic_cast<ButtonModel*>(c->model.get())) b->check = c->id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED;
}
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
  Window* w = window();
  if (!w) return 0;
  for (Window* c : w->children)
    if (c->id >= nIDFirstButton && c->id <= nIDLastButton)
      if (auto* b = dynamic_cast<ButtonModel*>(c->model.get()))
        if (b->kind() == ButtonModel::Radio && b->check == BST_CHECKED) return c->id;
  return 0;
}

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* PASCAL CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* PASCAL CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
  if (!lpRect) return;
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const {
  if (!lpRect) return;
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL) {
  if (Window* w = window()) w->rect = CRect(x, y, x + nWidth, y + nHeight);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect) MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
  Window* w = window();
  if (!w) return FALSE;
  CRect r = w->rect;
  if (!(nFlags & SWP_NOMOVE)) r.MoveToXY(x, y);
  if (!(nFlags & SWP_NOSIZE)) {
    r.right = r.left + cx;
    r.bottom = r.top + cy;
  }
  w->rect = r;
  if (nFlags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
  if (nFlags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  Window* w = window();
  if (!w) return;
  CRect area(0, 0, 1920, 1080);
  Window* around = pAlternateOwner ? pAlternateOwner->window() : nullptr;
  if (around) {
    CPoint o = screenOrigin(around);
    area = CRect(o.x, o.y, o.x + around->rect.Width(), o.y + around->rect.Height());
  }
  int cx = w->rect.Width(), cy = w->rect.Height();
  int x = area.left + (area.Width() - cx) / 2, y = area.top + (area.Height() - cy) / 2;
  if (w->parent) {
    CPoint po = screenOrigin(w->parent);
    x -= po.x;
    y -= po.y;
  }
  w->rect = CRect(x, y, x + cx, y + cy);
}
void CWnd::Invalidate(BOOL) {
  if (Window* w = window()) w->invalidated = true;
}
void CWnd::InvalidateRect(LPCRECT, BOOL bErase) { Invalidate(bErase); }
BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT) {
  Invalidate();
  return window() != nullptr;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
  return showMessageBox(m_hWnd, lpszText ? lpszText : L"", lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = window();
  return w ? sendMessage(*w, message, wParam, lParam) : 0;
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  if (!window()) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return dx.m_bFailed ? FALSE : TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) {
      *pResult = 1;
      return TRUE;
    }
    return FALSE;
  }
  if (message == WM_NOTIFY) {
    LRESULT r = currentNotifyDefault();
    if (lParam && OnNotify(wParam, lParam, &r)) {
      *pResult = r;
      return TRUE;
    }
    return FALSE;
  }
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0);
  if (!e) return FALSE;
  LRESULT r = 0;
  tarvel::msgmap::Call c{message, wParam, lParam, &r};
  e->pfn(this, c);
  *pResult = r;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = window();
  return w ? classProcedure(*w, message, wParam, lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  return OnCmdMsg(LOWORD(wParam), static_cast<int>(static_cast<SHORT>(HIWORD(wParam))), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  UINT id = static_cast<UINT>(nm->idFrom);
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
      if (e->nMessage != WM_NOTIFY || e->nCode != nm->code || id < e->nID || id > e->nLastID) continue;
      tarvel::msgmap::Call c{WM_NOTIFY, static_cast<WPARAM>(id), lParam, pResult};
      if (e->pfn(this, c)) return TRUE;
    }
  }
  return FALSE;
}

LRESULT CWnd::Default() {
  auto& cur = table().current;
  if (cur.empty()) return 0;
  MSG m = cur.back();
  return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage() {
  auto& cur = table().current;
  return cur.empty() ? nullptr : &cur.back();
}

void CWnd::OnNcDestroy() { Default(); }

LPCTSTR AFXAPI AfxGetAppName() {
  AFX_MODULE_STATE* s = AfxGetModuleState();
  return (s && s->m_lpszCurrentAppName && *s->m_lpszCurrentAppName) ? s->m_lpszCurrentAppName : L"tarvel";
}

// ====================================================================== window calls
BOOL IsWindow(HWND hWnd) { return findWindow(hWnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hWnd) {
  Window* w = findWindow(hWnd);
  if (!w) return FALSE;
  for (; w; w = w->parent)
    if (!w->visible()) return FALSE;
  return TRUE;
}

BOOL IsWindowEnabled(HWND hWnd) {
  Window* w = findWindow(hWnd);
  return (w && w->enabled()) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
  Window* w = findWindow(hWnd);
  if (!w) return FALSE;
  BOOL wasDisabled = w->enabled() ? FALSE : TRUE;
  bool now = bEnable != FALSE;
  if (now == w->enabled()) return wasDisabled;
  if (now) w->style &= ~WS_DISABLED;
  else w->style |= WS_DISABLED;
  if (!now) {
    HWND f = ::GetFocus();
    for (Window* x = findWindow(f); x; x = x->parent)
      if (x == w) {
        setFocusWindow(nullptr);
        break;
      }
  }
  sendMessage(*w, WM_ENABLE, now ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  Window* w = findWindow(hWnd);
  if (!w) return FALSE;
  BOOL was = w->visible() ? TRUE : FALSE;
  bool show = nCmdShow != SW_HIDE;
  if (show == w->visible()) return was;
  if (show) w->style |= WS_VISIBLE;
  else w->style &= ~WS_VISIBLE;
  if (!show) {
    for (Window* x = findWindow(::GetFocus()); x; x = x->parent)
      if (x == w) {
        setFocusWindow(nullptr);
        break;
      }
  }
  sendMessage(*w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (Window* again = findWindow(hWnd)) {
    if (!again->parent && again->dialogMode) {
      if (show) raiseDialog(*again);
      if (again->announced) recordDialog(*again, show ? L"shown" : L"hidden");
    }
  }
  return was;
}

BOOL DestroyWindow(HWND hWnd) {
  Window* w = findWindow(hWnd);
  if (!w) return FALSE;
  destroyTree(w);
  return TRUE;
}

HWND GetParent(HWND hWnd) {
  Window* w = findWindow(hWnd);
  return (w && w->parent) ? w->parent->hwnd : nullptr;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
  Window* c = findChild(findWindow(hDlg), nIDDlgItem);
  return c ? c->hwnd : nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
  Window* w = findWindow(hWnd);
  return w ? w->id : 0;
}

int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  Window* w = findWindow(hWnd);
  if (!w) {
    if (lpString && nMaxCount > 0) lpString[0] = 0;
    return 0;
  }
  return static_cast<int>(sendMessage(*w, WM_GETTEXT, static_cast<WPARAM>(std::max(nMaxCount, 0)),
                                      reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLengthW(HWND hWnd) {
  Window* w = findWindow(hWnd);
  return w ? static_cast<int>(sendMessage(*w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  Window* w = findWindow(hWnd);
  if (!w) return FALSE;
  return sendMessage(*w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString ? lpString : L"")) != CB_ERR ? TRUE
                                                                                                       : FALSE;
}

LRESULT SendMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = findWindow(hWnd);
  return w ? sendMessage(*w, msg, wParam, lParam) : 0;
}

BOOL PostMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!findWindow(hWnd)) return FALSE;
  POINT p = cursorPoint();
  postMessage(MSG{hWnd, msg, wParam, lParam, GetTickCount(), p});
  return TRUE;
}

HWND GetFocus() {
  HWND f = table().focus;
  return findWindow(f) ? f : nullptr;
}

HWND SetFocus(HWND hWnd) {
  HWND old = GetFocus();
  if (hWnd && !findWindow(hWnd)) return nullptr;
  setFocusWindow(hWnd);
  return old;
}

HWND GetActiveWindow() {
  HWND a = table().active;
  return findWindow(a) ? a : nullptr;
}

HWND SetActiveWindow(HWND hWnd) {
  Window* w = findWindow(hWnd);
  if (!w) return nullptr;
  w = w->top();
  HWND old = GetActiveWindow();
  if (old == w->hwnd) return old;
  table().active = w->hwnd;
  if (Window* o = findWindow(old)) sendMessage(*o, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(w->hwnd));
  if (Window* n = findWindow(table().active)) sendMessage(*n, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  return old;
}

BOOL SetForegroundWindow(HWND hWnd) {
  if (!findWindow(hWnd)) return FALSE;
  SetActiveWindow(hWnd);
  return TRUE;
}

BOOL GetCursorPos(LPPOINT lpPoint) {
  if (!lpPoint) return FALSE;
  *lpPoint = cursorPoint();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  setCursorPoint(POINT{x, y});
  return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  Window* w = findWindow(hWnd);
  if (!w || !lpPoint) return FALSE;
  CPoint o = screenOrigin(w);
  lpPoint->x -= o.x;
  lpPoint->y -= o.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  Window* w = findWindow(hWnd);
  if (!w || !lpPoint) return FALSE;
  CPoint o = screenOrigin(w);
  lpPoint->x += o.x;
  lpPoint->y += o.y;
  return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
  Window* w = findWindow(hWnd);
  if (!w || !lpRect) return FALSE;
  *lpRect = CRect(0, 0, w->rect.Width(), w->rect.Height());
  return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
  Window* w = findWindow(hWnd);
  if (!w || !lpRect) return FALSE;
  CPoint o = screenOrigin(w);
  *lpRect = CRect(o.x, o.y, o.x + w->rect.Width(), o.y + w->rect.Height());
  return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT*, BOOL) {
  Window* w = findWindow(hWnd);
  if (!w) return FALSE;
  w->invalidated = true;
  return TRUE;
}

BOOL UpdateWindow(HWND hWnd) { return IsWindow(hWnd); }

BOOL IsDlgButtonChecked(HWND hDlg, int nIDButton) {
  Window* c = findChild(findWindow(hDlg), nIDButton);
  auto* b = c ? dynamic_cast<ButtonModel*>(c->model.get()) : nullptr;
  return b ? static_cast<BOOL>(b->check) : BST_UNCHECKED;
}

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
  Window* c = findChild(findWindow(hDlg), nIDButton);
  auto* b = c ? dynamic_cast<ButtonModel*>(c->model.get()) : nullptr;
  if (!b) return FALSE;
  b->check = static_cast<int>(uCheck);
  return TRUE;
}
