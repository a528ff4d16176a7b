// Construction segments generated along the post-cast strips: the footprint
// of the floor's components is cut by a band around each strip, and every
// piece next to a band becomes a segment of the current component.
#include <memory>

#include "arx/acadstd.h"
#include "base/arxbase/KwFunEnt.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"
#include "geometry/MovePoly.h"
#include "kernel/area/AreaOprFast.h"
#include "kernel/comact/ComAct.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicTarvel.h"
#include "project/VxComponentManager.h"

namespace {

const CString kSourceFile = L"CompLogicAutoSGD.cpp";
// How far a band reaches beyond each end of its strip.
constexpr double kBandOverhang = 500.0;
// A component within this of an area entity's footprint adds nothing of its own.
constexpr double kCoverTol = 1.0;

// Owns the heap polylines of a list for the life of a routine.
class PolyListOwner {
 public:
  explicit PolyListOwner(CArray<AcDbPolyline*>& polys) : m_polys(polys) {}
  ~PolyListOwner() {
    for (INT_PTR i = 0; i < m_polys.GetSize(); ++i) delete m_polys[i];
    m_polys.RemoveAll();
  }
  PolyListOwner(const PolyListOwner&) = delete;
  PolyListOwner& operator=(const PolyListOwner&) = delete;

 private:
  CArray<AcDbPolyline*>& m_polys;
};

// The entities that never shape the footprint.
bool IsLeftOutOfFootprint(const AcDbObjectId& id) {
  static const AcRxClass* const kLeftOut[] = {CKwAcSteelBarEnt::desc(), CKwAcBuildArea::desc(), CKwAcCeiling::desc(),
                                              CKwAcFloor::desc(),       CKwAcRoof::desc(),      CKwAcRoom::desc(),
                                              CKwAcSGD::desc()};
  for (const AcRxClass* cls : kLeftOut)
    if (KwFun::ent::IsKindOf(id, cls)) return true;
  return false;
}

// The strip's centre line; 0 when it does not open as a strip.
int GetStripCentre(const AcDbObjectId& id, AcDbPolyline& centre) {
  TKwAcDbOpenAcTion<CKwAcHJD> guard;
  CKwAcHJD* strip = nullptr;
  if (guard.Open(strip, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return strip->GetPolyCent(centre) ? 1 : 0;
}

// The band of one strip: its centre line lengthened at both ends, arcs as
// chords, widened to the strip's width on both sides. Null when the strip
// gives none.
std::unique_ptr<AcDbPolyline> MakeBand(const AcDbObjectId& stripId) {
  AcDbPolyline centre;
  if (!GetStripCentre(stripId, centre)) return nullptr;
  CArray<CGeBorder> borders;
  AreaOpr::GetBorderFrom(centre, borders);
  const int n = static_cast<int>(borders.GetSize());
  if (n == 0) return nullptr;

  CGeBorder& first = borders[0];
  first.SetPointBegin(first.GetPointBegin() - first.GetVectorBegin() * kBandOverhang);
  // Forward along the direction at the strip's end: for a straight border that
  // is its direction, and an arc at the end (whose start may point anywhere)
  // still gets its band past its end, not back over the strip.
  CGeBorder& last = borders[n - 1];
  last.SetPointEnd(last.GetPointEnd() + last.GetVectorEnd() * kBandOverhang);

  AcDbPolyline path;
  for (int i = 0; i < n; ++i) {
    AcGePoint3d p = borders[i].GetPointBegin();
    path.addVertexAt(i, AcGePoint2d(p.x, p.y), 0.0);
  }
  AcGePoint3d end = borders[n - 1].GetPointEnd();
  path.addVertexAt(n, AcGePoint2d(end.x, end.y), 0.0);

  const double halfWidth = ComAct::GetWidth(stripId) / 2.0;
  AcDbPolyline left, right;
  if (!CMovePoly::MovePolyUnClosed(path, halfWidth, left) || !CMovePoly::MovePolyUnClosed(path, -halfWidth, right))
    return nullptr;

  auto band = std::make_unique<AcDbPolyline>();
  unsigned int at = 0;
  for (unsigned int i = 0; i < left.numVerts(); ++i) {
    AcGePoint2d p;
    left.getPointAt(i, p);
    band->addVertexAt(at++, p, 0.0);
  }
  for (unsigned int i = right.numVerts(); i-- > 0;) {
    AcGePoint2d p;
    right.getPointAt(i, p);
    band->addVertexAt(at++, p, 0.0);
  }
  band->setClosed(true);
  return band;
}

}  // namespace

void CCompLogicTarvel::GetSGDSourceEnts(AcDbObjectIdArray& components, AcDbObjectIdArray& strips) {
  AcDbObjectIdArray all;
  VxPubFun::GetAllCustomEnt(all);
  for (int i = all.length() - 1; i >= 0; --i) {
    const AcDbObjectId id = all[i];
    if (IsLeftOutOfFootprint(id)) {
      all.removeAt(i);
    } else if (KwFun::ent::IsKindOf(id, CKwAcHJD::desc())) {
      strips.append(id);
      all.removeAt(i);
    }
  }
  components = all;
}

void CCompLogicTarvel::GetEntBoundPolys(const AcDbObjectIdArray& ids, CArray<AcDbPolyline*>& polys) {
  for (int i = 0; i < ids.length(); ++i) {
    auto bound = std::make_unique<AcDbPolyline>();
    if (VxPubFun::GetActualBound(ids[i], *bound)) polys.Add(bound.release());
  }
}

void CCompLogicTarvel::GetEntBoundAreas(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbPolyline bound;
    if (!VxPubFun::GetActualBound(ids[i], bound)) continue;
    CGeArea area;
    if (area.ResignFrom(bound)) areas.Add(area);
  }
}

void CCompLogicTarvel::GetHJDBandPolys(const AcDbObjectIdArray& strips, CArray<AcDbPolyline*>& bands) {
  for (int i = 0; i < strips.length(); ++i)
    if (std::unique_ptr<AcDbPolyline> band = MakeBand(strips[i])) bands.Add(band.release());
}

void CCompLogicTarvel::Comp_AutoBuildSGD(AcDbObjectIdArray& resultIds) {
  AcDbObjectIdArray components, strips;
  GetSGDSourceEnts(components, strips);

  AcDbObjectIdArray areaEnts, others;
  VxPubFun::GetObjsOfClass(components, CKwAcAreaEnt::desc(), areaEnts);
  others = components;
  KwFun::ent::RemoveObjIdArray(others, areaEnts);

  CArray<CGeArea> areaBounds, merged;
  GetEntBoundAreas(areaEnts, areaBounds);
  CAreaOprFast::AnalyseAreas_Large(areaBounds, merged, 0);

  CArray<AcDbPolyline*> otherBounds;
  PolyListOwner ownOthers(otherBounds);
  GetEntBoundPolys(others, otherBounds);
  CArray<CGeArea> footprintInputs;
  for (INT_PTR i = 0; i < otherBounds.GetSize(); ++i) {
    CGeArea area;
    if (!area.ResignFrom(*otherBounds[i])) continue;
    bool covered = false;
    for (INT_PTR k = 0; k < merged.GetSize() && !covered; ++k) covered = merged[k].IsCover(area, kCoverTol) != 0;
    if (!covered) footprintInputs.Add(area);
  }
  footprintInputs.Append(merged);
  CArray<CGeArea> footprint;
  CAreaOprFast::AnalyseAreas_Large(footprintInputs, footprint);

  CArray<AcDbPolyline*> bands;
  PolyListOwner ownBands(bands);
  GetHJDBandPolys(strips, bands);
  CArray<CGeArea> bandAreas;
  for (INT_PTR i = 0; i < bands.GetSize(); ++i) {
    CGeArea area;
    if (area.ResignFrom(*bands[i])) bandAreas.Add(area);
  }

  CArray<CGeArea> pieces;
  for (INT_PTR i = 0; i < footprint.GetSize(); ++i) {
    CArray<CGeArea> cut;
    if (CAreaOprFast::SplitArea(footprint[i], bands, cut, 0)) pieces.Append(cut);
  }

  const int comId = CVxComponentManager::Instance()->GetCurComID();
  AcDbObjectIdArray made;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    bool nextToBand = false;
    for (INT_PTR k = 0; k < bandAreas.GetSize() && !nextToBand; ++k) nextToBand = pieces[i].IntersectWith(bandAreas[k]);
    if (!nextToBand) continue;
    AcDbObjectId id;
    if (CreateSGD(comId, pieces[i], id) == RTNORM) made.append(id);
  }
  RemoveRepeatSGDs(made, resultIds);
}
