#include "kernel/transport/GenCommand.h"

#include "kernel/transport/detail/OwnedSlots.h"

#include <algorithm>

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/ed/acedads.h"
#include "entities/KwAcEntity.h"
#include "entities/TVOC.h"
#include "project/VxComponentManager.h"

IMPLEMENT_DYNAMIC(CGenCommand, CObject)
IMPLEMENT_DYNAMIC(CGenCommandSelect, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandGDTZ, CGenCommand)

namespace {

// The component id of a component entity, or -1.
int comIdOf(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcEntity::desc()) != Acad::eOk) return -1;
  int comId = static_cast<CKwAcEntity*>(obj)->GetComId();
  obj->close();
  return comId;
}

// The run-time class of an entity, or null.
AcRxClass* classOf(AcDbObjectId id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcRxClass* cls = ent->isA();
  ent->close();
  return cls;
}

int sameComponent(AcDbObjectId a, AcDbObjectId b) {
  int ca = comIdOf(a);
  return ca >= 0 && ca == comIdOf(b) ? 1 : 0;
}

int sameClass(AcDbObjectId a, AcDbObjectId b) {
  AcRxClass* ca = classOf(a);
  return ca != nullptr && ca == classOf(b) ? 1 : 0;
}

int setHighlight(AcDbObjectId id, bool on) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  Acad::ErrorStatus es = on ? ent->highlight() : ent->unhighlight();
  ent->close();
  return es == Acad::eOk ? 1 : 0;
}

}  // namespace

// ============================================================== CGenCommand

CGenCommand::~CGenCommand() = default;

int CGenCommand::CanUndo(AcDbObjectId id) { return 0; }

int CGenCommand::InitCommand(AcDbObjectId id) {
  if (!CheckIsValidEnt(id)) return 0;
  if (m_highlighted && m_curId != id) UnHighLight();
  m_curId = id;
  m_context.Clear();
  return 1;
}

void CGenCommand::UnInitCommand() {
  UnHighLight();
  m_curId = AcDbObjectId();
  m_context.Clear();
}

int CGenCommand::CheckIsInclude(AcDbObjectId id) { return !id.isNull() && id == m_curId ? 1 : 0; }

int CGenCommand::CheckIsValidEnt(AcDbObjectId id) { return 0; }

int CGenCommand::IsSameGJ(AcDbObjectId id) { return sameComponent(m_curId, id); }

int CGenCommand::IsSameName(AcDbObjectId id) {
  int a = comIdOf(m_curId), b = comIdOf(id);
  if (a < 0 || b < 0) return 0;
  CVxComponentManager* components = CVxComponentManager::Instance();
  CString na = components->GetComName(a);
  return !na.IsEmpty() && na == components->GetComName(b) ? 1 : 0;
}

void CGenCommand::HighLight() {
  if (!m_curId.isNull() && setHighlight(m_curId, true)) m_highlighted = true;
}

void CGenCommand::UnHighLight() {
  if (!m_highlighted) return;
  setHighlight(m_curId, false);
  m_highlighted = false;
}

CGenCommand* CGenCommand::Clone() {
  CObject* made = GetRuntimeClass()->CreateObject();
  CGenCommand* copy = DYNAMIC_DOWNCAST(CGenCommand, made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  copy->m_curId = m_curId;
  copy->m_context = m_context;
  return copy;
}

int CGenCommand::DoAction() { return 0; }

int CGenCommand::DoOP() { return m_curId.isNull() ? 0 : DoAction(); }

int CGenCommand::DoFirstOP() {
  if (m_curId.isNull()) return RTERROR;
  HighLight();
  return RTNORM;
}

// ============================================================== CGenCommandSelect

int CGenCommandSelect::IsSameGJ(AcDbObjectId id) { return IsSameCom(m_curId, id); }
int CGenCommandSelect::IsSameName(AcDbObjectId id) { return IsSameType(m_curId, id); }
int CGenCommandSelect::IsSameCom(AcDbObjectId a, AcDbObjectId b) { return sameComponent(a, b); }
int CGenCommandSelect::IsSameType(AcDbObjectId a, AcDbObjectId b) { return sameClass(a, b); }

// ============================================================== CGenCommandGDTZ

int CGenCommandGDTZ::IsSameGJ(AcDbObjectId id) { return IsSameCom(m_curId, id); }
int CGenCommandGDTZ::IsSameName(AcDbObjectId id) { return IsSameType(m_curId, id); }
int CGenCommandGDTZ::IsSameCom(AcDbObjectId a, AcDbObjectId b) { return sameComponent(a, b); }
int CGenCommandGDTZ::IsSameType(AcDbObjectId a, AcDbObjectId b) { return sameClass(a, b); }

void CGenCommandGDTZ::SetTZContent() {}

int CGenCommandGDTZ::DoFirstOP() {
  int status = CGenCommand::DoFirstOP();
  if (status != RTNORM) return status;
  m_arrParmName.RemoveAll();
  m_arrValue.setLogicalLength(0);
  m_changed = false;
  SetTZContent();
  // Names and values are parallel lists; only entries with both are offered.
  int count = std::min(static_cast<int>(m_arrParmName.GetSize()), m_arrValue.length());
  if (count == 0) return RTERROR;
  for (int i = 0; i < count; ++i) {
    CString current, prompt;
    TVOC::Double2CString(m_arrValue[i], current, 8);
    prompt.Format(L"\n%s <%s>: ", m_arrParmName[i].GetString(), current.GetString());
    ads_real value = m_arrValue[i];
    int rc = acedGetReal(prompt.GetString(), &value);
    if (rc == RTNORM) {
      if (value != m_arrValue[i]) m_changed = true;
      m_arrValue[i] = value;
    } else if (rc != RTNONE) {
      return rc == RTCAN ? RTCAN : RTERROR;
    }
  }
  return RTNORM;
}

// ============================================================== CGenCommandManager

CGenCommandManager* CGenCommandManager::Instance() {
  static CGenCommandManager manager;
  return &manager;
}

void CGenCommandManager::RegisterCommand(CGenCommand* command, const CString& name) {
  tarvel_kernel::replaceOwned(m_commands, name, command);
}

void CGenCommandManager::UnRegisterCommand(const CString& name) { RegisterCommand(nullptr, name); }

CGenCommand* CGenCommandManager::GetCommand(const CString& name) const {
  return tarvel_kernel::ownedAt(m_commands, name);
}

int CGenCommandManager::RunCommand(const CString& name, AcDbObjectId id, CGenCommandContext* result) const {
  CGenCommand* registered = GetCommand(name);
  if (registered == nullptr) return RTERROR;
  return RunCommand(*registered, id, result);
}

int CGenCommandManager::RunCommandOfClass(LPCWSTR className, AcDbObjectId id, CGenCommandContext* result) {
  CRuntimeClass* cls = className ? CRuntimeClass::FromName(className) : nullptr;
  if (cls == nullptr || !cls->IsDerivedFrom(RUNTIME_CLASS(CGenCommand))) return RTERROR;
  CObject* made = cls->CreateObject();
  CGenCommand* command = DYNAMIC_DOWNCAST(CGenCommand, made);
  if (command == nullptr) {
    delete made;
    return RTERROR;
  }
  int status = RunCommand(*command, id, result);
  delete command;
  return status;
}

int CGenCommandManager::RunCommand(CGenCommand& command, AcDbObjectId id, CGenCommandContext* result) {
  CGenCommand* clone = nullptr;
  CGenCommand* run = &command;
  int status = RTERROR;
  try {
    clone = command.Clone();
    if (clone) run = clone;
    if (run->CheckIsValidEnt(id) && run->InitCommand(id)) {
      status = run->DoFirstOP();
      if (status == RTNORM) {
        status = run->DoOP() ? RTNORM : RTERROR;
        if (status == RTNORM && result) *result = run->GetContext();
      }
      run->UnInitCommand();
    }
  } catch (CException* e) {
    e->Delete();
    status = RTERROR;
  } catch (...) {
    status = RTERROR;
  }
  if (clone) {
    try {
      if (!clone->GetCurId().isNull()) clone->UnInitCommand();
    } catch (...) {
    }
    delete clone;
  } else if (!command.GetCurId().isNull()) {
    try {
      command.UnInitCommand();
    } catch (...) {
    }
  }
  return status;
}
