// The kernel's selection by operation: what may be picked, type filters, one
// kind only, single picks, groups.
#include <memory>

#include "InputTestSupport.h"
#include "arx/db/AcDbGroup.h"
#include "entities/KwEntities.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/sel/GjSelBase.h"

using inputtest::InputTest;

namespace {

// An operation that owns the entities of one class and serves one component type.
template <class T>
class ClassOp : public CAreaTypeOpBase {
 public:
  explicit ClassOp(int comtype) : m_comtype(comtype) {}
  // The result is worked out before close(), since e must not be used after it. An entity that
  // cannot be opened counts as not owned; classes derived from T count as owned.
  int IsOwnEnt(const AcDbObjectId& id) override {
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return 0;
    int own = T::cast(e) ? 1 : 0;
    e->close();
    return own;
  }
  int IsOwnComType(int comtype) override { return comtype == m_comtype; }

 private:
  int m_comtype;
};

class GjSelTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    CRegistOpSingle::RegistMe(38, &ssOp);
    CRegistOpSingle::RegistMe(37, &psgOp);
    CRegistOpSingle::RegistMe(91, &sgdOp);
    // The apron, drain and segment are appended in this order, which the tests rely on: the
    // segment is the last entity, and ALL gives the apron before the drain.
    apronId = strip(new CKwAcSS, 804, 0);
    drainId = strip(new CKwAcPSG, 808, 2000);
    auto* sgd = new CKwAcSGD;
    EXPECT_TRUE(sgd->SetComId(comOfType(818)));
    AcDbPolyline bound;
    // The segment's outline runs from (-100,-1000) to (5000,3000) round both strips, so a click at
    // 500,0 meets the apron and not the segment's edge.
    bound.addVertexAt(0, AcGePoint2d(-100, -1000));
    bound.addVertexAt(1, AcGePoint2d(5000, -1000));
    bound.addVertexAt(2, AcGePoint2d(5000, 3000));
    bound.addVertexAt(3, AcGePoint2d(-100, 3000));
    EXPECT_TRUE(sgd->SetBound(bound));
    segmentId = append(sgd);
  }
  void TearDown() override {
    // The registered operations are members of this fixture, so they are taken out of the registry
    // before they are destroyed with it.
    CRegistOpSingle::UnRegistMe(38, &ssOp);
    CRegistOpSingle::UnRegistMe(37, &psgOp);
    CRegistOpSingle::UnRegistMe(91, &sgdOp);
    InputTest::TearDown();
  }
  // A line component along y = `y` from x 0 to 1000.
  AcDbObjectId strip(CKwAcLineEnt* e, short type, double y) {
    EXPECT_TRUE(e->SetComId(comOfType(type)));
    AcDbPolyline cent;
    cent.addVertexAt(0, AcGePoint2d(0, y));
    cent.addVertexAt(1, AcGePoint2d(1000, y));
    EXPECT_TRUE(e->SetPolyCent(cent));
    e->UpdateFromDb(1);
    return append(e);
  }
  AcDbObjectIdArray run(CGjSelBase& sel, const std::wstring& script, int expect, bool single = false,
                        int onlyFirst = 0) {
    tarvel::inputQueue().clear();
    queue(script);
    EXPECT_EQ(single ? sel.DoUserSingleSel(onlyFirst) : sel.DoUserMultiSel(), expect);
    AcDbObjectIdArray ids;
    // Ids are available just after RTNORM; for the other codes GetSelIdArr must return 0.
    EXPECT_EQ(sel.GetSelIdArr(ids), expect == RTNORM ? 1 : 0);
    return ids;
  }

  ClassOp<CKwAcSS> ssOp{804};
  ClassOp<CKwAcPSG> psgOp{808};
  ClassOp<CKwAcSGD> sgdOp{818};
  AcDbObjectId apronId, drainId, segmentId;
};

TEST_F(GjSelTest, ASelectionFilteredByOperationRefusesASegment) {
  CGjSelBase sel;
  sel.SetSelPromp(L"\n选择需要指定分区的构件:");
  // The list leaves out sgdOp, so the segment belongs to none of the operations and is refused.
  sel.SetGjOp(std::vector<CGjOp*>{&ssOp, &psgOp});
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    std::vector<AcDbObjectId> ids;
  };
  // The click at 2000,3000 lies on the segment's top edge. L names the entity added last, again
  // the segment, so both end with RTNONE.
  const Case cases[] = {
      {"a click on the segment's edge", L"2000,3000\n\n", RTNONE, {}},
      {"a click on the apron", L"500,0\n\n", RTNORM, {apronId}},
      {"a window round everything", L"W -500,-1500 6000,4000\n\n", RTNORM, {apronId, drainId}},
      {"all", L"ALL\n\n", RTNORM, {apronId, drainId}},
      {"last is the segment", L"L\n\n", RTNONE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray ids = run(sel, c.script, c.rc);
    ASSERT_EQ(ids.length(), static_cast<int>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], c.ids[i]);
  }
  EXPECT_TRUE(said(L"filtered out"));
  EXPECT_TRUE(said(L"\n选择需要指定分区的构件:"));

  // The segment is picked in a second step, by its component type.
  CGjSelBase seg;
  seg.SetSelPromp(L"\n选择需要指定的施工段:");
  // Here the type number replaces the operation list. The single pick asks again after the apron
  // at 500,0 is refused and then takes the edge.
  seg.SetGjOp(818);
  AcDbObjectIdArray ids = run(seg, L"500,0\n2000,3000\n", RTNORM, true);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], segmentId);
}

TEST_F(GjSelTest, AComponentTypeWithoutAnOperationPicksByTheComponent) {
  // With its operation gone from the registry, type 804 has to be matched on the component itself;
  // the drain at 500,2000 is still refused.
  CRegistOpSingle::UnRegistMe(38, &ssOp);
  CGjSelBase sel;
  sel.SetGjOp(804);
  AcDbObjectIdArray ids = run(sel, L"500,0\n500,2000\n\n", RTNORM);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], apronId);
}

TEST_F(GjSelTest, NothingToPickWithoutOperationsOrType) {
  CGjSelBase sel;
  run(sel, L"500,0\nALL\n\n", RTNONE);
  // A list holding just a null pointer matches nothing; it is not taken as "no restriction".
  std::vector<CGjOp*> none = {nullptr};
  sel.SetGjOp(none);
  run(sel, L"500,0\n\n", RTNONE);
}

TEST_F(GjSelTest, TypeFiltersAndOneKindOnly) {
  struct Case {
    const char* name;
    std::vector<int> types;
    bool onlyOne;
    const wchar_t* script;
    std::vector<AcDbObjectId> ids;
  };
  // Results keep the order of picking, not the order of the filter: drain then apron for 807, 808,
  // 804. With one kind set, the first accepted pick fixes the kind. Removing the apron with R
  // empties the selection, so after A the drain may fix it anew.
  const Case cases[] = {
      {"both kinds", {}, false, L"500,0\n500,2000\n\n", {apronId, drainId}},
      {"type filter", {808}, false, L"500,0\n500,2000\n\n", {drainId}},
      {"type filter in order given", {807, 808, 804}, false, L"500,2000\n500,0\n\n", {drainId, apronId}},
      {"one kind: the first decides", {}, true, L"500,2000\n500,0\n\n", {drainId}},
      {"one kind in a window", {}, true, L"500,0\nW -500,-1500 6000,4000\n\n", {apronId}},
      {"one kind again after removing", {}, true, L"500,0\nR\n500,0\nA\n500,2000\n\n", {drainId}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGjSelBase sel;
    sel.SetGjOp(std::vector<CGjOp*>{&ssOp, &psgOp});
    sel.SetFilterComTypeArr(c.types);
    sel.SetOnlyForOneGj(c.onlyOne);
    AcDbObjectIdArray ids = run(sel, c.script, RTNORM);
    ASSERT_EQ(ids.length(), static_cast<int>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], c.ids[i]);
  }
}

TEST_F(GjSelTest, SinglePicksAndStatuses) {
  CGjSelBase sel;
  sel.SetGjOp(std::vector<CGjOp*>{&ssOp, &psgOp});
  // The same window holds two components; onlyFirst 0 returns both and 1 keeps the first.
  EXPECT_EQ(run(sel, L"W -500,-1500 6000,4000\n", RTNORM, true, 0).length(), 2);
  AcDbObjectIdArray first = run(sel, L"W -500,-1500 6000,4000\n", RTNORM, true, 1);
  ASSERT_EQ(first.length(), 1);
  EXPECT_EQ(first[0], apronId);
  run(sel, L"\n", RTNONE, true);
  run(sel, L"*Cancel*\n", RTCAN);
  run(sel, L"", RTCAN);
  // A cancelled selection leaves no ids behind from an earlier one.
  AcDbObjectIdArray ids;
  EXPECT_EQ(sel.GetSelIdArr(ids), 0);
}

TEST_F(GjSelTest, GroupsAreGivenByTheirMembers) {
  // The drain stands for a group of the apron and the segment.
  CGjSelBase::SetGroupReader([&](const AcDbObjectId& id, AcDbObjectIdArray& members) {
    if (id != drainId) return false;
    members.append(apronId);
    members.append(segmentId);
    return true;
  });
  CGjSelBase sel;
  sel.SetGjOp(std::vector<CGjOp*>{&ssOp, &psgOp});
  sel.SetGroupSel(1);
  run(sel, L"500,2000\n500,0\n\n", RTNORM);
  AcDbObjectIdArray members;
  // The apron is both picked and a member of the group, yet it is listed once.
  EXPECT_EQ(sel.GetObjInGroupOnly(members), 1);
  ASSERT_EQ(members.length(), 2);
  EXPECT_EQ(members[0], apronId);
  EXPECT_EQ(members[1], segmentId);
  sel.SetGroupSel(0);
  // The array still holds the earlier answer; a length of 2 shows that the call replaces its
  // content. With group selection off the drain appears as itself.
  sel.GetObjInGroupOnly(members);
  ASSERT_EQ(members.length(), 2);
  EXPECT_EQ(members[0], drainId);
  // The reader is static and its lambda refers to this fixture's ids, so it must be removed before
  // the fixture goes.
  CGjSelBase::SetGroupReader(nullptr);
}

// Drawing groups picked whole: a member of a selectable group that the list
// takes (through a group operation) brings every member, in the group's order.
class GroupOp : public CGjOp {
 public:
  int IsOwnEnt(const AcDbObjectId& id) override {
    // The class is read from the id, so the object need not be opened; an id without a class
    // counts as not owned.
    const AcRxClass* cls = id.objectClass();
    return cls && cls->isDerivedFrom(AcDbGroup::desc()) ? 1 : 0;
  }
};

TEST_F(GjSelTest, AMemberOfAGroupTheListTakesBringsTheWholeGroup) {
  AcDbObjectIdArray members;
  members.append(apronId);
  members.append(segmentId);
  AcDbObjectId groupId;
  ASSERT_EQ(tarvel::db::addGroup(db, L"", members, groupId), Acad::eOk);
  GroupOp groupOp;
  struct Case {
    const char* name;
    bool groupSel, groupInList, selectable;
    const wchar_t* script;
    int rc;
    std::vector<AcDbObjectId> ids;
  };
  // The click at 5000,1000 is on the segment's right edge. No operation owns the segment, but
  // groupOp owns its group, so apron and segment come back together, apron first. With any one of
  // the three flags off, the click on the apron gives the apron alone.
  const Case cases[] = {
      {"the apron, a member", true, true, true, L"500,0\n", RTNORM, {apronId, segmentId}},
      {"the segment, a member no operation of the list owns", true, true, true, L"5000,1000\n", RTNORM,
       {apronId, segmentId}},
      {"the drain, in no group", true, true, true, L"500,2000\n", RTNORM, {drainId}},
      {"without group selection", false, true, true, L"500,0\n", RTNORM, {apronId}},
      {"without group selection the segment stays out", false, true, true, L"5000,1000\n\n", RTNONE, {}},
      {"a group the list does not take", true, false, true, L"500,0\n", RTNORM, {apronId}},
      {"a group that is not selectable", true, true, false, L"500,0\n", RTNORM, {apronId}},
  };
  for (const Case& c : cases) {
    AcDbGroup* g = nullptr;
    ASSERT_EQ(acdbOpenObject(g, groupId, AcDb::kForWrite), Acad::eOk);
    g->setSelectable(c.selectable);
    // The group must be closed before the selection runs, since an object open for write cannot be
    // opened again for read.
    g->close();
    CGjSelBase sel;
    if (c.groupInList)
      sel.SetGjOp(std::vector<CGjOp*>{&ssOp, &psgOp, &groupOp});
    else
      sel.SetGjOp(std::vector<CGjOp*>{&ssOp, &psgOp});
    sel.SetGroupSel(c.groupSel ? 1 : 0);
    AcDbObjectIdArray ids = run(sel, c.script, c.rc, true);
    EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), c.ids) << c.name;
  }
}

}  // namespace
