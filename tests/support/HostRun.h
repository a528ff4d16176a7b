#pragma once
// Runs the host `tarvel` as a user would, with its command-line arguments, and
// hands back what it printed (standard output and error together); the run is
// expected to end with exit code 0. For suites built with the host's path.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace testsupport {

#ifdef TARVEL_HOST_PATH
inline std::string runHost(const std::string& args) {
  const std::string cmd = std::string(TARVEL_HOST_PATH) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  std::string output;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof(buf), p)) output.append(buf, n);
  EXPECT_EQ(pclose(p), 0) << output;
  return output;
}
#endif

// How often `part` occurs in `text`.
inline size_t countIn(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace testsupport
