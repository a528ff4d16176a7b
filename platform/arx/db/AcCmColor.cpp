/*
 * Holds a colour as a method plus either an index or an RGB value, and reads and writes it through
 * a drawing filer. The method decides which value counts: the setters keep the two in step, while
 * comparison, packing and colorIndex look at the method first. dwgIn rebuilds a colour through the
 * same setters, so stored data meets the same range checks as a caller's.
 */
#include "arx/db/AcCmColor.h"

#include "arx/db/AcDbFiler.h"

Acad::ErrorStatus AcCmEntityColor::setColorMethod(AcCm::ColorMethod method) {
  switch (method) {
    case AcCm::kByLayer:
      index_ = 256;
      break;
    case AcCm::kByBlock:
      index_ = 0;
      break;
    case AcCm::kByACI:
      // An index left over from another method is replaced: going from by-layer (256) to kByACI
      // gives 7, while a valid 30 is kept.
      if (index_ < 1 || index_ > 255) index_ = 7;
      break;
    case AcCm::kByColor:
    case AcCm::kByPen:
    case AcCm::kForeground:
    case AcCm::kNone:
      break;
    default:
      return Acad::eInvalidInput;
  }
  method_ = method;
  return Acad::eOk;
}

Acad::ErrorStatus AcCmEntityColor::setColorIndex(Adesk::Int16 index) {
  if (index == 256) return setColorMethod(AcCm::kByLayer);
  if (index == 0) return setColorMethod(AcCm::kByBlock);
  // Returns before any field is touched, so a refused index leaves the colour as it was.
  if (index < 1 || index > 255) return Acad::eOutOfRange;
  method_ = AcCm::kByACI;
  index_ = index;
  return Acad::eOk;
}

Adesk::Int16 AcCmEntityColor::colorIndex() const {
  switch (method_) {
    case AcCm::kByLayer:
      return 256;
    case AcCm::kByBlock:
      return 0;
    case AcCm::kByACI:
      return index_;
    default:
      return 7;  // a true colour shows as the foreground index
  }
}

Acad::ErrorStatus AcCmEntityColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
  method_ = AcCm::kByColor;
  // Red lands in bits 16 to 23: (255, 128, 0) packs to 0xFF8000.
  rgb_ = (Adesk::UInt32(red) << 16) | (Adesk::UInt32(green) << 8) | blue;
  return Acad::eOk;
}

bool AcCmEntityColor::operator==(const AcCmEntityColor& o) const {
  if (method_ != o.method_) return false;
  // Compares just the value the method uses; setRGB leaves the old index in place, and that
  // leftover must not make equal colours differ.
  if (method_ == AcCm::kByACI) return index_ == o.index_;
  if (method_ == AcCm::kByColor) return rgb_ == o.rgb_;
  return true;
}

Adesk::UInt32 AcCmColor::color() const {
  Adesk::UInt32 value = color_.colorMethod() == AcCm::kByColor ? color_.rgb()
                                                               : static_cast<Adesk::UInt32>(color_.colorIndex());
  return (Adesk::UInt32(color_.colorMethod()) << 24) | (value & 0xFFFFFF);
}

// The order and widths of these three writes must match the reads in dwgIn.
Acad::ErrorStatus AcCmColor::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(color_.colorMethod());
  filer->writeInt16(color_.colorIndex());
  filer->writeUInt32(color_.rgb());
  return filer->filerStatus();
}

Acad::ErrorStatus AcCmColor::dwgIn(AcDbDwgFiler* filer) {
  Adesk::Int32 method = 0;
  Adesk::Int16 index = 0;
  Adesk::UInt32 rgb = 0;
  filer->readInt32(&method);
  filer->readInt16(&index);
  filer->readUInt32(&rgb);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Built in a temporary, so a failed read or a refused value leaves the present colour unchanged.
  AcCmEntityColor c;
  Acad::ErrorStatus es = Acad::eOk;
  if (method == AcCm::kByColor)
    es = c.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                  static_cast<Adesk::UInt8>(rgb));
  else if (method == AcCm::kByACI)
    es = c.setColorIndex(index);
  else
    es = c.setColorMethod(static_cast<AcCm::ColorMethod>(method));
  if (es != Acad::eOk) return Acad::eFilerError;
  color_ = c;
  return Acad::eOk;
}
