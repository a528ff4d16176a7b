// Host commands that let a script or a user at the host's prompt shape the
// project: add components and floors, set attributes, choose the current
// component and floor, and list what is there. Each command asks through the
// ordinary input functions, so a script answers it line by line; a cancelled
// answer ends the command without a change.
#include <string>

#include "arx/acutads.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedads.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ComsService.h"
#include "project/FloorCC.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"
#include "project/detail/Catalog.h"
#include "project/detail/Guard.h"

namespace {

const ACHAR* const kGroup = L"TARVEL_PROJECT";

bool needProject() {
  if (CProjectDatabase::IsOpen()) return true;
  acutPrintf(L"\nNo project is open.");
  return false;
}

bool askInt(const ACHAR* prompt, int& value) { return acedGetInt(prompt, &value) == RTNORM; }

bool askText(const ACHAR* prompt, CString& value) {
  static ACHAR buffer[8192];
  int rc = acedGetString(1, prompt, buffer, sizeof(buffer) / sizeof(buffer[0]));
  if (rc == RTINPUTTRUNCATED) {
    acutPrintf(L"\nThe text is too long (at most %d characters).", static_cast<int>(sizeof(buffer) / sizeof(buffer[0]) - 1));
    return false;
  }
  if (rc != RTNORM) return false;
  value = buffer;
  return true;
}

void reportFailure(const ACHAR* what) {
  acutPrintf(L"\n%s: %s", what, CProjectDatabase::GetLastError().c_str());
}

void addComponent() {
  if (!needProject()) return;
  int type = 0;
  if (!askInt(L"\nComponent type number: ", type)) return;
  CString name;
  if (!askText(L"\nComponent name: ", name)) return;
  int floor = CVxComponentManager::Instance()->GetCurFloorID();
  int id = -1;
  CAccessProject_ComponentsTable table;
  if (!table.InsertGJ(static_cast<short>(type), floor, name, id)) {
    reportFailure(L"Cannot add the component");
    return;
  }
  acutPrintf(L"\nComponent %d \"%s\" (%d %s) added on floor %d.", id, name.GetString(), type,
             CGJType_ListArray::GetComTypeName(type).GetString(), floor);
}

void setAttribute() {
  if (!needProject()) return;
  int id = 0;
  if (!askInt(L"\nComponent id: ", id)) return;
  CString name, value;
  if (!askText(L"\nAttribute name: ", name)) return;
  if (!askText(L"\nAttribute value: ", value)) return;
  if (!CComponentsContainer::SetComAttribute(id, name, value)) {
    reportFailure(L"Cannot set the attribute");
    return;
  }
  acutPrintf(L"\nComponent %d: %s = \"%s\".", id, name.GetString(), value.GetString());
}

void setCurrentComponent() {
  if (!needProject()) return;
  int id = 0;
  if (!askInt(L"\nComponent id (-1 for none): ", id)) return;
  if (!CVxComponentManager::Instance()->SetCurComID(id)) {
    reportFailure(L"Cannot choose the component");
    return;
  }
  if (id == -1) acutPrintf(L"\nNo current component.");
  else
    acutPrintf(L"\nCurrent component: %d \"%s\" on floor %d.", id,
               CVxComponentManager::Instance()->GetComName(id).GetString(),
               CVxComponentManager::Instance()->GetCurFloorID());
}

void setCurrentFloor() {
  if (!needProject()) return;
  int id = 0;
  if (!askInt(L"\nFloor id: ", id)) return;
  if (id == -1 || !CVxComponentManager::Instance()->SetCurFloorID(id)) {
    if (id == -1) tarvel::project::setLastError(L"a current floor must be chosen");
    reportFailure(L"Cannot choose the floor");
    return;
  }
  acutPrintf(L"\nCurrent floor: %d.", id);
}

void addFloor() {
  if (!needProject()) return;
  CString name;
  if (!askText(L"\nFloor name: ", name)) return;
  int storeys = 1;
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  if (!askInt(L"\nNumber of storeys it stands for: ", storeys)) return;
  int id = -1;
  CAccessProject_FloorTable table;
  if (!table.InsertFloor(name, storeys, id)) {
    reportFailure(L"Cannot add the floor");
    return;
  }
  acutPrintf(L"\nFloor %d \"%s\" added (%d storeys).", id, name.GetString(), storeys);
}

void listComponents() {
  if (!needProject()) return;
  CVxComponentManager* mgr = CVxComponentManager::Instance();
  int floor = mgr->GetCurFloorID();
  acutPrintf(L"\nComponents of floor %d:", floor);
  CAccessProject_ComponentsTable table;
  CUIntArray ids;
  CStringArray names;
  // The module's types, then those of other modules that the floor's
  // entities gave it (the slabs' slab component).
  std::vector<const tarvel::project::catalog::ComTypeDef*> types;
  for (const auto& t : tarvel::project::catalog::comTypes()) types.push_back(&t);
  for (const auto& t : tarvel::project::catalog::otherModuleTypes()) types.push_back(&t);
  for (const auto* type : types) {
    const auto& t = *type;
    if (!table.GetComsListData(floor, t.type, ids, names)) {
      reportFailure(L"Cannot list the components");
      return;
    }
    for (int i = 0; i < ids.GetSize(); ++i) {
      int id = static_cast<int>(ids[i]);
      acutPrintf(L"\n%s%6d  %d %-8s %s", id == mgr->GetCurComID() ? L"*" : L" ", id, static_cast<int>(t.type), t.name,
                 names[i].GetString());
    }
  }
}

void listFloors() {
  if (!needProject()) return;
  CAccessProject_FloorTable table;
  NDataModelDataSet* ds = table.GetSortDataSet();
  if (!ds) {
    reportFailure(L"Cannot list the floors");
    return;
  }
  CFloorCC storeys;
  storeys.Init(ds);
  int current = CVxComponentManager::Instance()->GetCurFloorID();
  acutPrintf(L"\nFloors:");
  for (int r = 1; r <= ds->GetRowCount(); ++r) {
    int id = ds->GetAsInteger(r, L"id");
    CArray<int, int> cc;
    storeys.GetCC(id, cc);
    CString list;
    for (int i = 0; i < cc.GetSize(); ++i) list.AppendFormat(i ? L",%d" : L"%d", cc[i]);
    acutPrintf(L"\n%s%6d  %s  storeys %s", id == current ? L"*" : L" ", id, ds->GetAsString(r, L"lcmc").GetString(),
               list.GetString());
  }
  delete ds;
}

void listAttributes() {
  if (!needProject()) return;
  int id = 0;
  if (!askInt(L"\nComponent id: ", id)) return;
  auto rows = tarvel::project::guarded(std::vector<tarvel::project::AttributeRow>(), [&](tarvel::project::ProjectStore& s) {
    if (!s.component(id)) throw tarvel::project::StoreError(L"there is no component " + std::to_wstring(id));
    return s.attributes(id);
  });
  if (!CProjectDatabase::GetLastError().empty()) {
    reportFailure(L"Cannot list the attributes");
    return;
  }
  acutPrintf(L"\nAttributes of component %d \"%s\":", id, CVxComponentManager::Instance()->GetComName(id).GetString());
  for (const auto& a : rows) acutPrintf(L"\n  %s = \"%s\"", a.name.c_str(), a.value.c_str());
}

struct CommandDef {
  const ACHAR* name;
  AcRxFunctionPtr function;
};

const CommandDef kCommands[] = {
    {L"PROJ_ADDCOM", addComponent},   {L"PROJ_SETATTR", setAttribute}, {L"PROJ_SETCUR", setCurrentComponent},
    {L"PROJ_SETFLOOR", setCurrentFloor}, {L"PROJ_ADDFLOOR", addFloor},  {L"PROJ_LIST", listComponents},
    {L"PROJ_FLOORS", listFloors},     {L"PROJ_ATTRS", listAttributes},
};

}  // namespace

void RegisterProjectHostCommands() {
  for (const auto& c : kCommands) acedRegCmds->addCommand(kGroup, c.name, c.name, ACRX_CMD_MODAL, c.function);
}

void UnregisterProjectHostCommands() { acedRegCmds->removeGroup(kGroup); }
