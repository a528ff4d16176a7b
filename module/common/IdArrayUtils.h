#pragma once
// Small utilities on id and integer lists. They keep the order of what stays.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"

// Removes from `ids` every element equal to any element of `toRemove`.
void RemoveIdsOf(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove);
// Removes every later repetition of a value; first occurrences stay in place.
void RemoveSameInts(AcArray<int>& values);
void RemoveSameIds(AcDbObjectIdArray& ids);
