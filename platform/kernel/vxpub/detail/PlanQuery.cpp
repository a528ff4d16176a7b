#include "kernel/vxpub/detail/PlanQuery.h"

#include <algorithm>

namespace tarvel_kernel {

namespace {
constexpr double kAllZ = 1e20;
}

AcDbExtents planBox(const tarvel_planar::Box& box, double grow) {
  if (box.empty()) return AcDbExtents();
  return AcDbExtents(AcGePoint3d(box.minX - grow, box.minY - grow, -kAllZ),
                     AcGePoint3d(box.maxX + grow, box.maxY + grow, kAllZ));
}

AcDbExtents planBox(const AcDbExtents& box, double grow) {
  if (box.isEmpty()) return AcDbExtents();
  return AcDbExtents(AcGePoint3d(box.minPoint().x - grow, box.minPoint().y - grow, -kAllZ),
                     AcGePoint3d(box.maxPoint().x + grow, box.maxPoint().y + grow, kAllZ));
}

CandidateSet::CandidateSet(const AcDbObjectIdArray& candidates) {
  for (int i = 0; i < candidates.length(); ++i) {
    const AcDbObjectId& id = candidates[i];
    if (id.isNull() || !id.isValid()) continue;
    if (position_.emplace(id, i).second) {
      AcDbDatabase* db = id.database();
      if (std::find(databases_.begin(), databases_.end(), db) == databases_.end()) databases_.push_back(db);
    }
  }
}

void CandidateSet::near(const AcDbExtents& box, AcDbObjectIdArray& out) const {
  out.removeAll();
  if (box.isEmpty() || position_.empty()) return;
  std::vector<std::pair<int, AcDbObjectId>> hits;
  for (AcDbDatabase* db : databases_) {
    AcDbObjectIdArray ids;
    db->idsInExtents(box, ids);
    for (int i = 0; i < ids.length(); ++i) {
      auto it = position_.find(ids[i]);
      if (it != position_.end()) hits.emplace_back(it->second, ids[i]);
    }
  }
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& h : hits) out.append(h.second);
}

}  // namespace tarvel_kernel
