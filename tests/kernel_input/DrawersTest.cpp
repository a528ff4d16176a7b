// The kernel's drawers: rectangles, circles, polylines and chains of lines.
#include <cmath>

#include "InputTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "kernel/sel/KwDrawers.h"

using inputtest::InputTest;

namespace {

// Scripts typed input for the rectangle, circle, polyline and line-chain drawers and compares what
// they report with what ends up in the drawing. The table-driven tests empty the shared input
// queue, queue a case's script, run a drawer, then check its return code and ids. Input left from
// one case would answer the next case's prompts, so the clearing has to come before the queueing.
class DrawersTest : public InputTest {};

TEST_F(DrawersTest, Rectangles) {
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    AcGePoint2d corners[4];
  };
  // The third case gives 100,0 as the opposite corner, which has the first corner's y, so the
  // drawer asks again and takes 100,100.
  const Case cases[] = {
      {"two corners", L"0,0\n3000,-2000\n", 1, {{0, 0}, {3000, 0}, {3000, -2000}, {0, -2000}}},
      {"samples drag it", L"10,10\n@sample 50,50\n20,30\n", 1, {{10, 10}, {20, 10}, {20, 30}, {10, 30}}},
      {"no height is refused", L"0,0\n100,0\n100,100\n", 1, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
      {"cancel at the first corner", L"*Cancel*\n", 0, {}},
      {"Enter at the second corner", L"0,0\n\n", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    int before = entityCount();
    queue(c.script);
    CDrawRec rec;
    ASSERT_EQ(rec.DoDrawRec(), c.rc);
    AcDbObjectId id;
    EXPECT_EQ(rec.GetId(id), c.rc);
    EXPECT_EQ(entityCount(), before + c.rc);
    if (!c.rc) continue;
    AcDbObjectPointer<AcDbPolyline> pl(id, AcDb::kForRead);
    ASSERT_EQ(pl.openStatus(), Acad::eOk);
    EXPECT_TRUE(pl->isClosed());
    ASSERT_EQ(pl->numVerts(), 4u);
    // Vertices run from the first corner along x before y: 0,0 and 3000,-2000 give (3000,0) second
    // and (0,-2000) last.
    for (unsigned int i = 0; i < 4; ++i) {
      AcGePoint2d p;
      pl->getPointAt(i, p);
      EXPECT_TRUE(p.isEqualTo(c.corners[i])) << i;
    }
  }
  EXPECT_TRUE(said(L"矩形的长和宽不能为零"));
}

TEST_F(DrawersTest, Circles) {
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    double radius;
  };
  // Point 30,40 is sqrt(900 + 1600) = 50 from the centre. The refused answers are followed by 7,
  // so a radius of 7 shows that the drawer asked again.
  const Case cases[] = {
      {"typed radius", L"100,100\n250\n", 1, 250},
      {"a point on the circle", L"0,0\n@sample 1,1\n30,40\n", 1, 50},
      {"zero is refused", L"0,0\n0\n7\n", 1, 7},
      {"a point on the centre is refused", L"0,0\n0,0\n7\n", 1, 7},
      {"cancelled", L"0,0\n*Cancel*\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    queue(c.script);
    CDrawCircle draw;
    ASSERT_EQ(draw.DoDrawCircle(), c.rc);
    AcDbObjectId id;
    ASSERT_EQ(draw.GetId(id), c.rc);
    if (!c.rc) continue;
    AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead);
    ASSERT_EQ(circle.openStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(circle->radius(), c.radius);
  }
}

TEST_F(DrawersTest, APolylineNotHandedOverIsErasedWithItsDrawer) {
  AcDbObjectId kept, dropped;
  {
    queue(L"0,0\n100,0\nA\n200,100\n\n");
    CDrawPLine draw(1, 0x1111);
    ASSERT_EQ(draw.DoLxDraw(), 1);
    EXPECT_EQ(draw.numVerts(), 3u);
    // The second argument decides ownership: 1 takes the polyline over, 0 gives just the id, and
    // the drawer's destructor still erases the entity at the end of the block.
    ASSERT_EQ(draw.GetZxId(kept, 1), 1);
  }
  {
    queue(L"0,0\n100,0\n\n");
    CDrawPLine draw(1, 0x1111);
    ASSERT_EQ(draw.DoLxDraw(), 1);
    ASSERT_EQ(draw.GetZxId(dropped, 0), 1);
  }
  EXPECT_FALSE(kept.isErased());
  EXPECT_TRUE(dropped.isErased());
  AcDbObjectPointer<AcDbPolyline> pl(kept, AcDb::kForRead);
  double bulge = 0;
  pl->getBulgeAt(1, bulge);
  // The arc leaves (100,0) along +X and reaches (200,100), a quarter turn, so its bulge is
  // tan(90/4 degrees), about 0.414.
  EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);
}

TEST_F(DrawersTest, PolylineOptions) {
  struct Case {
    const char* name;
    int append, options, canCross;
    const wchar_t* script;
    int rc;
    unsigned int verts;
    int entities;
  };
  // In the crossing cases the edge from (100,100) to (50,-50) meets the first edge near x = 66.7,
  // so refusing it leaves 3 vertices and allowing it gives 4.
  const Case cases[] = {
      {"kept in memory only", 0, 0x1111, 1, L"0,0\n10,0\n\n", 1, 2, 0},
      {"arcs not offered", 1, 0x0000, 1, L"0,0\n10,0\nA\n10,10\n\n", 1, 3, 1},
      {"a crossing refused", 1, 0x1111, 0, L"0,0\n100,0\n100,100\n50,-50\n\n", 1, 3, 1},
      {"a crossing allowed", 1, 0x1111, 1, L"0,0\n100,0\n100,100\n50,-50\n\n", 1, 4, 1},
      {"one vertex", 1, 0x1111, 1, L"0,0\n\n", 0, 0, 0},
      {"cancelled", 1, 0x1111, 1, L"0,0\n10,0\n*Cancel*\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    int before = entityCount();
    queue(c.script);
    CDrawPLine draw(c.append, c.options);
    draw.SetCanInterSelf(c.canCross);
    ASSERT_EQ(draw.DoLxDraw(), c.rc);
    EXPECT_EQ(draw.numVerts(), c.verts);
    EXPECT_EQ(entityCount(), before + c.entities);
    AcDbObjectId id;
    // With append 0 the drawing succeeds and has 2 vertices, yet there is no entity to hand over,
    // so GetZxId returns 0.
    EXPECT_EQ(draw.GetZxId(id, 1), c.entities);
  }
}

TEST_F(DrawersTest, ChainsOfLines) {
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    int lines;
    double lastLength;
  };
  // C draws the edge from (100,100) back to the origin, 141.4 long. U removes the second line.
  const Case cases[] = {
      {"three edges", L"0,0\n100,0\n100,100\n0,100\n\n", 1, 3, 100},
      {"closed by C", L"0,0\n100,0\n100,100\nC\n", 1, 3, std::sqrt(2.0) * 100},
      {"one taken back", L"0,0\n100,0\n100,100\nU\n\n", 1, 1, 100},
      {"no arcs here", L"0,0\nA\n100,0\n\n", 1, 1, 100},
      {"cancelled", L"0,0\n100,0\n*Cancel*\n", 0, 0, 0},
      {"no segment", L"0,0\n\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    int before = entityCount();
    queue(c.script);
    CDrawZx draw;
    draw.SetCanInterSelf(0);
    ASSERT_EQ(draw.DoLxDraw(), c.rc);
    AcDbObjectIdArray ids;
    draw.getZxIdArr(ids);
    ASSERT_EQ(ids.length(), c.lines);
    EXPECT_EQ(entityCount(), before + c.lines);
    // A cancelled or empty chain has no ids, and length - 1 would index -1 below.
    if (!c.rc) continue;
    EXPECT_TRUE(draw.GetStartPt().isEqualTo(AcGePoint3d(0, 0, 0)));
    AcDbObjectPointer<AcDbLine> last(ids[ids.length() - 1], AcDb::kForRead);
    ASSERT_EQ(last.openStatus(), Acad::eOk);
    EXPECT_NEAR(last->startPoint().distanceTo(last->endPoint()), c.lastLength, 1e-9);
  }
}

}  // namespace
