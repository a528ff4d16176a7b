// VxPubFun::Sel::SingleSelGj: one click on an entity of an operation type.
#include "KindOps.h"
#include "OpsTestSupport.h"
#include "arx/ed/acedSS.h"

using namespace opstest;

namespace {

class SingleSelTest : public DrawingTest {
 protected:
  static constexpr int kRailingType = 48;
  KindOp<CCusLinetypeOpBase> railings_{kRailingType, CKwAcRailing::desc()};
};

TEST_F(SingleSelTest, OnlyAnEntityOfTheTypeIsTaken) {
  AcDbObjectId drain = lineCom<CKwAcPSG>(808, poly({{0, 0, 0}, {4000, 0, 0}}), 400);
  AcDbObjectId railing = lineCom<CKwAcRailing>(803, poly({{0, 3000, 0}, {4000, 3000, 0}}), 100);
  // The picks are used up in order. The empty spot and the drain are both turned down and the
  // question is put again, so the prompt appears three times before the railing is taken.
  tarvel::inputQueue().pushPoint(2000, 8000);  // nothing there
  tarvel::inputQueue().pushPoint(2000, 0);     // the drain
  tarvel::inputQueue().pushPoint(2000, 3000);  // the railing
  AcDbObjectId id;
  EXPECT_TRUE(VxPubFun::Sel::SingleSelGj(id, kRailingType, L"\n请选择构件<<栏杆>>"));
  EXPECT_EQ(id, railing);
  EXPECT_NE(id, drain);
  EXPECT_EQ(tarvel::transcript().count(L"请选择构件<<栏杆>>"), 3u);
  EXPECT_TRUE(tarvel::inputQueue().empty());
  // Every pick, including those turned down, has to free its selection set.
  EXPECT_EQ(tarvel::ed::openSelectionSetCount(), 0);
}

TEST_F(SingleSelTest, EnterCancelAndUnknownTypesTakeNothing) {
  lineCom<CKwAcRailing>(803, poly({{0, 0, 0}, {4000, 0, 0}}), 100);
  // The id starts out valid, so the last check can tell an untouched output from one that was
  // cleared.
  AcDbObjectId id = line(0, 0, 1, 1);
  const AcDbObjectId before = id;
  tarvel::inputQueue().pushEnter();
  EXPECT_FALSE(VxPubFun::Sel::SingleSelGj(id, kRailingType, L"pick"));
  tarvel::inputQueue().pushCancel();
  EXPECT_FALSE(VxPubFun::Sel::SingleSelGj(id, kRailingType, L"pick"));
  EXPECT_FALSE(VxPubFun::Sel::SingleSelGj(id, kRailingType, L"pick"));  // an empty queue cancels
  // This point lies on the railing, so the unknown type 9999 must be the reason for the refusal.
  tarvel::inputQueue().pushPoint(2000, 0);
  EXPECT_FALSE(VxPubFun::Sel::SingleSelGj(id, 9999, L"pick"));
  EXPECT_EQ(id, before);
}

}  // namespace
