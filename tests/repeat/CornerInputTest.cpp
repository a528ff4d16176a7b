// The rectangle corners of the segment command.
#include "arx/acadstd.h"
#include "interaction/CADInterCmnTarvel.h"
#include "repeat/RepeatTestSupport.h"

namespace {

class CornerInput : public repeattest::RepeatTest {};

TEST_F(CornerInput, FourCornersFromTwoPointsAndTheInputStatusOtherwise) {
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(-1, -1, 0));  // what an earlier pass left
  tarvel::inputQueue().pushPoint(100, 200, 5);
  tarvel::inputQueue().pushPoint(400, -50, 7);
  ASSERT_EQ(CCADInterCmnTarvel::Instance()->GetRectCorners2(corners), RTNORM);
  ASSERT_EQ(corners.length(), 4);
  EXPECT_EQ(corners[0], AcGePoint3d(100, 200, 5));
  EXPECT_EQ(corners[1], AcGePoint3d(400, 200, 5));
  EXPECT_EQ(corners[2], AcGePoint3d(400, -50, 7));
  EXPECT_EQ(corners[3], AcGePoint3d(100, -50, 7));
  EXPECT_TRUE(tarvel::transcript().contains(L"请输入第一点:"));
  EXPECT_TRUE(tarvel::transcript().contains(L"请输入第二点:"));

  // Enter at the first corner, Esc at the second: the status, the list kept.
  tarvel::inputQueue().pushEnter();
  EXPECT_EQ(CCADInterCmnTarvel::Instance()->GetRectCorners2(corners), RTNONE);
  tarvel::inputQueue().pushPoint(0, 0);
  tarvel::inputQueue().pushCancel();
  EXPECT_EQ(CCADInterCmnTarvel::Instance()->GetRectCorners2(corners), RTCAN);
  EXPECT_EQ(corners.length(), 4);
  EXPECT_EQ(corners[0], AcGePoint3d(100, 200, 5));
}

}  // namespace
