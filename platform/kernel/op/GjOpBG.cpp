// The default elevation slots of the shape bases, on the kernel's CEntBG.
#include <cmath>

#include "kernel/bg/LineEntBG.h"
#include "kernel/check/ElevationRange.h"
#include "kernel/op/GjOp.h"
#include "kernel/vxpub/VxPubFun.h"

namespace {
// The side the project prescribes for the entity's component (1 bottom,
// else top), or the opposite side.
int sideOf(const CEntBG& data, bool other) {
  // The data must already be loaded from the entity, since its component id selects the mode. Only
  // the bottom mode is tested for, so every other value, including the initial 0, makes top the
  // main side and bottom the other.
  int mode = 0;
  double offset = 0.0;
  VxPubFun::GetBGModeFromComId(data.GetComId(), mode, offset);
  int main = mode == CEntBG::BGMODE_DI ? CEntBG::BGMODE_DI : CEntBG::BGMODE_DING;
  if (!other) return main;
  return main == CEntBG::BGMODE_DI ? CEntBG::BGMODE_DING : CEntBG::BGMODE_DI;
}

int readValues(CEntBG& data, const AcDbObjectId& id, bool other, AcArray<double>& values) {
  // Loading comes before sideOf, which reads the component id from data. Values are handed over
  // only when at least one was read, so dotGet can take values[0] without a check of its own.
  if (!data.GetDataFrom(id)) return 0;
  int flag = 0;
  AcArray<double> read;
  if (!data.GetBG(flag, read, sideOf(data, other)) || read.isEmpty()) return 0;
  values = read;
  return 1;
}

int writeValues(CEntBG& data, const AcDbObjectId& id, bool other, const AcArray<double>& values) {
  if (values.isEmpty() || !data.GetDataFrom(id)) return 0;
  // The flag follows the count, not the contents: one value gives 0, while two equal values still
  // give 1. SetBG changes the loaded data object, and SetData then stores it, so a refused SetBG
  // stores nothing.
  int flag = values.length() == 1 ? 0 : 1;
  if (!data.SetBG(flag, values, sideOf(data, other))) return 0;
  return data.SetData();
}

int allEqual(const AcGeDoubleArray& values) {
  // Each value is compared with the first, not with its neighbour, so a slow drift along the line
  // does not pass as level. Empty and one-value lists count as equal.
  for (int i = 1; i < values.length(); ++i)
    if (std::fabs(values[i] - values[0]) > 1e-6) return 0;
  return 1;
}

int dotGet(const AcDbObjectId& id, bool other, double& value) {
  // An entity holding several values answers with the first one.
  CEntBG data;
  AcArray<double> values;
  if (!readValues(data, id, other, values)) return 0;
  value = values[0];
  return 1;
}

int dotSet(const AcDbObjectId& id, bool other, double value) {
  CEntBG data;
  AcArray<double> values;
  values.append(value);
  return writeValues(data, id, other, values);
}

int lineGet(const AcDbObjectId& id, bool other, int& mode, AcGeDoubleArray& values) {
  CLineEntBG data;
  AcArray<double> read;
  if (!readValues(data, id, other, read)) return 0;
  values = read;
  // The mode is worked out from the values themselves, not from the flag that readValues received:
  // 3000, 3000 gives 0 and 3000, 3200 gives 1.
  mode = allEqual(values) ? 0 : 1;
  return 1;
}

int lineSet(const AcDbObjectId& id, bool other, const AcGeDoubleArray& values) {
  CLineEntBG data;
  return writeValues(data, id, other, values);
}
}  // namespace

int CGjOp::IsSameBG(const AcDbObjectId& id1, const AcDbObjectId& id2) {
  return tarvel_kernel::sameElevationRange(id1, id2) ? 1 : 0;
}

int CDotTypeOpBase::GetBG(const AcDbObjectId& id, double& value) { return dotGet(id, false, value); }
int CDotTypeOpBase::SetBG(const AcDbObjectId& id, double value) { return dotSet(id, false, value); }
int CDotTypeOpBase::GetBGOther(const AcDbObjectId& id, double& value) { return dotGet(id, true, value); }
int CDotTypeOpBase::SetBGOther(const AcDbObjectId& id, double value) { return dotSet(id, true, value); }

int CLineTypeOpBase::GetBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values) {
  return lineGet(id, false, mode, values);
}
int CLineTypeOpBase::SetBG(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values) {
  return lineSet(id, false, values);
}
int CLineTypeOpBase::GetBGOther(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values) {
  return lineGet(id, true, mode, values);
}
int CLineTypeOpBase::SetBGOther(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values) {
  return lineSet(id, true, values);
}

int CAreaTypeOpBase::GetBG(const AcDbObjectId& id, int& mode, AcGePoint3dArray& points) {
  CEntBG data;
  if (!data.GetDataFrom(id)) return 0;
  // The side is settled once, so all three points are measured on the same surface, bottom or top.
  bool bottom = sideOf(data, false) == CEntBG::BGMODE_DI;
  // Three points of the plan that span it: the outline's first vertex and
  // the corners of its box, else a unit frame at the origin.
  AcGePoint3d a(0, 0, 0), b(1000, 0, 0), c(0, 1000, 0);
  AcDbPolyline outline;
  if (VxPubFun::GetBound(id, outline) && outline.numVerts() > 0) {
    outline.getPointAt(0, a);
    AcDbExtents box;
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
      AcGePoint3d p;
      outline.getPointAt(i, p);
      box.addPoint(p);
    }
    // Only the size of the box is used, laid off from the first vertex. With that vertex at
    // (2000,0) and a box 6000 by 4000, b is (8000,0) and c is (2000,4000), so b and c may lie
    // outside the outline.
    double w = box.maxPoint().x - box.minPoint().x, h = box.maxPoint().y - box.minPoint().y;
    if (w > 1e-6 && h > 1e-6) {
      b = AcGePoint3d(a.x + w, a.y, 0.0);
      c = AcGePoint3d(a.x, a.y + h, 0.0);
    } else {
      // A box without width or height would make two of the points coincide, and they would no
      // longer fix a plane; a fixed step of 1000 keeps them apart.
      b = AcGePoint3d(a.x + 1000.0, a.y, 0.0);
      c = AcGePoint3d(a.x, a.y + 1000.0, 0.0);
    }
  }
  points.removeAll();
  for (const AcGePoint3d& p : {a, b, c}) {
    // The z of the outline is not used: each height is evaluated from the elevation data at that
    // plan position, so a sloped entity gives differing values.
    double z = bottom ? data.GetDiBGAt(p.x, p.y) : data.GetDingBGAt(p.x, p.y);
    points.append(AcGePoint3d(p.x, p.y, z));
  }
  mode = data.IsLean() ? 1 : 0;
  return 1;
}

int CAreaTypeOpBase::SetBG(const AcDbObjectId& id, int mode, const AcGePoint3dArray& points) {
  if (points.isEmpty()) return 0;
  CEntBG data;
  AcArray<double> values;
  // A single value makes writeValues pass flag 0, the form for one elevation throughout.
  values.append(points[0].z);
  return writeValues(data, id, false, values);
}
