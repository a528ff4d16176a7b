// The apron and outer-wall node commands from a script through the host: the
// example script on a copy of its drawing with a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

TEST(ApronScript, TheExampleGeneratesOnceBreaksOneAndLaysANode) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("04-aprons", folder.path);
  EXPECT_EQ(countIn(out, "KW_LX_SS_GENAUTO\n散水宽度无效，不能生成散水！\n"), 1u) << out;

  // Five listings: after each generation, after each break, after the nodes.
  const std::vector<std::string> listings = testsupport::listings(out);
  ASSERT_EQ(listings.size(), 5u) << out;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(countIn(listings[i], "CKwAcSS: 6"), 1u) << listings[i];
    // Pieces of 10000 along the straight sides, 800 wide: 8 m2 each.
    EXPECT_EQ(countIn(listings[i], "CKwAcSS on KW_零星 area 8 m2 component 4"), 2u) << listings[i];
    EXPECT_EQ(countIn(listings[i], "AcDbPolyline"), 0u) << listings[i];
  }
  EXPECT_EQ(countIn(listings[2], "CKwAcSS: 7"), 1u) << listings[2];
  // The piece round the south-east corner (8.64 m2: 240 of the south side,
  // the corner square and 9760 of the east side, 800 wide) broken at the
  // corner: the break moves 800 up the east side, and the first piece keeps
  // the corner square (0.192 + 0.64 + 0.64 m2, then 8960 x 0.8 m2).
  EXPECT_EQ(countIn(listings[2], "area 8.64 m2"), 3u) << listings[2];
  EXPECT_EQ(countIn(listings[3], "CKwAcSS: 8"), 1u) << listings[3];
  EXPECT_EQ(countIn(listings[3], "area 8.64 m2"), 2u) << listings[3];
  EXPECT_EQ(countIn(listings[3], "CKwAcSS on KW_零星 area 1.472 m2 component 4"), 1u) << listings[3];
  EXPECT_EQ(countIn(listings[3], "CKwAcSS on KW_零星 area 7.168 m2 component 4"), 1u) << listings[3];
  EXPECT_EQ(countIn(listings[4], "CKwAcOuterWallNode: 1"), 1u) << listings[4];
  EXPECT_EQ(countIn(listings[4], "AcDbLine: 1"), 1u) << listings[4];
  EXPECT_EQ(countIn(listings[4], "AcDbPolyline"), 0u) << listings[4];
}

// A small building gets one ring apron: the listing gives the strip's area
// (outer loop less inner loop), before and after the ring is opened. Outline
// 4240 x 4240, apron 800 wide: 4 x 4240 x 0.8 + 4 x 0.8 x 0.8 = 16.128 m2.
TEST(ApronScript, ARingApronListsTheAreaOfItsStrip) {
  const testsupport::TestFolder folder;
  const std::filesystem::path& dir = folder.path;
  {
    std::ofstream script(dir / "ring.scr");
    script << "PROJ_SETCUR\n4\nPROJ_SETATTR\n4\nWidth\n800\n"
              "MODEL_WALL\n240\n\n\n0,0\n4000,0\n4000,4000\n0,4000\nClose\n"
              "KW_LX_SS_GENAUTO\nMODEL_LIST\n"
              "CMD_LX_BREAKSS\n2000,-920\n2000,-120\nMODEL_LIST\n";
  }
  const std::string out = testsupport::runHost("--project " + (dir / "p.sqlite").string() + " --drawing " +
                                               (dir / "d.dxf").string() + " " + (dir / "ring.scr").string());
  EXPECT_EQ(countIn(out, "CKwAcSS: 1"), 2u) << out;
  EXPECT_EQ(countIn(out, "CKwAcSS on KW_零星 area 16.128 m2 component 4"), 2u) << out;
}

// Free-outline steps are closed lines of no width: they list what they enclose.
TEST(ApronScript, AFreeOutlineOfStepsListsWhatItEncloses) {
  const testsupport::TestFolder folder;
  const std::filesystem::path& dir = folder.path;
  {
    std::ofstream script(dir / "steps.scr");
    script << "PROJ_SETCUR\n16\nKW_LX_TJ_DRAWFREE\n0,0\n3000,0\n3000,2000\n0,2000\nC\n\nMODEL_LIST\n";
  }
  const std::string out = testsupport::runHost("--project " + (dir / "p.sqlite").string() + " --drawing " +
                                               (dir / "d.dxf").string() + " " + (dir / "steps.scr").string());
  EXPECT_EQ(countIn(out, "CKwAcStepEx: 1"), 1u) << out;
  EXPECT_EQ(countIn(out, "area 6 m2"), 1u) << out;
}

// A width that is no number, or none an apron can have, is refused with a
// word on the command line and makes no apron (before, "abc" laid aprons 0
// wide); one whose strip along the outline would overflow makes none either.
TEST(ApronScript, AWidthThatIsNoWidthMakesNoApronAndSaysSo) {
  for (const char* width : {"abc", "12abc", "-800", "1e999", "1e305"}) {
    SCOPED_TRACE(width);
    const testsupport::TestFolder folder;
    const std::filesystem::path& dir = folder.path;
    {
      std::ofstream script(dir / "width.scr");
      script << "PROJ_SETCUR\n4\nPROJ_SETATTR\n4\nWidth\n" << width << "\n"
             << "MODEL_WALL\n240\n\n\n0,0\n20000,0\n20000,12000\n0,12000\nClose\n"
                "KW_LX_SS_GENAUTO\nMODEL_LIST\n";
    }
    const std::string out = testsupport::runHost("--project " + (dir / "p.sqlite").string() + " --drawing " +
                                                 (dir / "d.dxf").string() + " " + (dir / "width.scr").string());
    EXPECT_EQ(countIn(out, "KW_LX_SS_GENAUTO\n散水宽度无效，不能生成散水！\nCommand: MODEL_LIST"), 1u) << out;
    const std::vector<std::string> lists = testsupport::listings(out);
    ASSERT_EQ(lists.size(), 1u) << out;
    EXPECT_EQ(countIn(lists[0], "CKwAcSS"), 0u) << out;
    EXPECT_EQ(countIn(lists[0], "AcDbPolyline"), 0u) << out;
  }
}

}  // namespace
#endif
