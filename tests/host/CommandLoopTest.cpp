// The command prompt loop in process, and how the command line shows the transcript.
#include <cstdlib>

#include "HostTestSupport.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/CommandLineView.h"
#include "arx/ed/CommandLoop.h"
#include "arx/ed/acedads.h"

using hosttest::HostTest;
using tarvel::TranscriptEntry;
using tarvel::TranscriptKind;

namespace {

// Drives the command prompt loop with scripted input and checks its counters together with the
// transcript it leaves. The fixture registers one command that collects points into this vector,
// so a test can tell which queued lines a running command took and which ones came to the prompt.
// The last test works without the fixture and renders hand-built transcript entries as command
// line text.
std::vector<std::wstring> g_points;
// Asks again until acedGetPoint returns anything but RTNORM, so an empty line, a cancel and the
// end of the input all end the command the same way.
void pointsUntilDone() {
  for (;;) {
    ads_point pt;
    if (acedGetPoint(nullptr, L"\nSpecify point: ", pt) != RTNORM) return;
    // Keeps only the x value, cut to a whole number: the answer 7,7 is stored as "7".
    g_points.push_back(std::to_wstring(static_cast<int>(pt[0])));
  }
}

class CommandLoop : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A mode inherited from the environment would carry over to the tests that load the test
    // application.
    unsetenv("TESTAPP_A_MODE");
    g_points.clear();
    acedRegCmds->addCommand(L"T_LOOP", L"PTS", L"PTS", 0, pointsUntilDone);
    tarvel::registerHostDirectives();
  }
  void TearDown() override {
    // A group left registered would make the next SetUp fail to add PTS, since a name already in
    // the group is refused as a duplicate.
    acedRegCmds->removeGroup(L"T_LOOP");
    HostTest::TearDown();
  }
};

TEST_F(CommandLoop, RunsCommandsAndGoesOnAfterUnknownOnes) {
  // PTS takes 1,1 and 2,2. NOPE is then unknown, the next empty line and the *Cancel* reach the
  // prompt itself, and the lower-case pts takes 3,3: two commands and one unknown name.
  queue(L"PTS\n1,1\n2,2\n\nNOPE\n\n*Cancel*\npts\n3,3\n");
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(r.commands, 2);
  EXPECT_EQ(r.unknownCommands, 1);
  // The first run ends at the empty line; the second when the queue runs out.
  EXPECT_EQ(g_points, (std::vector<std::wstring>{L"1", L"2", L"3"}));
  EXPECT_EQ(count(L"Unknown command \"NOPE\".  Press F1 for help."), 1u);
  EXPECT_EQ(texts(TranscriptKind::Host).size(), 1u) << "Enter and Esc at the prompt say nothing";
}

TEST_F(CommandLoop, PointsAtThePromptAreNoCommands) {
  tarvel::inputQueue().pushPoint(1, 2, 3);
  queue(L"10,20\n");
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(r.unknownCommands, 2);
  EXPECT_EQ(count(L"Unknown command \"1,2,3\"."), 1u);
  EXPECT_EQ(count(L"Unknown command \"10,20\"."), 1u);
}

TEST_F(CommandLoop, DirectivesAtThePrompt) {
  std::vector<std::wstring> taken;
  int token = tarvel::addDirectiveHandler(L"click", [&](const tarvel::InputEvent& e) {
    taken.push_back(e.args.at(0));
    return true;
  });
  // Only @frobnicate counts as unhandled, because @click has the handler added above. The echo
  // drops the quotes and joins its arguments with a space.
  queue(L"@click OK\n@echo hello \"big world\"\n@frobnicate 1\n");
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(taken, (std::vector<std::wstring>{L"OK"}));
  EXPECT_EQ(r.unhandledDirectives, 1);
  EXPECT_EQ(count(L"Nothing takes the directive @frobnicate 1 at the command prompt (test:3); it was ignored."), 1u);
  auto host = texts(TranscriptKind::Host);
  ASSERT_EQ(host.size(), 2u);
  EXPECT_EQ(host[0], L"hello big world");
  tarvel::removeDirectiveHandler(token);
}

TEST_F(CommandLoop, LoadAndUnloadFromAScript) {
  std::wstring path = tarvel::fromUtf8(TARVEL_TESTAPP_A);
  // The same command name comes before and after the unload, so one run finds it and the other
  // does not. The bare @load lacks its path and is answered with the usage text and its script
  // line, 5.
  queue(L"@load \"" + path + L"\"\nTA_HELLO\n@unload tarvel_testapp_A\nTA_HELLO\n@load\n");
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(r.commands, 1);
  EXPECT_EQ(r.unknownCommands, 1) << "the second TA_HELLO comes after the unload";
  EXPECT_EQ(count(L"Hello from A."), 1u);
  EXPECT_EQ(count(L"Usage: @load PATH (test:5)"), 1u);
  EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(path.c_str()));
}

TEST_F(CommandLoop, NoUnloadWhileACommandRuns) {
  std::wstring path = tarvel::fromUtf8(TARVEL_TESTAPP_A);
  ASSERT_TRUE(acrxDynamicLinker->loadModule(path.c_str(), false));
  // The @unload arrives while TA_POINT waits for its point. It is refused there without ending the
  // command, and 5,6 then answers the prompt with z filled in as 0.
  queue(L"TA_POINT\n@unload tarvel_testapp_A\n5,6\n");
  tarvel::runCommandLoop();
  EXPECT_EQ(count(L"applications cannot be loaded or unloaded while a command runs"), 1u);
  EXPECT_EQ(count(L"Point 5,6,0"), 1u) << "the prompt is asked again and answered";
  EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(path.c_str()));
}

TEST_F(CommandLoop, RefillSourceIsAskedUntilItEnds) {
  std::vector<std::wstring> lines = {L"PTS", L"7,7", L"*Cancel*"};
  size_t next = 0;
  // Hands over one parsed line per call and returns false once the three lines are used, which is
  // what lets the loop end.
  tarvel::inputQueue().setRefill([&] {
    if (next >= lines.size()) return false;
    tarvel::InputEvent e;
    bool skip;
    std::wstring err;
    tarvel::parseScriptLine(lines[next++], e, skip, err);
    tarvel::inputQueue().push(e);
    return true;
  });
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(r.commands, 1);
  EXPECT_EQ(g_points, (std::vector<std::wstring>{L"7"}));
  EXPECT_EQ(texts(TranscriptKind::Prompt).back(), L"\nCommand: ") << "the prompt waits for the terminal";
}

TEST_F(CommandLoop, EmptyQueueShowsNoPrompt) {
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(r.commands, 0);
  EXPECT_TRUE(tarvel::transcript().entries().empty());
}

// One row of the table: the entries to render, whether typed answers are shown, and the exact text
// expected.
struct ViewCase {
  const char* name;
  std::vector<TranscriptEntry> entries;
  bool echo;
  std::string shown;
};

TEST(CommandLineView, ShowsTheTranscriptAsTheCommandLine) {
  using K = TranscriptKind;
  // A line break is not doubled where a line has just ended: after the answer LINE, the "\n" that
  // opens the next prompt adds nothing. After an Enter answer, "\n\nTwo lines down" therefore
  // leaves one empty line, not two. Without echo the typed answer is missing from the output and
  // so is the break before the next prompt.
  const ViewCase cases[] = {
      {"prompt and answer on one line",
       {{K::Prompt, L"\nCommand: "}, {K::Input, L"LINE"}, {K::Prompt, L"\nSpecify first point: "}, {K::Input, L"10,20"}},
       true,
       "Command: LINE\nSpecify first point: 10,20\n"},
      {"printed text flows",
       {{K::Prompt, L"\nCommand: "}, {K::Input, L"X"}, {K::Print, L"\nArea: "}, {K::Print, L"12 m²"}},
       true,
       "Command: X\nArea: 12 m²\n"},
      {"host message on a line of its own",
       {{K::Prompt, L"\nSpecify point: "}, {K::Host, L"\nPoint or option keyword required."}, {K::Prompt, L"\nSpecify point: "}},
       true,
       "Specify point: \nPoint or option keyword required.\nSpecify point: \n"},
      {"an Enter answer",
       {{K::Prompt, L"Name: "}, {K::Input, L""}, {K::Print, L"\n\nTwo lines down"}},
       true,
       "Name: \n\nTwo lines down\n"},
      {"terminal: answers not echoed",
       {{K::Prompt, L"\nCommand: "}, {K::Input, L"LINE"}, {K::Prompt, L"\nSpecify first point: "}},
       false,
       "Command: Specify first point: \n"},
      {"message boxes, dialogs and error log",
       {{K::MessageBox, L"构件重复"}, {K::Dialog, L"dialog opened\n"}, {K::ErrorLog, L"open failed"}},
       true,
       "构件重复\ndialog opened\nopen failed\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tarvel::CommandLineView::render(c.entries, c.echo), c.shown) << c.name;
}

}  // namespace
