/*
 * Passes the combo's text to the line jig's shared update object at each change. Typing and the
 * notification fetch the text through the dialog data exchange, a list choice reads the chosen
 * entry; each handler leaves it in m_leftWidth before calling SetLeftDist.
 */
#include "ui/LeftWidthBar.h"

#include "kernel/jig/KwEntJig.h"

namespace {
const int kLeftWidthCombo = 200;
const UINT kComboNotifyCode = static_cast<UINT>(-22);
}  // namespace

BEGIN_MESSAGE_MAP(CLeftWidthBar, CKwDialogBase)
  ON_CBN_EDITCHANGE(kLeftWidthCombo, &CLeftWidthBar::OnCbnEditchange)
  ON_CBN_SELCHANGE(kLeftWidthCombo, &CLeftWidthBar::OnCbnSelchange)
  ON_NOTIFY(kComboNotifyCode, kLeftWidthCombo, &CLeftWidthBar::OnComboNotify)
END_MESSAGE_MAP()

CLeftWidthBar::CLeftWidthBar(UINT nIDTemplate, CWnd* pParent) : CKwDialogBase(nIDTemplate, pParent) {}
CLeftWidthBar::~CLeftWidthBar() = default;

void CLeftWidthBar::DoDataExchange(CDataExchange* pDX) {
  CKwDialogBase::DoDataExchange(pDX);
  DDX_CBString(pDX, kLeftWidthCombo, m_leftWidth);
  DDX_Control(pDX, kLeftWidthCombo, m_combo);
}

void CLeftWidthBar::OnCbnEditchange() {
  UpdateData(TRUE);
  CKwEntJig::CUpdate::Instance()->SetLeftDist(m_leftWidth);
}

void CLeftWidthBar::OnCbnSelchange() {
  int sel = m_combo.GetCurSel();
  if (sel == -1) return;
  // During CBN_SELCHANGE the edit field still holds the earlier text, so UpdateData would bring
  // the old width; the entry is read by index instead.
  m_combo.GetLBText(sel, m_leftWidth);
  CKwEntJig::CUpdate::Instance()->SetLeftDist(m_leftWidth);
}

void CLeftWidthBar::OnComboNotify(NMHDR*, LRESULT* pResult) {
  UpdateData(TRUE);
  CKwEntJig::CUpdate::Instance()->SetLeftDist(m_leftWidth);
  *pResult = 0;
}
