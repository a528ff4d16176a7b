#pragma once
// Entity picks and selection sets of the host (included by acedads.h).
//
// Names: an entity name is an object id (acdbGetAdsName); a selection-set
// name is a handle of a set this host keeps until acedSSFree. Every set made
// by acedSSGet, acedSSAdd or acedSSGetFirst must be freed by its caller;
// tarvel::ed::openSelectionSetCount() lets tests check that none leaked.
//
// acedSSGet(mode, pt1, pt2, filter, ss) with the modes (a leading '_' is
// ignored; rules and the dialogue are those of Selection.h):
//   null          the interactive dialogue with "Select objects: "
//   ":S"          the same, ending after the first answer that selects something
//   ":$"          prompts from pt1, an array of two texts: select, remove
//                 (":S:$" or ":$:S" combines both)
//   "X"           every entity of the drawing that passes the filter, hidden ones too
//   "A" / "ALL"   every shown entity that passes the filter
//   "W", "C"      a window or crossing window with the corners pt1 and pt2
//   "."           the entity under the point pt1
//   "L"           the last entity drawn
//   "P"           the previous selection
//   "I"           the pick-first set (which it then empties)
// Every mode passes its result through the filter (a null filter passes all).
// Results: RTNORM with a new set holding at least one entity; RTERROR when
// nothing was selected; RTCAN when the user cancelled; RTREJ for a filter
// this host cannot read or a mode it does not know (reported, nothing selected).
//
// acedEntSel(prompt, ent, pt): one click. RTNORM with the entity under the
// point and the point; RTERROR when the click hit nothing; RTNONE for Enter;
// RTCAN for Esc; RTKWORD for a keyword of the acedInitGet before it
// (acedGetInput gives it). Other text is refused and asked again.
#include "arx/acutResbuf.h"

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name sname);
int acedSSLength(const ads_name sname, Adesk::Int32* len);
// RTERROR for an index outside the set.
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
// Null entity and null set: a new empty set. An entity and a null set: a new
// set of it. Both: adds the entity (once) and `result` names that set.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
// RTNORM when the entity is in the set, else RTERROR.
int acedSSMemb(const ads_name ename, const ads_name ss);

int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres);

// The pick-first set: acedSSSetFirst makes it the set `pset` names (null
// empties it); acedSSGetFirst gives new sets (RTPICKS items) of it in both
// the grip and the pick set, which the caller frees (acedSSFree, acutRelRb).
int acedSSSetFirst(const ads_name pset, const ads_name unused);
int acedSSGetFirst(resbuf** gset, resbuf** pset);

namespace tarvel::ed {
// Sets this host keeps that were not freed yet.
int openSelectionSetCount();
}  // namespace tarvel::ed
