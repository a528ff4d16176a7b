#include "kernel/area/CmdLogic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/LineEnt.h"

namespace {

// A point this close to the path breaks it (drawing units).
constexpr double kBreakTol = 1e-3;
// Parameters this close are one place.
constexpr double kParamTol = 1e-9;

// The value of per-node values at path parameter t (node i at parameter i),
// interpolated by length within a segment; t beyond the last segment of a
// closed path comes round to its start again.
double valueAt(const AcGeDoubleArray& values, double t, double segs) {
  if (t > segs + kParamTol) t -= segs;
  int n = values.length();
  if (n == 0) return 0.0;
  if (n == 1) return values[0];
  int i = std::clamp(static_cast<int>(std::floor(t)), 0, n - 2);
  double f = std::clamp(t - i, 0.0, 1.0);
  return values[i] + f * (values[i + 1] - values[i]);
}

// The path parameters of a piece's vertices; a closed path's parameters below
// the piece's start come round once more (the piece runs through vertex 0).
std::vector<double> vertexParams(const AcDbPolyline& path, const AcDbPolyline& piece, double start, double segs) {
  std::vector<double> params;
  for (unsigned j = 0; j < piece.numVerts(); ++j) {
    AcGePoint3d p;
    piece.getPointAt(j, p);
    double t = 0.0;
    AcGePoint3d on;
    if (path.getParamAtPoint(p, t) != Acad::eOk && path.getClosestPointTo(p, on) == Acad::eOk)
      path.getParamAtPoint(on, t);
    if (path.isClosed() && t < start - kParamTol) t += segs;
    params.push_back(t);
  }
  return params;
}

// `first` appended to `last` (they meet at vertex 0 of a closed path).
AcDbPolyline* joined(const AcDbPolyline& last, const AcDbPolyline& first) {
  auto* out = new AcDbPolyline(last);
  unsigned n = out->numVerts();
  if (n > 0) out->removeVertexAt(n - 1);
  for (unsigned j = 0; j < first.numVerts(); ++j) {
    AcGePoint2d pt;
    double bulge = 0.0, sw = 0.0, ew = 0.0;
    first.getPointAt(j, pt);
    first.getBulgeAt(j, bulge);
    first.getWidthsAt(j, sw, ew);
    out->addVertexAt(out->numVerts(), pt, bulge, sw, ew);
  }
  return out;
}

struct NodeData {
  bool di = false, ding = false;
  short mode = 0;
  AcGeDoubleArray diValues, dingValues;
};

}  // namespace

CCmdLogic* CCmdLogic::Instance() {
  static CCmdLogic instance;
  return &instance;
}

int CCmdLogic::Break(const AcDbObjectId& id, const AcGePoint3dArray& points, AcDbObjectIdArray& pieces) {
  pieces.setLogicalLength(0);
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbPolyline path;
  const CKwAcLineEnt* lineEnt = CKwAcLineEnt::cast(ent);
  const AcDbPolyline* plEnt = AcDbPolyline::cast(ent);
  bool ok = lineEnt ? lineEnt->GetPolyCent(path) != 0 : plEnt != nullptr;
  if (plEnt) path = *plEnt;
  if (!ok || path.numSegs() == 0) {
    ent->close();
    return 0;
  }
  const double segs = path.numSegs();
  const bool closed = path.isClosed();

  // Where the path breaks.
  AcGeDoubleArray cuts;
  bool atStart = false;
  for (const AcGePoint3d& p : points) {
    AcGePoint3d on;
    if (path.getClosestPointTo(p, on) != Acad::eOk || on.distanceTo(p) > kBreakTol) continue;
    double t = 0.0;
    if (path.getParamAtPoint(on, t) != Acad::eOk) continue;
    if (t <= kParamTol || t >= segs - kParamTol) {
      atStart = atStart || closed;
      continue;
    }
    cuts.append(t);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.setLogicalLength(static_cast<int>(
      std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) <= kParamTol; }) -
      cuts.begin()));
  int expected = closed ? cuts.length() + (atStart ? 1 : 0) : cuts.length() + 1;
  if (cuts.isEmpty() || expected < 2) {
    ent->close();
    return 0;
  }

  // The parts of the path, with the parameter each starts at.
  AcDbVoidPtrArray split;
  if (path.getSplitCurves(cuts, split) != Acad::eOk || split.length() != cuts.length() + 1) {
    for (void* p : split) delete static_cast<AcDbEntity*>(p);
    ent->close();
    return 0;
  }
  std::vector<std::unique_ptr<AcDbPolyline>> parts;
  std::vector<double> starts;
  for (int i = 0; i < split.length(); ++i) {
    parts.emplace_back(static_cast<AcDbPolyline*>(split[i]));
    starts.push_back(i == 0 ? 0.0 : cuts[i - 1]);
  }
  if (closed && !atStart) {
    parts.back().reset(joined(*parts.back(), *parts.front()));
    parts.erase(parts.begin());
    starts.erase(starts.begin());
  }

  // The node elevations the entity holds.
  NodeData nodes;
  if (const CKwAcMultiLineEnt* multi = CKwAcMultiLineEnt::cast(ent)) {
    if (const OdBGData* rec = multi->GetBGData()) {
      nodes.mode = rec->GetBGMode();
      nodes.di = rec->HasDiBG() != 0;
      nodes.ding = rec->HasDingBG() != 0;
      if (nodes.di) multi->GetNodeDiBGArr(nodes.diValues);
      if (nodes.ding) multi->GetNodeDingBGArr(nodes.dingValues);
    }
  }

  // The pieces, made while the entity is open.
  std::vector<std::unique_ptr<AcDbEntity>> made;
  for (size_t k = 0; k < parts.size() && ok; ++k) {
    if (lineEnt == nullptr) {
      parts[k]->setPropertiesFrom(ent);
      made.emplace_back(parts[k].release());
      continue;
    }
    AcRxObject* cloned = ent->clone();
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(cloned));
    if (!copy) delete cloned;
    auto* piece = CKwAcLineEnt::cast(copy.get());
    ok = piece != nullptr && piece->SetPolyCent(*parts[k]);
    if (!ok) break;
    if (auto* multi = CKwAcMultiLineEnt::cast(piece); multi && (nodes.di || nodes.ding)) {
      std::vector<double> params = vertexParams(path, *parts[k], starts[k], segs);
      AcGeDoubleArray di, ding;
      for (double t : params) {
        if (nodes.di) di.append(valueAt(nodes.diValues, t, segs));
        if (nodes.ding) ding.append(valueAt(nodes.dingValues, t, segs));
      }
      if (nodes.di) multi->SetNodeDiBGArr(di);
      if (nodes.ding) multi->SetNodeDingBGArr(ding);
      if (OdBGData* rec = multi->GetBGData()) rec->SetBGMode(nodes.mode);
    }
    piece->Invalidate();
    made.push_back(std::move(copy));
  }
  AcDbObjectId owner = ent->ownerId();
  AcDbDatabase* db = ent->database();
  ent->close();
  if (!ok || made.size() < 2 || db == nullptr) return 0;

  // Into the drawing, all or nothing.
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, owner, AcDb::kForWrite) != Acad::eOk) return 0;
  AcDbObjectIdArray appended;
  for (auto& m : made) {
    AcDbObjectId newId;
    if (block->appendAcDbEntity(newId, m.get()) != Acad::eOk) {
      ok = false;
      break;
    }
    m.release()->close();
    appended.append(newId);
  }
  block->close();
  if (!ok) {
    for (const AcDbObjectId& newId : appended) {
      AcDbEntity* e = nullptr;
      if (acdbOpenAcDbEntity(e, newId, AcDb::kForWrite) == Acad::eOk) {
        e->erase();
        e->close();
      }
    }
    return 0;
  }
  pieces = appended;
  return 1;
}
