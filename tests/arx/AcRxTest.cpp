#include <gtest/gtest.h>

#include "arx/rx/AcRx.h"

// A named namespace: the class macros define members that not every test
// calls, which an anonymous namespace would report as unused.
namespace acrx_test {
class RxBase : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(RxBase);
};
class RxDerived : public RxBase {
 public:
  ACRX_DECLARE_MEMBERS(RxDerived);
};
}  // namespace acrx_test
using acrx_test::RxBase;
using acrx_test::RxDerived;
ACRX_NO_CONS_DEFINE_MEMBERS(RxBase, AcRxObject)
ACRX_DXF_DEFINE_MEMBERS(RxDerived, RxBase, 0, 0, 0, RXDERIVED, TestApp)

TEST(AcRx, KindOfFollowsTheParentChain) {
  RxDerived d;
  EXPECT_TRUE(d.isKindOf(RxBase::desc()));
  EXPECT_TRUE(d.isKindOf(AcRxObject::desc()));
  EXPECT_EQ(d.isA(), RxDerived::desc());
  EXPECT_EQ(RxDerived::cast(&d), &d);
  RxBase b;
  EXPECT_EQ(RxDerived::cast(&b), nullptr);
  EXPECT_STREQ(RxDerived::desc()->dxfName(), L"RXDERIVED");
  EXPECT_STREQ(RxDerived::desc()->appName(), L"TestApp");
  AcRxObject* made = RxDerived::desc()->create();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isKindOf(RxDerived::desc()));
  delete made;
}

TEST(AcRx, RegisteringANameAgainKeepsOneDescriptor) {
  RxDerived::rxInit();
  AcRxClass* first = RxDerived::desc();
  unsigned before = acrxClassDictionary->numEntries();
  RxDerived::rxInit();
  EXPECT_EQ(RxDerived::desc(), first);
  EXPECT_EQ(acrxClassDictionary->numEntries(), before);
  EXPECT_EQ(acrxClassDictionary->at(L"RxDerived"), first);
}

TEST(AcRx, MissingParentAbortsObservably) {
  acrxResetAbort();
  EXPECT_EQ(newAcRxClass(L"Orphan", L"NoSuchParent"), nullptr);
  EXPECT_EQ(acrxAbortCount(), 1);
  EXPECT_NE(acrxLastAbortMessage().find(L"NoSuchParent"), std::wstring::npos);
  EXPECT_EQ(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY), acrxClassDictionary);
}
