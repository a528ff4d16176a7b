#include "arx/ed/AcEdCommandStack.h"

#include <dlfcn.h>

#include <algorithm>
#include <cwctype>
#include <exception>

#include "arx/acutads.h"
#include "arx/ap/AcApDocManager.h"
#include "arx/ed/acedads.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommand, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject)

AcEdUIContext::~AcEdUIContext() = default;

namespace {
std::wstring upper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}
bool validName(const ACHAR* n) {
  if (!n || !*n) return false;
  for (const ACHAR* p = n; *p; ++p)
    if (std::iswspace(*p)) return false;
  return true;
}
}  // namespace

AcEdCommand::AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName, Adesk::Int32 flags,
                         AcRxFunctionPtr function, AcEdUIContext* uiContext, int functionCode,
                         HINSTANCE resourceHandle)
    : group_(std::move(group)),
      global_(std::move(globalName)),
      local_(std::move(localName)),
      flags_(flags),
      function_(function),
      uiContext_(uiContext),
      functionCode_(functionCode),
      resourceHandle_(resourceHandle) {}

AcEdCommandStack::AcEdCommandStack() = default;

AcEdCommandStack::~AcEdCommandStack() {
  for (Group* g : groups_) {
    for (AcEdCommand* c : g->commands) delete c;
    delete g;
  }
}

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const ACHAR* name) const {
  if (!name) return nullptr;
  std::wstring key = upper(name);
  for (Group* g : groups_)
    if (g->key == key) return g;
  return nullptr;
}

void AcEdCommandStack::Group::forget(AcEdCommand* c) {
  byGlobal.erase(upper(c->globalName()));
  byLocal.erase(upper(c->localName()));
  commands.erase(std::find(commands.begin(), commands.end(), c));
  delete c;
}

void AcEdCommandStack::dropGroup(Group* g) {
  groups_.erase(std::find(groups_.begin(), groups_.end(), g));
  for (AcEdCommand* c : g->commands) delete c;
  delete g;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext, int fcode,
                                               HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet) {
  if (cmdPtrRet) *cmdPtrRet = nullptr;
  if (!validName(cmdGroupName) || !validName(cmdGlobalName) || !functionAddr) return Acad::eInvalidInput;
  const ACHAR* local = (cmdLocalName && *cmdLocalName) ? cmdLocalName : cmdGlobalName;
  if (!validName(local)) return Acad::eInvalidInput;
  std::wstring globalKey = upper(cmdGlobalName), localKey = upper(local);
  Group* g = findGroup(cmdGroupName);
  if (g) {
    if (g->byGlobal.count(globalKey) || g->byLocal.count(localKey)) return Acad::eDuplicateKey;
  } else {
    g = new Group{cmdGroupName, upper(cmdGroupName), {}, {}, {}};
    groups_.insert(groups_.begin(), g);
  }
  auto* cmd = new AcEdCommand(g->name, cmdGlobalName, local, commandFlags, functionAddr, UIContext, fcode,
                              hResourceHandle);
  g->commands.push_back(cmd);
  g->byGlobal[globalKey] = cmd;
  g->byLocal[localKey] = cmd;
  if (cmdPtrRet) *cmdPtrRet = cmd;
  return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag) const {
  if (!cmdName) return nullptr;
  std::wstring key = upper(cmdName);
  for (Group* g : groups_) {
    auto& index = globalFlag ? g->byGlobal : g->byLocal;
    auto it = index.find(key);
    if (it != index.end()) return it->second;
  }
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* cmdName) const { return lookupCmd(cmdName, true); }

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* cmdName) const { return lookupCmd(cmdName, false); }

AcEdCommand* AcEdCommandStack::lookupTyped(const ACHAR* cmdName) const {
  if (AcEdCommand* c = lookupLocalCmd(cmdName)) return c;
  return lookupGlobalCmd(cmdName);
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName) {
  Group* g = findGroup(cmdGroupName);
  if (!g || !cmdGlobalName) return Acad::eKeyNotFound;
  auto it = g->byGlobal.find(upper(cmdGlobalName));
  if (it == g->byGlobal.end()) return Acad::eKeyNotFound;
  g->forget(it->second);
  // An empty group goes with its last command.
  if (g->commands.empty()) dropGroup(g);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
  Group* g = findGroup(groupName);
  if (!g) return Acad::eKeyNotFound;
  dropGroup(g);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::popGroupToTop(const ACHAR* groupName) {
  Group* g = findGroup(groupName);
  if (!g) return Acad::eKeyNotFound;
  groups_.erase(std::find(groups_.begin(), groups_.end(), g));
  groups_.insert(groups_.begin(), g);
  return Acad::eOk;
}

std::vector<std::wstring> AcEdCommandStack::groupNames() const {
  std::vector<std::wstring> out;
  for (Group* g : groups_) out.push_back(g->name);
  return out;
}

bool AcEdCommandStack::hasGroup(const ACHAR* groupName) const { return findGroup(groupName) != nullptr; }

std::vector<const AcEdCommand*> AcEdCommandStack::commandsOfGroup(const ACHAR* groupName) const {
  std::vector<const AcEdCommand*> out;
  if (Group* g = findGroup(groupName))
    for (AcEdCommand* c : g->commands) out.push_back(c);
  return out;
}

size_t AcEdCommandStack::commandCount() const {
  size_t n = 0;
  for (Group* g : groups_) n += g->commands.size();
  return n;
}

int AcEdCommandStack::removeCommandsOfModule(const void* moduleBase) {
  if (!moduleBase) return 0;
  int removed = 0;
  std::vector<Group*> emptied;
  for (Group* g : groups_) {
    std::vector<AcEdCommand*> doomed;
    for (AcEdCommand* c : g->commands) {
      Dl_info info;
      if (dladdr(reinterpret_cast<void*>(c->functionAddr()), &info) && info.dli_fbase == moduleBase)
        doomed.push_back(c);
    }
    for (AcEdCommand* c : doomed) g->forget(c);
    removed += static_cast<int>(doomed.size());
    if (g->commands.empty()) emptied.push_back(g);
  }
  for (Group* g : emptied) dropGroup(g);
  return removed;
}

AcEdCommandStack* acedRegCmdsGet() {
  static AcEdCommandStack* stack = nullptr;
  if (!stack) {
    stack = new AcEdCommandStack;
    acrxSysRegistry()->atPut(ACRX_COMMAND_DOCK, stack);
  }
  return stack;
}

namespace tarvel_ed {
void removeCommandsOfModule(const void* moduleBase, const std::wstring& appName) {
  int n = acedRegCmds->removeCommandsOfModule(moduleBase);
  if (n > 0)
    tarvel::transcript().add(tarvel::TranscriptKind::Host,
                             L"Application \"" + appName + L"\" left " + std::to_wstring(n) +
                                 L" command(s) registered; they were removed with it.");
}
}  // namespace tarvel_ed

namespace tarvel {

namespace {
std::vector<std::wstring>& activeCommands() {
  static std::vector<std::wstring> names;
  return names;
}
int g_commandsRun = 0;

void hostSays(const std::wstring& text) { transcript().add(TranscriptKind::Host, text); }
}  // namespace

bool isCommandActive() { return !activeCommands().empty(); }
std::wstring activeCommandName() { return activeCommands().empty() ? std::wstring() : activeCommands().back(); }
int commandDepth() { return static_cast<int>(activeCommands().size()); }
int commandsRunCount() { return g_commandsRun; }

CommandRun executeCommand(const std::wstring& typedName) {
  std::wstring name = typedName;
  bool globalOnly = false;
  while (!name.empty() && (name[0] == L'\'' || name[0] == L'_' || name[0] == L'.')) {
    if (name[0] == L'_') globalOnly = true;
    name.erase(0, 1);
  }
  AcEdCommand* cmd = nullptr;
  if (!name.empty()) cmd = globalOnly ? acedRegCmds->lookupGlobalCmd(name.c_str()) : acedRegCmds->lookupTyped(name.c_str());
  if (!cmd) {
    hostSays(L"Unknown command \"" + upper(typedName) + L"\".  Press F1 for help.");
    return CommandRun::Unknown;
  }
  if (isCommandActive() && !cmd->isTransparent()) {
    hostSays(L"** That command may not be invoked transparently **");
    return CommandRun::Refused;
  }
  // Each nested command runs on the stack of the one it interrupts; a script
  // of thousands of "'NAME" lines must not run the host out of stack.
  if (commandDepth() >= kMaxCommandDepth) {
    hostSays(L"** Too many nested commands: at most " + std::to_wstring(kMaxCommandDepth - 1) +
             L" transparent commands may run inside one another **");
    return CommandRun::Refused;
  }
  // The callback may remove its own command (an unload); keep what is needed.
  std::wstring global = cmd->globalName();
  AcRxFunctionPtr fn = cmd->functionAddr();
  bool lock = (cmd->commandFlags() & (ACRX_CMD_NOINTERNALLOCK | ACRX_CMD_SESSION)) == 0;
  AcApDocument* doc = lock ? acDocManager->curDocument() : nullptr;
  if (doc) acDocManager->lockDocument(doc, AcAp::kWrite, global.c_str(), cmd->localName(), false);

  activeCommands().push_back(global);
  ++g_commandsRun;
  CommandRun result = CommandRun::Done;
  try {
    fn();
  } catch (const std::exception& e) {
    hostSays(L"** Command " + global + L" ended by an unexpected error: " + fromUtf8(e.what()) + L" **");
    result = CommandRun::Failed;
  } catch (...) {
    hostSays(L"** Command " + global + L" ended by an unexpected error **");
    result = CommandRun::Failed;
  }
  activeCommands().pop_back();
  if (doc) acDocManager->unlockDocument(doc);
  // An acedInitGet the command left unused does not reach the next prompt.
  acedInitGet(0, nullptr);
  return result;
}

CommandRun runCommand(const std::wstring& name) {
  transcript().add(TranscriptKind::Prompt, isCommandActive() ? L"\n>>" : L"\nCommand: ");
  transcript().add(TranscriptKind::Input, name);
  return executeCommand(name);
}

}  // namespace tarvel
