#pragma once
// Shared set-up of the host suites: every test starts with an empty input
// queue and transcript and leaves no application loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/rx/AcRxDynamicLinker.h"
#include "mfc/io/HostIO.h"

namespace hosttest {

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    acrxDynamicLinker->unloadAllModules();
    reset();
  }
  static void reset() {
    tarvel::inputQueue().clear();
    tarvel::inputQueue().setRefill(nullptr);
    tarvel::transcript().clear();
  }
  // Queues script lines (one answer a line).
  static void queue(const std::wstring& script) {
    std::vector<std::wstring> errors;
    tarvel::inputQueue().pushScript(script, L"test", &errors);
    ASSERT_TRUE(errors.empty()) << tarvel::toUtf8(errors.front());
  }
  static std::vector<std::wstring> texts(tarvel::TranscriptKind kind) { return tarvel::transcript().textsOf(kind); }
  static size_t count(const std::wstring& part) { return tarvel::transcript().count(part); }
  // Index of the first entry holding `part`, or -1.
  static int indexOf(const std::wstring& part) {
    auto& e = tarvel::transcript().entries();
    for (size_t i = 0; i < e.size(); ++i)
      if (e[i].text.find(part) != std::wstring::npos) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace hosttest
