// Ytypzs area components from rectangles, picked curves, bounds of beams and
// slabs, and strips along chosen beam spans; with their commands.
#include "arx/db/AcDbLine.h"
#include "derived/DerivedTestSupport.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"

namespace {

using derivedtest::poly;
using derivedtest::samePoly;
using derivedtest::V;

class Ytypzs : public derivedtest::DerivedTest {
 protected:
  void SetUp() override {
    derivedtest::DerivedTest::SetUp();
    if (HasFatalFailure()) return;
    comId = comOfType(815);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comId));
    name = CVxComponentManager::Instance()->GetComName(comId);
  }
  AcDbPolyline userPoly(const AcDbObjectId& id) {
    AcDbPolyline* p = nullptr;
    EXPECT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    AcDbPolyline copy;
    if (p) {
      copy = *p;
      p->close();
    }
    return copy;
  }
  static AcArray<int> ints(std::initializer_list<int> values) {
    AcArray<int> out;
    for (int v : values) out.append(v);
    return out;
  }
  // A slab strip along x (a candidate with no width) and a line component of
  // a width (a candidate with one).
  AcDbObjectId drainAlong(double x0, double x1, double y, double width) {
    return lineCom<CKwAcPSG>(808, {{x0, y, 0}, {x1, y, 0}}, false, width);
  }

  int comId = -1;
  CString name;
};

TEST_F(Ytypzs, FromACurveTheComponentTakesAClosedCopyAndTheCurveStaysAsItWas) {
  // An open polyline with a repeated vertex and a vertex on a straight run.
  auto* curve = testsupport::newPolyline(
      {{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {4000.5, 3000, 0}, {0, 3000, 0}}, false);
  curve->setConstantWidth(30);
  AcDbObjectId curveId = append(curve);
  AcDbObjectIdArray newIds;
  newIds.append(AcDbObjectId());  // appended to, not replaced
  ASSERT_EQ(logic().Comp_DrawYtypzsFree(curveId, newIds), RTNORM);
  ASSERT_EQ(newIds.length(), 2);
  derivedtest::DerivedTest::Area made = areaOf(newIds[1]);
  EXPECT_TRUE(samePoly(made.bound, {{0, 0, 0}, {4000, 0, 0}, {4000.5, 3000, 0}, {0, 3000, 0}}, true));
  EXPECT_EQ(made.name, name);
  EXPECT_EQ(made.comId, comId);
  AcDbPolyline after = userPoly(curveId);
  EXPECT_FALSE(after.isClosed());
  EXPECT_EQ(after.numVerts(), 6u);
  EXPECT_TRUE(after.hasWidth());

  // The rectangle form keeps every vertex.
  AcDbObjectId rect = append(testsupport::newPolyline({{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}}, true));
  ASSERT_EQ(logic().Comp_DrawYtypzsRect(rect, newIds), RTNORM);
  EXPECT_EQ(areaOf(newIds.last()).bound.numVerts(), 4u);
}

TEST_F(Ytypzs, WithoutACurrentComponentOrAPolylineNothingIsMade) {
  AcDbObjectId rect = append(testsupport::newPolyline({{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}}, true));
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  AcDbObjectIdArray newIds;
  EXPECT_EQ(logic().Comp_DrawYtypzsRect(line, newIds), RTERROR);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawYtypzsRect(rect, newIds), RTERROR);
  AcDbObjectIdArray bounds;
  bounds.append(rect);
  logic().Comp_GenYtypzsByBound(bounds, newIds);
  EXPECT_EQ(logic().Comp_GenYtypzsByKua(AcDbObjectId(), bounds, ints({0}), newIds), RTERROR);
  EXPECT_TRUE(newIds.isEmpty());
  EXPECT_TRUE(ytypzs().isEmpty());
}

TEST_F(Ytypzs, BoundsOfBeamsAndSlabsEachGiveOneComponent) {
  AcDbObjectId b = beam({0, 6000}, 0, 300);
  AcDbObjectId s = slab(0, 1000, 6000, 5000);
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  AcDbObjectIdArray ids, newIds;
  ids.append(b);
  ids.append(line);
  ids.append(s);
  logic().Comp_GenYtypzsByBound(ids, newIds);
  ASSERT_EQ(newIds.length(), 2);
  EXPECT_NEAR(enttest::area(areaOf(newIds[0]).bound), 6000 * 300, 1e-6);
  EXPECT_NEAR(enttest::area(areaOf(newIds[1]).bound), 6000 * 4000, 1e-6);
  EXPECT_EQ(areaOf(newIds[1]).name, name);
}

TEST_F(Ytypzs, SpanStripsTakeTheWidestCandidateInTheBand) {
  // Spans 0 to 3000 and 3000 to 8000, 200 wide.
  AcDbObjectId b = beam({0, 3000, 8000}, 0, 200);
  AcDbObjectIdArray candidates;
  candidates.append(drainAlong(500, 2500, 100, 240));
  candidates.append(drainAlong(500, 2500, -100, 120));
  // Only within the last 50 of span 1 (x 7960 to 8000) and beyond: outside the shortened band.
  candidates.append(drainAlong(7960, 9000, 0, 600));
  AcDbObjectIdArray newIds;
  newIds.append(AcDbObjectId());  // cleared first
  ASSERT_EQ(logic().Comp_GenYtypzsByKua(b, candidates, ints({0, 1}), newIds), RTNORM);
  ASSERT_EQ(newIds.length(), 1);
  derivedtest::DerivedTest::Area strip = areaOf(newIds[0]);
  EXPECT_NEAR(enttest::area(strip.bound), 3000 * 240, 1e-6);
  AcDbExtents ext;
  ASSERT_EQ(strip.bound.getGeomExtents(ext), Acad::eOk);
  EXPECT_NEAR(ext.minPoint().x, 0, 1e-6);
  EXPECT_NEAR(ext.maxPoint().x, 3000, 1e-6);
  EXPECT_NEAR(ext.minPoint().y, -120, 1e-6);
  EXPECT_NEAR(ext.maxPoint().y, 120, 1e-6);
  EXPECT_EQ(strip.name, name);
  EXPECT_EQ(ytypzs().length(), 1);

  // A candidate well inside span 1 makes it count (the 600 one stays outside);
  // span 0 left unchosen gets nothing.
  candidates.append(drainAlong(4000, 7000, 0, 400));
  ASSERT_EQ(logic().Comp_GenYtypzsByKua(b, candidates, ints({1}), newIds), RTNORM);
  ASSERT_EQ(newIds.length(), 1);
  EXPECT_NEAR(enttest::area(areaOf(newIds[0]).bound), 5000 * 400, 1e-6);
  EXPECT_EQ(ytypzs().length(), 2);
}

TEST_F(Ytypzs, ASpanOfZeroWidthAndCandidatesWithoutWidthGetNothing) {
  AcDbObjectId b = beam({0, 3000, 6000}, 0, 200);
  {
    CKwAcLiangZZ* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, b, AcDb::kForWrite), Acad::eOk);
    // Span 1 has no width at all: its band has none either.
    open->setWidth(0);
    open->SetKuaWidth(0, 200);
    open->close();
  }
  AcDbObjectIdArray candidates;
  candidates.append(drainAlong(3500, 5500, 0, 300));
  candidates.append(slab(500, -100, 2500, 100));  // no width
  AcDbObjectIdArray newIds;
  ASSERT_EQ(logic().Comp_GenYtypzsByKua(b, candidates, ints({0, 1}), newIds), RTNORM);
  EXPECT_TRUE(newIds.isEmpty());
  EXPECT_TRUE(ytypzs().isEmpty());
}

TEST_F(Ytypzs, TheRectangleCommandRepeatsAndLeavesNoRectangle) {
  const int before = entityCount();
  queue(L"0,0\n3000,2000\n5000,0\n7000,1000\n*Cancel*\n");
  cmds().Cmd_DrawYtypzsRect();
  EXPECT_EQ(ytypzs().length(), 2);
  EXPECT_EQ(entityCount(), before + 2);
  EXPECT_NEAR(enttest::area(areaOf(ytypzs()[0]).bound), 6000000, 1e-6);
}

TEST_F(Ytypzs, TheBeamCommandAsksAgainAfterEachBeamTheSpanCommandBuildsOnce) {
  beam({0, 6000}, 0, 300);
  beam({0, 6000}, 5000, 300);
  queue(L"3000,0\n3000,5000\n*Cancel*\n");
  cmds().Cmd_BuildYtypzsByBeam();
  EXPECT_EQ(ytypzs().length(), 2);

  // The span command picks one beam and its spans, builds and ends.
  beam({0, 3000, 6000}, 10000, 200);
  queue(L"4500,10000\n"  // the beam
        L"1500,10000\n"  // span 0
        L"\n"
        L"3000,0\n");    // never asked for
  cmds().Cmd_BuildYtypzsByBeamSpan();
  EXPECT_EQ(leftInQueue(), 1u);
}

// The slab module's operation, as far as the slab pick needs it: it owns
// slabs and serves the slab component type.
class SlabOp : public CAreaTypeOpBase {
 public:
  int IsOwnEnt(const AcDbObjectId& id) override {
    CKwAcBan* slab = nullptr;
    if (acdbOpenObject(slab, id, AcDb::kForRead) != Acad::eOk) return 0;
    slab->close();
    return 1;
  }
  int IsOwnComType(int comtype) override { return comtype == 401 ? 1 : 0; }
};

TEST_F(Ytypzs, TheSlabCommandAsksAgainAfterEachSlab) {
  constexpr int kSlabOpType = 260;  // a type of no other operation here
  SlabOp op;
  CRegistOpSingle::RegistMe(kSlabOpType, &op);
  slab(0, 0, 6000, 4000);
  slab(0, 5000, 3000, 7000);
  queue(L"3000,0\n"      // the first slab's edge
        L"1500,7000\n"   // the second one's
        L"*Cancel*\n");
  cmds().Cmd_BuildYtypzsBySlab();
  CRegistOpSingle::UnRegistMe(kSlabOpType, &op);
  AcDbObjectIdArray made = ytypzs();
  ASSERT_EQ(made.length(), 2);
  EXPECT_NEAR(enttest::area(areaOf(made[0]).bound), 6000 * 4000, 1e-6);
  EXPECT_NEAR(enttest::area(areaOf(made[1]).bound), 3000 * 2000, 1e-6);
}

TEST_F(Ytypzs, TheSelectedLineCommandJoinsCurvesAndErasesWhatItMade) {
  // Four lines round a rectangle and one closed polyline.
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0)));
  append(new AcDbLine(AcGePoint3d(4000, 0, 0), AcGePoint3d(4000, 3000, 0)));
  append(new AcDbLine(AcGePoint3d(4000, 3000, 0), AcGePoint3d(0, 3000, 0)));
  append(new AcDbLine(AcGePoint3d(0, 3000, 0), AcGePoint3d(0, 0, 0)));
  AcDbObjectId closed = append(testsupport::newPolyline({{6000, 0, 0}, {8000, 0, 0}, {8000, 2000, 0}}, true));
  const int before = entityCount();
  queue(L"C -100,-100 8100,3100\n\n");
  cmds().Cmd_DrawYtypzsBySelLine();
  AcDbObjectIdArray made = ytypzs();
  ASSERT_EQ(made.length(), 2);
  EXPECT_EQ(entityCount(), before + 2);
  double total = 0;
  for (int i = 0; i < made.length(); ++i) total += enttest::area(areaOf(made[i]).bound);
  EXPECT_NEAR(total, 4000 * 3000 + 2000 * 2000 / 2.0, 1e-6);
  EXPECT_TRUE(userPoly(closed).isClosed());
}

}  // namespace
