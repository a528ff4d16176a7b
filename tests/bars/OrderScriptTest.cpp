// The example of the construction-order dialog through the host, on a copy of
// its floor drawing with a new project: segments drawn by script, reordered in the dialog, written by OK; a second show lists
// the stored orders, Cancel writes nothing, and unloading destroys the dialog.
#include <gtest/gtest.h>

#include <string>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

TEST(OrderScript, TheExampleReordersTheSegmentsOfOneCategory) {
  // As the demo runs it: on a copy of its drawing, with a new project.
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("05-segment-order", folder.path);

  const std::string first = "      0: 1 | SGD1 *\n      1: 2 | SGD-B\n      2: 3 | SGD-C\n";
  const std::string second = "      0: 1 | SGD1 *\n      1: 2 | SGD-C\n      2: 3 | SGD-B\n";
  const size_t shown = out.find("Dialog 211 \"施工顺序\" shown");
  ASSERT_NE(shown, std::string::npos) << out;
  EXPECT_EQ(out.find(first, shown), out.find("      0: 1", shown)) << out;
  const size_t again = out.find("Dialog 211 \"施工顺序\" shown", shown + 1);
  ASSERT_NE(again, std::string::npos) << out;
  EXPECT_NE(out.find(second, again), std::string::npos) << out;
  EXPECT_NE(out.find("Command line: zoom w 8000,0,0 12000,6000,0"), std::string::npos) << out;

  const size_t list = out.find("Command: MODEL_LIST");
  ASSERT_NE(list, std::string::npos);
  const std::string listing = out.substr(list);
  EXPECT_NE(listing.find("component 18 category 土方工程 order 0"), std::string::npos) << listing;
  EXPECT_NE(listing.find("component 24 category 土方工程 order 2"), std::string::npos) << listing;
  EXPECT_NE(listing.find("component 25 category 土方工程 order 1"), std::string::npos) << listing;
  EXPECT_NE(listing.find("component 26 category 一次结构 order 3"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Dialog 211 \"施工顺序\" destroyed"), std::string::npos) << "the unload closes it";
}

}  // namespace
#endif
