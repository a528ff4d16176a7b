#include "project/KwEntParm.h"

#include "project/ParmText.h"

IMPLEMENT_DYNAMIC(CKwEntParm, CObject)
IMPLEMENT_DYNAMIC(CPointDirParm, CKwEntParm)
IMPLEMENT_DYNAMIC(CLineNodeParm, CKwEntParm)
IMPLEMENT_DYNAMIC(CFreeOutlineParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CBuildAreaParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CHJDParm, CKwEntParm)
IMPLEMENT_DYNCREATE(COuterComParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CPDParm, CPointDirParm)
IMPLEMENT_DYNCREATE(CPSGParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CSSParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CStepParm, CPointDirParm)
IMPLEMENT_DYNCREATE(CTYParm, CLineNodeParm)
IMPLEMENT_DYNCREATE(CPointComParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CLineComParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CAreaComParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CCubeComParm, CKwEntParm)
IMPLEMENT_DYNCREATE(COuterWallNodeParm, CLineNodeParm)
IMPLEMENT_DYNCREATE(CRailingParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CRailingBoardParm, CLineNodeParm)
IMPLEMENT_DYNCREATE(CPitOfWellParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CYtypzsParm, CKwEntParm)
IMPLEMENT_DYNCREATE(CYaDingParm, CLineNodeParm)
IMPLEMENT_DYNCREATE(CStepExParm, CFreeOutlineParm)
IMPLEMENT_DYNCREATE(CPDExParm, CFreeOutlineParm)
IMPLEMENT_DYNCREATE(CSGDParm, CKwEntParm)

// --- Members as texts --------------------------------------------------------------

namespace {

void add(CParms& members, LPCTSTR name, const CString& value) { members.SetValue(name, value); }
CString flag(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

}  // namespace

void CPointDirParm::ListSharedMembers(CParms& members) const {
  add(members, L"point", ParmText::Point(m_ptBase));
  add(members, L"direction", ParmText::Vector(m_vecDir));
  add(members, L"elevation", ParmText::Number(m_dBG));
}

void CLineNodeParm::ListSharedMembers(CParms& members) const {
  add(members, L"centre line", ParmText::Poly(m_plCent));
  add(members, L"mirror", flag(m_nMirror));
  add(members, L"direction", ParmText::Vector(m_vecDir));
  add(members, L"node elevations", ParmText::Numbers(m_arrNodeBG));
  add(members, L"elevation", ParmText::Number(m_dBG));
}

void CFreeOutlineParm::ListSharedMembers(CParms& members) const {
  add(members, L"outline", ParmText::Poly(m_plOutline));
  add(members, L"boundary", ParmText::Poly(m_plBound));
  add(members, L"minimum outline", ParmText::Poly(m_plMinOutline));
  add(members, L"mirror", flag(m_nMirror));
  add(members, L"direction", ParmText::Vector(m_vecDir));
  add(members, L"bottom elevations", ParmText::Numbers(m_arrDiBG));
}

void CBuildAreaParm::ListMembers(CParms& members) const {
  add(members, L"boundary", ParmText::Poly(m_plBound));
  add(members, L"area", ParmText::Number(m_dArea));
}

void CHJDParm::ListMembers(CParms& members) const {
  add(members, L"centre line", ParmText::Poly(m_plCent));
  add(members, L"side 1", ParmText::Borders(m_arrBorder1));
  add(members, L"side 2", ParmText::Borders(m_arrBorder2));
  add(members, L"boundary points", ParmText::Points(m_arrBoundPts));
  add(members, L"boundary bulges", ParmText::Numbers(m_arrBoundBulges));
}

void COuterComParm::ListMembers(CParms& members) const {
  add(members, L"free draw", flag(m_nFreeDraw));
  add(members, L"outline", ParmText::Poly(m_plOutline));
  add(members, L"KB info", m_strKBInfo);
  add(members, L"elevation", ParmText::Number(m_dBG));
  add(members, L"quotiety", ParmText::Number(m_dQuotiety));
}

void CPDParm::ListMembers(CParms& members) const { ListSharedMembers(members); }

void CPSGParm::ListMembers(CParms& members) const {
  add(members, L"centre line", ParmText::Poly(m_plCent));
  add(members, L"mirror", flag(m_nMirror));
  add(members, L"direction", ParmText::Vector(m_vecDir));
  add(members, L"node top elevations", ParmText::Numbers(m_arrNodeDingBG));
  add(members, L"start point", ParmText::Point(m_ptStart));
}

void CSSParm::ListMembers(CParms& members) const {
  add(members, L"mirror", flag(m_nMirror));
  add(members, L"start point", ParmText::Point(m_ptStart));
  add(members, L"centre line", ParmText::Poly(m_plCent));
  add(members, L"direction", ParmText::Vector(m_vecDir));
  add(members, L"elevation", ParmText::Number(m_dBG));
}

void CStepParm::ListMembers(CParms& members) const { ListSharedMembers(members); }
void CTYParm::ListMembers(CParms& members) const { ListSharedMembers(members); }
void CPointComParm::ListMembers(CParms&) const {}

void CLineComParm::ListMembers(CParms& members) const { add(members, L"centre line", ParmText::Poly(m_plCent)); }

void CAreaComParm::ListMembers(CParms& members) const {
  add(members, L"area", ParmText::Number(m_dArea));
  add(members, L"length", ParmText::Number(m_dLength));
  add(members, L"type", flag(m_byAcType));
  add(members, L"radius", ParmText::Number(m_dRadius));
  add(members, L"ring width", ParmText::Number(m_dRingWid));
}

void CCubeComParm::ListMembers(CParms& members) const {
  add(members, L"mirror", flag(m_nMirror));
  add(members, L"insert point", ParmText::Point(m_ptInsert));
  add(members, L"X vector", ParmText::Vector(m_vecX));
}

void COuterWallNodeParm::ListMembers(CParms& members) const { ListSharedMembers(members); }

void CRailingParm::ListMembers(CParms& members) const {
  add(members, L"direction", ParmText::Vector(m_vecDir));
  add(members, L"centre line", ParmText::Poly(m_plCent));
  add(members, L"node bottom elevations", ParmText::Numbers(m_arrNodeDiBG));
}

void CRailingBoardParm::ListMembers(CParms& members) const { ListSharedMembers(members); }

void CPitOfWellParm::ListMembers(CParms& members) const {
  add(members, L"boundary", ParmText::Poly(m_plBound));
  add(members, L"raft handle", m_strRaftHandle);
}

void CYtypzsParm::ListMembers(CParms& members) const {
  add(members, L"boundary", ParmText::Poly(m_plBound));
  add(members, L"top elevation", ParmText::Number(m_dTopBG));
  add(members, L"thickness", ParmText::Number(m_dThickness));
}

void CYaDingParm::ListMembers(CParms& members) const { ListSharedMembers(members); }

void CStepExParm::ListMembers(CParms& members) const {
  ListSharedMembers(members);
  add(members, L"length", ParmText::Number(m_dLength));
}

void CPDExParm::ListMembers(CParms& members) const { ListSharedMembers(members); }
void CSGDParm::ListMembers(CParms&) const {}
