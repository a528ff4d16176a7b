// The segment-category dialog: the rows it builds in either run mode, the
// filter, choices in the grid spreading from groups and types, what OK stores
// and what it never stores, and the category editor opened from it.
#include <functional>

#include "SgdlbTestSupport.h"
#include "shell/CmdsTarvel.h"
#include "ui/DlgConfigSGD_LB.h"

using namespace sgdlbtest;

namespace {

// One grid row as the tests compare it: "level comtype parmid name|category".
std::wstring rowText(const NDataModelDataSet& d, const CUIntArray& levels, int r) {
  // Data set rows count from 1 while the level array counts from 0, so row r has its level at r -
  // 1. The level comes first because countLevel reads it as the first character.
  return std::to_wstring(levels.GetAt(r - 1)) + L" " + std::to_wstring(d.GetAsInteger(r, L"comtype")) + L" " +
         std::to_wstring(d.GetAsInteger(r, L"parmid")) + L" " + d.GetAsString(r, L"parmname").str() + L"|" +
         d.GetAsString(r, L"sgdlb").str();
}

// The dialog, with the rows it showed when its window went.
class ConfigDlg : public CDlgConfigSGD_LB {
 public:
  // Grid row r is at index r - 1 here and in listTexts, so dlg.rows[type] is the row just below a
  // type's row.
  std::vector<std::wstring> rows;
  std::vector<std::wstring> listTexts;  // "listdataname" of every row

  // Gives the 1-based grid row of a key, or 0 when the dialog showed no such row. The keys are
  // filled while the window is destroyed, so call it after the dialog has been run.
  int rowOf(int comType, int parmId) const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == RuleKey{comType, parmId}) return static_cast<int>(i) + 1;
    return 0;
  }

 protected:
  // Takes copies of the grid's rows before the base handler runs. The tests look at them after
  // DoModal has returned, when the window is gone. Folded rows are copied too, because the loop
  // walks the data set and not what is visible.
  afx_msg void OnDestroy() {
    if (const NDataModelDataSet* d = GetGridDataSet()) {
      for (int r = 1; r <= d->GetRowCount(); ++r) {
        // The three lists grow together, one entry per row, so one index means the same row in
        // each of them.
        rows.push_back(rowText(*d, GetRowLevels(), r));
        listTexts.push_back(d->GetAsString(r, L"listdataname").str());
        keys.emplace_back(d->GetAsInteger(r, L"comtype"), d->GetAsInteger(r, L"parmid"));
      }
    }
    CDlgConfigSGD_LB::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<RuleKey> keys;
};

// The map names the base dialog as its parent, so messages other than WM_DESTROY still reach
// CDlgConfigSGD_LB's own handlers.
BEGIN_MESSAGE_MAP(ConfigDlg, CDlgConfigSGD_LB)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class ConfigSgdLb : public SgdlbTest {
 protected:
  // The rows of a dialog opened and cancelled.
  std::vector<std::wstring> openedRows(ConfigDlg& dlg) {
    EXPECT_EQ(run(dlg, L"*Cancel*\n"), IDCANCEL);
    return dlg.rows;
  }
  // Finds a row number by opening and cancelling a throwaway dialog. The run mode must be set
  // before the call, because it decides which rows exist. Call it before queueing the script of
  // the dialog under test, since the probe would otherwise use up those lines. A missing row
  // records a failure and returns 0, but the test goes on.
  int gridRowOf(int comType, int parmId) {
    ConfigDlg probe;
    openedRows(probe);
    // Drops what the probe wrote, so a later count over the transcript covers just the dialog
    // under test.
    tarvel::transcript().clear();
    int r = probe.rowOf(comType, parmId);
    EXPECT_GT(r, 0) << comType << "/" << parmId;
    return r;
  }
  // The length is capped at the list's size, so a grid that is too short fails the comparison
  // instead of reading past the end.
  static std::vector<std::wstring> head(const std::vector<std::wstring>& v, size_t n) {
    return std::vector<std::wstring>(v.begin(), v.begin() + static_cast<long>(std::min(n, v.size())));
  }
  static size_t countLevel(const std::vector<std::wstring>& rows, wchar_t level) {
    size_t n = 0;
    // The comparison adds 1 or 0. Levels are one digit, 1 for a group, 2 for a type and 3 for an
    // item, so the first character is enough.
    for (const auto& r : rows) n += r[0] == level;
    return n;
  }
};

// ---------------------------------------------------------------- rows

TEST_F(ConfigSgdLb, RunModeZeroShowsGroupsTypesAndTheirStoredItemsInStoredOrder) {
  ConfigDlg dlg;
  std::vector<std::wstring> rows = openedRows(dlg);
  // A group row carries parmid 0 and a type row parmid 1; an item row carries its own parmid, such
  // as 80101 under type 801. In this mode the category stands on the item rows, and groups and
  // types start blank.
  EXPECT_EQ(head(rows, 7), (std::vector<std::wstring>{
                               L"1 800 0 零星构件|",
                               L"2 801 1 阳台|",
                               L"3 801 80101 阳台面积|二次结构",
                               L"3 801 80102 阳台栏板长度|二次结构",
                               L"2 802 1 雨篷|",
                               L"3 802 80201 雨篷面积|二次结构",
                               L"2 803 1 栏杆|",
                           }));
  // Every stored calculation item shows once; whole-type rows (9999) never do.
  RuleTable stored = storedRules();
  size_t items = 0;
  for (const auto& [key, category] : stored) items += key.second != PARMID_WHOLE_TYPE;
  EXPECT_EQ(countLevel(rows, L'3'), items);
  // The blanks on both sides tie the match to the parmid field, which rowText puts between two
  // spaces.
  for (const auto& r : rows) EXPECT_EQ(r.find(L" 9999 "), std::wstring::npos) << utf8(r);
  // The last group is the pits' with its two items.
  EXPECT_EQ(std::vector<std::wstring>(rows.end() - 4, rows.end()),
            (std::vector<std::wstring>{L"1 500 0 基础|", L"2 510 1 井坑|", L"3 510 51001 井坑土方体积|土方工程",
                                       L"3 510 51002 井坑垫层体积|一次结构"}));
  // Every row offers the categories, each ended by ";".
  for (const auto& t : dlg.listTexts) EXPECT_EQ(t, L"土方工程;一次结构;二次结构;装饰工程;其它类别;");
}

TEST_F(ConfigSgdLb, TheOutlineOpensOnTypesWithTheirItemsFolded) {
  ConfigDlg dlg;
  openedRows(dlg);
  // The first dialog entry is the picture taken on opening, before any input could fold or unfold
  // a row.
  std::wstring opened = tarvel::transcript().textsOf(tarvel::TranscriptKind::Dialog).front();
  EXPECT_NE(opened.find(L"Dialog 213 \"施工段类别\" opened"), std::wstring::npos);
  // "-" marks an open row and "+" a folded one, so the group is open and the type below it is
  // closed over its items.
  EXPECT_NE(opened.find(L"1: - 零星构件 | \n"), std::wstring::npos) << utf8(opened);
  EXPECT_NE(opened.find(L"2:   + 阳台 | \n"), std::wstring::npos) << utf8(opened);
  EXPECT_EQ(opened.find(L"阳台面积"), std::wstring::npos) << "items start hidden";
  EXPECT_NE(opened.find(L"[211 IDC_COMBO_LB_FILTER] combo-list \"全部\" [全部* | 土方工程 | 一次结构 | 二次结构 | 装饰工程 | 其它类别]"), std::wstring::npos) << utf8(opened);
}

TEST_F(ConfigSgdLb, OtherRunModesShowWholeTypesWithTheWallFamiliesSplit) {
  // The mode has to be set before the dialog opens, because the rows are built from it.
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(1));
  ConfigDlg dlg;
  std::vector<std::wstring> rows = openedRows(dlg);
  // The order is not numeric: the wall group 300 comes before 800, and type 308 stands between 303
  // and 304.
  EXPECT_EQ(head(rows, 9), (std::vector<std::wstring>{
                               L"1 300 0 墙|",
                               L"2 302 1 砼外墙|",
                               L"2 303 1 砼内墙|",
                               L"2 308 1 电梯井墙|",
                               L"2 304 1 砖外墙|",
                               L"2 305 1 砖内墙|",
                               L"1 800 0 零星构件|",
                               L"2 801 1 阳台|二次结构",
                               L"2 802 1 雨篷|二次结构",
                           }));
  EXPECT_EQ(countLevel(rows, L'3'), 0u);
  // A type without a whole-type row keeps no category: segments have none.
  EXPECT_NE(std::find(rows.begin(), rows.end(), L"2 818 1 施工段|"), rows.end());
  // Here the pit type shows the category of its own whole-type row. In run mode 0 the same type is
  // blank and its two items carry different categories.
  EXPECT_NE(std::find(rows.begin(), rows.end(), L"2 510 1 井坑|土方工程"), rows.end());
}

// ---------------------------------------------------------------- choices and what OK stores

struct ChoiceCase {
  const char* name;
  int runMode;
  // The pair follows the grid's own keys: (800, 0) is a group, (804, 1) a type and (804, 80402) an
  // item.
  int comType, parmId;  // the row chosen
  bool expandType;      // the row is an item: open its type first
  const wchar_t* category;
  // Which stored rows take the category; all others keep theirs.
  std::function<bool(int comType, int parmId)> takes;
};
// Makes googletest print the case's name in failure messages instead of the bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ConfigSgdLbChoice : public ConfigSgdLb, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ConfigSgdLbChoice, OkStoresTheChoiceWhereItsRowsAreStoredAndNowhereElse) {
  const ChoiceCase& c = GetParam();
  // Comes before gridRowOf, whose probe dialog must build its rows in the same mode as the dialog
  // under test.
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(c.runMode));
  RuleTable before = storedRules();
  int row = gridRowOf(c.comType, c.parmId);
  // gridRowOf does not stop the test when the row is missing, and row 0 would make the index row -
  // 1 below wrap around.
  ASSERT_GT(row, 0);
  std::wstring lines;
  // Items start folded, so the type's row, the one with parmid 1, is opened first. Opening it does
  // not shift the item's number, because rows are counted with the folded ones included.
  if (c.expandType) lines += L"@expand 217 " + std::to_wstring(gridRowOf(c.comType, 1)) + L" 1\n";
  lines += L"@cell 217 " + std::to_wstring(row) + L" 1 " + c.category + L"\n@click IDOK\n";
  ConfigDlg dlg;
  ASSERT_EQ(run(dlg, lines), IDOK);
  RuleTable after = storedRules();
  ASSERT_EQ(after.size(), before.size()) << "no stored row is added or deleted";
  for (const auto& [key, category] : before) {
    // Looking up a lost key yields an empty text, so a row swapped for another under an equal
    // count still fails against its old category.
    const std::wstring& now = after[key];
    if (c.takes(key.first, key.second)) {
      EXPECT_EQ(now, c.category) << key.first << "/" << key.second;
    } else {
      EXPECT_EQ(now, category) << key.first << "/" << key.second;
    }
  }
  // The grid shows the category on the chosen row too.
  EXPECT_EQ(dlg.rows[static_cast<size_t>(row - 1)].substr(dlg.rows[static_cast<size_t>(row - 1)].find(L'|') + 1),
            c.category);
}

// Run mode 0 writes to item rows and the other mode to whole-type rows. A group reaches the types
// with the same hundred: 804 / 100 is 8, so group 800 covers it. For that group in mode 0, (804,
// 80402) takes the category and (804, 9999) keeps its own. Types 818 and 302 have no row of the
// kind their mode writes, so the whole table must stay as it was.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigSgdLbChoice,
    ::testing::Values(
        ChoiceCase{"ModeZeroGroupGivesEveryItemOfItsHundred", 0, 800, 0, false, L"装饰工程",
                   [](int t, int p) { return t / 100 == 8 && p != PARMID_WHOLE_TYPE; }},
        ChoiceCase{"ModeZeroTypeGivesItsItemsOnly", 0, 804, 1, false, L"土方工程",
                   [](int t, int p) { return t == 804 && p != PARMID_WHOLE_TYPE; }},
        ChoiceCase{"ModeZeroItemGivesItselfOnly", 0, 804, 80402, true, L"其它类别",
                   [](int t, int p) { return t == 804 && p == 80402; }},
        ChoiceCase{"ModeZeroTypeWithoutItemsStoresNothing", 0, 818, 1, false, L"土方工程",
                   [](int, int) { return false; }},
        ChoiceCase{"OtherModeGroupGivesEveryWholeTypeOfItsHundred", 1, 900, 0, false, L"一次结构",
                   [](int t, int p) { return t / 100 == 9 && p == PARMID_WHOLE_TYPE; }},
        ChoiceCase{"OtherModeTypeGivesItsWholeTypeRow", 1, 804, 1, false, L"装饰工程",
                   [](int t, int p) { return t == 804 && p == PARMID_WHOLE_TYPE; }},
        ChoiceCase{"OtherModeTypeWithoutWholeTypeRowStoresNothing", 1, 302, 1, false, L"一次结构",
                   [](int, int) { return false; }}),
    [](const ::testing::TestParamInfo<ChoiceCase>& i) { return std::string(i.param.name); });

TEST_F(ConfigSgdLb, AGroupChoiceReachesTheWallTypesOfItsHundredInTheGrid) {
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(1));
  ConfigDlg dlg;
  // Row 1 is the wall group in this mode. None of its types has a whole-type row, so the spread
  // can be seen in the grid but not in the stored table. Row 7, the next group, must stay blank.
  ASSERT_EQ(run(dlg, L"@cell 217 1 1 一次结构\n*Cancel*\n"), IDCANCEL);
  EXPECT_EQ(head(dlg.rows, 7), (std::vector<std::wstring>{L"1 300 0 墙|一次结构", L"2 302 1 砼外墙|一次结构",
                                                          L"2 303 1 砼内墙|一次结构", L"2 308 1 电梯井墙|一次结构",
                                                          L"2 304 1 砖外墙|一次结构", L"2 305 1 砖内墙|一次结构",
                                                          L"1 800 0 零星构件|"}));
}

struct RefusedCase {
  const char* name;
  const wchar_t* text;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ConfigSgdLbRefused : public ConfigSgdLb, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ConfigSgdLbRefused, ATextThatIsNoCategoryIsNotTakenAndOkStoresTheTableAsItWas) {
  RuleTable before = storedRules();
  int type = gridRowOf(804, 1);
  ConfigDlg dlg;
  // The text is tried on an item row and on its type's row, which makes the two refusals counted
  // below. A refusal does not keep OK from closing the dialog.
  ASSERT_EQ(run(dlg, L"@expand 217 " + std::to_wstring(type) + L" 1\n@cell 217 " + std::to_wstring(type + 1) +
                         L" 1 " + GetParam().text + L"\n@cell 217 " + std::to_wstring(type) + L" 1 " +
                         GetParam().text + L"\n@click IDOK\n"),
            IDOK);
  EXPECT_EQ(storedRules(), before);
  EXPECT_EQ(tarvel::transcript().count(L"was refused"), 2u);
  EXPECT_EQ(dlg.rows[static_cast<size_t>(type)], L"3 804 80401 散水面积|二次结构");
}

// Two of the texts are a known category with one character too many, a blank or the list's ";", so
// a near match must be refused as well.
INSTANTIATE_TEST_SUITE_P(Texts, ConfigSgdLbRefused,
                         ::testing::Values(RefusedCase{"Unknown", L"不存在"}, RefusedCase{"Padded", L"\"一次结构 \""},
                                           RefusedCase{"ListText", L"\"一次结构;\""}),
                         [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

TEST_F(ConfigSgdLb, CancelStoresNothing) {
  RuleTable before = storedRules();
  ConfigDlg dlg;
  // The filter change matters here: it moves the choice into the dialog's own table, and
  // cancelling must still leave the project's table alone.
  ASSERT_EQ(run(dlg, L"@cell 217 1 1 装饰工程\n@choose 211 一次结构\n@click IDCANCEL\n"), IDCANCEL);
  EXPECT_EQ(storedRules(), before);
}

// ---------------------------------------------------------------- the filter

TEST_F(ConfigSgdLb, ModeZeroFilterKeepsItsItemsWithTheirTypesAndGroups) {
  ConfigDlg dlg;
  // A type stays when at least one of its items matches. The pit type 510 is kept for 51002, while
  // its other item 51001, of 土方工程, drops out.
  ASSERT_EQ(run(dlg, L"@choose 211 一次结构\n*Cancel*\n"), IDCANCEL);
  EXPECT_EQ(dlg.rows, (std::vector<std::wstring>{L"1 800 0 零星构件|", L"2 809 1 后浇带|",
                                                 L"3 809 80901 后浇带体积|一次结构",
                                                 L"3 809 80902 后浇带模板面积|一次结构", L"1 500 0 基础|",
                                                 L"2 510 1 井坑|", L"3 510 51002 井坑垫层体积|一次结构"}));
}

TEST_F(ConfigSgdLb, OtherModeFilterKeepsTheTypesOfTheCategoryAndTheirGroups) {
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(1));
  ConfigDlg dlg;
  // With no item rows in this mode, the type's own category decides. Types 801 and 802 are of 二次结构
  // and go, and the wall group goes because none of its types matches.
  ASSERT_EQ(run(dlg, L"@choose 211 装饰工程\n*Cancel*\n"), IDCANCEL);
  EXPECT_EQ(dlg.rows, (std::vector<std::wstring>{L"1 800 0 零星构件|", L"2 803 1 栏杆|装饰工程",
                                                 L"2 811 1 外墙节点|装饰工程", L"2 815 1 阳台雨篷装饰|装饰工程"}));
}

TEST_F(ConfigSgdLb, AFilterWithNothingInItLeavesTheGridEmpty) {
  // The sixth category is stored before the dialog opens so that the filter offers it, and no
  // stored rule uses it. Groups and types are not kept without a match below them.
  setCategories({L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别", L"空类别"});
  ConfigDlg dlg;
  ASSERT_EQ(run(dlg, L"@choose 211 空类别\n*Cancel*\n"), IDCANCEL);
  EXPECT_TRUE(dlg.rows.empty());
}

TEST_F(ConfigSgdLb, ChoicesMadeBeforeAFilterChangeStayAndOkStoresThem) {
  RuleTable before = storedRules();
  int type = gridRowOf(804, 1);
  ConfigDlg dlg;
  // 散水面积 goes to 一次结构; the filter shows it among that category's items,
  // and back at "全部" every row is there again with the choice kept.
  ASSERT_EQ(run(dlg, L"@expand 217 " + std::to_wstring(type) + L" 1\n@cell 217 " + std::to_wstring(type + 1) +
                         L" 1 一次结构\n@choose 211 一次结构\n@choose 211 全部\n@click IDOK\n"),
            IDOK);
  EXPECT_EQ(dlg.rows[static_cast<size_t>(type)], L"3 804 80401 散水面积|一次结构");
  RuleTable after = storedRules();
  EXPECT_EQ((after[{804, 80401}]), L"一次结构");
  // Puts the old category back into the copy, so that the comparison proves this row was the one
  // difference in the table.
  after[{804, 80401}] = before[{804, 80401}];
  EXPECT_EQ(after, before);
}

TEST_F(ConfigSgdLb, AFilterChangeWritesChoicesIntoTheDialogsTableButOnlyOkSavesIt) {
  int type = gridRowOf(804, 1);
  ConfigDlg dlg;
  ASSERT_EQ(run(dlg, L"@expand 217 " + std::to_wstring(type) + L" 1\n@cell 217 " + std::to_wstring(type + 1) +
                         L" 1 一次结构\n@choose 211 一次结构\n*Cancel*\n"),
            IDCANCEL);
  // Searched by text, because the filter has changed the row numbers and the index from the probe
  // no longer fits.
  EXPECT_NE(std::find(dlg.rows.begin(), dlg.rows.end(), L"3 804 80401 散水面积|一次结构"), dlg.rows.end());
  // The dialog object outlives its window, so its table can still be read here. The pointer is
  // borrowed and not deleted, unlike the data set that storedRules fetches for itself.
  const NDataModelDataSet* held = dlg.GetStoredDataSet();
  ASSERT_NE(held, nullptr);
  int r = held->FindRow(L"parmid", L"80401");
  ASSERT_GT(r, 0);
  EXPECT_EQ(held->GetAsString(r, L"sgdlb"), L"一次结构");
  // Reads the project's table afresh; it still has the old category while the dialog's copy has
  // the new one. The extra parentheses keep the comma inside the braces from splitting the macro's
  // arguments.
  EXPECT_EQ((storedRules()[{804, 80401}]), L"二次结构");
}

// ---------------------------------------------------------------- failures

TEST_F(ConfigSgdLb, OkWithoutAProjectSaysSoAndStaysOpen) {
  CProjectDatabase::Close();
  ConfigDlg dlg;
  // The script clicks OK alone, so a result of IDCANCEL shows that this click did not end the
  // dialog.
  EXPECT_EQ(run(dlg, L"@click IDOK\n"), IDCANCEL);
  ASSERT_EQ(boxTexts().size(), 1u);
  // Tests the start of the message, since the reason for the failure follows the colon.
  EXPECT_EQ(boxTexts()[0].rfind(L"施工段类别未能保存：", 0), 0u) << utf8(boxTexts()[0]);
  std::wstring error;
  // Opens a project again so that the fixture's tear-down runs with one open, as after the other
  // tests.
  ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));
}

// ---------------------------------------------------------------- the category editor

TEST_F(ConfigSgdLb, TheCategoryEditorsOkReloadsTheFilterAndTheRows) {
  // In the editor: a new category renamed to 外装, then OK; back here, filter by it.
  ConfigDlg dlg;
  // One script serves both dialogs in turn: after the click on 214 the lines go to the editor
  // until its OK, and the rest go to this dialog. Labels count from 0, so 5 is the entry added
  // after the five existing ones.
  ASSERT_EQ(run(dlg,
                L"@click 214\n@click 1001\n@endlabel 1000 5 外装\n@click IDOK\n"
                L"@choose 211 外装\n*Cancel*\n"),
            IDCANCEL);
  EXPECT_EQ(storedCategories(),
            (std::vector<std::wstring>{L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别", L"外装"}));
  // CStringArray has no copy constructor, hence the call to Copy.
  CStringArray seen;
  seen.Copy(dlg.GetCategories());
  ASSERT_EQ(seen.GetSize(), 6);
  EXPECT_EQ(seen.GetAt(5), L"外装");
  EXPECT_TRUE(dlg.rows.empty()) << "nothing is of the new category yet";
  EXPECT_TRUE(tarvel::transcript().contains(L"Dialog 220 \"类别\" opened"));
}

TEST_F(ConfigSgdLb, ARenameInTheEditorReachesTheRowsShownAfterIt) {
  setCategories({L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别", L"甲"});
  // Gives one item the category about to be renamed, so that the rename has a stored row to carry
  // over.
  setStoredRules([](int, int p, const std::wstring&) { return p == 80401; }, L"甲");
  int type = gridRowOf(804, 1);
  ConfigDlg dlg;
  ASSERT_EQ(run(dlg, L"@click 214\n@endlabel 1000 5 乙\n@click IDOK\n*Cancel*\n"), IDCANCEL);
  EXPECT_EQ(dlg.rows[static_cast<size_t>(type)], L"3 804 80401 散水面积|乙");
  // The new name takes the old one's place at the end of the list that each row offers.
  EXPECT_EQ(dlg.listTexts[0], L"土方工程;一次结构;二次结构;装饰工程;其它类别;乙;");
}

TEST_F(ConfigSgdLb, TheFilterKeepsItsPlaceWhenTheEditorEndsWithOk) {
  ConfigDlg dlg;
  ASSERT_EQ(run(dlg, L"@choose 211 一次结构\n@click 214\n@click IDOK\n*Cancel*\n"), IDCANCEL);
  // Seven is the row count that this filter gives in the run mode 0 filter test; the unfiltered
  // grid has more rows.
  EXPECT_EQ(dlg.rows.size(), 7u) << "still filtered by 一次结构";
}

}  // namespace

// The command shows the dialog with the module's resources pushed and says
// "设置成功" after OK only.
TEST_F(ConfigSgdLb, TheCommandConfirmsOkAndNothingElse) {
  const size_t depth = acDocManager->resourceHandleDepth();
  // The command creates its own dialog, so the lines are queued beforehand and no ConfigDlg can
  // record the rows. Row 9 is written out as a number and therefore depends on the order of the
  // rows in run mode 0.
  script(L"@cell 217 9 1 一次结构\n@click IDOK\n");
  CCmdsTarvel::Instance()->Cmd_SetSGDCategory();
  EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"设置成功"});
  EXPECT_EQ((storedRules()[{804, 80401}]), L"一次结构");
  // Empties the log so that the second run is judged by its own boxes.
  tarvel::ui::clearMessageBoxLog();
  script(L"*Cancel*\n");
  CCmdsTarvel::Instance()->Cmd_SetSGDCategory();
  EXPECT_TRUE(boxTexts().empty());
  // Checked after both an OK and a cancel, so the pushed resource handle must be popped on either
  // way out.
  EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
}

// A category chosen for a component type that no stored row can take is not
// stored; the command names those types instead of saying "设置成功".
struct UnsetCase {
  const char* name;
  int runMode;
  int comType, parmId;   // the row chosen
  // Changing the filter rebuilds the rows, so this checks that a choice which cannot be stored is
  // still reported after the rebuild.
  bool filterRoundTrip;  // the filter goes to a category and back before OK
  const wchar_t* box;
};
void PrintTo(const UnsetCase& c, std::ostream* os) { *os << c.name; }

class ConfigSgdLbUnset : public ConfigSgdLb, public ::testing::WithParamInterface<UnsetCase> {};

TEST_P(ConfigSgdLbUnset, TheCommandNamesTheTypesWhoseCategoryWasNotStored) {
  const UnsetCase& c = GetParam();
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(c.runMode));
  RuleTable before = storedRules();
  // The probe inside gridRowOf runs while this text is being built, before script queues anything
  // for the command's dialog.
  std::wstring lines = L"@cell 217 " + std::to_wstring(gridRowOf(c.comType, c.parmId)) + L" 1 土方工程\n";
  if (c.filterRoundTrip) lines += L"@choose 211 一次结构\n@choose 211 全部\n";
  script(lines + L"@click IDOK\n");
  CCmdsTarvel::Instance()->Cmd_SetSGDCategory();
  EXPECT_EQ(boxTexts(), std::vector<std::wstring>{c.box});
  // Whatever could be stored was: a type with items (or a whole-type row) took the choice.
  RuleTable after = storedRules();
  for (const auto& [key, category] : before) {
    // Works out the expected rows from the chosen key. Group (800, 0) in run mode 0 takes every
    // item of the 8 hundred, such as (804, 80401). Type (804, 1) also needs the same comtype, so
    // the items of 803 keep theirs. For 818 no stored key passes, and the table must equal the one
    // from before.
    const bool takes = key.first / 100 == c.comType / 100 &&
                       (c.runMode == 0 ? key.second != PARMID_WHOLE_TYPE && (c.parmId == 0 || key.first == c.comType)
                                       : key.second == PARMID_WHOLE_TYPE && (c.parmId == 0 || key.first == c.comType));
    EXPECT_EQ(after[key], takes ? L"土方工程" : category) << key.first << "/" << key.second;
  }
}

// Group 800 contains 818, so its box names that type although the group's other types were stored.
// Group 300 has no type that can be stored, so all five are named, joined by "、" in grid order
// with 308 third.
INSTANTIATE_TEST_SUITE_P(
    Types, ConfigSgdLbUnset,
    ::testing::Values(
        UnsetCase{"ModeZeroTypeWithoutItems", 0, 818, 1, false,
                  L"以下构件类型没有可保存类别的计算规则，类别未设置：施工段。其余类别已保存。"},
        UnsetCase{"ModeZeroTypeWithoutItemsBeforeAFilterChange", 0, 818, 1, true,
                  L"以下构件类型没有可保存类别的计算规则，类别未设置：施工段。其余类别已保存。"},
        UnsetCase{"ModeZeroGroupWithATypeWithoutItems", 0, 800, 0, false,
                  L"以下构件类型没有可保存类别的计算规则，类别未设置：施工段。其余类别已保存。"},
        UnsetCase{"ModeZeroTypeWithItems", 0, 804, 1, false, L"设置成功"},
        UnsetCase{"OtherModeTypeWithoutWholeTypeRow", 1, 302, 1, false,
                  L"以下构件类型没有可保存类别的计算规则，类别未设置：砼外墙。其余类别已保存。"},
        UnsetCase{"OtherModeGroupOfTypesWithoutWholeTypeRows", 1, 300, 0, false,
                  L"以下构件类型没有可保存类别的计算规则，类别未设置：砼外墙、砼内墙、电梯井墙、砖外墙、砖内墙。其余类别已保存。"},
        UnsetCase{"OtherModeTypeWithWholeTypeRow", 1, 804, 1, false, L"设置成功"}),
    [](const ::testing::TestParamInfo<UnsetCase>& i) { return std::string(i.param.name); });
