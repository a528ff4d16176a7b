#pragma once
// Runs the host `tarvel` as a user would, with its command-line arguments, and
// hands back what it printed (standard output and error together). For suites
// built with the host's path; a folder of the test's own for its files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

// A folder of the test's own in the system's temporary folder, so that runs
// side by side never share a file; removed with what it holds.
struct TestFolder {
  std::filesystem::path path;
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tarvel_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    // Parameterised tests carry a '/' in their names.
    for (char& c : name)
      if (c == '/') c = '_';
    path = std::filesystem::temp_directory_path() / name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
};

// How often `part` occurs in `text`.
inline size_t countIn(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The pieces of a host's output that start at each "Command: MODEL_LIST",
// each up to the next one (the last up to the end), in order.
inline std::vector<std::string> listings(const std::string& out) {
  std::vector<std::string> pieces;
  for (size_t at = out.find("Command: MODEL_LIST"); at != std::string::npos;) {
    size_t next = out.find("Command: MODEL_LIST", at + 1);
    pieces.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return pieces;
}

#ifdef TARVEL_HOST_PATH
// What a run of the host left: its exit code (-1 when it did not exit by
// itself) and its output.
struct HostResult {
  int exitCode = -1;
  std::string output;
};

// Runs the host with `args` (quoted by the caller where needed) and no input
// on stdin; in `workingFolder` when one is given.
inline HostResult hostRun(const std::string& args, const std::filesystem::path& workingFolder = {}) {
  std::string cmd = "'" + std::string(TARVEL_HOST_PATH) + "' " + args + " </dev/null 2>&1";
  if (!workingFolder.empty()) cmd = "cd '" + workingFolder.string() + "' && " + cmd;
  HostResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    ADD_FAILURE() << "the host could not be started: " << cmd;
    return r;
  }
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof(buf), p)) r.output.append(buf, n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The same, expecting the run to end with exit code 0; what it printed.
inline std::string runHost(const std::string& args) {
  HostResult r = hostRun(args);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

// What a run of the host left with its standard output and error apart.
struct HostStreams {
  int exitCode = -1;
  std::string out, err;
};

// Runs the host with `args` (quoted by the caller where needed), its standard
// input from the file `input`, its output and error through files in `folder`.
inline HostStreams hostRunApart(const std::string& args, const std::filesystem::path& folder,
                                const std::string& input = "/dev/null") {
  const std::string out = (folder / "stdout.txt").string(), err = (folder / "stderr.txt").string();
  const std::string cmd =
      "'" + std::string(TARVEL_HOST_PATH) + "' " + args + " <'" + input + "' >'" + out + "' 2>'" + err + "'";
  const int status = std::system(cmd.c_str());
  const auto read = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  };
  HostStreams r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = read(out);
  r.err = read(err);
  return r;
}

#ifdef TARVEL_SOURCE_DIR
// Runs examples/`name`.scr as the demo does: in `folder`, on a copy of
// examples/`name`.dxf with a new project.
inline std::string runExample(const std::string& name, const std::filesystem::path& folder) {
  const std::filesystem::path examples = std::filesystem::path(TARVEL_SOURCE_DIR) / "examples";
  std::filesystem::copy_file(examples / (name + ".dxf"), folder / "d.dxf");
  return runHost("--project " + (folder / "p.sqlite").string() + " --drawing " + (folder / "d.dxf").string() + " " +
                 (examples / (name + ".scr")).string());
}
#endif
#endif

}  // namespace testsupport
