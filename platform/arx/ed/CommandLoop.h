#pragma once
// The host's command prompt: takes events from the input queue while no
// command runs and starts commands.
//
// At the prompt ("Command: "):
//   - a text line is a command name (with the prefixes of AcEdCommandStack.h);
//     an unknown one is reported ("Unknown command ...") and the loop goes on;
//   - an '@' directive goes to the directive handlers (mfc/io/HostIO.h); when
//     none takes it, that is reported and the loop goes on;
//   - Enter and Esc are ignored;
//   - a point is no command and is reported as an unknown one.
// The loop ends when the queue is exhausted: at once when nothing is queued
// and no refill source is set, otherwise when the source has no more.
#include <string>

namespace tarvel {

struct CommandLoopResult {
  int commands = 0;            // commands started
  int unknownCommands = 0;     // names that were no command
  int unhandledDirectives = 0; // directives nobody took
};

CommandLoopResult runCommandLoop();

// The host's own directives, taken at the command prompt and between the
// answers of a command:
//   @echo TEXT...   shows the text (a Host entry);
//   @load PATH      loads an application with the dynamic linker;
//   @unload NAME    unloads one (by path, file name or name).
// Loading and unloading are refused while a command runs (its code could be
// the one unloaded). Registering twice registers once.
void registerHostDirectives();

}  // namespace tarvel
