/*
 * Turns a result-buffer chain into a tree of conditions and evaluates that tree against entities
 * open for read. parse builds the tree and decides which shapes it may have, and the accepting
 * methods then walk it without changing it. Text conditions go through the wildcard matcher,
 * number conditions through a stored operator. An unreadable chain leaves a root that refuses
 * every entity, while an empty chain leaves one that passes every entity.
 */
#include "arx/ed/SelectionFilter.h"

#include <cwctype>

#include "arx/db/AcDbEntity.h"

namespace tarvel::ed {

namespace {

// Pattern and text must both pass through this before they are compared, since it is what makes
// matching ignore case. towupper follows the current C locale.
wchar_t fold(wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); }

// One alternative of a pattern, from position p of `pat`, against text from position t.
bool matchHere(const std::wstring& pat, size_t p, const std::wstring& text, size_t t) {
  while (p < pat.size()) {
    wchar_t c = pat[p];
    if (c == L'*') {
      while (p < pat.size() && pat[p] == L'*') ++p;
      // A trailing run of '*' takes whatever text is left, even none.
      if (p == pat.size()) return true;
      for (size_t k = t; k <= text.size(); ++k)
        if (matchHere(pat, p, text, k)) return true;
      return false;
    }
    if (t >= text.size()) return false;
    wchar_t ch = text[t];
    switch (c) {
      case L'?':
        break;
      case L'#':
        if (!std::iswdigit(ch)) return false;
        break;
      case L'@':
        if (!std::iswalpha(ch)) return false;
        break;
      case L'.':
        if (std::iswalnum(ch)) return false;
        break;
      case L'`':
        // The character after '`' is compared literally, so "`*" matches only a '*'. A '`' that
        // ends the pattern matches nothing.
        if (p + 1 >= pat.size() || fold(pat[p + 1]) != fold(ch)) return false;
        ++p;
        break;
      case L'[': {
        size_t q = p + 1;
        bool negate = q < pat.size() && pat[q] == L'~';
        if (negate) ++q;
        bool found = false;
        // A ']' directly after '[' or '[~' belongs to the set instead of closing it: "[]A]"
        // matches ']' or 'A'.
        bool first = true;
        while (q < pat.size() && (pat[q] != L']' || first)) {
          first = false;
          // A '-' makes a range only when a character other than ']' follows it, so "[A-]" holds
          // 'A' and '-'. Both ends are folded: "[a-f]" takes 'C'.
          if (q + 2 < pat.size() && pat[q + 1] == L'-' && pat[q + 2] != L']') {
            if (fold(ch) >= fold(pat[q]) && fold(ch) <= fold(pat[q + 2])) found = true;
            q += 3;
          } else {
            if (fold(pat[q]) == fold(ch)) found = true;
            ++q;
          }
        }
        if (q >= pat.size()) {  // no closing bracket: the '[' is itself
          // p still points at the '[', so the characters after it are matched one by one as
          // ordinary pattern: "[AB" matches the text "[AB".
          if (fold(ch) != L'[') return false;
          break;
        }
        if (found == negate) return false;
        // Stops on the closing bracket; the shared ++p below steps over it.
        p = q;
        break;
      }
      default:
        if (fold(c) != fold(ch)) return false;
    }
    ++p;
    ++t;
  }
  // The whole text must be used up: "LINE" does not match "LINES".
  return t == text.size();
}

}  // namespace

bool wcMatch(const std::wstring& text, const std::wstring& pattern) {
  // Split into alternatives at commas that are not escaped.
  std::vector<std::wstring> alts(1);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'`' && i + 1 < pattern.size()) {
      // The '`' is kept along with its character because matchHere interprets the pair. "A`,B"
      // therefore stays one alternative and matches "A,B".
      alts.back().push_back(pattern[i]);
      alts.back().push_back(pattern[++i]);
    } else if (pattern[i] == L',') {
      alts.emplace_back();
    } else {
      alts.back().push_back(pattern[i]);
    }
  }
  for (const auto& alt : alts) {
    // Negation covers one alternative only. With "~A*,AB" the text "AB" fails the first
    // alternative but passes through the second. An escaped "`~" at the start does not negate.
    bool negate = !alt.empty() && alt[0] == L'~';
    bool m = matchHere(alt, negate ? 1 : 0, text, 0);
    if (m != negate) return true;
  }
  return false;
}

// One node of the condition tree: a group that owns its children, a Test leaf comparing one
// property, or Nothing, which refuses all. And is the default kind, so a fresh root without
// children accepts everything.
struct SelectionFilter::Node {
  enum Kind { And, Or, Xor, Not, Test, Nothing } kind = And;
  std::vector<std::unique_ptr<Node>> children;
  // Test.
  int code = 0;
  std::wstring pattern;
  int number = 0;
  std::wstring op = L"=";

  bool eval(const AcDbEntity* e) const {
    switch (kind) {
      case Nothing:
        return false;
      case And:
        for (const auto& c : children)
          if (!c->eval(e)) return false;
        return true;
      case Or:
        for (const auto& c : children)
          if (c->eval(e)) return true;
        return false;
      case Xor:
        // parse guarantees two children here and one under Not; the size checks keep any other
        // shape from passing or being indexed out of range.
        return children.size() == 2 && children[0]->eval(e) != children[1]->eval(e);
      case Not:
        return children.size() == 1 && !children[0]->eval(e);
      case Test:
        return test(e);
    }
    return false;
  }

  // Must handle every operator isRelational admits, as one not listed here makes the item fail for
  // all numbers.
  bool compare(int v) const {
    if (op == L"*") return true;
    if (op == L"=") return v == number;
    if (op == L"!=" || op == L"/=" || op == L"<>") return v != number;
    if (op == L"<") return v < number;
    if (op == L"<=") return v <= number;
    if (op == L">") return v > number;
    if (op == L">=") return v >= number;
    return false;
  }

  bool test(const AcDbEntity* e) const {
    switch (code) {
      case 0: {
        // isA gives the entity's own class, so a derived class is judged by its own DXF name, not
        // by its base's.
        const AcRxClass* cls = e->isA();
        return wcMatch(cls ? cls->dxfName() : L"", pattern);
      }
      case 8:
        return wcMatch(e->layer(), pattern);
      case 6:
        return wcMatch(e->linetype(), pattern);
      case 62:
        return compare(e->colorIndex());
      case 60:
        return compare(e->visibility() == AcDb::kInvisible ? 1 : 0);
      case 1001:
        // One matching application name is enough; an entity without extended data fails even the
        // pattern "*".
        for (const auto& app : e->xDataApplications())
          if (wcMatch(app, pattern)) return true;
        return false;
    }
    return false;
  }
};

// These members are defined here because unique_ptr needs the complete Node to destroy it. A
// moved-from filter has no root and must be assigned or parsed into before it is queried.
SelectionFilter::SelectionFilter() : root_(std::make_unique<Node>()) {}
SelectionFilter::~SelectionFilter() = default;
SelectionFilter::SelectionFilter(SelectionFilter&&) noexcept = default;
SelectionFilter& SelectionFilter::operator=(SelectionFilter&&) noexcept = default;

namespace {

std::wstring upper(const ACHAR* s) {
  std::wstring out;
  for (; s && *s; ++s) out.push_back(fold(*s));
  return out;
}

bool isRelational(const std::wstring& op) {
  for (const wchar_t* r : {L"=", L"!=", L"/=", L"<>", L"<", L"<=", L">", L">=", L"*"})
    if (op == r) return true;
  return false;
}

}  // namespace

bool SelectionFilter::parse(const resbuf* chain, SelectionFilter& out, std::wstring& error) {
  out.root_ = std::make_unique<Node>();
  // The stack holds non-owning pointers to the open groups, innermost last, with the root at the
  // bottom. For "<OR", 0 "LINE", 8 "W*", "OR>" the root ends up with a single Or child holding two
  // tests.
  std::vector<Node*> stack{out.root_.get()};
  std::wstring pendingOp;
  // Replacing the root frees the nodes the stack points to, so every caller must return at once.
  auto fail = [&](const std::wstring& why) {
    error = why;
    out.root_ = std::make_unique<Node>();
    out.root_->kind = Node::Nothing;
    return false;
  };
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    int code = rb->restype == RTDXF0 ? 0 : rb->restype;
    if (code == -4) {
      std::wstring op = upper(rb->resval.rstring);
      if (isRelational(op)) {
        // Held until the next 62 or 60 item takes it; anything else that follows, or the end of
        // the chain, is an error.
        pendingOp = op;
        continue;
      }
      if (!pendingOp.empty()) return fail(L"a relational operator must be followed by a number item");
      if (op == L"<AND" || op == L"<OR" || op == L"<XOR" || op == L"<NOT") {
        auto group = std::make_unique<Node>();
        group->kind = op == L"<AND" ? Node::And : op == L"<OR" ? Node::Or : op == L"<XOR" ? Node::Xor : Node::Not;
        Node* raw = group.get();
        stack.back()->children.push_back(std::move(group));
        stack.push_back(raw);
        continue;
      }
      if (op == L"AND>" || op == L"OR>" || op == L"XOR>" || op == L"NOT>") {
        Node::Kind want = op == L"AND>" ? Node::And : op == L"OR>" ? Node::Or : op == L"XOR>" ? Node::Xor : Node::Not;
        // The size check protects the root: it is an And too, so a stray "AND>" would otherwise
        // match its kind and pop it.
        if (stack.size() < 2 || stack.back()->kind != want) return fail(L"the group closed by \"" + op + L"\" was not opened");
        size_t n = stack.back()->children.size();
        if (want == Node::Not && n != 1) return fail(L"a <NOT group holds exactly one item");
        if (want == Node::Xor && n != 2) return fail(L"a <XOR group holds exactly two items");
        if ((want == Node::And || want == Node::Or) && n == 0) return fail(L"an empty \"" + op + L"\" group");
        stack.pop_back();
        continue;
      }
      return fail(L"unknown filter operator \"" + op + L"\"");
    }
    auto test = std::make_unique<Node>();
    test->kind = Node::Test;
    test->code = code;
    switch (code) {
      case 0:
      case 8:
      case 6:
      case 1001:
        // Checked before the value is read, because resval is a union and rstring is valid only
        // for a text item.
        if (acutValueKindOf(rb->restype) != AcutValueKind::kString)
          return fail(L"filter item " + std::to_wstring(code) + L" must hold a text");
        if (!pendingOp.empty()) return fail(L"a relational operator cannot compare a text item");
        // The text is copied, so the filter does not depend on the chain after parsing.
        test->pattern = rb->resval.rstring ? rb->resval.rstring : L"";
        break;
      case 62:
      case 60:
        test->number = rb->resval.rint;
        if (!pendingOp.empty()) test->op = pendingOp;
        pendingOp.clear();
        break;
      default:
        return fail(L"group code " + std::to_wstring(rb->restype) + L" is not one this host filters on");
    }
    stack.back()->children.push_back(std::move(test));
  }
  if (stack.size() != 1) return fail(L"a filter group was not closed");
  if (!pendingOp.empty()) return fail(L"a relational operator ends the filter");
  return true;
}

// Looks at the shape only: a filter with the single item 0 "*" answers false.
bool SelectionFilter::acceptsAll() const { return root_->kind == Node::And && root_->children.empty(); }

bool SelectionFilter::accepts(const AcDbEntity* entity) const { return entity && root_->eval(entity); }

bool SelectionFilter::requiresEntityType() const {
  if (root_->kind != Node::And) return false;
  // Only direct children of the root count, since these must all hold. A type inside an "<OR"
  // group may be one choice of several and proves nothing.
  for (const auto& c : root_->children)
    if (c->kind == Node::Test && c->code == 0) return true;
  return false;
}

bool SelectionFilter::mayAcceptClass(const AcRxClass* cls) const {
  if (root_->kind == Node::Nothing) return false;
  if (root_->kind != Node::And) return true;
  // Uses the same name and matcher as the type test in Node, which keeps the two answers
  // consistent. Several type items must all match; conditions of other kinds are left to accepts.
  for (const auto& c : root_->children)
    if (c->kind == Node::Test && c->code == 0 && !wcMatch(cls ? cls->dxfName() : L"", c->pattern)) return false;
  return true;
}

}  // namespace tarvel::ed
