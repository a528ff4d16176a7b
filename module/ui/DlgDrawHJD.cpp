/*
 * Turns the bar's left-width text into distances for the current component, whose id is asked of
 * the component manager at each measurement. The text is the one last exchanged into m_leftWidth,
 * so a caller that needs what stands in the control now must exchange the data first.
 */
#include "ui/DlgDrawHJD.h"

#include <cwchar>

#include "base/cls/KwCommon.h"
#include "base/projarx/CreateEntityPubFun.h"
#include "geometry/KwPoly.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlgDrawHJD, CLeftWidthBar)
END_MESSAGE_MAP()

CDlgDrawHJD::CDlgDrawHJD(CWnd* pParent) : CLeftWidthBar(IDD_DIALOG_DRAWHJD_OLD, pParent) {}
CDlgDrawHJD::~CDlgDrawHJD() = default;

void CDlgDrawHJD::DoDataExchange(CDataExchange* pDX) {
  CLeftWidthBar::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_STATIC_HJD_LABEL, m_label);
}

CString CDlgDrawHJD::GetTrimmedText() const {
  CString text = m_leftWidth;
  text.Trim();
  return text;
}

double CDlgDrawHJD::GetCurComWidth() {
  CString value;
  if (!CComponentsContainer::GetComAttribute(CVxComponentManager::Instance()->GetCurComID(), L"Width", value))
    return 0.0;
  return _wtof(value);
}

double CDlgDrawHJD::GetCurComHalfSectionWidth() {
  CreateEntityPubFun::CSectioninfoArray sections;
  if (CreateEntityPubFun::GetSectionPolyLine(CVxComponentManager::Instance()->GetCurComID(), AcGePoint3d::kOrigin,
                                             AcGeVector3d::kZAxis, sections) > 0) {
    AcDbPolyline section;
    // Only the first section outline is measured, even when several come back.
    sections.GetAt(0).ToPolyline(section);
    return KwPoly::GetFarPoint(section, AcGeVector2d(-1.0, 0.0));
  }
  return GetCurComWidth() / 2.0;
}

int CDlgDrawHJD::GetLeftDist(double& out) const {
  const CString text = GetTrimmedText();
  // With a width of 300 and no section outline the half width is 150: "靠左" gives 150, "靠右" 150 -
  // 300 = -150, and the text "100" gives 150 - 100 = 50.
  if (text == L"居中") {
    out = 0.0;
  } else if (text == L"靠左") {
    out = GetCurComHalfSectionWidth();
  } else if (text == L"靠右") {
    out = GetCurComHalfSectionWidth() - GetCurComWidth();
  } else if (kwcommon::IsNumeric(text)) {
    out = GetCurComHalfSectionWidth() - _wtof(text);
  } else {
    return 0;
  }
  return 1;
}

BOOL CDlgDrawHJD::IsFollowProperty() const { return m_followProperty == L"随属性"; }

int CDlgDrawHJD::GetLeftDistValue(double& out) const {
  if (IsFollowProperty()) {
    out = -1.0;
    return 1;
  }
  const CString text = GetTrimmedText();
  if (!kwcommon::IsNumeric(text)) return 0;
  out = _wtof(text);
  return 1;
}
