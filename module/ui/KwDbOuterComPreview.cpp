/*
 * Draws the section of one component into a polyline it does not own, then has that polyline draw
 * itself. SetComId reads the edge flags and sets m_nReady; subWorldDraw goes on to DrawSection
 * only with that flag and an outline. DrawSection empties the polyline and refills it from the
 * position, direction and side, so these must be set before the draw that should show them. The
 * flags are read once per SetComId, while section and edge width are fetched again at each draw.
 */
#include "ui/KwDbOuterComPreview.h"

#include <stdexcept>
#include <vector>

#include "arx/acutads.h"
#include "arx/db/AcDbPolyline.h"
#include "base/cls/KwCommon.h"
#include "base/projarx/CreateEntityPubFun.h"
#include "base/ui/KWMessageBox.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"
#include "ui/PreviewClassReg.h"

namespace {
constexpr const ACHAR* kClassName = L"CKwDbOuterComPreview";
constexpr const ACHAR* kDxfName = L"KWDBOUTERCOMPREVIEW";
constexpr double kDefaultEdgeWidth = 50.0;
const CString kWallEdgeFlag = L"1";
const CString kProjectingEdgeFlag = L"2";

AcRxObject* makePreview() { return new CKwDbOuterComPreview(); }
}  // namespace

AcRxClass* CKwDbOuterComPreview::gpDesc = nullptr;

AcRxClass* CKwDbOuterComPreview::desc() {
  return tarvel_ui::LookUpPreviewClass(gpDesc, kClassName, kDxfName, &makePreview);
}
AcRxClass* CKwDbOuterComPreview::isA() const { return desc(); }
void CKwDbOuterComPreview::rxInit() { tarvel_ui::RegisterPreviewClass(gpDesc, kClassName, kDxfName, &makePreview); }
void CKwDbOuterComPreview::rxUninit() { tarvel_ui::UnregisterPreviewClass(gpDesc); }

CKwDbOuterComPreview::CKwDbOuterComPreview() { Reset(); }

CKwDbOuterComPreview::CKwDbOuterComPreview(AcDbPolyline* outline) {
  Reset();
  // Stored after Reset, which sets the pointer to null.
  m_pOutline = outline;
}

CKwDbOuterComPreview::~CKwDbOuterComPreview() = default;

// Leaves position and direction as they are. The outline is only let go, not deleted, because the
// caller owns it.
void CKwDbOuterComPreview::Reset() {
  m_ptLastDrawn = m_ptPosition;
  m_nSide = -1;
  m_nComId = 0;
  m_pOutline = nullptr;
  m_strEdgeFlags.Empty();
  m_arrEdgeFlags.RemoveAll();
  m_nReady = 0;
}

int CKwDbOuterComPreview::SetComId(int comId) {
  // Nothing of an earlier component carries over when this one has no flags.
  m_nComId = comId;
  m_nReady = 0;
  m_strEdgeFlags.Empty();
  m_arrEdgeFlags.RemoveAll();
  CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::JMBian,
                                        m_strEdgeFlags);
  if (m_strEdgeFlags.Find(kWallEdgeFlag.GetString()) < 0) {
    UIFunction::KWMessageBox(L"请先指定靠墙边！", CString(), 0);
    return 0;
  }
  kwcommon::Split(m_strEdgeFlags, L"|", m_arrEdgeFlags);
  m_nReady = 1;
  return 1;
}

Adesk::Boolean CKwDbOuterComPreview::subWorldDraw(AcGiWorldDraw* mode) {
  if (!m_nReady || !m_pOutline) return Adesk::kTrue;
  try {
    DrawSection(mode);
  } catch (...) {
    // Stops the exception here, so it does not unwind into the host's drawing code.
    acutPrintf(L"CKwDbOuterComPreview绘制出错！");
  }
  return Adesk::kTrue;
}

void CKwDbOuterComPreview::DrawSection(AcGiWorldDraw* mode) {
  if (!m_pOutline) return;
  // Emptied before anything below can throw, so a failed draw does not leave the section of an
  // earlier position.
  m_pOutline->reset(false, 0);

  // The section's y axis: the left normal of the wall times minus the side.
  const AcGeVector3d leftNormal(-m_vecDirection.y, m_vecDirection.x, 0.0);
  CreateEntityPubFun::CSectioninfoArray sections;
  // For a wall along (1,0,0) the left normal is (0,1,0): side -1 passes (0,1,0), side +1 passes
  // (0,-1,0).
  CreateEntityPubFun::GetSectionPolyLine(m_nComId, m_ptPosition, AcGeVector3d::kZAxis, leftNormal * (-m_nSide),
                                         sections);

  CString widthText;
  CComponentsContainer::GetComAttribute(m_nComId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::Lbhd,
                                        widthText);
  double width = _wtof(widthText.GetString());
  // _wtof gives 0 for empty or non-numeric text, so that also ends at the default.
  if (width <= 0) width = kDefaultEdgeWidth;

  if (sections.GetSize() == 1) {
    const CreateEntityPubFun::CSectioninfo& section = sections[0];
    // Collected first and handed over whole, so a section the flags do not
    // cover never leaves half an outline in the caller's polyline.
    struct Vertex {
      AcGePoint2d point;
      double bulge, width;
    };
    std::vector<Vertex> vertices;
    const int count = section.GetCount();
    for (int i = 0; i < count; ++i) {
      // Flags match edges by index: 4 points with 3 flags throw at i = 3, while surplus flags are
      // ignored.
      if (i >= m_arrEdgeFlags.GetSize()) throw std::out_of_range("section edge without a flag");
      const AcGePoint3d& p = section.m_pts[i];
      const double bulge = i < section.m_bulges.length() ? section.m_bulges[i] : 0.0;
      // A vertex carries the width and bulge of the segment that starts at it, so flag i styles
      // the edge from point i to the next.
      vertices.push_back({AcGePoint2d(p.x, p.y), bulge, m_arrEdgeFlags[i] == kProjectingEdgeFlag ? width : 0.0});
    }
    if (count > 0) vertices.push_back({AcGePoint2d(section.m_pts[0].x, section.m_pts[0].y), 0.0, 0.0});
    for (const Vertex& v : vertices)
      m_pOutline->addVertexAt(m_pOutline->numVerts(), v.point, v.bulge, v.width, v.width);
  }

  // Not reached after a throw, so the last drawn position then stays the earlier one.
  m_ptLastDrawn = m_ptPosition;
  m_pOutline->worldDraw(mode);
}
