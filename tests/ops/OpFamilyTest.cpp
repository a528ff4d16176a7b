// The family of operation singletons: registration, release, load order, and
// the common slots (ownership, component types, entity filters).
#include <gtest/gtest.h>

#include <algorithm>

#include "base/arxbase/KwFunEnt.h"
#include "kernel/op/RegistOpSingle.h"
#include "ops/OpsTestSupport.h"

namespace {

// Plain function pointers stand for the static members of 22 singleton classes, so that one loop
// can drive them all through CGjOp. A kind that is missing from the table is not covered by any
// test that loops over it.
struct OpRow {
  const char* name;
  CGjOp* (*instance)();
  void (*release)();
  bool (*exists)();
  int opId;                    // expected operation id
  AcRxClass* (*desc)();        // the entity class of the kind
  std::vector<int> comTypes;   // expected component types served
  short seedType;              // the component type its test entity takes
};

// The lambda is needed because Op::Instance returns the concrete type and its address would not
// fit the instance pointer; having no captures, it converts to one. The list of component types
// must not be empty, since its first value becomes the seed type: OuterCom serves {801, 802}, so
// its test entity takes 801.
template <class Op>
OpRow row(const char* name, int opId, AcRxClass* (*desc)(), std::vector<int> comTypes) {
  // The braces are evaluated from left to right: comTypes is copied into the row before front()
  // reads it. Moving it into the row instead would leave front() an emptied vector.
  return {name, [] { return static_cast<CGjOp*>(Op::Instance()); }, &Op::ReleaseInstance, &Op::Exists, opId, desc,
          comTypes, static_cast<short>(comTypes.front())};
}

// In the order of registration at load.
const std::vector<OpRow>& family() {
  // The order of the rows is itself under test. The ids are not ascending (33, 91, 34, ...), so a
  // register sorted by id would not match. Tests further down also address rows by position, such
  // as 1 for SGD and 6 for SS, so a row inserted above those shifts them.
  static const std::vector<OpRow> rows = {
      row<COpBaseBuildArea>("BuildArea", 33, &CKwAcBuildArea::desc, {812}),
      row<COpBaseSGD>("SGD", 91, &CKwAcSGD::desc, {818}),
      row<COpBaseHJD>("HJD", 34, &CKwAcHJD::desc, {809}),
      row<COpBaseOuterCom>("OuterCom", 35, &CKwAcOuterCom::desc, {801, 802}),
      row<COpBasePD>("PD", 36, &CKwAcPD::desc, {807}),
      row<COpBasePSG>("PSG", 37, &CKwAcPSG::desc, {808}),
      row<COpBaseSS>("SS", 38, &CKwAcSS::desc, {804}),
      row<COpBaseStep>("Step", 39, &CKwAcStep::desc, {806}),
      row<COpBaseTY>("TY", 40, &CKwAcTY::desc, {805}),
      row<COpBaseWell>("Well", 41, &CKwAcWell::desc, {810}),
      row<COpBasePointCom>("PointCom", 49, &CKwAcPointCom::desc, {901}),
      row<COpBaseLineCom>("LineCom", 50, &CKwAcLineCom::desc, {902}),
      row<COpBaseAreaCom>("AreaCom", 51, &CKwAcAreaCom::desc, {903}),
      row<COpBaseCubeCom>("CubeCom", 52, &CKwAcCubeCom::desc, {904}),
      row<COpBaseOWN>("OWN", 47, &CKwAcOuterWallNode::desc, {811}),
      row<COpBaseRailing>("Railing", 48, &CKwAcRailing::desc, {803}),
      row<COpBasePitOfWell>("PitOfWell", 74, &CKwAcPitOfWell::desc, {510}),
      row<COpBaseYtypzs>("Ytypzs", 42, &CKwAcYtypzs::desc, {815}),
      row<COpBaseYaDing>("YaDing", 44, &CKwAcYaDing::desc, {813}),
      row<COpBaseRailingBoard>("RailingBoard", 43, &CKwAcRailingBoard::desc, {814}),
      row<COpBaseStepEx>("StepEx", 45, &CKwAcStepEx::desc, {816}),
      row<COpBasePDEx>("PDEx", 46, &CKwAcPDEx::desc, {817}),
  };
  return rows;
}

std::vector<CGjOp*> listedForCmd() {
  std::vector<CGjOp*> ops;
  CRegisterForCmd::GetAllSingleForCmd(ops);
  return ops;
}

// Only addresses are compared and nothing is dereferenced, so the count may also be asked for an
// operation that has already been released.
size_t countOf(const std::vector<CGjOp*>& ops, const CGjOp* op) { return std::count(ops.begin(), ops.end(), op); }

// An operation object of another module, standing in an id's place.
class ForeignOp : public CGjOp {};

class OpFamily : public opstest::OpsTest {};

TEST_F(OpFamily, FirstInstanceCreatesAndRegistersOnceSecondReturnsTheSame) {
  for (const OpRow& r : family()) {
    SCOPED_TRACE(r.name);
    // The size taken next must not include this kind yet, or the later check for exactly one more
    // entry would fail.
    ASSERT_FALSE(r.exists());
    size_t before = CRegistOpSingle::GetAll().size();
    CGjOp* op = r.instance();
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(r.exists());
    CGjOp* registered = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(r.opId, registered));
    EXPECT_EQ(registered, op);
    // Creation has to reach two separate registers, the one by operation id and the list for
    // commands. Both are checked, because either could be missed alone.
    EXPECT_EQ(countOf(listedForCmd(), op), 1u);

    EXPECT_EQ(r.instance(), op);
    EXPECT_EQ(CRegistOpSingle::GetAll().size(), before + 1);
    EXPECT_EQ(countOf(listedForCmd(), op), 1u);

    // From here on op is a stale address that serves only for comparison.
    r.release();
    EXPECT_FALSE(r.exists());
    CGjOp* after = nullptr;
    EXPECT_FALSE(CRegistOpSingle::GetMe(r.opId, after));
    EXPECT_EQ(countOf(listedForCmd(), op), 0u);
    // Each row leaves the register as it found it, so the next row starts from the same count.
    EXPECT_EQ(CRegistOpSingle::GetAll().size(), before);
  }
}

TEST_F(OpFamily, ReleaseWithoutInstanceDeletesNothingAndLeavesOthersRegistered) {
  for (const OpRow& r : family()) {
    SCOPED_TRACE(r.name);
    // This object lives on the stack, so a release that deleted whatever it found under the id
    // would destroy memory that never came from new.
    ForeignOp foreign;
    // It takes the kind's own id while the kind has no instance. A release that cleared the entry
    // by id alone, without comparing the pointer, would drop it.
    CRegistOpSingle::RegistMe(r.opId, &foreign);
    CRegisterForCmd::RegistForDeletCmd(&foreign);

    r.release();

    EXPECT_FALSE(r.exists());
    CGjOp* registered = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(r.opId, registered));
    EXPECT_EQ(registered, &foreign);
    EXPECT_EQ(countOf(listedForCmd(), &foreign), 1u);
    // Both entries have to go before foreign leaves scope at the end of the pass, otherwise the
    // registers would keep a dangling pointer.
    CRegisterForCmd::UnRegistForDeleteCmd(&foreign);
    CRegistOpSingle::UnRegistMe(r.opId, &foreign);
  }
}

TEST_F(OpFamily, LoadRegistersInOrderAndUnloadReleasesAll) {
  // Other modules' operations are registered by their libraries; the module's
  // come after them and leave them as they are.
  const auto othersBefore = CRegistOpSingle::GetAll();
  const std::vector<CGjOp*> listedBefore = listedForCmd();

  CreateTarvelOperations();
  const auto all = CRegistOpSingle::GetAll();
  // The size must be settled first: std::equal on the next line takes no end for its second range
  // and would read past a shorter one.
  ASSERT_EQ(all.size(), othersBefore.size() + family().size());
  EXPECT_TRUE(std::equal(othersBefore.begin(), othersBefore.end(), all.begin()));
  std::vector<int> ids;
  // The entries that were there before are skipped, so ids holds just what the load added, in the
  // order it was added.
  for (size_t i = othersBefore.size(); i < all.size(); ++i) ids.push_back(all[i].first);
  std::vector<int> expected;
  for (const OpRow& r : family()) expected.push_back(r.opId);
  EXPECT_EQ(ids, expected);
  std::vector<CGjOp*> listed = listedForCmd();
  ASSERT_EQ(listed.size(), listedBefore.size() + family().size());
  // The list for commands must follow the same order as the register by id: its k-th new entry is
  // the operation of the k-th new id.
  for (size_t i = 0; i < family().size(); ++i)
    EXPECT_EQ(listed[listedBefore.size() + i], all[othersBefore.size() + i].second) << expected[i];

  ReleaseTarvelOperations();
  // Comparing whole lists also proves that the order and the pointers of the earlier entries
  // survived, not just their number.
  EXPECT_EQ(CRegistOpSingle::GetAll(), othersBefore);
  EXPECT_EQ(listedForCmd(), listedBefore);
  for (const OpRow& r : family()) EXPECT_FALSE(r.exists()) << r.name;
}

TEST_F(OpFamily, EachServesExactlyItsComponentTypes) {
  // These values belong to no row, so every kind must refuse them. Adding the types of all rows
  // then makes each type a refusal test for the other kinds: 801 and 802 are answered 1 by
  // OuterCom alone.
  std::vector<int> probes = {0, -1, 500, 800, 820, 900, 905};
  for (const OpRow& r : family()) probes.insert(probes.end(), r.comTypes.begin(), r.comTypes.end());
  for (const OpRow& r : family()) {
    SCOPED_TRACE(r.name);
    CGjOp* op = r.instance();
    for (int comType : probes) {
      bool own = std::find(r.comTypes.begin(), r.comTypes.end(), comType) != r.comTypes.end();
      EXPECT_EQ(op->IsOwnComType(comType), own ? 1 : 0) << comType;
    }
  }
}

// A drawing with one entity of every component class, and some that are none.
class OpFamilyDrawing : public OpFamily {
 protected:
  void SetUp() override {
    OpFamily::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so it has to be asked for
    // here before the drawing is used.
    if (HasFatalFailure()) return;
    // own runs parallel to family(): own[i] is the entity of row i, and the tests below rely on
    // that.
    for (const OpRow& r : family()) own.push_back(make(r.desc, r.seedType));
    line = makeLine();
    // The slab is an entity class outside the table. It tests a closer miss than the plain line
    // does.
    auto* slab = CKwAcBan::cast(CKwAcBan::desc()->create());
    ASSERT_NE(slab, nullptr);
    slab->SetBound(testsupport::rect(0, 0, 100, 100));
    foreign = testsupport::appendClosed(db, slab);
  }
  std::vector<AcDbObjectId> own;
  AcDbObjectId line, foreign;
};

TEST_F(OpFamilyDrawing, OwnsExactlyTheEntitiesOfItsClass) {
  for (size_t i = 0; i < family().size(); ++i) {
    const OpRow& r = family()[i];
    SCOPED_TRACE(r.name);
    CGjOp* op = r.instance();
    // Every operation is asked about every kind's entity, and only the pair with equal indices may
    // answer 1.
    for (size_t j = 0; j < own.size(); ++j) EXPECT_EQ(op->IsOwnEnt(own[j]), i == j ? 1 : 0) << family()[j].name;
    EXPECT_EQ(op->IsOwnEnt(line), 0);
    EXPECT_EQ(op->IsOwnEnt(foreign), 0);
    EXPECT_EQ(op->IsOwnEnt(AcDbObjectId()), 0);
  }
}

TEST_F(OpFamilyDrawing, OwnershipOfAnErasedEntityIsRefused) {
  // Index 6 is the SS row and index 1 the SGD row of family(). The id stays a non-null value after
  // erasing, so the refusal must come from the state of the entity.
  ASSERT_EQ(KwFun::ent::Erase(own[6]), 1);  // the apron
  EXPECT_EQ(COpBaseSS::Instance()->IsOwnEnt(own[6]), 0);
  ASSERT_EQ(KwFun::ent::Erase(own[1]), 1);  // the construction segment, tested by class
  EXPECT_EQ(COpBaseSGD::Instance()->IsOwnEnt(own[1]), 0);
}

TEST_F(OpFamilyDrawing, FilterSelectsExactlyTheEntitiesOfItsClass) {
  for (size_t i = 0; i < family().size(); ++i) {
    const OpRow& r = family()[i];
    SCOPED_TRACE(r.name);
    resbuf* filter = nullptr;
    ASSERT_EQ(r.instance()->GetEntFilter(filter), 1);
    ASSERT_NE(filter, nullptr);
    AcDbObjectIdArray picked;
    ASSERT_EQ(CPubFunTarvel::Instance()->SelectAllByFilter(picked, filter), 1);
    // The selection takes the filter over and sets the caller's pointer to null, so nothing is
    // left here to release.
    EXPECT_EQ(filter, nullptr);
    // With one entity of each kind in the drawing, a filter that is too wide picks more than one
    // and a filter that is too narrow picks none.
    ASSERT_EQ(picked.length(), 1);
    EXPECT_EQ(picked[0], own[i]);
  }
}

}  // namespace
