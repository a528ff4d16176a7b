#pragma once
// Shared set-up of the project-database tests: a fresh in-memory project per
// test, temporary folders for file tests, and raw file helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "mfc/afx.h"
#include "mfc/io/HostIO.h"
#include "project/ProjectDatabase.h"

namespace project_test {

namespace fs = std::filesystem;

inline fs::path freshDir(const std::string& tag) {
  static std::mt19937_64 rng{std::random_device{}()};
  fs::path d = fs::temp_directory_path() / ("tarvel_project_" + tag + "_" + std::to_string(rng()));
  fs::create_directories(d);
  return d;
}

inline std::wstring wpath(const fs::path& p) { return tarvel::fromUtf8(p.string()); }

inline std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Every test starts with its own new in-memory project and closes it after.
class InMemoryProject : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << tarvel::toUtf8(error);
  }
  void TearDown() override { CProjectDatabase::Close(); }
};

// File tests get a folder of their own, removed afterwards.
class ProjectFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = freshDir("files"); }
  void TearDown() override {
    CProjectDatabase::Close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path file(const std::string& name) const { return dir_ / name; }
  fs::path dir_;
};

inline std::string narrow(const CString& s) { return tarvel::toUtf8(s.GetString()); }

}  // namespace project_test
