#pragma once
// The drag that places a projecting component against a straight wall edge.
//
// DoIt opens the wall curve, refuses an arc ("弧形墙上不能布挑件"), makes the
// preview over the caller's polyline and drags it. Each cursor sample puts the
// preview at the point of the wall line nearest the cursor; a projection 1 or
// more beyond an end is placed at that end, and a cursor on the wall line
// beyond the end is taken as it is. The preview is turned by the side of the
// wall the cursor is on (+1 left, -1 right; a point on the wall line counts as
// -1), so the component goes to the side opposite the cursor's. A sample that
// moves the position by at most 1 without changing side is no change. A pick
// closer than 10 to the wall line drags again; a pick farther away ends the
// drag, with the last section drawn left in the polyline.
//
// The jig owns the preview from DoIt on and deletes it with itself.
#include "arx/db/AcDbObjectId.h"
#include "arx/ed/AcEdJig.h"
#include "arx/ge/AcGe.h"

class AcDbPolyline;
class CKwDbOuterComPreview;

class CKwDbOuterComJig : public AcEdJig {
 public:
  CKwDbOuterComJig();
  ~CKwDbOuterComJig() override;

  // 1 when a position was picked; 0 for an arc wall, a component without an
  // edge against the wall, or a drag ended otherwise; -1 when the wall curve
  // cannot be opened as a curve.
  int DoIt(AcDbObjectId wallCurveId, int comId, AcDbPolyline* outline);
  // The position the preview last drew at (unchanged without a preview).
  void GetInsertPoint(AcGePoint3d& out) const;
  // The wall direction turned a quarter about Z, times minus the side: the
  // direction from the wall into the component.
  AcGeVector3d GetOffsetDir() const;

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

 private:
  double DistanceToWallLine(const AcGePoint3d& point) const;

  CKwDbOuterComPreview* m_pPreview = nullptr;
  AcGePoint3d m_ptWallStart;
  AcGePoint3d m_ptWallEnd;
  AcGePoint3d m_ptSample;
  AcGePoint3d m_ptLast;
  AcGeVector3d m_vecWallDir;
  int m_nSide = -1;
  int m_nFirstSample = 1;
};
