// Turning components around, sloping railings, outer-wall nodes and eaves by
// an elevation per vertex, and drains following a raft's top; with the
// commands that pick them.
#include "base/arxbase/KwFunEnt.h"
#include "derived/DerivedTestSupport.h"
#include "kernel/bg/BGOpr.h"

namespace {

using derivedtest::poly;
using derivedtest::samePoly;
using derivedtest::V;

class ChangeAndSlope : public derivedtest::DerivedTest {};

// Reversal shows in two ways: the apron and the eaves get their vertices in the opposite order,
// while the ramp has its mirror flag set. The railing and the strip go through the same call and
// must keep their order.
TEST_F(ChangeAndSlope, DirectionChangeTurnsTheKindsThatHaveADirectionAndLeavesTheRest) {
  const std::vector<V> line = {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}};
  const std::vector<V> reversed = {{3000, 2000, 0}, {3000, 0, 0}, {0, 0, 0}};
  AcDbObjectId apron = lineCom<CKwAcSS>(804, line);
  AcDbObjectId eaves = lineCom<CKwAcTY>(805, line);
  AcDbObjectId railing = lineCom<CKwAcRailing>(803, line);
  AcDbObjectId strip = lineCom<CKwAcHJD>(809, line);
  auto* ramp = new CKwAcPD(AcGePoint3d(8000, 0, 0));
  ASSERT_TRUE(ramp->SetComId(comOfType(807)));
  AcDbObjectId rampId = append(ramp);
  AcDbObjectId erased = lineCom<CKwAcPSG>(808, line);
  // The id stays in hand after the erase and goes first in the list, so a loop that stopped at an
  // entity it cannot use would leave the others unturned.
  ASSERT_EQ(KwFun::ent::Erase(erased, true), 1);

  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : {erased, apron, eaves, railing, strip, rampId}) ids.append(id);
  EXPECT_EQ(logic().Comp_ChangeDirection(ids), RTNORM);

  EXPECT_TRUE(samePoly(centOf(apron), reversed, false));
  EXPECT_TRUE(samePoly(centOf(eaves), reversed, false));
  EXPECT_TRUE(samePoly(centOf(railing), line, false));
  EXPECT_TRUE(samePoly(centOf(strip), line, false));
  CKwAcPD* pd = nullptr;
  ASSERT_EQ(acdbOpenObject(pd, rampId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(pd->IsMirror(), 1);
  pd->close();
}

TEST_F(ChangeAndSlope, TheDirectionCommandRepeatsUntilThePickEnds) {
  AcDbObjectId apron = lineCom<CKwAcSS>(804, {{0, 0, 0}, {3000, 0, 0}});
  AcDbObjectId drain = lineCom<CKwAcPSG>(808, {{0, 5000, 0}, {3000, 5000, 0}});
  // Each round takes a pick point and an empty line that ends the selection. With the queue used
  // up after the third round, the command has to return on its own.
  queue(L"1500,0\n\n"       // the apron
        L"1500,5000\n\n"    // then the drain
        L"1500,0\n\n");     // and the apron again: back as it was
  cmds().Cmd_ChangeDirection();
  // Two turns cancel out for the apron, while the single turn of the drain stays.
  EXPECT_TRUE(samePoly(centOf(apron), {{0, 0, 0}, {3000, 0, 0}}, false));
  EXPECT_TRUE(samePoly(centOf(drain), {{3000, 5000, 0}, {0, 5000, 0}}, false));
  EXPECT_EQ(leftInQueue(), 0u);
}

// One row per sloped kind: the member, the component type, the side the
// values go to and the arc refusal.
struct SlopeCase {
  const char* what;
  // Called on the object logic() returns, so one test body can drive each of the three slope
  // functions.
  int (CCompLogicTarvel::*slope)(const AcDbObjectId&);
  short comType;
  // Handed to nodes() to choose which elevations are read back; it has to match the side the slope
  // function writes, or the tests compare values that never change.
  bool bottom;
  const wchar_t* arcMessage;
};
class SlopeKinds : public ChangeAndSlope, public ::testing::WithParamInterface<SlopeCase> {
 protected:
  // Types without a case of their own are built as eaves, so a new row in the table needs a case
  // here too.
  AcDbObjectId make(const std::vector<V>& cent, bool closed) {
    switch (GetParam().comType) {
      case 803:
        return lineCom<CKwAcRailing>(803, cent, closed);
      case 811:
        return lineCom<CKwAcOuterWallNode>(811, cent, closed);
      default:
        return lineCom<CKwAcTY>(805, cent, closed);
    }
  }
  // The outer parentheses are required: a call binds tighter than .*, so without them the member
  // pointer itself would be called.
  int slope(const AcDbObjectId& id) { return (logic().*GetParam().slope)(id); }
};

// The start is not repeated at the end; tests close the square with the flag or add the fifth
// point themselves.
const std::vector<V> kSquare = {{0, 0, 0}, {4000, 0, 0}, {4000, 4000, 0}, {0, 4000, 0}};

TEST_P(SlopeKinds, AClosedLineAsksEachVertexAndTheEndPoint) {
  AcDbObjectId id = make(kSquare, true);
  const std::vector<double> before = nodes(id, GetParam().bottom);
  queue(L"100\n200\n300\n400\n500\n");
  EXPECT_EQ(slope(id), RTNORM);
  // A closed line holds one value more than it has vertices: 100 to 400 go to the corners and 500
  // to the end point, where the line comes back to its start.
  EXPECT_EQ(nodes(id, GetParam().bottom), (std::vector<double>{100, 200, 300, 400, 500}));
  EXPECT_EQ(count(L"设置第"), 4u);
  EXPECT_TRUE(said(L"设置第4点标高"));
  EXPECT_EQ(count(L"设置终点标高"), 1u);
  EXPECT_EQ(boxes(L"标高设置成功!"), 1u);
  // Guards against a pass by chance, had the defaults already been equal to the answers.
  EXPECT_NE(before, nodes(id, GetParam().bottom));
}

// A ring laid on a picked closed curve is an open line back to its start,
// which the entity keeps closed with its start a second time at its end (and
// next to its first vertex once it is turned around): it is asked as the
// closed ring it is, its four corners and then its end point once.
TEST_P(SlopeKinds, ARingBackToItsStartAsksItsCornersAndTheEndPointOnce) {
  std::vector<V> ring = kSquare;
  ring.push_back(kSquare.front());
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned around" : "as laid");
    // The closed flag is false here; the repeated point alone has to make the entity closed, as
    // the next line checks.
    AcDbObjectId id = make(ring, false);
    ASSERT_TRUE(centOf(id).closed());
    if (turned) {
      CKwAcLineEnt* ent = nullptr;
      ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
      EXPECT_EQ(ent->Reverse(), 1);
      // Must be closed before the slope call, which has to open the same entity for write itself.
      ent->close();
    }
    // Both rounds run in one test, so what the first one printed and showed would be added to the
    // counts of the second.
    tarvel::transcript().clear();
    tarvel::ui::clearMessageBoxLog();
    // Five answers fill six values, one for each of the five stored points and one for the end. As
    // laid, the repeated start is the fifth point and shares 500 with the end; turned around, it
    // is the second point and shares 100 with the first.
    queue(L"100\n200\n300\n400\n500\n");
    EXPECT_EQ(slope(id), RTNORM);
    EXPECT_EQ(count(L"设置第"), 4u);
    EXPECT_TRUE(said(L"设置第4点标高"));
    EXPECT_EQ(count(L"设置终点标高"), 1u);
    EXPECT_EQ(leftInQueue(), 0u);
    // The repeated start takes the value of the point it repeats.
    EXPECT_EQ(nodes(id, GetParam().bottom), turned ? (std::vector<double>{100, 100, 200, 300, 400, 500})
                                                   : (std::vector<double>{100, 200, 300, 400, 500, 500}));
    EXPECT_EQ(boxes(L"标高设置成功!"), 1u);
  }
}

TEST_P(SlopeKinds, AnOpenLineAsksEachVertexAndEnterKeepsTheDefault) {
  AcDbObjectId id = make(kSquare, false);
  // The first value stands for the default of the second vertex too, which relies on a new
  // component starting level.
  const double d = nodes(id, GetParam().bottom).front();
  // The empty second answer keeps d; the answers after it still go to the third and fourth
  // vertices.
  queue(L"100\n\n300\n400\n");
  EXPECT_EQ(slope(id), RTNORM);
  EXPECT_EQ(nodes(id, GetParam().bottom), (std::vector<double>{100, d, 300, 400}));
  EXPECT_FALSE(said(L"设置终点标高"));
}

TEST_P(SlopeKinds, ACancelAtAnyPromptChangesNothing) {
  // At the third vertex, and at the end point of a closed line.
  for (const wchar_t* answers : {L"100\n200\n*Cancel*\n", L"100\n200\n300\n400\n*Cancel*\n"}) {
    SCOPED_TRACE(tarvel::toUtf8(answers));
    AcDbObjectId id = make(kSquare, true);
    const std::vector<double> before = nodes(id, GetParam().bottom);
    tarvel::ui::clearMessageBoxLog();
    queue(answers);
    EXPECT_EQ(slope(id), RTCAN);
    // Values answered before the cancel must not reach the entity, so nothing may be stored until
    // the last prompt has its answer.
    EXPECT_EQ(nodes(id, GetParam().bottom), before);
    EXPECT_EQ(boxes(L"标高设置成功!"), 0u);
  }
}

TEST_P(SlopeKinds, ArcsAndOtherKindsAreRefused) {
  // The bulge of 0.5 makes the first segment an arc; the second one is straight.
  AcDbObjectId arc = make({{0, 0, 0.5}, {4000, 0, 0}, {4000, 4000, 0}}, false);
  const std::vector<double> before = nodes(arc, GetParam().bottom);
  queue(L"100\n200\n300\n");
  EXPECT_EQ(slope(arc), RTERROR);
  EXPECT_EQ(boxes(GetParam().arcMessage), 1u);
  EXPECT_EQ(nodes(arc, GetParam().bottom), before);
  // All three answers are still queued, which shows that the refusal comes before the first
  // prompt.
  EXPECT_EQ(leftInQueue(), 3u);

  // An entity of another kind and a null id are refused just as early, without using up an answer.
  AcDbObjectId apron = lineCom<CKwAcSS>(804, {{0, 0, 0}, {1000, 0, 0}});
  EXPECT_EQ(slope(apron), RTERROR);
  EXPECT_EQ(slope(AcDbObjectId()), RTERROR);
  EXPECT_EQ(leftInQueue(), 3u);
}

// The instances are named by component type because GoogleTest allows no spaces or hyphens in a
// test name, which rules out the text in what. The types must stay distinct, since duplicate names
// are rejected.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlopeKinds,
    ::testing::Values(SlopeCase{"railing", &CCompLogicTarvel::Comp_RailingBX, 803, true, L"不支持带圆弧的栏杆变斜功能!"},
                      SlopeCase{"outer-wall node", &CCompLogicTarvel::Comp_OuterWallNodeBX, 811, false,
                                L"不支持带圆弧的外墙节点变斜功能!"},
                      SlopeCase{"eaves", &CCompLogicTarvel::Comp_TiaoYanBX, 805, true, L"不支持带圆弧的挑檐变斜功能!"}),
    [](const ::testing::TestParamInfo<SlopeCase>& info) { return std::to_string(info.param.comType); });

TEST_F(ChangeAndSlope, AComponentWithoutComponentIdIsRefused) {
  // Built by hand instead of through lineCom, so that SetComId is never called. Without a
  // component there is no default elevation to offer, and the call ends before it prompts.
  auto* railing = new CKwAcRailing();
  ASSERT_TRUE(railing->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}})));
  AcDbObjectId id = append(railing);
  queue(L"100\n200\n");
  EXPECT_EQ(logic().Comp_RailingBX(id), RTERROR);
  EXPECT_EQ(boxes(L"获取默认标高失败!"), 1u);
  EXPECT_EQ(leftInQueue(), 2u);
}

TEST_F(ChangeAndSlope, TheSlopeCommandEndsWhenTheLogicRefuses) {
  AcDbObjectId plain = lineCom<CKwAcRailing>(803, {{0, 0, 0}, {3000, 0, 0}});
  // Only the first segment is an arc; the pick at 3000,6500 lands on the straight one, so the
  // refusal depends on the whole line and not on the picked segment.
  lineCom<CKwAcRailing>(803, {{0, 5000, 0.5}, {3000, 5000, 0}, {3000, 8000, 0}});
  queue(L"1500,0\n10\n20\n"  // the plain railing, sloped
        L"3000,6500\n"       // the one with an arc: refused, the command ends
        L"1500,0\n");        // never asked for
  EXPECT_EQ(cmds().Cmd_SlopeRailing(), RTERROR);
  EXPECT_EQ(nodes(plain, true), (std::vector<double>{10, 20}));
  EXPECT_EQ(boxes(L"不支持带圆弧的栏杆变斜功能!"), 1u);
  // The last pick is left over: an error from the logic ends the loop, where a success would have
  // asked for the next railing.
  EXPECT_EQ(leftInQueue(), 1u);
}

class DrainsOnRaft : public ChangeAndSlope {
 protected:
  // EXPECT_TRUE is used because ASSERT_TRUE returns without a value and does not compile in a
  // function that returns an id.
  AcDbObjectId raft(double top) {
    auto* r = new CKwAcMtjc();
    EXPECT_TRUE(r->SetBound(testsupport::rect(-1000, -1000, 5000, 3000)));
    r->SetBGMode(OdBGData::kDingBG);
    r->SetDingBG(top);
    return append(r);
  }
};

TEST_F(DrainsOnRaft, DrainsTakeTheRaftTopOnlyWithThreeRaftPoints) {
  AcDbObjectId drain = lineCom<CKwAcPSG>(808, {{0, 0, 0}, {3000, 0, 0}});
  AcDbObjectId raftId = raft(800);
  const std::vector<double> before = nodes(drain, false);
  AcDbObjectIdArray drains;
  drains.append(drain);
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 800));
  pts.append(AcGePoint3d(1000, 0, 800));
  // Two points do not fix a plane, so the call must leave the drain as it was.
  logic().Comp_PSGSMJDTG(drains, raftId, 2, pts);
  EXPECT_EQ(nodes(drain, false), before);
  pts.append(AcGePoint3d(0, 1000, 800));
  logic().Comp_PSGSMJDTG(drains, raftId, 2, pts);
  // The third point is off the line through the first two, and all three lie at 800, so both ends
  // of the drain get 800.
  EXPECT_EQ(nodes(drain, false), (std::vector<double>{800, 800}));
}

TEST_F(DrainsOnRaft, TheCommandRaisesPickedDrainsAndACancelledPickChangesNothing) {
  AcDbObjectId drain = lineCom<CKwAcPSG>(808, {{0, 0, 0}, {3000, 0, 0}});
  raft(600);
  const std::vector<double> before = nodes(drain, false);
  // The window encloses the drain, which runs from 0 to 3000, but not the larger raft. The empty
  // line ends that selection, and the cancel answers the raft pick.
  queue(L"W -100,-500 3100,500\n\n*Cancel*\n");
  cmds().Cmd_RaisePSGWithMtjcTop();
  EXPECT_EQ(nodes(drain, false), before);

  // Same window, but now 5000,0 picks the raft on its right edge, away from the drain.
  queue(L"W -100,-500 3100,500\n\n5000,0\n");
  cmds().Cmd_RaisePSGWithMtjcTop();
  EXPECT_EQ(nodes(drain, false), (std::vector<double>{600, 600}));
}

}  // namespace
