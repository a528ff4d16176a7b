/*
 * Implements the host's dialog base classes and the question whether a modeless dialog keeps the
 * keyboard focus. Both the keepfocus directive and queryKeepFocus go through ask, which sends
 * WM_ACAD_KEEPFOCUS to the dialogs that visibleModeless collects; the message map brings it to
 * OnAcadKeepFocus unless a derived dialog maps it first.
 */
#include "arx/adui/AdUi.h"

namespace {
int g_initAcUi = 0;
}  // namespace

// ====================================================================== CAdUiBaseDialog
IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)

BEGIN_MESSAGE_MAP(CAdUiBaseDialog, CDialog)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CAdUiBaseDialog::OnAcadKeepFocus)
END_MESSAGE_MAP()

CAdUiBaseDialog::CAdUiBaseDialog(UINT idd, CWnd* pParent, HINSTANCE hDialogResource) : CDialog(idd, pParent) {
  m_hTemplateInstance = hDialogResource;
}

CAdUiBaseDialog::~CAdUiBaseDialog() = default;

BOOL CAdUiBaseDialog::OnInitDialog() { return CDialog::OnInitDialog(); }

void CAdUiBaseDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

// Not virtual: a dialog that wants to keep the focus maps WM_ACAD_KEEPFOCUS to its own handler in
// its message map, which is searched before this one.
LRESULT CAdUiBaseDialog::OnAcadKeepFocus(WPARAM, LPARAM) { return FALSE; }

// ====================================================================== CAcUiDialog
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiBaseDialog)

BEGIN_MESSAGE_MAP(CAcUiDialog, CAdUiBaseDialog)
END_MESSAGE_MAP()

CAcUiDialog::CAcUiDialog(UINT idd, CWnd* pParent, HINSTANCE hDialogResource)
    : CAdUiBaseDialog(idd, pParent, hDialogResource) {}

CAcUiDialog::~CAcUiDialog() = default;

BOOL CAcUiDialog::OnInitDialog() { return CAdUiBaseDialog::OnInitDialog(); }

void CAcUiDialog::DoDataExchange(CDataExchange* pDX) { CAdUiBaseDialog::DoDataExchange(pDX); }

void InitAcUiDLL() { ++g_initAcUi; }

namespace tarvel::adui {

int initAcUiCount() { return g_initAcUi; }

namespace {
// Returns a separate list, so the handlers called from ask do not run while liveDialogs is being
// walked.
std::vector<CAdUiBaseDialog*> visibleModeless() {
  std::vector<CAdUiBaseDialog*> out;
  for (CDialog* d : tarvel::ui::liveDialogs()) {
    auto* a = dynamic_cast<CAdUiBaseDialog*>(d);
    tarvel::ui::Window* w = d->window();
    if (a && w && w->visible() && w->dialogMode == 2) out.push_back(a);
  }
  return out;
}

bool ask(bool record) {
  bool kept = false;
  for (CAdUiBaseDialog* d : visibleModeless()) {
    // The handle is taken before the message goes out and the window looked up again afterwards,
    // because a handler may close its own dialog.
    HWND h = d->m_hWnd;
    LRESULT r = d->SendMessage(WM_ACAD_KEEPFOCUS, 0, 0);
    tarvel::ui::Window* w = tarvel::ui::findWindow(h);
    if (record && w)
      tarvel::ui::reportDialog(tarvel::ui::dialogName(*w) + (r ? L" keeps the focus" : L" gives the focus back"));
    // No early exit: later dialogs are still asked after one has kept the focus.
    kept = kept || r != 0;
  }
  return kept;
}

// The constant exists for its initialiser, which registers the directive during static
// initialisation.
const int g_keepFocusDirective = tarvel::addDirectiveHandler(L"keepfocus", [](const tarvel::InputEvent&) {
  if (visibleModeless().empty()) {
    tarvel::ui::reportDialog(L"@keepfocus: no modeless dialog of the host is on screen");
    return true;
  }
  ask(true);
  return true;
});
}  // namespace

bool queryKeepFocus() { return ask(false); }

}  // namespace tarvel::adui
