#pragma once
// Small drawing-database helpers of the sibling modules.
#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"

namespace tarvel::siblings {

// Appends a non-resident entity to the model space of `db` (the working
// database when null) and closes it; on failure the caller still owns it and
// the answer is false.
bool appendToModelSpace(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db = nullptr);
// Makes sure the layer exists (created with colour index `color`); false when
// it cannot be made.
bool ensureLayer(const wchar_t* name, int color, AcDbDatabase* db = nullptr);

}  // namespace tarvel::siblings
