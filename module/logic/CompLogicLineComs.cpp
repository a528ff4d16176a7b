// CCompLogicTarvel: line components on a curve, their list forms, and aprons
// drawn on a curve or generated round the building, cut into pieces at their
// break marks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/acadstd.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/cls/ErrLog.h"
#include "base/ui/KWMessageBox.h"
#include "common/ComWidthAttr.h"
#include "common/EraseEntList.h"
#include "common/GenCommandTarvel.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "entities/TVOC.h"
#include "geometry/GeArea.h"
#include "geometry/GeBorder.h"
#include "geometry/KwPoly.h"
#include "kernel/area/AreaOprFast.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "operations/TarvelEntShape.h"
#include "project/ParmNames.h"
#include "siblings/WallExport.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicLineComs";
constexpr int kErrLogCode = 800;
constexpr int kApronKind = 6;

// Break marks: every kSpacing along a centre line longer than twice that; a
// mark on a vertex moves on by kVertexStep.
constexpr double kMarkSpacing = 10000.0;
constexpr double kMarkVertexStep = 1000.0;
// Parameter tolerance of a split; bulges below kStraightBulge are straight.
constexpr double kSplitParamTol = 1e-4;
constexpr double kStraightBulge = 1e-8;
// Outlines of the building that an auto-built apron comes this near have one.
constexpr double kMeetTol = 1.0;
// A vertex of a centre line that a mark lands on, within this.
constexpr double kOnVertexTol = 1e-6;
// The pieces of a cut apron cover its area within this (mm², and a share of it).
constexpr double kAreaKeptTol = 1.0;
constexpr double kAreaKeptRel = 1e-9;

// --- One line component on a curve ----------------------------------------------

// What tells the single-curve kinds apart.
struct LineComKind {
  int kind;                       // TVOC::TVOCType
  bool fixedWidths;               // left width 25 of 50, else the section diagram's
  const wchar_t* curveOpenLog;    // the log line of a curve that does not open, or none
  const wchar_t* entityOpenLog;   // the log line of a new entity that does not reopen, or none
};

constexpr double kFixedLeftWidth = 25.0;
constexpr double kFixedWidth = 50.0;

const LineComKind kDrain = {5, false, L"CCompLogicTarvel::Comp_DrawPSG函数中，打开polyline出错，错误码：%d",
                            L"CCompLogicTarvel::Comp_DrawPSG函数中，打开PSG出错，错误码为：%d"};
const LineComKind kEaves = {8, false, nullptr, nullptr};
const LineComKind kOuterWallNode = {14, false, nullptr, nullptr};
const LineComKind kLineCom = {11, true, nullptr, nullptr};
const LineComKind kRailing = {15, true, nullptr, nullptr};
const LineComKind kRailingBoard = {16, false, nullptr, nullptr};
const LineComKind kYaDing = {19, false, nullptr, nullptr};

void Log(const wchar_t* format, int status) {
  if (format) CErrLog::Instance()->PrintErrorMsg(format, kErrLogCode, status);
}

// A new component of class T on a copy of the curve, named and given its
// widths: 5100 with `newId`, the creation's code, or -5001.
template <class T>
int DrawLineComOnCurve(CCompLogicTarvel& logic, const LineComKind& row, const AcDbObjectId& curveId,
                       AcDbObjectId& newId) {
  int comId = logic.GetComIdOfType(row.kind);
  if (comId == -1) return RTERROR;
  CString name = logic.GetComName(comId);
  double leftWidth = kFixedLeftWidth, width = kFixedWidth;
  if (!row.fixedWidths) {
    if (!ComWidthAttr::LineWidthAccepted(comId)) return RTERROR;
    TVOC::GetWidthFromDiagram(comId, leftWidth, width);
  }

  AcDbPolyline cent;
  {
    TKwAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* curve = nullptr;
    int status = guard.Open(curve, curveId, AcDb::kForRead, false, kSourceFile, __LINE__);
    if (status != 0) {
      Log(row.curveOpenLog, status);
      return RTERROR;
    }
    KwPoly::CopyPolyNoWidth(*curve, cent);
  }
  int created = logic.CreateComEnt<T>(newId, comId, cent);
  if (created != RTNORM) return created;

  const bool finished = tarvel_logic::FinishMade<T>(
      newId, kSourceFile,
      [&](T& ent) {
        ent.SetName(name);
        // Widths the strip cannot take along this line (its area would
        // overflow) leave no component of some other width.
        if (ent.setWidth(width) && ent.SetLeftWidth(leftWidth)) return true;
        acutPrintf(L"%s", tarvel_logic::kComEntRefused);
        return false;
      },
      [&](int status) { Log(row.entityOpenLog, status); });
  return finished ? RTNORM : RTERROR;
}

// --- Apron geometry ---------------------------------------------------------------------

// The vertices of a polyline, with their bulges, in world points.
struct Vertices {
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
};

Vertices VerticesOf(const AcDbPolyline& poly) {
  Vertices v;
  KwPoly::GetPlPtAndBugle(poly, v.pts, v.bulges);
  return v;
}

// An open polyline without widths through the vertices, in the plane of `like`.
void MakeOpen(const AcDbPolyline& like, const Vertices& v, AcDbPolyline& out) {
  out = AcDbPolyline();
  out.setNormal(like.normal());
  out.setElevation(like.elevation());
  for (int i = 0; i < v.pts.length(); ++i)
    out.addVertexAt(static_cast<unsigned int>(i), like.toPlane(v.pts[i]), v.bulges[i]);
  out.setClosed(false);
}

double ParamOf(const AcDbPolyline& poly, const AcGePoint3d& pt) {
  double t = 0.0;
  return poly.getParamAtPoint(pt, t) == Acad::eOk ? t : HUGE_VAL;
}

// --- A cut by the user at a corner --------------------------------------------------------

// Where a strip turns by the angle a at a vertex of its centre line, each side
// of its outline meets itself at a corner w * tan(a / 2) along the line from
// the vertex, w being that side's distance from the centre line. A square cut
// shares such a strip between two pieces only where it clears the corner: not
// at the vertex itself (the corner square of the outer side would belong to
// neither piece) and not within the inner side's reach of it (the inner
// corner would belong to both). Turns below kNoTurn are no corner; a line
// folding back on itself (within kFoldTurn of a half turn) is left to the
// check of the pieces' area.
constexpr double kNoTurn = 1e-6;
constexpr double kFoldTurn = 1e-3;

struct Corner {
  int vertex;
  double at;     // distance of the vertex along the line
  double inner;  // reach of the inner side's corner along the line
  double clear;  // how far past the vertex both sides' corners are cleared
};

std::vector<Corner> CornersOf(const AcDbPolyline& cent, double width, double leftWidth) {
  std::vector<Corner> corners;
  Vertices v = VerticesOf(cent);
  const int n = v.pts.length();
  const bool closed = cent.closed();
  if (n < 2) return corners;
  const double left = std::max(0.0, leftWidth), right = std::max(0.0, width - leftWidth);
  auto segment = [&](int k) { return CGeBorder(v.pts[k], v.pts[(k + 1) % n], v.bulges[k]); };
  for (int k = closed ? 0 : 1; k < (closed ? n : n - 1); ++k) {
    const AcGeVector3d in = segment((k - 1 + n) % n).GetVectorEnd(), out = segment(k).GetVectorBegin();
    const double turn = in.angleTo(out);
    if (turn < kNoTurn || turn > M_PI - kFoldTurn) continue;
    const bool leftTurn = in.x * out.y - in.y * out.x > 0.0;
    const double inner = leftTurn ? left : right, outer = leftTurn ? right : left;
    if (inner <= 0.0 && outer <= 0.0) continue;
    double at = 0.0;
    if (cent.getDistAtParam(k, at) != Acad::eOk) continue;
    const double t = std::tan(turn / 2.0);
    corners.push_back({k, at, inner * t, std::max(inner, outer) * t});
  }
  return corners;
}

// The cut at distance `dist` along the centre line moved off the corners of
// the strip: a cut that does not clear a corner goes past it, so that the
// piece before the cut keeps the whole corner, or, when the line turns again
// or ends too soon after it, to before the corner (the nearest spoilt corner
// first). False when no such place clears every corner; `dist` is then
// unchanged.
bool CutClearOfCorners(const AcDbPolyline& cent, double width, double leftWidth, double& dist) {
  const std::vector<Corner> corners = CornersOf(cent, width, leftWidth);
  if (corners.empty()) return true;
  double endParam = 0.0, length = 0.0;
  if (cent.getEndParam(endParam) != Acad::eOk || cent.getDistAtParam(endParam, length) != Acad::eOk) return false;
  const bool closed = cent.closed();
  const int n = static_cast<int>(cent.numVerts());
  // Along a ring distances wrap round its start.
  auto apart = [&](double a, double b) { return closed ? std::remainder(a - b, length) : a - b; };
  // Whether a cut at distance d spoils corner c.
  auto spoilsCorner = [&](double d, const Corner& c) {
    double t = 0.0;
    if (cent.getParamAtDist(d, t) != Acad::eOk) return true;
    const int near = static_cast<int>(std::lround(t));
    if (std::fabs(t - near) < kSplitParamTol && (closed ? near % n : near) == c.vertex) return true;
    return std::fabs(apart(d, c.at)) < c.inner * (1.0 - 1e-9);
  };
  auto spoils = [&](double d) {
    for (const Corner& c : corners)
      if (spoilsCorner(d, c)) return true;
    return false;
  };
  // The corners the cut spoils, nearest first, each tried past and before it.
  std::vector<const Corner*> spoilt;
  for (const Corner& c : corners)
    if (spoilsCorner(dist, c)) spoilt.push_back(&c);
  if (spoilt.empty()) return true;
  std::stable_sort(spoilt.begin(), spoilt.end(), [&](const Corner* a, const Corner* b) {
    return std::fabs(apart(dist, a->at)) < std::fabs(apart(dist, b->at));
  });
  for (const Corner* corner : spoilt) {
    for (double place : {corner->at + corner->clear, corner->at - corner->clear}) {
      if (closed)
        place -= length * std::floor(place / length);
      else if (place <= 0.0 || place >= length)
        continue;
      if (spoils(place)) continue;
      dist = place;
      return true;
    }
  }
  return false;
}

// The area a strip covers: its outline, less the inner loop of a closed one.
double StripArea(const CKwAcLineEnt& strip) {
  AcDbPolyline bound;
  double area = 0.0;
  if (!strip.GetBound(bound) || bound.getArea(area) != Acad::eOk) return 0.0;
  AcDbPolyline inner;
  double hole = 0.0;
  if (strip.isClosed() && strip.GetInnerBound(inner) && inner.getArea(hole) == Acad::eOk) area -= hole;
  return area;
}

// The apron's width from its component's attribute "Width": false (with the
// refusal on the command line) when the attribute is missing, is no number
// ("abc", empty, "1e999") or is negative, since every apron would then be
// laid 0 wide.
bool ApronWidth(int comId, double& width) {
  double value = -1.0;
  if (ComWidthAttr::ReadNumber(comId, CComParmsSet_ParmName::Width, value) != ComWidthAttr::Read::kNumber ||
      value < 0.0) {
    ComWidthAttr::Refuse(comId);
    return false;
  }
  width = value;
  return true;
}

// The piece polylines of a centre line cut at the sorted marks: the cuts
// made, and `pieces` (start to the first cut, ..., the last cut to the end).
// A mark the split refuses (one lying on the previous cut) makes no cut.
int CutAtMarks(const AcDbPolyline& cent, const AcGePoint3dArray& marks, std::vector<AcDbPolyline>& pieces) {
  pieces.clear();
  AcDbPolyline rest;
  TVOC::CopyPolyNotWidth(cent, rest);
  int cuts = 0;
  for (int k = 0; k < marks.length(); ++k) {
    AcDbPolyline head, tail;
    if (!CCompLogicTarvel::SplitPolyAtPoint(rest, marks[k], head, tail)) continue;
    pieces.push_back(head);
    TVOC::CopyPolyNotWidth(tail, rest);
    ++cuts;
  }
  if (cuts > 0) pieces.push_back(rest);
  return cuts;
}

// A ring opened by a break keeps its shape's closure in the entity, the
// opening a segment without length: its start repeated at its end, or, once
// the apron has been turned around, next to its start. Such a ring becomes
// the open line that runs from the opening round to it again; a ring without
// an opening stays as it is.
void OpenAtOpening(AcDbPolyline& cent) {
  if (!cent.closed()) return;
  const Vertices v = VerticesOf(cent);
  const int n = v.pts.length();
  for (int k = 0; k < n && n > 2; ++k) {
    if (!v.pts[k].isEqualTo(v.pts[(k + 1) % n])) continue;
    Vertices open;
    for (int i = 1; i <= n; ++i) {
      open.pts.append(v.pts[(k + i) % n]);
      open.bulges.append(v.bulges[(k + i) % n]);
    }
    open.bulges.last() = 0.0;
    AcDbPolyline line;
    MakeOpen(cent, open, line);
    cent = line;
    return;
  }
}

// The last piece of a cut ring followed by its first, which meet at the ring's start.
AcDbPolyline JoinRoundStart(const AcDbPolyline& last, const AcDbPolyline& first) {
  Vertices a = VerticesOf(last), b = VerticesOf(first);
  Vertices joined;
  for (int i = 0; i + 1 < a.pts.length(); ++i) {
    joined.pts.append(a.pts[i]);
    joined.bulges.append(a.bulges[i]);
  }
  joined.pts.append(b.pts);
  joined.bulges.append(b.bulges);
  AcDbPolyline out;
  MakeOpen(first, joined, out);
  return out;
}

// The apron on `outline` made and then replaced by its pieces when its marks
// cut it; the ids that now make it up are appended to `ids`. The result of the
// creation, or -5001 when the new apron does not reopen to be cut.
int MakeApronCut(CCompLogicTarvel& logic, const AcDbPolyline& outline, int comId, const CString& name, double width,
                 int autoBuild, AcDbObjectIdArray& ids) {
  AcGePoint3dArray marks;
  CCompLogicTarvel::GetSSBreakMarks(outline, marks);
  AcDbObjectId newId;
  int created = logic.CreateNewSS(newId, outline, comId, name, width, 0.0, autoBuild);
  if (created != RTNORM) return created;

  AcDbObjectIdArray pieces;
  int broken = 0;
  {
    TKwAcDbOpenAcTion<CKwAcSS> guard;
    CKwAcSS* ss = nullptr;
    int status = guard.Open(ss, newId, AcDb::kForRead, false, kSourceFile, __LINE__);
    if (status != 0) {
      CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::Comp_BreakSS函数中，打开SS出错，错误码为：%d", kErrLogCode,
                                         status);
      KwFun::ent::Erase(newId, true);
      return RTERROR;
    }
    broken = logic.BreakSSAtPoints(ss, marks, pieces, autoBuild);
  }
  if (broken && !KwFun::ent::Erase(newId, true)) {
    // The whole apron cannot go: it stays, and its pieces must not double it.
    KwFun::ent::Erase(pieces, true);
    broken = 0;
  }
  if (broken)
    ids.append(pieces);
  else
    ids.append(newId);
  return RTNORM;
}

}  // namespace

// --- Single curves and lists ----------------------------------------------------------------

int CCompLogicTarvel::Comp_DrawPSG(const AcDbObjectId& curveId) {
  AcDbObjectId newId;
  return DrawLineComOnCurve<CKwAcPSG>(*this, kDrain, curveId, newId);
}

int CCompLogicTarvel::Comp_DrawTY(const AcDbObjectId& curveId) {
  AcDbObjectId newId;
  return DrawLineComOnCurve<CKwAcTY>(*this, kEaves, curveId, newId);
}

int CCompLogicTarvel::Comp_DrawOuterWallNode(const AcDbObjectId& curveId) {
  AcDbObjectId newId;
  return DrawLineComOnCurve<CKwAcOuterWallNode>(*this, kOuterWallNode, curveId, newId);
}

int CCompLogicTarvel::Comp_DrawLineCom(const AcDbObjectId& curveId) {
  AcDbObjectId newId;
  return DrawLineComOnCurve<CKwAcLineCom>(*this, kLineCom, curveId, newId);
}

int CCompLogicTarvel::Comp_DrawRailing(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds) {
  AcDbObjectId newId;
  int status = DrawLineComOnCurve<CKwAcRailing>(*this, kRailing, curveId, newId);
  if (status != RTNORM) return status;
  CheckRailingRepeat(newId);
  newIds.append(newId);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawRailingBoard(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds) {
  AcDbObjectId newId;
  int status = DrawLineComOnCurve<CKwAcRailingBoard>(*this, kRailingBoard, curveId, newId);
  if (status != RTNORM) return status;
  CheckRailingBoardRepeat(newId);
  newIds.append(newId);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawYaDing(const AcDbObjectId& curveId) {
  AcDbObjectIdArray unlisted;
  return Comp_DrawYaDing(curveId, unlisted);
}

int CCompLogicTarvel::Comp_DrawYaDing(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds) {
  AcDbObjectId newId;
  int status = DrawLineComOnCurve<CKwAcYaDing>(*this, kYaDing, curveId, newId);
  if (status != RTNORM) return status;
  CheckYaDingRepeat(newId);
  newIds.append(newId);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawPSGList(const AcDbObjectIdArray& curveIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawPSG(curveIds[i]);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawSSList(const AcDbObjectIdArray& curveIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawSS(curveIds[i]);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawTYList(const AcDbObjectIdArray& curveIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawTY(curveIds[i]);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawOuterWallNodeList(const AcDbObjectIdArray& curveIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawOuterWallNode(curveIds[i]);
  return RTNORM;
}

int CCompLogicTarvel::Comp_PassIdList(const AcDbObjectIdArray&) { return RTNORM; }

// --- Aprons ---------------------------------------------------------------------------------------

int CCompLogicTarvel::CreateNewSS(AcDbObjectId& newId, const AcDbPolyline& outline, int comId, const CString& name,
                                  double width, double leftWidth, int autoBuild) {
  AcDbPolyline cent;
  KwPoly::CopyPolyNoWidth(outline, cent);
  AcDbObjectId id;
  int created = CreateComEnt<CKwAcSS>(id, comId, cent);
  if (created != RTNORM) return created;
  const bool finished = tarvel_logic::FinishMade<CKwAcSS>(
      id, kSourceFile,
      [&](CKwAcSS& ss) {
        ss.SetName(name);
        // A width the strip cannot take along this line (one whose area
        // would overflow) leaves no apron of some other width.
        if (!ss.setWidth(width) || !ss.SetLeftWidth(leftWidth)) {
          ComWidthAttr::Refuse(comId);
          return false;
        }
        ss.SetAutoBuild(autoBuild);
        return true;
      },
      [](int status) {
        CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::CreateNewSS函数中打开实体SS出错，错误码为： %d",
                                           kErrLogCode, status);
      });
  if (!finished) return RTERROR;
  newId = id;
  return RTNORM;
}

void CCompLogicTarvel::GetSSBreakMarks(const AcDbPolyline& cent, AcGePoint3dArray& marks) {
  marks.setLogicalLength(0);
  double endParam = 0.0, length = 0.0;
  if (cent.getEndParam(endParam) != Acad::eOk || cent.getDistAtParam(endParam, length) != Acad::eOk) return;
  if (!(length > 2 * kMarkSpacing)) return;
  Vertices v = VerticesOf(cent);
  int n = static_cast<int>(length / kMarkSpacing);
  for (int k = 1; k <= n; ++k) {
    double d = kMarkSpacing * k;
    AcGePoint3d p;
    if (cent.getPointAtDist(d, p) != Acad::eOk) continue;
    bool onLine = true;
    while (KwFun::ent::Contain(v.pts, p, kOnVertexTol) && d < kMarkSpacing * (k + 1)) {
      d += kMarkVertexStep;
      if (cent.getPointAtDist(d, p) != Acad::eOk) {
        onLine = false;  // pushed past the end
        break;
      }
    }
    if (onLine) marks.append(p);
  }
}

int CCompLogicTarvel::SortPointsAlongPoly(const AcDbPolyline* poly, AcGePoint3dArray& pts) {
  if (!poly) return 0;
  std::vector<double> params;
  for (int i = 0; i < pts.length(); ++i) params.push_back(ParamOf(*poly, pts[i]));
  for (int i = 0; i + 1 < pts.length(); ++i) {
    for (int j = i + 1; j < pts.length(); ++j) {
      if (params[j] < params[i]) {
        std::swap(params[i], params[j]);
        AcGePoint3d p = pts[i];
        pts[i] = pts[j];
        pts[j] = p;
      }
    }
  }
  return 1;
}

int CCompLogicTarvel::SplitPolyAtPoint(const AcDbPolyline& poly, const AcGePoint3d& pt, AcDbPolyline& head,
                                       AcDbPolyline& tail) {
  double t = 0.0;
  if (poly.getParamAtPoint(pt, t) != Acad::eOk || t < kSplitParamTol) return 0;
  Vertices v = VerticesOf(poly);
  const int n = v.pts.length();
  if (n < 2) return 0;
  const bool closed = poly.closed();
  int i = static_cast<int>(t);
  if ((i + 1) - t < kSplitParamTol) ++i;
  // A closed polyline's vertex n is its vertex 0 again.
  auto vertex = [&](int k) { return v.pts[closed ? k % n : std::min(k, n - 1)]; };
  auto bulge = [&](int k) { return k < n ? v.bulges[k] : 0.0; };

  Vertices h, tl;
  for (int k = 0; k <= i; ++k) {
    h.pts.append(vertex(k));
    h.bulges.append(bulge(k));
  }
  AcGePoint3d splitPt;
  double tailBulge = 0.0;
  if (std::fabs(t - i) < kSplitParamTol) {
    // At vertex i itself.
    splitPt = vertex(i);
    tailBulge = bulge(i);
    h.bulges.last() = 0.0;
  } else {
    splitPt = pt;
    double b = bulge(i);
    if (std::fabs(b) >= kStraightBulge) {
      CGeBorder before(vertex(i), vertex(i + 1), b), after(vertex(i), vertex(i + 1), b);
      before.ResignInTrack(vertex(i), pt);
      after.ResignInTrack(pt, vertex(i + 1));
      h.bulges.last() = before.GetBulge();
      tailBulge = after.GetBulge();
    }
    h.pts.append(pt);
    h.bulges.append(0.0);
  }
  tl.pts.append(splitPt);
  tl.bulges.append(tailBulge);
  for (int k = i + 1; k < n; ++k) {
    tl.pts.append(v.pts[k]);
    tl.bulges.append(v.bulges[k]);
  }
  if (closed) {
    tl.pts.append(v.pts[0]);
    tl.bulges.append(0.0);
  }
  if (!tl.bulges.isEmpty()) tl.bulges.last() = 0.0;
  MakeOpen(poly, h, head);
  MakeOpen(poly, tl, tail);
  return 1;
}

int CCompLogicTarvel::BreakSSAtPoints(const CKwAcSS* ss, const AcGePoint3dArray& marks, AcDbObjectIdArray& pieces,
                                      int autoBuild) {
  if (!ss || marks.isEmpty()) return 0;
  AcDbPolyline cent;
  ss->GetPolyCent(cent);
  const bool closed = cent.closed();
  if (closed && marks.length() == 1) return 0;  // one cut does not divide a ring
  double width = ss->dWidth();
  int comId = -1;
  CPubFunTarvel::Instance()->GetComIdOfEnt(ss, comId);
  CString name = ss->GetName();

  AcGePoint3dArray sorted = marks;
  SortPointsAlongPoly(&cent, sorted);
  std::vector<AcDbPolyline> parts;
  int cuts = CutAtMarks(cent, sorted, parts);
  if (cuts == 0 || (closed && cuts < 2)) return 0;

  // A ring's last and first piece meet at its start: one apron runs through it.
  std::vector<AcDbPolyline> toMake(parts);
  bool joinRing = closed && parts.size() >= 2;
  if (joinRing) toMake.assign(parts.begin() + 1, parts.end() - 1);

  // Pieces without length (a cut at an open line's end) make no apron. Any
  // other piece the drawing refuses undoes the break: the apron stays whole
  // rather than lose that stretch.
  AcDbObjectIdArray made;
  auto make = [&](const AcDbPolyline& part) {
    if (KwPoly::IsPointPoly(part, tarvel_logic::kPointOutlineTol)) return true;
    AcDbObjectId id;
    if (CreateNewSS(id, part, comId, name, width, 0.0, autoBuild) != RTNORM) return false;
    made.append(id);
    return true;
  };
  bool complete = true;
  for (const AcDbPolyline& part : toMake) complete = complete && make(part);
  // Not joined: the two pieces stay apart rather than be lost.
  if (complete && joinRing)
    complete = make(JoinRoundStart(parts.back(), parts.front())) || (make(parts.back()) && make(parts.front()));
  if (!complete) {
    KwFun::ent::Erase(made, true);
    return 0;
  }
  pieces.append(made);
  return made.isEmpty() ? 0 : 1;
}

int CCompLogicTarvel::Comp_DrawSS(const AcDbObjectId& curveId) {
  int comId = GetComIdOfType(kApronKind);
  if (comId == -1) return RTERROR;
  CString name = GetComName(comId);
  double width = 0.0;
  if (!ApronWidth(comId, width)) return RTERROR;
  AcDbPolyline cent;
  {
    TKwAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* curve = nullptr;
    int status = guard.Open(curve, curveId, AcDb::kForRead, false, kSourceFile, __LINE__);
    if (status != 0) {
      CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::Comp_DrawSS函数中，打开polyline出错，错误码：%d",
                                         kErrLogCode, status);
      return RTERROR;
    }
    KwPoly::CopyPolyNoWidth(*curve, cent);
  }
  AcDbObjectIdArray ids;
  return MakeApronCut(*this, cent, comId, name, width, 0, ids);
}

int CCompLogicTarvel::Comp_GenSSAuto(AcDbObjectIdArray& newIds) {
  int comId = GetComIdOfType(kApronKind);
  if (comId == -1) return RTERROR;
  CString name = GetComName(comId);
  double width = 0.0;
  if (!ApronWidth(comId, width)) return RTERROR;

  AcDbObjectIdArray outlineIds;
  int found = WallExport::GetWQWBX(outlineIds);
  // The outline curves are the wall module's temporaries: they go whatever happens.
  AcDbObjectIdArray outlineTemps = outlineIds;
  CEraseEntList eraseOutlines(outlineTemps);
  if (!found) {
    UIFunction::KWMessageBox(L"请先形成外墙外边线!", L"", 0);
    return RTERROR;
  }
  VxPubFun::RemoveEntNotLevelShowed(outlineIds);

  // The centre lines of the aprons already generated round the building.
  AcDbObjectIdArray aprons;
  CPubFunTarvel::Instance()->SelectAllOfTVOCType(aprons, static_cast<TVOC::TVOCType>(kApronKind));
  VxPubFun::RemoveEntNotLevelShowed(aprons);
  std::vector<AcDbPolyline> generated;
  for (int i = 0; i < aprons.length(); ++i) {
    if (!IsSSAutoBuild(aprons[i])) continue;
    TKwAcDbOpenAcTion<CKwAcSS> guard;
    CKwAcSS* ss = nullptr;
    if (guard.Open(ss, aprons[i], AcDb::kForRead, false, kSourceFile, __LINE__) != 0) continue;
    AcDbPolyline cent;
    if (ss->GetPolyCent(cent)) generated.push_back(cent);
  }

  CAreaOprFast analysis;
  CArray<CGeArea> areas;
  analysis.AnalyseAreas(outlineIds, areas, 0);
  for (int a = 0; a < areas.GetSize(); ++a) {
    CGeArea area = areas[a];
    area.Adjust(1);  // counter-clockwise: the strip right of its line lies outside
    AcDbPolyline outline;
    if (!area.GetPoly(outline)) continue;
    bool hasApron = false;
    for (const AcDbPolyline& cent : generated)
      if (KwPoly::IntersectWith(outline, cent, kMeetTol) == 1) hasApron = true;
    if (hasApron) continue;
    int made = MakeApronCut(*this, outline, comId, name, width, 1, newIds);
    if (made != RTNORM) return made;
  }
  return RTNORM;
}

int CCompLogicTarvel::Comp_BreakSSAtPoint(const AcDbObjectId& ssId, const AcGePoint3d& pt, AcDbObjectIdArray& newIds) {
  AcDbPolyline cent;
  int comId = -1, autoBuild = 0;
  double width = 0.0, leftWidth = 0.0;
  CString name;
  double wholeArea = 0.0;
  {
    TKwAcDbOpenAcTion<CKwAcSS> guard;
    CKwAcSS* ss = nullptr;
    if (guard.Open(ss, ssId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return RTERROR;
    ss->GetPolyCent(cent);
    wholeArea = StripArea(*ss);
    CPubFunTarvel::Instance()->GetComIdOfEnt(ss, comId);
    name = ss->GetName();
    width = ss->dWidth();
    leftWidth = ss->GetLeftWidth();
    autoBuild = ss->IsAutoBuild();
  }
  // A ring opened before is cut as the open line it is.
  OpenAtOpening(cent);
  AcGePoint3d at;
  if (cent.getClosestPointTo(pt, at) != Acad::eOk) return RTERROR;
  // A cut at a corner would lose the corner or count it twice.
  double dist = 0.0;
  if (cent.getDistAtPoint(at, dist) != Acad::eOk) return RTERROR;
  double cutDist = dist;
  if (!CutClearOfCorners(cent, width, leftWidth, cutDist)) return RTERROR;
  if (cutDist != dist && cent.getPointAtDist(cutDist, at) != Acad::eOk) return RTERROR;

  std::vector<AcDbPolyline> parts;
  AcDbPolyline head, tail;
  if (SplitPolyAtPoint(cent, at, head, tail)) {
    if (cent.closed())
      parts.push_back(JoinRoundStart(tail, head));
    else
      parts = {head, tail};
  } else if (cent.closed()) {
    // At the ring's start: the ring opened there.
    Vertices v = VerticesOf(cent);
    v.pts.append(v.pts.first());
    v.bulges.append(0.0);
    parts.emplace_back();
    MakeOpen(cent, v, parts.back());
  }
  // A cut at an end of an open apron leaves a piece without length: nothing to cut.
  if (parts.empty()) return RTERROR;
  for (const AcDbPolyline& part : parts)
    if (KwPoly::IsPointPoly(part, tarvel_logic::kPointOutlineTol)) return RTERROR;

  AcDbObjectIdArray made;
  for (const AcDbPolyline& part : parts) {
    AcDbObjectId id;
    if (CreateNewSS(id, part, comId, name, width, leftWidth, autoBuild) != RTNORM) {
      KwFun::ent::Erase(made, true);
      return RTERROR;
    }
    made.append(id);
  }
  // The pieces cover the apron, no less and no more: a cut that the corners
  // still spoil (by an arc next to a corner, say) leaves the apron whole.
  double piecesArea = 0.0;
  for (int i = 0; i < made.length(); ++i) {
    TKwAcDbOpenAcTion<CKwAcSS> guard;
    CKwAcSS* piece = nullptr;
    if (guard.Open(piece, made[i], AcDb::kForRead, false, kSourceFile, __LINE__) == 0)
      piecesArea += StripArea(*piece);
  }
  if (std::fabs(piecesArea - wholeArea) > kAreaKeptTol + kAreaKeptRel * wholeArea) {
    KwFun::ent::Erase(made, true);
    return RTERROR;
  }
  if (!KwFun::ent::Erase(ssId, true)) {
    KwFun::ent::Erase(made, true);
    return RTERROR;
  }
  newIds.append(made);
  return RTNORM;
}
