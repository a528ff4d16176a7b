// The components service, the elevation facts, the system data and the
// parameter sets built from them.
#include "ProjectTestSupport.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ComsService.h"
#include "project/ProjectVar.h"
#include "project/SystemData.h"
#include "project/VxComponentManager.h"

using namespace project_test;

namespace {

// Gives the id of a component of this type on the current floor. The lookup's result is not
// checked, so the tests count on the new project holding one of each type they use.
int firstOfType(short type) {
  CAccessProject_ComponentsTable table;
  int id = -1;
  table.GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type, id);
  return id;
}

}  // namespace

using Services = InMemoryProject;

TEST_F(Services, LayersByComponentType) {
  struct Case {
    short type;
    const char* layer;
  };
  // Several types share a layer: 804, 801, 510 and 904 all map to the same one, while 818, 812 and
  // 810 each have their own.
  const Case cases[] = {{804, "KW_零星"}, {801, "KW_零星"}, {818, "KW_施工段"}, {812, "KW_建筑面积"},
                        {810, "KW_天井"}, {510, "KW_零星"}, {904, "KW_零星"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    VxPubCls::GjLayerParam_T layer;
    ASSERT_TRUE(CComsService::Instance()->GetGjLayerParamByComType(c.type, layer, -1000));
    EXPECT_EQ(narrow(layer.strLayerName), c.layer);
    EXPECT_EQ(narrow(layer.layerParam.strLineType), "CONTINUOUS");
    EXPECT_TRUE(layer.layerParam.color.isByACI());
  }
  // A type without a layer, 302 here, returns false and leaves the passed structure alone. The
  // colour is read before the call as well, to show that 7 is the constructed value and not
  // something the call filled in.
  VxPubCls::GjLayerParam_T unknown;
  EXPECT_EQ(unknown.layerParam.color.colorIndex(), 7);
  EXPECT_FALSE(CComsService::Instance()->GetGjLayerParamByComType(302, unknown, -1000));
  EXPECT_TRUE(unknown.strLayerName.IsEmpty());
  EXPECT_EQ(unknown.layerParam.color.colorIndex(), 7);
}

TEST_F(Services, DisplayParametersCarryTheComponentsOwnValues) {
  int apron = firstOfType(804);
  // SetComAttribute reports success as 1, here and in the tests below.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"950"), 1);
  CParms parms;
  ASSERT_TRUE(CComsService::Instance()->GetGJDisAttParm(apron, parms));
  ASSERT_EQ(parms.GetCount(), 3);
  // Mode 0 prints caption and value, mode 1 prints name and value. Lines are joined by a line
  // break with none after the last.
  EXPECT_EQ(narrow(parms.GetParmsInfo(0)), "宽度(mm):950\n厚度(mm):60\n标高(mm):-450");
  EXPECT_EQ(narrow(parms.GetParmsInfo(1)), "Width:950\nhd:60\njdbg:-450");
  // What the tip does: the elevation key replaced by the entity's value.
  ASSERT_TRUE(parms.SetValue(L"jdbg", L"-300"));
  EXPECT_EQ(narrow(parms.GetParmsInfo(0)), "宽度(mm):950\n厚度(mm):60\n标高(mm):-300");
  // Hidden attributes (the section of a projecting component) stay out.
  CParms oc;
  ASSERT_TRUE(CComsService::Instance()->GetGJDisAttParm(firstOfType(801), oc));
  // Find returns an index, or -1 for a missing name. Index 0 is a hit, hence the "at least 0" in
  // the next check.
  EXPECT_EQ(oc.Find(L"JM"), -1);
  EXPECT_GE(oc.Find(L"lbhd"), 0);
  CParms none;
  EXPECT_FALSE(CComsService::Instance()->GetGJDisAttParm(4242, none));
  EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(Services, DefaultElevationsComeFromTheTypesElevationAttribute) {
  struct Case {
    short type;
    // A bit set that tells which elevation the type has: 1 for the bottom, 2 for the top. No row
    // here has both.
    int flags;
    const char* parm;
    double value;
  };
  const Case cases[] = {
      {804, 2, "jdbg", -450}, {805, 1, "jdbg", 2900}, {808, 2, "jdbg", -450}, {813, 2, "dbg", 3000},
      {811, 2, "dbg", 3000},  {815, 2, "dbg", 3000},  {803, 1, "dibg", 0},    {801, 1, "dibg", 0},
      {816, 1, "dibg", -450}, {510, 1, "dibg", -2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    int id = firstOfType(c.type);
    int flags = 0;
    CParm bottom, top;
    ASSERT_EQ(CProjectGdtz::GetBg(id, flags, bottom, top), 1);
    EXPECT_EQ(flags, c.flags);
    // The flag picks the parameter to check, not the attribute name. Types 804 and 805 both use
    // "jdbg", but 804 has flag 2 and gets it as top (-450), while 805 has flag 1 and gets it as
    // bottom (2900).
    const CParm& p = (flags & 1) ? bottom : top;
    EXPECT_TRUE(((flags & 1) ? top : bottom).IsEmpty()) << "the other one is left as passed";
    EXPECT_EQ(narrow(p.m_strName), c.parm);
    EXPECT_DOUBLE_EQ(CProjectGdtz::GetDefaultBG(id), c.value);
    // The same number must come from the default elevation and from a read by attribute name,
    // using the name GetBg has just supplied.
    EXPECT_DOUBLE_EQ(VxPubFun::Data::GetDataFromDataServe(id, p.m_strName), c.value);
  }
  // One place: a changed attribute is what every accessor sees.
  int coping = firstOfType(813);
  // Replaces the default 3000 of the coping. Both reads below must give 3150.5, so neither may
  // hold on to the earlier value.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(coping, GjParam::Lxgj::strDbg, L"3150.5"), 1);
  EXPECT_DOUBLE_EQ(CProjectGdtz::GetDefaultBG(coping), 3150.5);
  EXPECT_DOUBLE_EQ(VxPubFun::Data::GetDataFromDataServe(coping, GjParam::Lxgj::strDbg), 3150.5);
  // Unknown components and texts that are not numbers give 0.
  double v = 5;
  // Unlike a lookup that leaves its output alone, this form sets v to 0 when it fails; the 5 put
  // in before makes that visible.
  EXPECT_FALSE(CProjectGdtz::GetDefaultBG(-1, v));
  EXPECT_EQ(v, 0);
  // The attribute accepts any text. Only reading it as a number turns "abc" into 0, so a 0
  // elevation does not prove that 0 was entered.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(coping, GjParam::Lxgj::strDbg, L"abc"), 1);
  EXPECT_DOUBLE_EQ(CProjectGdtz::GetDefaultBG(coping), 0);
  EXPECT_DOUBLE_EQ(VxPubFun::Data::GetDataFromDataServe(coping, L"nosuch"), 0);
}

TEST_F(Services, TypeListsOfBothRunModes) {
  CStringArray module, product;
  ASSERT_TRUE(CGJType_ListArray::GetAllComTypeArray(module));
  ASSERT_TRUE(CGJ_GJType_ListArray::GetAllComTypeArray(product));
  // Stops on an empty list before entries 0 and 1 are read.
  ASSERT_GT(module.GetSize(), 0);
  EXPECT_EQ(narrow(module[0]), "800") << "a group before its types";
  EXPECT_EQ(narrow(module[1]), "801");
  std::vector<std::string> p;
  // Converted to a vector so that membership can be tested with std::find; unlike the first list,
  // positions do not matter here.
  for (int i = 0; i < product.GetSize(); ++i) p.push_back(narrow(product[i]));
  EXPECT_NE(std::find(p.begin(), p.end(), "313"), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "314"), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "510"), p.end());
  struct Name {
    int id;
    const char* name;
  };
  // Groups such as 800 and 900 have names of their own, just like the types under them.
  for (const Name& n : {Name{800, "零星构件"}, Name{804, "散水"}, Name{818, "施工段"}, Name{510, "井坑"},
                        Name{900, "自定义构件"}, Name{12345, ""}}) {
    EXPECT_EQ(narrow(CGJType_ListArray::GetComTypeName(n.id)), n.name);
  }
  for (const Name& n : {Name{302, "砼外墙"}, Name{303, "砼内墙"}, Name{308, "电梯井墙"}, Name{304, "砖外墙"},
                        Name{305, "砖内墙"}, Name{808, "排水沟"}}) {
    EXPECT_EQ(narrow(CGJ_GJType_ListArray::GetComTypeName(n.id)), n.name);
  }
}

TEST(SystemRules, SysDefRuleHasIdsOfTheirTypes) {
  CQDDE_JSGZManager rules;
  ASSERT_TRUE(rules.LoadXML(L"SysDefRule", L""));
  // The manager keeps this data set, so the test does not delete it, in contrast to the data sets
  // handed out by the project tables.
  NDataModelDataSet* ds = rules.GetDataSet();
  ASSERT_GT(ds->GetRowCount(), 0);
  // Fields count from 1. The loop at the end reads id and name by these two numbers instead of by
  // name, so their positions are part of what is checked.
  EXPECT_EQ(ds->GetFieldIndex(L"id"), 1);
  EXPECT_EQ(ds->GetFieldIndex(L"name"), 2);
  ASSERT_TRUE(ds->AddSortField(L"id", 1));
  // Starts at row 2 because each row is compared with the one before it. The strict comparison
  // also rules out duplicate ids, which a plain sort would leave side by side.
  for (int r = 2; r <= ds->GetRowCount(); ++r) EXPECT_LT(ds->GetAsInteger(r - 1, L"id"), ds->GetAsInteger(r, L"id"));
  bool apronArea = false;
  for (int r = 1; r <= ds->GetRowCount(); ++r)
    apronArea = apronArea || (ds->GetAsInteger(r, 1) == 80401 && narrow(ds->GetAsString(r, 2)) == "散水面积");
  EXPECT_TRUE(apronArea);
}

TEST(SystemRules, RuleTextsAreReadOrRefused) {
  CQDDE_JSGZManager rules;
  // The two rules differ in form on purpose: double quotes with id first, then single quotes with
  // name first. The entities in the first name must arrive decoded, as plain quotes and an
  // ampersand.
  ASSERT_TRUE(rules.LoadXML(L"Mine",
                            L"<Rules>\n  <Rule id=\"80401\" name=\"散水 &quot;A&quot; &amp; B\"/>\n"
                            L"  <Rule name='x' id='51002'/>\n</Rules>"));
  NDataModelDataSet* ds = rules.GetDataSet();
  ASSERT_EQ(ds->GetRowCount(), 2);
  EXPECT_EQ(narrow(ds->GetAsString(1, L"name")), "散水 \"A\" & B");
  EXPECT_EQ(ds->GetAsInteger(2, L"id"), 51002);
  // In turn: an id that is no number, no id at all, an unknown entity, a quote that is never
  // closed, and text without any markup.
  const wchar_t* bad[] = {
      L"<Rules><Rule id=\"x\" name=\"a\"/></Rules>",
      L"<Rules><Rule name=\"a\"/></Rules>",
      L"<Rules><Rule id=\"1\" name=\"a &bogus; b\"/></Rules>",
      L"<Rules><Rule id=\"1\" name=\"unterminated/></Rules>",
      L"not xml at all",
  };
  for (const wchar_t* b : bad) {
    SCOPED_TRACE(tarvel::toUtf8(b));
    EXPECT_FALSE(rules.LoadXML(L"Mine", b));
    // A failed load leaves an empty data set. The first bad text follows a good load of two rows,
    // so those must be gone and cannot be mistaken for the new rules. The data set is fetched
    // again after each load.
    EXPECT_EQ(rules.GetDataSet()->GetRowCount(), 0);
  }
  EXPECT_FALSE(rules.LoadXML(L"NoSuchRuleSet", L""));
  EXPECT_FALSE(rules.LoadXML(nullptr, nullptr));
}

TEST(SystemRules, GridFaceOfTheCategoryDialog) {
  CString face;
  ASSERT_TRUE(CGridFaceManager::GetGridFace(L"SGDLB", face));
  std::string f = narrow(face);
  // Looks for single fragments, so the rest of the text may change freely. What must hold is that
  // column 0 shows parmname and column 1 sgdlb, the fields of the rule-category table.
  EXPECT_NE(f.find("name=\"SGDLB\""), std::string::npos);
  EXPECT_NE(f.find("index=\"0\" field=\"parmname\""), std::string::npos);
  EXPECT_NE(f.find("index=\"1\" field=\"sgdlb\""), std::string::npos);
  EXPECT_NE(f.find("listfield=\"listdataname\""), std::string::npos);
  CString other = L"kept";
  // An unknown name leaves the caller's string untouched.
  EXPECT_FALSE(CGridFaceManager::GetGridFace(L"NoSuchFace", other));
  EXPECT_EQ(narrow(other), "kept");
}

TEST_F(ProjectFiles, FileFolderOfTheProject) {
  std::wstring error;
  // This fixture opens no project itself. An in-memory project has no folder, so the answer is
  // empty until the file is opened, which happens here without a Close in between.
  ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));
  EXPECT_TRUE(CConnectManager::GetFileDir(0).IsEmpty());
  ASSERT_TRUE(CProjectDatabase::OpenFile(wpath(file("p.sqlite")), error));
  std::string dir = narrow(CConnectManager::GetFileDir(0));
  // The folder comes back absolute and with a slash at the end, so a file name can be appended
  // directly.
  EXPECT_EQ(fs::path(dir), fs::absolute(dir_).string() + "/");
  // Index 1 gives nothing even while a project file is open.
  EXPECT_TRUE(CConnectManager::GetFileDir(1).IsEmpty());
}

TEST(ParameterSets, SetValueReplacesOrAppends) {
  CParms parms;
  parms.Add(CParm(L"Width", L"宽度", L"800"));
  // Adding a name that is already there replaces the entry, caption included: the count stays 1
  // and the text below shows "宽度(mm)" with 900.
  parms.Add(CParm(L"Width", L"宽度(mm)", L"900"));
  EXPECT_EQ(parms.GetCount(), 1);
  // An unknown name is appended. It comes without a caption, so the text below shows the name
  // itself in that place: "dibg:0".
  EXPECT_TRUE(parms.SetValue(L"dibg", L"0"));
  EXPECT_FALSE(parms.SetValue(L"", L"x"));
  EXPECT_EQ(narrow(parms.GetParmsInfo(0)), "宽度(mm):900\ndibg:0");
  CString v;
  EXPECT_TRUE(parms.GetValue(L"Width", v));
  EXPECT_EQ(narrow(v), "900");
  EXPECT_FALSE(parms.GetValue(L"none", v));
  parms.RemoveAll();
  EXPECT_TRUE(parms.GetParmsInfo(0).IsEmpty());
}
