// Saving is atomic: the old drawing stays whole whatever goes wrong, and the
// rescue save of the commands' guard writes the current drawing to its file.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>

#include "DxfTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "base/arxbase/GUtilDb.h"

using namespace dxftest;

namespace {

// Gives every test a drawing of 200 lines and a path where no file has been written yet; a test
// that needs an old file makes it itself.
class Saving : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    for (int i = 0; i < 200; ++i) append(new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 100, 0)));
    path_ = dir_ / "plan.dxf";
  }

  std::wstring wpath() const { return tarvel::fromUtf8(path_.string()); }

  // Names in the folder other than the drawing (temporary files left behind).
  std::vector<std::string> strays() const {
    std::vector<std::string> out;
    // link.dxf is left out as well because one test puts it there on purpose.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != path_.filename() && e.path().filename() != "link.dxf")
        out.push_back(e.path().filename().string());
    return out;
  }

  fs::path path_;
};

}  // namespace

TEST_F(Saving, ANewFileHoldsTheDrawingWithTheUsualPermissions) {
  std::wstring error;
  ASSERT_TRUE(tarvel::dxf::saveDxfFile(db_, wpath(), error)) << narrow(error);
  EXPECT_EQ(slurp(path_), dxfText(db_));
  // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
  // of 022 the new file should have 0666 & ~022, which is 0644.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(path_).permissions(), static_cast<fs::perms>(0666 & ~mask));
  EXPECT_TRUE(strays().empty());
  // Reading the file back shows that the text is not just equal to what the writer makes but can
  // be opened as the same drawing.
  std::unique_ptr<AcDbDatabase> back = tarvel::dxf::openDxfFile(wpath(), error);
  ASSERT_TRUE(back) << narrow(error);
  EXPECT_TRUE(sameObjects(db_, back.get()));
}

TEST_F(Saving, AReplacedFileKeepsItsPermissionsAndLinksStayLinks) {
  spit(path_, "old");
  // 0640 differs from what a new file gets under a common mask such as 022, so a save that lost
  // the old permissions would show.
  fs::permissions(path_, static_cast<fs::perms>(0640));
  fs::create_symlink(path_, dir_ / "link.dxf");
  std::wstring error;
  ASSERT_TRUE(tarvel::dxf::saveDxfFile(db_, tarvel::fromUtf8((dir_ / "link.dxf").string()), error)) << narrow(error);
  // A rename onto the link's own path would replace the link with a plain file, so the link has to
  // be resolved before the file is swapped.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.dxf")) << "saving through a link writes the file it points to";
  EXPECT_EQ(slurp(path_), dxfText(db_));
  EXPECT_EQ(fs::status(path_).permissions(), static_cast<fs::perms>(0640));
  EXPECT_TRUE(strays().empty());
}

TEST_F(Saving, TheSessionsDrawingIsNotReplacedOnceWriteProtected) {
  // Mode bits hold for the superuser too, so this runs as root.
  spit(path_, "old");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // One object goes through the whole test: canSave and save both refuse while the write bits are
  // off, and save succeeds once the owner may write again. The permissions are therefore looked up
  // anew and not remembered.
  tarvel::dxf::DxfDrawingFile file(wpath());
  std::wstring message;
  EXPECT_FALSE(file.canSave(message));
  EXPECT_NE(message.find(L"write-protected"), std::wstring::npos) << narrow(message);
  EXPECT_FALSE(file.save(db_, message));
  EXPECT_NE(message.find(L"Cannot save the drawing to \"" + wpath() + L"\": it is write-protected"), std::wstring::npos)
      << narrow(message);
  EXPECT_EQ(slurp(path_), "old");
  EXPECT_TRUE(strays().empty());
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(file.save(db_, message)) << narrow(message);
}

TEST_F(Saving, AFailedWriteLeavesTheOldDrawingWhole) {
  std::wstring error;
  ASSERT_TRUE(tarvel::dxf::saveDxfFile(db_, wpath(), error));
  std::string good = slurp(path_);
  // One more line makes the new drawing differ from the saved one, so finding the old text
  // afterwards means something.
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, -1, 0)));
  // The disk takes only a part of the new drawing: the process's file-size limit.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct sigaction ignore {}, before {};
  // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
  // an error that the save can report.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before);
  struct rlimit small = old;
  // A third of the old size is less than the new drawing needs, so writing breaks off partway.
  // Only the soft limit is lowered, which lets the process raise it again without special rights.
  small.rlim_cur = good.size() / 3;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool saved = tarvel::dxf::saveDxfFile(db_, wpath(), error);
  // The limit goes back before the signal handling, so no write can meet the limit with the
  // default action in force. Both are restored before the first expectation, which may itself
  // write output.
  setrlimit(RLIMIT_FSIZE, &old);
  sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_FALSE(saved);
  EXPECT_NE(error.find(L"cannot write it"), std::wstring::npos) << narrow(error);
  EXPECT_EQ(slurp(path_), good) << "the old drawing is untouched";
  EXPECT_TRUE(strays().empty()) << "the partial new file is removed";
}

TEST_F(Saving, PlacesThatTakeNoFileAreRefused) {
  struct Case {
    const char* name;
    fs::path path;
    const wchar_t* expect;
  };
  fs::create_directories(dir_ / "sub");
  const Case cases[] = {
      {"missing folder", dir_ / "no" / "such" / "plan.dxf", L"cannot make a new file in its folder"},
      {"a folder", dir_ / "sub", L"it is a folder"},
  };
  for (const Case& c : cases) {
    std::wstring error;
    EXPECT_FALSE(tarvel::dxf::saveDxfFile(db_, tarvel::fromUtf8(c.path.string()), error)) << c.name;
    EXPECT_NE(error.find(c.expect), std::wstring::npos) << c.name << ": " << narrow(error);
  }
  // The refused save must not have created the missing folders on its way.
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST_F(Saving, ADrawingThatCannotBeWrittenTouchesNoFile) {
  spit(path_, "old");
  // A record holding a number that is none.
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db_->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* xrec = new AcDbXrecord;
  // Group code 40 carries a real number. The record accepts the NaN without complaint, so the
  // fault comes to light only when the drawing is written.
  resbuf* items = acutBuildList(40, std::nan(""), 0);
  ASSERT_EQ(xrec->setFromRbChain(items), Acad::eOk);
  // The chain stays the caller's after setFromRbChain and has to be released here.
  acutRelRb(items);
  AcDbObjectId id;
  // From here the dictionary owns the record, but both are still open and must be closed before
  // the save. The id is kept because the message names the record by its handle.
  nod->setAt(L"BAD", xrec, id);
  xrec->close();
  nod->close();
  tarvel::dxf::DxfDrawingFile file(wpath());
  std::wstring message;
  EXPECT_FALSE(file.save(db_, message));
  EXPECT_NE(message.find(L"Cannot save the drawing to \"" + wpath() + L"\": the XRECORD with handle " +
                         id.handle().text() + L" cannot be written: group code 40 holds a number that is not finite"),
            std::wstring::npos)
      << narrow(message);
  // The drawing is turned down before the old file is replaced, and no half-written file remains
  // beside it.
  EXPECT_EQ(slurp(path_), "old");
  EXPECT_TRUE(strays().empty());
}

TEST_F(Saving, TheRescueSaveWritesTheCurrentDrawing) {
  tarvel::dxf::DxfDrawingFile file(wpath());
  // The saver as the host installs it.
  CGUtilDb::SetSaver([&file](CString& message) {
    std::wstring said;
    bool ok = file.save(acdbHostApplicationServices()->workingDatabase(), said);
    message = CString(said.c_str());
    return ok;
  });
  tarvel::transcript().clear();
  // The counter runs on through the process, so the test compares it with its earlier value and
  // not with a fixed number.
  int before = CGUtilDb::SaveRequests();
  CGUtilDb::SaveCurDb();
  EXPECT_EQ(CGUtilDb::SaveRequests(), before + 1);
  EXPECT_EQ(tarvel::transcript().count(L"Drawing saved to \"" + wpath() + L"\"."), 1u);
  std::wstring error;
  std::unique_ptr<AcDbDatabase> back = tarvel::dxf::openDxfFile(wpath(), error);
  ASSERT_TRUE(back) << narrow(error);
  EXPECT_TRUE(sameObjects(db_, back.get()));

  // An entity a command holds open for write is saved as it is.
  AcDbObjectIdArray ids;
  db_->modelSpaceIds(ids);
  AcDbLine* line = nullptr;
  // The line stays open for write across the save below and is closed only after it, as when a
  // command fails in the middle of its work.
  ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForWrite), Acad::eOk);
  line->setEndPoint(AcGePoint3d(7, 7, 7));
  CGUtilDb::SaveCurDb();
  line->close();
  back = tarvel::dxf::openDxfFile(wpath(), error);
  ASSERT_TRUE(back) << narrow(error);
  AcDbObjectId copy;
  // An object keeps its handle in the file, so the handle finds the same line in the reloaded
  // drawing, where its id is a different one.
  ASSERT_EQ(back->getAcDbObjectId(copy, false, ids[0].handle()), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(line, copy, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(7, 7, 7));
  line->close();

  // A save that fails says so on the command line.
  tarvel::dxf::DxfDrawingFile nowhere(tarvel::fromUtf8((dir_ / "gone" / "plan.dxf").string()));
  CGUtilDb::SetSaver([&nowhere](CString& message) {
    std::wstring said;
    bool ok = nowhere.save(acdbHostApplicationServices()->workingDatabase(), said);
    message = CString(said.c_str());
    return ok;
  });
  tarvel::transcript().clear();
  CGUtilDb::SaveCurDb();
  EXPECT_EQ(tarvel::transcript().count(L"Cannot save the drawing to \"" + nowhere.path() + L"\""), 1u);
  // Both savers hold references to objects of this test; removing the last one keeps a later save
  // from calling into them.
  CGUtilDb::SetSaver(nullptr);
}
