#pragma once
// Command targets and message maps in the manner of the class library.
//
// A class declares DECLARE_MESSAGE_MAP() and defines its map with
// BEGIN_MESSAGE_MAP(theClass, baseClass) ... END_MESSAGE_MAP() in one source
// file. The entries name member functions as `&CMyDlg::OnBnClickedOk`; each
// entry macro checks the handler's signature at compile time and stores a
// typed thunk, so no handler is ever called through the wrong type.
//
// Dispatch (CWnd::OnWndMsg): WM_COMMAND goes to the entries of that
// notification code whose id range holds the control id, WM_NOTIFY to the
// entries of the NMHDR's code and idFrom, every other message to the entries of
// that message. The class's own map is searched first, then its base class's,
// so a derived map overrides (CDialog's map sends IDOK and IDCANCEL to OnOK and
// OnCancel). The first matching entry handles the message.
#include <type_traits>

#include "mfc/dialogs/WinUser.h"

class CCmdTarget;
class CWnd;

namespace tarvel::msgmap {

// One message as a thunk sees it.
struct Call {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT* result;  // where a handler with a result writes it
};
// Calls the handler; answers FALSE when the handler declined the message
// (ON_NOTIFY_EX / ON_COMMAND_EX handlers returning FALSE).
using Thunk = BOOL (*)(CCmdTarget* target, Call& call);

template <class F>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using Class = C;
};

template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::Class;

// Handler shapes. Each checks the exact member-function type.
template <auto F>
BOOL cmd(CCmdTarget* t, Call&) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)()>, "handler must be void f()");
  (static_cast<ClassOf<F>*>(t)->*F)();
  return TRUE;
}
template <auto F>
BOOL cmdRange(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT)>, "handler must be void f(UINT)");
  (static_cast<ClassOf<F>*>(t)->*F)(LOWORD(c.wParam));
  return TRUE;
}
template <auto F>
BOOL cmdEx(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), BOOL (ClassOf<F>::*)(UINT)>, "handler must be BOOL f(UINT)");
  return (static_cast<ClassOf<F>*>(t)->*F)(LOWORD(c.wParam));
}
template <auto F>
BOOL notify(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(NMHDR*, LRESULT*)>,
                "handler must be void f(NMHDR*, LRESULT*)");
  (static_cast<ClassOf<F>*>(t)->*F)(reinterpret_cast<NMHDR*>(c.lParam), c.result);
  return TRUE;
}
template <auto F>
BOOL notifyRange(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT, NMHDR*, LRESULT*)>,
                "handler must be void f(UINT, NMHDR*, LRESULT*)");
  NMHDR* nm = reinterpret_cast<NMHDR*>(c.lParam);
  (static_cast<ClassOf<F>*>(t)->*F)(static_cast<UINT>(nm->idFrom), nm, c.result);
  return TRUE;
}
template <auto F>
BOOL notifyEx(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), BOOL (ClassOf<F>::*)(UINT, NMHDR*, LRESULT*)>,
                "handler must be BOOL f(UINT, NMHDR*, LRESULT*)");
  NMHDR* nm = reinterpret_cast<NMHDR*>(c.lParam);
  return (static_cast<ClassOf<F>*>(t)->*F)(static_cast<UINT>(nm->idFrom), nm, c.result);
}
template <auto F>
BOOL messageHandler(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), LRESULT (ClassOf<F>::*)(WPARAM, LPARAM)>,
                "handler must be LRESULT f(WPARAM, LPARAM)");
  *c.result = (static_cast<ClassOf<F>*>(t)->*F)(c.wParam, c.lParam);
  return TRUE;
}
// Window-message handlers of the ON_WM_ macros, by shape.
template <auto F>
BOOL wmVoid(CCmdTarget* t, Call&) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)()>, "handler must be void f()");
  (static_cast<ClassOf<F>*>(t)->*F)();
  return TRUE;
}
template <auto F>
BOOL wmSysCommand(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT, LPARAM)>,
                "handler must be void f(UINT, LPARAM)");
  (static_cast<ClassOf<F>*>(t)->*F)(static_cast<UINT>(c.wParam), c.lParam);
  return TRUE;
}
template <auto F>
BOOL wmQueryDragIcon(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), HCURSOR (ClassOf<F>::*)()>, "handler must be HCURSOR f()");
  *c.result = reinterpret_cast<LRESULT>((static_cast<ClassOf<F>*>(t)->*F)());
  return TRUE;
}
template <auto F>
BOOL wmMouse(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT, CPoint)>,
                "handler must be void f(UINT, CPoint)");
  (static_cast<ClassOf<F>*>(t)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
  return TRUE;
}
template <auto F>
BOOL wmTimer(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT_PTR)>, "handler must be void f(UINT_PTR)");
  (static_cast<ClassOf<F>*>(t)->*F)(static_cast<UINT_PTR>(c.wParam));
  return TRUE;
}
template <auto F>
BOOL wmSize(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(UINT, int, int)>,
                "handler must be void f(UINT, int, int)");
  (static_cast<ClassOf<F>*>(t)->*F)(static_cast<UINT>(c.wParam), (SHORT)LOWORD(c.lParam), (SHORT)HIWORD(c.lParam));
  return TRUE;
}
template <auto F>
BOOL wmShowWindow(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), void (ClassOf<F>::*)(BOOL, UINT)>,
                "handler must be void f(BOOL, UINT)");
  (static_cast<ClassOf<F>*>(t)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
  return TRUE;
}
template <auto F>
BOOL wmEraseBkgnd(CCmdTarget* t, Call& c) {
  static_assert(std::is_same_v<decltype(F), BOOL (ClassOf<F>::*)(HDC)>, "handler must be BOOL f(HDC)");
  *c.result = (static_cast<ClassOf<F>*>(t)->*F)(reinterpret_cast<HDC>(c.wParam));
  return TRUE;
}
template <auto F>
BOOL wmFocus(CCmdTarget* t, Call& c);  // void f(CWnd*): defined in Wnd.h
template <auto F>
BOOL wmActivate(CCmdTarget* t, Call& c);  // void f(UINT, CWnd*, BOOL): defined in Wnd.h

}  // namespace tarvel::msgmap

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message
  UINT nCode;     // control notification code (WM_COMMAND, WM_NOTIFY)
  UINT nID;       // first control id
  UINT nLastID;   // last control id
  UINT_PTR nSig;  // shape of the handler (for diagnostics)
  tarvel::msgmap::Thunk pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

enum AfxSig : UINT_PTR {
  AfxSig_end = 0,
  AfxSig_vv,
  AfxSig_vw,
  AfxSig_bw,
  AfxSig_vNMHDRpl,
  AfxSig_vwNMHDRpl,
  AfxSig_bwNMHDRpl,
  AfxSig_lwl,
  AfxSig_wm,
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Routes a command (WM_COMMAND with its code) through the message map;
  // TRUE when a handler took it.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The first entry of the map chain that matches; null when none does.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

#define DECLARE_MESSAGE_MAP()                            \
 protected:                                              \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                              \
    typedef theClass ThisClass;                                                         \
    typedef baseClass TheBaseClass;                                                     \
    (void)sizeof(ThisClass);                                                            \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                   \
  {0, 0, 0, 0, AfxSig_end, nullptr}                                         \
  };                                                                        \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap,   \
                                        &_messageEntries[0]};               \
  return &messageMap;                                                       \
  }

// ---------------------------------------------------------------- commands and control notifications
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, 0, (UINT)(id), (UINT)(id), AfxSig_vv, &tarvel::msgmap::cmd<memberFxn>},
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND, 0, (UINT)(id), (UINT)(id), AfxSig_bw, &tarvel::msgmap::cmdEx<memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, 0, (UINT)(id), (UINT)(idLast), AfxSig_vw, &tarvel::msgmap::cmdRange<memberFxn>},
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  {WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_vv, &tarvel::msgmap::cmd<memberFxn>},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                        \
  {WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSig_vw,          \
   &tarvel::msgmap::cmdRange<memberFxn>},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ---------------------------------------------------------------- WM_NOTIFY
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                         \
  {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_vNMHDRpl,           \
   &tarvel::msgmap::notify<memberFxn>},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                           \
  {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSig_vwNMHDRpl,      \
   &tarvel::msgmap::notifyRange<memberFxn>},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                      \
  {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_bwNMHDRpl,          \
   &tarvel::msgmap::notifyEx<memberFxn>},

// ---------------------------------------------------------------- other messages
#define ON_MESSAGE(msg, memberFxn) \
  {(UINT)(msg), 0, 0, 0, AfxSig_lwl, &tarvel::msgmap::messageHandler<memberFxn>},

#define TARVEL_ON_WM(msg, shape, memberFxn) {msg, 0, 0, 0, AfxSig_wm, &tarvel::msgmap::shape<memberFxn>},
#define ON_WM_DESTROY() TARVEL_ON_WM(WM_DESTROY, wmVoid, &ThisClass::OnDestroy)
#define ON_WM_NCDESTROY() TARVEL_ON_WM(WM_NCDESTROY, wmVoid, &ThisClass::OnNcDestroy)
#define ON_WM_CLOSE() TARVEL_ON_WM(WM_CLOSE, wmVoid, &ThisClass::OnClose)
#define ON_WM_PAINT() TARVEL_ON_WM(WM_PAINT, wmVoid, &ThisClass::OnPaint)
#define ON_WM_CANCELMODE() TARVEL_ON_WM(WM_CANCELMODE, wmVoid, &ThisClass::OnCancelMode)
#define ON_WM_SYSCOMMAND() TARVEL_ON_WM(WM_SYSCOMMAND, wmSysCommand, &ThisClass::OnSysCommand)
#define ON_WM_QUERYDRAGICON() TARVEL_ON_WM(WM_QUERYDRAGICON, wmQueryDragIcon, &ThisClass::OnQueryDragIcon)
#define ON_WM_TIMER() TARVEL_ON_WM(WM_TIMER, wmTimer, &ThisClass::OnTimer)
#define ON_WM_SIZE() TARVEL_ON_WM(WM_SIZE, wmSize, &ThisClass::OnSize)
#define ON_WM_SHOWWINDOW() TARVEL_ON_WM(WM_SHOWWINDOW, wmShowWindow, &ThisClass::OnShowWindow)
#define ON_WM_ERASEBKGND() TARVEL_ON_WM(WM_ERASEBKGND, wmEraseBkgnd, &ThisClass::OnEraseBkgnd)
#define ON_WM_MOUSEMOVE() TARVEL_ON_WM(WM_MOUSEMOVE, wmMouse, &ThisClass::OnMouseMove)
#define ON_WM_LBUTTONDOWN() TARVEL_ON_WM(WM_LBUTTONDOWN, wmMouse, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() TARVEL_ON_WM(WM_LBUTTONUP, wmMouse, &ThisClass::OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() TARVEL_ON_WM(WM_LBUTTONDBLCLK, wmMouse, &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() TARVEL_ON_WM(WM_RBUTTONDOWN, wmMouse, &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() TARVEL_ON_WM(WM_RBUTTONUP, wmMouse, &ThisClass::OnRButtonUp)
#define ON_WM_SETFOCUS() TARVEL_ON_WM(WM_SETFOCUS, wmFocus, &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS() TARVEL_ON_WM(WM_KILLFOCUS, wmFocus, &ThisClass::OnKillFocus)
#define ON_WM_ACTIVATE() TARVEL_ON_WM(WM_ACTIVATE, wmActivate, &ThisClass::OnActivate)
