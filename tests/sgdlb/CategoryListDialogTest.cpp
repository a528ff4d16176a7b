// The category list dialog: opening, new rows, renames (their refusals and
// the renames carried into segments and rules at OK), deletions and their
// refusals, moves, and what OK and Cancel store.
#include "SgdlbTestSupport.h"
#include "ui/DlgSGD_LB.h"

using namespace sgdlbtest;

namespace {

// Drives the category list dialog with scripted input and checks the message boxes it shows and
// what the project holds afterwards. A test stores categories, rules and segments first, because
// the dialog loads them when it opens, then runs lines that address control 1000 (the list) and
// the buttons 1001 (new), 1002 (delete), 1003 (up) and 1004 (down). Edits stay in the dialog until
// OK, which stores the list and carries renames into segments and rules. When the lines run out
// with the dialog still open, it ends as cancelled, which is how the refusals of OK are seen.
const wchar_t* const kInUse = L"已被使用,不能删除";
const wchar_t* const kNoDeleteBuiltIn = L"不能删除默认的施工段类别!";
const wchar_t* const kNoRenameBuiltIn = L"不能修改默认的施工段类别!";
const wchar_t* const kExists = L"名称已存在,请重新输入!";

// Own categories follow the five built-in ones. List rows count from 0, so the first own category
// is row 5 and the first new row after it is row 6, the numbers used in the scripts below.
std::vector<std::wstring> withBuiltIns(std::vector<std::wstring> extra) {
  std::vector<std::wstring> all = builtIns();
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

class CategoryList : public SgdlbTest {};

TEST_F(CategoryList, OpensWithTheProjectsCategoriesAndTheEditHidden) {
  setCategories(withBuiltIns({L"甲"}));
  CDlgSGD_LB dlg;
  ASSERT_EQ(run(dlg, L"*Cancel*\n"), IDCANCEL);
  // The first dialog entry of the transcript is the listing made at opening, before any input, so
  // it shows the initial rows and the hidden edit.
  std::wstring opened = tarvel::transcript().textsOf(tarvel::TranscriptKind::Dialog).front();
  EXPECT_NE(opened.find(L"Dialog 220 \"类别\" opened"), std::wstring::npos) << utf8(opened);
  for (const auto& c : withBuiltIns({L"甲"})) EXPECT_NE(opened.find(c), std::wstring::npos) << utf8(c);
  EXPECT_NE(opened.find(L"[1006 IDC_EDIT_LB_NAME] edit \"\" (hidden)"), std::wstring::npos) << utf8(opened);
  const auto& renames = dlg.GetRenameMap();
  // The map starts with an entry for every loaded category, mapped to itself: five built-in ones
  // and 甲 make 6.
  ASSERT_EQ(renames.GetSize(), 6);
  for (INT_PTR i = 0; i < renames.GetSize(); ++i) EXPECT_EQ(renames.GetKeyAt(i), renames.GetValueAt(i));
}

// ---------------------------------------------------------------- new rows and renames

struct RenameCase {
  // Becomes part of the test's name through the generator at the instantiation, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  const wchar_t* lines;                   // after the dialog opened with the built-ins and 甲
  std::vector<std::wstring> boxes;        // message boxes in order
  std::vector<std::wstring> storedAfter;  // the list after OK
};
// gtest finds this by argument lookup and prints the case's name; without it a failure would show
// the struct as raw bytes.
void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface only adds GetParam. TestWithParam would bring in a second ::testing::Test
// base beside the one CategoryList already has.
class CategoryListRename : public CategoryList, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(CategoryListRename, EndOfEditRules) {
  const RenameCase& c = GetParam();
  setCategories(withBuiltIns({L"甲"}));
  CDlgSGD_LB dlg;
  // OK is appended to every case, so a case's lines must leave a list that OK accepts; otherwise
  // the run ends as IDCANCEL and the assertion fails.
  ASSERT_EQ(run(dlg, std::wstring(c.lines) + L"@click IDOK\n"), IDOK);
  EXPECT_EQ(boxTexts(), c.boxes);
  EXPECT_EQ(storedCategories(), c.storedAfter);
}

// The existing-name check precedes the built-in check: confirming row 1 with its own text reports
// that the name exists, while a new text gets the built-in refusal. Double-clicking a built-in row
// warns at once, so those cases show two boxes. An edit ended without text counts as cancelled
// and, like an empty name, changes nothing and shows no box.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryListRename,
    ::testing::Values(
        RenameCase{"NewRowsAreAppended", L"@click 1001\n@click 1001\n@endlabel 1000 6 乙\n@endlabel 1000 7 丙\n", {},
                   withBuiltIns({L"甲", L"乙", L"丙"})},
        RenameCase{"RenameToAnotherRowsNameIsRefused", L"@endlabel 1000 5 一次结构\n", {kExists}, withBuiltIns({L"甲"})},
        RenameCase{"UnchangedNameCountsAsExisting", L"@endlabel 1000 5 甲\n", {kExists}, withBuiltIns({L"甲"})},
        RenameCase{"CancelledEditChangesNothing", L"@endlabel 1000 5\n", {}, withBuiltIns({L"甲"})},
        RenameCase{"EmptyNameChangesNothing", L"@endlabel 1000 5 \"\"\n", {}, withBuiltIns({L"甲"})},
        RenameCase{"DoubleClickOnBuiltInWarnsThenUnchangedTextExists",
                   L"@dblclick 1000 1\n@endlabel 1000 1 一次结构\n", {kNoRenameBuiltIn, kExists}, withBuiltIns({L"甲"})},
        RenameCase{"BuiltInKeepsItsNameWhateverIsConfirmed", L"@dblclick 1000 1\n@endlabel 1000 1 主体结构\n",
                   {kNoRenameBuiltIn, kNoRenameBuiltIn}, withBuiltIns({L"甲"})},
        RenameCase{"DoubleClickOnOwnCategoryEditsIt", L"@dblclick 1000 5\n@endlabel 1000 5 乙\n", {},
                   withBuiltIns({L"乙"})},
        RenameCase{"SemicolonIsRefused", L"@endlabel 1000 5 \"乙;丙\"\n", {L"名称中不能有分号(;),请重新输入!"},
                   withBuiltIns({L"甲"})}),
    [](const ::testing::TestParamInfo<RenameCase>& i) { return std::string(i.param.name); });

// Both new rows start with the text 新建类型. That is allowed until OK, so a row can be added before
// the previous one is named.
TEST_F(CategoryList, TwoNewRowsCannotShareANameAndOkRefusesTheListWhileTheyDo) {
  CDlgSGD_LB dlg;
  // The second new row cannot take the first one's name; OK with both still
  // named alike stays open and, when the input runs out, the dialog is cancelled.
  EXPECT_EQ(run(dlg, L"@click 1001\n@click 1001\n@endlabel 1000 6 新建类型\n@click IDOK\n"), IDCANCEL);
  EXPECT_EQ(boxTexts(), (std::vector<std::wstring>{kExists, L"类别\"新建类型\"重复,请重新命名!"}));
  // The refused OK must not have stored a part of the list.
  EXPECT_EQ(storedCategories(), builtIns());
}

// Renames are recorded from the loaded name to the current one, so the intermediate 丁 leaves no
// trace. They have to be applied in one step per item: replacing 乙 by 甲 first and then 甲 by 戊 over
// the results would turn both categories into 戊.
TEST_F(CategoryList, RenamesChainFromTheLoadedNameAndOkCarriesThemIntoSegmentsAndRules) {
  setCategories(withBuiltIns({L"甲", L"乙"}));
  setStoredRules([](int, int p, const std::wstring&) { return p == 80401; }, L"甲");
  setStoredRules([](int t, int p, const std::wstring&) { return t == 804 && p == PARMID_WHOLE_TYPE; }, L"乙");
  int segA = addSegment(L"SGD甲", L"甲");
  int segB = addSegment(L"SGD乙", L"乙");
  int segBuiltIn = testsupport::comOfType(818);
  // Taken after the two rules are set and before the dialog runs, so any difference later comes
  // from OK.
  RuleTable before = storedRules();
  CDlgSGD_LB dlg;
  // 甲 -> 丁 -> 戊; 乙 -> 甲 (free again), so the two swap in effect.
  ASSERT_EQ(run(dlg, L"@endlabel 1000 5 丁\n@endlabel 1000 5 戊\n@endlabel 1000 6 甲\n@click IDOK\n"), IDOK);
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_EQ(storedCategories(), withBuiltIns({L"戊", L"甲"}));
  EXPECT_EQ(segmentCategory(segA), L"戊");
  EXPECT_EQ(segmentCategory(segB), L"甲");
  EXPECT_EQ(segmentCategory(segBuiltIn), L"一次结构");
  RuleTable after = storedRules();
  // The inner parentheses keep the comma within the braces from splitting the macro's arguments.
  EXPECT_EQ((after[{804, 80401}]), L"戊");
  EXPECT_EQ((after[{804, PARMID_WHOLE_TYPE}]), L"甲");
  // With the two expected changes put back, comparing the whole tables shows that no other rule
  // was touched.
  after[{804, 80401}] = before[{804, 80401}];
  after[{804, PARMID_WHOLE_TYPE}] = before[{804, PARMID_WHOLE_TYPE}];
  EXPECT_EQ(after, before);
  CString current;
  ASSERT_TRUE(dlg.GetRenameMap().Lookup(L"甲", current));
  EXPECT_EQ(current, L"戊");
}

// A new row has no loaded name, so renaming it adds nothing to the map, which keeps its five
// built-in entries mapped to themselves.
TEST_F(CategoryList, ANewRowRenamedRecordsNoRename) {
  CDlgSGD_LB dlg;
  ASSERT_EQ(run(dlg, L"@click 1001\n@endlabel 1000 5 乙\n@click IDOK\n"), IDOK);
  const auto& renames = dlg.GetRenameMap();
  ASSERT_EQ(renames.GetSize(), 5);
  for (INT_PTR i = 0; i < renames.GetSize(); ++i) EXPECT_EQ(renames.GetKeyAt(i), renames.GetValueAt(i));
}

// A new row starts with the text of a stored category; renaming it must not
// rename the stored one, and a stored row keeps its loaded name when moved.
TEST_F(CategoryList, ANewRowSharingAStoredNameRenamesOnlyItself) {
  // The stored category is row 5 and the new row, with the same text, is row 6. Only the identity
  // of the row tells them apart; a rename matched by text would move the segment to 乙 as well.
  setCategories(withBuiltIns({L"新建类型"}));
  int seg = addSegment(L"SGD新", L"新建类型");
  CDlgSGD_LB dlg;
  ASSERT_EQ(run(dlg, L"@click 1001\n@endlabel 1000 6 乙\n@click IDOK\n"), IDOK);
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_EQ(storedCategories(), withBuiltIns({L"新建类型", L"乙"}));
  EXPECT_EQ(segmentCategory(seg), L"新建类型");
  CString current;
  ASSERT_TRUE(dlg.GetRenameMap().Lookup(L"新建类型", current));
  EXPECT_EQ(current, L"新建类型");
}

TEST_F(CategoryList, AStoredRowMovedBelowANewRowCarriesItsRename) {
  setCategories(withBuiltIns({L"新建类型"}));
  int seg = addSegment(L"SGD新", L"新建类型");
  CDlgSGD_LB dlg;
  // The new row (6) goes up above the stored one, which is then row 6 and renamed.
  ASSERT_EQ(run(dlg, L"@click 1001\n@choose 1000 6\n@click 1003\n@endlabel 1000 6 丙\n@click IDOK\n"), IDOK);
  EXPECT_TRUE(boxTexts().empty());
  // The list still contains 新建类型, now from the new row, yet the segment must follow the stored row
  // to 丙. A loaded name tied to a row's position instead of the row would fail here.
  EXPECT_EQ(storedCategories(), withBuiltIns({L"新建类型", L"丙"}));
  EXPECT_EQ(segmentCategory(seg), L"丙");
}

// ---------------------------------------------------------------- deletions

enum class Use { None, Rule, Segment, RuleThenRenamed };

// One deletion attempt: the use decides what is stored before the dialog opens, the lines do the
// rest, and OK is appended as for the renames. A refused deletion shows up as a box and as the
// category still being in the stored list.
struct DeleteCase {
  const char* name;
  Use use;                      // how the own category 甲 is used before the dialog opens
  const wchar_t* lines;         // selects and deletes
  std::vector<std::wstring> boxes;
  std::vector<std::wstring> storedAfter;
};
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class CategoryListDelete : public CategoryList, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(CategoryListDelete, DeleteRules) {
  const DeleteCase& c = GetParam();
  setCategories(withBuiltIns({L"甲"}));
  // 装饰工程 is left unused, so the built-in refusal is what shows for it.
  setStoredRules([](int, int, const std::wstring& s) { return s == L"装饰工程"; }, L"其它类别");
  // Both uses store the same rule under 甲. The difference lies in the lines, which for the second
  // rename the row before deleting it.
  if (c.use == Use::Rule || c.use == Use::RuleThenRenamed)
    setStoredRules([](int, int p, const std::wstring&) { return p == 80401; }, L"甲");
  if (c.use == Use::Segment) addSegment(L"SGD甲", L"甲");
  CDlgSGD_LB dlg;
  ASSERT_EQ(run(dlg, std::wstring(c.lines) + L"@click IDOK\n"), IDOK);
  EXPECT_EQ(boxTexts(), c.boxes);
  EXPECT_EQ(storedCategories(), c.storedAfter);
}

// Use is checked before the built-in rule, so the used 一次结构 is reported as in use and the unused
// 装饰工程 as built in. In the renamed case the use is found under the loaded name 甲, where the rules
// still have it, while the box shows the current name 乙. Without a selection the delete button
// does nothing and shows no box.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryListDelete,
    ::testing::Values(
        DeleteCase{"UnusedOwnCategoryGoes", Use::None, L"@click 1000 5\n@click 1002\n", {}, builtIns()},
        DeleteCase{"UsedByARuleRowOnly", Use::Rule, L"@click 1000 5\n@click 1002\n", {L"甲已被使用,不能删除"},
                   withBuiltIns({L"甲"})},
        DeleteCase{"UsedByASegmentOnly", Use::Segment, L"@click 1000 5\n@click 1002\n", {L"甲已被使用,不能删除"},
                   withBuiltIns({L"甲"})},
        DeleteCase{"RenamedHereButStoredUnderItsLoadedName", Use::RuleThenRenamed,
                   L"@endlabel 1000 5 乙\n@click 1000 5\n@click 1002\n", {L"乙已被使用,不能删除"},
                   withBuiltIns({L"乙"})},
        DeleteCase{"UnusedBuiltIn", Use::None, L"@click 1000 3\n@click 1002\n", {kNoDeleteBuiltIn},
                   withBuiltIns({L"甲"})},
        DeleteCase{"UsedBuiltInSaysInUseFirst", Use::None, L"@click 1000 1\n@click 1002\n",
                   {std::wstring(L"一次结构") + kInUse}, withBuiltIns({L"甲"})},
        DeleteCase{"NothingSelected", Use::None, L"@click 1002\n", {}, withBuiltIns({L"甲"})},
        DeleteCase{"NewRowGoes", Use::None, L"@click 1001\n@click 1000 6\n@click 1002\n", {}, withBuiltIns({L"甲"})}),
    [](const ::testing::TestParamInfo<DeleteCase>& i) { return std::string(i.param.name); });

// IsCategoryInUse is static and asks the project directly, so no dialog is opened here.
TEST_F(CategoryList, UseIsFoundOnEveryFloorAndInTheRuleTable) {
  setCategories(withBuiltIns({L"甲", L"乙"}));
  int floorId = 0;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"二层", 1, floorId));
  int seg = -1;
  // The segment goes on the floor just inserted, so finding 甲 needs a search beyond a single
  // floor.
  ASSERT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, floorId, L"SGD上", seg));
  ASSERT_EQ(CComponentsContainer::SetComAttribute(seg, L"SGDLB", L"甲"), 1);
  // 乙 is used by a rule only, and no segment has it.
  setStoredRules([](int t, int p, const std::wstring&) { return t == 510 && p == PARMID_WHOLE_TYPE; }, L"乙");
  struct Probe {
    const wchar_t* name;
    int used;
  };
  // 丙 is neither stored nor used and gives 0. 土方工程 gives 1 although this test assigns it to
  // nothing, since the seeded rules use it.
  for (const Probe& p : {Probe{L"甲", 1}, Probe{L"乙", 1}, Probe{L"丙", 0}, Probe{L"土方工程", 1}})
    EXPECT_EQ(CDlgSGD_LB::IsCategoryInUse(p.name), p.used) << utf8(p.name);
}

// ---------------------------------------------------------------- moves

struct MoveCase {
  const char* name;
  const wchar_t* lines;
  std::vector<std::wstring> storedAfter;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CategoryListMove : public CategoryList, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CategoryListMove, MovesSwapNeighboursAndFollowTheMovedRow) {
  // 甲 comes first here, unlike in the other tests, so it is row 0 and the built-in ones are rows 1
  // to 5. Built-in rows can be moved like any other.
  setCategories({L"甲", L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"});
  CDlgSGD_LB dlg;
  ASSERT_EQ(run(dlg, std::wstring(GetParam().lines) + L"@click IDOK\n"), IDOK);
  EXPECT_EQ(storedCategories(), GetParam().storedAfter);
}

// With no selection, down acts on row 0 while up does nothing. Three downs bring 甲 from row 0 to
// row 3, which works only if the selection moves along with the row; likewise two ups bring 其它类别
// from row 5 to row 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryListMove,
    ::testing::Values(
        MoveCase{"DownWithoutSelectionMovesTheFirstRow", L"@click 1004\n",
                 {L"土方工程", L"甲", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"}},
        MoveCase{"UpWithoutSelectionDoesNothing", L"@click 1003\n",
                 {L"甲", L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"}},
        MoveCase{"TheMovedRowStaysSelected", L"@click 1004\n@click 1004\n@click 1004\n",
                 {L"土方工程", L"一次结构", L"二次结构", L"甲", L"装饰工程", L"其它类别"}},
        MoveCase{"UpFromTheLastRow", L"@click 1000 5\n@click 1003\n@click 1003\n",
                 {L"甲", L"土方工程", L"一次结构", L"其它类别", L"二次结构", L"装饰工程"}},
        MoveCase{"DownOnTheLastRowDoesNothing", L"@click 1000 5\n@click 1004\n",
                 {L"甲", L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"}},
        MoveCase{"UpOnTheFirstRowDoesNothing", L"@click 1000 0\n@click 1003\n",
                 {L"甲", L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"}}),
    [](const ::testing::TestParamInfo<MoveCase>& i) { return std::string(i.param.name); });

TEST_F(CategoryList, UpAndDownInAnEmptyListDoNothing) {
  // Without an open project the dialog has no categories to load, which gives the empty list.
  CProjectDatabase::Close();
  CDlgSGD_LB dlg;
  EXPECT_EQ(run(dlg, L"@click 1003\n@click 1004\n@click IDCANCEL\n"), IDCANCEL);
  EXPECT_TRUE(boxTexts().empty());
  std::wstring error;
  // Opens a project again, so that the tear-down finds one as after the other tests.
  ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));
}

// ---------------------------------------------------------------- cancel and refusals of OK

TEST_F(CategoryList, CancelStoresNothing) {
  setCategories(withBuiltIns({L"甲", L"乙"}));
  int seg = addSegment(L"SGD甲", L"甲");
  RuleTable before = storedRules();
  CDlgSGD_LB dlg;
  // Covers each kind of edit before cancelling: 甲 is renamed to 丁, row 6 (乙) deleted, a new row
  // added and a move made. The stored list, the segment and the rules must all be as before.
  ASSERT_EQ(run(dlg, L"@endlabel 1000 5 丁\n@click 1000 6\n@click 1002\n@click 1001\n@click 1004\n@click IDCANCEL\n"),
            IDCANCEL);
  EXPECT_EQ(storedCategories(), withBuiltIns({L"甲", L"乙"}));
  EXPECT_EQ(segmentCategory(seg), L"甲");
  EXPECT_EQ(storedRules(), before);
}

TEST_F(CategoryList, OkWithoutAProjectSaysSoAndStaysOpen) {
  CProjectDatabase::Close();
  CDlgSGD_LB dlg;
  // The failed save leaves the dialog open, so with no input left the run ends as IDCANCEL.
  EXPECT_EQ(run(dlg, L"@click IDOK\n"), IDCANCEL);
  ASSERT_EQ(boxTexts().size(), 1u);
  // rfind from position 0 tests for a prefix; the text after it is left open and printed on
  // failure.
  EXPECT_EQ(boxTexts()[0].rfind(L"施工段类别未能保存：", 0), 0u) << utf8(boxTexts()[0]);
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));
}

TEST_F(CategoryList, TheBoxesHaveTheirButtonsAndIcons) {
  setCategories(withBuiltIns({L"甲"}));
  CDlgSGD_LB dlg;
  // Three refusals in a row: deleting the used row 1, double-clicking it, and confirming it as 甲.
  // The last reports an existing name rather than a built-in one because row 5 already has that
  // name and this check comes first.
  ASSERT_EQ(run(dlg, L"@click 1000 1\n@click 1002\n@dblclick 1000 1\n@endlabel 1000 1 甲\n@click IDCANCEL\n"),
            IDCANCEL);
  const auto& log = tarvel::ui::messageBoxLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));  // in use
  EXPECT_EQ(log[1].style, static_cast<UINT>(MB_OK));                       // built-in rename
  EXPECT_EQ(log[2].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));  // exists
}

}  // namespace
