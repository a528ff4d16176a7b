#include "operations/TarvelOpBase.h"

#include "base/arxbase/KwFunEnt.h"
#include "common/GenCommandTarvel.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "operations/TarvelEntBG.h"

namespace {

const wchar_t* const kSourceFile = L"TarvelOpBase";

// Pits are filtered by their kind code, not by their class's own builder.
int TarvelPitFilter(resbuf*& filter) { return TVOC::GetComFilter(TVOC::TVOC_PITOFWELL, filter); }

// Ownership by kind code. The construction segment is the one kind that
// CPubFunTarvel::IsEntOfType does not accept, so it is tested by its class.
template <class Ent>
int IsOwnEntOfKind(int kind, const AcDbObjectId& id) {
  if (kind == TVOC::TVOC_SGD) return KwFun::ent::IsKindOf(id, Ent::desc()) ? 1 : 0;
  return CPubFunTarvel::Instance()->IsEntOfType(kind, id);
}

// Runs `fn` on the entity opened through the guard as an Ent (closed again when
// the guard goes); false when it does not open as one. `line` is the line of
// the slot that asks, for the guard's diagnostics.
template <class Ent, class Fn>
bool WithEntity(const AcDbObjectId& id, AcDb::OpenMode mode, int line, Fn&& fn) {
  TKwAcDbOpenAcTion<Ent> guard;
  Ent* ent = nullptr;
  if (guard.Open(ent, id, mode, false, kSourceFile, line) != 0) return false;
  fn(*ent);
  return true;
}

// --- Component id ---------------------------------------------------------------

template <class Ent>
int ReadComId(const AcDbObjectId& id, int& comId, int line) {
  int found = -1;
  if (!WithEntity<Ent>(id, AcDb::kForRead, line, [&](Ent& ent) { found = ent.GetComId(); })) return 0;
  comId = found;
  return 1;
}

// An entity that does not open for write keeps its id, so the answer is 0: the
// caller (the framework's component change re-reads the attributes after a
// successful set) must not go on as if it had taken the new one.
template <class Ent>
int WriteComId(const AcDbObjectId& id, int comId, int line) {
  int taken = 0;
  if (!WithEntity<Ent>(id, AcDb::kForWrite, line, [&](Ent& ent) { taken = ent.SetComId(comId); })) return 0;
  return taken ? 1 : 0;
}

// --- Outlines --------------------------------------------------------------------

// The entity's own outline (its GetBound) while it is open as an Ent; false
// when it does not open or has no outline yet.
template <class Ent>
bool ReadOutline(const AcDbObjectId& id, AcDbPolyline& outline, int line) {
  int got = 0;
  if (!WithEntity<Ent>(id, AcDb::kForRead, line, [&](Ent& ent) { got = ent.GetBound(outline); })) return false;
  return got != 0;
}

// The outline as vertex points and bulges, both arrays replaced; 0 (arrays
// unchanged) for an entity that does not open or has no outline: an empty
// outline answered as done would be taken for a real one.
template <class Ent>
int OwnBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges, int line) {
  AcDbPolyline outline;
  if (!ReadOutline<Ent>(id, outline, line)) return 0;
  return KwPoly::GetPlPtAndBugle(outline, points, bulges) ? 1 : 0;
}

}  // namespace

// --- The family's common slots ------------------------------------------------------

#define TARVEL_OP_DEFINE(NAME, BASE, OPID, KIND, COMTYPE, COMTYPE2, ENTCLASS, FILTER, SLOTS)          \
  IMPLEMENT_DYNAMIC(NAME, BASE)                                                                        \
  NAME::~NAME() = default;                                                                             \
  int NAME::IsOwnEnt(const AcDbObjectId& id) { return IsOwnEntOfKind<ENTCLASS>(KIND, id); }            \
  int NAME::IsOwnComType(int comtype) { return comtype == (COMTYPE) || comtype == (COMTYPE2) ? 1 : 0; } \
  int NAME::GetEntFilter(resbuf*& filter) { return FILTER(filter); }

TARVEL_OP_FAMILY(TARVEL_OP_DEFINE)

#undef TARVEL_OP_DEFINE

// --- Component id: the classes that open the entity as a class of their own -----------
// Class, opened as for reading, opened as for writing. An entity of another kind
// answers 0 before anything is opened.

#define TARVEL_DEFINE_COMID(NAME, GET_AS, SET_AS)                                  \
  int NAME::GetComId(const AcDbObjectId& id, int& comId) {                         \
    return IsOwnEnt(id) ? ReadComId<GET_AS>(id, comId, __LINE__) : 0;              \
  }                                                                                \
  int NAME::SetComId(const AcDbObjectId& id, int comId) {                          \
    return IsOwnEnt(id) ? WriteComId<SET_AS>(id, comId, __LINE__) : 0;             \
  }

TARVEL_DEFINE_COMID(COpBaseHJD, CKwAcHJD, CKwAcHJD)
TARVEL_DEFINE_COMID(COpBasePD, CKwAcDotEnt, CKwAcEntity)
TARVEL_DEFINE_COMID(COpBasePDEx, CKwAcMultiLineEnt, CKwAcMultiLineEnt)
TARVEL_DEFINE_COMID(COpBaseStep, CKwAcEntity, CKwAcEntity)
TARVEL_DEFINE_COMID(COpBaseStepEx, CKwAcEntity, CKwAcEntity)
TARVEL_DEFINE_COMID(COpBaseCubeCom, CKwAcEntity, CKwAcEntity)

#undef TARVEL_DEFINE_COMID

// --- Outlines ----------------------------------------------------------------------------

// The point kinds and the free outlines: their own outline, opened as their class.
#define TARVEL_DEFINE_OWN_BOUNDARY(NAME, ENTCLASS)                                                     \
  int NAME::GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) { \
    return OwnBoundary<ENTCLASS>(id, points, bulges, __LINE__);                                         \
  }

TARVEL_DEFINE_OWN_BOUNDARY(COpBasePD, CKwAcPD)
TARVEL_DEFINE_OWN_BOUNDARY(COpBasePDEx, CKwAcPDEx)
TARVEL_DEFINE_OWN_BOUNDARY(COpBaseStep, CKwAcStep)
TARVEL_DEFINE_OWN_BOUNDARY(COpBaseStepEx, CKwAcStepEx)
TARVEL_DEFINE_OWN_BOUNDARY(COpBaseCubeCom, CKwAcCubeCom)

#undef TARVEL_DEFINE_OWN_BOUNDARY

// The strip's vertices are appended behind what the arrays hold: callers
// collect the outlines of several strips in one pair of arrays.
int COpBaseHJD::GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  AcDbPolyline outline;
  if (!ReadOutline<CKwAcHJD>(id, outline, __LINE__)) return 0;
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint3d pt;
    double bulge = 0.0;
    outline.getPointAt(i, pt);
    outline.getBulgeAt(i, bulge);
    points.append(pt);
    bulges.append(bulge);
  }
  return 1;
}

// Rings and elliptic rings draw an outline of their own (a ring's stored
// boundary is only its centre); a plain outline is the framework's.
int COpBaseAreaCom::GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  bool ownShape = false;
  AcDbPolyline outline;
  int got = 0;
  if (!WithEntity<CKwAcAreaCom>(id, AcDb::kForRead, __LINE__, [&](CKwAcAreaCom& ent) {
        ownShape = ent.GetAcType() != CKwAcAreaCom::kPolyArea;
        if (ownShape) got = ent.GetBound(outline);
      }))
    return 0;
  if (!ownShape) return CCusAreatypeOpBase::GetBoundary(id, points, bulges);
  if (!got) return 0;
  return KwPoly::GetPlPtAndBugle(outline, points, bulges) ? 1 : 0;
}

// --- Updates from the project database -------------------------------------------------

#define TARVEL_DEFINE_UPDATE_FROM_DB(NAME)                           \
  int NAME::UpDateFromDbImp(const AcDbObjectId& id, int recompute) { \
    return CPubFunTarvel::Instance()->UpdateEntFromDb(id);           \
  }

TARVEL_DEFINE_UPDATE_FROM_DB(COpBaseHJD)
TARVEL_DEFINE_UPDATE_FROM_DB(COpBasePD)
TARVEL_DEFINE_UPDATE_FROM_DB(COpBaseStep)
TARVEL_DEFINE_UPDATE_FROM_DB(COpBaseCubeCom)

#undef TARVEL_DEFINE_UPDATE_FROM_DB

// Free-outline steps re-read their attributes through their own class.
int COpBaseStepEx::UpDateFromDbImp(const AcDbObjectId& id, int recompute) {
  return WithEntity<CKwAcStepEx>(id, AcDb::kForWrite, __LINE__, [](CKwAcStepEx& ent) { ent.UpdateFromDbImp(1); })
             ? 1
             : 0;
}

// --- Validation and formats ----------------------------------------------------------------

// Area components accept every id the framework offers.
int COpBaseAreaCom::ValideOperateImp(const AcDbObjectIdArray& in, AcDbObjectIdArray& valid) {
  valid.append(in);
  return 1;
}

// The format of a cube component is its component: every target that takes
// the source's component id gets it (targets of any component class; one that
// refuses is passed over).
int COpBaseCubeCom::CopyFormatImp(const AcDbObjectIdArray& targets, AcDbObjectId source) {
  if (!IsOwnEnt(source)) return 0;
  int comId = -1;
  if (!GetComId(source, comId)) return 1;
  for (int i = 0; i < targets.length(); ++i) CPubFunTarvel::Instance()->SetEntComId(targets[i], comId);
  return 1;
}

// --- Elevations ---------------------------------------------------------------------------

namespace {

// The node values of a line component as its class reads them (`getter`: top
// or bottom), from the entity opened as its own class; 0, values as passed,
// when it does not open as one. Either way the mode says whether the values
// are all equal (0) or not (1, also for no values at all).
template <class Ent>
int LineNodeBG(const AcDbObjectId& id, int (Ent::*getter)(AcGeDoubleArray&) const, int& mode,
               AcGeDoubleArray& values) {
  Ent* ent = nullptr;
  int done = 0;
  if (acdbOpenObject(ent, id, AcDb::kForRead) == Acad::eOk) {
    (ent->*getter)(values);
    ent->close();
    done = 1;
  }
  mode = IsAllEqual(values) ? 0 : 1;
  return done;
}

}  // namespace

// Point kinds: the point accessors.
#define TARVEL_DEFINE_DOT_BG(NAME)                                                                \
  int NAME::GetBG(const AcDbObjectId& id, double& value) { return GetDotEntBG(id, value); } \
  int NAME::SetBG(const AcDbObjectId& id, double value) { return SetDotEntBG(id, value); }

TARVEL_DEFINE_DOT_BG(COpBaseOuterCom)
TARVEL_DEFINE_DOT_BG(COpBasePD)
TARVEL_DEFINE_DOT_BG(COpBasePDEx)
TARVEL_DEFINE_DOT_BG(COpBaseStep)
TARVEL_DEFINE_DOT_BG(COpBaseStepEx)

#undef TARVEL_DEFINE_DOT_BG

// Line kinds: class, entity class, the node getter that gives the side the
// kind reports (top for drains, aprons, outer-wall nodes and copings; bottom
// for eaves, railings and parapet boards). Writing leaves it to the line
// accessor to decide from the entity's record and the number of values
// whether it stores two end values or one per vertex, so the mode is not
// looked at.
#define TARVEL_DEFINE_LINE_BG(NAME, ENTCLASS, NODE_GETTER)                                   \
  int NAME::GetBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values) {             \
    return LineNodeBG<ENTCLASS>(id, &ENTCLASS::NODE_GETTER, mode, values);                    \
  }                                                                                          \
  int NAME::SetBG(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values) {        \
    return SetLineEntBG(id, values);                                                         \
  }

TARVEL_DEFINE_LINE_BG(COpBasePSG, CKwAcPSG, GetNodeDingBGArr)
TARVEL_DEFINE_LINE_BG(COpBaseSS, CKwAcSS, GetNodeDingBGArr)
TARVEL_DEFINE_LINE_BG(COpBaseOWN, CKwAcOuterWallNode, GetNodeDingBGArr)
TARVEL_DEFINE_LINE_BG(COpBaseYaDing, CKwAcYaDing, GetNodeDingBGArray)
TARVEL_DEFINE_LINE_BG(COpBaseTY, CKwAcTY, GetNodeDiBGArr)
TARVEL_DEFINE_LINE_BG(COpBaseRailing, CKwAcRailing, GetNodeDiBGArray)
TARVEL_DEFINE_LINE_BG(COpBaseRailingBoard, CKwAcRailingBoard, GetNodeDiBGArray)

#undef TARVEL_DEFINE_LINE_BG

// The decoration component is level: three points at its elevation, mode 0.
int COpBaseYtypzs::GetBG(const AcDbObjectId& id, int& mode, AcGePoint3dArray& points) {
  double elevation = 0.0;
  if (!GetAreaEntBG(id, elevation)) return 0;
  mode = 0;
  points.removeAll();
  for (int i = 0; i < 3; ++i) points.append(AcGePoint3d(0.0, 0.0, elevation));
  return 1;
}

// Only the first point's z counts: the component cannot slope.
int COpBaseYtypzs::SetBG(const AcDbObjectId& id, int mode, const AcGePoint3dArray& points) {
  if (points.isEmpty()) return 0;
  return SetAreaEntBG(id, points.first().z);
}

// Every kind with elevations of its own returns to the default the same way.
#define TARVEL_DEFINE_DEFAULT_BG(NAME, ...) \
  int NAME::SetUseDefaultBG(const AcDbObjectId& id) { return ResetEntBGMode(id); }

TARVEL_DEFINE_DEFAULT_BG(COpBaseOuterCom)
TARVEL_DEFINE_DEFAULT_BG(COpBasePD)
TARVEL_DEFINE_DEFAULT_BG(COpBasePDEx)
TARVEL_DEFINE_DEFAULT_BG(COpBaseStep)
TARVEL_DEFINE_DEFAULT_BG(COpBaseStepEx)
TARVEL_DEFINE_DEFAULT_BG(COpBasePSG)
TARVEL_DEFINE_DEFAULT_BG(COpBaseSS)
TARVEL_DEFINE_DEFAULT_BG(COpBaseOWN)
TARVEL_DEFINE_DEFAULT_BG(COpBaseYaDing)
TARVEL_DEFINE_DEFAULT_BG(COpBaseTY)
TARVEL_DEFINE_DEFAULT_BG(COpBaseRailing)
TARVEL_DEFINE_DEFAULT_BG(COpBaseRailingBoard)
TARVEL_DEFINE_DEFAULT_BG(COpBaseYtypzs)

#undef TARVEL_DEFINE_DEFAULT_BG

// --- Registration -----------------------------------------------------------------------

#define TARVEL_OP_CREATE(NAME, ...) NAME::Instance();
#define TARVEL_OP_RELEASE(NAME, ...) NAME::ReleaseInstance();

void CreateTarvelOperations() { TARVEL_OP_FAMILY(TARVEL_OP_CREATE) }
void ReleaseTarvelOperations() { TARVEL_OP_FAMILY(TARVEL_OP_RELEASE) }

#undef TARVEL_OP_CREATE
#undef TARVEL_OP_RELEASE
