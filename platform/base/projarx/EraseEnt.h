#pragma once
// A temporary entity erased when the routine that made it ends: the guard is
// built with the entity's id and erases it on destruction, on every path.
//
// Contract: Release() keeps the entity (the guard then erases nothing). An
// id that is null, stale or already erased is left alone. An entity that
// cannot be erased then (open elsewhere, on a locked layer) stays, and the
// error log says so, since a temporary left in the drawing would otherwise go
// unnoticed.
#include "arx/db/AcDbObjectId.h"

class CEraseEnt {
 public:
  explicit CEraseEnt(const AcDbObjectId& id) : m_id(id) {}
  ~CEraseEnt();
  CEraseEnt(const CEraseEnt&) = delete;
  CEraseEnt& operator=(const CEraseEnt&) = delete;

  const AcDbObjectId& GetId() const { return m_id; }
  // Keeps the entity; answers its id.
  AcDbObjectId Release();

 private:
  AcDbObjectId m_id;
};
