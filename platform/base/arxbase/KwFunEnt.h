#pragma once
// Entity utilities of the ARX base library: erase, copy, class tests,
// highlighting, id lists and point lists.
//
// Contract:
// - Results are 1 (or true) on success and 0 (false) otherwise; a failure
//   changes nothing and prints nothing.
// - Erase(id, true) erases, Erase(id, false) restores an erased object; an
//   object already in the asked state answers 1 without being opened. An
//   object open elsewhere, on a locked layer or with an invalid id answers 0.
//   The list form does every id (null ids are skipped) and answers 1 when all
//   of them ended in the asked state.
// - Copy puts a copy of an entity (geometry, properties and extended data; not
//   its extension dictionary) at the end of the same block and answers its id.
// - Class tests read the class of the object behind the id without opening it
//   (so they also answer for an object that is open for write elsewhere); an
//   erased object, a null or a stale id is of no class.
// - HighLight / UnHighLight open the entity for read and set its highlight;
//   UnHighLight reaches an erased entity too.
// - RemoveObjIdArray removes from the first list every id of the second; the
//   others keep their order. MoveSamePoints keeps the first of every group of
//   points that lie within `tol` of a kept point. Both answer how many they
//   removed.
// - Contain answers whether a point lies within `tol` of one of the points.
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGeArrays.h"

namespace KwFun {
namespace ent {

int Erase(const AcDbObjectId& id, bool erase = true);
int Erase(const AcDbObjectIdArray& ids, bool erase = true);
int Copy(const AcDbObjectId& id, AcDbObjectId& copyId);

bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls);
bool IsLine(const AcDbObjectId& id);
bool IsArc(const AcDbObjectId& id);

int HighLight(const AcDbObjectId& id);
int UnHighLight(const AcDbObjectId& id);
// Whether the entity is highlighted now (0 when it cannot be read).
bool IsHighLighted(const AcDbObjectId& id);

int RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove);
int MoveSamePoints(AcGePoint3dArray& points, double tol);
bool Contain(const AcGePoint3dArray& points, const AcGePoint3d& point, double tol = 1e-6);

// Non-null, of a live database, and not erased.
bool GetObjectValid(const AcDbObjectId& id);
// The database the id belongs to, null for a null or stale id.
AcDbDatabase* GetDbFromId(const AcDbObjectId& id);

}  // namespace ent
}  // namespace KwFun
