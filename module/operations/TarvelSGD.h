#pragma once
// Construction segments (施工段) as the other components see them: the segment
// category of a component and the construction order of segment entities.
//
// The category is the component attribute "SGDLB", one of the project's segment
// categories. The order is an int that each CKwAcSGD carries, counted from 0;
// renumbering gives a segment its index among all segments of its drawing, in
// the order the logic kernel lists them (the drawing's order).
//
// Every function opens what it needs itself and closes it before it returns;
// nothing is reported.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/afx.h"

// Every construction-segment component of the project (type 818, all floors):
// ids and names in id order. Both arrays are emptied first. The int is not read.
void GetSGDComList(int unused, CUIntArray& comIds, CStringArray& names);
// The component's segment category as stored (empty when it has none).
CString GetSGDCategory(int comId);

// The segment's order; 0 when it cannot be opened (or is not a segment).
int GetSGDOrder(const AcDbObjectId& id);
// Writes the order; nothing when the segment cannot be opened for write.
void SetSGDOrder(const AcDbObjectId& id, int order);

// Each valid segment of `ids` takes its index among all segments of the
// drawing of the first valid id. Ids that are erased, null or not segments
// (not in that list) are skipped.
void RenumberSGDs(const AcArray<AcDbObjectId>& ids);
// The same for one segment.
void RenumberSGD(const AcDbObjectId& id);
