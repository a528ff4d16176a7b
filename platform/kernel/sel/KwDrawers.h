#pragma once
// The kernel's drawers: a rectangle, a circle, a polyline and a chain of
// lines drawn by the user and appended to the working drawing as ordinary
// entities. What a drawer appended is the caller's to keep or erase, except
// where CDrawPLine says otherwise.
//
// Answers: Do...() gives 1 when the shape was drawn and appended, 0 when the
// user cancelled or ended without a shape (nothing is left in the drawing).
// Cursor samples ("@sample x,y") drag the rubber shape at every question.
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

// "指定第一个角点:", then "指定另一个角点:": a closed polyline of four vertices
// (x1, y1), (x2, y1), (x2, y2), (x1, y2). A rectangle without width or height
// is refused and the second corner asked again.
class CDrawRec {
 public:
  CDrawRec();
  ~CDrawRec();
  int DoDrawRec();
  // 1 with the rectangle's id, 0 before one was drawn.
  int GetId(AcDbObjectId& id) const;

 private:
  AcDbObjectId m_id;
};

// "指定圆心:", then "指定圆的半径:" (a number, or a point on the circle); a
// radius that is not above 0 is refused.
class CDrawCircle {
 public:
  CDrawCircle();
  ~CDrawCircle();
  int DoDrawCircle();
  int GetId(AcDbObjectId& id) const;

 private:
  AcDbObjectId m_id;
};

// A polyline drawn vertex by vertex (KwOutlineInput.h). The constructor's
// values: `append` 1 appends the polyline when it is drawn (0 keeps it in
// memory only, GetPolyline), and `options`, bits of the answers offered:
// 0x0001 arcs, 0x0010 undo, 0x0100 close, 0x1000 typed distances (0x1111 all).
// The drawer owns what it appended until GetZxId hands it over (flag 1); a
// polyline not handed over is erased when the drawer ends, so a path the
// caller refuses leaves nothing behind.
class CDrawPLine {
 public:
  enum Option { kArcs = 0x0001, kUndo = 0x0010, kClose = 0x0100, kDistances = 0x1000 };
  CDrawPLine(int append = 1, int options = 0x1111);
  ~CDrawPLine();
  CDrawPLine(const CDrawPLine&) = delete;
  CDrawPLine& operator=(const CDrawPLine&) = delete;

  // 0 refuses a segment that crosses the polyline (the default allows it).
  void SetCanInterSelf(int can) { m_canInterSelf = can != 0; }
  int DoLxDraw();
  unsigned int numVerts() const { return m_poly.numVerts(); }
  void GetPolyline(AcDbPolyline& poly) const { poly = m_poly; }
  // 1 with the appended polyline's id, 0 when there is none. `handOver` 1
  // makes it the caller's; 0 leaves it the drawer's.
  int GetZxId(AcDbObjectId& id, int handOver);

 private:
  bool m_append;
  int m_options;
  bool m_canInterSelf = true;
  AcDbPolyline m_poly;
  AcDbObjectId m_id;
  bool m_owned = false;
};

// A chain of lines drawn point by point (no arcs; U takes one back, C closes
// it); each segment becomes an AcDbLine, appended in drawing order when the
// chain ends with Enter or C. A chain cancelled or without a segment appends
// nothing.
class CDrawZx {
 public:
  CDrawZx();
  ~CDrawZx();
  void SetCanInterSelf(int can) { m_canInterSelf = can != 0; }
  int DoLxDraw();
  void getZxIdArr(AcDbObjectIdArray& ids) const { ids = m_ids; }
  AcGePoint3d GetStartPt() const { return m_start; }

 private:
  bool m_canInterSelf = true;
  AcDbObjectIdArray m_ids;
  AcGePoint3d m_start;
};
