// Regions: made from closed curves, combined with the host's Boolean
// operations (the other operand emptied), measured exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbRegion.h"
#include "GeoTestUtil.h"

namespace {



// Corners run counter-clockwise when x0 < x1 and y0 < y1. With closed false the side from the last
// corner back to the first is missing. The caller owns the result.
AcDbPolyline* rectPl(double x0, double y0, double x1, double y1, bool closed = true) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(x0, y0));
  pl->addVertexAt(1, AcGePoint2d(x1, y0));
  pl->addVertexAt(2, AcGePoint2d(x1, y1));
  pl->addVertexAt(3, AcGePoint2d(x0, y1));
  pl->setClosed(closed);
  return pl;
}

// Owns the curves and the regions a test makes.
struct Scratch {
  // Curves and regions share one list and are freed with the Scratch, even when a failed ASSERT
  // leaves the test early. Keep each pointer once only, or it would be deleted twice.
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  template <class T>
  T* keep(T* e) {
    owned.emplace_back(e);
    return e;
  }
  // Regions from the curves; the regions are kept too.
  Acad::ErrorStatus regions(std::vector<AcDbCurve*> curves, std::vector<AcDbRegion*>& out) {
    // The host call deals in void pointers. Every region it hands back goes straight into keep,
    // whatever the status, so none leaks.
    AcDbVoidPtrArray in, made;
    for (AcDbCurve* c : curves) in.append(c);
    Acad::ErrorStatus es = AcDbRegion::createFromCurves(in, made);
    for (int i = 0; i < made.length(); ++i) out.push_back(keep(static_cast<AcDbRegion*>(made[i])));
    return es;
  }
  // Takes ownership of the curve and expects exactly one region from it. Returns null when none
  // was made, so a caller can test for that.
  AcDbRegion* region(AcDbCurve* curve) {
    std::vector<AcDbRegion*> r;
    EXPECT_EQ(regions({keep(curve)}, r), Acad::eOk);
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? nullptr : r[0];
  }
};

double areaOf(const AcDbRegion* r) {
  // No real area is negative, so -1 shows up if getArea leaves the value unset.
  double a = -1;
  EXPECT_EQ(r->getArea(a), Acad::eOk);
  return a;
}

}  // namespace

TEST(AcDbRegion, FromCurves) {
  struct Case {
    const char* name;
    std::vector<AcDbCurve*> curves;
    size_t regions;
    double area;
  };
  auto arcD = new AcDbArc(AcGePoint3d(0, 0, 0), 10, -kPi / 2, kPi / 2);  // right half circle
  // Each curve appears in just one case, which lets the Scratch of that case own it. The areas are
  // simple sums: two loops give 10·10 + 20·10 = 300, and the half disk of radius 10 gives 50π.
  const Case cases[] = {
      {"closed polyline", {rectPl(0, 0, 40, 30)}, 1, 1200},
      {"circle", {new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 10)}, 1, 100 * kPi},
      {"lines in any order and direction",
       {new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)), new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)),
        new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0)), new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 10, 0))},
       1, 100},
      {"half disk from an arc and a line", {arcD, new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(0, -10, 0))}, 1, 50 * kPi},
      {"two loops, two regions", {rectPl(0, 0, 10, 10), rectPl(100, 100, 120, 110)}, 2, 300},
      {"open polyline whose ends meet", {[] {
         // A fifth vertex on top of the first closes the outline by position while the closed flag
         // stays false.
         auto* p = rectPl(0, 0, 10, 10, false);
         p->addVertexAt(4, AcGePoint2d(0, 0));
         return p;
       }()},
       1, 100},
      {"a dangling line is left out",
       {rectPl(0, 0, 10, 10), new AcDbLine(AcGePoint3d(50, 0, 0), AcGePoint3d(60, 0, 0))}, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch s;
    for (AcDbCurve* cv : c.curves) s.keep(cv);
    std::vector<AcDbRegion*> made;
    ASSERT_EQ(s.regions(c.curves, made), Acad::eOk);
    ASSERT_EQ(made.size(), c.regions);
    double total = 0;
    for (AcDbRegion* r : made) total += areaOf(r);
    // The tolerance scales with the expected area.
    EXPECT_NEAR(total, c.area, 1e-9 * c.area);
  }
}

TEST(AcDbRegion, BadCurvesMakeNothing) {
  struct Case {
    const char* name;
    std::vector<AcDbCurve*> curves;
    Acad::ErrorStatus status;
  };
  // The sides (0,0)-(10,10) and (10,0)-(0,10) cross at (5,5).
  auto* bowtie = new AcDbPolyline();
  bowtie->addVertexAt(0, AcGePoint2d(0, 0));
  bowtie->addVertexAt(1, AcGePoint2d(10, 10));
  bowtie->addVertexAt(2, AcGePoint2d(10, 0));
  bowtie->addVertexAt(3, AcGePoint2d(0, 10));
  bowtie->setClosed(true);
  auto* raised = rectPl(20, 20, 30, 30);
  raised->setElevation(5);
  // One bad loop spoils the whole call: the good square beside the bowtie must not come out as a
  // region either. The raised square lies in a parallel plane 5 above the first.
  const Case cases[] = {
      {"nothing", {}, Acad::eInvalidInput},
      {"an open chain", {rectPl(0, 0, 10, 10, false)}, Acad::eNotClosedPath},
      {"a loop crossing itself", {bowtie}, Acad::eGeneralModelingFailure},
      {"a loop crossing itself beside a good one", {rectPl(50, 50, 60, 60), bowtie}, Acad::eGeneralModelingFailure},
      {"curves in two planes", {rectPl(0, 0, 10, 10), raised}, Acad::eNonCoplanarGeometry},
  };
  // One Scratch serves all cases because the bowtie appears in two of them; it is skipped in the
  // loop and kept once afterwards.
  Scratch s;
  for (const Case& c : cases)
    for (AcDbCurve* cv : c.curves)
      if (cv != bowtie) s.keep(cv);
  s.keep(bowtie);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbVoidPtrArray in, out;
    for (AcDbCurve* cv : c.curves) in.append(cv);
    out.append(nullptr);  // what was there stays
    EXPECT_EQ(AcDbRegion::createFromCurves(in, out), c.status);
    // Only the null placeholder may be left, so a refused call appended nothing.
    EXPECT_EQ(out.length(), 1);
  }
  AcDbVoidPtrArray in, out;
  in.append(nullptr);
  EXPECT_EQ(AcDbRegion::createFromCurves(in, out), Acad::eInvalidInput);
  EXPECT_EQ(out.length(), 0);
}

TEST(AcDbRegion, BooleanOperations) {
  const double r = 1000;
  struct Case {
    const char* name;
    AcDb::BoolOperType op;
    double x, y;  // centre of the well
    double area;
  };
  // The building is 10000 by 8000, or 80e6. A well centred on an edge overlaps it by half a disk,
  // one on a corner by a quarter; the well at x = 20000 starts at 19000, clear of the building.
  const Case cases[] = {
      {"well inside", AcDb::kBoolSubtract, 5000, 4000, 80e6 - kPi * r * r},
      {"well half outside the building", AcDb::kBoolSubtract, 10000, 4000, 80e6 - kPi * r * r / 2},
      {"well on the corner", AcDb::kBoolSubtract, 10000, 8000, 80e6 - kPi * r * r / 4},
      {"well outside", AcDb::kBoolSubtract, 20000, 4000, 80e6},
      {"union with a well half outside", AcDb::kBoolUnite, 10000, 4000, 80e6 + kPi * r * r / 2},
      {"intersection with a well on the corner", AcDb::kBoolIntersect, 10000, 8000, kPi * r * r / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch s;
    AcDbRegion* building = s.region(rectPl(0, 0, 10000, 8000));
    AcDbRegion* well = s.region(new AcDbCircle(AcGePoint3d(c.x, c.y, 0), AcGeVector3d::kZAxis, r));
    ASSERT_TRUE(building && well);
    ASSERT_EQ(building->booleanOper(c.op, well), Acad::eOk);
    // The tolerance is tied to the building's area, 0.08 in absolute terms, for the small
    // intersection as well.
    EXPECT_NEAR(areaOf(building), c.area, 1e-9 * 80e6);
    // The other operand is emptied whatever the operation.
    EXPECT_TRUE(well->isNull());
    EXPECT_EQ(areaOf(well), 0.0);
  }
}

TEST(AcDbRegion, NetAreaOfBuildingsLessWells) {
  // Two building areas side by side and a well across their common edge: the
  // well's part in each is taken from each, through a clone per subtraction.
  Scratch s;
  AcDbRegion* left = s.region(rectPl(0, 0, 6000, 5000));
  AcDbRegion* right = s.region(rectPl(6000, 0, 12000, 5000));
  AcDbRegion* well = s.region(rectPl(5000, 2000, 7000, 3000));
  double net = 0;
  for (AcDbRegion* b : {left, right}) {
    // booleanOper empties its operand, so passing the well itself would leave nothing to subtract
    // from the second building.
    auto* clone = static_cast<AcDbRegion*>(well->clone());
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(b->booleanOper(AcDb::kBoolSubtract, clone), Acad::eOk);
    EXPECT_TRUE(clone->isNull());
    // Emptying does not free the object; the clone still belongs to this loop.
    delete clone;
    net += areaOf(b);
  }
  // The well covers x from 5000 to 7000, so each building loses 1000 · 1000 = 1e6 from its 30e6.
  EXPECT_NEAR(net, 60e6 - 2e6, 1e-6);
  EXPECT_NEAR(areaOf(well), 2e6, 1e-6);  // the well itself is untouched
}

TEST(AcDbRegion, UnionOfAreasApartAndOfAreasThatTouch) {
  // Apart (a gap between their extents): both loops stay, each as it was,
  // outer loops counter-clockwise; a region bridging the gap joins them. Extents that only touch go through the
  // overlay, so regions sharing an edge become one.
  Scratch s;
  // Goes up, right and down, hence clockwise. The negative bulge bends the top side outward, by
  // 0.5 · 5 = 2.5 at its middle, so an arc is carried through the unions too.
  auto* clockwise = new AcDbPolyline();
  clockwise->addVertexAt(0, AcGePoint2d(20, 0));
  clockwise->addVertexAt(1, AcGePoint2d(20, 10), -0.5);
  clockwise->addVertexAt(2, AcGePoint2d(30, 10));
  clockwise->addVertexAt(3, AcGePoint2d(30, 0));
  clockwise->setClosed(true);
  AcDbRegion* a = s.region(rectPl(0, 0, 10, 10));
  AcDbRegion* b = s.region(clockwise);
  // Measured before the union, which empties b.
  const double areaB = areaOf(b);
  ASSERT_EQ(a->booleanOper(AcDb::kBoolUnite, b), Acad::eOk);
  EXPECT_TRUE(b->isNull());
  EXPECT_EQ(a->numLoops(), 2);
  EXPECT_NEAR(areaOf(a), 100 + areaB, 1e-9);
  // A positive signed area means counter-clockwise, so the clockwise outline must have been
  // reversed.
  for (const tarvel_planar::Polygon& p : a->shape()) EXPECT_GT(tarvel_planar::signedArea(p.outer), 0.0);
  // A loop far off stays as it is while the bridge joins the other two.
  AcDbRegion* far = s.region(rectPl(100, 100, 110, 110));
  ASSERT_EQ(a->booleanOper(AcDb::kBoolUnite, far), Acad::eOk);
  EXPECT_EQ(a->numLoops(), 3);
  // Spans x from 5 to 25 and y from 2 to 4. Only the stretch between x = 10 and x = 20 is new
  // ground, adding 10 · 2 = 20; the loops drop from three to two.
  AcDbRegion* bridge = s.region(rectPl(5, 2, 25, 4));
  ASSERT_EQ(a->booleanOper(AcDb::kBoolUnite, bridge), Acad::eOk);
  EXPECT_EQ(a->numLoops(), 2);
  EXPECT_NEAR(areaOf(a), 200 + areaB + 20, 1e-6);
  AcDbRegion* left = s.region(rectPl(0, 0, 10, 10));
  AcDbRegion* right = s.region(rectPl(10, 0, 20, 10));
  ASSERT_EQ(left->booleanOper(AcDb::kBoolUnite, right), Acad::eOk);
  EXPECT_EQ(left->numLoops(), 1);
  EXPECT_NEAR(areaOf(left), 200, 1e-9);
}

// Each refusal must come before either operand is altered, which the unchanged areas afterwards
// confirm. A region is also refused as its own operand, since the operand of a successful
// operation ends up empty.
TEST(AcDbRegion, RefusedOperationsChangeNothing) {
  Scratch s;
  AcDbRegion* a = s.region(rectPl(0, 0, 10, 10));
  AcDbRegion* b = s.region(rectPl(5, 5, 15, 15));
  auto* raisedPl = rectPl(0, 0, 10, 10);
  raisedPl->setElevation(100);
  AcDbRegion* raised = s.region(raisedPl);
  EXPECT_EQ(a->booleanOper(AcDb::kBoolUnite, nullptr), Acad::eInvalidInput);
  EXPECT_EQ(a->booleanOper(AcDb::kBoolUnite, a), Acad::eInvalidInput);
  EXPECT_EQ(a->booleanOper(static_cast<AcDb::BoolOperType>(7), b), Acad::eInvalidInput);
  EXPECT_EQ(a->booleanOper(AcDb::kBoolUnite, raised), Acad::eNonCoplanarGeometry);
  EXPECT_NEAR(areaOf(a), 100, 1e-12);
  EXPECT_NEAR(areaOf(b), 100, 1e-12);
  EXPECT_NEAR(areaOf(raised), 100, 1e-12);
  // An emptied region takes the other one whole in a union.
  AcDbRegion* c = s.region(rectPl(0, 0, 1, 1));
  // Done only to empty c; a drops to 99 and is not measured again.
  ASSERT_EQ(a->booleanOper(AcDb::kBoolSubtract, c), Acad::eOk);
  ASSERT_EQ(c->booleanOper(AcDb::kBoolUnite, b), Acad::eOk);
  EXPECT_NEAR(areaOf(c), 100, 1e-12);
}

TEST(AcDbRegion, CloneExplodeAndTransform) {
  Scratch s;
  AcDbRegion* ring = s.region(rectPl(0, 0, 100, 100));
  AcDbRegion* hole = s.region(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 20));
  ASSERT_EQ(ring->booleanOper(AcDb::kBoolSubtract, hole), Acad::eOk);
  // The square less a disk of radius 20. Its two loops are the outline and the hole.
  const double expect = 1e4 - 400 * kPi;
  EXPECT_EQ(ring->numLoops(), 2);

  std::unique_ptr<AcDbRegion> copy(static_cast<AcDbRegion*>(ring->clone()));
  ASSERT_TRUE(copy);
  EXPECT_NEAR(areaOf(copy.get()), expect, 1e-9);
  EXPECT_EQ(copy->numLoops(), 2);

  double perimeter = 0, exploded = 0;
  ASSERT_EQ(ring->getPerimeter(perimeter), Acad::eOk);
  // The hole's edge counts as well: 4 · 100 for the square and 2π · 20 for the circle.
  EXPECT_NEAR(perimeter, 400 + 40 * kPi, 1e-9);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(ring->explode(parts), Acad::eOk);
  int arcs = 0;
  for (int i = 0; i < parts.length(); ++i) {
    // The parts belong to the caller. Each is measured and its type checked before being deleted;
    // the array's length stays valid afterwards because it holds bare pointers.
    auto* cv = static_cast<AcDbCurve*>(static_cast<AcDbEntity*>(parts[i]));
    double l = 0;
    cv->getLength(l);
    exploded += l;
    arcs += AcDbArc::cast(cv) ? 1 : 0;
    delete cv;
  }
  // Four lines and two arcs: the full circle comes apart into two arcs.
  EXPECT_EQ(parts.length(), 6);
  EXPECT_EQ(arcs, 2);
  EXPECT_NEAR(exploded, perimeter, 1e-9);

  AcGeMatrix3d move, turn, mirror;
  move.setToTranslation(AcGeVector3d(1000, -50, 0));
  turn.setToRotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(3, 4, 0));
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  // The moves build up on the same copy. All three keep lengths, and the mirror also reverses the
  // sense of the loops, which must not turn the area negative.
  for (const AcGeMatrix3d* m : {&move, &turn, &mirror}) {
    ASSERT_EQ(copy->transformBy(*m), Acad::eOk);
    EXPECT_NEAR(areaOf(copy.get()), expect, 1e-8);
  }
  AcDbExtents ext;
  ASSERT_EQ(copy->getGeomExtents(ext), Acad::eOk);
  AcGeMatrix3d stretch;
  // Doubling x alone would turn the circular hole into an ellipse, so the transform is refused and
  // the region keeps its shape.
  stretch(0, 0) = 2;
  EXPECT_EQ(copy->transformBy(stretch), Acad::eNotApplicable);
  EXPECT_NEAR(areaOf(copy.get()), expect, 1e-8);
  // The clone was independent of the original.
  EXPECT_NEAR(areaOf(ring), expect, 1e-9);
}

TEST(AcDbRegion, DxfRoundTrip) {
  Scratch s;
  AcDbRegion* ring = s.region(rectPl(0, 0, 100, 100));
  AcDbRegion* hole = s.region(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 20));
  ASSERT_EQ(ring->booleanOper(AcDb::kBoolSubtract, hole), Acad::eOk);
  AcDbDxfMemoryFiler filer;
  ASSERT_EQ(ring->dxfOutFields(&filer), Acad::eOk);
  // Reading has to start from the first group written.
  filer.rewind();
  AcDbRegion back;
  ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
  // The hole must return as a loop of its own, with its arcs intact, for both the count and the
  // area to match.
  EXPECT_EQ(back.numLoops(), 2);
  EXPECT_NEAR(areaOf(&back), 1e4 - 400 * kPi, 1e-9);
}
