#pragma once
// CKwAcLineEnt: the shape base of line components, strips along a centre line.
//
// Stored: the centre line (a polyline without widths, arcs allowed, open or
// closed), the width and the left width (the part of the width left of the
// direction of travel; any value, so a strip may lie wholly on one side).
// Derived (see README.md): the left side (the centre line moved left by the
// left width), the right side (moved right by width - left width), the
// outline, the inner outline of a closed strip, and their borders.
//
// CKwAcMultiLineEnt adds the mirror flag and the node elevations.
#include "entities/KwAcEntity.h"
#include "geometry/GeBorder.h"

class CKwAcLineEnt;

// The line data of a line entity: a view of its centre line.
class KwOdPLine {
 public:
  explicit KwOdPLine(const CKwAcLineEnt* owner) : m_owner(owner) {}
  // 1 with the centre line (without widths), 0 when there is none.
  int GetPoly(AcDbPolyline& poly) const;

 private:
  const CKwAcLineEnt* m_owner;
};

class CKwAcLineEnt : public CKwAcEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcLineEnt)
  ~CKwAcLineEnt() override;

  // Fewer than two vertices are refused, and so is a line along which the
  // strip of the entity's widths would not measure finite. Widths of the
  // polyline are dropped.
  int SetPolyCent(const AcDbPolyline& cent);
  int GetPolyCent(AcDbPolyline& cent) const;
  // A negative width is refused; so is a width (or left width) that would
  // make the strip along the centre line measure infinite (see
  // hasFiniteStrip). Widths read from the component's attributes follow the
  // same rule: refused ones leave the stored widths.
  int setWidth(double width);
  double GetWidth() const;
  double dWidth() const { return GetWidth(); }
  int SetLeftWidth(double leftWidth);
  double GetLeftWidth() const;

  // Runs the centre line the other way (arcs keep their shape, node values
  // follow their vertices); widths stay, so the strip turns to the other side.
  int Reverse();
  int HasArc() const;
  bool isClosed() const;
  unsigned int numVerts() const;
  double GetLength() const;

  // Open: the strip's outline. Closed: its outer loop.
  int GetBound(AcDbPolyline& bound) const override;
  // The inner loop of a closed strip; 0 for an open one or when it collapses.
  int GetInnerBound(AcDbPolyline& bound) const;
  int GetLeftSide(AcDbPolyline& side) const;
  int GetRightSide(AcDbPolyline& side) const;
  // One border per segment of the centre line or of a side, arcs kept; the
  // number of borders (the arrays are emptied first).
  int GetCentBorders(CArray<CGeBorder>& borders) const;
  int GetLeftBorders(CArray<CGeBorder>& borders) const;
  int GetRightBorders(CArray<CGeBorder>& borders) const;

  // Free outlines: the edge the component is drawn on, its inner side (a
  // landing), and whether it is a closed outline that must stay whole.
  int GetPolyLine(AcDbPolyline& outline) const { return GetPolyCent(outline); }
  int GetMinPolyLine(AcDbPolyline& outline) const;
  int IsCanDraw() const;

  int UpdateFromDbImp(int recompute) override;

  // The line data: the centre line as the entity keeps it.
  KwOdPLine* GetPoly() { return &m_lineData; }
  const KwOdPLine* GetPoly() const { return &m_lineData; }

 protected:
  explicit CKwAcLineEnt(OdBGData* record);
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void RecomputeGeometry() override;
  AcGePoint3d TextPositionAt(double distance) const override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;
  void DrawShape(AcGiWorldDraw* wd) const override;
  // The widths the component's attributes give; false when the class reads
  // none (the stored ones stay). The default reads the section diagram.
  virtual bool ReadWidthsFromDb(double& leftWidth, double& width) const;
  // The node values follow a reversal.
  virtual void OnReversed() {}
  // Whether the strip of these widths along the centre line measures finite
  // (true while there is no centre line).
  bool TakesWidths(double width, double leftWidth) const;

  AcDbPolyline m_cent;
  double m_width = 0.0;
  double m_leftWidth = 0.0;

 private:
  KwOdPLine m_lineData{this};
  // Derived.
  bool m_hasLeft = false, m_hasRight = false, m_hasBound = false, m_hasInner = false;
  AcDbPolyline m_left, m_right, m_boundCache, m_innerCache;
};

class CKwAcMultiLineEnt : public CKwAcLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcMultiLineEnt)
  ~CKwAcMultiLineEnt() override;

  int IsMirror() const override;
  int SetMirror(int mirror);

  // Node elevations: one per vertex, and one more for the return to vertex 0
  // of a closed centre line. Getters answer the record's values brought to the
  // node count (extended with the last value), or the component's default
  // elevation at every node while the record holds none; they answer the count.
  int NodeCount() const;
  int GetNodeDiBGArr(AcGeDoubleArray& values) const;
  int GetNodeDingBGArr(AcGeDoubleArray& values) const;
  int GetNodeDiBGArray(AcGeDoubleArray& values) const { return GetNodeDiBGArr(values); }
  int GetNodeDingBGArray(AcGeDoubleArray& values) const { return GetNodeDingBGArr(values); }
  // Setters take exactly NodeCount() values, or numVerts() for a closed line
  // (the return node then repeats vertex 0); the record's mode then names
  // bottom (1) or top (2). Other counts are refused.
  int SetNodeDiBGArr(const AcGeDoubleArray& values);
  int SetNodeDingBGArr(const AcGeDoubleArray& values);
  int SetNodeDiBGArray(const AcGeDoubleArray& values) { return SetNodeDiBGArr(values); }
  int SetNodeDingBGArray(const AcGeDoubleArray& values) { return SetNodeDingBGArr(values); }

 protected:
  explicit CKwAcMultiLineEnt(OdBGData* record = nullptr);
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void OnReversed() override;

 private:
  int NodeValues(bool bottom, AcGeDoubleArray& values) const;
  int SetNodeValues(bool bottom, const AcGeDoubleArray& values);
  bool m_mirror = false;
};
