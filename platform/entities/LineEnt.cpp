/*
 * Keeps a strip along a centre polyline, derives its sides and outlines, and adds elevations at
 * the nodes for lines that carry them. Only the centre line, width and left width are stored;
 * RecomputeGeometry turns them into cached polylines, which the getters copy out. The setters
 * recompute by themselves, while UpdateFromDbImp, TransformFields and fileFields leave that to the
 * base class routines that call them. Node elevations live in the record owned by the base entity,
 * and the record's class decides whether they are a list, two end values or a single one.
 */
#include "entities/LineEnt.h"

#include <cmath>

#include "entities/BGOpr.h"
#include "entities/FieldArchive.h"
#include "entities/PolyTools.h"
#include "entities/TVOC.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcLineEnt, CKwAcEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcMultiLineEnt, CKwAcLineEnt)

using namespace tarvel::entities;

// Reads through to the owner at each call and keeps no copy, so it is usable only while the owning
// entity lives.
int KwOdPLine::GetPoly(AcDbPolyline& poly) const { return m_owner ? m_owner->GetPolyCent(poly) : 0; }

CKwAcLineEnt::CKwAcLineEnt(OdBGData* record) : CKwAcEntity(record) {}

CKwAcLineEnt::~CKwAcLineEnt() = default;

// The line is tested against the widths already stored, and write access is asked for last, so a
// refused line leaves the old one and its derived geometry in place.
int CKwAcLineEnt::SetPolyCent(const AcDbPolyline& cent) {
  if (cent.numVerts() < 2 || !hasFiniteStrip(cent, m_width, m_leftWidth) || !CanWrite()) return 0;
  copyNoWidth(cent, m_cent);
  RecomputeGeometry();
  return 1;
}

int CKwAcLineEnt::GetPolyCent(AcDbPolyline& cent) const {
  if (m_cent.numVerts() < 2) return 0;
  copyNoWidth(m_cent, cent);
  return 1;
}

int CKwAcLineEnt::setWidth(double width) {
  // Written as a negated comparison so that NaN is refused too; a plain test for width below zero
  // would let it through.
  if (!(width >= 0.0) || !std::isfinite(width) || !TakesWidths(width, m_leftWidth) || !CanWrite()) return 0;
  m_width = width;
  RecomputeGeometry();
  return 1;
}

double CKwAcLineEnt::GetWidth() const { return m_width; }

// Without a centre line there is nothing to measure and the widths pass; SetPolyCent then tests
// them against the line when it arrives.
bool CKwAcLineEnt::TakesWidths(double width, double leftWidth) const {
  return m_cent.numVerts() < 2 || hasFiniteStrip(m_cent, width, leftWidth);
}

// Negative values and values above the width are both valid. With width 200 and left width 300 the
// sides lie 300 and 100 to the left, so the whole strip is left of the line.
int CKwAcLineEnt::SetLeftWidth(double leftWidth) {
  if (!std::isfinite(leftWidth) || !TakesWidths(m_width, leftWidth) || !CanWrite()) return 0;
  m_leftWidth = leftWidth;
  RecomputeGeometry();
  return 1;
}

double CKwAcLineEnt::GetLeftWidth() const { return m_leftWidth; }

int CKwAcLineEnt::Reverse() {
  if (m_cent.numVerts() < 2 || !CanWrite()) return 0;
  AcDbPolyline back;
  reversed(m_cent, back);
  copyNoWidth(back, m_cent);
  // Called once the line already runs the other way, so that node values can be turned to match
  // the new vertex order.
  OnReversed();
  RecomputeGeometry();
  return 1;
}

int CKwAcLineEnt::HasArc() const { return hasArc(m_cent) ? 1 : 0; }

bool CKwAcLineEnt::isClosed() const { return m_cent.isClosed(); }

unsigned int CKwAcLineEnt::numVerts() const { return m_cent.numVerts(); }

double CKwAcLineEnt::GetLength() const { return m_cent.numVerts() < 2 ? 0.0 : m_cent.length(); }

void CKwAcLineEnt::RecomputeGeometry() {
  // All flags drop first, so when an offset fails the getters answer 0 rather than hand out a
  // polyline from the previous shape.
  m_hasLeft = m_hasRight = m_hasBound = m_hasInner = false;
  if (m_cent.numVerts() < 2) return;
  m_hasLeft = offsetLeft(m_cent, m_leftWidth, m_left);
  // Offsets count positive to the left. Width 300 with left width 100 gives -200, a side 200 to
  // the right of the line.
  m_hasRight = offsetLeft(m_cent, -(m_width - m_leftWidth), m_right);
  if (!m_cent.isClosed()) {
    // The outline of an open strip joins both sides, so it exists only when both offsets
    // succeeded.
    if (m_hasLeft && m_hasRight) {
      stripOutline(m_left, m_right, m_boundCache);
      m_hasBound = true;
    }
    return;
  }
  // The outer side of a counter-clockwise ring is its right side.
  bool ccw = isCounterClockwise(m_cent);
  // On a clockwise ring the roles swap and the left side is the outer one. The two loops are
  // judged separately, so a ring whose inner loop collapses still has its outer bound.
  const bool outerOk = ccw ? m_hasRight : m_hasLeft;
  const bool innerOk = ccw ? m_hasLeft : m_hasRight;
  if (outerOk) {
    copyNoWidth(ccw ? m_right : m_left, m_boundCache);
    m_boundCache.setClosed(true);
    m_hasBound = true;
  }
  if (innerOk) {
    copyNoWidth(ccw ? m_left : m_right, m_innerCache);
    m_innerCache.setClosed(true);
    m_hasInner = true;
  }
}

int CKwAcLineEnt::GetBound(AcDbPolyline& bound) const {
  if (!m_hasBound) return 0;
  copyNoWidth(m_boundCache, bound);
  return 1;
}

int CKwAcLineEnt::GetInnerBound(AcDbPolyline& bound) const {
  if (!m_hasInner) return 0;
  copyNoWidth(m_innerCache, bound);
  return 1;
}

int CKwAcLineEnt::GetLeftSide(AcDbPolyline& side) const {
  if (!m_hasLeft) return 0;
  copyNoWidth(m_left, side);
  return 1;
}

int CKwAcLineEnt::GetRightSide(AcDbPolyline& side) const {
  if (!m_hasRight) return 0;
  copyNoWidth(m_right, side);
  return 1;
}

namespace {
// The array is emptied even when there is nothing to report, so callers never see borders from an
// earlier call.
int bordersOf(const AcDbPolyline& p, bool valid, CArray<CGeBorder>& borders) {
  borders.RemoveAll();
  if (!valid || p.numVerts() < 2) return 0;
  const unsigned int n = p.numVerts();
  const unsigned int segs = p.numSegs();
  for (unsigned int i = 0; i < segs; ++i) {
    AcGePoint3d a, b;
    double bulge = 0.0;
    p.getPointAt(i, a);
    // The remainder closes the ring: with 4 vertices, segment 3 of a closed line runs from vertex
    // 3 back to vertex 0. An open line has only 3 segments and never wraps.
    p.getPointAt((i + 1) % n, b);
    p.getBulgeAt(i, bulge);
    borders.Add(CGeBorder(a, b, bulge));
  }
  return static_cast<int>(borders.GetSize());
}
}  // namespace

int CKwAcLineEnt::GetCentBorders(CArray<CGeBorder>& borders) const {
  return bordersOf(m_cent, m_cent.numVerts() >= 2, borders);
}

int CKwAcLineEnt::GetLeftBorders(CArray<CGeBorder>& borders) const { return bordersOf(m_left, m_hasLeft, borders); }

int CKwAcLineEnt::GetRightBorders(CArray<CGeBorder>& borders) const {
  return bordersOf(m_right, m_hasRight, borders);
}

// An open line answers with the side lying farther from the centre line, and a tie goes to the
// left. With width 200 and left width 50 the distances are 50 and 150, so the right side is
// returned.
int CKwAcLineEnt::GetMinPolyLine(AcDbPolyline& outline) const {
  if (m_cent.isClosed()) return GetInnerBound(outline);
  // An open edge: the side away from the edge.
  if (std::fabs(m_leftWidth) >= std::fabs(m_width - m_leftWidth)) return GetLeftSide(outline);
  return GetRightSide(outline);
}

int CKwAcLineEnt::IsCanDraw() const { return (m_cent.isClosed() && m_cent.numVerts() >= 3) ? 1 : 0; }

AcGePoint3d CKwAcLineEnt::TextPositionAt(double distance) const {
  AcGePoint3d mid;
  AcGeVector3d dir;
  if (!midPointAndDirection(m_cent, mid, dir)) return AcGePoint3d::kOrigin;
  // The vector is the line's direction turned a quarter to the left: direction (1, 0) gives (0,
  // 1). A positive distance therefore places the label left of the line and a negative one right
  // of it.
  return mid + AcGeVector3d(-dir.y, dir.x, 0.0) * distance;
}

// The move is done on a copy, so a failed transform leaves the centre line as it was.
Acad::ErrorStatus CKwAcLineEnt::TransformFields(const AcGeMatrix3d& xform) {
  AcDbPolyline moved;
  copyNoWidth(m_cent, moved);
  Acad::ErrorStatus es = moved.transformBy(xform);
  if (es != Acad::eOk) return es;
  copyNoWidth(moved, m_cent);
  return Acad::eOk;
}

// Draws from the cached loops, so it shows the state of the last RecomputeGeometry. The centre
// line is drawn even when no outline could be derived.
void CKwAcLineEnt::DrawShape(AcGiWorldDraw* wd) const {
  if (m_hasBound) wd->geometry().pline(m_boundCache);
  if (m_hasInner) wd->geometry().pline(m_innerCache);
  if (m_cent.numVerts() >= 2) wd->geometry().pline(m_cent);
}

// The outputs are written only on success, so the caller's values survive a failed lookup.
bool CKwAcLineEnt::ReadWidthsFromDb(double& leftWidth, double& width) const {
  double l = 0.0, w = 0.0;
  if (!TVOC::GetWidthFromDiagram(GetComId(), l, w)) return false;
  leftWidth = l;
  width = w;
  return true;
}

int CKwAcLineEnt::UpdateFromDbImp(int recompute) {
  CKwAcEntity::UpdateFromDbImp(recompute);
  double l = m_leftWidth, w = m_width;
  // Both widths are taken or neither, since the finite test holds for the pair. Refused or missing
  // widths are not a failure: the stored ones stay and the result is still 1.
  if (ReadWidthsFromDb(l, w) && w >= 0.0 && TakesWidths(w, l)) {
    m_leftWidth = l;
    m_width = w;
  }
  return 1;
}

void CKwAcLineEnt::fileFields(FieldArchive& ar) {
  CKwAcEntity::fileFields(ar);
  ar.marker(L"CKwAcLineEnt");
  AcDbPolyline cent;
  // When reading, the polyline starts empty so that nothing of the present centre line mixes with
  // the data from the stream.
  if (!ar.reading()) cent = m_cent;
  double width = m_width, left = m_leftWidth;
  ar.poly(cent);
  ar.real(40, width);
  ar.real(41, left);
  if (ar.reading() && ar.ok()) {
    copyNoWidth(cent, m_cent);
    m_width = width;
    m_leftWidth = left;
  }
}

// ---------------------------------------------------------------------------

CKwAcMultiLineEnt::CKwAcMultiLineEnt(OdBGData* record) : CKwAcLineEnt(record ? record : new OdBGLine_JD) {}

CKwAcMultiLineEnt::~CKwAcMultiLineEnt() = default;

int CKwAcMultiLineEnt::IsMirror() const { return m_mirror ? 1 : 0; }

int CKwAcMultiLineEnt::SetMirror(int mirror) {
  if (!CanWrite()) return 0;
  m_mirror = mirror != 0;
  return 1;
}

// A closed line counts vertex 0 twice, at its start and on the return: 4 vertices give 5 nodes
// when closed and 4 when open.
int CKwAcMultiLineEnt::NodeCount() const {
  const int n = static_cast<int>(numVerts());
  return isClosed() && n > 0 ? n + 1 : n;
}

namespace {
// Brings values to `count` entries, extending with the last value.
void fitTo(AcGeDoubleArray& values, int count, double fill) {
  while (values.length() > count) values.removeLast();
  // An empty list is filled with fill throughout. Otherwise the last entry repeats: 10, 12 brought
  // to 4 entries becomes 10, 12, 12, 12.
  double last = values.isEmpty() ? fill : values.last();
  while (values.length() < count) values.append(last);
}
}  // namespace

// Fills one value per node from whichever source applies: the component's default when the record
// holds no such elevation, a stored list, a run between two end values, or one value repeated.
// Asking does not change the record.
int CKwAcMultiLineEnt::NodeValues(bool bottom, AcGeDoubleArray& values) const {
  const int count = NodeCount();
  values.removeAll();
  const OdBGData* rec = GetBGData();
  const bool held = rec != nullptr && (bottom ? rec->HasDiBG() : rec->HasDingBG());
  if (!held) {
    const double def = KwFun::GetBGDefault(GetComId());
    for (int i = 0; i < count; ++i) values.append(def);
    return count;
  }
  // const is dropped only for the cast macro; the result is held as const again.
  if (const OdBGLine_JD* jd = DYNAMIC_DOWNCAST(OdBGLine_JD, const_cast<OdBGData*>(rec))) {
    if (bottom)
      jd->GetDiBGArr(values);
    else
      jd->GetDingBGArr(values);
    fitTo(values, count, 0.0);
    return count;
  }
  if (const OdBGLine* line = DYNAMIC_DOWNCAST(OdBGLine, const_cast<OdBGData*>(rec))) {
    // End values; the nodes between follow the length along the line.
    const double start = bottom ? line->GetStartDiBG() : line->GetStartDingBG();
    const double end = bottom ? line->GetEndDiBG() : line->GetEndDingBG();
    const double total = GetLength();
    for (int i = 0; i < count; ++i) {
      double run = 0.0;
      if (i > 0) m_cent.getDistAtParam(static_cast<double>(i), run);
      values.append(total > 0.0 ? start + (end - start) * (run / total) : start);
    }
    return count;
  }
  const double v = bottom ? rec->GetDiBG() : rec->GetDingBG();
  for (int i = 0; i < count; ++i) values.append(v);
  return count;
}

int CKwAcMultiLineEnt::GetNodeDiBGArr(AcGeDoubleArray& values) const { return NodeValues(true, values); }

int CKwAcMultiLineEnt::GetNodeDingBGArr(AcGeDoubleArray& values) const { return NodeValues(false, values); }

int CKwAcMultiLineEnt::SetNodeValues(bool bottom, const AcGeDoubleArray& valuesIn) {
  OdBGData* rec = GetBGData();
  if (rec == nullptr || numVerts() < 2) return 0;
  // Works on a copy because the return node may have to be appended.
  AcGeDoubleArray values = valuesIn;
  const int n = static_cast<int>(numVerts());
  // On a closed line of 4 vertices, 4 values become 5 by repeating the first; 5 values pass as
  // given, even when the last differs from the first.
  if (isClosed() && values.length() == n) values.append(values[0]);
  if (values.length() != NodeCount()) return 0;
  for (int i = 0; i < values.length(); ++i)
    if (!std::isfinite(values[i])) return 0;
  // Count and values are checked before this point, so a refused list changes neither the record
  // nor its mode.
  if (!CanWrite()) return 0;
  rec->SetBGMode(bottom ? OdBGData::kDiBG : OdBGData::kDingBG);
  if (OdBGLine_JD* jd = DYNAMIC_DOWNCAST(OdBGLine_JD, rec)) {
    if (bottom)
      jd->SetDiBGArr(values);
    else
      jd->SetDingBGArr(values);
  } else if (OdBGLine* line = DYNAMIC_DOWNCAST(OdBGLine, rec)) {
    // Such a record keeps only the two ends: 100, 130, 200 is stored as 100 and 200, and
    // NodeValues later answers the middle node by its distance along the line.
    if (bottom)
      line->SetDiBG(values.first(), values.last());
    else
      line->SetDingBG(values.first(), values.last());
  } else if (bottom) {
    // A record with a single value takes that of node 0, and the other nodes read the same value
    // back.
    rec->SetDiBG(values.first());
  } else {
    rec->SetDingBG(values.first());
  }
  return 1;
}

int CKwAcMultiLineEnt::SetNodeDiBGArr(const AcGeDoubleArray& values) { return SetNodeValues(true, values); }

int CKwAcMultiLineEnt::SetNodeDingBGArr(const AcGeDoubleArray& values) { return SetNodeValues(false, values); }

// Keeps each elevation at its own vertex after Reverse. A record that is neither a list nor a pair
// of ends has one value for the whole line, so nothing needs turning.
void CKwAcMultiLineEnt::OnReversed() {
  OdBGLine_JD* jd = DYNAMIC_DOWNCAST(OdBGLine_JD, GetBGData());
  if (jd != nullptr) {
    AcGeDoubleArray di, ding;
    jd->GetDiBGArr(di);
    jd->GetDingBGArr(ding);
    di.reverse();
    ding.reverse();
    // An empty list is skipped, so an elevation that was never given is not set by the reversal.
    if (!di.isEmpty()) jd->SetDiBGArr(di);
    if (!ding.isEmpty()) jd->SetDingBGArr(ding);
    return;
  }
  if (OdBGLine* line = DYNAMIC_DOWNCAST(OdBGLine, GetBGData())) {
    // Both ends are read before the single call that stores them swapped: 100 to 200 becomes 200
    // to 100.
    if (line->HasDiBG()) line->SetDiBG(line->GetEndDiBG(), line->GetStartDiBG());
    if (line->HasDingBG()) line->SetDingBG(line->GetEndDingBG(), line->GetStartDingBG());
  }
}

void CKwAcMultiLineEnt::fileFields(FieldArchive& ar) {
  // The strip's fields come first, and the mirror flag follows behind its own marker; reader and
  // writer depend on that order.
  CKwAcLineEnt::fileFields(ar);
  ar.marker(L"CKwAcMultiLineEnt");
  bool mirror = m_mirror;
  ar.boolean(292, mirror);
  if (ar.reading() && ar.ok()) m_mirror = mirror;
}
