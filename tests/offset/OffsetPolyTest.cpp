// Whole offsets through the entity utility singleton: lines, arcs, joints,
// bridges, the side a first segment decides, tiny distances and refusals.
#include <cmath>

#include "arx/db/AcDb.h"
#include "base/cls/ErrLog.h"
#include "common/GenCommandTarvel.h"
#include "common/GeoOprator.h"
#include "offset/OffsetTestSupport.h"

namespace {

using offsettest::hasShape;
using offsettest::kQuarter;
using testsupport::V;

struct OffsetCase {
  const char* name;
  std::vector<V> source;
  bool closed;
  double dist;
  std::vector<V> expected;
  bool expectedClosed;
};

void runCases(const std::vector<OffsetCase>& cases) {
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbPolyline src = testsupport::polyline(c.source, c.closed);
    AcDbPolyline out;
    ASSERT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, c.dist, out), 1);
    EXPECT_TRUE(hasShape(out, c.expected, c.expectedClosed));
  }
}

const double kR2 = std::sqrt(2.0);

TEST(OffsetLines, MitresCollinearRunsAndTurnBacks) {
  const double t = std::tan(M_PI / 8.0);
  // Direction of the segment from (100,0) to (0,10), and its left normal.
  const double len = std::hypot(100.0, 10.0);
  const double nx = -10.0 / len, ny = -100.0 / len;
  runCases({
      {"open corner, positive to the left", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, 10,
       {{0, 10, 0}, {90, 10, 0}, {90, 100, 0}}, false},
      {"open corner, negative to the right", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, -10,
       {{0, -10, 0}, {110, -10, 0}, {110, 100, 0}}, false},
      {"counter-clockwise square shrinks", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, true, 10,
       {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}}, true},
      {"counter-clockwise square grows", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, true, -10,
       {{-10, -10, 0}, {110, -10, 0}, {110, 110, 0}, {-10, 110, 0}}, true},
      {"clockwise square grows", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, true, 10,
       {{-10, -10, 0}, {-10, 110, 0}, {110, 110, 0}, {110, -10, 0}}, true},
      {"obtuse corner mitred", {{0, 0, 0}, {100, 0, 0}, {200, 100, 0}}, false, 10,
       {{0, 10, 0}, {100 - 10 * t, 10, 0}, {200 - 10 / kR2, 100 + 10 / kR2, 0}}, false},
      {"collinear run keeps its middle vertex", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, false, 5,
       {{0, 5, 0}, {50, 5, 0}, {100, 5, 0}}, false},
      {"straight turn back bridged through the vertex", {{0, 0, 0}, {100, 0, 0}, {50, 0, 0}}, false, 10,
       {{0, 10, 0}, {100, 10, 0}, {100, 0, 0}, {100, -10, 0}, {50, -10, 0}}, false},
      {"sharp turn within the turn-back tolerance bridged", {{0, 0, 0}, {100, 0, 0}, {0, 10, 0}}, false, 5,
       {{0, 5, 0}, {100, 5, 0}, {100, 0, 0}, {100 + 5 * nx, 5 * ny, 0}, {5 * nx, 10 + 5 * ny, 0}}, false},
      {"repeated vertices passed over", {{0, 0, 0}, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {100, 100, 0}}, false, 10,
       {{0, 10, 0}, {90, 10, 0}, {90, 100, 0}}, false},
      {"closed outline repeating its first vertex", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}},
       true, 10, {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}}, true},
      {"closed square starting mid-side", {{50, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}}, true, 10,
       {{50, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}, {10, 10, 0}}, true},
      {"single segment", {{0, 0, 0}, {0, 100, 0}}, false, 10, {{-10, 0, 0}, {-10, 100, 0}}, false},
      {"the smallest distance offset", {{0, 0, 0}, {100, 0, 0}}, false, 1e-4, {{0, 1e-4, 0}, {100, 1e-4, 0}}, false},
  });
}

TEST(OffsetArcs, ConcentricArcsSidesAndTangentJoints) {
  const double b = kQuarter;
  runCases({
      // A first counter-clockwise arc goes away from its centre: to the right.
      {"counter-clockwise half circle grows", {{100, 0, 1}, {-100, 0, 0}}, false, 10, {{110, 0, 1}, {-110, 0, 0}},
       false},
      {"counter-clockwise half circle shrinks", {{100, 0, 1}, {-100, 0, 0}}, false, -10, {{90, 0, 1}, {-90, 0, 0}},
       false},
      // A first clockwise arc also goes away from its centre: to the left.
      {"clockwise half circle grows", {{100, 0, -1}, {-100, 0, 0}}, false, 10, {{110, 0, -1}, {-110, 0, 0}}, false},
      {"line, fillet, line: all to the left", {{0, 0, 0}, {100, 0, b}, {150, 50, 0}, {150, 150, 0}}, false, 10,
       {{0, 10, 0}, {100, 10, b}, {140, 50, 0}, {140, 150, 0}}, false},
      {"line, fillet, line: all to the right", {{0, 0, 0}, {100, 0, b}, {150, 50, 0}, {150, 150, 0}}, false, -10,
       {{0, -10, 0}, {100, -10, b}, {160, 50, 0}, {160, 150, 0}}, false},
      {"arc first, then line: all to the right", {{0, 0, b}, {50, 50, 0}, {50, 150, 0}}, false, 10,
       {{0, -10, b}, {60, 50, 0}, {60, 150, 0}}, false},
      {"reverse curve keeps one side", {{0, 0, b}, {100, 100, -b}, {200, 200, 0}}, false, 10,
       {{0, -10, b}, {110, 100, -b}, {200, 190, 0}}, false},
      {"arcs of one circle join where they meet", {{100, 0, b}, {0, 100, b}, {-100, 0, 0}}, false, 10,
       {{110, 0, b}, {0, 110, b}, {-110, 0, 0}}, false},
      {"circle of two half arcs grows", {{100, 0, 1}, {-100, 0, 1}}, true, 10, {{110, 0, 1}, {-110, 0, 1}}, true},
      {"circle of two half arcs shrinks", {{100, 0, 1}, {-100, 0, 1}}, true, -10, {{90, 0, 1}, {-90, 0, 1}}, true},
      // The same counter-clockwise stadium: the first segment decides the side.
      {"stadium starting with a line shrinks",
       {{0, 0, 0}, {100, 0, 1}, {100, 100, 0}, {0, 100, 1}}, true, 10,
       {{0, 10, 0}, {100, 10, 1}, {100, 90, 0}, {0, 90, 1}}, true},
      {"stadium far from the origin",
       {{1e6, 2e6, 0}, {1e6 + 100, 2e6, 1}, {1e6 + 100, 2e6 + 100, 0}, {1e6, 2e6 + 100, 1}}, true, -10,
       {{1e6, 2e6 - 10, 0}, {1e6 + 100, 2e6 - 10, 1}, {1e6 + 100, 2e6 + 110, 0}, {1e6, 2e6 + 110, 1}}, true},
      {"stadium starting with an arc grows",
       {{100, 0, 1}, {100, 100, 0}, {0, 100, 1}, {0, 0, 0}}, true, 10,
       {{100, -10, 1}, {100, 110, 0}, {0, 110, 1}, {0, -10, 0}}, true},
  });
}

TEST(OffsetArcs, ClosedJointAtTheFirstVertexOnAnArc) {
  // A "D": a base line and a half circle over it back to the start. Inward by
  // 5 the line meets the smaller arc away from the source vertices.
  const double s = std::sqrt(45.0 * 45.0 - 25.0);
  const double lineFirstSweep = M_PI - 2.0 * std::atan2(5.0, s);
  // The same D starting with the arc: outward, so the first vertex moves onto
  // the bigger arc and its bulge is measured again from there.
  const double r = std::sqrt(55.0 * 55.0 - 25.0);
  const double arcFirstSweep = M_PI + 2.0 * std::atan2(5.0, r);
  runCases({
      {"line first", {{0, 0, 0}, {100, 0, 1}}, true, 5,
       {{50 - s, 5, 0}, {50 + s, 5, std::tan(lineFirstSweep / 4)}}, true},
      {"arc first", {{100, 0, 1}, {0, 0, 0}}, true, 5,
       {{50 + r, -5, std::tan(arcFirstSweep / 4)}, {50 - r, -5, 0}}, true},
  });
}

TEST(OffsetArcs, KinkedArcsMeetAtTheirCrossing) {
  // A clockwise quarter about (0,0) from (0,100) down to (100,0), then a
  // counter-clockwise quarter about (100,100) on to (200,100): a right-angled
  // kink at (100,0). The first arc goes away from its centre (radius 110), the
  // second to the same side, towards its centre (radius 90); the moved arcs
  // cross once, at the joint.
  const AcDbPolyline src = testsupport::polyline({{0, 100, -kQuarter}, {100, 0, kQuarter}, {200, 100, 0}}, false);
  AcDbPolyline out;
  ASSERT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, 10, out), 1);
  const AcGePoint2d joint(60 + 35 * kR2, 60 - 35 * kR2);
  CGeoOprator engine;
  const double firstBulge = engine.GetBulge(AcGePoint2d(0, 110), joint, AcGePoint2d(0, 0), 1);
  const double secondBulge = engine.GetBulge(joint, AcGePoint2d(190, 100), AcGePoint2d(100, 100), 0);
  EXPECT_LT(firstBulge, 0);
  EXPECT_GT(secondBulge, 0);
  EXPECT_TRUE(hasShape(out, {{0, 110, firstBulge}, {joint.x, joint.y, secondBulge}, {190, 100, 0}}, false));
}

TEST(OffsetPoly, TinyDistanceCopiesWithoutWidths) {
  for (double d : {0.0, 5e-5, -9.99e-5}) {
    SCOPED_TRACE(d);
    AcDbPolyline src;
    src.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 2, 3);
    src.addVertexAt(1, AcGePoint2d(100, 0), 0, 4, 4);
    src.addVertexAt(2, AcGePoint2d(100, 0), 0, 1, 1);  // a repeat stays in a copy
    src.setClosed(true);
    src.setElevation(250);
    AcDbPolyline out;
    ASSERT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, d, out), 1);
    EXPECT_TRUE(hasShape(out, {{0, 0, 0.5}, {100, 0, 0}, {100, 0, 0}}, true));
    EXPECT_FALSE(out.hasWidth());
    EXPECT_DOUBLE_EQ(out.elevation(), 250);
  }
}

TEST(OffsetPoly, RefusalsLeaveTheOutPolylineAsItWas) {
  struct Refusal {
    const char* name;
    std::vector<V> source;
    bool closed;
    double dist;
  };
  const Refusal cases[] = {
      {"no vertices", {}, false, 10},
      {"no vertices, tiny distance", {}, false, 0},
      {"one vertex", {{5, 5, 0}}, false, 10},
      {"one vertex, closed", {{5, 5, 0}}, true, 10},
      {"every vertex the same point", {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}, true, 10},
      {"distance not a number", {{0, 0, 0}, {100, 0, 0}}, false, std::nan("")},
      {"infinite distance", {{0, 0, 0}, {100, 0, 0}}, false, INFINITY},
      {"vertex not a number", {{0, 0, 0}, {std::nan(""), 0, 0}}, false, 10},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbPolyline src = testsupport::polyline(c.source, c.closed);
    AcDbPolyline out = testsupport::polyline({{1, 2, 0.25}, {3, 4, 0}}, false);
    EXPECT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, c.dist, out), 0);
    EXPECT_TRUE(hasShape(out, {{1, 2, 0.25}, {3, 4, 0}}, false));
  }
}

TEST(OffsetPoly, SourceAndOutMayBeTheSamePolyline) {
  AcDbPolyline pl = testsupport::rect(0, 0, 100, 100);
  ASSERT_EQ(CPubFunTarvel::Instance()->OffsetPoly(pl, -10, pl), 1);
  EXPECT_TRUE(hasShape(pl, {{-10, -10, 0}, {110, -10, 0}, {110, 110, 0}, {-10, 110, 0}}, true));
}

TEST(OffsetPoly, KeepsThePlaneOfTheSource) {
  AcDbPolyline src = testsupport::polyline({{0, 0, 0}, {100, 0, 0}}, false);
  src.setElevation(-300);
  src.setNormal(AcGeVector3d(0, 0, -1));
  AcDbPolyline out;
  ASSERT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, 10, out), 1);
  EXPECT_DOUBLE_EQ(out.elevation(), -300);
  EXPECT_TRUE(out.normal().isEqualTo(AcGeVector3d(0, 0, -1)));
}

TEST(OffsetPoly, NoErrorLogLineForAnOrdinaryOffset) {
  CErrLog::Instance()->Clear();
  AcDbPolyline out;
  const AcDbPolyline src = testsupport::rect(0, 0, 10, 10);
  ASSERT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, 20, out), 1);
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

class OffsetIntoDrawing : public testsupport::DrawingTest {};

TEST_F(OffsetIntoDrawing, AnOutPolylineOpenForReadIsRefused) {
  const AcDbObjectId id = testsupport::appendClosed(db, testsupport::newPolyline({{7, 7, 0}, {8, 8, 0}}, false));
  AcDbPolyline* target = nullptr;
  ASSERT_EQ(acdbOpenObject(target, id, AcDb::kForRead), Acad::eOk);
  const AcDbPolyline src = testsupport::rect(0, 0, 100, 100);
  EXPECT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, 10, *target), 0);
  EXPECT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, 0, *target), 0);
  EXPECT_EQ(CPubFunTarvel::Instance()->GetMaxAreaPolyFast(src, *target), 0);
  EXPECT_TRUE(hasShape(*target, {{7, 7, 0}, {8, 8, 0}}, false));
  target->close();

  // Open for write it takes the result.
  ASSERT_EQ(acdbOpenObject(target, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(CPubFunTarvel::Instance()->OffsetPoly(src, 10, *target), 1);
  EXPECT_TRUE(hasShape(*target, {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}}, true));
  target->close();
}

TEST(OffsetEngineOwner, TheSingletonOwnsOneEngineForItsLifetime) {
  CPubFunTarvel* first = CPubFunTarvel::Instance();
  ASSERT_NE(first->GetGeoOprator(), nullptr);
  EXPECT_EQ(CPubFunTarvel::Instance()->GetGeoOprator(), first->GetGeoOprator());
  {
    CPubFunTarvel other;
    ASSERT_NE(other.GetGeoOprator(), nullptr);
    EXPECT_NE(other.GetGeoOprator(), first->GetGeoOprator());
  }
  DeletePubFunTarvel();
  CPubFunTarvel* again = CPubFunTarvel::Instance();
  ASSERT_NE(again->GetGeoOprator(), nullptr);
  AcDbPolyline out;
  EXPECT_EQ(again->OffsetPoly(testsupport::rect(0, 0, 10, 10), 1, out), 1);
}

}  // namespace
