/*
 * Lets an entity describe its fields once and have them read or written through either a DWG or a
 * DXF filer. Arrays and polylines are composed from the primitive transfers, which the two
 * archives implement for their own format. Once an error is recorded, the transfers here do
 * nothing more, so a caller can run through its whole field list and test ok() at the end. The
 * order of the calls is the file layout: changing it breaks the reading of data already written.
 */
#include "entities/FieldArchive.h"

#include <cstring>

#include "arx/db/AcDbDatabase.h"

namespace tarvel::entities {

// Goes through an Int32 so that the stored width is fixed; v changes only after a successful read.
void FieldArchive::integer(int code, int& v) {
  Adesk::Int32 x = v;
  i32(code, x);
  if (reading() && ok()) v = x;
}

void FieldArchive::flag(int code, int& v) {
  bool b = v != 0;
  boolean(code, b);
  if (reading() && ok()) v = b ? 1 : 0;
}

// A count, then that many items; a read replaces v only when every item came.
template <class Array, class Item>
void FieldArchive::sequence(int countCode, int code, Array& v, void (FieldArchive::*item)(int, Item&)) {
  // The count goes first, since nothing else tells the reader where the items end. The array 3.0,
  // 3.5 is filed as 2, 3.0, 3.5, and a count of 0 reads back as an empty array.
  Adesk::Int32 n = v.length();
  i32(countCode, n);
  if (!ok()) return;
  if (reading()) {
    if (n < 0) {
      fail(Acad::eInvalidInput);
      return;
    }
    Array read;
    // Testing ok() in the loop stops a damaged file with a huge count at the first item that
    // fails, instead of running through the full count.
    for (Adesk::Int32 i = 0; i < n && ok(); ++i) {
      Item x{};
      (this->*item)(code, x);
      read.append(x);
    }
    if (ok()) v = read;
  } else {
    for (int i = 0; i < v.length(); ++i) (this->*item)(code, v[i]);
  }
}

void FieldArchive::reals(int countCode, int code, AcGeDoubleArray& v) {
  sequence(countCode, code, v, &FieldArchive::real);
}

void FieldArchive::points(int countCode, int code, AcGePoint3dArray& v) {
  sequence(countCode, code, v, &FieldArchive::point3d);
}

void FieldArchive::ids(int countCode, int code, AcDbObjectIdArray& v) {
  sequence(countCode, code, v, &FieldArchive::id);
}

// Files the vertex count, closed flag, elevation and normal, then point, bulge, start width and
// end width for each vertex. Reading builds a separate polyline first, so v keeps its old geometry
// unless the last vertex arrives too.
void FieldArchive::poly(AcDbPolyline& v) {
  Adesk::Int32 n = static_cast<Adesk::Int32>(v.numVerts());
  i32(90, n);
  bool closed = v.isClosed();
  boolean(290, closed);
  double elevation = v.elevation();
  real(140, elevation);
  AcGeVector3d normal = v.normal();
  vector3d(210, normal);
  if (!ok()) return;
  if (reading()) {
    if (n < 0) {
      fail(Acad::eInvalidInput);
      return;
    }
    AcDbPolyline read;
    for (Adesk::Int32 i = 0; i < n && ok(); ++i) {
      AcGePoint3d p;
      double bulge = 0.0, sw = 0.0, ew = 0.0;
      point3d(10, p);
      real(42, bulge);
      real(40, sw);
      real(41, ew);
      // A vertex is added only when all four of its parts were read.
      if (ok()) read.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(p.x, p.y), bulge, sw, ew);
    }
    if (!ok()) return;
    read.setClosed(closed);
    read.setElevation(elevation);
    // A zero normal gives no plane, so it is skipped and the polyline keeps the normal it has.
    if (!normal.isZeroLength()) read.setNormal(normal);
    // Only the geometry is taken: the target keeps its own identity.
    v.reset(false, 0);
    for (unsigned int i = 0; i < read.numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0.0, sw = 0.0, ew = 0.0;
      read.getPointAt(i, p);
      read.getBulgeAt(i, bulge);
      read.getWidthsAt(i, sw, ew);
      v.addVertexAt(i, p, bulge, sw, ew);
    }
    v.setClosed(closed);
    v.setElevation(elevation);
    if (!normal.isZeroLength()) v.setNormal(normal);
  } else {
    for (unsigned int i = 0; i < v.numVerts(); ++i) {
      AcGePoint2d p2;
      double bulge = 0.0, sw = 0.0, ew = 0.0;
      v.getPointAt(i, p2);
      v.getBulgeAt(i, bulge);
      v.getWidthsAt(i, sw, ew);
      // The z written here is a plain 0 and is dropped on reading; the height travels in the
      // elevation filed above.
      AcGePoint3d p(p2.x, p2.y, 0.0);
      point3d(10, p);
      real(42, bulge);
      real(40, sw);
      real(41, ew);
    }
  }
}

// ---------------------------------------------------------------------------

DwgArchive::DwgArchive(AcDbDwgFiler* filer, bool reading) : f_(filer), reading_(reading) {
  // A null filer becomes an ordinary archive error. The transfers test ok() before they touch f_,
  // so it is never dereferenced.
  if (f_ == nullptr) fail(Acad::eNullObjectPointer);
}

// The two member pointers choose the filer's read and write calls for one type. A read lands in a
// temporary first, so v keeps its value when the filer reports an error.
template <class Stored, class T, class Written>
void DwgArchive::transfer(T& v, Acad::ErrorStatus (AcDbDwgFiler::*read)(Stored*),
                          Acad::ErrorStatus (AcDbDwgFiler::*write)(Written)) {
  if (!ok()) return;
  if (reading_) {
    Stored x{};
    check((f_->*read)(&x));
    if (ok()) v = x;
  } else {
    check((f_->*write)(v));
  }
}

// The group code is ignored in this and the following transfers: DWG data carries no codes here,
// and a value is known only by its position.
void DwgArchive::i16(int, Adesk::Int16& v) { transfer(v, &AcDbDwgFiler::readInt16, &AcDbDwgFiler::writeInt16); }
void DwgArchive::i32(int, Adesk::Int32& v) { transfer(v, &AcDbDwgFiler::readInt32, &AcDbDwgFiler::writeInt32); }
void DwgArchive::real(int, double& v) { transfer(v, &AcDbDwgFiler::readDouble, &AcDbDwgFiler::writeDouble); }
void DwgArchive::boolean(int, bool& v) { transfer(v, &AcDbDwgFiler::readBool, &AcDbDwgFiler::writeBool); }
void DwgArchive::point3d(int, AcGePoint3d& v) {
  transfer(v, &AcDbDwgFiler::readPoint3d, &AcDbDwgFiler::writePoint3d);
}
void DwgArchive::vector3d(int, AcGeVector3d& v) {
  transfer(v, &AcDbDwgFiler::readVector3d, &AcDbDwgFiler::writeVector3d);
}

// Does not use transfer because the filer reads strings into a std::wstring, which then has to be
// converted to CString.
void DwgArchive::text(int, CString& v) {
  if (!ok()) return;
  if (reading_) {
    std::wstring x;
    check(f_->readString(x));
    if (ok()) v = CString(x.c_str());
  } else {
    check(f_->writeString(static_cast<const ACHAR*>(v)));
  }
}

// A soft pointer neither owns the object it refers to nor protects it from being purged.
void DwgArchive::id(int, AcDbObjectId& v) {
  transfer(v, &AcDbDwgFiler::readSoftPointerId, &AcDbDwgFiler::writeSoftPointerId);
}

// ---------------------------------------------------------------------------

DxfArchive::DxfArchive(AcDbDxfFiler* filer, bool reading) : f_(filer), reading_(reading) {
  if (f_ == nullptr) fail(Acad::eNullObjectPointer);
}

// Fetches the next item and accepts it only under the expected group code. A filer error is
// recorded with its own status, a wrong code as eBadDxfSequence.
bool DxfArchive::next(int code, resbuf& rb) {
  if (!ok()) return false;
  std::memset(&rb, 0, sizeof(rb));
  Acad::ErrorStatus es = f_->readItem(&rb);
  if (es != Acad::eOk) {
    fail(es);
    return false;
  }
  // The item's string belongs to the filer: it is copied, never freed here.
  if (rb.restype != code) {
    // The unexpected item goes back so that the next reader of the filer still finds it: if 40 is
    // wanted and 42 comes, 42 remains to be read.
    f_->pushBackItem();
    fail(Acad::eBadDxfSequence);
    return false;
  }
  return true;
}

// Writing calls write and records its status; reading calls take only for an item with the right
// code. take may still refuse the content by calling fail, as marker and id do.
template <class Write, class Take>
void DxfArchive::transfer(int code, Write write, Take take) {
  if (!ok()) return;
  if (!reading_) {
    check(write(static_cast<AcDb::DxfCode>(code)));
    return;
  }
  resbuf rb;
  if (next(code, rb)) take(rb);
}

// On reading, the name must match exactly. This catches a file whose class sections come in
// another order, such as CKwAcDotPolyEnt where CKwAcDotEnt is due.
void DxfArchive::marker(const ACHAR* className) {
  transfer(
      AcDb::kDxfSubclass, [&](AcDb::DxfCode) { return f_->writeSubclassMarker(className); },
      [&](const resbuf& rb) {
        bool same = rb.resval.rstring != nullptr && std::wcscmp(rb.resval.rstring, className) == 0;
        if (!same) fail(Acad::eBadDxfSequence);
      });
}

void DxfArchive::i16(int code, Adesk::Int16& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeInt16(c, v); }, [&](const resbuf& rb) { v = rb.resval.rint; });
}

// A resbuf holds its value in a union, so each transfer must read the member for its type: rlong
// for 32 bits here, rint for 16 bits above.
void DxfArchive::i32(int code, Adesk::Int32& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeInt32(c, v); }, [&](const resbuf& rb) { v = rb.resval.rlong; });
}

void DxfArchive::real(int code, double& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeDouble(c, v); }, [&](const resbuf& rb) { v = rb.resval.rreal; });
}

void DxfArchive::boolean(int code, bool& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeBool(c, v); },
      [&](const resbuf& rb) { v = rb.resval.rint != 0; });
}

// One item carries all three coordinates, so a point uses a single group code in the call.
void DxfArchive::point3d(int code, AcGePoint3d& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writePoint3d(c, v); },
      [&](const resbuf& rb) { v.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); });
}

void DxfArchive::vector3d(int code, AcGeVector3d& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeVector3d(c, v); },
      [&](const resbuf& rb) { v.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); });
}

// The string is copied into v because the filer keeps ownership of its buffer; a null string reads
// as empty.
void DxfArchive::text(int code, CString& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeString(c, static_cast<const ACHAR*>(v)); },
      [&](const resbuf& rb) { v = CString(rb.resval.rstring ? rb.resval.rstring : L""); });
}

void DxfArchive::id(int code, AcDbObjectId& v) {
  transfer(
      code, [&](AcDb::DxfCode c) { return f_->writeObjectId(c, v); },
      [&](const resbuf& rb) {
        AcDbObjectId x;
        // DXF items carry the reference as an ads_name, which must be translated into an object
        // id. A name whose first part is 0 means no object and gives a null id, while a name that
        // cannot be translated fails the read and leaves v alone.
        if (rb.resval.rlname[0] != 0 && acdbGetObjectId(x, rb.resval.rlname) != Acad::eOk) {
          fail(Acad::eInvalidInput);
          return;
        }
        v = x;
      });
}

}  // namespace tarvel::entities
