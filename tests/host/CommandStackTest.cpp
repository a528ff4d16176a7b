// The command stack: registration, lookups, duplicates, removal, and running
// commands by name.
#include <algorithm>
#include <stdexcept>

#include "HostTestSupport.h"
#include "arx/ap/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedads.h"

using hosttest::HostTest;
using tarvel::CommandRun;
using tarvel::TranscriptKind;

namespace {

// Checks the shared command stack from registration to execution through status codes, a call
// counter and the transcript. The fixture removes each group whose name starts with T_ before and
// after a test, so a test has to name its groups that way to stay independent of the others. The
// plain commands change the counter by amounts that tell them apart, while later ones record the
// depth, name and document lock they see from inside a run.
int g_calls = 0;
void countCall() { ++g_calls; }
// Adds 100 where countCall adds 1, so the total shows which of them ran: 101 would be one call of
// each.
void otherCall() { g_calls += 100; }

class CommandStack : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    g_calls = 0;
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // A group such as TESTAPP_A does not match and stays.
    for (auto& g : acedRegCmds->groupNames())
      if (g.rfind(L"T_", 0) == 0) acedRegCmds->removeGroup(g.c_str());
  }
  void TearDown() override {
    for (auto& g : acedRegCmds->groupNames())
      if (g.rfind(L"T_", 0) == 0) acedRegCmds->removeGroup(g.c_str());
    HostTest::TearDown();
  }
};

TEST_F(CommandStack, IsTheRegisteredCommandDock) {
  // Code that finds the stack through the registry and code that uses the global pointer must see
  // the same commands.
  EXPECT_EQ(AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK)), acedRegCmds);
}

TEST_F(CommandStack, AddListAndLookUp) {
  ASSERT_EQ(acedRegCmds->addCommand(L"T_ONE", L"DRAW_B", L"画B", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, countCall),
            Acad::eOk);
  AcEdCommand* ret = nullptr;
  // The last argument receives the new command, which lets the test read back the default local
  // name and the function code 7.
  ASSERT_EQ(acedRegCmds->addCommand(L"T_ONE", L"DRAW_A", nullptr, ACRX_CMD_MODAL, otherCall, nullptr, 7, 0, &ret),
            Acad::eOk);
  ASSERT_NE(ret, nullptr);
  EXPECT_EQ(std::wstring(ret->localName()), L"DRAW_A") << "no local name: the global one";
  EXPECT_EQ(ret->functionCode(), 7);

  // Group lookup ignores case, but groupName() below still gives the spelling used at
  // registration.
  auto cmds = acedRegCmds->commandsOfGroup(L"t_one");
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(std::wstring(cmds[0]->globalName()), L"DRAW_B") << "registration order";
  EXPECT_EQ(std::wstring(cmds[0]->localName()), L"画B");
  // The transparent and pickset flags are the bits 1 and 2, which combine to 3. The modal flag is
  // 0, as the second command shows.
  EXPECT_EQ(cmds[0]->commandFlags(), 3);
  EXPECT_EQ(std::wstring(cmds[0]->groupName()), L"T_ONE");
  EXPECT_EQ(cmds[1]->commandFlags(), 0);

  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"draw_b"), cmds[0]);
  EXPECT_EQ(acedRegCmds->lookupLocalCmd(L"画b"), cmds[0]);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"画B"), nullptr) << "a local name is no global name";
  EXPECT_EQ(acedRegCmds->lookupLocalCmd(L"DRAW_B"), nullptr);
  EXPECT_EQ(acedRegCmds->lookupTyped(L"DRAW_B"), cmds[0]) << "a typed name finds global names too";
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"DRAW"), nullptr) << "no prefix matching of command names";
}

TEST_F(CommandStack, RefusesDuplicatesAndBadInput) {
  ASSERT_EQ(acedRegCmds->addCommand(L"T_ONE", L"CMD", L"LOCAL", 0, countCall), Acad::eOk);
  // The rows run in order and build on each other. The third row is refused for its local name, so
  // NEW is still free for the fourth, which is accepted. That one and CMD from above make the two
  // commands counted at the end.
  struct Case {
    const wchar_t* group;
    const wchar_t* global;
    const wchar_t* local;
    AcRxFunctionPtr fn;
    Acad::ErrorStatus es;
  } cases[] = {
      {L"T_ONE", L"CMD", L"OTHER", otherCall, Acad::eDuplicateKey},
      {L"T_ONE", L"cmd", L"OTHER", otherCall, Acad::eDuplicateKey},
      {L"T_ONE", L"NEW", L"local", otherCall, Acad::eDuplicateKey},
      {L"T_ONE", L"NEW", L"CMD", otherCall, Acad::eOk},  // a local name may equal another's global one
      {nullptr, L"X", L"X", countCall, Acad::eInvalidInput},
      {L"", L"X", L"X", countCall, Acad::eInvalidInput},
      {L"T_ONE", nullptr, L"X", countCall, Acad::eInvalidInput},
      {L"T_ONE", L"TWO WORDS", nullptr, countCall, Acad::eInvalidInput},
      {L"T_ONE", L"X", L"A B", countCall, Acad::eInvalidInput},
      {L"T_ONE", L"X", L"X", nullptr, Acad::eInvalidInput},
      {L"T_TWO", L"CMD", L"LOCAL", otherCall, Acad::eOk},  // another group may reuse names
  };
  for (const auto& c : cases)
    EXPECT_EQ(acedRegCmds->addCommand(c.group, c.global, c.local, 0, c.fn), c.es)
        << (c.global ? tarvel::toUtf8(c.global) : "(null)");
  auto one = acedRegCmds->commandsOfGroup(L"T_ONE");
  ASSERT_EQ(one.size(), 2u) << "a refused command changes nothing";
  // A refused duplicate must not replace the function of the command already there; the rejected
  // rows offered otherCall.
  EXPECT_EQ(one[0]->functionAddr(), &countCall);
}

TEST_F(CommandStack, UpperGroupWinsAndCanBePopped) {
  acedRegCmds->addCommand(L"T_LOW", L"SAME", L"SAME", 0, countCall);
  acedRegCmds->addCommand(L"T_HIGH", L"SAME", L"SAME", 0, otherCall);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"SAME")->functionAddr(), &otherCall) << "the newest group is on top";
  // Moves the older group above the newer one without registering anything again, so the same
  // lookup now gives the other function.
  ASSERT_EQ(acedRegCmds->popGroupToTop(L"T_LOW"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"SAME")->functionAddr(), &countCall);
  EXPECT_EQ(acedRegCmds->popGroupToTop(L"T_NONE"), Acad::eKeyNotFound);
}

TEST_F(CommandStack, RemoveCommandsAndGroups) {
  acedRegCmds->addCommand(L"T_ONE", L"A1", L"A1", 0, countCall);
  acedRegCmds->addCommand(L"T_ONE", L"A2", L"A2", 0, countCall);
  acedRegCmds->addCommand(L"T_TWO", L"B1", L"B1", 0, countCall);
  // Taken as a base because commands outside the T_ groups may be registered as well.
  size_t before = acedRegCmds->commandCount();

  EXPECT_EQ(acedRegCmds->removeCmd(L"T_ONE", L"a1"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"A1"), nullptr);
  EXPECT_EQ(acedRegCmds->removeCmd(L"T_ONE", L"A1"), Acad::eKeyNotFound);
  EXPECT_EQ(acedRegCmds->removeCmd(L"T_TWO", L"A2"), Acad::eKeyNotFound) << "A2 is in another group";
  EXPECT_EQ(acedRegCmds->removeCmd(L"T_NONE", L"A2"), Acad::eKeyNotFound);
  EXPECT_EQ(acedRegCmds->commandCount(), before - 1);

  EXPECT_EQ(acedRegCmds->removeGroup(L"t_one"), Acad::eOk);
  EXPECT_FALSE(acedRegCmds->hasGroup(L"T_ONE"));
  EXPECT_TRUE(acedRegCmds->commandsOfGroup(L"T_ONE").empty());
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"A2"), nullptr);
  EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"B1"), nullptr) << "other groups stay";
  EXPECT_EQ(acedRegCmds->removeGroup(L"T_ONE"), Acad::eKeyNotFound);

  // The last command of a group takes the group with it.
  EXPECT_EQ(acedRegCmds->removeCmd(L"T_TWO", L"B1"), Acad::eOk);
  EXPECT_FALSE(acedRegCmds->hasGroup(L"T_TWO"));
}

TEST_F(CommandStack, RunByNameEchoesAndCalls) {
  acedRegCmds->addCommand(L"T_ONE", L"RUNME", L"跑", 0, countCall);
  // The leading ', . and _ are not part of the name looked up. The underscore also limits the
  // search to global names, so the local name 跑 is found alone but not as _跑, and a lone
  // underscore leaves no name to find.
  struct Case {
    const wchar_t* typed;
    CommandRun result;
    int calls;
  } cases[] = {
      {L"RUNME", CommandRun::Done, 1}, {L"runme", CommandRun::Done, 1}, {L"跑", CommandRun::Done, 1},
      {L"_RUNME", CommandRun::Done, 1}, {L"_跑", CommandRun::Unknown, 0},  // '_' takes global names only
      {L"'RUNME", CommandRun::Done, 1}, {L".RUNME", CommandRun::Done, 1}, {L"NOPE", CommandRun::Unknown, 0},
      {L"_", CommandRun::Unknown, 0},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so entries 0 and 1 below are the prompt and the echo of this call.
    tarvel::transcript().clear();
    g_calls = 0;
    EXPECT_EQ(tarvel::runCommand(c.typed), c.result) << tarvel::toUtf8(c.typed);
    EXPECT_EQ(g_calls, c.calls) << tarvel::toUtf8(c.typed);
    auto& e = tarvel::transcript().entries();
    // At least two, because an unknown name adds a host message after the prompt and the echo.
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].kind, TranscriptKind::Prompt);
    EXPECT_EQ(e[0].text, L"\nCommand: ");
    EXPECT_EQ(e[1].kind, TranscriptKind::Input);
    EXPECT_EQ(e[1].text, c.typed);
  }
  tarvel::transcript().clear();
  // The echo keeps the name as typed, while the message shows it in upper case.
  tarvel::runCommand(L"nope");
  EXPECT_EQ(texts(TranscriptKind::Host), (std::vector<std::wstring>{L"Unknown command \"NOPE\".  Press F1 for help."}));
}

// The fixture does not reset these four values, so they mean something only after a command has
// written them. The depth starts at -1, which no expected value equals.
int g_depthSeen = -1;
std::wstring g_nameSeen;
AcAp::DocLockMode g_lockSeen = AcAp::kNone;
CommandRun g_nestedResult = CommandRun::Done;

// Samples, from inside a command, the state that is gone again once runCommand returns.
void watchState() {
  g_depthSeen = tarvel::commandDepth();
  g_nameSeen = tarvel::activeCommandName();
  g_lockSeen = acDocManager->curDocument()->myLockMode();
}
// The inner result goes into a global because the outer run reports only its own: NESTM ends as
// Done although the command it started was refused.
void nestModal() { g_nestedResult = tarvel::runCommand(L"MODAL"); }
void nestTransparent() { g_nestedResult = tarvel::runCommand(L"WATCH"); }
// The two throwing commands cover both kinds of exception. One derived from std::exception has a
// text that the message can quote; an int has none, so that message ends without a reason.
void throwing() { throw std::runtime_error("boom"); }
void throwingOther() { throw 42; }

TEST_F(CommandStack, StateWhileACommandRuns) {
  acedRegCmds->addCommand(L"T_ONE", L"WATCH", L"WATCH", ACRX_CMD_TRANSPARENT, watchState);
  acedRegCmds->addCommand(L"T_ONE", L"MODAL", L"MODAL", ACRX_CMD_MODAL, countCall);
  acedRegCmds->addCommand(L"T_ONE", L"NESTM", L"NESTM", ACRX_CMD_MODAL, nestModal);
  acedRegCmds->addCommand(L"T_ONE", L"NESTT", L"NESTT", ACRX_CMD_MODAL, nestTransparent);
  acedRegCmds->addCommand(L"T_ONE", L"SESSIONCMD", L"SESSIONCMD", ACRX_CMD_SESSION | ACRX_CMD_TRANSPARENT,
                          watchState);

  ASSERT_EQ(tarvel::runCommand(L"watch"), CommandRun::Done);
  EXPECT_EQ(g_depthSeen, 1);
  EXPECT_EQ(g_nameSeen, L"WATCH");
  EXPECT_EQ(g_lockSeen, AcAp::kWrite) << "a command runs with its document locked";
  // The command state and the lock must both be gone after the run, or the next command would
  // count as nested.
  EXPECT_FALSE(tarvel::isCommandActive());
  EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);

  ASSERT_EQ(tarvel::runCommand(L"SESSIONCMD"), CommandRun::Done);
  EXPECT_EQ(g_lockSeen, AcAp::kNotLocked) << "session commands lock nothing";

  ASSERT_EQ(tarvel::runCommand(L"NESTM"), CommandRun::Done);
  EXPECT_EQ(g_nestedResult, CommandRun::Refused);
  // The refused MODAL would have raised this counter, so 0 shows its function was not entered.
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(count(L"** That command may not be invoked transparently **"), 1u);

  ASSERT_EQ(tarvel::runCommand(L"NESTT"), CommandRun::Done);
  EXPECT_EQ(g_nestedResult, CommandRun::Done);
  // WATCH is transparent and may run inside NESTT, where it sees depth 2: the outer command and
  // itself.
  EXPECT_EQ(g_depthSeen, 2);
}

TEST_F(CommandStack, ThrowingCommandIsReportedAndEnds) {
  acedRegCmds->addCommand(L"T_ONE", L"BOOM", L"BOOM", 0, throwing);
  acedRegCmds->addCommand(L"T_ONE", L"BOOM2", L"BOOM2", 0, throwingOther);
  EXPECT_EQ(tarvel::runCommand(L"BOOM"), CommandRun::Failed);
  EXPECT_EQ(count(L"** Command BOOM ended by an unexpected error: boom **"), 1u);
  // BOOM2 has flags 0 and is therefore modal. If BOOM had stayed active after its exception, this
  // run would be refused and not reported as failed.
  EXPECT_EQ(tarvel::runCommand(L"BOOM2"), CommandRun::Failed);
  EXPECT_EQ(count(L"** Command BOOM2 ended by an unexpected error **"), 1u);
  EXPECT_FALSE(tarvel::isCommandActive());
  EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);
}

// Sets keywords for a next prompt that never comes within this command.
void leavesInitGet() { acedInitGet(0, L"Arc Line"); }

TEST_F(CommandStack, LeftoverInitGetEndsWithTheCommand) {
  acedRegCmds->addCommand(L"T_ONE", L"LEAVE", L"LEAVE", 0, leavesInitGet);
  tarvel::runCommand(L"LEAVE");
  queue(L"Arc\n");
  ads_point pt;
  // With the keyword list still in force, acedGetPoint would accept Arc and return RTKWORD.
  EXPECT_EQ(acedGetPoint(nullptr, L"P: ", pt), RTCAN) << "Arc is no keyword any more";
}

}  // namespace

namespace {
int g_deepest = 0;
int g_pointsTaken = 0;
void askOnePoint() {
  // Recorded before asking, because the nested commands start inside acedGetPoint while this call
  // is still waiting.
  g_deepest = std::max(g_deepest, tarvel::commandDepth());
  ads_point pt;
  if (acedGetPoint(nullptr, L"\nPoint: ", pt) == RTNORM) ++g_pointsTaken;
}
}  // namespace

TEST_F(CommandStack, TransparentCommandsNestOnlySoDeep) {
  acedRegCmds->addCommand(L"T_ONE", L"ASK", L"ASK", ACRX_CMD_TRANSPARENT, askOnePoint);
  g_deepest = 0;
  g_pointsTaken = 0;
  // Far more nested commands than the bound, as a script of "'ASK" lines
  // gives them: the ones beyond the bound are refused one by one and every
  // running command goes on to take its point.
  const int nested = 5000;
  // Each 'ASK line answers the point prompt of the command before it by starting another one. Once
  // no more can nest, the points follow, one for each command still waiting, and the innermost
  // command takes the first.
  std::wstring script;
  for (int i = 0; i < nested; ++i) script += L"'ASK\n";
  for (int i = 0; i < tarvel::kMaxCommandDepth; ++i) script += L"1,1\n";
  queue(script);
  ASSERT_EQ(tarvel::runCommand(L"ASK"), CommandRun::Done);
  EXPECT_EQ(g_deepest, tarvel::kMaxCommandDepth);
  EXPECT_EQ(g_pointsTaken, tarvel::kMaxCommandDepth) << "every running command took its point";
  // The directly started ASK uses one level itself. With a bound of 10, for example, nine script
  // lines would nest and 4991 would be refused.
  EXPECT_EQ(count(L"** Too many nested commands"), static_cast<size_t>(nested - (tarvel::kMaxCommandDepth - 1)));
  EXPECT_FALSE(tarvel::isCommandActive());
  EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);
}
