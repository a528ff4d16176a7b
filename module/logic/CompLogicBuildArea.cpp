// CCompLogicTarvel: building-area outlines from the outer-wall outline, from
// corner points, from a closed curve and from the slabs at a height.
#include <memory>
#include <vector>

#include "arx/acadstd.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwLayer.h"
#include "base/cls/ErrLog.h"
#include "base/projarx/KWGeoOpr.h"
#include "base/ui/KWMessageBox.h"
#include "common/GenCommandTarvel.h"
#include "common/IdArrayUtils.h"
#include "common/MinimumArea.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/GeArea.h"
#include "geometry/KwCommon.h"
#include "geometry/KwPoly.h"
#include "kernel/area/AreaOprFast.h"
#include "kernel/bg/BGOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "project/AccessProject.h"
#include "project/VxComponentManager.h"
#include "siblings/WallExport.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicBuildArea";
const wchar_t* const kBuildAreaLayer = L"KW_建筑面积";
const wchar_t* const kDefaultBuildAreaName = L"JZMJ1";
const wchar_t* const kSlabDxfName = L"KWACBAN";
const wchar_t* const kNoOuterWallOutline = L"请先形成外墙外边线!";
constexpr short kBuildAreaComType = 812;
constexpr int kErrLogCode = 800;
// Vertices closer than this are one; a vertex on the line of its neighbours goes.
constexpr double kVertexTol = 1.0;
constexpr int kVertexMode = 3;
// Closed areas of the slab route smaller than this (mm²) make no building area.
constexpr double kMinSlabArea = 10000.0;
// A point of a slab piece this near to the cutting line counts as on it.
constexpr double kOnLineTol = 1.0;

// The outline tidied for a building area: no widths, no needless vertices.
AcDbPolyline TidyOutline(const AcDbPolyline& source) {
  AcDbPolyline outline;
  KwPoly::CopyPolyNoWidth(source, outline);
  AcGeTol tol;
  tol.setEqualPoint(kVertexTol);
  KwPoly::RemoveVertexNotNeed(outline, tol, kVertexMode);
  return outline;
}

// Sets the free-drawing flag of a new building area; false (nothing changed,
// the failure logged with `logText`) when it does not open for write.
bool SetFreedom(const AcDbObjectId& id, int freedom, const wchar_t* logText) {
  TKwAcDbOpenAcTion<CKwAcBuildArea> guard;
  CKwAcBuildArea* area = nullptr;
  int status = guard.Open(area, id, AcDb::kForWrite, false, kSourceFile, __LINE__);
  if (status != 0) {
    if (logText) CErrLog::Instance()->PrintErrorMsg(logText, kErrLogCode, status);
    return false;
  }
  area->SetFreedomDraw(freedom);
  return true;
}

// Ids of temporary entities, erased when the routine that asked for them ends.
class TemporaryEntities {
 public:
  explicit TemporaryEntities(const AcDbObjectIdArray& ids) : m_ids(ids) {}
  ~TemporaryEntities() { tarvel_logic::EraseMade(m_ids); }
  TemporaryEntities(const TemporaryEntities&) = delete;
  TemporaryEntities& operator=(const TemporaryEntities&) = delete;

 private:
  AcDbObjectIdArray m_ids;
};

// Erases every auto-built building area of `ids`; one that does not open is
// logged and left.
void EraseAutoBuilt(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    TKwAcDbOpenAcTion<CKwAcBuildArea> guard;
    CKwAcBuildArea* area = nullptr;
    int status = guard.Open(area, ids[i], AcDb::kForWrite, false, kSourceFile, __LINE__);
    if (status != 0) {
      CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::Comp_DrawBuildArea 打开原先的实体失败，错误码： %d",
                                         kErrLogCode, status);
      continue;
    }
    if (area->IsAutoBuild()) area->erase();
  }
}

}  // namespace

int CCompLogicTarvel::Comp_DrawBuildAreaOfCurCom(int& withInsulation, double& outward, AcDbObjectIdArray& newIds) {
  int comId = GetComIdOfType(TVOC::TVOC_BUILDAREA);
  if (comId == -1) return RTERROR;
  bool insulation = withInsulation != 0;
  return Comp_DrawBuildArea(comId, insulation, outward, newIds);
}

int CCompLogicTarvel::Comp_DrawBuildArea(int comId, bool& withInsulation, double& outward,
                                         AcDbObjectIdArray& newIds) {
  AcDbObjectIdArray outlineIds;
  if (!WallExport::GetWQWBX(outlineIds)) {
    KwFun::ent::Erase(outlineIds, true);
    UIFunction::KWMessageBox(kNoOuterWallOutline, L"", 0);
    return RTERROR;
  }
  // The outline curves are the wall module's temporaries: they go whatever happens.
  TemporaryEntities outlineTemps(outlineIds);
  AcDbObjectIdArray shown = outlineIds;
  VxPubFun::RemoveEntNotLevelShowed(shown);

  CArray<CGeArea> areas;
  if (!AnalyseBuildAreas(withInsulation ? 1 : 0, shown, areas)) return RTERROR;

  // Every new outline first: a failure here changes nothing.
  std::vector<AcDbPolyline> outlines;
  const bool widen = kwcommon::CompareDbl(outward, 0.0) != 0;
  for (int i = 0; i < areas.GetSize(); ++i) {
    AcDbPolyline poly;
    if (!areas[i].GetPoly(poly)) continue;
    if (widen) {
      AcDbPolyline moved;
      if (!CKWGeoOpr::MoveSimplePoly_Spec(poly, outward, moved)) return RTERROR;
      poly = moved;
    }
    outlines.push_back(TidyOutline(poly));
  }

  // The old building areas, taken before the new ones exist.
  AcDbObjectIdArray oldIds;
  CPubFunTarvel::Instance()->SelectAllOfTVOCType(oldIds, TVOC::TVOC_BUILDAREA);

  AcDbObjectIdArray made;
  for (const AcDbPolyline& outline : outlines) {
    AcDbObjectId id;
    int result = CreateComEnt<CKwAcBuildArea>(id, comId, outline);
    if (result != RTNORM) {
      tarvel_logic::EraseMade(made);
      return result;
    }
    made.append(id);
    if (!SetFreedom(id, 0, L"CCompLogicTarvel::Comp_DrawBuildArea 打开生成的实体出错，错误码：%d")) {
      tarvel_logic::EraseMade(made);
      return RTERROR;
    }
  }

  EraseAutoBuilt(oldIds);
  newIds.append(made);
  return RTNORM;
}

int CCompLogicTarvel::AnalyseBuildAreas(int withInsulation, const AcDbObjectIdArray& outlineIds,
                                        CArray<CGeArea>& areas) {
  CArray<CGeArea> outlineAreas;
  if (!CAreaOprFast::AnalyseAreas(outlineIds, outlineAreas, 0)) return 0;
  auto plain = [&]() {
    areas.Copy(outlineAreas);
    return 1;
  };
  if (withInsulation != 1) return plain();

  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray insulationIds, columnIds;
  VxPubFun::GetObjsOfKey(db, CKwAcBwc::desc(), insulationIds);
  VxPubFun::GetObjsOfKey(db, CKwAcPole::desc(), columnIds);
  if (insulationIds.isEmpty()) return plain();

  AcDbObjectIdArray found;
  auto collectIn = [&](const CArray<CGeArea>& within) {
    for (int i = 0; i < within.GetSize(); ++i) {
      AcDbPolyline poly;
      if (within[i].GetPoly(poly)) VxPubFun::GetObjIn(poly, insulationIds, found, 0.0);
    }
  };
  collectIn(outlineAreas);
  CArray<CGeArea> columnAreas;
  if (!columnIds.isEmpty() && CAreaOprFast::AnalyseAreas(columnIds, columnAreas, 0)) collectIn(columnAreas);
  if (found.isEmpty()) return plain();

  RemoveSameIds(found);
  CArray<CGeArea> inputs;
  inputs.Append(outlineAreas);
  for (int i = 0; i < found.length(); ++i) {
    CGeArea bound;
    if (VxPubFun::GetBound(found[i], bound)) inputs.Add(bound);
  }
  inputs.Append(columnAreas);
  return CAreaOprFast::AnalyseAreas_Large(inputs, areas, 0);
}

int CCompLogicTarvel::Comp_GenBuildAreaDefault(AcDbObjectIdArray& newIds) {
  newIds.setLogicalLength(0);
  int floorId = CVxComponentManager::Instance()->GetCurFloorID();
  CAccessProject_ComponentsTable table;
  int comId = -1;
  if (!table.GetComIdFloorComType(floorId, kBuildAreaComType, comId) &&
      !table.InsertGJ(kBuildAreaComType, floorId, kDefaultBuildAreaName, comId))
    return RTERROR;
  bool insulation = false;
  double outward = 0.0;
  return Comp_DrawBuildArea(comId, insulation, outward, newIds);
}

int CCompLogicTarvel::Comp_DrawBuildAreaRect(AcGePoint3dArray& corners, AcDbObjectId& newId) {
  constexpr int kCorners = 4;
  if (corners.length() < kCorners) return RTERROR;
  int comId = CVxComponentManager::Instance()->GetCurComID();
  if (comId == -1) return RTERROR;

  auto area = std::make_unique<CKwAcBuildArea>();
  if (!area->SetComId(comId)) return RTERROR;
  AcDbPolyline outline;
  for (int i = 0; i < kCorners; ++i)
    outline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(corners[i].x, corners[i].y), 0.0);
  outline.setClosed(true);
  if (!area->SetBound(outline)) return RTERROR;
  area->InitTextPosition(100.0);
  area->UpdateFromDb(1);

  // The layer is made only when nothing but the append is left, and taken
  // away again when the drawing refuses the entity.
  const bool hadLayer = KwLayer::HasLayer(kBuildAreaLayer);
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCm::kByLayer);
  if (!KwLayer::SetLayer(area.get(), kBuildAreaLayer, byLayer)) return RTERROR;
  AcDbObjectId id;
  if (!VxPubFun::AppendToDb(area.get(), id, acdbHostApplicationServices()->workingDatabase())) {
    area.reset();
    if (!hadLayer) KwFun::ent::Erase(KwLayer::GetLayerId(kBuildAreaLayer), true);
    return RTERROR;
  }
  (void)area.release();  // the drawing owns it now
  newId = id;
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawBuildAreaFree(const AcDbObjectId& curveId) {
  int comId = GetComIdOfType(TVOC::TVOC_BUILDAREA);
  if (comId == -1) return RTERROR;
  AcDbPolyline outline;
  {
    TKwAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* curve = nullptr;
    if (guard.Open(curve, curveId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return RTERROR;
    KwPoly::CopyPolyNoWidth(*curve, outline);
  }
  // The user's curve stays as it was drawn; its copy is closed here.
  outline.setClosed(true);
  outline = TidyOutline(outline);
  AcDbObjectId id;
  int result = CreateComEnt<CKwAcBuildArea>(id, comId, outline);
  if (result != RTNORM) return result;
  if (!SetFreedom(id, 1, nullptr)) {
    AcDbObjectIdArray made;
    made.append(id);
    tarvel_logic::EraseMade(made);
    return RTERROR;
  }
  return RTNORM;
}

AcGePoint3d CCompLogicTarvel::GetAreaPointOffLine(const CGeArea& area, const AcGeLinearEnt3d& line) {
  const int count = area.GetBorderCount();
  if (count == 0) return AcGePoint3d::kOrigin;
  AcGeTol tol;
  tol.setEqualPoint(kOnLineTol);
  const double lineZ = line.pointOnLine().z;
  for (int i = 0; i < count; ++i) {
    AcGePoint3d mid = area.GetBorderAt(i).GetPointLCent();
    if (!line.isOn(AcGePoint3d(mid.x, mid.y, lineZ), tol)) return mid;
  }
  return area.GetBorderAt(0).GetPointLCent();
}

void CCompLogicTarvel::Comp_GenBuildAreaByBG(double& height, AcDbObjectIdArray& newIds) {
  newIds.setLogicalLength(0);
  AcDbObjectIdArray slabs;
  CPubFunTarvel::Instance()->SelectAllByDxfName(slabs, kSlabDxfName);
  VxPubFun::RemoveEntNotLevelShowed(slabs);

  const AcGePlane level(AcGePoint3d(0.0, 0.0, height), AcGeVector3d::kZAxis);
  CArray<CGeBorder> borders;
  for (int i = 0; i < slabs.length(); ++i) {
    CGeArea slabArea;
    if (!VxPubFun::GetBound(slabs[i], slabArea)) continue;
    std::unique_ptr<CEntBG> bg(BGOpr::GetEntBG(slabs[i]));
    if (!bg) continue;
    AcGePlane top;
    bg->GetDingPlane(top);

    // The parts of the slab whose top lies above the height. A horizontal top
    // never crosses the height: the slab is one piece, above it or not.
    CArray<CGeArea> pieces;
    AcGeLine3d crossing;
    bool sliced = false;
    AcGeLine3d cut;
    if (level.intersectWith(top, crossing)) {
      AcGePoint3d base = crossing.pointOnLine();
      AcGeVector3d dir = crossing.direction();
      base.z = 0.0;
      dir.z = 0.0;
      if (!dir.isZeroLength()) {
        cut = AcGeLine3d(base, dir);
        sliced = CAreaOprFast::SliceArea(slabArea, base, dir, pieces) != 0;
      }
    }
    if (!sliced) {
      pieces.RemoveAll();
      pieces.Add(slabArea);
    }
    for (int k = 0; k < pieces.GetSize(); ++k) {
      AcGePoint3d sample = sliced ? GetAreaPointOffLine(pieces[k], cut)
                                  : (pieces[k].GetBorderCount() > 0 ? pieces[k].GetBorderAt(0).GetPointLCent()
                                                                    : AcGePoint3d::kOrigin);
      AcGePoint3d onTop;
      if (!top.project(AcGePoint3d(sample.x, sample.y, 0.0), AcGeVector3d::kZAxis, onTop)) continue;
      if (onTop.z > height) {
        CArray<CGeBorder> pieceBorders;
        pieces[k].GetBorders(pieceBorders);
        borders.Append(pieceBorders);
      }
    }
  }
  if (borders.IsEmpty()) return;

  CArray<CGeArea> areas;
  if (!CAreaOprFast::AnalyseAreas_Large(borders, areas, 0)) return;
  int comId = GetComIdOfType(TVOC::TVOC_BUILDAREA);
  for (int i = 0; i < areas.GetSize(); ++i) {
    if (!ReachesMinimumArea(areas[i].GetArea(), kMinSlabArea, areas[i])) continue;
    AcDbPolyline poly;
    if (!areas[i].GetPoly(poly)) continue;
    AcDbObjectId id;
    if (CreateComEnt<CKwAcBuildArea>(id, comId, TidyOutline(poly)) == RTNORM) newIds.append(id);
  }
}
