/*
 * Registers a modal command that lets the user pick entities in a loop and prints a text report on
 * each. A pick becomes an object id, the id leads to the operation object that owns the entity,
 * and that object's slots supply name, tip, size and elevation. Properties and parameters come
 * from the data transport manager instead, by the same id. The helpers share no state: each gets
 * the id, fills local variables and prints them at once.
 */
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
#include "kernel/transport/DataTransport.h"
#include "project/KwEntParm.h"
#include "project/ParmText.h"
#include "project/VxComponentManager.h"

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
  // The first object that claims the entity wins, so the order GetAllSingleForCmd delivers decides
  // when two kinds would both accept it. Null entries are skipped.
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
  // Cuts at each line feed and prints the rest when none is left. For "a\nb" the first pass finds
  // end 1 and prints "a", then start is 2, Find gives -1 and Mid(2) prints "b". An empty text
  // still prints one blank line.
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
  // The three shape bases have GetBG slots with different parameters, so the cast picks the
  // matching call. An object of none of these shapes leaves answered at 0 and shows as "(none)".
  if (auto* dot = dynamic_cast<CDotTypeOpBase*>(&op)) {
    double value = 0.0;
    answered = dot->GetBG(id, value);
    text = number(value);
  } else if (auto* line = dynamic_cast<CLineTypeOpBase*>(&op)) {
    int mode = 0;
    AcGeDoubleArray values;
    answered = line->GetBG(id, mode, values);
    // The text is built even when the slot answered 0; printText then ignores it.
    text.Format(L"mode %d:", mode);
    for (int i = 0; i < values.length(); ++i) text += (i ? L", " : L" ") + number(values[i]);
  } else if (auto* area = dynamic_cast<CAreaTypeOpBase*>(&op)) {
    int mode = 0;
    AcGePoint3dArray points;
    answered = area->GetBG(id, mode, points);
    text.Format(L"mode %d:", mode);
    // Points are parted by semicolons and coordinates by commas, so the two levels stay
    // distinguishable: two points read "mode 1: x,y,z; x,y,z".
    for (int i = 0; i < points.length(); ++i)
      text += (i ? L"; " : L" ") + number(points[i].x) + L"," + number(points[i].y) + L"," + number(points[i].z);
  }
  printText(L"Elevation", answered, text);
}

// Entry i of a property set as text, by the type it was added as.
CString propValue(const CPropVariants& props, int i) {
  // For an index out of range GetType leaves this kString in place; GetValue then fails as well
  // and the result is "(empty)".
  CPropVariants::ValueType type = CPropVariants::kString;
  props.GetType(i, type);
  // Each case reads into a variable of exactly the stored type, because GetValue does not convert.
  // A new ValueType needs its own case here, or its entries print as an empty text.
  switch (type) {
    case CPropVariants::kString: {
      CString v;
      props.GetValue(i, v);
      return v.IsEmpty() ? CString(L"(empty)") : v;
    }
    case CPropVariants::kInt: {
      int v = 0;
      props.GetValue(i, v);
      CString text;
      text.Format(L"%d", v);
      return text;
    }
    case CPropVariants::kDouble: {
      double v = 0.0;
      props.GetValue(i, v);
      return ParmText::Number(v);
    }
    case CPropVariants::kPoint3d: {
      AcGePoint3d v;
      props.GetValue(i, v);
      return ParmText::Point(v);
    }
    case CPropVariants::kVector3d: {
      AcGeVector3d v;
      props.GetValue(i, v);
      return ParmText::Vector(v);
    }
    case CPropVariants::kMatrix3d: {
      AcGeMatrix3d v;
      props.GetValue(i, v);
      return ParmText::Matrix(v);
    }
    case CPropVariants::kPolyline: {
      AcDbPolyline v;
      props.GetValue(i, v);
      return ParmText::Poly(v);
    }
    case CPropVariants::kPoint3dArray: {
      AcArray<AcGePoint3d> v;
      props.GetValue(i, v);
      return ParmText::Points(v);
    }
    case CPropVariants::kDoubleArray: {
      AcArray<double> v;
      props.GetValue(i, v);
      return ParmText::Numbers(v);
    }
  }
  return CString();
}

// The property set the transport of the entity's component type gives.
void printProperties(const AcDbObjectId& id) {
  CPropVariants props;
  CString error;
  int answered = CDataTransportManager::Instance()->GetComProp(id, props, &error);
  if (!answered || props.IsEmpty()) {
    // The joined message is a temporary that lives until the end of this full expression, so its
    // buffer is still valid while acutPrintf reads it.
    acutPrintf(L"\n    Properties: %s", error.IsEmpty() ? L"(none)" : (L"(none: " + error + L")").GetString());
    return;
  }
  acutPrintf(L"\n    Properties:");
  for (int i = 0; i < props.GetCount(); ++i) {
    CString name;
    props.GetName(i, name);
    acutPrintf(L"\n      %s: %s", name.GetString(), propValue(props, i).GetString());
  }
}

// The parameter object the transport makes for the current floor.
void printParameters(const AcDbObjectId& id) {
  CKwEntParm* parm =
      CDataTransportManager::Instance()->GetComParm(CVxComponentManager::Instance()->GetCurFloorID(), id);
  if (!parm) {
    acutPrintf(L"\n    Parameters: (none)");
    return;
  }
  CString className(parm->GetRuntimeClass()->m_lpszClassName);
  acutPrintf(L"\n    Parameters: %s, component %ld, comtype %d", className.GetString(), parm->GetComId(),
             static_cast<int>(parm->GetComtype()));
  CParms members;
  parm->ListMembers(members);
  // The object from GetComParm is deleted here, after its class, ids and members have been read.
  // The loop below uses only the members list, so nothing may touch parm from here on.
  delete parm;
  for (int i = 0; i < members.GetCount(); ++i) {
    const CString& value = members.GetAt(i).GetValue();
    acutPrintf(L"\n      %s: %s", members.GetAt(i).GetName().GetString(),
               value.IsEmpty() ? L"(empty)" : value.GetString());
  }
}

void showEntity(const AcDbObjectId& id) {
  CString className;
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(L"\nThe entity does not open.");
    return;
  }
  // The class name is copied into a CString and the entity closed before any operation object is
  // called. Those calls take the id and can open the entity themselves without meeting this open.
  className = ent->isA()->name();
  ent->close();
  CGjOp* op = ownerOf(id);
  if (!op) {
    acutPrintf(L"\n%s %s is no component of a registered kind.", id.handle().text().c_str(), className.GetString());
    return;
  }
  // Both ids start at -1, which is what gets printed if the call below does not set them.
  int opId = -1;
  CRegistOpSingle::GetOpType(op, opId);
  int comId = -1;
  op->GetComId(id, comId);
  acutPrintf(L"\n  %s %s, operation type %d, component %d", id.handle().text().c_str(), className.GetString(), opId,
             comId);

  CString name;
  // The slot fills name while the arguments are evaluated, and printText takes name by reference,
  // so it sees the filled text whatever the order of evaluation. Passing the text by value would
  // lose that. The lines for tip and size rely on the same thing.
  printText(L"Name", op->GetGjNameByComId(id, comId, 0, name), name);
  CString s1, tip, s3, s4;
  printLines(L"Tip", op->GetTipInfoImp(id, s1, tip, s3, s4), tip);
  CString size;
  printText(L"Size", op->GetSizeInfoImp(id, size), size);
  printElevation(*op, id);
  printProperties(id);
  printParameters(id);
}

void cmdProps() {
  for (;;) {
    ads_name picked = {0, 0};
    ads_point pt = {0, 0, 0};
    int rc = acedEntSel(L"\nSelect object: ", picked, pt);
    // RTERROR asks again, while any other code except RTNORM ends the command, so this test has to
    // come before the one below.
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

// Removes by group, so a command added to kGroup later needs no line of its own here.
void UnregisterKernelHostCommands() { acedRegCmds->removeGroup(kGroup); }
