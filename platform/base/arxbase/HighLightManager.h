#pragma once
// Entities highlighted for the length of a routine (a new component while the
// user turns it, say): the manager highlights them when made and takes the
// highlight off again when destroyed, on every path. An entity that was
// highlighted already stays highlighted afterwards; one that cannot be read
// is passed over.
#include "arx/db/AcDbObjectId.h"

class CHighLightManager {
 public:
  explicit CHighLightManager(const AcDbObjectIdArray& ids);
  explicit CHighLightManager(const AcDbObjectId& id);
  ~CHighLightManager();
  CHighLightManager(const CHighLightManager&) = delete;
  CHighLightManager& operator=(const CHighLightManager&) = delete;

  // The entities this manager highlighted.
  const AcDbObjectIdArray& Highlighted() const { return m_ids; }

 private:
  void add(const AcDbObjectId& id);
  AcDbObjectIdArray m_ids;
};
