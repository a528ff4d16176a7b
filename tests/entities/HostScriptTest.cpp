// A script through the host program builds a small floor and lists it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef TARVEL_HOST_PATH
namespace {
// A folder of the test's own in the system's temporary folder, so that runs
// side by side never share a file; removed with what it holds.
struct TestFolder {
  std::filesystem::path path;
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::temp_directory_path() /
           ("tarvel_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

TEST(HostScript, BuildsAFloorAndListsItsEntities) {
  TestFolder folder;
  const std::string script = (folder.path / "floor.scr").string();
  {
    std::ofstream out(script);
    out << "MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,6000\n6000,6000\n6000,12000\n0,12000\nClose\n"
           "MODEL_AXIS\n0,0\n6000,6000\n6000,6000\n\n"
           "MODEL_RAFT\n-1500\n-500,-500\n12500,-500\n12500,12500\n-500,12500\n\n"
           "MODEL_SLAB\n3000\n0,0\n12000,0\n12000,6000\n0,6000\n\n100,0\n"
           "MODEL_LIST\n";
  }
  const std::string cmd = std::string(TARVEL_HOST_PATH) + " --no-module " + script + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof(buf), p)) output.append(buf, n);
  const int status = pclose(p);
  EXPECT_EQ(status, 0) << output;
  for (const char* want : {"6 walls added.", "6 axis lines added.", "Raft foundation added.", "Slab added.",
                           "14 entities:", "CKwAcWall: 6", "AcDbLine: 6", "CKwAcMtjc: 1", "CKwAcBan: 1",
                           "area 169 m2 pits 0 top -1500", "area 72 m2 top 3000 sloped", "bottom 0 top 3000"})
    EXPECT_NE(output.find(want), std::string::npos) << want << "\n" << output;
}
#endif
