#include "kernel/transport/GenCommand.h"

IMPLEMENT_DYNAMIC(CGenCommand, CObject)
IMPLEMENT_DYNAMIC(CGenCommandSelect, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandGDTZ, CGenCommand)

CGenCommand::~CGenCommand() = default;

CGenCommandManager* CGenCommandManager::Instance() {
  static CGenCommandManager manager;
  return &manager;
}

void CGenCommandManager::RegisterCommand(CGenCommand* command, const CString& name) {
  auto it = m_commands.find(name);
  if (it != m_commands.end()) {
    if (it->second == command) return;
    delete it->second;
    m_commands.erase(it);
  }
  if (command) m_commands[name] = command;
}

void CGenCommandManager::UnRegisterCommand(const CString& name) { RegisterCommand(nullptr, name); }

CGenCommand* CGenCommandManager::GetCommand(const CString& name) const {
  auto it = m_commands.find(name);
  return it == m_commands.end() ? nullptr : it->second;
}
