#include "arx/ed/CommandLineView.h"

namespace tarvel {

CommandLineView::CommandLineView(std::function<void(const std::string&)> write, bool echoInput)
    : write_(std::move(write)), echoInput_(echoInput) {}

void CommandLineView::put(const std::wstring& text) {
  if (text.empty()) return;
  write_(toUtf8(text));
  atLineStart_ = text.back() == L'\n';
}

void CommandLineView::flow(const std::wstring& text) {
  if (!text.empty() && text[0] == L'\n' && atLineStart_) {
    put(text.substr(1));
    return;
  }
  put(text);
}

void CommandLineView::ownLines(const std::wstring& text) {
  std::wstring t = text;
  while (!t.empty() && t[0] == L'\n') t.erase(0, 1);
  while (!t.empty() && t.back() == L'\n') t.pop_back();
  if (!atLineStart_) put(L"\n");
  put(t + L"\n");
}

void CommandLineView::show(const TranscriptEntry& entry) {
  switch (entry.kind) {
    case TranscriptKind::Prompt:
    case TranscriptKind::Print:
      flow(entry.text);
      break;
    case TranscriptKind::Input:
      // The answer ends the prompt's line, as Enter does; on a terminal the
      // user's own Enter has ended it already.
      if (!echoInput_) {
        atLineStart_ = true;
        break;
      }
      put(entry.text + L"\n");
      break;
    case TranscriptKind::MessageBox:
    case TranscriptKind::Dialog:
    case TranscriptKind::ErrorLog:
    case TranscriptKind::Host:
      ownLines(entry.text);
      break;
  }
}

void CommandLineView::finish() {
  if (!atLineStart_) put(L"\n");
}

std::string CommandLineView::render(const std::vector<TranscriptEntry>& entries, bool echoInput) {
  std::string out;
  CommandLineView view([&out](const std::string& s) { out += s; }, echoInput);
  for (auto& e : entries) view.show(e);
  view.finish();
  return out;
}

}  // namespace tarvel
