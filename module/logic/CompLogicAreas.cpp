// CCompLogicTarvel: the area quantities of the drawing: building area gross
// and net of light wells, projecting-component area and site-levelling area.
#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "arx/acadstd.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbRegion.h"
#include "arx/ed/acedads.h"
#include "base/cls/ErrLog.h"
#include "common/GenCommandTarvel.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/BGOpr.h"
#include "entities/KwEntities.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"
#include "geometry/MovePoly.h"
#include "kernel/area/AreaOprFast.h"
#include "kernel/area/GeLineOpr.h"
#include "logic/CompLogicTarvel.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

const wchar_t* const kSourceFile = L"CompLogicAreas";
constexpr int kErrLogCode = 800;
// Drawing units are millimetres; the figures are square metres.
constexpr double kSquareMmPerSquareM = 1000000.0;
// Building areas that total no more than this (mm²) count as none.
constexpr double kNoBuildArea = 1e-8;
constexpr double kDefaultSiteMargin = 2000.0;
// How the site-levelling outline is widened: outward, spikes cut square
// beyond this angle, vertices closer than the point tolerance merged.
constexpr int kOutwardMode = 1;
constexpr double kSpikeAngle = 0.087;
constexpr double kMergeTol = 1.0;

// Regions owned by a routine until it hands them over; whatever is still held
// at the end is deleted.
class RegionSet {
 public:
  RegionSet() = default;
  ~RegionSet() {
    for (AcDbRegion* r : m_regions) delete r;
  }
  RegionSet(const RegionSet&) = delete;
  RegionSet& operator=(const RegionSet&) = delete;

  void Take(AcDbRegion* r) { m_regions.push_back(r); }
  bool IsEmpty() const { return m_regions.empty(); }
  const std::vector<AcDbRegion*>& Regions() const { return m_regions; }
  void TakeAll(CArray<AcDbRegion*>& from) {
    for (INT_PTR i = 0; i < from.GetSize(); ++i) Take(from[i]);
    from.RemoveAll();
  }
  // Hands every region to the caller's list, which owns them from then on.
  void HandOver(CArray<AcDbRegion*>& to) {
    for (AcDbRegion* r : m_regions) to.Add(r);
    m_regions.clear();
  }

 private:
  std::vector<AcDbRegion*> m_regions;
};

// The regions of one closed outline; false when the host makes none (then
// nothing was taken).
bool RegionsOfOutline(const AcDbPolyline& outline, RegionSet& into) {
  AcDbVoidPtrArray curves;
  curves.append(const_cast<AcDbPolyline*>(&outline));
  AcDbVoidPtrArray made;
  if (AcDbRegion::createFromCurves(curves, made) != Acad::eOk) return false;
  for (int i = 0; i < made.length(); ++i) into.Take(static_cast<AcDbRegion*>(made[i]));
  return made.length() > 0;
}

// A light-well region with its extents: a well whose extents miss those of a
// building-area region takes nothing off it, so it is left out.
struct Cutter {
  const AcDbRegion* region;
  AcDbExtents box;
  bool hasBox;
};

// The light wells of a floor, found by their extents through an R-tree
// (bulk-loaded once for all the building areas).
class WellIndex {
 public:
  explicit WellIndex(const RegionSet& wells) {
    std::vector<Entry> entries;
    for (const AcDbRegion* r : wells.Regions()) {
      Cutter c{r, AcDbExtents(), false};
      c.hasBox = r->getGeomExtents(c.box) == Acad::eOk;
      if (c.hasBox) entries.emplace_back(BoxOf(c.box, 0.0), m_cutters.size());
      m_cutters.push_back(c);
    }
    m_tree = Tree(entries.begin(), entries.end());
  }

  // The wells whose extents touch `box`, in the order they were listed.
  std::vector<const Cutter*> Touching(const AcDbExtents& box) const {
    std::vector<Entry> found;
    // A little wider than the box; the extents' own test decides.
    m_tree.query(bgi::intersects(BoxOf(box, 1e-9)), std::back_inserter(found));
    std::vector<size_t> order;
    for (const Entry& e : found)
      if (box.intersects(m_cutters[e.second].box)) order.push_back(e.second);
    std::sort(order.begin(), order.end());
    std::vector<const Cutter*> out;
    for (size_t k : order) out.push_back(&m_cutters[k]);
    return out;
  }

 private:
  using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
  using BBox = bg::model::box<BPoint>;
  using Entry = std::pair<BBox, size_t>;
  using Tree = bgi::rtree<Entry, bgi::rstar<16>>;

  static BBox BoxOf(const AcDbExtents& e, double grow) {
    AcGePoint3d lo = e.minPoint(), hi = e.maxPoint();
    double gx = grow * (1.0 + std::fabs(lo.x) + std::fabs(hi.x)), gy = grow * (1.0 + std::fabs(lo.y) + std::fabs(hi.y));
    return BBox(BPoint(lo.x - gx, lo.y - gy), BPoint(hi.x + gx, hi.y + gy));
  }

  std::vector<Cutter> m_cutters;
  Tree m_tree;
};

// The union of the wells [lo, hi), built as a balanced tree of unions with the
// wells split by position, so that neighbours meet early and no union redoes
// the whole of what was united before; null when a union fails.
std::unique_ptr<AcDbRegion> UniteWells(std::vector<const Cutter*>& wells, size_t lo, size_t hi) {
  if (hi - lo == 1) {
    std::unique_ptr<AcRxObject> copy(wells[lo]->region->clone());
    if (AcDbRegion::cast(copy.get()) == nullptr) return nullptr;
    return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(copy.release()));
  }
  AcDbExtents all;
  for (size_t i = lo; i < hi; ++i) all.addExt(wells[i]->box);
  const AcGeVector3d size = all.maxPoint() - all.minPoint();
  const bool alongX = size.x >= size.y;
  auto key = [alongX](const Cutter* c) {
    return alongX ? c->box.minPoint().x + c->box.maxPoint().x : c->box.minPoint().y + c->box.maxPoint().y;
  };
  const size_t mid = lo + (hi - lo) / 2;
  std::nth_element(wells.begin() + static_cast<long>(lo), wells.begin() + static_cast<long>(mid),
                   wells.begin() + static_cast<long>(hi),
                   [&key](const Cutter* x, const Cutter* y) { return key(x) < key(y); });
  std::unique_ptr<AcDbRegion> left = UniteWells(wells, lo, mid);
  if (!left) return nullptr;
  std::unique_ptr<AcDbRegion> right = UniteWells(wells, mid, hi);
  if (!right) return nullptr;
  if (left->booleanOper(AcDb::kBoolUnite, right.get()) != Acad::eOk) return nullptr;
  return left;
}

// Takes the wells off the region one after another, each on its own: a well
// that cannot be subtracted (a failed overlay) is passed over.
void SubtractEach(AcDbRegion& region, const std::vector<const Cutter*>& wells) {
  for (const Cutter* c : wells) {
    std::unique_ptr<AcRxObject> copy(c->region->clone());
    if (AcDbRegion* cutter = AcDbRegion::cast(copy.get())) region.booleanOper(AcDb::kBoolSubtract, cutter);
  }
}

// Takes every light well off the region: the wells whose extents touch the
// region's (which keeps out wells at another elevation) are united and
// subtracted at once. When an overlay of that fails, each well is subtracted
// on its own as far as it can be.
void SubtractWells(AcDbRegion& region, const WellIndex& index) {
  AcDbExtents box;
  if (region.getGeomExtents(box) != Acad::eOk) return;  // an empty region stays empty
  const std::vector<const Cutter*> wells = index.Touching(box);
  if (wells.empty()) return;
  std::vector<const Cutter*> order = wells;
  std::unique_ptr<AcDbRegion> united = UniteWells(order, 0, order.size());
  // A failed subtraction leaves the region as it was.
  if (united && region.booleanOper(AcDb::kBoolSubtract, united.get()) == Acad::eOk) return;
  SubtractEach(region, wells);
}

double RegionArea(const AcDbRegion& region) {
  double area = 0.0;
  region.getArea(area);
  return area;
}

}  // namespace

void CCompLogicTarvel::CalBA(double& gross, double& net, double& projecting) {
  CalJZMJ(gross, net);
  CalCTMJ(projecting);
}

void CCompLogicTarvel::CalJZMJ(double& grossOut, double& netOut) {
  double gross = 0.0, net = 0.0;
  int pass = 1;
  AcDbObjectIdArray areas;
  CPubFunTarvel::Instance()->SelectAllOfTVOCType(areas, TVOC::TVOC_BUILDAREA);
  for (;;) {
    if (!areas.isEmpty()) {
      RegionSet wells;
      AcDbObjectIdArray wellIds;
      CPubFunTarvel::Instance()->SelectAllOfTVOCType(wellIds, TVOC::TVOC_WELL);
      for (int i = 0; i < wellIds.length(); ++i) {
        CArray<AcDbRegion*> regions;
        if (GetRegionsOfEnt(wellIds[i], regions)) wells.TakeAll(regions);
      }
      const WellIndex index(wells);
      for (int i = 0; i < areas.length(); ++i) {
        gross += CGeLineOpr::GetArea(areas[i]);
        RegionSet own;
        CArray<AcDbRegion*> regions;
        if (!GetRegionsOfEnt(areas[i], regions)) continue;
        own.TakeAll(regions);
        for (AcDbRegion* region : own.Regions()) {
          SubtractWells(*region, index);
          net += RegionArea(*region);
        }
      }
    }
    if (gross > kNoBuildArea || pass == 2) break;
    pass = 2;
    if (Comp_GenBuildAreaDefault(areas) != RTNORM) break;
  }
  // The generated outlines show at once.
  if (pass == 2) acedUpdateDisplay();
  grossOut = gross / kSquareMmPerSquareM;
  netOut = net / kSquareMmPerSquareM;
}

int CCompLogicTarvel::GetRegionsOfEnt(const AcDbObjectId& id, CArray<AcDbRegion*>& regions) {
  AcDbPolyline outline;
  if (!KwFun::GetPoly(id, outline)) return 0;
  RegionSet made;
  if (!RegionsOfOutline(outline, made)) {
    // An outline the host cannot make a region of (one that crosses itself):
    // the closed areas it encloses, each a region of its own.
    AcDbObjectIdArray one;
    one.append(id);
    CArray<CGeArea> areas;
    if (!CAreaOprFast::AnalyseAreas(one, areas, 0)) return 0;
    for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
      AcDbPolyline poly;
      if (!areas[i].GetPoly(poly) || !RegionsOfOutline(poly, made)) return 0;
    }
    if (made.IsEmpty()) return 0;
  }
  made.HandOver(regions);
  return 1;
}

void CCompLogicTarvel::CalCTMJ(double& area) {
  AcDbObjectIdArray ids;
  if (!CPubFunTarvel::Instance()->SelectAllOfTVOCType(ids, TVOC::TVOC_OUTERCOM)) return;
  double sum = 0.0;
  for (int i = 0; i < ids.length(); ++i) {
    double sectionArea = 0.0, coef = 0.0;
    {
      TKwAcDbOpenAcTion<CKwAcOuterCom> guard;
      CKwAcOuterCom* com = nullptr;
      int status = guard.Open(com, ids[i], AcDb::kForRead, false, kSourceFile, __LINE__);
      if (status != 0) {
        CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::CalCTMJ函数中，打开第%d个实体失败, 错误码： %d",
                                           kErrLogCode, i, status);
        continue;
      }
      AcDbPolyline section;
      if (com->GetJmActual(section)) section.getArea(sectionArea);
      coef = com->GetQuotiety();
    }
    sum += sectionArea * coef;
  }
  area = sum / kSquareMmPerSquareM;
}

void CCompLogicTarvel::Comp_SetOCAreaCoef(AcDbObjectIdArray& ids, double& coef) {
  for (int i = 0; i < ids.length(); ++i) {
    TKwAcDbOpenAcTion<CKwAcOuterCom> guard;
    CKwAcOuterCom* com = nullptr;
    int status = guard.Open(com, ids[i], AcDb::kForWrite, false, kSourceFile, __LINE__);
    if (status != 0) {
      CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::Comp_SetOCAreaCoef函数中，打开第%d个实体失败, 错误码： %d",
                                         kErrLogCode, i, status);
      continue;
    }
    com->SetQuotiety(coef);
  }
}

void CCompLogicTarvel::CalPZCDMJ(const double& margin, double& area) {
  AcDbObjectIdArray ids;
  if (!CPubFunTarvel::Instance()->SelectAllOfTVOCType(ids, TVOC::TVOC_BUILDAREA)) return;
  double sum = 0.0;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbPolyline outline, widened;
    if (!KwFun::GetPoly(ids[i], outline)) continue;
    if (!CMovePoly::MovePolyClosed(outline, margin, widened, kOutwardMode, kSpikeAngle, kMergeTol)) continue;
    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(widened, borders);
    CArray<CGeArea> pieces;
    if (!CAreaOprFast::AnalyseAreas_Large(borders, pieces, 0)) continue;
    for (INT_PTR k = 0; k < pieces.GetSize(); ++k) {
      AcDbPolyline poly;
      double a = 0.0;
      if (pieces[k].GetPoly(poly) && poly.getArea(a) == Acad::eOk) sum += a;
    }
  }
  area = sum / kSquareMmPerSquareM;
}

void CCompLogicTarvel::CalPZCDMJDefault(double& area) { CalPZCDMJ(kDefaultSiteMargin, area); }
