#include "arx/db/AcDbOrderedQueries.h"

#include <algorithm>

#include "arx/db/detail/DbInternal.h"

namespace tarvel_db {

void idsOfClasses(const AcDbDatabase* db, const std::vector<const AcRxClass*>& classes, bool derived,
                  AcDbObjectIdArray& ids) {
  ids.removeAll();
  if (db == nullptr || classes.empty()) return;
  db->impl()->listClasses(
      [&](const AcRxClass* c) {
        return std::any_of(classes.begin(), classes.end(), [&](const AcRxClass* want) {
          return want != nullptr && (c == want || (derived && c->isDerivedFrom(want)));
        });
      },
      ids);
}

void sortInModelSpaceOrder(const AcDbDatabase* db, AcDbObjectIdArray& ids) {
  if (db == nullptr || ids.length() < 2) return;
  const AcDbDatabaseImpl* impl = db->impl();
  constexpr size_t kOutside = static_cast<size_t>(-1);
  std::vector<std::pair<size_t, int>> keyed;  // model-space sequence, original index
  keyed.reserve(static_cast<size_t>(ids.length()));
  for (int i = 0; i < ids.length(); ++i) {
    auto it = impl->msSeq.find(ids[i].stub());
    keyed.emplace_back(it == impl->msSeq.end() ? kOutside : it->second, i);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  AcDbObjectIdArray sorted;
  for (const auto& k : keyed) sorted.append(ids[k.second]);
  ids = sorted;
}

}  // namespace tarvel_db
