// The building-area and generated-segment commands from a script through the
// host: the example script on a copy of its drawing with a fresh project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "mfc/io/HostIO.h"
#include "project/AccessProject.h"
#include "project/ProjectDatabase.h"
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

TEST(AreaScript, OutlinesWhoseAreaOverflowsMakeNothingAndLeaveTheFloorRowFinite) {
  const testsupport::TestFolder folder;
  const std::filesystem::path script = folder.path / "huge.scr", project = folder.path / "p.sqlite";
  // Corners each finite, 2e300 apart: the area would be 4e600 mm2.
  std::ofstream(script) << "PROJ_SETCUR\n12\n"
                           "CMD_LX_DRAWBARECT\n-1e300,-1e300\n1e300,1e300\n\n"
                           "CMD_LX_CALBA\n@click IDOK\n"
                           "PROJ_SETCUR\n18\n"
                           "KW_LX_SGD_DRAW_RECT\n-1e300,-1e300\n1e300,1e300\n\n"
                           "PROJ_SETCUR\n21\n"
                           "CMD_OC_DRAWAREACOM_RECT\n-1e300,-1e300\n1e300,1e300\n\n"
                           "MODEL_LIST\n"
                           "MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,6000\n0,6000\nClose\n"
                           "PROJ_SETCUR\n12\n"
                           "CMD_LX_DRAWBA\n@text IDC_EDIT_WKLENGTH 1e300\n@click IDOK\n"
                           "MODEL_LIST\n";
  const std::string out = testsupport::runHost("--project " + project.string() + " --drawing " +
                                               (folder.path / "d.dxf").string() + " " + script.string());
  const auto lists = testsupport::listings(out);
  ASSERT_EQ(lists.size(), 2u) << out;
  EXPECT_EQ(countIn(lists[0], "0 entities"), 1u) << out;
  EXPECT_EQ(countIn(lists[1], "CKwAcWall: 4"), 1u) << out;
  EXPECT_EQ(countIn(lists[1], "CKwAcBuildArea"), 0u) << out;
  EXPECT_EQ(countIn(out, "inf"), 0u) << out;
  EXPECT_EQ(countIn(out, "nan"), 0u) << out;

  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenFile(project.wstring(), error)) << tarvel::toUtf8(error);
  {
    std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetDataSet());
    ASSERT_TRUE(floors);
    ASSERT_GE(floors->GetRowCount(), 1);
    for (int r = 1; r <= floors->GetRowCount(); ++r)
      for (const wchar_t* field : {L"ztjzmj", L"ytjzmj", L"jss"}) {
        const std::wstring value = floors->GetAsString(r, field).str();
        EXPECT_EQ(value.find(L"inf"), std::wstring::npos) << tarvel::toUtf8(value);
        EXPECT_EQ(value.find(L"nan"), std::wstring::npos) << tarvel::toUtf8(value);
      }
  }
  CProjectDatabase::Close();
}

// Rectangles whose two corners lie on one vertical or horizontal line enclose
// nothing: no building area, segment or Ytypzs component is made of them (they
// were made, of 0 m2), the segment and Ytypzs commands say so with their
// creation failure, and the next rectangle of the same command is made.
TEST(AreaScript, RectanglesOfNoAreaMakeNothingAndTheNextOneIsMade) {
  const testsupport::TestFolder folder;
  const std::filesystem::path script = folder.path / "flat.scr";
  std::ofstream(script) << "PROJ_SETCUR\n12\n"
                           "CMD_LX_DRAWBARECT\n0,0\n0,3000\n0,0\n4000,0\n0,0\n4000,3000\n\n"
                           "PROJ_SETCUR\n18\n"
                           "KW_LX_SGD_DRAW_RECT\n0,0\n0,3000\n0,0\n4000,0\n10000,0\n14000,3000\n\n"
                           "PROJ_SETCUR\n15\n"
                           "CMD_LX_DRAWYTYPZS_RECT\n0,-6000\n0,-4500\n0,-6000\n3000,-6000\n0,-6000\n3000,-4500\n"
                           "*Cancel*\n"
                           "MODEL_LIST\n";
  const std::string out = testsupport::runHost("--project " + (folder.path / "p.sqlite").string() + " --drawing " +
                                               (folder.path / "d.dxf").string() + " " + script.string());
  const auto lists = testsupport::listings(out);
  ASSERT_EQ(lists.size(), 1u) << out;
  EXPECT_EQ(countIn(lists[0], "3 entities"), 1u) << out;
  EXPECT_EQ(countIn(lists[0], "CKwAcBuildArea on KW_建筑面积 area 12 m2"), 1u) << out;
  EXPECT_EQ(countIn(lists[0], "CKwAcSGD on KW_施工段 area 12 m2"), 1u) << out;
  EXPECT_EQ(countIn(lists[0], "CKwAcYtypzs on KW_零星 area 4.5 m2"), 1u) << out;
  EXPECT_EQ(countIn(lists[0], "area 0 m2"), 0u) << out;
  EXPECT_EQ(countIn(out, "请输入第二点:0,3000\n创建施工段失败！\n"), 1u) << out;
  EXPECT_EQ(countIn(out, "请输入第二点:4000,0\n创建施工段失败！\n"), 1u) << out;
  EXPECT_EQ(countIn(out, "创建施工段失败！"), 2u) << out;
  EXPECT_EQ(countIn(out, "请输入第二点:0,-4500\n创建零星构件实体失败！\n"), 1u) << out;
  EXPECT_EQ(countIn(out, "请输入第二点:3000,-6000\n创建零星构件实体失败！\n"), 1u) << out;
  EXPECT_EQ(countIn(out, "创建零星构件实体失败！"), 2u) << out;
}

}  // namespace
#endif
