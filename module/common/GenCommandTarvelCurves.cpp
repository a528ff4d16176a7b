// CPubFunTarvel: picked curves as polylines and joined chains, the border of
// a picked wall, the building-area values of the current floor and the
// outline of a line component; the fill guard of raft foundations.
#include <cmath>
#include <cwchar>
#include <memory>
#include <vector>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "base/arxbase/KwFunCadSel.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/open/KwAcDbOpenAction.h"
#include "base/projarx/KWGeoOpr.h"
#include "common/GenCommandTarvel.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/GeBorder.h"
#include "geometry/KwCommon.h"
#include "geometry/KwPoly.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/AccessProject.h"
#include "project/VxComponentManager.h"

namespace {

const wchar_t* const kSourceFile = L"GenCommandTarvelCurves";
// Borders this far from the pick point or farther are never the picked one.
constexpr double kNearestBorderLimit = 10000.0;
constexpr int kEllipsePieces = 10;

// The vertices of a polyline being built, each with the bulge of the segment
// that starts at it.
struct Vertex {
  AcGePoint2d pt;
  double bulge = 0.0;
};
using VertexList = std::vector<Vertex>;

// Whether every number written in `text` is finite: an area that overflowed
// prints as "inf" or "nan", which is no figure to keep for a floor.
bool NumbersAreFinite(const CString& text) {
  const wchar_t* s = text.GetString();
  while (*s) {
    wchar_t* end = nullptr;
    const double v = std::wcstod(s, &end);
    if (end == s) {
      ++s;
      continue;
    }
    if (!std::isfinite(v)) return false;
    s = end;
  }
  return true;
}

// Appends a new polyline of the vertices to the working drawing; its id, or a
// null id when the drawing refuses it (nothing is left behind then).
AcDbObjectId AppendPolyline(const VertexList& vertices, bool closed, double elevation = 0.0) {
  auto poly = std::make_unique<AcDbPolyline>();
  for (size_t i = 0; i < vertices.size(); ++i)
    poly->addVertexAt(static_cast<unsigned int>(i), vertices[i].pt, vertices[i].bulge);
  poly->setClosed(closed);
  poly->setElevation(elevation);
  AcDbObjectId id;
  if (!VxPubFun::AppendToDb(poly.get(), id, acdbHostApplicationServices()->workingDatabase()))
    return AcDbObjectId::kNull;
  (void)poly.release();  // the drawing owns it now
  return id;
}

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// A polyline of two vertices along the entity's first border (a line, an arc,
// a wall's centre line): the begin point with the border's bulge, then the end.
AcDbObjectId BorderPolyline(const AcDbObjectId& id) {
  CArray<CGeBorder> borders;
  if (CGeLineOpr::CreateBorder(id, borders) < 1) return AcDbObjectId::kNull;
  const CGeBorder& b = borders[0];
  return AppendPolyline({{Flat(b.GetPointBegin()), b.GetBulge()}, {Flat(b.GetPointEnd()), 0.0}}, false,
                        b.GetPointBegin().z);
}

// A closed polyline in place of a circle. The polyline is made from a copy,
// which the polyline routine consumes; a copy it leaves behind is erased here,
// so nothing but the polyline remains.
AcDbObjectId CirclePolyline(const AcDbObjectId& id) {
  AcDbObjectId copyId;
  if (!KwFun::ent::Copy(id, copyId)) return AcDbObjectId::kNull;
  AcDbObjectId polyId = KwPoly::CreateCirclePl(copyId);
  KwFun::ent::Erase(copyId, true);
  return polyId;
}

// A closed polyline through the ellipse's ten arc pieces; the pieces go again.
AcDbObjectId EllipsePolyline(const AcDbObjectId& id) {
  AcDbObjectIdArray pieces;
  if (!CKWGeoOpr::ExplodeEllipse(id, pieces, kEllipsePieces)) return AcDbObjectId::kNull;
  VertexList vertices;
  double elevation = 0.0;
  for (int i = 0; i < pieces.length(); ++i) {
    CArray<CGeBorder> borders;
    if (CGeLineOpr::CreateBorder(pieces[i], borders) < 1) continue;
    if (vertices.empty()) elevation = borders[0].GetPointBegin().z;
    vertices.push_back({Flat(borders[0].GetPointBegin()), borders[0].GetBulge()});
  }
  KwFun::ent::Erase(pieces, true);
  if (vertices.size() < 2) return AcDbObjectId::kNull;
  return AppendPolyline(vertices, true, elevation);
}

// A copy of a line component's centre line.
AcDbObjectId CentreLinePolyline(const AcDbObjectId& id) {
  AcDbPolyline cent;
  {
    TKwAcDbOpenAcTion<CKwAcLineEnt> guard;
    CKwAcLineEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return AcDbObjectId::kNull;
    if (!ent->GetPolyCent(cent)) return AcDbObjectId::kNull;
  }
  auto poly = std::make_unique<AcDbPolyline>(cent);
  AcDbObjectId polyId;
  if (!VxPubFun::AppendToDb(poly.get(), polyId, acdbHostApplicationServices()->workingDatabase()))
    return AcDbObjectId::kNull;
  (void)poly.release();
  return polyId;
}

// The vertices of an open polyline and its ends, read while it is open.
struct Chain {
  VertexList vertices;
  AcGePoint3d start, end;
  double elevation = 0.0;
};

bool ReadChain(const AcDbPolyline& poly, Chain& chain) {
  if (poly.numVerts() == 0) return false;
  chain.vertices.clear();
  for (unsigned int k = 0; k < poly.numVerts(); ++k) {
    Vertex v;
    poly.getPointAt(k, v.pt);
    poly.getBulgeAt(k, v.bulge);
    chain.vertices.push_back(v);
  }
  poly.getStartPoint(chain.start);
  poly.getEndPoint(chain.end);
  chain.elevation = poly.elevation();
  return true;
}

// Vertices `from` to `to` in their own order, with their own bulges.
void Forward(const VertexList& src, int from, int to, VertexList& out) {
  for (int k = from; k <= to; ++k) out.push_back(src[k]);
}

// Vertices `from` down to `to`: a vertex run backwards starts the segment that
// ended at it, so it takes minus the bulge of the vertex before it (the first
// vertex, coming last, takes 0).
void Backward(const VertexList& src, int from, int to, VertexList& out) {
  for (int k = from; k >= to; --k) out.push_back({src[k].pt, k > 0 ? -src[k - 1].bulge : 0.0});
}

// Joins two open polylines whose ends meet into a new open polyline; false
// when either does not open or no ends meet.
bool JoinPair(const AcDbObjectId& first, const AcDbObjectId& second, AcDbObjectId& joined) {
  Chain a, b;
  {
    TKwAcDbOpenAcTion<AcDbPolyline> guardA, guardB;
    AcDbPolyline* pa = nullptr;
    AcDbPolyline* pb = nullptr;
    if (guardA.Open(pa, first, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return false;
    if (guardB.Open(pb, second, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return false;
    if (!ReadChain(*pa, a) || !ReadChain(*pb, b)) return false;
  }
  const int lastA = static_cast<int>(a.vertices.size()) - 1;
  const int lastB = static_cast<int>(b.vertices.size()) - 1;
  auto meet = [](const AcGePoint3d& p, const AcGePoint3d& q) { return kwcommon::Compare(p, q) == 0; };
  VertexList out;
  if (meet(a.start, b.start)) {
    Backward(a.vertices, lastA, 1, out);
    Forward(b.vertices, 0, lastB, out);
  } else if (meet(a.start, b.end)) {
    Backward(a.vertices, lastA, 1, out);
    Backward(b.vertices, lastB, 0, out);
  } else if (meet(a.end, b.start)) {
    Forward(a.vertices, 0, lastA - 1, out);
    Forward(b.vertices, 0, lastB, out);
  } else if (meet(a.end, b.end)) {
    Forward(a.vertices, 0, lastA - 1, out);
    Backward(b.vertices, lastB, 0, out);
  } else {
    return false;
  }
  joined = AppendPolyline(out, false, a.elevation);
  return !joined.isNull();
}

// The number of vertices of a polyline, -1 when it does not open.
int VertexCount(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* poly = nullptr;
  if (guard.Open(poly, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return -1;
  return static_cast<int>(poly->numVerts());
}

}  // namespace

template <class T>
int CPubFunTarvel::IsEntKindOf(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  try {
    if (!id.isValid()) return 0;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead, false) != Acad::eOk) return 0;
    int kind = ent->isKindOf(T::desc()) ? 1 : 0;
    ent->close();
    return kind;
  } catch (...) {
    if (ent) ent->close();
    acutPrintf(L"24/9/2007 15:17");
    return 0;
  }
}

template int CPubFunTarvel::IsEntKindOf<AcDbPolyline>(const AcDbObjectId&);
template int CPubFunTarvel::IsEntKindOf<AcDbCircle>(const AcDbObjectId&);
template int CPubFunTarvel::IsEntKindOf<AcDbEllipse>(const AcDbObjectId&);
template int CPubFunTarvel::IsEntKindOf<CKwAcWall>(const AcDbObjectId&);
template int CPubFunTarvel::IsEntKindOf<CKwAcLineEnt>(const AcDbObjectId&);

void CPubFunTarvel::ConvertEntToPolyline(const AcDbObjectId& id, AcDbObjectId& polyId, int& temporary) {
  polyId = AcDbObjectId::kNull;
  temporary = 0;
  if (IsEntKindOf<AcDbPolyline>(id)) {
    polyId = id;
    return;
  }
  AcDbObjectId made;
  if (IsEntKindOf<AcDbCircle>(id))
    made = CirclePolyline(id);
  else if (IsEntKindOf<AcDbEllipse>(id))
    made = EllipsePolyline(id);
  else if (KwFun::ent::IsLine(id) || KwFun::ent::IsArc(id) || IsEntKindOf<CKwAcWall>(id))
    made = BorderPolyline(id);
  else if (IsEntKindOf<CKwAcLineEnt>(id))
    made = CentreLinePolyline(id);
  if (made.isNull()) return;
  polyId = made;
  temporary = 1;
}

void CPubFunTarvel::ConvertToPolylines(const AcDbObjectIdArray& ids, AcDbObjectIdArray& polylines,
                                       AcDbObjectIdArray& temporaries) {
  polylines.setLogicalLength(0);
  temporaries.setLogicalLength(0);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectId polyId;
    int temporary = 0;
    ConvertEntToPolyline(ids[i], polyId, temporary);
    polylines.append(polyId);
    if (temporary == 1) temporaries.append(polyId);
  }
}

void CPubFunTarvel::ConvertToPolylinesAndJoin(const AcDbObjectIdArray& ids, AcDbObjectIdArray& polylines,
                                              AcDbObjectIdArray& temporaries) {
  ConvertToPolylines(ids, polylines, temporaries);

  // Joins, one curve at a time: a chain grows at position i until nothing
  // further meets it.
  for (int i = 0; i < polylines.length(); ++i) {
    if (KwPoly::IsClose(polylines[i])) continue;
    for (int j = i + 1; j < polylines.length();) {
      AcDbObjectId joined;
      if (KwPoly::IsClose(polylines[j]) || !JoinPair(polylines[i], polylines[j], joined)) {
        ++j;
        continue;
      }
      polylines.removeAt(j);
      polylines[i] = joined;
      temporaries.append(joined);
      j = i + 1;
    }
  }

  // Short open pieces that joined nothing are no curve to work on.
  for (int i = 0; i < polylines.length();) {
    if (!KwPoly::IsClose(polylines[i])) {
      int count = VertexCount(polylines[i]);
      if (count >= 0 && count <= 2) {
        polylines.removeAt(i);
        continue;
      }
    }
    ++i;
  }
}

int CPubFunTarvel::PickWall(AcDbObjectId& wallId, AcGePoint3d& pickPt) {
  AcDbObjectId id;
  AcGePoint3d pt;
  int status = KwFun::cad::SingleSel(id, pt, L"\n 请选择对象");
  if (status != RTNORM) return status;
  if (!KwFun::ent::IsKindOf(id, CKwAcWall::desc())) return RTERROR;
  wallId = id;
  pickPt = pt;
  return RTNORM;
}

int CPubFunTarvel::FindNearestBorder(const CArray<CGeBorder>& borders, const AcGePoint3d& pt) {
  int best = -1;
  double bestDist = kNearestBorderLimit;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    if (borders[i].IsNull()) continue;
    double dist = borders[i].GetClosestPoint(pt).distanceTo(pt);
    if (dist < bestDist) {
      bestDist = dist;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int CPubFunTarvel::PickWallBorder(CGeBorder& border) {
  AcDbObjectId wallId;
  AcGePoint3d pickPt;
  if (PickWall(wallId, pickPt) != RTNORM) return 0;
  CArray<CGeBorder> borders;
  {
    TKwAcDbOpenAcTion<CKwAcWall> guard;
    CKwAcWall* wall = nullptr;
    if (guard.Open(wall, wallId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    borders.Add(wall->GetLeftBorder());
    borders.Add(wall->GetRightBorder());
    borders.Add(wall->GetLCent());
  }
  int index = FindNearestBorder(borders, pickPt);
  if (index < 0) return 0;
  border = borders[index];
  border.SetAttachObj(wallId);
  return 1;
}

int CPubFunTarvel::SaveBuildAreaValues(CString mainArea, CString projectingArea, CString formula) {
  if (!NumbersAreFinite(mainArea) || !NumbersAreFinite(projectingArea) || !NumbersAreFinite(formula)) return 0;
  const int floorId = CVxComponentManager::Instance()->GetCurFloorID();
  CAccessProject_FloorTable table;
  std::unique_ptr<NDataModelDataSet> dataSet(table.GetDataSet());
  if (!dataSet) return 0;
  for (int row = 1; row <= dataSet->GetRowCount(); ++row) {
    if (dataSet->GetAsInteger(row, L"id") != floorId) continue;
    // All three or none: a data set refused part-way is not saved.
    if (!dataSet->SetAsString(row, L"ztjzmj", mainArea) || !dataSet->SetAsString(row, L"ytjzmj", projectingArea) ||
        !dataSet->SetAsString(row, L"jss", formula))
      return 0;
    return table.SaveDataSet(dataSet.get()) ? 1 : 0;
  }
  return 0;
}

namespace {

// The centre line moved by `dist` to the left on every segment.
bool MovedCentre(const AcDbPolyline& cent, double dist, AcDbPolyline& side) {
  AcGeDoubleArray offsets;
  for (unsigned int i = 0; i < cent.numSegs(); ++i) offsets.append(dist);
  return CKWGeoOpr::MovePoly(cent, offsets, side) == 1;
}

}  // namespace

int CPubFunTarvel::GetLineEntOutline(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges,
                                     int withoutLeft) {
  AcDbPolyline cent;
  double width = 0.0, leftWidth = 0.0;
  bool closed = false;
  {
    TKwAcDbOpenAcTion<CKwAcLineEnt> guard;
    CKwAcLineEnt* line = nullptr;
    if (guard.Open(line, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    if (!line->GetPolyCent(cent)) return 0;
    width = line->GetWidth();
    leftWidth = line->GetLeftWidth();
    closed = line->isClosed();
  }
  if (withoutLeft) width -= leftWidth;
  AcGePoint3dArray pts;
  AcGeDoubleArray bus;
  if (closed) {
    const double dist = KwPoly::GetPolyDirc(cent).z > 0.0 ? -width : leftWidth;
    AcDbPolyline loop;
    if (!MovedCentre(cent, dist, loop) || !KwPoly::GetPlPtAndBugle(loop, pts, bus)) return 0;
  } else {
    AcDbPolyline right, back;
    if (!MovedCentre(cent, -width, right)) return 0;
    if (withoutLeft) {
      if (!MovedCentre(cent, leftWidth, back)) return 0;
    } else {
      back = cent;
    }
    AcGePoint3dArray backPts;
    AcGeDoubleArray backBulges;
    if (!KwPoly::GetPlPtAndBugle(right, pts, bus) || !KwPoly::GetPlPtAndBugle(back, backPts, backBulges)) return 0;
    // The side's end joins the other side's end straight.
    bus[bus.length() - 1] = 0.0;
    for (int k = backPts.length() - 1; k >= 0; --k) {
      pts.append(backPts[k]);
      bus.append(k > 0 ? -backBulges[k - 1] : 0.0);
    }
  }
  points = pts;
  bulges = bus;
  return 1;
}

CMtjcFillGuard::CMtjcFillGuard(const AcDbObjectIdArray& rafts) : m_rafts(rafts) { SetFill(0); }

CMtjcFillGuard::~CMtjcFillGuard() { SetFill(1); }

void CMtjcFillGuard::SetFill(int fill) {
  for (int i = 0; i < m_rafts.length(); ++i) {
    CKwAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(ent, m_rafts[i], AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) continue;
    if (CKwAcMtjc* raft = CKwAcMtjc::cast(ent)) {
      raft->SetFillEnt(fill);
      raft->Invalidate();
    }
  }
}
