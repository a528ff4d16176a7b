#pragma once
// The drag that sizes a ring or an elliptic-ring area component: the cursor's
// distance from the centre becomes the radius (DragCircle), or the first and
// then the second semi-axis (DragEllipse), of the caller's preview, which
// shows the outlines while the cursor moves. A distance within 1 of the last
// accepted one is no change. The last distance carries over from the first
// drag of an elliptic ring to the second. The preview stays the caller's.
#include "arx/ed/AcEdJig.h"
#include "arx/ge/AcGe.h"

class CKwDbAreaComPreview;

class CKwDbAreaComJig : public AcEdJig {
 public:
  explicit CKwDbAreaComJig(CKwDbAreaComPreview* preview);
  ~CKwDbAreaComJig() override;

  // 1 when the drag ended with a point (or a distance), else 0.
  int DragCircle();
  // 1 when both drags ended with a point, else 0; also 0 before the second
  // drag when the first axis and the ring width are both below 1. A first
  // axis below 1 takes the ring width's value, and the ring width becomes 0.
  int DragEllipse();

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

 private:
  enum { kFirstAxis = 0, kSecondAxis = 1 };

  CKwDbAreaComPreview* m_pPreview = nullptr;
  AcGePoint3d m_ptBase;
  double m_dLastDist = 0.0;
  int m_nStage = kFirstAxis;
};
