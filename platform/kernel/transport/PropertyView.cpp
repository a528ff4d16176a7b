#include "kernel/transport/PropertyView.h"

#include <vector>

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedSS.h"
#include "arx/ed/acedads.h"
#include "entities/TVOC.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"

namespace {

const ACHAR* const kGroup = L"TARVEL_KERNEL";

CString number(double value) {
  CString text;
  TVOC::Double2CString(value, text, 8);
  return text;
}

// The registered operation object whose kind owns the entity, or null.
CGjOp* ownerOf(const AcDbObjectId& id) {
  std::vector<CGjOp*> ops;
  CRegisterForCmd::GetAllSingleForCmd(ops);
  for (CGjOp* op : ops)
    if (op && op->IsOwnEnt(id)) return op;
  return nullptr;
}

void printText(const ACHAR* label, int answered, const CString& text) {
  acutPrintf(L"\n    %s: %s", label, answered ? text.GetString() : L"(none)");
}

// A text of several lines, one printed line each under its label.
void printLines(const ACHAR* label, int answered, const CString& text) {
  if (!answered) {
    printText(label, 0, text);
    return;
  }
  acutPrintf(L"\n    %s:", label);
  int start = 0;
  for (;;) {
    int end = text.Find(L'\n', start);
    CString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
    acutPrintf(L"\n      %s", line.GetString());
    if (end < 0) break;
    start = end + 1;
  }
}

void printElevation(CGjOp& op, const AcDbObjectId& id) {
  CString text;
  int answered = 0;
  if (auto* dot = dynamic_cast<CDotTypeOpBase*>(&op)) {
    double value = 0.0;
    answered = dot->GetBG(id, value);
    text = number(value);
  } else if (auto* line = dynamic_cast<CLineTypeOpBase*>(&op)) {
    int mode = 0;
    AcGeDoubleArray values;
    answered = line->GetBG(id, mode, values);
    text.Format(L"mode %d:", mode);
    for (int i = 0; i < values.length(); ++i) text += (i ? L", " : L" ") + number(values[i]);
  } else if (auto* area = dynamic_cast<CAreaTypeOpBase*>(&op)) {
    int mode = 0;
    AcGePoint3dArray points;
    answered = area->GetBG(id, mode, points);
    text.Format(L"mode %d:", mode);
    for (int i = 0; i < points.length(); ++i)
      text += (i ? L"; " : L" ") + number(points[i].x) + L"," + number(points[i].y) + L"," + number(points[i].z);
  }
  printText(L"Elevation", answered, text);
}

void showEntity(const AcDbObjectId& id) {
  CString className;
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(L"\nThe entity does not open.");
    return;
  }
  className = ent->isA()->name();
  ent->close();
  CGjOp* op = ownerOf(id);
  if (!op) {
    acutPrintf(L"\n%s %s is no component of a registered kind.", id.handle().text().c_str(), className.GetString());
    return;
  }
  int opId = -1;
  CRegistOpSingle::GetOpType(op, opId);
  int comId = -1;
  op->GetComId(id, comId);
  acutPrintf(L"\n  %s %s, operation type %d, component %d", id.handle().text().c_str(), className.GetString(), opId,
             comId);

  CString name;
  printText(L"Name", op->GetGjNameByComId(id, comId, 0, name), name);
  CString s1, tip, s3, s4;
  printLines(L"Tip", op->GetTipInfoImp(id, s1, tip, s3, s4), tip);
  CString size;
  printText(L"Size", op->GetSizeInfoImp(id, size), size);
  printElevation(*op, id);
}

void cmdProps() {
  for (;;) {
    ads_name picked = {0, 0};
    ads_point pt = {0, 0, 0};
    int rc = acedEntSel(L"\nSelect object: ", picked, pt);
    if (rc == RTERROR) {
      acutPrintf(L"\nNothing selected.");
      continue;
    }
    if (rc != RTNORM) return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) continue;
    showEntity(id);
  }
}

}  // namespace

void RegisterKernelHostCommands() { acedRegCmds->addCommand(kGroup, L"KW_PROPS", L"KW_PROPS", ACRX_CMD_MODAL, &cmdProps); }

void UnregisterKernelHostCommands() { acedRegCmds->removeGroup(kGroup); }
