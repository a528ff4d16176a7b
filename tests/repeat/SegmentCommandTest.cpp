// The rectangle segment command from a script through the host: the example
// script of the segments on a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::runHost;
size_t count(const std::string& text, const std::string& part) { return testsupport::countIn(text, part); }

TEST(SegmentCommand, TheExampleDrawsTwoRefusesTheRepeatAndTheMultiStoreyFloor) {
  const testsupport::TestFolder folder;
  const std::filesystem::path& dir = folder.path;
  const std::string out = runHost("--project " + (dir / "p.sqlite").string() + " --drawing " +
                                  (dir / "d.dxf").string() + " " + TARVEL_SOURCE_DIR + "/examples/03-segments.scr");

  EXPECT_EQ(count(out, "请输入第一点:"), 5u) << out;
  EXPECT_EQ(count(out, "同一类型施工段不能重复布置!"), 1u) << out;
  EXPECT_EQ(count(out, "请输入第二点:3000,6000\n创建施工段失败！\n请输入第一点:"), 1u) << out;
  EXPECT_EQ(count(out, "标准层及错层不允许布置施工段"), 1u) << out;
  // The refusal comes before anything is asked on the two-storey floor.
  const size_t refusal = out.find("标准层及错层不允许布置施工段");
  EXPECT_EQ(out.find("请输入第一点:", refusal), std::string::npos);
  const size_t list = out.find("Command: MODEL_LIST");
  ASSERT_NE(list, std::string::npos);
  const std::string listing = out.substr(list);
  EXPECT_NE(listing.find("CKwAcSGD: 2"), std::string::npos) << listing;
  EXPECT_NE(listing.find("CKwAcSGD on KW_施工段 area 36 m2 component 18 category 一次结构 order 0"), std::string::npos)
      << listing;
  EXPECT_NE(listing.find("category 一次结构 order 1"), std::string::npos) << listing;
}

}  // namespace
#endif
