#pragma once
// The input suites' fixture with the module's operation classes registered
// for every test and the message-box log empty at its start.
#include <gtest/gtest.h>

#include "kernel_input/InputTestSupport.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelOpBase.h"

namespace testsupport {

class OperationsTest : public inputtest::InputTest {
 protected:
  void SetUp() override {
    inputtest::InputTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::ui::clearMessageBoxLog();
    CreateTarvelOperations();
  }
  void TearDown() override {
    ReleaseTarvelOperations();
    inputtest::InputTest::TearDown();
  }
};

}  // namespace testsupport
