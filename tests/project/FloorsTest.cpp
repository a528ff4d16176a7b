// Floors: the floor table as a data set, the storeys each floor stands for,
// and what a save may and may not change.
#include <functional>

#include "ProjectTestSupport.h"
#include "project/AccessProject.h"
#include "project/FloorCC.h"
#include "project/VxComponentManager.h"

using namespace project_test;

namespace {

CVxComponentManager* mgr() { return CVxComponentManager::Instance(); }

// FindRow takes the value as text, so the id is converted first. Rows count from 1: the only floor
// of a new project is in row 1.
int rowOfFloor(NDataModelDataSet& ds, int id) { return ds.FindRow(L"id", std::to_wstring(id).c_str()); }

// Loads the saved floor table anew on each call, so edits in a data set that was not saved do not
// show. The result of GetCC is not checked: an unknown floor simply gives an empty list.
std::vector<int> storeysOf(int floorId) {
  CAccessProject_FloorTable table;
  std::unique_ptr<NDataModelDataSet> ds(table.GetSortDataSet());
  CFloorCC cc;
  EXPECT_TRUE(cc.Init(ds.get()));
  CArray<int, int> list;
  cc.GetCC(floorId, list);
  std::vector<int> out;
  for (int i = 0; i < list.GetSize(); ++i) out.push_back(list[i]);
  return out;
}

}  // namespace

using Floors = InMemoryProject;

TEST_F(Floors, TheFloorDataSetHasTheColumnsTheModuleWrites) {
  CAccessProject_FloorTable table;
  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  ASSERT_TRUE(ds);
  ASSERT_EQ(ds->GetRowCount(), 1);
  struct Col {
    const wchar_t* name;
    int type;
  };
  const Col cols[] = {{L"id", NDM_FT_INTEGER}, {L"lcmc", NDM_FT_STRING}, {L"qsc", NDM_FT_INTEGER},
                      {L"cs", NDM_FT_INTEGER}, {L"ztjzmj", NDM_FT_STRING}, {L"ytjzmj", NDM_FT_STRING},
                      {L"jss", NDM_FT_STRING}};
  for (const auto& c : cols) {
    int f = ds->GetFieldIndex(c.name);
    // Field indexes start at 1, so anything below that means the column is missing.
    ASSERT_GT(f, 0) << tarvel::toUtf8(c.name);
    EXPECT_EQ(ds->GetFieldType(f), c.type);
  }
  EXPECT_TRUE(ds->IsFieldPK(L"id"));
  EXPECT_EQ(ds->GetAsInteger(1, L"id"), mgr()->GetCurFloorID());
  EXPECT_EQ(narrow(ds->GetAsString(1, L"lcmc")), "首层");
}

TEST_F(Floors, AreaTextsWrittenToTheCurrentFloorSurviveASave) {
  CAccessProject_FloorTable table;
  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  int row = rowOfFloor(*ds, mgr()->GetCurFloorID());
  ASSERT_EQ(row, 1);
  EXPECT_TRUE(ds->SetAsString(row, L"ztjzmj", L"123.45"));
  // The areas are text columns, so "0" has to come back as "0" and not as an empty or reformatted
  // value.
  EXPECT_TRUE(ds->SetAsString(row, L"ytjzmj", L"0"));
  EXPECT_TRUE(ds->SetAsString(row, L"jss", L"123.45(建筑面积) - 23.45(扣减天井面积)"));
  ASSERT_TRUE(table.SaveDataSet(ds.get())) << narrow(CProjectDatabase::GetLastError().c_str());

  // A second data set is read from the table, since the first would show its own edits whether or
  // not they were saved.
  std::unique_ptr<NDataModelDataSet> again(table.GetDataSet());
  EXPECT_EQ(narrow(again->GetAsString(1, L"ztjzmj")), "123.45");
  EXPECT_EQ(narrow(again->GetAsString(1, L"ytjzmj")), "0");
  EXPECT_EQ(narrow(again->GetAsString(1, L"jss")), "123.45(建筑面积) - 23.45(扣减天井面积)");
}

TEST_F(Floors, NewFloorsStandOnTopAndListInOrder) {
  CAccessProject_FloorTable table;
  int standard = -1, roof = -1;
  ASSERT_TRUE(table.InsertFloor(L"2-4层", 3, standard));
  ASSERT_TRUE(table.InsertFloor(L"屋顶层", 1, roof, 2800.0));
  int ground = mgr()->GetCurFloorID();

  struct Case {
    int floor;
    std::vector<int> storeys;
  };
  // Each new floor begins above the highest storey so far: the ground floor has storey 1, three
  // storeys on top of it take 2 to 4, and the roof gets 5. An id without a floor gives no storeys.
  const Case cases[] = {{ground, {1}}, {standard, {2, 3, 4}}, {roof, {5}}, {9999, {}}};
  for (const auto& c : cases) EXPECT_EQ(storeysOf(c.floor), c.storeys) << c.floor;

  CUIntArray ids;
  CStringArray names;
  ASSERT_TRUE(table.GetFloorInfo_FloorID_LCMC(ids, names));
  ASSERT_EQ(ids.GetSize(), 3);
  EXPECT_EQ(static_cast<int>(ids[0]), ground);
  EXPECT_EQ(static_cast<int>(ids[1]), standard);
  EXPECT_EQ(static_cast<int>(ids[2]), roof);
  EXPECT_EQ(narrow(names[1]), "2-4层");

  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  EXPECT_DOUBLE_EQ(ds->GetAsDouble(rowOfFloor(*ds, roof), L"cg"), 2800.0);
}

TEST_F(Floors, SortedDataSetFollowsTheFloorOrder) {
  CAccessProject_FloorTable table;
  int a = -1, b = -1;
  ASSERT_TRUE(table.InsertFloor(L"二层", 1, a));
  ASSERT_TRUE(table.InsertFloor(L"三层", 1, b));
  // Put the third floor first by its order number.
  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  // Order number -1 puts this floor below the other two, so the sorted set runs b, ground floor,
  // a. The plain data set keeps the order of the ids, with the ground floor in row 1.
  ASSERT_TRUE(ds->SetAsInteger(rowOfFloor(*ds, b), L"xh", -1));
  ASSERT_TRUE(table.SaveDataSet(ds.get()));
  std::unique_ptr<NDataModelDataSet> sorted(table.GetSortDataSet());
  ASSERT_EQ(sorted->GetRowCount(), 3);
  EXPECT_EQ(sorted->GetAsInteger(1, L"id"), b);
  EXPECT_EQ(sorted->GetAsInteger(3, L"id"), a);
  std::unique_ptr<NDataModelDataSet> byId(table.GetDataSet());
  EXPECT_EQ(byId->GetAsInteger(1, L"id"), mgr()->GetCurFloorID());
}

TEST_F(Floors, InsertFloorRefusesBadInput) {
  CAccessProject_FloorTable table;
  struct Case {
    const char* what;
    const wchar_t* name;
    int storeys;
    double height;
  };
  const Case cases[] = {
      {"empty name", L"", 1, 3000}, {"null name", nullptr, 1, 3000}, {"taken name", L"首层", 1, 3000},
      {"no storeys", L"X", 0, 3000}, {"negative storeys", L"X", -2, 3000}, {"zero height", L"X", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The preset -3 shows that a refused insert does not write to the id it was given.
    int id = -3;
    EXPECT_FALSE(table.InsertFloor(c.name, c.storeys, id, c.height));
    EXPECT_EQ(id, -3);
  }
  CUIntArray ids;
  CStringArray names;
  table.GetFloorInfo_FloorID_LCMC(ids, names);
  EXPECT_EQ(ids.GetSize(), 1);
}

TEST_F(Floors, ASaveThatBreaksATableRuleChangesNothing) {
  CAccessProject_FloorTable table;
  int empty = -1;
  ASSERT_TRUE(table.InsertFloor(L"二层", 1, empty));

  struct Case {
    const char* what;
    std::function<void(NDataModelDataSet&)> edit;
  };
  int ground = mgr()->GetCurFloorID();
  const Case cases[] = {
      {"a floor with components removed", [&](NDataModelDataSet& ds) { ds.DeleteRow(rowOfFloor(ds, ground)); }},
      {"no storeys", [&](NDataModelDataSet& ds) { ds.SetAsInteger(rowOfFloor(ds, empty), L"cs", 0); }},
      {"two floors with one name", [&](NDataModelDataSet& ds) { ds.SetAsString(rowOfFloor(ds, empty), L"lcmc", L"首层"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh data set, so the broken edit of one case cannot make the next
    // one fail.
    std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
    // This edit is valid by itself. It must vanish together with the bad one, which proves that a
    // save is applied as a whole or not at all.
    ds->SetAsString(rowOfFloor(*ds, empty), L"jss", L"changed in the same save");
    c.edit(*ds);
    EXPECT_FALSE(table.SaveDataSet(ds.get()));
    EXPECT_FALSE(CProjectDatabase::GetLastError().empty());
    std::unique_ptr<NDataModelDataSet> now(table.GetDataSet());
    ASSERT_EQ(now->GetRowCount(), 2);
    EXPECT_TRUE(now->GetAsString(rowOfFloor(*now, empty), L"jss").IsEmpty());
  }
  // A data set without the table's columns is refused too.
  NDataModelDataSet foreign;
  // The set has an id column but lacks the others, so the refusal cannot come from a missing key.
  foreign.AddField(L"id", NDM_FT_INTEGER);
  EXPECT_FALSE(table.SaveDataSet(&foreign));
  EXPECT_FALSE(table.SaveDataSet(nullptr));
}

TEST_F(Floors, ASaveCanAddAndRemoveFloors) {
  CAccessProject_FloorTable table;
  int empty = -1;
  ASSERT_TRUE(table.InsertFloor(L"二层", 1, empty));
  // The floor that is about to be deleted is made current, so that the save has to choose another
  // one.
  ASSERT_TRUE(mgr()->SetCurFloorID(empty));
  std::unique_ptr<NDataModelDataSet> ds(table.GetDataSet());
  ASSERT_TRUE(ds->DeleteRow(rowOfFloor(*ds, empty)));
  int row = ds->AppendRow();
  ASSERT_GT(row, 0);
  // No id is set on the appended row; the save has to assign one. Order number 0 puts the new
  // floor ahead of the ground floor, so it is listed first and becomes the current floor.
  ds->SetAsString(row, L"lcmc", L"地下一层");
  ds->SetAsInteger(row, L"xh", 0);
  ds->SetAsInteger(row, L"qsc", -1);
  ds->SetAsInteger(row, L"cs", 1);
  ASSERT_TRUE(table.SaveDataSet(ds.get())) << narrow(CProjectDatabase::GetLastError().c_str());

  CUIntArray ids;
  CStringArray names;
  table.GetFloorInfo_FloorID_LCMC(ids, names);
  ASSERT_EQ(ids.GetSize(), 2);
  EXPECT_EQ(narrow(names[0]), "地下一层");
  EXPECT_GT(static_cast<int>(ids[0]), 0) << "the new floor got an id";
  // The new floor must not take over the id of the floor removed in the same save.
  EXPECT_NE(static_cast<int>(ids[0]), empty);
  // The removed floor was current: the first floor is current now.
  EXPECT_EQ(mgr()->GetCurFloorID(), static_cast<int>(ids[0]));
}

TEST(FloorStoreys, InitRefusesWhatIsNotAFloorDataSet) {
  CFloorCC cc;
  EXPECT_FALSE(cc.Init(nullptr));
  NDataModelDataSet ds;
  ds.AddField(L"id", NDM_FT_INTEGER);
  ds.AddField(L"cs", NDM_FT_INTEGER);
  // Init needs id, cs and qsc. With only the first two it refuses, and adding the third is enough
  // to make it succeed.
  EXPECT_FALSE(cc.Init(&ds));
  ds.AddField(L"qsc", NDM_FT_INTEGER);
  int r = ds.AppendRow();
  ds.SetAsInteger(r, L"id", 3);
  // The floor starts at storey 6 and has 2 storeys, so it covers 6 and 7.
  ds.SetAsInteger(r, L"qsc", 6);
  ds.SetAsInteger(r, L"cs", 2);
  ASSERT_TRUE(cc.Init(&ds));
  CArray<int, int> s;
  // A leftover entry shows that GetCC replaces the list instead of adding to it.
  s.Add(99);
  ASSERT_TRUE(cc.GetCC(3, s));
  ASSERT_EQ(s.GetSize(), 2);
  EXPECT_EQ(s[0], 6);
  EXPECT_EQ(s[1], 7);
  EXPECT_EQ(cc.GetCCCount(3), 2);
  EXPECT_FALSE(cc.GetCC(4, s));
  // The list still held 6 and 7 from the call before. An unknown floor returns false and empties
  // it as well.
  EXPECT_EQ(s.GetSize(), 0);
}
