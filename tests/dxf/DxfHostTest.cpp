// The host works on a drawing file: `tarvel --drawing FILE.dxf` opens it (or
// makes it), saves it at the end, and refuses a file it cannot read without
// touching it; what it saves other programs read.
#include "DxfTestSupport.h"
#include "support/HostRun.h"

using namespace dxftest;

namespace {

using HostRun = testsupport::HostStreams;

// Runs the host on drawing files and judges it from outside. Each test writes command scripts into
// a folder of its own, passes them to the host with --drawing, and then checks the exit code, the
// printed text and the files left behind. Most tests first save the floor of kFloor and use that
// file as the starting point for a second run. The codes expected are 0 for success, 2 for a file
// name of the wrong kind, 3 for a module that does not load and 5 for a drawing that cannot be
// opened or saved.
class HostDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("tarvel_dxf_host_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an earlier run that broke off is
    // cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The name holds a space and Chinese characters, so every run with this drawing also tests
    // quoting and path encoding.
    drawing_ = dir_ / "楼层 1.dxf";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The path comes back in single quotes, ready to be put on the command line; a name with a
  // single quote in it would break that.
  std::string script(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    spit(p, text);
    return "'" + p.string() + "'";
  }

  HostRun run(const std::string& args) { return testsupport::hostRunApart(args, dir_); }

  std::string drawingArg() const { return "--drawing '" + drawing_.string() + "'"; }

  // What MODEL_LIST printed.
  static std::string listing(const std::string& out) {
    // The cut runs from the echoed command to the save message, or to the end of the output if
    // nothing was saved. Without the command the result is empty, and two empty listings compare
    // equal, so a test should also look for a known entry.
    size_t start = out.find("Command: MODEL_LIST");
    if (start == std::string::npos) return "";
    size_t end = out.find("Drawing saved", start);
    return out.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }

  fs::path dir_, drawing_;
};

// Blank lines are input too: they accept a default or end a list of points. The closed outline of
// four corners gives four walls and the two insertion points give two columns, numbers the tests
// below count on. MODEL_LIST comes last so that it lists everything.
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
  // Two columns from the floor script and one added in this run.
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
  // The leading space keeps names that merely end in LINE, such as LWPOLYLINE, from matching.
  EXPECT_NE(audit.find(" LINE"), std::string::npos) << audit;
  EXPECT_NE(audit.find("KW_砼外墙"), std::string::npos) << audit;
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
  // All but the last case are made from the good file: the first keeps two thirds of its bytes, so
  // 30000 would become 20000; the second swaps the five characters of a group code 10 line for a
  // code with the letter O in place of the zero.
  const Case cases[] = {
      {"truncated", whole.substr(0, whole.size() * 2 / 3), "it is truncated"},
      {"bad group code", std::string(whole).replace(whole.find("\n 10\n"), 5, "\n1O\n"), "bad group code \"1O\""},
      {"no drawing", "PK\x03\x04 a zip archive", "this is not a DXF drawing"},
  };
  for (const Case& c : cases) {
    spit(drawing_, c.bytes);
    HostRun r = run(drawingArg() + " " + script("list.scr", "MODEL_LIST\n"));
    EXPECT_EQ(r.exitCode, 5) << c.name << "\n" << r.out << r.err;
    // The message must go on with a line number, so the reader learns where in the file the
    // trouble is.
    EXPECT_NE(r.out.find("Cannot open the drawing \"" + drawing_.string() + "\": line "), std::string::npos)
        << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find(c.expect), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("Command: MODEL_LIST"), std::string::npos) << c.name << ": nothing ran";
    EXPECT_EQ(r.out.find("Drawing saved"), std::string::npos) << c.name;
    // The comparison is with the damaged bytes, since those were in the file when the host
    // started.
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
  // The file name alone decides here: plan.dwg does not exist, and the refusal comes on the error
  // stream with code 2, not on the output with code 5.
  EXPECT_EQ(dwg.exitCode, 2);
  EXPECT_NE(dwg.err.find("only DXF files (.dxf) can be opened"), std::string::npos) << dwg.err;
  EXPECT_FALSE(fs::exists(dir_ / "plan.dwg"));
  // A session that runs nothing (its module does not load) makes no drawing file.
  HostRun noModule = run("--module '" + (dir_ / "none.so").string() + "' " + drawingArg() + " " + s);
  EXPECT_EQ(noModule.exitCode, 3) << noModule.out << noModule.err;
  // No earlier run in this test made the drawing, so a file here could only come from a session
  // that ran nothing.
  EXPECT_FALSE(fs::exists(drawing_));
}

// Mode bits hold for every user here, the superuser too, so these run as root.
TEST_F(HostDrawing, ADrawingTheSessionCouldNotSaveIsRefusedBeforeAnythingRuns) {
  HostRun made = run(drawingArg() + " " + script("floor.scr", kFloor));
  ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
  const std::string whole = slurp(drawing_);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // A folder needs its execute bits for names in it to be looked up. Without them the host could
  // not reach the drawing at all, and the refusal would not be about saving.
  const auto listable = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  struct Case {
    const char* what;
    fs::path drawing, protect;
    fs::perms mode;
    const char* expect;
  };
  // The second path is the one whose mode is changed. In the second case the drawing itself stays
  // writable, yet it is refused, because a save also needs to create a file beside it.
  const Case cases[] = {
      {"a write-protected drawing", drawing_, drawing_, readOnly, "it is write-protected"},
      {"a drawing in a read-only folder", drawing_, dir_, listable, "its folder is read-only"},
      {"a new drawing in a read-only folder", dir_ / "new.dxf", dir_, listable, "its folder is read-only"},
  };
  // Written before the loop, because two of the cases make this folder read-only.
  const std::string s = script("list.scr", "MODEL_COLUMN\n300\n300\n5000,5000\n\nMODEL_LIST\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::perms before = fs::status(c.protect).permissions();
    fs::permissions(c.protect, c.mode);
    HostRun r = run("--drawing '" + c.drawing.string() + "' " + s);
    // The mode is restored before any check, so that the next case and the removal of the folder
    // in TearDown find it writable.
    fs::permissions(c.protect, before);
    EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
    EXPECT_NE(r.out.find(c.expect), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Command: MODEL_COLUMN"), std::string::npos) << "nothing runs";
    EXPECT_EQ(r.out.find("Drawing saved"), std::string::npos);
    EXPECT_EQ(slurp(drawing_), whole);
    EXPECT_FALSE(fs::exists(dir_ / "new.dxf"));
  }
}

TEST_F(HostDrawing, AFailedSaveWinsOverMalformedLines) {
  HostRun made = run(drawingArg() + " " + script("floor.scr", kFloor));
  ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
  const std::string whole = slurp(drawing_);
  // A file-size limit far below the drawing's size makes the save fail; the
  // limit is set for the host alone, its output goes through a pipe.
  std::string s = script("bad.scr", "@\nMODEL_COLUMN\n300\n300\n5000,5000\n\n");
  std::string out = (dir_ / "stdout.txt").string();
  // Ignoring XFSZ turns the limit into a failed write; by default the signal would kill the host
  // before it could report anything. The echo carries the host's exit code into the text, since
  // the status of a pipeline is that of its last command, here cat.
  std::string cmd = "( trap '' XFSZ; ulimit -f 2; '" + std::string(TARVEL_HOST_PATH) + "' " + drawingArg() + " " + s +
                    " </dev/null; echo \"exit code $?\" ) 2>&1 | cat >'" + out + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string text = slurp(out);
  EXPECT_NE(text.find("Script error"), std::string::npos) << text;
  EXPECT_NE(text.find("Cannot save the drawing"), std::string::npos) << text;
  // The malformed line and the failed save are both reported, but the exit code is the one for the
  // save.
  EXPECT_NE(text.find("exit code 5"), std::string::npos) << text;
  EXPECT_EQ(slurp(drawing_), whole) << "the old drawing stays";
}

TEST_F(HostDrawing, LeftoversOfKilledSavesAreRemovedAndNothingElse) {
  const std::string name = drawing_.filename().string();
  // A leftover is a dot, the drawing's full file name, another dot and six letters or digits, as
  // in ".楼层 1.dxf.AbC123".
  const fs::path leftovers[] = {dir_ / ("." + name + ".AbC123"), dir_ / ("." + name + ".zzzzzz")};
  const fs::path others[] = {
      dir_ / ("." + name + ".AbC12"),     // too short for a leftover
      dir_ / ("." + name + ".AbC1234"),   // too long
      dir_ / ("." + name + ".AbC-12"),    // not a name mkstemp makes
      dir_ / (name + ".AbC123"),          // not hidden
      dir_ / ".other.dxf.AbC123",         // a leftover of another drawing
  };
  auto plant = [&] {
    for (const auto& p : leftovers) spit(p, "half a drawing");
    for (const auto& p : others) spit(p, "keep me");
  };
  // This folder and the link below have names that fit the pattern exactly, so only their kind can
  // spare them: plain files alone are removed.
  const fs::path folderNamedLikeOne = dir_ / ("." + name + ".Dir123");
  fs::create_directories(folderNamedLikeOne);
  fs::create_symlink(others[0], dir_ / ("." + name + ".Lnk123"));

  // At the save of a new drawing, and at the open of an existing one.
  for (const char* when : {"save", "open"}) {
    SCOPED_TRACE(when);
    plant();
    HostRun r = run(drawingArg() + " " + script("list.scr", "MODEL_LIST\n"));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const auto& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : others) EXPECT_EQ(slurp(p), "keep me") << p;
    EXPECT_TRUE(fs::is_directory(folderNamedLikeOne));
    // is_symlink looks at the link itself, while exists would follow it to its target.
    EXPECT_TRUE(fs::is_symlink(dir_ / ("." + name + ".Lnk123")));
    EXPECT_TRUE(fs::exists(drawing_));
  }
}

// A refused value brings the same prompt again, so the script simply goes on with the next try:
// the first slab gets four bad elevations before 3000 and three bad points before 1e308,0. That
// last one is a valid number, as a double reaches about 1.8e308; only what is computed from it
// overflows.
TEST_F(HostDrawing, NumbersNoDrawingCanHoldNeverEnterIt) {
  // Hex floats, infinities and numbers beyond a double are no numbers; a
  // slab outline whose area overflows, one of no area (its corners on one
  // line), a slab plane whose height over the origin overflows and a beam
  // whose width along its line overflows its area are refused; the walls
  // drawn before them are saved.
  const char* text =
      "MODEL_WALL\n240\n\n\n0,0\n12000,0\n\n"
      "MODEL_SLAB\n0x1p1023\ninf\nnan\n1e309\n3000\n0x1p1023,0\ninf,0\n1e309,0\n"
      "1e308,0\n12000,0\n12000,6000\n\n1e6,0\n"
      "MODEL_SLAB\n3000\n1e308,0\n1e308,6000\n1e308,12000\n\n1e6,0\n"
      "MODEL_SLAB\n3000\n1e308,0\n1e308,1\n9.9e307,0\n\n1e6,0\n"
      "MODEL_BEAM\n1e305\n0,0\n6000,0\n\n"
      "MODEL_COLUMN\n-0x10\n400\n400\n1e308,-1e308\n\n"
      "MODEL_LIST\n";
  HostRun r = run(drawingArg() + " " + script("far.scr", text));
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Top elevation: 0x1p1023\nRequires numeric value."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Top elevation: inf\nRequires numeric value."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Top elevation: 1e309\nRequires numeric value."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("First point: 0x1p1023,0\nPoint or option keyword required."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("First point: 1e309,0\nPoint or option keyword required."), std::string::npos) << r.out;
  // The last corner in the searched text ties the message to its slab: 12000,6000 belongs to the
  // outline whose area overflows, 1e308,12000 to the one whose corners all have x = 1e308.
  EXPECT_NE(r.out.find("12000,6000\nNext point: \nRise per metre along X and Y (x,y) <level>: 1e6,0\n"
                       "That outline cannot be stored; nothing was made."),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("1e308,12000\nNext point: \nRise per metre along X and Y (x,y) <level>: 1e6,0\n"
                       "That outline cannot be stored; nothing was made."),
            std::string::npos)
      << r.out;
  // This outline is fine, with an area of about 5e305, but a rise of 1e6 per metre carried from x
  // = 1e308 back to the origin gives a height no double can hold.
  EXPECT_NE(r.out.find("That top plane cannot be stored; nothing was made."), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Slab added."), std::string::npos) << r.out;
  // A beam 1e305 wide and 6000 long would cover 6e308 mm2.
  EXPECT_NE(r.out.find("That width along that line cannot be stored; nothing was made."), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Beam added"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Drawing saved"), std::string::npos) << r.out;

  HostRun again = run(drawingArg() + " " + script("list.scr", "MODEL_LIST\n"));
  ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
  // The wall command got two points, hence one wall.
  EXPECT_NE(listing(again.out).find("CKwAcWall: 1"), std::string::npos) << again.out;
  EXPECT_EQ(listing(again.out), listing(r.out)) << "what the session listed is what it saved";
}
