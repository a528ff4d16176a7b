#include "kernel/jig/KwOutlineInput.h"

#include <cmath>
#include <string>
#include <vector>

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/ed/AcEdJig.h"
#include "arx/ed/PromptAsking.h"
#include "arx/planar/Segment.h"
#include "kernel/vxpub/VxPubFun.h"

namespace kwjig {

namespace {
constexpr double kSame = 1e-6;  // two vertices closer than this are one
double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }
double dot(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.x + a.y * b.y; }
}  // namespace

bool TangentArcBulge(const AcGePoint2d& start, const AcGeVector2d& tangent, const AcGePoint2d& end, double& bulge) {
  AcGeVector2d chord = end - start;
  double len = std::hypot(chord.x, chord.y), tl = std::hypot(tangent.x, tangent.y);
  if (len < kSame || tl == 0.0) return false;
  // The chord turns from the tangent by half the arc's sweep.
  double half = std::atan2(cross(tangent, chord), dot(tangent, chord));
  if (std::fabs(std::fabs(half) - M_PI) < 1e-9) return false;  // straight behind: a full circle
  bulge = std::tan(half / 2.0);
  if (std::fabs(bulge) < 1e-12) bulge = 0.0;
  return true;
}

bool ThreePointBulge(const AcGePoint2d& a, const AcGePoint2d& m, const AcGePoint2d& b, double& bulge) {
  tarvel_planar::Pt pa(a.x, a.y), pm(m.x, m.y), pb(b.x, b.y);
  if (tarvel_planar::dist(pa, pb) < kSame || tarvel_planar::dist(pa, pm) < kSame || tarvel_planar::dist(pm, pb) < kSame)
    return false;
  double c = (pm - pa).cross(pb - pa);
  double scale = (pm - pa).len() * (pb - pa).len();
  if (std::fabs(c) <= 1e-12 * scale) {
    // On one line: a straight run when m lies between a and b.
    double t = (pm - pa).dot(pb - pa) / (pb - pa).len2();
    if (t > 0.0 && t < 1.0) {
      bulge = 0.0;
      return true;
    }
    return false;
  }
  // The inscribed angle at m is half the arc's outer angle: the sweep from a
  // to b through m is 2 (pi - angle amb), turning the way a, m, b turn.
  double angAtM = std::atan2(std::fabs((pa - pm).cross(pb - pm)), (pa - pm).dot(pb - pm));
  double sweep = 2.0 * (M_PI - angAtM);
  if (c < 0) sweep = -sweep;  // a, m, b turn clockwise
  bulge = std::tan(sweep / 4.0);
  return true;
}

AcGeVector2d EndTangent(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  AcGeVector2d d = b - a;
  double len = std::hypot(d.x, d.y);
  if (len == 0.0) return AcGeVector2d(1, 0);
  d = AcGeVector2d(d.x / len, d.y / len);
  double half = 2.0 * std::atan(bulge);  // half the sweep
  return AcGeVector2d(d.x * std::cos(half) - d.y * std::sin(half), d.x * std::sin(half) + d.y * std::cos(half));
}

AcDbObjectId AppendNewEntity(AcDbEntity* ent) {
  AcDbObjectId id;
  return VxPubFun::AppendToDb(ent, id) ? id : AcDbObjectId();
}

}  // namespace kwjig

AcDbEntity* CKwPolylinePreview::Shape(const AcDbPolyline& outline) {
  m_poly = outline;
  return m_poly.numVerts() >= 2 ? &m_poly : nullptr;
}

const wchar_t* CKwOutlineInput::FirstPrompt() { return L"\n指定起点:"; }

CKwOutlineInput::CKwOutlineInput(const Options& options) : m_options(options) {}

namespace {

using tarvel::PromptAsking;

// One question of the dialogue: a drag with a rubber segment from the last vertex.
class VertexJig : public AcEdJig {
 public:
  // Makes the preview outline for a cursor position.
  typedef std::function<bool(const AcGePoint3d& cursor, AcDbPolyline& outline)> Rubber;

  VertexJig(const std::wstring& prompt, const std::wstring& keywords, const AcGePoint3d* base, bool otherText,
            CKwOutlinePreview* preview, Rubber rubber)
      : m_preview(preview), m_rubber(std::move(rubber)) {
    setDispPrompt(L"%ls", prompt.c_str());
    setKeywordList(keywords.c_str());
    if (base) {
      m_base = *base;
      m_hasBase = true;
    }
    if (otherText) setUserInputControls(kAcceptOtherInputString);
  }

  DragStatus sampler() override {
    AcGePoint3d p;
    DragStatus st = m_hasBase ? acquirePoint(p, m_base) : acquirePoint(p);
    if (st != kNormal) return st;
    if (m_hasCursor && p.isEqualTo(m_cursor) && !lastWasPick()) return kNoChange;
    m_cursor = p;
    m_hasCursor = true;
    if (!lastWasPick()) {
      m_sample = p;
      m_hasSample = true;
    }
    return kNormal;
  }

  Adesk::Boolean update() override {
    m_shown = nullptr;
    AcDbPolyline outline;
    if (m_preview && m_rubber && m_rubber(m_cursor, outline)) m_shown = m_preview->Shape(outline);
    return Adesk::kTrue;
  }

  AcDbEntity* entity() const override { return m_shown; }

  const AcGePoint3d& cursor() const { return m_cursor; }
  bool hasSample() const { return m_hasSample; }
  const AcGePoint3d& sample() const { return m_sample; }

 private:
  CKwOutlinePreview* m_preview;
  Rubber m_rubber;
  AcGePoint3d m_base;
  bool m_hasBase = false;
  AcGePoint3d m_cursor, m_sample;
  bool m_hasCursor = false, m_hasSample = false;
  AcDbEntity* m_shown = nullptr;
};

void say(const wchar_t* text) { acutPrintf(L"%ls", text); }

}  // namespace

struct CKwOutlineInput::State {
  const Options& opt;
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;  // bulges[i]: the segment from pts[i] to pts[i + 1]
  double elevation = 0.0;
  bool arcMode = false;
  AcGePoint3d lastSample;
  bool hasSample = false;

  explicit State(const Options& o) : opt(o) {}

  AcGePoint3d last3d() const { return AcGePoint3d(pts.back().x, pts.back().y, elevation); }

  AcDbPolyline polyline(bool close) const {
    AcDbPolyline pl;
    for (size_t i = 0; i < pts.size(); ++i)
      pl.addVertexAt(static_cast<unsigned int>(i), pts[i], i < bulges.size() ? bulges[i] : 0.0);
    pl.setElevation(elevation);
    pl.setClosed(close);
    return pl;
  }

  bool hasTangent() const { return pts.size() >= 2; }
  bool onFirst(const AcGePoint2d& p) const { return !pts.empty() && p.distanceTo(pts.front()) < kSameTol; }
  AcGeVector2d tangent() const { return kwjig::EndTangent(pts[pts.size() - 2], pts.back(), bulges[pts.size() - 2]); }

  // The bulge of a segment from the last vertex to p in the current mode.
  bool bulgeTo(const AcGePoint2d& p, double& bulge) const {
    bulge = 0.0;
    if (!arcMode) return true;
    return hasTangent() && kwjig::TangentArcBulge(pts.back(), tangent(), p, bulge);
  }

  // The outline so far with a segment to `p` (and, for areas, closed).
  bool rubber(const AcGePoint2d& p, double bulge, AcDbPolyline& out) const {
    State copy = *this;
    copy.bulges.back() = bulge;
    copy.pts.push_back(p);
    copy.bulges.push_back(0.0);
    out = copy.polyline(opt.closed && copy.pts.size() >= 3);
    return true;
  }

  // Whether a segment from a to b with bulge `bu` may join the outline: it
  // must not meet the outline but at its joints (from the last vertex, and
  // at the first vertex when it closes the outline).
  bool crossesOutline(const AcGePoint2d& a, const AcGePoint2d& b, double bu, bool closing) const {
    if (opt.selfIntersect) return false;
    tarvel_planar::Seg seg(tarvel_planar::Pt(a.x, a.y), tarvel_planar::Pt(b.x, b.y), bu);
    const size_t segs = pts.size() >= 2 ? pts.size() - 1 : 0;
    for (size_t j = 0; j < segs; ++j) {
      tarvel_planar::Seg other(tarvel_planar::Pt(pts[j].x, pts[j].y), tarvel_planar::Pt(pts[j + 1].x, pts[j + 1].y),
                               bulges[j]);
      tarvel_planar::Pt out[2];
      int kind = tarvel_planar::intersect(seg, other, 1e-9, out);
      if (kind < 0) continue;
      if (kind == 0) return true;
      for (int k = 0; k < kind; ++k) {
        bool atLast = j + 1 == segs && tarvel_planar::dist(out[k], seg.a) < kSameTol;
        bool atFirst = closing && j == 0 && tarvel_planar::dist(out[k], seg.b) < kSameTol;
        if (!atLast && !atFirst) return true;
      }
    }
    return false;
  }
  static constexpr double kSameTol = 1e-6;

  // Adds the vertex p reached by a segment of bulge `bu`; false (said) when refused.
  bool add(const AcGePoint2d& p, double bu) {
    if (p.distanceTo(pts.back()) < kSameTol) {
      say(L"\n该点与上一点重合，请重新指定。");
      return false;
    }
    if (crossesOutline(pts.back(), p, bu, false)) {
      say(L"\n线段不能自相交，请重新指定。");
      return false;
    }
    bulges.back() = bu;
    pts.push_back(p);
    bulges.push_back(0.0);
    return true;
  }

  void undo() {
    if (pts.empty()) return;
    pts.pop_back();
    bulges.pop_back();
    if (!bulges.empty()) bulges.back() = 0.0;
  }
};

namespace {

std::wstring promptFor(const CKwOutlineInput::Options& o, bool arcMode, bool canClose) {
  std::vector<std::wstring> opts, kws;
  if (arcMode) {
    opts.push_back(L"直线(L)");
    kws.push_back(L"Line");
    opts.push_back(L"第二点(S)");
    kws.push_back(L"Second");
  } else if (o.arcs) {
    opts.push_back(L"圆弧(A)");
    kws.push_back(L"Arc");
  }
  if (o.close && canClose) {
    opts.push_back(L"闭合(C)");
    kws.push_back(L"Close");
  }
  if (o.undo) {
    opts.push_back(L"放弃(U)");
    kws.push_back(L"Undo");
  }
  std::wstring p = arcMode ? L"\n指定圆弧的端点" : L"\n指定下一点";
  if (!opts.empty()) {
    p += L"或 [";
    for (size_t i = 0; i < opts.size(); ++i) p += (i ? L"/" : L"") + opts[i];
    p += L"]";
  }
  return p + L":";
}

std::wstring keywordsFor(const CKwOutlineInput::Options& o, bool arcMode, bool canClose) {
  std::wstring k;
  auto add = [&](const wchar_t* w) { k += (k.empty() ? L"" : L" ") + std::wstring(w); };
  if (arcMode) {
    add(L"Line");
    add(L"Second");
  } else if (o.arcs) {
    add(L"Arc");
  }
  if (o.close && canClose) add(L"Close");
  if (o.undo) add(L"Undo");
  return k;
}

}  // namespace

CKwOutlineInput::Result CKwOutlineInput::Run(AcDbPolyline& outline, CKwOutlinePreview* preview) {
  State s(m_options);
  const Options& o = m_options;
  const size_t needClose = std::max<size_t>(3, o.minVertices);

  // Ends with the outline when the caller's check takes it; false (said) otherwise.
  auto finish = [&](bool close) {
    AcDbPolyline pl = s.polyline(close);
    CString why;
    if (o.check && !o.check(pl, why)) {
      acutPrintf(L"\n%ls", static_cast<LPCTSTR>(why));
      return false;
    }
    outline = pl;
    return true;
  };
  // Whether the outline has the vertices to close with a closing segment of
  // bulge `bu`: `needClose` of them, or two when an arc joins them (a round
  // outline of two arcs, or an arc and its chord).
  auto enoughToClose = [&](double bu) {
    if (s.pts.size() >= needClose) return true;
    return needClose == 3 && s.pts.size() == 2 && (s.bulges[0] != 0.0 || bu != 0.0);
  };
  // The closing segment that C or Enter adds: a tangent arc in arc mode.
  auto closingBulge = [&]() {
    double bu = 0.0;
    if (s.arcMode && s.hasTangent() && !kwjig::TangentArcBulge(s.pts.back(), s.tangent(), s.pts.front(), bu)) bu = 0.0;
    return bu;
  };
  // Closes the outline with a segment of bulge `bu` back to the first vertex
  // and ends; false (said, the outline as it was) when it may not.
  auto closeWith = [&](double bu) {
    if (!enoughToClose(bu)) {
      say(L"\n点数不足，不能闭合。");
      return false;
    }
    if (s.crossesOutline(s.pts.back(), s.pts.front(), bu, true)) {
      say(L"\n闭合后自相交，请继续指定点。");
      return false;
    }
    s.bulges.back() = bu;
    if (!finish(true)) {
      s.bulges.back() = 0.0;
      return false;
    }
    return true;
  };
  auto tryClose = [&]() {
    if (s.pts.size() >= 2 && s.onFirst(s.pts.back())) {
      // The last vertex repeats the first: the outline closes there, along
      // the segment that reached it.
      const std::vector<AcGePoint2d> pts = s.pts;
      const std::vector<double> bulges = s.bulges;
      const double bu = s.bulges[s.pts.size() - 2];
      s.undo();
      if (closeWith(bu)) return true;
      s.pts = pts;
      s.bulges = bulges;
      return false;
    }
    return closeWith(closingBulge());
  };
  // A vertex on the first one, where crossings are refused, closes the
  // outline along the segment to it (the segment would otherwise touch the
  // outline's start); true when the outline is done.
  auto closesAt = [&](const AcGePoint2d& p) {
    return !o.selfIntersect && (o.close || o.closed) && s.pts.size() >= 2 && s.onFirst(p);
  };
  auto place = [&](const AcGePoint2d& p, double bu) {
    if (closesAt(p)) return closeWith(bu);
    s.add(p, bu);
    return false;
  };

  // A three-point arc from the last vertex: its second point, then its end.
  // Answers kArcCancelled, kArcEnded (Enter or no arc), kArcDone, kArcClosed
  // (it ended on the first vertex and closed the outline), or the keyword
  // status the second-point question took.
  enum { kArcCancelled = -100, kArcEnded = -101, kArcDone = -102, kArcClosed = -103 };
  auto threePointArc = [&](const std::wstring& secondPrompt, const std::wstring& keywords) -> int {
    const AcGePoint3d base = s.last3d();
    VertexJig second(secondPrompt, keywords, &base, false, preview,
                     [&](const AcGePoint3d& c, AcDbPolyline& pl) { return s.rubber(AcGePoint2d(c.x, c.y), 0.0, pl); });
    AcEdJig::DragStatus st = second.drag();
    if (st == AcEdJig::kCancel) return kArcCancelled;
    if (st >= AcEdJig::kKW1 && st <= AcEdJig::kKW9) return st;
    if (st != AcEdJig::kNormal) return kArcEnded;
    const AcGePoint2d mid(second.cursor().x, second.cursor().y);
    if (mid.distanceTo(s.pts.back()) < State::kSameTol) {
      say(L"\n该点与上一点重合，请重新指定。");
      return kArcDone;
    }
    const AcGePoint3d mid3(mid.x, mid.y, s.elevation);
    VertexJig end(L"\n指定圆弧的端点:", L"", &mid3, false, preview, [&](const AcGePoint3d& c, AcDbPolyline& pl) {
      double bu = 0.0;
      kwjig::ThreePointBulge(s.pts.back(), mid, AcGePoint2d(c.x, c.y), bu);
      return s.rubber(AcGePoint2d(c.x, c.y), bu, pl);
    });
    st = end.drag();
    if (st == AcEdJig::kCancel) return kArcCancelled;
    if (st != AcEdJig::kNormal) return kArcDone;
    const AcGePoint2d e(end.cursor().x, end.cursor().y);
    double bu = 0.0;
    if (!kwjig::ThreePointBulge(s.pts.back(), mid, e, bu)) {
      say(L"\n三点不能确定圆弧，请重新指定。");
      return kArcDone;
    }
    return place(e, bu) ? kArcClosed : kArcDone;
  };

  for (;;) {
    if (s.pts.empty()) {
      VertexJig jig(FirstPrompt(), L"", nullptr, false, nullptr, nullptr);
      AcEdJig::DragStatus st = jig.drag();
      if (st == AcEdJig::kCancel) return kCancelled;
      if (st == AcEdJig::kNull) return kEmpty;
      if (st != AcEdJig::kNormal) continue;
      s.pts.push_back(AcGePoint2d(jig.cursor().x, jig.cursor().y));
      s.bulges.push_back(0.0);
      s.elevation = jig.cursor().z;
      continue;
    }

    const AcGePoint3d base = s.last3d();
    // An arc with no segment before it has no tangent: it takes a second point.
    if (s.arcMode && !s.hasTangent()) {
      int r = threePointArc(L"\n指定圆弧的第二个点或 [直线(L)/放弃(U)]:", L"Line Undo");
      if (r == kArcCancelled) return kCancelled;
      if (r == kArcClosed) return kDone;
      if (r == kArcEnded || r == AcEdJig::kKW1) s.arcMode = false;
      if (r == AcEdJig::kKW2) {
        s.undo();
        s.arcMode = false;
      }
      continue;
    }

    const bool canClose = enoughToClose(closingBulge());
    const std::wstring keywords = keywordsFor(o, s.arcMode, canClose);
    VertexJig jig(promptFor(o, s.arcMode, canClose), keywords, &base, o.distances && !s.arcMode, preview,
                  [&](const AcGePoint3d& c, AcDbPolyline& pl) {
                    double bu = 0.0;
                    s.bulgeTo(AcGePoint2d(c.x, c.y), bu);
                    return s.rubber(AcGePoint2d(c.x, c.y), bu, pl);
                  });
    AcEdJig::DragStatus st = jig.drag();
    if (jig.hasSample()) {
      s.lastSample = jig.sample();
      s.hasSample = true;
    }
    if (st == AcEdJig::kCancel) return kCancelled;
    if (st == AcEdJig::kNull) {
      if (o.closed) {
        if (!enoughToClose(closingBulge()) && !(s.pts.size() >= 2 && s.onFirst(s.pts.back()))) {
          // Nothing is made: say why rather than end unsaid.
          say(L"\n点数不足，不能闭合。");
          return kEmpty;
        }
        if (tryClose()) return kDone;
        continue;
      }
      if (s.pts.size() < o.minVertices) return kEmpty;
      if (finish(false)) return kDone;
      continue;
    }
    if (st == AcEdJig::kNormal) {
      AcGePoint2d p(jig.cursor().x, jig.cursor().y);
      double bu = 0.0;
      if (!s.bulgeTo(p, bu)) {
        say(L"\n不能由此点画圆弧，请重新指定。");
        continue;
      }
      if (place(p, bu)) return kDone;
      continue;
    }
    if (st == AcEdJig::kOther) {
      double d = 0.0;
      if (!tarvel::parseNumberText(jig.acquiredText(), d) || d == 0.0 || !std::isfinite(d)) {
        tarvel::PromptAsking::complain(L"Point or option keyword required.");
        continue;
      }
      AcGeVector2d dir(1, 0);
      AcGePoint2d lastPt = s.pts.back();
      if (s.hasSample && AcGePoint2d(s.lastSample.x, s.lastSample.y).distanceTo(lastPt) >= State::kSameTol)
        dir = AcGePoint2d(s.lastSample.x, s.lastSample.y) - lastPt;
      else if (s.hasTangent())
        dir = s.tangent();
      double len = std::hypot(dir.x, dir.y);
      if (place(AcGePoint2d(lastPt.x + dir.x / len * d, lastPt.y + dir.y / len * d), 0.0)) return kDone;
      continue;
    }
    if (st >= AcEdJig::kKW1 && st <= AcEdJig::kKW9) {
      const std::wstring kw = jig.acquiredText();
      if (kw == L"Arc") {
        s.arcMode = true;
      } else if (kw == L"Line") {
        s.arcMode = false;
      } else if (kw == L"Undo") {
        s.undo();
      } else if (kw == L"Close") {
        if (tryClose()) return kDone;
      } else if (kw == L"Second") {
        const int r = threePointArc(L"\n指定圆弧的第二个点:", L"");
        if (r == kArcCancelled) return kCancelled;
        if (r == kArcClosed) return kDone;
      }
    }
  }
}
