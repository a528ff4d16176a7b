#pragma once
// A working drawing on an in-memory project for the life of one benchmark:
// opened on construction, closed with the drawing on destruction.
#include <string>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbSymbolTable.h"
#include "project/ProjectDatabase.h"

namespace benchdrawing {

class WorkingDrawing {
 public:
  WorkingDrawing() {
    std::wstring error;
    CProjectDatabase::OpenInMemory(error);
    db_ = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_);
  }
  ~WorkingDrawing() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    CProjectDatabase::Close();
  }
  WorkingDrawing(const WorkingDrawing&) = delete;
  WorkingDrawing& operator=(const WorkingDrawing&) = delete;

 protected:
  // Appends ent to model space and closes it.
  void append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, ent);
    ent->close();
    ms->close();
  }

  AcDbDatabase* db_ = nullptr;
};

}  // namespace benchdrawing
