#pragma once
// Shared set-up of the dialog tests: a clean queue and transcript, test
// templates registered under the host's instance, and a check that no window
// outlives a test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/dialogs/afxwin.h"

namespace dlgtest {

using tarvel::InputEvent;
using tarvel::TranscriptKind;
namespace rc = tarvel::ui::rc;

inline tarvel::InputQueue& queue() { return tarvel::inputQueue(); }

// Pushes script lines (one answer a line) onto the queue.
inline void script(const std::wstring& text) {
  std::vector<std::wstring> errors;
  queue().pushScript(text, L"test", &errors);
  for (auto& e : errors) ADD_FAILURE() << tarvel::toUtf8(e);
}

inline std::vector<std::wstring> dialogEntries() { return tarvel::transcript().textsOf(TranscriptKind::Dialog); }
inline std::vector<std::wstring> boxEntries() { return tarvel::transcript().textsOf(TranscriptKind::MessageBox); }
inline bool transcriptHas(const std::wstring& part) { return tarvel::transcript().contains(part); }

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queue().clear();
    tarvel::transcript().clear();
    tarvel::ui::clearMessageBoxLog();
    windowsBefore_ = tarvel::ui::windowCount();
  }
  void TearDown() override {
    queue().clear();
    for (int t : tokens_) tarvel::ui::unregisterResourceBundle(t);
    EXPECT_EQ(tarvel::ui::windowCount(), windowsBefore_) << "a window outlived the test";
  }
  // Registers templates for this test only.
  void addTemplates(std::vector<tarvel::ui::DlgTemplate> dialogs) {
    auto b = std::make_shared<tarvel::ui::ResourceBundle>();
    b->name = L"test";
    b->dialogs = std::move(dialogs);
    EXPECT_TRUE(b->validate().empty());
    tokens_.push_back(tarvel::ui::registerResourceBundle(tarvel::hostInstance(), b));
  }
  std::vector<int> tokens_;
  size_t windowsBefore_ = 0;
};

inline tarvel::ui::DlgTemplate dialogTemplate(UINT id, const std::wstring& caption, int cx, int cy,
                                              std::vector<tarvel::ui::DlgItemTemplate> items,
                                              DWORD extraStyle = 0) {
  tarvel::ui::DlgTemplate t;
  t.id = id;
  t.caption = caption;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | extraStyle;
  t.cx = cx;
  t.cy = cy;
  t.pointSize = 9;
  t.faceName = L"宋体";
  t.items = std::move(items);
  return t;
}

}  // namespace dlgtest
