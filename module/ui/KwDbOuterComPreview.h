#pragma once
// The transient preview of a projecting component dragged along a wall: it
// draws the component's section outline at a point of the wall line, turned
// by the side of the wall the cursor is on, into the caller's polyline and
// shows that polyline. It is never added to a drawing database.
//
// The section comes from the component's attributes ("JM"); its y axis points
// from the wall line along the left normal of the direction times minus the
// side, the jig's offset direction. The edges flagged "2" in the component's
// edge flags ("JMBian", "|" between edges) are drawn with the edge width
// "lbhd" (50 when that is not positive), the others with width 0, and the
// outline ends with its first point again. The caller's polyline holds either
// the whole section just drawn or nothing: a section with more edges than
// flags is not drawn ("CKwDbOuterComPreview绘制出错！" on the command line).
// Nothing is drawn before SetComId accepted a component.
#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

class AcDbPolyline;

class CKwDbOuterComPreview : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwDbOuterComPreview);

  CKwDbOuterComPreview();
  explicit CKwDbOuterComPreview(AcDbPolyline* outline);
  ~CKwDbOuterComPreview() override;

  // Removes the class from the class dictionary (the module is being unloaded).
  static void rxUninit();

  void Reset();
  // 1 when the component has an edge against the wall (a flag "1"); otherwise
  // "请先指定靠墙边！" in a message box and 0.
  int SetComId(int comId);
  int GetComId() const { return m_nComId; }
  bool IsReady() const { return m_nReady != 0; }

  void SetPosition(const AcGePoint3d& position) { m_ptPosition = position; }
  const AcGePoint3d& GetPosition() const { return m_ptPosition; }
  const AcGePoint3d& GetLastDrawnPosition() const { return m_ptLastDrawn; }
  void SetDirection(const AcGeVector3d& direction) { m_vecDirection = direction; }
  const AcGeVector3d& GetDirection() const { return m_vecDirection; }
  void SetSide(int side) { m_nSide = side; }
  int GetSide() const { return m_nSide; }

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  // Fills the outline polyline with the section at the position and draws it.
  void DrawSection(AcGiWorldDraw* mode);

 private:
  AcGePoint3d m_ptPosition;
  AcGePoint3d m_ptLastDrawn;
  AcGeVector3d m_vecDirection = AcGeVector3d::kYAxis;
  int m_nComId = 0;
  int m_nSide = -1;
  AcDbPolyline* m_pOutline = nullptr;
  CString m_strEdgeFlags;
  CStringArray m_arrEdgeFlags;
  int m_nReady = 0;
};
