// What construction segments rest on: the category list with its built-ins,
// the rule-category table with its whole-type rows, membership rows and the
// run mode.
#include "ProjectTestSupport.h"
#include "project/AccessProject.h"
#include "project/ComsService.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"
#include "project/WorkSegInfo.h"

using namespace project_test;

namespace {

// Reads the list back from the project through a table object of its own, so a test compares what
// was stored and not the array it passed in. A failed read is reported here, and the caller still
// gets a vector to compare.
std::vector<std::string> categories() {
  CAccessProject_ProjectInfoTable info;
  CStringArray list;
  EXPECT_TRUE(info.GetSGDLB(list));
  std::vector<std::string> out;
  for (int i = 0; i < list.GetSize(); ++i) out.push_back(narrow(list[i]));
  return out;
}

CStringArray arrayOf(std::initializer_list<const wchar_t*> names) {
  CStringArray a;
  for (const wchar_t* n : names) a.Add(n);
  return a;
}

// Finds a component of the type on the current floor. The lookup's own result is not checked, so
// the tests rely on the new project already holding a component of each type they ask for.
int firstOfType(short type) {
  CAccessProject_ComponentsTable table;
  int id = -1;
  table.GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type, id);
  return id;
}

// Finds the row by both key fields. Data set rows count from 1, so the loop includes GetRowCount()
// and 0 is free to mean "no such row"; callers test for greater than 0 before they use the result.
int ruleRow(NDataModelDataSet& ds, int comType, int parmId) {
  for (int r = 1; r <= ds.GetRowCount(); ++r)
    if (ds.GetAsInteger(r, L"comtype") == comType && ds.GetAsInteger(r, L"parmid") == parmId) return r;
  return 0;
}

}  // namespace

using Segments = InMemoryProject;

TEST_F(Segments, ANewProjectListsTheFiveBuiltInCategories) {
  // Comparing whole vectors fixes the order as well as the names.
  EXPECT_EQ(categories(), (std::vector<std::string>{"土方工程", "一次结构", "二次结构", "装饰工程", "其它类别"}));
  for (const wchar_t* b : {L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"})
    EXPECT_TRUE(CAccessProject_ProjectInfoTable::IsBuiltInSGDLB(b));
  EXPECT_FALSE(CAccessProject_ProjectInfoTable::IsBuiltInSGDLB(L"新建类型"));
  EXPECT_FALSE(CAccessProject_ProjectInfoTable::IsBuiltInSGDLB(nullptr));
}

TEST_F(Segments, CategoryListsAreStoredInDisplayOrder) {
  CAccessProject_ProjectInfoTable info;
  // The built-in names need not come first or stay together: here two added names stand among
  // them, and the list must come back in exactly this order.
  CStringArray list = arrayOf({L"其它类别", L"新建类型", L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"钢结构"});
  ASSERT_TRUE(info.SetSGDLB(list)) << narrow(CProjectDatabase::GetLastError().c_str());
  EXPECT_EQ(categories(),
            (std::vector<std::string>{"其它类别", "新建类型", "土方工程", "一次结构", "二次结构", "装饰工程", "钢结构"}));
}

TEST_F(Segments, CategoryListsThatLoseABuiltInOrRepeatANameAreRefused) {
  CAccessProject_ProjectInfoTable info;
  struct Case {
    const char* what;
    CStringArray list;
  };
  // Each case but the last changes the valid list of five in one way, so a refusal can be put down
  // to that one fault. The empty array lacks all the built-in names at once.
  const Case cases[] = {
      {"a built-in missing", arrayOf({L"土方工程", L"一次结构", L"二次结构", L"装饰工程"})},
      {"a built-in renamed", arrayOf({L"土方工程", L"一次结构X", L"二次结构", L"装饰工程", L"其它类别"})},
      {"a name twice", arrayOf({L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别", L"A", L"A"})},
      {"an empty name", arrayOf({L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别", L""})},
      {"a semicolon", arrayOf({L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别", L"A;B"})},
      {"nothing", CStringArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(info.SetSGDLB(c.list));
    EXPECT_FALSE(CProjectDatabase::GetLastError().empty());
    // A refused list leaves the stored one at its five names, so every case starts from the same
    // state.
    EXPECT_EQ(categories().size(), 5u);
  }
}

TEST_F(Segments, RuleTableHoldsItemRowsAndOneWholeTypeRowPerType) {
  CAccessProject_CalRule_SgdLbTable table;
  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  ASSERT_TRUE(ds);
  for (const wchar_t* f : {L"comtype", L"parmid", L"parmname", L"sgdlb"}) EXPECT_GT(ds->GetFieldIndex(f), 0);
  // Both fields are needed for the key: PARMID_WHOLE_TYPE occurs once for each type, so parmid
  // alone would not be unique.
  EXPECT_TRUE(ds->IsFieldPK(L"comtype"));
  EXPECT_TRUE(ds->IsFieldPK(L"parmid"));

  CStringArray types;
  CGJType_ListArray::GetAllComTypeArray(types);
  int wholeRows = 0;
  for (int i = 0; i < types.GetSize(); ++i) {
    int t = _wtoi(types[i]);
    // The type list also holds group entries such as 800, which are multiples of 100 and no
    // component types. 818, the segment type itself, is left out as well.
    if (t % 100 == 0 || t == 818) continue;
    // The ASSERT after this keeps row 0, the "not found" answer, from being used to read a
    // category.
    int r = ruleRow(*ds, t, PARMID_WHOLE_TYPE);
    ASSERT_GT(r, 0) << "whole-type row of " << t;
    EXPECT_FALSE(ds->GetAsString(r, L"sgdlb").IsEmpty());
    ++wholeRows;
  }
  // Counts the types checked above, so adding a type to the list or removing one means changing
  // this number too.
  EXPECT_EQ(wholeRows, 22);
  // Item rows: parmid / 100 is the type, and each sits in a built-in category.
  int items = 0;
  for (int r = 1; r <= ds->GetRowCount(); ++r) {
    int parm = ds->GetAsInteger(r, L"parmid");
    if (parm == PARMID_WHOLE_TYPE) continue;
    ++items;
    // Integer division drops the last two digits: 51001 / 100 is 510, the type of the row looked
    // up below.
    EXPECT_EQ(parm / 100, ds->GetAsInteger(r, L"comtype"));
    EXPECT_TRUE(CAccessProject_ProjectInfoTable::IsBuiltInSGDLB(ds->GetAsString(r, L"sgdlb")));
  }
  EXPECT_GT(items, 0);
  EXPECT_EQ(narrow(ds->GetAsString(ruleRow(*ds, 510, 51001), L"sgdlb")), "土方工程");
}

TEST_F(Segments, RuleCategoriesSaveAndTheDataSetStaysTheCallersToDelete) {
  CAccessProject_CalRule_SgdLbTable table;
  // GetDataSet hands over ownership, and SaveDataSet gets only the raw pointer. If saving deleted
  // the data set, the uses of ds further down and the unique_ptr would touch freed memory.
  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  int r = ruleRow(*ds, 804, PARMID_WHOLE_TYPE);
  ASSERT_GT(r, 0);
  ASSERT_TRUE(ds->SetAsString(r, L"sgdlb", L"装饰工程"));
  int item = ruleRow(*ds, 804, 80401);
  ASSERT_TRUE(ds->SetAsString(item, L"sgdlb", L""));
  ASSERT_TRUE(table.SaveDataSet(ds.get()));
  // The table object is a temporary that is gone after this statement, so the data set must remain
  // usable without the table it came from.
  std::unique_ptr<NDataModelDataSet> again(CAccessProject_CalRule_SgdLbTable().GetDataSet());
  EXPECT_EQ(narrow(again->GetAsString(ruleRow(*again, 804, PARMID_WHOLE_TYPE), L"sgdlb")), "装饰工程");
  EXPECT_TRUE(again->GetAsString(ruleRow(*again, 804, 80401), L"sgdlb").IsEmpty());
  // Clearing the category of 80401 keeps its row; saving neither drops nor adds one.
  EXPECT_EQ(again->GetRowCount(), ds->GetRowCount());
  // Changing a row's key in the data set is a new row plus a removed one.
  ASSERT_TRUE(again->SetAsInteger(ruleRow(*again, 804, 80401), L"parmid", 80409));
  // The save must remove the row stored under the old key as well as write the new one; otherwise
  // both 80401 and 80409 would be found afterwards.
  ASSERT_TRUE(table.SaveDataSet(again.get()));
  std::unique_ptr<NDataModelDataSet> third(table.GetDataSet());
  EXPECT_EQ(ruleRow(*third, 804, 80401), 0);
  EXPECT_GT(ruleRow(*third, 804, 80409), 0);
}

TEST_F(Segments, MembershipRowsCanBeReadBack) {
  int seg = firstOfType(818);
  int apron = firstOfType(804);
  int drain = firstOfType(808);
  CAccessProject_ComponentsTable table;
  int seg2 = -1;
  // A second segment on the same floor, needed below as the target of a move.
  ASSERT_TRUE(table.InsertGJ(818, CVxComponentManager::Instance()->GetCurFloorID(), L"SGD2", seg2));

  ASSERT_TRUE(CWorkSegInfo::SetWorkSegComId(apron, L"2A", 80401, seg, 1));
  ASSERT_TRUE(CWorkSegInfo::SetWorkSegComId(apron, L"2A", 80402, seg, 1));
  ASSERT_TRUE(CWorkSegInfo::SetWorkSegComId(drain, L"2B", PARMID_WHOLE_TYPE, seg, 1));
  std::vector<CWorkSegMember> rows;
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegMembers(seg, rows));
  // Stops on a wrong count, since rows[0] and rows[2] are read next. The apron counts twice, for
  // items 80401 and 80402, and the drain once for its whole type.
  ASSERT_EQ(rows.size(), 3u) << "one row per item, the same component twice";
  EXPECT_EQ(rows[0].comId, apron);
  EXPECT_EQ(narrow(rows[0].handle), "2A");
  EXPECT_EQ(rows[0].parmId, 80401);
  EXPECT_EQ(rows[0].flag, 1);
  EXPECT_EQ(rows[2].parmId, PARMID_WHOLE_TYPE);

  // An item moves to another segment; it is never in two.
  ASSERT_TRUE(CWorkSegInfo::SetWorkSegComId(apron, L"2A", 80401, seg2, 1));
  int where = 0;
  // A component, its handle and an item lead to one segment at most. Writing that item with seg2
  // therefore replaced its row in seg: seg falls from three rows to two while the project keeps
  // three.
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegComId(apron, L"2A", 80401, where));
  EXPECT_EQ(where, seg2);
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegMembers(seg, rows));
  EXPECT_EQ(rows.size(), 2u);
  // Segment id -1 reads the rows of all segments.
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegMembers(-1, rows));
  EXPECT_EQ(rows.size(), 3u);
  // Flag 0 removes the row.
  ASSERT_TRUE(CWorkSegInfo::SetWorkSegComId(apron, L"2A", 80401, seg2, 0));
  where = -7;
  // A lookup without a hit returns false and leaves the output as it was; -7 is a value no lookup
  // would give, so an overwrite would show.
  EXPECT_FALSE(CWorkSegInfo::GetWorkSegComId(apron, L"2A", 80401, where));
  EXPECT_EQ(where, -7);
}

TEST_F(Segments, MembershipRefusesRowsThatPointNowhere) {
  int seg = firstOfType(818);
  int apron = firstOfType(804);
  struct Case {
    const char* what;
    int comId;
    const wchar_t* handle;
    int segComId;
  };
  // Each case spoils one argument and keeps the others valid. The last one passes -1 as segment:
  // that means "all segments" when reading but is refused when writing.
  const Case cases[] = {
      {"component without id", -1, L"2A", seg},
      {"unknown component", 99999, L"2A", seg},
      {"empty handle", apron, L"", seg},
      {"null handle", apron, nullptr, seg},
      {"segment id of an apron", apron, L"2A", apron},
      {"no segment", apron, L"2A", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(CWorkSegInfo::SetWorkSegComId(c.comId, c.handle, 80401, c.segComId, 1));
  }
  std::vector<CWorkSegMember> rows;
  // Reads over all segments, so a row left behind by any of the refused calls would be seen,
  // whichever segment it named.
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegMembers(-1, rows));
  EXPECT_TRUE(rows.empty());
}

TEST_F(Segments, RunModeDefaultsToZeroAndIsStored) {
  EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), 0);
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(1));
  EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), 1);
  // The mode belongs to the open project: with none open the same instance answers 0 again, not
  // the 1 it returned before. The fixture's TearDown then calls Close a second time.
  CProjectDatabase::Close();
  EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), 0);
}
