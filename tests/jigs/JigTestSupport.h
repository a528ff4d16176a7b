#pragma once
// Shared set-up of the drag suites: an in-memory project, a fresh working
// drawing, an empty input queue and transcript; the drags are driven through
// the queue as a command drives them and read back from what they drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/ed/AcEdJig.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"
#include "mfc/io/HostIO.h"
#include "support/DrawingTest.h"

namespace jigtest {

class JigTest : public testsupport::ProjectInputTest {
 protected:
  void SetUp() override {
    testsupport::ProjectInputTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::inputQueue().setRefill(nullptr);
  }

  static void queue(const std::wstring& script) {
    std::vector<std::wstring> errors;
    tarvel::inputQueue().pushScript(script, L"test", &errors);
    ASSERT_TRUE(errors.empty()) << tarvel::toUtf8(errors.front());
  }
  // Empties the queue and the transcript between the cases of a table.
  static void fresh() {
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
  }
  static size_t count(const std::wstring& part) { return tarvel::transcript().count(part); }
  static bool said(const std::wstring& part) { return tarvel::transcript().contains(part); }
  static std::vector<std::wstring> texts(tarvel::TranscriptKind kind) { return tarvel::transcript().textsOf(kind); }
  static size_t leftInQueue() { return tarvel::inputQueue().size(); }

  AcDbObjectId append(AcDbEntity* ent) { return testsupport::appendClosed(db, ent); }
  static int comOfType(short type) { return testsupport::comOfType(type); }
};

}  // namespace jigtest
