#include "common/IdArrayUtils.h"

namespace {
template <class T>
void removeLaterRepeats(AcArray<T>& values) {
  for (int i = 0; i < values.length(); ++i)
    for (int j = values.length() - 1; j > i; --j)
      if (values[j] == values[i]) values.removeAt(j);
}
}  // namespace

void RemoveIdsOf(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove) {
  for (int k = 0; k < toRemove.length(); ++k)
    for (int i = ids.length() - 1; i >= 0; --i)
      if (ids[i] == toRemove[k]) ids.removeAt(i);
}

void RemoveSameInts(AcArray<int>& values) { removeLaterRepeats(values); }
void RemoveSameIds(AcDbObjectIdArray& ids) { removeLaterRepeats(ids); }
