#pragma once
// Writes a drawing database as DXF text (AC1021: UTF-8).
//
// Sections: HEADER ($ACADVER, $DWGCODEPAGE, $INSBASE, $EXTMIN/$EXTMAX of the
// model space, $CLAYER, $INSUNITS millimetres, $MEASUREMENT metric,
// $HANDSEED), CLASSES (one record per class of the drawing that is not one of
// the host's own, and the classes proxies came with), TABLES (VPORT, LTYPE,
// LAYER, STYLE, VIEW, UCS, APPID, DIMSTYLE, BLOCK_RECORD), BLOCKS (a BLOCK and
// ENDBLK per block record, with the entities of every block but the model
// space), ENTITIES (the model space in its order) and OBJECTS (the named
// objects dictionary first, then every other object in handle order).
//
// Every object keeps its handle. Each writes itself through dxfOutFields under
// its class's DXF name, followed by its xdata; the tables' records are written
// by the formats of DxfTables.h. What the database does not model but readers
// expect (the VPORT, STYLE, VIEW, UCS and DIMSTYLE tables with their standard
// records, the BLOCK and ENDBLK entities) is made up at each write with
// handles above the database's, and $HANDSEED lies above all of them.
//
// Erased objects are not written, nor entities that belong to no block.
// Objects are read while they are open for read; one that is open for write
// (a command was changing it when a rescue save came) is written as it is.
// A class without a DXF name, or a value a group cannot hold (a number that is
// not finite), makes the write fail with a message naming the object.
#include <string>

class AcDbDatabase;

namespace tarvel::dxf {

// The drawing as DXF text; false with `error` when it cannot be written.
bool writeDxfText(AcDbDatabase* db, std::string& text, std::wstring& error);

}  // namespace tarvel::dxf
