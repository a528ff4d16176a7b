#pragma once
// The bodies of CCompLogicTarvel's creation templates (CreateComEnt,
// CreateComEntAtPoint). CompLogicTarvel.cpp instantiates them for the module's
// component classes; other code calls those instances through
// CompLogicTarvel.h and includes this header only to instantiate the
// templates for a class of its own.
//
// Order of a creation: the new entity takes its component id, its shape and
// (outline form) its label position, reads its attributes, and only then is
// put on its layer and appended. The entity is owned here until the drawing
// takes it, so whatever ends the creation early (a refusal or an exception)
// deletes it; and the layer is made only when nothing but the append is left,
// and taken away again when the append is refused.
#include <memory>
#include <type_traits>
#include <utility>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "logic/CompLogicTarvel.h"

namespace tarvel_logic {

// Outlines whose points all lie within this of one point make no component.
inline constexpr double kPointOutlineTol = 1.0;
// Distance of a new component's label from its reference.
inline constexpr double kTextDistance = 100.0;
// What the command line says when a new component cannot be made: the drawing
// refused it, or its class refused the outline (one of no area, one whose
// measure overflows).
inline constexpr const wchar_t* kComEntRefused = L"\n创建零星构件实体失败！";

template <class>
inline constexpr bool kUnsupportedClass = false;

// Gives a new entity its shape from the outline, by what its class is shaped
// by; false when the class refuses the outline.
template <class T>
bool ShapeFromOutline(T& ent, const AcDbPolyline& outline) {
  if constexpr (std::is_base_of_v<CKwAcOuterCom, T>) {
    // The section, and its projecting edges from the outline's vertex widths.
    if (!ent.SetJmOrigin(outline)) return false;
    return ent.SetPolyWidth(outline) != 0;
  } else if constexpr (std::is_base_of_v<CKwAcDotPolyEnt, T>) {
    return ent.SetJmOrigin(outline) != 0;
  } else if constexpr (std::is_base_of_v<CKwAcAreaEnt, T>) {
    return ent.SetBound(outline) != 0;
  } else if constexpr (std::is_base_of_v<CKwAcLineEnt, T>) {
    return ent.SetPolyCent(outline) != 0;
  } else {
    static_assert(kUnsupportedClass<T>, "no outline shapes this class");
    return false;
  }
}

// Puts a new entity, already given its component and shape, on the
// component's layer and appends it to the working drawing: RTNORM with
// `newId`, or RTERROR with the entity deleted and no layer left that this call
// made (`refusedMessage` on the command line when the drawing refused the
// entity).
int AppendComEnt(std::unique_ptr<CKwAcEntity> ent, int comId, AcDbObjectId& newId,
                 const wchar_t* refusedMessage = kComEntRefused);

// Erases entities a routine made and must not leave behind: half-made ones,
// and new ones that repeat a component already there. The drawing takes new
// entities on a locked layer but will not let them be opened for write there,
// so such a layer is unlocked for the erase and locked again. True when the
// entity is erased now (also when it already was); the list form erases
// every id and answers whether all of them are.
bool EraseMade(const AcDbObjectId& id);
bool EraseMade(const AcDbObjectIdArray& ids);

// Opens a component the caller has just made for write and hands it to
// `finish`, which answers whether it is finished. One that does not open
// (`onOpenFailure` gets the status first) or is not finished is taken away
// again (EraseMade), so nothing half-made stays: false then.
template <class T, class Finish, class OnOpenFailure>
bool FinishMade(const AcDbObjectId& id, const wchar_t* sourceFile, Finish&& finish, OnOpenFailure&& onOpenFailure) {
  bool finished = false;
  {
    TKwAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    const int status = guard.Open(ent, id, AcDb::kForWrite, false, sourceFile, __LINE__);
    if (status != 0)
      onOpenFailure(status);
    else
      finished = finish(*ent);
  }
  if (!finished) EraseMade(id);
  return finished;
}

template <class T, class Finish>
bool FinishMade(const AcDbObjectId& id, const wchar_t* sourceFile, Finish&& finish) {
  return FinishMade<T>(id, sourceFile, std::forward<Finish>(finish), [](int) {});
}

}  // namespace tarvel_logic

template <class T>
int CCompLogicTarvel::CreateComEnt(AcDbObjectId& newId, const int& comId, const AcDbPolyline& outline) {
  if (KwPoly::IsPointPoly(outline, tarvel_logic::kPointOutlineTol)) return RTERROR;
  auto ent = std::make_unique<T>();
  if (!ent->SetComId(comId)) return RTERROR;
  if (!tarvel_logic::ShapeFromOutline(*ent, outline)) {
    acutPrintf(L"%s", tarvel_logic::kComEntRefused);
    return RTERROR;
  }
  ent->InitTextPosition(tarvel_logic::kTextDistance);
  ent->UpdateFromDb(1);
  return tarvel_logic::AppendComEnt(std::move(ent), comId, newId);
}

template <class T>
int CCompLogicTarvel::CreateComEntAtPoint(AcDbObjectId& newId, const int& comId, const AcGePoint3d& insertPt) {
  auto ent = std::make_unique<T>(insertPt);
  if (!ent->SetComId(comId)) return RTERROR;
  ent->UpdateFromDb(1);
  return tarvel_logic::AppendComEnt(std::move(ent), comId, newId);
}
