/*
 * Pairs each symbol table with the functions that create a record, write its fields and read them
 * back, and hands the pairs out as one shared list. A writer emits a record's fields in a fixed
 * order, while a reader takes one item at a time and picks the setter by restype. Items with no
 * case return eOk, so extra groups do not stop a load. Any other status comes from a record's
 * setter and goes straight back to the caller.
 */
#include "arx/dxf/DxfTables.h"

#include <string>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/detail/DbInternal.h"

namespace tarvel::dxf {

namespace {

AcDb::DxfCode dc(int code) { return static_cast<AcDb::DxfCode>(code); }

// --- Line types: description and pattern length (the platform draws no dashes).

void writeLinetype(DxfOutFiler& f, const AcDbSymbolTableRecord& r) {
  // The cast is unchecked, so the record must be of the class that the same list row's create
  // makes.
  const auto& lt = static_cast<const AcDbLinetypeTableRecord&>(r);
  f.writeInt16(dc(70), 0);
  f.writeString(dc(3), lt.comments());
  f.writeInt16(dc(72), 65);  // alignment 'A'
  f.writeInt16(dc(73), 0);   // number of dashes
  f.writeDouble(dc(40), lt.patternLength());
}

// Groups 70, 72 and 73 fall to the default, since writeLinetype puts constants there that say
// nothing about the record.
Acad::ErrorStatus readLinetype(AcDbSymbolTableRecord& r, const resbuf& item) {
  auto& lt = static_cast<AcDbLinetypeTableRecord&>(r);
  switch (item.restype) {
    case 3:
      return lt.setComments(item.resval.rstring);
    case 40:
      return lt.setPatternLength(item.resval.rreal);
    default:
      return Acad::eOk;
  }
}

// --- Layers: flags, colour (negative when off), true colour, line type, plotting, line weight.

void writeLayer(DxfOutFiler& f, const AcDbSymbolTableRecord& r) {
  const auto& layer = static_cast<const AcDbLayerTableRecord&>(r);
  f.writeInt16(dc(70), static_cast<Adesk::Int16>((layer.isFrozen() ? 1 : 0) | (layer.isLocked() ? 4 : 0)));
  AcCmColor color = layer.color();
  Adesk::Int16 index = static_cast<Adesk::Int16>(color.colorIndex());
  // The sign of group 62 carries the off state, so the index must be 1 to 255: zero has no
  // negative. Colour 30 on a layer that is off is written as -30.
  if (index < 1 || index > 255) index = 7;
  f.writeInt16(dc(62), layer.isOff() ? static_cast<Adesk::Int16>(-index) : index);
  // Must follow group 62, because readLayer applies items as they arrive and the later setColor
  // wins. Red 255, green 128, blue 0 becomes 0xFF8000, or 16744448.
  if (color.isByColor())
    f.writeInt32(dc(420), static_cast<Adesk::Int32>((color.red() << 16) | (color.green() << 8) | color.blue()));
  f.writeString(dc(6), layer.linetypeName().c_str());
  f.writeBool(dc(290), layer.isPlottable());
  f.writeInt16(dc(370), static_cast<Adesk::Int16>(layer.lineWeight()));
}

Acad::ErrorStatus readLayer(AcDbSymbolTableRecord& r, const resbuf& item) {
  auto& layer = static_cast<AcDbLayerTableRecord&>(r);
  switch (item.restype) {
    case 70: {
      Acad::ErrorStatus es = layer.setIsFrozen((item.resval.rint & 1) != 0);
      return es != Acad::eOk ? es : layer.setIsLocked((item.resval.rint & 4) != 0);
    }
    case 62: {
      // -30 gives an off layer of colour 30, and 0 a layer that is on with colour 7. Negating
      // comes before the range check, which would otherwise turn each negative index into 7.
      int index = item.resval.rint;
      Acad::ErrorStatus es = layer.setIsOff(index < 0);
      if (index < 0) index = -index;
      if (index < 1 || index > 255) index = 7;
      AcCmColor color;
      color.setColorIndex(static_cast<Adesk::UInt16>(index));
      return es != Acad::eOk ? es : layer.setColor(color);
    }
    case 420: {
      AcCmColor color;
      Adesk::UInt32 rgb = static_cast<Adesk::UInt32>(item.resval.rlong);
      color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                   static_cast<Adesk::UInt8>(rgb));
      return layer.setColor(color);
    }
    case 6:
      // A line type the drawing does not hold leaves the layer's own.
      layer.setLinetypeName(item.resval.rstring);
      return Acad::eOk;
    case 290:
      return layer.setIsPlottable(item.resval.rint != 0);
    case 370:
      return layer.setLineWeight(static_cast<AcDb::LineWeight>(item.resval.rint));
    default:
      return Acad::eOk;
  }
}

// --- Registered applications and blocks keep only their names here.

void writeRegApp(DxfOutFiler& f, const AcDbSymbolTableRecord&) { f.writeInt16(dc(70), 0); }

void writeBlock(DxfOutFiler& f, const AcDbSymbolTableRecord&) {
  f.writeInt16(dc(70), 0);   // insertion units: none
  f.writeInt16(dc(280), 1);  // explodable
  f.writeInt16(dc(281), 0);  // scales freely
}

Acad::ErrorStatus ignoreField(AcDbSymbolTableRecord&, const resbuf&) { return Acad::eOk; }

template <class T>
AcDbSymbolTableRecord* make() {
  return new T;
}

}  // namespace

const std::vector<DxfTableFormat>& dxfTableFormats() {
  // Built on the first call and kept for the life of the program, so callers may hold on to the
  // row pointers that findDxfTableFormat returns.
  static const std::vector<DxfTableFormat> formats = {
      {L"LTYPE", L"AcDbLinetypeTableRecord", &AcDbDatabase::linetypeTableId, &make<AcDbLinetypeTableRecord>,
       &writeLinetype, &readLinetype},
      {L"LAYER", L"AcDbLayerTableRecord", &AcDbDatabase::layerTableId, &make<AcDbLayerTableRecord>, &writeLayer,
       &readLayer},
      {L"APPID", L"AcDbRegAppTableRecord", &AcDbDatabase::regAppTableId, &make<AcDbRegAppTableRecord>, &writeRegApp,
       &ignoreField},
      {L"BLOCK_RECORD", L"AcDbBlockTableRecord", &AcDbDatabase::blockTableId, &make<AcDbBlockTableRecord>,
       &writeBlock, &ignoreField},
  };
  return formats;
}

const DxfTableFormat* findDxfTableFormat(const wchar_t* name) {
  for (const DxfTableFormat& f : dxfTableFormats())
    if (tarvelNamesEqual(f.name, name)) return &f;
  return nullptr;
}

}  // namespace tarvel::dxf
