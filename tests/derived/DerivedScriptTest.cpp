// The example script of changed and derived components through the host, on
// a copy of its drawing with a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

TEST(DerivedScript, TheExampleSlopesANodeAndMakesYtypzsComponentsWithoutLeavingTemporaries) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("10-derived", folder.path);

  EXPECT_EQ(countIn(out, "设置第1点标高 <3000>: 2800"), 1u) << out;
  EXPECT_EQ(countIn(out, "标高设置成功!"), 1u) << out;
  const size_t last = out.rfind("Command: MODEL_LIST");
  ASSERT_NE(last, std::string::npos) << out;
  const std::string listing = out.substr(last);
  EXPECT_EQ(countIn(listing, "CKwAcOuterWallNode on KW_零星 area 4 m2 component 11 top 2800 sloped"), 1u) << listing;
  // The rectangle (3000 x 1500), the beam's outline (12000 x 300), the slab's
  // (6000 x 3000) and the rectangle of lines (4000 x 3000); no strip along
  // the spans of a beam in no group.
  EXPECT_EQ(countIn(listing, "CKwAcYtypzs: 4"), 1u) << listing;
  for (const char* area : {"area 4.5 m2 component 15", "area 3.6 m2 component 15", "area 18 m2 component 15",
                           "area 12 m2 component 15"})
    EXPECT_EQ(countIn(listing, std::string("CKwAcYtypzs on KW_零星 ") + area), 1u) << area << listing;
  // The user's lines stay; the rectangle and the joined chain are gone.
  EXPECT_EQ(countIn(listing, "AcDbLine: 5"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "AcDbPolyline"), 0u) << listing;
}

// The slab pick takes a MODEL_SLAB slab, which carries its floor's slab
// component; the span pick on a grouped beam takes the widths of the group's
// other members only.
TEST(DerivedScript, TheGroupExampleMakesStripsAlongGroupedSpansAndAComponentOnTheSlab) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("13-ytypzs-groups", folder.path);
  EXPECT_EQ(countIn(out, "Group *A1 of 3 entities made."), 1u) << out;
  const std::vector<std::string> all = testsupport::listings(out);
  ASSERT_FALSE(all.empty()) << out;
  const std::string& listing = all.back();
  // The slab carries the floor's new slab component, the first after the seeded ones.
  EXPECT_EQ(countIn(listing, "CKwAcBan on KW_板 area 72 m2 component 24 top 3000"), 1u) << listing;
  // Span 1: 6000 x 240 (the 240 wall); span 3: 6000 x 200 (the 200 wall);
  // span 2 none (its 370 wall is no member); the slab's outline 12000 x 6000.
  EXPECT_EQ(countIn(listing, "CKwAcYtypzs: 3"), 1u) << listing;
  for (const char* area : {"area 1.44 m2 component 15", "area 1.2 m2 component 15", "area 72 m2 component 15"})
    EXPECT_EQ(countIn(listing, std::string("CKwAcYtypzs on KW_零星 ") + area), 1u) << area << listing;
  EXPECT_EQ(countIn(listing, "group *A1 of 3:"), 1u) << listing;
}

}  // namespace
#endif
