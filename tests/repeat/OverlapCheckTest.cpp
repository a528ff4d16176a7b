// The whole-drawing overlap report: the pair tests of area and line
// components, the report's order, and the report through the spatial index
// against every pair tested.
#include <random>

#include "common/GenCommandTarvel.h"
#include "geometry/GeArea.h"
#include "kernel/op/RegistOpSingle.h"
#include "logic/CheckRepeatGJ.h"
#include "repeat/RepeatTestSupport.h"

namespace {

using repeattest::poly;

// Helpers for testing one checker two ways: directly on a pair of ids, and through its report over
// the drawing. bruteForce and pairsOf bring both to the same form, a vector of id pairs, so that
// plain equality compares content and order alike.
class OverlapCheck : public repeattest::RepeatTest {
 protected:
  CCheckRepeatGJ& check() { return *CCheckRepeatGJ::Instance(); }
  // Stays null when GetMe leaves the pointer untouched, since nothing here checks its result.
  // Callers that dereference it, such as bruteForce, need the type registered.
  static CGjOp* op(int type) {
    CGjOp* o = nullptr;
    CRegistOpSingle::GetMe(type, o);
    return o;
  }
  AcDbObjectId areaAt(double x0, double y0, double x1, double y1) {
    return areaCom<CKwAcAreaCom>(903, rectangle(x0, y0, x1, y1));
  }
  // The bottom elevation is an argument of its own, separate from the height at which the centre
  // line lies; LinePairs relies on the two being independent.
  AcDbObjectId railing(const AcDbPolyline& cent, double bottom) {
    return lineComBottom<CKwAcRailing>(803, cent, 100, bottom);
  }
  // Every pair of every type tested one by one, in the report's order.
  std::vector<std::pair<AcDbObjectId, AcDbObjectId>> bruteForce(std::initializer_list<int> types) {
    // The order of the result matters as much as its content: by type as listed by the caller,
    // then by selection order with i before j, so each pair appears once and never mirrored.
    // Sorting it or changing either loop would break the vector comparison in the random test.
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairs;
    for (int type : types) {
      CGjOp* o = op(type);
      resbuf* filter = nullptr;
      o->GetEntFilter(filter);
      AcDbObjectIdArray ids;
      CPubFunTarvel::Instance()->SelectAllByFilter(ids, filter);
      // Area and dot operations are both judged by their outlines; the rest go to the line test,
      // which also looks at elevations.
      const bool area = o->IsKindOf(RUNTIME_CLASS(CAreaTypeOpBase)) || o->IsKindOf(RUNTIME_CLASS(CDotTypeOpBase));
      // Written as i + 1 < length so that an empty or one-element selection gives no pairs.
      for (int i = 0; i + 1 < ids.length(); ++i)
        for (int j = i + 1; j < ids.length(); ++j)
          if (area ? check().IsAreaRepeat(o, ids[i], ids[j]) : check().IsLineRepeat(o, ids[i], ids[j]))
            pairs.emplace_back(ids[i], ids[j]);
    }
    return pairs;
  }
  // Uses EXPECT rather than ASSERT because a fatal gtest assertion cannot be used in a function
  // that returns a value. An entry without exactly two ids is therefore reported as a failure and
  // skipped, which keeps the indexing within the list.
  static std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairsOf(const std::vector<VxPubFun::ErrorInfo>& r) {
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairs;
    for (const auto& e : r) {
      EXPECT_EQ(e.m_strInfo, CString(L"构件位置重叠"));
      EXPECT_EQ(e.m_ids.length(), 2);
      if (e.m_ids.length() == 2) pairs.emplace_back(e.m_ids[0], e.m_ids[1]);
    }
    return pairs;
  }
};

TEST_F(OverlapCheck, AreaPairs) {
  AcDbObjectId base = areaAt(0, 0, 1000, 1000);
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    int overlap;
  };
  // Contact and slight overlap don't count: a neighbour starting at 995 covers a strip 5 wide of
  // the base, less than the 10 by which outlines are shrunk. At 16 wide, 10 from both sides would
  // leave nothing, so the unshrunk outline is used and mere contact at x = 1000 does count, unlike
  // in the first case.
  const Case cases[] = {
      {"touching along a border", 1000, 0, 2000, 1000, 0},
      {"touching at a corner", 1000, 1000, 2000, 2000, 0},
      {"overlapping by 5 only", 995, 0, 2000, 1000, 0},
      {"crossing", 500, 500, 1500, 1500, 1},
      {"contained", 200, 200, 800, 800, 1},
      {"containing", -500, -500, 1500, 1500, 1},
      {"the same", 0, 0, 1000, 1000, 1},
      {"apart", 3000, 0, 4000, 1000, 0},
      // 16 wide: no outline 10 inward, so the outline itself is tested.
      {"too narrow to shrink, inside", 400, 200, 416, 800, 1},
      {"too narrow to shrink, touching the border", 1000, 200, 1016, 800, 1},
      {"too narrow to shrink, apart", 1010, 200, 1026, 800, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId other = areaAt(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(check().IsAreaRepeat(op(51), base, other), c.overlap);
    KwFun::ent::Erase(other, true);
  }
  // A null operation and a null id both answer 0, the same value as for no overlap, so the caller
  // can't tell them apart.
  EXPECT_EQ(check().IsAreaRepeat(nullptr, base, base), 0);
  EXPECT_EQ(check().IsAreaRepeat(op(51), base, AcDbObjectId()), 0);
}

// Round outlines of two vertices (a disc of two arcs, a half disc) are areas
// like any other, here and far from the origin.
TEST_F(OverlapCheck, RoundAreasOfTwoVertices) {
  // The second pass repeats the cases around 1e8, where doubles have fewer digits left for the
  // fraction, so a tolerance that holds only near the origin would show up here.
  for (double o : {0.0, 1e8}) {
    SCOPED_TRACE(o);
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle: two such
    // vertices 2000 apart close into a disc of radius 1000 about (o, o). With 0 on the second
    // vertex, the way back is the straight chord, leaving the upper half disc.
    const AcDbPolyline disc = poly({{o + 1000, o, 1.0}, {o - 1000, o, 1.0}}, true);
    const struct {
      const char* name;
      AcDbPolyline first, second;
      int overlap;
    } cases[] = {
        {"the same disc", disc, disc, 1},
        {"a disc in a square", rectangle(o - 2000, o - 2000, o + 2000, o + 2000), disc, 1},
        {"discs touching", disc, poly({{o + 3000, o, 1.0}, {o + 1000, o, 1.0}}, true), 0},
        {"discs crossing", disc, poly({{o + 2000, o, 1.0}, {o, o, 1.0}}, true), 1},
        {"a half disc on a square's edge", rectangle(o - 1000, o - 1000, o + 1000, o),
         poly({{o + 1000, o, 1.0}, {o - 1000, o, 0}}, true), 0},
        {"a half disc over a square", rectangle(o - 1000, o - 1000, o + 1000, o + 500),
         poly({{o + 1000, o, 1.0}, {o - 1000, o, 0}}, true), 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      AcDbObjectId a = areaCom<CKwAcAreaCom>(903, c.first), b = areaCom<CKwAcAreaCom>(903, c.second);
      EXPECT_EQ(check().IsAreaRepeat(op(51), a, b), c.overlap);
      std::vector<VxPubFun::ErrorInfo> report;
      check().GetTVOCRepeat(report);
      // The drawing holds just these two components, so the report has one entry or none, and its
      // size can be compared with the 0 or 1 of the pair test. This is why both are erased at the
      // end of each case.
      EXPECT_EQ(report.size(), static_cast<size_t>(c.overlap));
      KwFun::ent::Erase(a, true);
      KwFun::ent::Erase(b, true);
    }
  }
}

TEST_F(OverlapCheck, AComponentInTheHoleOfAClosedLineComponent) {
  // A ring of free-outline steps, 300 wide on the inside of its edge, and
  // steps inside its hole: covered, but held by the inner outline.
  AcDbPolyline ringEdge = rectangle(0, 0, 3000, 3000);
  auto* ring = new CKwAcStepEx();
  ASSERT_TRUE(ring->SetComId(comOfType(816)));
  ring->SetPolyCent(ringEdge);
  ring->setWidth(300);
  // With the left width equal to the full width, the whole band lies on one side of the edge. Were
  // the edge drawn clockwise, the same value would put the band outside and the hole would be the
  // full 3000 square.
  ring->SetLeftWidth(300);  // the edge runs counter-clockwise: left is inside
  AcDbObjectId ringId = append(ring);
  EXPECT_EQ(check().IsClosedLineEnt(ringId), 1);
  AcDbPolyline inner;
  ASSERT_EQ(check().GetLineEntInnerPoly(ringId, inner), 1);
  double innerArea = 0;
  inner.getArea(innerArea);
  // The inner outline lies 290 inside the edge, so its side is 3000 - 2 * 290 = 2420. The 10 taken
  // off makes the hole slightly larger, so something that only touches the band's inner border is
  // still held by it.
  EXPECT_NEAR(innerArea, 2420.0 * 2420.0, 1e-3);  // 300 in, less 10

  // The hole runs from 290 to 2710 both ways. The first area, 1000 to 2000, fits inside; the
  // second starts at x = 100 and so reaches onto the band.
  CGeArea inHole(rectangle(1000, 1000, 2000, 2000));
  CGeArea onRing(rectangle(100, 1000, 2000, 2000));
  EXPECT_EQ(check().IsCoverRepeat(ringId, inHole), 0);
  EXPECT_EQ(check().IsCoverRepeat(ringId, onRing), 1);
  // The counterpart without a hole: an area component around the same square does cover it,
  // because only closed line components have an inner outline to hold it.
  AcDbObjectId plain = areaAt(0, 0, 5000, 5000);
  EXPECT_EQ(check().IsClosedLineEnt(plain), 0);
  EXPECT_EQ(check().IsCoverRepeat(plain, inHole), 1);
  EXPECT_EQ(check().IsClosedLineEnt(AcDbObjectId()), 0);

  auto* small = new CKwAcStepEx();
  ASSERT_TRUE(small->SetComId(comOfType(816)));
  small->SetPolyCent(rectangle(1200, 1200, 1800, 1800));
  small->setWidth(100);
  small->SetLeftWidth(100);
  AcDbObjectId smallId = append(small);
  // The same rule through the full pair test: the small ring spans 1200 to 1800, well within the
  // hole, although its outline lies inside the large ring's outer edge.
  EXPECT_EQ(check().IsAreaRepeat(op(45), ringId, smallId), 0);
}

TEST_F(OverlapCheck, LinePairs) {
  AcDbObjectId base = railing(segment(0, 0, 4000, 0), 0);
  // A U: two legs and the bottom; its first parallel border to a railing
  // along x is the first leg.
  const AcDbPolyline u = poly({{0, 2000, 0}, {4000, 2000, 0}, {4000, 3000, 0}, {0, 3000, 0}});
  // A line lying at a height: where lines lie in height is no elevation, and
  // borders meet or not in plan.
  auto raised = [](AcDbPolyline line, double z) {
    // The line is taken by value, so the raised copy leaves the caller's polyline as it was.
    line.setElevation(z);
    return line;
  };
  struct Case {
    const char* name;
    AcDbPolyline first, second;
    double bottom2;
    int overlap;
  };
  // Lines must share a stretch in plan, not just a point: 3995 against 4000 shares only 5 and
  // gives 0. Direction, a sideways offset of 0.5 and the starting corner of a closed line make no
  // difference. The leg at y = 3000 is matched only if the search goes on past the U's first
  // parallel border, at y = 2000.
  const Case cases[] = {
      {"collinear, overlapping", segment(0, 0, 4000, 0), segment(2000, 0, 6000, 0), 0, 1},
      {"collinear, reversed", segment(0, 0, 4000, 0), segment(6000, 0.5, 2000, 0.5), 0, 1},
      {"one on the other", segment(0, 0, 4000, 0), segment(1000, 0, 3000, 0), 0, 1},
      {"end to end", segment(0, 0, 4000, 0), segment(4000, 0, 8000, 0), 0, 0},
      {"end to end, 5 over", segment(0, 0, 4000, 0), segment(3995, 0, 8000, 0), 0, 0},
      {"end to end, one line 3000 up", raised(segment(0, 0, 4000, 0), 3000), segment(4000, 0, 8000, 0), 0, 0},
      {"end to end the other way, one line 3000 up", segment(0, 0, 4000, 0),
       raised(segment(4000, 0, 8000, 0), 3000), 0, 0},
      {"overlapping, one line 3000 up", raised(segment(0, 0, 4000, 0), 3000), segment(2000, 0, 6000, 0), 0, 1},
      {"parallel, 500 apart", segment(0, 0, 4000, 0), segment(0, 500, 4000, 500), 0, 0},
      {"crossing", segment(0, 0, 4000, 0), segment(2000, -1000, 2000, 1000), 0, 0},
      {"elevations apart", segment(0, 0, 4000, 0), segment(0, 0, 4000, 0), 20000, 0},
      {"on the second leg of a U", segment(0, 3000, 4000, 3000), u, 0, 1},
      {"on the first leg of a U", segment(0, 2000, 4000, 2000), u, 0, 1},
      {"two closed railings from different corners", rectangle(0, 0, 3000, 2000),
       poly({{3000, 0, 0}, {3000, 2000, 0}, {0, 2000, 0}, {0, 0, 0}}, true), 0, 1},
      {"two closed railings, one reversed", rectangle(0, 0, 3000, 2000),
       poly({{0, 2000, 0}, {3000, 2000, 0}, {3000, 0, 0}, {0, 0, 0}}, true), 0, 1},
  };
  KwFun::ent::Erase(base, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId a = railing(c.first, 0), b = railing(c.second, c.bottom2);
    EXPECT_EQ(check().IsLineRepeat(op(48), a, b), c.overlap);
    KwFun::ent::Erase(a, true);
    KwFun::ent::Erase(b, true);
  }
}

TEST_F(OverlapCheck, ElevationRangesMustOverlapByMoreThanTen) {
  AcDbObjectId a = railing(segment(0, 0, 4000, 0), 0);
  double lo = 0, hi = 0;
  ASSERT_EQ(check().GetLineBGRange(op(48), a, lo, hi), 1);
  // Must hold before the offsets below make sense: with a height above 20, the second railing's
  // bottom at height - 11 still lies above the first one's.
  ASSERT_GT(hi - lo, 20.0) << "the railing component stands higher than the tolerance";
  const double height = hi - lo;
  // The first railing spans 0 to height, so a second one starting at height - 11 shares 11 with it
  // and counts, while one starting at height - 9 shares 9 and doesn't.
  AcDbObjectId justOver = railing(segment(0, 0, 4000, 0), height - 11);
  AcDbObjectId withinTen = railing(segment(0, 0, 4000, 0), height - 9);
  EXPECT_EQ(check().IsLineRepeat(op(48), a, justOver), 1);
  EXPECT_EQ(check().IsLineRepeat(op(48), a, withinTen), 0);
  // An area operation has no line range to give, so the answer is 0.
  EXPECT_EQ(check().GetLineBGRange(op(51), a, lo, hi), 0);
}

// A drain reaches its depth "sd" (300) below its top; a post-cast strip has
// only its top. Both are drawn along one line, the second half over the first.
TEST_F(OverlapCheck, DrainsByTheirDepthAndPostCastStripsByTheirLevel) {
  struct Case {
    const char* name;
    short comType;
    double top1, top2;
    int overlap;
  };
  // A drain with its top at -450 reaches down to -750. One at -161 reaches to -461 and shares 11;
  // one at -159 reaches to -459 and shares 9, too little. A strip's range has no height, so it
  // could never overlap by more than 10; strips are matched by closeness of level instead, 0.5
  // apart being one level and 5 apart two.
  const Case cases[] = {
      {"drains at one top", 808, -450, -450, 1},
      {"drains 150 apart: 150 of their depths overlap", 808, -450, -300, 1},
      {"drains 289 apart: 11 overlap", 808, -450, -161, 1},
      {"drains 291 apart: 9 overlap", 808, -450, -159, 0},
      {"drains one below the other", 808, -450, -750, 0},
      {"strips at one level", 809, 0, 0, 1},
      {"strips within 1 of one level", 809, 0, 0.5, 1},
      {"strips at two levels", 809, 0, 100, 0},
      {"strips 5 apart", 809, 0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto make = [&](double x0, double x1, double top) {
      return c.comType == 808 ? lineComTop<CKwAcPSG>(808, segment(x0, 0, x1, 0), 300, top)
                              : lineComTop<CKwAcHJD>(809, segment(x0, 0, x1, 0), 800, top);
    };
    const int opType = c.comType == 808 ? 37 : 34;
    AcDbObjectId a = make(0, 6000, c.top1), b = make(3000, 9000, c.top2);
    double lo = 0, hi = 0;
    ASSERT_EQ(check().GetLineBGRange(op(opType), a, lo, hi), 1);
    EXPECT_DOUBLE_EQ(hi, c.top1);
    EXPECT_DOUBLE_EQ(lo, c.comType == 808 ? c.top1 - 300 : c.top1);
    EXPECT_EQ(check().IsLineRepeat(op(opType), a, b), c.overlap);
    // Swapping the pair must not change the answer, since which component comes first depends only
    // on selection order.
    EXPECT_EQ(check().IsLineRepeat(op(opType), b, a), c.overlap);
    std::vector<VxPubFun::ErrorInfo> lines;
    check().GetTVOCRepeat_GJ(lines);
    EXPECT_EQ(lines.size(), static_cast<size_t>(c.overlap));
    KwFun::ent::Erase(a, true);
    KwFun::ent::Erase(b, true);
  }
}

TEST_F(OverlapCheck, TheReportListsEachPairOnceInOrder) {
  // All three overlap one another, which gives three separate pairs rather than one group entry.
  AcDbObjectId a = areaAt(0, 0, 1000, 1000), b = areaAt(500, 0, 1500, 1000), c = areaAt(200, 200, 1200, 800);
  areaAt(5000, 0, 6000, 1000);  // alone
  // Copings overlapping; no parapet board follows them in the report, and
  // none may be reported with their ids.
  AcDbObjectId y1 = lineComTop<CKwAcYaDing>(813, segment(0, 5000, 4000, 5000), 240, 3000);
  AcDbObjectId y2 = lineComTop<CKwAcYaDing>(813, segment(1000, 5000, 3000, 5000), 240, 3000);

  std::vector<VxPubFun::ErrorInfo> report;
  AcDbObjectIdArray earlier;
  earlier.append(a);
  // The report appends to the caller's vector, so this entry has to survive in first place: 1
  // earlier, 1 coping pair and 3 area pairs make 5.
  report.emplace_back(CString(L"earlier"), earlier);
  check().GetTVOCRepeat(report);
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[0].m_strInfo, CString(L"earlier"));
  // Removed before pairsOf, which would fail on its different text and its single id.
  report.erase(report.begin());
  using P = std::pair<AcDbObjectId, AcDbObjectId>;
  // Copings (44) come before area components (51).
  EXPECT_EQ(pairsOf(report), (std::vector<P>{{y1, y2}, {a, b}, {a, c}, {b, c}}));

  std::vector<VxPubFun::ErrorInfo> lines;
  // This report covers line components only, so the three area pairs are absent.
  check().GetTVOCRepeat_GJ(lines);
  EXPECT_EQ(pairsOf(lines), (std::vector<P>{{y1, y2}}));
  EXPECT_EQ(db_->numOpenObjects(), 0);

  // Without operations registered there is nothing to report.
  ReleaseTarvelOperations();
  // The overlapping components are still in the drawing; the list is empty only because no
  // operation is left to select them.
  std::vector<VxPubFun::ErrorInfo> none;
  check().GetTVOCRepeat(none);
  EXPECT_TRUE(none.empty());
  // Restores the registrations for whatever runs next. The check before it is an EXPECT, so a
  // failure there doesn't skip this call.
  CreateTarvelOperations();
}

TEST_F(OverlapCheck, TheIndexedReportEqualsEveryPairTested) {
  // The fixed seed makes a failing drawing repeatable by its traced number. The order of the draws
  // below is part of that: adding or moving one changes the later drawings. The standard leaves
  // the distributions' algorithm to the library, so another one may produce other drawings and
  // other totals.
  std::mt19937 rng(1717);
  std::uniform_int_distribution<int> cell(0, 7), size(1, 3), kind(0, 3), offset(0, 2);
  const double grid = 500.0;
  size_t reported = 0, lineReports = 0;
  for (int drawing = 0; drawing < 300; ++drawing) {
    SCOPED_TRACE(drawing);
    AcDbObjectIdArray made;
    const int count = 6 + drawing % 10;
    for (int k = 0; k < count; ++k) {
      // Coordinates on a coarse grid, nudged by 0, 5 or 10, so touching,
      // nearly touching, end-to-end and shared borders are common.
      const double nudge = 5.0 * offset(rng);
      // Only x is nudged, and x1 carries the nudge along, so sizes stay multiples of 500. An area
      // from 505 to 1005 thus overlaps one starting at 1000 by 5, and a nudge of 10 gives exactly
      // 10, right at the tolerance.
      const double x0 = cell(rng) * grid + nudge, y0 = cell(rng) * grid;
      const double x1 = x0 + size(rng) * grid, y1 = y0 + size(rng) * grid;
      switch (kind(rng)) {
        case 0:
          made.append(areaAt(x0, y0, x1, y1));
          break;
        case 1:
          made.append(areaCom<CKwAcWell>(810, rectangle(x0, y0, x1, y1)));
          break;
        case 2:
          // Every third drawing uses closed railings, the others straight ones. Bottoms cycle
          // through 0, 500 and 1000, so railings on one line may or may not share elevations.
          made.append(railing(drawing % 3 == 0 ? rectangle(x0, y0, x1, y1) : segment(x0, y0, x1, y0),
                              (k % 3) * 500.0));
          break;
        default:
          made.append(lineComTop<CKwAcYaDing>(813, poly({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}}), 200, 3000));
      }
    }
    std::vector<VxPubFun::ErrorInfo> report;
    check().GetTVOCRepeat(report);
    // The type list has to follow the report's own order of operations, because the vectors are
    // compared element by element. A type added to the report belongs here at the same position.
    EXPECT_EQ(pairsOf(report), bruteForce({42, 44, 43, 47, 41, 40, 38, 37, 39, 36, 35, 34, 33, 48, 52, 51, 50, 49}));
    reported += report.size();
    std::vector<VxPubFun::ErrorInfo> lines;
    check().GetTVOCRepeat_GJ(lines);
    lineReports += lines.size();
    // Each drawing must start empty, or leftovers would pair up with the next one's components.
    KwFun::ent::Erase(made, true);
  }
  // The drawings are busy enough for the comparison to mean something.
  EXPECT_GT(reported, 300u);
  // Counts line pairs separately, so that area overlaps alone can't satisfy the check on the
  // total.
  EXPECT_GT(lineReports, 30u);
}

}  // namespace
