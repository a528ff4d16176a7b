#pragma once
// The system data every project shares: the component types with their groups,
// layers, attributes and elevation parameter, the system calculation rules and
// the built-in segment categories. One table per kind of data; every service of
// the project library that needs a type's facts looks them up here.
#include <string>
#include <vector>

#include "project/ParmNames.h"

namespace tarvel::project::catalog {

// The parameter type of every component attribute of this module.
constexpr const wchar_t* kParmTypeVx = CComParmsSet_ParmName::Vx_ParmType;

// Elevation flags of a component type: which elevation its value states.
enum ElevationFlags { kBottom = 1, kTop = 2 };

struct AttrDef {
  const wchar_t* name;      // attribute name in the project database
  const wchar_t* disName;   // the name shown to the user
  const wchar_t* defValue;  // value a new component starts with
  bool shown;               // part of the display parameters (tips)
};

struct ComTypeDef {
  short type;                 // component-type number
  short group;                // its group, a multiple of 100
  const wchar_t* name;        // type name
  const wchar_t* seedName;    // name of the component a new project gets
  const wchar_t* layer;       // drawing layer of its entities
  short colour;               // colour index of that layer
  const wchar_t* bgParm;      // attribute that holds its default elevation
  int bgFlags;                // kBottom or kTop
  std::vector<AttrDef> attrs; // its attributes, in display order (bgParm among them)
};

struct GroupDef {
  short group;
  const wchar_t* name;
};

struct RuleDef {
  int id;                        // calculation-item id; id / 100 is the component type
  const wchar_t* name;
  const wchar_t* defaultCategory;  // category the rule table starts with
};

// This module's component types: every new project gets a component of each,
// and the rule table a whole-type row for each but the segments.
const std::vector<ComTypeDef>& comTypes();
// Component types of the product's other modules whose components a project
// holds because their entities carry them (401 slab, "板", which slabs of the
// drawing carry): no project is seeded with them, the rule table has no row
// for them and the module's type lists leave them out.
const std::vector<ComTypeDef>& otherModuleTypes();
// Either kind; null for an unknown type.
const ComTypeDef* findComType(int type);
const std::vector<GroupDef>& groups();
// Type names of the whole product (other modules' types included) by number;
// empty when unknown.
std::wstring typeName(int type);

// Display name of attribute `name` for a component type; empty when the type
// defines no such attribute.
std::wstring attrDisplayName(int type, const std::wstring& name);

// The system calculation rules ("SysDefRule"), ordered by id.
const std::vector<RuleDef>& systemRules();
// The category a whole component type starts with in the rule table.
const wchar_t* wholeTypeCategory(int type);

// The five built-in segment categories, in their display order.
const std::vector<std::wstring>& builtInCategories();
bool isBuiltInCategory(const std::wstring& name);

// Component-type list of run mode 0 (this module's types with their groups) and
// of the other run mode (the product's whole-type list), as decimal texts.
const std::vector<int>& moduleTypeList();
const std::vector<int>& productTypeList();

// Grid face layouts by name ("SGDLB").
const wchar_t* gridFace(const std::wstring& name);

}  // namespace tarvel::project::catalog
