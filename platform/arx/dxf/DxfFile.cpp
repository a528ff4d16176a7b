/*
 * Saves a drawing database to disk and loads it back. A save turns the drawing into text, writes
 * that to a temporary file in the target's folder and renames it over the target, so the old
 * content stays in place until the new is complete. Opening reads the whole file into memory
 * before parsing it. DxfDrawingFile wraps both for one path, clears leftover temporaries first and
 * turns errors into messages for the user.
 */
#include "arx/dxf/DxfFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/dxf/DxfReader.h"
#include "arx/dxf/DxfWriter.h"
#include "mfc/io/FileAccess.h"
#include "mfc/io/HostIO.h"

namespace tarvel::dxf {

namespace {

std::wstring systemError(int err) { return tarvel::fromUtf8(std::strerror(err)); }

// The file a path names: through a symbolic link when it is one.
std::string resolved(const std::string& path) {
  // A rename onto a link would replace the link and not the file behind it, so the real path is
  // looked up first. lstat is needed here because stat would follow the link and hide it.
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf)) return buf;
  }
  return path;
}

bool writeAll(int fd, const std::string& bytes, int& err) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped. EINTR
    // means a signal came before any byte was written, and the same bytes are tried again.
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The folder and the name of the file a path names (through a link).
bool splitTarget(const std::wstring& widePath, std::string& path, std::string& dir, std::string& base) {
  path = resolved(tarvel::toUtf8(widePath));
  size_t slash = path.find_last_of('/');
  dir = tarvel::folderOf(path);
  base = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path ending in a slash leaves an empty base, and callers take false to mean that no file is
  // named.
  return !base.empty();
}

// A name mkstemp made for a new file of `base`: "." base "." and six letters or digits.
bool isSaveTemporaryOf(const std::string& name, const std::string& base) {
  // For the base "a.dxf" the prefix ".a.dxf." has 5 + 2 = 7 characters, so a match such as
  // ".a.dxf.Ab12Cd" has 13. The length is tested first, which keeps the indexing below in range.
  const size_t prefix = base.size() + 2;
  if (name.size() != prefix + 6 || name[0] != '.' || name.compare(1, base.size(), base) != 0 || name[prefix - 1] != '.')
    return false;
  for (size_t i = prefix; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// True (with `why`) when the path names an existing file the session may not write.
bool writeProtected(const std::string& path, std::wstring& why) {
  struct stat st;
  // A file that does not exist yet fails stat and so does not count as protected.
  return stat(path.c_str(), &st) == 0 && !tarvel::fileIsWritable(path, why);
}

}  // namespace

int removeSaveLeftovers(const std::wstring& widePath) {
  std::string path, dir, base;
  if (!splitTarget(widePath, path, dir, base)) return 0;
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  // Names are gathered before anything is deleted, so the folder does not change while readdir
  // walks it.
  std::vector<std::string> found;
  while (dirent* e = readdir(d))
    if (isSaveTemporaryOf(e->d_name, base)) found.push_back(e->d_name);
  closedir(d);
  int removed = 0;
  for (const auto& name : found) {
    std::string full = dir + "/" + name;
    struct stat st;
    // lstat looks at the entry itself, so a link or folder that happens to have a matching name is
    // kept.
    if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(full.c_str()) == 0) ++removed;
  }
  return removed;
}

bool replaceFileAtomically(const std::wstring& widePath, const std::string& bytes, std::wstring& error) {
  std::string path, dir, base;
  if (!splitTarget(widePath, path, dir, base)) {
    error = L"the path names a folder, not a file";
    return false;
  }
  struct stat target;
  bool exists = stat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) {
    error = L"it is a folder";
    return false;
  }
  // The temporary must be in the target's own folder, because rename cannot move a file across
  // file systems.
  std::string tmp = dir + "/." + base + ".XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) {
    error = L"cannot make a new file in its folder: " + systemError(errno);
    return false;
  }
  mode_t mode;
  if (exists) {
    mode = target.st_mode & 07777;
  } else {
    // The umask can be read only by setting it, so the second call puts it back. With a umask of
    // 022 a new file gets 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  int err = 0;
  bool ok = writeAll(fd, bytes, err);
  // mkstemp creates the file with access for its owner alone, so the mode is set explicitly before
  // the rename.
  if (ok && fchmod(fd, mode) != 0) err = errno, ok = false;
  // The data must be on disk before the rename; otherwise a crash could leave the target's name on
  // an incomplete file.
  if (ok && fsync(fd) != 0) err = errno, ok = false;
  // The descriptor is closed even after a failure, but a close error counts only if nothing failed
  // earlier, so err keeps the first cause.
  if (close(fd) != 0 && ok) err = errno, ok = false;
  if (ok && rename(tmp.c_str(), path.c_str()) != 0) err = errno, ok = false;
  if (!ok) {
    unlink(tmp.c_str());
    error = L"cannot write it: " + systemError(err);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place here, so trouble with syncing the folder does not turn the
  // save into a failure.
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

bool saveDxfFile(AcDbDatabase* db, const std::wstring& path, std::wstring& error) {
  std::string text;
  if (!writeDxfText(db, text, error)) return false;
  try {
    return replaceFileAtomically(path, text, error);
  } catch (...) {  // out of memory for the names: nothing was renamed
    error = L"cannot write it: an unexpected error";
    return false;
  }
}

std::unique_ptr<AcDbDatabase> openDxfFile(const std::wstring& widePath, std::wstring& error) {
  std::string path = tarvel::toUtf8(widePath);
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    error = L"cannot read it: " + systemError(errno);
    return nullptr;
  }
  struct stat st;
  // Opening a folder read-only succeeds on POSIX systems, so it has to be recognised here to get a
  // clear message.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    error = L"it is a folder";
    return nullptr;
  }
  std::string bytes;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved first because close may overwrite it.
      int err = errno;
      close(fd);
      error = L"cannot read it: " + systemError(err);
      return nullptr;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return readDxfText(bytes, error);
}

bool DxfDrawingFile::exists() const {
  struct stat st;
  return stat(tarvel::toUtf8(path_).c_str(), &st) == 0;
}

bool DxfDrawingFile::canSave(std::wstring& message) const {
  std::string path, dir, base;
  std::wstring why;
  if (!splitTarget(path_, path, dir, base)) {
    why = L"the path names a folder, not a file";
  } else if (tarvel::folderTakesNewFiles(dir, why) && !writeProtected(path, why)) {
    return true;
  }
  message = exists() ? L"Cannot open the drawing \"" + path_ + L"\" for saving: " + why + L"; the file is left as it is."
                     : L"Cannot make the drawing \"" + path_ + L"\": " + why + L".";
  return false;
}

std::unique_ptr<AcDbDatabase> DxfDrawingFile::open(std::wstring& message) const {
  std::wstring error;
  std::unique_ptr<AcDbDatabase> db;
  try {
    removeSaveLeftovers(path_);
    db = openDxfFile(path_, error);
  } catch (const std::exception& e) {
    error = L"it cannot be read: " + tarvel::fromUtf8(e.what());
  }
  if (!db) message = L"Cannot open the drawing \"" + path_ + L"\": " + error + L"; the file is left as it is.";
  return db;
}

bool DxfDrawingFile::save(AcDbDatabase* db, std::wstring& message) const {
  std::wstring error;
  bool saved = false;
  try {
    removeSaveLeftovers(path_);
    // The rename would replace a file write-protected since it was opened.
    std::string path, dir, base;
    // A path without a file name skips the protection check and goes on to saveDxfFile, where
    // replaceFileAtomically supplies the error text.
    if (!splitTarget(path_, path, dir, base) || !writeProtected(path, error)) saved = saveDxfFile(db, path_, error);
  } catch (const std::exception& e) {
    error = tarvel::fromUtf8(e.what());
  }
  if (!saved) {
    message = L"Cannot save the drawing to \"" + path_ + L"\": " + error + L"; the file is left as it was.";
    return false;
  }
  message = L"Drawing saved to \"" + path_ + L"\".";
  return true;
}

}  // namespace tarvel::dxf
