// tarvel: the headless command-line CAD host.
//
//   tarvel [--project FILE] [--drawing FILE] [--module PATH | --no-module] [SCRIPT...]
//
// Sets up the session (working drawing, project database, host commands and
// directives), loads the module through the dynamic linker, runs each script
// through the input queue (or, with no script, reads the terminal line by
// line), and unloads the module at the end. Everything the session says is
// printed as the command line shows it.
//
// With --drawing FILE the session works on that DXF drawing: it is opened
// when the file exists (a new drawing otherwise) and saved there at the end of
// the run and whenever a command's guard rescues the current drawing
// (CGUtilDb::SaveCurDb). A file that cannot be opened, or could not be saved
// (write-protected, in a folder that takes no new file), is left as it is
// and the session runs nothing.
//
// Exit codes: 0 a clean run; 1 a script file could not be read or held
// malformed lines; 2 a bad command line (or an option this build refuses);
// 3 the module failed to load; 4 the project database could not be opened;
// 5 the drawing file could not be opened or saved; 70 the session ended by an
// unexpected error. A failure at the start (2 to 5) stops the session; a
// failed save at the end wins over 1.
#include <unistd.h>

#include <cstdio>
#include <cwctype>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arx/ap/AcApDocManager.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/dxf/DxfFile.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/CommandLineView.h"
#include "arx/ed/CommandLoop.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "base/arxbase/GUtilDb.h"
#include "kernel/transport/PropertyView.h"
#include "siblings/ModelCommands.h"
#include "siblings/TarvelQueries.h"
#include "mfc/io/HostIO.h"
#include "project/ProjectDatabase.h"

namespace {

enum ExitCode { kExitOk = 0, kExitScript = 1, kExitUsage = 2, kExitModule = 3, kExitProject = 4, kExitDrawing = 5 };

struct Options {
  std::wstring project;
  std::wstring drawing;
  bool drawingGiven = false;
  std::wstring module;
  bool moduleGiven = false;
  bool noModule = false;
  std::vector<std::wstring> scripts;
};

const char* kUsage =
    "usage: tarvel [--project FILE] [--drawing FILE] [--module PATH | --no-module] [SCRIPT...]\n"
    "  --project FILE  open (or create and seed) the project database FILE;\n"
    "                  without it the project lives in memory\n"
    "  --drawing FILE  open the DXF drawing FILE (a new drawing when it does not exist)\n"
    "                  and save it there at the end\n"
    "  --module PATH   load this module instead of the one built with the host\n"
    "  --no-module     load no module\n"
    "  SCRIPT...       run these scripts in order; without any, read commands from the terminal\n";

void hostSays(const std::wstring& text) { tarvel::transcript().add(tarvel::TranscriptKind::Host, text); }

// Returns false (with a message on stderr) for a bad command line.
bool parseArgs(int argc, char** argv, Options& o, bool& help) {
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::wstring& out) {
      if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
        std::cerr << "tarvel: " << a << " needs a file name\n" << kUsage;
        return false;
      }
      out = tarvel::fromUtf8(argv[++i]);
      return true;
    };
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--project") {
      if (!value(o.project)) return false;
    } else if (a == "--drawing") {
      if (!value(o.drawing)) return false;
      o.drawingGiven = true;
    } else if (a == "--module") {
      if (!value(o.module)) return false;
      o.moduleGiven = true;
    } else if (a == "--no-module") {
      o.noModule = true;
    } else if (a == "--") {
      for (++i; i < argc; ++i) o.scripts.push_back(tarvel::fromUtf8(argv[i]));
    } else if (a.size() > 1 && a[0] == '-') {
      std::cerr << "tarvel: unknown option " << a << "\n" << kUsage;
      return false;
    } else {
      o.scripts.push_back(tarvel::fromUtf8(a));
    }
  }
  if (o.noModule && o.moduleGiven) {
    std::cerr << "tarvel: --module and --no-module exclude each other\n" << kUsage;
    return false;
  }
  return true;
}

// Drawings are DXF text: a name with another extension (a .dwg) is refused
// rather than written over with text its own programs cannot read.
bool isDxfPath(const std::wstring& path) {
  if (path.size() < 4) return false;
  std::wstring ext = path.substr(path.size() - 4);
  for (auto& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  return ext == L".dxf";
}

bool readFile(const std::wstring& path, std::wstring& text) {
  std::ifstream in(tarvel::toUtf8(path), std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  text = tarvel::fromUtf8(ss.str());
  if (!text.empty() && text[0] == 0xFEFF) text.erase(0, 1);  // a byte-order mark
  return true;
}

// Runs one script file; false when it could not be read or held malformed lines.
bool runScript(const std::wstring& path) {
  std::wstring text;
  if (!readFile(path, text)) {
    hostSays(L"Cannot open script file \"" + path + L"\".");
    return false;
  }
  std::vector<std::wstring> errors;
  tarvel::inputQueue().pushScript(text, path, &errors);
  for (auto& e : errors) hostSays(L"Script error: " + e + L"; the line is skipped.");
  tarvel::runCommandLoop();
  return errors.empty();
}

// Reads the terminal line by line through the queue's refill hook.
void runTerminal() {
  int lineNo = 0;
  tarvel::inputQueue().setRefill([&lineNo]() {
    std::cout.flush();
    std::string line;
    if (!std::getline(std::cin, line)) return false;
    ++lineNo;
    tarvel::InputEvent e;
    bool skip = false;
    std::wstring error;
    if (!tarvel::parseScriptLine(tarvel::fromUtf8(line), e, skip, error)) {
      hostSays(L"Input error: " + error + L"; the line is ignored.");
      return true;  // nothing pushed; the queue asks again
    }
    if (skip) return true;
    e.origin = L"terminal:" + std::to_wstring(lineNo);
    tarvel::inputQueue().push(std::move(e));
    return true;
  });
  tarvel::runCommandLoop();
  tarvel::inputQueue().setRefill(nullptr);
}

// Project database: opened from --project (a new file is created and seeded)
// or made in memory, with the host's project commands.
bool openProject(const Options& o, std::wstring& error) {
  bool ok = o.project.empty() ? CProjectDatabase::OpenInMemory(error) : CProjectDatabase::OpenFile(o.project, error);
  if (ok) RegisterProjectHostCommands();
  return ok;
}
void closeProject() {
  UnregisterProjectHostCommands();
  CProjectDatabase::Close();
}

// Opens the drawing file, or checks that a new one can be made there. Either
// way the session must be able to save it at the end: a folder that takes no
// new file or a write-protected drawing is refused before any work is done.
bool openDrawing(const tarvel::dxf::DxfDrawingFile& file, std::unique_ptr<AcDbDatabase>& db) {
  std::wstring message;
  if (!file.canSave(message)) {
    hostSays(message);
    return false;
  }
  if (!file.exists()) return true;
  db = file.open(message);
  if (!db) hostSays(message);
  return db != nullptr;
}

int runSession(const Options& o) {
  bool fromTerminal = o.scripts.empty();
  bool interactive = fromTerminal && isatty(0);
  // Reading the terminal, a prompt must be out before the line is read;
  // scripts are written in large blocks.
  tarvel::CommandLineView view(
      [fromTerminal](const std::string& s) {
        std::cout << s;
        if (fromTerminal && !s.empty() && s.back() != '\n') std::cout.flush();
      },
      !interactive);
  tarvel::transcript().setSink([&view](const tarvel::TranscriptEntry& e) { view.show(e); });

  // The working drawing of the session's one document: the drawing file's, or a new one.
  int code = kExitOk;
  std::unique_ptr<tarvel::dxf::DxfDrawingFile> drawing;
  std::unique_ptr<AcDbDatabase> db;
  if (o.drawingGiven) {
    drawing = std::make_unique<tarvel::dxf::DxfDrawingFile>(o.drawing);
    if (!openDrawing(*drawing, db)) {
      drawing.reset();  // nothing is saved over a file that did not open
      code = kExitDrawing;
    }
  }
  if (!db) db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acDocManager->curDocument()->setDatabase(db.get());
  if (drawing) {
    acDocManager->curDocument()->setFileName(drawing->path());
    tarvel::dxf::DxfDrawingFile* file = drawing.get();
    CGUtilDb::SetSaver([file](CString& message) {
      std::wstring said;
      bool saved = file->save(acdbHostApplicationServices()->workingDatabase(), said);
      message = CString(said.c_str());
      return saved;
    });
  }

  std::wstring error;
  if (code == kExitOk && !openProject(o, error)) {
    hostSays(o.project.empty() ? L"Cannot make the project database: " + error
                               : L"Cannot open the project database \"" + o.project + L"\": " + error);
    code = kExitProject;
  }
  tarvel::registerHostDirectives();
  RegisterModelHostCommands();
  RegisterSiblingQueryCommands();
  RegisterKernelHostCommands();

  std::wstring module = o.module;
#ifdef TARVEL_MODULE_PATH
  if (!o.moduleGiven) module = tarvel::fromUtf8(TARVEL_MODULE_PATH);
#endif
  if (code == kExitOk && !o.noModule && !module.empty() &&
      !acrxDynamicLinker->loadModule(module.c_str(), true))
    code = kExitModule;

  bool ran = code == kExitOk;
  if (ran) {
    if (o.scripts.empty()) {
      runTerminal();
    } else {
      for (auto& s : o.scripts)
        if (!runScript(s)) code = kExitScript;
    }
  }

  // Saved while the module is still loaded: its entities write themselves.
  // A session that ran nothing changed nothing, and leaves the file alone.
  if (drawing && ran) {
    std::wstring said;
    // A failed save wins over a script's malformed lines: losing the work is
    // what the caller must hear about.
    if (!drawing->save(acdbHostApplicationServices()->workingDatabase(), said)) code = kExitDrawing;
    hostSays(said);
  }
  acrxDynamicLinker->unloadAllModules(true);
  UnregisterKernelHostCommands();
  UnregisterSiblingQueryCommands();
  UnregisterModelHostCommands();
  closeProject();
  CGUtilDb::SetSaver(nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  acDocManager->curDocument()->setDatabase(nullptr);
  db.reset();
  view.finish();
  tarvel::transcript().setSink(nullptr);
  std::cout.flush();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Options options;
  bool help = false;
  if (!parseArgs(argc, argv, options, help)) return kExitUsage;
  if (help) {
    std::cout << kUsage;
    return kExitOk;
  }
  if (options.drawingGiven && !isDxfPath(options.drawing)) {
    std::cerr << "tarvel: --drawing " << tarvel::toUtf8(options.drawing)
              << ": only DXF files (.dxf) can be opened; other drawing files are not supported by this build\n";
    return kExitUsage;
  }
  try {
    return runSession(options);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "tarvel: the session ended by an unexpected error: " << e.what() << "\n";
  } catch (...) {
    std::cout.flush();
    std::cerr << "tarvel: the session ended by an unexpected error\n";
  }
  return 70;
}
