#pragma once
// The preview entity class of area components, registered with the class
// dictionary at load. It has no geometry or drawing of its own yet.
#include "arx/db/AcDbEntity.h"

class CKwDbAreaComPreview : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwDbAreaComPreview);
  // Removes the class from the class dictionary (the module is being unloaded).
  static void rxUninit();
};
