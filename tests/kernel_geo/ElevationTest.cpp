// Elevations of entities in the kernel: CEntBG, CLineEntBG and BGOpr.
#include <memory>

#include "GeoTestSupport.h"
#include "kernel/bg/BGOpr.h"

using namespace geotest;

class ElevationTest : public DrawingTest {
 protected:
  // A raft (no component) with its top at `top`.
  AcDbObjectId raft(const AcDbPolyline& outline, double top) {
    // The raft is given only a top, and the tests below rely on its bottom reading the same value.
    auto* r = new CKwAcMtjc;
    EXPECT_TRUE(r->SetBound(outline));
    r->SetBGMode(OdBGData::kDingBG);
    r->SetDingBG(top);
    return append(r);
  }
  AcDbObjectId slab(const AcDbPolyline& outline, const AcGePlane& top) {
    auto* s = new CKwAcBan;
    EXPECT_TRUE(s->SetBound(outline));
    EXPECT_TRUE(s->SetTopPlane(top));
    return append(s);
  }
  // T must be the entity's real class, since the cast below is unchecked. A failed ASSERT leaves
  // only this helper, not the test that called it.
  template <class T>
  void setNodes(const AcDbObjectId& id, bool bottom, std::vector<double> values) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    AcGeDoubleArray v;
    for (double x : values) v.append(x);
    auto* e = static_cast<T*>(obj);
    EXPECT_TRUE(bottom ? e->SetNodeDiBGArr(v) : e->SetNodeDingBGArr(v));
    obj->close();
  }
  std::vector<double> nodes(const AcDbObjectId& id, bool bottom) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    AcGeDoubleArray v;
    auto* e = CKwAcMultiLineEnt::cast(obj);
    // An entity that is not a multi-line one yields an empty list.
    if (e) bottom ? e->GetNodeDiBGArr(v) : e->GetNodeDingBGArr(v);
    obj->close();
    return std::vector<double>(v.begin(), v.end());
  }
};

TEST_F(ElevationTest, BottomAndTopOfEveryKindOfRecord) {
  // Apron: top -450 by default, 60 thick. Railing: bottom 0, 1100 high. Drain: top -450, no thickness.
  AcDbObjectId apronDefault = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}}));
  AcDbObjectId apronSet = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}));
  setNodes<CKwAcSS>(apronSet, false, {-300, -200, -100});
  AcDbObjectId railing = appendLineCom<CKwAcRailing>(803, poly({{0, 0, 0}, {1000, 0, 0}}));
  AcDbObjectId raftId = raft(rect(0, 0, 5000, 5000), 500);
  AcGePlane sloped(AcGePoint3d(0, 0, 3000), AcGeVector3d(-0.1, 0, 1).normal());  // rises 0.1 per unit of x
  AcDbObjectId slabId = slab(rect(0, 0, 1000, 1000), sloped);
  struct Case {
    const char* what;
    AcDbObjectId id;
    // Tells which elevation the entity holds, 1 for the bottom and 2 for the top; the other one
    // follows from the thickness or height.
    int mode;
    double di, ding;
    int isDefault, lean;
  };
  // The aprons' bottoms are their tops less 60: -450 gives -510 and -300 gives -360. Where
  // elevations vary, the single value is that of the first node for the apron, and for the slab
  // the plane's height at x = 0. Both count as leaning.
  const Case cases[] = {
      {"apron by default", apronDefault, 2, -510, -450, 1, 0},
      {"apron with node tops", apronSet, 2, -360, -300, 0, 1},
      {"railing by default", railing, 1, 0, 1100, 1, 0},
      {"raft with a top", raftId, 2, 500, 500, 0, 0},
      {"sloped slab", slabId, 2, 3000, 3000, 0, 1},
  };
  for (const Case& c : cases) {
    // GetEntBG returns a new object that the caller owns, hence the unique_ptr here and in the
    // calls below.
    std::unique_ptr<CEntBG> bg(BGOpr::GetEntBG(c.id));
    ASSERT_NE(bg, nullptr) << c.what;
    EXPECT_EQ(bg->GetBGMode(), c.mode) << c.what;
    EXPECT_DOUBLE_EQ(bg->GetDiBG(), c.di) << c.what;
    EXPECT_DOUBLE_EQ(bg->GetDingBG(), c.ding) << c.what;
    EXPECT_EQ(bg->IsDefault(), c.isDefault) << c.what;
    EXPECT_EQ(bg->IsLean(), c.lean) << c.what;
    EXPECT_DOUBLE_EQ(BGOpr::GetDingBG(c.id), c.ding) << c.what;
    EXPECT_DOUBLE_EQ(BGOpr::GetDiBG(c.id), c.di) << c.what;
  }
  // Relative to the component's default elevation.
  EXPECT_DOUBLE_EQ(BGOpr::GetDingBG(apronSet, 1), -300 - (-450));

  // Per node: tops as set, bottoms 60 below.
  std::unique_ptr<CLineEntBG> line(BGOpr::GetLineEntBG(apronSet));
  ASSERT_NE(line, nullptr);
  AcArray<double> di, ding;
  line->GetDiBG(di);
  line->GetDingBG(ding);
  EXPECT_EQ(std::vector<double>(ding.begin(), ding.end()), (std::vector<double>{-300, -200, -100}));
  EXPECT_EQ(std::vector<double>(di.begin(), di.end()), (std::vector<double>{-360, -260, -160}));
  // Starts at a value GetBG should not return, so the 1 checked below must have been written by
  // the call.
  int flag = -1;
  AcArray<double> values;
  // Mode 2 asks for the tops. The flag comes back as 1, meaning one value per node, and mode 3 is
  // refused below.
  ASSERT_EQ(line->GetBG(flag, values, 2, 0), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(values.length(), 3);
  EXPECT_EQ(line->GetBG(flag, values, 3, 0), 0);

  // The top plane of the slab, and elevations under points of the plan.
  std::unique_ptr<CEntBG> top(BGOpr::GetEntBG(slabId));
  AcGePlane plane;
  top->GetDingPlane(plane);
  // A dot product of 1 between unit normals means that both planes face the same way.
  EXPECT_NEAR(plane.normal().dotProduct(sloped.normal()), 1.0, 1e-12);
  // The slope runs along x only: 3000 + 0.1 * 1000 = 3100, whatever y is.
  EXPECT_NEAR(top->GetDingBGAt(1000, 500), 3100, 1e-9);
  std::unique_ptr<CEntBG> flat(BGOpr::GetEntBG(raftId));
  // A raft has one elevation and no slope, so its top plane is horizontal at 500.
  flat->GetDingPlane(plane);
  EXPECT_NEAR(plane.pointOnPlane().z, 500, 1e-12);
  EXPECT_EQ(plane.normal(), AcGeVector3d::kZAxis);

  // No elevation: no object, and the default (0 without a component).
  AcDbObjectId polyline = append(new AcDbPolyline(rect(0, 0, 1, 1)));
  EXPECT_EQ(BGOpr::GetEntBG(polyline), nullptr);
  // The raft does have an elevation, as shown above, but it has no nodes along a line, so the line
  // version returns null.
  EXPECT_EQ(BGOpr::GetLineEntBG(raftId), nullptr);
  EXPECT_EQ(BGOpr::GetDingBG(polyline), 0.0);
}

TEST_F(ElevationTest, ValuesWrittenBackToTheEntity) {
  AcDbObjectId closed = appendLineCom<CKwAcRailing>(803, rect(0, 0, 1000, 1000));
  std::unique_ptr<CLineEntBG> line(BGOpr::GetLineEntBG(closed));
  ASSERT_NE(line, nullptr);
  // Four vertices plus the return to the first one.
  EXPECT_EQ(line->GetNodeCount(), 5);
  struct Case {
    const char* what;
    int flag;
    std::vector<double> values;
    int mode;
    int accepted;
    std::vector<double> bottoms;  // on the entity afterwards
  };
  // The cases run in order on the same railing, so each refused one expects the bottoms left by
  // the last accepted one. With flag 0 only the first value counts, and the 999 is ignored. With
  // flag 1 a closed line takes 4 or 5 values; given 4, the return node repeats the first. Tops are
  // turned into bottoms by taking off the height of 1100, so 2100 becomes 1000.
  const std::vector<Case> cases = {
      {"one value everywhere", 0, {100, 999}, 1, 1, {100, 100, 100, 100, 100}},
      {"one per vertex of the closed line", 1, {1, 2, 3, 4}, 1, 1, {1, 2, 3, 4, 1}},
      {"one per node", 1, {1, 2, 3, 4, 5}, 1, 1, {1, 2, 3, 4, 5}},
      {"tops: bottoms follow 1100 below", 1, {2100, 2200, 2300, 2400, 2500}, 2, 1, {1000, 1100, 1200, 1300, 1400}},
      {"a wrong count changes nothing", 1, {1, 2}, 1, 0, {1000, 1100, 1200, 1300, 1400}},
      {"a bad mode changes nothing", 0, {7}, 3, 0, {1000, 1100, 1200, 1300, 1400}},
      {"an empty list changes nothing", 0, {}, 1, 0, {1000, 1100, 1200, 1300, 1400}},
  };
  for (const Case& c : cases) {
    AcArray<double> v;
    for (double x : c.values) v.append(x);
    EXPECT_EQ(line->SetBG(c.flag, v, c.mode), c.accepted) << c.what;
    if (c.accepted) {
      // SetBG hands the values to the object and SetData writes them to the entity, so it is
      // called only after an accepted SetBG.
      EXPECT_EQ(line->SetData(), 1) << c.what;
    }
    // A new object is read from the drawing, so the comparison covers what the entity stores and
    // not what `line` still holds.
    std::unique_ptr<CLineEntBG> again(BGOpr::GetLineEntBG(closed));
    AcArray<double> bottoms;
    again->GetDiBG(bottoms);
    EXPECT_EQ(std::vector<double>(bottoms.begin(), bottoms.end()), c.bottoms) << c.what;
  }

  // A point record: the dot's elevation written back.
  auto* step = new CKwAcStep;
  ASSERT_TRUE(step->SetComId(comOfType(806)));
  AcDbObjectId stepId = append(step);
  std::unique_ptr<CEntBG> bg(BGOpr::GetEntBG(stepId));
  ASSERT_NE(bg, nullptr);
  // The step starts at its component's default of -450, so the -300 below can only come from the
  // write.
  EXPECT_EQ(bg->GetDiBG(), -450);
  AcArray<double> v;
  v.append(-300);
  ASSERT_EQ(bg->SetBG(0, v, 1), 1);
  ASSERT_EQ(bg->SetData(), 1);
  EXPECT_EQ(BGOpr::GetDiBG(stepId), -300);
  std::unique_ptr<CEntBG> reread(BGOpr::GetEntBG(stepId));
  // Once a value has been written, the elevation no longer counts as the default.
  EXPECT_EQ(reread->IsDefault(), 0);
}

TEST_F(ElevationTest, DrainsFollowTheTopOfARaftOrASlopedSlab) {
  AcDbObjectId drain = appendLineCom<CKwAcPSG>(808, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}));
  AcDbObjectId raftId = raft(rect(-100, -100, 2000, 2000), 500);
  // The first mode picks what is set on the follower, the second what is read from the entity it
  // follows; 2 is the top and 1 the bottom.
  EXPECT_EQ(BGOpr::FollowBG(drain, 2, raftId, 2, AcGePoint3d(0, 0, 0), 0.0), 1);
  EXPECT_EQ(nodes(drain, false), (std::vector<double>{500, 500, 500}));

  // Under a sloped slab each node takes the top above it; origin and offset shift the values.
  AcGePlane sloped(AcGePoint3d(0, 0, 3000), AcGeVector3d(-0.1, 0, 1).normal());
  AcDbObjectId slabId = slab(rect(-100, -100, 2000, 2000), sloped);
  // Each node gets the slab's top above it, less the origin's z, plus the offset. At x = 0 that is
  // 3000 - 1000 - 50 = 1950, and at x = 1000 it is 3100 - 1000 - 50 = 2050. The last two nodes
  // share that x and so agree.
  EXPECT_EQ(BGOpr::FollowBG(drain, 2, slabId, 2, AcGePoint3d(0, 0, 1000), -50.0), 1);
  std::vector<double> tops = nodes(drain, false);
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_NEAR(tops[0], 1950, 1e-9);
  EXPECT_NEAR(tops[1], 2050, 1e-9);
  EXPECT_NEAR(tops[2], 2050, 1e-9);

  // Bottoms of a railing from the raft's bottom (the raft is a plane: bottom = top).
  AcDbObjectId railing = appendLineCom<CKwAcRailing>(803, poly({{0, 0, 0}, {1000, 0, 0}}));
  EXPECT_EQ(BGOpr::FollowBG(railing, 1, raftId, 1, AcGePoint3d(0, 0, 0), 0.0), 1);
  EXPECT_EQ(nodes(railing, true), (std::vector<double>{500, 500}));

  // Refusals change nothing.
  AcDbObjectId polyline = append(new AcDbPolyline(rect(0, 0, 1, 1)));
  // The three refusals are a bad mode, a source without an elevation and a follower without one.
  EXPECT_EQ(BGOpr::FollowBG(drain, 3, raftId, 2, AcGePoint3d(0, 0, 0), 0.0), 0);
  EXPECT_EQ(BGOpr::FollowBG(drain, 2, polyline, 2, AcGePoint3d(0, 0, 0), 0.0), 0);
  EXPECT_EQ(BGOpr::FollowBG(polyline, 2, raftId, 2, AcGePoint3d(0, 0, 0), 0.0), 0);
  // The drain still has the value taken from the slab, not the raft's 500.
  EXPECT_NEAR(nodes(drain, false)[0], 1950, 1e-9);
}
