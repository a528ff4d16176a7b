#pragma once
// The host's command stack: commands by group, looked up by name as the host
// does (case-insensitively), and run by name.
//
// Groups are searched from the most recently added (or popped-to-top) group
// down; within a group a global name and a local name are each unique: adding
// a second command with the same global or local name to a group answers
// eDuplicateKey and changes nothing. The same name may live in two groups; the
// upper group wins a lookup.
//
// Running: tarvel::runCommand(name) echoes "Command: NAME" to the transcript
// and calls the callback; no exception of the callback leaves it. A name may
// carry the host's prefixes: "_" (look up global names only), "'" (run
// transparently), "." (no redefinition; ignored here). While a command runs,
// another command can only be started transparently, and only one registered
// with ACRX_CMD_TRANSPARENT. Commands nest at most tarvel::kMaxCommandDepth
// deep (a command and the transparent ones inside it); one more is refused
// with a message, and the running ones go on.
#include <string>
#include <unordered_map>
#include <vector>

#include "arx/rx/AcRx.h"
#include "mfc/afx.h"

typedef void (*AcRxFunctionPtr)();

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_CMD_USEPICKSET 0x00000002
#define ACRX_CMD_REDRAW 0x00000004
#define ACRX_CMD_NOPERSPECTIVE 0x00000008
#define ACRX_CMD_NOMULTIPLE 0x00000010
#define ACRX_CMD_NOTILEMODE 0x00000020
#define ACRX_CMD_NOPAPERSPACE 0x00000040
#define ACRX_CMD_NOOEM 0x00000100
#define ACRX_CMD_UNDEFINED 0x00000200
#define ACRX_CMD_INPROGRESS 0x00000400
#define ACRX_CMD_DEFUN 0x00000800
#define ACRX_CMD_NOINTERNALLOCK 0x00004000
#define ACRX_CMD_DOCREADLOCK 0x00080000
#define ACRX_CMD_DOCEXCLUSIVELOCK 0x00100000
#define ACRX_CMD_SESSION 0x00200000
#define ACRX_CMD_INTERRUPTIBLE 0x00400000
#define ACRX_CMD_NOHISTORY 0x00800000

// Context-menu provider of a command; the headless host shows no menus.
class AcEdUIContext : public AcRxObject {
 public:
  ~AcEdUIContext() override;
};

class AcEdCommand : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcEdCommand)

  AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName, Adesk::Int32 flags,
              AcRxFunctionPtr function, AcEdUIContext* uiContext, int functionCode, HINSTANCE resourceHandle);

  const ACHAR* globalName() const { return global_.c_str(); }
  const ACHAR* localName() const { return local_.c_str(); }
  const ACHAR* groupName() const { return group_.c_str(); }
  Adesk::Int32 commandFlags() const { return flags_; }
  AcRxFunctionPtr functionAddr() const { return function_; }
  void functionAddr(AcRxFunctionPtr f) { function_ = f; }
  AcEdUIContext* UIContext() const { return uiContext_; }
  int functionCode() const { return functionCode_; }
  void functionCode(int fcode) { functionCode_ = fcode; }
  HINSTANCE resourceHandle() const { return resourceHandle_; }
  bool isTransparent() const { return (flags_ & ACRX_CMD_TRANSPARENT) != 0; }

 private:
  std::wstring group_, global_, local_;
  Adesk::Int32 flags_;
  AcRxFunctionPtr function_;
  AcEdUIContext* uiContext_;
  int functionCode_;
  HINSTANCE resourceHandle_;
};

class AcEdCommandStack : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcEdCommandStack)

  AcEdCommandStack();
  ~AcEdCommandStack() override;
  AcEdCommandStack(const AcEdCommandStack&) = delete;
  AcEdCommandStack& operator=(const AcEdCommandStack&) = delete;

  // eInvalidInput for a missing group, name or callback, or a name holding a
  // blank; eDuplicateKey for a global or local name the group already has. A
  // null or empty local name takes the global name.
  Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName, const ACHAR* cmdLocalName,
                               Adesk::Int32 commandFlags, AcRxFunctionPtr functionAddr,
                               AcEdUIContext* UIContext = nullptr, int fcode = -1, HINSTANCE hResourceHandle = 0,
                               AcEdCommand** cmdPtrRet = nullptr);

  // By global or local name in every group, upper group first; null when none.
  AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName) const;
  AcEdCommand* lookupLocalCmd(const ACHAR* cmdName) const;
  AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag) const;
  // Local names first, then global names: what a typed name finds.
  AcEdCommand* lookupTyped(const ACHAR* cmdName) const;

  // eKeyNotFound when the group or the command is not there.
  Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);
  Acad::ErrorStatus removeGroup(const ACHAR* groupName);
  Acad::ErrorStatus popGroupToTop(const ACHAR* groupName);

  // Listings for the host and tests.
  std::vector<std::wstring> groupNames() const;  // upper group first
  bool hasGroup(const ACHAR* groupName) const;
  // The commands of a group in registration order (empty for an unknown group).
  std::vector<const AcEdCommand*> commandsOfGroup(const ACHAR* groupName) const;
  size_t commandCount() const;

  // Removes the commands whose callback lies in the library loaded at
  // `moduleBase`; returns how many. Used by the dynamic linker at unload.
  int removeCommandsOfModule(const void* moduleBase);

 private:
  struct Group {
    std::wstring name;
    std::wstring key;                    // the name in upper case
    std::vector<AcEdCommand*> commands;  // owned, registration order
    // Upper-case global and local names to commands, for lookups.
    std::unordered_map<std::wstring, AcEdCommand*> byGlobal, byLocal;
    void forget(AcEdCommand* c);
  };
  Group* findGroup(const ACHAR* name) const;
  void dropGroup(Group* g);
  std::vector<Group*> groups_;  // upper group first; owned
};

// The stack in acrxSysRegistry() under ACRX_COMMAND_DOCK, made on first use.
AcEdCommandStack* acedRegCmdsGet();
#define acedRegCmds acedRegCmdsGet()

namespace tarvel {

// How deep commands may nest: the command started at the prompt and the
// transparent commands started inside it, one inside the other.
constexpr int kMaxCommandDepth = 32;

enum class CommandRun {
  Done,     // the callback ran and returned
  Unknown,  // no such command ("Unknown command ..." was reported)
  Refused,  // not transparent while another command runs, or nested too deep (reported)
  Failed,   // the callback threw; reported, and the command ended
};

// Echoes "Command: NAME" and runs the command (the C++ counterpart of typing
// the name at the command prompt).
CommandRun runCommand(const std::wstring& name);
// Runs a command whose name has already been echoed (the host loop and
// transparent commands inside a prompt use it).
CommandRun executeCommand(const std::wstring& typedName);

// Whether a command is running, its name, and how deep commands are nested
// (1 inside a command, 2 inside a transparent command of it).
bool isCommandActive();
std::wstring activeCommandName();
int commandDepth();
// How many commands have been run since the process started.
int commandsRunCount();

}  // namespace tarvel

namespace tarvel_ed {
// Called by the dynamic linker when it closes a library; reports what it removes.
void removeCommandsOfModule(const void* moduleBase, const std::wstring& appName);
}  // namespace tarvel_ed
