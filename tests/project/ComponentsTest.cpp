// Components of the project: the current component and floor, look-ups by id,
// the component lists in their three forms, new components and attributes.
#include "ProjectTestSupport.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"

using namespace project_test;

namespace {

CVxComponentManager* mgr() { return CVxComponentManager::Instance(); }

// Looks only on the current floor, so its answer changes when a test moves the floor. The result
// of the look-up is dropped on purpose here: a failed look-up leaves the out id as it was, so the
// caller gets -1.
int firstOfType(short type) {
  CAccessProject_ComponentsTable table;
  int id = -1;
  table.GetComIdFloorComType(mgr()->GetCurFloorID(), type, id);
  return id;
}

// Returns the id of the new floor without making it current. The check is an EXPECT because
// gtest's ASSERT macros need a void function; after a failed insert the test goes on with -1.
int addFloor(const wchar_t* name, int storeys) {
  CAccessProject_FloorTable floors;
  int id = -1;
  EXPECT_TRUE(floors.InsertFloor(name, storeys, id)) << narrow(CProjectDatabase::GetLastError().c_str());
  return id;
}

}  // namespace

using Components = InMemoryProject;

TEST_F(Components, ANewProjectHasAFloorAndOneComponentOfEveryType) {
  EXPECT_EQ(mgr()->GetCurComID(), -1) << "nothing is chosen at first";
  int floor = mgr()->GetCurFloorID();
  EXPECT_GT(floor, 0);
  // The seeded component types, each of which must have one component on the starting floor. Many
  // other tests take their component through firstOfType and depend on this seeding.
  const short types[] = {801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812,
                         813, 814, 815, 816, 817, 818, 901, 902, 903, 904, 510};
  for (short t : types) {
    int id = firstOfType(t);
    // Stops at the first missing type, since the look-ups below would otherwise ask about id -1.
    ASSERT_GT(id, 0) << t;
    EXPECT_EQ(mgr()->GetComType(id), t);
    EXPECT_FALSE(mgr()->GetComName(id).IsEmpty()) << t;
  }
  // The defaults the module relies on by name.
  EXPECT_EQ(narrow(mgr()->GetComName(firstOfType(810))), "TJ");
  EXPECT_EQ(narrow(mgr()->GetComName(firstOfType(812))), "JZMJ1");
}

TEST_F(Components, CurrentComponentAndFloorAcceptOnlyWhatExists) {
  // Both ids are read before any step runs, because firstOfType follows the current floor and the
  // steps move it.
  int apron = firstOfType(804);
  int firstFloor = mgr()->GetCurFloorID();
  int second = addFloor(L"二层", 1);
  CAccessProject_ComponentsTable table;
  int upstairs = -1;
  ASSERT_TRUE(table.InsertGJ(804, second, L"SS-2", upstairs));

  struct Step {
    const char* what;
    bool isFloor;
    int id;
    BOOL accepted;
    int curCom, curFloor;
  };
  // The steps run in order on one manager, and each starts from the state the one before it left.
  // Moving to another floor drops the current component, while setting the floor that is already
  // current keeps it. The last two columns are the state expected after the step, so a refused
  // step repeats the values of the row above.
  const Step steps[] = {
      {"choose the apron", false, apron, TRUE, apron, firstFloor},
      {"an unknown component", false, 99999, FALSE, apron, firstFloor},
      {"an unknown floor", true, 4242, FALSE, apron, firstFloor},
      {"a component upstairs moves the floor", false, upstairs, TRUE, upstairs, second},
      {"back to the first floor clears it", true, firstFloor, TRUE, -1, firstFloor},
      {"choose the apron again", false, apron, TRUE, apron, firstFloor},
      {"the same floor keeps it", true, firstFloor, TRUE, apron, firstFloor},
      {"none", false, -1, TRUE, -1, firstFloor},
      {"no floor", true, -1, TRUE, -1, -1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    BOOL r = s.isFloor ? mgr()->SetCurFloorID(s.id) : mgr()->SetCurComID(s.id);
    EXPECT_EQ(r, s.accepted);
    // The error text is checked only after a refusal; nothing is expected of it after a step that
    // is accepted.
    if (!s.accepted) {
      EXPECT_FALSE(CProjectDatabase::GetLastError().empty());
    }
    EXPECT_EQ(mgr()->GetCurComID(), s.curCom);
    EXPECT_EQ(mgr()->GetCurFloorID(), s.curFloor);
  }
}

TEST_F(Components, TypeAndNameInBothCallForms) {
  int railing = firstOfType(803);
  short type = 0;
  // One form returns whether the id is known and writes the type to its out argument; the other
  // returns the type itself, with -1 for an unknown id.
  EXPECT_TRUE(mgr()->GetComType(railing, type));
  EXPECT_EQ(type, 803);
  EXPECT_EQ(mgr()->GetComType(railing), 803);

  CString n = L"before";
  // Here n is both argument and target, so this checks the returned text. The call on m drops the
  // result and so checks the out argument.
  n = mgr()->GetComName(railing, n);
  EXPECT_EQ(narrow(n), "LG1");
  CString m;
  mgr()->GetComName(railing, m);
  EXPECT_EQ(narrow(m), "LG1");

  // Unknown ids: -1, empty, out arguments as passed.
  type = 7;
  EXPECT_FALSE(mgr()->GetComType(424242, type));
  EXPECT_EQ(type, 7);
  EXPECT_EQ(mgr()->GetComType(424242), -1);
  EXPECT_TRUE(mgr()->GetComName(424242).IsEmpty());
  CString kept = L"kept";
  EXPECT_EQ(narrow(mgr()->GetComName(424242, kept)), "kept");
  EXPECT_EQ(narrow(kept), "kept");
}

TEST_F(Components, ListsInTheirThreeForms) {
  int floor1 = mgr()->GetCurFloorID();
  int floor2 = addFloor(L"二层", 1);
  CAccessProject_ComponentsTable table;
  int b = -1, c = -1;
  ASSERT_TRUE(table.InsertGJ(818, floor1, L"SGD-二", b));
  ASSERT_TRUE(table.InsertGJ(818, floor2, L"SGD-上", c));
  // Looked up after b was inserted on the same floor, yet it is still the seeded component,
  // because the look-up answers with the first one. The expected order a, b, c rests on that.
  int a = firstOfType(818);

  // List text of one floor: "name\id;" per component, in id order.
  CString text = L"old";
  // The text starts as "old", so a call that appended instead of replacing would fail the
  // comparison. With ids 23 and 24 the result would read SGD1\23;SGD-二\24; with a separator after
  // the last entry too.
  ASSERT_TRUE(table.GetComsListData(text, floor1, 818));
  EXPECT_EQ(narrow(text), "SGD1\\" + std::to_string(a) + ";SGD-二\\" + std::to_string(b) + ";");
  ASSERT_TRUE(table.GetComsListData(text, floor2, 810));
  EXPECT_TRUE(text.IsEmpty()) << "no light well upstairs yet";

  struct Case {
    const char* what;
    int floor;  // 0: the form without a floor
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"one floor", floor2, {c}},
      {"every floor", ALL_FLOORS_ID, {a, b, c}},
      {"without a floor", 0, {a, b, c}},
      {"a floor that does not exist", 999, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CUIntArray ids;
    CStringArray names;
    ids.Add(12345);  // the lists are replaced, not appended to
    // A floor of 0 in the table only selects the overload and is never passed on. Each form must
    // return true even when nothing matches: floor 999 gives success with two empty lists.
    ASSERT_TRUE(k.floor ? table.GetComsListData(k.floor, 818, ids, names) : table.GetComsListData(818, ids, names));
    // Both sizes are asserted before the loop, which uses one index for ids, names and the
    // expected ids.
    ASSERT_EQ(ids.GetSize(), static_cast<int>(k.ids.size()));
    ASSERT_EQ(names.GetSize(), ids.GetSize());
    for (int i = 0; i < ids.GetSize(); ++i) {
      EXPECT_EQ(static_cast<int>(ids[i]), k.ids[static_cast<size_t>(i)]);
      // The two lists run in parallel: names[i] belongs to ids[i].
      EXPECT_EQ(names[i], mgr()->GetComName(static_cast<int>(ids[i])));
    }
  }
}

TEST_F(Components, FirstComponentOfAFloorAndType) {
  CAccessProject_ComponentsTable table;
  int floor = mgr()->GetCurFloorID();
  int id = -1;
  ASSERT_TRUE(table.GetComIdFloorComType(floor, 812, id));
  EXPECT_EQ(mgr()->GetComType(id), 812);
  int later = -1;
  // A second component of the same type on the same floor must not change the answer, or code that
  // asks for the first one would switch components after an insert.
  ASSERT_TRUE(table.InsertGJ(812, floor, L"JZMJ2", later));
  int again = -1;
  ASSERT_TRUE(table.GetComIdFloorComType(floor, 812, again));
  EXPECT_EQ(again, id) << "the first one stays the answer";

  int upstairs = addFloor(L"二层", 1);
  int none = 77;
  // A new floor starts without a component of this type. The look-up then returns false and leaves
  // 77 in place, which is what lets firstOfType return its preset -1.
  EXPECT_FALSE(table.GetComIdFloorComType(upstairs, 812, none));
  EXPECT_EQ(none, 77);
}

TEST_F(Components, InsertRefusesBadInputAndChangesNothing) {
  CAccessProject_ComponentsTable table;
  int floor = mgr()->GetCurFloorID();
  struct Case {
    const char* what;
    short type;
    int floor;
    const wchar_t* name;
    const char* reason;
  };
  // Each row spoils one input and keeps the others valid, so the refusal can be traced to that
  // input. The reason is a part of the error text, matched with case. SS1 is refused because the
  // seeded component of type 804 on this floor has that name.
  const Case cases[] = {
      {"unknown type", 777, floor, L"X", "component type"},
      {"unknown floor", 804, 4711, L"X", "no floor"},
      {"empty name", 804, floor, L"", "name"},
      {"null name", 804, floor, nullptr, "name"},
      {"name with a semicolon", 804, floor, L"A;B", "may not hold"},
      {"name with a backslash", 804, floor, L"A\\B", "may not hold"},
      {"name the floor has", 804, floor, L"SS1", "already has"},
  };
  CUIntArray before, after;
  CStringArray names;
  // Only the ids are compared later; names is there because the call fills both lists, and the
  // second call reuses it.
  table.GetComsListData(ALL_FLOORS_ID, 804, before, names);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int id = -5;
    EXPECT_FALSE(table.InsertGJ(c.type, c.floor, c.name, id));
    // A refused insert must leave the out id alone, so the caller still sees -5 and not a
    // half-made id.
    EXPECT_EQ(id, -5);
    EXPECT_NE(narrow(CProjectDatabase::GetLastError().c_str()).find(c.reason), std::string::npos)
        << narrow(CProjectDatabase::GetLastError().c_str());
  }
  table.GetComsListData(ALL_FLOORS_ID, 804, after, names);
  EXPECT_EQ(after.GetSize(), before.GetSize());
  // The same name on another type or floor is fine.
  int id = -1;
  EXPECT_TRUE(table.InsertGJ(808, floor, L"SS1", id));
  EXPECT_TRUE(table.InsertGJ(804, addFloor(L"二层", 1), L"SS1", id));
}

TEST_F(Components, NewComponentsStartWithTheirTypesAttributes) {
  CAccessProject_ComponentsTable table;
  int id = -1;
  // Only type, floor and name are given, so the kd value read below can come only from the
  // defaults of type 809.
  ASSERT_TRUE(table.InsertGJ(809, mgr()->GetCurFloorID(), L"HJD-新", id));
  CString kd;
  EXPECT_EQ(CComponentsContainer::GetComAttribute(id, CComParmsSet_ParmName::Vx_ParmType, L"kd", kd), 1);
  EXPECT_EQ(narrow(kd), "800");
}

TEST_F(Components, AttributesRoundTripExactly) {
  int seg = firstOfType(818);
  // Texts that careless storage would damage: quotes, the semicolon used as a separator in list
  // texts, an SQL fragment, line breaks and tabs, outer blanks, and empty text. Each one
  // overwrites the one before in the same attribute.
  const wchar_t* values[] = {
      L"二次结构",
      L"a \"quoted\" value; with; semicolons",
      L"'); DROP TABLE comattr; --",
      L"line one\nline two\ttab",
      L"   blanks kept   ",
      L"",
      L"1|0|2|1",
  };
  for (const wchar_t* v : values) {
    SCOPED_TRACE(tarvel::toUtf8(v));
    ASSERT_EQ(CComponentsContainer::SetComAttribute(seg, L"SGDLB", v), 1);
    // The preset text makes an untouched out argument fail, which matters most for the empty
    // value: a read that wrote nothing would otherwise look right.
    CString got = L"not read";
    ASSERT_EQ(CComponentsContainer::GetComAttribute(seg, L"SGDLB", got), 1);
    EXPECT_EQ(got, CString(v));
  }
  // The attribute table is still there after the hostile text.
  CString after;
  EXPECT_EQ(CComponentsContainer::GetComAttribute(seg, L"dibg", after), 1);
}

TEST_F(Components, FoundDiffersFromEmpty) {
  int pit = firstOfType(510);
  // Stores an empty value on purpose. Reading it must give 1 and clear the out text, while a
  // missing attribute gives 0 and leaves the text alone.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(pit, L"note", L""), 1);
  struct Case {
    const char* what;
    int comId;
    const wchar_t* parmType;
    const wchar_t* name;
    int found;
    const char* value;  // what the out text holds afterwards
  };
  const Case cases[] = {
      {"stored empty text", pit, CComParmsSet_ParmName::Vx_ParmType, L"note", 1, ""},
      {"stored value", pit, CComParmsSet_ParmName::Vx_ParmType, L"KS", 1, "1500*1500"},
      {"missing attribute", pit, CComParmsSet_ParmName::Vx_ParmType, L"nothing", 0, "sentinel"},
      {"other parameter type", pit, L"Other", L"KS", 0, "sentinel"},
      {"names are case-sensitive", pit, CComParmsSet_ParmName::Vx_ParmType, L"ks", 0, "sentinel"},
      {"unknown component", 31337, CComParmsSet_ParmName::Vx_ParmType, L"KS", 0, "sentinel"},
      {"no component (-1)", -1, CComParmsSet_ParmName::Vx_ParmType, L"KS", 0, "sentinel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set afresh for each row, so a value read for one case cannot pass for the result of the
    // next.
    CString v = L"sentinel";
    EXPECT_EQ(CComponentsContainer::GetComAttribute(c.comId, c.parmType, c.name, v), c.found);
    EXPECT_EQ(narrow(v), c.value);
  }
}

TEST_F(Components, SettingAttributesRefusesWhatCannotBeStored) {
  int pit = firstOfType(510);
  // Three refusals: an unknown component, an empty attribute name and, in the form with four
  // arguments, an empty parameter type. The second argument is the name in the short form but the
  // parameter type in the long one.
  EXPECT_EQ(CComponentsContainer::SetComAttribute(31337, L"KS", L"1*1"), 0);
  EXPECT_EQ(CComponentsContainer::SetComAttribute(pit, L"", L"1*1"), 0);
  EXPECT_EQ(CComponentsContainer::SetComAttribute(pit, L"", L"KS", L"1*1"), 0);
  CString ks;
  CComponentsContainer::GetComAttribute(pit, L"KS", ks);
  EXPECT_EQ(narrow(ks), "1500*1500");
  // Another parameter type is a separate attribute.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(pit, L"Calc", L"KS", L"2000*2000"), 1);
  // The short form does not see the value stored under "Calc": it still reads 1500*1500, not
  // 2000*2000.
  CComponentsContainer::GetComAttribute(pit, L"KS", ks);
  EXPECT_EQ(narrow(ks), "1500*1500");
}

TEST_F(Components, DisplayNamesOfAttributes) {
  struct Case {
    short type;
    const wchar_t* name;
    int found;
    const char* disName;
  };
  // An attribute has a display name only where the component's type has that attribute: type 813
  // knows strDbg, while type 804 does not, so the last row returns 0 and keeps the preset text.
  const Case cases[] = {
      {804, GjParam::Lxgj::strJdbg, 1, "标高(mm)"},
      {803, GjParam::Lxgj::strDibg, 1, "底标高(mm)"},
      {813, GjParam::Lxgj::strDbg, 1, "顶标高(mm)"},
      {818, L"SGDLB", 1, "施工段类别"},
      {804, GjParam::Lxgj::strDbg, 0, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CString d = L"kept";
    EXPECT_EQ(CComponentsContainer::GetComAttrDisParmName(firstOfType(c.type), c.name, d), c.found);
    EXPECT_EQ(narrow(d), c.disName);
  }
  CString d = L"kept";
  EXPECT_EQ(CComponentsContainer::GetComAttrDisParmName(31337, L"dibg", d), 0);
}
