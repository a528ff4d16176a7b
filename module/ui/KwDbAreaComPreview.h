#pragma once
// The transient preview of a ring or an elliptic-ring area component while
// its size is dragged: it holds the centre, the dragged axes and the ring
// width and draws the inner and the outer outline. It is never added to a
// drawing database; the caller keeps it on its stack and reads the sizes back
// after the drag.
//
// Mode 0 draws circles: the outer one of radius first axis + ring width when
// the ring width is above 1, the inner one of the first axis when that is
// above 1. Mode 1 draws ellipses about the major direction (the larger of the
// two axes lies along it, turned a quarter about Z when the second axis is the
// larger), the outer one widened by the ring width on both axes; while the
// second axis is below 1 it draws the circles of mode 0. Other modes draw
// nothing and answer false.
#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGe.h"

class CKwDbAreaComPreview : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwDbAreaComPreview);
  enum { kRing = 0, kEllipticRing = 1 };

  CKwDbAreaComPreview();
  CKwDbAreaComPreview(const AcGePoint3d& centre, const double& ringWidth, int mode);
  CKwDbAreaComPreview(const AcGePoint3d& centre, const double& ringWidth, int mode, double firstAxis,
                      const AcGeVector3d& majorDirection);
  ~CKwDbAreaComPreview() override;

  // Removes the class from the class dictionary (the module is being unloaded).
  static void rxUninit();

  void Init();

  int GetMode() const { return m_nMode; }
  const AcGePoint3d& GetCentre() const { return m_ptCentre; }
  double GetFirstAxis() const { return m_dFirstAxis; }
  void SetFirstAxis(double value) { m_dFirstAxis = value; }
  double GetSecondAxis() const { return m_dSecondAxis; }
  void SetSecondAxis(double value) { m_dSecondAxis = value; }
  double GetRingWidth() const { return m_dRingWidth; }
  void SetRingWidth(double value) { m_dRingWidth = value; }
  // The major direction, or (1, 0, 0) when it has zero length.
  AcGeVector3d GetDirection() const;
  void SetDirection(const AcGeVector3d& direction) { m_vecMajor = direction; }

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

 private:
  Adesk::Boolean DrawCircles(AcGiWorldDraw* mode);
  Adesk::Boolean DrawEllipses(AcGiWorldDraw* mode);

  int m_nMode = kRing;
  AcGePoint3d m_ptCentre;
  double m_dFirstAxis = 0.0;
  double m_dSecondAxis = 0.0;
  double m_dRingWidth = 0.0;
  AcGeVector3d m_vecMajor = AcGeVector3d::kXAxis;
};
