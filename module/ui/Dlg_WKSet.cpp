#include "ui/Dlg_WKSet.h"

#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlg_WKSet, CDialog)
  ON_BN_CLICKED(IDOK, &CDlg_WKSet::OnBnClickedOk)
  ON_BN_CLICKED(IDC_CHECK_INSULATION, &CDlg_WKSet::OnBnClickedCheckInsulation)
END_MESSAGE_MAP()

CDlg_WKSet::CDlg_WKSet(CWnd* pParent) : CDialog(IDD_DIALOG_WKSET, pParent) {}
CDlg_WKSet::~CDlg_WKSet() = default;

void CDlg_WKSet::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_EDIT_WKLENGTH, m_dOutward);
  DDX_Check(pDX, IDC_CHECK_INSULATION, m_nWithInsulation);
}

void CDlg_WKSet::OnBnClickedOk() {
  // A refused length has shown its prompt once and keeps the dialog open;
  // OnOK would exchange again and show the same prompt a second time.
  if (!UpdateData(TRUE)) return;
  CDialog::OnOK();
}

// The check box's state is read at OK.
void CDlg_WKSet::OnBnClickedCheckInsulation() {}
