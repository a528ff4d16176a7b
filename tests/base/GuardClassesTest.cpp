// The crash guard of command callbacks and the open action.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/BaseTestSupport.h"
#include "base/cls/KwTryCatch.h"
#include "base/open/KwAcDbOpenAction.h"

namespace {

int g_rescues = 0;
void countingRescue() { ++g_rescues; }
void failingRescue() {
  ++g_rescues;
  throw std::runtime_error("disk full");
}

std::exception_ptr thrown(int kind) {
  try {
    if (kind == 0) throw std::runtime_error("bad outline");
    if (kind == 1) throw 42;
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

TEST(TryCatch, ExceptFunRunsTheRescueReportsAndEndsTheException) {
  struct Case {
    const char* what;
    std::exception_ptr exception;
    CKWTryCatch::RescueAction rescue;
    int rescues;
    const wchar_t* report;
    bool saveFailed;
  };
  const Case cases[] = {
      {"standard exception", thrown(0), &countingRescue, 1, L"命令执行中发生异常（bad outline）", false},
      {"anything else", thrown(1), &countingRescue, 1, L"命令执行中发生异常（未知异常）", false},
      {"no rescue", thrown(0), nullptr, 0, L"命令执行中发生异常（bad outline）", false},
      {"the rescue fails too", thrown(0), &failingRescue, 1, L"命令执行中发生异常（bad outline）", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tarvel::transcript().clear();
    g_rescues = 0;
    int handled = CKWTryCatch::Instance()->HandledCount();
    EXPECT_EQ(CKWTryCatch::Instance()->ExceptFun(c.exception, c.rescue), EXCEPTION_EXECUTE_HANDLER);
    EXPECT_EQ(g_rescues, c.rescues);
    EXPECT_EQ(CKWTryCatch::Instance()->HandledCount(), handled + 1);
    EXPECT_TRUE(tarvel::transcript().contains(c.report));
    EXPECT_EQ(tarvel::transcript().contains(L"保存当前图形失败。"), c.saveFailed);
  }
}

class OpenActionTest : public basetest::BaseTest {};

TEST_F(OpenActionTest, HoldsOneObjectAndClosesItOnScopeExit) {
  AcDbObjectId a = line(0, 0, 1, 0), b = line(0, 1, 1, 1);
  {
    CKwAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    ASSERT_EQ(action.OpenObject(obj, a, AcDb::kForWrite, false, L"OpenActionTest", __LINE__), 0);
    EXPECT_EQ(action.Held(), obj);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(action.OpenEntity(ent, b, AcDb::kForRead, false, L"OpenActionTest", __LINE__), 0);
    EXPECT_EQ(db->numOpenObjects(), 1) << "opening again closed the first";
    AcDbObject* other = nullptr;
    ASSERT_EQ(acdbOpenObject(other, a, AcDb::kForWrite), Acad::eOk);
    other->close();
  }
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(OpenActionTest, FailuresKeepTheCallerAndHoldNothing) {
  AcDbObjectId erased = line(0, 0, 1, 0);
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
  }
  AcDbObjectId busy = line(0, 1, 1, 1);
  AcDbEntity* holder = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(holder, busy, AcDb::kForWrite), Acad::eOk);
  struct Case {
    const char* what;
    AcDbObjectId id;
    bool entity;
    int status;
  };
  const Case cases[] = {
      {"null id", AcDbObjectId(), false, Acad::eNullObjectId},
      {"erased", erased, false, Acad::eWasErased},
      {"open for write elsewhere", busy, false, Acad::eWasOpenForWrite},
      {"no entity", db->layerZero(), true, Acad::eNotAnEntity},
  };
  int line = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CKwAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    AcDbEntity* ent = nullptr;
    int status = c.entity ? action.OpenEntity(ent, c.id, AcDb::kForRead, false, L"Caller", ++line)
                          : action.OpenObject(obj, c.id, AcDb::kForRead, false, L"Caller", ++line);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(ent, nullptr);
    EXPECT_EQ(action.Held(), nullptr);
    EXPECT_EQ(CKwAcDbOpenAction::LastFailure().file, CString(L"Caller"));
    EXPECT_EQ(CKwAcDbOpenAction::LastFailure().line, line);
    EXPECT_EQ(CKwAcDbOpenAction::LastFailure().status, c.status);
  }
  holder->close();
}

}  // namespace
