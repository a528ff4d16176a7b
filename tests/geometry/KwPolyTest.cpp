// KwPoly and CMovePoly: polyline operations, offsets with mitred corners, and
// the temporary entities made for the module.
#include <gtest/gtest.h>

#include <cmath>

#include "GeoTestUtil.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"
#include "geometry/MovePoly.h"

namespace {

AcDbPolyline reversedRect(double x0, double y0, double x1, double y1) {
  return poly({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}}, true);
}

double signedAreaOf(const AcDbPolyline& pl) {
  double a = 0;
  pl.getSignedArea(a);
  return a;
}

}  // namespace

TEST(KwPoly, IsPointPoly) {
  struct Case {
    const char* name;
    AcDbPolyline pl;
    double tol;
    bool point;
  };
  const Case cases[] = {
      {"no vertices", AcDbPolyline(), 1.0, true},
      {"one vertex", poly({{5, 5, 0}}, false), 1.0, true},
      {"vertices within 1 of a point", poly({{0, 0, 0}, {0.5, 0.5, 0}, {1, 0, 0}}, true), 1.0, true},
      {"a short line", poly({{0, 0, 0}, {1.8, 0, 0}}, false), 1.0, true},
      {"a longer line", poly({{0, 0, 0}, {2.2, 0, 0}}, false), 1.0, false},
      {"a small circle of diameter 1.8", poly({{0, 0, 1.0}, {1.8, 0, 1.0}}, true), 1.0, true},
      {"a bulge out of reach", poly({{0, 0, 1.0}, {1.8, 0, 0}, {0.9, 0.1, 0}}, true), 0.5, false},
      {"a room", rectPoly(0, 0, 3000, 4000), 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KwPoly::IsPointPoly(c.pl, c.tol), c.point);
  }
}

TEST(KwPoly, RemoveVertexNotNeedKeepsWhatStays) {
  struct Case {
    const char* name;
    AcDbPolyline pl;
    int mode;
    int removed;
    unsigned left;
  };
  const Case cases[] = {
      {"repeated vertex, mode 1", poly({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), 1, 1, 4},
      {"closing vertex repeats the first", poly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, true), 1, 1,
       4},
      {"collinear vertex, mode 1 keeps it", poly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), 1, 0,
       5},
      {"collinear vertex, mode 2", poly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), 2, 1, 4},
      {"both, mode 3", poly({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), 3, 2, 4},
      {"a spike is not a run", poly({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {5, 10, 0}}, false), 2, 0, 4},
      {"ends of an open path stay", poly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false), 3, 1, 2},
      {"a vertex between arcs stays", poly({{0, 0, 0.3}, {5, 0, 0.3}, {10, 0, 0}, {5, 5, 0}}, true), 3, 0, 4},
      {"a closed outline keeps three", poly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, true), 2, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbPolyline pl = c.pl;
    EXPECT_EQ(KwPoly::RemoveVertexNotNeed(pl, c.mode), c.removed);
    EXPECT_EQ(pl.numVerts(), c.left);
    EXPECT_EQ(pl.isClosed(), c.pl.isClosed());
  }
  // Widths and bulges of the vertices that stay are kept; a vertex within the
  // point tolerance counts as repeated.
  AcDbPolyline pl = poly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0.4}, {10.5, 0.3, 0}, {10, 10, -0.2}, {0, 10, 0}}, true);
  pl.setWidthsAt(0, 3, 4);
  pl.setWidthsAt(3, 7, 8);
  EXPECT_EQ(KwPoly::RemoveVertexNotNeed(pl, AcGeTol(1.0, 1.0), 3), 2);
  ASSERT_EQ(pl.numVerts(), 4u);
  double sw = 0, ew = 0;
  pl.getWidthsAt(0, sw, ew);
  EXPECT_EQ(sw, 3);
  EXPECT_EQ(ew, 4);
  EXPECT_TRUE(hasVertex(pl, 10.5, 0.3));  // the later of the close pair stays
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint3d p = vertex(pl, i);
    if (p.x == 10.5) {
      pl.getWidthsAt(i, sw, ew);
      EXPECT_EQ(sw, 7);
      EXPECT_EQ(bulgeAt(pl, i), 0.0);
    }
    if (p.x == 10 && p.y == 10) {
      EXPECT_EQ(bulgeAt(pl, i), -0.2);
    }
  }
}

TEST(KwPoly, MoveSimplePolyOutwardAndInwardWhateverTheDirection) {
  struct Case {
    const char* name;
    double d;
    double lo, hi;
  };
  const Case cases[] = {{"outward", 10, -10, 110}, {"inward", -10, 10, 90}, {"inward by -5 for a repeat check", -5, 5, 95}};
  for (bool clockwise : {false, true}) {
    AcDbPolyline src = clockwise ? reversedRect(0, 0, 100, 100) : rectPoly(0, 0, 100, 100);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (clockwise ? ", clockwise" : ""));
      AcDbPolyline out;
      ASSERT_EQ(KwPoly::MoveSimplePoly_Spec(src, c.d, out), 1);
      ASSERT_EQ(out.numVerts(), 4u);
      EXPECT_TRUE(out.isClosed());
      for (double x : {c.lo, c.hi})
        for (double y : {c.lo, c.hi}) EXPECT_TRUE(hasVertex(out, x, y)) << x << "," << y;
      // The result runs the way the source does.
      EXPECT_EQ(signedAreaOf(out) > 0, signedAreaOf(src) > 0);
    }
  }
  // A collapse answers 0 and leaves the out polyline alone.
  AcDbPolyline out = rectPoly(7, 7, 8, 8);
  EXPECT_EQ(KwPoly::MoveSimplePoly_Spec(rectPoly(0, 0, 100, 20), -10, out), 0);
  EXPECT_EQ(KwPoly::MoveSimplePoly_Spec(rectPoly(0, 0, 100, 20), -30, out), 0);
  EXPECT_TRUE(hasVertex(out, 7, 7));
  AcDbPolyline bowtie = poly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true);
  EXPECT_EQ(KwPoly::MoveSimplePoly_Spec(bowtie, 1, out), 0);
  EXPECT_TRUE(hasVertex(out, 7, 7));
}

TEST(CMovePoly, ClosedOffsetsHaveMitredCorners) {
  // The site-levelling margin around an L-shaped building: every corner mitred.
  AcDbPolyline l = poly({{0, 0, 0}, {40000, 0, 0}, {40000, 20000, 0}, {20000, 20000, 0}, {20000, 40000, 0}, {0, 40000, 0}},
                        true);
  AcDbPolyline out;
  ASSERT_EQ(CMovePoly::MovePolyClosed(l, 2000, out, 1, 0.087, 1.0), 1);
  ASSERT_EQ(out.numVerts(), 6u);
  for (auto [x, y] : {std::pair{-2000.0, -2000.0}, {42000, -2000}, {42000, 22000}, {22000, 22000}, {22000, 42000},
                      {-2000, 42000}})
    EXPECT_TRUE(hasVertex(out, x, y)) << x << "," << y;
  EXPECT_NEAR(plArea(out), 44000.0 * 44000 - 20000.0 * 20000, 1e-3);
  // Inward, mitred at the inner corner too.
  ASSERT_EQ(CMovePoly::MovePolyClosed(l, -2000, out), 1);
  EXPECT_TRUE(hasVertex(out, 18000, 18000));
  EXPECT_NEAR(plArea(out), 36000.0 * 36000 - 20000.0 * 20000, 1e-3);
  // Mode 0 measures to the left: inward for this counter-clockwise outline.
  ASSERT_EQ(CMovePoly::MovePolyClosed(l, 2000, out, 0), 1);
  EXPECT_TRUE(hasVertex(out, 18000, 18000));
  // A round corner stays round: the arc moves concentrically.
  AcDbPolyline rounded =
      poly({{0, 0, 0}, {9000, 0, std::tan(kPi / 8)}, {10000, 1000, 0}, {10000, 8000, 0}, {0, 8000, 0}}, true);
  ASSERT_EQ(CMovePoly::MovePolyClosed(rounded, 500, out), 1);
  bool arcFound = false;
  for (unsigned i = 0; i < out.numVerts(); ++i)
    if (std::fabs(bulgeAt(out, i) - std::tan(kPi / 8)) < 1e-9) {
      arcFound = true;
      AcGePoint3d a = vertex(out, i), b = vertex(out, (i + 1) % out.numVerts());
      EXPECT_NEAR(a.x, 9000, 1e-7);
      EXPECT_NEAR(a.y, -500, 1e-7);
      EXPECT_NEAR(b.x, 10500, 1e-7);
      EXPECT_NEAR(b.y, 1000, 1e-7);
    }
  EXPECT_TRUE(arcFound);
  // Steiner's rule for a mitred offset: area + perimeter·d + d²·(Σ tan(θ/2) of the corners + the arc's angle / 2).
  const double perimeter = 9000 + 7000 + 10000 + 8000 + kPi / 2 * 1000;
  EXPECT_NEAR(plArea(out), plArea(rounded) + 500 * perimeter + 500.0 * 500 * (3 + kPi / 4), 1e-3);
}

// Where an arc meets a line at a corner that opens, the offset arc runs on
// along its own circle to the line's extension. Areas by hand: a polygon up
// to the chord where the circle meets the lines, plus or minus the circular
// segment beyond the chord (R² acos(h / R) - h·c for half chord c at h from
// the centre).
TEST(CMovePoly, ArcCornersFollowTheCircle) {
  auto segment = [](double R, double h) { return R * R * std::acos(h / R) - h * std::sqrt(R * R - h * h); };
  const double b90 = std::tan(kPi / 8);  // a quarter turn
  struct Case {
    const char* name;
    AcDbPolyline src;
    double d;
    double area;
  };
  std::vector<Case> cases;
  {
    // A half disc of radius 6000 widened by 2000: the disc of radius 8000
    // above the moved diameter y = -2000.
    const double R = 8000, h = 2000;
    cases.push_back({"half disc", poly({{6000, 0, 1.0}, {-6000, 0, 0}}, true), 2000, kPi * R * R - segment(R, h)});
  }
  {
    // A 10 m square whose top is a quarter-turn arc about (5000, 5000),
    // widened by 1000: the arc of radius R meets x = ±6000 from its centre at
    // height h above it.
    const double R = 5000 * std::sqrt(2.0) + 1000, h = std::sqrt(R * R - 6000.0 * 6000.0);
    cases.push_back({"square with a bulged top",
                     poly({{0, 0, 0}, {10000, 0, 0}, {10000, 10000, b90}, {0, 10000, 0}}, true), 1000,
                     12000 * (5000 + h + 1000) + segment(R, h)});
  }
  {
    // A 10 x 6 m rectangle whose bottom bulges in, a quarter turn about
    // (5000, -5000), widened by 1000: the arc of radius R meets the moved
    // sides x = -1000 and 11000 at h above its centre; the part below the
    // arc, above that chord, is left out.
    const double R = 5000 * std::sqrt(2.0) - 1000, h = std::sqrt(R * R - 6000.0 * 6000.0);
    const double chordY = -5000 + h;
    cases.push_back({"rectangle with a bulged-in bottom",
                     poly({{0, 0, -b90}, {10000, 0, 0}, {10000, 6000, 0}, {0, 6000, 0}}, true), 1000,
                     12000 * (7000 - chordY) - segment(R, h)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbPolyline out;
    ASSERT_EQ(CMovePoly::MovePolyClosed(c.src, c.d, out), 1);
    EXPECT_NEAR(plArea(out), c.area, 1e-3);
    // Run the other way, the same.
    AcDbPolyline back;
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    ASSERT_TRUE(KwPoly::GetPlPtAndBugle(c.src, pts, bulges));
    pts.reverse();
    bulges.reverse();
    AcGeDoubleArray turned;
    for (int i = 0; i < bulges.length(); ++i) turned.append(-bulges[(i + 1) % bulges.length()]);
    ASSERT_TRUE(KwPoly::CreatePoly(back, pts, turned, 1));
    ASSERT_EQ(CMovePoly::MovePolyClosed(back, c.d, out), 1);
    EXPECT_NEAR(plArea(out), c.area, 1e-3);
  }
}

TEST(CMovePoly, OpenOffsets) {
  AcDbPolyline path = poly({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false);
  AcDbPolyline out;
  ASSERT_EQ(CMovePoly::MovePolyUnClosed(path, 10, out), 1);
  ASSERT_EQ(out.numVerts(), 3u);
  EXPECT_FALSE(out.isClosed());
  EXPECT_TRUE(hasVertex(out, 0, 10));
  EXPECT_TRUE(hasVertex(out, 90, 10));
  EXPECT_TRUE(hasVertex(out, 90, 100));
  ASSERT_EQ(CMovePoly::MovePolyUnClosed(path, -10, out), 1);
  EXPECT_TRUE(hasVertex(out, 110, -10));
  // A band of half width w around a strip, as the construction segments build it.
  AcDbPolyline plus, minus;
  ASSERT_EQ(CMovePoly::MovePolyUnClosed(path, 40, plus), 1);
  ASSERT_EQ(CMovePoly::MovePolyUnClosed(path, -40, minus), 1);
  AcDbPolyline band;
  unsigned k = 0;
  for (unsigned i = 0; i < plus.numVerts(); ++i) band.addVertexAt(k++, AcGePoint2d(vertex(plus, i).x, vertex(plus, i).y));
  for (unsigned i = minus.numVerts(); i-- > 0;) band.addVertexAt(k++, AcGePoint2d(vertex(minus, i).x, vertex(minus, i).y));
  band.setClosed(true);
  EXPECT_NEAR(plArea(band), 200 * 80, 1e-9);  // mitred: the centre line's length times the width
  AcDbPolyline dot = poly({{3, 3, 0}, {3, 3, 0}}, false);
  out = rectPoly(0, 0, 1, 1);
  EXPECT_EQ(CMovePoly::MovePolyUnClosed(dot, 5, out), 0);
  EXPECT_EQ(out.numVerts(), 4u);
}

TEST(KwPoly, GenByBorderMove) {
  AcDbPolyline band;
  ASSERT_EQ(KwPoly::GenByBorderMove(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)), 250, 250, band), 1);
  EXPECT_TRUE(band.isClosed());
  EXPECT_NEAR(plArea(band), 1000 * 500, 1e-9);
  EXPECT_TRUE(hasVertex(band, 0, 250));
  EXPECT_TRUE(hasVertex(band, 1000, -250));
  EXPECT_GT(signedAreaOf(band), 0);
  // Unequal sides.
  ASSERT_EQ(KwPoly::GenByBorderMove(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0)), 10, 30, band), 1);
  EXPECT_TRUE(hasVertex(band, -10, 100));
  EXPECT_TRUE(hasVertex(band, 30, 0));
  // An arc gives an annular sector.
  CGeBorder quarter(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), std::tan(kPi / 8));
  ASSERT_EQ(KwPoly::GenByBorderMove(quarter, 100, 200, band), 1);
  EXPECT_NEAR(plArea(band), kPi / 4 * (1200.0 * 1200 - 900.0 * 900), 1e-6);
  // A side moved through the centre stops there: a pie.
  ASSERT_EQ(KwPoly::GenByBorderMove(quarter, 1500, 0, band), 1);
  EXPECT_NEAR(plArea(band), kPi / 4 * 1e6, 1e-6);
  // Nothing to make.
  EXPECT_EQ(KwPoly::GenByBorderMove(quarter, 0, 0, band), 0);
  EXPECT_EQ(KwPoly::GenByBorderMove(CGeBorder(), 10, 10, band), 0);
}

TEST(KwPoly, Questions) {
  EXPECT_EQ(KwPoly::GetPolyDirc(rectPoly(0, 0, 10, 10)).z, 1);
  EXPECT_EQ(KwPoly::GetPolyDirc(reversedRect(0, 0, 10, 10)).z, -1);
  EXPECT_EQ(KwPoly::GetPolyDirc(poly({{0, 0, 0}, {10, 0, 0}}, false)).length(), 0);
  EXPECT_EQ(KwPoly::GetPolyDirc(poly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false)).z, 1);  // closed by its chord

  // The far point of a section: half its width to the left.
  AcDbPolyline section = poly({{-120, 0, 0}, {120, 0, 0}, {120, 300, 0}, {-120, 300, 0}}, true);
  AcGePoint3d at;
  EXPECT_NEAR(KwPoly::GetFarPoint(section, AcGeVector3d(-1, 0, 0), &at), 120, 1e-12);
  EXPECT_NEAR(at.x, -120, 1e-12);
  EXPECT_NEAR(KwPoly::GetFarPoint(section, AcGeVector2d(-1, 0)), 120, 1e-12);
  AcDbPolyline round = poly({{0, 0, 1.0}, {100, 0, 0}}, false);  // half circle below the chord
  EXPECT_NEAR(KwPoly::GetFarPoint(round, AcGeVector3d(0, -5, 0), &at), 50, 1e-9);
  EXPECT_NEAR(at.x, 50, 1e-9);
  EXPECT_EQ(KwPoly::GetFarPoint(AcDbPolyline(), AcGeVector3d(1, 0, 0)), 0.0);

  AcDbPolyline a = rectPoly(0, 0, 100, 100);
  struct Case {
    const char* name;
    AcDbPolyline b;
    double tol;
    int meets;
  };
  const Case cases[] = {
      {"crossing", rectPoly(50, 50, 150, 150), 1.0, 1},
      {"sharing an edge", rectPoly(100, 0, 200, 100), 1.0, 1},
      {"0.5 apart with tolerance 1", rectPoly(100.5, 0, 200, 100), 1.0, 1},
      {"3 apart", rectPoly(103, 0, 200, 100), 1.0, 0},
      {"inside without touching", rectPoly(10, 10, 20, 20), 1.0, 0},
      {"a circle touching a side", poly({{100, 50, 1.0}, {200, 50, 1.0}}, true), 1e-6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KwPoly::IntersectWith(a, c.b, c.tol), c.meets);
  }
  AcGePoint3dArray pts;
  ASSERT_EQ(KwPoly::IntersectWith(a, rectPoly(50, 50, 150, 150), pts, 1e-6), 1);
  EXPECT_EQ(pts.length(), 2);

  AcGePoint3dArray vp;
  AcGeDoubleArray vb;
  AcDbPolyline src = poly({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, true);
  src.setElevation(7);
  ASSERT_TRUE(KwPoly::GetPlPtAndBugle(src, vp, vb));
  ASSERT_EQ(vp.length(), 3);
  EXPECT_EQ(vb[0], 0.5);
  EXPECT_EQ(vp[1].z, 7);
  AcDbPolyline reset = rectPoly(0, 0, 1, 1);
  AcGeDoubleArray shortBulges;
  shortBulges.append(0.0);
  EXPECT_FALSE(KwPoly::ResetPlPtAndBugle(reset, vp, shortBulges));
  EXPECT_EQ(reset.numVerts(), 4u);
  ASSERT_TRUE(KwPoly::ResetPlPtAndBugle(reset, vp, vb));
  EXPECT_EQ(reset.numVerts(), 3u);
  EXPECT_TRUE(reset.isClosed());
  EXPECT_EQ(bulgeAt(reset, 0), 0.5);

  AcDbPolyline widths = rectPoly(0, 0, 10, 10);
  widths.setConstantWidth(50);
  AcDbPolyline copy, plain;
  ASSERT_TRUE(KwPoly::AssignPoly(copy, widths));
  ASSERT_TRUE(KwPoly::CopyPolyNoWidth(widths, plain));
  double w = 0;
  EXPECT_EQ(copy.getConstantWidth(w), Acad::eOk);
  EXPECT_EQ(w, 50);
  EXPECT_FALSE(plain.hasWidth());
  EXPECT_NEAR(plArea(plain), 100, 1e-12);
  AcDbPolyline made;
  AcGeDoubleArray none;
  ASSERT_TRUE(KwPoly::CreatePoly(made, vp, none, 1));
  EXPECT_EQ(bulgeAt(made, 0), 0.0);
  EXPECT_FALSE(KwPoly::CreatePoly(made, vp, shortBulges, 1));
  EXPECT_FALSE(KwPoly::GetPlPtAndBugle(AcDbPolyline(), vp, vb));
  EXPECT_EQ(vp.length(), 0);
}

using KwPolyDrawing = DrawingTest;

TEST_F(KwPolyDrawing, JoinCurveMakesNewChainsAndKeepsTheCurves) {
  AcDbObjectIdArray lines;
  lines.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0))));
  lines.append(append(new AcDbLine(AcGePoint3d(100, 0, 0), AcGePoint3d(100, 100, 0))));
  lines.append(append(new AcDbLine(AcGePoint3d(100, 100, 0), AcGePoint3d(0, 100, 0))));
  AcDbObjectIdArray chains;
  EXPECT_EQ(KwPoly::JoinCurve(lines, chains, 1e-7), 1);
  ASSERT_EQ(chains.length(), 1);
  for (int i = 0; i < lines.length(); ++i) {
    EXPECT_FALSE(erased(lines[i]));
    EXPECT_NE(chains[0], lines[i]);
  }
  {
    AcDbObjectPointer<AcDbPolyline> pl(chains[0], AcDb::kForRead);
    ASSERT_EQ(pl.openStatus(), Acad::eOk);
    ASSERT_EQ(pl->numVerts(), 4u);
    EXPECT_FALSE(pl->isClosed());
    EXPECT_TRUE(vertex(*pl.object(), 0).isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(vertex(*pl.object(), 3).isEqualTo(AcGePoint3d(0, 100, 0)));
  }
  EXPECT_EQ(modelSpaceCount(), 4);
}

TEST_F(KwPolyDrawing, JoinCurveTurnsCurvesRoundAndKeepsArcs) {
  // A chain that runs through the start: the later edge comes first.
  AcDbObjectIdArray edges;
  edges.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0))));
  edges.append(append(new AcDbArc(AcGePoint3d(0, 50, 0), 50, kPi / 2, 3 * kPi / 2)));  // (0,100) → (0,0) ccw
  edges.append(append(new AcDbLine(AcGePoint3d(500, 500, 0), AcGePoint3d(600, 500, 0))));
  auto* closed = new AcDbPolyline();
  *closed = rectPoly(1000, 1000, 1100, 1100);
  edges.append(append(closed));
  AcDbObjectIdArray chains;
  EXPECT_EQ(KwPoly::JoinCurve(edges, chains, 1e-7), 3);
  ASSERT_EQ(chains.length(), 3);
  {
    AcDbObjectPointer<AcDbPolyline> pl(chains[0], AcDb::kForRead);
    ASSERT_EQ(pl.openStatus(), Acad::eOk);
    ASSERT_EQ(pl->numVerts(), 3u);
    // (0,100) round the left to (0,0), then the line to (100,0).
    EXPECT_TRUE(vertex(*pl.object(), 0).isEqualTo(AcGePoint3d(0, 100, 0)));
    EXPECT_TRUE(vertex(*pl.object(), 2).isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_NEAR(bulgeAt(*pl.object(), 0), 1.0, 1e-9);
    double len = 0;
    pl->getLength(len);
    EXPECT_NEAR(len, 50 * kPi + 100, 1e-9);
  }
  {
    AcDbObjectPointer<AcDbPolyline> pl(chains[2], AcDb::kForRead);
    ASSERT_EQ(pl.openStatus(), Acad::eOk);
    EXPECT_TRUE(pl->isClosed());
    EXPECT_NEAR(plArea(*pl.object()), 1e4, 1e-9);
  }
  AcDbObjectIdArray none;
  EXPECT_EQ(KwPoly::JoinCurve(AcDbObjectIdArray(), none), 0);
  EXPECT_EQ(none.length(), 0);
}

TEST_F(KwPolyDrawing, CreateCirclePlConsumesTheCopy) {
  AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(10, 20, 0), AcGeVector3d::kZAxis, 30));
  AcDbObjectId pl = KwPoly::CreateCirclePl(circle);
  ASSERT_FALSE(pl.isNull());
  EXPECT_NE(pl, circle);
  EXPECT_TRUE(erased(circle));
  {
    AcDbObjectPointer<AcDbPolyline> p(pl, AcDb::kForRead);
    ASSERT_EQ(p.openStatus(), Acad::eOk);
    EXPECT_TRUE(p->isClosed());
    EXPECT_NEAR(plArea(*p.object()), 900 * kPi, 1e-9);
  }
  AcDbObjectId notACircle = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(KwPoly::CreateCirclePl(notACircle).isNull());
  EXPECT_FALSE(erased(notACircle));
}

TEST_F(KwPolyDrawing, PolylinesById) {
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {100, 0}, {100, 50}}) {
    pts.append(AcGePoint3d(x, y, 0));
    bulges.append(0.0);
  }
  AcDbObjectId id = KwPoly::CreatePoly(pts, bulges, 0);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(KwPoly::IsClose(id), 0);
  EXPECT_EQ(KwPoly::SetClose(id, 1), 1);
  EXPECT_EQ(KwPoly::IsClose(id), 1);
  EXPECT_EQ(KwPoly::GetPolyDirc(id).z, 1);
  AcGePoint3dArray vp;
  AcGeDoubleArray vb;
  EXPECT_TRUE(KwPoly::GetPlPtAndBugle(id, vp, vb));
  EXPECT_EQ(vp.length(), 3);
  AcDbPolyline copy;
  EXPECT_TRUE(KwPoly::AssignPoly(copy, id));
  EXPECT_NEAR(plArea(copy), 2500, 1e-9);
  bulges.removeLast();
  EXPECT_TRUE(KwPoly::CreatePoly(pts, bulges, 0).isNull());
  // Curves other than polylines.
  AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10));
  EXPECT_EQ(KwPoly::IsClose(circle), 1);
  EXPECT_EQ(KwPoly::SetClose(circle, 0), 0);
  EXPECT_TRUE(KwPoly::AssignPoly(copy, circle));
  EXPECT_NEAR(plArea(copy), 100 * kPi, 1e-9);
  EXPECT_FALSE(erased(circle));
  AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, kPi / 2));
  EXPECT_TRUE(KwPoly::AssignPoly(copy, arc));
  EXPECT_EQ(copy.numVerts(), 2u);
  EXPECT_NEAR(bulgeAt(copy, 0), std::tan(kPi / 8), 1e-12);
  EXPECT_FALSE(KwPoly::AssignPoly(copy, AcDbObjectId()));
  EXPECT_EQ(KwPoly::IsClose(AcDbObjectId()), 0);
}
