#pragma once
// The symbol tables of the drawing database as drawing files hold them: the
// line types, layers, registered applications and blocks. Each format names
// its table and record type, the database's table, and how a record's own
// fields (after its name) are written and read back; the writer and the reader
// both go through this one list.
//
// A record in the file: 0 TYPE, 5 handle, the extension dictionary group, 330
// the table, 100 AcDbSymbolTableRecord, 100 the record's subclass, 2 name, then
// its fields and xdata. Reading ignores fields a format does not know (line
// type dashes, plot styles, materials of other programs' files).
#include <vector>

#include "arx/db/AcDbSymbolTable.h"
#include "arx/dxf/DxfFilers.h"

namespace tarvel::dxf {

struct DxfTableFormat {
  const wchar_t* name;            // the table's name and its records' type ("LAYER")
  const wchar_t* recordSubclass;  // "AcDbLayerTableRecord"
  AcDbObjectId (AcDbDatabase::*tableId)() const;
  AcDbSymbolTableRecord* (*create)();
  void (*writeFields)(DxfOutFiler& filer, const AcDbSymbolTableRecord& record);
  // Applies one item of the record's fields; eOk for an item it does not use.
  Acad::ErrorStatus (*readField)(AcDbSymbolTableRecord& record, const resbuf& item);
};

// In the order a reader builds them: line types before the layers that name them.
const std::vector<DxfTableFormat>& dxfTableFormats();
// The format of a table name (case-insensitive), or null.
const DxfTableFormat* findDxfTableFormat(const wchar_t* name);

}  // namespace tarvel::dxf
