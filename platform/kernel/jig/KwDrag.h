#pragma once
// Drags of drawn entities.
//
// DbObjDragGen_Rotate turns entities about a base point while the user
// answers "指定旋转角度:" ("@sample x,y" cursor samples turn a preview, the
// angle from the base point to the cursor): a typed angle (degrees,
// counter-clockwise) or a point (the angle from the base point to it) turns
// the entities by that angle. Results: RTNORM (5100) turned; RTNONE (5000)
// for Enter, nothing turned; RTCAN (-5002) cancelled, nothing turned; RTERROR
// (-5001) when an entity cannot be opened (erased, open elsewhere, on a
// locked layer): nothing is turned then, all of them or none.
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

class CKwDrag {
 public:
  static int DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& basePt,
                                 const CString& prompt = L"\n指定旋转角度:");
  // The angle the last successful rotation turned by (radians).
  static double LastAngle();
};
