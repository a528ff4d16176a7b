#pragma once
// CEntBG: the elevation data of one entity as the logic kernel works with it,
// read from the entity's elevation record (OdBGData) and written back to it.
//
// Every entity with an elevation has a bottom (底标高) and a top (顶标高).
// The record holds one or both; what it does not hold follows from the
// component (all in millimetres, relative to the floor):
// - a side the record does not hold is the other side less or plus the
//   component's thickness t (KwFun::GetInsert2DefaultBG: "hd", else depth
//   "sd", else height "gd", else 0);
// - when the record holds neither, the component's default elevation
//   (KwFun::GetBGDefault) is the side the project names for the component
//   (bottom for project mode 1, else top), the other side following with t.
// The mode (GetBGMode) is the record's; a record that names none takes the
// project's, else the side it holds, else the top (2).
//
// The top plane (GetDingPlane) is the record's sloped plane when it has one
// (OdBGArea), else the horizontal plane at the top; elevations at a point of
// the plan (GetDiBGAt, GetDingBGAt) follow it, the bottom keeping its
// distance to the top.
//
// GetBG(flag, values, mode, refMode): flag 1 when the entity is sloped (its
// record says lean), values the elevations of `mode` (1 bottom, 2 top): one
// value for point and area entities, one per node for line entities
// (CLineEntBG). refMode 0 gives the elevations as they are; 1 relative to the
// component's default elevation. 1, or 0 for a mode other than 1 and 2.
// SetBG(flag, values, mode): new elevations of `mode` (1 or 2), the other side
// following with t; flag 0 means one elevation everywhere (the first value),
// any other flag the values as given. 1, or 0 (nothing changed) for an empty
// list, a bad mode or a value that is not a number. SetData() writes the data
// to the entity it was read from: the mode, and the values of its side; the
// record forgets the other side, which follows with t again (mode 3 writes
// both). 1 when written, 0 when the entity cannot be opened for write.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"

class CKwAcEntity;
class OdBGData;

class CEntBG {
 public:
  enum BGMODE { BGMODE_NONE = 0, BGMODE_DI = 1, BGMODE_DING = 2, BGMODE_BOTH = 3 };

  CEntBG() = default;
  virtual ~CEntBG();

  // 1 with the entity's elevation data; 0, nothing kept, when it is not a
  // component entity with an elevation record (or does not open).
  virtual int GetDataFrom(const AcDbObjectId& id);
  virtual int SetData();

  AcDbObjectId GetId() const { return m_id; }
  int GetComId() const { return m_comId; }
  int GetBGMode() const { return m_mode; }
  void SetBGMode(int mode) { m_mode = mode; }
  int IsDefault() const { return m_default ? 1 : 0; }
  int IsLean() const { return m_lean ? 1 : 0; }
  // The component's thickness (bottom to top).
  double GetThickness() const { return m_thick; }

  // Bottom and top (of the first node for a line entity).
  double GetDiBG() const { return m_di; }
  double GetDingBG() const { return m_ding; }
  void GetDingPlane(AcGePlane& plane) const;
  double GetDingBGAt(double x, double y) const;
  double GetDiBGAt(double x, double y) const;

  virtual int GetBG(int& flag, AcArray<double>& values, int mode, int refMode = 0) const;
  virtual int SetBG(int flag, const AcArray<double>& values, int mode);

 protected:
  // Reads what every entity shares; false without a record.
  bool readCommon(const CKwAcEntity* ent);
  // The bottom and top of a node from what the record holds of it.
  void completeSides(bool hasDi, double di, bool hasDing, double ding, double& outDi, double& outDing) const;
  // The reference value subtracted for refMode 1.
  double reference(int refMode) const;
  static bool validMode(int mode) { return mode == BGMODE_DI || mode == BGMODE_DING; }

  AcDbObjectId m_id;
  int m_comId = -1;
  int m_mode = BGMODE_NONE;
  int m_projectMode = BGMODE_NONE;
  bool m_default = true;
  bool m_lean = false;
  double m_thick = 0.0;
  double m_defaultBG = 0.0;
  double m_di = 0.0;
  double m_ding = 0.0;
  bool m_hasPlane = false;
  AcGePoint3d m_planePoint;
  AcGeVector3d m_planeNormal = AcGeVector3d::kZAxis;
};
