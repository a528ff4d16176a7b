#pragma once
// Elevation data that earlier versions kept outside a component's own
// elevation record, and two small data classes of line components.
//
// Old elevation record: ramps and steps of old drawings keep their elevation
// in the extension dictionary of the entity, entry "COMMON", an xrecord whose
// chain is exactly [90 flag, 40 elevation]. Flag 0 means the elevation is the
// component's own; any other flag that the component uses its default.
// CKWTarvelEntOld reads, writes and removes that record; GetLegacyBG is what
// the operation classes of ramps and steps call to carry it into the entity.
//
// Objects opened here report failed opens under the source name "KWTarvelEnt".
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"

class CKWTarvelEntOld {
 public:
  static constexpr const wchar_t* kEntryName = L"COMMON";

  CKWTarvelEntOld() = default;
  virtual ~CKWTarvelEntOld();

  // Checks before an open; every entity passes.
  virtual int IsValid1(const AcDbObjectId& id);
  virtual int IsValid2(const AcDbObjectId& id);
  // Writes the object's flag and elevation as a new record of a component
  // entity (replacing one that was there), then brings the entity's own
  // record to the elevation (SyncNewBG). 1; 0, with an error-log line, when
  // the entity or its extension dictionary does not open for write.
  virtual int AddToExDict(const AcDbObjectId& id);
  // Reads the record into the object. 1 when read; 0 (object unchanged) for
  // an entity that is not a component, does not open, has no extension
  // dictionary or no "COMMON" xrecord, or whose record is not a flag in an
  // integer group followed by an elevation in a real group: a foreign or
  // damaged record is no record.
  virtual int ReadFromExDict(const AcDbObjectId& id);
  // Releases the entity's extension dictionary when it is empty (the host
  // refuses otherwise). 1 when the entity opened for write, else 0.
  virtual int RemoveExDict(const AcDbObjectId& id);
  // The same, then the entity's elevation record back to the default.
  virtual int RemoveExDictAndReset(const AcDbObjectId& id);
  // Rewrites an existing record with the object's flag and elevation, then
  // SyncNewBG. 1; 0 when the entity, its extension dictionary or the record
  // does not open for write or is missing.
  virtual int UpdateExDict(const AcDbObjectId& id);

  // Returns the entity's elevation record to the default; nothing when it
  // does not open for write or has none.
  static void ResetBGMode(const AcDbObjectId& id);
  // The entity's component id; 0 when it does not open as a component.
  static int GetComIdOf(const AcDbObjectId& id);

  int m_flag = 1;
  double m_elevation = 0.0;
};

// 1 when the id opens as an entity of class T (or a class derived from it).
template <class T>
int IsEntKindOf(const AcDbObjectId& id);
class CKwAcEntity;
extern template int IsEntKindOf<CKwAcEntity>(const AcDbObjectId& id);

// The elevation an old record gives: with a record of flag 0, its elevation
// and isDefault 0. Otherwise isDefault 1 and the component's bottom-elevation
// attribute (0 when it is not a number); an empty extension dictionary is
// released then, and the entity's own elevation is left as it is. Always 1.
int GetLegacyBG(const AcDbObjectId& id, double& elevation, int& isDefault);
// Rewrites an existing old record with the elevation and flag (the entity
// redrawn). 1; 0 when there is no record or the entity does not open.
int SetLegacyBG(const AcDbObjectId& id, double elevation, int flag);
// Writes the elevation into the entity's own record on the side the project
// prescribes for its component (bottom for flag bit 1, else top for bit 2).
// Nothing when the component is unknown or the entity does not open.
void SyncNewBG(const AcDbObjectId& id, double elevation);

// The line data of a line component, by its id. Line components keep no old
// elevation data, so the elevation operations answer 0 and give nothing.
class CTVOCGjLineData {
 public:
  explicit CTVOCGjLineData(const AcDbObjectId& id) : m_id(id) {}
  virtual ~CTVOCGjLineData();
  virtual int GetBG(int& flag, AcArray<double>& values);
  virtual int SetBG(int flag, const AcArray<double>& values);
  virtual int UpdateBG();
  // The start and end point of the component (KwFun::geo::GetEndPt).
  virtual int GetEndPt(AcGePoint3d& start, AcGePoint3d& end);
  // Its vertices and bulges (KwPoly::GetPlPtAndBugle).
  virtual int GetPtsAndBulges(AcGePoint3dArray& points, AcGeDoubleArray& bulges);

  AcDbObjectId m_id;
};

// The elevation data of a drain: a sloped flag and one value per node, on
// the side the drain's record names.
class CPsgData {
 public:
  virtual ~CPsgData();
  // Writes the flag and values to the drain. 1 when written; 0 when the id is
  // no drain with elevation data, the values are refused (an empty list, a
  // count that does not fit the nodes) or the drain does not open for write.
  virtual int SetBG(const AcDbObjectId& id);
  // Reads the drain's flag and values. 1; 0 (object unchanged) when the id
  // has no line elevation data.
  virtual int GetBG(const AcDbObjectId& id);

  int m_flag = 0;
  AcArray<double> m_values;
};

// The drain's sloped flag; -1 for an invalid id or a failed read.
int GetPsgBGFlag(const AcDbObjectId& id);
// Replaces the drain's node values. 1 when written, else 0.
int SetPsgBGValues(const AcDbObjectId& id, const AcArray<double>& values);
// Appends the drain's node values. 1, or 0 when the read fails.
int GetPsgBGValues(const AcDbObjectId& id, AcArray<double>& values);
