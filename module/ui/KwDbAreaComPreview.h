#pragma once
// Preview entity drawn while a ring or elliptic-ring area component is dragged.
#include "arx/db/AcDbEntity.h"

class CKwDbAreaComPreview : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwDbAreaComPreview);
  // Removes the class from the class dictionary (the module is being unloaded).
  static void rxUninit();
};
