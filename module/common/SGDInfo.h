#pragma once
// One calculation item of a component type in a construction-segment
// assignment: filled by the zone-assignment dialog, read by the component
// logic. The choice is handed over as a map from component type to an array
// of the type's items (chosen or not); whoever made the arrays frees them.
#include <map>

#include "mfc/afx.h"

struct SGDInfo {
  int comType = 0;   // component type of the project's type list
  int parmId = 0;    // calculation item id; parmId / 100 is the component type
  CString itemName;  // name of the calculation item
  int chosen = 0;    // 1: the item goes to the segment
};

using SGDInfoMap = std::map<int, CArray<SGDInfo>*>;
