// The component jigs and entity factories of the interaction layer: which
// class each component type makes, the defaults of new point components, how
// a placement leaves the drawing when it places nothing, the left distance the
// line jigs take from the bars, and the light-well boundary pick.
#include <memory>

#include "PlacementTestSupport.h"
#include "arx/db/AcDbExtents.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwLayer.h"
#include "kernel/comact/ComAct.h"
#include "kernel/vxpub/VxPubFun.h"
#include "ui/DlgDrawHJD.h"
#include "ui/DlgLeftWidth.h"

using namespace placementtest;

namespace {

// Queues typed answers, calls one of the placing functions behind inter(), then opens what was
// made and compares its class, layer, component id and geometry with what was expected. The
// component made current beforehand decides what may be placed, so it is set first, and the
// answers have to be in the queue before the call that reads them. A placement that makes nothing
// must return 0, leave the id null and leave neither entity nor layer behind. The input queue, the
// message box log and the jigs' left distance are shared and outlast a call, so cases clear or
// overwrite them wherever leftovers could change a result.
class JigPlacement : public PlacementTest {
 protected:
  // Reads the raw text kept in the one shared update object, blanks included. It stays as the last
  // setter left it, so it also shows when a placement has set nothing.
  static std::wstring jigText() { return CKwEntJig::CUpdate::Instance()->GetLeftDist().str(); }
  // A null pointer becomes the word "null", so the expected tables can hold a plain string for
  // "makes nothing" and a failure prints readably.
  static std::wstring classOf(const AcDbEntity* ent) { return ent ? std::wstring(ent->isA()->name()) : L"null"; }
  // An id that cannot be opened counts as hidden, because the flag starts false and the result of
  // the opening is not looked at.
  static bool visible(const AcDbObjectId& id) {
    bool shown = false;
    with<AcDbEntity>(id, [&](AcDbEntity& e) { shown = e.visibility() == AcDb::kVisible; });
    return shown;
  }
};

TEST_F(JigPlacement, EachShapeHasItsClassesByComponentTypeAndNothingElse) {
  // One row per component type with the class name expected from the line, dot and area factory.
  // For example 806 is a step made only as a dot, while 816 makes CKwAcStepEx only as a line.
  struct Case {
    short type;
    const wchar_t *line, *dot, *area;
  };
  const Case cases[] = {
      {801, L"null", L"CKwAcOuterCom", L"null"},     {802, L"null", L"CKwAcOuterCom", L"null"},
      {803, L"CKwAcRailing", L"null", L"null"},       {804, L"CKwAcSS", L"null", L"null"},
      {805, L"CKwAcTY", L"null", L"null"},            {806, L"null", L"CKwAcStep", L"null"},
      {807, L"null", L"CKwAcPD", L"null"},            {808, L"CKwAcPSG", L"null", L"null"},
      {809, L"CKwAcHJD", L"null", L"null"},           {810, L"null", L"null", L"null"},
      {811, L"CKwAcOuterWallNode", L"null", L"null"}, {812, L"null", L"null", L"null"},
      {813, L"CKwAcYaDing", L"null", L"null"},        {814, L"CKwAcRailingBoard", L"null", L"null"},
      {815, L"null", L"null", L"CKwAcYtypzs"},        {816, L"CKwAcStepEx", L"null", L"null"},
      {817, L"CKwAcPDEx", L"null", L"null"},          {818, L"null", L"null", L"null"},
      {901, L"null", L"CKwAcPointCom", L"null"},      {902, L"CKwAcLineCom", L"null", L"null"},
      {903, L"null", L"null", L"CKwAcAreaCom"},       {904, L"null", L"CKwAcCubeCom", L"null"},
      {510, L"null", L"null", L"null"},
  };
  for (const Case& c : cases) {
    // The factories take a component id, not a type number, so each type is first turned into a
    // component of that type.
    const int comId = testsupport::comOfType(c.type);
    ASSERT_GE(comId, 0) << c.type;
    // These entities are never appended to the drawing, so the test owns them and must delete them
    // itself.
    std::unique_ptr<CKwAcEntity> made[] = {std::unique_ptr<CKwAcEntity>(inter().CreateLineComEnt(comId)),
                                          std::unique_ptr<CKwAcEntity>(inter().CreateDotComEnt(comId)),
                                          std::unique_ptr<CKwAcEntity>(inter().CreateAreaComEnt(comId))};
    const wchar_t* expected[] = {c.line, c.dot, c.area};
    for (int shape = 0; shape < 3; ++shape) {
      EXPECT_EQ(classOf(made[shape].get()), expected[shape]) << c.type << " shape " << shape;
      // A "null" column has no entity to ask. Where one was made, it must already carry the
      // component id before any jig runs.
      if (made[shape]) {
        EXPECT_EQ(made[shape]->GetComId(), comId) << c.type;
      }
    }
    EXPECT_EQ(inter().CreateNullEnt(comId), nullptr);
  }
  // No component: nothing of any shape.
  EXPECT_EQ(inter().CreateLineComEnt(-1), nullptr);
  EXPECT_EQ(inter().CreateDotComEnt(-1), nullptr);
  EXPECT_EQ(inter().CreateAreaComEnt(-1), nullptr);
}

TEST_F(JigPlacement, APointComponentIsACircleOfDiameter200RoundItsPointAndACubeBringsItsLabel) {
  makeCurrent(901);
  AcDbObjectId point;
  queue(L"2000,3000\n");
  ASSERT_EQ(inter().DrawDotCom(point), 1);
  ASSERT_TRUE(with<CKwAcPointCom>(point, [](CKwAcPointCom& p) {
    EXPECT_EQ(p.GetFillType().str(), L"NET 45 5");
    EXPECT_TRUE(p.GetInsertPt().isEqualTo(AcGePoint3d(2000, 3000, 0)));
    AcDbPolyline section;
    ASSERT_TRUE(p.GetJmActual(section));
    // Two vertices are enough for a full circle when each segment of the closed polyline is a
    // half-circle arc. Straight segments between them would enclose no area.
    ASSERT_EQ(section.numVerts(), 2u);
    EXPECT_TRUE(section.closed());
    double area = 0;
    section.getArea(area);
    EXPECT_NEAR(area, 3.14159265358979 * 100 * 100, 1e-6);
    // The box is the point 2000,3000 plus and minus the radius of 100, so it runs from 1900,2900
    // to 2100,3100.
    AcDbExtents box;
    ASSERT_EQ(section.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(1900, 2900, 0), AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(2100, 3100, 0), AcGeTol(1e-6, 1e-6)));
  }));

  // The cube's label is placed before the jig starts and travels with it.
  const int cube = makeCurrent(904);
  // A second cube from the same factory, never placed, gives the label offset that the placed one
  // must have kept.
  std::unique_ptr<CKwAcDotEnt> proto(inter().CreateDotComEnt(cube));
  ASSERT_NE(proto, nullptr);
  const AcGeVector3d labelOffset = proto->GetTextPosition() - proto->GetInsertPt();
  // Without this check the comparison below would also hold if both labels sat on their insertion
  // points, with two zero offsets.
  EXPECT_GT(labelOffset.length(), 1.0);
  AcDbObjectId placed;
  queue(L"5000,1000\n");
  ASSERT_EQ(inter().DrawDotCom(placed), 1);
  ASSERT_TRUE(with<CKwAcCubeCom>(placed, [&](CKwAcCubeCom& c) {
    EXPECT_TRUE((c.GetTextPosition() - c.GetInsertPt()).isEqualTo(labelOffset));
    EXPECT_TRUE(c.GetVctX().isEqualTo(AcGeVector3d::kXAxis));
  }));
}

TEST_F(JigPlacement, ALineComponentIsDrawnOnItsLayerByLayerAndACancelLeavesNoTrace) {
  const int drain = makeCurrent(808);
  // The layer must be missing at the start, or its absence after the cancel would prove nothing.
  ASSERT_FALSE(KwLayer::HasLayer(L"KW_零星"));
  AcDbObjectId none;
  // The cancel comes after the first point, when the drawing of the line is already under way.
  queue(L"0,0\n*Cancel*\n");
  EXPECT_EQ(inter().DrawLineComByJig(none, 0), 0);
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(entityCount(), 0);
  EXPECT_FALSE(KwLayer::HasLayer(L"KW_零星")) << "the layer made for the drain went again";

  AcDbObjectId id;
  queue(L"0,0\n5000,0\n\n");
  ASSERT_EQ(inter().DrawLineComByJig(id, 0), 1);
  ASSERT_TRUE(with<CKwAcPSG>(id, [&](CKwAcPSG& p) {
    EXPECT_EQ(std::wstring(p.layer()), L"KW_零星");
    EXPECT_EQ(p.colorIndex(), 256) << "by layer";
    EXPECT_EQ(p.GetComId(), drain);
  }));
  EXPECT_EQ(entityCount(), 1) << "only the jig's component, no prototype";
}

TEST_F(JigPlacement, WithoutAComponentOfTheShapeNothingIsAskedAndNothingMade) {
  struct Case {
    short current;  // 0: none chosen
    // Lambdas that capture nothing convert to this plain function pointer, so placements with
    // different parameters fit into one table.
    int (*place)(AcDbObjectId&);
  };
  auto line = [](AcDbObjectId& id) { return inter().DrawLineComByJig(id, 0); };
  auto strip = [](AcDbObjectId& id) { return inter().DrawHJDByJig(id, 0); };
  auto dot = [](AcDbObjectId& id) { return inter().DrawDotCom(id); };
  auto area = [](AcDbObjectId& id) { return inter().DrawAreaComByJig(id); };
  auto buildArea = [](AcDbObjectId& id) { return inter().DrawBuildAreaByJig(id); };
  auto segment = [](AcDbObjectId& id) { return inter().DrawSGDByJig(id); };
  // Each row pairs a placement with a component it does not accept. Type 903 has only an area
  // class, so line, strip and dot must refuse it; 812 belongs to the building area and 818 to the
  // segment, so each is tried with the other's placement.
  const Case cases[] = {
      {903, line},      {903, strip},   {903, dot},  {808, area},      {808, dot},  {0, line},
      {0, dot},         {0, area},      {0, segment}, {0, buildArea}, {804, buildArea},
      {804, segment},   {812, segment}, {818, buildArea},
  };
  for (const Case& c : cases) {
    if (c.current)
      makeCurrent(c.current);
    else
      ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
    tarvel::transcript().clear();
    // The refused case before this one left its answers unread, and they must not add to this
    // count.
    tarvel::inputQueue().clear();
    // These answers would complete a line or an area, so a placement that wrongly started would
    // have something to read.
    queue(L"0,0\n1000,0\n1000,1000\n\n");
    const size_t queued = leftInQueue();
    AcDbObjectId id;
    EXPECT_EQ(c.place(id), 0) << c.current;
    EXPECT_TRUE(id.isNull());
    // An unchanged queue length shows that no prompt was answered, which the return value alone
    // would not tell.
    EXPECT_EQ(leftInQueue(), queued) << c.current << ": nothing may be asked";
    EXPECT_EQ(entityCount(), 0);
  }
}

TEST_F(JigPlacement, AreasAreAppendedOnTheirOwnLayers) {
  struct Case {
    short current;
    int (*place)(AcDbObjectId&);
    const wchar_t* cls;
    const wchar_t* layer;
    // False means that the entity must carry -1 as its component id, even though a component is
    // current.
    bool hasComId;
  };
  const Case cases[] = {
      {903, [](AcDbObjectId& id) { return inter().DrawAreaComByJig(id); }, L"CKwAcAreaCom", L"KW_零星", true},
      {815, [](AcDbObjectId& id) { return inter().DrawAreaComByJig(id); }, L"CKwAcYtypzs", L"KW_零星", true},
      // The light well takes no component, and its own layer whatever is current.
      {818, [](AcDbObjectId& id) { return inter().DrawWellByJig(id); }, L"CKwAcWell", L"KW_天井", false},
      {812, [](AcDbObjectId& id) { return inter().DrawBuildAreaByJig(id); }, L"CKwAcBuildArea", L"KW_建筑面积", true},
      {818, [](AcDbObjectId& id) { return inter().DrawSGDByJig(id); }, L"CKwAcSGD", L"KW_施工段", true},
  };
  double x = 0;
  for (const Case& c : cases) {
    const int comId = makeCurrent(c.current);
    // A right triangle with legs of 1000 and 2000, so its area is 1000 * 2000 / 2 = 1000000. The
    // empty answer ends the outline.
    std::wstring pts = std::to_wstring(x) + L",0\n" + std::to_wstring(x + 1000) + L",0\n" +
                       std::to_wstring(x + 1000) + L",2000\n\n";
    queue(pts);
    AcDbObjectId id;
    ASSERT_EQ(c.place(id), 1) << barstest::utf8(c.cls);
    ASSERT_TRUE(with<CKwAcAreaEnt>(id, [&](CKwAcAreaEnt& a) {
      EXPECT_EQ(std::wstring(a.isA()->name()), c.cls);
      EXPECT_EQ(std::wstring(a.layer()), c.layer);
      EXPECT_EQ(a.colorIndex(), 256);
      EXPECT_EQ(a.GetComId(), c.hasComId ? comId : -1);
      EXPECT_NEAR(a.GetArea(), 1000.0 * 2000 / 2, 1e-6);
    }));
    // Each triangle is 1000 wide, so a step of 3000 keeps them apart: 0 to 1000, then 3000 to
    // 4000, and so on.
    x += 3000;
  }
}

TEST_F(JigPlacement, ARefusedAppendLeavesNeitherComponentNorLayer) {
  struct Case {
    short current;
    int (*place)(AcDbObjectId&);
    const wchar_t* layer;
  };
  const Case cases[] = {
      {808, [](AcDbObjectId& id) { return inter().DrawLineComByJig(id, 0); }, L"KW_零星"},
      {807, [](AcDbObjectId& id) { return inter().DrawDotCom(id); }, L"KW_零星"},
      {818, [](AcDbObjectId& id) { return inter().DrawWellByJig(id); }, L"KW_天井"},
      {818, [](AcDbObjectId& id) { return inter().DrawSGDByJig(id); }, L"KW_施工段"},
  };
  for (const Case& c : cases) {
    makeCurrent(c.current);
    // A placement need not read every answer; the point one needs a single point of the three.
    // What is left must not reach the next case.
    tarvel::inputQueue().clear();
    queue(L"0,0\n1000,0\n1000,1000\n\n");
    AcDbObjectId id;
    {
      // The refusal lasts as long as this object, so the block keeps it to the placement and the
      // drawing is examined after it has ended.
      VxPubFun::CAppendRefusal refusal(0);
      EXPECT_EQ(c.place(id), 0) << barstest::utf8(c.layer);
      // Shows that an append was really tried. Otherwise a placement that gave up earlier, say
      // over its input, would pass as well.
      EXPECT_GT(refusal.Refused(), 0);
    }
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(entityCount(), 0);
    EXPECT_FALSE(KwLayer::HasLayer(c.layer)) << barstest::utf8(c.layer);
  }
}

TEST_F(JigPlacement, ThePointPlacementWritesItsInsertionPointOnlyWhenItPlaced) {
  makeCurrent(807);
  AcDbObjectId id;
  // A start value other than the origin lets the check tell an untouched output from one that was
  // reset to 0,0,0.
  AcGePoint3d at(-1, -1, -1);
  queue(L"*Cancel*\n");
  EXPECT_EQ(inter().DrawDotComByJig(id, at), 0);
  EXPECT_TRUE(at.isEqualTo(AcGePoint3d(-1, -1, -1)));
  EXPECT_TRUE(id.isNull());
  // The inserted point must be the 2000,1000 given as the answer, not the 100,100 of the sample
  // line ahead of it.
  queue(L"@sample 100,100\n2000,1000\n");
  ASSERT_EQ(inter().DrawDotComByJig(id, at), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint3d(2000, 1000, 0)));
  ASSERT_TRUE(with<CKwAcPD>(id, [](CKwAcPD& pd) {
    EXPECT_TRUE(pd.GetInsertPt().isEqualTo(AcGePoint3d(2000, 1000, 0)));
    EXPECT_TRUE(pd.GetVctX().isEqualTo(AcGeVector3d::kXAxis));
  }));
  // One entity after both calls, so the cancelled placement left nothing either.
  EXPECT_EQ(entityCount(), 1);
}

TEST_F(JigPlacement, TheLineJigsTakeTheirLeftDistanceFromTheBars) {
  // Before any bar is made nothing is set.
  makeCurrent(809);
  AcDbObjectId id;
  queue(L"*Cancel*\n");
  inter().DrawHJDByJig(id, 1);
  // This has to come first: the steps below set the shared left distance and nothing in this test
  // clears it again.
  EXPECT_FALSE(CKwEntJig::CUpdate::Instance()->HasLeftDist());

  // The strip takes its bar's trimmed text on every placement, whatever its flag.
  CDlgDrawHJD* strips = CManageDlgHJD::Instance()->ShowDrawHJDDlg();
  ASSERT_NE(strips, nullptr);
  // The blanks round the number tell the two ways of reading apart: the strip gives "120", while
  // the board further down keeps " 60 ".
  barstest::run(L"@text 200 \" 120 \"\n");
  // A different text is stored beforehand, so the 120 found afterwards can only have come from the
  // bar.
  CKwEntJig::CUpdate::Instance()->SetLeftDist(L"靠右");
  queue(L"0,0\n4000,0\n\n");
  // The flag is 0 here and the bar is read all the same, unlike the line placement below, where 0
  // leaves the stored text alone.
  ASSERT_EQ(inter().DrawHJDByJig(id, 0), 1);
  EXPECT_EQ(jigText(), L"120");
  ASSERT_TRUE(with<CKwAcHJD>(id, [](CKwAcHJD& h) { EXPECT_DOUBLE_EQ(h.GetLeftWidth(), 120.0); }));
  CManageDlgHJD::Instance()->HideAll();

  // A parapet board with flag 1 takes the left-width bar's text as it is.
  makeCurrent(814);
  ASSERT_NE(CManageDlgTarvel::Instance()->ShowLeftWidthDlg(), nullptr);
  barstest::run(L"@text 200 \" 60 \"\n");
  CKwEntJig::CUpdate::Instance()->SetLeftDist(L"居中");
  queue(L"0,5000\n4000,5000\n\n");
  ASSERT_EQ(inter().DrawLineComByJig(id, 1), 1);
  EXPECT_EQ(jigText(), L" 60 ");

  // Flag 0 sets nothing: a drain drawn now keeps the board's left distance.
  makeCurrent(808);
  queue(L"0,9000\n4000,9000\n\n");
  ASSERT_EQ(inter().DrawLineComByJig(id, 0), 1);
  EXPECT_EQ(jigText(), L" 60 ");
  // The stored text still has its blanks, yet it gives a width of 60.
  ASSERT_TRUE(with<CKwAcPSG>(id, [](CKwAcPSG& p) { EXPECT_DOUBLE_EQ(p.GetLeftWidth(), 60.0); }));
}

TEST_F(JigPlacement, AWellBoundaryIsTheRoomClickedIntoJoinedAndItsPiecesGo) {
  AcDbObjectIdArray walls = room(0, 0, 4000);
  line(5000, 0, 5000, 4000);  // outside the room: no part of it
  AcDbObjectIdArray boundary;
  queue(L"\n1000,1000\n");  // nothing hidden, then the click
  ASSERT_EQ(inter().PickWellBoundary(boundary), RTNORM);
  EXPECT_TRUE(said(L"选择隐藏不需要的线条..."));
  EXPECT_TRUE(said(L"点击边界内某点,确定构件边界..."));
  ASSERT_EQ(boundary.length(), 1);
  ASSERT_TRUE(with<AcDbPolyline>(boundary[0], [](AcDbPolyline& p) {
    double a = 0;
    p.getArea(a);
    // The room has sides of 4000, so the area is 4000 * 4000 = 16000000.
    EXPECT_NEAR(a, 16e6, 1e-3);
  }));
  // Five is the four sides of the room plus the line outside it.
  EXPECT_EQ(entityCount(), 5 + 1) << "the user's lines and the joined boundary, no pieces";
  for (int i = 0; i < walls.length(); ++i) EXPECT_TRUE(visible(walls[i]));
  EXPECT_TRUE(tarvel::ui::messageBoxLog().empty());
}

TEST_F(JigPlacement, HiddenLinesAreNoCandidatesAndShowAgainAndEscEndsWithoutABox) {
  AcDbObjectIdArray walls = room(0, 0, 4000);
  AcDbObjectIdArray boundary;
  // The point 2000,0 lies on the bottom side and picks it for hiding, the empty answer ends that
  // selection, and the last point is the click into the room.
  queue(L"2000,0\n\n1000,1000\n");  // hide the bottom side: the room is open
  EXPECT_EQ(inter().PickWellBoundary(boundary), RTERROR);
  EXPECT_TRUE(boundary.isEmpty());
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].text, L"不能在这里生成天井!");
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].caption, L"");
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].style, 0u);
  // The first wall is the bottom side hidden above. It must show again although the pick failed.
  EXPECT_TRUE(visible(walls[0])) << "shown again";
  EXPECT_EQ(entityCount(), 4);

  tarvel::ui::clearMessageBoxLog();
  queue(L"\n*Cancel*\n");
  // The return value is the same as for an open room, so only the message box tells the two
  // endings apart.
  EXPECT_EQ(inter().PickWellBoundary(boundary), RTERROR);
  EXPECT_TRUE(tarvel::ui::messageBoxLog().empty()) << "a cancelled click is not told";
  EXPECT_EQ(entityCount(), 4);
}

TEST_F(JigPlacement, ModelSpaceCurvesAreLinesArcsAndPolylinesInOrder) {
  AcDbObjectIdArray expected;
  // The circle's id is not recorded as expected: it is a curve too, but not one of the kinds
  // collected.
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 100));
  expected.append(line(0, 0, 100, 0));
  expected.append(append(new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0, 1)));
  // Erased before the call, so it must not be listed although it was a line in model space.
  AcDbObjectId gone = line(0, 0, 0, 100);
  KwFun::ent::Erase(gone, true);
  expected.append(append(testsupport::newPolyline({{0, 0, 0}, {100, 100, 0}}, false)));
  // A component is left out even though its centre line is a polyline.
  auto* strip = new CKwAcPSG();
  strip->SetPolyCent(testsupport::polyline({{0, 0, 0}, {1000, 0, 0}}, false));
  append(strip);
  AcDbObjectIdArray ids;
  // The array starts with a null id that is not in the expected list, so the call has to replace
  // the contents and not add to them.
  ids.append(AcDbObjectId());
  ASSERT_EQ(inter().GetModelSpaceCurves(ids), 1);
  EXPECT_EQ(ids, expected);
}

}  // namespace
