// The jig placement example through the host, on a copy of its drawing with a
// new project, as the demo runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

TEST(PlacementScript, TheExamplePlacesEachKindAndDropsTheRepeats) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("07-jig-placements", folder.path);

  EXPECT_EQ(countIn(out, "命令尚未提供"), 0u) << out;
  EXPECT_EQ(countIn(out, "构件重复，请重新布置:"), 1u) << out;
  EXPECT_EQ(countIn(out, "同一类型施工段不能重复布置!"), 1u) << out;
  const size_t at = out.find("Command: MODEL_LIST");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string listing = out.substr(at);
  // The drain 20000 x 300 once; the strip 12000 x 800; the straight board
  // 8000 x 100 and its arc piece, the repeated straight one gone.
  EXPECT_EQ(countIn(listing, "CKwAcPSG on KW_零星 area 6 m2 component 8"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcHJD on KW_零星 area 9.6 m2 component 9"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcRailingBoard: 2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcRailingBoard on KW_零星 area 0.8 m2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcPD: 1"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcStep: 1"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcPointCom on KW_零星 area 0.031 m2 component 19"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcCubeCom: 2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcAreaCom on KW_零星 area 6 m2 component 21"), 1u) << listing;
  // The drawn well has no component; the room's is 6000 x 6000.
  EXPECT_EQ(countIn(listing, "CKwAcWell on KW_天井 area 4 m2\n"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcWell on KW_天井 area 36 m2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "AcDbLine: 10"), 1u) << "the room's boundary pieces went: " << listing;
  EXPECT_EQ(countIn(listing, "AcDbPolyline"), 0u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcBuildArea on KW_建筑面积 area 247.738 m2 component 12"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "component 18 category 一次结构 order 0"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "component 18 category 一次结构 order 1"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcSGD: 2"), 1u) << listing;
}

// A line component whose width attribute is text that is no number (or a
// negative width) would be drawn 0 wide, or as wide as its thickness: the
// command says so at once, asks nothing and draws nothing. Set to a number
// again, the strip is drawn.
TEST(PlacementScript, LineWidthsThatAreNoNumberDrawNothing) {
  struct Case {
    const char* id;
    const char* attr;
    const char* value;
    const char* command;
    const char* said;
  };
  const Case cases[] = {
      {"9", "kd", "abc", "CMD_LX_DRAWHJD", "后浇带宽度无效，不能生成后浇带！"},
      {"4", "Width", "-800", "KW_LX_DRAWSS_FREE", "散水宽度无效，不能生成散水！"},
      {"8", "Width", "300mm", "KW_LX_DRAWPSG_FREE", "排水沟宽度无效，不能生成排水沟！"},
      {"5", "Width", "", "KW_LX_DRAWTY_FREE", "挑檐宽度无效，不能生成挑檐！"},
      {"14", "hd", "abc", "KW_LX_DRAWLB_FREE", "栏板宽度无效，不能生成栏板！"},
      {"20", "Width", "1e999", "CMD_OC_DRAWLINECOM", "线构件宽度无效，不能生成线构件！"},
  };
  const testsupport::TestFolder folder;
  const std::filesystem::path& dir = folder.path;
  {
    std::ofstream script(dir / "widths.scr");
    for (const Case& c : cases)
      script << "PROJ_SETATTR\n" << c.id << "\n" << c.attr << "\n" << c.value << "\nPROJ_SETCUR\n" << c.id << "\n"
             << c.command << "\n";
    script << "MODEL_LIST\nPROJ_SETATTR\n9\nkd\n800\nPROJ_SETCUR\n9\nCMD_LX_DRAWHJD\n0,0\n10000,0\n\n\nMODEL_LIST\n";
  }
  const std::string out = testsupport::runHost("--project " + (dir / "p.sqlite").string() + " --drawing " +
                                               (dir / "d.dxf").string() + " " + (dir / "widths.scr").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Said by the command (its bar shown and hidden around it), which asks
    // nothing: the next script line is the next command.
    const size_t at = out.find("Command: " + std::string(c.command) + "\n");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string run = out.substr(at, out.find("Command: ", at + 1) - at);
    EXPECT_EQ(countIn(run, std::string("\n") + c.said + "\n"), 1u) << run;
    EXPECT_EQ(countIn(run, "指定起点:"), 0u) << run;
  }
  const std::vector<std::string> lists = testsupport::listings(out);
  ASSERT_EQ(lists.size(), 2u) << out;
  EXPECT_EQ(countIn(lists[0], "0 entities"), 1u) << lists[0];
  EXPECT_EQ(countIn(lists[1], "CKwAcHJD on KW_零星 area 8 m2 component 9"), 1u) << lists[1];
}

}  // namespace
#endif
