// Placing a projecting component along a wall by dragging: where the cursor
// puts the section, on which side, when a sample is no change, when a pick
// ends the drag, what the section outline looks like, and the refusals.
#include <algorithm>
#include <cmath>
#include <vector>

#include "JigTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/rx/AcRx.h"
#include "project/ComponentsContainer.h"
#include "ui/KwDbOuterComJig.h"
#include "ui/KwDbOuterComPreview.h"

using jigtest::JigTest;
using tarvel::TranscriptKind;

namespace {

// The drag tests queue a script, run DoIt on a wall and a component, and read the outcome from the
// return value, the caller's outline polyline and the transcript. In these cases DoIt gives 1 for
// an accepted pick, 0 for a refusal or another end of the drag, and -1 for a wall that cannot be
// opened as a curve. The script has to be queued before DoIt, because the drag takes its samples
// and picks from there. Two further tests run the preview entity without a drag and check its
// class registration.
struct Vtx {
  double x, y, bulge, width;
};

// The outline's vertices with their widths (start and end width must agree).
std::vector<Vtx> outlineOf(const AcDbPolyline& pl) {
  std::vector<Vtx> out;
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0, sw = 0, ew = 0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, b);
    pl.getWidthsAt(i, sw, ew);
    // Only the start width is stored below, so a tapered segment has to fail here or it would pass
    // unseen.
    EXPECT_DOUBLE_EQ(sw, ew);
    out.push_back({p.x, p.y, b, sw});
  }
  return out;
}

// A different number of vertices ends this helper only, so the loop never runs past the shorter
// list, while the calling test goes on.
void expectOutline(const std::vector<Vtx>& got, const std::vector<Vtx>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    EXPECT_NEAR(got[i].bulge, want[i].bulge, 1e-12);
    EXPECT_DOUBLE_EQ(got[i].width, want[i].width);
  }
}

class OuterJigTest : public JigTest {
 protected:
  // Builds the shared wall from (0,0) to (1000,0), so that left of it means y above 0, and finds
  // the component. An ASSERT in the base set-up returns from that function alone, hence the check
  // before the drawing is used.
  void SetUp() override {
    JigTest::SetUp();
    if (HasFatalFailure()) return;
    wall = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    balcony = comOfType(801);  // section 1500 x 1200, edges 1|2|2|2, edge width 100
    ASSERT_GT(balcony, 0);
  }
  // Returns void because ASSERT_EQ needs it. The value stays on the component for the later cases
  // of a test, as fresh() clears only the queue and the transcript.
  void setAttr(const wchar_t* name, const wchar_t* value) {
    ASSERT_EQ(CComponentsContainer::SetComAttribute(balcony, name, value), 1);
  }

  AcDbObjectId wall;
  int balcony = -1;
};

}  // namespace

TEST_F(OuterJigTest, CursorPlacesTheSectionOnTheWallLine) {
  struct Case {
    const char* name;
    double x, y;
    double posX, posY;
    double offsetY;  // GetOffsetDir is (0, offsetY, 0)
  };
  // The offset points away from the cursor: y = 300 gives -1 and y = -300 gives 1, and a cursor on
  // the line counts as the right side. A position outside the wall is pulled back to its end, so x
  // = 1300 gives 1000. It stays as it is when only 0.5 outside, or when the cursor lies on the
  // wall's own line, as with 1500.
  const Case cases[] = {
      {"left of the wall", 500, 300, 500, 0, -1},
      {"right of the wall", 500, -300, 500, 0, 1},
      {"on the wall line", 500, 0, 500, 0, 1},
      {"before the start", -200, 300, 0, 0, -1},
      {"beyond the end", 1300, 300, 1000, 0, -1},
      {"within 1 before the start", -0.5, 300, -0.5, 0, -1},
      {"on the line beyond the end", 1500, 0, 1500, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    queue(L"@sample " + std::to_wstring(c.x) + L"," + std::to_wstring(c.y) + L"\n*Cancel*\n");
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 0);
    EXPECT_EQ(jig.drawCount(), 1);
    AcGePoint3d at(-99, -99, -99);
    jig.GetInsertPoint(at);
    EXPECT_NEAR(at.x, c.posX, 1e-9);
    EXPECT_NEAR(at.y, c.posY, 1e-9);
    AcGeVector3d off = jig.GetOffsetDir();
    EXPECT_NEAR(off.x, 0.0, 1e-12);
    EXPECT_NEAR(off.y, c.offsetY, 1e-12);
    EXPECT_EQ(outline.numVerts(), 5u);
    EXPECT_TRUE(said(L"选择位置: "));
  }
}

TEST_F(OuterJigTest, SectionOutlineFollowsTheSideAndIsDrawnWithItsWidths) {
  struct Case {
    const char* name;
    const wchar_t* script;
    // Four corners and then the first one again. With the cursor on the left the 1500 x 1200
    // section is turned half round at (500,0): its far corner lands on (500 - 1500, 0 - 1200) =
    // (-1000,-1200). Width 0 belongs to the edge along the wall and to the closing vertex.
    std::vector<Vtx> outline;
  };
  // The section's y axis runs along the left normal times minus the side.
  const Case cases[] = {
      {"cursor on the left",
       L"@sample 500,300\n500,300\n",
       {{500, 0, 0, 0}, {-1000, 0, 0, 100}, {-1000, -1200, 0, 100}, {500, -1200, 0, 100}, {500, 0, 0, 0}}},
      {"cursor on the right",
       L"@sample 500,-300\n500,-300\n",
       {{500, 0, 0, 0}, {2000, 0, 0, 100}, {2000, 1200, 0, 100}, {500, 1200, 0, 100}, {500, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    queue(c.script);
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 1);
    expectOutline(outlineOf(outline), c.outline);
    // What the drag showed is that outline.
    ASSERT_NE(jig.lastDrawing(), nullptr);
    auto plines = jig.lastDrawing()->primitivesOfKind(AcGiPrimitive::kPline);
    ASSERT_EQ(plines.size(), 1u);
    ASSERT_EQ(plines[0].points.size(), c.outline.size());
    for (size_t i = 0; i < c.outline.size(); ++i) {
      EXPECT_NEAR(plines[0].points[i].x, c.outline[i].x, 1e-9);
      EXPECT_NEAR(plines[0].points[i].y, c.outline[i].y, 1e-9);
      EXPECT_DOUBLE_EQ(plines[0].startWidths[i], c.outline[i].width);
    }
    EXPECT_EQ(leftInQueue(), 0u);
  }
}

TEST_F(OuterJigTest, SmallMovesOnOneSideAreNoChange) {
  // The second sample moves 0.8 along the wall and stays on the same side, so the first position
  // is kept: one drawing, and x still 500 rather than 500.8.
  queue(L"@sample 500,300\n@sample 500.8,300\n*Cancel*\n");
  {
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 0);
    EXPECT_EQ(jig.drawCount(), 1);
    AcGePoint3d at;
    jig.GetInsertPoint(at);
    EXPECT_NEAR(at.x, 500.0, 1e-9);
  }
  // The same move across the wall line redraws with the other side.
  fresh();
  queue(L"@sample 500,300\n@sample 500.8,-300\n*Cancel*\n");
  AcDbPolyline outline;
  CKwDbOuterComJig jig;
  EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 0);
  EXPECT_EQ(jig.drawCount(), 2);
  AcGePoint3d at;
  jig.GetInsertPoint(at);
  EXPECT_NEAR(at.x, 500.8, 1e-9);
  EXPECT_NEAR(jig.GetOffsetDir().y, 1.0, 1e-12);
  EXPECT_NEAR(outlineOf(outline)[2].y, 1200.0, 1e-9);
}

TEST_F(OuterJigTest, APickNearTheWallLineDragsAgain) {
  // The pick 9 from the wall is turned down and the drag starts over, which prints the prompt a
  // second time. The pick 10 away is accepted, so 700,700 is never read and remains as the one
  // entry left.
  queue(L"@sample 300,300\n500,9\n500,10\n700,700\n");
  AcDbPolyline outline;
  CKwDbOuterComJig jig;
  EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 1);
  EXPECT_EQ(count(L"选择位置: "), 2u);
  EXPECT_EQ(leftInQueue(), 1u);
  AcGePoint3d at;
  jig.GetInsertPoint(at);
  EXPECT_TRUE(at.isEqualTo(AcGePoint3d(500, 0, 0)));
  EXPECT_EQ(outline.numVerts(), 5u);

  // After a pick too near the wall, a cancel still ends the drag with 0.
  fresh();
  queue(L"500,9\n*Cancel*\n");
  AcDbPolyline other;
  CKwDbOuterComJig again;
  EXPECT_EQ(again.DoIt(wall, balcony, &other), 0);
}

TEST_F(OuterJigTest, EdgeWidthAndEdgeFlags) {
  struct Case {
    const char* name;
    const wchar_t* flags;
    const wchar_t* lbhd;
    std::vector<double> widths;
  };
  // Flag 1 is the wall edge and has width 0, as has flag 0, while flag 2 takes lbhd, or 50 when
  // that is empty, zero or negative. Flags go with the edges in order, so 2|1|2|2|2 on four edges
  // gives 100, 0, 100, 100 and the fifth flag goes unused. The last width belongs to the closing
  // vertex.
  const Case cases[] = {
      {"empty edge width", L"1|2|2|2", L"", {0, 50, 50, 50, 0}},
      {"zero edge width", L"1|2|2|2", L"0", {0, 50, 50, 50, 0}},
      {"negative edge width", L"1|2|2|2", L"-20", {0, 50, 50, 50, 0}},
      {"edge width 120", L"1|2|2|2", L"120", {0, 120, 120, 120, 0}},
      {"flags 1|2|0|2", L"1|2|0|2", L"100", {0, 100, 0, 100, 0}},
      {"more flags than edges", L"2|1|2|2|2", L"100", {100, 0, 100, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    setAttr(L"JMBian", c.flags);
    setAttr(L"lbhd", c.lbhd);
    queue(L"500,-300\n");
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 1);
    auto got = outlineOf(outline);
    ASSERT_EQ(got.size(), c.widths.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i].width, c.widths[i]) << i;
    EXPECT_NEAR(got.back().x, got.front().x, 1e-9);
    EXPECT_NEAR(got.back().y, got.front().y, 1e-9);
  }
}

TEST_F(OuterJigTest, ArcsInTheSectionKeepTheirBulges) {
  // The third number of a JM point is the bulge of the edge leaving that point, here the one from
  // (1000,0) to (1000,800).
  setAttr(L"JM", L"0,0;1000,0,0.5;1000,800;0,800");
  queue(L"500,-300\n");
  AcDbPolyline outline;
  CKwDbOuterComJig jig;
  EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 1);
  auto got = outlineOf(outline);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_DOUBLE_EQ(got[1].bulge, 0.5);
  EXPECT_DOUBLE_EQ(got[4].bulge, 0.0);
}

TEST_F(OuterJigTest, ASectionWithEdgesBeyondItsFlagsLeavesNoHalfOutline) {
  // Five section edges, four flags: the drawing fails with its message and the
  // caller's polyline is left empty, never holding part of the section.
  setAttr(L"JM", L"0,0;1000,0;1500,500;1000,1000;0,1000");
  // The flags 1|2|2|2 still apply because only JM was replaced. One sample and one pick at the
  // same point give the message twice, and the pick still ends the drag with 1, so the return
  // value alone does not tell a caller that the outline is empty.
  queue(L"@sample 500,-300\n500,-300\n");
  AcDbPolyline outline;
  CKwDbOuterComJig jig;
  EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 1);
  EXPECT_EQ(outline.numVerts(), 0u);
  auto printed = texts(TranscriptKind::Print);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), std::wstring(L"CKwDbOuterComPreview绘制出错！")), 2);
  EXPECT_TRUE(jig.lastDrawing()->primitives().empty());
}

TEST_F(OuterJigTest, RefusedWallsAndComponents) {
  // An arc wall.
  AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 1000, 0, M_PI / 2));
  queue(L"500,300\n");
  {
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(arc, balcony, &outline), 0);
    EXPECT_EQ(jig.entity(), nullptr);
  }
  auto boxes = texts(TranscriptKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(L"弧形墙上不能布挑件"), std::wstring::npos);
  EXPECT_FALSE(said(L"选择位置"));
  EXPECT_EQ(leftInQueue(), 1u);

  // A component with no edge against the wall, and one without edge flags.
  struct Flags {
    const char* name;
    int comId;
    const wchar_t* flags;  // null: leave as seeded
  };
  const int noFlags = comOfType(803);  // a railing has no section attributes
  // With 2|2|0|2 no flag is 1, so no edge is marked as lying on the wall; both cases end in the
  // same message and return 0.
  const Flags refusals[] = {{"no wall edge", balcony, L"2|2|0|2"}, {"no edge flags", noFlags, nullptr}};
  for (const Flags& f : refusals) {
    SCOPED_TRACE(f.name);
    fresh();
    if (f.flags) setAttr(L"JMBian", f.flags);
    queue(L"500,300\n");
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(wall, f.comId, &outline), 0);
    EXPECT_EQ(count(L"请先指定靠墙边！"), 1u);
    EXPECT_FALSE(said(L"选择位置"));
    EXPECT_EQ(outline.numVerts(), 0u);
  }

  // Walls that cannot be opened as curves: none, erased, not a curve.
  fresh();
  AcDbObjectId erased = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, erased, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();
  }
  AcDbObjectId notCurve;
  {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // A valid id of an object that is not a curve: the model space record itself.
    notCurve = ms->objectId();
    ms->close();
  }
  for (AcDbObjectId id : {AcDbObjectId(), erased, notCurve}) {
    queue(L"500,300\n");
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    // The component still carries the flags 2|2|0|2 from the loop above and would be refused with
    // 0, so -1 also shows that the wall is checked first.
    EXPECT_EQ(jig.DoIt(id, balcony, &outline), -1);
    AcGePoint3d at(7, 7, 7);
    jig.GetInsertPoint(at);
    EXPECT_TRUE(at.isEqualTo(AcGePoint3d(7, 7, 7)));
  }
  EXPECT_TRUE(texts(TranscriptKind::MessageBox).empty());
  EXPECT_FALSE(said(L"选择位置"));
}

TEST_F(OuterJigTest, OtherAnswersEndTheDragWithZero) {
  // An empty answer, text that is no point, and a script that stops after its sample. Set-up has
  // turned the queue's refill off, so the third drag runs out of input.
  for (const wchar_t* script : {L"@sample 500,300\n\n", L"@sample 500,300\nabc\n", L"@sample 500,300\n"}) {
    fresh();
    queue(script);
    AcDbPolyline outline;
    CKwDbOuterComJig jig;
    EXPECT_EQ(jig.DoIt(wall, balcony, &outline), 0);
    EXPECT_EQ(outline.numVerts(), 5u);  // the last section drawn stays
  }
}

TEST_F(OuterJigTest, PreviewDrawsNothingUntilAComponentIsSet) {
  AcDbPolyline outline;
  CKwDbOuterComPreview preview(&outline);
  EXPECT_EQ(preview.GetSide(), -1);
  EXPECT_TRUE(preview.GetDirection().isEqualTo(AcGeVector3d::kYAxis));
  AcGiRecordingWorldDraw rec;
  EXPECT_TRUE(rec.run(&preview));
  EXPECT_TRUE(rec.primitives().empty());
  EXPECT_EQ(outline.numVerts(), 0u);

  ASSERT_EQ(preview.SetComId(balcony), 1);
  preview.SetDirection(AcGeVector3d::kXAxis);
  preview.SetPosition(AcGePoint3d(100, 0, 0));
  AcGiRecordingWorldDraw drawn;
  EXPECT_TRUE(drawn.run(&preview));
  EXPECT_EQ(drawn.primitivesOfKind(AcGiPrimitive::kPline).size(), 1u);
  EXPECT_EQ(outline.numVerts(), 5u);
  EXPECT_TRUE(preview.GetLastDrawnPosition().isEqualTo(AcGePoint3d(100, 0, 0)));

  // A component without edge flags after one with them: nothing of the first stays.
  EXPECT_EQ(preview.SetComId(comOfType(803)), 0);
  EXPECT_FALSE(preview.IsReady());
  AcGiRecordingWorldDraw refused;
  EXPECT_TRUE(refused.run(&preview));
  EXPECT_TRUE(refused.primitives().empty());

  // Without an outline polyline it draws nothing either.
  CKwDbOuterComPreview bare;
  ASSERT_EQ(bare.SetComId(balcony), 1);
  AcGiRecordingWorldDraw none;
  EXPECT_TRUE(none.run(&bare));
  EXPECT_TRUE(none.primitives().empty());
}

TEST_F(OuterJigTest, PreviewClassRegistration) {
  CKwDbOuterComPreview::rxInit();
  AcRxClass* cls = AcRxClass::cast(acrxClassDictionary->at(L"CKwDbOuterComPreview"));
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CKwDbOuterComPreview::desc(), cls);
  EXPECT_EQ(cls->myParent(), AcDbEntity::desc());
  EXPECT_STREQ(cls->dxfName(), L"KWDBOUTERCOMPREVIEW");
  EXPECT_STREQ(cls->appName(), L"ModelTarvel");
  EXPECT_EQ(cls->proxyFlags(), 1);
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), cls);
  delete made;

  acrxResetAbort();
  // A foreign class under the same name makes rxInit abort. The real class must go back into the
  // dictionary before this local object is destroyed, or the entry would dangle for whatever looks
  // the name up later.
  AcRxClass other(L"CKwDbOuterComPreview", AcDbEntity::desc(), nullptr, L"OTHER", L"Other", 0);
  acrxClassDictionary->atPut(L"CKwDbOuterComPreview", &other);
  CKwDbOuterComPreview::rxInit();
  acrxClassDictionary->atPut(L"CKwDbOuterComPreview", cls);
  EXPECT_EQ(acrxAbortCount(), 1);
  EXPECT_EQ(acrxLastAbortMessage(), L"Class mismatch");
  acrxResetAbort();
}
