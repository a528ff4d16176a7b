// Projecting components made by the component logic: chained from drawn edge
// polylines, placed along a wall edge with the drag, and built from the
// component's own section at a point; and the creator they share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "base/cls/ErrLog.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/io/HostIO.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"
#include "support/DrawingTest.h"

namespace {

using testsupport::V;

// What a projecting component holds, read back from the drawing.
struct Made {
  AcGePoint3d insert;
  AcGePoint3d label;
  std::vector<V> section;       // as it lies in the drawing
  std::vector<double> widths;   // start width per vertex (start and end agree)
  AcGeVector3d vecX, vecY;
  CString name;
  // Starts at -1, as comId does, so a component that could not be opened is not mistaken for one
  // that reads back 0 or 1.
  int freedom = -1;
  int comId = -1;
};

// Copies the values out instead of handing back the entity, so later comparisons don't depend on
// its staying open. If the open fails, the failure is recorded and a default Made comes back, with
// an empty section; the test itself runs on.
Made readOuterCom(const AcDbObjectId& id) {
  Made m;
  TKwAcDbOpenAcTion<CKwAcOuterCom> guard;
  CKwAcOuterCom* oc = nullptr;
  EXPECT_EQ(guard.Open(oc, id, AcDb::kForRead, false, L"OuterComTest", __LINE__), 0);
  if (!oc) return m;
  m.insert = oc->GetInsertPt();
  m.label = oc->GetTextPosition();
  AcDbPolyline pl;
  EXPECT_TRUE(oc->GetJmActual(pl));
  m.section = testsupport::verts(pl);
  // Only the start width is kept per vertex, which is enough because start and end are first
  // checked to be equal.
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    double sw = 0, ew = 0;
    pl.getWidthsAt(i, sw, ew);
    EXPECT_DOUBLE_EQ(sw, ew);
    m.widths.push_back(sw);
  }
  m.vecX = oc->GetOCVectorX();
  m.vecY = oc->GetOCVectorY();
  m.name = oc->GetName();
  m.freedom = oc->IsFreedomDraw();
  m.comId = oc->GetComId();
  return m;
}

// Compares vertex by vertex, so the same ring begun at another vertex or run the other way fails.
// The size check is fatal only within this helper: it protects the indexing below, while the
// calling test continues.
void expectSection(const std::vector<V>& got, const std::vector<V>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-6);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-6);
    EXPECT_NEAR(got[i].bulge, want[i].bulge, 1e-9);
  }
}

// Gives each test a current component that can be placed, an empty error log and helpers for
// queuing input, drawing edges and counting what was made.
class OuterComTest : public testsupport::ProjectInputTest {
 protected:
  void SetUp() override {
    testsupport::ProjectInputTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so its failure has to
    // be tested for here before the project is used.
    if (HasFatalFailure()) return;
    tarvel::inputQueue().setRefill(nullptr);
    balcony = testsupport::comOfType(801);  // section 1500 x 1200, flags 1|2|2|2, lbhd 100
    ASSERT_GT(balcony, 0);
    // The two Comp_Draw methods get no component id and work with the current one; BuildOuterCom
    // and CreateOuterCom are given theirs as an argument.
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(balcony));
    // Ensures that a message read with Last() was logged by the test itself and not during setup.
    KwCls::oth::CErrLog::Instance()->Clear();
  }

  // Queues the answers to the prompts and drag of a Comp_Draw method, so it has to be called
  // before that method.
  static void queue(const std::wstring& script) {
    std::vector<std::wstring> errors;
    tarvel::inputQueue().pushScript(script, L"test", &errors);
    ASSERT_TRUE(errors.empty());
  }
  // Changes the attribute on the balcony component itself, so the value stays in force for later
  // passes of a loop until it is set again.
  void setAttr(const wchar_t* name, const wchar_t* value) {
    ASSERT_EQ(CComponentsContainer::SetComAttribute(balcony, name, value), 1);
  }
  // A drawn edge polyline of constant width.
  AcDbObjectId edge(const std::vector<V>& vs, double width) {
    AcDbPolyline* pl = testsupport::newPolyline(vs, false);
    pl->setConstantWidth(width);
    return testsupport::appendClosed(db, pl);
  }
  // Walks model space and counts by class, which shows what was made even when a call hands back
  // no id. Returns -1 if model space cannot be opened, a value that no expected count matches.
  int outerComCount() const {
    int n = 0;
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      AcDbEntity* e = nullptr;
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      if (e->isKindOf(CKwAcOuterCom::desc())) ++n;
      e->close();
    }
    // The iterator belongs to the caller and is deleted by hand, and the record has to be closed
    // before others can open it for writing.
    delete it;
    ms->close();
    return n;
  }
  CCompLogicTarvel* logic() { return CCompLogicTarvel::Instance(); }

  int balcony = -1;
};

// --- The creator ------------------------------------------------------------------

TEST_F(OuterComTest, CreatorPutsTheOriginAtTheInsertionPointAndKeepsTheWidths) {
  // The outline already lies at the insertion point, with one width and one bulge on different
  // vertices. Reading back the same coordinates shows that the insertion point is not added a
  // second time, and the width of 50 must still be on the second vertex.
  AcDbPolyline outline = testsupport::polyline({{100, 100, 0}, {600, 100, 0}, {600, 400, 0.5}, {100, 400, 0}}, true);
  outline.setWidthsAt(1, 50, 50);
  AcDbObjectId id;
  ASSERT_EQ(logic()->CreateOuterCom(id, balcony, outline, AcGePoint3d(100, 100, 0)), 5100);
  Made m = readOuterCom(id);
  EXPECT_TRUE(m.insert.isEqualTo(AcGePoint3d(100, 100, 0)));
  expectSection(m.section, testsupport::verts(outline));
  EXPECT_EQ(m.widths, (std::vector<double>{0, 50, 0, 0}));
  EXPECT_EQ(m.comId, balcony);
}

TEST_F(OuterComTest, CreatorRefusesWhatCannotBeAComponent) {
  struct Case {
    const char* name;
    AcDbPolyline outline;
    int comId;
  };
  // Each case has one thing wrong: the first pairs a valid component with an outline only 0.5
  // across, the other two pair a good 500 x 500 outline with an unsuitable id.
  const Case cases[] = {
      {"point-like outline", testsupport::polyline({{0, 0, 0}, {0.5, 0, 0}, {0.5, 0.5, 0}}, true), balcony},
      {"component that is no projecting component", testsupport::rect(0, 0, 500, 500), testsupport::comOfType(804)},
      {"no component", testsupport::rect(0, 0, 500, 500), 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id;
    EXPECT_EQ(logic()->CreateOuterCom(id, c.comId, c.outline, AcGePoint3d::kOrigin), -5001);
    EXPECT_TRUE(id.isNull());
  }
  // Checked after all the cases, so a refusal that still left an entity in the drawing would show
  // even though its id came back null.
  EXPECT_EQ(outerComCount(), 0);
}

// --- From drawn edges -------------------------------------------------------------

TEST_F(OuterComTest, EdgesRunningOnKeepTheirDirection) {
  // A wall-side edge, then a projecting chain that starts where it ended.
  AcDbObjectIdArray curves;
  // The first edge ends at (3000,0) and the second starts at (3001,1), about 1.4 away, yet they
  // count as joined. Each edge gives its vertices but the last, so the joint takes the second
  // edge's start: one vertex from the first edge and three from the second.
  curves.append(edge({{0, 0, 0}, {3000, 0, 0}}, 0));
  curves.append(edge({{3001, 1, 0}, {3000, 1500, 0}, {0, 1500, 0}, {0, 0, 0}}, 50));
  // Answers the turn that follows the making of the component; 0 leaves it as drawn.
  queue(L"0\n");
  AcDbObjectIdArray made;
  ASSERT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), 5100);
  ASSERT_EQ(made.length(), 1);
  Made m = readOuterCom(made[0]);
  expectSection(m.section, {{0, 0, 0}, {3001, 1, 0}, {3000, 1500, 0}, {0, 1500, 0}});
  // lbhd of the seeded balcony is 100.
  EXPECT_EQ(m.widths, (std::vector<double>{0, 100, 100, 100}));
  // Set to 1 for components chained from drawn edges; those placed along a wall or built from the
  // section read 0.
  EXPECT_EQ(m.freedom, 1);
  EXPECT_EQ(m.name, CVxComponentManager::Instance()->GetComName(balcony));
}

TEST_F(OuterComTest, AnEdgeDrawnTheOtherWayIsReversedAndItsArcBulgesToTheSameSide) {
  // The projecting chain is drawn from the far end back towards the wall
  // edge's end; its arc bulges outward (away from the wall side).
  AcDbObjectIdArray curves;
  // The first edge ends at (2000,0), which is the last vertex of the second, so the second has to
  // be reversed. A bulge belongs to the vertex its segment starts from: -0.4 at (2000,1000)
  // therefore has to move to (2000,0) as well as change sign.
  curves.append(edge({{0, 0, 0}, {2000, 0, 0}}, 0));
  curves.append(edge({{0, 0, 0}, {0, 1000, 0}, {2000, 1000, -0.4}, {2000, 0, 0}}, 50));
  queue(L"0\n");
  AcDbObjectIdArray made;
  ASSERT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), 5100);
  ASSERT_EQ(made.length(), 1);
  Made m = readOuterCom(made[0]);
  // Reversed: the arc now runs (2000,0) -> (2000,1000), with bulge +0.4.
  expectSection(m.section, {{0, 0, 0}, {2000, 0, 0.4}, {2000, 1000, 0}, {0, 1000, 0}});

  // The arc's middle lies on the same side as on the drawn edge.
  AcDbPolyline ring;
  {
    TKwAcDbOpenAcTion<AcDbPolyline> g;
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(g.Open(pl, curves[1], AcDb::kForRead, false, L"OuterComTest", __LINE__), 0);
    AcGePoint3d a;
    // Parameter 2.5 is the middle of the drawn edge's third segment, and 1.5 the middle of the
    // ring's second, the same arc. Its height is 0.4 times half the 1000 chord, 200, so both
    // points should be (2200,500); a bulge with the wrong sign would give x = 1800.
    pl->getPointAtParam(2.5, a);
    ring = testsupport::polyline(m.section, true);
    AcGePoint3d b;
    ring.getPointAtParam(1.5, b);
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
  }
}

TEST_F(OuterComTest, EdgeWidthsFollowTheComponentsEdgeWidth) {
  struct Case {
    const char* name;
    const wchar_t* lbhd;
    double drawnWidth;
    double want;
  };
  // Only a positive number in lbhd replaces the drawn width, and only on a chain wider than 10:
  // exactly 10 is kept, 10.5 becomes 120. The first edge is drawn with width 0, so the first
  // expected width stays 0 in every case.
  const Case cases[] = {
      {"lbhd 120 on a projecting chain", L"120", 50, 120},
      {"lbhd empty", L"", 50, 50},
      {"lbhd 0", L"0", 50, 50},
      {"lbhd not a number", L"wide", 50, 50},
      {"lbhd negative", L"-30", 50, 50},
      {"a chain of width 10 is not projecting", L"120", 10, 10},
      {"a chain just over 10 is projecting", L"120", 10.5, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setAttr(L"lbhd", c.lbhd);
    AcDbObjectIdArray curves;
    curves.append(edge({{0, 0, 0}, {1000, 0, 0}}, 0));
    curves.append(edge({{1000, 0, 0}, {1000, 800, 0}, {0, 800, 0}, {0, 0, 0}}, c.drawnWidth));
    queue(L"0\n");
    AcDbObjectIdArray made;
    ASSERT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), 5100);
    ASSERT_EQ(made.length(), 1);
    EXPECT_EQ(readOuterCom(made[0]).widths, (std::vector<double>{0, c.want, c.want, c.want}));
  }
}

// The fifth vertex repeats the first, so dropping it leaves a ring of four without a doubled
// corner.
TEST_F(OuterComTest, OneEdgeGivesARingOfAllItsVerticesButTheLast) {
  AcDbObjectIdArray curves;
  curves.append(edge({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}, {0, 0, 0}}, 0));
  queue(L"0\n");
  AcDbObjectIdArray made;
  ASSERT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), 5100);
  ASSERT_EQ(made.length(), 1);
  expectSection(readOuterCom(made[0]).section, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}});
}

TEST_F(OuterComTest, ACurveThatIsNoPolylineIsPassedOver) {
  AcDbObjectIdArray curves;
  curves.append(edge({{0, 0, 0}, {1000, 0, 0}}, 0));
  // The line sits between the two edges in the array and far from both in the drawing. It must
  // neither add vertices nor break the chain, so the second polyline still joins the first.
  curves.append(testsupport::appendClosed(db, new AcDbLine(AcGePoint3d(5000, 5000, 0), AcGePoint3d(6000, 5000, 0))));
  curves.append(edge({{1000, 0, 0}, {1000, 800, 0}, {0, 800, 0}, {0, 0, 0}}, 50));
  queue(L"0\n");
  AcDbObjectIdArray made;
  ASSERT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), 5100);
  ASSERT_EQ(made.length(), 1);
  expectSection(readOuterCom(made[0]).section, {{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {0, 800, 0}});
}

TEST_F(OuterComTest, TheUserTurnsTheNewComponentAboutTheInsertionPoint) {
  AcDbObjectIdArray curves;
  curves.append(edge({{0, 0, 0}, {1000, 0, 0}}, 0));
  curves.append(edge({{1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}, {0, 0, 0}}, 50));
  queue(L"90\n");
  AcDbObjectIdArray made;
  ASSERT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), 5100);
  ASSERT_EQ(made.length(), 1);
  // A turn of 90 degrees counterclockwise about the origin takes (x,y) to (-y,x), so (1000,500)
  // becomes (-500,1000). The vertex order stays the same.
  expectSection(readOuterCom(made[0]).section, {{0, 0, 0}, {0, 1000, 0}, {-500, 1000, 0}, {-500, 0, 0}});

  // A cancelled turn leaves the component as drawn and says so in the result.
  curves.setLogicalLength(0);
  curves.append(edge({{0, 0, 0}, {1000, 0, 0}}, 0));
  curves.append(edge({{1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}, {0, 0, 0}}, 50));
  queue(L"*Cancel*\n");
  // Emptied so that the single id found below can only come from the cancelled call.
  made.setLogicalLength(0);
  // A negative result does not mean here that nothing was made: -5002 comes with a component in
  // the array, whereas -5001 leaves the array empty in these tests. A caller has to look at both.
  EXPECT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), -5002);
  ASSERT_EQ(made.length(), 1);
  expectSection(readOuterCom(made[0]).section, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}});
}

TEST_F(OuterComTest, NothingIsMadeWithoutACurrentComponentOrFromNoEdges) {
  AcDbObjectIdArray curves, made;
  curves.append(edge({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}}, 0));
  CVxComponentManager::Instance()->SetCurComID(-1);
  // Confirms that there really is no current component, so the refusal below is due to that and
  // not to the edges.
  ASSERT_EQ(CVxComponentManager::Instance()->GetCurComID(), -1);
  EXPECT_EQ(logic()->Comp_DrawOuterComFree(curves, AcGePoint3d(0, 0, 0), made), -5001);
  // Put back so that the empty edge array is the only reason left for the second refusal.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(balcony));
  EXPECT_EQ(logic()->Comp_DrawOuterComFree(AcDbObjectIdArray(), AcGePoint3d(0, 0, 0), made), -5001);
  EXPECT_EQ(made.length(), 0);
  EXPECT_EQ(outerComCount(), 0);
}

// --- Along a wall edge --------------------------------------------------------------

TEST_F(OuterComTest, PlacedAlongAWallEdgeItTakesTheDragsPositionAndDirection) {
  AcDbObjectId wall = testsupport::appendClosed(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
  // The cursor south of the wall puts the component north of it.
  queue(L"@sample 2000,-300\n2000,-300\n");
  AcDbObjectIdArray made;
  ASSERT_EQ(logic()->Comp_DrawOuterCom(wall, made), 5100);
  ASSERT_EQ(made.length(), 1);
  Made m = readOuterCom(made[0]);
  // The cursor at (2000,-300) is dropped square onto the wall line, giving (2000,0). The Y
  // direction then points away from the cursor, to (0,1).
  EXPECT_TRUE(m.insert.isEqualTo(AcGePoint3d(2000, 0, 0)));
  EXPECT_TRUE(m.vecY.isEqualTo(AcGeVector3d(0, 1, 0))) << m.vecY.x << "," << m.vecY.y;
  EXPECT_TRUE(m.vecX.isEqualTo(AcGeVector3d(1, 0, 0))) << m.vecX.x << "," << m.vecX.y;
  EXPECT_EQ(m.freedom, 0);
  EXPECT_EQ(m.name, CVxComponentManager::Instance()->GetComName(balcony));
  // The section stands on the wall line, north of it.
  double minY = 1e9, maxY = -1e9;
  // The drawn extent is checked as well as the vectors: the 1200 depth of the section has to run
  // from y = 0 to y = 1200, not to the cursor's side.
  for (const V& v : m.section) {
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  EXPECT_NEAR(minY, 0.0, 1e-6);
  EXPECT_NEAR(maxY, 1200.0, 1e-6);
}

// The drag gets one cursor position before it is cancelled, so something was already being
// dragged. Unlike a cancelled turn, this ends with -5001 and no component.
TEST_F(OuterComTest, AWallEdgeDragThatPlacesNothingMakesNothing) {
  AcDbObjectId wall = testsupport::appendClosed(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
  queue(L"@sample 2000,-300\n*Cancel*\n");
  AcDbObjectIdArray made;
  EXPECT_EQ(logic()->Comp_DrawOuterCom(wall, made), -5001);
  EXPECT_EQ(made.length(), 0);
  EXPECT_EQ(outerComCount(), 0);
}

// --- From the component's section ------------------------------------------------

TEST_F(OuterComTest, TheSectionsFlagsGiveTheProjectingEdges) {
  struct Case {
    const char* name;
    const wchar_t* flags;
    std::vector<double> widths;
  };
  // One flag per section edge: 2 gives the edge a width of 50, while 1, 0 or a missing flag gives
  // 0. The width is 50 although the component's lbhd is 100, unlike in the chains from drawn
  // edges.
  const Case cases[] = {
      {"1|2|0|2", L"1|2|0|2", {0, 50, 0, 50}},
      {"seeded 1|2|2|2", L"1|2|2|2", {0, 50, 50, 50}},
      {"fewer flags than vertices: plain edges", L"1|2", {0, 50, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setAttr(L"JMBian", c.flags);
    // BuildOuterCom hands back no id, so the growth of the count shows that each call made exactly
    // one component.
    int count = outerComCount();
    ASSERT_EQ(logic()->BuildOuterCom(AcGePoint3d(3000, 9000, 0), balcony), 5100);
    ASSERT_EQ(outerComCount(), count + 1);
  }
  // The last one made, read back: at the point, the section around it.
  AcDbObjectIdArray all;
  {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      all.append(id);
    }
    delete it;
    ms->close();
  }
  // Three entities in all means that model space holds the components and nothing left over from
  // building them. The loop below relies on the walk giving them in the order they were made, so
  // that all[i] belongs to cases[i].
  ASSERT_EQ(all.length(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Made m = readOuterCom(all[i]);
    EXPECT_TRUE(m.insert.isEqualTo(AcGePoint3d(3000, 9000, 0)));
    // The first corner of the 1500 x 1200 section lands on the given point: 3000 + 1500 = 4500 and
    // 9000 + 1200 = 10200. The diagonal is about 1921, so a label within the section passes the
    // distance check below, while one left near the origin would be thousands away.
    expectSection(m.section, {{3000, 9000, 0}, {4500, 9000, 0}, {4500, 10200, 0}, {3000, 10200, 0}});
    EXPECT_EQ(m.widths, cases[i].widths);
    EXPECT_EQ(m.freedom, 0);
    EXPECT_EQ(m.name, CVxComponentManager::Instance()->GetComName(balcony));
    // The label goes with the component, not left where the section was made.
    EXPECT_LT(m.label.distanceTo(m.insert), 2000.0);
  }
}

// Projecting edges alone are not enough: these flags have two 2s but no 1 to say which edge lies
// against the wall. The user is told, and nothing is made.
TEST_F(OuterComTest, FlagsWithoutAWallEdgeAreRefusedWithTheBox) {
  setAttr(L"JMBian", L"0|2|0|2");
  EXPECT_EQ(logic()->BuildOuterCom(AcGePoint3d(0, 0, 0), balcony), -5001);
  EXPECT_TRUE(tarvel::transcript().contains(L"请先指定靠墙边！"));
  EXPECT_EQ(outerComCount(), 0);
}

TEST_F(OuterComTest, ASectionThatIsNotExactlyOneIsLoggedAndMakesNothing) {
  setAttr(L"JM", L"0,0;1500");  // malformed: no section
  EXPECT_EQ(logic()->BuildOuterCom(AcGePoint3d(0, 0, 0), balcony), -5001);
  // The whole text is compared, so rewording the logged message means changing it here too.
  EXPECT_EQ(KwCls::oth::CErrLog::Instance()->Last(), CString(L"Something is error In CCompLogicTarvel::BuildOuterCom !"));
  EXPECT_EQ(outerComCount(), 0);
}

}  // namespace
