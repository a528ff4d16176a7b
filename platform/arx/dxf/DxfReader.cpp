/*
 * Turns the text of a DXF file into a new database, or into an error message. The text is cut into
 * groups, and passes then run in a fixed order: sections, header, objects with their tables and
 * blocks, a plan of the handles, and building. Later passes keep pointers into the vectors filled
 * by earlier ones, so those vectors must not grow afterwards. Planning settles which handles stand
 * for objects the new database already has, before building turns handles into ids. While an
 * object is read, the filer calls back into the reader to resolve its references. A failing pass
 * stops the rest, and the partly built database is dropped.
 */
#include "arx/dxf/DxfReader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbGroup.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbRegion.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/detail/DbInternal.h"
#include "arx/dxf/AcDbProxy.h"
#include "arx/dxf/DxfFilers.h"
#include "arx/dxf/DxfTables.h"
#include "arx/dxf/DxfText.h"

namespace tarvel::dxf {

namespace {

std::wstring at(int line) { return L"line " + std::to_wstring(line) + L": "; }

// Handles from here up are refused, so that counting on from any handle of a
// file can never wrap round to the null handle.
constexpr uint64_t kHandleLimit = uint64_t(1) << 62;

// The result is a view into `s`, so it must not outlive it; callers that keep the text copy it
// into a string. A value of blanks alone gives an empty view.
std::string_view trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string_view(s).substr(b, e - b);
}

// The value is compared without the blanks around it, so " SECTION" matches, but case counts.
bool is(const DxfGroup& g, int code, std::string_view value) { return g.code == code && trimmed(g.raw) == value; }

// Widens byte by byte without decoding, which suits type names and hex handles in ASCII. Names
// that may hold other characters go through DrawingReader::text().
std::wstring wide(std::string_view s) { return std::wstring(s.begin(), s.end()); }

// What a failed read of an object means, in words.
std::wstring statusText(Acad::ErrorStatus es) {
  // A status without a case of its own still gives a message, with its number.
  switch (es) {
    case Acad::eBadDxfSequence:
      return L"its groups are not in the order its class writes them";
    case Acad::eInvalidInput:
    case Acad::eOutOfRange:
      return L"it holds a value its class does not accept";
    case Acad::eKeyNotFound:
      return L"it names a layer or line type the drawing does not hold";
    case Acad::eEndOfFile:
    case Acad::eFilerError:
      return L"its groups end before its class has read all its fields";
    case Acad::eInvalidDxfCode:
      return L"it holds a group its class does not expect";
    case Acad::eAppNotRegistered:
      return L"its extended data belongs to an application the APPID table does not hold";
    case Acad::eInvalidResBuf:
      return L"its extended data is not well formed";
    case Acad::eInvalidSymbolTableName:
      return L"its name is not a valid name";
    case Acad::eDuplicateRecordName:
      return L"another record of its table has the same name";
    case Acad::eHandleInUse:
      return L"its handle is used by another object";
    default:
      return L"error " + std::to_wstring(static_cast<int>(es));
  }
}

// One object of the file: its type group and the groups up to the next one.
struct Span {
  // The pointers keep the order begin <= xdata <= end. The fields of the class are [begin, xdata)
  // and the extended data is [xdata, end), which is empty when xdata equals end.
  const DxfGroup* head = nullptr;   // the group 0 that names the type
  const DxfGroup* begin = nullptr;  // the first group after it
  const DxfGroup* xdata = nullptr;  // the first 1001 group, or end
  const DxfGroup* end = nullptr;
  std::string type;
  uint64_t handle = 0;  // 0 when the object has none
  int line() const { return head->line; }
  // The first group of `code` before the xdata, or null.
  const DxfGroup* find(int code) const {
    // When a code occurs more than once, its first group is returned.
    for (const DxfGroup* g = begin; g < xdata; ++g)
      if (g->code == code) return g;
    return nullptr;
  }
};

// `begin` is the group after the section's name and `end` is the ENDSEC group itself, so end->line
// can be read for messages. `objects` is filled by objectsOf() and stays empty for HEADER.
struct Section {
  std::string name;
  int line = 0;
  const DxfGroup* begin = nullptr;
  const DxfGroup* end = nullptr;
  std::vector<Span> objects;
};

// `head` is the TABLE object and `records` points at spans owned by the TABLES section.
struct Table {
  const Span* head = nullptr;
  std::wstring name;
  std::vector<const Span*> records;
};

// The entities between BLOCK and ENDBLK, with neither of these two in the list.
struct Block {
  const Span* head = nullptr;
  std::vector<const Span*> entities;
};

// What a CLASS record says of a type. It is used when the type has no loaded class and a proxy has
// to stand for it.
struct ClassInfo {
  std::wstring className, appName;
  int proxyFlags = 0;
};

// Good for one read: the members are filled on the way and not cleared, so each text takes a new
// reader. It is the handle map of its own filers, which is how references met inside an object
// reach ids_.
class DrawingReader : public DxfHandleMap {
 public:
  std::unique_ptr<AcDbDatabase> read(std::string_view text, std::wstring& error) {
    // Each pass needs the one before it: header() configures the decoder with which split() reads
    // table names, split() makes the spans that plan() goes through, and plan() creates db_ and
    // the ids_ that build() starts from.
    if (!tokenizeDxf(text, groups_, error_) || !structure() || !header() || !split() || !plan() || !build()) {
      error = error_;
      db_.reset();
      return nullptr;
    }
    return std::move(db_);
  }

  // The id is remembered, so later references to the same handle give the same id. An object that
  // is in the file but not built yet takes this path too; targetHandleOf() then finds the id and
  // adds the object under its handle. db_ must exist, so plan() has to run before the first call.
  AcDbObjectId idOf(uint64_t fileHandle) override {
    if (fileHandle == 0) return AcDbObjectId();
    auto it = ids_.find(fileHandle);
    if (it != ids_.end()) return it->second;
    // A reference to an object the file does not hold: a forward reference
    // that stays unbound, under the same handle unless the new database uses it.
    AcDbObjectId id;
    db_->getAcDbObjectId(id, true, AcDbHandle(targetOf(fileHandle)));
    ids_[fileHandle] = id;
    return id;
  }

 private:
  // Returns false so that a pass can set the message and leave in one statement.
  bool fail(int line, const std::wstring& message) {
    error_ = at(line) + message;
    return false;
  }

  // The result of decode() is not looked at, because header() has already run the string groups
  // with bytes beyond ASCII through it and refused the file when one failed.
  std::wstring text(const DxfGroup& g) {
    std::wstring out;
    decoder_.decode(g.raw, out);
    return out;
  }

  // --- Structure: sections ended by ENDSEC, then EOF.

  bool structure() {
    const DxfGroup* g = groups_.data();
    const DxfGroup* end = g + groups_.size();
    bool eof = false;
    // This check comes first because the messages below use groups_.back(), which needs at least
    // one group.
    if (groups_.empty()) return fail(1, L"this is not a DXF drawing: it holds no groups");
    while (g < end) {
      if (is(*g, 0, "EOF")) {
        eof = true;
        break;
      }
      if (!is(*g, 0, "SECTION")) {
        // A wrong first group means another kind of file; a wrong group after a good section means
        // a broken drawing, hence two messages.
        if (sections_.empty())
          return fail(g->line, L"this is not a DXF drawing: it does not begin with a section (0/SECTION)");
        return fail(g->line, L"a section (0/SECTION) or the end of the file (0/EOF) was expected here");
      }
      Section s;
      s.line = g->line;
      if (++g >= end) return fail(s.line, L"the file ends after the start of a section: it is truncated");
      if (g->code != 2) return fail(g->line, L"the section has no name (group code 2)");
      s.name = std::string(trimmed(g->raw));
      s.begin = ++g;
      // The scan also stops at the next SECTION or at EOF, so a missing ENDSEC is reported with
      // the section it belongs to instead of swallowing the following one.
      while (g < end && !is(*g, 0, "ENDSEC")) {
        if (is(*g, 0, "SECTION") || is(*g, 0, "EOF"))
          return fail(g->line, L"the section " + wide(s.name) + L" that begins at line " + std::to_wstring(s.line) +
                                   L" has no end (0/ENDSEC)");
        ++g;
      }
      if (g >= end)
        return fail(groups_.back().line, L"the file ends inside the section " + wide(s.name) + L" that begins at line " +
                                             std::to_wstring(s.line) + L": it is truncated");
      s.end = g++;
      // section() returns the first section of a name, so a second one would be passed over
      // without a word if it were let in.
      for (const Section& other : sections_)
        if (other.name == s.name) return fail(s.line, L"a second " + wide(s.name) + L" section");
      sections_.push_back(std::move(s));
    }
    if (!eof)
      return fail(groups_.back().line + 1,
                  L"the file ends without its end-of-file marker (0/EOF): it is truncated");
    return true;
  }

  // The pointer leads into sections_, which does not grow after structure().
  const Section* section(const char* name) const {
    for (const Section& s : sections_)
      if (s.name == name) return &s;
    return nullptr;
  }

  // --- HEADER: version, code page, handle seed, current layer.

  bool header() {
    const Section* h = section("HEADER");
    std::string version, codePage;
    int versionLine = h ? h->line : 1;
    if (h) {
      std::string var;
      for (const DxfGroup* g = h->begin; g < h->end; ++g) {
        // Group 9 names a variable, and the groups after it are its values until the next group 9.
        if (g->code == 9) {
          var = std::string(trimmed(g->raw));
          continue;
        }
        if (var == "$ACADVER" && g->code == 1) {
          version = std::string(trimmed(g->raw));
          versionLine = g->line;
        } else if (var == "$DWGCODEPAGE" && g->code == 3) {
          codePage = std::string(trimmed(g->raw));
        } else if (var == "$HANDSEED" && g->code == 5) {
          if (!parseHexHandle(trimmed(g->raw), handseed_)) return fail(g->line + 1, L"the handle seed is no hex handle");
          if (handseed_ >= kHandleLimit)
            return fail(g->line + 1, L"the handle seed is beyond the handles a drawing gives");
        } else if (var == "$CLAYER" && g->code == 8) {
          // Only the group is kept here: its text cannot be decoded before the decoder is
          // configured, and the layer cannot be looked up before the LAYER table is built.
          clayer_ = g;
        }
      }
    }
    if (version.empty())
      return fail(versionLine, L"the drawing names no version ($ACADVER): drawings before AC1015 are not read");
    bool wellFormed = version.size() == 6 && version.compare(0, 2, "AC") == 0 &&
                      std::all_of(version.begin() + 2, version.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!wellFormed) return fail(versionLine, L"\"" + wide(version) + L"\" is no drawing version");
    // Both sides have the form AC and four digits by now, so comparing them as text orders them as
    // numbers: AC1009 is below AC1015 and is refused, while AC1032 passes.
    if (version < "AC1015")
      return fail(versionLine, L"the drawing is of version " + wide(version) + L"; versions before AC1015 are not read");
    std::wstring why;
    if (!decoder_.configure(version, codePage, why)) return fail(versionLine, why);
    // Every text must be text of the drawing's encoding.
    std::wstring out;
    // Runs over the groups of all sections, so a bad text is found before any object is built.
    // Texts of ASCII bytes alone skip the decoding.
    for (const DxfGroup& g : groups_) {
      if (g.kind != AcutValueKind::kString) continue;
      bool ascii = std::all_of(g.raw.begin(), g.raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (!ascii && !decoder_.decode(g.raw, out))
        return fail(g.line + 1, L"text that is not valid in the drawing's encoding");
    }
    return true;
  }

  // --- Objects of each section, tables and blocks.

  bool objectsOf(Section& s) {
    // Cuts the section into spans at its 0 groups. Once the first group is known to be a 0, the
    // outer loop meets nothing else, because the inner one stops at the next 0 or at the end.
    const DxfGroup* g = s.begin;
    if (g < s.end && g->code != 0) return fail(g->line, L"group code " + std::to_wstring(g->code) + L" outside an object");
    while (g < s.end) {
      Span o;
      o.head = g;
      o.type = std::string(trimmed(g->raw));
      o.begin = ++g;
      while (g < s.end && g->code != 0) ++g;
      o.end = g;
      o.xdata = o.end;
      // The first 1001 group opens the extended data, and from there on each code must be 1000 or
      // more. With the codes 5, 8, 1001, 1070 the extended data starts at the third group; a 62
      // after the 1070 would fail.
      for (const DxfGroup* x = o.begin; x < o.end; ++x) {
        if (x->code == AcDb::kDxfRegAppName && o.xdata == o.end) o.xdata = x;
        if (o.xdata != o.end && x->code < 1000)
          return fail(x->line, L"group code " + std::to_wstring(x->code) + L" inside the extended data of the " +
                                   wide(o.type) + L" at line " + std::to_wstring(o.line()));
      }
      // The handle is looked for in the first two groups alone, since a 5 further down can be a
      // field of the class. A written handle of 0 is refused, so 0 in the span can stand for an
      // object that has none.
      for (const DxfGroup* x = o.begin; x < o.xdata && x < o.begin + 2; ++x) {
        if (x->code == 5 || x->code == 105) {
          if (!parseHexHandle(trimmed(x->raw), o.handle) || o.handle == 0)
            return fail(x->line + 1, L"bad handle \"" + wide(trimmed(x->raw)) + L"\"");
          if (o.handle >= kHandleLimit)
            return fail(x->line + 1, L"the handle " + wide(trimmed(x->raw)) + L" is beyond the handles a drawing gives");
          break;
        }
      }
      s.objects.push_back(std::move(o));
    }
    return true;
  }

  bool split() {
    // All sections are cut before tables and blocks are gathered, because these keep pointers to
    // spans, and a further push_back into `objects` could move them.
    for (Section& s : sections_)
      if (s.name != "HEADER" && !objectsOf(s)) return false;
    if (const Section* s = section("CLASSES")) {
      for (const Span& o : s->objects) {
        if (o.type != "CLASS") continue;
        const DxfGroup* name = o.find(1);
        if (!name) return fail(o.line(), L"the class record has no DXF name (group code 1)");
        ClassInfo info;
        if (const DxfGroup* g = o.find(2)) info.className = text(*g);
        if (const DxfGroup* g = o.find(3)) info.appName = text(*g);
        if (const DxfGroup* g = o.find(90)) info.proxyFlags = static_cast<int>(g->i);
        // A later CLASS record with the same DXF name replaces the earlier one.
        classes_[std::string(trimmed(name->raw))] = info;
      }
    }
    if (const Section* s = section("TABLES")) {
      // Points at the last element of tables_ while a table is open. It is null whenever push_back
      // runs, so a reallocation leaves no old pointer in use.
      Table* open = nullptr;
      for (const Span& o : s->objects) {
        if (o.type == "TABLE") {
          if (open) return fail(o.line(), L"a table begins before the " + open->name + L" table has ended (0/ENDTAB)");
          const DxfGroup* name = o.find(2);
          if (!name) return fail(o.line(), L"the table has no name (group code 2)");
          tables_.push_back({&o, text(*name), {}});
          open = &tables_.back();
        } else if (o.type == "ENDTAB") {
          if (!open) return fail(o.line(), L"the end of a table (0/ENDTAB) without its start");
          open = nullptr;
        } else {
          if (!open) return fail(o.line(), L"the " + wide(o.type) + L" is in no table");
          // Records have the name of their table as their type, so an LTYPE inside the LAYER table
          // is refused here.
          if (!tarvelNamesEqual(wide(o.type).c_str(), open->name.c_str()))
            return fail(o.line(), L"the " + wide(o.type) + L" is in the " + open->name + L" table");
          open->records.push_back(&o);
        }
      }
      if (open) return fail(s->end->line, L"the " + open->name + L" table has no end (0/ENDTAB)");
    }
    if (const Section* s = section("BLOCKS")) {
      // Handled like the open table above: null outside BLOCK and ENDBLK, and set anew after each
      // push_back.
      Block* open = nullptr;
      for (const Span& o : s->objects) {
        if (o.type == "BLOCK") {
          if (open) return fail(o.line(), L"a block begins inside another block");
          blocks_.push_back({&o, {}});
          open = &blocks_.back();
        } else if (o.type == "ENDBLK") {
          if (!open) return fail(o.line(), L"the end of a block (0/ENDBLK) without its start");
          open = nullptr;
        } else {
          if (!open) return fail(o.line(), L"the " + wide(o.type) + L" is in no block");
          open->entities.push_back(&o);
        }
      }
      if (open) return fail(s->end->line, L"the block that begins at line " + std::to_wstring(open->head->line()) +
                                              L" has no end (0/ENDBLK)");
    }
    return true;
  }

  // --- Handles: which object of the new database each handle of the file is.

  void keep(const Span* o) { kept_.push_back(o); }

  // A file handle keeps its value unless an object of the new database has it. If 10 is taken and
  // nextFresh_ is 200, handle 10 moves to 200 and the next taken one to 201; asking for 10 again
  // gives 200 from fresh_. reserved_ and nextFresh_ come from plan().
  uint64_t targetOf(uint64_t fileHandle) {
    if (!reserved_.count(fileHandle)) return fileHandle;
    auto it = fresh_.find(fileHandle);
    if (it != fresh_.end()) return it->second;
    return fresh_[fileHandle] = nextFresh_++;
  }

  // The default object of a new database that a table record stands for, or null.
  AcDbObjectId roleOfRecord(const Table& t, const std::wstring& name) const {
    // A record with a role is read into the object that exists already, instead of being added as
    // a second one of the same name. The null id tells buildRecord() to make a new record.
    std::wstring table = t.name;
    auto named = [&](const wchar_t* n) { return tarvelNamesEqual(name.c_str(), n); };
    if (tarvelNamesEqual(table.c_str(), L"LTYPE")) {
      if (named(L"ByBlock")) return db_->byBlockLinetype();
      if (named(L"ByLayer")) return db_->byLayerLinetype();
      if (named(L"Continuous")) return db_->continuousLinetype();
    } else if (tarvelNamesEqual(table.c_str(), L"LAYER")) {
      if (named(L"0")) return db_->layerZero();
    } else if (tarvelNamesEqual(table.c_str(), L"BLOCK_RECORD")) {
      if (named(ACDB_MODEL_SPACE)) return db_->modelSpaceId();
      if (named(ACDB_PAPER_SPACE)) return db_->paperSpaceId();
    } else if (tarvelNamesEqual(table.c_str(), L"APPID")) {
      if (named(L"ACAD")) {
        AcDbObjectId id;
        if (auto* apps = AcDbRegAppTable::cast(AcDbDatabaseImpl::peek(db_->regAppTableId()))) apps->getAt(L"ACAD", id);
        return id;
      }
    }
    return AcDbObjectId();
  }

  bool plan() {
    db_ = std::make_unique<AcDbDatabase>(false);
    // Taken before anything of the file is added, so the set holds just the handles of the
    // database's default objects.
    for (const auto& s : db_->impl()->stubs) reserved_.insert(s->handle);
    // `top` becomes the largest of the database's seed, the file's seed and each kept handle plus
    // one. With seeds 80 and 1F0 and a highest kept handle of 20A it ends at 20B, so handles
    // counted from there meet none of these.
    uint64_t top = db_->handseed().value();
    top = std::max(top, handseed_);
    // Which objects are kept, and the roles of the standard ones.
    std::unordered_map<uint64_t, AcDbObjectId> roles;
    for (const Table& t : tables_) {
      const DxfTableFormat* format = findDxfTableFormat(t.name.c_str());
      // A table without a format is left out as a whole: neither it nor its records are kept or
      // built.
      if (!format) continue;
      keep(t.head);
      // The table in the file stands for the one the database has, so references to its handle
      // must lead there. Handle 0 gets no role, as it means that the object has no handle.
      if (t.head->handle) roles[t.head->handle] = (db_.get()->*format->tableId)();
      for (const Span* r : t.records) {
        keep(r);
        const DxfGroup* name = r->find(2);
        // buildRecord() uses find(2) without a check and relies on this one.
        if (!name) return fail(r->line(), L"the " + wide(r->type) + L" has no name (group code 2)");
        AcDbObjectId role = roleOfRecord(t, text(*name));
        if (r->handle && !role.isNull()) roles[r->handle] = role;
      }
    }
    for (const Block& b : blocks_)
      for (const Span* e : b.entities) keep(e);
    if (const Section* s = section("ENTITIES"))
      for (const Span& o : s->objects) keep(&o);
    if (const Section* s = section("OBJECTS")) {
      for (const Span& o : s->objects) keep(&o);
      // A DICTIONARY with a handle at the start of OBJECTS is taken for the named objects
      // dictionary; build() recognizes it again through this role.
      if (!s->objects.empty() && s->objects.front().type == "DICTIONARY" && s->objects.front().handle)
        roles[s->objects.front().handle] = db_->namedObjectsDictionaryId();
    }
    // Maps each handle to the line of its first owner, for the message about a duplicate. Objects
    // without a handle are passed over and get a fresh one later.
    std::unordered_map<uint64_t, int> seen;
    for (const Span* o : kept_) {
      if (!o->handle) continue;
      auto [it, added] = seen.emplace(o->handle, o->line());
      if (!added)
        return fail(o->line(), L"the handle " + AcDbHandle(o->handle).text() + L" of the " + wide(o->type) +
                                   L" is used before, at line " + std::to_wstring(it->second));
      // Adding one cannot wrap, since objectsOf() refuses handles from kHandleLimit up.
      top = std::max(top, o->handle + 1);
    }
    nextFresh_ = top;
    // idOf() and targetHandleOf() look in ids_ before they ask targetOf(). Without these entries a
    // reference to the file's layer 0 would lead to an object under the file's handle, or a fresh
    // one, rather than to the layer the database has.
    for (const auto& [handle, id] : roles) ids_[handle] = id;
    return true;
  }

  // --- Building.

  // Reads the common fields of an object that is not read by its class (the
  // table records): handle, extension dictionary, owner.
  std::wstring where(const Span& o, const DxfInFiler& f) const {
    // Names the group about to be read. Once the fields are used up, or when the filer reads
    // extended data, it names the last group read, and the head of the object if nothing was read.
    const DxfGroup* g = f.position() < o.xdata ? f.position() : f.lastRead();
    return at(g ? g->line : o.line());
  }

  bool objectFailed(const Span& o, const DxfInFiler& f, Acad::ErrorStatus es) {
    // Checked first because it gives the exact reason, where the status alone would lead to a more
    // general message.
    if (const DxfGroup* bad = f.undecodable()) return fail(bad->line + 1, L"text that is not valid in the drawing's encoding");
    error_ = where(o, f) + L"the " + wide(o.type) + L" that begins at line " + std::to_wstring(o.line()) +
             L" cannot be read: " + statusText(es);
    return false;
  }

  // The xdata groups of an object onto it.
  bool applyXData(const Span& o, AcDbObject* obj) {
    if (o.xdata == o.end) return true;
    DxfInFiler f(db_.get(), o.xdata, o.end, *this, decoder_);
    resbuf* head = nullptr;
    // `tail` is the link where the next copy goes, so the list keeps the file's order and its
    // first item needs no special case.
    resbuf** tail = &head;
    resbuf rb;
    rb.rbnext = nullptr;
    while (!f.atEOF()) {
      if (f.readItem(&rb) != Acad::eOk) {
        acutRelRb(head);
        return objectFailed(o, f, Acad::eInvalidResBuf);
      }
      // acutCopyRb copies a whole chain, so the copy is made from a buffer with its link cut and
      // adds exactly one item.
      resbuf one = rb;
      one.rbnext = nullptr;
      *tail = acutCopyRb(&one);
      if (one.restype == AcDb::kDxfXdHandle && one.resval.rstring) {
        // A handle of an object that moved to a fresh handle follows it.
        std::wstring t = one.resval.rstring;
        uint64_t h = 0;
        // These handles are text, so idOf() is not asked for them. ids_ goes first, so that a
        // handle with a role follows it to the database's own object. If 3F moved to 200, the text
        // "3F" becomes "200"; a text that is no hex handle stays as it is.
        if (parseHexHandle(std::string(t.begin(), t.end()), h)) {
          auto known = ids_.find(h);
          uint64_t target = known != ids_.end() ? known->second.handle().value() : targetOf(h);
          if (target != h) acutNewStringRb(*tail, AcDbHandle(target).text().c_str());
        }
      }
      tail = &(*tail)->rbnext;
    }
    Acad::ErrorStatus es = obj->setXData(head);
    // The list is released here whether or not the object accepted it.
    acutRelRb(head);
    if (es != Acad::eOk) {
      error_ = at(o.xdata->line) + L"the extended data of the " + wide(o.type) + L" that begins at line " +
               std::to_wstring(o.line()) + L" cannot be kept: " + statusText(es);
      return false;
    }
    return true;
  }

  // Everything of an object was read by its class.
  bool allRead(const Span& o, const DxfInFiler& f) {
    // A group the class left unread fails the object, so that no data of the file is dropped
    // silently.
    if (f.position() >= o.xdata) return true;
    return fail(f.position()->line, L"group code " + std::to_wstring(f.position()->code) + L" is not part of the " +
                                        wide(o.type) + L" that begins at line " + std::to_wstring(o.line()));
  }

  // An object without a handle gets a fresh one. One that already has an id, by its role or by an
  // earlier reference, must take the handle of that id, or the reference would stay unbound. The
  // others go through targetOf().
  uint64_t targetHandleOf(const Span& o) {
    if (!o.handle) return nextFresh_++;
    auto it = ids_.find(o.handle);
    if (it != ids_.end()) return it->second.handle().value();
    return targetOf(o.handle);
  }

  bool buildTable(const Table& t, const DxfTableFormat& format) {
    AcDbSymbolTable* table = nullptr;
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, (db_.get()->*format.tableId)(), AcDb::kForWrite) != Acad::eOk)
      return fail(t.head->line(), L"the " + t.name + L" table cannot be opened");
    table = AcDbSymbolTable::cast(obj);
    bool ok = true;
    {
      DxfInFiler f(db_.get(), t.head->begin, t.head->xdata, *this, decoder_);
      // The table's own groups: its name (2), then its handle, dictionary and owner.
      resbuf rb;
      rb.rbnext = nullptr;
      // The name is optional here: a first group that is not a 2 is pushed back, so that the
      // common fields still see it.
      if (f.readItem(&rb) == Acad::eOk && rb.restype != 2) f.pushBackItem();
      // The qualified call is not virtual: it reads the common fields of an object and none that
      // an override would add.
      Acad::ErrorStatus es = table->AcDbObject::dxfInFields(&f);
      if (es != Acad::eOk) ok = objectFailed(*t.head, f, es);
      if (ok) ok = applyXData(*t.head, table);
    }
    // The table stays open for writing while its records are added to it. A failure ends the loop
    // but still reaches the close() below.
    for (size_t k = 0; ok && k < t.records.size(); ++k) ok = buildRecord(t, format, *t.records[k], table);
    table->close();
    return ok;
  }

  bool buildRecord(const Table& t, const DxfTableFormat& format, const Span& o, AcDbSymbolTable* table) {
    std::wstring name = text(*o.find(2));
    AcDbObjectId role = roleOfRecord(t, name);
    AcDbSymbolTableRecord* rec = nullptr;
    // A standard record is opened where it is; another one is made and added. Both ways leave
    // `rec` open and owned by the database, so from there on it is closed and not deleted.
    if (!role.isNull()) {
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, role, AcDb::kForWrite) != Acad::eOk)
        return fail(o.line(), L"the " + wide(o.type) + L" " + name + L" cannot be opened");
      rec = AcDbSymbolTableRecord::cast(obj);
    } else {
      rec = format.create();
      Acad::ErrorStatus es = rec->setName(name.c_str());
      AcDbObjectId id;
      if (es == Acad::eOk) es = table->add(id, rec, AcDbHandle(targetHandleOf(o)));
      if (es != Acad::eOk) {
        delete rec;
        return fail(o.find(2)->line + 1, L"the " + wide(o.type) + L" \"" + name + L"\" cannot be added: " + statusText(es));
      }
    }
    DxfInFiler f(db_.get(), o.begin, o.xdata, *this, decoder_);
    // The common fields come first in the record; the loop then hands the remaining groups one by
    // one to the format of the table.
    Acad::ErrorStatus es = rec->AcDbObject::dxfInFields(&f);
    resbuf rb;
    rb.rbnext = nullptr;
    while (es == Acad::eOk && !f.atEOF()) {
      if ((es = f.readItem(&rb)) != Acad::eOk) break;
      // Subclass markers carry no field, and the name was already used above to find or make the
      // record.
      if (rb.restype == AcDb::kDxfSubclass || rb.restype == 2) continue;
      es = format.readField(*rec, rb);
    }
    bool ok = es == Acad::eOk ? applyXData(o, rec) : objectFailed(o, f, es);
    rec->close();
    return ok;
  }

  // The DXF names of the loaded classes: entity classes and the other object classes.
  void indexClasses() {
    // The platform's own classes enter the class dictionary when first named.
    for (AcRxClass* c : {AcDbLine::desc(), AcDbArc::desc(), AcDbCircle::desc(), AcDbEllipse::desc(),
                         AcDbPolyline::desc(), AcDbRegion::desc(), AcDbDictionary::desc(), AcDbXrecord::desc(), AcDbGroup::desc(),
                         AcDbProxyEntity::desc(), AcDbProxyObject::desc()})
      (void)c;
    AcRxDictionary* dict = acrxClassDictionary;
    for (const std::wstring& key : dict->keys()) {
      AcRxClass* cls = AcRxClass::cast(dict->at(key.c_str()));
      // A class without a DXF name or a constructor cannot be made from a type name.
      if (!cls || !*cls->dxfName() || !cls->constructor()) continue;
      std::string name;
      for (const wchar_t* p = cls->dxfName(); *p; ++p) name.push_back(static_cast<char>(*p));
      if (cls->isDerivedFrom(AcDbEntity::desc())) {
        // emplace keeps the first class found for a name; a later one with the same name does not
        // replace it.
        entityClasses_.emplace(name, cls);
      } else if (cls->isDerivedFrom(AcDbObject::desc()) && !cls->isDerivedFrom(AcDbSymbolTable::desc()) &&
                 !cls->isDerivedFrom(AcDbSymbolTableRecord::desc())) {
        // Tables and their records are left out, because buildTable() and buildRecord() build
        // them.
        objectClasses_.emplace(name, cls);
      }
    }
  }

  // A new object for a type name: of its class, or a proxy of it.
  AcDbObject* make(const Span& o, bool entity) {
    // The result belongs to the caller until the database has accepted it. A type without a loaded
    // class does not fail: it becomes a proxy that carries the type name and, if the file has one,
    // the data of its CLASS record.
    auto& classes = entity ? entityClasses_ : objectClasses_;
    auto it = classes.find(o.type);
    if (it != classes.end()) {
      AcRxObject* made = it->second->create();
      if (AcDbObject* obj = AcDbObject::cast(made)) return obj;
      delete made;
    }
    AcDbProxyClassInfo info;
    info.dxfName = wide(o.type);
    auto c = classes_.find(o.type);
    if (c != classes_.end()) {
      info.className = c->second.className;
      info.appName = c->second.appName;
      info.proxyFlags = c->second.proxyFlags;
      info.hasClassRecord = true;
    }
    if (entity) {
      auto* p = new AcDbProxyEntity;
      p->setOriginalClass(info);
      return p;
    }
    auto* p = new AcDbProxyObject;
    p->setOriginalClass(info);
    return p;
  }

  // Makes the layer an entity names when the table lacks it.
  bool ensureLayer(const Span& o) {
    // An entity refers to its layer by name, so a missing layer has to exist before the class
    // reads group 8. With no group 8 or an empty name there is nothing to make.
    const DxfGroup* g = o.find(8);
    if (!g) return true;
    std::wstring name = text(*g);
    if (name.empty()) return true;
    AcDbLayerTable* layers = nullptr;
    if (db_->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return true;
    bool has = layers->has(name.c_str());
    // The table is opened for reading and raised to writing only when a layer has to be added.
    if (!has) layers->upgradeOpen();
    Acad::ErrorStatus es = Acad::eOk;
    if (!has) {
      auto* rec = new AcDbLayerTableRecord;
      es = rec->setName(name.c_str());
      if (es == Acad::eOk) es = layers->add(rec);
      // Once added, the record belongs to the table and is closed; otherwise it is still ours and
      // must be deleted.
      if (es == Acad::eOk)
        rec->close();
      else
        delete rec;
    }
    layers->close();
    if (es != Acad::eOk) return fail(g->line + 1, L"the layer \"" + name + L"\" cannot be made: " + statusText(es));
    return true;
  }

  // Reads an object through its class after it was added to the database.
  bool readObject(const Span& o, AcDbObject* obj) {
    // `obj` must be open and in the database. It is closed here on success and on failure, so the
    // caller must not use it afterwards.
    DxfInFiler f(db_.get(), o.begin, o.xdata, *this, decoder_);
    Acad::ErrorStatus es = obj->dxfInFields(&f);
    // Both statuses count: a class may return eOk although its filer failed on the way. The
    // extended data is applied only after the fields were read in full.
    bool ok = es == Acad::eOk && f.filerStatus() == Acad::eOk ? allRead(o, f) && applyXData(o, obj)
                                                              : objectFailed(o, f, es != Acad::eOk ? es : f.filerStatus());
    obj->close();
    return ok;
  }

  bool buildEntity(const Span& o, AcDbObjectId defaultOwner) {
    if (!ensureLayer(o)) return false;
    // The owner: the first 330 group outside the 102 groups, before the first subclass.
    AcDbObjectId owner = defaultOwner;
    // For the groups 5/2F, 102/{ACAD_REACTORS, 330/1A, 102/}, 330/1F the 1A is passed over as part
    // of the 102 group, and 1F becomes the owner.
    bool inGroup = false;
    for (const DxfGroup* g = o.begin; g < o.xdata; ++g) {
      if (g->code == AcDb::kDxfSubclass) break;
      if (g->code == AcDb::kDxfControlString) {
        inGroup = trimmed(g->raw).substr(0, 1) == "{";
        continue;
      }
      if (g->code == AcDb::kDxfSoftPointerId && !inGroup) {
        // An owner of 0 keeps the default but still ends the search. A named owner wins over the
        // default, so an entity of the ENTITIES section can go to paper space.
        if (g->i != 0) owner = idOf(static_cast<uint64_t>(g->i));
        break;
      }
    }
    AcDbObject* obj = make(o, true);
    auto* ent = AcDbEntity::cast(obj);
    AcDbBlockTableRecord* btr = nullptr;
    // Opening fails when the owner is no block table record or a reference that was never bound.
    // The entity is not in the database at that point and has to be deleted here.
    if (acdbOpenObject(btr, owner, AcDb::kForWrite) != Acad::eOk) {
      delete obj;
      return fail(o.line(), L"the " + wide(o.type) + L" belongs to no block of the drawing");
    }
    AcDbObjectId id;
    // The entity is added before its fields are read, under the handle that binds earlier
    // references to it. The block is closed before the reading starts.
    Acad::ErrorStatus es = btr->appendAcDbEntity(id, ent, AcDbHandle(targetHandleOf(o)));
    btr->close();
    if (es != Acad::eOk) {
      delete obj;
      return fail(o.line(), L"the " + wide(o.type) + L" cannot be added: " + statusText(es));
    }
    return readObject(o, ent);
  }

  // Works like buildEntity(), but the object goes straight into the database, so no owner has to
  // be found first.
  bool buildObject(const Span& o) {
    AcDbObject* obj = make(o, false);
    AcDbObjectId id;
    Acad::ErrorStatus es = db_->addAcDbObject(id, obj, AcDbHandle(targetHandleOf(o)));
    if (es != Acad::eOk) {
      delete obj;
      return fail(o.line(), L"the " + wide(o.type) + L" cannot be added: " + statusText(es));
    }
    return readObject(o, obj);
  }

  bool build() {
    indexClasses();
    // The order of dxfTableFormats() decides, not the order in the file. Tables come before blocks
    // and entities, which need their block records and layers.
    for (const DxfTableFormat& format : dxfTableFormats())
      for (const Table& t : tables_)
        if (tarvelNamesEqual(t.name.c_str(), format.name) && !buildTable(t, format)) return false;
    // A current layer that the table does not hold leaves the database's own setting as it is.
    if (clayer_) {
      std::wstring name = text(*clayer_);
      AcDbObjectId layer;
      if (auto* layers = AcDbLayerTable::cast(AcDbDatabaseImpl::peek(db_->layerTableId())))
        if (layers->getAt(name.c_str(), layer) == Acad::eOk) db_->setClayer(layer);
    }
    for (const Block& b : blocks_) {
      const DxfGroup* name = b.head->find(2);
      if (!name) return fail(b.head->line(), L"the block has no name (group code 2)");
      AcDbObjectId record;
      auto* table = AcDbBlockTable::cast(AcDbDatabaseImpl::peek(db_->blockTableId()));
      // The BLOCK_RECORD table has made the record by now; the BLOCK object adds its base point
      // and its entities to it.
      if (!table || table->getAt(text(*name).c_str(), record) != Acad::eOk)
        return fail(b.head->line(), L"the block \"" + text(*name) + L"\" has no BLOCK_RECORD");
      if (const DxfGroup* base = b.head->find(10)) {
        AcDbBlockTableRecord* btr = nullptr;
        if (acdbOpenObject(btr, record, AcDb::kForWrite) == Acad::eOk) {
          // A base point without a z group gets z 0.
          btr->setOrigin(AcGePoint3d(base->v[0], base->v[1], base->dims >= 3 ? base->v[2] : 0.0));
          btr->close();
        }
      }
      for (const Span* e : b.entities)
        if (!buildEntity(*e, record)) return false;
    }
    if (const Section* s = section("ENTITIES"))
      for (const Span& o : s->objects)
        if (!buildEntity(o, db_->modelSpaceId())) return false;
    if (const Section* s = section("OBJECTS")) {
      for (size_t k = 0; k < s->objects.size(); ++k) {
        const Span& o = s->objects[k];
        // The named objects dictionary exists in a new database, so it is read in place instead of
        // added. count() guards the [] after it, which would put an empty id into ids_ for an
        // unknown handle.
        if (k == 0 && o.handle && ids_.count(o.handle) && ids_[o.handle] == db_->namedObjectsDictionaryId()) {
          AcDbObject* nod = nullptr;
          if (acdbOpenObject(nod, db_->namedObjectsDictionaryId(), AcDb::kForWrite) != Acad::eOk)
            return fail(o.line(), L"the named objects dictionary cannot be opened");
          if (!readObject(o, nod)) return false;
          continue;
        }
        if (!buildObject(o)) return false;
      }
    }
    // Handles up to the seed stay used, so none is given out twice.
    if (handseed_ > db_->handseed().value()) {
      AcDbObjectId id;
      db_->getAcDbObjectId(id, true, AcDbHandle(handseed_ - 1));
    }
    // An open without its close anywhere above turns a good read into a failure here.
    if (db_->numOpenObjects() != 0) return fail(groups_.back().line, L"objects were left open while reading");
    return true;
  }

  // Holds all groups of the file; sections, spans and clayer_ point into it.
  std::vector<DxfGroup> groups_;
  std::vector<Section> sections_;
  std::vector<Table> tables_;
  std::vector<Block> blocks_;
  std::map<std::string, ClassInfo> classes_;
  std::map<std::string, AcRxClass*> entityClasses_, objectClasses_;
  // The objects that take part in the handle plan, which leaves out those of tables without a
  // format.
  std::vector<const Span*> kept_;
  const DxfGroup* clayer_ = nullptr;
  uint64_t handseed_ = 0;
  DxfTextDecoder decoder_;
  std::wstring error_;
  // Null until plan() creates it, and empty again once read() has handed it over.
  std::unique_ptr<AcDbDatabase> db_;
  std::unordered_set<uint64_t> reserved_;           // handles the new database had before reading
  std::unordered_map<uint64_t, uint64_t> fresh_;    // file handles moved to fresh ones
  std::unordered_map<uint64_t, AcDbObjectId> ids_;  // file handle -> id
  // The next handle to give out; it means something only after plan() has raised it above those in
  // use.
  uint64_t nextFresh_ = 1;
};

}  // namespace

// Returns null and sets `error` on failure, and leaves `error` alone on success. Exceptions from
// the reading, such as a failed allocation, end here as messages too, and the reader's destructor
// releases the database.
std::unique_ptr<AcDbDatabase> readDxfText(std::string_view text, std::wstring& error) {
  try {
    DrawingReader reader;
    return reader.read(text, error);
  } catch (const std::exception& e) {
    error = L"the drawing cannot be read: " + std::wstring(e.what(), e.what() + std::strlen(e.what()));
  } catch (...) {
    error = L"the drawing cannot be read: an unexpected error";
  }
  return nullptr;
}

}  // namespace tarvel::dxf
