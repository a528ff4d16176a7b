#pragma once
// Writing resbuf chains through filers and checking them (internal).
#include "arx/acutResbuf.h"
#include "arx/db/AcDbFiler.h"

namespace tarvel_db {

// The chain's items in order: count, then code and value of each.
Acad::ErrorStatus writeChain(AcDbDwgFiler* filer, const resbuf* chain);
// A new chain (null when empty); on error nothing is handed out.
Acad::ErrorStatus readChain(AcDbDwgFiler* filer, resbuf*& chain);

// A single node's value as a DXF item (the code is the node's restype).
Acad::ErrorStatus writeDxfItem(AcDbDxfFiler* filer, const resbuf& item);

// Whether every node of a chain has a code with a value rule.
bool chainCodesValid(const resbuf* chain);

}  // namespace tarvel_db
