#pragma once
// The component kinds of the entity library in one table: class, kind code
// (TVOC::TVOCType), the component types the class stands for, and its shape.
// TVOC, the filters, SetComId and the tests read it from here.
#include <vector>

#include "arx/rx/AcRx.h"

namespace tarvel::entities {

enum class Shape { kArea, kMultiLine, kDot, kDotPoly };

struct ComponentKind {
  int kind;                  // TVOC::TVOCType
  AcRxClass* (*desc)();      // the entity class's descriptor
  std::vector<int> comTypes; // the component types it takes
  Shape shape;
  const wchar_t* name;       // what the component is
};

// The 22 component kinds, in kind-code order.
const std::vector<ComponentKind>& componentKinds();
// The row of a kind code, or null (0, 20 and unknown codes).
const ComponentKind* findKind(int kind);
// The row of a class (exactly that class), or null.
const ComponentKind* findKindOfClass(const AcRxClass* cls);
// The row of a component type, or null.
const ComponentKind* findKindOfComType(int comType);

}  // namespace tarvel::entities
