#pragma once
// What a control offers to the directive dispatcher: user actions and a
// description of its state for the transcript.
//
// The standard controls implement it in their models (detail/Models.h); a
// control class written on top of CWnd (the product's grids) implements it in
// the class itself, and the dispatcher asks the attached object first.
#include <string>
#include <vector>

#include "mfc/dialogs/Wnd.h"

namespace tarvel::ui {

// One user action of a directive: its verb ("click", "choose", "text",
// "dblclick", "endlabel", "caret", "check", "expand", "cell") and the arguments
// after the control.
struct UserAction {
  std::wstring verb;
  std::vector<std::wstring> args;
};

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  // Performs the action as the user would (state change and notifications).
  // Answers false with a reason, changing nothing, when the control cannot take it.
  virtual bool performUserAction(Window& w, const UserAction& action, std::wstring& error) = 0;
  // Appends the control's state after its header line: one line per row or
  // node, each starting with `indent`. The header (kind and text) comes from
  // describeHeader.
  virtual void describeState(const Window& w, std::wstring& out, const std::wstring& indent) const {}
  // The control's kind and short state for its header line, e.g.
  // `edit "12"` or `combo "2100" [1200 | 2100*]`.
  virtual std::wstring describeHeader(const Window& w) const = 0;
};

// The state of a standard control, owned by its window record.
class ControlModel : public ScriptTarget {
 public:
  explicit ControlModel(Window* w) : window_(w) {}
  Window* window() const { return window_; }

 protected:
  Window* window_;
};

// Helpers for targets: quoting for the transcript and number parsing.
std::wstring quoted(const std::wstring& s);
bool parseIntArg(const std::wstring& s, int& value);

}  // namespace tarvel::ui
