#pragma once
// One description of a class's stored fields serves all four filer calls.
//
// Every entity class of the library lists its stored fields once, in
// fileFields(FieldArchive&), calling its parent's first. The archive either
// writes them (to a binary or a tagged filer) or reads them back into the
// references it is given. Binary filers ignore the group codes; tagged
// (DXF-style) filers write each value under its code and, when reading, check
// that the next item has the expected code and kind: another code is
// eBadDxfSequence (the item is pushed back), and every later field of the same
// archive is skipped, so a failed read is reported once through status().
//
// Polylines and arrays are composite fields: a count first, then the items.
#include <string>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbFiler.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

namespace tarvel::entities {

class FieldArchive {
 public:
  virtual ~FieldArchive() = default;
  virtual bool reading() const = 0;
  Acad::ErrorStatus status() const { return status_; }
  bool ok() const { return status_ == Acad::eOk; }
  // Fails the archive (the first failure is the one reported); a reader uses
  // it for values it cannot accept, such as an unknown version.
  void refuse(Acad::ErrorStatus es) { fail(es); }

  // Starts the fields of one class (a subclass marker in tagged filers).
  virtual void marker(const ACHAR* className) = 0;
  virtual void i16(int code, Adesk::Int16& v) = 0;
  virtual void i32(int code, Adesk::Int32& v) = 0;
  virtual void real(int code, double& v) = 0;
  virtual void boolean(int code, bool& v) = 0;
  virtual void point3d(int code, AcGePoint3d& v) = 0;
  virtual void vector3d(int code, AcGeVector3d& v) = 0;
  virtual void text(int code, CString& v) = 0;

  // Composite fields, built from the ones above.
  void integer(int code, int& v);
  void flag(int code, int& v);  // an int kept as 0 or 1
  void reals(int countCode, int code, AcGeDoubleArray& v);
  void points(int countCode, int code, AcGePoint3dArray& v);
  void ids(int countCode, int code, AcDbObjectIdArray& v);
  // Vertices (point, bulge, start and end width), closed flag, elevation and normal.
  void poly(AcDbPolyline& v);

 protected:
  void fail(Acad::ErrorStatus es) {
    if (status_ == Acad::eOk) status_ = es;
  }
  Acad::ErrorStatus status_ = Acad::eOk;
  // Object ids are filed as handles of the filer's database (or the working one).
  virtual void id(int code, AcDbObjectId& v) = 0;

 private:
  template <class Array, class Item>
  void sequence(int countCode, int code, Array& v, void (FieldArchive::*item)(int, Item&));
};

// Binary filers.
class DwgArchive : public FieldArchive {
 public:
  DwgArchive(AcDbDwgFiler* filer, bool reading);
  bool reading() const override { return reading_; }
  void marker(const ACHAR*) override {}
  void i16(int, Adesk::Int16& v) override;
  void i32(int, Adesk::Int32& v) override;
  void real(int, double& v) override;
  void boolean(int, bool& v) override;
  void point3d(int, AcGePoint3d& v) override;
  void vector3d(int, AcGeVector3d& v) override;
  void text(int, CString& v) override;

 protected:
  void id(int, AcDbObjectId& v) override;

 private:
  void check(Acad::ErrorStatus es) {
    if (es != Acad::eOk) fail(es);
  }
  // One value through the filer's read (into a `Stored`, then v) or write call.
  template <class Stored, class T, class Written>
  void transfer(T& v, Acad::ErrorStatus (AcDbDwgFiler::*read)(Stored*),
                Acad::ErrorStatus (AcDbDwgFiler::*write)(Written));
  AcDbDwgFiler* f_;
  bool reading_;
};

// Tagged filers.
class DxfArchive : public FieldArchive {
 public:
  DxfArchive(AcDbDxfFiler* filer, bool reading);
  bool reading() const override { return reading_; }
  void marker(const ACHAR* className) override;
  void i16(int code, Adesk::Int16& v) override;
  void i32(int code, Adesk::Int32& v) override;
  void real(int code, double& v) override;
  void boolean(int code, bool& v) override;
  void point3d(int code, AcGePoint3d& v) override;
  void vector3d(int code, AcGeVector3d& v) override;
  void text(int code, CString& v) override;

 protected:
  void id(int code, AcDbObjectId& v) override;

 private:
  // Reads the next item into rb when its code is `code`; false (and the
  // archive failed) otherwise.
  bool next(int code, resbuf& rb);
  // Writes through write(code), or reads the item of that code and hands it to take.
  template <class Write, class Take>
  void transfer(int code, Write write, Take take);
  void check(Acad::ErrorStatus es) {
    if (es != Acad::eOk) fail(es);
  }
  AcDbDxfFiler* f_;
  bool reading_;
};

}  // namespace tarvel::entities
