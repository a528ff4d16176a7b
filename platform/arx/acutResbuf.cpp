/*
 * Makes, fills, copies and releases chains of typed value nodes. The type code of a node decides
 * which member of its value union is live, and acutValueKindOf makes that decision for building,
 * copying and freeing alike, so a change to its table changes all three together. acutBuildList
 * gets its nodes from acutNewRb and hands a partial chain to acutRelRb when a code is refused.
 * String and binary values are heap arrays owned by their node; the other kinds sit inside the
 * union and need no release.
 */
#include "arx/acutResbuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

// kNone has two meanings here: a code that carries nothing, such as RTNIL, and a code that no
// range covers, such as 85. Code that must tell them apart goes through isKnownCode.
AcutValueKind acutValueKindOf(int code) {
  switch (code) {
    case RTREAL:
    case RTANG:
      return AcutValueKind::kReal;
    case RTPOINT:
    case RT3DPOINT:
      return AcutValueKind::kPoint;
    case RTSHORT:
    case RTORINT:
      return AcutValueKind::kShort;
    case RTLONG:
      return AcutValueKind::kLong;
    case RTINT64:
      return AcutValueKind::kInt64;
    case RTSTR:
      return AcutValueKind::kString;
    case RTENAME:
    case RTPICKS:
      return AcutValueKind::kName;
    case RTNONE:
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTVOID:
      return AcutValueKind::kNone;
    // Holds text just as group 0 does; acutBuildList needs this separate code because a plain 0
    // ends its argument list.
    case RTDXF0:
      return AcutValueKind::kString;
    default:
      break;
  }
  // DXF group codes.
  if (code == -1 || code == -2) return AcutValueKind::kName;
  if (code == -3) return AcutValueKind::kNone;
  if (code == -4) return AcutValueKind::kString;
  if (code == -5 || code == -6) return AcutValueKind::kName;
  if (code >= 0 && code <= 9) return AcutValueKind::kString;
  // Points are one node at their x code; the y and z codes (and 38, 39) are reals.
  if (code >= 10 && code <= 19) return AcutValueKind::kPoint;
  if (code >= 20 && code <= 39) return AcutValueKind::kReal;
  if (code >= 40 && code <= 59) return AcutValueKind::kReal;
  if (code >= 60 && code <= 79) return AcutValueKind::kShort;
  if (code >= 90 && code <= 99) return AcutValueKind::kLong;
  if (code == 100 || code == 101 || code == 102) return AcutValueKind::kString;
  if (code == 105) return AcutValueKind::kString;
  if (code >= 110 && code <= 119) return AcutValueKind::kPoint;
  if (code >= 120 && code <= 139) return AcutValueKind::kReal;
  if (code >= 140 && code <= 149) return AcutValueKind::kReal;
  if (code >= 160 && code <= 169) return AcutValueKind::kInt64;
  if (code >= 170 && code <= 179) return AcutValueKind::kShort;
  if (code >= 210 && code <= 219) return AcutValueKind::kPoint;
  if (code >= 220 && code <= 239) return AcutValueKind::kReal;
  if (code >= 270 && code <= 289) return AcutValueKind::kShort;
  if (code >= 290 && code <= 299) return AcutValueKind::kBool;
  if (code >= 300 && code <= 309) return AcutValueKind::kString;
  if (code >= 310 && code <= 319) return AcutValueKind::kBinary;
  if (code >= 320 && code <= 329) return AcutValueKind::kString;  // arbitrary handles as text
  if (code >= 330 && code <= 369) return AcutValueKind::kName;
  if (code >= 370 && code <= 389) return AcutValueKind::kShort;
  if (code >= 390 && code <= 399) return AcutValueKind::kName;
  if (code >= 400 && code <= 409) return AcutValueKind::kShort;
  if (code >= 410 && code <= 419) return AcutValueKind::kString;
  if (code >= 420 && code <= 429) return AcutValueKind::kLong;
  if (code >= 430 && code <= 439) return AcutValueKind::kString;
  if (code >= 440 && code <= 449) return AcutValueKind::kLong;
  if (code >= 450 && code <= 459) return AcutValueKind::kLong;
  if (code >= 460 && code <= 469) return AcutValueKind::kReal;
  if (code >= 470 && code <= 479) return AcutValueKind::kString;
  if (code >= 480 && code <= 481) return AcutValueKind::kName;
  if (code == 999) return AcutValueKind::kString;
  // Extended data.
  if (code >= 1000 && code <= 1003) return AcutValueKind::kString;
  if (code == 1004) return AcutValueKind::kBinary;
  if (code >= 1005 && code <= 1009) return AcutValueKind::kString;
  if (code >= 1010 && code <= 1019) return AcutValueKind::kPoint;
  if (code >= 1020 && code <= 1039) return AcutValueKind::kReal;
  if (code >= 1040 && code <= 1042) return AcutValueKind::kReal;
  if (code >= 1060 && code <= 1070) return AcutValueKind::kShort;
  if (code == 1071) return AcutValueKind::kLong;
  return AcutValueKind::kNone;
}

namespace {
// Codes no rule covers give no node.
bool isKnownCode(int code) {
  // For kNone the valueless codes have to be listed again below: RTLB answers true through the
  // switch, while 85 falls to false and acutNewRb makes no node. A new valueless code belongs in
  // both switches.
  if (acutValueKindOf(code) != AcutValueKind::kNone) return true;
  switch (code) {
    case RTNONE:
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTVOID:
    case -3:
      return true;
    default:
      return false;
  }
}

// Goes by the current restype, so restype must not change kind once a value is set: a string node
// relabelled as a real would leak its text, and the reverse would hand the bytes of a number to
// delete[].
void freeValue(resbuf* rb) {
  switch (acutValueKindOf(rb->restype)) {
    case AcutValueKind::kString:
      delete[] rb->resval.rstring;
      rb->resval.rstring = nullptr;
      break;
    case AcutValueKind::kBinary:
      delete[] rb->resval.rbinary.buf;
      rb->resval.rbinary.buf = nullptr;
      rb->resval.rbinary.clen = 0;
      break;
    default:
      break;
  }
}

char* copyBytes(const char* buf, short len) {
  if (len <= 0 || buf == nullptr) return nullptr;
  char* out = new char[static_cast<size_t>(len)];
  std::memcpy(out, buf, static_cast<size_t>(len));
  return out;
}
}  // namespace

ACHAR* acutNewString(const ACHAR* text) {
  // Null becomes the empty text, so the caller gets an array of its own to free in that case too.
  if (!text) text = L"";
  size_t n = std::wcslen(text);
  ACHAR* out = new ACHAR[n + 1];
  // The extra character is the terminator: L"abc" has n = 3 and copies 4.
  std::wmemcpy(out, text, n + 1);
  return out;
}

void acutDelString(ACHAR*& text) {
  delete[] text;
  text = nullptr;
}

resbuf* acutNewRb(int type) {
  if (!isKnownCode(type)) return nullptr;
  resbuf* rb = new resbuf;
  // Leaves rbnext and the string and buffer pointers null, so a node can go to acutRelRb before it
  // has been given a value.
  std::memset(rb, 0, sizeof(resbuf));
  rb->restype = static_cast<short>(type);
  return rb;
}

int acutRelRb(resbuf* chain) {
  while (chain) {
    // The link must be read before the node that holds it is deleted.
    resbuf* next = chain->rbnext;
    freeValue(chain);
    delete chain;
    chain = next;
  }
  return RTNORM;
}

int acutNewStringRb(resbuf* rb, const ACHAR* text) {
  // On another kind of node, rstring would overlay a number or a name, and delete[] would get
  // those bytes.
  if (!rb || acutValueKindOf(rb->restype) != AcutValueKind::kString) return RTERROR;
  delete[] rb->resval.rstring;
  rb->resval.rstring = acutNewString(text);
  return RTNORM;
}

resbuf* acutCopyRb(const resbuf* chain) {
  resbuf* head = nullptr;
  // Points at the link to fill next: head at first, then the rbnext of the last node, so the first
  // node needs no special case.
  resbuf** tail = &head;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    resbuf* copy = new resbuf;
    *copy = *rb;
    copy->rbnext = nullptr;
    // The assignment also copied the union's pointers, so both nodes now share one array. Owned
    // arrays must be duplicated here, or releasing both chains would free the same memory twice.
    switch (acutValueKindOf(rb->restype)) {
      case AcutValueKind::kString:
        // Null stays null here; acutNewString alone would turn it into the empty text.
        copy->resval.rstring = rb->resval.rstring ? acutNewString(rb->resval.rstring) : nullptr;
        break;
      case AcutValueKind::kBinary:
        copy->resval.rbinary.buf = copyBytes(rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        if (!copy->resval.rbinary.buf) copy->resval.rbinary.clen = 0;
        break;
      default:
        break;
    }
    *tail = copy;
    tail = &copy->rbnext;
  }
  return head;
}

int acutRbLength(const resbuf* chain) {
  int n = 0;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) ++n;
  return n;
}

resbuf* acutBuildList(int type, ...) {
  va_list ap;
  va_start(ap, type);
  resbuf* head = nullptr;
  resbuf** tail = &head;
  int code = type;
  bool ok = true;
  // Alternates code and value: (RTSTR, L"a", 1070, 3, 0) gives a string node, then a short node
  // holding 3, then stops at the 0. A first code of 0 gives a null chain.
  while (code != 0) {
    resbuf* rb = acutNewRb(code);
    // Without a rule the type of the next argument is unknown, so reading cannot go on.
    if (!rb) {
      ok = false;
      break;
    }
    switch (acutValueKindOf(code)) {
      case AcutValueKind::kReal:
        rb->resval.rreal = va_arg(ap, double);
        break;
      case AcutValueKind::kPoint: {
        const ads_real* p = va_arg(ap, const ads_real*);
        if (p) {
          rb->resval.rpoint[0] = p[0];
          rb->resval.rpoint[1] = p[1];
          rb->resval.rpoint[2] = p[2];
        }
        break;
      }
      case AcutValueKind::kShort:
      case AcutValueKind::kBool:
        // Variadic calls promote short to int, so the value is read as int and then narrowed.
        rb->resval.rint = static_cast<short>(va_arg(ap, int));
        break;
      case AcutValueKind::kLong:
        rb->resval.rlong = static_cast<Adesk::Int32>(va_arg(ap, int));
        break;
      case AcutValueKind::kInt64:
        rb->resval.mnInt64 = va_arg(ap, Adesk::Int64);
        break;
      case AcutValueKind::kString:
        rb->resval.rstring = acutNewString(va_arg(ap, const ACHAR*));
        break;
      case AcutValueKind::kName: {
        const Adesk::Int64* n = va_arg(ap, const Adesk::Int64*);
        if (n) {
          rb->resval.rlname[0] = n[0];
          rb->resval.rlname[1] = n[1];
        }
        break;
      }
      case AcutValueKind::kBinary: {
        const ads_binary* b = va_arg(ap, const ads_binary*);
        if (b && b->clen > 0 && b->buf) {
          rb->resval.rbinary.clen = b->clen;
          rb->resval.rbinary.buf = copyBytes(b->buf, b->clen);
        }
        break;
      }
      case AcutValueKind::kNone:
        break;
    }
    *tail = rb;
    tail = &rb->rbnext;
    code = va_arg(ap, int);
  }
  va_end(ap);
  // The refused code added no node, so head holds just the finished ones and can be released as a
  // normal chain.
  if (!ok) {
    acutRelRb(head);
    return nullptr;
  }
  return head;
}
