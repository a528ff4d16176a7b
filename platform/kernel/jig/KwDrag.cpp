#include "kernel/jig/KwDrag.h"

#include <memory>
#include <vector>

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/ed/AcEdJig.h"

namespace {

double g_lastAngle = 0.0;

// A transient entity that draws copies of the dragged entities.
class DragGroup : public AcDbEntity {
 public:
  std::vector<std::unique_ptr<AcDbEntity>> members;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    for (auto& m : members) wd->geometry().draw(m.get());
    return Adesk::kTrue;
  }
};

class RotateJig : public AcEdJig {
 public:
  RotateJig(std::vector<std::unique_ptr<AcDbEntity>> originals, const AcGePoint3d& base)
      : m_originals(std::move(originals)), m_base(base) {}

  DragStatus sampler() override {
    double a = 0.0;
    DragStatus st = acquireAngle(a, m_base);
    if (st != kNormal) return st;
    if (m_hasAngle && a == m_angle && !lastWasPick()) return kNoChange;
    m_angle = a;
    m_hasAngle = true;
    return kNormal;
  }

  Adesk::Boolean update() override {
    m_group.members.clear();
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(m_angle, AcGeVector3d::kZAxis, m_base);
    for (auto& o : m_originals) {
      std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(o->clone()));
      if (copy && copy->transformBy(turn) == Acad::eOk) m_group.members.push_back(std::move(copy));
    }
    return Adesk::kTrue;
  }

  AcDbEntity* entity() const override { return const_cast<DragGroup*>(&m_group); }
  double angle() const { return m_angle; }

 private:
  std::vector<std::unique_ptr<AcDbEntity>> m_originals;
  AcGePoint3d m_base;
  double m_angle = 0.0;
  bool m_hasAngle = false;
  DragGroup m_group;
};

}  // namespace

double CKwDrag::LastAngle() { return g_lastAngle; }

int CKwDrag::DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& basePt, const CString& prompt) {
  // Copies for the preview; an entity that cannot be read ends the drag before it starts.
  AcDbObjectIdArray unique;
  for (const AcDbObjectId& id : ids)
    if (unique.find(id) < 0) unique.append(id);
  std::vector<std::unique_ptr<AcDbEntity>> originals;
  for (const AcDbObjectId& id : unique) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    AcDbEntity* copy = AcDbEntity::cast(ent->clone());
    ent->close();
    if (!copy) return RTERROR;
    originals.emplace_back(copy);
  }
  RotateJig jig(std::move(originals), basePt);
  jig.setDispPrompt(L"%ls", static_cast<LPCTSTR>(prompt));
  AcEdJig::DragStatus st = jig.drag();
  if (st == AcEdJig::kCancel) return RTCAN;
  if (st == AcEdJig::kNull) return RTNONE;
  if (st != AcEdJig::kNormal) return RTERROR;

  // All of them or none: every entity is opened for write before any turns.
  std::vector<AcDbEntity*> open;
  for (const AcDbObjectId& id : unique) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk) {
      for (AcDbEntity* e : open) e->close();
      acutPrintf(L"\n对象不能旋转。");
      return RTERROR;
    }
    open.push_back(ent);
  }
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(jig.angle(), AcGeVector3d::kZAxis, basePt);
  // A transform an entity refuses is found on a copy first, so nothing is half turned.
  for (AcDbEntity* e : open) {
    std::unique_ptr<AcDbEntity> probe(AcDbEntity::cast(e->clone()));
    if (!probe || probe->transformBy(turn) != Acad::eOk) {
      for (AcDbEntity* x : open) x->close();
      acutPrintf(L"\n对象不能旋转。");
      return RTERROR;
    }
  }
  for (AcDbEntity* e : open) {
    e->transformBy(turn);
    e->close();
  }
  g_lastAngle = jig.angle();
  return RTNORM;
}
