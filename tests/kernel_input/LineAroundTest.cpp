// The closed boundary around a clicked point among candidate curves.
#include <cmath>

#include "InputTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "kernel/sel/LineAround.h"

using inputtest::InputTest;

namespace {

class LineAroundTest : public InputTest {
 protected:
  // A plan of two rooms side by side drawn with long wall lines that run past
  // the corners, a line sticking into the left room, and a round room.
  void SetUp() override {
    InputTest::SetUp();
    add(line(-500, 0, 2500, 0));        // south wall, past both ends
    add(line(-500, 1000, 2500, 1000));  // north wall
    add(line(0, -500, 0, 1500));        // west wall
    add(line(1000, -500, 1000, 1500));  // middle wall
    add(line(2000, -500, 2000, 1500));  // east wall
    add(line(200, 500, 500, 500));      // a line leading nowhere, inside the left room
    add(append(new AcDbCircle(AcGePoint3d(5000, 0, 0), AcGeVector3d::kZAxis, 300)));
  }
  void add(AcDbObjectId id) { candidates.append(id); }
  double areaAround(double x, double y) {
    AcDbPolyline loop;
    if (!KwFun::ent::FindLoopAround(candidates, AcGePoint3d(x, y, 0), loop)) return -1;
    double a = 0;
    loop.getSignedArea(a);
    return a;
  }
  AcDbObjectIdArray candidates;
};

TEST_F(LineAroundTest, FindsTheRoomAroundAClickAndFailsOutside) {
  struct Case {
    const char* name;
    double x, y;
    double area;  // -1: none
  };
  const Case cases[] = {
      {"left room", 700, 700, 1e6},
      {"left room beside the dangling line", 300, 600, 1e6},
      {"right room", 1500, 500, 1e6},
      {"round room", 5000, 100, M_PI * 300 * 300},
      {"outside every room", 3000, 3000, -1},
      {"between the wall ends, outside", -250, -250, -1},
      {"on a wall", 1000, 500, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double a = areaAround(c.x, c.y);
    if (c.area < 0) {
      EXPECT_EQ(a, -1);
    } else {
      EXPECT_NEAR(a, c.area, 1e-6 * c.area);  // counter-clockwise, so positive
    }
  }
}

TEST_F(LineAroundTest, TheSmallestLoopAroundThePointWins) {
  add(rect(-200, -200, 2200, 1200));  // a frame around both rooms
  EXPECT_NEAR(areaAround(1500, 500), 1e6, 1e-3);
  // Beyond the east wall the frame and the walls running past it make a cell of 200 by 1000.
  EXPECT_NEAR(areaAround(2100, 500), 2e5, 1e-3);
  // Outside the frame, between the walls' ends, there is none.
  EXPECT_EQ(areaAround(2300, 500), -1);
}

// The same plan in survey coordinates: the loops are told apart by their
// areas, which must keep their square millimetres there.
TEST_F(LineAroundTest, FarFromTheOriginTheSmallestLoopStillWins) {
  for (double o : {1e8, 1e9}) {
    SCOPED_TRACE(o);
    candidates.setLogicalLength(0);
    add(line(o - 500, o, o + 2500, o));
    add(line(o - 500, o + 1000, o + 2500, o + 1000));
    add(line(o, o - 500, o, o + 1500));
    add(line(o + 1000, o - 500, o + 1000, o + 1500));
    add(line(o + 2000, o - 500, o + 2000, o + 1500));
    add(rect(o - 200, o - 200, o + 2200, o + 1200));
    EXPECT_NEAR(areaAround(o + 1500, o + 500), 1e6, 1e-3);
    EXPECT_NEAR(areaAround(o + 2100, o + 500), 2e5, 1e-3);
    EXPECT_EQ(areaAround(o + 2300, o + 500), -1);
  }
}

TEST_F(LineAroundTest, ArcsStayArcs) {
  // A room closed on its east side by a half circle, from a polyline with a bulge.
  AcDbObjectIdArray only;
  only.append(append(newPoly({{0, -3000, 0}, {1000, -3000, 1}, {1000, -2000, 0}, {0, -2000, 0}}, true)));
  AcDbPolyline loop;
  ASSERT_TRUE(KwFun::ent::FindLoopAround(only, AcGePoint3d(1200, -2500, 0), loop));
  double a = 0;
  loop.getSignedArea(a);
  EXPECT_NEAR(a, 1e6 + M_PI * 500 * 500 / 2, 1e-6);
  bool arc = false;
  for (unsigned int i = 0; i < loop.numVerts(); ++i) {
    double b = 0;
    loop.getBulgeAt(i, b);
    if (std::fabs(std::fabs(b) - 1) < 1e-9) arc = true;
  }
  EXPECT_TRUE(arc);
}

TEST_F(LineAroundTest, CurvesLeftOutOfTheCandidatesDoNotCount) {
  AcDbObjectIdArray withoutMiddle;
  for (const AcDbObjectId& id : candidates)
    if (id != candidates[3]) withoutMiddle.append(id);
  AcDbPolyline loop;
  ASSERT_TRUE(KwFun::ent::FindLoopAround(withoutMiddle, AcGePoint3d(700, 700, 0), loop));
  double a = 0;
  loop.getSignedArea(a);
  EXPECT_NEAR(a, 2e6, 1e-3);
}

TEST_F(LineAroundTest, GetLineAroundAsksAndAppendsTheBoundary) {
  int before = entityCount();
  queue(L"1500,500\n");
  AcDbObjectIdArray boundary;
  ASSERT_EQ(KwFun::ent::GetLine_Around(candidates, boundary, L"点击边界内某点,确定构件边界..."), RTNORM);
  EXPECT_EQ(boundary.length(), 4);
  EXPECT_EQ(entityCount(), before + 4);
  // The pieces run round the room: each starts where the one before ended.
  std::vector<AcGePoint3d> starts, ends;
  double length = 0;
  for (const AcDbObjectId& id : boundary) {
    AcDbObjectPointer<AcDbLine> l(id, AcDb::kForRead);
    ASSERT_EQ(l.openStatus(), Acad::eOk);
    EXPECT_FALSE(candidates.contains(id));
    starts.push_back(l->startPoint());
    ends.push_back(l->endPoint());
    length += l->startPoint().distanceTo(l->endPoint());
  }
  EXPECT_NEAR(length, 4000, 1e-6);
  for (size_t i = 0; i < ends.size(); ++i) EXPECT_TRUE(ends[i].isEqualTo(starts[(i + 1) % starts.size()]));

  struct Case {
    const wchar_t* script;
    int rc;
  };
  for (const Case& c : {Case{L"3000,3000\n", RTERROR}, Case{L"*Cancel*\n", RTCAN}, Case{L"\n", RTNONE}}) {
    tarvel::inputQueue().clear();
    queue(c.script);
    int count = entityCount();
    boundary.append(AcDbObjectId());
    EXPECT_EQ(KwFun::ent::GetLine_Around(candidates, boundary, L"点击边界内某点"), c.rc);
    EXPECT_TRUE(boundary.isEmpty());
    EXPECT_EQ(entityCount(), count);
  }
}

TEST_F(LineAroundTest, ErasedAndOtherEntitiesAreLeftOut) {
  AcDbObjectIdArray mixed;
  AcDbObjectId erased = rect(-100, -100, 100, 100);
  {
    AcDbObjectPointer<AcDbPolyline> p(erased, AcDb::kForWrite);
    p->erase();
  }
  mixed.append(erased);
  mixed.append(AcDbObjectId());
  AcDbPolyline loop;
  EXPECT_FALSE(KwFun::ent::FindLoopAround(mixed, AcGePoint3d(0, 0, 0), loop));
  mixed.append(rect(-50, -50, 50, 50));
  ASSERT_TRUE(KwFun::ent::FindLoopAround(mixed, AcGePoint3d(0, 0, 0), loop));
  double a = 0;
  loop.getSignedArea(a);
  EXPECT_NEAR(a, 1e4, 1e-6);
}

}  // namespace
