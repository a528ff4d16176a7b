#pragma once
// Generic commands: command objects that work on the components of any module.
// The manager owns what is registered with it (see DataTransport.h for the same
// rule): registering under a name again replaces and deletes the old object,
// unregistering deletes it.
#include <map>

#include "mfc/afx.h"

namespace CMD_NAME {
inline const wchar_t* const Area3D = L"Area3D";
}  // namespace CMD_NAME

namespace CMD_PARAM {
inline const wchar_t* const PARAM_COMID = L"PARAM_COMID";
}  // namespace CMD_PARAM

// Named values a generic command hands back to the framework.
class CGenCommandContext {
 public:
  void SetValue(const CString& key, const CString& value) { m_values[key] = value; }
  bool GetValue(const CString& key, CString& value) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    value = it->second;
    return true;
  }
  void Clear() { m_values.clear(); }

 private:
  std::map<CString, CString> m_values;
};

class CGenCommand : public CObject {
  DECLARE_DYNAMIC(CGenCommand)
 public:
  ~CGenCommand() override;
  CGenCommandContext& GetContext() { return m_context; }

 protected:
  CGenCommandContext m_context;
};

class CGenCommandSelect : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandSelect)
};

class CGenCommandGDTZ : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandGDTZ)
};

class CGenCommandManager {
 public:
  static CGenCommandManager* Instance();
  void RegisterCommand(CGenCommand* command, const CString& name);
  void UnRegisterCommand(const CString& name);
  CGenCommand* GetCommand(const CString& name) const;
  size_t CommandCount() const { return m_commands.size(); }

 private:
  CGenCommandManager() = default;
  std::map<CString, CGenCommand*> m_commands;
};
