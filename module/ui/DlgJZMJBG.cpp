/*
 * Carries the height between the combo's text and the number callers use.
 */
#include "ui/DlgJZMJBG.h"

#include "base/cls/KwCommon.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlgJZMJBG, CDialog)
  ON_BN_CLICKED(IDOK, &CDlgJZMJBG::OnBnClickedOk)
END_MESSAGE_MAP()

CDlgJZMJBG::CDlgJZMJBG(CWnd* pParent) : CDialog(IDD_DIALOG_JZMJBG, pParent) {}
CDlgJZMJBG::~CDlgJZMJBG() = default;

void CDlgJZMJBG::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, IDC_COMBO_JZMJ_HEIGHT, m_strHeight);
}

double CDlgJZMJBG::GetHeight() const { return _wtof(m_strHeight); }

void CDlgJZMJBG::SetHeight(double height) { m_strHeight = kwcommon::CStr(height); }

void CDlgJZMJBG::OnBnClickedOk() {
  // The exchange comes first, because the check reads m_strHeight, which would otherwise still
  // hold the text from before the user's input.
  UpdateData(TRUE);
  if (kwcommon::IsNumeric(m_strHeight)) CDialog::OnOK();
}
