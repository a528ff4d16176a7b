#pragma once
// Preview entity drawn while a projecting component is dragged.
#include "arx/db/AcDbEntity.h"

class CKwDbOuterComPreview : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwDbOuterComPreview);
  // Removes the class from the class dictionary (the module is being unloaded).
  static void rxUninit();
};
