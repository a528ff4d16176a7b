/*
 * Each operation turns its input into planar segments or shapes, runs the set operations on those,
 * and hands the resulting shape to output, which builds the areas at a single elevation. Only
 * output touches the caller's array, and it runs after every step that can fail, so a failure
 * leaves the earlier contents in place. Work is done in plan: elevations are carried beside the
 * shapes and never compared, so inputs at different heights are treated as lying in one plane.
 */
#include "kernel/area/AreaOprFast.h"

#include <cmath>

#include "arx/planar/SetOps.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/area/detail/Faces.h"

using namespace tarvel_planar;

namespace {

// Each polygon is handled alone, so filling holes merges nothing: a face with a hole and the
// island in that hole come out as two overlapping areas.
void output(const Shape& shape, double z, int fillHoles, CArray<CGeArea>& areas) {
  areas.RemoveAll();
  for (const Polygon& p : shape) {
    if (fillHoles) {
      areas.Add(CGeArea::FromPolygon(Polygon{p.outer, {}}, z));
    } else {
      areas.Add(CGeArea::FromPolygon(p, z));
    }
  }
}

int analyse(const std::vector<Seg>& segs, double z, bool unite, int fillHoles, CArray<CGeArea>& areas) {
  Shape faces;
  if (!tarvel_kernel::facesOf(segs, unite, faces)) return 0;
  output(faces, z, fillHoles, areas);
  return 1;
}

// Appends to segs, and takes z from the first border met while haveZ is false. The caller keeps
// haveZ between calls, so over several entities the first one that yields a border sets the
// elevation for all; with no border at all z keeps the caller's value.
void segsOfBorders(const CArray<CGeBorder>& borders, std::vector<Seg>& segs, double& z, bool& haveZ) {
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    segs.push_back(borders[i].seg());
    if (!haveZ) {
      z = borders[i].GetPointBegin().z;
      haveZ = true;
    }
  }
}

void segsOfIds(const AcDbObjectIdArray& ids, std::vector<Seg>& segs, double& z) {
  bool haveZ = false;
  for (int i = 0; i < ids.length(); ++i) {
    CArray<CGeBorder> borders;
    CGeLineOpr::CreateBorder(ids[i], borders);
    segsOfBorders(borders, segs, z, haveZ);
  }
}

// The union of the cutters, each taken as the area its outline encloses.
bool cutterUnion(const std::vector<Shape>& cutters, Shape& out) {
  std::vector<Shape> parts;
  for (const Shape& c : cutters)
    if (!c.empty()) parts.push_back(c);
  // No cutters is a valid case, not a failure: the empty union tells split to keep the area whole.
  if (parts.empty()) {
    out.clear();
    return true;
  }
  return uniteAll(parts, out);
}

// Cuts the area by the union of the cutters. For a 10 by 10 area and a cutter over its left 4
// units, flag 1 gives the piece of 40 and then the one of 60; flag 0 gives only the 60.
int split(const Shape& area, double z, const std::vector<Shape>& cutters, CArray<CGeArea>& result, int flag,
          double tol) {
  if (area.empty()) return 0;
  Shape u;
  if (!cutterUnion(cutters, u)) return 0;
  Shape inside, outside;
  if (u.empty()) {
    outside = area;
  } else {
    if (!combine(area, u, BoolOp::Subtract, outside)) return 0;
    if (flag != 0 && !combine(area, u, BoolOp::Intersect, inside)) return 0;
  }
  // Thin pieces are dropped after the cut, and also when there was no cutter, so an area that is
  // itself a sliver gives an empty result with answer 1. With tol 1e-3 the limit is a thickness of
  // 0.002.
  dropThin(inside, tol);
  dropThin(outside, tol);
  Shape all = inside;
  all.insert(all.end(), outside.begin(), outside.end());
  output(all, z, 0, result);
  return 1;
}

std::vector<Shape> shapesOf(const CArray<CGeArea>& areas) {
  std::vector<Shape> shapes;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) shapes.push_back(tarvel_kernel::shapeOfArea(areas[i]));
  return shapes;
}

std::vector<Shape> shapesOf(const CArray<AcDbPolyline*>& polys) {
  std::vector<Shape> shapes;
  for (INT_PTR i = 0; i < polys.GetSize(); ++i) {
    if (polys[i] == nullptr) continue;
    // The cutter's elevation is discarded; the pieces take that of the area being split.
    double z = 0.0;
    shapes.push_back(tarvel_kernel::shapeOfOutline(*polys[i], z));
  }
  return shapes;
}

// The areas the entities' outlines enclose.
int analyseIds(const AcDbObjectIdArray& ids, bool unite, int fillHoles, CArray<CGeArea>& areas) {
  std::vector<Seg> segs;
  double z = 0.0;
  segsOfIds(ids, segs, z);
  return analyse(segs, z, unite, fillHoles, areas);
}

// The areas the borders enclose.
int analyseBorders(const CArray<CGeBorder>& borders, bool unite, int fillHoles, CArray<CGeArea>& areas) {
  std::vector<Seg> segs;
  double z = 0.0;
  bool haveZ = false;
  segsOfBorders(borders, segs, z, haveZ);
  return analyse(segs, z, unite, fillHoles, areas);
}

}  // namespace

int CAreaOprFast::AnalyseAreas(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas, int fillHoles) {
  return analyseIds(ids, false, fillHoles, areas);
}

int CAreaOprFast::AnalyseAreas(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int fillHoles) {
  return analyseBorders(borders, false, fillHoles, areas);
}

int CAreaOprFast::AnalyseAreas_Large(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas, int fillHoles) {
  return analyseIds(ids, true, fillHoles, areas);
}

int CAreaOprFast::AnalyseAreas_Large(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int fillHoles) {
  return analyseBorders(borders, true, fillHoles, areas);
}

int CAreaOprFast::AnalyseAreas_Large(const CArray<CGeArea>& inputs, CArray<CGeArea>& areas, int fillHoles) {
  std::vector<Shape> parts;
  double z = 0.0;
  bool haveZ = false;
  for (INT_PTR i = 0; i < inputs.GetSize(); ++i) {
    Shape s = tarvel_kernel::shapeOfArea(inputs[i]);
    // Empty inputs are skipped before the elevation is taken, so z comes from the first input that
    // has an area.
    if (s.empty()) continue;
    if (!haveZ) {
      z = inputs[i].elevation();
      haveZ = true;
    }
    parts.push_back(std::move(s));
  }
  Shape u;
  // With no parts the union is left out and u stays empty; output then clears the result and the
  // answer is still 1.
  if (!parts.empty() && !uniteAll(parts, u)) return 0;
  output(u, z, fillHoles, areas);
  return 1;
}

int CAreaOprFast::SliceArea(const CGeArea& area, const AcGePoint3d& point, const AcGeVector3d& dir,
                            CArray<CGeArea>& pieces) {
  double len = std::hypot(dir.x, dir.y);
  // Written as a negated test so that a NaN length is refused too. Only x and y count, so a
  // direction of (0, 0, 1) has length 0 and answers 0.
  if (!(len > 0.0) || !std::isfinite(len)) return 0;
  Shape s = tarvel_kernel::shapeOfArea(area);
  if (s.empty()) return 0;
  Box b = box(s);
  Pt p(point.x, point.y), u(dir.x / len, dir.y / len), n = u.perp();
  Pt centre((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2);
  // A half-plane left of the line, large enough to hold the whole area.
  double l = 2.0 * (b.diagonal() + dist(p, centre)) + 1.0;
  // The corners run counter-clockwise from behind p along the line, with u and n of unit length so
  // that l is a true distance. For a 10 by 10 area cut through its centre, l is 2 · 14.14 + 1,
  // about 29.3, while the farthest corner lies only 7.1 from p.
  Ring left{Vertex((p - u * l).x, (p - u * l).y), Vertex((p + u * l).x, (p + u * l).y),
            Vertex((p + u * l + n * l).x, (p + u * l + n * l).y), Vertex((p - u * l + n * l).x, (p - u * l + n * l).y)};
  Shape half = shapeOf(left), onLeft, onRight;
  // Both sides are cut with the same half-plane, so together they make up the whole area and meet
  // along the line.
  if (!combine(s, half, BoolOp::Intersect, onLeft) || !combine(s, half, BoolOp::Subtract, onRight)) return 0;
  Shape all = onLeft;
  all.insert(all.end(), onRight.begin(), onRight.end());
  output(all, area.elevation(), 0, pieces);
  return 1;
}

int CAreaOprFast::SplitArea(const CGeArea& area, const CArray<CGeArea>& cutters, CArray<CGeArea>& result, int flag,
                            double tol) {
  return split(tarvel_kernel::shapeOfArea(area), area.elevation(), shapesOf(cutters), result, flag, tol);
}

int CAreaOprFast::SplitArea(const CGeArea& area, const CArray<AcDbPolyline*>& cutters, CArray<CGeArea>& result,
                            int flag, double tol) {
  return split(tarvel_kernel::shapeOfArea(area), area.elevation(), shapesOf(cutters), result, flag, tol);
}

int CAreaOprFast::SplitArea(const AcDbPolyline& area, const CArray<AcDbPolyline*>& cutters, CArray<CGeArea>& result,
                            int flag, double tol) {
  double z = 0.0;
  // Has to come before the call to split, which receives z by value along with the shape.
  Shape s = tarvel_kernel::shapeOfOutline(area, z);
  return split(s, z, shapesOf(cutters), result, flag, tol);
}

int CAreaOprFast::SplitArea(const AcDbPolyline& area, const CArray<CGeArea>& cutters, CArray<CGeArea>& result,
                            int flag, double tol) {
  double z = 0.0;
  Shape s = tarvel_kernel::shapeOfOutline(area, z);
  return split(s, z, shapesOf(cutters), result, flag, tol);
}

namespace {
// The order of the tests decides the answer: equal areas cover each other, and are reported as
// inside because that is asked first. Only when neither covers the other is the overlap measured.
// With tol 1.0, two 10 by 10 squares sharing a strip 1.5 wide are apart, as the strip is dropped
// as thin; a strip 3 wide makes them overlap.
int relation(const Shape& a, const Shape& b, double tol) {
  if (a.empty() || b.empty()) return CAreaOprFast::kRelNone;
  if (covers(b, a, tol)) return CAreaOprFast::kRelInside;
  if (covers(a, b, tol)) return CAreaOprFast::kRelContains;
  Shape common;
  if (!combine(a, b, BoolOp::Intersect, common)) return CAreaOprFast::kRelNone;
  dropThin(common, tol);
  return common.empty() ? CAreaOprFast::kRelApart : CAreaOprFast::kRelOverlap;
}
}  // namespace

int CAreaOprFast::GetAreaRelation(const CGeArea& a, const CGeArea& b, double tol) {
  return relation(tarvel_kernel::shapeOfArea(a), tarvel_kernel::shapeOfArea(b), tol);
}

int CAreaOprFast::GetAreaRelation(const AcDbPolyline& a, const AcDbPolyline& b, double tol) {
  // The elevations are read only because the conversion asks for them; the relation ignores them.
  double za = 0.0, zb = 0.0;
  return relation(tarvel_kernel::shapeOfOutline(a, za), tarvel_kernel::shapeOfOutline(b, zb), tol);
}
