#pragma once
// Generic commands: command objects that work on the components of any module.
// The manager owns what is registered with it (see DataTransport.h for the same
// rule): registering under a name again replaces and deletes the old object,
// unregistering deletes it.
//
// A run of a generic command on one entity (CGenCommandManager::RunCommand,
// the framework's side) goes:
//   1. the registered object is cloned (Clone: a new object of the same
//      run-time class; a class that cannot be made by name runs itself);
//   2. CheckIsValidEnt(id) must answer non-zero, else the run ends with
//      RTERROR and nothing happens;
//   3. InitCommand(id) makes the entity the command's current entity;
//   4. DoFirstOP() prepares the action: RTNORM goes on, any other answer ends
//      the run with that answer (RTCAN when the user cancelled);
//   5. DoOP() acts on the current entity (DoAction); 0 ends the run with
//      RTERROR;
//   6. the context's values are handed back, UnInitCommand() ends the command
//      and the clone is deleted; RTNORM.
// Every exception a command throws ends the run with RTERROR; none passes on.
//
// Defaults of the base: CanUndo 0 (the framework records no undo of its own);
// CheckIsValidEnt 0 (a command accepts only what it says it accepts);
// CheckIsInclude 1 only for the current entity; IsSameGJ 1 when the entity's
// component id is that of the current entity (both components, -1 never
// matches); IsSameName 1 when both components carry the same non-empty name;
// HighLight / UnHighLight switch the current entity's highlight; DoAction 0;
// DoFirstOP highlights the current entity and answers RTNORM (RTERROR without
// one); DoOP answers DoAction (0 without a current entity).
//
// The elevation command (CGenCommandGDTZ) holds a list of parameter display
// names and a parallel list of elevations: SetTZContent fills them for the
// current entity; its DoFirstOP calls SetTZContent and then asks, for each
// entry, the new value on the command line (the prompt is the name and the
// current value in angle brackets, "\n底标高(mm) <-450>: "; Enter keeps
// the value, Esc cancels the run; IsContentChanged tells whether the user
// changed one); DoAction writes them back (the module's class does; the base
// answers 0). The pick command (CGenCommandSelect) has no
// content; its module class stores the picked component in the context. For
// both, IsSameGJ and IsSameName ask IsSameCom and IsSameType with the current
// entity, so the module's answers decide which entities belong together.
#include <map>

#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/afx.h"

namespace CMD_NAME {
// The three-dimensional area command, under which the component pick runs.
inline const wchar_t* const Area3D = L"Area3D";
}  // namespace CMD_NAME

namespace CMD_PARAM {
// The component id of the picked entity, as decimal text.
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
  bool HasValue(const CString& key) const { return m_values.count(key) != 0; }
  int GetCount() const { return static_cast<int>(m_values.size()); }
  void Clear() { m_values.clear(); }

 private:
  std::map<CString, CString> m_values;
};

class CGenCommand : public CObject {
  DECLARE_DYNAMIC(CGenCommand)
 public:
  ~CGenCommand() override;

  virtual int CanUndo(AcDbObjectId id);
  // 1 and the entity made current; 0 (nothing changes) when CheckIsValidEnt refuses it.
  virtual int InitCommand(AcDbObjectId id);
  // Unhighlights and forgets the current entity and the context.
  virtual void UnInitCommand();
  virtual int CheckIsInclude(AcDbObjectId id);
  virtual int CheckIsValidEnt(AcDbObjectId id);
  virtual int IsSameGJ(AcDbObjectId id);
  virtual int IsSameName(AcDbObjectId id);
  virtual void HighLight();
  virtual void UnHighLight();
  // A new command of the same run-time class with the current entity and the
  // context copied, or null when the class cannot be made by name. The caller
  // owns it.
  virtual CGenCommand* Clone();
  virtual int DoAction();
  virtual int DoOP();
  virtual int DoFirstOP();

  AcDbObjectId GetCurId() const { return m_curId; }
  CGenCommandContext& GetContext() { return m_context; }
  const CGenCommandContext& GetContext() const { return m_context; }

 protected:
  CGenCommand() = default;

  AcDbObjectId m_curId;
  CGenCommandContext m_context;

 private:
  bool m_highlighted = false;
};

class CGenCommandSelect : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandSelect)
 public:
  int IsSameGJ(AcDbObjectId id) override;
  int IsSameName(AcDbObjectId id) override;
  // Defaults: the same component id; the same entity class.
  virtual int IsSameCom(AcDbObjectId a, AcDbObjectId b);
  virtual int IsSameType(AcDbObjectId a, AcDbObjectId b);

 protected:
  CGenCommandSelect() = default;
};

class CGenCommandGDTZ : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandGDTZ)
 public:
  int IsSameGJ(AcDbObjectId id) override;
  int IsSameName(AcDbObjectId id) override;
  // SetTZContent, then the new values from the command line (see above).
  int DoFirstOP() override;
  // The base offers nothing.
  virtual void SetTZContent();
  virtual int IsSameCom(AcDbObjectId a, AcDbObjectId b);
  virtual int IsSameType(AcDbObjectId a, AcDbObjectId b);

  const CStringArray& GetParmNames() const { return m_arrParmName; }
  const AcArray<double>& GetValues() const { return m_arrValue; }
  // 1 when the user gave a value other than the one offered in the last
  // DoFirstOP: an action that would otherwise fall back to a default must then
  // write the values, or the user's answer is lost.
  int IsContentChanged() const { return m_changed ? 1 : 0; }

 protected:
  CGenCommandGDTZ() = default;

  CStringArray m_arrParmName;
  AcArray<double> m_arrValue;

 private:
  bool m_changed = false;
};

class CGenCommandManager {
 public:
  static CGenCommandManager* Instance();
  void RegisterCommand(CGenCommand* command, const CString& name);
  void UnRegisterCommand(const CString& name);
  CGenCommand* GetCommand(const CString& name) const;
  size_t CommandCount() const { return m_commands.size(); }

  // Runs the command registered under `name` on the entity (see the top of
  // the file); the context's values are copied to `result` when given.
  // RTERROR when no command is registered under the name.
  int RunCommand(const CString& name, AcDbObjectId id, CGenCommandContext* result = nullptr) const;
  // The same with a command object that the caller keeps.
  static int RunCommand(CGenCommand& command, AcDbObjectId id, CGenCommandContext* result = nullptr);
  // The same with a command the framework makes by the name of its run-time
  // class (as it makes the elevation command of a module) and deletes after
  // the run. RTERROR when no loaded class of that name is a generic command
  // that can be made by name.
  static int RunCommandOfClass(LPCWSTR className, AcDbObjectId id, CGenCommandContext* result = nullptr);

 private:
  CGenCommandManager() = default;
  std::map<CString, CGenCommand*> m_commands;
};
