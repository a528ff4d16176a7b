#include "ui/Dialog_SS_BZSSFS.h"

#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDialog_SS_BZSSFS, CDialog)
END_MESSAGE_MAP()

CDialog_SS_BZSSFS::CDialog_SS_BZSSFS(CWnd* pParent) : CDialog(IDD_DIALOG_SS_BZSSFS, pParent) {}
CDialog_SS_BZSSFS::~CDialog_SS_BZSSFS() = default;

void CDialog_SS_BZSSFS::SetTexts(const CString& caption, const CString& autoText, const CString& freeText) {
  m_caption = caption;
  m_autoText = autoText;
  m_freeText = freeText;
}

BOOL CDialog_SS_BZSSFS::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_caption.IsEmpty()) SetWindowText(m_caption);
  if (!m_autoText.IsEmpty()) SetDlgItemText(IDC_RADIO_SS_AUTO, m_autoText);
  if (!m_freeText.IsEmpty()) SetDlgItemText(IDC_RADIO_SS_FREE, m_freeText);
  m_mode = 1;
  CheckRadioButton(IDC_RADIO_SS_AUTO, IDC_RADIO_SS_FREE, IDC_RADIO_SS_AUTO);
  return TRUE;
}

void CDialog_SS_BZSSFS::OnOK() {
  if (IsDlgButtonChecked(IDC_RADIO_SS_AUTO) == BST_CHECKED)
    m_mode = 1;
  else if (IsDlgButtonChecked(IDC_RADIO_SS_FREE) == BST_CHECKED)
    m_mode = 0;
  CDialog::OnOK();
}
