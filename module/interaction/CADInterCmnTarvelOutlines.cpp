// CCADInterCmnTarvel: the outlines the user draws or picks for a component
// (rectangles, circles, paths, projecting outlines edge by edge, wall borders).
#include <memory>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ed/acedads.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "base/arxbase/KwLayerManager.h"
#include "base/projarx/KWGeoOpr.h"
#include "base/ui/KWMessageBox.h"
#include "common/GenCommandTarvel.h"
#include "common/MinimumArea.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "geometry/GeBorder.h"
#include "geometry/KwPoly.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/jig/KwDrag.h"
#include "kernel/sel/KwDrawers.h"
#include "kernel/vxpub/VxPubFun.h"

namespace {

const wchar_t* const kSourceFile = L"CADInterCmnTarvel";
const wchar_t* const kFirstPointPrompt = L"\n请输入第一点:";
const wchar_t* const kSecondPointPrompt = L"\n请输入第二点:";
// A chain that ends this near its start counts as closed.
constexpr double kChainClosedTol = 1.0;
// Width that marks the projecting edges of a projecting outline.
constexpr double kProjectingWidth = 50.0;
constexpr double kJoinTol = 1e-7;
// Closed paths enclosing less than this are refused.
constexpr double kMinClosedPathArea = 10.0;
// Layers of the wall module shown while a wall border is picked.
constexpr int kFirstWallLayer = 301;
constexpr int kLastWallLayer = 309;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// Appends a new entity and closes it: true with its id; false with the
// entity deleted.
bool AppendOrDelete(std::unique_ptr<AcDbEntity> ent, AcDbObjectId& id) {
  AcDbObjectId newId;
  if (!VxPubFun::AppendToDb(ent.get(), newId, WorkingDb())) return false;
  (void)ent.release();  // the drawing owns it now
  id = newId;
  return true;
}

bool IsAmong(const AcDbObjectIdArray& ids, const AcDbObjectId& id) { return ids.contains(id); }

// `corners` replaced by the rectangle of two corners: the first, (x2, y1), the
// second and (x1, y2).
void SetRectCorners(const AcGePoint3d& first, const AcGePoint3d& second, AcGePoint3dArray& corners) {
  corners.setLogicalLength(0);
  corners.append(first);
  corners.append(AcGePoint3d(second.x, first.y, first.z));
  corners.append(second);
  corners.append(AcGePoint3d(first.x, second.y, second.z));
}

}  // namespace

// --- Corners and rectangles -------------------------------------------------------

int CCADInterCmnTarvel::GetRectCorners(AcGePoint3dArray& corners) {
  ads_point first, second;
  int status = acedGetPoint(nullptr, kFirstPointPrompt, first);
  if (status != RTNORM) return status;
  status = acedGetCorner(first, kSecondPointPrompt, second);
  if (status != RTNORM) return status;
  // The list holds one rectangle, whatever the caller had in it.
  SetRectCorners(AcGePoint3d(first[0], first[1], first[2]), AcGePoint3d(second[0], second[1], second[2]), corners);
  return RTNORM;
}

int CCADInterCmnTarvel::GetRectCorners2(AcGePoint3dArray& corners) {
  AcGePoint3d first, second;
  const int status = GetTwoCorners(first, second, false);
  if (status != RTNORM) return status;
  // A caller asking again in a loop must not get the last rectangle in front.
  SetRectCorners(first, second, corners);
  return RTNORM;
}

int CCADInterCmnTarvel::GetTwoCorners(AcGePoint3d& first, AcGePoint3d& second, bool hostCorner) {
  int status = KwFun::cad::KwAcedGetPoint(first, kFirstPointPrompt);
  if (status != RTNORM) return status;
  if (!hostCorner) return KwFun::cad::KwAcedGetCorner(second, first, kSecondPointPrompt);
  ads_point base = {first.x, first.y, first.z};
  ads_point corner;
  status = acedGetCorner(base, kSecondPointPrompt, corner);
  if (status == RTNORM) second.set(corner[0], corner[1], corner[2]);
  return status;
}

int CCADInterCmnTarvel::AppendRect(const AcGePoint3d& first, const AcGePoint3d& second, AcDbObjectId& polyId) {
  auto rect = std::make_unique<AcDbPolyline>();
  rect->addVertexAt(0, AcGePoint2d(first.x, first.y), 0.0);
  rect->addVertexAt(1, AcGePoint2d(second.x, first.y), 0.0);
  rect->addVertexAt(2, AcGePoint2d(second.x, second.y), 0.0);
  rect->addVertexAt(3, AcGePoint2d(first.x, second.y), 0.0);
  rect->setClosed(true);
  return AppendOrDelete(std::move(rect), polyId) ? RTNORM : RTERROR;
}

int CCADInterCmnTarvel::DrawRectDirect(AcDbObjectId& polyId) {
  AcGePoint3d first, second;
  int status = GetTwoCorners(first, second, false);
  if (status != RTNORM) return status;
  return AppendRect(first, second, polyId);
}

int CCADInterCmnTarvel::DrawRectAndRotate(AcDbObjectId& polyId) {
  AcGePoint3d first, second;
  int status = GetTwoCorners(first, second, false);
  if (status != RTNORM) return status;
  status = AppendRect(first, second, polyId);
  if (status != RTNORM) return status;
  AcDbObjectIdArray ids;
  ids.append(polyId);
  return CKwDrag::DbObjDragGen_Rotate(ids, first);
}

int CCADInterCmnTarvel::DrawRectPoly(AcDbObjectId& polyId) {
  AcGePoint3d first, second;
  int status = GetTwoCorners(first, second, true);
  if (status != RTNORM) return status;
  return AppendRect(first, second, polyId);
}

// --- Drawn shapes -------------------------------------------------------------------

int CCADInterCmnTarvel::DrawRect(AcDbObjectId& rectId) {
  CDrawRec drawer;
  return drawer.DoDrawRec() && drawer.GetId(rectId) ? RTNORM : RTCAN;
}

int CCADInterCmnTarvel::DrawRectNoCancel(AcDbObjectId& rectId) {
  CDrawRec drawer;
  return drawer.DoDrawRec() && drawer.GetId(rectId) ? RTNORM : RTERROR;
}

int CCADInterCmnTarvel::DrawCircle(AcDbObjectId& circleId) {
  CDrawCircle drawer;
  return drawer.DoDrawCircle() && drawer.GetId(circleId) ? RTNORM : RTERROR;
}

// --- Paths ----------------------------------------------------------------------------

int CCADInterCmnTarvel::DrawPathOf(AcDbObjectId& polyId, unsigned int minVerts) {
  CDrawPLine drawer(1, 0x1111);
  drawer.SetCanInterSelf(0);
  if (drawer.DoLxDraw() != 1) return RTERROR;
  // A path the drawer keeps is erased when the drawer ends.
  if (drawer.numVerts() < minVerts) return RTERROR;
  return drawer.GetZxId(polyId, 1) ? RTNORM : RTERROR;
}

int CCADInterCmnTarvel::DrawPath(AcDbObjectId& polyId) { return DrawPathOf(polyId, 2); }
int CCADInterCmnTarvel::DrawPitOutline(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawPathForList1(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawPathForList2(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawPathForList3(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawPathForList4(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawPathForList5(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawPathForCoping(AcDbObjectId& polyId) { return DrawPath(polyId); }
int CCADInterCmnTarvel::DrawAreaPath(AcDbObjectId& polyId) { return DrawPathOf(polyId, 3); }

int CCADInterCmnTarvel::DrawClosedPath(AcDbObjectId& polyId) {
  // A path that was not drawn has no area either: the area test covers it.
  DrawPath(polyId);
  double area = 0.0;
  if (!KwFun::geo::GetArea(polyId, area) || !ReachesMinimumArea(area, kMinClosedPathArea, polyId)) return RTERROR;
  if (KwPoly::IsClose(polyId)) return RTNORM;
  KwPoly::SetClose(polyId, 1);
  if (CKWGeoOpr::Instance()->IsSelfIntersect(polyId)) {
    UIFunction::KWMessageBox(L"闭合后自相交!", L"", 64);
    return RTERROR;
  }
  return RTNORM;
}

// --- Projecting outline by edges ---------------------------------------------------------

int CCADInterCmnTarvel::DrawOuterComEdges(AcDbObjectIdArray& chains, AcGePoint3d& startPt) {
  CDrawZx drawer;
  drawer.SetCanInterSelf(0);
  if (!drawer.DoLxDraw()) return RTERROR;
  AcDbObjectIdArray edges;
  drawer.getZxIdArr(edges);
  chains = edges;
  startPt = drawer.GetStartPt();
  if (edges.isEmpty()) return RTERROR;

  AcGePoint3d endPt;
  {
    TKwAcDbOpenAcTion<AcDbLine> guard;
    AcDbLine* last = nullptr;
    if (guard.Open(last, edges.last(), AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return RTERROR;
    endPt = last->endPoint();
  }
  if (endPt.distanceTo(startPt) >= kChainClosedTol) {
    AcDbObjectId closingId;
    if (!AppendOrDelete(std::make_unique<AcDbLine>(endPt, startPt), closingId)) return RTERROR;
    edges.append(closingId);
    chains.append(closingId);
  }

  // The wall-side edges; every other drawn edge projects.
  AcDbObjectIdArray wallSide, projecting;
  bool startsAtWall = false;
  for (;;) {
    AcDbObjectIdArray picked;
    if (CPubFunTarvel::Instance()->SelectComFromUser(picked, L"请选择靠墙边:", L"line,arc", 0) == RTERROR)
      return RTERROR;
    wallSide.setLogicalLength(0);
    projecting.setLogicalLength(0);
    for (int i = 0; i < edges.length(); ++i) (IsAmong(picked, edges[i]) ? wallSide : projecting).append(edges[i]);
    if (!wallSide.isEmpty()) {
      startsAtWall = IsAmong(picked, edges.first());
      break;
    }
    acutPrintf(L"\n选择出挑边出现错误，请重新选择出挑边：");
  }

  // Joined chains of each kind; the drawn edges stay the caller's list
  // until both joins have given their chains.
  AcDbObjectIdArray projectingChains, wallChains;
  bool joined = true;
  if (!projecting.isEmpty()) {
    joined = KwPoly::JoinCurve(projecting, projectingChains, kJoinTol) > 0;
    for (int i = 0; joined && i < projectingChains.length(); ++i) {
      TKwAcDbOpenAcTion<AcDbPolyline> guard;
      AcDbPolyline* chain = nullptr;
      if (guard.Open(chain, projectingChains[i], AcDb::kForWrite, false, kSourceFile, __LINE__) != 0 ||
          chain->setConstantWidth(kProjectingWidth) != Acad::eOk)
        joined = false;
    }
  }
  if (joined) joined = KwPoly::JoinCurve(wallSide, wallChains, kJoinTol) > 0;
  if (!joined) {
    KwFun::ent::Erase(projectingChains, true);
    KwFun::ent::Erase(wallChains, true);
    return RTERROR;
  }

  chains.setLogicalLength(0);
  for (int j = 0; j < wallChains.length(); ++j) {
    bool hasProjecting = j < projectingChains.length();
    if (startsAtWall) {
      chains.append(wallChains[j]);
      if (hasProjecting) chains.append(projectingChains[j]);
    } else {
      if (hasProjecting) chains.append(projectingChains[j]);
      chains.append(wallChains[j]);
    }
  }
  for (int j = wallChains.length(); j < projectingChains.length(); ++j) chains.append(projectingChains[j]);
  // The chains stand for the drawn edges now.
  KwFun::ent::Erase(edges, true);
  return RTNORM;
}

// --- Wall border ------------------------------------------------------------------------------

int CCADInterCmnTarvel::PickWallBorderOutline(AcDbObjectId& curveId) {
  CGeBorder border;
  {
    CKwLayerManager layers;
    AcArray<int> wallLayers;
    for (int number = kFirstWallLayer; number <= kLastWallLayer; ++number) wallLayers.append(number);
    layers.ShowLayersOnly(wallLayers);
    if (!CPubFunTarvel::Instance()->PickWallBorder(border)) return RTERROR;
  }
  std::unique_ptr<AcDbEntity> curve(border.CreateCurve());
  if (!curve) return RTERROR;
  return AppendOrDelete(std::move(curve), curveId) ? RTNORM : RTERROR;
}
