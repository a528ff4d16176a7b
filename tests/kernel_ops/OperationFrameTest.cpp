// The operation framework: bases and kind-of tests, the registries, the
// defaults of the slots, the elevation slots, and the other modules'
// operations.
#include <cmath>
#include <functional>

#include "OpsTestSupport.h"
#include "base/arxbase/KwFunEnt.h"
#include "kernel/bg/EntBG.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "project/ProjectVar.h"
#include "siblings/SiblingOps.h"

using namespace opstest;

namespace {

// --- Bases -------------------------------------------------------------------------

TEST(OperationBases, KindOfTestsFollowTheShapes) {
  // The plain and custom version of each shape stand side by side because both must give the same
  // answers to the shape tests. A custom operation that lost its shape base would show up as a
  // false flag in its own row.
  CDotTypeOpBase dot;
  CLineTypeOpBase line;
  CAreaTypeOpBase area;
  CCusDotTypeOpBase cusDot;
  CCusLinetypeOpBase cusLine;
  CCusAreatypeOpBase cusArea;
  struct Case {
    const char* what;
    CGjOp* op;
    bool isDot, isLine, isArea;
  };
  const Case cases[] = {
      {"dot", &dot, true, false, false},          {"line", &line, false, true, false},
      {"area", &area, false, false, true},        {"custom dot", &cusDot, true, false, false},
      {"custom line", &cusLine, false, true, false}, {"custom area", &cusArea, false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.op->IsKindOf(RUNTIME_CLASS(CGjOp))) << c.what;
    EXPECT_TRUE(c.op->IsKindOf(RUNTIME_CLASS(CObject))) << c.what;
    // IsKindOf answers with an integer, so the comparison with 0 makes it a bool that can be
    // matched with the table. All three flags are checked for every operation, which also catches
    // one that claims two shapes at once.
    EXPECT_EQ(c.op->IsKindOf(RUNTIME_CLASS(CDotTypeOpBase)) != 0, c.isDot) << c.what;
    EXPECT_EQ(c.op->IsKindOf(RUNTIME_CLASS(CLineTypeOpBase)) != 0, c.isLine) << c.what;
    EXPECT_EQ(c.op->IsKindOf(RUNTIME_CLASS(CAreaTypeOpBase)) != 0, c.isArea) << c.what;
  }
  EXPECT_TRUE(cusArea.IsKindOf(RUNTIME_CLASS(CCusAreatypeOpBase)));
  // Kinship runs one way: a custom area is an area, but a plain area is not a custom one.
  EXPECT_FALSE(area.IsKindOf(RUNTIME_CLASS(CCusAreatypeOpBase)));
  // Going through CGjOp* first makes the dynamic_cast a run-time question, as for a caller who
  // holds only the base pointer. The custom line also has CGjPlOPBase among its bases, the plain
  // line does not.
  EXPECT_NE(dynamic_cast<CGjPlOPBase*>(static_cast<CGjOp*>(&cusLine)), nullptr);
  EXPECT_EQ(dynamic_cast<CGjPlOPBase*>(static_cast<CGjOp*>(&line)), nullptr);
}

// --- Registries ------------------------------------------------------------------------

TEST(OperationRegistry, RegisterLookUpAndUnregister) {
  // The registry hands back the very pointers it was given, and these operations live on the
  // stack. They must be out of the registry before the test returns, or later look-ups would reach
  // dead objects.
  CCusAreatypeOpBase a, b;
  const int kType = 8101;
  CGjOp* got = nullptr;
  int type = -1;
  EXPECT_FALSE(CRegistOpSingle::GetMe(kType, got));
  EXPECT_FALSE(CRegistOpSingle::GetOpType(&a, type));
  // A failed look-up leaves its output alone, so -1 must survive.
  EXPECT_EQ(type, -1);

  // One registration answers in both directions: from type to operation through GetMe, and from
  // operation to type through GetOpType.
  CRegistOpSingle::RegistMe(kType, &a);
  EXPECT_TRUE(CRegistOpSingle::GetMe(kType, got));
  EXPECT_EQ(got, &a);
  EXPECT_TRUE(CRegistOpSingle::GetOpType(&a, type));
  EXPECT_EQ(type, kType);

  // Another object under the same type replaces the first.
  CRegistOpSingle::RegistMe(kType, &b);
  CRegistOpSingle::GetMe(kType, got);
  EXPECT_EQ(got, &b);
  // The replaced object must vanish from the reverse look-up too, otherwise two operations would
  // claim type 8101.
  EXPECT_FALSE(CRegistOpSingle::GetOpType(&a, type));

  // Unregistering a null op, or an object that is not the registered one, changes nothing.
  CRegistOpSingle::UnRegistMe(kType, nullptr);
  // Unregistering needs the type and the object to match. An operation that was replaced earlier
  // can therefore unregister late without removing its successor.
  CRegistOpSingle::UnRegistMe(kType, &a);
  EXPECT_TRUE(CRegistOpSingle::GetMe(kType, got));
  CRegistOpSingle::UnRegistMe(kType, &b);
  // Setting a known pointer first tells "left as it was" apart from "set to null" when the look-up
  // fails.
  got = &a;
  EXPECT_FALSE(CRegistOpSingle::GetMe(kType, got));
  EXPECT_EQ(got, &a);
  // Registering null leaves the type without an operation: the look-up fails instead of succeeding
  // with a null pointer.
  CRegistOpSingle::RegistMe(kType, nullptr);
  EXPECT_FALSE(CRegistOpSingle::GetMe(kType, got));
}

TEST(OperationRegistry, CommandListKeepsRegistrationOrderOnce) {
  CCusLinetypeOpBase a, b;
  // The list is shared by the whole process and may already hold other operations, so the checks
  // work relative to what was there before.
  std::vector<CGjOp*> before;
  CRegisterForCmd::GetAllSingleForCmd(before);
  CRegisterForCmd::RegistForDeletCmd(&a);
  CRegisterForCmd::RegistForDeletCmd(&b);
  // Registering an operation a second time neither adds an entry nor moves the first one. After a,
  // b, a and null the list has grown by two, with a still ahead of b.
  CRegisterForCmd::RegistForDeletCmd(&a);
  CRegisterForCmd::RegistForDeletCmd(nullptr);
  std::vector<CGjOp*> all;
  CRegisterForCmd::GetAllSingleForCmd(all);
  ASSERT_EQ(all.size(), before.size() + 2);
  EXPECT_EQ(all[before.size()], &a);
  EXPECT_EQ(all[before.size() + 1], &b);
  CRegisterForCmd::UnRegistForDeleteCmd(nullptr);
  // Both operations are locals, so they have to leave the shared list here. The last check
  // confirms that it is back to its starting content.
  CRegisterForCmd::UnRegistForDeleteCmd(&a);
  CRegisterForCmd::UnRegistForDeleteCmd(&b);
  // Emptying the vector keeps the comparison valid whether the call appends to its output or
  // replaces it.
  all.clear();
  CRegisterForCmd::GetAllSingleForCmd(all);
  EXPECT_EQ(all, before);
}

// --- The other modules' operations ----------------------------------------------------

class SiblingOpsTest : public DrawingTest {};

// Builds one entity for each of five types plus a plain line, then asks every operation about all
// six. Checking the foreign entities as well is what proves that no operation claims too much.
TEST_F(SiblingOpsTest, EachTypeClaimsItsClassOnly) {
  AcDbObjectId wall = append(new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 240));
  AcDbObjectId column = append(new CKwAcPole(AcGePoint3d(0, 0, 0), 400, 400));
  AcDbObjectId footing = areaEnt<CKwAcDuJi>(rect(0, 0, 10, 10));
  AcDbObjectId raft = areaEnt<CKwAcMtjc>(rect(0, 0, 10, 10));
  auto* beamEnt = new CKwAcLiangZZ;
  // The centre line is set while the entity is still outside the drawing. Appending closes it, so
  // the pointer should not be used afterwards.
  beamEnt->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}}));
  AcDbObjectId beam = append(beamEnt);
  AcDbObjectId plain = line(0, 0, 1, 1);
  const std::vector<AcDbObjectId> all = {wall, column, footing, raft, beam, plain};
  struct Case {
    int type;
    AcDbObjectId own;
    const CRuntimeClass* shape;
  };
  // The group row has a null id as its own entity. No id in the list equals null, so the loop
  // expects the group operation to claim nothing and its listing to be empty.
  const Case cases[] = {
      {CRegistOpSingle::OP_WALL, wall, RUNTIME_CLASS(CLineTypeOpBase)},
      {CRegistOpSingle::OP_COLUMN, column, RUNTIME_CLASS(CDotTypeOpBase)},
      {CRegistOpSingle::OP_FOOTING, footing, RUNTIME_CLASS(CAreaTypeOpBase)},
      {CRegistOpSingle::OP_RAFT, raft, RUNTIME_CLASS(CAreaTypeOpBase)},
      {CRegistOpSingle::OP_BEAM, beam, RUNTIME_CLASS(CLineTypeOpBase)},
      {CRegistOpSingle::OP_GROUP, AcDbObjectId::kNull, RUNTIME_CLASS(CGjOp)},
  };
  for (const Case& c : cases) {
    CGjOp* op = nullptr;
    // This has to be an ASSERT, since op is dereferenced below and stays null when the look-up
    // fails.
    ASSERT_TRUE(CRegistOpSingle::GetMe(c.type, op)) << c.type;
    EXPECT_EQ(op, tarvel::siblings::SiblingOperation(c.type));
    EXPECT_TRUE(op->IsKindOf(c.shape)) << c.type;
    for (const AcDbObjectId& id : all) EXPECT_EQ(op->IsOwnEnt(id) != 0, id == c.own) << c.type;
    // Listing by type must agree with IsOwnEnt: exactly the entity of this row, or nothing for the
    // group.
    AcDbObjectIdArray found;
    VxPubFun::GetObjsOfKey(db_, c.type, found);
    EXPECT_EQ(list(found), c.own.isNull() ? std::vector<AcDbObjectId>{} : std::vector<AcDbObjectId>{c.own})
        << c.type;
    EXPECT_EQ(op->IsOwnComType(804), 0);
    std::vector<CGjOp*> listed;
    CRegisterForCmd::GetAllSingleForCmd(listed);
    // Each of these operations must also be in the command list, which is kept apart from the
    // registry by type.
    EXPECT_NE(std::find(listed.begin(), listed.end(), op), listed.end()) << c.type;
  }
  // A type without a sibling operation yields null, so callers have to check the result.
  EXPECT_EQ(tarvel::siblings::SiblingOperation(33), nullptr);
}

// Takes all sibling operations out and puts them back. The second half is needed for more than its
// own checks, because the registry outlives the test and other tests look these operations up.
TEST_F(SiblingOpsTest, UnregisterAndRegisterAgain) {
  CGjOp* raftOp = tarvel::siblings::SiblingOperation(CRegistOpSingle::OP_RAFT);
  tarvel::siblings::UnregisterSiblingOperations();
  CGjOp* got = nullptr;
  EXPECT_FALSE(CRegistOpSingle::GetMe(CRegistOpSingle::OP_RAFT, got));
  tarvel::siblings::RegisterSiblingOperations();
  // The second call is deliberate: registering twice must not list an operation twice, which the
  // count of 1 verifies.
  tarvel::siblings::RegisterSiblingOperations();
  EXPECT_TRUE(CRegistOpSingle::GetMe(CRegistOpSingle::OP_RAFT, got));
  // The same object comes back, so unregistering only removes the entry and pointers to the
  // operation obtained earlier still match.
  EXPECT_EQ(got, raftOp);
  std::vector<CGjOp*> listed;
  CRegisterForCmd::GetAllSingleForCmd(listed);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), raftOp), 1);
}

TEST_F(SiblingOpsTest, RaftElevationIsThreePointsOfItsTop) {
  auto* raftEnt = new CKwAcMtjc;
  raftEnt->SetBound(rect(100, 200, 5100, 3200));
  raftEnt->SetDingBG(-1500.0);
  AcDbObjectId raft = append(raftEnt);
  // SiblingOperation returns the general base, while the elevation slot that fills a point array
  // is called through the area shape. A null result here would mean a missing operation or one of
  // the wrong shape.
  auto* op = dynamic_cast<CAreaTypeOpBase*>(tarvel::siblings::SiblingOperation(CRegistOpSingle::OP_RAFT));
  ASSERT_NE(op, nullptr);
  int mode = -1;
  AcGePoint3dArray pts;
  ASSERT_TRUE(op->GetBG(raft, mode, pts));
  EXPECT_EQ(mode, 0);
  ASSERT_EQ(pts.length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(pts[i].z, -1500.0) << i;
  // Equal heights alone do not prove a usable plane, since three points in a row would pass too.
  // The length of the cross product is twice the area of the triangle, so collinear or repeated
  // points give 0.
  EXPECT_GT((pts[1] - pts[0]).crossProduct(pts[2] - pts[0]).length(), 1.0);  // they span a plane
}

// --- Slot defaults ------------------------------------------------------------------------

// An operation for aprons, with nothing overridden but ownership.
class ApronOp : public CCusLinetypeOpBase {
 public:
  int IsOwnEnt(const AcDbObjectId& id) override { return KwFun::ent::IsKindOf(id, CKwAcSS::desc()); }
};

// The operation is called directly and never registered, so these tests exercise the inherited
// slots without touching the shared registries.
class SlotDefaultsTest : public DrawingTest {
 protected:
  // The centre line has two legs and three nodes. The elevation tests rely on that count when they
  // pass one, two or three values.
  AcDbObjectId apron() { return lineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}})); }
  ApronOp op_;
};

TEST_F(SlotDefaultsTest, SlotsOnlyAKindCanAnswerAreNotHandled) {
  AcDbObjectId id = apron();
  CString s1 = L"1", s2 = L"2", s3 = L"3", s4 = L"4", size = L"size";
  AcDbObjectIdArray ids, none;
  AcDbObjectId newId;
  // The address only has to be non-null and is not meant to be read as a filter. It lets the null
  // check after the loop prove that GetEntFilter cleared the pointer.
  resbuf* filter = reinterpret_cast<resbuf*>(&op_);
  // ApronOp overrides IsOwnEnt, so the default of that slot can only be seen on a plain CGjOp.
  CGjOp bare;
  // The lambdas capture by reference and share their output variables. Whatever a slot writes
  // stays there until the loop ends, so one set of checks afterwards covers all of them.
  const std::pair<const char*, std::function<int()>> cases[] = {
      {"IsOwnEnt", [&] { return bare.IsOwnEnt(id); }},
      {"IsOwnComType", [&] { return bare.IsOwnComType(804); }},
      {"GetEntFilter", [&] { return bare.GetEntFilter(filter); }},
      {"GetSubId", [&] { return op_.GetSubId(id, ids); }},
      {"UpdateByGjFlex", [&] { return op_.UpdateByGjFlex(id); }},
      {"CreateEntImp", [&] { return op_.CreateEntImp(1, newId); }},
      {"CreateComImp", [&] { return op_.CreateComImp(1, newId); }},
      {"CreateComImpForMulte", [&] { return op_.CreateComImpForMulte(1, ids); }},
      {"UpDateGeoFromRelativeImp", [&] { return op_.UpDateGeoFromRelativeImp(id); }},
      {"GetTipInfoImp", [&] { return op_.GetTipInfoImp(id, s1, s2, s3, s4); }},
      {"GetSizeInfoImp", [&] { return op_.GetSizeInfoImp(id, size); }},
      {"CopyFormatImp", [&] { return op_.CopyFormatImp(none, id); }},
      {"GetAttachObjsImp", [&] { return op_.GetAttachObjsImp(id, ids); }},
      {"DoSbtgImp", [&] { return op_.DoSbtgImp(none); }},
      {"NeedZoomForHightLight", [&] { return op_.NeedZoomForHightLight(); }},
      {"GetComId of another kind", [&] {
         int c = 0;
         return op_.GetComId(line(0, 0, 1, 1), c);
       }},
  };
  for (const auto& [what, fn] : cases) EXPECT_EQ(fn(), 0) << what;
  EXPECT_EQ(filter, nullptr);
  // One comparison covers five strings: had any slot changed its text, the joined result would
  // differ from "1234size".
  EXPECT_EQ(s1 + s2 + s3 + s4 + size, CString(L"1234size"));
  // Several slots received this same list, and none of them may have added to it.
  EXPECT_EQ(ids.length(), 0);
  // Nothing to import, nothing to do after copying a floor.
  EXPECT_EQ(op_.UpdateXDataToEnt(id), 1);
  EXPECT_EQ(op_.AfterCopyFloorImp(none), 1);
}

TEST_F(SlotDefaultsTest, ComponentIdNameAndUpdates) {
  AcDbObjectId id = apron();
  int comId = -5;
  EXPECT_TRUE(op_.GetComId(id, comId));
  EXPECT_EQ(comId, comOfType(804));
  EXPECT_FALSE(op_.SetComId(id, comOfType(808)));  // an apron takes no drain component
  // A plain line is refused even with a component that suits an apron.
  EXPECT_FALSE(op_.SetComId(line(0, 0, 1, 1), comOfType(804)));

  CString name = L"unchanged";
  // An unknown component id fails and must keep the text passed in, so a caller may preset a
  // fallback name.
  EXPECT_FALSE(op_.GetGjNameByComId(id, 987654, 0, name));
  EXPECT_EQ(name, CString(L"unchanged"));
  EXPECT_TRUE(op_.GetGjNameByComId(id, comId, 1, name));
  EXPECT_EQ(name, CVxComponentManager::Instance()->GetComName(comId));

  // The update writes the component's name into the entity itself. That is why the entity is
  // opened next and compared with the name fetched above.
  EXPECT_TRUE(op_.UpDataForName(id));
  CKwAcSS* ss = nullptr;
  ASSERT_EQ(acdbOpenObject(ss, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ss->GetName(), name);
  // The entity has to be closed before the updates below work on it, and the fixture tolerates no
  // object left open.
  ss->close();
  EXPECT_TRUE(op_.UpDateFromDbImp(id, 0));
  EXPECT_TRUE(op_.UpDateFromDbImp(ids({id, id}), 0));
  // One foreign entity makes the whole call fail, while a repeated id or an empty list counts as
  // success.
  EXPECT_FALSE(op_.UpDateFromDbImp(ids({id, line(0, 0, 1, 1)}), 0));
  EXPECT_TRUE(op_.UpDateFromDbImp(AcDbObjectIdArray(), 0));
  double dflt = 0.0;
  EXPECT_TRUE(op_.GetDefaultHeight(id, dflt));
  EXPECT_DOUBLE_EQ(dflt, CProjectGdtz::GetDefaultBG(comId));
}

TEST_F(SlotDefaultsTest, ListsValidityAndErasing) {
  AcDbObjectId a = apron(), b = apron(), c = line(0, 0, 1, 1), gone = apron();
  // The id of an erased entity is not null, so it gets past a mere null test. The lists below use
  // it for that reason.
  erase(gone);
  // Nulls are dropped and the first occurrence decides the place: a, null, b, a, c, b becomes a,
  // b, c. The plain line c stays, so this slot does not filter by ownership.
  AcDbObjectIdArray list1 = ids({a, AcDbObjectId::kNull, b, a, c, b});
  EXPECT_TRUE(op_.UniqueArrImp(list1));
  EXPECT_EQ(list(list1), (std::vector<AcDbObjectId>{a, b, c}));

  // The output already holds c, a line that the operation does not own. The result c, a, b
  // therefore shows that the valid ids are appended behind the old content, not that c passed the
  // test.
  AcDbObjectIdArray valid = ids({c});
  EXPECT_TRUE(op_.ValideOperateImp(ids({c, a, gone, b}), valid));
  EXPECT_EQ(list(valid), (std::vector<AcDbObjectId>{c, a, b}));
  // With only a foreign and an erased entity there is nothing to work on, and the call reports
  // failure.
  EXPECT_FALSE(op_.ValideOperateImp(ids({c, gone}), valid));

  EXPECT_TRUE(op_.EraseImp(ids({a, b})));
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
}

TEST_F(SlotDefaultsTest, GeometryEdits) {
  // A plain polyline is used on purpose: the editing slots work on entities that the operation
  // does not own.
  AcDbObjectId id = polyline(rect(0, 0, 100, 50));
  // Moving and mirroring.
  EXPECT_TRUE(op_.MoveEntImp(ids({id}), AcGeVector3d(10, 20, 0)));
  EXPECT_TRUE(op_.MirrorEntImp(id, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));  // about the y axis
  // The two points differ only in z, so in plan they give no mirror axis. The call must fail, and
  // the position checked below must be untouched by it.
  EXPECT_FALSE(op_.MirrorEntImp(id, AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 7)));
  AcDbPolyline moved;
  ASSERT_TRUE(VxPubFun::GetBound(id, moved));
  AcGePoint3d p0;
  moved.getPointAt(0, p0);
  // The first corner goes from (0, 0) to (10, 20) by the move, and mirroring about the y axis then
  // flips x only, giving (-10, 20).
  EXPECT_NEAR(p0.x, -10.0, 1e-9);
  EXPECT_NEAR(p0.y, 20.0, 1e-9);

  // The edge nearest a click, counted along the outline.
  struct Click {
    AcGePoint3d at;
    int edge;
  };
  AcDbObjectId box = polyline(rect(0, 0, 100, 50));
  // Edge 0 is the bottom, 1 the right, 2 the top and 3 the left side. Clicks need not touch the
  // outline: (104, 25) lies 4 outside the right side, (50, 49) lies 1 inside the top.
  for (const Click& c : {Click{{50, -3, 0}, 0}, Click{{104, 25, 0}, 1}, Click{{50, 49, 0}, 2}, Click{{-1, 10, 0}, 3}}) {
    int edge = -1;
    EXPECT_TRUE(op_.GetClickEdgeImp(box, c.at, edge));
    EXPECT_EQ(edge, c.edge) << c.at.x << "," << c.at.y;
  }
  int edge = 7;
  // A line has no outline with edges to count, so the call fails and the 7 stays.
  EXPECT_FALSE(op_.GetClickEdgeImp(line(0, 0, 1, 1), AcGePoint3d(0, 0, 0), edge));
  EXPECT_EQ(edge, 7);

  // Copies, highlighting and the class test.
  AcDbObjectId copy;
  EXPECT_TRUE(op_.CloneImp(box, copy));
  EXPECT_NE(copy, box);
  EXPECT_TRUE(op_.IsSameRealizeType(box, copy));
  // The comparison goes by class: a polyline matches its own copy but not an apron.
  EXPECT_FALSE(op_.IsSameRealizeType(box, apron()));
  EXPECT_TRUE(op_.HighLightImp(copy));
  EXPECT_TRUE(KwFun::ent::IsHighLighted(copy));
  EXPECT_TRUE(op_.UnHighLightImp(copy));
  EXPECT_FALSE(KwFun::ent::IsHighLighted(copy));
  EXPECT_TRUE(op_.IsCustomEntity(apron()));
  EXPECT_FALSE(op_.IsCustomEntity(copy));
}

// --- Elevation slots --------------------------------------------------------------------

TEST_F(SlotDefaultsTest, LineElevationsPerNode) {
  AcDbObjectId id = apron();  // three nodes
  int mode = -1;
  AcGeDoubleArray values;
  // An apron whose elevations were never set still answers one value for each node, in mode 0.
  ASSERT_TRUE(op_.GetBG(id, mode, values));
  EXPECT_EQ(mode, 0);
  ASSERT_EQ(values.length(), 3);

  AcGeDoubleArray sloped;
  for (double v : {-300.0, -350.0, -400.0}) sloped.append(v);
  // Mode 1 takes one value per node, here falling by 50 from node to node, and must return exactly
  // what was stored.
  ASSERT_TRUE(op_.SetBG(id, 1, sloped));
  ASSERT_TRUE(op_.GetBG(id, mode, values));
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(values, sloped);

  // The other side keeps the component's thickness from the main one.
  CEntBG data;
  // The thickness is read from the entity's own elevation data, so the test does not depend on a
  // fixed number.
  ASSERT_TRUE(data.GetDataFrom(id));
  AcGeDoubleArray other;
  ASSERT_TRUE(op_.GetBGOther(id, mode, other));
  ASSERT_EQ(other.length(), 3);
  // The absolute difference is compared because the other side may lie above or below the main
  // one.
  EXPECT_NEAR(std::fabs(other[2] - values[2]), data.GetThickness(), 1e-9);

  // One value sets every node; a wrong count or no value changes nothing.
  AcGeDoubleArray one;
  one.append(-500.0);
  ASSERT_TRUE(op_.SetBG(id, 0, one));
  op_.GetBG(id, mode, values);
  EXPECT_EQ(mode, 0);
  // The middle node is checked since a single value must reach all three nodes, not just the
  // first.
  EXPECT_DOUBLE_EQ(values[1], -500.0);
  AcGeDoubleArray two;
  two.append(1.0);
  two.append(2.0);
  // Two values fit neither rule for an apron of three nodes: one value for all, or one for each.
  EXPECT_FALSE(op_.SetBG(id, 1, two));
  EXPECT_FALSE(op_.SetBG(id, 0, AcGeDoubleArray()));
  op_.GetBG(id, mode, values);
  EXPECT_DOUBLE_EQ(values[0], -500.0);

  // With the list emptied, any value written by the failing call would show.
  values.removeAll();
  EXPECT_FALSE(op_.GetBG(line(0, 0, 1, 1), mode, values));
  EXPECT_EQ(values.length(), 0);

  // Back to the default.
  EXPECT_TRUE(op_.SetUseDefaultBG(id));
  // The data object still holds what it read before the reset, so it must be loaded again before
  // asking for the default.
  EXPECT_TRUE(data.GetDataFrom(id));
  EXPECT_TRUE(data.IsDefault());
}

TEST_F(SlotDefaultsTest, DotElevationsAndTheSameElevationTest) {
  CCusDotTypeOpBase dot;
  AcDbObjectId ramp = dotEnt<CKwAcPD>(AcGePoint3d(0, 0, 0), 807);
  AcDbObjectId ramp2 = dotEnt<CKwAcPD>(AcGePoint3d(5000, 0, 0), 807);
  // Two new ramps of the same component start at the same elevation; their distance of 5000 plays
  // no part.
  EXPECT_TRUE(dot.IsSameBG(ramp, ramp2));
  ASSERT_TRUE(dot.SetBG(ramp, 1200.0));
  double v = 0.0;
  ASSERT_TRUE(dot.GetBG(ramp, v));
  EXPECT_DOUBLE_EQ(v, 1200.0);
  double other = 0.0;
  ASSERT_TRUE(dot.GetBGOther(ramp, other));
  CEntBG data;
  ASSERT_TRUE(data.GetDataFrom(ramp));
  EXPECT_NEAR(std::fabs(other - v), data.GetThickness(), 1e-9);
  // Only the first ramp was changed so far, so the two must differ now.
  EXPECT_FALSE(dot.IsSameBG(ramp, ramp2));
  // 1200.0 and 1200.4 count as the same elevation, so the test is not one of exact equality.
  ASSERT_TRUE(dot.SetBG(ramp2, 1200.4));  // within a millimetre
  EXPECT_TRUE(dot.IsSameBG(ramp, ramp2));
  // An entity without elevation data is never at the same elevation, and reading its elevation
  // fails without touching v.
  EXPECT_FALSE(dot.IsSameBG(ramp, line(0, 0, 1, 1)));
  v = 42.0;
  EXPECT_FALSE(dot.GetBG(line(0, 0, 1, 1), v));
  EXPECT_EQ(v, 42.0);
}

TEST_F(SlotDefaultsTest, AreaElevationSetsALevelTop) {
  CCusAreatypeOpBase areaOp;
  AcDbObjectId canopy = areaEnt<CKwAcYtypzs>(rect(0, 0, 3000, 1200), 815);
  AcGePoint3dArray pts;
  // The first point decides the height. The second asks for 900, yet all points read back lie at
  // 1800, and the mode is 0 although 1 was passed.
  pts.append(AcGePoint3d(10, 20, 1800));
  pts.append(AcGePoint3d(0, 0, 900));
  ASSERT_TRUE(areaOp.SetBG(canopy, 1, pts));
  int mode = -1;
  AcGePoint3dArray got;
  ASSERT_TRUE(areaOp.GetBG(canopy, mode, got));
  EXPECT_EQ(mode, 0);
  // Reading yields three points, enough for a plane, even though two were passed in.
  ASSERT_EQ(got.length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(got[i].z, 1800.0);
  // Without a point there is no height to take, so an empty list is refused.
  EXPECT_FALSE(areaOp.SetBG(canopy, 0, AcGePoint3dArray()));
}

}  // namespace
