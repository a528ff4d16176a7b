// User and whole-drawing selections of the entity utility singleton, answered
// through the input queue.
#include <gtest/gtest.h>

#include "arx/acadstd.h"
#include "arx/ed/acedSS.h"
#include "common/GenCommandTarvel.h"
#include "core/CoreTestSupport.h"
#include "siblings/SiblingOps.h"

namespace {

using coretest::poly;
using coretest::Shape;

class PubFunSelect : public coretest::CoreTest {
 protected:
  void SetUp() override {
    coretest::CoreTest::SetUp();
    apron_ = makeCom(&CKwAcSS::desc, 804, Shape::Line);
    apron2_ = makeCom(&CKwAcSS::desc, 804, Shape::Line);
    well_ = makeCom(&CKwAcWell::desc, 810, Shape::Area);
    line_ = append(new AcDbLine(AcGePoint3d(5000, 0, 0), AcGePoint3d(6000, 0, 0)));
  }
  void TearDown() override {
    EXPECT_EQ(tarvel::ed::openSelectionSetCount(), 0);
    coretest::CoreTest::TearDown();
  }
  CPubFunTarvel& fun() { return *CPubFunTarvel::Instance(); }
  static tarvel::InputQueue& queue() { return tarvel::inputQueue(); }
  static bool prompted(const wchar_t* text) {
    for (const auto& p : tarvel::transcript().textsOf(tarvel::TranscriptKind::Prompt))
      if (p.find(text) != std::wstring::npos) return true;
    return false;
  }
  static std::vector<AcDbObjectId> vec(const AcDbObjectIdArray& a) {
    std::vector<AcDbObjectId> v;
    for (int i = 0; i < a.length(); ++i) v.push_back(a[i]);
    return v;
  }
  AcDbObjectIdArray stale() {
    AcDbObjectIdArray ids;
    ids.append(line_);
    ids.append(line_);
    return ids;
  }

  AcDbObjectId apron_, apron2_, well_, line_;
};

const wchar_t* const kEverything = L"W -100000,-100000 100000,100000";

// How each way of ending the selection maps to the result.
TEST_F(PubFunSelect, SelectionStatusesMapToResults) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    int result;
    size_t count;
  };
  const Case cases[] = {
      {"selected", [] { queue().pushText(kEverything); }, RTNORM, 2},
      {"Enter with nothing", [] { queue().pushEnter(); }, RTNONE, 0},
      {"only refused entities, then Enter",
       [] {
         queue().pushText(L"W 4900,-10 6100,10");
         queue().pushEnter();
       },
       RTNONE, 0},
      {"cancelled", [] { queue().pushCancel(); }, RTERROR, 0},
      {"no input left", [] {}, RTERROR, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    queue().clear();
    c.answer();
    AcDbObjectIdArray ids = stale();
    EXPECT_EQ(fun().SelectComFromUser(ids, L"选择散水:", L"KWACSS", 1), c.result);
    EXPECT_EQ(static_cast<size_t>(ids.length()), c.count);
    for (int i = 0; i < ids.length(); ++i) EXPECT_TRUE(ids[i] == apron_ || ids[i] == apron2_);
  }
}

TEST_F(PubFunSelect, PromptsFollowTheFilter) {
  struct Case {
    const char* name;
    const wchar_t* prompt;
    const wchar_t* filter;
    const wchar_t* shown;     // expected in the prompts
    const wchar_t* notShown;  // must not appear
  };
  const Case cases[] = {
      {"filter and prompt", L"请选择靠墙边:", L"line,arc", L"请选择靠墙边:", nullptr},
      {"filter, empty prompt", L"", L"line,arc", L"选择对象", nullptr},
      {"no filter: the host's prompt", L"请选择出挑构件", L"", L"Select objects", L"请选择出挑构件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::transcript().clear();
    queue().clear();
    queue().pushEnter();
    AcDbObjectIdArray ids;
    EXPECT_EQ(fun().SelectComFromUser(ids, c.prompt, c.filter, 0), RTNONE);
    EXPECT_TRUE(prompted(c.shown));
    if (c.notShown) {
      EXPECT_FALSE(prompted(c.notShown));
    }
  }
}

TEST_F(PubFunSelect, FiltersDecideWhatCanBeSelected) {
  struct Case {
    const wchar_t* filter;
    std::vector<AcDbObjectId> expect;
  };
  const Case cases[] = {
      {L"", {apron_, apron2_, well_, line_}},
      {L"line", {line_}},
      {L"KWACWELL,line", {well_, line_}},
      {L"KWACSS", {apron_, apron2_}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tarvel::toUtf8(c.filter));
    queue().clear();
    queue().pushText(kEverything);
    queue().pushEnter();
    AcDbObjectIdArray ids;
    EXPECT_EQ(fun().SelectComFromUser(ids, L"", c.filter, 0), RTNORM);
    EXPECT_EQ(vec(ids), c.expect);
  }
}

TEST_F(PubFunSelect, ASingleSelectionEndsAfterTheFirstAnswer) {
  queue().pushText(L"W -100,-100 1100,900");  // both aprons lie here
  queue().pushText(kEverything);              // left for the next question
  AcDbObjectIdArray ids;
  EXPECT_EQ(fun().SelectComFromUser(ids, L"选择散水:", L"KWACSS", 1), RTNORM);
  EXPECT_EQ(ids.length(), 2);
  EXPECT_EQ(queue().size(), 1u);
}

TEST_F(PubFunSelect, CurvesOnly) {
  AcDbObjectIdArray ids;
  queue().pushText(kEverything);
  queue().pushEnter();
  fun().SelectCurves(ids);
  EXPECT_EQ(vec(ids), std::vector<AcDbObjectId>{line_});
  EXPECT_TRUE(prompted(L"请选择线<<直线,弧线,圆或者椭圆,多义线>>.."));

  for (bool cancel : {true, false}) {
    queue().clear();
    if (cancel)
      queue().pushCancel();
    else
      queue().pushEnter();
    ids = stale();
    fun().SelectCurves(ids);
    EXPECT_TRUE(ids.isEmpty());
  }
}

// Picks by operation type: walls are the wall module's operation (type 0).
TEST_F(PubFunSelect, PicksOfOneOperationTypeAreAppended) {
  CGjOp* wallOp = nullptr;
  ASSERT_TRUE(CRegistOpSingle::GetMe(CRegistOpSingle::OP_WALL, wallOp));
  ASSERT_EQ(wallOp, tarvel::siblings::SiblingOperation(CRegistOpSingle::OP_WALL));
  AcDbObjectId w1 = append(new CKwAcWall(AcGePoint3d(0, 3000, 0), AcGePoint3d(3000, 3000, 0), 240));
  AcDbObjectId w2 = append(new CKwAcWall(AcGePoint3d(3000, 3000, 0), AcGePoint3d(3000, 6000, 0), 240));
  struct Case {
    const char* name;
    std::function<void()> answer;
    std::vector<AcDbObjectId> expect;  // after the line already in the list
  };
  const Case cases[] = {
      {"window over everything",
       [] {
         queue().pushText(kEverything);
         queue().pushEnter();
       },
       {w1, w2}},
      {"cancelled", [] { queue().pushCancel(); }, {}},
      {"ended with nothing", [] { queue().pushEnter(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    queue().clear();
    tarvel::transcript().clear();
    c.answer();
    AcDbObjectIdArray ids;
    ids.append(line_);
    fun().SelectComsOfOp(CRegistOpSingle::OP_WALL, ids, L"请选择墙:\n");
    std::vector<AcDbObjectId> expect{line_};
    expect.insert(expect.end(), c.expect.begin(), c.expect.end());
    EXPECT_EQ(vec(ids), expect);
    EXPECT_TRUE(prompted(L"请选择墙:"));
  }

  // No operation registered for the type: no pick at all.
  queue().clear();
  tarvel::transcript().clear();
  queue().pushText(kEverything);
  AcDbObjectIdArray ids;
  fun().SelectComsOfOp(static_cast<CRegistOpSingle::EOpSingle_T>(999), ids, L"请选择:");
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(queue().size(), 1u);
  EXPECT_TRUE(tarvel::transcript().textsOf(tarvel::TranscriptKind::Prompt).empty());
}

// --- Whole drawing ------------------------------------------------------------------

TEST_F(PubFunSelect, AllOfAKind) {
  struct Case {
    TVOC::TVOCType kind;
    int result;
    std::vector<AcDbObjectId> expect;  // empty with result 0: unchanged
  };
  const Case cases[] = {
      {TVOC::TVOC_SS, 1, {apron_, apron2_}},
      {TVOC::TVOC_WELL, 1, {well_}},
      {TVOC::TVOC_BUILDAREA, 0, {}},
      {static_cast<TVOC::TVOCType>(20), 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    AcDbObjectIdArray ids = stale();
    EXPECT_EQ(fun().SelectAllOfTVOCType(ids, c.kind), c.result);
    EXPECT_EQ(vec(ids), c.result ? c.expect : vec(stale()));
  }
  // Hidden entities count too.
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, well_, AcDb::kForWrite), Acad::eOk);
  ent->setVisibility(AcDb::kInvisible);
  ent->close();
  AcDbObjectIdArray ids;
  EXPECT_EQ(fun().SelectAllOfTVOCType(ids, TVOC::TVOC_WELL), 1);
  EXPECT_EQ(vec(ids), std::vector<AcDbObjectId>{well_});
}

TEST_F(PubFunSelect, AllByFilterTakesTheFilterOver) {
  struct Case {
    const wchar_t* names;
    int result;
    std::vector<AcDbObjectId> expect;
  };
  const Case cases[] = {
      {L"KWACSS,LINE", 1, {apron_, apron2_, line_}},
      {L"CIRCLE", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tarvel::toUtf8(c.names));
    resbuf* filter = acutBuildList(RTDXF0, c.names, 0);
    ASSERT_NE(filter, nullptr);
    AcDbObjectIdArray ids = stale();
    EXPECT_EQ(fun().SelectAllByFilter(ids, filter), c.result);
    EXPECT_EQ(filter, nullptr);
    EXPECT_EQ(vec(ids), c.result ? c.expect : vec(stale()));

    ids = stale();
    EXPECT_EQ(fun().SelectAllByDxfName(ids, c.names), c.result);
    EXPECT_EQ(vec(ids), c.result ? c.expect : vec(stale()));
  }
  resbuf* none = nullptr;
  AcDbObjectIdArray ids = stale();
  EXPECT_EQ(fun().SelectAllByFilter(ids, none), 0);
  EXPECT_EQ(vec(ids), vec(stale()));
}

TEST_F(PubFunSelect, ErasedEntitiesAreNotSelected) {
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, apron2_, AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  AcDbObjectIdArray ids;
  EXPECT_EQ(fun().SelectAllOfTVOCType(ids, TVOC::TVOC_SS), 1);
  EXPECT_EQ(vec(ids), std::vector<AcDbObjectId>{apron_});
}

}  // namespace
