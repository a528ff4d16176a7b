/*
 * Holds the system tables as function-local statics, each built on its first call and constant
 * afterwards, so references and pointers into them stay valid while the program runs. findComType
 * searches both type tables, and the name look-ups build on it. The two type lists are derived
 * from the groups and types, so a new type in an existing group reaches them without further
 * edits. Its rules and whole-type category are kept separately and need their own entries.
 */
#include "project/detail/Catalog.h"

#include <algorithm>
#include <map>

namespace tarvel::project::catalog {

namespace {

// Attribute rows shared by several types.
AttrDef diBG(const wchar_t* v) { return {L"dibg", L"底标高(mm)", v, true}; }
AttrDef dingBG(const wchar_t* v) { return {L"dbg", L"顶标高(mm)", v, true}; }
// This name does not tell bottom from top: types 804 and 808 use it as a top elevation, 805 as a
// bottom one. The flag in the type's row decides.
AttrDef jdBG(const wchar_t* v) { return {L"jdbg", L"标高(mm)", v, true}; }
// Not for every width: type 809 stores its width as "kd", so its row spells the attribute out. The
// name is the database key, so the two are not interchangeable.
AttrDef width(const wchar_t* v) { return {L"Width", L"宽度(mm)", v, true}; }
AttrDef thickness(const wchar_t* v) { return {L"hd", L"厚度(mm)", v, true}; }
AttrDef height(const wchar_t* v) { return {L"gd", L"高度(mm)", v, true}; }

// Rows are filled by position, so they must follow the field order of ComTypeDef. The elevation
// attribute is named twice, once as bgParm and once in the attribute list. Both must agree,
// because the first selects the stored value and the second supplies its default and display name.
std::vector<ComTypeDef> buildTypes() {
  const wchar_t* lx = L"KW_零星";
  return {
      {801, 800, L"阳台", L"YT1", lx, 3, L"dibg", kBottom,
       {{L"JM", L"截面", L"0,0;1500,0;1500,1200;0,1200", false},
        {L"JMBian", L"截面边属性", L"1|2|2|2", false},
        {L"lbhd", L"栏板厚度(mm)", L"100", true},
        diBG(L"0")}},
      {802, 800, L"雨篷", L"YP1", lx, 3, L"dibg", kBottom,
       {{L"JM", L"截面", L"0,0;2000,0;2000,1000;0,1000", false},
        {L"JMBian", L"截面边属性", L"1|0|0|0", false},
        {L"lbhd", L"栏板厚度(mm)", L"80", true},
        diBG(L"2700")}},
      {803, 800, L"栏杆", L"LG1", lx, 3, L"dibg", kBottom, {height(L"1100"), diBG(L"0")}},
      {804, 800, L"散水", L"SS1", lx, 3, L"jdbg", kTop, {width(L"800"), thickness(L"60"), jdBG(L"-450")}},
      {805, 800, L"挑檐", L"TY1", lx, 3, L"jdbg", kBottom, {width(L"600"), thickness(L"100"), jdBG(L"2900")}},
      {806, 800, L"台阶", L"TAIJ1", lx, 3, L"dibg", kBottom,
       {width(L"2400"), {L"ts", L"踏步数", L"3", true}, {L"tbkd", L"踏步宽度(mm)", L"300", true},
        {L"tbgd", L"踏步高度(mm)", L"150", true}, diBG(L"-450")}},
      {807, 800, L"坡道", L"PD1", lx, 3, L"dibg", kBottom,
       {width(L"3000"), {L"cd", L"长度(mm)", L"4000", true}, diBG(L"-450")}},
      {808, 800, L"排水沟", L"PSG1", lx, 3, L"jdbg", kTop,
       {width(L"300"), {L"sd", L"深度(mm)", L"300", true}, jdBG(L"-450")}},
      {809, 800, L"后浇带", L"HJD1", lx, 3, L"dbg", kTop, {{L"kd", L"宽度(mm)", L"800", true}, dingBG(L"0")}},
      {810, 800, L"天井", L"TJ", L"KW_天井", 5, L"dibg", kBottom, {diBG(L"0")}},
      {811, 800, L"外墙节点", L"WQJD1", lx, 3, L"dbg", kTop, {width(L"200"), thickness(L"100"), dingBG(L"3000")}},
      {812, 800, L"建筑面积", L"JZMJ1", L"KW_建筑面积", 4, L"dibg", kBottom, {diBG(L"0")}},
      {813, 800, L"压顶", L"YD1", lx, 3, L"dbg", kTop, {width(L"300"), thickness(L"100"), dingBG(L"3000")}},
      {814, 800, L"栏板", L"LB1", lx, 3, L"dibg", kBottom, {thickness(L"100"), height(L"900"), diBG(L"0")}},
      {815, 800, L"阳台雨篷装饰", L"YTYPZS1", lx, 3, L"dbg", kTop, {thickness(L"120"), dingBG(L"3000")}},
      {816, 800, L"自由台阶", L"ZYTAIJ1", lx, 3, L"dibg", kBottom,
       {{L"ts", L"踏步数", L"3", true}, {L"tbgd", L"踏步高度(mm)", L"150", true}, diBG(L"-450")}},
      {817, 800, L"自由坡道", L"ZYPD1", lx, 3, L"dibg", kBottom, {diBG(L"-450")}},
      {818, 800, L"施工段", L"SGD1", L"KW_施工段", 6, L"dibg", kBottom,
       {{L"SGDLB", L"施工段类别", L"一次结构", true}, diBG(L"0")}},
      {901, 900, L"点构件", L"DGJ1", lx, 3, L"dibg", kBottom, {height(L"500"), diBG(L"0")}},
      {902, 900, L"线构件", L"XGJ1", lx, 3, L"dibg", kBottom, {width(L"200"), height(L"300"), diBG(L"0")}},
      {903, 900, L"面构件", L"MGJ1", lx, 3, L"dibg", kBottom, {thickness(L"100"), diBG(L"0")}},
      {904, 900, L"体构件", L"TGJ1", lx, 3, L"dibg", kBottom,
       {width(L"500"), {L"cd", L"长度(mm)", L"500", true}, height(L"500"), diBG(L"0")}},
      {510, 500, L"井坑", L"JK1", lx, 3, L"dibg", kBottom,
       {{L"KS", L"井坑截面", L"1500*1500", true}, {L"sd", L"深度(mm)", L"1000", true}, diBG(L"-2000")}},
  };
}

}  // namespace

const std::vector<ComTypeDef>& comTypes() {
  static const std::vector<ComTypeDef> types = buildTypes();
  return types;
}

// Kept apart from comTypes() so that 401 can be looked up without entering moduleTypeList() or
// productTypeList(), which are built from the other table.
const std::vector<ComTypeDef>& otherModuleTypes() {
  static const std::vector<ComTypeDef> types = {
      {401, 400, L"板", L"B1", L"KW_板", 3, L"dbg", kTop, {thickness(L"120"), dingBG(L"3000")}},
  };
  return types;
}

// The result points into one of the static tables, so callers may keep it but must not free it.
// Null means an unknown number and has to be tested, as GetBg does.
const ComTypeDef* findComType(int type) {
  for (const auto& t : comTypes())
    if (t.type == type) return &t;
  for (const auto& t : otherModuleTypes())
    if (t.type == type) return &t;
  return nullptr;
}

const std::vector<GroupDef>& groups() {
  static const std::vector<GroupDef> g = {{800, L"零星构件"}, {900, L"自定义构件"}, {500, L"基础"}};
  return g;
}

// Tries component types, then groups, then the extra names: 801 is found in the first step, 900 in
// the second, 302 in the third. 400 gives an empty text, because the group of type 401 is not in
// groups().
std::wstring typeName(int type) {
  if (const ComTypeDef* t = findComType(type)) return t->name;
  for (const auto& g : groups())
    if (g.group == type) return g.name;
  // Types of the product's other modules that its whole-type list names.
  static const std::map<int, std::wstring> others = {
      {300, L"墙"},     {302, L"砼外墙"}, {303, L"砼内墙"}, {304, L"砖外墙"}, {305, L"砖内墙"},
      {308, L"电梯井墙"}, {313, L"砼墙"},   {314, L"砖墙"},
  };
  // find() leaves the map alone; operator[] would insert an entry and does not compile on a const
  // map.
  auto it = others.find(type);
  return it == others.end() ? std::wstring() : it->second;
}

// Display names belong to a type, not to the attribute name alone: "jdbg" has one for type 804,
// while "dibg" gives an empty text there because 804 does not define it.
std::wstring attrDisplayName(int type, const std::wstring& name) {
  if (const ComTypeDef* t = findComType(type))
    for (const auto& a : t->attrs)
      if (name == a.name) return a.disName;
  return std::wstring();
}

// An id is the type number times 100 plus a running number, so 80402 is the second rule of type
// 804. Rows must stay in ascending order, since LoadXML copies them as they stand and callers are
// promised that order. Type 818 has no rule.
const std::vector<RuleDef>& systemRules() {
  static const std::vector<RuleDef> rules = {
      {51001, L"井坑土方体积", L"土方工程"},   {51002, L"井坑垫层体积", L"一次结构"},
      {80101, L"阳台面积", L"二次结构"},       {80102, L"阳台栏板长度", L"二次结构"},
      {80201, L"雨篷面积", L"二次结构"},       {80301, L"栏杆长度", L"装饰工程"},
      {80401, L"散水面积", L"二次结构"},       {80402, L"散水垫层体积", L"二次结构"},
      {80501, L"挑檐体积", L"二次结构"},       {80502, L"挑檐模板面积", L"二次结构"},
      {80601, L"台阶面积", L"二次结构"},       {80602, L"台阶体积", L"二次结构"},
      {80701, L"坡道面积", L"二次结构"},       {80801, L"排水沟长度", L"二次结构"},
      {80901, L"后浇带体积", L"一次结构"},     {80902, L"后浇带模板面积", L"一次结构"},
      {81001, L"天井面积", L"其它类别"},       {81101, L"外墙节点长度", L"装饰工程"},
      {81201, L"建筑面积", L"其它类别"},       {81301, L"压顶体积", L"二次结构"},
      {81401, L"栏板体积", L"二次结构"},       {81501, L"装饰面积", L"装饰工程"},
      {81601, L"台阶面积", L"二次结构"},       {81701, L"坡道面积", L"二次结构"},
      {90101, L"数量", L"其它类别"},           {90201, L"长度", L"其它类别"},
      {90301, L"面积", L"其它类别"},           {90401, L"体积", L"其它类别"},
  };
  return rules;
}

// Gives the same category as the default of the type's system rules, with one exception: item
// 51002 starts in a different category from its whole type 510. The last line also catches numbers
// not tested above, such as 401 or 818, so the result is never null.
const wchar_t* wholeTypeCategory(int type) {
  if (type == 510) return L"土方工程";
  if (type == 809) return L"一次结构";
  if (type == 803 || type == 811 || type == 815) return L"装饰工程";
  // Integer division covers the whole 900 group: 904 / 100 is 9.
  if (type / 100 == 9 || type == 810 || type == 812) return L"其它类别";
  return L"二次结构";
}

const std::vector<std::wstring>& builtInCategories() {
  static const std::vector<std::wstring> c = {L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"};
  return c;
}

// Compares the exact text; a name with an extra space is not built-in.
bool isBuiltInCategory(const std::wstring& name) {
  const auto& c = builtInCategories();
  return std::find(c.begin(), c.end(), name) != c.end();
}

const std::vector<int>& moduleTypeList() {
  static const std::vector<int> list = [] {
    std::vector<int> v;
    // Each group number comes directly before its types, and the order of groups() decides the
    // sequence: 800, 801 to 818, 900, 901 to 904, 500, 510. That makes 26 entries.
    for (const auto& g : groups()) {
      v.push_back(g.group);
      for (const auto& t : comTypes())
        if (t.group == g.group) v.push_back(t.type);
    }
    return v;
  }();
  return list;
}

const std::vector<int>& productTypeList() {
  static const std::vector<int> list = [] {
    // These three go ahead of the module's list, giving 29 entries. They have no row in the type
    // tables, so their names come from the extra map in typeName().
    std::vector<int> v = {300, 313, 314};
    for (int t : moduleTypeList()) v.push_back(t);
    return v;
  }();
  return list;
}

const wchar_t* gridFace(const std::wstring& name) {
  // Column 0 is the tree column with the type or item name; column 1 holds the
  // category, edited through a choice list whose entries are the text of
  // "listdataname" (names) and "listdatavalue" (values), each entry ended by ";".
  static const wchar_t* const sgdlb =
      L"<GridFace name=\"SGDLB\" fixedRows=\"1\" fixedCols=\"0\">\n"
      L"  <Column index=\"0\" field=\"parmname\" title=\"构件类型/计算项目\" width=\"260\" kind=\"tree\" readonly=\"1\"/>\n"
      L"  <Column index=\"1\" field=\"sgdlb\" title=\"施工段类别\" width=\"160\" kind=\"combo\" "
      L"listfield=\"listdataname\" valuefield=\"listdatavalue\" readonly=\"0\"/>\n"
      L"</GridFace>\n";
  // The literal lives as long as the program, so the caller only copies it. The null for other
  // names is what GetGridFace turns into FALSE.
  if (name == L"SGDLB") return sgdlb;
  return nullptr;
}

}  // namespace tarvel::project::catalog
