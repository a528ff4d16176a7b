#pragma once
// The logic kernel's elevation functions of entities. They join the entity
// library's BGOpr functions (GetBGUnDefault, SetBG, GetBGDefault) in the same
// namespace; include this header for all of them.
//
// - GetDingBG(id, refMode) / GetDiBG(id, refMode): the entity's top / bottom
//   (of its first node for a line entity) as CEntBG reads it; refMode 0 as it
//   is, 1 relative to the component's default elevation. An entity without an
//   elevation answers its component's default elevation (0 without one).
// - GetEntBG(id): a new CEntBG of the entity (a CLineEntBG for a line
//   entity), or null for an entity without an elevation record. The caller
//   deletes it.
// - GetLineEntBG(id): a new CLineEntBG of a line entity, or null. The caller
//   deletes it.
// - FollowBG(id, mode, refId, refMode, origin, offset): the entity's
//   elevations of `mode` (1 bottom, 2 top) are set from the reference
//   entity's bottom (refMode 1) or top (refMode 2) under each of its nodes (a
//   line entity) or under a point inside its outline (any other entity), on
//   the reference's top plane when that slopes: value = the reference's
//   elevation there - origin.z + offset. 1 when written; 0 (nothing changed)
//   for a bad mode, an entity or reference without an elevation, or an entity
//   that cannot be opened for write.
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "entities/BGOpr.h"
#include "kernel/bg/EntBG.h"
#include "kernel/bg/LineEntBG.h"

namespace BGOpr {

double GetDingBG(const AcDbObjectId& id, int refMode = 0);
double GetDiBG(const AcDbObjectId& id, int refMode = 0);
CEntBG* GetEntBG(const AcDbObjectId& id);
CLineEntBG* GetLineEntBG(const AcDbObjectId& id);
int FollowBG(const AcDbObjectId& id, int mode, const AcDbObjectId& refId, int refMode, const AcGePoint3d& origin,
             double offset);

}  // namespace BGOpr
