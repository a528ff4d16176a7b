#include "kernel/vxpub/detail/PlanQuery.h"

#include <algorithm>
#include <unordered_set>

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

CandidateSet::CandidateSet(const AcDbObjectIdArray& candidates) : candidates_(candidates) {
  AcDbDatabase* last = nullptr;
  for (int i = 0; i < candidates.length(); ++i) {
    const AcDbObjectId& id = candidates[i];
    if (id.isNull() || !id.isValid()) continue;
    AcDbDatabase* db = id.database();
    if (db == last) continue;
    last = db;
    if (std::find(databases_.begin(), databases_.end(), db) == databases_.end()) databases_.push_back(db);
  }
}

void CandidateSet::hitsOf(const AcDbExtents& box, std::vector<AcDbObjectId>& hits) const {
  for (AcDbDatabase* db : databases_) {
    AcDbObjectIdArray ids;
    db->idsInExtents(box, ids);
    for (int i = 0; i < ids.length(); ++i) hits.push_back(ids[i]);
  }
}

void CandidateSet::near(const AcDbExtents& box, AcDbObjectIdArray& out) {
  out.removeAll();
  if (box.isEmpty() || databases_.empty()) return;
  std::vector<AcDbObjectId> hits;
  hitsOf(box, hits);
  if (hits.empty()) return;
  if (++asked_ == 1) {
    // One question: walk the list once against the (few) hits.
    std::unordered_set<AcDbObjectId> near(hits.begin(), hits.end());
    for (int i = 0; i < candidates_.length() && !near.empty(); ++i) {
      auto it = near.find(candidates_[i]);
      if (it == near.end()) continue;
      out.append(candidates_[i]);
      near.erase(it);  // each once
    }
    return;
  }
  if (position_.empty()) {
    position_.reserve(static_cast<size_t>(candidates_.length()));
    for (int i = 0; i < candidates_.length(); ++i) position_.emplace(candidates_[i], i);
  }
  std::vector<std::pair<int, AcDbObjectId>> found;
  for (const AcDbObjectId& id : hits) {
    auto it = position_.find(id);
    if (it != position_.end()) found.emplace_back(it->second, id);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& f : found) out.append(f.second);
}

}  // namespace tarvel_kernel
