// The property view from a script: a floor with one component of several
// kinds, saved as a drawing file, opened by the host, and KW_PROPS picking each
// component prints what its operation class answers, its property set and its
// parameter object.
//
// The floor is also the example drawing examples/kw-props.dxf, which the demo
// runs examples/kw-props.scr on. Both runs below must print the same: one on
// the floor as built here, one on the checked-in drawing. When the floor or the
// drawing format changes, write the example drawing again with
//   TARVEL_WRITE_EXAMPLES=1 build/tests/test_ops --gtest_filter='PropsScript.*'
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arx/dxf/DxfWriter.h"
#include "entities/BGOpr.h"
#include "mfc/io/HostIO.h"
#include "ops/OpsTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Builds a small floor in memory, writes it out as a drawing file, runs the host program on it as
// a child process and searches the captured output for the expected text. Data passes from
// buildFloor through saveDrawing into a file, from there through runExample into a string, and on
// to expectProperties. The second test starts from the checked-in drawing instead, and the third
// brings its own drawing and script. Whatever a run writes lies in dir_, apart from the example
// drawing, so SetUp must have made that directory first.
const fs::path kExampleScript = fs::path(TARVEL_SOURCE_DIR) / "examples" / "kw-props.scr";
// Read by the second test and rewritten by saveDrawing when the environment variable is set. In a
// run of both tests in their written order, the rewritten drawing is therefore the one the second
// test checks.
const fs::path kExampleDrawing = fs::path(TARVEL_SOURCE_DIR) / "examples" / "kw-props.dxf";

// A file that cannot be opened gives an empty string and no error, so a run without output shows
// up later as missing text. Binary mode keeps the bytes as the host wrote them.
std::string slurp(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// What the host prints for each component the script picks, in pick order.
const char* const kExpected[] = {
    "CKwAcOuterCom, operation type 35, component",
    "    Name: YT1(0.8)\n"
    "    Tip:\n"
    "      栏板厚度(mm):100\n"
    "      底标高(mm):2900\n"
    "    Size: 0.8; 2900\n"
    "    Elevation: 2900\n"
    "    Properties:\n"
    "      POLY: closed, 4 vertices: 0,0; 1500,0; 1500,1200; 0,1200\n"
    "      STRINFO: 1|1|1|1\n"
    "      BBG: 2900\n"
    "    Parameters: COuterComParm, component",
    "comtype 801\n"
    "      free draw: 1\n"
    "      outline: closed, 4 vertices: 0,0; 1500,0; 1500,1200; 0,1200\n"
    "      KB info: 1|1|1|1\n"
    "      elevation: 2900\n"
    "      quotiety: 0.8",
    "CKwAcPD, operation type 36, component",
    "    Name: PD1\n"
    "    Tip:\n"
    "      宽度(mm):3000\n"
    "      长度(mm):4000\n"
    "      底标高(mm):-450\n"
    "    Size: -450\n"
    "    Elevation: -450\n"
    "    Properties:\n"
    "      BASEPT: 4000,-4000,0\n"
    "      DIRC: 0,-1,0\n"
    "      BBG: -450\n"
    "    Parameters: CPDParm, component",
    "CKwAcPSG, operation type 37, component",
    "    Name: PSG1\n"
    "    Tip:\n"
    "      宽度(mm):300\n"
    "      深度(mm):300\n"
    "      标高(mm):-300\n"
    "    Size: -300\n"
    "    Elevation: mode 1: -300, -350, -400\n"
    "    Properties:\n"
    "      IsMIRROR: 0\n"
    "      PTBASE: 0,6000,0\n"
    "      POLY: open, 3 vertices: 0,6000; 6000,6000; 6000,9000\n"
    "      VECTOR: 1,0,0\n"
    "      DiBGARR: -300, -350, -400\n"
    "    Parameters: CPSGParm, component",
    "comtype 808\n"
    "      centre line: open, 3 vertices: 0,6000; 6000,6000; 6000,9000\n"
    "      mirror: 0\n"
    "      direction: 1,0,0\n"
    "      node top elevations: -300, -350, -400\n"
    "      start point: 0,6000,0",
    "CKwAcTY, operation type 40, component",
    "    Name: TY1\n"
    "    Tip:\n"
    "      宽度(mm):600\n"
    "      厚度(mm):100\n"
    "      标高(mm):2900\n"
    "    Size: 2900\n"
    "    Elevation: mode 0: 2900, 2900\n"
    "    Properties:\n"
    "      IsMIRROR: 0\n"
    "      POLY: open, 2 vertices: 8000,0; 12000,0\n"
    "      VECT: 1,0,0\n"
    "      DiBGARR: 2900, 2900\n"
    "    Parameters: CTYParm, component",
    "CKwAcYtypzs, operation type 42, component",
    "    Name: YTYPZS1\n"
    "    Tip: (none)\n"
    "    Size: 120;3100\n"
    "    Elevation: mode 0: 0,0,3100; 0,0,3100; 0,0,3100\n"
    "    Properties:\n"
    "      POLY: closed, 4 vertices: 8000,3000; 10000,3000; 10000,4000; 8000,4000\n"
    "      TOPGB: 3100\n"
    "    Parameters: CYtypzsParm, component",
    "comtype 815\n"
    "      boundary: closed, 4 vertices: 8000,3000; 10000,3000; 10000,4000; 8000,4000\n"
    "      top elevation: 3100\n"
    "      thickness: 120",
    "CKwAcHJD, operation type 34, component",
    "    Name: HJD1\n"
    "    Tip:\n"
    "      宽度(mm):800\n"
    "      顶标高(mm):0\n"
    "    Size: 800\n",
    "    Properties:\n"
    "      PTARRAY: 8000,6400,0; 12000,6400,0; 12000,5600,0; 8000,5600,0\n"
    "      BULGES: 0, 0, 0, 0\n"
    "    Parameters: CHJDParm, component",
    "comtype 809\n"
    "      centre line: open, 2 vertices: 8000,6000; 12000,6000\n"
    "      side 1: 1 border: 8000,6400 -> 12000,6400\n"
    "      side 2: 1 border: 8000,5600 -> 12000,5600\n",
    "CKwAcPitOfWell, operation type 74, component",
    "    Name: JK1\n"
    "    Tip: (none)\n"
    "    Size: 1500*1500\n",
    "    Properties:\n"
    "      POLY: closed, 4 vertices: 8000,8000; 9500,8000; 9500,9500; 8000,9500\n"
    "      mtj_hdl: (empty)\n"
    "    Parameters: CPitOfWellParm, component",
    "comtype 510\n"
    "      boundary: closed, 4 vertices: 8000,8000; 9500,8000; 9500,9500; 8000,9500\n"
    "      raft handle: (empty)",
};

class PropsScript : public opstest::OpsTest {
 protected:
  void SetUp() override {
    opstest::OpsTest::SetUp();
    // The process id and the test name together keep parallel runs and the tests of one run apart,
    // as in tarvel_props_4711_TheExampleDrawingShowsTheSame.
    dir_ = fs::temp_directory_path() / ("tarvel_props_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that was killed may have left files under the same name.
    // Removing a path that does not exist is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    opstest::OpsTest::TearDown();
  }

  // Appends a component of the seeded component of `comType` on the module's
  // layer.
  AcDbObjectId add(CKwAcEntity* ent, short comType) {
    // The component is set while the entity is still outside the drawing. Once appendClosed has
    // run, a change needs a new open for write, as in setBG.
    EXPECT_TRUE(ent->SetComId(testsupport::comOfType(comType))) << comType;
    ent->setLayer(L"KW_零星");
    return testsupport::appendClosed(db, ent);
  }
  // leftWidth is the part of the width on the left of the centre line. With 800 and 400 along y =
  // 6000 the borders lie at 6400 and 5600, as the expected text has them; with 600 and 0 nothing
  // lies on the left.
  static CKwAcMultiLineEnt* line(CKwAcMultiLineEnt* ent, const std::vector<testsupport::V>& vs, double width,
                                 double leftWidth) {
    EXPECT_TRUE(ent->SetPolyCent(testsupport::polyline(vs, false)));
    EXPECT_TRUE(ent->setWidth(width));
    EXPECT_TRUE(ent->SetLeftWidth(leftWidth));
    return ent;
  }
  // Hands back the entity it was given, so that the call can stand inside add(...), which passes
  // the object on to the drawing.
  static CKwAcAreaEnt* area(CKwAcAreaEnt* ent, double x0, double y0, double x1, double y1) {
    EXPECT_TRUE(ent->SetBound(testsupport::rect(x0, y0, x1, y1)));
    return ent;
  }
  // Works on an entity that is already appended and closed. A failed ASSERT leaves just this
  // helper: the test is marked failed but goes on with the elevation unset.
  void setBG(const AcDbObjectId& id, double value) {
    CKwAcEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(BGOpr::SetBG(ent, value));
    ent->close();
  }

  // The floor; each pick point of the script lies on the outline of its
  // component.
  void buildFloor() {
    // Must come before the first add, which puts its entity on this layer.
    testsupport::addLayer(db, L"KW_零星", false, false);
    auto* outer = new CKwAcOuterCom(AcGePoint3d(0, 0, 0));
    // No edge of this section is given a width, hence the expected 1|1|1|1, one flag for each of
    // the four vertices.
    EXPECT_TRUE(outer->SetJmOrigin(testsupport::rect(0, 0, 1500, 1200)));
    // The factor shows up in three places of the expected text: YT1(0.8), the size 0.8; 2900, and
    // the quotiety line.
    EXPECT_TRUE(outer->SetQuotiety(0.8));
    AcDbObjectId outerId = add(outer, 801);
    setBG(outerId, 2900);
    // The expected base point is 4000,-4000: the foot of the ramp, its length of 4000 away from
    // the insertion point towards -Y.
    add(new CKwAcPD(AcGePoint3d(4000, 0, 0)), 807);
    AcDbObjectId drain = add(line(new CKwAcPSG, {{0, 6000, 0}, {6000, 6000, 0}, {6000, 9000, 0}}, 300, 150), 808);
    CKwAcPSG* psg = nullptr;
    ASSERT_EQ(acdbOpenObject(psg, drain, AcDb::kForWrite), Acad::eOk);
    AcGeDoubleArray nodes;
    // One elevation for each of the three vertices, in vertex order. The values differ so that a
    // swapped or repeated entry changes the printed list.
    for (double v : {-300.0, -350.0, -400.0}) nodes.append(v);
    EXPECT_TRUE(psg->SetNodeDingBGArr(nodes));
    psg->close();
    add(line(new CKwAcTY, {{8000, 0, 0}, {12000, 0, 0}}, 600, 0), 805);
    setBG(add(area(new CKwAcYtypzs, 8000, 3000, 10000, 4000), 815), 3100);
    add(line(new CKwAcHJD, {{8000, 6000, 0}, {12000, 6000, 0}}, 800, 400), 809);
    add(area(new CKwAcPitOfWell, 8000, 8000, 9500, 9500), 510);
    // An entity left open would be reported here, before the drawing is written, and not as an odd
    // difference in the output of the host.
    ASSERT_EQ(db->numOpenObjects(), 0);
  }

  // The drawing as a file; the example drawing too when asked to write it.
  fs::path saveDrawing(bool isExample) {
    std::string text;
    std::wstring error;
    // A failure is recorded but does not stop the function, so the file is still written with
    // whatever text there is.
    EXPECT_TRUE(tarvel::dxf::writeDxfText(db, text, error)) << tarvel::toUtf8(error);
    fs::path file = dir_ / "floor.dxf";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the child process reads it.
    std::ofstream(file, std::ios::binary) << text;
    // Setting the variable to any value is enough, even to an empty one. The isExample flag keeps
    // the single-line drawing of the last test from replacing the example.
    if (isExample && std::getenv("TARVEL_WRITE_EXAMPLES")) std::ofstream(kExampleDrawing, std::ios::binary) << text;
    return file;
  }

  // Runs the example script on a copy of `drawing` with a new project.
  std::string runExample(const fs::path& drawing, int& exitCode) {
    // The host gets a copy, so nothing it does to its drawing can reach the checked-in example.
    fs::path copy = dir_ / "run.dxf";
    fs::copy_file(drawing, copy, fs::copy_options::overwrite_existing);
    fs::path out = dir_ / "stdout.txt";
    // Input from /dev/null gives the host end of file instead of a wait for the keyboard. The 2>&1
    // stands after the redirection of stdout, so error text lands in the same file.
    std::string cmd = std::string("'") + TARVEL_HOST_PATH + "' --project '" + (dir_ / "run.sqlite").string() +
                      "' --drawing '" + copy.string() + "' '" + kExampleScript.string() + "' </dev/null >'" +
                      out.string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    // The exit status has a meaning only after a normal exit. Otherwise -1 is given, which the
    // callers' comparison with 0 rejects.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return slurp(out);
  }

  static void expectProperties(const std::string& out) {
    // The search starts at the echoed command, so text printed earlier cannot count as a match.
    size_t at = out.find("Command: KW_PROPS");
    ASSERT_NE(at, std::string::npos) << out;
    // The parts must appear in this order, but other lines may lie between them. The strip and the
    // pit use this: their text is split after the size, which leaves what is printed before the
    // properties unchecked.
    for (const char* part : kExpected) {
      size_t found = out.find(part, at);
      EXPECT_NE(found, std::string::npos) << "missing, in order:\n" << part << "\n--- output:\n" << out;
      // A missing part leaves the position where it was, so the parts after it are still looked
      // for and reported on their own.
      if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(out.find("no component of a registered kind"), std::string::npos) << out;
    EXPECT_EQ(out.find("Nothing selected"), std::string::npos) << out;
    // The echo of a further command must be there too, so a host that stops before reaching it
    // fails the test.
    EXPECT_NE(out.find("Command: MODEL_LIST"), std::string::npos) << out;
  }

  fs::path dir_;
};

TEST_F(PropsScript, KwPropsShowsNameTipSizeAndElevationOfEachComponent) {
  buildFloor();
  fs::path floor = saveDrawing(true);
  int exitCode = -1;
  std::string out = runExample(floor, exitCode);
  EXPECT_EQ(exitCode, 0) << out;
  expectProperties(out);
}

TEST_F(PropsScript, TheExampleDrawingShowsTheSame) {
  // copy_file would throw on a missing drawing; this check ends the test with the path in its
  // message.
  ASSERT_TRUE(fs::exists(kExampleDrawing)) << kExampleDrawing;
  int exitCode = -1;
  std::string out = runExample(kExampleDrawing, exitCode);
  EXPECT_EQ(exitCode, 0) << out;
  expectProperties(out);
}

// A click on nothing or on an entity no kind owns is said and asked again.
TEST_F(PropsScript, KwPropsSaysWhatItCannotShow) {
  testsupport::appendClosed(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  fs::path floor = saveDrawing(false);
  fs::path script = dir_ / "props.scr";
  // The first point is the middle of the line just drawn, the second is far from it. The empty
  // line answers the prompt that follows.
  std::ofstream(script) << "KW_PROPS\n500,0\n-5000,-5000\n\n";
  fs::path out = dir_ / "stdout.txt";
  std::string cmd = std::string("'") + TARVEL_HOST_PATH + "' --drawing '" + floor.string() + "' '" +
                    script.string() + "' </dev/null >'" + out.string() + "' 2>&1";
  int status = std::system(cmd.c_str());
  std::string text = slurp(out);
  // Both conditions stand in one expression because WEXITSTATUS may be used only when WIFEXITED is
  // true.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  EXPECT_NE(text.find("AcDbLine is no component of a registered kind."), std::string::npos) << text;
  EXPECT_NE(text.find("Nothing selected."), std::string::npos) << text;
}

}  // namespace
