#pragma once
// Reads DXF text (AC1015 and later) into a new drawing database.
//
// Everything is checked before it is believed: the groups (DxfText.h), the
// structure (sections, tables, blocks, the end-of-file marker), the handles
// (each at most once), and then every object as its class reads it. Any
// failure answers null with a message that names the line ("line 57: bad
// group code \"1x\""); the caller's database and the file are never touched.
//
// What is read: the header's version, code page, current layer and handle
// seed; the class records; the line-type, layer, application and block
// tables (other tables are the writer's standard ones and are not kept); the
// block origins; every entity of every block (appended in file order to the
// block its 330 group names, the model space when none), and every object of
// the OBJECTS section (the first dictionary there is the named objects
// dictionary). Objects keep their handles; the handle seed is kept too, so a
// handle of an object erased before the save is never given out again. A
// layer an entity names but the table lacks is made (colour 7, as hosts do).
//
// Objects are made through the class dictionary by DXF name
// (AcRxClass::create) and read by their own dxfInFields; a known class must
// read all its groups. A DXF name that no loaded class has becomes a proxy
// (AcDbProxy.h) that keeps the object's groups and writes them back
// unchanged, so an unknown custom class never loses data.
//
// A file written by another program may hold its standard objects under other
// handles than a new database gives them: the tables, layer "0", the line
// types ByBlock, ByLayer and Continuous, the application ACAD, the model and
// paper space and the named objects dictionary are matched by role, and an
// object whose handle one of them already has in the new database gets a
// fresh handle (its references, and xdata handles to it, follow).
#include <memory>
#include <string>
#include <string_view>

class AcDbDatabase;

namespace tarvel::dxf {

std::unique_ptr<AcDbDatabase> readDxfText(std::string_view text, std::wstring& error);

}  // namespace tarvel::dxf
