// The area-component commands from a script through the host: the example
// script on a copy of its empty drawing with a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

TEST(AreaComScript, RectanglesRingsAndAnEllipticRing) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("08-area-components", folder.path);

  EXPECT_EQ(countIn(out, "命令尚未提供"), 0u) << out;
  const size_t at = out.find("Command: MODEL_LIST");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string listing = out.substr(at);
  EXPECT_EQ(countIn(listing, "CKwAcAreaCom: 5"), 1u) << listing;
  // The rectangles (5500 x 2000 once taken onto the axis at x = 6000, and
  // 2000 x 3000), the outer circle of the ring (radius 1000 dragged, 300
  // wide: 1300), the disc of radius 400 and the outer ellipse (axes 2000 and
  // 800 dragged, 100 wide: 2100 x 900).
  EXPECT_EQ(countIn(listing, "CKwAcAreaCom on KW_零星 area 11 m2 component 21"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "CKwAcAreaCom on KW_零星 area 6 m2 component 21"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 5.309 m2 component 21"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 0.503 m2 component 21"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 5.938 m2 component 21"), 1u) << listing;
  // The temporary rectangles are gone.
  EXPECT_EQ(countIn(listing, "AcDbPolyline"), 0u) << listing;
  EXPECT_EQ(countIn(out, "请输入椭圆环宽度："), 1u) << out;
}

}  // namespace
#endif
