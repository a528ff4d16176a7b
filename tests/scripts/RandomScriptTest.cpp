// The host under scripts a new user might type: short generated scripts that
// mix every command with bad numbers, far points, cancels, transparent
// commands, directives and application loads, run one after the other on one
// drawing and one project, each reopening what the one before saved. No run
// may crash, hang or end by an unexpected error, every run saves, and every
// saved drawing and project opens again.
//
// The scripts come from fixed seeds, so a failure names a script that can be
// run again by hand (it is kept beside the drawing and printed).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "arx/ed/AcEdCommandStack.h"
#include "kernel/transport/PropertyView.h"
#include "mfc/io/HostIO.h"
#include "project/ProjectDatabase.h"
#include "shell/CommandTable.h"
#include "siblings/ModelCommands.h"
#include "siblings/TarvelQueries.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// How long one short script may take before the run counts as hung.
constexpr auto kRunLimit = std::chrono::seconds(60);
constexpr int kScriptsPerChain = 75;

struct HostRun {
  bool finished = false;  // false: killed at the time limit
  bool signalled = false;
  int signal = 0;
  int exitCode = -1;
  std::string out;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the host with the arguments, stdin from /dev/null, stdout and stderr
// to `outFile`, and kills it when it outlasts the limit.
HostRun runHost(const std::vector<std::string>& args, const fs::path& outFile) {
  std::vector<std::string> all{TARVEL_HOST_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  HostRun r;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return r;
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      r.out = slurp(outFile);
      return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  r.finished = true;
  r.signalled = WIFSIGNALED(status);
  r.signal = r.signalled ? WTERMSIG(status) : 0;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = slurp(outFile);
  return r;
}

// Every command a user can type: the module's and the host's own.
std::vector<std::string> allCommands() {
  std::vector<std::string> names;
  size_t n = 0;
  const TarvelCommand* table = TarvelCommands(n);
  for (size_t i = 0; i < n; ++i) names.push_back(tarvel::toUtf8(table[i].name));
  RegisterModelHostCommands();
  RegisterProjectHostCommands();
  RegisterSiblingQueryCommands();
  RegisterKernelHostCommands();
  for (const wchar_t* group : {L"TARVEL_MODEL", L"TARVEL_PROJECT", L"TARVEL_SIBLING", L"TARVEL_KERNEL"})
    for (const AcEdCommand* c : acedRegCmds->commandsOfGroup(group)) names.push_back(tarvel::toUtf8(c->globalName()));
  UnregisterKernelHostCommands();
  UnregisterSiblingQueryCommands();
  UnregisterProjectHostCommands();
  UnregisterModelHostCommands();
  return names;
}

class ScriptMaker {
 public:
  ScriptMaker(unsigned seed, std::vector<std::string> commands) : rng_(seed), commands_(std::move(commands)) {}

  // A few commands, each followed by answers of every kind (most of them
  // wrong for the question), with stray lines between them.
  std::string script() {
    std::string s;
    const int episodes = pick(2, 6);
    for (int i = 0; i < episodes; ++i) {
      s += pick(0, 3) == 0 ? plausible() : command() + "\n";
      const int answers = pick(0, 14);
      for (int j = 0; j < answers; ++j) s += answer() + "\n";
    }
    return s;
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T, size_t N>
  const T& oneOf(const T (&items)[N]) {
    return items[static_cast<size_t>(pick(0, static_cast<int>(N) - 1))];
  }

  std::string coordinate() {
    static const char* odd[] = {"1e308", "-1e308", "1e12", "-2e11", "0x1p1023", "1e309", "inf", "nan", "-0", "1e-300"};
    if (pick(0, 9) == 0) return oneOf(odd);
    return std::to_string(pick(-2, 24) * 500 + (pick(0, 3) == 0 ? pick(0, 499) : 0));
  }
  std::string number() {
    static const char* odd[] = {"0", "-0", "1e308", "-1e308", "1e309", "0x1p1023", "inf", "-inf", "nan",
                                "1e-320", "12abc", "3,5", "--1", "1e", ".5", "-3.5"};
    if (pick(0, 3) == 0) return oneOf(odd);
    static const char* common[] = {"240", "200", "3000", "-1500", "400", "100", "1", "2", "801", "804", "812", "510"};
    return oneOf(common);
  }
  std::string point() { return coordinate() + "," + coordinate() + (pick(0, 5) == 0 ? "," + coordinate() : ""); }

  std::string directive() {
    static const char* fixed[] = {"@echo a note",
                                  "@pickfirst",
                                  "@pickfirst clear",
                                  "@msgbox IDYES",
                                  "@msgbox IDNO",
                                  "@msgbox IDCANCEL",
                                  "@msgbox 7",
                                  "@click IDOK",
                                  "@click IDCANCEL",
                                  "@close",
                                  "@cursor off",
                                  "@cursor 10 10",
                                  "@keepfocus",
                                  "@text IDC_EDIT_WKLENGTH 350",
                                  "@text IDC_EDIT_WKLENGTH 12abc",
                                  "@check IDC_CHECK_INSULATION 1",
                                  "@check IDC_RADIO_JK_RECT 1",
                                  "@choose IDC_COMBO_ORDER_SGDLB #0",
                                  "@click IDC_BUTTON_ORDER_UP",
                                  "@cell 1 1 1 5",
                                  "@expand 1 #0",
                                  "@notify 1 -22",
                                  "@nosuchdirective",
                                  "@",
                                  "@text \"unterminated",
                                  "@unload ModelTarvel",
                                  "@unload libModelTarvel.so",
                                  "@unload NoSuchApp"};
    switch (pick(0, 5)) {
      case 0:
        return "@sample " + point();
      case 1:
        return "@pickbox " + number();
      case 2:
        return std::string("@load ") + (pick(0, 3) == 0 ? "/no/such/lib.so" : TARVEL_MODULE_PATH);
      default:
        return oneOf(fixed);
    }
  }

  std::string command() {
    static const char* prefixes[] = {"", "", "", "", "_", ".", "'"};
    return oneOf(prefixes) + commands_[static_cast<size_t>(pick(0, static_cast<int>(commands_.size()) - 1))];
  }

  // Answers a user who knows the command would give: something to work on,
  // and a current component so that the module's commands draw.
  std::string plausible() {
    const int x = pick(-4, 20) * 1000, y = pick(-4, 20) * 1000, w = pick(1, 12) * 1000, h = pick(1, 12) * 1000;
    auto pt = [](int px, int py) { return std::to_string(px) + "," + std::to_string(py) + "\n"; };
    const std::string box = pt(x, y) + pt(x + w, y) + pt(x + w, y + h) + pt(x, y + h);
    switch (pick(0, 7)) {
      case 0:
        return "MODEL_WALL\n240\n\n\n" + box + "Close\n";
      case 1:
        return "MODEL_SLAB\n3000\n" + box + "\n" + (pick(0, 1) ? "100,0\n" : "\n");
      case 2:
        return "MODEL_RAFT\n-1500\n" + box + "\n";
      case 3:
        return "MODEL_AXIS\n" + pt(x, y) + "6000,6000\n6000\n\n";
      case 4:
        return "MODEL_BEAM\n300\n" + pt(x, y) + pt(x + w, y) + pt(x + w, y + h) + "\n";
      case 5:
        return "MODEL_FOOTING\n-300\n" + box + "\n";
      case 6:
        // A group of what lies in the box, which the selections that take
        // groups then pick whole.
        return "MODEL_GROUP\nC " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(x + w) + "," +
               std::to_string(y + h) + "\n" + (pick(0, 1) ? "L\n" : "") + "\n";
      default:
        return "PROJ_SETCUR\n" + std::to_string(pick(1, 23)) + "\n";
    }
  }

  std::string answer() {
    static const char* keywords[] = {"Close", "C", "U", "A", "S", "L", "W", "ALL", "P", "R", "X", "Y", "N", "LT", "_Close"};
    static const char* texts[] = {"散水-北", "首层", "2-4层", "Width", "a text with blanks", "; not a comment \";\"", "1,2,3,4", ","};
    const int k = pick(0, 99);
    if (k < 30) return point();
    if (k < 45) return number();
    if (k < 55) return oneOf(keywords);
    if (k < 59) return std::string(pick(0, 1) ? "W " : "C ") + point() + " " + point();
    if (k < 72) return "";
    if (k < 77) return "*Cancel*";
    if (k < 80) return pick(0, 1) ? "'CMD_LX_TEST" : "'MODEL_LIST";
    if (k < 91) return directive();
    if (k < 93) return "; a comment";
    if (k < 95) return command();
    return oneOf(texts);
  }

  std::mt19937 rng_;
  std::vector<std::string> commands_;
};

class RandomScripts : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarvel_random_" + std::to_string(getpid()) + "_" + std::to_string(GetParam()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

}  // namespace

TEST_P(RandomScripts, AChainOfSessionsNeverCrashesHangsOrLosesItsDrawing) {
  const std::vector<std::string> commands = allCommands();
  ASSERT_GT(commands.size(), 60u);
  ScriptMaker maker(GetParam(), commands);
  const fs::path drawing = dir_ / "chain.dxf", project = dir_ / "chain.sqlite", out = dir_ / "out.txt";
  const std::vector<std::string> files{"--drawing", drawing.string(), "--project", project.string()};

  for (int i = 0; i < kScriptsPerChain; ++i) {
    const std::string text = maker.script();
    const fs::path scr = dir_ / ("s" + std::to_string(i) + ".scr");
    std::ofstream(scr, std::ios::binary) << text;
    std::vector<std::string> args = files;
    args.push_back(scr.string());
    const HostRun r = runHost(args, out);
    const std::string where = "script " + std::to_string(i) + " of seed " + std::to_string(GetParam()) + " (" +
                              scr.string() + "):\n" + text + "\n--- output ---\n" + r.out.substr(r.out.size() > 4000 ? r.out.size() - 4000 : 0);
    ASSERT_TRUE(r.finished) << "hung: " << where;
    ASSERT_FALSE(r.signalled) << "killed by signal " << r.signal << ": " << where;
    // 1 is a script with malformed lines; the drawing and project codes would
    // mean the last save did not open again, or this one failed.
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << "exit code " << r.exitCode << ": " << where;
    ASSERT_NE(r.out.find("Drawing saved to"), std::string::npos) << where;
    ASSERT_EQ(r.out.find("ended by an unexpected error"), std::string::npos) << where;
    fs::remove(scr);
  }
  // What the last session saved opens, and lists.
  const fs::path list = dir_ / "list.scr";
  std::ofstream(list) << "MODEL_LIST\nPROJ_FLOORS\n";
  std::vector<std::string> args = files;
  args.push_back(list.string());
  const HostRun last = runHost(args, out);
  ASSERT_TRUE(last.finished && !last.signalled);
  EXPECT_EQ(last.exitCode, 0) << last.out;
  EXPECT_NE(last.out.find("Command: MODEL_LIST"), std::string::npos) << last.out;
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().filename().string().rfind(".chain.dxf.", 0), 0u) << "a save left " << e.path();
}

// The seeds CI runs; TARVEL_RANDOM_SEEDS=FIRST-LAST (or one seed) runs those
// instead, for long runs by hand.
std::vector<unsigned> seeds() {
  std::vector<unsigned> fixed{11u, 23u, 37u, 41u};
  const char* range = std::getenv("TARVEL_RANDOM_SEEDS");
  if (!range || !*range) return fixed;
  unsigned first = 0, last = 0;
  const int n = std::sscanf(range, "%u-%u", &first, &last);
  if (n < 1) return fixed;
  if (n == 1) last = first;
  std::vector<unsigned> all;
  for (unsigned s = first; s <= last && all.size() < 100000; ++s) all.push_back(s);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScripts, ::testing::ValuesIn(seeds()));
