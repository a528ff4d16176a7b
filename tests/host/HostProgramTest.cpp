// The host program end to end: the built `tarvel` runs scripts with a test
// application as its module, and its output, messages and exit codes are checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/HostRun.h"

namespace {

namespace fs = std::filesystem;

using HostRun = testsupport::HostStreams;

// Runs the built program as a separate process on scripts written for the test and checks what
// comes out. A test writes its files with script(), builds the argument string, adding the test
// application through withApp() where it is needed, and calls run(), which also turns the input
// text into a file for stdin. The exit code and the two output streams are then compared with the
// expected text. All files lie in dir_, whose name joins the process id and the test name so that
// tests running side by side do not share it; TearDown removes it with everything inside.
class HostProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarvel_host_test_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps line ends as given, which the CRLF test needs. The stream is a temporary, so
  // the file is flushed and closed before the path is returned and the program can read it. A
  // second call with the same name replaces the content.
  std::string script(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  // Runs tarvel with the arguments (already quoted where needed) and stdin text.
  HostRun run(const std::string& args, const std::string& input = "") {
    // stdin.txt is rewritten for each run, so a test that runs the program twice does not pass on
    // old input; an empty text gives an empty file.
    return testsupport::hostRunApart(args, dir_, script("stdin.txt", input));
  }
  std::string withApp(const std::string& rest) { return std::string("--module '") + TARVEL_TESTAPP_A + "' " + rest; }

  // A file that cannot be opened yields an empty string, so comparing it with expected content
  // fails instead of passing.
  static std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }

  fs::path dir_;
};

// Both arguments are expanded more than once, so pass values without side effects. A caller may
// append its own message with <<.
#define EXPECT_HAS(text, part) EXPECT_NE((text).find(part), std::string::npos) << "missing: " << (part) << "\nin:\n" << (text)

TEST_F(HostProgram, RunsAScript) {
  std::string s = script("run.scr",
                         "; a comment line\n"
                         "TA_HELLO\n"
                         "TA_POINT\n"
                         "10,20\n"
                         "ta_loop   ; keywords and points until the script ends\n"
                         "a\n"
                         "l\n"
                         "5,5\n");
  HostRun r = run(withApp("'" + s + "'"));
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_HAS(r.out, "A: attach");
  EXPECT_HAS(r.out, "loaded.");
  EXPECT_HAS(r.out, "Command: TA_HELLO\nHello from A.\n");
  EXPECT_HAS(r.out, "Command: TA_POINT\nSpecify first point: 10,20\nPoint 10,20,0\n");
  EXPECT_HAS(r.out, "Specify next point or [Arc/Line]: a\nKeyword Arc\n");
  EXPECT_HAS(r.out, "Specify next point or [Arc/Line]: l\nKeyword Line\n");
  EXPECT_HAS(r.out, "Point 5,5\n");
  // No line of the script ends the loop: after 5,5 the input runs out, and the prompt that is
  // still open gets *Cancel*.
  EXPECT_HAS(r.out, "Specify next point or [Arc/Line]: *Cancel*\nLoop ends (-5002).");
  EXPECT_HAS(r.out, "A: unload\nA: detach\n");
  EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(HostProgram, UnknownCommandAndWrongAnswers) {
  // The point prompt takes "not a point" as its answer, refuses it and asks again, so 1,2,3 still
  // answers TA_POINT and TA_HELLO is read as a command. Neither mistake changes the exit code.
  std::string s = script("bad.scr", "FROB\nTA_POINT\nnot a point\n1,2,3\nTA_HELLO\n");
  HostRun r = run(withApp("'" + s + "'"));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_HAS(r.out, "Command: FROB\nUnknown command \"FROB\".  Press F1 for help.\n");
  EXPECT_HAS(r.out, "Specify first point: not a point\nPoint or option keyword required.\nSpecify first point: 1,2,3\n");
  EXPECT_HAS(r.out, "Hello from A.");
}

TEST_F(HostProgram, MissingScriptIsReportedAndTheRestRuns) {
  std::string good = script("good.scr", "TA_HELLO\n");
  // The absent script comes first, so the greeting proves that the program went on to the next
  // one; the failure shows in the exit code alone.
  HostRun r = run(withApp("'" + (dir_ / "absent.scr").string() + "' '" + good + "'"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_HAS(r.out, "Cannot open script file \"" + (dir_ / "absent.scr").string() + "\".");
  EXPECT_HAS(r.out, "Hello from A.");
  EXPECT_HAS(r.out, "A: detach") << "the module is unloaded at the end all the same";
}

TEST_F(HostProgram, MalformedLinesAreSkipped) {
  std::string s = script("quote.scr", "TA_HELLO\n@text 1001 \"unterminated\nTA_HELLO\r\n");
  HostRun r = run(withApp("'" + s + "'"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_HAS(r.out, "Script error: " + s + ":2: unterminated quote in directive; the line is skipped.");
  // If the first search finds nothing, first + 1 wraps to 0 and the second search fails as well,
  // so one check on second covers both.
  size_t first = r.out.find("Hello from A."), second = r.out.find("Hello from A.", first + 1);
  EXPECT_NE(second, std::string::npos) << "both commands ran (CRLF line ends too)";
}

TEST_F(HostProgram, ReadsTheTerminalWithoutAScript) {
  HostRun r = run(withApp(""), "TA_HELLO\nTA_POINT\n3,4\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_HAS(r.out, "Command: TA_HELLO\nHello from A.\n");
  EXPECT_HAS(r.out, "Specify first point: 3,4\nPoint 3,4,0\n");
  EXPECT_HAS(r.out, "A: detach");
}

TEST_F(HostProgram, DirectivesOfTheHost) {
  // @echo drops the quotes and joins its arguments with a blank. @unload comes before TA_HELLO, so
  // the command must be unknown by then.
  std::string s = script("dir.scr", "@echo 你好 \"big world\"\n@nothing\n@unload tarvel_testapp_A\nTA_HELLO\n");
  HostRun r = run(withApp("'" + s + "'"));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_HAS(r.out, "Command: @echo 你好 \"big world\"\n你好 big world\n");
  EXPECT_HAS(r.out, "Nothing takes the directive @nothing at the command prompt");
  EXPECT_HAS(r.out, "unloaded.");
  EXPECT_HAS(r.out, "Unknown command \"TA_HELLO\".");
}

struct Refusal {
  const char* name;
  std::string args;
  int exitCode;
  const char* message;  // in stdout or stderr
};

TEST_F(HostProgram, RefusesWhatItCannotDo) {
  std::string s = script("any.scr", "TA_HELLO\n");
  std::string corrupt = script("corrupt.sqlite", "this is no project database\n");
  // The exit codes tell the stages apart: 2 for a refused command line, 3 for a module that does
  // not load, 4 for a project database that does not open.
  const Refusal cases[] = {
      {"corrupt project", withApp("--project '" + corrupt + "' '" + s + "'"), 4, "Cannot open the project database"},
      {"drawing", "--drawing x.dwg '" + s + "'", 2, "drawing files are not supported by this build"},
      {"unknown option", "--frobnicate", 2, "unknown option --frobnicate"},
      {"option without value", "--module", 2, "--module needs a file name"},
      {"module and no module", "--no-module --module x.so", 2, "exclude each other"},
      {"module that does not load", "--module /no/such/lib.so '" + s + "'", 3, "Unable to load application"},
  };
  for (const auto& c : cases) {
    HostRun r = run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out << r.err;
    EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << c.name << "\n" << r.out << r.err;
    // This matters most for the corrupt project, the one case that loads the test application: its
    // script is valid and would print the greeting if it were started.
    EXPECT_EQ(r.out.find("Hello from A."), std::string::npos) << c.name << ": nothing ran";
  }
  EXPECT_EQ(slurp(corrupt), "this is no project database\n") << "a refused project file is left as it was";
}

TEST_F(HostProgram, NewProjectFileIsCreated) {
  std::string s = script("list.scr", "PROJ_LIST\n");
  std::string project = (dir_ / "new.sqlite").string();
  // Without a module, PROJ_LIST can be known only if the host itself registers it.
  HostRun r = run("--no-module --project '" + project + "' '" + s + "'");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(project));
  EXPECT_EQ(r.out.find("Unknown command"), std::string::npos) << "the project commands are registered\n" << r.out;
}

TEST_F(HostProgram, HelpAndNoModule) {
  HostRun help = run("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_HAS(help.out, "usage: tarvel");
  std::string s = script("none.scr", "TA_HELLO\n");
  HostRun bare = run("--no-module '" + s + "'");
  EXPECT_EQ(bare.exitCode, 0);
  EXPECT_HAS(bare.out, "Unknown command \"TA_HELLO\".");
}

}  // namespace
