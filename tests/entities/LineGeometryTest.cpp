// Outlines, sides and node elevations of line components.
#include <memory>

#include "EntityTestSupport.h"

using namespace enttest;

namespace {

// One centre line with its widths and the outline expected from it. The third number of a vertex
// is the bulge of the segment that starts there: 0 is straight, 1 a half circle turning left, and
// a negative value turns right.
struct OutlineCase {
  const char* name;
  std::vector<V> cent;
  bool closed;
  // Left is the share of the width lying left of the drawing direction; the rest lies right. Width
  // 100 with left 50 on a line along X gives sides at y = 50 and y = -50.
  double width, left;
  bool reverse;
  // For an open line this runs along the left side forwards, then back along the right side, whose
  // bulges therefore change sign. For a closed line it is the outer loop alone.
  std::vector<V> bound;  // GetBound
  std::vector<V> inner;  // GetInnerBound (closed lines only)
  double area;           // of the strip (outer minus inner)
};

const double kPi = 3.14159265358979323846;

// Expected areas are worked out independently of the vertices. In the mitred corner the first leg
// gives 1000 x 100 and the second, lengthened by the mitre, 1100 x 100. An arc strip is half a
// ring between its two radii, such as 950 and 1050.
std::vector<OutlineCase> outlineCases() {
  return {
      {"straight strip right of the line", {{0, 0, 0}, {1000, 0, 0}}, false, 100, 0, false,
       {{0, 0, 0}, {1000, 0, 0}, {1000, -100, 0}, {0, -100, 0}}, {}, 100000},
      {"straight strip centred", {{0, 0, 0}, {1000, 0, 0}}, false, 100, 50, false,
       {{0, 50, 0}, {1000, 50, 0}, {1000, -50, 0}, {0, -50, 0}}, {}, 100000},
      {"strip wholly left", {{0, 0, 0}, {1000, 0, 0}}, false, 100, 100, false,
       {{0, 100, 0}, {1000, 100, 0}, {1000, 0, 0}, {0, 0, 0}}, {}, 100000},
      {"reversed strip turns to the other side", {{0, 0, 0}, {1000, 0, 0}}, false, 100, 0, true,
       {{1000, 0, 0}, {0, 0, 0}, {0, 100, 0}, {1000, 100, 0}}, {}, 100000},
      {"corner mitred", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false, 100, 0, false,
       {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1100, 1000, 0}, {1100, -100, 0}, {0, -100, 0}}, {},
       100000 + 110000},
      {"half circle centred on its arc", {{1000, 0, 1}, {-1000, 0, 0}}, false, 100, 50, false,
       {{950, 0, 1}, {-950, 0, 0}, {-1050, 0, -1}, {1050, 0, 0}}, {}, kPi / 2 * (1050.0 * 1050 - 950.0 * 950)},
      {"half circle reversed", {{1000, 0, 1}, {-1000, 0, 0}}, false, 100, 50, true,
       {{-1050, 0, -1}, {1050, 0, 0}, {950, 0, 1}, {-950, 0, 0}}, {}, kPi / 2 * (1050.0 * 1050 - 950.0 * 950)},
      {"line then arc", {{0, 0, 0}, {1000, 0, 1}, {1000, 1000, 0}}, false, 100, 0, false,
       {{0, 0, 0}, {1000, 0, 1}, {1000, 1000, 0}, {1000, 1100, -1}, {1000, -100, 0}, {0, -100, 0}}, {},
       100000 + kPi / 2 * (600.0 * 600 - 500.0 * 500)},
      {"closed ring outward", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true, 100, 0, false,
       {{-100, -100, 0}, {1100, -100, 0}, {1100, 1100, 0}, {-100, 1100, 0}},
       {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, 1200.0 * 1200 - 1000.0 * 1000},
      {"closed ring reversed lies inside", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true, 100, 0,
       true, {{0, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}, {1000, 0, 0}},
       {{100, 100, 0}, {100, 900, 0}, {900, 900, 0}, {900, 100, 0}}, 1000.0 * 1000 - 800.0 * 800},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutlineCase; a failing case then shows its name.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class LineOutline : public ::testing::TestWithParam<OutlineCase> {};

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must stay
// distinct after the replacement. The cast matters because isalnum is undefined for negative char
// values.
std::string caseName(const ::testing::TestParamInfo<OutlineCase>& info) {
  std::string s = info.param.name;
  for (char& c : s)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

}  // namespace

TEST_P(LineOutline, OutlineFromCentreLineAndWidths) {
  const OutlineCase& c = GetParam();
  CKwAcSS e;
  ASSERT_EQ(e.SetPolyCent(poly(c.cent, c.closed)), 1);
  ASSERT_EQ(e.setWidth(c.width), 1);
  ASSERT_EQ(e.SetLeftWidth(c.left), 1);
  // Reversal comes after the widths are set, so it shows the strip changing sides: with left 0 the
  // strip stays right of the direction, which now points along -X, and so moves from y = -100 to y
  // = 100.
  if (c.reverse) {
    ASSERT_EQ(e.Reverse(), 1);
  }
  AcDbPolyline bound;
  ASSERT_EQ(e.GetBound(bound), 1);
  EXPECT_TRUE(samePoly(bound, c.bound, true, 1e-6));
  AcDbPolyline inner;
  if (c.closed) {
    ASSERT_EQ(e.GetInnerBound(inner), 1);
    EXPECT_TRUE(samePoly(inner, c.inner, true, 1e-6));
    EXPECT_NEAR(area(bound) - area(inner), c.area, 1e-3);
  } else {
    // An open line has a single outline and so no inner loop; the call answers 0.
    EXPECT_EQ(e.GetInnerBound(inner), 0);
    EXPECT_NEAR(area(bound), c.area, 1e-3);
  }
  // Width and left width survive the reversal.
  EXPECT_DOUBLE_EQ(e.GetWidth(), c.width);
  // The number stays the same although left now means the opposite side of the drawing.
  EXPECT_DOUBLE_EQ(e.GetLeftWidth(), c.left);
  EXPECT_DOUBLE_EQ(e.dWidth(), c.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineOutline, ::testing::ValuesIn(outlineCases()), caseName);

TEST(LineEntity, ReverseKeepsArcShapeAndTwiceIsIdentity) {
  CKwAcPSG e;
  const std::vector<V> cent = {{0, 0, 0.5}, {1000, 0, -0.25}, {2000, 500, 0}};
  ASSERT_EQ(e.SetPolyCent(poly(cent)), 1);
  ASSERT_EQ(e.Reverse(), 1);
  AcDbPolyline back;
  ASSERT_EQ(e.GetPolyCent(back), 1);
  // A bulge belongs to the vertex its segment starts from, so reversing moves it to the segment's
  // other end and flips its sign: 0.5 at (0, 0) becomes -0.5 at (1000, 0).
  EXPECT_TRUE(samePoly(back, {{2000, 500, 0.25}, {1000, 0, -0.5}, {0, 0, 0}}, false));
  EXPECT_NEAR(back.length(), poly(cent).length(), 1e-9);
  ASSERT_EQ(e.Reverse(), 1);
  ASSERT_EQ(e.GetPolyCent(back), 1);
  EXPECT_TRUE(samePoly(back, cent, false));
}

TEST(LineEntity, ArcsAndRefusals) {
  CKwAcYaDing e;
  EXPECT_EQ(e.HasArc(), 0);
  EXPECT_EQ(e.GetBound(*std::make_unique<AcDbPolyline>()), 0);  // no centre line yet
  // A single vertex makes no line and is refused, so the Reverse that follows still has nothing to
  // turn.
  EXPECT_EQ(e.SetPolyCent(poly({{0, 0, 0}})), 0);
  EXPECT_EQ(e.Reverse(), 0);
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}})), 1);
  EXPECT_EQ(e.HasArc(), 0);
  // A refused width leaves the former one in place, here the 0 this class starts with.
  EXPECT_EQ(e.setWidth(-1), 0);
  EXPECT_DOUBLE_EQ(e.GetWidth(), 0.0);
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0.3}, {2000, 0, 0}})), 1);
  EXPECT_EQ(e.HasArc(), 1);
  // Widths on the polyline given are not kept.
  AcDbPolyline wide = poly({{0, 0, 0}, {1000, 0, 0}});
  wide.setWidthsAt(0, 30, 30);
  ASSERT_EQ(e.SetPolyCent(wide), 1);
  AcDbPolyline cent;
  e.GetPolyCent(cent);
  // Starting from -1 makes sure the zeros checked below were really written by getWidthsAt.
  double sw = -1, ew = -1;
  cent.getWidthsAt(0, sw, ew);
  EXPECT_EQ(sw, 0.0);
  EXPECT_EQ(ew, 0.0);
}

TEST(LineEntity, FreeOutlineLandingAndWholeness) {
  CKwAcStepEx e;
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {0, 2000, 0}}, true)), 1);
  ASSERT_EQ(e.setWidth(900), 1);
  EXPECT_EQ(e.IsCanDraw(), 1);
  // The closing edge counts: 2 x (3000 + 2000) = 10000.
  EXPECT_NEAR(e.GetLength(), 10000.0, 1e-9);
  AcDbPolyline landing;
  ASSERT_EQ(e.GetMinPolyLine(landing), 1);
  // The treads run outward from the edge drawn; the landing is the edge itself.
  EXPECT_NEAR(area(landing), 3000.0 * 2000, 1e-3);
  AcDbPolyline outline;
  ASSERT_EQ(e.GetPolyLine(outline), 1);
  EXPECT_EQ(outline.numVerts(), 4u);
  CKwAcPDEx open;
  ASSERT_EQ(open.SetPolyCent(poly({{0, 0, 0}, {3000, 0, 0}})), 1);
  EXPECT_EQ(open.IsCanDraw(), 0);
}

// --- Node elevations ----------------------------------------------------------

class NodeElevation : public EntityTest {};

TEST_F(NodeElevation, DefaultsUntilSetThenStoredPerNode) {
  CKwAcRailing e;
  const int comId = comOfType(803);
  ASSERT_EQ(e.SetComId(comId), 1);
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}})), 1);
  AcGeDoubleArray v;
  EXPECT_EQ(e.GetNodeDiBGArray(v), 3);
  // The expected default is asked for by component id, so the test does not depend on a fixed
  // elevation.
  const double def = KwFun::GetBGDefault(comId);
  ASSERT_EQ(v.length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(v[i], def);

  AcGeDoubleArray two;
  two.append(100);
  two.append(200);
  // A list of the wrong length is refused whole, and the record stays at its default.
  EXPECT_EQ(e.SetNodeDiBGArray(two), 0);  // one value per node, no fewer
  EXPECT_TRUE(e.GetBGData()->IsDefault());

  AcGeDoubleArray three;
  three.append(100);
  three.append(200);
  three.append(300);
  ASSERT_EQ(e.SetNodeDiBGArray(three), 1);
  const OdBGData* rec = e.GetBGData();
  EXPECT_FALSE(rec->IsDefault());
  EXPECT_TRUE(rec->IsLean());
  EXPECT_EQ(rec->GetBGMode(), OdBGData::kDiBG);
  e.GetNodeDiBGArr(v);
  // The getter refills the array instead of appending: v already held three values and still has
  // length 3.
  ASSERT_EQ(v.length(), 3);
  EXPECT_DOUBLE_EQ(v[2], 300);
  // The top nodes were never set: they still answer the default.
  e.GetNodeDingBGArr(v);
  EXPECT_DOUBLE_EQ(v[0], def);

  // Reversing runs the nodes backwards with their vertices.
  ASSERT_EQ(e.Reverse(), 1);
  e.GetNodeDiBGArr(v);
  EXPECT_DOUBLE_EQ(v[0], 300);
  EXPECT_DOUBLE_EQ(v[2], 100);
}

TEST_F(NodeElevation, ClosedLineHasAReturnNode) {
  CKwAcOuterWallNode e;
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true)), 1);
  // Four vertices plus the return to the first one make five nodes.
  EXPECT_EQ(e.NodeCount(), 5);
  AcGeDoubleArray five;
  for (double d : {1, 2, 3, 4, 5}) five.append(d);
  ASSERT_EQ(e.SetNodeDingBGArr(five), 1);
  AcGeDoubleArray v;
  e.GetNodeDingBGArr(v);
  ASSERT_EQ(v.length(), 5);
  // Given five values, the return node keeps its own, 5, though vertex 0 holds 1.
  EXPECT_DOUBLE_EQ(v[4], 5);
  // Four values: the return node repeats vertex 0.
  AcGeDoubleArray four;
  for (double d : {7, 8, 9, 10}) four.append(d);
  ASSERT_EQ(e.SetNodeDingBGArr(four), 1);
  e.GetNodeDingBGArr(v);
  ASSERT_EQ(v.length(), 5);
  EXPECT_DOUBLE_EQ(v[4], 7);
  EXPECT_EQ(e.GetBGData()->GetBGMode(), OdBGData::kDingBG);
  // Reversing a closed line keeps the return node last.
  ASSERT_EQ(e.Reverse(), 1);
  e.GetNodeDingBGArr(v);
  EXPECT_DOUBLE_EQ(v[0], 7);
  // Nodes 7, 8, 9, 10, 7 run backwards as 7, 10, 9, 8, 7, so vertex 0 stays first.
  EXPECT_DOUBLE_EQ(v[1], 10);
  EXPECT_DOUBLE_EQ(v[4], 7);
}

TEST_F(NodeElevation, EndRecordInterpolatesAlongTheLine) {
  CKwAcHJD e;  // a post-cast strip holds its two end values
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}, {4000, 0, 0}})), 1);
  AcGeDoubleArray ends;
  ends.append(0);
  ends.append(50);  // middle node: ignored by an end record
  ends.append(400);
  ASSERT_EQ(e.SetNodeDingBGArr(ends), 1);
  AcGeDoubleArray v;
  e.GetNodeDingBGArr(v);
  ASSERT_EQ(v.length(), 3);
  EXPECT_DOUBLE_EQ(v[0], 0);
  // Interpolation goes by length, not by node number: the middle node lies 1000 along 4000, giving
  // 400 x 1000 / 4000 = 100, where halfway by count would give 200.
  EXPECT_NEAR(v[1], 100, 1e-9);
  EXPECT_DOUBLE_EQ(v[2], 400);
}

TEST(LineEntity, LineDataViewsTheCentreLine) {
  CKwAcHJD strip;
  AcDbPolyline out;
  // The line data can be asked for before a centre line exists; it then answers 0 and has no
  // polyline to hand out.
  EXPECT_EQ(strip.GetPoly()->GetPoly(out), 0);
  ASSERT_EQ(strip.SetPolyCent(poly({{0, 0, 0}, {500, 0, 0.2}, {900, 300, 0}})), 1);
  ASSERT_EQ(strip.GetPoly()->GetPoly(out), 1);
  EXPECT_TRUE(samePoly(out, {{0, 0, 0}, {500, 0, 0.2}, {900, 300, 0}}, false));
  // The refresh from the project is open to callers on every class.
  CKwAcStepEx steps;
  EXPECT_EQ(steps.UpdateFromDbImp(1), 1);
}

TEST(LineEntity, BordersPerSegment) {
  CKwAcTY e;
  CArray<CGeBorder> b;
  EXPECT_EQ(e.GetCentBorders(b), 0);
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0.5}, {2000, 0, 0}})), 1);
  ASSERT_EQ(e.setWidth(100), 1);
  // Three vertices of an open line make two segments, with one border for each; a bulge makes its
  // border an arc.
  ASSERT_EQ(e.GetCentBorders(b), 2);
  EXPECT_FALSE(b[0].IsArc());
  EXPECT_TRUE(b[1].IsArc());
  ASSERT_EQ(e.GetRightBorders(b), 2);
  // With left width 0 the full 100 lies on the right, below a line drawn along +X.
  EXPECT_NEAR(b[0].GetPointBegin().y, -100, 1e-9);
  ASSERT_EQ(e.GetLeftBorders(b), 2);  // left width 0: the centre line itself
  EXPECT_NEAR(b[0].GetPointBegin().y, 0, 1e-9);
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true)), 1);
  // A closed line adds the segment from the last vertex back to the first, so four vertices give
  // four borders.
  EXPECT_EQ(e.GetCentBorders(b), 4);
}
