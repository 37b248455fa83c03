// Language packs: rows and their bad forms, formulas, scale and code
// values, folders, templates, the separator list and the header reader.
#include "framework/text/LangPack.h"

#include <gtest/gtest.h>

#include "framework/text/TextOps.h"

namespace ardel::stage::util {
namespace {

// A template whose records 1 to 9 are single lines of "text".
LangPackRecords Records(int count = 10) {
  // Record i sits at line i, segment 0, so ids and lines agree. The count is one past the last id:
  // 10 gives records 1 to 9.
  std::u16string t;
  for (int i = 1; i < count; ++i)
    t += text::Decimal(i) + u",text," + text::Decimal(i) + u"-0,Source " + text::Decimal(i) + u"\n";
  LangPackRecords records;
  LangPack::ReadTemplate(String(t), records);
  return records;
}

// The record must exist, since its pointer is followed unchecked; the lines come back as a copy.
std::vector<String> Lines(const LangPackRecords& r, int id) { return *r[id]->To; }

// Positions count from 1. On "Paris", 2 gives "aris", a negative start counts from the end, and a
// length of -1 drops the last character. The last row takes P from a literal text and s from
// record 3, and joins them although an ampersand is absent before the second MID.
TEST(LangPackTest, MidExpressions) {
  struct Case {
    const char16_t* row;
    const char16_t* result;
  } cases[] = {{u"=MID(#3,2)", u"aris"},
               {u"=MID(#3,-2)", u"is"},
               {u"=MID(#3,1,-1)&'e'", u"Parie"},
               {u"= mid( #00003 , 1 , 3 ) & 'x'", u"Parx"},
               {u"=MID(Paris,1,1)&'-'MID(#3,5)", u"P-s"}};
  for (const Case& c : cases) {
    LangPackRecords r = Records();
    PackHeader h;
    LangPack::ReadRows(String(u"\"#3\",\"Paris\"\n\"#4\",\"") + c.row + u"\"", r, h);
    LangPack::ResolveFormulas(r);
    EXPECT_EQ(Lines(r, 4), std::vector<String>{String(c.result)}) << String(c.row);
  }
  LangPackRecords r = Records();
  PackHeader h;
  // Start 9 lies beyond the five letters of "Paris". This is an error when the formula is
  // resolved, not when the row is read.
  LangPack::ReadRows(u"#3,Paris\n#4,=MID(#3,9,2)", r, h);
  EXPECT_THROW(LangPack::ResolveFormulas(r), ArgumentOutOfRangeException);
}

TEST(LangPackTest, ReferenceChainsResolveThroughTheQueue) {
  LangPackRecords r = Records();
  PackHeader h;
  // Record 1 refers to 5 before 5 has its own text, so it has to wait. A plain reference takes
  // over the whole list of lines, here both of record 7.
  LangPack::ReadRows(u"#1,=#5\n#5,=#00007\n#7,Laden\n,zwei", r, h);
  LangPack::ResolveFormulas(r);
  const std::vector<String> expected{u"Laden", u"zwei"};
  EXPECT_EQ(Lines(r, 1), expected);
  EXPECT_EQ(Lines(r, 5), expected);
}

TEST(LangPackTest, ReferenceCycleEndsAndStaysUnchanged) {
  LangPackRecords r = Records();
  PackHeader h;
  // Covers a pair, a record naming itself and, beside them, a sound reference: record 5 must still
  // resolve although the others never can.
  LangPack::ReadRows(u"#1,=#2\n#2,=#1\n#3,=#3\n#4,Plain\n#5,=#4", r, h);
  LangPack::ResolveFormulas(r);  // must return
  EXPECT_EQ(Lines(r, 1), std::vector<String>{u"=#2"});
  EXPECT_EQ(Lines(r, 2), std::vector<String>{u"=#1"});
  EXPECT_EQ(Lines(r, 3), std::vector<String>{u"=#3"});
  EXPECT_EQ(Lines(r, 5), std::vector<String>{u"Plain"});
}

TEST(LangPackTest, RowForms) {
  LangPackRecords r = Records();
  PackHeader h;
  // No comma on "#2 broken": it joins the next row's label, so #3 is lost.
  // "#x" is no number: ignored, and the continuation still belongs to #1.
  LangPack::ReadRows(u"#1,One\n#x,ignored\n,more\n#2 broken\n#3,Three\n#00004,Four\n\n#5,Five", r, h);
  EXPECT_EQ(Lines(r, 1), (std::vector<String>{u"One", u"more"}));
  EXPECT_TRUE(r[3]->To->empty());
  EXPECT_EQ(Lines(r, 4), std::vector<String>{u"Four"});
  EXPECT_TRUE(r[5]->To->empty());  // after a blank line the label starts with a line feed
  // With no comma up to the end of the text there is no later row for the label to join, so the
  // read fails.
  EXPECT_THROW(LangPack::ReadRows(u"#1,One\nno comma at all", r, h), FormatException);
  // A row may only fill a record the table has room for; it does not grow the table.
  EXPECT_THROW(LangPack::ReadRows(u"#4000,beyond", r, h), ArgumentOutOfRangeException);
  // The value has to begin with a number: "none" fails, while "25 - x" is accepted in the header
  // test below.
  EXPECT_THROW(LangPack::ReadRows(u"\"@appli\",\"none\"", r, h), FormatException);
}

TEST(LangPackTest, AlignmentTagsOfTheSource) {
  LangPackRecords r;
  LangPack::ReadTemplate(String(u"1,text,0-0,<po=c>Shop</po>\n2,text,1-0,<po=(a+)>x"), r);
  // None, two or four copies of the source's opening tag all end as exactly one, and the closing
  // tag is added. The records are reused in each round, so a labelled row must also replace the
  // lines of the round before.
  for (const char16_t* value : {u"Laden", u"<po=c><po=c>Laden", u"<po=c><po=c><po=c><po=c>Laden"}) {
    PackHeader h;
    LangPack::ReadRows(String(u"#1,") + value + u"\n#2,<po=(a+)><po=(a+)>y", r, h);
    EXPECT_EQ(Lines(r, 1), std::vector<String>{u"<po=c>Laden</po>"});
    // A prefix holding pattern characters is matched as the text it is.
    EXPECT_EQ(Lines(r, 2), std::vector<String>{u"<po=(a+)>y"});
  }
}

// "auto" in any case is -1 and a word that is no number falls back to 100, but a written 0 stays 0
// and must not be taken for a missing value.
TEST(LangPackTest, HeaderRowsOfTheLoader) {
  struct Case {
    const char16_t* scale;
    int32_t value;
  } scales[] = {{u"85%", 85}, {u"auto", -1}, {u"AUTO", -1}, {u"word", 100}, {u"0", 0}};
  for (const Case& c : scales) {
    LangPackRecords r = Records();
    PackHeader h;
    LangPack::ReadRows(String(u"\"@scale\",\"") + c.scale + u"\"", r, h);
    EXPECT_EQ(h.scale, c.value) << String(c.scale);
  }
  LangPackRecords r = Records();
  PackHeader h;
  LangPack::ReadRows(u"\"@language\",\"fr_fr\"\n\"@title\",\"Français\"\n\"@author\",\"A\"\n\"@appli\",\"25 - x\"", r,
                     h);
  // The underscore is dropped rather than turned into a hyphen. Without a hyphen there is no
  // region to capitalise, so normalising leaves "frfr" as it is, while "FR-fr" becomes "fr-FR".
  EXPECT_EQ(h.code, u"frfr");
  EXPECT_EQ(LangPack::NormaliseCode(h.code), u"frfr");
  EXPECT_EQ(LangPack::NormaliseCode(u"FR-fr"), u"fr-FR");
  EXPECT_EQ(h.title, u"Français");
  EXPECT_EQ(h.author, u"A");
}

// The order is the search order: the exact code, then a related Chinese region where there is one,
// then the bare language. A code with no region gives just itself.
TEST(LangPackTest, Folders) {
  auto list = [](const Array<String>& a) { return std::vector<String>(a.begin(), a.end()); };
  EXPECT_EQ(list(LangPack::FoldersFor(u"fr-FR")), (std::vector<String>{u"fr-FR", u"fr"}));
  EXPECT_EQ(list(LangPack::FoldersFor(u"zh-HK")), (std::vector<String>{u"zh-HK", u"zh-TW", u"zh"}));
  EXPECT_EQ(list(LangPack::FoldersFor(u"zh-SG")), (std::vector<String>{u"zh-SG", u"zh-CN", u"zh"}));
  EXPECT_EQ(list(LangPack::FoldersFor(u"ko")), (std::vector<String>{u"ko"}));
}

TEST(LangPackTest, TemplateAndLineIndex) {
  LangPackRecords r;
  // A position is line-segment, and an ampersand joins several. The row without a number continues
  // record 12 with a second source line, and the file name is stored in lower case.
  const TemplateLists lists =
      LangPack::ReadTemplate(String(u"12,Text,3-1&0-0,Shop\n,text,,second line\n700,softkey,2-0,Back"), r);
  ASSERT_EQ(r.size(), 1024u);
  EXPECT_EQ(r[12]->File, u"text");
  EXPECT_EQ(r[12]->From, (std::vector<String>{u"Shop", u"second line"}));
  EXPECT_EQ(lists.at(u"softkey").front()->Id, 700);
  const LineIndex index = LangPack::BuildLineIndex(lists);
  EXPECT_EQ(index.at(u"text").size(), 2u) << "lines 0 and 3 only";
  EXPECT_EQ(index.at(u"text").at(3).front().Segment, 1);
  EXPECT_EQ(index.at(u"text").at(0).front().Record->Id, 12);
  EXPECT_THROW(LangPack::ReadTemplate(String(u"x1,text,0-0,a"), r), FormatException);
  EXPECT_THROW(LangPack::ReadTemplate(String(u"1,text,0_0,a"), r), FormatException);
}

// Record and position numbers size the record table and the line index: a
// short line must not ask for gigabytes, nor wrap a size.
TEST(LangPackTest, TemplateNumbersAreBounded) {
  // The limit is 1000000 for ids, lines and segments alike; 1000001 is the first value refused,
  // and 2147483647 would overflow an int if one were added. The last row shows that a second
  // position is checked as well as the first.
  const char16_t* refused[] = {u"133333331,,,",          u"2147483647,,,",    u"1000001,text,0-0,a",
                               u"1,,99999999-0,",        u"1,,2147483647-0,", u"1,text,0-2147483647,a",
                               u"1,text,0-0&1000001-0,a"};
  for (const char16_t* line : refused) {
    LangPackRecords r;
    try {
      // A good line goes first, so the message has to quote the line at fault and not simply the
      // start of the template.
      LangPack::ReadTemplate(String(u"5,text,0-0,fine\n") + line, r);
      ADD_FAILURE() << String(line);
    } catch (const FormatException& e) {
      EXPECT_NE(e.Message().str().find(line), std::u16string::npos) << "names the line: " << e.Message();
    }
  }
  // The bounds themselves are taken; the table and the index stay small.
  LangPackRecords r;
  const TemplateLists lists = LangPack::ReadTemplate(String(u"1000000,text,1000000-1000000,last"), r);
  EXPECT_EQ(r.size(), 1000001u);
  EXPECT_EQ(r[1000000]->From, std::vector<String>{u"last"});
  const LineIndex index = LangPack::BuildLineIndex(lists);
  // The index holds only lines that are named, so a line number of a million costs one entry.
  ASSERT_EQ(index.at(u"text").size(), 1u);
  EXPECT_EQ(index.at(u"text").at(1000000).front().Segment, 1000000);
}

TEST(LangPackTest, LongReferenceChainResolvesInOnePass) {
  // #i = #i+1 down to a plain row, written from the far end and from the
  // near end: every record ends with the plain row's lines.
  constexpr int count = 5000;
  // Written from the near end, every reference points at a row not read yet; from the far end, at
  // one already read. Neither order may change the result or need a deep recursion.
  for (bool backwards : {false, true}) {
    LangPackRecords r = Records(count + 1);
    std::u16string rows;
    for (int k = 1; k < count; ++k) {
      // With 5000 records, the backwards order starts at 4999 and ends at 1.
      const int i = backwards ? count - k : k;
      rows += u"#" + text::Decimal(i) + u",=#" + text::Decimal(i + 1) + u"\n";
    }
    rows += u"#" + text::Decimal(count) + u",End\n,two";
    PackHeader h;
    LangPack::ReadRows(String(rows), r, h);
    LangPack::ResolveFormulas(r);
    const std::vector<String> expected{u"End", u"two"};
    for (int i : {1, 2, count / 2, count - 1}) EXPECT_EQ(Lines(r, i), expected) << i << (backwards ? " backwards" : "");
  }
  // A long cycle still ends, each record as it stands; a record outside it
  // that refers into it too.
  LangPackRecords r = Records(count + 2);
  std::u16string rows;
  // The remainder closes the ring: record 4999 refers to 5000, and 5000 refers to 5000 % 5000 + 1,
  // which is 1.
  for (int i = 1; i <= count; ++i) rows += u"#" + text::Decimal(i) + u",=#" + text::Decimal(i % count + 1) + u"\n";
  // Record 5001 is not part of the ring but leads into it, so it has no plain text to take and
  // keeps its formula.
  rows += u"#" + text::Decimal(count + 1) + u",=#5";
  PackHeader h;
  LangPack::ReadRows(String(rows), r, h);
  LangPack::ResolveFormulas(r);
  EXPECT_EQ(Lines(r, count), std::vector<String>{u"=#1"});
  EXPECT_EQ(Lines(r, 7), std::vector<String>{u"=#8"});
  EXPECT_EQ(Lines(r, count + 1), std::vector<String>{u"=#5"});
}

TEST(LangPackTest, SeparatorList) {
  // The third field is a character code, 9 for the tab and 44 for the comma, and the file name is
  // looked up in lower case.
  const FormatTable f = LangPack::ReadFormats(u"Text,10,9\nsoftkey,10,44");
  EXPECT_EQ(f.at(u"text").SegCode, u'\t');
  EXPECT_EQ(f.at(u"softkey").SegCode, u',');
  try {
    // The closing line feed leaves an empty last row, and that alone makes the list fail.
    LangPack::ReadFormats(u"text,10,9\n");
    ADD_FAILURE();
  } catch (const FormatException& e) {
    EXPECT_EQ(e.Message(), u"language_pack_format.txt の解析に失敗");
  }
}

TEST(LangPackTest, HeaderReader) {
  // The byte order mark, the CRLF and the spaces around label and value are all skipped, and the
  // label matches in capitals too.
  const LanguagePackInfo info = LangPack::GetLanguagePackInfo(text::EncodeUtf8(
      u"\xFEFF\"@title\",\"Whatever\"\r\n \"@LANGUAGE\" , \"zh-hk\"\n\"@version\",\"v1.05 - x\"\n\"#00001\",\"a\""));
  // The code stays as written, without normalising. The title, however, comes from the code and
  // not from the @title row, and the version loses its "v" and the remark behind it.
  EXPECT_EQ(info.Code, u"zh-hk");
  EXPECT_EQ(info.Title, u"中文(香港繁體)");
  EXPECT_EQ(info.Version, u"1.05");
  EXPECT_EQ(info.Author, u"Ardelworks");
  // A pack has to name its language, while null data is no error and gives an info whose code is
  // null.
  EXPECT_THROW(LangPack::GetLanguagePackInfo(text::EncodeUtf8(u"\"@title\",\"x\"")), ArgumentNullException);
  EXPECT_TRUE(LangPack::GetLanguagePackInfo(nullptr).Code.IsNull());
}

}  // namespace
}  // namespace ardel::stage::util
