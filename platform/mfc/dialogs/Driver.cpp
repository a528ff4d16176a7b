/*
 * Turns scripted `@` directives into input on live dialogs and writes dialog text to the
 * transcript. A load-time initializer registers one handler for each verb; the handler passes the
 * event to applyDirective, which picks the dialogs to search, resolves the control, moves the
 * mouse and focus to it, and hands the action to the control's ScriptTarget. The search order
 * comes from a shared list of window handles that raiseDialog reorders and liveDialogs purges.
 * Handlers run by a message may destroy windows, so the code keeps the HWND and looks it up again
 * after such steps.
 */
#include "mfc/dialogs/Driver.h"

#include <algorithm>

#include "mfc/dialogs/MessageBox.h"
#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

namespace tarvel::ui {

namespace {

// Verbs whose first argument names a control. isDialogDirective and the handler registration both
// read these two tables, so a verb absent from them never reaches applyDirective's dispatch.
const wchar_t* const kControlVerbs[] = {L"text", L"choose", L"click", L"dblclick", L"endlabel", L"caret",
                                        L"check", L"expand", L"cell", L"notify"};
const wchar_t* const kOtherVerbs[] = {L"close", L"cursor", L"msgbox"};

// Created on first use and never freed, so the list does not depend on the order in which statics
// are built or destroyed. It holds handles, not pointers, because a dialog can vanish while still
// listed.
std::vector<HWND>& zOrder() {  // dialogs, the one shown last first
  static auto* z = new std::vector<HWND>;
  return *z;
}

struct NotifyName {
  const wchar_t* name;
  UINT code;
};
const NotifyName kNotifyNames[] = {{L"NM_CLICK", NM_CLICK},           {L"NM_DBLCLK", NM_DBLCLK},
                                   {L"NM_RCLICK", NM_RCLICK},         {L"NM_RETURN", NM_RETURN},
                                   {L"NM_SETFOCUS", NM_SETFOCUS},     {L"NM_KILLFOCUS", NM_KILLFOCUS},
                                   {L"NM_THEMECHANGED", NM_THEMECHANGED}};

// Names are tried before numbers. The codes are negative numbers held in a UINT, so "-22" becomes
// 0xFFFFFFEA, the same value as NM_THEMECHANGED. On failure `code` is left as it was.
bool parseNotifyCode(const std::wstring& s, UINT& code) {
  for (auto& n : kNotifyNames)
    if (s == n.name) {
      code = n.code;
      return true;
    }
  int v = 0;
  if (!parseIntArg(s, v)) return false;
  code = static_cast<UINT>(v);
  return true;
}

// An owner object that implements ScriptTarget takes precedence over the window's built-in model.
// The result is null when the control has neither.
ScriptTarget* targetOf(Window& c) {
  if (c.owner)
    if (auto* t = dynamic_cast<ScriptTarget*>(c.owner)) return t;
  return c.model.get();
}

std::wstring lineOf(const InputEvent& e) {
  return L"\"" + e.describe() + L"\"" + (e.origin.empty() ? L"" : L" (" + e.origin + L")");
}

// Reports the reason with the directive's text and origin. Refused still counts as handled in the
// registered handler, unlike NoTarget.
DirectiveOutcome refuse(const std::wstring& why, const InputEvent& e) {
  reportDialog(why + L"; " + lineOf(e) + L" was dropped");
  return DirectiveOutcome::Refused;
}

Window* dialogWindow(CDialog* d) { return d ? d->window() : nullptr; }

// Moves the mouse over the control, as a user's would before acting on it.
void hover(Window& c) {
  CRect r;
  GetWindowRect(c.hwnd, &r);
  POINT centre = r.CenterPoint();
  // The cursor is set in screen coordinates, while WM_MOUSEMOVE carries client coordinates; hence
  // the conversion in between. The message may run code that destroys the control, so callers must
  // look it up again.
  setCursorPoint(centre);
  POINT client = centre;
  ScreenToClient(c.hwnd, &client);
  preTranslate(c, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
}

DirectiveOutcome moveCursor(const InputEvent& e) {
  if (e.args.size() == 1 && e.args[0] == L"off") {
    // The point (-1, -1) serves as "off every window"; no WM_MOUSEMOVE is sent for it.
    setCursorPoint(POINT{-1, -1});
    return DirectiveOutcome::Performed;
  }
  int x = 0, y = 0;
  if (e.args.size() != 2 || !parseIntArg(e.args[0], x) || !parseIntArg(e.args[1], y))
    return refuse(L"usage: @cursor x y | @cursor off", e);
  setCursorPoint(POINT{x, y});
  // The window under the point sees the move: the innermost child of the newest visible dialog holding it.
  for (CDialog* d : liveDialogs()) {
    Window* w = d->window();
    if (!w || !w->visible()) continue;
    CRect wr;
    GetWindowRect(w->hwnd, &wr);
    if (!wr.PtInRect(POINT{x, y})) continue;
    Window* hit = w;
    for (Window* c : w->children) {
      CRect cr;
      GetWindowRect(c->hwnd, &cr);
      // The loop does not stop at the first hit: where children overlap, the last one in the list
      // gets the move. With no child under the point the dialog itself does.
      if (c->visible() && cr.PtInRect(POINT{x, y})) hit = c;
    }
    POINT client{x, y};
    ScreenToClient(hit->hwnd, &client);
    preTranslate(*hit, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    // One dialog at most sees the move, the most recently shown one under the point. A point
    // outside every dialog still counts as performed.
    break;
  }
  return DirectiveOutcome::Performed;
}

// Without an argument the modal dialog is meant, else the most recently shown visible dialog whose
// dialogMode is 2. A named dialog may be hidden, and is then refused with a report instead of
// answering NoTarget.
DirectiveOutcome closeDialog(const InputEvent& e, CDialog* modal) {
  Window* w = nullptr;
  if (e.args.empty()) {
    w = dialogWindow(modal);
    if (!w)
      for (CDialog* d : liveDialogs())
        if (Window* x = d->window(); x && x->visible() && x->dialogMode == 2) {
          w = x;
          break;
        }
  } else {
    w = dialogWindow(findLiveDialog(e.args[0]));
  }
  if (!w) return DirectiveOutcome::NoTarget;
  if (!w->visible()) return refuse(dialogName(*w) + L" is hidden", e);
  if (!w->enabled()) return refuse(dialogName(*w) + L" is disabled", e);
  if (!(w->style & WS_SYSMENU)) return refuse(dialogName(*w) + L" has no close box", e);
  // Goes through the system command, as the close box does, so the dialog's own handling decides
  // what happens. `w` may be destroyed by it and must not be used afterwards.
  sendMessage(*w, WM_SYSCOMMAND, SC_CLOSE, 0);
  pumpPostedMessages();
  return DirectiveOutcome::Performed;
}

}  // namespace

bool isDialogDirective(const std::wstring& name) {
  for (auto* v : kControlVerbs)
    if (name == v) return true;
  for (auto* v : kOtherVerbs)
    if (name == v) return true;
  return false;
}

void raiseDialog(Window& dialog) {
  auto& z = zOrder();
  // Removing the handle first keeps it listed once, however often the dialog is raised.
  z.erase(std::remove(z.begin(), z.end(), dialog.hwnd), z.end());
  z.insert(z.begin(), dialog.hwnd);
}

// Handles without a window are purged here, on reading. A dialog that is being destroyed stays in
// the list but is left out of the answer. The result is a copy, so raising a dialog does not
// disturb a caller's loop over it.
std::vector<CDialog*> liveDialogs() {
  auto& z = zOrder();
  z.erase(std::remove_if(z.begin(), z.end(), [](HWND h) { return !findWindow(h); }), z.end());
  std::vector<CDialog*> out;
  for (HWND h : z)
    if (Window* w = findWindow(h); w && !w->destroying)
      if (auto* d = dynamic_cast<CDialog*>(w->owner)) out.push_back(d);
  return out;
}

CDialog* findLiveDialog(const std::wstring& name) {
  int id = 0;
  // A name that parses as a number is compared with template ids alone: "216" finds template 216,
  // never a dialog whose caption is "216".
  bool numeric = parseIntArg(name, id);
  for (CDialog* d : liveDialogs()) {
    Window* w = d->window();
    if (!w) continue;
    if (numeric && w->templateId == static_cast<UINT>(id)) return d;
    if (!numeric && (w->symbol == name || w->text == name)) return d;
  }
  return nullptr;
}

Window* resolveControl(Window& dialog, const std::wstring& ctrl) {
  int id = 0;
  // Several controls of a template may share id -1, so it designates none of them.
  if (parseIntArg(ctrl, id)) return id == -1 ? nullptr : findChild(&dialog, id);
  for (Window* c : dialog.children)
    if (!c->destroying && c->symbol == ctrl) return c;
  // Fallback for templates whose controls carry no symbolic name: "IDOK" then finds the child with
  // id 1. A control whose symbol matches has already won above.
  static const std::pair<const wchar_t*, int> kStandard[] = {{L"IDOK", IDOK},         {L"IDCANCEL", IDCANCEL},
                                                             {L"IDABORT", IDABORT},   {L"IDRETRY", IDRETRY},
                                                             {L"IDIGNORE", IDIGNORE}, {L"IDYES", IDYES},
                                                             {L"IDNO", IDNO},         {L"IDHELP", IDHELP}};
  for (auto& [n, v] : kStandard)
    if (ctrl == n) return findChild(&dialog, v);
  return nullptr;
}

DirectiveOutcome applyDirective(const InputEvent& e, CDialog* modal) {
  if (e.kind != InputEvent::Directive || !isDialogDirective(e.text)) return DirectiveOutcome::NotADialogDirective;
  const std::wstring& verb = e.text;
  if (verb == L"msgbox") return refuse(L"No message box is open", e);
  if (verb == L"cursor") return moveCursor(e);
  if (verb == L"close") return closeDialog(e, modal);
  if (e.args.empty()) return refuse(L"@" + verb + L" names no control", e);

  // DIALOG:CTRL or CTRL.
  std::wstring target = e.args[0];
  std::vector<Window*> dialogs;
  size_t colon = target.find(L':');
  // The first colon separates the two parts: "216:IDOK" searches template 216 for "IDOK". The
  // search is then confined to that dialog, even if it is hidden, so the visibility check below
  // can report it.
  if (colon != std::wstring::npos) {
    Window* w = dialogWindow(findLiveDialog(target.substr(0, colon)));
    if (!w) return DirectiveOutcome::NoTarget;
    dialogs.push_back(w);
    target = target.substr(colon + 1);
  } else {
    if (Window* m = dialogWindow(modal)) dialogs.push_back(m);
    for (CDialog* d : liveDialogs())
      if (Window* w = d->window(); w && w->dialogMode == 2 && w->visible()) dialogs.push_back(w);
  }
  Window* dlg = nullptr;
  Window* ctrl = nullptr;
  for (Window* d : dialogs)
    if ((ctrl = resolveControl(*d, target))) {
      dlg = d;
      break;
    }
  // No report is made here, and the registered handler answers false to the host for this outcome.
  if (!ctrl) return DirectiveOutcome::NoTarget;
  std::wstring where = dialogName(*dlg) + L", control " + ctrl->label();
  if (!dlg->visible()) return refuse(dialogName(*dlg) + L" is hidden", e);
  if (!dlg->enabled()) return refuse(dialogName(*dlg) + L" is disabled", e);
  if (!ctrl->visible()) return refuse(where + L" is hidden", e);
  if (!ctrl->reachable()) return refuse(where + L" is disabled", e);
  ScriptTarget* st = targetOf(*ctrl);
  // @notify needs no ScriptTarget, since it sends the parent a message without acting on the
  // control.
  if (!st && verb != L"notify") return refuse(where + L" takes no input", e);

  HWND ch = ctrl->hwnd;
  hover(*ctrl);
  // The mouse move may have destroyed the control. The directive then counts as performed, because
  // its effect has taken place.
  if (!findWindow(ch)) return DirectiveOutcome::Performed;
  UserAction action{verb, std::vector<std::wstring>(e.args.begin() + 1, e.args.end())};
  if (verb == L"notify") {
    UINT code = 0;
    if (action.args.size() != 1 || !parseNotifyCode(action.args[0], code))
      return refuse(L"usage: @notify CTRL code", e);
    NMHDR nm{};
    notifyParent(*ctrl, nm, code);
    pumpPostedMessages();
    return DirectiveOutcome::Performed;
  }
  setFocusWindow(ch);
  // Focus changes can run handlers too, so both the window and its target are fetched anew; the
  // earlier `ctrl` and `st` may dangle.
  Window* again = findWindow(ch);
  if (!again) return DirectiveOutcome::Performed;
  st = targetOf(*again);
  std::wstring error;
  if (!st || !st->performUserAction(*again, action, error)) {
    // A false answer from a control that vanished during the action is not a refusal.
    if (!findWindow(ch)) return DirectiveOutcome::Performed;
    return refuse(where + L": " + (error.empty() ? L"the control cannot take it" : error), e);
  }
  pumpPostedMessages();
  return DirectiveOutcome::Performed;
}

void registerDialogDirectiveHandlers() {
  static bool done = false;
  // The function is public and also runs from the initializer below; the flag keeps handlers from
  // being added twice.
  if (done) return;
  done = true;
  auto handler = [](const InputEvent& e) {
    // The running modal dialog is asked for at each directive, not at registration.
    DirectiveOutcome o = applyDirective(e, runningModalDialog());
    return o == DirectiveOutcome::Performed || o == DirectiveOutcome::Refused;
  };
  for (auto* v : kControlVerbs) addDirectiveHandler(v, handler);
  for (auto* v : kOtherVerbs) addDirectiveHandler(v, handler);
}

namespace {
// Exists for its initializer, which registers the handlers at load. The verb tables are
// constant-initialized and therefore ready by then.
const bool g_handlersRegistered = (registerDialogDirectiveHandlers(), true);
}  // namespace

std::wstring dialogName(const Window& dialog) {
  return L"Dialog " + std::to_wstring(dialog.templateId) + L" " + quoted(dialog.text);
}

void reportDialog(const std::wstring& text) { transcript().add(TranscriptKind::Dialog, text); }

std::wstring describeControl(const Window& control) {
  ScriptTarget* t = control.owner ? dynamic_cast<ScriptTarget*>(control.owner) : nullptr;
  // Same precedence as targetOf: the owner first, then the model. A window with neither is
  // described by class and text.
  if (!t) t = control.model.get();
  if (t) return t->describeHeader(control);
  return L"window " + quoted(control.className) + L" " + quoted(control.text);
}

std::wstring describeDialog(const Window& dialog, const std::wstring& event) {
  std::wstring s = dialogName(dialog) + L" " + event;
  // An rfind from position 0 is a prefix test, so "closed" followed by further text also lists the
  // controls. Other events give the single heading line.
  bool full = event.rfind(L"opened", 0) == 0 || event.rfind(L"shown", 0) == 0 || event.rfind(L"closed", 0) == 0 ||
              event.rfind(L"created", 0) == 0;
  if (!full) return s;
  for (const Window* c : dialog.children) {
    if (c->destroying) continue;
    s += L"\n  [" + c->label() + L"] " + describeControl(*c);
    // A control that is both hidden and disabled is marked as hidden alone.
    if (!c->visible()) s += L" (hidden)";
    else if (!c->enabled()) s += L" (disabled)";
    ScriptTarget* t = c->owner ? dynamic_cast<ScriptTarget*>(c->owner) : nullptr;
    if (!t) t = c->model.get();
    if (t) t->describeState(*c, s, L"      ");
  }
  return s;
}

void recordDialog(const Window& dialog, const std::wstring& event) {
  transcript().add(TranscriptKind::Dialog, describeDialog(dialog, event));
}

}  // namespace tarvel::ui
