#pragma once
// The one input queue and the one transcript of the process.
//
// Every way the module asks the user (points, numbers, keywords, picks,
// selections, jig samples, dialog events, message-box answers) takes its answer
// from inputQueue(); everything it says (prompts, command-line text, message
// boxes, dialog contents, error-log lines) goes to transcript(). They live in
// the lowest platform library because the dialog and message-box models of this
// library answer from the queue as well as the host API above it.
//
// Contract: an exhausted queue answers cancel. A consumer that finds an event it
// cannot use reports it to the transcript and drops it, so every loop ends.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

struct InputEvent {
  enum Kind {
    Text,       // a typed line: command name, number, keyword, point text, ...
    Point,      // a typed point (C++ API); text lines "x,y[,z]" are parsed by consumers
    Enter,      // an empty line
    Cancel,     // Esc ("*Cancel*" in a script)
    Directive,  // a line beginning with '@': name plus arguments
  };
  Kind kind = Text;
  std::wstring text;               // Text: the line; Directive: the name, lower case, without '@'
  std::vector<std::wstring> args;  // Directive arguments (quoted arguments may hold blanks)
  double x = 0, y = 0, z = 0;      // Point
  bool hasZ = false;               // Point: z was given
  std::wstring origin;             // "file:line" for messages, empty when pushed from C++

  static InputEvent text_(std::wstring t) { InputEvent e; e.kind = Text; e.text = std::move(t); return e; }
  static InputEvent point(double x, double y, double z = 0, bool hasZ = false) {
    InputEvent e; e.kind = Point; e.x = x; e.y = y; e.z = z; e.hasZ = hasZ; return e;
  }
  static InputEvent enter() { InputEvent e; e.kind = Enter; return e; }
  static InputEvent cancel() { InputEvent e; e.kind = Cancel; return e; }
  static InputEvent directive(std::wstring name, std::vector<std::wstring> args = {}) {
    InputEvent e; e.kind = Directive; e.text = std::move(name); e.args = std::move(args); return e;
  }
  // A readable form for the transcript ("10,20", "*Cancel*", "@click 1", ...).
  std::wstring describe() const;
};

class InputQueue {
 public:
  void push(InputEvent e);
  void pushText(const std::wstring& t) { push(InputEvent::text_(t)); }
  void pushPoint(double x, double y, double z = 0) { push(InputEvent::point(x, y, z, true)); }
  void pushEnter() { push(InputEvent::enter()); }
  void pushCancel() { push(InputEvent::cancel()); }
  void pushDirective(const std::wstring& name, std::vector<std::wstring> args = {}) {
    push(InputEvent::directive(name, std::move(args)));
  }
  // Parses script text (one answer a line) and appends the events. Malformed
  // lines are reported in `errors` ("file:line: message") and skipped.
  void pushScript(const std::wstring& text, const std::wstring& sourceName,
                  std::vector<std::wstring>* errors = nullptr);

  bool empty();                        // true when nothing is left (after asking the refill source)
  size_t size() const { return events_.size() - head_; }  // events waiting, without asking the refill source
  const InputEvent* peek();            // next event or null; asks the refill source when empty
  std::optional<InputEvent> pop();     // next event or nothing (callers treat nothing as cancel)
  void clear() {
    events_.clear();
    head_ = 0;
  }

  // A source asked for more input when the queue runs dry (the host's terminal).
  // It pushes events and returns true, or returns false when there is no more.
  void setRefill(std::function<bool()> refill) { refill_ = std::move(refill); }
  bool hasRefill() const { return static_cast<bool>(refill_); }

 private:
  bool refill();
  std::vector<InputEvent> events_;
  size_t head_ = 0;
  std::function<bool()> refill_;
};

InputQueue& inputQueue();

// Handlers for '@' directives that reach the host while no prompt and no modal
// dialog takes them: at the command prompt, or in the middle of a prompt (a
// modeless dialog answers between the answers of a command). A handler returns
// true when it took the event; the newest handler registered for the
// directive's name is asked first, then older ones, then those registered for
// every name (an empty name). Nothing takes it: the caller reports the line.
using DirectiveHandler = std::function<bool(const InputEvent&)>;
// Registers a handler and returns a token for removeDirectiveHandler (never 0).
int addDirectiveHandler(const std::wstring& name, DirectiveHandler handler);
// Removes a handler; an unknown token is ignored. Safe to call from a handler.
void removeDirectiveHandler(int token);
// Offers a directive to the handlers; true when one took it.
bool dispatchDirective(const InputEvent& e);
// Whether any handler is registered for the name (or for every name).
bool hasDirectiveHandler(const std::wstring& name);

// Parses one script line. Returns false with a message for a malformed line;
// returns true and sets `skip` for a line holding only a comment.
bool parseScriptLine(const std::wstring& line, InputEvent& out, bool& skip, std::wstring& error);

// "x,y" or "x,y,z" (blanks allowed around the numbers). Relative "@dx,dy" is not accepted.
bool parsePointText(const std::wstring& text, double& x, double& y, double& z, bool& hasZ);
// A whole-text finite decimal number ("12", "-3.5", "1e3"); hex floats,
// "inf", "nan" and decimals beyond the range of a double are no number.
bool parseNumberText(const std::wstring& text, double& value);

enum class TranscriptKind {
  Prompt,      // a prompt the module showed
  Input,       // the answer taken from the queue, echoed
  Print,       // command-line text (acutPrintf)
  MessageBox,  // a message box: text, caption and style
  Dialog,      // what a dialog showed or did
  ErrorLog,    // a line of the product's error log
  Host,        // the host's own messages (unknown command, bad script line, ...)
};

struct TranscriptEntry {
  TranscriptKind kind;
  std::wstring text;
};

class Transcript {
 public:
  void add(TranscriptKind kind, const std::wstring& text);
  const std::vector<TranscriptEntry>& entries() const { return entries_; }
  std::vector<std::wstring> textsOf(TranscriptKind kind) const;
  bool contains(const std::wstring& part) const;          // in any entry
  size_t count(const std::wstring& part) const;           // entries containing `part`
  std::wstring text() const;                              // every entry, in order, as printed
  void clear() { entries_.clear(); }
  // Called for every new entry (the host prints as it goes).
  void setSink(std::function<void(const TranscriptEntry&)> sink) { sink_ = std::move(sink); }

 private:
  std::vector<TranscriptEntry> entries_;
  std::function<void(const TranscriptEntry&)> sink_;
};

Transcript& transcript();

// UTF-8 <-> wide conversions used by the host and the stand-ins.
std::string toUtf8(const std::wstring& w);
std::wstring fromUtf8(const std::string& s);

}  // namespace tarvel
