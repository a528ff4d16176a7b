// The coping, parapet-board and railing commands from a script through the
// host: the example script on a copy of its drawing with a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

TEST(CopingsScript, TheExampleLaysCopingsBoardsAndARailing) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("09-copings", folder.path);

  const std::vector<std::string> listings = testsupport::listings(out);
  ASSERT_EQ(listings.size(), 5u) << out;
  // Copings 300 wide on the walls: the long ring walls 20000, the short ones
  // and the low wall across 12000 (on its own border).
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(countIn(listings[i], "CKwAcYaDing: 5"), 1u) << listings[i];
    EXPECT_EQ(countIn(listings[i], "CKwAcYaDing on KW_零星 area 6 m2 component 13"), 2u) << listings[i];
    EXPECT_EQ(countIn(listings[i], "CKwAcYaDing on KW_零星 area 3.6 m2 component 13"), 3u) << listings[i];
  }
  // Parapet boards 100 wide: on the axis line (26000) and on the line, not aligned (19990).
  EXPECT_EQ(countIn(listings[2], "CKwAcRailingBoard on KW_零星 area 2.6 m2 component 14"), 1u) << listings[2];
  EXPECT_EQ(countIn(listings[2], "CKwAcRailingBoard on KW_零星 area 1.999 m2 component 14"), 1u) << listings[2];
  // Copings on the boards where they lie; the one along the north line aligned to 20000.
  EXPECT_EQ(countIn(listings[3], "CKwAcYaDing: 8"), 1u) << listings[3];
  EXPECT_EQ(countIn(listings[3], "CKwAcYaDing on KW_零星 area 7.8 m2 component 13"), 1u) << listings[3];
  EXPECT_EQ(countIn(listings[3], "CKwAcYaDing on KW_零星 area 5.997 m2 component 13"), 1u) << listings[3];
  EXPECT_EQ(countIn(listings[3], "CKwAcYaDing on KW_零星 area 6 m2 component 13"), 3u) << listings[3];
  EXPECT_EQ(countIn(listings[4], "CKwAcRailing: 1"), 1u) << listings[4];
  // The user's two lines and the five axis lines only: no temporary is left.
  for (const std::string& listing : listings) {
    EXPECT_EQ(countIn(listing, "AcDbLine: 7"), 1u) << listing;
    EXPECT_EQ(countIn(listing, "AcDbPolyline"), 0u) << listing;
  }
}

}  // namespace
#endif
