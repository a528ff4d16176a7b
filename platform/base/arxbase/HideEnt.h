#pragma once
// Entities made invisible for the length of a routine: the guard hides the
// entities it is given and shows them again when it ends, on every path.
//
// Contract: only entities that were visible and could be opened for write are
// hidden (and later shown); an invisible one stays invisible afterwards, and
// one that cannot be written (open elsewhere, on a locked layer, erased, a
// null id) is passed over. Restoring reaches erased entities too, so an
// entity erased while hidden comes back visible if it is restored. An entity
// that cannot be opened for write when the guard restores it (open elsewhere)
// stays hidden, and the error log says so.
#include "arx/db/AcDbObjectId.h"

namespace KwCls {
namespace ent {

class CHideEnt {
 public:
  CHideEnt() = default;
  explicit CHideEnt(const AcDbObjectIdArray& ids) { Hide(ids); }
  ~CHideEnt() { Restore(); }
  CHideEnt(const CHideEnt&) = delete;
  CHideEnt& operator=(const CHideEnt&) = delete;

  // Hides more entities; answers how many were hidden now.
  int Hide(const AcDbObjectIdArray& ids);
  // Shows again what this guard hid.
  void Restore();
  const AcDbObjectIdArray& Hidden() const { return m_hidden; }

 private:
  AcDbObjectIdArray m_hidden;
};

}  // namespace ent
}  // namespace KwCls
