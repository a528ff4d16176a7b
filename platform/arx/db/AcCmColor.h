#pragma once
// Colours of entities and layers.
//
// AcCmColor holds a colour method and a value: by layer (method 192, index
// 256), by block (193, index 0), an index colour (195, index 1..255) or a true
// colour (194, 24-bit RGB). A default colour is by layer. colorIndex() answers
// 256 for by layer and 0 for by block, as the host does; setColorIndex(256)
// makes the colour by layer and setColorIndex(0) by block.
#include <cstdint>

#include "arx/acadstd.h"

class AcDbDwgFiler;

namespace AcCm {
enum ColorMethod { kByLayer = 192, kByBlock = 193, kByColor = 194, kByACI = 195, kByPen = 196, kForeground = 197,
                   kNone = 200 };
}  // namespace AcCm

class AcCmEntityColor {
 public:
  AcCmEntityColor() = default;
  explicit AcCmEntityColor(AcCm::ColorMethod method) { setColorMethod(method); }
  AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) { setRGB(red, green, blue); }

  AcCm::ColorMethod colorMethod() const { return method_; }
  Acad::ErrorStatus setColorMethod(AcCm::ColorMethod method);
  Acad::ErrorStatus setColorIndex(Adesk::Int16 index);
  Adesk::Int16 colorIndex() const;
  Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
  Adesk::UInt8 red() const { return static_cast<Adesk::UInt8>((rgb_ >> 16) & 0xFF); }
  Adesk::UInt8 green() const { return static_cast<Adesk::UInt8>((rgb_ >> 8) & 0xFF); }
  Adesk::UInt8 blue() const { return static_cast<Adesk::UInt8>(rgb_ & 0xFF); }
  Adesk::UInt32 rgb() const { return rgb_; }

  bool isByLayer() const { return method_ == AcCm::kByLayer; }
  bool isByBlock() const { return method_ == AcCm::kByBlock; }
  bool isByColor() const { return method_ == AcCm::kByColor; }
  bool isByACI() const { return method_ == AcCm::kByACI; }
  bool isNone() const { return method_ == AcCm::kNone; }

  bool operator==(const AcCmEntityColor& o) const;
  bool operator!=(const AcCmEntityColor& o) const { return !(*this == o); }

 private:
  AcCm::ColorMethod method_ = AcCm::kByLayer;
  Adesk::Int16 index_ = 256;
  Adesk::UInt32 rgb_ = 0;
};

class AcCmColor {
 public:
  AcCmColor() = default;
  explicit AcCmColor(const AcCmEntityColor& c) : color_(c) {}

  AcCm::ColorMethod colorMethod() const { return color_.colorMethod(); }
  Acad::ErrorStatus setColorMethod(AcCm::ColorMethod method) { return color_.setColorMethod(method); }
  // 1..255 an index colour, 256 by layer, 0 by block; anything else is
  // eOutOfRange and leaves the colour as it was.
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index) { return color_.setColorIndex(static_cast<Adesk::Int16>(index)); }
  Adesk::UInt16 colorIndex() const { return static_cast<Adesk::UInt16>(color_.colorIndex()); }
  Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
    return color_.setRGB(red, green, blue);
  }
  Adesk::UInt8 red() const { return color_.red(); }
  Adesk::UInt8 green() const { return color_.green(); }
  Adesk::UInt8 blue() const { return color_.blue(); }
  Adesk::UInt32 color() const;  // method in the top byte, value below (as the host packs it)

  void setByLayer() { color_.setColorMethod(AcCm::kByLayer); }
  void setByBlock() { color_.setColorMethod(AcCm::kByBlock); }
  bool isByLayer() const { return color_.isByLayer(); }
  bool isByBlock() const { return color_.isByBlock(); }
  bool isByColor() const { return color_.isByColor(); }
  bool isByACI() const { return color_.isByACI(); }
  bool isNone() const { return color_.isNone(); }

  const AcCmEntityColor& entityColor() const { return color_; }

  bool operator==(const AcCmColor& o) const { return color_ == o.color_; }
  bool operator!=(const AcCmColor& o) const { return !(color_ == o.color_); }

  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);

 private:
  AcCmEntityColor color_;
};
