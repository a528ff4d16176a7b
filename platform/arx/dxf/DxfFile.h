#pragma once
// Drawing files on disk: a drawing database saved as DXF and opened again.
//
// saveDxfFile writes atomically: the whole drawing is first made as text in
// memory (a drawing that cannot be written fails before the disk is touched),
// then written to a new file beside the target (same folder, a hidden
// ".NAME.XXXXXX" name), flushed to the disk, and renamed over the target.
// A failure at any step (a full disk, a file-size limit, a folder that is not
// writable) removes the new file and leaves the old one as it was; a crash
// leaves at most a stray temporary file, never a half-written drawing under
// the target's name; removeSaveLeftovers takes such strays away again. A target that is a symbolic link is written through it
// (the link stays). A new file gets the usual permissions of the process
// (0666 less the umask); a replaced one keeps its own.
//
// openDxfFile reads the whole file and builds a new database from it
// (DxfReader.h); it never changes the file. Messages name the line of the
// file where reading stopped.
#include <memory>
#include <string>
#include <utility>

class AcDbDatabase;

namespace tarvel::dxf {

// False with `error` when the drawing could not be saved; the file is then as it was.
bool saveDxfFile(AcDbDatabase* db, const std::wstring& path, std::wstring& error);

// The drawing of a file, or null with `error`.
std::unique_ptr<AcDbDatabase> openDxfFile(const std::wstring& path, std::wstring& error);

// Writes bytes to a file through a new file and a rename (as saveDxfFile does).
bool replaceFileAtomically(const std::wstring& path, const std::string& bytes, std::wstring& error);

// Removes the new files that saves of `path` left behind when they were killed
// before their rename: regular files named ".NAME.XXXXXX" beside the file
// (through a symbolic link, beside its target). Nothing else is touched.
// Answers how many were removed.
int removeSaveLeftovers(const std::wstring& path);

// The drawing file of a session: what the host opens at the start and saves at
// the end and whenever the current drawing is to be rescued. Its messages are
// the ones the command line shows.
class DxfDrawingFile {
 public:
  explicit DxfDrawingFile(std::wstring path) : path_(std::move(path)) {}
  const std::wstring& path() const { return path_; }
  bool exists() const;
  // Whether the session will be able to save here: the folder takes the
  // save's new file, and an existing file is not write-protected. False with
  // the message the command line shows; nothing is changed either way.
  bool canSave(std::wstring& message) const;
  // The file's drawing, or null with the message `Cannot open the drawing "P": ...`.
  // Leftovers of killed saves of it are removed first.
  std::unique_ptr<AcDbDatabase> open(std::wstring& message) const;
  // Saves the drawing; `message` says what happened either way. Leftovers of
  // earlier killed saves are removed first; a file that has become
  // write-protected is not replaced.
  bool save(AcDbDatabase* db, std::wstring& message) const;

 private:
  std::wstring path_;
};

}  // namespace tarvel::dxf
