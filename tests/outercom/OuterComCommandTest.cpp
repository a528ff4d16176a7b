// The projecting-component commands run from scripts through the host: what
// they leave in the drawing (no temporary curves), the duplicate message, and
// a cancelled pick.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/HostRun.h"

#ifdef TARVEL_HOST_PATH
namespace {

const char* const kFloor =
    "MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,8000\n0,8000\nClose\n"
    "PROJ_SETCUR\n1\n";

// Runs the floor and then `script` in a fresh drawing and project.
std::string run(const std::string& name, const std::string& script) {
  const std::string dir = testing::TempDir();
  const std::string scr = dir + "/" + name + ".scr";
  const std::string dxf = dir + "/" + name + ".dxf";
  std::remove(dxf.c_str());
  std::ofstream(scr) << kFloor << script;
  return testsupport::runHost("--drawing " + dxf + " " + scr);
}

// The last MODEL_LIST of the run.
std::string lastListing(const std::string& out) {
  size_t at = out.rfind("Command: MODEL_LIST");
  return at == std::string::npos ? std::string() : out.substr(at);
}

TEST(OuterComCommands, AlongAWallEdgeTheEdgeCurveGoesAndADuplicateIsTakenAway) {
  const std::string place = "CMD_LX_DRAWOC\n6000,-125\n@sample 5000,500\n5000,500\n";
  std::string out = run("drawoc", place + "MODEL_LIST\n" + place + "MODEL_LIST\n");
  std::string first = out.substr(0, out.find("Command: MODEL_LIST") + 1);
  EXPECT_EQ(testsupport::countIn(first, "构件重复，请重新布置:"), 0u) << out;
  EXPECT_EQ(testsupport::countIn(out, "构件重复，请重新布置:"), 1u) << out;
  std::string list = lastListing(out);
  EXPECT_NE(list.find("CKwAcOuterCom: 1\n"), std::string::npos) << out;
  // Walls and the component only: the picked edge curve is gone.
  EXPECT_NE(list.find("5 entities:"), std::string::npos) << out;
}

TEST(OuterComCommands, ACancelledPickPlacesNothingAndSaysNothing) {
  std::string out = run("drawoc-cancel", "CMD_LX_DRAWOC\n*Cancel*\nMODEL_LIST\n");
  EXPECT_EQ(testsupport::countIn(out, "构件重复"), 0u) << out;
  EXPECT_NE(lastListing(out).find("4 entities:"), std::string::npos) << out;
}

TEST(OuterComCommands, DrawnEdgesBecomeOneComponentAndAreTakenAway) {
  std::string out = run("drawocf",
                        "CMD_LX_DRAWOCF\n2000,8120\n5000,8120\n5000,9120\n2000,9120\n\n3500,8120\n\n0\n"
                        "MODEL_LIST\n");
  std::string list = lastListing(out);
  EXPECT_NE(list.find("CKwAcOuterCom on KW_零星 area 3 m2 component 1"), std::string::npos) << out;
  EXPECT_NE(list.find("5 entities:"), std::string::npos) << out;
}

}  // namespace
#endif
