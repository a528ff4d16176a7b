// The host works on a drawing file: `tarvel --drawing FILE.dxf` opens it (or
// makes it), saves it at the end, and refuses a file it cannot read without
// touching it; what it saves other programs read.
#include <sys/wait.h>

#include "DxfTestSupport.h"

using namespace dxftest;

namespace {

struct HostRun {
  int exitCode = -1;
  std::string out, err;
};

class HostDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarvel_dxf_host_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    drawing_ = dir_ / "楼层 1.dxf";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string script(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    spit(p, text);
    return "'" + p.string() + "'";
  }

  HostRun run(const std::string& args) {
    std::string out = (dir_ / "stdout.txt").string(), err = (dir_ / "stderr.txt").string();
    std::string cmd = std::string("'") + TARVEL_HOST_PATH + "' " + args + " </dev/null >'" + out + "' 2>'" + err + "'";
    int status = std::system(cmd.c_str());
    HostRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  std::string drawingArg() const { return "--drawing '" + drawing_.string() + "'"; }

  // What MODEL_LIST printed.
  static std::string listing(const std::string& out) {
    size_t start = out.find("Command: MODEL_LIST");
    if (start == std::string::npos) return "";
    size_t end = out.find("Drawing saved", start);
    return out.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }

  fs::path dir_, drawing_;
};

const char* kFloor =
    "MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,6000\n0,6000\nClose\n"
    "MODEL_AXIS\n0,0\n6000,6000\n6000,6000\n\n"
    "MODEL_SLAB\n3000\n0,0\n12000,0\n12000,6000\n0,6000\n\n100,0\n"
    "MODEL_COLUMN\n400\n400\n0,0\n12000,6000\n\n"
    "MODEL_LIST\n";

}  // namespace

TEST_F(HostDrawing, ANewDrawingIsSavedAndOpensAgainTheSame) {
  HostRun first = run(drawingArg() + " " + script("floor.scr", kFloor));
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("Drawing saved to \"" + drawing_.string() + "\"."), std::string::npos) << first.out;
  ASSERT_TRUE(fs::exists(drawing_));
  std::string listed = listing(first.out);
  EXPECT_NE(listed.find("CKwAcWall: 4"), std::string::npos) << listed;

  HostRun second = run(drawingArg() + " " + script("list.scr", "MODEL_LIST\n"));
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  EXPECT_EQ(listing(second.out), listed) << "the reopened drawing lists the same entities";

  // A drawing that is opened, changed and saved keeps what it had.
  HostRun third = run(drawingArg() + " " + script("more.scr", "MODEL_COLUMN\n300\n300\n5000,5000\n\nMODEL_LIST\n"));
  ASSERT_EQ(third.exitCode, 0) << third.out << third.err;
  EXPECT_NE(listing(third.out).find("CKwAcWall: 4"), std::string::npos) << third.out;
  EXPECT_NE(listing(third.out).find("CKwAcPole: 3"), std::string::npos) << third.out;
}

TEST_F(HostDrawing, AnotherProgramReadsWhatTheHostSaved) {
  std::string python = ezdxfPython();
  if (python.empty()) GTEST_SKIP() << "no Python with ezdxf";
  HostRun r = run(drawingArg() + " " + script("floor.scr", kFloor));
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  std::string audit = ezdxfAudit(python, drawing_);
  EXPECT_NE(audit.find("errors 0\n"), std::string::npos) << audit;
  EXPECT_NE(audit.find("KWACWALL"), std::string::npos) << audit;
  EXPECT_NE(audit.find(" LINE"), std::string::npos) << audit;
  EXPECT_NE(audit.find("KW_墙"), std::string::npos) << audit;
  EXPECT_NE(audit.find("KW_轴网dim"), std::string::npos) << audit;
}

TEST_F(HostDrawing, AFileThatDoesNotOpenIsLeftAsItIsAndNothingRuns) {
  HostRun made = run(drawingArg() + " " + script("floor.scr", kFloor));
  ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
  std::string whole = slurp(drawing_);
  struct Case {
    const char* name;
    std::string bytes;
    const char* expect;
  };
  const Case cases[] = {
      {"truncated", whole.substr(0, whole.size() * 2 / 3), "it is truncated"},
      {"bad group code", std::string(whole).replace(whole.find("\n 10\n"), 5, "\n1O\n"), "bad group code \"1O\""},
      {"no drawing", "PK\x03\x04 a zip archive", "this is not a DXF drawing"},
  };
  for (const Case& c : cases) {
    spit(drawing_, c.bytes);
    HostRun r = run(drawingArg() + " " + script("list.scr", "MODEL_LIST\n"));
    EXPECT_EQ(r.exitCode, 5) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find("Cannot open the drawing \"" + drawing_.string() + "\": line "), std::string::npos)
        << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find(c.expect), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("Command: MODEL_LIST"), std::string::npos) << c.name << ": nothing ran";
    EXPECT_EQ(r.out.find("Drawing saved"), std::string::npos) << c.name;
    EXPECT_EQ(slurp(drawing_), c.bytes) << c.name << ": the file is untouched";
  }
}

TEST_F(HostDrawing, PlacesAndNamesThatTakeNoDrawingAreRefused) {
  std::string s = script("list.scr", "MODEL_LIST\n");
  HostRun missing = run("--drawing '" + (dir_ / "no" / "plan.dxf").string() + "' " + s);
  EXPECT_EQ(missing.exitCode, 5) << missing.out << missing.err;
  EXPECT_NE(missing.out.find("its folder does not exist"), std::string::npos) << missing.out;
  EXPECT_EQ(missing.out.find("Command: MODEL_LIST"), std::string::npos);
  HostRun dwg = run("--drawing '" + (dir_ / "plan.dwg").string() + "' " + s);
  EXPECT_EQ(dwg.exitCode, 2);
  EXPECT_NE(dwg.err.find("only DXF files (.dxf) can be opened"), std::string::npos) << dwg.err;
  EXPECT_FALSE(fs::exists(dir_ / "plan.dwg"));
  // A session that runs nothing (its module does not load) makes no drawing file.
  HostRun noModule = run("--module '" + (dir_ / "none.so").string() + "' " + drawingArg() + " " + s);
  EXPECT_EQ(noModule.exitCode, 3) << noModule.out << noModule.err;
  EXPECT_FALSE(fs::exists(drawing_));
}
