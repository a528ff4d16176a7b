#include "mfc/dialogs/Dialog.h"

#include <algorithm>
#include <optional>

#include "mfc/dialogs/Driver.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

using namespace tarvel::ui;
using tarvel::InputEvent;
using tarvel::InputQueue;
using tarvel::TranscriptKind;
using tarvel::inputQueue;
using tarvel::transcript;
using tarvel::dispatchDirective;

namespace tarvel::ui {

namespace {
std::vector<CDialog*>& modalStack() {
  static auto* s = new std::vector<CDialog*>;
  return *s;
}

// The controls of a dialog that Tab can reach, in tab order.
std::vector<Window*> tabStops(const Window& dialog) {
  std::vector<Window*> stops;
  for (Window* c : dialog.children)
    if ((c->style & WS_TABSTOP) && c->reachable()) stops.push_back(c);
  return stops;
}

// Where the focus is among the stops (their count when it is on none).
size_t focusedStop(const std::vector<Window*>& stops) {
  HWND f = ::GetFocus();
  size_t i = 0;
  while (i < stops.size() && stops[i]->hwnd != f) ++i;
  return i;
}
}  // namespace

CDialog* runningModalDialog() { return modalStack().empty() ? nullptr : modalStack().back(); }

void focusFirstTabStop(Window& dialog) {
  for (Window* c : dialog.children)
    if ((c->style & WS_TABSTOP) && c->reachable()) {
      SetFocus(c->hwnd);
      return;
    }
}

}  // namespace tarvel::ui

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd),
      m_nIDTemplate(nIDTemplate) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
  if (lpszTemplateName && IS_INTRESOURCE(lpszTemplateName)) {
    m_nIDTemplate = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
    m_lpszTemplateName = MAKEINTRESOURCE(m_nIDTemplate);
  } else if (lpszTemplateName) {
    m_templateName = lpszTemplateName;
    m_lpszTemplateName = m_templateName.c_str();
  }
}

CDialog::~CDialog() = default;

BOOL CDialog::createFromTemplate(CWnd* pParentWnd, bool modal) {
  std::wstring what = m_templateName.empty() ? std::to_wstring(m_nIDTemplate) : m_templateName;
  if (window()) {
    reportDialog(L"Dialog " + what + L" is open already; it cannot be opened a second time");
    return FALSE;
  }
  m_hWnd = nullptr;
  FoundTemplate ft = m_templateName.empty() ? findDialogTemplate(m_nIDTemplate, m_hTemplateInstance)
                                            : findDialogTemplateByName(m_templateName, m_hTemplateInstance);
  if (!ft.dlg) {
    reportDialog(L"Dialog " + what + L" cannot open: no resource module holds its template");
    return FALSE;
  }
  const DlgTemplate& t = *ft.dlg;
  for (const DlgItemTemplate& it : t.items)
    if (!isRegisteredClass(it.className)) {
      reportDialog(L"Dialog " + std::to_wstring(t.id) + L" " + quoted(t.caption) + L" cannot open: control " +
                   std::to_wstring(it.id) + L" has the window class " + quoted(it.className) +
                   L", which is not registered");
      return FALSE;
    }
  m_bundle = ft.bundle;
  m_pTemplate = ft.dlg;
  m_nIDTemplate = t.id;
  CRect r = dialogUnitsToPixels(t.x, t.y, t.cx, t.cy);
  Window* w = createWindow(L"#32770", t.caption, (t.style | WS_POPUP) & ~(WS_VISIBLE | WS_CHILD), t.exStyle, r,
                           nullptr, 0);
  w->templateId = t.id;
  w->symbol = t.symbol;
  w->dialogMode = modal ? 1 : 2;
  attachNew(w);
  for (const DlgItemTemplate& it : t.items) {
    std::wstring cls = canonicalClass(it.className);
    Window* c = createWindow(cls, it.text, it.style | WS_CHILD, it.exStyle,
                             dialogUnitsToPixels(it.x, it.y, it.cx, it.cy), w, it.id);
    c->symbol = it.symbol;
    if (cls == L"Button" && (it.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !w->defaultId) w->defaultId = it.id;
  }
  raiseDialog(*w);
  HWND h = w->hwnd;
  LRESULT init = sendMessage(*w, WM_INITDIALOG, 0, 0);
  Window* after = findWindow(h);
  if (!after) return FALSE;
  if (init) focusFirstTabStop(*after);
  return TRUE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_INITDIALOG) {
    *pResult = OnInitDialog();
    return TRUE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CDialog::OnInitDialog() {
  // The template's combo lists, as the resource's combo data fills them.
  if (Window* w = window(); w && m_pTemplate)
    for (const DlgItemTemplate& it : m_pTemplate->items) {
      if (it.initialItems.empty()) continue;
      Window* c = findChild(w, it.id);
      auto* combo = c ? dynamic_cast<ComboModel*>(c->model.get()) : nullptr;
      if (!combo) continue;
      for (const auto& s : it.initialItems) combo->add(s);
    }
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  m_bEnded = true;
  if (!m_bModal && window()) ShowWindow(SW_HIDE);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  m_templateName.clear();
  m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
  return createModeless(pParentWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  if (lpszTemplateName && IS_INTRESOURCE(lpszTemplateName))
    return Create(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName)), pParentWnd);
  m_templateName = lpszTemplateName ? lpszTemplateName : L"";
  m_lpszTemplateName = m_templateName.c_str();
  return createModeless(pParentWnd);
}

BOOL CDialog::createModeless(CWnd* pParentWnd) {
  m_bModal = false;
  m_bEnded = false;
  m_nModalResult = -1;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  if (!createFromTemplate(m_pParentWnd, false)) return FALSE;
  Window* w = window();
  if (!w) return FALSE;
  // As the system makes a dialog: a template with WS_VISIBLE shows it once initialised.
  if (m_pTemplate && (m_pTemplate->style & WS_VISIBLE) && !m_bEnded) ::ShowWindow(w->hwnd, SW_SHOW);
  if ((w = window())) {
    w->announced = true;
    recordDialog(*w, w->visible() ? L"opened" : L"created (hidden)");
  }
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  m_bModal = true;
  m_bEnded = false;
  m_nModalResult = -1;
  if (!createFromTemplate(m_pParentWnd, true)) {
    m_bModal = false;
    return -1;
  }
  HWND h = m_hWnd;
  if (!m_bEnded && findWindow(h)) {
    ::ShowWindow(h, SW_SHOW);
    ::SetActiveWindow(h);
    if (Window* w = findWindow(h)) {
      w->announced = true;
      recordDialog(*w, L"opened");
      try {
        runModalLoop();
      } catch (...) {
        // Something other than the class library's exceptions left a handler:
        // the dialog goes before the exception travels on.
        if (Window* open = findWindow(h)) {
          recordDialog(*open, L"closed by an exception");
          open->announced = false;
          ::DestroyWindow(h);
        }
        m_bModal = false;
        throw;
      }
    }
  }
  if (Window* w = findWindow(h)) {
    recordDialog(*w, L"closed: " + answerName(m_nModalResult));
    w->announced = false;
    ::DestroyWindow(h);
  } else if (!m_bEnded) {
    m_nModalResult = -1;
  }
  m_bModal = false;
  return m_nModalResult;
}

void CDialog::pressDefaultButton() {
  Window* w = window();
  if (!w) return;
  DWORD def = static_cast<DWORD>(SendMessage(DM_GETDEFID));
  int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
  Window* b = findChild(w, id);
  if (b && !b->reachable()) {
    reportDialog(dialogName(*w) + L": the default button " + std::to_wstring(id) +
                 L" is disabled or hidden; Enter does nothing");
    return;
  }
  if (b)
    if (auto* button = dynamic_cast<ButtonModel*>(b->model.get())) {
      button->click();
      return;
    }
  SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(b ? b->hwnd : nullptr));
}

void CDialog::pressCancel() {
  Window* w = window();
  if (!w) return;
  Window* b = findChild(w, IDCANCEL);
  if (b && !b->enabled()) {
    reportDialog(dialogName(*w) + L": the Cancel button is disabled; Esc does nothing");
    return;
  }
  SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(b ? b->hwnd : nullptr));
}

void CDialog::runModalLoop() {
  HWND h = m_hWnd;
  auto name = [h] {
    Window* w = findWindow(h);
    return w ? dialogName(*w) : std::wstring(L"The dialog");
  };
  modalStack().push_back(this);
  struct Leave {
    CDialog* self;
    ~Leave() {
      auto& st = modalStack();
      st.erase(std::remove(st.begin(), st.end(), self), st.end());
    }
  } leave{this};
  InputQueue& q = inputQueue();
  while (!m_bEnded) {
    pumpPostedMessages();
    if (m_bEnded) break;
    if (!findWindow(h)) break;
    std::optional<InputEvent> ev = q.pop();
    if (!ev) {
      reportDialog(name() + L": the input ran out; the dialog is cancelled");
      pressCancel();
      pumpPostedMessages();
      if (!m_bEnded && findWindow(h)) {
        reportDialog(name() + L" did not end on IDCANCEL; it is ended with IDCANCEL");
        EndDialog(IDCANCEL);
      }
      break;
    }
    transcript().add(TranscriptKind::Input, ev->describe());
    std::wstring where = ev->origin.empty() ? L"" : L" (" + ev->origin + L")";
    switch (ev->kind) {
      case InputEvent::Directive: {
        DirectiveOutcome o = applyDirective(*ev, this);
        if (o == DirectiveOutcome::NotADialogDirective) {
          if (!dispatchDirective(*ev))
            reportDialog(name() + L" does not take \"" + ev->describe() + L"\"" + where +
                         L"; it was dropped");
        } else if (o == DirectiveOutcome::NoTarget && findWindow(h)) {
          reportDialog(name() + L": no open dialog has the control of \"" + ev->describe() +
                       L"\"" + where + L"; it was dropped");
        }
        break;
      }
      case InputEvent::Enter:
        pressDefaultButton();
        break;
      case InputEvent::Cancel:
        pressCancel();
        break;
      default:
        reportDialog(name() + L" takes no typed input; \"" + ev->describe() + L"\"" + where +
                     L" was dropped");
        break;
    }
  }
}

DWORD CDialog::GetDefID() const {
  Window* w = window();
  return w ? static_cast<DWORD>(classProcedure(*w, DM_GETDEFID, 0, 0)) : 0;
}

void CDialog::SetDefID(UINT nID) {
  if (Window* w = window()) classProcedure(*w, DM_SETDEFID, nID, 0);
}

void CDialog::NextDlgCtrl() const {
  Window* w = window();
  if (!w) return;
  std::vector<Window*> stops = tabStops(*w);
  if (stops.empty()) return;
  size_t i = focusedStop(stops);
  ::SetFocus(stops[(i + 1) % stops.size()]->hwnd);
}

void CDialog::PrevDlgCtrl() const {
  Window* w = window();
  if (!w) return;
  std::vector<Window*> stops = tabStops(*w);
  if (stops.empty()) return;
  size_t i = focusedStop(stops);
  ::SetFocus(stops[(i == 0 || i >= stops.size()) ? stops.size() - 1 : i - 1]->hwnd);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl) ::SetFocus(pWndCtrl->m_hWnd);
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
  if (!lpRect) return;
  *lpRect = dialogUnitsToPixels(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
}
