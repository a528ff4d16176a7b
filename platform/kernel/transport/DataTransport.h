#pragma once
// The data-transport framework: per module, one selection object (which lists
// the module's entities for the property tree) and one property transport
// (which answers the properties and parameters of the module's entities).
//
// Ownership: the manager owns what is registered with it. Registering a second
// object for a module replaces and deletes the first; unregistering deletes it.
// A module therefore registers at load and unregisters at unload, and loading it
// again leaves exactly one object of each kind registered.
#include <map>
#include <vector>

#include "mfc/afx.h"

class CSelect : public CObject {
  DECLARE_DYNAMIC(CSelect)
 public:
  ~CSelect() override;
};

class CTransportProp : public CObject {
  DECLARE_DYNAMIC(CTransportProp)
 public:
  ~CTransportProp() override;
  // Adds a component-type number the transport answers for (kept in order, once).
  void RegistComtype(int comtype);
  const std::vector<int>& GetComtypes() const { return m_comtypes; }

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

 private:
  CDataTransportManager() = default;
  std::map<int, CSelect*> m_selects;
  std::map<int, CTransportProp*> m_props;
};
