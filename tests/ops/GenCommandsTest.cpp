// The module's generic commands: the component pick and the elevation change.
#include <gtest/gtest.h>

#include <functional>

#include "arx/acadstd.h"
#include "base/cls/ErrLog.h"
#include "kernel/transport/GenCommand.h"
#include "operations/GenCommandGDTZTarvel.h"
#include "operations/GenCommandSelectTarvel.h"
#include "operations/TarvelEntBG.h"
#include "ops/OpsTestSupport.h"
#include "project/ComponentsContainer.h"

namespace {

// One row per component class. Both acceptance loops build an entity from desc and comType and
// compare a command's answer with the row.
struct KindCase {
  const char* name;
  AcRxClass* (*desc)();
  short comType;
  bool hasElevation;  // accepted by the elevation command
};

// Row order matters: the refusal test below picks rows 1, 9, 10 and 16 by index. New rows go at
// the end, or those indexes have to move with them.
const KindCase kKinds[] = {
    {"building area", &CKwAcBuildArea::desc, 812, false},
    {"construction segment", &CKwAcSGD::desc, 818, false},
    {"post-cast strip", &CKwAcHJD::desc, 809, false},
    {"projecting component", &CKwAcOuterCom::desc, 801, true},
    {"ramp", &CKwAcPD::desc, 807, true},
    {"drain", &CKwAcPSG::desc, 808, true},
    {"apron", &CKwAcSS::desc, 804, true},
    {"steps", &CKwAcStep::desc, 806, true},
    {"eaves", &CKwAcTY::desc, 805, true},
    {"light well", &CKwAcWell::desc, 810, false},
    {"point component", &CKwAcPointCom::desc, 901, false},
    {"line component", &CKwAcLineCom::desc, 902, false},
    {"area component", &CKwAcAreaCom::desc, 903, false},
    {"cube component", &CKwAcCubeCom::desc, 904, false},
    {"outer-wall node", &CKwAcOuterWallNode::desc, 811, true},
    {"railing", &CKwAcRailing::desc, 803, true},
    {"pit", &CKwAcPitOfWell::desc, 510, false},
    {"balcony and canopy component", &CKwAcYtypzs::desc, 815, true},
    {"coping", &CKwAcYaDing::desc, 813, true},
    {"parapet board", &CKwAcRailingBoard::desc, 814, true},
    {"free-outline steps", &CKwAcStepEx::desc, 816, true},
    {"free-outline ramp", &CKwAcPDEx::desc, 817, true},
};

// The elevation command with its current entity set directly, as a command
// the framework handed a kind it does not check.
class ElevationProbe : public CGenCommandGDTZTarvel {
 public:
  // Writes the inherited id without InitCommand, so SetTZContent can run on an entity that
  // CheckIsValidEnt answers 0 for.
  void setCurrent(const AcDbObjectId& id) { m_curId = id; }
};

class GenCommands : public opstest::OpsTest {
 protected:
  // The log is a singleton shared by the tests of the process. Clearing it after the base setup
  // also drops anything that setup logged, so the exact counts checked below belong to the test
  // itself.
  void SetUp() override {
    opstest::OpsTest::SetUp();
    CErrLog::Instance()->Clear();
  }
};

// --- The component pick ------------------------------------------------------------

TEST_F(GenCommands, PickAcceptsEveryComponentKindButTheSegment) {
  CGenCommandSelectTarvel pick;
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.name);
    // The segment is recognised by its function address: a row with &CKwAcSGD::desc expects 0,
    // another row 1, whatever hasElevation says.
    EXPECT_EQ(pick.CheckIsValidEnt(make(k.desc, k.comType)), k.desc != &CKwAcSGD::desc ? 1 : 0);
  }
  EXPECT_EQ(pick.CheckIsValidEnt(makeLine()), 0);
  EXPECT_EQ(pick.CheckIsValidEnt(AcDbObjectId()), 0);
}

TEST_F(GenCommands, PickStoresTheComponentIdAsText) {
  int comId = newComponent(804, L"散水五十七");
  AcDbObjectId apron = makeWithCom(&CKwAcSS::desc, comId);
  CGenCommandSelectTarvel pick;
  CGenCommandContext result;
  ASSERT_EQ(CGenCommandManager::RunCommand(pick, apron, &result), RTNORM);
  CString text;
  ASSERT_TRUE(result.GetValue(CMD_PARAM::PARAM_COMID, text));
  CString want;
  want.Format(L"%d", comId);
  EXPECT_EQ(text, want);

  // A segment is no entity for the pick: the run ends before any action.
  CGenCommandContext none;
  // A context of its own keeps the id stored by the first run from hiding a wrong write here.
  EXPECT_EQ(CGenCommandManager::RunCommand(pick, make(&CKwAcSGD::desc, 818), &none), RTERROR);
  EXPECT_FALSE(none.HasValue(CMD_PARAM::PARAM_COMID));
}

TEST_F(GenCommands, BothCommandsGroupByComponentAndKind) {
  int apronCom = -1;
  // make reports the component it used through its last argument; apron2 is then built on that id,
  // giving two entities of one component.
  AcDbObjectId apron1 = make(&CKwAcSS::desc, 804, &apronCom);
  AcDbObjectId apron2 = makeWithCom(&CKwAcSS::desc, apronCom);
  // Same type 804 but another component, which separates the two questions: IsSameCom answers 0
  // while IsSameType answers 1.
  AcDbObjectId apron3 = makeWithCom(&CKwAcSS::desc, newComponent(804, L"散水二"));
  AcDbObjectId drain = make(&CKwAcPSG::desc, 808);
  AcDbObjectId segment = make(&CKwAcSGD::desc, 818);
  AcDbObjectId line1 = makeLine(), line2 = makeLine();
  struct Case {
    const char* name;
    AcDbObjectId a, b;
    int sameCom, sameType;
  };
  // The segment row passes one id twice and still expects 0 for the component, so being the same
  // entity is not enough. Plain lines likewise share a kind but no component.
  const Case cases[] = {
      {"one component", apron1, apron2, 1, 1},
      {"two components of one kind", apron1, apron3, 0, 1},
      {"two kinds", apron1, drain, 0, 0},
      {"segment and segment", segment, segment, 0, 1},
      {"two plain lines", line1, line2, 0, 1},
      {"a component and a line", apron1, line1, 0, 0},
  };
  CGenCommandSelectTarvel pick;
  CGenCommandGDTZTarvel elevation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pick.IsSameCom(c.a, c.b), c.sameCom);
    EXPECT_EQ(pick.IsSameType(c.a, c.b), c.sameType);
    EXPECT_EQ(elevation.IsSameCom(c.a, c.b), c.sameCom);
    EXPECT_EQ(elevation.IsSameType(c.a, c.b), c.sameType);
  }
}

// --- The elevation command ------------------------------------------------------------

TEST_F(GenCommands, ElevationAcceptsTheKindsWithAnElevation) {
  CGenCommandGDTZTarvel elevation;
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(elevation.CheckIsValidEnt(make(k.desc, k.comType)), k.hasElevation ? 1 : 0);
  }
  EXPECT_EQ(elevation.CheckIsValidEnt(makeLine()), 0);
}

TEST_F(GenCommands, ElevationOffersTheParameterOfTheKind) {
  struct Case {
    const char* name;
    AcRxClass* (*desc)();
    short comType;
    const wchar_t* displayName;
    double defaultValue;
  };
  // Label and default vary independently: apron and free-outline ramp both default to -450 under
  // different labels, while coping and outer-wall node share both the label and 3000.
  const Case cases[] = {
      {"apron", &CKwAcSS::desc, 804, L"标高(mm)", -450},
      {"eaves", &CKwAcTY::desc, 805, L"标高(mm)", 2900},
      {"railing", &CKwAcRailing::desc, 803, L"底标高(mm)", 0},
      {"free-outline ramp", &CKwAcPDEx::desc, 817, L"底标高(mm)", -450},
      {"coping", &CKwAcYaDing::desc, 813, L"顶标高(mm)", 3000},
      {"outer-wall node", &CKwAcOuterWallNode::desc, 811, L"顶标高(mm)", 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    CGenCommandGDTZTarvel elevation;
    ASSERT_EQ(elevation.InitCommand(id), 1);
    // SetTZContent fills names and values for the entity InitCommand took, so it comes second. The
    // sizes are asserted before index 0 is read.
    elevation.SetTZContent();
    ASSERT_EQ(elevation.GetParmNames().GetSize(), 1);
    EXPECT_EQ(elevation.GetParmNames()[0], CString(c.displayName));
    ASSERT_EQ(elevation.GetValues().length(), 1);
    EXPECT_DOUBLE_EQ(elevation.GetValues()[0], c.defaultValue);
    EXPECT_EQ(elevation.IsBGDefault(), 1);

    // An elevation of its own is offered as it is.
    ASSERT_EQ(SetEntBG(id, 1234), 1);
    // A second command object, so nothing the first one gathered can pass for a fresh read. 1234
    // matches no default in the table.
    CGenCommandGDTZTarvel again;
    ASSERT_EQ(again.InitCommand(id), 1);
    again.SetTZContent();
    ASSERT_EQ(again.GetValues().length(), 1);
    EXPECT_DOUBLE_EQ(again.GetValues()[0], 1234);
    EXPECT_EQ(again.IsBGDefault(), 0);
  }
  // SetTZContent logs an entry for a kind it cannot match, as the next test shows, so an empty log
  // means these kinds were matched.
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

TEST_F(GenCommands, ElevationOffersNothingForAKindWithoutOneAndLogsIt) {
  const KindCase* refused[] = {&kKinds[9], &kKinds[16], &kKinds[10], &kKinds[1]};  // well, pit, point, segment
  for (const KindCase* k : refused) {
    SCOPED_TRACE(k->name);
    CErrLog::Instance()->Clear();
    ElevationProbe probe;
    probe.setCurrent(make(k->desc, k->comType));
    probe.SetTZContent();
    EXPECT_EQ(probe.GetParmNames().GetSize(), 0);
    EXPECT_EQ(probe.GetValues().length(), 0);
    ASSERT_EQ(CErrLog::Instance()->Count(), 1);
    EXPECT_EQ(CErrLog::Instance()->Entries()[0].text, CString(L"CGenCommandGDTZTarvel::SetTZContent 匹配类型错误"));
    EXPECT_EQ(CErrLog::Instance()->Entries()[0].code, 800);
    EXPECT_EQ(probe.DoAction(), 0);
  }
}

// A whole run as the framework makes it: the command made by its class name,
// the value asked on the command line, then written back.
TEST_F(GenCommands, ElevationRunWritesTheAnswerOrReturnsToTheDefault) {
  struct Case {
    const char* name;
    bool ownAtStart;     // the apron holds -300 of its own before the run
    const wchar_t* typed;  // nullptr: Enter
    bool defaultAfter;
    double valueAfter;   // before the component's default moves
  };
  // Typing a value does not by itself make it the entity's own: -450 typed over a default of -450
  // stays the default, while Enter on an own -300 keeps it own.
  const Case cases[] = {
      {"default kept", false, nullptr, true, -450},
      {"default changed by the user", false, L"-300", false, -300},
      {"default typed again", false, L"-450", true, -450},
      {"own value kept", true, nullptr, false, -300},
      {"own value changed", true, L"-200", false, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A component per case, since the loop body ends by moving the component's default to -600; on
    // a shared one the next case would not start from -450.
    int comId = newComponent(804, (CString(L"散水") + CString(c.name)).GetString());
    AcDbObjectId apron = makeWithCom(&CKwAcSS::desc, comId);
    if (c.ownAtStart) {
      ASSERT_EQ(SetEntBG(apron, -300), 1);
    }
    // The transcript outlives a case. The first three cases all prompt with <-450>, so an old
    // prompt would satisfy contains() for a later one.
    tarvel::transcript().clear();
    if (c.typed)
      tarvel::inputQueue().pushText(c.typed);
    else
      tarvel::inputQueue().pushEnter();

    EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"CGenCommandGDTZTarvel", apron), RTNORM);
    EXPECT_TRUE(tarvel::transcript().contains(c.ownAtStart ? L"标高(mm) <-300>" : L"标高(mm) <-450>"));
    EXPECT_EQ(IsEntBGDefault(apron), c.defaultAfter ? 1 : 0);
    EXPECT_DOUBLE_EQ(GetEntBG(apron), c.valueAfter);

    // An entity at the default follows its component; one of its own does not.
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, L"jdbg", L"-600"));
    // Moving the default tells a followed value from an equal stored one: "default typed again"
    // now reads -600, "default changed by the user" still -300.
    EXPECT_DOUBLE_EQ(GetEntBG(apron), c.defaultAfter ? -600 : c.valueAfter);
  }
}

TEST_F(GenCommands, ElevationRunCancelledChangesNothing) {
  AcDbObjectId apron = make(&CKwAcSS::desc, 804);
  tarvel::inputQueue().pushCancel();
  EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"CGenCommandGDTZTarvel", apron), RTCAN);
  EXPECT_EQ(IsEntBGDefault(apron), 1);
  EXPECT_DOUBLE_EQ(GetEntBG(apron), -450);
}

TEST_F(GenCommands, ElevationRunRefusesAKindWithoutElevation) {
  AcDbObjectId well = make(&CKwAcWell::desc, 810);
  EXPECT_EQ(CGenCommandManager::RunCommandOfClass(L"CGenCommandGDTZTarvel", well), RTERROR);
  // The empty log shows that the run refuses the well before SetTZContent, which would have logged
  // a type mismatch for it.
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

TEST_F(GenCommands, ElevationActionWithNothingOfferedAnswersZero) {
  CGenCommandGDTZTarvel elevation;
  // No InitCommand here: a fresh command counts as being at the default and holds no values, so
  // the action has nothing to write.
  EXPECT_EQ(elevation.IsBGDefault(), 1);
  EXPECT_EQ(elevation.DoAction(), 0);
}

}  // namespace
