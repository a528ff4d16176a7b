/*
 * Lets the user draw shapes and appends them to the drawing. The rectangle and the circle ask for
 * a first point, then run a jig that redraws the rubber shape until a second answer is accepted;
 * the polyline and the line chain hand the whole dialogue to CKwOutlineInput. The drawers store an
 * id after the append succeeded, so a failed run leaves an earlier id readable, except in CDrawZx,
 * which clears its list at the start. New entities belong to the code here until the append gives
 * an id.
 */
#include "kernel/sel/KwDrawers.h"

#include <cmath>
#include <memory>

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/AcEdJig.h"
#include "arx/ed/acedads.h"
#include "kernel/jig/KwOutlineInput.h"

namespace {

// The first point of a shape: a plain point question.
bool askPoint(const wchar_t* prompt, AcGePoint3d& out) {
  ads_point p;
  if (acedGetPoint(nullptr, prompt, p) != RTNORM) return false;
  out.set(p[0], p[1], p[2]);
  return true;
}

// Adds a drawn entity to the drawing: its id, or null with the entity
// deleted when it cannot be added.
AcDbObjectId appendOrDrop(AcDbEntity* ent) {
  AcDbObjectId id = kwjig::AppendNewEntity(ent);
  if (id.isNull()) delete ent;
  return id;
}

// Hands out the id a drawer keeps: 0 when it has none.
int handOut(const AcDbObjectId& kept, AcDbObjectId& id) {
  if (kept.isNull()) return 0;
  id = kept;
  return 1;
}

AcDbPolyline rectangle(const AcGePoint3d& a, const AcGePoint3d& b) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(a.x, a.y));
  pl.addVertexAt(1, AcGePoint2d(b.x, a.y));
  pl.addVertexAt(2, AcGePoint2d(b.x, b.y));
  pl.addVertexAt(3, AcGePoint2d(a.x, b.y));
  // The first corner sets the height; the second corner's z is not used.
  pl.setElevation(a.z);
  pl.setClosed(true);
  return pl;
}

// Stretches a rectangle from a fixed corner: sampler reads the cursor, update rebuilds the shape
// and entity gives it for display.
class CornerJig : public AcEdJig {
 public:
  explicit CornerJig(const AcGePoint3d& first) : m_first(first) { setDispPrompt(L"\n指定另一个角点:"); }
  DragStatus sampler() override { return acquirePoint(m_corner, m_first); }
  Adesk::Boolean update() override {
    m_shape = rectangle(m_first, m_corner);
    return Adesk::kTrue;
  }
  AcDbEntity* entity() const override { return const_cast<AcDbPolyline*>(&m_shape); }
  const AcGePoint3d& corner() const { return m_corner; }

 private:
  AcGePoint3d m_first, m_corner;
  AcDbPolyline m_shape;
};

class RadiusJig : public AcEdJig {
 public:
  // The radius 1.0 only gives the circle object a valid start; entity shows nothing until a
  // positive radius was sampled.
  explicit RadiusJig(const AcGePoint3d& centre) : m_shape(centre, AcGeVector3d::kZAxis, 1.0) {
    m_centre = centre;
    setDispPrompt(L"\n指定圆的半径:");
    setUserInputControls(static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted));
  }
  DragStatus sampler() override { return acquireDist(m_radius, m_centre); }
  Adesk::Boolean update() override {
    // A zero distance, with the cursor on the centre, keeps the last good radius in the shape.
    if (m_radius > 0.0) m_shape.setRadius(m_radius);
    return Adesk::kTrue;
  }
  AcDbEntity* entity() const override { return m_radius > 0.0 ? const_cast<AcDbCircle*>(&m_shape) : nullptr; }
  double radius() const { return m_radius; }

 private:
  AcGePoint3d m_centre;
  double m_radius = 0.0;
  AcDbCircle m_shape;
};

}  // namespace

// ---------------------------------------------------------------------------

CDrawRec::CDrawRec() = default;
CDrawRec::~CDrawRec() = default;

int CDrawRec::DoDrawRec() {
  AcGePoint3d first;
  if (!askPoint(L"\n指定第一个角点:", first)) return 0;
  for (;;) {
    // A fresh jig for each attempt, with the first corner kept.
    CornerJig jig(first);
    if (jig.drag() != AcEdJig::kNormal) return 0;
    const AcGePoint3d c = jig.corner();
    // Either side below 1e-6 is refused: corners (0, 0) and (5, 0) have a width but no height.
    if (std::fabs(c.x - first.x) < 1e-6 || std::fabs(c.y - first.y) < 1e-6) {
      acutPrintf(L"\n矩形的长和宽不能为零，请重新指定。");
      continue;
    }
    AcDbObjectId id = appendOrDrop(new AcDbPolyline(rectangle(first, c)));
    if (id.isNull()) return 0;
    m_id = id;
    return 1;
  }
}

int CDrawRec::GetId(AcDbObjectId& id) const { return handOut(m_id, id); }

// ---------------------------------------------------------------------------

CDrawCircle::CDrawCircle() = default;
CDrawCircle::~CDrawCircle() = default;

int CDrawCircle::DoDrawCircle() {
  AcGePoint3d centre;
  if (!askPoint(L"\n指定圆心:", centre)) return 0;
  for (;;) {
    RadiusJig jig(centre);
    if (jig.drag() != AcEdJig::kNormal) return 0;
    // The negated test also refuses a NaN radius.
    if (!(jig.radius() > 1e-6)) {
      acutPrintf(L"\n半径必须大于零，请重新指定。");
      continue;
    }
    AcDbObjectId id = appendOrDrop(new AcDbCircle(centre, AcGeVector3d::kZAxis, jig.radius()));
    if (id.isNull()) return 0;
    m_id = id;
    return 1;
  }
}

int CDrawCircle::GetId(AcDbObjectId& id) const { return handOut(m_id, id); }

// ---------------------------------------------------------------------------

CDrawPLine::CDrawPLine(int append, int options) : m_append(append != 0), m_options(options) {}

CDrawPLine::~CDrawPLine() {
  // m_owned is set after an append and cleared by a hand-over, so a polyline kept in memory or
  // given away is not touched here.
  if (!m_owned || m_id.isNull()) return;
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, m_id, AcDb::kForWrite) == Acad::eOk) {
    ent->erase();
    ent->close();
  }
}

int CDrawPLine::DoLxDraw() {
  CKwOutlineInput::Options o;
  o.arcs = (m_options & kArcs) != 0;
  o.undo = (m_options & kUndo) != 0;
  o.close = (m_options & kClose) != 0;
  o.distances = (m_options & kDistances) != 0;
  o.selfIntersect = m_canInterSelf;
  o.minVertices = 2;
  CKwPolylinePreview preview;
  AcDbPolyline drawn;
  if (CKwOutlineInput(o).Run(drawn, &preview) != CKwOutlineInput::kDone) return 0;
  // Kept before the append, so GetPolyline and numVerts also serve the memory-only mode.
  m_poly = drawn;
  if (!m_append) return 1;
  AcDbObjectId id = appendOrDrop(new AcDbPolyline(drawn));
  if (id.isNull()) return 0;
  m_id = id;
  m_owned = true;
  return 1;
}

int CDrawPLine::GetZxId(AcDbObjectId& id, int handOver) {
  if (!handOut(m_id, id)) return 0;
  // Clearing the flag is the whole transfer: the id stays readable through later calls.
  if (handOver) m_owned = false;
  return 1;
}

// ---------------------------------------------------------------------------

CDrawZx::CDrawZx() = default;
CDrawZx::~CDrawZx() = default;

int CDrawZx::DoLxDraw() {
  m_ids.setLogicalLength(0);
  CKwOutlineInput::Options o;
  o.arcs = false;
  o.selfIntersect = m_canInterSelf;
  o.minVertices = 2;
  CKwPolylinePreview preview;
  AcDbPolyline chain;
  if (CKwOutlineInput(o).Run(chain, &preview) != CKwOutlineInput::kDone) return 0;
  const unsigned int segs = chain.numSegs();
  AcDbObjectIdArray made;
  for (unsigned int i = 0; i < segs; ++i) {
    AcGePoint3d a, b;
    chain.getPointAt(i, a);
    // The modulo closes the chain: with three vertices and three segments, i = 2 joins vertex 2 to
    // vertex 0. An open chain of three vertices has two segments and does not wrap.
    chain.getPointAt((i + 1) % chain.numVerts(), b);
    AcDbObjectId id = appendOrDrop(new AcDbLine(a, b));
    if (id.isNull()) {
      // Nothing half drawn stays behind.
      for (const AcDbObjectId& m : made) {
        // The lines made so far are already in the drawing, so they are erased through the
        // database, not deleted.
        AcDbEntity* ent = nullptr;
        if (acdbOpenAcDbEntity(ent, m, AcDb::kForWrite) == Acad::eOk) {
          ent->erase();
          ent->close();
        }
      }
      return 0;
    }
    made.append(id);
  }
  chain.getPointAt(0, m_start);
  // Set once the whole chain is in, so m_ids never holds part of one.
  m_ids = made;
  return 1;
}
