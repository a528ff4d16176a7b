/*
 * Gives the default answer for each slot of CGjOp, so a kind derived from it overrides just what
 * differs. Slots that touch entity data go through withOpen or transform, which pair the open with
 * a close. Several defaults call other slots, so overriding one changes the rest: IsOwnEnt decides
 * the outcome of GetComId, SetComId, CheckMainId and ValideOperateImp, and the list forms of
 * moving and updating call their one-id forms. Since the default IsOwnEnt answers 0, those
 * ownership-based slots refuse every id until a kind overrides it.
 */
#include "kernel/op/GjOp.h"

#include <unordered_set>

#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGeMatrix.h"
#include "arx/ge/AcGePlane.h"
#include "base/arxbase/KwFunEnt.h"
#include "entities/KwAcEntity.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"

// The second argument must name the CObject-derived base, because IsKindOf climbs this chain. The
// three CCus classes also inherit CGjPlOPBase, which is no CObject and therefore has no place
// here.
IMPLEMENT_DYNAMIC(CGjOp, CObject)
IMPLEMENT_DYNAMIC(CDotTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CLineTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CAreaTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CCusDotTypeOpBase, CDotTypeOpBase)
IMPLEMENT_DYNAMIC(CCusLinetypeOpBase, CLineTypeOpBase)
IMPLEMENT_DYNAMIC(CCusAreatypeOpBase, CAreaTypeOpBase)

CGjOp::~CGjOp() = default;

namespace {
// Runs `fn` on the entity opened for `mode`; false when it does not open.
template <class T, class Fn>
bool withOpen(const AcDbObjectId& id, AcDb::OpenMode mode, Fn fn) {
  // The result tells only whether the entity opened. What fn found or achieved has to leave
  // through a variable the lambda captures by reference, and fn must leave the closing to this
  // helper.
  T* ent = nullptr;
  if (acdbOpenObject(ent, id, mode) != Acad::eOk) return false;
  fn(ent);
  ent->close();
  return true;
}

// Closes the entity before looking at the status, so a refused transformation does not leave it
// open for write. Not opening and refusing both give 0.
int transform(const AcDbObjectId& id, const AcGeMatrix3d& m) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk) return 0;
  Acad::ErrorStatus es = ent->transformBy(m);
  ent->close();
  return es == Acad::eOk ? 1 : 0;
}
}  // namespace

// --- Identity ------------------------------------------------------------------

int CGjOp::GetComId(const AcDbObjectId& id, int& comId) {
  // Ownership is asked before opening, since the open below expects a CKwAcEntity. The id goes
  // through a local, so comId keeps the caller's value on every path that answers 0.
  if (!IsOwnEnt(id)) return 0;
  int found = -1;
  if (!withOpen<CKwAcEntity>(id, AcDb::kForRead, [&](CKwAcEntity* e) { found = e->GetComId(); })) return 0;
  comId = found;
  return 1;
}

int CGjOp::SetComId(const AcDbObjectId& id, int comId) {
  if (!IsOwnEnt(id)) return 0;
  // Two things can fail here: the open, seen in withOpen's result, and the entity turning the id
  // down, seen in taken.
  int taken = 0;
  if (!withOpen<CKwAcEntity>(id, AcDb::kForWrite, [&](CKwAcEntity* e) { taken = e->SetComId(comId); })) return 0;
  return taken ? 1 : 0;
}

int CGjOp::IsOwnEnt(const AcDbObjectId& id) { return 0; }
// Calls the virtual IsOwnEnt, so a kind made of one entity needs no override of its own here.
int CGjOp::CheckMainId(const AcDbObjectId& id) { return IsOwnEnt(id); }
int CGjOp::GetSubId(const AcDbObjectId& id, AcDbObjectIdArray& subIds) { return 0; }
int CGjOp::IsOwnComType(int comtype) { return 0; }

int CGjOp::IsCustomEntity(const AcDbObjectId& id) {
  // The id is checked before its class is asked for. Ownership plays no part: an entity of another
  // kind also answers 1 if its class derives from CKwAcEntity.
  if (id.isNull() || !id.isValid() || id.isErased()) return 0;
  const AcRxClass* cls = id.objectClass();
  return cls != nullptr && cls->isDerivedFrom(CKwAcEntity::desc()) ? 1 : 0;
}

int CGjOp::GetEntFilter(resbuf*& filter) {
  // Cleared even though the answer is 0, so the caller is not left holding an old pointer it might
  // release a second time.
  filter = nullptr;
  return 0;
}

int CGjOp::GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  return VxPubFun::GetBound(id, points, bulges);
}

// --- Elevations and updates -------------------------------------------------------

int CGjOp::UpdateByGjFlex(const AcDbObjectId& id) { return 0; }
int CGjOp::SetUseDefaultBG(const AcDbObjectId& id) { return VxPubFun::SetBGToDefault(id); }

int CGjOp::GetDefaultHeight(const AcDbObjectId& id, double& value) {
  // Two lookups in a row, entity to component id and component id to elevation. The result is held
  // in v until both succeed, so value is untouched on failure.
  int comId = -1;
  if (!VxPubFun::GetComIdFromObjId(id, comId)) return 0;
  double v = 0.0;
  if (!CProjectGdtz::GetDefaultBG(comId, v)) return 0;
  value = v;
  return 1;
}

int CGjOp::UpdateXDataToEnt(const AcDbObjectId& id) { return UpdateXDataToEntImp(id); }

int CGjOp::UpDateByComIdImp(const AcDbObjectId& id, int comId) {
  // The id must be set first, because the update then works from the component the entity now
  // carries. A 0 can also come from the second step, in which case the new id stays on the entity.
  if (!SetComId(id, comId)) return 0;
  return UpDateFromDbImp(id, 1);
}

// --- Creation and lists ----------------------------------------------------------------

int CGjOp::CreateEntImp(int comId, AcDbObjectId& newId) { return 0; }

int CGjOp::UniqueArrImp(AcDbObjectIdArray& ids) {
  // insert().second is true only the first time an id is seen, which keeps the original order: A,
  // null, B, A becomes A, B. The result is built aside and assigned at the end, so the loop
  // indexes an unchanged array.
  std::unordered_set<AcDbObjectId> seen;
  AcDbObjectIdArray kept;
  for (int i = 0; i < ids.length(); ++i)
    if (!ids[i].isNull() && seen.insert(ids[i]).second) kept.append(ids[i]);
  ids = kept;
  return 1;
}

int CGjOp::EraseImp(const AcDbObjectIdArray& ids) { return KwFun::ent::Erase(ids, true); }
int CGjOp::CreateComImpForMulte(int comId, AcDbObjectIdArray& newIds) { return 0; }
int CGjOp::CreateComImp(int comId, AcDbObjectId& newId) { return 0; }
int CGjOp::GetVariantFromEntImp(const AcDbObjectId& id, CPropVariants& values) { return 0; }
// Answers 1 rather than 0, so a kind with nothing to do after the copy does not look like a
// failure.
int CGjOp::AfterCopyFloorImp(const AcDbObjectIdArray& ids) { return 1; }

int CGjOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int recompute) {
  // A failure does not stop the loop: the remaining ids are still updated, and the 0 only says
  // that at least one was not.
  int all = 1;
  for (int i = 0; i < ids.length(); ++i)
    if (!UpDateFromDbImp(ids[i], recompute)) all = 0;
  return all;
}

int CGjOp::UpDateFromDbImp(const AcDbObjectId& id, int recompute) {
  // Stays 0 when the entity does not open, which is why withOpen's own result need not be looked
  // at.
  int done = 0;
  withOpen<CKwAcEntity>(id, AcDb::kForWrite, [&](CKwAcEntity* e) { done = e->UpdateFromDb(1); });
  return done ? 1 : 0;
}

int CGjOp::UpDateGeoFromRelativeImp(const AcDbObjectId& id) { return 0; }

int CGjOp::ValideOperateImp(const AcDbObjectIdArray& in, AcDbObjectIdArray& valid) {
  int any = 0;
  for (int i = 0; i < in.length(); ++i) {
    // IsOwnEnt comes last, so a kind's override is asked only about ids that are non-null, valid
    // and not erased. Earlier contents of valid are kept and repeated ids are not filtered; any
    // reflects this call alone.
    if (in[i].isNull() || !in[i].isValid() || in[i].isErased() || !IsOwnEnt(in[i])) continue;
    valid.append(in[i]);
    any = 1;
  }
  return any;
}

// --- Texts ------------------------------------------------------------------------------

int CGjOp::GetTipInfoImp(const AcDbObjectId& id, CString& s1, CString& s2, CString& s3, CString& s4) { return 0; }
int CGjOp::GetSizeInfoImp(const AcDbObjectId& id, CString& text) { return 0; }

int CGjOp::GetGjNameByComId(const AcDbObjectId& id, int comId, int nameOnly, CString& name) {
  // A type of -1 marks a component without a row, and is tested first so that name stays unchanged
  // in that case.
  if (CVxComponentManager::Instance()->GetComType(comId) == -1) return 0;
  name = CVxComponentManager::Instance()->GetComName(comId);
  return 1;
}

int CGjOp::CopyFormatImp(const AcDbObjectIdArray& targets, AcDbObjectId source) { return 0; }

// --- Geometry edits ------------------------------------------------------------------------

int CGjOp::GetClickEdgeImp(const AcDbObjectId& id, const AcGePoint3d& pt, int& edgeIndex) {
  AcDbPolyline outline;
  if (!VxPubFun::GetBound(id, outline) || outline.numSegs() == 0) return 0;
  AcGePoint3d onCurve;
  double param = 0.0;
  // The click is put at the outline's elevation first. Going through the closest point matters
  // because getParamAtPoint needs a point that lies on the curve.
  if (outline.getClosestPointTo(AcGePoint3d(pt.x, pt.y, outline.elevation()), onCurve) != Acad::eOk ||
      outline.getParamAtPoint(onCurve, param) != Acad::eOk)
    return 0;
  // The whole part of a polyline parameter is the segment index: 2.7 lies on edge 2. The far end
  // of an open outline with 2 segments has parameter 2, which the next line brings back to edge 1.
  int index = static_cast<int>(param);
  if (index >= static_cast<int>(outline.numSegs())) index = static_cast<int>(outline.numSegs()) - 1;
  edgeIndex = index < 0 ? 0 : index;
  return 1;
}

int CGjOp::MoveEntImp(const AcDbObjectIdArray& ids, const AcGeVector3d& offset) {
  // There is no rollback: entities moved before or after a failing one stay moved.
  int all = 1;
  for (int i = 0; i < ids.length(); ++i)
    if (!MoveEntImp(ids[i], offset)) all = 0;
  return all;
}

int CGjOp::MoveEntImp(const AcDbObjectId& id, const AcGeVector3d& offset) {
  return transform(id, AcGeMatrix3d::translation(offset));
}

int CGjOp::MirrorEntImp(const AcDbObjectId& id, const AcGePoint3d& p1, const AcGePoint3d& p2) {
  // The height difference is dropped, so the mirror plane stands vertical on the line. For (0,0)
  // to (10,0) the normal is (0,10), made (0,1) below, and y changes sign. The length test keeps a
  // zero vector from being normalised.
  AcGeVector3d along(p2.x - p1.x, p2.y - p1.y, 0.0);
  if (along.length() < 1e-9) return 0;
  AcGeVector3d normal(-along.y, along.x, 0.0);
  return transform(id, AcGeMatrix3d::mirroring(AcGePlane(p1, normal.normal())));
}

void CGjOp::UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) {}
int CGjOp::GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached) { return 0; }
int CGjOp::GetVariantImp(const AcDbObjectId& id, CPropVariants& values) { return 0; }
int CGjOp::CloneImp(const AcDbObjectId& id, AcDbObjectId& newId) { return KwFun::ent::Copy(id, newId); }
int CGjOp::HighLightImp(const AcDbObjectId& id) { return KwFun::ent::HighLight(id); }
int CGjOp::UnHighLightImp(const AcDbObjectId& id) { return KwFun::ent::UnHighLight(id); }

int CGjOp::IsSameRealizeType(const AcDbObjectId& id1, const AcDbObjectId& id2) {
  // Compares class descriptors by identity, so a class and one derived from it count as different.
  // Two invalid ids both give null, which the null test turns into 0 instead of a match.
  const AcRxClass* a = id1.isValid() ? id1.objectClass() : nullptr;
  const AcRxClass* b = id2.isValid() ? id2.objectClass() : nullptr;
  return a != nullptr && a == b ? 1 : 0;
}

int CGjOp::UpDataForName(const AcDbObjectId& id) {
  int comId = -1;
  // The short circuit matters: comId is looked up only after the first call has filled it. The
  // name is fetched before the entity is opened, which keeps the write open short.
  if (!VxPubFun::GetComIdFromObjId(id, comId) || CVxComponentManager::Instance()->GetComType(comId) == -1) return 0;
  CString name = CVxComponentManager::Instance()->GetComName(comId);
  return withOpen<CKwAcEntity>(id, AcDb::kForWrite, [&](CKwAcEntity* e) { e->SetName(name); }) ? 1 : 0;
}

int CGjOp::DoSbtgImp(const AcDbObjectIdArray& ids) { return 0; }
int CGjOp::UpdateXDataToEntImp(const AcDbObjectId& id) { return 1; }
int CGjOp::NeedZoomForHightLight() { return 0; }
