#pragma once
// One prompt being asked: the answer loop that every kind of user input of the
// host shares (point, number and keyword input, entity picks, selection sets,
// jig samples).
//
// The prompt is shown (a Prompt entry) when the asking begins and again on
// show(). next() takes events from the input queue until one is an answer
// candidate, echoing each as an Input entry:
//   - an exhausted queue and "*Cancel*" answer Cancel;
//   - an empty line answers Enter;
//   - a point event answers Point; a text line answers Text (a text point
//     "x,y" too: pointOf reads both);
//   - a line "'NAME" runs the transparent command NAME (when the asking allows
//     it) and the prompt is shown again;
//   - an '@' directive whose name the asking takes itself (takeDirective; a
//     jig takes "sample") answers Directive; any other directive is offered to
//     the directive handlers (a modeless dialog between two answers), reported
//     when nobody takes it, and the prompt is shown again.
#include <string>
#include <vector>

#include "arx/acadstd.h"
#include "arx/acutResbuf.h"
#include "arx/ed/KeywordList.h"
#include "mfc/io/HostIO.h"

namespace tarvel {

class PromptAsking {
 public:
  enum Got { Cancel, Enter, Text, Point, Directive };

  PromptAsking(const ACHAR* prompt, bool transparentAllowed);
  PromptAsking(const std::wstring& prompt, bool transparentAllowed)
      : PromptAsking(prompt.c_str(), transparentAllowed) {}

  // Directives of this name (lower case, without '@') are answers of this asking.
  void takeDirective(const std::wstring& name);
  // Shows the prompt again (after a complaint).
  void show() const;
  // Replaces the prompt (shown from the next show() on).
  void setPrompt(const std::wstring& prompt) { prompt_ = prompt; }
  const std::wstring& prompt() const { return prompt_; }

  Got next(InputEvent& ev);

  // The point an answer gives: a point event, or a text "x,y[,z]" (a missing z
  // is 0). False for anything else or for a coordinate that is not finite.
  static bool pointOf(Got got, const InputEvent& ev, ads_point out);
  // A point written in a directive argument ("x,y[,z]").
  static bool pointOfText(const std::wstring& text, ads_point out);
  // The host's complaint for an answer it cannot use (a Host entry).
  static void complain(const std::wstring& text);

 private:
  std::wstring prompt_;
  bool transparent_;
  std::vector<std::wstring> taken_;
};

// What acedInitGet set for the next input call. The point and text input of
// acedads.h takes it; the entity picks, selections and jigs take it through
// takePendingInitGet, so it never outlives the call it was meant for.
struct PendingInitGet {
  int flags = 0;
  KeywordList keywords;
};
PendingInitGet takePendingInitGet();
// What acedGetInput answers next (a keyword an entity pick or a jig took).
void setLastInputKeyword(const std::wstring& keyword);

}  // namespace tarvel
