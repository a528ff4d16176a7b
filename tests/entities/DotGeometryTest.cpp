// Point components placed, turned and mirrored; sections of projecting and
// point components; ring-shaped area components.
#include <memory>

#include "EntityTestSupport.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"

using namespace enttest;

namespace {

const double kPi = 3.14159265358979323846;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the caller gets default extents, and its own checks fail too.
AcDbExtents extentsOf(const CKwAcEntity& e) {
  AcDbExtents ext;
  EXPECT_EQ(e.getGeomExtents(ext), Acad::eOk);
  return ext;
}

// Compares the plan only; Z is not looked at.
void expectBox(const AcDbExtents& ext, double x0, double y0, double x1, double y1) {
  EXPECT_NEAR(ext.minPoint().x, x0, 1e-6);
  EXPECT_NEAR(ext.minPoint().y, y0, 1e-6);
  EXPECT_NEAR(ext.maxPoint().x, x1, 1e-6);
  EXPECT_NEAR(ext.maxPoint().y, y1, 1e-6);
}

// One placement of the default ramp. The X vector is stored as handed to the setter, so it need
// not be of unit length or lie in the plan. The box lists minimum x, minimum y, maximum x, maximum
// y.
struct PlacementCase {
  const char* name;
  AcGeVector3d x;
  bool mirror;
  double box[4];      // outline extents of a 3000 x 4000 ramp at (1000, 2000)
  AcGePoint3d base;   // its foot
};

// Lets a failure message show the case name instead of the raw bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class RampPlacement : public ::testing::TestWithParam<PlacementCase> {};

}  // namespace

TEST_P(RampPlacement, OutlineAndFootFollowAxesAndMirror) {
  const PlacementCase& c = GetParam();
  CKwAcPD ramp(AcGePoint3d(1000, 2000, 0));
  ASSERT_EQ(ramp.SetVctX(c.x), 1);
  // Mirrored after the direction is set, so the flip acts across the turned axis and not across
  // world X.
  if (c.mirror) {
    ASSERT_EQ(ramp.MirrorSelf(), 1);
  }
  EXPECT_EQ(ramp.IsMirror(), c.mirror ? 1 : 0);
  expectBox(extentsOf(ramp), c.box[0], c.box[1], c.box[2], c.box[3]);
  // The foot is the middle of the far end, not the insertion point: unmirrored along X it lies
  // 4000 below (1000, 2000), at (1000, -2000).
  EXPECT_TRUE(ramp.GetBasePoint().isEqualTo(c.base, AcGeTol())) << ramp.GetBasePoint().x << "," << ramp.GetBasePoint().y;
  AcDbPolyline bound;
  ASSERT_EQ(ramp.GetBound(bound), 1);
  EXPECT_NEAR(area(bound), 3000.0 * 4000, 1e-3);
  // The Y vector is the X vector turned a quarter to the left.
  AcGeVector3d y = ramp.GetVctY();
  // The left turn of (x, y) is (-y, x), so an X vector of (0, 1) gives (-1, 0). This holds for the
  // mirrored cases too: mirroring flips the shape, not the axes.
  EXPECT_NEAR(y.x, -ramp.GetVctX().y, 1e-12);
  EXPECT_NEAR(y.y, ramp.GetVctX().x, 1e-12);
}

// The width of 3000 is centred on the insertion point, giving x from -500 to 2500, and the length
// of 4000 runs against the Y vector, giving y from 2000 down to -2000. Mirroring sends it the
// other way, up to 6000. The last case gives (5, 0, 3), which must be flattened and normalised to
// (1, 0, 0) and so lands in the same box as the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, RampPlacement,
    ::testing::Values(PlacementCase{"along x", AcGeVector3d(1, 0, 0), false, {-500, -2000, 2500, 2000},
                                    AcGePoint3d(1000, -2000, 0)},
                      PlacementCase{"along y", AcGeVector3d(0, 1, 0), false, {1000, 500, 5000, 3500},
                                    AcGePoint3d(5000, 2000, 0)},
                      PlacementCase{"along x mirrored", AcGeVector3d(1, 0, 0), true, {-500, 2000, 2500, 6000},
                                    AcGePoint3d(1000, 6000, 0)},
                      PlacementCase{"along y mirrored", AcGeVector3d(0, 1, 0), true, {-3000, 500, 1000, 3500},
                                    AcGePoint3d(-3000, 2000, 0)},
                      PlacementCase{"x vector not normalised", AcGeVector3d(5, 0, 3), false,
                                    {-500, -2000, 2500, 2000}, AcGePoint3d(1000, -2000, 0)}),
    [](const ::testing::TestParamInfo<PlacementCase>& i) {
      // Test names may not hold spaces, so "along x" becomes along_x. Two cases must not end up
      // with the same name.
      std::string s = i.param.name;
      for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST(DotEntity, MirrorMatrixReflectsAboutTheInsertionLine) {
  CKwAcStep steps(AcGePoint3d(0, 100, 0));
  AcGeMatrix3d m;
  // Returns 0 and hands back the identity when not mirrored, so a caller may apply the matrix
  // without checking the result.
  EXPECT_EQ(steps.GetMirrorMatrix(m), 0);
  EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::kIdentity));
  ASSERT_EQ(steps.MirrorSelf(), 1);
  ASSERT_EQ(steps.GetMirrorMatrix(m), 1);
  AcGePoint3d p(500, 300, 0);
  p.transformBy(m);
  // The line of reflection passes through the insertion point at y = 100, so 300 goes to 2 * 100 -
  // 300 = -100 and x is untouched.
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(500, -100, 0)));
  // Mirroring twice gives the first outline back.
  ASSERT_EQ(steps.MirrorSelf(), 1);
  EXPECT_EQ(steps.IsMirror(), 0);
  expectBox(extentsOf(steps), -1200, 100 - 900, 1200, 100);
}

TEST(DotEntity, RefusesAZeroXVector) {
  CKwAcCubeCom cube(AcGePoint3d(0, 0, 0));
  // The vector is not zero, but it points straight up and has no direction left in plan. The
  // refusal must also leave the old axis in place.
  EXPECT_EQ(cube.SetVctX(AcGeVector3d(0, 0, 1)), 0);
  EXPECT_TRUE(cube.GetVctX().isEqualTo(AcGeVector3d::kXAxis));
}

TEST(DotEntity, TransformByRotatesAndReflects) {
  CKwAcPD ramp(AcGePoint3d(1000, 2000, 0));
  // Turning about the insertion point leaves that point where it is, so the box must match the
  // "along y" placement case.
  ASSERT_EQ(ramp.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1000, 2000, 0))),
            Acad::eOk);
  EXPECT_TRUE(ramp.GetVctX().isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol()));
  expectBox(extentsOf(ramp), 1000, 500, 5000, 3500);
  // A reflection across the line y = 2000 turns the shape over.
  CKwAcPD other(AcGePoint3d(1000, 2000, 0));
  // The X vector lies in the mirror line and does not change, so the reflection can be kept only
  // as the mirror flag. The result equals the "along x mirrored" case.
  ASSERT_EQ(other.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 2000, 0), AcGeVector3d::kYAxis))),
            Acad::eOk);
  EXPECT_EQ(other.IsMirror(), 1);
  expectBox(extentsOf(other), -500, 2000, 2500, 6000);
  // A non-uniform scale is refused and changes nothing.
  AcGeMatrix3d squash;
  // A new matrix is the identity, so this doubles X and leaves Y alone. One width, one length and
  // a direction cannot describe the result of such a stretch in general.
  squash(0, 0) = 2.0;
  EXPECT_NE(other.transformBy(squash), Acad::eOk);
  expectBox(extentsOf(other), -500, 2000, 2500, 6000);
}

// A uniform scale scales the shape with the insertion point: the new outline
// is the image of the old one, for every point kind.
TEST(DotEntity, AUniformScaleScalesTheShape) {
  // Scaling about a point other than the origin moves the insertion point as well: (1000, 2000)
  // goes to (1900, 4050). An entity that scaled its size but not its place would fail.
  const AcGeMatrix3d twice = AcGeMatrix3d::scaling(2.0, AcGePoint3d(100, -50, 0));
  auto section = [] {
    auto* oc = new CKwAcOuterCom();
    AcDbPolyline s = poly({{3000, 1000, 0}, {5000, 1000, 0}, {5000, 2000, 0}, {3000, 2000, 0}}, true);  // 2 m²
    EXPECT_EQ(oc->SetJmActual(s, AcGePoint3d(3000, 1000, 0)), 1);
    // The widths are put on the polyline after the section has been taken from it, because a
    // section stores no widths; SetPolyWidth passes them separately.
    s.setWidthsAt(1, 60, 60);
    EXPECT_EQ(oc->SetPolyWidth(s), 1);
    return static_cast<CKwAcDotEnt*>(oc);
  };
  auto pointCom = [] {
    auto* pc = new CKwAcPointCom(AcGePoint3d(0, 0, 0));
    // The third number of a vertex is its bulge, so this outline has one curved edge. A bulge is a
    // ratio and must come through the scale unchanged.
    EXPECT_EQ(pc->SetJmOrigin(poly({{0, 0, 0.5}, {800, 0, 0}, {800, 600, 0}}, true)), 1);
    return static_cast<CKwAcDotEnt*>(pc);
  };
  std::vector<std::pair<const char*, std::unique_ptr<CKwAcDotEnt>>> kinds;
  kinds.emplace_back("projecting component", section());
  kinds.emplace_back("point component", pointCom());
  kinds.emplace_back("ramp", std::make_unique<CKwAcPD>(AcGePoint3d(1000, 2000, 0)));
  kinds.emplace_back("steps", std::make_unique<CKwAcStep>(AcGePoint3d(-400, 700, 0)));
  kinds.emplace_back("cube component", std::make_unique<CKwAcCubeCom>(AcGePoint3d(20, 30, 0)));
  for (auto& [name, ent] : kinds) {
    SCOPED_TRACE(name);
    // A diagonal axis keeps the outlines off the world axes, so mixing up the local and world axes
    // would show.
    ASSERT_EQ(ent->SetVctX(AcGeVector3d(1, 1, 0)), 1);
    AcDbPolyline before, after;
    ASSERT_EQ(ent->GetBound(before), 1);
    ASSERT_EQ(ent->transformBy(twice), Acad::eOk);
    ASSERT_EQ(ent->GetBound(after), 1);
    EXPECT_NEAR(area(after), 4.0 * area(before), 1e-6 * area(before));
    // The expected outline is made independently, by transforming the old polyline itself, and
    // then compared vertex by vertex with what the entity reports.
    before.transformBy(twice);
    EXPECT_TRUE(samePoly(after, verts(before), true));
  }
  // The section's projecting edge keeps its place and grows with it.
  auto* oc = CKwAcOuterCom::cast(kinds[0].second.get());
  AcDbPolyline actual;
  ASSERT_EQ(oc->GetJmActual(actual), 1);
  EXPECT_NEAR(area(actual), 8e6, 1e-3);
  double sw = 0, ew = 0;
  actual.getWidthsAt(1, sw, ew);
  // The edge width is a length, so 60 doubles to 120, while the flag string below stays as it was.
  EXPECT_DOUBLE_EQ(sw, 120);
  EXPECT_EQ(oc->GetKBInfo(), CString(L"1|2|1|1"));
  // A plain rotation scales nothing.
  CKwAcPD ramp(AcGePoint3d(0, 0, 0));
  ASSERT_EQ(ramp.transformBy(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis, AcGePoint3d(5, 5, 0))), Acad::eOk);
  // A rotation matrix carries rounding in its entries; the size must not pick that up as a scale
  // factor slightly off 1.
  EXPECT_DOUBLE_EQ(ramp.GetWidth(), 3000.0);
  EXPECT_DOUBLE_EQ(ramp.GetLength(), 4000.0);
}

TEST(DotEntity, StepsDrawTreadsAndCubeLabelSitsAboveItsPoint) {
  CKwAcStep steps(AcGePoint3d(0, 0, 0));
  AcGiRecordingWorldDraw wd;
  wd.run(&steps);
  auto lines = wd.primitivesOfKind(AcGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 2u);  // three treads: two lines between them
  // The treads are 300 deep and run down from the insertion point, so the dividing lines lie at
  // -300 and -600. The outer edges belong to the outline and are not drawn again.
  EXPECT_NEAR(lines[0].points[0].y, -300, 1e-9);
  EXPECT_NEAR(lines[1].points[0].y, -600, 1e-9);
  CKwAcCubeCom cube(AcGePoint3d(50, 60, 0));
  ASSERT_EQ(cube.SetVctX(AcGeVector3d(0, 1, 0)), 1);
  cube.InitTextPosition(100.0);
  // The label sits one text height along the Y vector. With X along (0, 1), Y is (-1, 0), so (50,
  // 60) moves by 100 to (-50, 60).
  EXPECT_TRUE(cube.GetTextPosition().isEqualTo(AcGePoint3d(-50, 60, 0), AcGeTol()));
}

// --- Sections -----------------------------------------------------------------

TEST(Section, ActualSectionIsRelativeToTheInsertionPoint) {
  CKwAcOuterCom oc;
  const AcDbPolyline world = poly({{5000, 5000, 0}, {6000, 5000, 0}, {6000, 5800, 0}, {5000, 5800, 0}}, true);
  // The section is stored relative to the insertion point: the corner (6000, 5800) is kept as
  // (1000, 800). The actual section is worked out from the two when asked for.
  ASSERT_EQ(oc.SetJmActual(world, AcGePoint3d(5000, 5000, 0)), 1);
  EXPECT_TRUE(oc.GetInsertPt().isEqualTo(AcGePoint3d(5000, 5000, 0)));
  AcDbPolyline origin, actual;
  ASSERT_EQ(oc.GetJmOrigin(origin), 1);
  EXPECT_TRUE(samePoly(origin, {{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {0, 800, 0}}, true));
  ASSERT_EQ(oc.GetJmActual(actual), 1);
  EXPECT_TRUE(samePoly(actual, verts(world), true));
  // Moving the insertion point carries the section along.
  ASSERT_EQ(oc.SetInsertPt(AcGePoint3d(0, 0, 0)), 1);
  oc.GetJmActual(actual);
  EXPECT_TRUE(samePoly(actual, verts(origin), true));
  // Set relative from the start: the same section.
  CKwAcOuterCom rel;
  ASSERT_EQ(rel.SetJmOrigin(origin), 1);
  ASSERT_EQ(rel.SetInsertPt(AcGePoint3d(5000, 5000, 0)), 1);
  rel.GetJmActual(actual);
  EXPECT_TRUE(samePoly(actual, verts(world), true));
  // A single vertex encloses nothing and is refused as a section.
  EXPECT_EQ(rel.SetJmOrigin(poly({{0, 0, 0}})), 0);
}

TEST(Section, EdgeWidthsFlagsAndDirectionChange) {
  CKwAcOuterCom oc;
  AcDbPolyline world = poly({{5000, 5000, 0}, {6000, 5000, 0}, {6000, 5800, 0}, {5000, 5800, 0}}, true);
  world.setWidthsAt(1, 50, 50);  // the edge from vertex 1 projects
  ASSERT_EQ(oc.SetJmActual(world, AcGePoint3d(5000, 5000, 0)), 1);
  EXPECT_EQ(oc.GetKBInfo(), CString(L"1|1|1|1"));  // the section itself keeps no widths
  // Widths are matched to the section's edges by vertex index, so the polyline must have the same
  // number of vertices; the two-vertex one below is refused.
  ASSERT_EQ(oc.SetPolyWidth(world), 1);
  // One figure per edge, in vertex order: 2 marks an edge that projects and 1 a plain one. Edge 1
  // is therefore the second figure.
  EXPECT_EQ(oc.GetKBInfo(), CString(L"1|2|1|1"));
  AcDbPolyline actual;
  oc.GetJmActual(actual);
  double sw = 0, ew = 0;
  actual.getWidthsAt(1, sw, ew);
  EXPECT_EQ(sw, 50);
  EXPECT_EQ(ew, 50);
  EXPECT_EQ(oc.SetPolyWidth(poly({{0, 0, 0}, {1, 0, 0}}, true)), 0);  // another vertex count

  EXPECT_DOUBLE_EQ(oc.GetQuotiety(), 1.0);
  // A negative coefficient is refused; 0.8 is then taken.
  EXPECT_EQ(oc.SetQuotiety(-0.5), 0);
  ASSERT_EQ(oc.SetQuotiety(0.8), 1);
  EXPECT_DOUBLE_EQ(oc.GetQuotiety(), 0.8);

  ASSERT_EQ(oc.SetOCVectorY(AcGeVector3d(0, 1, 0)), 1);
  ASSERT_EQ(oc.SetOCVectorX(AcGeVector3d(1, 0, 0)), 1);
  // Turns the section over across its X axis through the insertion point: the local corner (1000,
  // 800) becomes (1000, -800), which is (6000, 4200) in the drawing. Vertex order is kept, so the
  // edge widths still fit their indexes.
  ASSERT_EQ(oc.ChangeDirection(), 1);
  oc.GetJmActual(actual);
  EXPECT_TRUE(samePoly(actual, {{5000, 5000, 0}, {6000, 5000, 0}, {6000, 4200, 0}, {5000, 4200, 0}}, true));
  actual.getWidthsAt(1, sw, ew);
  EXPECT_EQ(sw, 50);  // the widths follow their edges
  EXPECT_TRUE(oc.GetOCVectorY().isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_NEAR(area(actual), 800000, 1e-6);
  // Changing direction twice is its own inverse and must bring back the first section exactly.
  ASSERT_EQ(oc.ChangeDirection(), 1);
  oc.GetJmActual(actual);
  EXPECT_TRUE(samePoly(actual, verts(world), true));
}

TEST(Section, PointComponentIsACircleAroundItsPoint) {
  CKwAcPointCom pc;
  // Two vertices with a bulge of 1 are two half circles, which together make a full circle of
  // radius 100 about the local origin.
  ASSERT_EQ(pc.SetJmOrigin(poly({{100, 0, 1}, {-100, 0, 1}}, true)), 1);
  pc.SetFillType(L"NET 45 5");
  ASSERT_EQ(pc.SetInsertPt(AcGePoint3d(300, 400, 0)), 1);
  AcDbPolyline actual;
  ASSERT_EQ(pc.GetJmActual(actual), 1);
  // The insertion point is the centre: (300, 400) plus and minus 100 in X gives the two vertices,
  // with their bulges unchanged.
  EXPECT_TRUE(samePoly(actual, {{400, 400, 1}, {200, 400, 1}}, true));
  EXPECT_NEAR(area(actual), kPi * 100 * 100, 1e-6);
  AcGiRecordingWorldDraw wd;
  wd.run(&pc);
  auto plines = wd.primitivesOfKind(AcGiPrimitive::kPline);
  ASSERT_EQ(plines.size(), 1u);
  EXPECT_EQ(plines[0].traits.fillType, kAcGiFillAlways);
}

// --- Rings ------------------------------------------------------------------------

TEST(AreaComRing, RingDiscAndEllipse) {
  CKwAcAreaCom ring(AcGePoint3d(100, 200, 0), 500, 100);
  EXPECT_EQ(ring.GetAcType(), CKwAcAreaCom::kRing);
  ASSERT_EQ(ring.numVerts(), 1u);
  // The second number is the thickness, measured inwards from the radius of 500. The inner radius
  // is 400 and the area is pi * (250000 - 160000).
  EXPECT_NEAR(ring.GetAreaofAC(), kPi * (500.0 * 500 - 400.0 * 400), 1e-6);
  EXPECT_NEAR(ring.GetLengthOfAC(), 2 * kPi * 500, 1e-9);
  // Its vertex is its centre.
  ASSERT_EQ(ring.setPointAt(0, AcGePoint2d(300, 400)), Acad::eOk);
  EXPECT_TRUE(ring.GetCenter().isEqualTo(AcGePoint3d(300, 400, 0)));
  AcDbPolyline bound;
  ASSERT_EQ(ring.GetBound(bound), 1);
  // The boundary is the outer circle alone, so its area is larger than that of the ring itself.
  EXPECT_NEAR(area(bound), kPi * 500 * 500, 1e-6);
  expectBox(extentsOf(ring), -200, -100, 800, 900);
  AcGiRecordingWorldDraw wd;
  wd.run(&ring);
  EXPECT_EQ(wd.primitivesOfKind(AcGiPrimitive::kPline).size(), 2u);  // outer and inner circle

  CKwAcAreaCom disc(AcGePoint3d(0, 0, 0), 300, 0);
  // A thickness of 0 means a full disc, not a ring with no area, and there is then no inner circle
  // to draw.
  EXPECT_NEAR(disc.GetAreaofAC(), kPi * 300 * 300, 1e-6);
  AcGiRecordingWorldDraw wd2;
  wd2.run(&disc);
  EXPECT_EQ(wd2.primitivesOfKind(AcGiPrimitive::kPline).size(), 1u);

  // A zero direction falls back to the X axis. The thickness comes off both half axes, leaving an
  // inner ellipse of 900 by 400.
  CKwAcAreaCom ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 0), 1000, 500, 100);
  EXPECT_EQ(ellipse.GetAcType(), CKwAcAreaCom::kEllipseRing);
  EXPECT_TRUE(ellipse.GetDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_NEAR(ellipse.GetAreaofAC(), kPi * (1000.0 * 500 - 900.0 * 400), 1e-6);
  ASSERT_EQ(ellipse.GetBound(bound), 1);
  // The tolerance is relative here because the outline follows the ellipse with arcs, while
  // GetAreaofAC is checked against the exact formula.
  EXPECT_NEAR(area(bound), kPi * 1000 * 500, kPi * 1000 * 500 * 1e-4);
  // The arcs stay within a thousandth of a millimetre of the ellipse.
  AcDbExtents e = extentsOf(ellipse);
  EXPECT_NEAR(e.minPoint().x, -1000, 1e-3);
  EXPECT_NEAR(e.minPoint().y, -500, 1e-3);
  EXPECT_NEAR(e.maxPoint().x, 1000, 1e-3);
  EXPECT_NEAR(e.maxPoint().y, 500, 1e-3);
}
