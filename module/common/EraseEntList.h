#pragma once
// Temporaries named by a list, erased when the routine that asked for them
// ends, on every path. The guard reads the list when it ends, so ids added to
// it meanwhile are erased too. Ids already erased (or null) are passed over.
#include "arx/db/AcDbObjectId.h"
#include "base/arxbase/KwFunEnt.h"

class CEraseEntList {
 public:
  explicit CEraseEntList(AcDbObjectIdArray& ids) : m_ids(ids) {}
  ~CEraseEntList() { KwFun::ent::Erase(m_ids, true); }
  CEraseEntList(const CEraseEntList&) = delete;
  CEraseEntList& operator=(const CEraseEntList&) = delete;

 private:
  AcDbObjectIdArray& m_ids;
};
