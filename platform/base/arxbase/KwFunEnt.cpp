#include "base/arxbase/KwFunEnt.h"

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"

namespace KwFun {
namespace ent {

int Erase(const AcDbObjectId& id, bool erase) {
  if (!id.isValid()) return 0;
  if (id.isErased() == erase) return 1;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite, true) != Acad::eOk) return 0;
  Acad::ErrorStatus es = object->erase(erase);
  object->close();
  return es == Acad::eOk ? 1 : 0;
}

int Erase(const AcDbObjectIdArray& ids, bool erase) {
  int all = 1;
  for (int i = 0; i < ids.length(); ++i) {
    if (ids[i].isNull()) continue;
    if (!Erase(ids[i], erase)) all = 0;
  }
  return all;
}

int Copy(const AcDbObjectId& id, AcDbObjectId& copyId) {
  AcDbEntity* source = nullptr;
  if (acdbOpenAcDbEntity(source, id, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectId ownerId = source->ownerId();
  AcDbEntity* copy = AcDbEntity::cast(source->clone());
  source->close();
  if (!copy) return 0;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, ownerId, AcDb::kForWrite) != Acad::eOk) {
    delete copy;
    return 0;
  }
  AcDbObjectId newId;
  Acad::ErrorStatus es = block->appendAcDbEntity(newId, copy);
  block->close();
  if (es != Acad::eOk) {
    delete copy;
    return 0;
  }
  copy->close();
  copyId = newId;
  return 1;
}

bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls) {
  if (!cls || !id.isValid() || id.isErased()) return false;
  AcRxClass* own = id.objectClass();
  return own && own->isDerivedFrom(cls);
}

bool IsLine(const AcDbObjectId& id) { return IsKindOf(id, AcDbLine::desc()); }
bool IsArc(const AcDbObjectId& id) { return IsKindOf(id, AcDbArc::desc()); }

namespace {
int setHighlight(const AcDbObjectId& id, bool on) {
  AcDbEntity* entity = nullptr;
  // Taking a highlight off is allowed on an erased entity too.
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead, !on) != Acad::eOk) return 0;
  Acad::ErrorStatus es = on ? entity->highlight() : entity->unhighlight();
  entity->close();
  return es == Acad::eOk ? 1 : 0;
}
}  // namespace

int HighLight(const AcDbObjectId& id) { return setHighlight(id, true); }
int UnHighLight(const AcDbObjectId& id) { return setHighlight(id, false); }

bool IsHighLighted(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead, true) != Acad::eOk) return false;
  bool on = entity->isHighlighted();
  entity->close();
  return on;
}

int RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove) {
  int removed = 0;
  for (int i = ids.length() - 1; i >= 0; --i) {
    if (toRemove.contains(ids[i])) {
      ids.removeAt(i);
      ++removed;
    }
  }
  return removed;
}

int MoveSamePoints(AcGePoint3dArray& points, double tol) {
  AcGePoint3dArray kept;
  for (int i = 0; i < points.length(); ++i)
    if (!Contain(kept, points[i], tol)) kept.append(points[i]);
  int removed = points.length() - kept.length();
  points = kept;
  return removed;
}

bool Contain(const AcGePoint3dArray& points, const AcGePoint3d& point, double tol) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].distanceTo(point) <= tol) return true;
  return false;
}

bool GetObjectValid(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

AcDbDatabase* GetDbFromId(const AcDbObjectId& id) { return id.isValid() ? id.database() : nullptr; }

}  // namespace ent
}  // namespace KwFun
