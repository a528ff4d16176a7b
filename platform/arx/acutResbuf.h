#pragma once
// Result buffers: the host's linked lists of typed values, used for xdata,
// xrecord contents, selection filters and DXF items.
//
// A chain is a singly linked list of resbuf nodes made by acutNewRb or
// acutBuildList and released with acutRelRb. A node whose value is a string
// owns that string (allocated with new[]; acutRelRb frees it), so a chain copy
// is always deep.
//
// The value that a node holds follows its type code: the RT* codes below, or a
// DXF group code (which is how xdata, xrecords and filters use them). The rule
// is written once, in acutValueKindOf, and every reader and writer of chains in
// the platform uses it.
#include <cstdint>

#include "arx/acadstd.h"

typedef double ads_real;
typedef ads_real ads_point[3];
typedef Adesk::Int64 ads_name[2];
typedef ads_real ads_matrix[4][4];
typedef ads_real* ads_pointp;
typedef Adesk::Int64* ads_namep;

// Type codes of resbuf values and of the input functions' results.
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTENAME 5006
#define RTPICKS 5007
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010
#define RTVOID 5014
#define RTLB 5016
#define RTLE 5017
#define RTDOTE 5018
#define RTNIL 5019
#define RTDXF0 5020
#define RTT 5021
#define RTRESBUF 5023
#define RTMODELESS 5027
#define RTINT64 5031

struct ads_binary {
  short clen;
  char* buf;  // owned by the node, allocated with new[]
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  ACHAR* rstring;  // owned by the node, allocated with new[]
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  ads_name rlname;  // an entity name: an object id as its stub address (see acdbGetAdsName)
  ads_binary rbinary;
  unsigned char ihandle[8];
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// What a node of a given type code holds.
enum class AcutValueKind {
  kNone,      // no value (RTNONE, RTLB, RTLE, RTDOTE, RTNIL, RTT, RTVOID, control codes)
  kReal,      // resval.rreal
  kPoint,     // resval.rpoint (2D points keep z = 0)
  kShort,     // resval.rint
  kLong,      // resval.rlong
  kInt64,     // resval.mnInt64
  kString,    // resval.rstring (also handles as hex text, as in xdata 1005 and DXF 5/105)
  kName,      // resval.rlname (object ids: RTENAME, RTPICKS, DXF -1..-2 and 330..369, 390..399, 480..481)
  kBinary,    // resval.rbinary (DXF 310..319, xdata 1004)
  kBool,      // resval.rint, 0 or 1 (DXF 290..299)
};

// The kind of value that type code `code` carries, for RT* codes and DXF group
// codes alike. kNone for codes that carry nothing or that no rule covers.
AcutValueKind acutValueKindOf(int code);

// A new node of type `type` with a zeroed value, or null for a type code no
// rule covers (the host answers null there too).
resbuf* acutNewRb(int type);

// Frees every node of the chain and what the nodes own. A null chain is fine.
// Answers RTNORM.
int acutRelRb(resbuf* chain);

// Builds a chain from pairs of (type code, value) ended by a single 0:
//   acutBuildList(RTSTR, L"text", RTREAL, 1.0, RTSHORT, 3, 1001, L"APP", 1040, 2.5, 0)
// Values by kind: kReal double; kPoint a const ads_real* (three values);
// kShort and kBool int (promoted); kLong int32; kInt64 int64; kString const
// ACHAR* (null is taken as the empty text); kName a const Adesk::Int64* (two
// values); kBinary const ads_binary*; kNone nothing (RTLB, RTLE, RTDOTE, RTNIL,
// RTT, 1002 takes a string as its text "{" or "}").
// Answers null when a type code has no rule (nothing is leaked).
resbuf* acutBuildList(int type, ...);

// A deep copy of a chain (null for null).
resbuf* acutCopyRb(const resbuf* chain);
// Number of nodes of a chain.
int acutRbLength(const resbuf* chain);

// Strings the platform hands out with the caller to free them.
ACHAR* acutNewString(const ACHAR* text);
void acutDelString(ACHAR*& text);

// Sets a node's string value (frees the old one when the node is a string node).
int acutNewStringRb(resbuf* rb, const ACHAR* text);

// ads_point helpers.
inline void acutPointSet(const ads_point from, ads_point to) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}
