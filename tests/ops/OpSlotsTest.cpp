// The further slots of the operation classes: component ids, outlines,
// updates from the project database, validation and copying the format.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/open/KwAcDbOpenAction.h"
#include "kernel/vxpub/VxPubFun.h"
#include "ops/OpsTestSupport.h"
#include "project/ComponentsContainer.h"

namespace {

using testsupport::V;

class OpSlots : public opstest::OpsTest {
 protected:
  // The entity's own outline as vertices and bulges.
  std::vector<V> ownOutline(const AcDbObjectId& id) {
    // The helper returns a value, so ASSERT macros cannot be used in it. A failed open is reported
    // by EXPECT and leaves ent null, which the next check turns into an empty outline.
    CKwAcEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    if (!ent) return {};
    AcDbPolyline outline;
    EXPECT_TRUE(ent->GetBound(outline));
    // The entity must be closed before the operation under test opens it; the polyline is a
    // separate object and stays valid afterwards.
    ent->close();
    return testsupport::verts(outline);
  }
  static std::vector<V> asVerts(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
    EXPECT_EQ(points.length(), bulges.length());
    std::vector<V> out;
    // Points and bulges pair up by index. If the lengths differ, the failure is already reported
    // and only the common part is converted, so neither array is read past its end. The z value is
    // dropped.
    for (int i = 0; i < points.length() && i < bulges.length(); ++i) out.push_back({points[i].x, points[i].y, bulges[i]});
    return out;
  }
  static void expectSame(const std::vector<V>& got, const std::vector<V>& want) {
    // The sizes must agree before the loop indexes both vectors. This ASSERT leaves only the
    // helper, so the calling test goes on after a mismatch.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
      EXPECT_NEAR(got[i].bulge, want[i].bulge, 1e-12) << i;
    }
  }
};

// --- Component id --------------------------------------------------------------

struct ComIdCase {
  const char* name;
  // A callable instead of a stored pointer: the singleton is asked for when the test runs, not
  // while the static table is being built.
  std::function<CGjOp*()> op;
  AcRxClass* (*desc)();
  short comType;
};

// The outline test picks entries 1 to 5 by index, so new cases belong at the end.
const ComIdCase kComIdCases[] = {
    {"post-cast strip", [] { return COpBaseHJD::Instance(); }, &CKwAcHJD::desc, 809},
    {"ramp", [] { return COpBasePD::Instance(); }, &CKwAcPD::desc, 807},
    {"free-outline ramp", [] { return COpBasePDEx::Instance(); }, &CKwAcPDEx::desc, 817},
    {"steps", [] { return COpBaseStep::Instance(); }, &CKwAcStep::desc, 806},
    {"free-outline steps", [] { return COpBaseStepEx::Instance(); }, &CKwAcStepEx::desc, 816},
    {"cube component", [] { return COpBaseCubeCom::Instance(); }, &CKwAcCubeCom::desc, 904},
};

TEST_F(OpSlots, ComponentIdOfOwnEntityIsReadAndWritten) {
  for (const ComIdCase& c : kComIdCases) {
    SCOPED_TRACE(c.name);
    int seeded = -1;
    AcDbObjectId id = make(c.desc, c.comType, &seeded);
    CGjOp* op = c.op();
    // -7 is neither the seeded id nor the -1 used for no component, so a call that answers 1
    // without writing shows up.
    int comId = -7;
    ASSERT_EQ(op->GetComId(id, comId), 1);
    EXPECT_EQ(comId, seeded);

    // A second component of the same type gives an id that differs from the seeded one, so that a
    // set without effect cannot pass.
    int other = newComponent(c.comType, L"第二个");
    EXPECT_EQ(op->SetComId(id, other), 1);
    EXPECT_EQ(comIdOf(id), other);
    ASSERT_EQ(op->GetComId(id, comId), 1);
    EXPECT_EQ(comId, other);

    // A component of another type is refused by the entity.
    EXPECT_EQ(op->SetComId(id, testsupport::comOfType(901)), 0);
    // The refusal must leave the last accepted id in place, not clear it.
    EXPECT_EQ(comIdOf(id), other);
  }
}

TEST_F(OpSlots, ComponentIdOfOtherEntitiesIsNeitherReadNorWritten) {
  int pointComId = -1;
  AcDbObjectId pointCom = make(&CKwAcPointCom::desc, 901, &pointComId);
  AcDbObjectId line = makeLine();
  for (const ComIdCase& c : kComIdCases) {
    SCOPED_TRACE(c.name);
    CGjOp* op = c.op();
    int comId = -7;
    EXPECT_EQ(op->GetComId(pointCom, comId), 0);
    EXPECT_EQ(op->GetComId(line, comId), 0);
    EXPECT_EQ(op->GetComId(AcDbObjectId(), comId), 0);
    // One check covers the three refusals above: a point component, a plain line and a null id
    // must all leave the output argument alone.
    EXPECT_EQ(comId, -7);
    // The component passed is one the operation's own kind would accept, so the 0 can come only
    // from the entity being of another class.
    EXPECT_EQ(op->SetComId(pointCom, testsupport::comOfType(c.comType)), 0);
    EXPECT_EQ(comIdOf(pointCom), pointComId);
  }
}

// An entity that cannot be opened for write keeps its component, and every
// class says so: none answers a set it did not make.
TEST_F(OpSlots, ComponentIdOfALockedEntityIsNotWrittenAndSaysSo) {
  for (const ComIdCase& c : kComIdCases) {
    SCOPED_TRACE(c.name);
    int seeded = -1;
    AcDbObjectId id = make(c.desc, c.comType, &seeded);
    lockEntity(id);
    // The case name is part of the component name, so each pass creates a component with a name of
    // its own.
    int other = newComponent(c.comType, (CString(L"锁定") + CString(c.name)).GetString());
    EXPECT_EQ(c.op()->SetComId(id, other), 0);
    EXPECT_EQ(comIdOf(id), seeded);
    // The failed open is recorded under the same tag for all six kinds, so a kind that opened the
    // entity under another tag would fail here.
    EXPECT_EQ(CKwAcDbOpenAction::LastFailure().file, CString(L"TarvelOpBase"));
    int comId = -7;
    EXPECT_EQ(c.op()->GetComId(id, comId), 1);  // reading still works
    EXPECT_EQ(comId, seeded);
  }
}

// --- Outlines --------------------------------------------------------------------

TEST_F(OpSlots, OwnOutlineReplacesTheArrays) {
  // Entry 0, the post-cast strip, is left out because it appends to the arrays instead of
  // replacing them; the next test covers it.
  const ComIdCase* cases[] = {&kComIdCases[1], &kComIdCases[2], &kComIdCases[3], &kComIdCases[4], &kComIdCases[5]};
  for (const ComIdCase* c : cases) {
    SCOPED_TRACE(c->name);
    AcDbObjectId id = make(c->desc, c->comType);
    std::vector<V> want = ownOutline(id);
    // Without this a missing outline could compare equal to an empty answer.
    ASSERT_GE(want.size(), 3u);
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    // A leftover vertex is placed in the arrays first. If the operation appended, the result would
    // be one vertex longer than want and start with (-1, -1).
    points.append(AcGePoint3d(-1, -1, 0));
    bulges.append(0.5);
    ASSERT_EQ(c->op()->GetBoundary(id, points, bulges), 1);
    expectSame(asVerts(points, bulges), want);

    // Another class's entity does not open as the kind's class.
    AcGePoint3dArray untouchedPts;
    AcGeDoubleArray untouchedBulges;
    // The arrays hold one entry each, so that clearing them before the failed open would be
    // noticed too.
    untouchedPts.append(AcGePoint3d(7, 7, 0));
    untouchedBulges.append(0.0);
    EXPECT_EQ(c->op()->GetBoundary(makeLine(), untouchedPts, untouchedBulges), 0);
    EXPECT_EQ(untouchedPts.length(), 1);
    EXPECT_EQ(untouchedBulges.length(), 1);
  }
}

TEST_F(OpSlots, PostCastStripOutlineIsAppendedBehindWhatIsThere) {
  AcDbObjectId id = make(&CKwAcHJD::desc, 809);
  std::vector<V> strip = ownOutline(id);
  ASSERT_GE(strip.size(), 4u);
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  // The vertex has a bulge of its own, so the comparison shows that points and bulges both keep
  // their first entry and stay aligned.
  points.append(AcGePoint3d(-5, -6, 0));
  bulges.append(0.25);
  ASSERT_EQ(COpBaseHJD::Instance()->GetBoundary(id, points, bulges), 1);
  std::vector<V> want = {{-5, -6, 0.25}};
  want.insert(want.end(), strip.begin(), strip.end());
  expectSame(asVerts(points, bulges), want);

  // Twice in one pair of arrays: both strips, in order.
  ASSERT_EQ(COpBaseHJD::Instance()->GetBoundary(id, points, bulges), 1);
  // The first vertex plus two strips: a strip of 4 vertices gives 1 + 2 * 4 = 9 points.
  EXPECT_EQ(points.length(), static_cast<int>(1 + 2 * strip.size()));
}

TEST_F(OpSlots, AreaComponentOutlineByShape) {
  // A plain outline answers exactly what the framework answers.
  AcDbObjectId plain = make(&CKwAcAreaCom::desc, 903);
  AcGePoint3dArray basePts, pts;
  AcGeDoubleArray baseBulges, bulges;
  // The qualified name switches off virtual dispatch, so this runs the framework's version on the
  // same object and gives the reference for the override called next.
  int baseAnswer = COpBaseAreaCom::Instance()->CCusAreatypeOpBase::GetBoundary(plain, basePts, baseBulges);
  ASSERT_EQ(COpBaseAreaCom::Instance()->GetBoundary(plain, pts, bulges), baseAnswer);
  expectSame(asVerts(pts, bulges), asVerts(basePts, baseBulges));
  // The fixed rectangle is needed as well: two empty answers would also equal each other.
  expectSame(asVerts(pts, bulges), {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}});

  // A ring's stored boundary is its centre; the outline is the ring's own.
  auto* ring = new CKwAcAreaCom(AcGePoint3d(500, 500, 0), 300, 100);
  ASSERT_TRUE(ring->SetComId(testsupport::comOfType(903)));
  AcDbObjectId ringId = testsupport::appendClosed(db, ring);
  std::vector<V> want = ownOutline(ringId);
  // Two vertices are enough here, unlike for a straight-edged outline, because two arcs with
  // bulges already close a circle.
  ASSERT_GE(want.size(), 2u);
  // The arrays still hold the rectangle. Emptying them makes the comparison valid whether the call
  // appends or replaces.
  pts.setLogicalLength(0);
  bulges.setLogicalLength(0);
  ASSERT_EQ(COpBaseAreaCom::Instance()->GetBoundary(ringId, pts, bulges), 1);
  expectSame(asVerts(pts, bulges), want);
  // All vertices lie at distance 300 from the centre (500, 500), the first of the two lengths
  // given to the constructor. The 100 must not show in the outline.
  for (const V& v : want) EXPECT_NEAR(std::hypot(v.x - 500, v.y - 500), 300, 1e-6);

  // Another class is refused.
  EXPECT_EQ(COpBaseAreaCom::Instance()->GetBoundary(make(&CKwAcWell::desc, 810), pts, bulges), 0);
}

TEST_F(OpSlots, PitOutlineIsTheFrameworks) {
  AcDbObjectId pit = make(&CKwAcPitOfWell::desc, 510);
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  ASSERT_EQ(COpBasePitOfWell::Instance()->GetBoundary(pit, pts, bulges), 1);
  expectSame(asVerts(pts, bulges), {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}});
}

// --- Updates from the project database ---------------------------------------------

TEST_F(OpSlots, UpdateFromDbRereadsTheComponentsAttributes) {
  struct Case {
    const char* name;
    std::function<CGjOp*()> op;
    AcRxClass* (*desc)();
    short comType;
    const wchar_t* attr;
    // The reader looks at the entity itself, not at the project database, so it shows whether an
    // update has really arrived in the drawing.
    std::function<double(const AcDbObjectId&)> read;
  };
  // The entity is opened through the common base class and then tried against each class that has
  // a width. The strip is read through CKwAcLineEnt. A result of -1 means that the open failed or
  // no cast matched, and it differs from every width set below.
  auto widthOf = [](const AcDbObjectId& id) {
    double w = -1;
    CKwAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return w;
    if (auto* pd = CKwAcPD::cast(ent)) w = pd->GetWidth();
    if (auto* step = CKwAcStep::cast(ent)) w = step->GetWidth();
    if (auto* cube = CKwAcCubeCom::cast(ent)) w = cube->GetWidth();
    if (auto* line = CKwAcLineEnt::cast(ent)) w = line->GetWidth();
    // The open for read has to end here, since the update that follows needs to open the same
    // entity for write.
    ent->close();
    return w;
  };
  const Case cases[] = {
      {"post-cast strip", [] { return COpBaseHJD::Instance(); }, &CKwAcHJD::desc, 809, L"kd", widthOf},
      {"ramp", [] { return COpBasePD::Instance(); }, &CKwAcPD::desc, 807, L"Width", widthOf},
      {"steps", [] { return COpBaseStep::Instance(); }, &CKwAcStep::desc, 806, L"Width", widthOf},
      {"cube component", [] { return COpBaseCubeCom::Instance(); }, &CKwAcCubeCom::desc, 904, L"Width", widthOf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int comId = -1;
    AcDbObjectId id = make(c.desc, c.comType, &comId);
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, c.attr, L"1234"));
    // Changing the attribute does not reach the entity by itself: it keeps its own width until the
    // update runs. This also rules out that 1234 was there from the start.
    EXPECT_NE(c.read(id), 1234);
    EXPECT_EQ(c.op()->UpDateFromDbImp(id, 0), 1);
    EXPECT_EQ(c.read(id), 1234);

    // The list form goes through the one-id form for every id.
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, c.attr, L"1500"));
    // The value is changed again to 1500 first, so the list form has work of its own and cannot
    // pass on the result of the call before it.
    AcDbObjectIdArray ids;
    ids.append(id);
    EXPECT_EQ(c.op()->UpDateFromDbImp(ids, 0), 1);
    EXPECT_EQ(c.read(id), 1500);

    lockEntity(id);
    // The update writes to the entity, so a lock that only blocks writing is enough to make it
    // answer 0.
    EXPECT_EQ(c.op()->UpDateFromDbImp(id, 0), 0);
  }
}

TEST_F(OpSlots, FreeOutlineStepsUpdateThroughTheirOwnClass) {
  AcDbObjectId steps = make(&CKwAcStepEx::desc, 816);
  EXPECT_EQ(COpBaseStepEx::Instance()->UpDateFromDbImp(steps, 0), 1);
  // A free-outline ramp is a near relative, yet it must be refused: the operation updates entities
  // of its own class only.
  EXPECT_EQ(COpBaseStepEx::Instance()->UpDateFromDbImp(make(&CKwAcPDEx::desc, 817), 0), 0);
  EXPECT_EQ(COpBaseStepEx::Instance()->UpDateFromDbImp(makeLine(), 0), 0);
  lockEntity(steps);
  EXPECT_EQ(COpBaseStepEx::Instance()->UpDateFromDbImp(steps, 0), 0);
}

// --- Validation and formats -------------------------------------------------------------

TEST_F(OpSlots, AreaComponentsAcceptEveryId) {
  AcDbObjectId area = make(&CKwAcAreaCom::desc, 903);
  AcDbObjectId line = makeLine();
  struct Case {
    const char* name;
    std::vector<AcDbObjectId> in;
  };
  const Case cases[] = {
      {"none", {}},
      {"an area component", {area}},
      {"anything", {line, area, AcDbObjectId(), line}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray in, valid;
    for (const AcDbObjectId& id : c.in) in.append(id);
    AcDbObjectId earlier = make(&CKwAcWell::desc, 810);
    // An entry that is already in the output shows that the results are appended: four input ids
    // give a length of 5, with the earlier id still first.
    valid.append(earlier);
    EXPECT_EQ(COpBaseAreaCom::Instance()->ValideOperateImp(in, valid), 1);
    ASSERT_EQ(valid.length(), 1 + in.length());
    EXPECT_EQ(valid[0], earlier);
    for (int i = 0; i < in.length(); ++i) EXPECT_EQ(valid[1 + i], in[i]);
  }
}

TEST_F(OpSlots, CubeComponentCopiesItsComponentToTheTargets) {
  int cubeCom = -1;
  AcDbObjectId source = make(&CKwAcCubeCom::desc, 904, &cubeCom);
  // The targets start with a different cube component, so their change to the source's component
  // can be seen.
  int otherCube = newComponent(904, L"体构件二");
  AcDbObjectId target1 = makeWithCom(&CKwAcCubeCom::desc, otherCube);
  AcDbObjectId target2 = makeWithCom(&CKwAcCubeCom::desc, otherCube);
  int pointCom = -1;
  AcDbObjectId point = make(&CKwAcPointCom::desc, 901, &pointCom);
  COpBaseCubeCom* op = COpBaseCubeCom::Instance();

  AcDbObjectIdArray none;
  // An empty target list counts as success, although nothing is copied.
  EXPECT_EQ(op->CopyFormatImp(none, source), 1);

  AcDbObjectIdArray targets;
  targets.append(target1);
  targets.append(point);       // refuses a cube component: passed over
  targets.append(makeLine());  // no component at all: passed over
  // The second valid target stands behind the two that cannot take the component, which proves
  // that the loop goes on after a refusal.
  targets.append(target2);
  EXPECT_EQ(op->CopyFormatImp(targets, point), 0);  // the source is no cube component
  // A source of the wrong class must stop the call before the first target is touched.
  EXPECT_EQ(comIdOf(target1), otherCube);

  // The answer is 1 even though two of the four targets were passed over, so success does not mean
  // that every target changed.
  EXPECT_EQ(op->CopyFormatImp(targets, source), 1);
  EXPECT_EQ(comIdOf(target1), cubeCom);
  EXPECT_EQ(comIdOf(target2), cubeCom);
  EXPECT_EQ(comIdOf(point), pointCom);
}

}  // namespace
