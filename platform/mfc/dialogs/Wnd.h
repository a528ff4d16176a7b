#pragma once
// CWnd: the class library's window object over the headless window model.
//
// The model: every window is a record (tarvel::ui::Window) in one process-wide
// table, named by its handle. The record holds what the system would hold for
// the window: class name, style, id, text, parent and children, place, and for
// the standard controls their state (a combo's items, a list's rows, a tree's
// nodes). A CWnd is attached to at most one record and a record has at most one
// permanent CWnd; FromHandle answers a wrapper object kept with the record for
// windows that nobody attached, so the usual `(CComboBox*)GetDlgItem(id)`
// works, since the control classes keep no state of their own.
//
// Messages: SendMessage calls the attached object's WindowProc (message map,
// then DefWindowProc, which gives the message to the window class's own
// procedure); a window without an attached object goes straight to its class
// procedure. Controls notify their parent with WM_COMMAND and WM_NOTIFY as the
// system's controls do: programmatic changes notify where the system's do
// (list-view item changes and deletions, tree selections and deletions), user
// actions (see Driver.h) notify as the user's would.
//
// Destroying a window sends WM_DESTROY to it and then to its children, then
// WM_NCDESTROY to the children and to it; the attached object is detached at
// WM_NCDESTROY and then gets PostNcDestroy. Destroying a CWnd object that still
// has a window destroys the window. Handles of destroyed windows are never
// reused.
//
// Geometry: dialog templates are in dialog units, converted with fixed base
// units (6 x 13 pixels, the usual 8-point dialog font): x * 6 / 4, y * 13 / 8.
// A top-level window's rectangle is in screen coordinates, a child's in its
// parent's client coordinates; client areas start at the window's top left.
#include <memory>
#include <string>
#include <vector>

#include "mfc/dialogs/MessageMap.h"

#ifndef afx_msg
#define afx_msg
#endif

class CWnd;
class CDataExchange;

namespace tarvel::ui {

class ControlModel;

// One window of the model.
struct Window {
  HWND hwnd = nullptr;
  std::wstring className;  // "#32770" for dialogs, "Button", "Edit", "Static", "ComboBox",
                           // "SysListView32", "SysTreeView32", or a registered custom class
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  std::wstring symbol;     // the template's symbolic name of the id, if any
  std::wstring text;
  Window* parent = nullptr;
  std::vector<Window*> children;  // in creation (tab) order
  CWnd* owner = nullptr;          // the attached permanent object
  std::unique_ptr<CWnd> wrapper;  // what FromHandle answers while nothing is attached
  CRect rect;                     // screen (top level) or parent client coordinates
  std::unique_ptr<ControlModel> model;
  UINT templateId = 0;            // dialogs: the template they were built from
  int defaultId = 0;              // dialogs: the default push button's id (0: none)
  int dialogMode = 0;             // dialogs: 1 modal, 2 modeless
  bool announced = false;         // dialogs: their opening is in the transcript, so
                                  // showing, hiding and destroying are recorded too
  bool destroying = false;
  bool invalidated = false;       // something asked for a repaint since the last snapshot

  bool visible() const { return (style & WS_VISIBLE) != 0; }
  bool enabled() const { return (style & WS_DISABLED) == 0; }
  // Visible and enabled, and so are all its ancestors.
  bool reachable() const;
  Window* top();  // the top-level window it belongs to
  std::wstring label() const;  // "207" or "207 IDC_EDIT_WK" for messages
};

// The record of a handle, or null when it names no live window.
Window* findWindow(HWND hwnd);
// A new window record (hidden unless WS_VISIBLE is in the style). The control
// model for the standard classes is made here. Null parent: a top-level window.
Window* createWindow(const std::wstring& className, const std::wstring& text, DWORD style, DWORD exStyle,
                     const CRect& rect, Window* parent, int id);
// Every live top-level window, oldest first.
std::vector<Window*> topLevelWindows();
// Number of live windows (tests check that nothing leaks).
size_t windowCount();
// The child of `parent` with that id (the first one in creation order).
Window* findChild(Window* parent, int id);
// The message a window class's own procedure gives (the standard controls'
// text, dialogs' close handling, default ids).
LRESULT classProcedure(Window& w, UINT msg, WPARAM wParam, LPARAM lParam);
// Sends a message to the window: to its attached object, else its class procedure.
LRESULT sendMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam);
// Sends WM_COMMAND with the control's id and the code to the control's parent.
void notifyParentCommand(Window& control, UINT code);
// Sends WM_NOTIFY with `nm` (whose header is filled here) to the control's parent
// and answers the handler's result (0 when nobody handled it).
LRESULT notifyParent(Window& control, NMHDR& nm, UINT code);
// The same, with `def` as the answer when no handler takes the notification
// (a handler that takes it starts from `def` too).
LRESULT notifyParentWithDefault(Window& control, NMHDR& nm, UINT code, LRESULT def);
// Delivers the posted messages (PostMessage) that are waiting.
void pumpPostedMessages();
// Pixels of a dialog-unit rectangle.
CRect dialogUnitsToPixels(int x, int y, int cx, int cy);

}  // namespace tarvel::ui

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }
  bool operator==(const CWnd& other) const { return other.m_hWnd == m_hWnd; }
  bool operator!=(const CWnd& other) const { return other.m_hWnd != m_hWnd; }

  // The permanent object of the handle, or the record's wrapper; null for no window.
  static CWnd* PASCAL FromHandle(HWND hWnd);
  // The attached object only.
  static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Attaching is refused (FALSE) when this object or the window is already attached.
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();

  // A child window of a registered (or standard) class. FALSE when the class is
  // unknown or this object already has a window.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  virtual BOOL DestroyWindow();

  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  CWnd* GetParent() const;
  CWnd* GetOwner() const { return GetParent(); }
  CWnd* GetTopLevelParent() const;
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;

  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  // Checks nIDCheckButton and clears the other buttons of the range.
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  // The id of the checked button of the range, 0 when none is checked.
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  CWnd* SetFocus();
  static CWnd* PASCAL GetFocus();
  CWnd* SetActiveWindow();
  static CWnd* PASCAL GetActiveWindow();
  BOOL SetForegroundWindow();
  void BringWindowToTop() {}

  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  // Centres on the parent (or the alternate window), else on a 1920 x 1080 screen.
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void UpdateWindow() {}
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

  // A null caption is the application's name (AfxGetAppName).
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Runs DoDataExchange; FALSE when an exchange failed (its prompt was shown and
  // the focus is on its control). Exchanges after the failing one do nothing.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX) {}

  // Input messages (the directive dispatcher's mouse moves and clicks) pass
  // through the PreTranslateMessage of the target and of its ancestors, innermost
  // first; TRUE eats the message.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void PostNcDestroy() {}
  // The message being handled, given to DefWindowProc.
  LRESULT Default();
  static const MSG* PASCAL GetCurrentMessage();

  // The model record of this object's window (null when it has none).
  tarvel::ui::Window* window() const { return tarvel::ui::findWindow(m_hWnd); }

 protected:
  afx_msg void OnDestroy() { Default(); }
  afx_msg void OnNcDestroy();
  afx_msg void OnClose() { Default(); }
  afx_msg void OnPaint() { Default(); }
  afx_msg void OnCancelMode() { Default(); }
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam) { Default(); }
  afx_msg HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
  afx_msg void OnTimer(UINT_PTR nIDEvent) { Default(); }
  afx_msg void OnSize(UINT nType, int cx, int cy) { Default(); }
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { Default(); }
  afx_msg BOOL OnEraseBkgnd(HDC hdc) { return static_cast<BOOL>(Default()); }
  afx_msg void OnMouseMove(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnSetFocus(CWnd* pOldWnd) { Default(); }
  afx_msg void OnKillFocus(CWnd* pNewWnd) { Default(); }
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) { Default(); }

  // Attaches this object to a new record; used by Create and the dialog builder.
  void attachNew(tarvel::ui::Window* w);

  DECLARE_MESSAGE_MAP()
};

namespace tarvel::msgmap {
template <auto F>
BOOL wmFocus(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(CWnd*)>, "handler must be void f(CWnd*)");
  (static_cast<ClassOf<F>*>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
  return TRUE;
}
template <auto F>
BOOL wmActivate(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT, CWnd*, BOOL)>,
                "handler must be void f(UINT, CWnd*, BOOL)");
  (static_cast<ClassOf<F>*>(t)->*F)(LOWORD(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)),
                                     HIWORD(c.wParam) != 0);
  return TRUE;
}
}  // namespace tarvel::msgmap

// The application's name: the module state's current application name, else "tarvel".
LPCTSTR AFXAPI AfxGetAppName();
