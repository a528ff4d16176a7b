// The building-area and generated-segment commands from a script through the
// host: the example script on a copy of its drawing with a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

TEST(AreaScript, TheExampleBuildsAreasShowsTheFiguresAndGeneratesTwoSegmentsOnce) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("06-area-segments", folder.path);

  EXPECT_EQ(countIn(out, "Enter a number."), 1u) << out;
  EXPECT_EQ(countIn(out, "does not answer"), 0u) << out;
  EXPECT_EQ(countIn(out, "was dropped"), 0u) << out;
  // The outline widened by 350, the rectangle and the slab above 1200.
  EXPECT_EQ(countIn(out, "CKwAcBuildArea on KW_建筑面积 area 89.804 m2"), 1u) << out;
  EXPECT_EQ(countIn(out, "CKwAcBuildArea on KW_建筑面积 area 12 m2"), 1u) << out;
  EXPECT_EQ(countIn(out, "CKwAcBuildArea on KW_建筑面积 area 72 m2"), 1u) << out;
  // 1.8 m2 of projecting component at the coefficient 0.5.
  EXPECT_EQ(countIn(out, "static \"0.90\""), 2u) << out;
  EXPECT_EQ(countIn(out, "共生成 2 处施工段"), 1u) << out;
  EXPECT_EQ(countIn(out, "构件指定分区成功！"), 1u) << out;
  EXPECT_EQ(countIn(out, "不符合生成施工段条件"), 1u) << out;
  EXPECT_EQ(countIn(out, "CKwAcSGD: 2"), 1u) << out;
}

}  // namespace
#endif
