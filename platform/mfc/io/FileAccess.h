#pragma once
// Whether the session may write a file or make files in a folder, asked before
// any work is done on it, so that a file the session cannot save is refused at
// open instead of at the end of the run.
//
// A file or folder is write-protected when the process may not write it
// (access(2)) or when its mode grants writing to nobody: the superuser could
// write such a file, but the user protected it and it is treated as protected
// for every user alike.
#include <string>

namespace tarvel {

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string folderOf(const std::string& path);

// True when the existing file may be written; otherwise false with `why`.
bool fileIsWritable(const std::string& path, std::wstring& why);

// True when new files (a journal, a new file renamed over the old one) can be
// made in the folder; otherwise false with `why`.
bool folderTakesNewFiles(const std::string& folder, std::wstring& why);

}  // namespace tarvel
