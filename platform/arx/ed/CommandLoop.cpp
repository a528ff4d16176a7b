#include "arx/ed/CommandLoop.h"

#include <cwctype>

#include "arx/ed/AcEdCommandStack.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "mfc/io/HostIO.h"

namespace tarvel {

namespace {
void hostSays(const std::wstring& text) { transcript().add(TranscriptKind::Host, text); }

std::wstring trim(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(s[b])) ++b;
  while (e > b && std::iswspace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::wstring where(const InputEvent& e) { return e.origin.empty() ? L"" : L" (" + e.origin + L")"; }
}  // namespace

CommandLoopResult runCommandLoop() {
  CommandLoopResult result;
  InputQueue& q = inputQueue();
  for (;;) {
    // With nothing queued and nowhere to ask, the prompt is not shown again.
    if (q.size() == 0 && !q.hasRefill()) break;
    transcript().add(TranscriptKind::Prompt, L"\nCommand: ");
    std::optional<InputEvent> e = q.pop();
    if (!e) break;
    transcript().add(TranscriptKind::Input, e->describe());
    switch (e->kind) {
      case InputEvent::Enter:
      case InputEvent::Cancel:
        break;
      case InputEvent::Directive:
        if (!dispatchDirective(*e)) {
          ++result.unhandledDirectives;
          hostSays(L"Nothing takes the directive " + e->describe() + L" at the command prompt" + where(*e) +
                   L"; it was ignored.");
        }
        break;
      case InputEvent::Point:
      case InputEvent::Text: {
        std::wstring name = trim(e->describe());
        if (name.empty()) break;
        CommandRun run = executeCommand(name);
        if (run == CommandRun::Unknown) ++result.unknownCommands;
        else ++result.commands;
        break;
      }
    }
  }
  return result;
}

namespace {
bool refuseWhileCommand(const InputEvent& e) {
  if (!isCommandActive()) return false;
  hostSays(L"@" + e.text + L": applications cannot be loaded or unloaded while a command runs.");
  return true;
}

bool oneArgument(const InputEvent& e, const wchar_t* usage) {
  if (e.args.size() == 1 && !e.args[0].empty()) return true;
  hostSays(std::wstring(L"Usage: ") + usage + where(e));
  return false;
}
}  // namespace

void registerHostDirectives() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  addDirectiveHandler(L"echo", [](const InputEvent& e) {
    std::wstring text;
    for (size_t i = 0; i < e.args.size(); ++i) text += (i ? L" " : L"") + e.args[i];
    hostSays(text);
    return true;
  });
  addDirectiveHandler(L"load", [](const InputEvent& e) {
    if (refuseWhileCommand(e) || !oneArgument(e, L"@load PATH")) return true;
    acrxDynamicLinker->loadModule(e.args[0].c_str(), true);
    return true;
  });
  addDirectiveHandler(L"unload", [](const InputEvent& e) {
    if (refuseWhileCommand(e) || !oneArgument(e, L"@unload NAME")) return true;
    acrxDynamicLinker->unloadModule(e.args[0].c_str(), true);
    return true;
  });
}

}  // namespace tarvel
