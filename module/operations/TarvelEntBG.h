#pragma once
// Elevations (标高) of component entities: reads and writes of the elevation
// record an entity carries, by shape, and the two small array helpers that
// their callers share.
//
// Every function opens the entity it needs itself and closes it before it
// returns; nothing is reported to the user or the error log.
//
// Mode: writers store the mode the project prescribes for the component
// (CKwAcEntity::GetBGModeProject) into the record before they write; readers
// use the record's own mode. Bit value 1 set: the value is the bottom
// elevation (底标高); clear: the top elevation (顶标高).
//
// Reads open the entity for read, so an entity that is open for read
// elsewhere or lies on a locked layer still answers its own elevation. An
// entity that cannot be opened at all falls back to a default elevation and,
// for the functions that answer a status, answers 0.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"

// --- Any component ------------------------------------------------------------

// The entity's own elevation when its record holds one, else the default
// elevation of its component (BGOpr::GetBGDefault).
double GetEntBG(const AcDbObjectId& id);
// Writes the elevation through BGOpr::SetBG. 1 when the entity could be opened
// for write (whatever the write answered), else 0.
int SetEntBG(const AcDbObjectId& id, double value);
// 1 when the record holds the default, when the entity has no record, or when
// it cannot be read; 0 when it holds an elevation of its own.
int IsEntBGDefault(const AcDbObjectId& id);
// Returns the record to the default elevation (its reset of both values). 1
// when reset; 0 without a record or when the entity cannot be opened for write.
int ResetEntBGMode(const AcDbObjectId& id);

// --- Point components (record OdBGDot) -----------------------------------------

// 1 when written; 0 when the entity cannot be opened for write or its record is
// not a point record (nothing is written then).
int SetDotEntBG(const AcDbObjectId& id, double value);
// `value`: the record's value for its mode while it holds one, else the
// component's default elevation (KwFun::GetBGDefault; that of no component when
// the entity cannot be opened). 1, or 0 when the entity cannot be opened.
int GetDotEntBG(const AcDbObjectId& id, double& value);

// --- Area components (CKwAcAreaEnt) ------------------------------------------

// As the point pair, for an area entity and whatever its record's class.
int SetAreaEntBG(const AcDbObjectId& id, double value);
int GetAreaEntBG(const AcDbObjectId& id, double& value);

// --- Line components (CKwAcMultiLineEnt) ---------------------------------------

// `values`: one value per vertex. An end record (OdBGLine) takes the first and
// the last value as start and end (at least two values); a node record
// (OdBGLine_JD) takes the array when it has exactly one value per vertex. 1 when
// written; 0 otherwise, and nothing is written.
int SetLineEntBG(const AcDbObjectId& id, const AcArray<double>& values);
// `values`: an end record's [start, end] or a node record's values brought to
// the vertex count (missing ones 0), for a record whose mode is exactly 1
// (bottom) or 2 (top) and that holds its value; otherwise the component's
// default elevation at every vertex. `sloped`: the record's IsLean (0 without a
// record). 1; 0 when the entity cannot be opened, with `values` emptied and
// `sloped` 0.
int GetLineEntBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values);

// --- Shared helpers -------------------------------------------------------------

// The elevation shown for a stored one: the offset of the component's
// elevation mode (VxPubFun::GetBGModeFromComId) counts only for a mode other
// than 0.
double ShownBG(double elevation, int mode, double offset);

// 1 when every value equals the first (kwcommon::CompareDbl), 0 otherwise and
// for an empty array.
int IsAllEqual(const AcArray<double>& values);
// Brings the array to exactly `count` entries: longer ones are cut, shorter ones
// extended with their last value (or `fill` when empty). A negative count
// empties the array.
void ResizeFill(AcArray<double>& values, int count, double fill);
