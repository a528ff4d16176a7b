/*
 * Reads and writes elevations in the entity's own elevation record, for point, area and line
 * components. Writers take the mode the project prescribes, set it on the record and store the
 * value on that side; readers use the record's own mode and fall back to a default when the record
 * holds no value. Point and area functions share two templates, while the line functions choose by
 * record class between two end values and one value per node. Each function opens the entity by
 * its id, so callers must not hold it open for write.
 */
#include "operations/TarvelEntBG.h"

#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwCommon.h"

namespace {

const wchar_t* const kSourceFile = L"TarvelEntBG";

// Bit value 1 of an elevation mode: the value is the bottom elevation.
bool IsBottomMode(int mode) { return (mode & OdBGData::kDiBG) != 0; }

// The value a record holds for its own mode, when it holds one.
bool RecordValue(const OdBGData* record, double& value) {
  if (!record || record->IsDefault()) return false;
  // Bottom wins when a mode has both bits; a mode without the bottom bit reads the top.
  value = IsBottomMode(record->GetBGMode()) ? record->GetDiBG() : record->GetDingBG();
  return true;
}

// The single-value shapes: point components (whose record must be a point
// record) and area components (any record).
template <class Ent>
struct SingleValueShape;

template <>
struct SingleValueShape<CKwAcEntity> {
  // Needs a non-null record, which SetSingleValue checks first.
  static bool Accepts(const OdBGData* record) { return record->IsKindOf(OdBGDot::GetThisClass()); }
};

template <>
struct SingleValueShape<CKwAcAreaEnt> {
  static bool Accepts(const OdBGData*) { return true; }
};

template <class Ent>
int SetSingleValue(const AcDbObjectId& id, double value) {
  TKwAcDbOpenAcTion<Ent> guard;
  Ent* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
  // The mode comes from the project and not from the record, so a write can move the value to the
  // other side.
  short mode = static_cast<short>(ent->GetBGModeProject());
  OdBGData* record = ent->GetBGData();
  if (!record || !SingleValueShape<Ent>::Accepts(record)) return 0;
  // Set only after the record has been accepted, so a refused entity keeps its mode.
  record->SetBGMode(mode);
  if (IsBottomMode(mode))
    record->SetDiBG(value);
  else
    record->SetDingBG(value);
  return 1;
}

template <class Ent>
int GetSingleValue(const AcDbObjectId& id, double& value) {
  int comId = -1;
  {
    TKwAcDbOpenAcTion<Ent> guard;
    Ent* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) == 0) {
      comId = ent->GetComId();
      if (RecordValue(ent->GetBGData(), value)) return 1;
    } else {
      // The caller gets a usable number here as well, the default for component id -1, but with
      // answer 0.
      value = KwFun::GetBGDefault(-1);
      return 0;
    }
  }
  // The component id was copied out of the block, so the default is looked up after the entity's
  // guard has ended.
  value = KwFun::GetBGDefault(comId);
  return 1;
}

}  // namespace

double GetEntBG(const AcDbObjectId& id) {
  {
    TKwAcDbOpenAcTion<CKwAcEntity> guard;
    CKwAcEntity* ent = nullptr;
    double own = 0.0;
    // `own` is used only when the open and the lookup both succeed. An entity that does not open
    // gives its default, so the result alone does not show a failure.
    if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) == 0 && BGOpr::GetBGUnDefault(ent, own))
      return own;
  }
  return BGOpr::GetBGDefault(id);
}

int SetEntBG(const AcDbObjectId& id, double value) {
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
  BGOpr::SetBG(ent, value);
  return 1;
}

int IsEntBGDefault(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* ent = nullptr;
  // An entity that does not open counts as standing at its default, in line with GetEntBG, which
  // answers with the default for it too.
  if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 1;
  const OdBGData* record = ent->GetBGData();
  return !record || record->IsDefault() ? 1 : 0;
}

int ResetEntBGMode(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
  OdBGData* record = ent->GetBGData();
  if (!record) return 0;
  record->Reset(OdBGData::kBothBG);
  return 1;
}

int SetDotEntBG(const AcDbObjectId& id, double value) { return SetSingleValue<CKwAcEntity>(id, value); }

int GetDotEntBG(const AcDbObjectId& id, double& value) { return GetSingleValue<CKwAcEntity>(id, value); }

int SetAreaEntBG(const AcDbObjectId& id, double value) { return SetSingleValue<CKwAcAreaEnt>(id, value); }

int GetAreaEntBG(const AcDbObjectId& id, double& value) { return GetSingleValue<CKwAcAreaEnt>(id, value); }

int SetLineEntBG(const AcDbObjectId& id, const AcArray<double>& values) {
  TKwAcDbOpenAcTion<CKwAcMultiLineEnt> guard;
  CKwAcMultiLineEnt* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
  short mode = static_cast<short>(ent->GetBGModeProject());
  OdBGData* record = ent->GetBGData();
  if (!record) return 0;
  bool bottom = IsBottomMode(mode);
  // Values {1.0, 1.5, 2.0} store start 1.0 and end 2.0; the middle one is not kept. A list of
  // fewer than two values does not enter this branch.
  if (OdBGLine* ends = DYNAMIC_DOWNCAST(OdBGLine, record); ends && values.length() >= 2) {
    // One value per vertex: the ends are the first and the last.
    double start = values.first(), end = values.last();
    ends->SetBGMode(mode);
    if (bottom)
      ends->SetDiBG(start, end);
    else
      ends->SetDingBG(start, end);
    return 1;
  }
  // The count must match exactly: four vertices take four values. The mode is set inside the
  // branches, so a refused list leaves the record as it was.
  if (OdBGLine_JD* nodes = DYNAMIC_DOWNCAST(OdBGLine_JD, record);
      nodes && values.length() == static_cast<int>(ent->numVerts())) {
    nodes->SetBGMode(mode);
    if (bottom)
      nodes->SetDiBGArr(values);
    else
      nodes->SetDingBGArr(values);
    return 1;
  }
  return 0;
}

int GetLineEntBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values) {
  // Cleared before the open, so a failed call leaves an empty list and sloped 0, never the
  // caller's old values.
  values.setLogicalLength(0);
  sloped = 0;
  TKwAcDbOpenAcTion<CKwAcMultiLineEnt> guard;
  CKwAcMultiLineEnt* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  int comId = ent->GetComId();
  int vertexCount = static_cast<int>(ent->numVerts());
  if (const OdBGData* record = ent->GetBGData()) {
    short mode = record->GetBGMode();
    // Taken before the default test, so `sloped` reflects the record even when the values returned
    // are defaults.
    sloped = record->IsLean() ? 1 : 0;
    // Compared for equality, unlike IsBottomMode: a mode with both bits names no single side and
    // ends at the default below.
    bool bottom = mode == OdBGData::kDiBG, top = mode == OdBGData::kDingBG;
    if ((bottom || top) && !record->IsDefault()) {
      if (const OdBGLine* ends = DYNAMIC_DOWNCAST(OdBGLine, record)) {
        // This shape gives two values whatever the number of vertices; the other paths give one
        // per vertex.
        values.append(bottom ? ends->GetStartDiBG() : ends->GetStartDingBG());
        values.append(bottom ? ends->GetEndDiBG() : ends->GetEndDingBG());
        return 1;
      }
      if (const OdBGLine_JD* nodes = DYNAMIC_DOWNCAST(OdBGLine_JD, record)) {
        if (bottom)
          nodes->GetDiBGArr(values);
        else
          nodes->GetDingBGArr(values);
        // The stored array need not match the present vertices: {1, 2} on four vertices becomes
        // {1, 2, 2, 2}, and a longer one is cut.
        ResizeFill(values, vertexCount, 0.0);
        return 1;
      }
    }
  }
  double fallback = KwFun::GetBGDefault(comId);
  for (int i = 0; i < vertexCount; ++i) values.append(fallback);
  return 1;
}

int IsAllEqual(const AcArray<double>& values) {
  if (values.isEmpty()) return 0;
  // Each value is compared with the first and not with its neighbour, so small differences cannot
  // add up along the list.
  for (int i = 1; i < values.length(); ++i)
    if (kwcommon::CompareDbl(values[0], values[i]) != 0) return 0;
  return 1;
}

void ResizeFill(AcArray<double>& values, int count, double fill) {
  if (count < 0) count = 0;
  if (values.length() > count) {
    values.setLogicalLength(count);
    return;
  }
  // `fill` matters only for an empty list: growing {5} to three gives {5, 5, 5}, while an empty
  // list with fill 0 gives three zeros.
  double last = values.isEmpty() ? fill : values.last();
  while (values.length() < count) values.append(last);
}

// Mode 0 shows the elevation as stored: 0.5 with offset 10 gives 0.5 in mode 0 and 10.5 in any
// other mode.
double ShownBG(double elevation, int mode, double offset) { return mode != 0 ? elevation + offset : elevation; }
