#pragma once
// Selection filters: the result-buffer lists a selection takes to say which
// entities may be selected, as the host reads them.
//
// Items (all of them must hold unless -4 groups say otherwise):
//   0 or RTDXF0 (5020)  entity type: the DXF name of the entity's class, a
//                       wildcard pattern ("LINE,ARC", "KWAC*", "lwPolyline");
//   8                   layer name (wildcard pattern);
//   6                   line-type name (wildcard pattern; "BYLAYER" for an
//                       entity that takes its layer's);
//   62                  colour index (256 by layer, 0 by block);
//   60                  visibility (0 visible, 1 invisible);
//   1001                an application name (pattern) the entity has extended data of.
// -4 groups: "<AND" ... "AND>", "<OR" ... "OR>", "<XOR" ... "XOR>" (exactly
// one of two), "<NOT" ... "NOT>" (one item or group). A -4 relational
// operator ("=", "!=", "/=", "<>", "<", "<=", ">", ">=", "*") before a 62 or 60
// item compares the number with it.
// Patterns are matched without regard to case; see wcMatch.
//
// A list this host cannot read (an unknown group code, an unbalanced group, a
// relational operator before a text item) is refused by parse with a reason;
// a selection given such a list selects nothing and says why.
#include <memory>
#include <string>
#include <vector>

#include "arx/acutResbuf.h"

class AcDbEntity;
class AcRxClass;

namespace tarvel::ed {

// The host's wildcard match: '*' any run, '?' any one character, '#' a digit,
// '@' a letter, '.' a character that is neither, '[...]' one of a set ('~'
// after '[' negates, '-' gives a range), '~' at the start negates the
// pattern, ',' separates alternatives, '`' takes the next character as it is.
// Letters are compared without regard to case.
bool wcMatch(const std::wstring& text, const std::wstring& pattern);

class SelectionFilter {
 public:
  SelectionFilter();
  ~SelectionFilter();
  SelectionFilter(SelectionFilter&&) noexcept;
  SelectionFilter& operator=(SelectionFilter&&) noexcept;

  // A null chain accepts everything. False with the reason for a chain that
  // cannot be read; `out` is then left accepting nothing.
  static bool parse(const resbuf* chain, SelectionFilter& out, std::wstring& error);

  bool acceptsAll() const;
  // The entity must be open for read.
  bool accepts(const AcDbEntity* entity) const;
  // False when no entity of the class can pass: the chain requires an entity
  // type (group 0, outside any -4 group) that the class's DXF name does not
  // match. True otherwise, so callers may skip opening entities of a class
  // for which this is false and still select exactly what accepts takes.
  bool mayAcceptClass(const AcRxClass* cls) const;
  // Whether the chain requires an entity type that way, so that only the
  // classes mayAcceptClass lets through can have entities that pass.
  bool requiresEntityType() const;

  struct Node;

 private:
  std::unique_ptr<Node> root_;
};

}  // namespace tarvel::ed
