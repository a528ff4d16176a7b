// The document manager (resource handles, locks) and acutPrintf.
#include <cmath>

#include "HostTestSupport.h"
#include "arx/acutads.h"
#include "arx/ap/AcApDocManager.h"

using hosttest::HostTest;
using tarvel::TranscriptKind;

namespace {

// Checks that the document manager gives back resource handles and document locks step by step,
// and that misuse is reported without changing its state. The manager is shared by the tests, so
// setup empties the handle stack and then clears its error count. The remaining tests cover the
// host's formatted printing and its point functions.
class DocManager : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    while (acDocManager->resourceHandleDepth() > 0) acDocManager->popResourceHandle();
    // Emptying the stack does not clear this count, which an earlier test may have raised.
    acDocManager->resetResourceStackErrors();
  }
};

// Makes a handle that is only compared, never used to load a resource.
HINSTANCE handle(uintptr_t v) { return reinterpret_cast<HINSTANCE>(v); }

TEST_F(DocManager, ResourceHandlesNestAndRestore) {
  // The handle in force at the start is read, not assumed to be null, since the last pop has to
  // bring back exactly this one.
  HINSTANCE before = AfxGetResourceHandle();
  acDocManager->pushResourceHandle(handle(0x1000));
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 1u);
  EXPECT_EQ(AfxGetResourceHandle(), handle(0x1000));
  acDocManager->pushResourceHandle(handle(0x2000));
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 2u);
  EXPECT_EQ(AfxGetResourceHandle(), handle(0x2000));
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), handle(0x1000));
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), before);
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 0u);
  EXPECT_EQ(acDocManager->resourceStackErrors(), 0);
}

TEST_F(DocManager, PoppingAnEmptyStackIsRecorded) {
  HINSTANCE before = AfxGetResourceHandle();
  acDocManager->popResourceHandle();
  // Each pop on the empty stack is counted and reported on its own, while the depth stays 0 and
  // the current handle is left alone.
  acDocManager->popResourceHandle();
  EXPECT_EQ(acDocManager->resourceStackErrors(), 2);
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 0u);
  EXPECT_EQ(AfxGetResourceHandle(), before);
  EXPECT_EQ(count(L"popResourceHandle: the resource handle stack is empty"), 2u);
}

TEST_F(DocManager, DocumentLocksNest) {
  AcApDocument* doc = acDocManager->curDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(acDocManager->mdiActiveDocument(), doc);
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_TRUE(doc->isQuiescent());
  EXPECT_EQ(doc->myLockMode(), AcAp::kNotLocked);

  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kRead), Acad::eOk);
  EXPECT_EQ(doc->myLockMode(), AcAp::kRead);
  // Without a mode the lock is a write lock. One unlock gives it back and leaves the read lock;
  // the document is quiescent only after the second.
  EXPECT_EQ(acDocManager->lockDocument(doc), Acad::eOk);
  EXPECT_EQ(doc->myLockMode(), AcAp::kWrite) << "the strongest lock held";
  EXPECT_EQ(doc->lockCount(), 2);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_EQ(doc->myLockMode(), AcAp::kRead);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_TRUE(doc->isQuiescent());
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);

  // A valid document the manager does not know, so it has to be refused just like a null pointer.
  AcApDocument other(L"Other.dwg");
  EXPECT_EQ(acDocManager->lockDocument(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(acDocManager->lockDocument(&other), Acad::eInvalidInput);
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kNone), Acad::eInvalidInput);
  EXPECT_EQ(acDocManager->unlockDocument(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(doc->lockCount(), 0);
  EXPECT_EQ(std::wstring(other.docTitle()), L"Other.dwg");
}

TEST_F(DocManager, PrintfFormatsAsTheHost) {
  // Follows the Microsoft rules for wide formats: %s and %c take wide text, and %I64d takes a
  // 64-bit integer. 1 << 40 does not fit into 32 bits, so a shortened argument would show.
  int n = acutPrintf(L"\n%s: %d %.2f %I64d %c", L"后浇带", 42, 2.5, static_cast<long long>(1) << 40, L'好');
  auto prints = texts(TranscriptKind::Print);
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0], L"\n后浇带: 42 2.50 1099511627776 好");
  EXPECT_EQ(n, static_cast<int>(prints[0].size()));
  EXPECT_EQ(acutPrintf(nullptr), 0);
  EXPECT_EQ(acutPrintf(L"%s", L""), 0);
  // The null format added no entry and the empty text added one, which with the first print makes
  // two.
  EXPECT_EQ(texts(TranscriptKind::Print).size(), 2u) << "an empty text is still a print";
}

TEST_F(DocManager, PointUtilities) {
  ads_point a = {0, 0, 0}, b = {3, 4, 12}, c;
  // The distance uses all three coordinates: 9 + 16 + 144 = 169, whose root is 13.
  EXPECT_DOUBLE_EQ(acutDistance(a, b), 13);
  ads_point d = {0, -1, 0};
  // Straight down is 3π/2 and not -π/2, so the angle is not given as a negative one.
  EXPECT_DOUBLE_EQ(acutAngle(a, d), 3 * M_PI / 2);
  // Two units at a right angle from (3,4) lead to (3,6), and z stays 12. The cosine of π/2 is not
  // exactly 0 in floating point, hence the tolerance for x and y.
  acutPolar(b, M_PI / 2, 2, c);
  EXPECT_NEAR(c[0], 3, 1e-12);
  EXPECT_NEAR(c[1], 6, 1e-12);
  EXPECT_DOUBLE_EQ(c[2], 12);
}

}  // namespace
