#pragma once
// The column module's exports.
//
// Drawings of earlier versions kept the bottom elevation of a projecting
// component, which the column module placed, in the component's extended data
// under the application "KWPOLEDIBG": one real item (1040), the elevation in
// millimetres.
#include "arx/db/AcDbObjectId.h"

namespace KwPole {

inline constexpr const wchar_t* kOldDibgApp = L"KWPOLEDIBG";

// Reads that old elevation: `found` 1 and `value` the elevation when the
// entity carries it, else `found` 0 and `value` unchanged. 1 when the entity
// could be read, 0 otherwise.
int GetDibgForPoleOld(const AcDbObjectId& id, double& value, int& found);
// Writes it (what old drawings hold; for tests and conversions). 1 when written.
int SetDibgForPoleOld(const AcDbObjectId& id, double value);

}  // namespace KwPole
