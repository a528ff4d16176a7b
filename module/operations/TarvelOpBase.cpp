#include "operations/TarvelOpBase.h"

#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunDat.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwPrintf.h"
#include "common/GenCommandTarvel.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "base/projarx/KWGeoOpr.h"
#include "entities/BGOpr.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/ComponentsContainer.h"
#include "project/ComsService.h"
#include "project/ParmNames.h"
#include "project/VxComponentManager.h"
#include "siblings/KwPole.h"
#include "operations/KWTarvelEnt.h"
#include "operations/TarvelEntBG.h"
#include "operations/TarvelEntShape.h"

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

// --- Old elevations ------------------------------------------------------------------------

namespace {

// Ramps and steps: the old record's elevation, when it is the component's own.
int ImportOldRecord(const AcDbObjectId& id) {
  int isDefault = 1;
  double value = 0.0;
  GetLegacyBG(id, value, isDefault);
  if (isDefault) return 1;
  return SetDotEntBG(id, value);
}

// Projecting components: the bottom elevation the column module kept.
int ImportPoleBG(const AcDbObjectId& id) {
  int found = 0;
  double value = 0.0;
  KwPole::GetDibgForPoleOld(id, value, found);
  if (!found) return 1;
  return SetDotEntBG(id, value);
}

// Aprons: the old line data, which holds no elevation.
int ImportLineData(const AcDbObjectId& id) {
  CTVOCGjLineData data(id);
  int flag = 0;
  AcArray<double> values;
  if (!data.GetBG(flag, values)) return 1;
  return SetLineEntBG(id, values);
}

// Kinds that earlier versions kept no elevation for.
int NothingToImport(const AcDbObjectId&) { return 1; }

}  // namespace

// Class, importer.
#define TARVEL_DEFINE_IMPORT_BG(NAME, IMPORTER) \
  int NAME::UpdateXDataToEntImp(const AcDbObjectId& id) { return IMPORTER(id); }

TARVEL_DEFINE_IMPORT_BG(COpBasePD, ImportOldRecord)
TARVEL_DEFINE_IMPORT_BG(COpBasePDEx, ImportOldRecord)
TARVEL_DEFINE_IMPORT_BG(COpBaseStep, ImportOldRecord)
TARVEL_DEFINE_IMPORT_BG(COpBaseStepEx, ImportOldRecord)
TARVEL_DEFINE_IMPORT_BG(COpBaseOuterCom, ImportPoleBG)
TARVEL_DEFINE_IMPORT_BG(COpBaseSS, ImportLineData)
TARVEL_DEFINE_IMPORT_BG(COpBaseTY, NothingToImport)
TARVEL_DEFINE_IMPORT_BG(COpBaseOWN, NothingToImport)
TARVEL_DEFINE_IMPORT_BG(COpBaseRailing, NothingToImport)
TARVEL_DEFINE_IMPORT_BG(COpBaseYtypzs, NothingToImport)
TARVEL_DEFINE_IMPORT_BG(COpBaseYaDing, NothingToImport)
TARVEL_DEFINE_IMPORT_BG(COpBaseRailingBoard, NothingToImport)

#undef TARVEL_DEFINE_IMPORT_BG

// --- Tips ----------------------------------------------------------------------------------

namespace {

// The component's display parameters; false when the entity has no component
// id to read.
bool DisplayParameters(const AcDbObjectId& id, int& comId, CParms& parms) {
  if (!CPubFunTarvel::Instance()->GetComId(id, comId)) return false;
  CComsService::Instance()->GetGJDisAttParm(comId, parms);
  return true;
}

// The shown elevation as text, for a component whose elevation mode is known.
bool ShownBGText(int comId, double elevation, CString& text) {
  int mode = 0;
  double offset = 0.0;
  if (!VxPubFun::GetBGModeFromComId(comId, mode, offset)) return false;
  return TVOC::Double2CString(ShownBG(elevation, mode, offset), text, 8) != 0;
}

// The display parameters with the shown elevation put in under `key`.
int ElevationTip(CGjOp& op, const AcDbObjectId& id, LPCTSTR key, CString& tip) {
  if (!op.IsOwnEnt(id)) return 0;
  int comId = -1;
  CParms parms;
  if (!DisplayParameters(id, comId, parms)) return 0;
  CString value;
  if (!ShownBGText(comId, GetEntBG(id), value)) return 0;
  parms.SetValue(key, value);
  tip = parms.GetParmsInfo(0);
  return 1;
}

}  // namespace

// Class, the parameter under which the tip shows the elevation.
#define TARVEL_DEFINE_BG_TIP(NAME, KEY)                                                                   \
  int NAME::GetTipInfoImp(const AcDbObjectId& id, CString& s1, CString& s2, CString& s3, CString& s4) { \
    return ElevationTip(*this, id, KEY, s2);                                                              \
  }

TARVEL_DEFINE_BG_TIP(COpBaseOuterCom, CComParmsSet_ParmName::Bottombg)
TARVEL_DEFINE_BG_TIP(COpBasePD, CComParmsSet_ParmName::Bottombg)
TARVEL_DEFINE_BG_TIP(COpBasePDEx, CComParmsSet_ParmName::Bottombg)
TARVEL_DEFINE_BG_TIP(COpBaseStep, CComParmsSet_ParmName::Bottombg)
TARVEL_DEFINE_BG_TIP(COpBaseStepEx, CComParmsSet_ParmName::Bottombg)
TARVEL_DEFINE_BG_TIP(COpBasePSG, L"jdbg")
TARVEL_DEFINE_BG_TIP(COpBaseSS, L"jdbg")
TARVEL_DEFINE_BG_TIP(COpBaseTY, L"jdbg")
TARVEL_DEFINE_BG_TIP(COpBaseOWN, GjParam::Lxgj::strDbg)
TARVEL_DEFINE_BG_TIP(COpBaseRailing, L"dibg")

#undef TARVEL_DEFINE_BG_TIP

// A post-cast strip has no elevation of interest: its display parameters only.
int COpBaseHJD::GetTipInfoImp(const AcDbObjectId& id, CString& s1, CString& s2, CString& s3, CString& s4) {
  if (!IsOwnEnt(id)) return 0;
  int comId = -1;
  CParms parms;
  if (!DisplayParameters(id, comId, parms)) return 0;
  s2 = parms.GetParmsInfo(0);
  return 1;
}

// Kinds that show no tip.
#define TARVEL_DEFINE_NO_TIP(NAME)                                                                        \
  int NAME::GetTipInfoImp(const AcDbObjectId& id, CString& s1, CString& s2, CString& s3, CString& s4) { \
    return 0;                                                                                             \
  }

TARVEL_DEFINE_NO_TIP(COpBaseBuildArea)
TARVEL_DEFINE_NO_TIP(COpBaseSGD)
TARVEL_DEFINE_NO_TIP(COpBaseWell)
TARVEL_DEFINE_NO_TIP(COpBasePointCom)
TARVEL_DEFINE_NO_TIP(COpBaseLineCom)
TARVEL_DEFINE_NO_TIP(COpBaseAreaCom)
TARVEL_DEFINE_NO_TIP(COpBaseCubeCom)
TARVEL_DEFINE_NO_TIP(COpBasePitOfWell)

#undef TARVEL_DEFINE_NO_TIP

// --- Size texts ------------------------------------------------------------------------------

namespace {

// The shown elevation of an entity as its size text; `elevation` reads the
// stored one.
template <class Elevation>
int ElevationSize(const AcDbObjectId& id, CString& text, Elevation&& elevation) {
  int comId = -1;
  if (!VxPubFun::GetComIdFromObjId(id, comId)) return 0;
  int mode = 0;
  double offset = 0.0;
  if (!VxPubFun::GetBGModeFromComId(comId, mode, offset)) return 0;
  return TVOC::Double2CString(ShownBG(elevation(id), mode, offset), text, 8);
}

double EntityBG(const AcDbObjectId& id) { return GetEntBG(id); }

// The component id behind an entity; false when it has none, so that no
// attribute of another component is read in its place.
bool ComIdBehind(const AcDbObjectId& id, int& comId) {
  comId = -1;
  return VxPubFun::GetComIdFromObjId(id, comId) != 0;
}

}  // namespace

// Classes whose size text is the elevation the framework reads for any entity.
#define TARVEL_DEFINE_BG_SIZE(NAME) \
  int NAME::GetSizeInfoImp(const AcDbObjectId& id, CString& text) { return ElevationSize(id, text, EntityBG); }

TARVEL_DEFINE_BG_SIZE(COpBasePSG)
TARVEL_DEFINE_BG_SIZE(COpBaseSS)
TARVEL_DEFINE_BG_SIZE(COpBaseStep)
TARVEL_DEFINE_BG_SIZE(COpBaseStepEx)
TARVEL_DEFINE_BG_SIZE(COpBaseTY)
TARVEL_DEFINE_BG_SIZE(COpBaseOWN)
TARVEL_DEFINE_BG_SIZE(COpBaseRailing)
TARVEL_DEFINE_BG_SIZE(COpBaseYaDing)
TARVEL_DEFINE_BG_SIZE(COpBaseRailingBoard)

#undef TARVEL_DEFINE_BG_SIZE

// Ramps read their elevation through their own elevation slot.
#define TARVEL_DEFINE_OWN_BG_SIZE(NAME)                                 \
  int NAME::GetSizeInfoImp(const AcDbObjectId& id, CString& text) {    \
    return ElevationSize(id, text, [this](const AcDbObjectId& ent) {    \
      double value = 0.0;                                               \
      GetBG(ent, value);                                                \
      return value;                                                     \
    });                                                                 \
  }

TARVEL_DEFINE_OWN_BG_SIZE(COpBasePD)
TARVEL_DEFINE_OWN_BG_SIZE(COpBasePDEx)

#undef TARVEL_DEFINE_OWN_BG_SIZE

// Area coefficient and elevation, "0.8; 1200".
int COpBaseOuterCom::GetSizeInfoImp(const AcDbObjectId& id, CString& text) {
  int comId = -1;
  double quotiety = 0.0;
  if (!WithEntity<CKwAcOuterCom>(id, AcDb::kForRead, __LINE__, [&](CKwAcOuterCom& ent) {
        comId = ent.GetComId();
        quotiety = ent.GetQuotiety();
      }))
    return 0;
  CString quotietyText, elevationText;
  TVOC::Double2CString(quotiety, quotietyText, 8);
  if (!ShownBGText(comId, GetEntBG(id), elevationText)) return 0;
  text.Format(L"%s; %s", quotietyText.GetString(), elevationText.GetString());
  return 1;
}

// The strip's width attribute.
int COpBaseHJD::GetSizeInfoImp(const AcDbObjectId& id, CString& text) {
  int comId = -1;
  if (!ComIdBehind(id, comId)) return 0;
  return CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::Kd,
                                               text);
}

// Thickness and elevation, "120;3000".
int COpBaseYtypzs::GetSizeInfoImp(const AcDbObjectId& id, CString& text) {
  int comId = -1;
  if (!VxPubFun::GetComIdFromObjId(id, comId)) return 0;
  CString thickness;
  CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::Hd,
                                        thickness);
  CString elevation;
  if (!ShownBGText(comId, GetEntBG(id), elevation)) return 0;
  text = thickness + L";" + elevation;
  return 1;
}

// The pit's section in the framework's section form ("1500*1500").
int COpBasePitOfWell::GetSizeInfoImp(const AcDbObjectId& id, CString& text) {
  try {
    int comId = -1;
    if (!ComIdBehind(id, comId)) return 0;
    CString section;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::KS,
                                          section);
    CStringArray sizes;
    sizes.Add(section);
    VxPubFun::ChangeToCcxsFormat(sizes, text);
    return 1;
  } catch (...) {
    KwAcutPrintfErrMsg(L"\n FILE:PoleOp 5/5/2008 9:45");
    return 0;
  }
}

// --- Names -----------------------------------------------------------------------------------

// The component's name, with the area coefficient of the entity in
// parentheses unless only the name is asked for. A component without a row
// has no name: 0, as for every other kind.
int COpBaseOuterCom::GetGjNameByComId(const AcDbObjectId& id, int comId, int nameOnly, CString& name) {
  CVxComponentManager* components = CVxComponentManager::Instance();
  if (components->GetComType(comId) == -1) return 0;
  CString componentName = components->GetComName(comId);
  if (nameOnly) {
    name = componentName;
    return 1;
  }
  double quotiety = 0.0;
  if (!WithEntity<CKwAcOuterCom>(id, AcDb::kForRead, __LINE__,
                                 [&](CKwAcOuterCom& ent) { quotiety = ent.GetQuotiety(); }))
    return 0;
  CString quotietyText;
  TVOC::Double2CString(quotiety, quotietyText, 8);
  name.Format(L"%s(%s)", componentName.GetString(), quotietyText.GetString());
  return 1;
}

// --- Members without a slot ----------------------------------------------------------------

int COpBaseStepEx::SetComIdAndUpdate(const AcDbObjectId& id, int comId) {
  int taken = 0;
  WithEntity<CKwAcStepEx>(id, AcDb::kForWrite, __LINE__, [&](CKwAcStepEx& ent) {
    taken = ent.SetComId(comId);
    if (taken) ent.UpdateFromDbImp(1);
  });
  return taken ? 1 : 0;
}

int SetEntComIdFromHolder(const AcDbObjectId& id, const CTarvelComIdHolder& holder) {
  int taken = 0;
  if (!WithEntity<CKwAcEntity>(id, AcDb::kForWrite, __LINE__,
                               [&](CKwAcEntity& ent) { taken = ent.SetComId(holder.comId); }))
    return 0;
  return taken ? 1 : 0;
}

int GetEntComIdToHolder(const AcDbObjectId& id, CTarvelComIdHolder& holder) {
  return WithEntity<CKwAcEntity>(id, AcDb::kForRead, __LINE__, [&](CKwAcEntity& ent) { holder.comId = ent.GetComId(); })
             ? 1
             : 0;
}

// --- Registration -----------------------------------------------------------------------

#define TARVEL_OP_CREATE(NAME, ...) NAME::Instance();
#define TARVEL_OP_RELEASE(NAME, ...) NAME::ReleaseInstance();

void CreateTarvelOperations() { TARVEL_OP_FAMILY(TARVEL_OP_CREATE) }
void ReleaseTarvelOperations() { TARVEL_OP_FAMILY(TARVEL_OP_RELEASE) }

#undef TARVEL_OP_CREATE
#undef TARVEL_OP_RELEASE

// --- Pit attachment --------------------------------------------------------------------------

AcDbObjectId PitHostOf(const AcDbObjectId& pitId) {
  CString text;
  AcDbObjectId host;
  if (CKWGeoOpr::Instance()->GetSimpleInfo(pitId, kPitHostAppName, text))
    KwFun::cad::Str2Id(KwFun::ent::GetDbFromId(pitId), text, host);
  return host;
}

namespace {

const wchar_t* const kAttachSourceFile = L"";

// The raft's area covers the pit's region and holds its inside point.
bool RaftCoversPit(const AcDbObjectId& raftId, const AcDbPolyline& pitOutline, const AcGePoint3d& inside) {
  CGeArea raftArea;
  if (!VxPubFun::GetBound(raftId, raftArea)) return false;
  return IsAreaCoverPoly(pitOutline, inside, raftArea) != 0;
}

// The pit's region and the raft's overlap (touching within 1.0 counts).
bool RaftMeetsPit(const AcDbObjectId& raftId, const AcDbPolyline& pitOutline) {
  AcDbPolyline raftOutline;
  if (!KwFun::GetPoly(raftId, raftOutline)) return false;
  CGeArea pitArea, raftArea;
  if (!pitArea.ResignFrom(pitOutline) || !raftArea.ResignFrom(raftOutline)) return false;
  CArray<CGeArea> parts;
  CGeAreaSub::Insect(pitArea, raftArea, parts, 1.0);
  return parts.GetSize() > 0;
}

// The raft lists the pit, and the pit names the raft.
void AttachPitToRaft(const AcDbObjectId& pitId, const AcDbObjectId& raftId) {
  int added = 0;
  {
    TKwAcDbOpenAcTion<CKwAcMtjc> guard;
    CKwAcMtjc* raft = nullptr;
    if (guard.Open(raft, raftId, AcDb::kForWrite, false, kAttachSourceFile, 0) == 0) added = raft->AddJK(pitId);
  }
  if (added) CKWGeoOpr::AppendAppName(pitId, kPitHostAppName, 1, -1, KwFun::cad::Handle2Str(raftId.handle()));
}

// The raft's list holds only pits, and this pit among them.
void RepairRaftList(const AcDbObjectId& raftId, const AcDbObjectId& pitId) {
  TKwAcDbOpenAcTion<CKwAcMtjc> guard;
  CKwAcMtjc* raft = nullptr;
  if (guard.Open(raft, raftId, AcDb::kForRead, false, kAttachSourceFile, 0) != 0) return;
  AcDbObjectIdArray listed, pits;
  raft->GetJK(listed);
  VxPubFun::GetObjsOfClass(listed, CKwAcPitOfWell::desc(), pits);
  const bool listsPit = pits.contains(pitId);
  if (listsPit && pits.length() >= listed.length()) return;
  if (!listsPit) pits.append(pitId);
  if (raft->upgradeOpen() != Acad::eOk) return;
  raft->RemoveAllJK();
  raft->AddJK(pits);
}

}  // namespace

void COpBasePitOfWell::UpdateAttachImp(const AcDbObjectIdArray& pits, const AcDbObjectIdArray& hosts) {
  for (int i = 0; i < pits.length(); ++i) {
    const AcDbObjectId pitId = pits[i];
    AcDbPolyline outline;
    if (!KwFun::GetPoly(pitId, outline)) continue;
    AcGePoint3d inside;
    if (!CGeLineOpr::Instance()->GetPtOnArea(outline, inside)) continue;

    const AcDbObjectId linked = PitHostOf(pitId);
    if (linked.isValid()) {
      if (RaftCoversPit(linked, outline, inside)) {
        RepairRaftList(linked, pitId);
        continue;
      }
      // The pit left its raft: neither side names the other any more.
      KwFun::dat::RemoveXdata(pitId, kPitHostAppName);
      TKwAcDbOpenAcTion<CKwAcMtjc> guard;
      CKwAcMtjc* raft = nullptr;
      if (guard.Open(raft, linked, AcDb::kForWrite, false, kAttachSourceFile, 0) == 0) raft->RemoveJK(pitId);
    }
    // A pit that lost its raft takes only rafts that cover it; one that never
    // had a usable link takes every raft it overlaps as well.
    const bool hadLink = linked.isValid();
    for (int h = 0; h < hosts.length(); ++h) {
      const AcDbObjectId& hostId = hosts[h];
      if (!KwFun::ent::IsKindOf(hostId, CKwAcMtjc::desc())) continue;
      if (RaftCoversPit(hostId, outline, inside) || (!hadLink && RaftMeetsPit(hostId, outline)))
        AttachPitToRaft(pitId, hostId);
    }
  }
}
