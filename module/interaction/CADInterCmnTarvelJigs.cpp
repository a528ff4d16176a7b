// CCADInterCmnTarvel: new component entities made for the current component
// and placed with the kernel's jigs, and the boundary a light well is found
// from.
#include <memory>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/GUtilDb.h"
#include "base/arxbase/HideEnt.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwLayer.h"
#include "base/ui/KWMessageBox.h"
#include "common/ComWidthAttr.h"
#include "common/EraseEntList.h"
#include "common/GenCommandTarvel.h"
#include "common/IdArrayUtils.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/comact/ComAct.h"
#include "kernel/jig/KwEntJig.h"
#include "kernel/sel/LineAround.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/VxComponentManager.h"
#include "ui/DlgDrawHJD.h"
#include "ui/DlgLeftWidth.h"
#include "ui/ManageDlgHJD.h"
#include "ui/ManageDlgTarvel.h"

namespace {

const wchar_t* const kLineComLayer = L"KW_零星";
const wchar_t* const kWellLayer = L"KW_天井";
const wchar_t* const kBuildAreaLayer = L"KW_建筑面积";
const wchar_t* const kSGDLayer = L"KW_施工段";
// Radius of a new point component's section circle, and the distance of a new
// cube component's label.
constexpr double kPointSectionRadius = 100.0;
constexpr double kCubeTextDistance = 100.0;
const wchar_t* const kPointFill = L"NET 45 5";
constexpr double kBoundaryJoinTol = 1e-7;

int CurrentComId() { return CVxComponentManager::Instance()->GetCurComID(); }

// A new entity of class T that has taken the component, or null.
template <class T>
T* NewWithComId(int comId) {
  auto ent = std::make_unique<T>();
  if (!ent->SetComId(comId)) return nullptr;
  return ent.release();
}

template <class T>
CKwAcLineEnt* NewLineEnt(int comId) {
  return NewWithComId<T>(comId);
}

// The line classes by component type.
struct LineKind {
  short comType;
  CKwAcLineEnt* (*make)(int comId);
};
const LineKind kLineKinds[] = {
    {803, &NewLineEnt<CKwAcRailing>},  {804, &NewLineEnt<CKwAcSS>},
    {805, &NewLineEnt<CKwAcTY>},       {808, &NewLineEnt<CKwAcPSG>},
    {809, &NewLineEnt<CKwAcHJD>},      {811, &NewLineEnt<CKwAcOuterWallNode>},
    {813, &NewLineEnt<CKwAcYaDing>},   {814, &NewLineEnt<CKwAcRailingBoard>},
    {816, &NewLineEnt<CKwAcStepEx>},   {817, &NewLineEnt<CKwAcPDEx>},
    {902, &NewLineEnt<CKwAcLineCom>},
};

// A point component's section: the circle of diameter 200 about its
// insertion point, as two half-circle arcs.
AcDbPolyline PointSection() {
  AcDbPolyline section;
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  const AcGePoint3d right = origin + AcGeVector3d::kXAxis * kPointSectionRadius;
  const AcGePoint3d left = origin - AcGeVector3d::kXAxis * kPointSectionRadius;
  section.addVertexAt(0, AcGePoint2d(right.x, right.y), 1.0);
  section.addVertexAt(1, AcGePoint2d(left.x, left.y), 1.0);
  section.setClosed(true);
  return section;
}

// Takes away a layer that a placement made when nothing was placed on it.
class NewLayerUndo {
 public:
  explicit NewLayerUndo(const CString& layer) : m_layer(layer), m_existed(KwLayer::HasLayer(layer)) {}
  ~NewLayerUndo() {
    if (!m_keep && !m_existed && KwLayer::HasLayer(m_layer)) KwFun::ent::Erase(KwLayer::GetLayerId(m_layer), true);
  }
  void Keep() { m_keep = true; }

 private:
  CString m_layer;
  bool m_existed;
  bool m_keep = false;
};

}  // namespace

// --- Factories ---------------------------------------------------------------------------

CKwAcLineEnt* CCADInterCmnTarvel::CreateLineComEnt(int comId) {
  const short type = CVxComponentManager::Instance()->GetComType(comId);
  for (const LineKind& kind : kLineKinds)
    if (kind.comType == type) return kind.make(comId);
  return nullptr;
}

CKwAcDotEnt* CCADInterCmnTarvel::CreateDotComEnt(int comId) {
  std::unique_ptr<CKwAcDotEnt> ent;
  switch (CVxComponentManager::Instance()->GetComType(comId)) {
    case 801:
    case 802:
      ent = std::make_unique<CKwAcOuterCom>();
      break;
    case 806:
      ent = std::make_unique<CKwAcStep>();
      break;
    case 807:
      ent = std::make_unique<CKwAcPD>();
      break;
    case 901:
      ent = std::make_unique<CKwAcPointCom>();
      break;
    case 904:
      ent = std::make_unique<CKwAcCubeCom>();
      break;
    default:
      return nullptr;
  }
  // A component the class refuses would be placed without its component.
  if (!ent->SetComId(comId)) return nullptr;
  if (CKwAcPointCom* point = CKwAcPointCom::cast(ent.get())) {
    point->SetJmOrigin(PointSection());
    point->SetFillType(kPointFill);
    point->SetInsertPt(AcGePoint3d::kOrigin);
  } else if (CKwAcCubeCom::cast(ent.get())) {
    ent->SetVctX(AcGeVector3d::kXAxis);
    ent->InitTextPosition(kCubeTextDistance);
  } else if (!CKwAcOuterCom::cast(ent.get())) {
    ent->SetVctX(AcGeVector3d::kXAxis);  // steps and ramps
  }
  return ent.release();
}

CKwAcAreaEnt* CCADInterCmnTarvel::CreateAreaComEnt(int comId) {
  switch (CVxComponentManager::Instance()->GetComType(comId)) {
    case 815:
      return NewWithComId<CKwAcYtypzs>(comId);
    case 903:
      return NewWithComId<CKwAcAreaCom>(comId);
    default:
      return nullptr;
  }
}

CKwAcEntity* CCADInterCmnTarvel::CreateNullEnt(int) { return nullptr; }

// --- Placing with a jig ---------------------------------------------------------------------

int CCADInterCmnTarvel::PlaceWithJig(CKwAcEntity* entity, const CString& layer, CKwEntJig& jig, bool all,
                                     JigAppends appends, AcDbObjectId& newId) {
  std::unique_ptr<CKwAcEntity> ent(entity);
  if (!ent) return 0;
  NewLayerUndo layerUndo(layer);
  AcCmColor byLayer;
  byLayer.setByLayer();
  if (!KwLayer::SetLayer(ent.get(), layer, byLayer)) return 0;
  jig.SetEnt(ent.get());
  const int run = all ? jig.doIt() : jig.doItOne();
  jig.SetEnt(nullptr);
  if (run != CKwEntJig::kDone) return 0;
  AcDbObjectId placed;
  if (appends == JigAppends::kClones) {
    // The jig placed clones of its own; the prototype goes with `ent`.
    AcDbObjectIdArray ids;
    jig.GetIds(ids);
    if (ids.isEmpty()) return 0;
    placed = ids.first();
  } else {
    if (!VxPubFun::AppendToDb(ent.get(), placed, acdbHostApplicationServices()->workingDatabase())) return 0;
    (void)ent.release();  // the drawing's now
  }
  layerUndo.Keep();
  newId = placed;
  return 1;
}

int CCADInterCmnTarvel::DrawLineComWithLeftDist(AcDbObjectId& newId, bool hasLeftDist, const CString& leftDist) {
  const int comId = CurrentComId();
  // The entity would keep width 0 for a width typed as no number: refused
  // before anything is asked.
  if (!ComWidthAttr::LineWidthAccepted(comId)) return 0;
  CKwAcLineEnt* ent = CreateLineComEnt(comId);
  if (!ent) return 0;
  // Set before the jig reads it, and kept there for the line jigs after it.
  if (hasLeftDist) CKwEntJig::CUpdate::Instance()->SetLeftDist(leftDist);
  CKwMultiLineEntJig jig;
  return PlaceWithJig(ent, ComAct::GetComLayer(comId, kLineComLayer), jig, true, JigAppends::kClones, newId);
}

int CCADInterCmnTarvel::DrawLineComByJig(AcDbObjectId& newId, int leftWidthFlag) {
  CDlgLeftWidth* bar = leftWidthFlag ? CManageDlgTarvel::Instance()->GetLeftWidthDlg() : nullptr;
  return DrawLineComWithLeftDist(newId, bar != nullptr, bar ? bar->GetLeftWidthText() : CString());
}

int CCADInterCmnTarvel::DrawHJDByJig(AcDbObjectId& newId, int) {
  CDlgDrawHJD* bar = CManageDlgHJD::Instance()->GetDrawHJDDlg();
  return DrawLineComWithLeftDist(newId, bar != nullptr, bar ? bar->GetTrimmedText() : CString());
}

int CCADInterCmnTarvel::DrawDotComByJig(AcDbObjectId& newId, AcGePoint3d& insertPt) {
  const int comId = CurrentComId();
  CKwDotEntJigBase jig;
  AcDbObjectId placed;
  if (!PlaceWithJig(CreateDotComEnt(comId), ComAct::GetComLayer(comId, kLineComLayer), jig, false,
                    JigAppends::kClones, placed))
    return 0;
  newId = placed;
  insertPt = jig.GetInsertPt();
  return 1;
}

int CCADInterCmnTarvel::DrawDotCom(AcDbObjectId& newId) {
  AcGePoint3d unused;
  return DrawDotComByJig(newId, unused);
}

int CCADInterCmnTarvel::DrawAreaComByJig(AcDbObjectId& newId) {
  const int comId = CurrentComId();
  CKwAreaEntJig jig;
  return PlaceWithJig(CreateAreaComEnt(comId), ComAct::GetComLayer(comId, kLineComLayer), jig, false,
                      JigAppends::kEntity, newId);
}

int CCADInterCmnTarvel::DrawWellByJig(AcDbObjectId& newId) {
  CKwAreaEntJig jig;
  return PlaceWithJig(new CKwAcWell, kWellLayer, jig, false, JigAppends::kEntity, newId);
}

int CCADInterCmnTarvel::DrawBuildAreaByJig(AcDbObjectId& newId) {
  CKwAreaEntJig jig;
  return PlaceWithJig(NewWithComId<CKwAcBuildArea>(CurrentComId()), kBuildAreaLayer, jig, false,
                      JigAppends::kEntity, newId);
}

int CCADInterCmnTarvel::DrawSGDByJig(AcDbObjectId& newId) {
  const int comId = CurrentComId();
  CKwAreaEntJig jig;
  return PlaceWithJig(NewWithComId<CKwAcSGD>(comId), ComAct::GetComLayer(comId, kSGDLayer), jig, true,
                      JigAppends::kEntity, newId);
}

// --- Light-well boundary ------------------------------------------------------------------

int CCADInterCmnTarvel::PickWellBoundary(AcDbObjectIdArray& boundary) {
  acutPrintf(L"\n选择隐藏不需要的线条...");
  AcDbObjectIdArray hidden;
  // An empty or cancelled selection hides nothing.
  CPubFunTarvel::Instance()->SelectComFromUser(hidden, CString(), CString(), 0);
  KwCls::ent::CHideEnt hide(hidden);

  AcDbObjectIdArray candidates;
  GetModelSpaceCurves(candidates);
  RemoveIdsOf(candidates, hidden);

  AcDbObjectIdArray pieces;
  CEraseEntList erasePieces(pieces);  // the joined polylines are what the caller gets
  const int status = KwFun::ent::GetLine_Around(candidates, pieces, L"点击边界内某点,确定构件边界...");
  if (pieces.isEmpty()) {
    // A point outside every room is told; Esc or Enter instead of a point
    // ends the pick silently.
    if (status != RTCAN && status != RTNONE) UIFunction::KWMessageBox(L"不能在这里生成天井!", CString(), 0);
    return RTERROR;
  }
  KwPoly::JoinCurve(pieces, boundary, kBoundaryJoinTol);
  return status == RTNORM ? RTNORM : RTERROR;
}

int CCADInterCmnTarvel::GetModelSpaceCurves(AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator());
  if (!it) return 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    if (ent->isKindOf(AcDbPolyline::desc()) || ent->isKindOf(AcDbLine::desc()) || ent->isKindOf(AcDbArc::desc()))
      ids.append(id);
    ent->close();
  }
  return 1;
}
