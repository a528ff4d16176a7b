/*
 * Draws the outlines of a ring or an elliptic ring from a centre, two axes and a ring width,
 * adding nothing to a database. The setters only store values; subWorldDraw reads them afresh at
 * each redraw and picks circles or ellipses by mode. The elliptic path falls back to the circles
 * until a second axis has been set.
 */
#include "ui/KwDbAreaComPreview.h"

#include <cmath>

#include "arx/acutads.h"
#include "arx/db/AcDbLine.h"
#include "arx/gi/AcGi.h"
#include "ui/PreviewClassReg.h"

namespace {
constexpr const ACHAR* kClassName = L"CKwDbAreaComPreview";
constexpr const ACHAR* kDxfName = L"KWDBAREACOMPREVIEW";
// Sizes at or below this are too small to show.
constexpr double kMinSize = 1.0;

AcRxObject* makePreview() { return new CKwDbAreaComPreview(); }
}  // namespace

AcRxClass* CKwDbAreaComPreview::gpDesc = nullptr;

AcRxClass* CKwDbAreaComPreview::desc() { return tarvel_ui::LookUpPreviewClass(gpDesc, kClassName, kDxfName, &makePreview); }
AcRxClass* CKwDbAreaComPreview::isA() const { return desc(); }
void CKwDbAreaComPreview::rxInit() { tarvel_ui::RegisterPreviewClass(gpDesc, kClassName, kDxfName, &makePreview); }
void CKwDbAreaComPreview::rxUninit() { tarvel_ui::UnregisterPreviewClass(gpDesc); }

CKwDbAreaComPreview::CKwDbAreaComPreview() { Init(); }

CKwDbAreaComPreview::CKwDbAreaComPreview(const AcGePoint3d& centre, const double& ringWidth, int mode) {
  Init();
  m_nMode = mode;
  m_ptCentre = centre;
  m_dRingWidth = ringWidth;
}

CKwDbAreaComPreview::CKwDbAreaComPreview(const AcGePoint3d& centre, const double& ringWidth, int mode,
                                         double firstAxis, const AcGeVector3d& majorDirection)
    : CKwDbAreaComPreview(centre, ringWidth, mode) {
  m_dFirstAxis = firstAxis;
  // Normalised because DrawEllipses multiplies the direction by an axis length.
  m_vecMajor = majorDirection.normal();
}

CKwDbAreaComPreview::~CKwDbAreaComPreview() = default;

void CKwDbAreaComPreview::Init() {
  m_nMode = kRing;
  m_ptCentre = AcGePoint3d::kOrigin;
  m_dFirstAxis = 0.0;
  m_dSecondAxis = 0.0;
  m_dRingWidth = 0.0;
  m_vecMajor = AcGeVector3d::kXAxis;
}

AcGeVector3d CKwDbAreaComPreview::GetDirection() const {
  if (m_vecMajor.isZeroLength()) return AcGeVector3d::kXAxis;
  return m_vecMajor;
}

Adesk::Boolean CKwDbAreaComPreview::subWorldDraw(AcGiWorldDraw* mode) {
  // An exception while drawing ends here with a message and a false answer, so it does not reach
  // the graphics code that called.
  try {
    switch (m_nMode) {
      case kRing:
        return DrawCircles(mode);
      case kEllipticRing:
        return DrawEllipses(mode);
      default:
        return Adesk::kFalse;
    }
  } catch (...) {
    acutPrintf(L"CKwDbAreaComPreview::KWWORLDDRAW is Error!");
    return Adesk::kFalse;
  }
}

Adesk::Boolean CKwDbAreaComPreview::DrawCircles(AcGiWorldDraw* mode) {
  const double r = m_dFirstAxis;
  const double w = m_dRingWidth;
  // Tells an outer circle that was not drawn apart from one whose draw call answered false.
  bool outerDrawn = false;
  Adesk::Boolean outer = Adesk::kFalse;
  if (w > kMinSize) {
    outer = mode->geometry().circle(m_ptCentre, r + w, AcGeVector3d::kZAxis);
    outerDrawn = true;
  }
  if (r > kMinSize) {
    Adesk::Boolean inner = mode->geometry().circle(m_ptCentre, r, AcGeVector3d::kZAxis);
    if (outerDrawn) return outer & inner;
  }
  return outerDrawn ? outer : Adesk::kFalse;
}

Adesk::Boolean CKwDbAreaComPreview::DrawEllipses(AcGiWorldDraw* mode) {
  if (m_dSecondAxis < kMinSize) return DrawCircles(mode);
  // Used as a unit vector. SetDirection stores what it is given, so its callers must pass unit
  // length or the ellipse is scaled.
  AcGeVector3d u = GetDirection();
  double major = m_dFirstAxis;
  double minor = m_dSecondAxis;
  // An ellipse's minor to major ratio may not exceed 1, so the longer axis has to be the major
  // one. First axis 300 and second axis 500 give major 500, minor 300 and ratio 0.6, with the
  // direction turned by 90 degrees so that the first axis still lies along the original one.
  if (m_dSecondAxis > m_dFirstAxis) {
    major = m_dSecondAxis;
    minor = m_dFirstAxis;
    u.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
  }
  const double w = m_dRingWidth;
  Adesk::Boolean result = Adesk::kFalse;
  if (m_dFirstAxis > kMinSize) {
    AcDbEllipse inner(m_ptCentre, AcGeVector3d::kZAxis, u * major, minor / major, 0.0, 2 * M_PI);
    result = inner.worldDraw(mode);
  }
  if (w > kMinSize) {
    // The width is added to both semi-axes, so the ratio changes too: 500 and 300 with a width of
    // 100 give 600 and 400, ratio 0.667.
    AcDbEllipse outer(m_ptCentre, AcGeVector3d::kZAxis, u * (major + w), (minor + w) / (major + w), 0.0, 2 * M_PI);
    result = outer.worldDraw(mode);
  }
  return result;
}
