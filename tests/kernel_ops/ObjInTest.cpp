// VxPubFun::GetObjIn: candidates whose outline meets a polygon as closed
// sets, touching counting, with a growing or shrinking tolerance.
#include "OpsTestSupport.h"
#include <cmath>
#include <functional>

#include "arx/db/AcDbLine.h"

using namespace opstest;

namespace {

// Draws rafts, segments and plain curves around test polygons and compares what GetObjIn finds
// with expectations worked out by hand. One form takes a polygon and appends its hits to an id
// list; the other takes ids, uses the outline of each as the polygon and fills a map with one list
// per id. Both return whether something was found. A positive tolerance grows the polygon and a
// negative one shrinks it, and elevations play no part.
class ObjInTest : public DrawingTest {};

TEST_F(ObjInTest, CandidatesMeetingTheSquare) {
  const AcDbPolyline square = rect(0, 0, 100, 100);
  struct Case {
    const char* what;
    // Deferred so that the entities are drawn in table order by the loop below, which also fixes
    // the order of the candidates.
    std::function<AcDbObjectId()> make;
    // found at tol -5, 0, 4, 10
    bool at[4];
  };
  const double tols[4] = {-5.0, 0.0, 4.0, 10.0};
  // The right edge of the square stands at x = 95, 100, 104 and 110 for the four tolerances. A
  // raft from 97 is therefore missed at -5 while one from 90 is found, and a raft from 105 is
  // found only at 10. Shapes wholly inside the square or around it count as meeting it, not just
  // those that cross its edge.
  std::vector<Case> cases = {
      {"raft along an edge", [&] { return areaEnt<CKwAcMtjc>(rect(100, 0, 200, 100)); }, {false, true, true, true}},
      {"raft at a corner", [&] { return areaEnt<CKwAcMtjc>(rect(100, 100, 200, 200)); }, {false, true, true, true}},
      {"raft 5 away", [&] { return areaEnt<CKwAcMtjc>(rect(105, 0, 200, 100)); }, {false, false, false, true}},
      {"distant raft", [&] { return areaEnt<CKwAcMtjc>(rect(300, 0, 400, 100)); }, {false, false, false, false}},
      {"raft overlapping by 3", [&] { return areaEnt<CKwAcMtjc>(rect(97, 0, 200, 100)); }, {false, true, true, true}},
      {"raft overlapping by 10", [&] { return areaEnt<CKwAcMtjc>(rect(90, 0, 200, 100)); }, {true, true, true, true}},
      {"raft inside", [&] { return areaEnt<CKwAcMtjc>(rect(40, 40, 60, 60)); }, {true, true, true, true}},
      {"raft around", [&] { return areaEnt<CKwAcMtjc>(rect(-50, -50, 150, 150)); }, {true, true, true, true}},
      {"line crossing", [&] { return line(-50, 50, 150, 50); }, {true, true, true, true}},
      {"line 2 away", [&] { return line(102, -50, 102, 150); }, {false, false, true, true}},
      {"line inside", [&] { return line(10, 10, 20, 20); }, {true, true, true, true}},
      {"circle 3 away",
       [&] { return append(new AcDbCircle(AcGePoint3d(153, 50, 0), AcGeVector3d::kZAxis, 50.0)); },
       {false, false, true, true}},
      {"arc bulging to 1 away",
       [&] {
         // From (150, 0) to (150, 100) through (101, 50): a half circle of radius 50 around (150, 50)
         // reaching to 1 from the square.
         auto* arc = new AcDbArc(AcGePoint3d(151, 50, 0), 50.0, 3.14159265358979 / 2, 3 * 3.14159265358979 / 2);
         return append(arc);
       },
       {false, false, true, true}},
      {"open polyline through a corner", [&] { return polyline(poly({{-10, 110, 0}, {110, -10, 0}})); },
       {true, true, true, true}},
  };
  AcDbObjectIdArray candidates;
  std::vector<AcDbObjectId> made;
  for (const Case& c : cases) {
    made.push_back(c.make());
    candidates.append(made.back());
  }
  for (int t = 0; t < 4; ++t) {
    // A fresh list for each tolerance, since hits are appended to what is already there.
    AcDbObjectIdArray found;
    int any = VxPubFun::GetObjIn(square, candidates, found, tols[t]);
    std::vector<AcDbObjectId> expected;
    for (size_t i = 0; i < cases.size(); ++i) {
      bool in = std::find(found.asArrayPtr(), found.asArrayPtr() + found.length(), made[i]) !=
                found.asArrayPtr() + found.length();
      EXPECT_EQ(in, cases[i].at[t]) << cases[i].what << " at tol " << tols[t];
      if (cases[i].at[t]) expected.push_back(made[i]);
    }
    EXPECT_EQ(list(found), expected) << "order of the candidates, tol " << tols[t];
    EXPECT_EQ(any, expected.empty() ? 0 : 1);
  }
}

TEST_F(ObjInTest, OnlyListedLiveCandidatesAreFoundAndOutputIsAppended) {
  AcDbObjectId listed = areaEnt<CKwAcMtjc>(rect(10, 10, 20, 20));
  areaEnt<CKwAcMtjc>(rect(30, 30, 40, 40));  // not a candidate
  AcDbObjectId gone = areaEnt<CKwAcMtjc>(rect(50, 50, 60, 60));
  erase(gone);
  AcDbObjectId marker = line(1000, 1000, 1001, 1001);
  AcDbObjectIdArray found = ids({marker});
  // listed is passed twice and found once. marker lies far outside the polygon and comes first
  // only because it was in the list before the call.
  EXPECT_TRUE(VxPubFun::GetObjIn(rect(0, 0, 100, 100), ids({gone, listed, listed}), found, 0.0));
  EXPECT_EQ(list(found), (std::vector<AcDbObjectId>{marker, listed}));
}

TEST_F(ObjInTest, APolygonWithoutAreaFindsNothing) {
  AcDbObjectId raft = areaEnt<CKwAcMtjc>(rect(0, 0, 100, 100));
  AcDbObjectIdArray found;
  // The first two lie along an edge of the raft, so it is the missing area that keeps the raft
  // from being found.
  const AcDbPolyline degenerate[] = {
      poly({{0, 0, 0}, {100, 0, 0}}, true),
      poly({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, true),
      AcDbPolyline(),
  };
  for (const AcDbPolyline& p : degenerate) EXPECT_FALSE(VxPubFun::GetObjIn(p, ids({raft}), found, 0.0));
  // Shrunk to nothing.
  EXPECT_FALSE(VxPubFun::GetObjIn(rect(40, 40, 50, 50), ids({raft}), found, -6.0));
  EXPECT_EQ(found.length(), 0);
}

TEST_F(ObjInTest, ArcsOfThePolygonAreExact) {
  // A disc of radius 100 as a two-arc polyline; a square corner 0.5 outside it.
  const double r = 100.0, d = r / std::sqrt(2.0);
  // A bulge of 1 is a half circle, so two of them close the disc. The raft corners lie at 45
  // degrees, about 100.7 and 99.3 from the centre; an outline of coarse chords would run inside
  // the arc and could miss the second.
  AcDbPolyline disc = poly({{-r, 0, 1}, {r, 0, 1}}, true);
  AcDbObjectId justOut = areaEnt<CKwAcMtjc>(rect(d + 0.5, d + 0.5, d + 50, d + 50));
  AcDbObjectId justIn = areaEnt<CKwAcMtjc>(rect(d - 0.5, d - 0.5, d + 50, d + 50));
  AcDbObjectIdArray found;
  VxPubFun::GetObjIn(disc, ids({justOut, justIn}), found, 0.0);
  EXPECT_EQ(list(found), std::vector<AcDbObjectId>{justIn});
}

TEST_F(ObjInTest, PerPolygonListsWithANegativeTolerance) {
  // Segments side by side: each new one shrunk by 5 finds what lies within it.
  AcDbObjectId a = areaEnt<CKwAcSGD>(rect(0, 0, 100, 100), 818);
  AcDbObjectId b = areaEnt<CKwAcSGD>(rect(100, 0, 200, 100), 818);
  AcDbObjectId inner = areaEnt<CKwAcSGD>(rect(20, 20, 80, 80), 818);
  AcDbObjectId line1 = line(5, 5, 6, 6);
  AcDbObjectId plain = line(0, 0, 1, 1);  // no outline: no polygon of its own
  VxPubFun::ObjInMap found;
  found[b].reset(new AcDbObjectIdArray(ids({plain})));  // an old list is emptied
  // Shrunk by 5, a covers 5 to 95, so b, which starts at 100, is out and line1 just touches the
  // corner at (5, 5). a would meet its own shrunken outline, so it has to be left out by its id.
  EXPECT_TRUE(VxPubFun::GetObjIn(ids({a, b, plain}), ids({a, b, inner, line1}), found, -5.0));
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found.GetKeyAt(0), b);  // already there: keeps its place
  EXPECT_EQ(found.GetKeyAt(1), a);
  boost::shared_ptr<AcDbObjectIdArray> inA, inB;
  ASSERT_TRUE(found.Lookup(a, inA));
  ASSERT_TRUE(found.Lookup(b, inB));
  EXPECT_EQ(list(*inA), (std::vector<AcDbObjectId>{inner, line1}));  // a itself and its neighbour b stay out
  EXPECT_EQ(list(*inB), std::vector<AcDbObjectId>{});
  VxPubFun::ObjInMap none;
  // Finding nothing still adds the entry for b to the map.
  EXPECT_FALSE(VxPubFun::GetObjIn(ids({b}), ids({a, inner}), none, -5.0));
  EXPECT_EQ(none.GetSize(), 1);
}

TEST_F(ObjInTest, QueriesFollowMovesErasesAndUnerases) {
  AcDbObjectId raft = areaEnt<CKwAcMtjc>(rect(500, 500, 600, 600));
  const AcDbPolyline probe = rect(0, 0, 100, 100);
  AcDbObjectIdArray found;
  EXPECT_FALSE(VxPubFun::GetObjIn(probe, ids({raft}), found, 0.0));
  {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, raft, AcDb::kForWrite), Acad::eOk);
    e->transformBy(AcGeMatrix3d::translation(AcGeVector3d(-450, -450, 0)));
    e->close();
  }
  // Moved by -450 the raft spans 50 to 150 and overlaps the probe.
  EXPECT_TRUE(VxPubFun::GetObjIn(probe, ids({raft}), found, 0.0));
  erase(raft);
  found.removeAll();
  EXPECT_FALSE(VxPubFun::GetObjIn(probe, ids({raft}), found, 0.0));
  AcDbObject* obj = nullptr;
  // The last argument allows an erased object to be opened, and erase(false) then brings it back.
  ASSERT_EQ(acdbOpenObject(obj, raft, AcDb::kForWrite, true), Acad::eOk);
  obj->erase(false);
  obj->close();
  EXPECT_TRUE(VxPubFun::GetObjIn(probe, ids({raft}), found, 0.0));
}

TEST_F(ObjInTest, ElevationsDoNotMatterInPlan) {
  auto* high = new CKwAcMtjc;
  AcDbPolyline b = rect(0, 0, 10, 10);
  b.setElevation(5000.0);
  high->SetBound(b);
  AcDbObjectId raft = append(high);
  AcDbObjectIdArray found;
  EXPECT_TRUE(VxPubFun::GetObjIn(rect(5, 5, 20, 20), ids({raft}), found, 0.0));
}

}  // namespace
