#pragma once
// The module's property transport: what the logic kernel's data-transport
// framework learns about one of the module's component entities.
//
// GetComProp appends the entity's property set (named values in a fixed order,
// the keys of the property tree) and answers 1, or 0 when its kind has no set or
// the entity cannot be read; a failure inside is thrown to the kernel as a
// CPropException* (any other exception becomes one with the module's message).
// GetComParm answers a new parameter object of the entity's kind that the
// caller owns, or null; it throws nothing of its own.
//
// The kind of an entity is CPubFunTarvel::GetEntType; each kind has one
// property builder and one parameter builder (the table in the .cpp). Every
// builder opens the entity, reads it, closes it and only then asks for its
// elevation, so nothing stays open and no state is kept between calls.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "kernel/transport/DataTransport.h"
#include "project/KwEntParm.h"

class CTransportMTarvelProp : public CTransportProp {
  DECLARE_DYNCREATE(CTransportMTarvelProp)
 public:
  CTransportMTarvelProp() = default;
  ~CTransportMTarvelProp() override;

  int GetComProp(AcDbObjectId id, CPropVariants& props) override;
  CKwEntParm* GetComParm(int calcFloorId, AcDbObjectId id) override;

  // --- Property sets, one builder per kind ------------------------------------
  // 1 when the set was built, 0 when the entity does not open as the builder's
  // class (nothing appended) and, for the line kinds other than aprons and
  // drains, when no direction can be derived from the centre line.
  int GetOuterComProp(AcDbObjectId id, CPropVariants& props);
  int GetSSProp(AcDbObjectId id, CPropVariants& props);
  // Ramps and steps: tells them apart itself.
  int GetPDStepProp(AcDbObjectId id, CPropVariants& props);
  int GetAreaComProp(AcDbObjectId id, CPropVariants& props);
  int GetLineComProp(AcDbObjectId id, CPropVariants& props);
  int GetCubeComProp(AcDbObjectId id, CPropVariants& props);
  int GetHJDProp(AcDbObjectId id, CPropVariants& props);
  int GetRailingProp(AcDbObjectId id, CPropVariants& props);
  int GetPitOfWellProp(AcDbObjectId id, CPropVariants& props);
  int GetOuterWallNodeProp(AcDbObjectId id, CPropVariants& props);
  int GetTYProp(AcDbObjectId id, CPropVariants& props);
  int GetYtypzsProp(AcDbObjectId id, CPropVariants& props);
  int GetYaDingProp(AcDbObjectId id, CPropVariants& props);
  int GetRailingBoardProp(AcDbObjectId id, CPropVariants& props);
  int GetPSGProp(AcDbObjectId id, CPropVariants& props);
  int GetStepExProp(AcDbObjectId id, CPropVariants& props);
  int GetPDExProp(AcDbObjectId id, CPropVariants& props);
  // The building area's outline and area; GetComProp does not ask for it.
  int GetBuildAreaProp(AcDbObjectId id, CPropVariants& props);

  // --- Shared polyline members ----------------------------------------------
  // `out`: `src` without widths and without repeated vertices; `start` its
  // start point; `dir` the unit direction (z = 0) of its first segment at the
  // start. 0 when that direction cannot be derived (out and start still set).
  int GetPolyBaseAndDirection(const AcDbPolyline& src, AcDbPolyline& out, AcGePoint3d& start, AcGeVector3d& dir);
  // `out`: the vertices and bulges of `src` without widths, closed; `flags`:
  // per vertex "2" when the source has a width there, else "1", joined by "|".
  // Always 1.
  int GetPolyAndEdgeFlags(const AcDbPolyline& src, AcDbPolyline& out, CString& flags);
  // The vertices (z = 0) and bulges of the polyline, both arrays replaced.
  void PolyToPointsAndBulges(const AcDbPolyline& pl, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);

  // --- Parameter objects, one builder per kind --------------------------------
  // A new parameter object (the caller owns it) with the component id,
  // comtype and handle set and the kind's values read from the entity; null
  // when the entity does not open as the kind's class. No builder uses
  // calcFloorId.
  CKwEntParm* CreateBuildAreaParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateHJDParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateOuterComParm(int calcFloorId, AcDbObjectId id);
  // Null, and nothing made, when the ramp's property set cannot be built.
  CKwEntParm* CreatePDParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreatePSGParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateSSParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateStepParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateTYParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreatePointComParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateLineComParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateAreaComParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateCubeComParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateOuterWallNodeParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateRailingParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateRailingBoardParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreatePitOfWellParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateYtypzsParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateYaDingParm(int calcFloorId, AcDbObjectId id);
  // Null (nothing left behind) when the outline gives no direction.
  CKwEntParm* CreateStepExParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreatePDExParm(int calcFloorId, AcDbObjectId id);
  CKwEntParm* CreateSGDParm(int calcFloorId, AcDbObjectId id);
};

// Makes the transport, gives it the module's component-type numbers (801 to 818,
// 901 to 904, 510) and registers it under the module id.
void RegisterTarvelTransportProp();
