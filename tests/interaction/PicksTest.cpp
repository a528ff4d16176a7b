// The picks of the interaction layer: components for the zone assignment,
// beam spans, drains and a raft, axis lines and free curves.
#include <gtest/gtest.h>

#include "arx/acadstd.h"
#include "base/arxbase/KwLayer.h"
#include "entities/EntityTestSupport.h"
#include "entities/KwEntities.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel_input/InputTestSupport.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelOpBase.h"
#include "siblings/AxisExport.h"
#include "support/OperationsTest.h"

namespace {

using enttest::poly;

class Picks : public testsupport::OperationsTest {
 protected:
  static CCADInterCmnTarvel& inter() { return *CCADInterCmnTarvel::Instance(); }

  template <class T>
  AcDbObjectId areaCom(short comType, double x0, double y0, double x1, double y1) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetComId(comOfType(comType)));
    EXPECT_TRUE(ent->SetBound(poly({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true)));
    return append(ent);
  }
  // A beam along x through the points, `width` wide: one span per segment.
  AcDbObjectId beam(const std::vector<double>& xs, double width) {
    std::vector<testsupport::V> vs;
    for (double x : xs) vs.push_back({x, 0, 0});
    auto* b = new CKwAcLiangZZ();
    EXPECT_EQ(b->SetPolyCent(poly(vs)), 1);
    EXPECT_EQ(b->setWidth(width), 1);
    return append(b);
  }
  std::vector<int> marked(const AcDbObjectId& beamId) {
    std::vector<int> out;
    CKwAcLiangZZ* b = nullptr;
    EXPECT_EQ(acdbOpenObject(b, beamId, AcDb::kForRead), Acad::eOk);
    if (!b) return out;
    for (int i = 0; i < b->GetKuaCount(); ++i)
      if (b->GetKua(i)->IsSelected()) out.push_back(i);
    b->close();
    return out;
  }
  static std::vector<int> list(const AcArray<int>& a) { return std::vector<int>(a.begin(), a.end()); }
};

TEST_F(Picks, TheZonePickRefusesBuildingAreasAndSegments) {
  AcDbObjectId area = areaCom<CKwAcBuildArea>(812, 0, 0, 5000, 5000);
  AcDbObjectId sgd = areaCom<CKwAcSGD>(818, 100, 100, 4900, 4900);
  AcDbObjectId well = areaCom<CKwAcWell>(810, 1000, 1000, 2000, 2000);
  queue(L"W -100,-100 6000,6000\n\n"  // everything in the window
        L"4900,2500\n");              // the segment's edge
  AcDbObjectIdArray coms;
  AcDbObjectId picked;
  ASSERT_EQ(inter().PickComsAndSGD(coms, picked), RTNORM);
  ASSERT_EQ(coms.length(), 1);
  EXPECT_EQ(coms[0], well);
  EXPECT_FALSE(coms.contains(area));
  EXPECT_EQ(picked, sgd);
  EXPECT_TRUE(said(L"选择需要指定分区的构件:"));
  EXPECT_TRUE(said(L"选择需要指定的施工段:"));
  // No segment picked: -5001.
  queue(L"W -100,-100 6000,6000\n\n*Cancel*\n");
  EXPECT_EQ(inter().PickComsAndSGD(coms, picked), RTERROR);
}

TEST_F(Picks, ASpanByClickThenByWindowIsListedOnceAndTheMarksGoAtTheEnd) {
  AcDbObjectId b = beam({0, 6000, 12000}, 300);
  queue(L"1000,0\n"                  // the beam
        L"3000,0\n"                  // a click square inside span 0's band
        L"W -100,-500 5900,500\n"    // span 0 again
        L"W 6100,-500 12500,500\n"   // a window round the whole of span 1
        L"\n");
  AcDbObjectId picked;
  AcDbObjectIdArray others;
  AcArray<int> spans;
  spans.append(7);
  ASSERT_EQ(inter().PickBeamSpans(picked, others, spans), RTNORM);
  EXPECT_EQ(picked, b);
  EXPECT_TRUE(others.isEmpty());
  EXPECT_EQ(list(spans), (std::vector<int>{0, 1}));
  EXPECT_TRUE(marked(b).empty());
}

TEST_F(Picks, EscAfterSpanPicksKeepsTheListAndClearsTheMarks) {
  AcDbObjectId b = beam({0, 6000, 12000}, 300);
  queue(L"1000,0\n9000,0\n*Cancel*\n");
  AcDbObjectId picked;
  AcDbObjectIdArray others;
  AcArray<int> spans;
  EXPECT_EQ(inter().PickBeamSpans(picked, others, spans), RTCAN);
  EXPECT_EQ(list(spans), (std::vector<int>{1}));
  EXPECT_TRUE(marked(b).empty());
  // No beam: the pick's own status.
  queue(L"*Cancel*\n");
  EXPECT_EQ(inter().PickBeamSpans(picked, others, spans), RTCAN);
  EXPECT_TRUE(spans.isEmpty());
}

TEST_F(Picks, SpanHitsMarkTheSpans) {
  AcDbObjectId b = beam({0, 6000, 12000}, 300);
  AcArray<int> hits;
  // Crossing is not needed: a click square inside a wide band, and a window
  // round a whole span, pick the span.
  inter().MarkHitBeamSpans(b, AcGePoint3d(3000, 0, 0), AcGePoint3d(3000, 0, 0), hits);
  EXPECT_EQ(list(hits), (std::vector<int>{0}));
  inter().MarkHitBeamSpans(b, AcGePoint3d(6100, -500, 0), AcGePoint3d(12500, 500, 0), hits);
  EXPECT_EQ(list(hits), (std::vector<int>{1}));
  CKwAcLiangZZ* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, b, AcDb::kForWrite), Acad::eOk);
  open->ClearKuaSelected();
  open->close();
  // A click whose square crosses span 1's band only.
  inter().MarkHitBeamSpans(b, AcGePoint3d(9000, 400, 0), AcGePoint3d(9000, 400, 0), hits);
  EXPECT_EQ(list(hits), (std::vector<int>{1}));
  EXPECT_EQ(marked(b), (std::vector<int>{1}));
  // Far away: nothing, and the earlier mark stays until the pick ends.
  inter().MarkHitBeamSpans(b, AcGePoint3d(3000, 5000, 0), AcGePoint3d(3000, 5000, 0), hits);
  EXPECT_TRUE(hits.isEmpty());
  EXPECT_EQ(marked(b), (std::vector<int>{1}));

  // A beam of width 0 is tested 250 to each side.
  AcDbObjectId thin = beam({0, 6000}, 0);
  inter().MarkHitBeamSpans(thin, AcGePoint3d(3000, 300, 0), AcGePoint3d(3000, 300, 0), hits);
  EXPECT_EQ(list(hits), (std::vector<int>{0}));
  inter().MarkHitBeamSpans(thin, AcGePoint3d(3000, 400, 0), AcGePoint3d(3000, 400, 0), hits);
  EXPECT_TRUE(hits.isEmpty());
}

TEST_F(Picks, DrainsAndARaftNeedARaft) {
  auto* drain = new CKwAcPSG();
  ASSERT_TRUE(drain->SetComId(comOfType(808)));
  ASSERT_TRUE(drain->SetPolyCent(poly({{0, 0, 0}, {3000, 0, 0}})));
  ASSERT_TRUE(drain->setWidth(400));
  AcDbObjectId drainId = append(drain);
  auto* raft = new CKwAcMtjc();
  ASSERT_TRUE(raft->SetBound(poly({{-1000, -1000, 0}, {5000, -1000, 0}, {5000, 3000, 0}, {-1000, 3000, 0}}, true)));
  AcDbObjectId raftId = append(raft);

  AcDbObjectIdArray drains;
  AcDbObjectId picked;
  int mode = -1;
  AcGePoint3dArray pts;
  queue(L"W -100,-500 3100,500\n\n*Cancel*\n");
  EXPECT_EQ(inter().PickPSGAndRaft(drains, picked, mode, pts), RTERROR);
  EXPECT_TRUE(picked.isNull());

  queue(L"W -100,-500 3100,500\n\n5000,0\n");
  ASSERT_EQ(inter().PickPSGAndRaft(drains, picked, mode, pts), RTNORM);
  ASSERT_EQ(drains.length(), 1);
  EXPECT_EQ(drains[0], drainId);
  EXPECT_EQ(picked, raftId);
  EXPECT_EQ(pts.length(), 3);
}

TEST_F(Picks, AxisLinesComeBackAsPolylinesWithTheirCopiesAmongTheTemporaries) {
  AcDbObjectIdArray grid;
  ASSERT_EQ(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000}, {4000}, 1000, grid), 1);
  int before = entityCount();
  queue(L"3000,0\n\n");
  AcDbObjectIdArray polylines, temporaries;
  ASSERT_EQ(inter().PickAxisLines(polylines, temporaries), RTNORM);
  ASSERT_EQ(polylines.length(), 1);
  // The converted polyline and the axis module's copy of the line.
  EXPECT_EQ(temporaries.length(), 2);
  EXPECT_TRUE(temporaries.contains(polylines[0]));
  EXPECT_EQ(entityCount(), before + 2);
  for (int i = 0; i < grid.length(); ++i) EXPECT_FALSE(temporaries.contains(grid[i]));
  queue(L"*Cancel*\n");
  EXPECT_EQ(inter().PickAxisLines(polylines, temporaries), RTCAN);
}

TEST_F(Picks, CurvePicksHideTheAxisGridWhileTheUserPicks) {
  AcDbObjectIdArray grid;
  ASSERT_EQ(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000}, {4000}, 1000, grid), 1);
  AcDbObjectId mine = line(0, 0, 6000, 0);  // on top of an axis line
  queue(L"3000,0\n\n");
  AcDbObjectIdArray polylines, temporaries;
  ASSERT_EQ(inter().PickCurves3(polylines, temporaries), RTNORM);
  ASSERT_EQ(polylines.length(), 1);
  EXPECT_EQ(temporaries.length(), 1);
  EXPECT_FALSE(KwLayer::IsLayerOff(L"KW_轴网dim"));
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, polylines[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(enttest::samePoly(*pl, {{0, 0, 0}, {6000, 0, 0}}, false));
  pl->close();
  EXPECT_FALSE(mine.isErased());
  // Cancelled: empty lists and 5100.
  queue(L"*Cancel*\n");
  ASSERT_EQ(inter().PickCurvesJoined(polylines, temporaries), RTNORM);
  EXPECT_TRUE(polylines.isEmpty());
  EXPECT_TRUE(temporaries.isEmpty());
}

}  // namespace
