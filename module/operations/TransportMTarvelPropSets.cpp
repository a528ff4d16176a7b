// The property sets of the transport, by kind. The keys and their order are
// what the kernel's property tree reads.
#include <initializer_list>

#include "base/open/KwAcDbOpenAction.h"
#include "base/projarx/KWGeoOpr.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/BGOpr.h"
#include "entities/KwEntities.h"
#include "entities/TVOC.h"
#include "geometry/KwPoly.h"
#include "operations/TarvelEntBG.h"
#include "operations/TarvelOpBase.h"
#include "operations/TransportMTarvelProp.h"
#include "project/ParmNames.h"
#include "project/SystemData.h"

namespace {

const wchar_t* const kSourceFile = L"TransportMTarvelProp";

// The keys a line component's set may hold.
enum class LineKey { kIsMirror, kPtBase, kPoly, kVector, kVect, kTopGB, kDiBGArr, kPolyMin, kPolyBound, kLength };

using NodeGetter = int (CKwAcMultiLineEnt::*)(AcGeDoubleArray&) const;

// One line kind with a direction: its keys in order, where its node values
// come from (null: the component's default bottom elevation, one value) and
// what it answers when the centre line gives no direction.
struct LineKindRow {
  // An initializer_list only refers to its array. That array lives as long as the row because the
  // row is an aggregate initialised directly with braces; giving the struct a constructor that
  // takes the list would leave it dangling.
  std::initializer_list<LineKey> keys;
  // The pointer is to a CKwAcMultiLineEnt member and is called on a TEnt, so each class used with
  // getLineProp must be that class or derive from it.
  NodeGetter nodes;
  // With 1 the kind reports success although nothing was appended; with 0 the caller sees the same
  // answer as for an entity that did not open.
  int noDirection;
};

// This row has neither a node getter nor kDiBGArr, so its one elevation is the TOPGB value that
// GetEntBG gives.
const LineKindRow kSS{
    {LineKey::kIsMirror, LineKey::kPtBase, LineKey::kPoly, LineKey::kVector, LineKey::kTopGB}, nullptr, 1};
const LineKindRow kPSG{{LineKey::kIsMirror, LineKey::kPtBase, LineKey::kPoly, LineKey::kVector, LineKey::kDiBGArr},
                       &CKwAcMultiLineEnt::GetNodeDingBGArr, 1};
// The rows from here on choose among getters whose names differ by a few letters (DiBGArr,
// DiBGArray, DingBGArr, DingBGArray). They are separate members, yet their results all go out
// under the one key DiBGARR, so a mix-up still compiles and shows only in the values.
const LineKindRow kRailing{{LineKey::kPoly, LineKey::kVect, LineKey::kDiBGArr}, &CKwAcMultiLineEnt::GetNodeDiBGArray, 0};
const LineKindRow kOuterWallNode{{LineKey::kIsMirror, LineKey::kPoly, LineKey::kVect, LineKey::kDiBGArr},
                                 &CKwAcMultiLineEnt::GetNodeDingBGArr, 0};
const LineKindRow kTY{{LineKey::kIsMirror, LineKey::kPoly, LineKey::kVect, LineKey::kDiBGArr},
                      &CKwAcMultiLineEnt::GetNodeDiBGArr, 0};
const LineKindRow kYaDing{{LineKey::kIsMirror, LineKey::kPoly, LineKey::kVect, LineKey::kDiBGArr},
                          &CKwAcMultiLineEnt::GetNodeDingBGArray, 0};
const LineKindRow kRailingBoard{{LineKey::kIsMirror, LineKey::kPoly, LineKey::kVect, LineKey::kDiBGArr},
                                &CKwAcMultiLineEnt::GetNodeDiBGArray, 0};
// kDiBGArr with a null getter selects the component's default elevation. POLYMIN is appended only
// for a closed entity, so this kind yields seven values when closed and six when open.
const LineKindRow kStepEx{{LineKey::kIsMirror, LineKey::kPoly, LineKey::kPolyMin, LineKey::kPolyBound, LineKey::kVect,
                           LineKey::kDiBGArr, LineKey::kLength},
                          nullptr, 0};
// POLY stands before IsMIRROR here, the reverse of the other rows that hold both; the order is
// part of the result and is not to be tidied.
const LineKindRow kPDEx{{LineKey::kPoly, LineKey::kIsMirror, LineKey::kPolyMin, LineKey::kPolyBound, LineKey::kVect,
                         LineKey::kDiBGArr},
                        nullptr, 0};

// Lets getLineProp skip the getters whose result the row would not use.
bool needs(const LineKindRow& row, LineKey key) {
  for (LineKey k : row.keys)
    if (k == key) return true;
  return false;
}

// The set of a line kind with a direction. The entity is only read: a
// component on a locked layer, or one that another reader holds open, still
// shows its properties.
template <class TEnt>
int getLineProp(CTransportMTarvelProp& transport, const AcDbObjectId& id, CPropVariants& props,
                const LineKindRow& row) {
  // The work runs in three phases: copy what is needed while the entity is open, derive the
  // direction, then append. Both early returns come before the first AddValue, so props is either
  // untouched or gets the whole set.
  AcDbPolyline cent, bound, minOutline;
  AcGeDoubleArray nodes;
  int mirror = 0, comId = -1;
  bool closed = false;
  double length = 0.0;
  {
    // The guard's scope ends before any elevation is asked for. ent must not be used after it,
    // which is why comId and closed are copied out.
    TKwAcDbOpenAcTion<TEnt> guard;
    TEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    ent->GetPolyCent(cent);
    mirror = ent->IsMirror();
    comId = ent->GetComId();
    closed = ent->isClosed();
    if (needs(row, LineKey::kPolyBound)) ent->GetBound(bound);
    // The same closed flag decides here whether the outline is read and below whether it is
    // appended, so an empty POLYMIN is not added for an open entity.
    if (needs(row, LineKey::kPolyMin) && closed) ent->GetMinPolyLine(minOutline);
    if (needs(row, LineKey::kLength)) length = ent->GetLength();
    if (row.nodes) (ent->*row.nodes)(nodes);
  }
  AcDbPolyline poly;
  AcGePoint3d start;
  AcGeVector3d dir;
  if (!transport.GetPolyBaseAndDirection(cent, poly, start, dir)) return row.noDirection;
  // The array gets exactly one value, however many vertices the line has: a default of 300.0 gives
  // {300.0}.
  if (!row.nodes && needs(row, LineKey::kDiBGArr)) {
    nodes.removeAll();
    nodes.append(VxPubFun::Data::GetDataFromDataServe(comId, GjParam::Lxgj::strDibg));
  }
  // Values are appended in the order of the row's keys, so reordering a row reorders the set.
  for (LineKey key : row.keys) {
    switch (key) {
      case LineKey::kIsMirror: props.AddValue(L"IsMIRROR", mirror); break;
      case LineKey::kPtBase: props.AddValue(L"PTBASE", start); break;
      case LineKey::kPoly: props.AddValue(L"POLY", poly); break;
      case LineKey::kVector: props.AddValue(L"VECTOR", dir); break;
      // Same direction as VECTOR under another name; the row decides which of the two keys its
      // kind uses.
      case LineKey::kVect: props.AddValue(L"VECT", dir); break;
      case LineKey::kTopGB: props.AddValue(L"TOPGB", GetEntBG(id)); break;
      case LineKey::kDiBGArr: props.AddValue(L"DiBGARR", static_cast<const AcArray<double>&>(nodes)); break;
      case LineKey::kPolyMin:
        if (closed) props.AddValue(L"POLYMIN", minOutline);
        break;
      case LineKey::kPolyBound: props.AddValue(L"POLYBOUND", bound); break;
      case LineKey::kLength: props.AddValue(L"Length", length); break;
    }
  }
  return 1;
}

}  // namespace

// --- Line components with a direction ---------------------------------------------

int CTransportMTarvelProp::GetSSProp(AcDbObjectId id, CPropVariants& props) {
  // Opens as the general multi-line class, while the builders below each name a class of their
  // own.
  return getLineProp<CKwAcMultiLineEnt>(*this, id, props, kSS);
}

int CTransportMTarvelProp::GetPSGProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcPSG>(*this, id, props, kPSG);
}

int CTransportMTarvelProp::GetRailingProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcRailing>(*this, id, props, kRailing);
}

int CTransportMTarvelProp::GetOuterWallNodeProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcOuterWallNode>(*this, id, props, kOuterWallNode);
}

int CTransportMTarvelProp::GetTYProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcTY>(*this, id, props, kTY);
}

int CTransportMTarvelProp::GetYaDingProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcYaDing>(*this, id, props, kYaDing);
}

int CTransportMTarvelProp::GetRailingBoardProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcRailingBoard>(*this, id, props, kRailingBoard);
}

int CTransportMTarvelProp::GetStepExProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcStepEx>(*this, id, props, kStepEx);
}

int CTransportMTarvelProp::GetPDExProp(AcDbObjectId id, CPropVariants& props) {
  return getLineProp<CKwAcPDEx>(*this, id, props, kPDEx);
}

// --- Point components ----------------------------------------------------------------

int CTransportMTarvelProp::GetPDStepProp(AcDbObjectId id, CPropVariants& props) {
  AcGePoint3d point;
  AcGeVector3d dir;
  AcGeMatrix3d mirror;
  int mirrored = 0;
  {
    // The general open action is used because the class is known only after the casts below. Its
    // scope also closes the entity on the path that returns 0 for any other class.
    CKwAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    if (CKwAcStep* step = CKwAcStep::cast(ent)) {
      point = step->GetInsertPt();
      // DIRC runs against the entity's Y vector, for steps and ramps alike: a Y of (0,1,0) gives
      // (0,-1,0).
      dir = -step->GetVctY();
      mirrored = step->GetMirrorMatrix(mirror);
    } else if (CKwAcPD* pd = CKwAcPD::cast(ent)) {
      point = pd->GetBasePoint();
      dir = -pd->GetVctY();
      mirrored = pd->GetMirrorMatrix(mirror);
    } else {
      return 0;
    }
  }
  double bg = GetEntBG(id);
  props.AddValue(L"BASEPT", point);
  props.AddValue(L"DIRC", dir);
  props.AddValue(L"BBG", bg);
  // MATRIX is present only when the getter reports a mirror, so the set has three or four values;
  // a reader must not count on the fourth.
  if (mirrored) props.AddValue(L"MATRIX", mirror);
  return 1;
}

int CTransportMTarvelProp::GetCubeComProp(AcDbObjectId id, CPropVariants& props) {
  TKwAcDbOpenAcTion<CKwAcCubeCom> guard;
  CKwAcCubeCom* cube = nullptr;
  if (guard.Open(cube, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  AcGePoint3d insert = cube->GetInsertPt();
  AcGeVector3d x = cube->GetVctX();
  int mirror = cube->IsMirror();
  // Everything needed has been copied by now; cube is not to be used after this. The keys below
  // are spelled VCT and ISMIRROR, unlike VECT and IsMIRROR in the line sets.
  guard.Close();
  props.AddValue(L"PTBASE", insert);
  props.AddValue(L"VCT", x);
  props.AddValue(L"ISMIRROR", mirror);
  return 1;
}

int CTransportMTarvelProp::GetOuterComProp(AcDbObjectId id, CPropVariants& props) {
  AcDbPolyline cleaned;
  CString flags;
  {
    TKwAcDbOpenAcTion<CKwAcOuterCom> guard;
    CKwAcOuterCom* outer = nullptr;
    if (guard.Open(outer, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    AcDbPolyline actual;
    outer->GetJmActual(actual);
    // The flags describe the section as drawn; the copy is cleaned after.
    GetPolyAndEdgeFlags(actual, cleaned, flags);
    KwPoly::RemoveVertexNotNeed(cleaned, 3);
  }
  double bg = GetEntBG(id);
  props.AddValue(L"POLY", cleaned);
  // There is one flag per vertex of the drawn section, not of POLY: if cleaning drops one of five
  // vertices, five flags go with four vertices, so the two cannot be paired by index.
  props.AddValue(L"STRINFO", flags);
  props.AddValue(L"BBG", bg);
  return 1;
}

// --- Outline and area components -------------------------------------------------------

int CTransportMTarvelProp::GetAreaComProp(AcDbObjectId id, CPropVariants& props) {
  TKwAcDbOpenAcTion<CKwAcAreaCom> guard;
  CKwAcAreaCom* area = nullptr;
  if (guard.Open(area, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  double value = area->GetAreaofAC();
  double length = area->GetLengthOfAC();
  // Both figures come from the entity itself, so they are read before it is closed.
  guard.Close();
  props.AddValue(L"AREA", value);
  props.AddValue(L"LENGTH", length);
  return 1;
}

int CTransportMTarvelProp::GetLineComProp(AcDbObjectId id, CPropVariants& props) {
  TKwAcDbOpenAcTion<CKwAcLineCom> guard;
  CKwAcLineCom* line = nullptr;
  if (guard.Open(line, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  AcDbPolyline cent, copy;
  line->GetPolyCent(cent);
  guard.Close();
  // Only the widths are dropped. Repeated vertices stay and no direction is needed, so a centre
  // line that shrank to one point still gives a set.
  TVOC::CopyPolyNotWidth(cent, copy);
  props.AddValue(L"POLY", copy);
  return 1;
}

int CTransportMTarvelProp::GetHJDProp(AcDbObjectId id, CPropVariants& props) {
  TKwAcDbOpenAcTion<CKwAcHJD> guard;
  CKwAcHJD* hjd = nullptr;
  if (guard.Open(hjd, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  AcDbPolyline bound;
  hjd->GetBound(bound);
  guard.Close();
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  // This kind hands its outline over as two parallel arrays instead of a polyline, so widths do
  // not go with it.
  PolyToPointsAndBulges(bound, points, bulges);
  props.AddValue(L"PTARRAY", points);
  props.AddValue(L"BULGES", bulges);
  return 1;
}

int CTransportMTarvelProp::GetPitOfWellProp(AcDbObjectId id, CPropVariants& props) {
  AcDbPolyline bound, copy;
  {
    TKwAcDbOpenAcTion<CKwAcPitOfWell> guard;
    CKwAcPitOfWell* pit = nullptr;
    if (guard.Open(pit, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    pit->GetBound(bound);
  }
  TVOC::CopyPolyNotWidth(bound, copy);
  CString raftHandle;
  // A failed lookup leaves an empty handle, and mtj_hdl is still appended, so the set keeps its
  // two values.
  if (!CKWGeoOpr::GetSimpleInfo(id, kPitHostAppName, raftHandle)) raftHandle.Empty();
  props.AddValue(L"POLY", copy);
  props.AddValue(L"mtj_hdl", raftHandle);
  return 1;
}

int CTransportMTarvelProp::GetYtypzsProp(AcDbObjectId id, CPropVariants& props) {
  TKwAcDbOpenAcTion<CKwAcYtypzs> guard;
  CKwAcYtypzs* ytypzs = nullptr;
  if (guard.Open(ytypzs, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  AcDbPolyline outline;
  ytypzs->GetBound(outline);
  // Taken before cleaning, to tell afterwards whether a vertex really went. The entity is open for
  // reading only and is upgraded just in that case, so showing an already tidy outline writes
  // nothing.
  unsigned int count = outline.numVerts();
  int typeModify = ytypzs->GetTypeModify();
  AcGeTol tol;
  // Points up to 1.0 drawing unit apart count as equal: (0,0) and (0.4,0) do, (0,0) and (3,0) do
  // not.
  tol.setEqualPoint(1.0);
  // A cleaned outline is written back, so the entity and what the tree shows
  // agree; its type-modify flag stays what it was.
  if (KwPoly::RemoveVertexNotNeed(outline, tol, 3) && outline.numVerts() != count &&
      ytypzs->upgradeOpen() == Acad::eOk) {
    // Reached only when the upgrade succeeded. If it fails, the stored outline stays as it was,
    // while POLY below still carries the cleaned one.
    ytypzs->SetBound(outline);
    ytypzs->SetTypeModify(typeModify);
  }
  // An elevation changed on the entity takes precedence over the component's default. This is
  // worked out before Close because each branch reads from the open entity.
  double top = ytypzs->IsBGChanged() ? ytypzs->GetTopBg()
                                     : VxPubFun::Data::GetDataFromDataServe(ytypzs->GetComId(), GjParam::Lxgj::strDbg);
  guard.Close();
  props.AddValue(L"POLY", outline);
  props.AddValue(L"TOPGB", top);
  return 1;
}

int CTransportMTarvelProp::GetBuildAreaProp(AcDbObjectId id, CPropVariants& props) {
  AcDbPolyline outline;
  KwFun::GetPoly(id, outline);
  double area = 0.0;
  // The area is computed from the very outline that goes out as POLY, so the two values belong
  // together.
  outline.getArea(area);
  props.AddValue(L"POLY", outline);
  props.AddValue(L"AREA", area);
  return 1;
}
