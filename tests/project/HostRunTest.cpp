// The host with a project file: the first run seeds a new file, the second
// finds what the first left; a damaged file stops the host and stays as it was.
#include "ProjectTestSupport.h"
#include "support/HostRun.h"

using namespace project_test;

namespace {

#ifdef TARVEL_HOST_PATH
using RunResult = testsupport::HostResult;

RunResult runHost(const fs::path& project, const fs::path& script) {
  return testsupport::hostRun("--project \"" + project.string() + "\" \"" + script.string() + "\"");
}
#endif

}  // namespace

TEST_F(ProjectFiles, TwoHostRunsShareTheProjectFile) {
#ifndef TARVEL_HOST_PATH
  GTEST_SKIP() << "the host is not built";
#else
  fs::path project = file("demo.sqlite");
  fs::path first = file("first.scr");
  writeBytes(first, "PROJ_LIST\nPROJ_ADDCOM\n804\n散水-北\nPROJ_FLOORS\n");
  RunResult a = runHost(project, first);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  EXPECT_NE(a.output.find("SS1"), std::string::npos) << a.output;
  EXPECT_NE(a.output.find("散水-北"), std::string::npos) << a.output;
  ASSERT_TRUE(fs::exists(project));

  fs::path second = file("second.scr");
  writeBytes(second, "PROJ_LIST\n");
  RunResult b = runHost(project, second);
  ASSERT_EQ(b.exitCode, 0) << b.output;
  // The component added by the first run, and no second seeding.
  EXPECT_NE(b.output.find("散水-北"), std::string::npos) << b.output;
  size_t count = 0;
  for (size_t pos = b.output.find(" SS1"); pos != std::string::npos; pos = b.output.find(" SS1", pos + 1)) ++count;
  EXPECT_EQ(count, 1u) << b.output;

  // A file that is not a project: the host refuses it and leaves it alone.
  fs::path notes = file("notes.sqlite");
  writeBytes(notes, "just some notes\n");
  RunResult c = runHost(notes, second);
  EXPECT_NE(c.exitCode, 0) << c.output;
  EXPECT_NE(c.output.find("not a project database"), std::string::npos) << c.output;
  EXPECT_EQ(readBytes(notes), "just some notes\n");
#endif
}

TEST_F(ProjectFiles, AProjectTheHostCannotUseStopsItWithExitCode4) {
#ifndef TARVEL_HOST_PATH
  GTEST_SKIP() << "the host is not built";
#else
  fs::path script = file("add.scr");
  writeBytes(script, "PROJ_ADDCOM\n804\n散水-北\n");
  // One byte is no empty database; a folder without write bits takes no
  // journal (mode bits hold for the superuser too).
  fs::path oneByte = file("one.sqlite");
  writeBytes(oneByte, "x");
  fs::path folder = dir_ / "locked";
  fs::create_directories(folder);
  fs::path locked = folder / "p.sqlite";
  writeBytes(file("list.scr"), "PROJ_LIST\n");
  ASSERT_EQ(runHost(locked, file("list.scr")).exitCode, 0);
  const std::string lockedBytes = readBytes(locked);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  for (const fs::path& p : {oneByte, locked}) {
    SCOPED_TRACE(p.string());
    const std::string before = readBytes(p);
    RunResult r = runHost(p, script);
    EXPECT_EQ(r.exitCode, 4) << r.output;
    EXPECT_EQ(r.output.find("Command: PROJ_ADDCOM"), std::string::npos) << "nothing runs";
    EXPECT_EQ(readBytes(p), before);
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(readBytes(locked), lockedBytes);
  EXPECT_EQ(readBytes(oneByte), "x");
#endif
}
