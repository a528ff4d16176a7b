// The jig placement example through the host, on a copy of its drawing with a
// new project, as the demo runs it.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
#endif
