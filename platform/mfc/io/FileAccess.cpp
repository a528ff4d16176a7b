#include "mfc/io/FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "mfc/io/HostIO.h"

namespace tarvel {

namespace {

bool modeGrantsWriting(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

}  // namespace

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool fileIsWritable(const std::string& path, std::wstring& why) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    why = L"cannot look at it: " + fromUtf8(std::strerror(errno));
    return false;
  }
  if (!modeGrantsWriting(st) || access(path.c_str(), W_OK) != 0) {
    why = L"it is write-protected";
    return false;
  }
  return true;
}

bool folderTakesNewFiles(const std::string& folder, std::wstring& why) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    why = L"its folder does not exist";
    return false;
  }
  if (!modeGrantsWriting(st) || access(folder.c_str(), W_OK | X_OK) != 0) {
    why = L"its folder is read-only";
    return false;
  }
  return true;
}

}  // namespace tarvel
