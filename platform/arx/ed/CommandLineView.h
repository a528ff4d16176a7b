#pragma once
// Shows the transcript as the host's command-line window shows it: a prompt
// and the answer typed after it on one line ("Specify first point: 10,20"),
// command-line text where it flows, and the host's messages, message boxes,
// dialogs and error-log lines each on lines of their own.
//
// A "\n" at the start of a prompt or of printed text begins a new line; when
// the line has just begun it adds no empty line (the answer before it already
// ended the line, as pressing Enter does).
#include <functional>
#include <string>
#include <vector>

#include "mfc/io/HostIO.h"

namespace tarvel {

class CommandLineView {
 public:
  // `write` receives UTF-8 text. `echoInput` false leaves the answers out (a
  // terminal has shown what the user typed already).
  explicit CommandLineView(std::function<void(const std::string&)> write, bool echoInput = true);
  void show(const TranscriptEntry& entry);
  // Ends a line left open (the last prompt).
  void finish();
  bool atLineStart() const { return atLineStart_; }

  // The text a whole transcript shows.
  static std::string render(const std::vector<TranscriptEntry>& entries, bool echoInput = true);

 private:
  void flow(const std::wstring& text);
  void ownLines(const std::wstring& text);
  void put(const std::wstring& text);

  std::function<void(const std::string&)> write_;
  bool echoInput_;
  bool atLineStart_ = true;
};

}  // namespace tarvel
