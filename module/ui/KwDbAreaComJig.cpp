/*
 * Sizes the caller's preview from the cursor's distance to its centre. While drag() runs,
 * sampler() writes each new distance into the axis chosen by m_nStage, and entity() hands over
 * that same preview for display, so the result is already in the preview when the drag ends.
 */
#include "ui/KwDbAreaComJig.h"

#include <cmath>

#include "ui/KwDbAreaComPreview.h"

namespace {
// Other input strings, 3D coordinates, no negative or zero answers.
const AcEdJig::UserInputControls kDistanceControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kAcceptOtherInputString | AcEdJig::kAccept3dCoordinates | AcEdJig::kNoNegativeResponseAccepted |
    AcEdJig::kNoZeroResponseAccepted);
// A change of the distance below this is not redrawn; sizes below it do not count.
constexpr double kMinStep = 1.0;
}  // namespace

CKwDbAreaComJig::CKwDbAreaComJig(CKwDbAreaComPreview* preview) : m_pPreview(preview) {
  if (m_pPreview) m_ptBase = m_pPreview->GetCentre();
}

CKwDbAreaComJig::~CKwDbAreaComJig() = default;

AcEdJig::DragStatus CKwDbAreaComJig::sampler() {
  setUserInputControls(kDistanceControls);
  double d = 0.0;
  DragStatus status = acquireDist(d, m_ptBase);
  if (status != kNormal) return status;
  // With 500 as the last distance, 500.4 is dropped and 501.2 is taken.
  if (std::fabs(m_dLastDist - d) < kMinStep) return kNoChange;
  m_dLastDist = d;
  if (m_pPreview) {
    if (m_nStage == kFirstAxis)
      m_pPreview->SetFirstAxis(d);
    else
      m_pPreview->SetSecondAxis(d);
  }
  return kNormal;
}

// Nothing is left to do here, since sampler() has already changed the preview.
Adesk::Boolean CKwDbAreaComJig::update() { return Adesk::kTrue; }

AcDbEntity* CKwDbAreaComJig::entity() const { return m_pPreview; }

int CKwDbAreaComJig::DragCircle() {
  if (!m_pPreview) return 0;
  setDispPrompt(L"\n请指定半径长度: ");
  m_nStage = kFirstAxis;
  return drag() == kNormal ? 1 : 0;
}

int CKwDbAreaComJig::DragEllipse() {
  if (!m_pPreview) return 0;
  setDispPrompt(L"\n请指定椭圆一轴半径长度: ");
  m_nStage = kFirstAxis;
  if (drag() != kNormal) return 0;
  setDispPrompt(L"\n请指定椭圆另一轴半径长度: ");
  // The stage must change before the second drag() starts, or its samples would overwrite the
  // first axis.
  m_nStage = kSecondAxis;
  const double first = m_pPreview->GetFirstAxis();
  const double width = m_pPreview->GetRingWidth();
  if (first < kMinStep && width < kMinStep) return 0;
  // A first axis of 0.4 with a ring width of 200 becomes an axis of 200 with no ring.
  if (first < kMinStep) {
    m_pPreview->SetFirstAxis(width);
    m_pPreview->SetRingWidth(0.0);
  }
  m_pPreview->SetDirection(AcGeVector3d::kXAxis);
  return drag() == kNormal ? 1 : 0;
}
