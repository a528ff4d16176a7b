#pragma once
// The data-transport framework: per module, one selection object (which lists
// the module's entities for the property tree) and one property transport
// (which answers the properties and parameters of the module's entities).
//
// Ownership: the manager owns what is registered with it. Registering a second
// object for a module replaces and deletes the first; unregistering deletes it.
// A module therefore registers at load and unregisters at unload, and loading it
// again leaves exactly one object of each kind registered.
//
// Selection (CSelect). The one thing a module must supply is GetAllEntImp: the
// list of its entities with their component ids. On it the base builds the
// selections the property tree asks for:
// - SelectAll, SelectByComType, SelectByComId replace the current selection
//   with the module's entities (all of them, those whose component has that
//   component-type number, those of that component id), in the order
//   GetAllEntImp listed them; they answer the number selected, or -1 when the
//   module could not list its entities (the selection is then empty).
// - GetAllGj lists the current selection for the tree: with flag 0 one entry
//   per entity, with any other flag one entry per component id (in order of
//   first appearance) holding all its entities. The entries belong to the
//   selection object: they stay valid until the next GetAllGj, Release or the
//   object's end, and the caller never deletes them. It answers the number of
//   entries.
// - Release empties the selection and frees the entries.
//
// Property transport (CTransportProp). GetComProp appends the entity's
// properties to a CPropVariants (1 when built, 0 when the transport has none
// for the entity) and reports failures by throwing CPropException*;
// GetComParm answers a new parameter object that the caller owns and deletes,
// or null. The manager's GetComProp / GetComParm are the framework's side of
// the call: they find the transport for the entity's component type, call it
// and turn every exception into a result, so nothing thrown by a module
// reaches the framework's caller.
#include <map>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "kernel/transport/PropVariants.h"
#include "mfc/afx.h"

class CKwEntParm;

// One entry of the property tree's list of components.
struct CGjSelInfo {
  int m_comId = -1;
  short m_comType = 0;   // the component's type number, 0 when unknown
  CString m_strName;     // the component's name, empty when unknown
  AcDbObjectIdArray m_ids;
};

class CSelect : public CObject {
  DECLARE_DYNAMIC(CSelect)
 public:
  ~CSelect() override;

  virtual int SelectAll();
  virtual int SelectByComType(int comType);
  virtual int SelectByComId(int comId);
  virtual void Release();
  virtual int GetAllGj(CArray<CGjSelInfo*>& infos, int flag);
  // Appends each entity of the module with its component id at the same
  // position; 1 when the drawing was walked, 0 when it could not be. The base
  // knows no entities and answers 0.
  virtual int GetAllEntImp(AcDbObjectIdArray& ids, AcArray<int>& comIds);
  // Fills `infos` with new entries for the current selection (see above);
  // GetAllGj takes ownership of them.
  virtual int GetAllGjImp(CArray<CGjSelInfo*>& infos, int flag);

  // The current selection.
  const AcDbObjectIdArray& GetSelIds() const { return m_selIds; }
  const AcArray<int>& GetSelComIds() const { return m_selComIds; }

 protected:
  // Replaces the selection with the listed entities that `keep` accepts.
  template <class Keep>
  int selectWhere(Keep keep);

  AcDbObjectIdArray m_selIds;
  AcArray<int> m_selComIds;

 private:
  void freeInfos();
  std::vector<CGjSelInfo*> m_infos;
};

class CTransportProp : public CObject {
  DECLARE_DYNAMIC(CTransportProp)
 public:
  ~CTransportProp() override;

  // The base has no properties: 0, nothing appended.
  virtual int GetComProp(AcDbObjectId id, CPropVariants& props);
  // Every module answers its own parameter objects; the base has none (null).
  virtual CKwEntParm* GetComParm(int calcFloorId, AcDbObjectId id);
  // Makes components of a type from a parameter object. The framework cannot
  // build a module's components: the base makes nothing and answers 0.
  virtual int CreateCom(int comType, const CKwEntParm* parm, AcDbObjectIdArray& newIds);
  // Erases the entities; answers the number erased (ids that do not open for
  // write are passed over).
  virtual int DeleteComs(const AcDbObjectIdArray& ids);
  // 1 when the entity is fit for calculation; else 0 with the reason. The base
  // accepts every entity that can be opened and refuses others with
  // "构件不存在".
  virtual int CheckLogicalValid(AcDbObjectId id, CString& message);
  // Shows (show != 0) or hides the entities; answers the number changed.
  virtual int ActOnShowGJ(const AcDbObjectIdArray& ids, int show);
  // Brings the module's components in line with changed walls. The base has
  // nothing to bring in line: 0.
  virtual int UpgradeByWall(const AcDbObjectIdArray& wallIds);

  // Adds a component-type number the transport answers for (kept in order, once).
  void RegistComtype(int comtype);
  const std::vector<int>& GetComtypes() const { return m_comtypes; }
  bool IsRegistComtype(int comtype) const;

 private:
  std::vector<int> m_comtypes;
};

class CDataTransportManager {
 public:
  // The module id of the miscellaneous-components module.
  static constexpr int MODULE = 8;

  static CDataTransportManager* Instance();

  void RegisterCommand(CSelect* select, int moduleId);
  void UnRegisterCommand(int moduleId);
  CSelect* GetCommand(int moduleId) const;

  void RegisterTreeProps(CTransportProp* transport, int moduleId);
  void UnRegisterTreeProps(int moduleId);
  CTransportProp* GetTreeProps(int moduleId) const;
  // The transport registered for a component-type number, or null.
  CTransportProp* GetTreePropsByComtype(int comtype) const;

  size_t CommandCount() const { return m_selects.size(); }
  size_t TreePropsCount() const { return m_props.size(); }

  // The component-type number of a component entity (from its component id in
  // the project); 0 when the id is not a component entity or has no component.
  static int GetComTypeOfEnt(AcDbObjectId id);

  // The property set of an entity, through the transport registered for its
  // component type: the transport's answer, or 0 when no transport serves it.
  // A CPropException* thrown by the transport ends as 0 with its message in
  // `error` (when given); any other exception as 0 with "未知错误". `props`
  // keeps what the transport appended before it failed.
  int GetComProp(AcDbObjectId id, CPropVariants& props, CString* error = nullptr) const;
  // The parameter object of an entity (the caller owns it), or null; null too
  // when the transport throws.
  CKwEntParm* GetComParm(int calcFloorId, AcDbObjectId id) const;

 private:
  CDataTransportManager() = default;
  std::map<int, CSelect*> m_selects;
  std::map<int, CTransportProp*> m_props;
};
