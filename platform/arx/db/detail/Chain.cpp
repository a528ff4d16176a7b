/*
 * Turns a resbuf chain into a flat record on a drawing filer and back. The stream holds no kind
 * tags: writer and reader both derive a value's layout from acutValueKindOf of its code, so the
 * two switches must change together. Links are not stored, since count and order are enough to
 * rebuild them. A separate check tells whether acutNewRb accepts a chain's codes, which the reader
 * depends on.
 */
#include "arx/db/detail/Chain.h"

#include <cstring>

namespace tarvel_db {

Acad::ErrorStatus writeChain(AcDbDwgFiler* filer, const resbuf* chain) {
  filer->writeInt32(acutRbLength(chain));
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    filer->writeInt16(rb->restype);
    switch (acutValueKindOf(rb->restype)) {
      case AcutValueKind::kReal:
        filer->writeDouble(rb->resval.rreal);
        break;
      case AcutValueKind::kPoint:
        filer->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
        break;
      case AcutValueKind::kShort:
        filer->writeInt16(rb->resval.rint);
        break;
      case AcutValueKind::kBool:
        filer->writeBool(rb->resval.rint != 0);
        break;
      case AcutValueKind::kLong:
        filer->writeInt32(rb->resval.rlong);
        break;
      case AcutValueKind::kInt64:
        filer->writeInt64(rb->resval.mnInt64);
        break;
      case AcutValueKind::kString:
        // A null string goes out as an empty one, so the difference between the two does not
        // survive a round trip.
        filer->writeString(rb->resval.rstring ? rb->resval.rstring : L"");
        break;
      case AcutValueKind::kName: {
        AcDbObjectId id;
        id.setFromOldId(rb->resval.rlname[0]);
        filer->writeSoftPointerId(id);
        break;
      }
      case AcutValueKind::kBinary:
        // The length precedes the bytes because the reader must size its buffer first; a clen of 0
        // writes the length alone.
        filer->writeInt16(rb->resval.rbinary.clen);
        if (rb->resval.rbinary.clen > 0) filer->writeBytes(rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        break;
      case AcutValueKind::kNone:
        break;
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus readChain(AcDbDwgFiler* filer, resbuf*& chain) {
  chain = nullptr;
  Adesk::Int32 n = 0;
  // A negative count is refused here; a count of 0 skips the loop and ends with eOk and a null
  // chain.
  if (filer->readInt32(&n) != Acad::eOk || n < 0) return Acad::eFilerError;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  Acad::ErrorStatus es = Acad::eOk;
  for (Adesk::Int32 i = 0; i < n && es == Acad::eOk; ++i) {
    Adesk::Int16 code = 0;
    if ((es = filer->readInt16(&code)) != Acad::eOk) break;
    resbuf* rb = acutNewRb(code);
    if (!rb) {
      es = Acad::eInvalidResBuf;
      break;
    }
    *tail = rb;
    // The node joins the list before its value is read, so that the release after the loop reaches
    // it even when the read fails.
    tail = &rb->rbnext;
    switch (acutValueKindOf(code)) {
      case AcutValueKind::kReal:
        es = filer->readDouble(&rb->resval.rreal);
        break;
      case AcutValueKind::kPoint: {
        AcGePoint3d p;
        es = filer->readPoint3d(&p);
        rb->resval.rpoint[0] = p.x;
        rb->resval.rpoint[1] = p.y;
        rb->resval.rpoint[2] = p.z;
        break;
      }
      case AcutValueKind::kShort:
        es = filer->readInt16(&rb->resval.rint);
        break;
      case AcutValueKind::kBool: {
        bool b = false;
        es = filer->readBool(&b);
        rb->resval.rint = b ? 1 : 0;
        break;
      }
      case AcutValueKind::kLong:
        es = filer->readInt32(&rb->resval.rlong);
        break;
      case AcutValueKind::kInt64:
        es = filer->readInt64(&rb->resval.mnInt64);
        break;
      case AcutValueKind::kString:
        es = filer->readString(&rb->resval.rstring);
        break;
      case AcutValueKind::kName: {
        AcDbSoftPointerId id;
        es = filer->readSoftPointerId(&id);
        rb->resval.rlname[0] = id.asOldId();
        rb->resval.rlname[1] = 0;
        break;
      }
      case AcutValueKind::kBinary: {
        Adesk::Int16 len = 0;
        es = filer->readInt16(&len);
        // The buffer is attached to the node before the bytes are read, so a failed read leaves it
        // with the node. For a length of 0 the node stays as acutNewRb made it.
        if (es == Acad::eOk && len > 0) {
          rb->resval.rbinary.buf = new char[static_cast<size_t>(len)];
          rb->resval.rbinary.clen = len;
          es = filer->readBytes(rb->resval.rbinary.buf, static_cast<Adesk::UIntPtr>(len));
        }
        break;
      }
      case AcutValueKind::kNone:
        break;
    }
  }
  if (es != Acad::eOk) {
    acutRelRb(head);
    return es;
  }
  chain = head;
  return Acad::eOk;
}

Acad::ErrorStatus writeDxfItem(AcDbDxfFiler* filer, const resbuf& item) { return filer->writeItem(item); }

// Probes each code by making and releasing a node, the same call readChain makes. A null chain
// passes.
bool chainCodesValid(const resbuf* chain) {
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    resbuf* probe = acutNewRb(rb->restype);  // null: no rule for the code
    if (!probe) return false;
    acutRelRb(probe);
  }
  return true;
}

}  // namespace tarvel_db
