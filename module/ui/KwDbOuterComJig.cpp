/*
 * Drags a component preview along a straight wall and keeps the place and side the user picks.
 * DoIt reads the wall's ends, builds the preview and repeats the drag until a pick lies far enough
 * from the wall line. Meanwhile sampler() projects the cursor onto the wall and passes point and
 * side to the preview. The insertion point and offset direction are read after DoIt has returned
 * 1.
 */
#include "ui/KwDbOuterComJig.h"

#include <cmath>

#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbLine.h"
#include "base/ui/KWMessageBox.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "ui/KwDbOuterComPreview.h"

namespace {
// Other input strings, 3D coordinates, no negative or zero answers.
const AcEdJig::UserInputControls kPointControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kAcceptOtherInputString | AcEdJig::kAccept3dCoordinates | AcEdJig::kNoNegativeResponseAccepted |
    AcEdJig::kNoZeroResponseAccepted);
// Moves of at most this are no change; projections this close to an end stay.
constexpr double kMinMove = 1.0;
// A pick closer than this to the wall line is taken as still dragging.
constexpr double kMinPickDistance = 10.0;
}  // namespace

CKwDbOuterComJig::CKwDbOuterComJig() = default;

// The jig owns the preview, so the pointer from entity() is valid only until the next DoIt or the
// jig's end.
CKwDbOuterComJig::~CKwDbOuterComJig() { delete m_pPreview; }

// Answers -1 when the curve cannot be opened, 0 when the wall is an arc, the component is refused
// or the drag is cancelled, and 1 after a pick.
int CKwDbOuterComJig::DoIt(AcDbObjectId wallCurveId, int comId, AcDbPolyline* outline) {
  {
    TKwAcDbOpenAcTion<AcDbCurve> guard;
    AcDbCurve* curve = nullptr;
    if (guard.Open(curve, wallCurveId, AcDb::kForRead, false, L"KwDbOuterComJig", __LINE__) != 0) return -1;
    if (curve->isKindOf(AcDbArc::desc())) {
      guard.Close();
      UIFunction::KWMessageBox(L"弧形墙上不能布挑件", CString(), 0);
      return 0;
    }
    curve->getStartPoint(m_ptWallStart);
    curve->getEndPoint(m_ptWallEnd);
  }
  // Kept at unit length, because the distance and projection formulas below rely on it.
  m_vecWallDir = (m_ptWallEnd - m_ptWallStart).normal();

  delete m_pPreview;
  m_pPreview = new CKwDbOuterComPreview(outline);
  m_nFirstSample = 1;
  if (!m_pPreview->SetComId(comId)) return 0;
  m_pPreview->SetDirection(m_vecWallDir);
  setDispPrompt(L"\n选择位置: ");

  for (;;) {
    if (drag() != kNormal) return 0;
    if (DistanceToWallLine(m_ptSample) >= kMinPickDistance) break;
  }
  return 1;
}

double CKwDbOuterComJig::DistanceToWallLine(const AcGePoint3d& point) const {
  const AcGeVector3d v = point - m_ptWallStart;
  // For a wall from the origin along X, the point (300, 40) gives 40. The line counts as endless,
  // so a point beyond the wall's ends is measured the same way.
  return v.crossProduct(m_vecWallDir).length();
}

void CKwDbOuterComJig::GetInsertPoint(AcGePoint3d& out) const {
  if (m_pPreview) out = m_pPreview->GetLastDrawnPosition();
}

AcGeVector3d CKwDbOuterComJig::GetOffsetDir() const {
  AcGeVector3d dir = m_vecWallDir;
  dir.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
  // For a wall along +X, side 1 gives (0, -1, 0) and side -1 gives (0, 1, 0).
  return dir * static_cast<double>(-m_nSide);
}

AcEdJig::DragStatus CKwDbOuterComJig::sampler() {
  setUserInputControls(kPointControls);
  DragStatus status = acquirePoint(m_ptSample);
  if (status != kNormal) return status;

  const AcGeVector3d v = m_ptSample - m_ptWallStart;
  const AcGeVector3d leftNormal(-m_vecWallDir.y, m_vecWallDir.x, 0.0);
  // 1 is left of the direction from start to end; a point exactly on the line counts as -1.
  const int side = v.dotProduct(leftNormal) > 0 ? 1 : -1;

  AcGePoint3d q = m_ptSample;
  if (!v.normal().isEqualTo(m_vecWallDir)) {
    q = m_ptWallStart + m_vecWallDir * v.dotProduct(m_vecWallDir);
    if (q.distanceTo(m_ptWallStart) >= kMinMove && q.distanceTo(m_ptWallEnd) >= kMinMove) {
      // Keeps the point on the wall. On a wall from 0 to 1000, a projection at -200 points
      // backwards from the start and becomes 0, and one at 1300 has passed the end and becomes
      // 1000.
      if (!(q - m_ptWallStart).normal().isEqualTo(m_vecWallDir))
        q = m_ptWallStart;
      else if (!(m_ptWallEnd - q).normal().isEqualTo(m_vecWallDir))
        q = m_ptWallEnd;
    }
  }

  // The first sample of a run is always passed on, since m_ptLast and m_nSide do not yet belong to
  // this run.
  if (m_nFirstSample) {
    m_nFirstSample = 0;
  } else if (m_ptLast.distanceTo(q) <= kMinMove && side == m_nSide) {
    return kNoChange;
  }
  if (m_pPreview) {
    m_pPreview->SetSide(side);
    m_pPreview->SetPosition(q);
  }
  m_ptLast = q;
  m_nSide = side;
  return status;
}

Adesk::Boolean CKwDbOuterComJig::update() { return Adesk::kTrue; }

AcDbEntity* CKwDbOuterComJig::entity() const { return m_pPreview; }
