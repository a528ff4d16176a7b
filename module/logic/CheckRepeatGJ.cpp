#include "logic/CheckRepeatGJ.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "arx/db/AcDbExtents.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "base/projarx/KWGeoOpr.h"
#include "common/GenCommandTarvel.h"
#include "common/ModuleSingleton.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "logic/RepeatShared.h"

namespace {

const wchar_t* const kSourceFile = L"CheckRepeatGJ";
const wchar_t* const kOverlapText = L"构件位置重叠";

// The report's types in its order, and whether the line-shaped report has
// them too.
constexpr std::pair<int, int> kTypes[] = {
    {42, 0}, {44, 1}, {43, 1}, {47, 1}, {41, 0}, {40, 1}, {38, 0}, {37, 1}, {39, 0},
    {36, 0}, {35, 0}, {34, 1}, {33, 0}, {48, 0}, {52, 0}, {51, 0}, {50, 1}, {49, 0},
};

// Tolerances of the tests.
constexpr double kStraightBulge = 1e-8;  // a smaller bulge is a straight segment
constexpr double kShrink = 10.0;      // the second area is taken this far inward
constexpr double kCoverTol = 1e-6;    // CGeArea::IsCover
constexpr double kParallelTol = 0.001;
constexpr double kOnTol = 1.0;        // a border or an end on a border
constexpr double kEndTol = 10.0;      // an end this close to an end meets it end to end
constexpr double kRangeTol = 10.0;    // elevation ranges must overlap by more than this
constexpr double kLevelTol = 1.0;     // a range this close to holding a thinner one holds it
// How far apart two extents may be and their entities still meet: above
// every tolerance of the tests, so no pair that can overlap is left out.
constexpr double kReach = 2.0;
// Box tests ahead of the exact ones are loosened by this.
constexpr double kBoxSlack = 1e-3;

// --- Area and point components ------------------------------------------------------

// One entity as the area test sees it: its outline read once, the rest made
// when a pair first needs it.
struct AreaShape {
  AcDbObjectId id;
  bool valid = false;
  AcDbPolyline boundary;  // as the first of a pair
  AcDbExtents boundaryExt;
  const CGeArea& BoundaryArea() {
    if (!boundaryArea) boundaryArea.emplace(boundary);
    return *boundaryArea;
  }
  // As the second: 10 inward; a boundary too narrow for that is tested as it is.
  const AcDbPolyline& Shrunk() {
    if (!shrunk) {
      shrunk.emplace();
      if (!CKWGeoOpr::MoveSimplePoly_Spec(boundary, -kShrink, *shrunk)) *shrunk = boundary;
      if (!tarvel_logic::OutlineExtents(*shrunk, shrunkExt)) shrunkExt = boundaryExt;
    }
    return *shrunk;
  }
  const AcDbExtents& ShrunkExt() {
    Shrunk();
    return shrunkExt;
  }
  const CGeArea& ShrunkArea() {
    if (!shrunkArea) shrunkArea.emplace(Shrunk());
    return *shrunkArea;
  }
  // The cover exception, read when first needed.
  std::optional<bool> closedLine;
  std::optional<CGeArea> inner;

 private:
  std::optional<CGeArea> boundaryArea, shrunkArea;
  std::optional<AcDbPolyline> shrunk;
  AcDbExtents shrunkExt;
};

bool ReadAreaShape(CGjOp* op, const AcDbObjectId& id, AreaShape& shape) {
  shape.id = id;
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  if (!op->GetBoundary(id, points, bulges) || points.length() < 2) return false;
  // Two vertices enclose something only with an arc between them (a disc, a
  // half disc); two joined by straight lines enclose nothing.
  if (points.length() == 2 &&
      std::none_of(bulges.begin(), bulges.end(), [](double b) { return std::fabs(b) > kStraightBulge; }))
    return false;
  if (!KwPoly::ResetPlPtAndBugle(shape.boundary, points, bulges)) return false;
  shape.boundary.setClosed(true);
  if (!tarvel_logic::OutlineExtents(shape.boundary, shape.boundaryExt)) return false;
  shape.valid = true;
  return true;
}

// --- Line components ---------------------------------------------------------------

// The elevation range of a line component: lowest bottom and highest top,
// (0, 0) when it could not be read.
struct Heights {
  double lo = 0.0, hi = 0.0;
  bool read = false;
};

struct LineShape {
  AcDbObjectId id;
  CArray<CGeBorder> borders;
  AcDbExtents ext;
  bool hasExt = false;
  std::optional<Heights> range;  // read when first needed
};

void ReadLineShape(const AcDbObjectId& id, LineShape& shape) {
  shape.id = id;
  KwFun::GetBorderFrom(id, shape.borders);
  shape.hasExt = tarvel_logic::BordersExtents(shape.borders, shape.ext);
}

// Whether border a of the first is marked by border b of the second.
bool MarksBorder(const CGeBorder& a, const CGeBorder& b) {
  if (a.IsParallelTo(b, kParallelTol, kOnTol) != 1) return false;
  if (a.IsBorderOn(b, kOnTol) || b.IsBorderOn(a, kOnTol)) return true;
  AcGePoint3d end;
  if (a.IsPtOn(b.GetPointBegin(), kOnTol))
    end = b.GetPointBegin();
  else if (a.IsPtOn(b.GetPointEnd(), kOnTol))
    end = b.GetPointEnd();
  else
    return false;
  // Meeting end to end is no overlap of this pair.
  return tarvel_logic::PlanDistance(end, a.GetPointBegin()) >= kEndTol &&
         tarvel_logic::PlanDistance(end, a.GetPointEnd()) >= kEndTol;
}

// --- Spatial index -----------------------------------------------------------------

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, int>;

Box BoxOf(const AcDbExtents& ext, double grow) {
  return Box(Point(ext.minPoint().x - grow, ext.minPoint().y - grow),
             Point(ext.maxPoint().x + grow, ext.maxPoint().y + grow));
}

// For each index i with an extent, the later indices whose extents come within
// kReach of it, ascending: every pair (i, j) that can overlap, in report order.
template <class Visit>
void ForCandidatePairs(const std::vector<std::optional<AcDbExtents>>& extents, Visit&& visit) {
  std::vector<Entry> entries;
  entries.reserve(extents.size());
  for (size_t i = 0; i < extents.size(); ++i)
    if (extents[i]) entries.emplace_back(BoxOf(*extents[i], kReach / 2.0), static_cast<int>(i));
  const bgi::rtree<Entry, bgi::quadratic<16>> tree(entries.begin(), entries.end());
  std::vector<Entry> hits;
  std::vector<int> later;
  for (const Entry& e : entries) {
    hits.clear();
    tree.query(bgi::intersects(e.first), std::back_inserter(hits));
    later.clear();
    for (const Entry& h : hits)
      if (h.second > e.second) later.push_back(h.second);
    std::sort(later.begin(), later.end());
    for (int j : later) visit(e.second, j);
  }
}

// Whether the heights of two line components meet: their elevation ranges
// overlap by more than kRangeTol. A component no taller than that (a
// post-cast strip has no height of its own, only its top) can overlap nothing
// by so much; it meets the other where its whole height lies in the other's
// range, so two strips at one level meet and strips at two levels do not.
// A range that could not be read counts only by the overlap.
bool HeightsMeet(const Heights& a, const Heights& b) {
  if (CGeLineOpr::IsRangeInsect(a.lo, a.hi, b.lo, b.hi, 0, kRangeTol)) return true;
  if (!a.read || !b.read) return false;
  const double thinner = std::min(a.hi - a.lo, b.hi - b.lo);
  if (thinner > kRangeTol) return false;
  const double overlap = std::min(a.hi, b.hi) - std::max(a.lo, b.lo);
  return overlap >= thinner - kLevelTol;
}

bool IsAreaOp(CGjOp* op) {
  return op->IsKindOf(RUNTIME_CLASS(CAreaTypeOpBase)) || op->IsKindOf(RUNTIME_CLASS(CDotTypeOpBase));
}
bool IsLineOp(CGjOp* op) { return op->IsKindOf(RUNTIME_CLASS(CLineTypeOpBase)); }

void AddReport(std::vector<VxPubFun::ErrorInfo>& report, const AcDbObjectId& a, const AcDbObjectId& b) {
  AcDbObjectIdArray pair;
  pair.append(a);
  pair.append(b);
  report.emplace_back(CString(kOverlapText), pair);
}

// The pair tests on shapes read once, shared by the single-pair members and
// the report.
class CCheckRepeatGJPairs {
 public:
  CCheckRepeatGJPairs(CCheckRepeatGJ& owner, CGjOp* op) : owner_(owner), op_(op) {}

  int AreaPair(AreaShape& first, AreaShape& second) {
    if (!first.valid || !second.valid) return 0;
    const AcDbExtents& pExt = first.boundaryExt;
    const AcDbExtents& qExt = second.ShrunkExt();
    if (!tarvel_logic::ExtentsMeet(pExt, qExt, kReach)) return 0;
    if (tarvel_logic::ExtentsHold(pExt, qExt, kBoxSlack) && first.BoundaryArea().IsCover(second.ShrunkArea(), kCoverTol) == 1)
      return CoverRepeat(first, second.ShrunkArea());
    if (tarvel_logic::ExtentsHold(qExt, pExt, kBoxSlack) && second.ShrunkArea().IsCover(first.BoundaryArea(), kCoverTol) == 1)
      return CoverRepeat(second, first.BoundaryArea());
    AcGePoint3dArray points;
    if (second.Shrunk().intersectWith(&first.boundary, AcDb::kOnBothOperands, points) != Acad::eOk) return 0;
    return points.isEmpty() ? 0 : 1;
  }

  int LinePair(LineShape& first, LineShape& second) {
    for (int i = 0; i < first.borders.GetSize(); ++i) {
      bool marked = false;
      for (int j = 0; j < second.borders.GetSize() && !marked; ++j)
        marked = MarksBorder(first.borders[i], second.borders[j]);
      if (!marked) continue;
      if (HeightsMeet(Range(first), Range(second))) return 1;
    }
    return 0;
  }

 private:
  int CoverRepeat(AreaShape& covering, const CGeArea& covered) {
    if (!covering.closedLine) covering.closedLine = owner_.IsClosedLineEnt(covering.id) == 1;
    if (!*covering.closedLine) return 1;
    if (!covering.inner) {
      AcDbPolyline inner;
      CGeArea area;
      if (owner_.GetLineEntInnerPoly(covering.id, inner)) area.ResignFrom(inner);
      covering.inner = area;
    }
    return covering.inner->IsCover(covered, kCoverTol) == 1 ? 0 : 1;
  }

  const Heights& Range(LineShape& shape) {
    if (!shape.range) {
      Heights h;
      h.read = owner_.GetLineBGRange(op_, shape.id, h.lo, h.hi) == 1;
      shape.range = h;
    }
    return *shape.range;
  }

  CCheckRepeatGJ& owner_;
  CGjOp* op_;
};

}  // namespace

CCheckRepeatGJ::CCheckRepeatGJ() {
  for (const auto& [type, lineShaped] : kTypes) m_opTypes.SetAt(type, lineShaped);
}

CCheckRepeatGJ* CCheckRepeatGJ::Instance() { return GetOrCreateModuleSingleton<CCheckRepeatGJ>(); }

CCheckRepeatGJ::~CCheckRepeatGJ() = default;

void DeleteCheckRepeatGJ() { DeleteModuleSingleton<CCheckRepeatGJ>(); }

void CCheckRepeatGJ::GetTVOCRepeat(std::vector<VxPubFun::ErrorInfo>& report) { Report(false, report); }

void CCheckRepeatGJ::GetTVOCRepeat_GJ(std::vector<VxPubFun::ErrorInfo>& report) { Report(true, report); }

void CCheckRepeatGJ::Report(bool lineShapedOnly, std::vector<VxPubFun::ErrorInfo>& report) {
  for (POSITION pos = m_opTypes.GetStartPosition(); pos;) {
    int type = 0, lineShaped = 0;
    m_opTypes.GetNextAssoc(pos, type, lineShaped);
    if (lineShapedOnly && !lineShaped) continue;
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(type, op) || !op) continue;
    resbuf* filter = nullptr;
    op->GetEntFilter(filter);
    // A list of its own per type: the selection leaves a list as it was when
    // nothing matches.
    AcDbObjectIdArray ids;
    CPubFunTarvel::Instance()->SelectAllByFilter(ids, filter);
    if (filter) acutRelRb(filter);
    CheckRepeatOfOp(op, ids, report);
  }
}

void CCheckRepeatGJ::CheckRepeatOfOp(CGjOp* op, const AcDbObjectIdArray& ids,
                                     std::vector<VxPubFun::ErrorInfo>& report) {
  if (!op || ids.length() < 2) return;
  CCheckRepeatGJPairs pairs(*this, op);
  const size_t n = static_cast<size_t>(ids.length());
  std::vector<std::optional<AcDbExtents>> extents(n);
  if (IsAreaOp(op)) {
    std::vector<AreaShape> shapes(n);
    for (size_t i = 0; i < n; ++i)
      if (ReadAreaShape(op, ids[static_cast<int>(i)], shapes[i])) extents[i] = shapes[i].boundaryExt;
    ForCandidatePairs(extents, [&](int i, int j) {
      if (pairs.AreaPair(shapes[i], shapes[j])) AddReport(report, ids[i], ids[j]);
    });
  } else if (IsLineOp(op)) {
    std::vector<LineShape> shapes(n);
    for (size_t i = 0; i < n; ++i) {
      ReadLineShape(ids[static_cast<int>(i)], shapes[i]);
      if (shapes[i].hasExt) extents[i] = shapes[i].ext;
    }
    ForCandidatePairs(extents, [&](int i, int j) {
      if (pairs.LinePair(shapes[i], shapes[j])) AddReport(report, ids[i], ids[j]);
    });
  }
}

int CCheckRepeatGJ::IsAreaRepeat(CGjOp* op, const AcDbObjectId& first, const AcDbObjectId& second) {
  if (!op) return 0;
  AreaShape a, b;
  if (!ReadAreaShape(op, first, a) || !ReadAreaShape(op, second, b)) return 0;
  return CCheckRepeatGJPairs(*this, op).AreaPair(a, b);
}

int CCheckRepeatGJ::IsCoverRepeat(const AcDbObjectId& covering, const CGeArea& covered) {
  if (IsClosedLineEnt(covering) != 1) return 1;
  AcDbPolyline inner;
  if (!GetLineEntInnerPoly(covering, inner)) return 1;
  CGeArea area;
  if (!area.ResignFrom(inner)) return 1;
  return area.IsCover(covered, kCoverTol) == 1 ? 0 : 1;
}

int CCheckRepeatGJ::IsClosedLineEnt(const AcDbObjectId& id) {
  if (id.isNull() || !id.isValid()) return 0;
  TKwAcDbOpenAcTion<CKwAcLineEnt> guard;
  CKwAcLineEnt* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return ent->isClosed() ? 1 : 0;
}

int CCheckRepeatGJ::GetLineEntInnerPoly(const AcDbObjectId& id, AcDbPolyline& inner) {
  double width = 0.0, leftWidth = 0.0;
  AcDbPolyline cent;
  {
    TKwAcDbOpenAcTion<CKwAcLineEnt> guard;
    CKwAcLineEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    width = ent->dWidth();
    leftWidth = ent->GetLeftWidth();
    ent->GetPolyCent(cent);
  }
  // The inner side is the left one of a centre line running counter-clockwise.
  double offset = KwPoly::GetPolyDirc(cent).z < 0.0 ? -(width - leftWidth) : -leftWidth;
  offset += kShrink;
  return CKWGeoOpr::MoveSimplePoly_Spec(cent, offset, inner) ? 1 : 0;
}

int CCheckRepeatGJ::IsLineRepeat(CGjOp* op, const AcDbObjectId& first, const AcDbObjectId& second) {
  LineShape a, b;
  ReadLineShape(first, a);
  ReadLineShape(second, b);
  return CCheckRepeatGJPairs(*this, op).LinePair(a, b);
}

int CCheckRepeatGJ::GetLineBGRange(CGjOp* op, const AcDbObjectId& id, double& lowestBottom, double& highestTop) {
  return tarvel_logic::LineEntBGRange(op, id, lowestBottom, highestTop, kSourceFile);
}
