#pragma once
// The preview entity class of projecting components, registered with the
// class dictionary at load. It has no geometry or drawing of its own yet.
#include "arx/db/AcDbEntity.h"

class CKwDbOuterComPreview : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwDbOuterComPreview);
  // Removes the class from the class dictionary (the module is being unloaded).
  static void rxUninit();
};
