// What the host relies on in the input queue: the count of waiting events
// and a clear in the middle of a script.
#include <gtest/gtest.h>

#include "mfc/io/HostIO.h"

namespace {

TEST(InputQueueForTheHost, SizeCountsWaitingEventsOnly) {
  tarvel::InputQueue q;
  q.pushScript(L"A\nB\nC\n", L"s");
  EXPECT_EQ(q.size(), 3u);
  q.pop();
  EXPECT_EQ(q.size(), 2u) << "a taken event no longer counts";
  EXPECT_FALSE(q.hasRefill());
  q.setRefill([] { return false; });
  EXPECT_TRUE(q.hasRefill());
}

TEST(InputQueueForTheHost, ClearInTheMiddleLosesNothingPushedAfter) {
  tarvel::InputQueue q;
  q.pushScript(L"A\nB\nC\n", L"s");
  q.pop();
  q.clear();
  EXPECT_EQ(q.size(), 0u);
  q.pushText(L"D");
  ASSERT_EQ(q.size(), 1u);
  auto e = q.pop();
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->text, L"D");
}

}  // namespace
