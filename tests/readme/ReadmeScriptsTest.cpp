// The README's scripts run as shown: every block of host input in it goes
// through the host, each in a session of its own, and must run clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/HostRun.h"

namespace {

struct ScriptBlock {
  int line = 0;  // the README line of the block's first script line
  std::string text;
};

std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The blocks of host input in a Markdown text. A fence is a line of three
// backticks (after up to three blanks); the text after the backticks names
// the block's language. A block without a language or marked `scr` is host
// input; any other language (`sh`, `text`, ...) is not. A fence with text
// cannot close a block, and a block left open is refused.
bool scriptBlocks(const std::string& markdown, std::vector<ScriptBlock>& blocks, std::string& error) {
  std::istringstream in(markdown);
  std::string line;
  int number = 0;
  bool open = false, script = false;
  int openedAt = 0;
  ScriptBlock current;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t indent = line.find_first_not_of(' ');
    const bool fence = indent != std::string::npos && indent <= 3 && line.compare(indent, 3, "```") == 0;
    if (!fence) {
      if (open && script) current.text += line + "\n";
      continue;
    }
    const std::string info = trimmed(line.substr(indent + 3));
    if (!open) {
      open = true;
      openedAt = number;
      script = info.empty() || info == "scr";
      current = ScriptBlock{number + 1, ""};
      continue;
    }
    if (!info.empty()) {
      error = "line " + std::to_string(number) + ": a fence with \"" + info + "\" inside the block opened at line " +
              std::to_string(openedAt);
      return false;
    }
    open = false;
    if (script) blocks.push_back(current);
  }
  if (open) {
    error = "the block opened at line " + std::to_string(openedAt) + " is never closed";
    return false;
  }
  return true;
}

}  // namespace

TEST(ReadmeBlocks, OnlyUntaggedAndScrFencesAreHostInput) {
  const std::string md =
      "intro\n"
      "```sh\n./scripts/demo.sh\n```\n"
      "```\nPROJ_LIST\n```\n"
      "  ```scr\nMODEL_LIST\n\n@echo x ; comment\n  ```\n"
      "```text\nhost/   the host\n```\n"
      "```cpp\nint main() {}\n```\n";
  std::vector<ScriptBlock> blocks;
  std::string error;
  ASSERT_TRUE(scriptBlocks(md, blocks, error)) << error;
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].line, 6);
  EXPECT_EQ(blocks[0].text, "PROJ_LIST\n");
  EXPECT_EQ(blocks[1].line, 9);
  EXPECT_EQ(blocks[1].text, "MODEL_LIST\n\n@echo x ; comment\n");

  const struct {
    const char* md;
    const char* why;
  } refused[] = {
      {"```\nPROJ_LIST\n", "never closed"},
      {"```\nPROJ_LIST\n```sh\n", "a fence with"},
  };
  for (const auto& r : refused) {
    blocks.clear();
    EXPECT_FALSE(scriptBlocks(r.md, blocks, error)) << r.md;
    EXPECT_NE(error.find(r.why), std::string::npos) << error;
  }
}

#if defined(TARVEL_HOST_PATH) && defined(TARVEL_SOURCE_DIR)
TEST(ReadmeScripts, EveryScriptRunsAsShown) {
  std::ifstream file(std::string(TARVEL_SOURCE_DIR) + "/README.md", std::ios::binary);
  ASSERT_TRUE(file) << "README.md not found";
  std::stringstream text;
  text << file.rdbuf();
  std::vector<ScriptBlock> blocks;
  std::string error;
  ASSERT_TRUE(scriptBlocks(text.str(), blocks, error)) << "README.md " << error;
  // The README shows project, model and dialog scripts at least.
  ASSERT_GE(blocks.size(), 3u);
  // What a script that runs as shown never prints.
  const char* const faults[] = {"Unknown command", "命令尚未提供", "Nothing takes the directive", "was dropped"};
  testsupport::TestFolder folder;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const ScriptBlock& b = blocks[i];
    SCOPED_TRACE("README.md line " + std::to_string(b.line));
    const std::filesystem::path script = folder.path / ("block" + std::to_string(i) + ".scr");
    std::ofstream(script, std::ios::binary) << b.text;
    // A fresh session in the test's folder: an in-memory project, a new drawing.
    const testsupport::HostResult run = testsupport::hostRun("'" + script.string() + "'", folder.path);
    const std::string& output = run.output;
    EXPECT_EQ(run.exitCode, 0) << "exit code " << run.exitCode << "\n" << output;
    for (const char* fault : faults) EXPECT_EQ(output.find(fault), std::string::npos) << fault << "\n" << output;
  }
}
#endif
