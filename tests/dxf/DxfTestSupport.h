#pragma once
// Shared set-up of the drawing-file suites: an in-memory project, a working
// drawing, a temporary folder, and the comparisons of two drawings object by
// object through the file's own text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/dxf/DxfFile.h"
#include "arx/dxf/DxfFilers.h"
#include "arx/dxf/DxfReader.h"
#include "arx/dxf/DxfWriter.h"
#include "mfc/io/HostIO.h"
#include "project/ProjectDatabase.h"

namespace dxftest {

namespace fs = std::filesystem;

inline std::string narrow(const std::wstring& w) { return tarvel::toUtf8(w); }

inline std::string slurp(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void spit(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// One object as the drawing file holds it: its type name, its fields and its
// xdata, ids written as handles.
inline std::string objectText(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return "<does not open>";
  tarvel::dxf::DxfTextOut out;
  out.text(0, obj->isA()->name());
  tarvel::dxf::DxfOutFiler filer(id.database(), out);
  obj->dxfOutFields(&filer);
  resbuf* xdata = obj->xData(nullptr);
  for (resbuf* rb = xdata; rb; rb = rb->rbnext) filer.writeItem(*rb);
  acutRelRb(xdata);
  obj->close();
  return filer.filerStatus() == Acad::eOk ? out.str() : "<cannot be written>";
}

// Every live object of a drawing by handle.
inline std::map<uint64_t, std::string> objectTexts(AcDbDatabase* db) {
  std::map<uint64_t, std::string> out;
  for (uint64_t h = 1; h < db->handseed().value(); ++h) {
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(h)) != Acad::eOk || !id.isValid() || id.isErased()) continue;
    out[h] = objectText(id);
  }
  return out;
}

// Two drawings hold the same objects under the same handles, field for field.
inline ::testing::AssertionResult sameObjects(AcDbDatabase* a, AcDbDatabase* b) {
  auto ta = objectTexts(a), tb = objectTexts(b);
  for (const auto& [h, text] : ta) {
    auto it = tb.find(h);
    if (it == tb.end()) return ::testing::AssertionFailure() << "handle " << std::hex << h << " is lost:\n" << text;
    if (it->second != text)
      return ::testing::AssertionFailure() << "handle " << std::hex << h << " differs:\n" << text << "---\n" << it->second;
  }
  for (const auto& [h, text] : tb)
    if (!ta.count(h)) return ::testing::AssertionFailure() << "handle " << std::hex << h << " is new:\n" << text;
  return ::testing::AssertionSuccess();
}

inline std::string dxfText(AcDbDatabase* db) {
  std::string text;
  std::wstring error;
  EXPECT_TRUE(tarvel::dxf::writeDxfText(db, text, error)) << narrow(error);
  return text;
}

inline std::unique_ptr<AcDbDatabase> readText(const std::string& text) {
  std::wstring error;
  std::unique_ptr<AcDbDatabase> db = tarvel::dxf::readDxfText(text, error);
  EXPECT_TRUE(db) << narrow(error);
  return db;
}

// The message a text is refused with (empty when it is read).
inline std::string refusal(const std::string& text) {
  std::wstring error;
  std::unique_ptr<AcDbDatabase> db = tarvel::dxf::readDxfText(text, error);
  return db ? std::string() : narrow(error);
}

// A Python with ezdxf, to check drawings with another program's reader (empty when there is none).
inline std::string ezdxfPython() {
  for (const char* py : {"/usr/bin/python3", "python3"}) {
    std::string cmd = std::string(py) + " -c \"import ezdxf\" >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) return py;
  }
  return "";
}

// What ezdxf's audit says of a drawing file: "errors N", one "ERROR ..." line per
// error, then the model space's entity types and the layers.
inline std::string ezdxfAudit(const std::string& python, const fs::path& drawing) {
  fs::path script = drawing.parent_path() / "audit.py";
  spit(script,
       "import sys, ezdxf\n"
       "doc = ezdxf.readfile(sys.argv[1])\n"
       "auditor = doc.audit()\n"
       "for e in auditor.errors: print('ERROR', e.code, e.message)\n"
       "print('errors', len(auditor.errors))\n"
       "print('entities', ' '.join(e.dxftype() for e in doc.modelspace()))\n"
       "print('layers', ' '.join(l.dxf.name for l in doc.layers))\n");
  fs::path out = drawing.parent_path() / "audit.txt";
  std::string cmd = python + " '" + script.string() + "' '" + drawing.string() + "' >'" + out.string() + "' 2>&1";
  int status = std::system(cmd.c_str());
  return slurp(out) + (status == 0 ? "" : "\nexit status " + std::to_string(status));
}

// An in-memory project, a fresh working drawing and a temporary folder for every test.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << narrow(error);
    db_ = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_);
    dir_ = fs::temp_directory_path() / ("tarvel_dxf_test_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    EXPECT_EQ(db_->numOpenObjects(), 0);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    CProjectDatabase::Close();
    fs::remove_all(dir_);
  }

  AcDbObjectId append(AcDbEntity* ent, AcDbObjectId block = AcDbObjectId()) {
    AcDbBlockTableRecord* btr = nullptr;
    EXPECT_EQ(acdbOpenObject(btr, block.isNull() ? db_->modelSpaceId() : block, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(btr->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    btr->close();
    return id;
  }

  AcDbObjectId addLayer(const wchar_t* name, int color) {
    AcDbLayerTable* t = nullptr;
    EXPECT_EQ(db_->getLayerTable(t, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    AcCmColor c;
    c.setColorIndex(static_cast<Adesk::UInt16>(color));
    rec->setColor(c);
    AcDbObjectId id;
    EXPECT_EQ(t->add(id, rec), Acad::eOk);
    rec->close();
    t->close();
    return id;
  }

  AcDbDatabase* db_ = nullptr;
  fs::path dir_;
};

}  // namespace dxftest
