// Generic commands: the base slots, the elevation command's content and the
// run of a command the way the framework drives it.
#include <stdexcept>

#include "GeoTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "entities/BGOpr.h"
#include "kernel/transport/GenCommand.h"

using namespace geotest;

namespace {

// An elevation command of a module: accepts component entities, offers their
// elevation under one name and writes the first value back.
class TestGDTZ : public CGenCommandGDTZ {
  DECLARE_DYNCREATE(TestGDTZ)
 public:
  static int actions;
  static double written;
  static bool throwInAction;
  static int changed;
  int CheckIsValidEnt(AcDbObjectId id) override {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcEntity::desc()) != Acad::eOk) return 0;
    obj->close();
    return 1;
  }
  void SetTZContent() override {
    m_arrParmName.Add(L"底标高(mm)");
    m_arrValue.append(-450.0);
  }
  int DoAction() override {
    ++actions;
    changed = IsContentChanged();
    if (throwInAction) throw std::runtime_error("boom");
    if (m_arrValue.isEmpty()) return 0;
    written = m_arrValue[0];
    return 1;
  }
};
IMPLEMENT_DYNCREATE(TestGDTZ, CGenCommandGDTZ)
int TestGDTZ::actions = 0;
double TestGDTZ::written = 0;
bool TestGDTZ::throwInAction = false;
int TestGDTZ::changed = -1;

// An elevation command whose module offers nothing.
class EmptyGDTZ : public CGenCommandGDTZ {
  DECLARE_DYNCREATE(EmptyGDTZ)
 public:
  int CheckIsValidEnt(AcDbObjectId id) override { return !id.isNull(); }
  int DoAction() override { return 1; }
};
IMPLEMENT_DYNCREATE(EmptyGDTZ, CGenCommandGDTZ)

// A pick command of a module that cannot be made by name: it runs itself.
class PlainSelect : public CGenCommandSelect {
  DECLARE_DYNAMIC(PlainSelect)
 public:
  PlainSelect() = default;
  int CheckIsValidEnt(AcDbObjectId id) override { return !id.isNull(); }
  int DoAction() override {
    m_context.SetValue(CMD_PARAM::PARAM_COMID, L"57");
    return 1;
  }
  // Entities belong together here when both are valid.
  int IsSameCom(AcDbObjectId a, AcDbObjectId b) override { return !a.isNull() && !b.isNull(); }
};
IMPLEMENT_DYNAMIC(PlainSelect, CGenCommandSelect)

}  // namespace

class GenCommandTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    TestGDTZ::actions = 0;
    TestGDTZ::written = 0;
    TestGDTZ::throwInAction = false;
    apron1 = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}}));
    apron2 = appendLineCom<CKwAcSS>(804, poly({{0, 500, 0}, {1000, 500, 0}}));
    drain = appendLineCom<CKwAcPSG>(808, poly({{0, 900, 0}, {1000, 900, 0}}));
    line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  }
  AcDbObjectId apron1, apron2, drain, line;
};

TEST_F(GenCommandTest, ElevationRunTakesTheScriptedValue) {
  struct Case {
    const char* what;
    std::vector<tarvel::InputEvent> input;
    int status;
    int actions;
    double written;
    int changed;
  };
  const std::vector<Case> cases = {
      {"typed value", {tarvel::InputEvent::text_(L"250")}, RTNORM, 1, 250.0, 1},
      {"Enter keeps", {tarvel::InputEvent::enter()}, RTNORM, 1, -450.0, 0},
      {"the same value typed", {tarvel::InputEvent::text_(L"-450")}, RTNORM, 1, -450.0, 0},
      {"wrong kind, then a value", {tarvel::InputEvent::text_(L"abc"), tarvel::InputEvent::text_(L"12.5")}, RTNORM, 1,
       12.5, 1},
      {"Esc cancels", {tarvel::InputEvent::cancel()}, RTCAN, 0, 0.0, -1},
      {"nothing left cancels", {}, RTCAN, 0, 0.0, -1},
  };
  TestGDTZ prototype;
  for (const Case& c : cases) {
    TestGDTZ::actions = 0;
    TestGDTZ::written = 0;
    TestGDTZ::changed = -1;
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    for (const auto& e : c.input) tarvel::inputQueue().push(e);
    EXPECT_EQ(CGenCommandManager::RunCommand(prototype, apron1), c.status) << c.what;
    EXPECT_EQ(TestGDTZ::actions, c.actions) << c.what;
    EXPECT_EQ(TestGDTZ::written, c.written) << c.what;
    EXPECT_EQ(TestGDTZ::changed, c.changed) << c.what;
    EXPECT_TRUE(tarvel::transcript().contains(L"底标高(mm) <-450>: ")) << c.what;
    // The run worked on a clone: the prototype holds nothing of it.
    EXPECT_TRUE(prototype.GetCurId().isNull()) << c.what;
    EXPECT_EQ(prototype.GetValues().length(), 0) << c.what;
  }
}

TEST_F(GenCommandTest, CommandMadeByTheNameOfItsClass) {
  tarvel::inputQueue().pushText(L"75");
  EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"TestGDTZ", apron1), RTNORM);
  EXPECT_EQ(TestGDTZ::written, 75.0);
  EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"PlainSelect", apron1), RTERROR);  // not made by name
  EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"CKwAcSS", apron1), RTERROR);      // no command
  EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"NoSuchClass", apron1), RTERROR);
  EXPECT_EQ(TestGDTZ::actions, 1);
}

TEST_F(GenCommandTest, RunRefusesAndContains) {
  TestGDTZ gdtz;
  // An entity the command does not accept: nothing is asked or done.
  tarvel::inputQueue().pushText(L"1");
  EXPECT_EQ(CGenCommandManager::RunCommand(gdtz, line), RTERROR);
  EXPECT_EQ(TestGDTZ::actions, 0);
  EXPECT_EQ(tarvel::inputQueue().size(), 1u);

  // A module that offers no content ends the run before acting.
  EmptyGDTZ empty;
  EXPECT_EQ(CGenCommandManager::RunCommand(empty, apron1), RTERROR);

  // An exception in the action ends as a failure; the entity is not left highlighted.
  TestGDTZ::throwInAction = true;
  tarvel::inputQueue().clear();
  tarvel::inputQueue().pushEnter();
  EXPECT_EQ(CGenCommandManager::RunCommand(gdtz, apron1), RTERROR);
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, apron1, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(ent->isHighlighted());
  ent->close();
}

TEST_F(GenCommandTest, RegisteredPickCommandHandsBackItsContext) {
  CGenCommandManager* m = CGenCommandManager::Instance();
  auto* pick = new PlainSelect;
  m->RegisterCommand(pick, L"TEST_PICK");
  CGenCommandContext result;
  EXPECT_EQ(m->RunCommand(L"TEST_PICK", apron1, &result), RTNORM);
  CString text;
  EXPECT_TRUE(result.GetValue(CMD_PARAM::PARAM_COMID, text));
  EXPECT_EQ(text, CString(L"57"));
  // It ran itself (no clone) and was ended afterwards.
  EXPECT_TRUE(pick->GetCurId().isNull());
  EXPECT_EQ(pick->GetContext().GetCount(), 0);
  EXPECT_EQ(m->RunCommand(L"TEST_PICK", AcDbObjectId(), &result), RTERROR);
  m->UnRegisterCommand(L"TEST_PICK");
  EXPECT_EQ(m->RunCommand(L"TEST_PICK", apron1), RTERROR);
}

TEST_F(GenCommandTest, BaseSlotsAnswerRecognisably) {
  TestGDTZ cmd;  // the base's slots, through a class that accepts component entities
  EXPECT_EQ(cmd.CanUndo(apron1), 0);
  EXPECT_EQ(cmd.InitCommand(line), 0);  // refused: nothing changes
  EXPECT_TRUE(cmd.GetCurId().isNull());
  ASSERT_EQ(cmd.InitCommand(apron1), 1);
  EXPECT_EQ(cmd.CheckIsInclude(apron1), 1);
  EXPECT_EQ(cmd.CheckIsInclude(apron2), 0);

  // Belonging together: the same component (two aprons of one component), the same class.
  struct Case {
    AcDbObjectId other;
    int sameGJ;
    int sameName;
  };
  const Case cases[] = {{apron2, 1, 1}, {drain, 0, 0}, {line, 0, 0}, {AcDbObjectId(), 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(cmd.IsSameGJ(c.other), c.sameGJ);
    EXPECT_EQ(cmd.IsSameName(c.other), c.sameName);
  }

  cmd.HighLight();
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, apron1, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(ent->isHighlighted());
  ent->close();
  cmd.GetContext().SetValue(L"K", L"V");
  CGenCommand* copy = cmd.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(TestGDTZ)));
  EXPECT_EQ(copy->GetCurId(), apron1);
  EXPECT_TRUE(copy->GetContext().HasValue(L"K"));
  delete copy;
  cmd.UnInitCommand();
  ASSERT_EQ(acdbOpenAcDbEntity(ent, apron1, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(ent->isHighlighted());
  ent->close();
  EXPECT_TRUE(cmd.GetCurId().isNull());
  EXPECT_EQ(cmd.DoOP(), 0);  // nothing current
  PlainSelect plain;
  EXPECT_EQ(plain.Clone(), nullptr);  // not creatable by name
}
