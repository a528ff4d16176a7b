#include "ui/Dialog_BuildArea.h"

#include "common/GenCommandTarvel.h"
#include "resources/resource.h"

namespace {
// Figures at or below this are shown as none.
const double kNoArea = 0.005;

// Two decimals; the small addition lets a third decimal of 5 round up even
// when the double lies just below it.
CString TwoDecimals(double value) {
  CString text;
  text.Format(L"%.2f", value + 0.0001);
  return text;
}
}  // namespace

CDialog_BuildArea::CDialog_BuildArea(CWnd* pParent) : CDialog(IDD_DIALOG_BUILDAREA, pParent) {}
CDialog_BuildArea::~CDialog_BuildArea() = default;

void CDialog_BuildArea::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

void CDialog_BuildArea::SetAreas(double gross, double mainBody, double projecting) {
  if (mainBody > kNoArea) m_strMainBody = TwoDecimals(mainBody);
  if (projecting > kNoArea) m_strProjecting = TwoDecimals(projecting);
  if (gross > kNoArea) {
    CString grossText = TwoDecimals(gross);
    double deducted = _wtof(grossText) - _wtof(m_strMainBody);
    if (deducted < kNoArea)
      m_strFormula.Format(L"%s(建筑面积)", grossText.GetString());
    else
      m_strFormula.Format(L"%s(建筑面积) - %.2f(扣减天井面积)", grossText.GetString(), deducted + 0.0001);
  }
}

BOOL CDialog_BuildArea::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_STATIC_ZTMJ, m_strMainBody);
  SetDlgItemText(IDC_STATIC_CTMJ, m_strProjecting);
  // What the floor row reports is not looked at: the dialog shows the figures in any case.
  CPubFunTarvel::Instance()->SaveBuildAreaValues(m_strMainBody, m_strProjecting, m_strFormula);
  return TRUE;
}
