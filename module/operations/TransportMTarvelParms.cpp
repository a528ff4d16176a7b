// The parameter objects of the transport, by kind: each builder makes the
// kind's parameter object, fills it from the entity and hands it to the
// caller, who owns it. A builder that cannot read its entity deletes what it
// began and answers null.
#include <memory>

#include "arx/db/AcDbDatabase.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/BGOpr.h"
#include "entities/KwEntities.h"
#include "entities/TVOC.h"
#include "geometry/AreaOpr.h"
#include "geometry/MovePoly.h"
#include "base/projarx/KWGeoOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "operations/TarvelEntBG.h"
#include "operations/TarvelOpBase.h"
#include "operations/TransportMTarvelProp.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"
#include "project/SystemData.h"

namespace {

const wchar_t* const kSourceFile = L"TransportMTarvelProp";
// The thickness of a balcony or canopy decoration whose component gives none.
const double kDefaultYtypzsThickness = 3000.0;

// Component id, comtype and handle, always first.
void setBase(CKwEntParm& parm, const CKwAcEntity& ent) {
  parm.SetComId(ent.GetComId());
  parm.SetComtype(static_cast<short>(ent.GetComtype()));
  parm.SetHandle(ent.objectId().handle());
}

using NodeGetter = int (CKwAcMultiLineEnt::*)(AcGeDoubleArray&) const;

// Centre line, mirror flag, direction, node elevations and the elevation that
// the first node gives, for the line kinds that share that layout.
template <class TEnt, class TParm>
CKwEntParm* createLineNodeParm(CTransportMTarvelProp& transport, const AcDbObjectId& id, NodeGetter nodesOf) {
  auto parm = std::make_unique<TParm>();
  AcDbObjectPointer<TEnt> ent(id);
  if (!ent.object()) return nullptr;
  setBase(*parm, *ent.object());
  AcDbPolyline cent;
  AcGeDoubleArray nodes;
  ent->GetPolyCent(cent);
  int mirror = ent->IsMirror();
  int comId = ent->GetComId();
  int mode = ent->GetBGModeProject();
  (ent.object()->*nodesOf)(nodes);
  ent.close();
  AcDbPolyline poly;
  AcGePoint3d start;
  AcGeVector3d dir;
  if (!transport.GetPolyBaseAndDirection(cent, poly, start, dir)) return parm.release();
  parm->m_plCent = poly;
  parm->m_nMirror = mirror;
  parm->m_vecDir = dir;
  parm->m_arrNodeBG = nodes;
  if (!nodes.isEmpty()) parm->m_dBG = nodes[0] + KwFun::GetInsert2DefaultBG(comId, mode);
  return parm.release();
}

// The free-outline kinds: null when the outline gives no direction.
template <class TEnt, class TParm>
std::unique_ptr<TParm> createFreeOutlineParm(CTransportMTarvelProp& transport, const AcDbObjectId& id,
                                             double* length) {
  auto parm = std::make_unique<TParm>();
  AcDbObjectPointer<TEnt> ent(id);
  if (!ent.object()) return nullptr;
  setBase(*parm, *ent.object());
  AcDbPolyline outline;
  ent->GetPolyLine(outline);
  ent->GetBound(parm->m_plBound);
  ent->GetMinPolyLine(parm->m_plMinOutline);
  parm->m_nMirror = ent->IsMirror();
  if (length) *length = ent->GetLength();
  int comId = ent->GetComId();
  ent.close();
  AcGePoint3d start;
  if (!transport.GetPolyBaseAndDirection(outline, parm->m_plOutline, start, parm->m_vecDir)) return nullptr;
  parm->m_arrDiBG.append(VxPubFun::Data::GetDataFromDataServe(comId, GjParam::Lxgj::strDibg));
  return parm;
}

// A kind whose parameter object carries the base only.
template <class TEnt, class TParm>
CKwEntParm* createBaseOnlyParm(const AcDbObjectId& id) {
  auto parm = std::make_unique<TParm>();
  AcDbObjectPointer<TEnt> ent(id);
  if (!ent.object()) return nullptr;
  setBase(*parm, *ent.object());
  return parm.release();
}

}  // namespace

CKwEntParm* CTransportMTarvelProp::CreateBuildAreaParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CBuildAreaParm>();
  TKwAcDbOpenAcTion<CKwAcBuildArea> guard;
  CKwAcBuildArea* area = nullptr;
  if (guard.Open(area, id, AcDb::kForRead, false, L"", 0) != 0) return nullptr;
  setBase(*parm, *area);
  area->GetBound(parm->m_plBound);
  guard.Close();
  parm->m_plBound.getArea(parm->m_dArea);
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateHJDParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CHJDParm>();
  AcDbObjectPointer<CKwAcHJD> hjd(id);
  if (!hjd.object()) return nullptr;
  setBase(*parm, *hjd.object());
  double width = hjd->CKwAcLineEnt::GetWidth();
  hjd->GetPoly()->GetPoly(parm->m_plCent);
  hjd.close();
  AcDbPolyline side1, side2;
  if (CMovePoly::MovePolyUnClosed(parm->m_plCent, width / 2.0, side1))
    AreaOpr::GetBorderFrom(side1, parm->m_arrBorder1);
  if (CMovePoly::MovePolyUnClosed(parm->m_plCent, -width / 2.0, side2))
    AreaOpr::GetBorderFrom(side2, parm->m_arrBorder2);
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  if (VxPubFun::GetBound(id, points, bulges)) {
    parm->m_arrBoundPts = points;
    parm->m_arrBoundBulges = bulges;
  }
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateOuterComParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<COuterComParm>();
  AcDbObjectPointer<CKwAcOuterCom> outer(id);
  if (!outer.object()) return nullptr;
  setBase(*parm, *outer.object());
  parm->m_nFreeDraw = outer->IsFreedomDraw();
  // Only a component of comtype 801 counts its area with a coefficient.
  parm->m_dQuotiety = outer->GetComtype() == 801 ? outer->GetQuotiety() : 1.0;
  AcDbPolyline actual;
  outer->GetJmActual(actual);
  CString flags;
  GetPolyAndEdgeFlags(actual, parm->m_plOutline, flags);
  parm->m_strKBInfo = outer->GetKBInfo();
  outer.close();
  parm->m_dBG = GetEntBG(id);
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreatePDParm(int, AcDbObjectId id) {
  CPropVariants scratch;
  if (!GetPDStepProp(id, scratch)) return nullptr;
  auto parm = std::make_unique<CPDParm>();
  AcDbObjectPointer<CKwAcPD> pd(id);
  if (!pd.object()) return nullptr;
  setBase(*parm, *pd.object());
  parm->m_ptBase = pd->GetBasePoint();
  parm->m_vecDir = -pd->GetVctY();
  pd.close();
  parm->m_dBG = GetEntBG(id);
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreatePSGParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CPSGParm>();
  AcDbObjectPointer<CKwAcPSG> psg(id);
  if (!psg.object()) return nullptr;
  setBase(*parm, *psg.object());
  AcDbPolyline cent;
  AcGeDoubleArray nodes;
  psg->GetPolyCent(cent);
  int mirror = psg->IsMirror();
  psg->GetNodeDingBGArr(nodes);
  psg.close();
  AcDbPolyline poly;
  AcGePoint3d start;
  AcGeVector3d dir;
  if (GetPolyBaseAndDirection(cent, poly, start, dir)) {
    parm->m_plCent = poly;
    parm->m_nMirror = mirror;
    parm->m_vecDir = dir;
    parm->m_arrNodeDingBG = nodes;
    parm->m_ptStart = start;
  }
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateSSParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CSSParm>();
  AcDbObjectPointer<CKwAcSS> ss(id);
  if (!ss.object()) return nullptr;
  setBase(*parm, *ss.object());
  AcDbPolyline cent;
  ss->GetPolyCent(cent);
  int mirror = ss->IsMirror();
  ss.close();
  AcDbPolyline poly;
  AcGePoint3d start;
  AcGeVector3d dir;
  if (GetPolyBaseAndDirection(cent, poly, start, dir)) {
    parm->m_nMirror = mirror;
    parm->m_ptStart = start;
    parm->m_plCent = poly;
    parm->m_vecDir = dir;
    parm->m_dBG = GetEntBG(id);
  }
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateStepParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CStepParm>();
  AcDbObjectPointer<CKwAcStep> step(id);
  if (!step.object()) return nullptr;
  setBase(*parm, *step.object());
  parm->m_ptBase = step->GetInsertPt();
  parm->m_vecDir = -step->GetVctY();
  step.close();
  parm->m_dBG = GetEntBG(id);
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateTYParm(int, AcDbObjectId id) {
  return createLineNodeParm<CKwAcTY, CTYParm>(*this, id, &CKwAcMultiLineEnt::GetNodeDiBGArr);
}

CKwEntParm* CTransportMTarvelProp::CreatePointComParm(int, AcDbObjectId id) {
  return createBaseOnlyParm<CKwAcPointCom, CPointComParm>(id);
}

CKwEntParm* CTransportMTarvelProp::CreateLineComParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CLineComParm>();
  AcDbObjectPointer<CKwAcLineCom> line(id);
  if (!line.object()) return nullptr;
  setBase(*parm, *line.object());
  AcDbPolyline cent;
  line->GetPolyCent(cent);
  line.close();
  TVOC::CopyPolyNotWidth(cent, parm->m_plCent);
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateAreaComParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CAreaComParm>();
  AcDbObjectPointer<CKwAcAreaCom> area(id);
  if (!area.object()) return nullptr;
  setBase(*parm, *area.object());
  parm->m_dArea = area->GetAreaofAC();
  parm->m_dLength = area->GetLengthOfAC();
  parm->m_byAcType = static_cast<BYTE>(area->GetAcType());
  parm->m_dRadius = area->GetRadiusA();
  parm->m_dRingWid = area->GetRingWid();
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateCubeComParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CCubeComParm>();
  AcDbObjectPointer<CKwAcCubeCom> cube(id);
  if (!cube.object()) return nullptr;
  setBase(*parm, *cube.object());
  parm->m_ptInsert = cube->GetInsertPt();
  parm->m_vecX = cube->GetVctX();
  parm->m_nMirror = cube->IsMirror();
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateOuterWallNodeParm(int, AcDbObjectId id) {
  return createLineNodeParm<CKwAcOuterWallNode, COuterWallNodeParm>(*this, id, &CKwAcMultiLineEnt::GetNodeDingBGArr);
}

CKwEntParm* CTransportMTarvelProp::CreateRailingParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CRailingParm>();
  AcDbObjectPointer<CKwAcRailing> railing(id);
  if (!railing.object()) return nullptr;
  setBase(*parm, *railing.object());
  AcDbPolyline cent;
  AcGeDoubleArray nodes;
  railing->GetPolyCent(cent);
  railing->GetNodeDiBGArray(nodes);
  railing.close();
  AcDbPolyline poly;
  AcGePoint3d start;
  AcGeVector3d dir;
  if (GetPolyBaseAndDirection(cent, poly, start, dir)) {
    parm->m_vecDir = dir;
    parm->m_plCent = poly;
    parm->m_arrNodeDiBG = nodes;
  }
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateRailingBoardParm(int, AcDbObjectId id) {
  return createLineNodeParm<CKwAcRailingBoard, CRailingBoardParm>(*this, id, &CKwAcMultiLineEnt::GetNodeDiBGArray);
}

CKwEntParm* CTransportMTarvelProp::CreatePitOfWellParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CPitOfWellParm>();
  AcDbObjectPointer<CKwAcPitOfWell> pit(id);
  if (!pit.object()) return nullptr;
  setBase(*parm, *pit.object());
  AcDbPolyline bound;
  pit->GetBound(bound);
  pit.close();
  TVOC::CopyPolyNotWidth(bound, parm->m_plBound);
  if (!CKWGeoOpr::GetSimpleInfo(id, kPitHostAppName, parm->m_strRaftHandle)) parm->m_strRaftHandle.Empty();
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateYtypzsParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CYtypzsParm>();
  TKwAcDbOpenAcTion<CKwAcYtypzs> guard;
  CKwAcYtypzs* ytypzs = nullptr;
  if (guard.Open(ytypzs, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return nullptr;
  setBase(*parm, *ytypzs);
  ytypzs->GetBound(parm->m_plBound);
  int comId = ytypzs->GetComId();
  parm->m_dTopBG = ytypzs->IsBGChanged() ? ytypzs->GetTopBg()
                                         : VxPubFun::Data::GetDataFromDataServe(comId, GjParam::Lxgj::strDbg);
  guard.Close();
  CString thickness;
  parm->m_dThickness = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Hd, thickness) == 1
                           ? _wtof(thickness)
                           : kDefaultYtypzsThickness;
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreateYaDingParm(int, AcDbObjectId id) {
  return createLineNodeParm<CKwAcYaDing, CYaDingParm>(*this, id, &CKwAcMultiLineEnt::GetNodeDingBGArray);
}

CKwEntParm* CTransportMTarvelProp::CreateStepExParm(int, AcDbObjectId id) {
  double length = 0.0;
  auto parm = createFreeOutlineParm<CKwAcStepEx, CStepExParm>(*this, id, &length);
  if (!parm) return nullptr;
  parm->m_dLength = length;
  return parm.release();
}

CKwEntParm* CTransportMTarvelProp::CreatePDExParm(int, AcDbObjectId id) {
  return createFreeOutlineParm<CKwAcPDEx, CPDExParm>(*this, id, nullptr).release();
}

CKwEntParm* CTransportMTarvelProp::CreateSGDParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CSGDParm>();
  TKwAcDbOpenAcTion<CKwAcSGD> guard;
  CKwAcSGD* sgd = nullptr;
  if (guard.Open(sgd, id, AcDb::kForRead, false, L"", 0) != 0) return nullptr;
  setBase(*parm, *sgd);
  return parm.release();
}
