/*
 * Moves elevation values between component entities, their records and the project data. Reading
 * takes two steps: GetBGUnDefault reports a value only when the record holds one, and a return of
 * 0 leaves the project default from GetBGDefault to stand in. SetBG picks bottom or top by the
 * same mode rule that GetRefBG reads by, so a finite value written is the one read back. GetPoly
 * reduces component entities, polylines and circles to one outline form.
 */
#include "entities/BGOpr.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "entities/KwAcEntity.h"
#include "entities/LineEnt.h"
#include "entities/PolyTools.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"
#include "project/ProjectVar.h"

namespace BGOpr {

int GetBGUnDefault(const CKwAcEntity* ent, double& value) {
  if (ent == nullptr) return 0;
  const OdBGData* rec = ent->GetBGData();
  if (rec == nullptr || rec->IsDefault()) return 0;
  value = rec->GetRefBG();
  return 1;
}

int SetBG(CKwAcEntity* ent, double value) {
  if (ent == nullptr || ent->GetBGData() == nullptr) return 0;
  if (ent->assertWriteEnabled() != Acad::eOk) return 0;
  OdBGData* rec = ent->GetBGData();
  short mode = static_cast<short>(ent->GetBGModeProject());
  // A project mode of 0 keeps the record's own mode; if that is 0 too, the value goes to the top.
  if (mode == 0) mode = rec->GetBGMode();
  rec->SetBGMode(mode);
  if (mode & OdBGData::kDiBG) {
    rec->SetDiBG(value);
  } else {
    rec->SetDingBG(value);
  }
  // A line record set from one value holds it at every node.
  if (OdBGLine_JD* jd = DYNAMIC_DOWNCAST(OdBGLine_JD, rec)) {
    // SetDiBG and SetDingBG fill only the nodes already held, or a single one in an empty record,
    // so the array is rebuilt here with NodeCount() values.
    if (const CKwAcMultiLineEnt* line = CKwAcMultiLineEnt::cast(ent)) {
      AcGeDoubleArray values;
      for (int i = 0; i < line->NodeCount(); ++i) values.append(value);
      if (!values.isEmpty()) {
        if (mode & OdBGData::kDiBG)
          jd->SetDiBGArr(values);
        else
          jd->SetDingBGArr(values);
      }
    }
  }
  return 1;
}

double GetBGDefault(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcEntity::desc()) != Acad::eOk)
    return KwFun::GetBGDefault(-1);
  int comId = static_cast<CKwAcEntity*>(obj)->GetComId();
  obj->close();
  return KwFun::GetBGDefault(comId);
}

}  // namespace BGOpr

namespace KwFun {

double GetBGDefault(int comId) {
  if (comId < 0) return 0.0;
  return CProjectGdtz::GetDefaultBG(comId);
}

double GetInsert2DefaultBG(int comId, int mode) {
  if (mode & 1) return 0.0;
  if (comId < 0) return 0.0;
  // The first name whose text parses wins, even with 0. A thickness of 120 returns -120, which
  // takes a top of 3000 down to a bottom of 2880.
  for (LPCTSTR name : CComParmsSet_ParmName::Thickness) {
    CString text;
    double v = 0.0;
    if (CComponentsContainer::GetComAttribute(comId, name, text) && tarvel::entities::parseNumber(text, v))
      return -v;
  }
  return 0.0;
}

int GetPoly(const AcDbObjectId& id, AcDbPolyline& poly) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  int result = 0;
  if (const CKwAcEntity* kw = CKwAcEntity::cast(ent)) {
    // GetBound fills a local, so a failure leaves poly as it was.
    AcDbPolyline bound;
    if (kw->GetBound(bound)) {
      poly = bound;
      result = 1;
    }
  } else if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    AcDbPolyline copy;
    tarvel::entities::copyNoWidth(*pl, copy);
    poly = copy;
    result = 1;
  } else if (const AcDbCircle* c = AcDbCircle::cast(ent)) {
    AcDbPolyline copy;
    tarvel::entities::circlePoly(AcGePoint2d(c->center().x, c->center().y), c->radius(), copy);
    copy.setElevation(c->center().z);
    poly = copy;
    result = 1;
  }
  ent->close();
  return result;
}

}  // namespace KwFun
