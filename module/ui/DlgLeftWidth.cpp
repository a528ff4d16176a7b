/*
 * Gives the shared left-width bar its template and a getter that exchanges the data before it
 * answers.
 */
#include "ui/DlgLeftWidth.h"

#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlgLeftWidth, CLeftWidthBar)
END_MESSAGE_MAP()

CDlgLeftWidth::CDlgLeftWidth(CWnd* pParent) : CLeftWidthBar(IDD_DIALOG_LEFTWIDTH, pParent) {}
CDlgLeftWidth::~CDlgLeftWidth() = default;

CString CDlgLeftWidth::GetLeftWidthText() {
  UpdateData(TRUE);
  return m_leftWidth;
}
