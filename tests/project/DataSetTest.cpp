// The data model library's data set: typed fields, rows from 1, keys that
// never clash, insert, append, delete and sort.
#include <gtest/gtest.h>

#include "mfc/afx.h"
#include "project/NDataModelDataSet.h"

namespace {

// Turns wide text into UTF-8, so it can be compared with plain literals and printed in failure
// messages.
std::string s(const CString& c) { return tarvel::toUtf8(c.GetString()); }

// The grid data set of the category dialog: six fields, two forming the key.
NDataModelDataSet gridDataSet() {
  // The key is the pair of comtype and parmid, so rows may share one of them: (804, 1) and (804,
  // 80401) stand side by side.
  NDataModelDataSet ds;
  ds.AddField(L"comtype", NDM_FT_INTEGER);
  ds.AddField(L"parmid", NDM_FT_INTEGER);
  ds.AddField(L"parmname", NDM_FT_STRING);
  ds.AddField(L"sgdlb", NDM_FT_STRING);
  ds.AddField(L"listdataname", NDM_FT_STRING);
  ds.AddField(L"listdatavalue", NDM_FT_STRING);
  ds.SetFieldPK(L"comtype");
  ds.SetFieldPK(L"parmid");
  return ds;
}

// Fills one row and returns its number. The caller must not leave another row on the default key,
// or AppendRow returns 0. The parmid goes in before comtype because each single change is checked
// for a clash: with (800, 0) stored, setting comtype to 800 first would be refused while parmid
// still read 0.
int addRow(NDataModelDataSet& ds, int comtype, int parmid, const wchar_t* name) {
  int r = ds.AppendRow();
  EXPECT_GT(r, 0) << s(ds.GetLastError());
  EXPECT_TRUE(ds.SetAsInteger(r, L"parmid", parmid)) << s(ds.GetLastError());
  EXPECT_TRUE(ds.SetAsInteger(r, L"comtype", comtype)) << s(ds.GetLastError());
  ds.SetAsString(r, L"parmname", name);
  return r;
}

}  // namespace

TEST(DataSet, FieldsAreNumberedFromOneAndRefuseDuplicates) {
  NDataModelDataSet ds;
  EXPECT_EQ(ds.AddField(L"id", NDM_FT_INTEGER), 1);
  EXPECT_EQ(ds.AddField(L"name", NDM_FT_STRING), 2);
  EXPECT_EQ(ds.AddField(L"cg", NDM_FT_DOUBLE), 3);
  struct Bad {
    const wchar_t* name;
    int type;
  };
  // A repeated name, an empty one, a null one and a type that does not exist. Field numbers start
  // at 1, which leaves 0 free to mean refusal.
  for (const Bad& b : {Bad{L"id", NDM_FT_STRING}, Bad{L"", NDM_FT_STRING}, Bad{nullptr, NDM_FT_STRING}, Bad{L"x", 4}}) {
    EXPECT_EQ(ds.AddField(b.name, b.type), 0);
    EXPECT_FALSE(ds.GetLastError().IsEmpty());
  }
  // Refused fields use up no number, so the count is still 3.
  EXPECT_EQ(ds.GetFieldCount(), 3);
  EXPECT_EQ(ds.GetFieldIndex(L"name"), 2);
  // Names are matched with case; 0 means there is no such field.
  EXPECT_EQ(ds.GetFieldIndex(L"Name"), 0);
  EXPECT_EQ(s(ds.GetFieldName(3)), "cg");
  EXPECT_EQ(ds.GetFieldType(3), NDM_FT_DOUBLE);
  EXPECT_EQ(ds.GetFieldType(4), 0);
}

TEST(DataSet, RowsAreNumberedFromOneAndOutOfRangeReadsEmpty) {
  NDataModelDataSet ds = gridDataSet();
  EXPECT_EQ(ds.GetRowCount(), 0);
  EXPECT_EQ(addRow(ds, 800, 0, L"零星构件"), 1);
  EXPECT_EQ(addRow(ds, 804, 1, L"散水"), 2);
  EXPECT_EQ(ds.GetRowCount(), 2);
  EXPECT_EQ(ds.GetAsInteger(1, L"comtype"), 800);
  EXPECT_EQ(s(ds.GetAsString(2, 3)), "散水");  // by field number
  // With two rows these numbers lie just outside 1 to 2 on both sides. A read gives empty text or
  // 0 without an error result, so a 0 from GetAsInteger may also be a stored value, like the
  // parmid of row 1. Only the write reports failure.
  for (int row : {0, 3, -1}) {
    EXPECT_TRUE(ds.GetAsString(row, L"parmname").IsEmpty());
    EXPECT_EQ(ds.GetAsInteger(row, L"comtype"), 0);
    EXPECT_FALSE(ds.SetAsString(row, L"parmname", L"x"));
  }
  EXPECT_TRUE(ds.GetAsString(1, L"nosuchfield").IsEmpty());
  EXPECT_FALSE(ds.SetAsString(1, L"nosuchfield", L"x"));
  // The data set has six fields, so 7 is the first number past the end.
  EXPECT_FALSE(ds.SetAsString(1, 7, L"x"));
}

TEST(DataSet, KeyClashesAreRefusedWhereverTheyWouldArise) {
  NDataModelDataSet ds = gridDataSet();
  addRow(ds, 804, 1, L"散水");
  addRow(ds, 804, 80401, L"散水面积");

  // Changing one key field into another row's key.
  EXPECT_FALSE(ds.SetAsInteger(2, L"parmid", 1));
  EXPECT_EQ(ds.GetAsInteger(2, L"parmid"), 80401) << "refused change leaves the value";
  // The text is converted to the field's type before keys are compared, so a padded 1 clashes with
  // the stored 1.
  EXPECT_FALSE(ds.SetAsString(2, L"parmid", L" 1 "));
  // The same value on a row itself is no clash; other fields are free.
  EXPECT_TRUE(ds.SetAsInteger(2, L"parmid", 80401));
  // The name repeats that of row 1, which is allowed because parmname is not part of the key.
  EXPECT_TRUE(ds.SetAsString(2, L"parmname", L"散水"));
  // A second new row while the first still has the default key.
  int fresh = ds.AppendRow();
  ASSERT_EQ(fresh, 3);
  // Row 3 still holds the default key, and a further new row would start with the same one. Append
  // and insert both return 0 and add nothing.
  EXPECT_EQ(ds.AppendRow(), 0);
  EXPECT_EQ(ds.InsertRow(1), 0);
  EXPECT_EQ(ds.GetRowCount(), 3);
  // Changing one of the two key fields is enough to free the default key for the next row.
  EXPECT_TRUE(ds.SetAsInteger(fresh, L"comtype", 808));
  EXPECT_EQ(ds.AppendRow(), 4);
  EXPECT_EQ(ds.FindKeyClash(), 0);
  // Marking a key over rows that repeat it is told by FindKeyClash; a key of
  // two fields is marked one field at a time.
  NDataModelDataSet plain;
  plain.AddField(L"k", NDM_FT_STRING);
  plain.AddField(L"j", NDM_FT_INTEGER);
  // The three rows can be appended in a run because no key is marked yet.
  for (int j : {1, 2, 2}) plain.SetAsInteger(plain.AppendRow(), L"j", j);
  EXPECT_TRUE(plain.SetFieldPK(L"k"));
  // With k alone as key all three rows are equal, and the answer is 2, the first row that repeats
  // an earlier one. Once j joins the key, rows 1 and 2 differ and row 3 repeats row 2, so the
  // answer becomes 3.
  EXPECT_EQ(plain.FindKeyClash(), 2);
  EXPECT_TRUE(plain.SetFieldPK(L"j"));
  EXPECT_EQ(plain.FindKeyClash(), 3);
  EXPECT_TRUE(plain.SetAsString(3, L"k", L"b"));
  EXPECT_EQ(plain.FindKeyClash(), 0);
  // Row 3 now has the key (b, 2). Row 2 also has j = 2, so giving it the same k would repeat that
  // key.
  EXPECT_FALSE(plain.SetAsString(2, L"k", L"b"));
  EXPECT_FALSE(plain.SetFieldPK(L"nosuch"));
}

TEST(DataSet, InsertDeleteAndRenumbering) {
  NDataModelDataSet ds;
  ds.AddField(L"v", NDM_FT_STRING);
  for (const wchar_t* v : {L"a", L"c"}) ds.SetAsString(ds.AppendRow(), L"v", v);
  // The new row takes number 2 and pushes "c" to 3.
  ASSERT_EQ(ds.InsertRow(2), 2);
  ds.SetAsString(2, L"v", L"b");
  ASSERT_EQ(ds.InsertRow(4), 4);  // one past the end appends
  ds.SetAsString(4, L"v", L"d");
  // With four rows, 5 would still append; 6 would leave a gap and is refused.
  EXPECT_EQ(ds.InsertRow(6), 0);
  EXPECT_EQ(ds.InsertRow(0), 0);
  auto all = [&] {
    std::string out;
    for (int r = 1; r <= ds.GetRowCount(); ++r) out += s(ds.GetAsString(r, L"v"));
    return out;
  };
  EXPECT_EQ(all(), "abcd");
  EXPECT_TRUE(ds.DeleteRow(1));
  // Deleting row 1 moved the others up, so only rows 1 to 3 remain.
  EXPECT_FALSE(ds.DeleteRow(4));
  EXPECT_EQ(all(), "bcd");
  ds.Reset();
  EXPECT_EQ(ds.GetRowCount(), 0);
  EXPECT_EQ(ds.GetFieldCount(), 1) << "Reset keeps the fields";
}

TEST(DataSet, ValuesConvertToTheFieldType) {
  NDataModelDataSet ds;
  ds.AddField(L"i", NDM_FT_INTEGER);
  ds.AddField(L"d", NDM_FT_DOUBLE);
  ds.AddField(L"t", NDM_FT_STRING);
  int r = ds.AppendRow();
  struct Case {
    const wchar_t* field;
    const wchar_t* text;
    BOOL accepted;
    const char* readBack;
  };
  // All cases write to the same row, so their order matters: a refused text must read back as the
  // last accepted value. After -7, the texts 4.5, abc and the empty one each still give -7.
  const Case cases[] = {
      {L"i", L"42", TRUE, "42"},      {L"i", L" -7 ", TRUE, "-7"},   {L"i", L"4.5", FALSE, "-7"},
      {L"i", L"abc", FALSE, "-7"},    {L"i", L"", FALSE, "-7"},      {L"d", L"2.5", TRUE, "2.5"},
      {L"d", L"1e3", TRUE, "1000"},   {L"d", L"12mm", FALSE, "1000"}, {L"t", L"  x; \"y\" ", TRUE, "  x; \"y\" "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tarvel::toUtf8(c.text));
    EXPECT_EQ(ds.SetAsString(r, c.field, c.text), c.accepted);
    EXPECT_EQ(s(ds.GetAsString(r, c.field)), c.readBack);
  }
  // A double is rounded to fit an integer field, 2.6 to 3, whereas the text 4.5 was refused above.
  EXPECT_TRUE(ds.SetAsDouble(r, L"i", 2.6));
  EXPECT_EQ(ds.GetAsInteger(r, L"i"), 3);
  EXPECT_TRUE(ds.SetAsInteger(r, L"t", 17));
  EXPECT_EQ(ds.GetAsInteger(r, L"t"), 17);
  EXPECT_DOUBLE_EQ(ds.GetAsDouble(r, L"d"), 1000.0);
}

TEST(DataSet, SortingIsStableAndByEverySortKey) {
  NDataModelDataSet ds;
  ds.AddField(L"id", NDM_FT_INTEGER);
  ds.AddField(L"name", NDM_FT_STRING);
  ds.AddField(L"tag", NDM_FT_STRING);
  struct Row {
    int id;
    const wchar_t* name;
    const wchar_t* tag;
  };
  // The tags record the order of entry, so the joined tags show how the rows were moved.
  for (const Row& row : {Row{80402, L"b", L"1"}, Row{51001, L"a", L"2"}, Row{80401, L"b", L"3"}, Row{9, L"a", L"4"}}) {
    int r = ds.AppendRow();
    ds.SetAsInteger(r, L"id", row.id);
    ds.SetAsString(r, L"name", row.name);
    ds.SetAsString(r, L"tag", row.tag);
  }
  auto tags = [&] {
    std::string out;
    for (int r = 1; r <= ds.GetRowCount(); ++r) out += s(ds.GetAsString(r, L"tag"));
    return out;
  };
  ASSERT_TRUE(ds.AddSortField(L"id", 1));
  // As numbers the ids run 9, 51001, 80401, 80402, which gives 4231. Compared as text, 9 would
  // come last and give 2314.
  EXPECT_EQ(tags(), "4231") << "numbers sort as numbers";
  // Dropping the sort keys leaves the rows where they are. The sort by name therefore starts from
  // 4231 and keeps it; starting from the order of entry it would give 2413.
  ds.ClearSortFields();
  ASSERT_TRUE(ds.AddSortField(L"name", 1));
  EXPECT_EQ(tags(), "4231") << "equal names keep their order";
  // A further field ranks below those already added and the rows are sorted again at once; 0 means
  // descending. Within name a, 51001 comes before 9, and within b, 80402 before 80401.
  ASSERT_TRUE(ds.AddSortField(L"id", 0));
  EXPECT_EQ(tags(), "2413") << "then by id, descending";
  EXPECT_FALSE(ds.AddSortField(L"nosuch", 1));
}

TEST(DataSet, FindRowAndCopies) {
  NDataModelDataSet ds;
  ds.AddField(L"id", NDM_FT_INTEGER);
  ds.AddField(L"name", NDM_FT_STRING);
  for (int i = 1; i <= 3; ++i) {
    int r = ds.AppendRow();
    ds.SetAsInteger(r, L"id", i * 10);
    ds.SetAsString(r, L"name", i == 2 ? L"二" : L"x");
  }
  EXPECT_EQ(ds.FindRow(L"id", L"20"), 2);
  EXPECT_EQ(ds.FindRow(L"id", L"25"), 0);
  EXPECT_EQ(ds.FindRow(L"name", L"x"), 1);
  // The third argument is the row to start from, so the match in row 1 is passed over. No match
  // and an unknown field both give 0.
  EXPECT_EQ(ds.FindRow(L"name", L"x", 2), 3);
  EXPECT_EQ(ds.FindRow(L"name", L"二"), 2);
  EXPECT_EQ(ds.FindRow(L"nosuch", L"x"), 0);
  NDataModelDataSet copy = ds;
  copy.SetAsString(1, L"name", L"changed");
  EXPECT_EQ(s(ds.GetAsString(1, L"name")), "x") << "copies are independent";
}
