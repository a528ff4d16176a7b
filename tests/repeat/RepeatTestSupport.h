#pragma once
// Shared set-up of the duplicate and overlap tests: the module's operations
// registered, line components with their node elevations, area components on
// outlines, all made straight through the entity library.
#include <gtest/gtest.h>

#include <vector>

#include "base/arxbase/KwFunEnt.h"
#include "core/CoreTestSupport.h"
#include "operations/TarvelOpBase.h"

namespace repeattest {

using coretest::Shape;
using enttest::poly;
using enttest::V;

class RepeatTest : public coretest::CoreTest {
 protected:
  void SetUp() override {
    coretest::CoreTest::SetUp();
    CreateTarvelOperations();
  }
  void TearDown() override {
    ReleaseTarvelOperations();
    coretest::CoreTest::TearDown();
  }

  // A line component of class T and component type `comType` along `cent`,
  // `width` wide (left width half of it); with `top` set, every node's top
  // elevation is that value, with `bottom` set, every node's bottom.
  template <class T>
  AcDbObjectId lineCom(short comType, const AcDbPolyline& cent, double width, const double* top = nullptr,
                       const double* bottom = nullptr) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetComId(comOfType(comType)));
    EXPECT_TRUE(ent->SetPolyCent(cent));
    ent->setWidth(width);
    ent->SetLeftWidth(width / 2.0);
    if (top || bottom) {
      AcGeDoubleArray values;
      for (int i = 0; i < ent->NodeCount(); ++i) values.append(top ? *top : *bottom);
      EXPECT_TRUE(top ? ent->SetNodeDingBGArr(values) : ent->SetNodeDiBGArr(values));
    }
    return append(ent);
  }
  template <class T>
  AcDbObjectId lineComTop(short comType, const AcDbPolyline& cent, double width, double top) {
    return lineCom<T>(comType, cent, width, &top);
  }
  template <class T>
  AcDbObjectId lineComBottom(short comType, const AcDbPolyline& cent, double width, double bottom) {
    return lineCom<T>(comType, cent, width, nullptr, &bottom);
  }

  // An area component of class T on `outline`.
  template <class T>
  AcDbObjectId areaCom(short comType, const AcDbPolyline& outline) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetComId(comOfType(comType)));
    EXPECT_TRUE(ent->SetBound(outline));
    return append(ent);
  }

  static AcDbPolyline segment(double x0, double y0, double x1, double y1) {
    return poly({{x0, y0, 0}, {x1, y1, 0}});
  }

  bool erased(const AcDbObjectId& id) { return !KwFun::ent::GetObjectValid(id); }

  static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list) {
    AcDbObjectIdArray a;
    for (const auto& id : list) a.append(id);
    return a;
  }
};

}  // namespace repeattest
