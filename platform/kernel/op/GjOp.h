#pragma once
// The operation framework: one registered operation object per component kind
// (CRegistOpSingle), called back whenever the framework needs something
// kind-specific: whether an entity belongs to the kind, its filter, component
// id, outline and elevation, tips and size texts, updates from the project
// database, copying of formats, attachments.
//
// Slots are virtual members of CGjOp in a fixed order (after CObject's
// GetRuntimeClass, destructor, Serialize, AssertValid and Dump); the shape
// bases add the elevation slots GetBG / SetBG in the value form of their
// shape, and the dot and line bases GetBGOther / SetBGOther.
//
// Every slot answers an int, 1 for done or true and 0 for not done or false,
// unless its comment says otherwise. The defaults fall in two groups:
// - slots the framework can answer for any kind (component id, outline,
//   moving, mirroring, cloning, highlighting, names, updates from the project
//   database, elevations) do the generic thing on the entity, so a kind only
//   overrides what it does differently;
// - slots that only a kind can answer (ownership, component types, filters,
//   tips, size texts, creation, formats, attachments) answer 0: "not handled
//   by this kind", recognisable to the caller.
// The generic slots that work on one entity first ask IsOwnEnt when they
// change or read kind data (GetComId, SetComId, ValideOperateImp); the ones
// that only need an entity (outline, move, clone, ...) take any id.
// Nothing throws out of a slot.
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "arx/acutResbuf.h"
#include "mfc/afx.h"

class CPropVariants;

class CGjOp : public CObject {
  DECLARE_DYNAMIC(CGjOp)
 public:
  CGjOp() = default;
  ~CGjOp() override;

  // --- Identity of the kind ------------------------------------------------
  // The component id of an entity of the kind: 1 with it (-1 when the entity
  // has none), 0 for another kind or an entity that does not open.
  virtual int GetComId(const AcDbObjectId& id, int& comId);
  // Gives an entity of the kind a component id (the entity decides whether it
  // takes it): 1 when taken, 0 otherwise.
  virtual int SetComId(const AcDbObjectId& id, int comId);
  // Whether the entity belongs to the kind. Default 0.
  virtual int IsOwnEnt(const AcDbObjectId& id);
  // Whether the entity is the main entity of its component (kinds made of one
  // entity: every entity of the kind). Default: IsOwnEnt.
  virtual int CheckMainId(const AcDbObjectId& id);
  // The entities that belong to the component of `id` besides itself
  // (appended). Default 0: a kind has no sub-entities.
  virtual int GetSubId(const AcDbObjectId& id, AcDbObjectIdArray& subIds);
  // Whether the kind serves the component-type number. Default 0.
  virtual int IsOwnComType(int comtype);
  // Whether the entity is one of the product's own entity classes
  // (CKwAcEntity and its classes), not a plain entity of the host.
  virtual int IsCustomEntity(const AcDbObjectId& id);
  // A new selection filter (the caller releases it with acutRelRb) that picks
  // exactly the kind's entities. Default 0 and null.
  virtual int GetEntFilter(resbuf*& filter);
  // The entity's outline: its vertices and bulges (both arrays replaced).
  // Default: VxPubFun::GetBound of the id.
  virtual int GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);

  // --- Elevations and updates ----------------------------------------------
  // Re-reads a component's flexible parameters. Default 0 (kinds without).
  virtual int UpdateByGjFlex(const AcDbObjectId& id);
  // Returns the entity to the default elevation of its component.
  // Default: VxPubFun::SetBGToDefault.
  virtual int SetUseDefaultBG(const AcDbObjectId& id);
  // The default elevation of the entity's component (project database).
  virtual int GetDefaultHeight(const AcDbObjectId& id, double& value);
  // Whether the two entities stand at the same elevations: the same lowest
  // bottom and highest top, within the check tolerance of CCheckRepeat.
  virtual int IsSameBG(const AcDbObjectId& id1, const AcDbObjectId& id2);
  // Carries an elevation kept by earlier versions into the current record:
  // calls UpdateXDataToEntImp.
  virtual int UpdateXDataToEnt(const AcDbObjectId& id);
  // Gives the entity another component and re-reads its attributes:
  // SetComId, then UpDateFromDbImp(id, 1).
  virtual int UpDateByComIdImp(const AcDbObjectId& id, int comId);

  // --- Creation and lists --------------------------------------------------
  // Kind-specific creation. Default 0.
  virtual int CreateEntImp(int comId, AcDbObjectId& newId);
  // Removes null and repeated ids (first occurrence kept); 1.
  virtual int UniqueArrImp(AcDbObjectIdArray& ids);
  // Erases the entities; 1 when all of them ended erased.
  virtual int EraseImp(const AcDbObjectIdArray& ids);
  // Kind-specific creation of several components. Default 0.
  virtual int CreateComImpForMulte(int comId, AcDbObjectIdArray& newIds);
  virtual int CreateComImp(int comId, AcDbObjectId& newId);
  // Kind-specific values of an entity for the property tree. Default 0.
  virtual int GetVariantFromEntImp(const AcDbObjectId& id, CPropVariants& values);
  // After a floor was copied: nothing to do by default; 1.
  virtual int AfterCopyFloorImp(const AcDbObjectIdArray& ids);
  // Re-reads the components' attributes: the one-id form for every id; 1
  // when every id was updated (an empty list too).
  virtual int UpDateFromDbImp(const AcDbObjectIdArray& ids, int recompute);
  // Opens the entity (a CKwAcEntity) for write and re-reads its attributes
  // with derived geometry recomputed; 1, or 0 when it does not open.
  virtual int UpDateFromDbImp(const AcDbObjectId& id, int recompute);
  // Geometry that follows another entity. Default 0.
  virtual int UpDateGeoFromRelativeImp(const AcDbObjectId& id);
  // Appends to `valid` the ids of `in` the operation may work on: the
  // non-erased entities of the kind. 1 when one was found.
  virtual int ValideOperateImp(const AcDbObjectIdArray& in, AcDbObjectIdArray& valid);

  // --- Texts ------------------------------------------------------------------
  // A tip text for the entity. Default 0, nothing written.
  virtual int GetTipInfoImp(const AcDbObjectId& id, CString& s1, CString& s2, CString& s3, CString& s4);
  // A short size text. Default 0, nothing written.
  virtual int GetSizeInfoImp(const AcDbObjectId& id, CString& text);
  // The display name of a component: its name in the project database; 1, or
  // 0 (name unchanged) for a component without a row.
  virtual int GetGjNameByComId(const AcDbObjectId& id, int comId, int nameOnly, CString& name);
  // Copies the source's format to the targets. Default 0.
  virtual int CopyFormatImp(const AcDbObjectIdArray& targets, AcDbObjectId source);

  // --- Geometry edits -----------------------------------------------------------
  // The index of the outline edge (GetBoundary) nearest to the point; 1, or 0
  // for an entity without an outline.
  virtual int GetClickEdgeImp(const AcDbObjectId& id, const AcGePoint3d& pt, int& edgeIndex);
  // Moves the entities by the vector; 1 when all moved.
  virtual int MoveEntImp(const AcDbObjectIdArray& ids, const AcGeVector3d& offset);
  virtual int MoveEntImp(const AcDbObjectId& id, const AcGeVector3d& offset);
  // Mirrors the entity about the line through the two points (in plan); 0
  // for coincident points or an entity that does not open or refuses.
  virtual int MirrorEntImp(const AcDbObjectId& id, const AcGePoint3d& p1, const AcGePoint3d& p2);
  // Brings the attachment of `ids` to `hosts` up to date. Default: nothing.
  virtual void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts);
  // The entities attached to the entity (appended). Default 0.
  virtual int GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached);
  // The kind's property values. Default 0.
  virtual int GetVariantImp(const AcDbObjectId& id, CPropVariants& values);
  // A copy of the entity in the same block; 1 with its id.
  virtual int CloneImp(const AcDbObjectId& id, AcDbObjectId& newId);
  virtual int HighLightImp(const AcDbObjectId& id);
  virtual int UnHighLightImp(const AcDbObjectId& id);
  // Whether the two entities are of the same class.
  virtual int IsSameRealizeType(const AcDbObjectId& id1, const AcDbObjectId& id2);
  // Gives the entity its component's name as display name; 1, or 0 when it
  // does not open or has no component row.
  virtual int UpDataForName(const AcDbObjectId& id);
  // A kind-specific recognition run. Default 0.
  virtual int DoSbtgImp(const AcDbObjectIdArray& ids);
  // Imports an elevation kept by earlier versions. Default 1: the kind kept
  // none, so there is nothing to import.
  virtual int UpdateXDataToEntImp(const AcDbObjectId& id);
  // Whether highlighting should zoom to the entity. Default 0.
  virtual int NeedZoomForHightLight();
};

// Shapes of component: point, line and area kinds, each with the elevation
// slots in its own value form (see each class), and the variants for the
// product's custom components, whose second base carries nothing.
//
// The default elevation slots read and write the entity's elevation data
// through the kernel's CEntBG (CLineEntBG for line kinds). The "main"
// elevation is the side the project prescribes for the component
// (VxPubFun::GetBGModeFromComId: bottom for mode 1, else top); the "other" is
// the opposite side. Getters answer 0 (out arguments unchanged) for an entity
// without elevation data; setters answer 0 and change nothing for an empty
// list, an entity without elevation data or one that does not open for write.

// Point kinds: one value.
class CDotTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CDotTypeOpBase)
 public:
  virtual int GetBG(const AcDbObjectId& id, double& value);
  virtual int SetBG(const AcDbObjectId& id, double value);
  virtual int GetBGOther(const AcDbObjectId& id, double& value);
  virtual int SetBGOther(const AcDbObjectId& id, double value);
};

// Line kinds: a mode (0 all nodes at one elevation, 1 they differ) and one
// value per node of the centre line.
class CLineTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CLineTypeOpBase)
 public:
  virtual int GetBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values);
  virtual int SetBG(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values);
  virtual int GetBGOther(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values);
  virtual int SetBGOther(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values);
};

// Area kinds: a mode (0 level, 1 sloped) and three points of the plan that
// span the outline (its first vertex and the width and height of its box
// from there), z the main elevation at each. The default SetBG makes the
// entity level at the z of the first point; the mode and the other points are
// not looked at.
class CAreaTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CAreaTypeOpBase)
 public:
  virtual int GetBG(const AcDbObjectId& id, int& mode, AcGePoint3dArray& points);
  virtual int SetBG(const AcDbObjectId& id, int mode, const AcGePoint3dArray& points);
};

class CGjPlOPBase {
 public:
  virtual ~CGjPlOPBase() = default;
};

class CCusDotTypeOpBase : public CDotTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusDotTypeOpBase)
};
class CCusLinetypeOpBase : public CLineTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusLinetypeOpBase)
};
class CCusAreatypeOpBase : public CAreaTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusAreatypeOpBase)
};
