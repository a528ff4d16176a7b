// The project's host commands driven as a script drives them: answers from the
// input queue, results in the project and on the command line.
#include "ProjectTestSupport.h"
#include "arx/ed/AcEdCommandStack.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"

using namespace project_test;

namespace {

// Gives each test an in-memory project with the host commands registered. The input queue and the
// transcript outlive a single test, so both are cleared first; otherwise answers or output of an
// earlier test could leak into this one.
class HostCommands : public InMemoryProject {
 protected:
  void SetUp() override {
    InMemoryProject::SetUp();
    RegisterProjectHostCommands();
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
  }
  void TearDown() override {
    // The commands are removed before the project they work on is torn down, in the reverse order
    // of SetUp.
    UnregisterProjectHostCommands();
    tarvel::inputQueue().clear();
    InMemoryProject::TearDown();
  }
  // Runs a command with the given answer lines, as a script would.
  void run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    // Every answer becomes a line of its own, ended by a newline. Done tells only that the command
    // ran to its end: one that rejects its answers returns Done too, so tests must check the
    // transcript or the project for the outcome.
    std::wstring script;
    for (const auto& a : answers) script += a + L"\n";
    tarvel::inputQueue().pushScript(script, L"test");
    ASSERT_EQ(tarvel::runCommand(command), tarvel::CommandRun::Done);
  }
  std::string printed() const { return tarvel::toUtf8(tarvel::transcript().text()); }
};

// Takes the last entry listed for the type on that floor, or -1 if there is none. The tests use it
// to find a component just added, as the command itself returns no id.
int lastOfType(int floor, short type) {
  CAccessProject_ComponentsTable table;
  CUIntArray ids;
  CStringArray names;
  table.GetComsListData(floor, type, ids, names);
  return ids.GetSize() ? static_cast<int>(ids[ids.GetSize() - 1]) : -1;
}

}  // namespace

TEST_F(HostCommands, AreRegisteredInTheirGroupAndRemovedAgain) {
  const wchar_t* names[] = {L"PROJ_ADDCOM", L"PROJ_SETATTR", L"PROJ_SETCUR", L"PROJ_SETFLOOR",
                            L"PROJ_ADDFLOOR", L"PROJ_LIST", L"PROJ_FLOORS", L"PROJ_ATTRS"};
  for (const wchar_t* n : names) {
    AcEdCommand* c = acedRegCmds->lookupGlobalCmd(n);
    ASSERT_NE(c, nullptr) << tarvel::toUtf8(n);
    EXPECT_STREQ(c->groupName(), L"TARVEL_PROJECT");
  }
  UnregisterProjectHostCommands();
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"PROJ_LIST"), nullptr);
  // Registered again because TearDown unregisters the commands once more.
  RegisterProjectHostCommands();
}

TEST_F(HostCommands, AScriptBuildsAFloorWithAComponentAndChoosesIt) {
  run(L"PROJ_ADDFLOOR", {L"2-4层", L"3"});
  CUIntArray ids;
  CStringArray names;
  CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(ids, names);
  ASSERT_EQ(ids.GetSize(), 2);
  // Floors are listed from the bottom up, so the new one follows the ground floor at index 1.
  int upper = static_cast<int>(ids[1]);
  EXPECT_NE(printed().find("(3 storeys)"), std::string::npos);

  run(L"PROJ_SETFLOOR", {std::to_wstring(upper)});
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurFloorID(), upper);
  run(L"PROJ_ADDCOM", {L"804", L"散水 北侧"});
  int apron = lastOfType(upper, 804);
  ASSERT_GT(apron, 0);
  EXPECT_EQ(narrow(CVxComponentManager::Instance()->GetComName(apron)), "散水 北侧");

  // A ";" inside double quotes is part of the script line, blanks included.
  run(L"PROJ_SETATTR", {std::to_wstring(apron), L"Width", L"宽 \"1;200\" "});
  CString width;
  ASSERT_EQ(CComponentsContainer::GetComAttribute(apron, L"Width", width), 1);
  // The blank after the closing quote is dropped, while the blank and the semicolon inside the
  // value stay.
  EXPECT_EQ(narrow(width), "宽 \"1;200\"");

  run(L"PROJ_SETCUR", {std::to_wstring(apron)});
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurComID(), apron);
  // Leaves only the output of the next command in the transcript. The component's name could
  // otherwise be found in earlier output.
  tarvel::transcript().clear();
  run(L"PROJ_LIST", {});
  std::string out = printed();
  // Goes back from the name to the newline before it, so that line + 1 is the first character of
  // the component's row, where the mark stands.
  size_t line = out.rfind('\n', out.find("散水 北侧"));
  ASSERT_NE(line, std::string::npos) << out;
  EXPECT_EQ(out.substr(line + 1, 1), "*") << "the current component is marked: " << out;
  EXPECT_NE(out.find(std::to_string(apron) + "  804"), std::string::npos) << out;
  run(L"PROJ_FLOORS", {});
  // The ground floor takes storey 1, so the three storeys of the new floor are 2, 3 and 4.
  EXPECT_NE(printed().find("storeys 2,3,4"), std::string::npos) << printed();
  run(L"PROJ_ATTRS", {std::to_wstring(apron)});
  EXPECT_NE(printed().find("Width = \"宽 \"1;200\"\""), std::string::npos) << printed();
}

TEST_F(HostCommands, BadAnswersAreReportedAndChangeNothing) {
  int floor = CVxComponentManager::Instance()->GetCurFloorID();
  struct Case {
    const char* what;
    const wchar_t* command;
    std::vector<std::wstring> answers;
    const char* message;
  };
  const Case cases[] = {
      {"unknown type", L"PROJ_ADDCOM", {L"777", L"X"}, "no component type 777"},
      {"name taken", L"PROJ_ADDCOM", {L"804", L"SS1"}, "already has"},
      {"unknown component", L"PROJ_SETATTR", {L"9999", L"Width", L"1"}, "no component 9999"},
      {"unknown current", L"PROJ_SETCUR", {L"9999"}, "no component 9999"},
      {"unknown floor", L"PROJ_SETFLOOR", {L"9999"}, "no floor 9999"},
      {"floor name taken", L"PROJ_ADDFLOOR", {L"首层", L"1"}, "exists"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Two cases in a row expect "no component 9999". Without clearing, the second would pass on
    // the message of the first.
    tarvel::transcript().clear();
    std::wstring script;
    for (const auto& a : c.answers) script += a + L"\n";
    tarvel::inputQueue().pushScript(script, L"test");
    ASSERT_EQ(tarvel::runCommand(c.command), tarvel::CommandRun::Done);
    EXPECT_NE(printed().find(c.message), std::string::npos) << printed();
  }
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurFloorID(), floor);
  // Still -1, the value for no current component: the refused choice did not set one.
  EXPECT_EQ(CVxComponentManager::Instance()->GetCurComID(), -1);
  CUIntArray ids;
  CStringArray names;
  CAccessProject_ComponentsTable().GetComsListData(ALL_FLOORS_ID, 804, ids, names);
  // Neither the unknown type nor the taken name added anything, so the one component of type 804
  // from the start remains alone.
  EXPECT_EQ(ids.GetSize(), 1);
}

TEST_F(HostCommands, ACancelledAnswerEndsTheCommandQuietly) {
  tarvel::inputQueue().pushText(L"804");
  // The type is answered and the cancel arrives at the next question, so the command stops with
  // half of its input and must not add a component.
  tarvel::inputQueue().pushCancel();
  ASSERT_EQ(tarvel::runCommand(L"PROJ_ADDCOM"), tarvel::CommandRun::Done);
  CUIntArray ids;
  CStringArray names;
  CAccessProject_ComponentsTable().GetComsListData(ALL_FLOORS_ID, 804, ids, names);
  EXPECT_EQ(ids.GetSize(), 1);
  // An exhausted queue answers cancel as well.
  ASSERT_EQ(tarvel::runCommand(L"PROJ_ADDFLOOR"), tarvel::CommandRun::Done);
  CUIntArray floors;
  CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(floors, names);
  // Only the floor the project started with is there: the command ended without adding one.
  EXPECT_EQ(floors.GetSize(), 1);
}

TEST_F(HostCommands, WithoutAProjectTheCommandsSaySo) {
  // The commands stay registered while the project is closed, so they still run to their end and
  // have to report the missing project themselves.
  CProjectDatabase::Close();
  run(L"PROJ_LIST", {});
  EXPECT_NE(printed().find("No project is open."), std::string::npos);
}
