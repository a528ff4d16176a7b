#pragma once
// Entities of the product's other modules that ModelTarvel reads: walls,
// beams with spans, rafts, footings, slabs, columns, insulation layers, and
// the classes that automatic construction segments leave out. They take any
// component row (the component classes take only their own types).
#include "entities/AreaEnt.h"
#include "entities/DotEnt.h"
#include "entities/LineEnt.h"
#include "geometry/GeBorder.h"

namespace tarvel::entities {
// The layer of the axis grid: its lines are plain lines on this layer.
inline constexpr const wchar_t* kAxisLayer = L"KW_轴网dim";
void registerOtherModuleClasses();

// A straight or arc segment: begin and end point and the polyline bulge.
struct Segment {
  AcGePoint3d begin;
  AcGePoint3d end;
  double bulge = 0.0;
  bool isArc() const;
  double length() const;
  // The centre of an arc (false for a straight segment).
  bool center(AcGePoint3d& c) const;
  // The same path moved `dist` to the left of its direction (arcs concentric).
  bool offsetLeft(double dist, Segment& out) const;
  // The segment on the same line or circle between two other points (its
  // direction kept).
  Segment between(const AcGePoint3d& from, const AcGePoint3d& to) const;
  // The unit direction at the begin and at the end.
  AcGeVector3d directionAtBegin() const;
  AcGeVector3d directionAtEnd() const;
  void appendTo(AcDbPolyline& poly) const;  // adds the begin vertex with the bulge
  CGeBorder border() const { return CGeBorder(begin, end, bulge); }
};
}  // namespace tarvel::entities

// --- Walls -------------------------------------------------------------------

// An entity on one border, a straight or arc segment.
class CKwAcOneLineEnt : public CKwAcEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcOneLineEnt)
  ~CKwAcOneLineEnt() override;
  // A segment of zero length is refused.
  int SetBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);
  tarvel::entities::Segment GetSegment() const { return m_seg; }
  AcGePoint3d GetBeginPoint() const { return m_seg.begin; }
  AcGePoint3d GetEndPoint() const { return m_seg.end; }
  double GetBulge() const { return m_seg.bulge; }
  // The border, carrying the entity's id when it is in a database.
  CGeBorder GetBorder() const;

 protected:
  CKwAcOneLineEnt();
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;
  AcGePoint3d TextPositionAt(double distance) const override;
  tarvel::entities::Segment m_seg;
};

// A wall-like entity with a width whose sides are joined to its neighbours:
// at each end, each side may end at a joint point the wall module computed
// (a mitre where two walls meet); without one it ends square.
class CKwAcTrimableEnt : public CKwAcOneLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcTrimableEnt)
  ~CKwAcTrimableEnt() override;
  // A width that is not positive is refused.
  int SetWidth(double width);
  double GetWidth() const { return m_width; }
  int SetLeftWidth(double leftWidth);
  double GetLeftWidth() const { return m_leftWidth; }
  // The joint points of the left and right side at the begin (atBegin) or end.
  int SetJoinedEnds(bool atBegin, const AcGePoint3d& left, const AcGePoint3d& right);
  void ClearJoinedEnds();
  bool IsJoined(bool atBegin) const { return atBegin ? m_joinedBegin : m_joinedEnd; }
  // The sides, from the begin to the end, ending at the joints.
  tarvel::entities::Segment GetLeftSegment() const;
  tarvel::entities::Segment GetRightSegment() const;
  tarvel::entities::Segment GetCentSegment() const { return m_seg; }
  // The same as borders carrying the wall's id.
  CGeBorder GetLeftBorder() const;
  CGeBorder GetRightBorder() const;
  CGeBorder GetLCent() const;
  // The outline: left side, end cap, right side backwards, begin cap. A cap
  // whose centre-line end lies beyond it (where three or more walls meet)
  // runs through that end.
  int GetBound(AcDbPolyline& bound) const override;

 protected:
  CKwAcTrimableEnt();
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;

 private:
  double m_width = 200.0;
  double m_leftWidth = 100.0;
  bool m_joinedBegin = false, m_joinedEnd = false;
  AcGePoint3d m_beginLeft, m_beginRight, m_endLeft, m_endRight;
};

// Wall (墙): bottom and top elevation.
class CKwAcWall : public CKwAcTrimableEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcWall)
  KWAC_DECLARE_FILTER(Wall)
  CKwAcWall();
  // The wall from begin to end, `width` thick, centred on the line.
  CKwAcWall(const AcGePoint3d& begin, const AcGePoint3d& end, double width, double bulge = 0.0);
  // bottom above top is refused.
  int SetBG(double bottom, double top);
  double GetBottomBG() const;
  double GetTopBG() const;
  // Whether the wall spans [bottom, top] (it stands at those heights).
  int SpansBG(double bottom, double top) const;
  // 1 and the centre line lifted to the height `bottom` when the wall spans
  // [bottom, top]; 0 (border unchanged) when it does not reach those heights.
  int GetLCentAtBG(double bottom, double top, CGeBorder& border) const;
};

// --- Beams -------------------------------------------------------------------

// One span of a beam between two supports.
class CKwAcLiangKua {
 public:
  tarvel::entities::Segment GetSegment() const { return m_seg; }
  CGeBorder GetBorder() const { return m_seg.border(); }
  double GetWidth() const { return m_width; }
  void SetSelected(int selected) { m_selected = selected != 0; }
  int IsSelected() const { return m_selected ? 1 : 0; }

 private:
  friend class CKwAcLiangZZ;
  tarvel::entities::Segment m_seg;
  double m_width = 0.0;
  bool m_selected = false;
};

// Beam with spans (梁): a line entity whose centre line runs from support to
// support; each segment is a span of the beam's width unless set otherwise.
class CKwAcLiangZZ : public CKwAcLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcLiangZZ)
  KWAC_DECLARE_FILTER(LiangZZ)
  CKwAcLiangZZ();
  ~CKwAcLiangZZ() override;
  int GetKuaCount() const;
  // The span, or null for an index out of range. Span marks only show which
  // spans a pick chose; they are not filed.
  CKwAcLiangKua* GetKua(int index);
  const CKwAcLiangKua* GetKua(int index) const;
  void ClearKuaSelected();
  // A span width of its own (0 goes back to the beam's width); negative refused.
  int SetKuaWidth(int index, double width);

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void RecomputeGeometry() override;
  bool ReadWidthsFromDb(double&, double&) const override { return false; }

 private:
  std::vector<CKwAcLiangKua> m_spans;
  AcGeDoubleArray m_spanWidths;  // 0: the beam's width
};

// --- Foundations and slabs ------------------------------------------------------

// Raft foundation (满堂基础): outline, top elevation, fill flag and its pits.
class CKwAcMtjc : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcMtjc)
  KWAC_DECLARE_FILTER(Mtjc)
  CKwAcMtjc();
  void SetFillEnt(int fill);
  int IsFillEnt() const { return m_fill ? 1 : 0; }
  void GetJK(AcDbObjectIdArray& pits) const { pits = m_pits; }
  // A null id or a pit already listed is refused (0).
  int AddJK(const AcDbObjectId& pit);
  // Adds each pit that is not listed; the number added.
  int AddJK(const AcDbObjectIdArray& pits);
  int RemoveJK(const AcDbObjectId& pit);
  void RemoveAllJK();

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  bool m_fill = true;
  AcDbObjectIdArray m_pits;
};

// Pile cap or isolated footing (独立基础): outline and top elevation.
class CKwAcDuJi : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcDuJi)
  KWAC_DECLARE_FILTER(DuJi)
  CKwAcDuJi();
};

// Slab (板): outline and a top plane that may slope.
class CKwAcBan : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcBan)
  KWAC_DECLARE_FILTER(Ban)
  CKwAcBan();
  // A horizontal top at `top`.
  int SetTopBG(double top);
  // A sloped top; a plane whose normal is horizontal is refused.
  int SetTopPlane(const AcGePlane& plane);
  void GetDingPlane(AcGePlane& plane) const;
};

// --- Columns, insulation and the classes segments leave out -------------------

// Column (柱): a section at its insertion point.
class CKwAcPole : public CKwAcDotPolyEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcPole)
  KWAC_DECLARE_FILTER(Pole)
  CKwAcPole();
  // A rectangular column b along X by h along Y, centred on the point.
  CKwAcPole(const AcGePoint3d& insertPt, double b, double h);
};

// Insulation layer (保温层) along a line.
class CKwAcBwc : public CKwAcLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcBwc)
  KWAC_DECLARE_FILTER(Bwc)
  CKwAcBwc();

 protected:
  bool ReadWidthsFromDb(double&, double&) const override { return false; }
};

class CKwAcSteelBarEnt : public CKwAcLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcSteelBarEnt)
  KWAC_DECLARE_FILTER(SteelBarEnt)
  CKwAcSteelBarEnt();

 protected:
  bool ReadWidthsFromDb(double&, double&) const override { return false; }
};

#define KWAC_DECLARE_PLAIN_AREA(CLASS, STEM)  \
  class CLASS : public CKwAcAreaEnt {         \
   public:                                    \
    ACRX_DECLARE_MEMBERS(CLASS)               \
    KWAC_DECLARE_FILTER(STEM)                 \
    CLASS();                                  \
  };
KWAC_DECLARE_PLAIN_AREA(CKwAcCeiling, Ceiling)  // 吊顶
KWAC_DECLARE_PLAIN_AREA(CKwAcFloor, Floor)      // 楼地面
KWAC_DECLARE_PLAIN_AREA(CKwAcRoof, Roof)        // 屋面
KWAC_DECLARE_PLAIN_AREA(CKwAcRoom, Room)        // 房间
#undef KWAC_DECLARE_PLAIN_AREA
