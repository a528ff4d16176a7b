// The data-transport framework: property sets, the selection base, property
// transports and the manager's side of a property request.
#include <functional>
#include <stdexcept>

#include "GeoTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "kernel/transport/DataTransport.h"
#include "project/KwEntParm.h"
#include "project/Parms.h"

using namespace geotest;

// --- CPropVariants --------------------------------------------------------------

TEST(PropVariants, EveryTypeReadsBackAsItselfOnly) {
  CPropVariants props;
  AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(1, 2, 0));
  pts.append(AcGePoint3d(3, 4, 0));
  AcArray<double> bulges;
  bulges.append(0.5);
  AcDbPolyline pl = rect(0, 0, 10, 5);

  props.AddValue(L"STR", CString(L"1|2"));
  props.AddValue(L"INT", 7);
  props.AddValue(L"DBL", 2.5);
  props.AddValue(L"PT", AcGePoint3d(1, 2, 3));
  props.AddValue(L"VEC", AcGeVector3d(0, 1, 0));
  props.AddValue(L"MAT", m);
  props.AddValue(L"POLY", pl);
  props.AddValue(L"PTS", pts);
  props.AddValue(L"DBLS", bulges);
  ASSERT_EQ(props.GetCount(), 9);

  struct Case {
    const wchar_t* name;
    CPropVariants::ValueType type;
  };
  const Case cases[] = {{L"STR", CPropVariants::kString},     {L"INT", CPropVariants::kInt},
                        {L"DBL", CPropVariants::kDouble},     {L"PT", CPropVariants::kPoint3d},
                        {L"VEC", CPropVariants::kVector3d},   {L"MAT", CPropVariants::kMatrix3d},
                        {L"POLY", CPropVariants::kPolyline},  {L"PTS", CPropVariants::kPoint3dArray},
                        {L"DBLS", CPropVariants::kDoubleArray}};
  for (int i = 0; i < 9; ++i) {
    CString name;
    CPropVariants::ValueType type;
    ASSERT_TRUE(props.GetName(i, name));
    ASSERT_TRUE(props.GetType(i, type));
    EXPECT_EQ(name, CString(cases[i].name)) << i;
    EXPECT_EQ(type, cases[i].type) << i;
  }

  CString s;
  int n = -1;
  double d = -1;
  AcGePoint3d p;
  AcGeVector3d v;
  AcGeMatrix3d mm;
  AcDbPolyline outPl;
  AcArray<AcGePoint3d> outPts;
  AcArray<double> outD;
  EXPECT_TRUE(props.GetValue(L"STR", s));
  EXPECT_EQ(s, CString(L"1|2"));
  EXPECT_TRUE(props.GetValue(L"INT", n));
  EXPECT_EQ(n, 7);
  EXPECT_TRUE(props.GetValue(L"DBL", d));
  EXPECT_EQ(d, 2.5);
  EXPECT_TRUE(props.GetValue(L"PT", p));
  EXPECT_EQ(p, AcGePoint3d(1, 2, 3));
  EXPECT_TRUE(props.GetValue(L"VEC", v));
  EXPECT_EQ(v, AcGeVector3d(0, 1, 0));
  EXPECT_TRUE(props.GetValue(L"MAT", mm));
  EXPECT_EQ(mm, m);
  EXPECT_TRUE(props.GetValue(L"POLY", outPl));
  EXPECT_EQ(outPl.numVerts(), 4u);
  EXPECT_TRUE(outPl.isClosed());
  EXPECT_TRUE(props.GetValue(L"PTS", outPts));
  EXPECT_EQ(outPts.length(), 2);
  EXPECT_TRUE(props.GetValue(L"DBLS", outD));
  EXPECT_EQ(outD.length(), 1);

  // Another type, a missing name and an index out of range fail and leave the variable.
  int untouched = 42;
  double untouchedD = 4.2;
  EXPECT_FALSE(props.GetValue(L"DBL", untouched));
  EXPECT_FALSE(props.GetValue(L"INT", untouchedD));
  EXPECT_FALSE(props.GetValue(L"NONE", untouched));
  EXPECT_FALSE(props.GetValue(99, untouched));
  EXPECT_FALSE(props.GetValue(-1, untouched));
  EXPECT_EQ(untouched, 42);
  EXPECT_EQ(untouchedD, 4.2);
  CString name;
  EXPECT_FALSE(props.GetName(9, name));
}

TEST(PropVariants, KeepsOrderDuplicatesAndCopies) {
  CPropVariants props;
  AcDbPolyline pl = rect(0, 0, 10, 5);
  props.AddValue(L"B", 1);
  props.AddValue(L"A", 2);
  props.AddValue(L"B", 3);
  props.AddValue(L"POLY", pl);
  pl.addVertexAt(4, AcGePoint2d(20, 20));  // the set holds its own copy

  CStringArray names;
  props.GetNames(names);
  ASSERT_EQ(names.GetSize(), 4);
  EXPECT_EQ(names[0], CString(L"B"));
  EXPECT_EQ(names[1], CString(L"A"));
  EXPECT_EQ(names[2], CString(L"B"));
  int v = 0;
  EXPECT_EQ(props.Find(L"B"), 0);
  EXPECT_TRUE(props.GetValue(L"B", v));
  EXPECT_EQ(v, 1);  // the first of the name
  EXPECT_TRUE(props.GetValue(2, v));
  EXPECT_EQ(v, 3);
  AcDbPolyline stored;
  EXPECT_TRUE(props.GetValue(L"POLY", stored));
  EXPECT_EQ(stored.numVerts(), 4u);
  props.RemoveAll();
  EXPECT_TRUE(props.IsEmpty());
}

TEST(PropException, ThrownAsPointerAndDeleted) {
  try {
    throw new CPropException(L"GetComProp of ModelTarvel发生未知错误", 0);
  } catch (CException* e) {
    auto* pe = DYNAMIC_DOWNCAST(CPropException, e);
    ASSERT_NE(pe, nullptr);
    EXPECT_EQ(pe->GetMessage(), CString(L"GetComProp of ModelTarvel发生未知错误"));
    EXPECT_EQ(pe->GetCode(), 0);
    EXPECT_EQ(e->GetErrorText(), CString(L"GetComProp of ModelTarvel发生未知错误"));
    e->Delete();
  }
  CPropException empty;
  EXPECT_TRUE(empty.GetErrorText().IsEmpty());
}

// --- CSelect ---------------------------------------------------------------------

namespace {

// A module's selection: lists a fixed set of entities, or fails to list.
class ListingSelect : public CSelect {
 public:
  AcDbObjectIdArray ids;
  AcArray<int> comIds;
  bool fail = false;
  int GetAllEntImp(AcDbObjectIdArray& outIds, AcArray<int>& outComIds) override {
    if (fail) return 0;
    outIds.append(ids);
    outComIds.append(comIds);
    return 1;
  }
};

class CountingSelect : public CSelect {
 public:
  static int deleted;
  ~CountingSelect() override { ++deleted; }
};
int CountingSelect::deleted = 0;

}  // namespace

class SelectTest : public DrawingTest {
 protected:
  // Three lines standing for entities of two aprons' component and one drain's.
  void SetUp() override {
    DrawingTest::SetUp();
    apron = comOfType(804);
    drain = comOfType(808);
    ASSERT_GE(apron, 0);
    ASSERT_GE(drain, 0);
    int coms[] = {apron, drain, apron, -1};
    for (int c : coms) {
      sel.ids.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
      sel.comIds.append(c);
    }
  }
  int apron = -1, drain = -1;
  ListingSelect sel;
};

TEST_F(SelectTest, SelectionsKeepListingOrder) {
  struct Case {
    const char* what;
    std::function<int(CSelect&)> select;
    std::vector<int> picked;  // positions in the listing
  };
  const std::vector<Case> cases = {
      {"all", [](CSelect& s) { return s.SelectAll(); }, {0, 1, 2, 3}},
      {"apron type", [](CSelect& s) { return s.SelectByComType(804); }, {0, 2}},
      {"drain type", [](CSelect& s) { return s.SelectByComType(808); }, {1}},
      {"no such type", [](CSelect& s) { return s.SelectByComType(999); }, {}},
      {"apron id", [&](CSelect& s) { return s.SelectByComId(apron); }, {0, 2}},
      {"no component", [](CSelect& s) { return s.SelectByComId(-1); }, {3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.select(sel), static_cast<int>(c.picked.size())) << c.what;
    ASSERT_EQ(sel.GetSelIds().length(), static_cast<int>(c.picked.size())) << c.what;
    for (size_t i = 0; i < c.picked.size(); ++i) {
      EXPECT_EQ(sel.GetSelIds()[static_cast<int>(i)], sel.ids[c.picked[i]]) << c.what;
      EXPECT_EQ(sel.GetSelComIds()[static_cast<int>(i)], sel.comIds[c.picked[i]]) << c.what;
    }
  }
}

TEST_F(SelectTest, FailedListingEmptiesTheSelection) {
  ASSERT_EQ(sel.SelectAll(), 4);
  sel.fail = true;
  EXPECT_EQ(sel.SelectAll(), -1);
  EXPECT_EQ(sel.GetSelIds().length(), 0);
  CSelect base;  // knows no entities
  EXPECT_EQ(base.SelectAll(), -1);
}

TEST_F(SelectTest, TreeEntriesPerEntityOrPerComponent) {
  sel.SelectAll();
  CArray<CGjSelInfo*> infos;
  ASSERT_EQ(sel.GetAllGj(infos, 0), 4);
  EXPECT_EQ(infos[0]->m_comId, apron);
  EXPECT_EQ(infos[0]->m_comType, 804);
  EXPECT_EQ(infos[0]->m_strName, CVxComponentManager::Instance()->GetComName(apron));
  EXPECT_EQ(infos[3]->m_comId, -1);
  EXPECT_EQ(infos[3]->m_comType, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(infos[i]->m_ids.length(), 1);

  ASSERT_EQ(sel.GetAllGj(infos, 1), 3);  // apron, drain, none: in order of first appearance
  EXPECT_EQ(infos[0]->m_comId, apron);
  ASSERT_EQ(infos[0]->m_ids.length(), 2);
  EXPECT_EQ(infos[0]->m_ids[1], sel.ids[2]);
  EXPECT_EQ(infos[1]->m_comId, drain);
  EXPECT_EQ(infos[1]->m_comType, 808);
  EXPECT_EQ(infos[2]->m_comId, -1);

  sel.Release();
  EXPECT_EQ(sel.GetSelIds().length(), 0);
  EXPECT_EQ(sel.GetAllGj(infos, 1), 0);
}

// --- CTransportProp and the manager ------------------------------------------------

namespace {

class CountingTransport : public CTransportProp {
 public:
  static int deleted;
  ~CountingTransport() override { ++deleted; }
};
int CountingTransport::deleted = 0;

// A module's transport whose behaviour a test chooses.
class ScriptedTransport : public CTransportProp {
 public:
  enum Mode { Answer, ThrowProp, ThrowOther, ThrowMfc };
  Mode mode = Answer;
  int GetComProp(AcDbObjectId id, CPropVariants& props) override {
    props.AddValue(L"FIRST", 1);
    switch (mode) {
      case Answer:
        props.AddValue(L"BBG", 300.0);
        return 1;
      case ThrowProp:
        throw new CPropException(L"坏的构件", 3);
      case ThrowOther:
        throw std::runtime_error("boom");
      case ThrowMfc:
        throw new CInvalidArgException;
    }
    return 0;
  }
  CKwEntParm* GetComParm(int floor, AcDbObjectId id) override {
    if (mode != Answer) throw std::runtime_error("boom");
    auto* parm = new CSSParm;
    parm->SetComId(floor);
    return parm;
  }
};

constexpr int kTestModule = 99;

}  // namespace

TEST(DataTransportManager, OwnsWhatIsRegistered) {
  CDataTransportManager* m = CDataTransportManager::Instance();
  CountingSelect::deleted = 0;
  CountingTransport::deleted = 0;
  auto* s1 = new CountingSelect;
  auto* s2 = new CountingSelect;
  m->RegisterCommand(s1, kTestModule);
  m->RegisterCommand(s1, kTestModule);  // the same object again: kept
  EXPECT_EQ(CountingSelect::deleted, 0);
  m->RegisterCommand(s2, kTestModule);  // replaces and deletes the first
  EXPECT_EQ(CountingSelect::deleted, 1);
  EXPECT_EQ(m->GetCommand(kTestModule), s2);
  m->UnRegisterCommand(kTestModule);
  EXPECT_EQ(CountingSelect::deleted, 2);
  EXPECT_EQ(m->GetCommand(kTestModule), nullptr);

  auto* t = new CountingTransport;
  t->RegistComtype(804);
  t->RegistComtype(804);
  t->RegistComtype(510);
  EXPECT_EQ(t->GetComtypes(), (std::vector<int>{804, 510}));
  m->RegisterTreeProps(t, kTestModule);
  EXPECT_EQ(m->GetTreePropsByComtype(510), t);
  EXPECT_EQ(m->GetTreePropsByComtype(805), nullptr);
  m->UnRegisterTreeProps(kTestModule);
  EXPECT_EQ(CountingTransport::deleted, 1);
  EXPECT_EQ(m->GetTreePropsByComtype(510), nullptr);
}

class TransportTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    transport = new ScriptedTransport;
    transport->RegistComtype(804);
    CDataTransportManager::Instance()->RegisterTreeProps(transport, kTestModule);
    apron = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}}));
    drain = appendLineCom<CKwAcPSG>(808, poly({{0, 0, 0}, {1000, 0, 0}}));
  }
  void TearDown() override {
    CDataTransportManager::Instance()->UnRegisterTreeProps(kTestModule);
    DrawingTest::TearDown();
  }
  ScriptedTransport* transport = nullptr;
  AcDbObjectId apron, drain;
};

TEST_F(TransportTest, RequestsReachTheTransportOfTheComponentType) {
  EXPECT_EQ(CDataTransportManager::GetComTypeOfEnt(apron), 804);
  EXPECT_EQ(CDataTransportManager::GetComTypeOfEnt(AcDbObjectId()), 0);
  CPropVariants props;
  CString error;
  EXPECT_EQ(CDataTransportManager::Instance()->GetComProp(apron, props, &error), 1);
  EXPECT_TRUE(error.IsEmpty());
  double bg = 0;
  EXPECT_TRUE(props.GetValue(L"BBG", bg));
  EXPECT_EQ(bg, 300.0);

  // A drain's type is served by no transport.
  CPropVariants none;
  EXPECT_EQ(CDataTransportManager::Instance()->GetComProp(drain, none), 0);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(CDataTransportManager::Instance()->GetComParm(1, drain), nullptr);

  CKwEntParm* parm = CDataTransportManager::Instance()->GetComParm(5, apron);
  ASSERT_NE(parm, nullptr);
  EXPECT_EQ(parm->GetComId(), 5);
  delete parm;
}

TEST_F(TransportTest, NothingThrownPassesTheManager) {
  struct Case {
    ScriptedTransport::Mode mode;
    const wchar_t* message;
  };
  const Case cases[] = {{ScriptedTransport::ThrowProp, L"坏的构件"},
                        {ScriptedTransport::ThrowOther, L"未知错误"},
                        {ScriptedTransport::ThrowMfc, L"Invalid argument."}};
  for (const Case& c : cases) {
    transport->mode = c.mode;
    CPropVariants props;
    CString error;
    EXPECT_EQ(CDataTransportManager::Instance()->GetComProp(apron, props, &error), 0);
    EXPECT_EQ(error, CString(c.message));
    EXPECT_EQ(props.Find(L"FIRST"), 0);  // what was appended before the failure stays
    EXPECT_EQ(CDataTransportManager::Instance()->GetComParm(1, apron), nullptr);
  }
}

TEST_F(TransportTest, BaseOperations) {
  CTransportProp base;
  CPropVariants props;
  EXPECT_EQ(base.GetComProp(apron, props), 0);
  EXPECT_TRUE(props.IsEmpty());
  EXPECT_EQ(base.GetComParm(1, apron), nullptr);
  AcDbObjectIdArray made;
  EXPECT_EQ(base.CreateCom(804, nullptr, made), 0);
  EXPECT_EQ(made.length(), 0);
  EXPECT_EQ(base.UpgradeByWall(AcDbObjectIdArray()), 0);

  AcDbObjectIdArray both;
  both.append(apron);
  both.append(drain);
  EXPECT_EQ(base.ActOnShowGJ(both, 0), 2);
  EXPECT_EQ(base.ActOnShowGJ(both, 0), 0);  // already hidden
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, apron, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ent->visibility(), AcDb::kInvisible);
  ent->close();
  EXPECT_EQ(base.ActOnShowGJ(both, 1), 2);

  CString why;
  EXPECT_EQ(base.CheckLogicalValid(apron, why), 1);
  both.append(AcDbObjectId());
  EXPECT_EQ(base.DeleteComs(both), 2);
  EXPECT_EQ(base.DeleteComs(both), 0);  // erased ones do not open
  EXPECT_EQ(base.CheckLogicalValid(apron, why), 0);
  EXPECT_EQ(why, CString(L"构件不存在"));
}
