// The progress display and the recorder of dialog state.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/ui/FaceRecorder.h"
#include "base/ui/ProgressDlg.h"
#include "mfc/io/HostIO.h"

namespace {

// Covers a progress display and a store of named dialog values, judging both by their results and
// by what they leave behind. The display opens on its first info, keeps its position within limits
// and writes its opening, retitling and closing to the transcript. The recorder keeps values in
// memory shared by recorders of the same name and, once a store file is set, on disk too. Because
// that state is static, the recorder fixture detaches the file and clears memory around each test.
TEST(Progress, OpenAndCloseAreRecordedOnce) {
  tarvel::transcript().clear();
  const int before = CProgressDlg_Control::OpenCount();
  {
    CProgressDlg_Control progress;
    EXPECT_FALSE(progress.IsOpen());
    progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"正在进行施工段生成,请稍候!"));
    EXPECT_TRUE(progress.IsOpen());
    EXPECT_EQ(CProgressDlg_Control::OpenCount(), before + 1);
    progress.SetPos(50);
    EXPECT_EQ(progress.GetPos(), 50);
    progress.SetPos(500);
    EXPECT_EQ(progress.GetPos(), 100);
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 100);
    progress.SetPos(-4);
    EXPECT_EQ(progress.GetPos(), 0);
  }
  EXPECT_EQ(CProgressDlg_Control::OpenCount(), before);
  auto shown = tarvel::transcript().textsOf(tarvel::TranscriptKind::Dialog);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], L"Progress opened: 正在进行施工段生成,请稍候!");
  EXPECT_EQ(shown[1], L"Progress closed: 正在进行施工段生成,请稍候!");
}

TEST(Progress, NewInfoRetitlesAnOpenDisplayAndCloseIsIdempotent) {
  tarvel::transcript().clear();
  CProgressDlg_Control progress;
  // The limits are 10 and 20, and the position starts at the lower one, so a single step gives 11.
  progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"a", 10, 20));
  EXPECT_EQ(progress.GetPos(), 10);
  progress.StepIt();
  EXPECT_EQ(progress.GetPos(), 11);
  // The limits come in reversed, 5 before 1, and are stored in order as lower 1 and upper 5.
  progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"b", 5, 1));
  EXPECT_EQ(progress.GetProgressInfo().m_nLower, 1);
  EXPECT_EQ(progress.GetProgressInfo().m_nUpper, 5);
  progress.Close();
  // Closing a closed display records nothing, which leaves three transcript entries.
  progress.Close();
  EXPECT_FALSE(progress.IsOpen());
  auto shown = tarvel::transcript().textsOf(tarvel::TranscriptKind::Dialog);
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"Progress opened: a", L"Progress: b", L"Progress closed: b"}));
}

// The store is detached before memory is cleared, and the folder is removed only after the file
// has been detached. Putting the process id in the folder name keeps simultaneous runs from
// sharing a file.
class FaceRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFaceRecorder::SetStoreFile(L"");
    CFaceRecorder::ClearAll();
    dir = std::filesystem::temp_directory_path() / ("tarvel_face_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = (dir / "face.txt").string();
  }
  void TearDown() override {
    CFaceRecorder::SetStoreFile(L"");
    CFaceRecorder::ClearAll();
    std::filesystem::remove_all(dir);
  }
  CString path() const { return CString(file.c_str()); }
  std::filesystem::path dir;
  std::string file;
};

TEST_F(FaceRecorderTest, ValuesAreSharedByNameAndKeptForTheProcess) {
  {
    // This recorder goes out of scope before the values are read, so the later reads prove that
    // they do not live in the object.
    CFaceRecorder rec(L"SegSGDFQ/projects/a");
    EXPECT_TRUE(rec.SetValue(L"TreeNode", L"-2"));
    EXPECT_TRUE(rec.SetValue(L"TreeNode:1", 800));
    EXPECT_TRUE(rec.SetValue(L"TreeNodeNUM", 2));
  }
  CFaceRecorder same(L"SegSGDFQ/projects/a"), other(L"SegSGDFQ/projects/b");
  CString text = L"unchanged";
  int n = -1;
  EXPECT_TRUE(same.GetValue(L"TreeNode", text));
  EXPECT_EQ(text, CString(L"-2"));
  EXPECT_TRUE(same.GetValue(L"TreeNode:1", n));
  EXPECT_EQ(n, 800);
  EXPECT_TRUE(same.GetValue(L"TreeNode", n));
  EXPECT_EQ(n, -2);
  // The marker is set again because the reads above overwrote it. A missing key must leave the
  // caller's text alone.
  text = L"unchanged";
  EXPECT_FALSE(other.GetValue(L"TreeNode", text));
  EXPECT_FALSE(same.GetValue(L"treenode", text)) << "keys are case-sensitive";
  EXPECT_EQ(text, CString(L"unchanged"));
  CStringArray keys;
  same.GetKeys(keys);
  ASSERT_EQ(keys.GetSize(), 3);
  EXPECT_EQ(keys[0], CString(L"TreeNode"));

  // A text that is no number does not read as one.
  same.SetValue(L"word", L"12abc");
  n = 7;
  // Leading digits are not enough: the whole text has to be a number, and on failure n keeps its
  // 7.
  EXPECT_FALSE(same.GetValue(L"word", n));
  EXPECT_EQ(n, 7);

  EXPECT_TRUE(same.RemoveValue(L"word"));
  EXPECT_FALSE(same.RemoveValue(L"word"));
  same.RemoveAll();
  EXPECT_FALSE(same.GetValue(L"TreeNode", text));

  CFaceRecorder unnamed(L"");
  // An empty recorder name and an empty key are both refused, so no value can be stored under
  // either.
  EXPECT_FALSE(unnamed.SetValue(L"k", L"v"));
  EXPECT_FALSE(same.SetValue(L"", L"v"));
}

TEST_F(FaceRecorderTest, AStoreFileKeepsValuesAcrossSessionsWithAnyCharacters) {
  ASSERT_TRUE(CFaceRecorder::SetStoreFile(path()));
  // Tabs separate the fields and line ends separate the records in the store, so these characters
  // survive only if they are escaped on writing and restored on reading.
  const CString tricky = L"tab\there\nline\\slash 中文";
  {
    CFaceRecorder rec(L"Seg\tName");
    rec.SetValue(L"TreeNode:1:2", tricky);
    rec.SetValue(L"TreeNodeNUM", 3);
  }
  EXPECT_TRUE(std::filesystem::exists(file));
  // No file with the ".new" suffix may remain beside the store after the writes.
  EXPECT_FALSE(std::filesystem::exists(file + ".new"));
  // A new session: memory forgotten, the file read again.
  CFaceRecorder::SetStoreFile(L"");
  // Memory is cleared while no file is attached, so the stored values stay on disk and what is
  // read below must come from there.
  CFaceRecorder::ClearAll();
  CString error;
  ASSERT_TRUE(CFaceRecorder::SetStoreFile(path(), &error)) << CStringA(error).GetString();
  CFaceRecorder rec(L"Seg\tName");
  CString text;
  ASSERT_TRUE(rec.GetValue(L"TreeNode:1:2", text));
  EXPECT_EQ(text, tricky);
  int n = 0;
  EXPECT_TRUE(rec.GetValue(L"TreeNodeNUM", n));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(CFaceRecorder::GetStoreFile(), path());
}

TEST_F(FaceRecorderTest, AMalformedStoreIsRefusedAndLeftAsItWas) {
  {
    std::ofstream out(file);
    out << "name\tkey\tvalue\n";
    out << "only two\tfields\n";
    // The doubled backslash writes a single one, so the file holds the escape \q, which the reader
    // does not accept.
    out << "bad\\qescape\tk\tv\n";
  }
  CFaceRecorder keep(L"mem");
  keep.SetValue(L"k", L"v");
  CString error;
  EXPECT_FALSE(CFaceRecorder::SetStoreFile(path(), &error));
  // Both bad lines are named, so reading goes on past the first one before the file is refused.
  EXPECT_NE(error.Find(L"2, 3"), -1) << CStringA(error).GetString();
  EXPECT_TRUE(CFaceRecorder::GetStoreFile().IsEmpty());
  CString text;
  EXPECT_TRUE(keep.GetValue(L"k", text)) << "memory untouched";
  CFaceRecorder fromFile(L"name");
  // Refusal covers the whole file: even its well-formed first line is not taken over.
  EXPECT_FALSE(fromFile.GetValue(L"key", text));
  // With no store attached after the refusal, this write must stay in memory and not reach the
  // file.
  keep.SetValue(L"k2", L"v2");
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "name\tkey\tvalue") << "the refused file was not written";
}

TEST_F(FaceRecorderTest, AMissingFileIsAnEmptyStoreAndAnUnreadableOneIsRefused) {
  EXPECT_TRUE(CFaceRecorder::SetStoreFile(path()));
  CFaceRecorder rec(L"x");
  CString text;
  EXPECT_FALSE(rec.GetValue(L"k", text));
  // Detaches the accepted file first, so that the folder is tried from a state without a store.
  CFaceRecorder::SetStoreFile(L"");
  CString error;
  EXPECT_FALSE(CFaceRecorder::SetStoreFile(CString(dir.string().c_str()), &error)) << "a folder is no store";
  EXPECT_FALSE(error.IsEmpty());
}

}  // namespace
