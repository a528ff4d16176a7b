// The pit commands from scripts through the host: the example script, the
// smallest outline, the split by raft tops and the pieces too small to be pits.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/HostRun.h"

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
namespace {

using testsupport::countIn;

// Two rafts meeting at x = 6000 with the tops given, JK1 (id 23) current.
std::string floorOf(const std::string& westTop, const std::string& eastTop) {
  return "MODEL_RAFT\n" + westTop + "\n0,0\n6000,0\n6000,6000\n0,6000\n\n" + "MODEL_RAFT\n" + eastTop +
         "\n6000,0\n12000,0\n12000,6000\n6000,6000\n\nPROJ_SETCUR\n23\n";
}

// Runs the script in a fresh drawing and project; the last MODEL_LIST.
std::string run(const std::string& name, const std::string& script, std::string* all = nullptr) {
  const testsupport::TestFolder folder;
  const std::filesystem::path dir = folder.path / name;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "s.scr") << script << "MODEL_LIST\n";
  const std::string out = testsupport::runHost("--project " + (dir / "p.sqlite").string() + " --drawing " +
                                               (dir / "d.dxf").string() + " " + (dir / "s.scr").string());
  if (all) *all = out;
  const size_t at = out.rfind("Command: MODEL_LIST");
  return at == std::string::npos ? out : out.substr(at);
}

std::string rectPit(const std::string& pick, const std::string& a, const std::string& b) {
  return "KW_JK_DIRECTDRAWRECT\n" + pick + "\n" + a + "\n" + b + "\n\n";
}

TEST(PitCommands, TheExampleScript) {
  const testsupport::TestFolder folder;
  const std::string out = testsupport::runExample("11-pits", folder.path);
  const size_t at = out.rfind("Command: MODEL_LIST");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string listing = out.substr(at);
  EXPECT_EQ(countIn(out, "命令尚未提供"), 0u) << out;
  EXPECT_EQ(countIn(out, "面积过小,不可生成"), 1u) << out;
  // The repeated rectangle is gone, the one over the joint became two pieces.
  EXPECT_EQ(countIn(listing, "CKwAcPitOfWell: 6"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 2 m2 component 23"), 2u) << listing;
  EXPECT_EQ(countIn(listing, "area 0.785 m2 component 23"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 0.32 m2 component 23"), 1u) << listing;
  // West: the first pit, its piece and the triangle; east: its piece and the
  // turned rectangle. The outlines drawn are gone.
  EXPECT_EQ(countIn(listing, "pits 3 top 0"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "pits 2 top -500"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "AcDb"), 0u) << listing;
}

TEST(PitCommands, AnOutlineOf99SquareMillimetresIsRefusedAndOneOf100Taken) {
  std::string out;
  const std::string listing =
      run("smallest", floorOf("0", "0") + rectPit("0,3000", "1000,1000", "1099,1001") +
                          rectPit("0,3000", "2000,1000", "2100,1001") +
                          // 10 x 10, though 20.4 - 10.4 is a unit in the last place short of 10
                          rectPit("0,3000", "10.4,2000", "20.4,2010"),
          &out);
  EXPECT_EQ(countIn(out, "面积过小,不可生成"), 1u) << out;
  EXPECT_EQ(countIn(listing, "CKwAcPitOfWell: 2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 0 m2 component 23"), 2u) << listing;
}

// A pit over the joint of the two rafts, tops by case.
TEST(PitCommands, APitOverTheJointIsSplitOnlyWhenTheRoundedTopsDiffer) {
  struct Case {
    const char* west;
    const char* east;
    int pits;
    int westList, eastList;
  } cases[] = {
      {"0", "0.4", 1, 1, 0},     // one key: the pit stays whole, with the picked raft
      {"0", "-500", 2, 1, 1},    // two keys: a pit under each raft
  };
  for (const Case& c : cases) {
    const std::string listing = run("split", floorOf(c.west, c.east) + rectPit("0,3000", "5000,2000", "7000,4000"));
    SCOPED_TRACE(std::string(c.west) + " / " + c.east);
    EXPECT_EQ(countIn(listing, "CKwAcPitOfWell: " + std::to_string(c.pits)), 1u) << listing;
    EXPECT_EQ(countIn(listing, "pits " + std::to_string(c.westList) + " top " + c.west), 1u) << listing;
    EXPECT_EQ(countIn(listing, "pits " + std::to_string(c.eastList) + " top " + c.east), 1u) << listing;
  }
}

TEST(PitCommands, PiecesUnder10000AreDroppedAndWithoutAnyPieceThePitStaysWhole) {
  // East piece 99.99 x 100 (9999 mm²) is dropped, the west one (110000) kept.
  std::string listing = run("piece", floorOf("0", "-500") + rectPit("0,3000", "4900,1000", "6099.99,1100"));
  EXPECT_EQ(countIn(listing, "CKwAcPitOfWell: 1"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 0.11 m2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "pits 1 top 0"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "pits 0 top -500"), 1u) << listing;
  // East piece 100 x 100, though 201.2 - 101.2 falls a unit in the last place
  // short of 100: a pit of its own.
  listing = run("exact", floorOf("0", "-500") + rectPit("0,3000", "4900,101.2", "6100,201.2"));
  EXPECT_EQ(countIn(listing, "CKwAcPitOfWell: 2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 0.01 m2"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "pits 1 top -500"), 1u) << listing;
  // Both pieces 50 x 100: no piece, the whole pit stays.
  listing = run("nopiece", floorOf("0", "-500") + rectPit("0,3000", "5950,1000", "6050,1100"));
  EXPECT_EQ(countIn(listing, "CKwAcPitOfWell: 1"), 1u) << listing;
  EXPECT_EQ(countIn(listing, "area 0.01 m2"), 1u) << listing;
}

TEST(PitCommands, ACancelledPickMakesNothing) {
  const std::string listing = run("cancel", floorOf("0", "0") + "KW_JK_DRAWCIRCLE\n*Cancel*\n");
  EXPECT_EQ(countIn(listing, "CKwAcPitOfWell"), 0u) << listing;
  EXPECT_EQ(countIn(listing, "2 entities:"), 1u) << listing;
}

}  // namespace
#endif
