// A script through the host program builds a small floor and lists it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/HostRun.h"

#ifdef TARVEL_HOST_PATH
// Runs the host program as a separate process and judges it only by its exit code and printed
// text. The expected 14 entities are 6 walls, 6 axis lines, 1 raft and 1 slab.
TEST(HostScript, BuildsAFloorAndListsItsEntities) {
  testsupport::TestFolder folder;
  const std::string script = (folder.path / "floor.scr").string();
  {
    // The inner block ends the stream's life before the program starts, so the whole script is
    // flushed and closed when it is read.
    std::ofstream out(script);
    out << "MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,6000\n6000,6000\n6000,12000\n0,12000\nClose\n"
           "MODEL_AXIS\n0,0\n6000,6000\n6000,6000\n\n"
           "MODEL_RAFT\n-1500\n-500,-500\n12500,-500\n12500,12500\n-500,12500\n\n"
           "MODEL_SLAB\n3000\n0,0\n12000,0\n12000,6000\n0,6000\n\n100,0\n"
           "MODEL_LIST\nPROJ_LIST\n";
  }
  const testsupport::HostResult run = testsupport::hostRun("--no-module " + script);
  const std::string& output = run.output;
  EXPECT_EQ(run.exitCode, 0) << output;
  // Areas follow from the script: the raft spans -500 to 12500 both ways, 13 m x 13 m = 169 m2;
  // the slab is 12 m x 6 m = 72 m2.
  for (const char* want : {"6 walls added.", "6 axis lines added.", "Raft foundation added.", "Slab added.",
                           "14 entities:", "CKwAcWall: 6", "AcDbLine: 6", "CKwAcMtjc: 1", "CKwAcBan: 1",
                           "area 169 m2 pits 0 top -1500", "area 72 m2 component 24 top 3000 sloped", "bottom 0 top 3000",
                           // the slab's component, made for it on the floor
                           "    24  401 板        B1"})
    EXPECT_NE(output.find(want), std::string::npos) << want << "\n" << output;
}
#endif
