// Area cover, the apron's automatic flag and breaking at arc ends.
#include <gtest/gtest.h>

#include "core/CoreTestSupport.h"
#include "operations/TarvelEntShape.h"

namespace {

using coretest::poly;
using coretest::Shape;
using enttest::samePoly;

class EntShape : public coretest::CoreTest {};

TEST_F(EntShape, AreaCoversAnOutline) {
  CGeArea raft(rectangle(0, 0, 10000, 8000));
  struct Case {
    const char* name;
    AcDbPolyline outline;
    AcGePoint3d pt;
    int expect;
  };
  // Both the point and the outline must lie in the area, edges included. A small overshoot is
  // tolerated: 0.5 passes and 5 does not. In the arc row all vertices stay at x 9800 or less, but
  // bulge 1.0 makes a half circle on a chord of 2000, so it reaches 9800 + 1000 = 10800, past the
  // edge at 10000. Testing the vertices alone would miss this.
  const Case cases[] = {
      {"inside", rectangle(1000, 1000, 3000, 2000), {2000, 1500, 0}, 1},
      {"point outside the area", rectangle(1000, 1000, 3000, 2000), {-50, 1500, 0}, 0},
      {"point on the area's edge", rectangle(0, 1000, 3000, 2000), {0, 1500, 0}, 1},
      {"outline along the edge", rectangle(0, 0, 3000, 2000), {1500, 1000, 0}, 1},
      {"outline 0.5 beyond the edge", rectangle(-0.5, 1000, 3000, 2000), {1500, 1500, 0}, 1},
      {"outline 5 beyond the edge", rectangle(-5, 1000, 3000, 2000), {1500, 1500, 0}, 0},
      {"outline across the edge", rectangle(9000, 1000, 11000, 2000), {9500, 1500, 0}, 0},
      {"outline with an arc beyond the edge",
       poly({{8000, 1000, 0}, {9800, 1000, 1.0}, {9800, 3000, 0}, {8000, 3000, 0}}, true), {8500, 1500, 0}, 0},
      {"outline enclosing nothing", poly({{1000, 1000, 0}, {2000, 1000, 0}, {3000, 1000, 0}}), {2000, 1000, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsAreaCoverPoly(c.outline, c.pt, raft), c.expect);
  }
}

TEST_F(EntShape, ApronAutomaticFlag) {
  AcDbObjectId drawn = makeCom(&CKwAcSS::desc, 804, Shape::Line);
  AcDbObjectId generated = makeCom(&CKwAcSS::desc, 804, Shape::Line);
  {
    CKwAcSS* ss = nullptr;
    ASSERT_EQ(acdbOpenObject(ss, generated, AcDb::kForWrite), Acad::eOk);
    // Only this apron gets the flag; the other one shows what a newly made apron answers.
    ss->SetAutoBuild(1);
    ss->close();
  }
  EXPECT_EQ(IsSSAutoBuild(drawn), 0);
  EXPECT_EQ(IsSSAutoBuild(generated), 1);
  // Open for read elsewhere it still answers.
  AcDbObject* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, generated, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(IsSSAutoBuild(generated), 1);
  reader->close();
  // Another line component, a plain line and a null id all answer 0, the same as an apron without
  // the flag, so 0 does not mean that the entity is an apron.
  EXPECT_EQ(IsSSAutoBuild(makeCom(&CKwAcTY::desc, 805, Shape::Line)), 0);
  EXPECT_EQ(IsSSAutoBuild(makeLine()), 0);
  EXPECT_EQ(IsSSAutoBuild(AcDbObjectId()), 0);
}

TEST_F(EntShape, BreakingAtArcEnds) {
  struct Case {
    const char* name;
    AcRxClass* (*desc)();
    short comType;
    AcDbPolyline cent;
    int answer;
    std::vector<std::vector<enttest::V>> pieces;
  };
  // A bulge belongs to the vertex where its segment starts, so {1000, 0, 1.0} begins the arc and
  // the next vertex ends it. Each arc becomes a piece of its own, with the straight runs before
  // and after it. Neighbouring pieces share the joint vertex, whose bulge is 0 where a piece ends.
  // Four vertices with the arc in the middle thus give three pieces. Closed outlines answer 0 even
  // with an arc.
  const Case cases[] = {
      {"no arc", &CKwAcSS::desc, 804, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}), 0, {}},
      {"arc in the middle", &CKwAcSS::desc, 804, poly({{0, 0, 0}, {1000, 0, 1.0}, {1000, 1000, 0}, {0, 1000, 0}}), 1,
       {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 1.0}, {1000, 1000, 0}}, {{1000, 1000, 0}, {0, 1000, 0}}}},
      {"two arcs meeting at a point", &CKwAcTY::desc, 805, poly({{0, 0, 1.0}, {1000, 0, 1.0}, {2000, 0, 0}}), 1,
       {{{0, 0, 1.0}, {1000, 0, 0}}, {{1000, 0, 1.0}, {2000, 0, 0}}}},
      {"arc at the start", &CKwAcRailing::desc, 803, poly({{0, 0, 0.5}, {1000, 0, 0}, {2000, 0, 0}}), 1,
       {{{0, 0, 0.5}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}}},
      {"open free steps with an arc", &CKwAcStepEx::desc, 816,
       poly({{0, 0, 0}, {1000, 0, 0.5}, {2000, 0, 0}, {3000, 0, 0}}), 1,
       {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0.5}, {2000, 0, 0}}, {{2000, 0, 0}, {3000, 0, 0}}}},
      {"closed free steps stay whole", &CKwAcStepEx::desc, 816,
       poly({{0, 0, 0}, {2000, 0, 0.5}, {2000, 1000, 0}, {0, 1000, 0}}, true), 0, {}},
      {"closed free ramp stays whole", &CKwAcPDEx::desc, 817,
       poly({{0, 0, 0}, {2000, 0, 0.5}, {2000, 1000, 0}, {0, 1000, 0}}, true), 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = makeCom(c.desc, c.comType, Shape::Line, nullptr, &c.cent);
    // Counted after the entity is appended, so that the difference at the end is made up of the
    // pieces alone.
    int before = modelSpace().length();
    AcDbObjectIdArray pieces;
    EXPECT_EQ(BreakAtArcPoints(id, pieces), c.answer);
    // This must stop the test on a mismatch, because the loop below indexes the expected pieces by
    // the actual count.
    ASSERT_EQ(static_cast<size_t>(pieces.length()), c.pieces.size());
    for (int i = 0; i < pieces.length(); ++i)
      EXPECT_TRUE(samePoly(centreOf(pieces[i]), c.pieces[static_cast<size_t>(i)], false)) << i;
    // The entity itself stays as it was; only the pieces are new.
    EXPECT_FALSE(id.isErased());
    EXPECT_TRUE(samePoly(centreOf(id), enttest::verts(c.cent), c.cent.isClosed()));
    EXPECT_EQ(modelSpace().length(), before + pieces.length());
  }
}

TEST_F(EntShape, BreakingWhatCannotBeOpenedBreaksNothing) {
  // The same centre line breaks into three pieces in the test above, so an answer of 0 here comes
  // from the failed open and not from the shape.
  AcDbPolyline cent = poly({{0, 0, 0}, {1000, 0, 1.0}, {1000, 1000, 0}, {0, 1000, 0}});
  AcDbObjectId id = makeCom(&CKwAcSS::desc, 804, Shape::Line, nullptr, &cent);
  AcDbObject* writer = nullptr;
  ASSERT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eOk);
  AcDbObjectIdArray pieces;
  EXPECT_EQ(BreakAtArcPoints(id, pieces), 0);
  EXPECT_TRUE(pieces.isEmpty());
  writer->close();
  EXPECT_EQ(BreakAtArcPoints(AcDbObjectId(), pieces), 0);
  // The entity itself is the one object left in model space, so neither call left a piece behind.
  EXPECT_EQ(modelSpace().length(), 1);
}

}  // namespace
