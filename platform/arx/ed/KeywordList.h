#pragma once
// A keyword list as acedInitGet takes it, and matching a typed answer to it.
//
// The list is blank-separated: "Arc Line" or, with global names after the
// first word that begins with '_', "Arc Line _Arc Line" (local names, then the
// global name of each in the same order; when the counts differ the global
// names are dropped and each keyword is its own global name).
//
// A typed answer names a keyword (without regard to case) when it is:
//   1. the whole keyword;
//   2. its capital letters ("LT" for "LType", "X" for "eXit"), or a prefix of
//      it that reaches its last capital letter ("LTY", "EXI");
//   3. failing both, a prefix of exactly one keyword.
// An answer that fits two keywords at the same step names none. An answer
// beginning with '_' is matched against the global names.
#include <string>
#include <vector>

namespace tarvel {

class KeywordList {
 public:
  KeywordList() = default;
  explicit KeywordList(const std::wstring& keywords);

  bool empty() const { return local_.empty(); }
  size_t size() const { return local_.size(); }
  const std::wstring& local(size_t i) const { return local_[i]; }
  const std::wstring& global(size_t i) const { return global_[i]; }
  // Index of the keyword the answer names, or -1.
  int match(const std::wstring& answer) const;

 private:
  static int matchIn(const std::vector<std::wstring>& words, const std::wstring& answer);
  std::vector<std::wstring> local_, global_;
};

}  // namespace tarvel
