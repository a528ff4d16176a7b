#pragma once
// Elevation records of component entities.
//
// Every component entity owns one record (CKwAcEntity::GetBGData); its class
// follows the shape: OdBGDot for point components and free-outline steps and
// ramps, OdBGLine (start and end) or OdBGLine_JD (one value per node) for line
// components, OdBGArea for area components. OdBGLine and OdBGLine_JD are
// siblings, so a kind-of test tells them apart.
//
// A record holds a mode (bit 1: the stored elevation is the bottom, 底标高;
// bit 2: the top, 顶标高), a bottom and a top value, each either held or
// forgotten, and derives from them:
// - IsDefault(): the value the mode refers to is not held (with mode 0: no
//   value is held), so the component uses its default elevation;
// - IsLean(): the component is sloped (line values that differ, an area's
//   sloped top plane).
// Setters hold the value they set; a value that is not finite (and a plane
// whose height over the origin is not) is refused and the record stays as it
// was. Reset(parts) forgets the bottom (bit 1) and
// the top (bit 2); Reset(3) returns any record to the default.
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

namespace tarvel::entities {
class FieldArchive;
}

class OdBGData : public CObject {
  DECLARE_DYNAMIC(OdBGData)

 public:
  enum BGMODE { kNoBG = 0, kDiBG = 1, kDingBG = 2, kBothBG = 3 };
  // Filing tags of the record classes.
  enum Kind { kKindNone = 0, kKindDot = 1, kKindLine = 2, kKindLineJD = 3, kKindArea = 4 };

  static CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(OdBGData); }
  ~OdBGData() override = default;

  short GetBGMode() const { return m_mode; }
  void SetBGMode(short mode) { m_mode = mode; }
  BOOL IsDefault() const;
  virtual BOOL IsLean() const { return FALSE; }

  // The bottom and top value (line records: of the first node; 0 when not held).
  virtual double GetDiBG() const { return m_hasDi ? m_di : 0.0; }
  virtual double GetDingBG() const { return m_hasDing ? m_ding : 0.0; }
  // Line records set every node to the value.
  virtual void SetDiBG(double value);
  virtual void SetDingBG(double value);
  BOOL HasDiBG() const { return m_hasDi; }
  BOOL HasDingBG() const { return m_hasDing; }
  // The value the mode refers to: bottom for bit 1, else top.
  double GetRefBG() const { return (m_mode & kDiBG) ? GetDiBG() : GetDingBG(); }

  virtual void Reset(int parts);

  virtual int Kind() const = 0;
  virtual OdBGData* Clone() const = 0;
  static OdBGData* Create(int kind);
  virtual void fileFields(tarvel::entities::FieldArchive& ar);

 protected:
  OdBGData() = default;
  OdBGData(const OdBGData&) = default;
  OdBGData& operator=(const OdBGData&) = default;

  short m_mode = kNoBG;
  bool m_hasDi = false;
  bool m_hasDing = false;
  double m_di = 0.0;
  double m_ding = 0.0;
};

// A point component's elevation: one bottom and one top value.
class OdBGDot : public OdBGData {
  DECLARE_DYNAMIC(OdBGDot)

 public:
  static CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(OdBGDot); }
  OdBGDot() = default;
  int Kind() const override { return kKindDot; }
  OdBGData* Clone() const override { return new OdBGDot(*this); }
};

// An area component's elevation, with an optional sloped top plane.
class OdBGArea : public OdBGData {
  DECLARE_DYNAMIC(OdBGArea)

 public:
  static CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(OdBGArea); }
  OdBGArea() = default;
  int Kind() const override { return kKindArea; }
  OdBGData* Clone() const override { return new OdBGArea(*this); }

  // The top plane: the one set (its z through (x, y) is the top there), or the
  // horizontal plane at the top value. A plane whose normal is horizontal is
  // refused (FALSE). Setting a plane holds the top value at the plane's height
  // over the origin.
  BOOL SetDingPlane(const AcGePlane& plane);
  void GetDingPlane(AcGePlane& plane) const;
  // The top elevation at a point of the plan.
  double GetDingBGAt(double x, double y) const;
  BOOL HasDingPlane() const { return m_hasPlane; }
  BOOL IsLean() const override;
  void SetDingBG(double value) override;
  void Reset(int parts) override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  bool m_hasPlane = false;
  AcGePoint3d m_planePoint;
  AcGeVector3d m_planeNormal = AcGeVector3d::kZAxis;
};

// A line component's elevation at its two ends.
class OdBGLine : public OdBGData {
  DECLARE_DYNAMIC(OdBGLine)

 public:
  static CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(OdBGLine); }
  OdBGLine() = default;
  int Kind() const override { return kKindLine; }
  OdBGData* Clone() const override { return new OdBGLine(*this); }

  void SetDiBG(double start, double end);
  void SetDingBG(double start, double end);
  void SetDiBG(double value) override { SetDiBG(value, value); }
  void SetDingBG(double value) override { SetDingBG(value, value); }
  double GetStartDiBG() const { return GetDiBG(); }
  double GetEndDiBG() const { return m_hasDi ? m_diEnd : 0.0; }
  double GetStartDingBG() const { return GetDingBG(); }
  double GetEndDingBG() const { return m_hasDing ? m_dingEnd : 0.0; }
  BOOL IsLean() const override;
  void Reset(int parts) override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  double m_diEnd = 0.0;
  double m_dingEnd = 0.0;
};

// A line component's elevation node by node (one value per vertex, and one
// more for the return to vertex 0 of a closed line).
class OdBGLine_JD : public OdBGData {
  DECLARE_DYNAMIC(OdBGLine_JD)

 public:
  static CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(OdBGLine_JD); }
  OdBGLine_JD() = default;
  int Kind() const override { return kKindLineJD; }
  OdBGData* Clone() const override { return new OdBGLine_JD(*this); }

  // An empty array forgets the values.
  void SetDiBGArr(const AcGeDoubleArray& values);
  void SetDingBGArr(const AcGeDoubleArray& values);
  void GetDiBGArr(AcGeDoubleArray& values) const { values = m_diArr; }
  void GetDingBGArr(AcGeDoubleArray& values) const { values = m_dingArr; }
  // Every node held (or one node when none is) takes the value.
  void SetDiBG(double value) override;
  void SetDingBG(double value) override;
  double GetDiBG() const override { return m_diArr.isEmpty() ? 0.0 : m_diArr[0]; }
  double GetDingBG() const override { return m_dingArr.isEmpty() ? 0.0 : m_dingArr[0]; }
  BOOL IsLean() const override;
  void Reset(int parts) override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  AcGeDoubleArray m_diArr;
  AcGeDoubleArray m_dingArr;
};
