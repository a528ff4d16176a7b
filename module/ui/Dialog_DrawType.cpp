#include "ui/Dialog_DrawType.h"

#include "resources/resource.h"

namespace {
struct ModeRadio {
  int id;
  int bit;
};
const ModeRadio kRadios[] = {{IDC_RADIO_JK_RECT, 1}, {IDC_RADIO_JK_CIRCLE, 2}, {IDC_RADIO_JK_POLY, 4}};
}  // namespace

BEGIN_MESSAGE_MAP(CDialog_DrawType, CKwDialogToCmd)
  ON_BN_CLICKED(IDC_RADIO_JK_RECT, &CDialog_DrawType::OnRadioRect)
  ON_BN_CLICKED(IDC_RADIO_JK_CIRCLE, &CDialog_DrawType::OnRadioCircle)
  ON_BN_CLICKED(IDC_RADIO_JK_POLY, &CDialog_DrawType::OnRadioPoly)
  ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CDialog_DrawType::CDialog_DrawType(CWnd* pParent) : CKwDialogToCmd(IDD_DIALOG_DRAWTYPE, pParent) {}
CDialog_DrawType::~CDialog_DrawType() = default;

BOOL CDialog_DrawType::OnInitDialog() {
  CKwDialogToCmd::OnInitDialog();
  SetMode(m_mode);
  return TRUE;
}

void CDialog_DrawType::SetMode(int mode) {
  m_mode = mode;
  for (const ModeRadio& r : kRadios) CheckDlgButton(r.id, (m_mode & r.bit) ? BST_CHECKED : BST_UNCHECKED);
}

void CDialog_DrawType::OnRadioRect() { SetMode(1); }
void CDialog_DrawType::OnRadioCircle() { SetMode(2); }
void CDialog_DrawType::OnRadioPoly() { SetMode(4); }

void CDialog_DrawType::EnableModes(BOOL enable) {
  for (const ModeRadio& r : kRadios)
    if (CWnd* radio = GetDlgItem(r.id)) radio->EnableWindow(enable);
}

void CDialog_DrawType::PostNcDestroy() { delete this; }
