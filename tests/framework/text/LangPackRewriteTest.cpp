// Rewriting packaged texts with a loaded pack, the simple reader and the
// optimiser's references.
#include "framework/text/LangPackRewrite.h"

#include <gtest/gtest.h>

#include "framework/text/TextOps.h"

namespace ardel::stage::util {
namespace {

// The index entries point at records through their Record member, so the two are kept together and
// passed on as one. The format row makes the tab, code 9, the segment separator of "text".
struct Loaded {
  LangPackRecords records;
  LineIndex lines;
  FormatTable formats = LangPack::ReadFormats(u"text,10,9");
};

// The order matters: the template creates the records, the pack's rows fill them by number, and
// formulas are resolved only once all rows are in. The index is built from the template's lists.
Loaded Load(const char16_t* tmpl, const char16_t* pack) {
  Loaded l;
  const TemplateLists lists = LangPack::ReadTemplate(String(tmpl), l.records);
  PackHeader h;
  LangPack::ReadRows(pack, l.records, h);
  LangPack::ResolveFormulas(l.records);
  l.lines = LangPack::BuildLineIndex(lists);
  return l;
}

// The converter works on UTF-8 bytes, so the text is encoded on the way in and decoded on the way
// out.
std::u16string Convert(const Loaded& l, const char16_t* name, const std::u16string& body) {
  return text::DecodeUtf8(LangPackRewrite::ConvertLanguagePack(name, text::EncodeUtf8(body), l.lines, l.formats));
}

// The counts need not match: two lines x and y replace the single b, and one line z replaces both
// a and b. In the third case the backslash keeps the tab after it from splitting, so d is segment
// 1. In the last, c is still found as segment 2 although its line is rewritten twice.
TEST(ConvertLanguagePackTest, SegmentsTakeTheTranslatedLines) {
  struct Case {
    const char16_t* tmpl;
    const char16_t* pack;
    std::u16string in;
    std::u16string out;
  } cases[] = {
      {u"1,text,0-1,b", u"#1,x\n,y", u"a\tb\tc", u"a\tx\ty\tc"},
      {u"1,text,0-0,a\n,text,,b", u"#1,z", u"a\tb\tc", u"z\tc"},
      {u"1,text,1-1,d", u"#1,Z", u"keep\tme\nb\\\tc\td", u"keep\tme\nb\\\tc\tZ"},
      {u"1,text,0-1,b", u"#2,unrelated", u"a\tb\tc", u"a\tb\tc"},
      {u"1,text,0-0,a\n2,text,0-2,c", u"#1,A\n#2,C1\n,C2", u"a\tb\tc\n", u"A\tb\tC1\tC2\n"},
  };
  for (const Case& c : cases) {
    Loaded l = Load(c.tmpl, c.pack);
    // The folder and the capital T are ignored when the entry is matched to "text".
    EXPECT_EQ(String(Convert(l, u"data/Text.txt", c.in)), String(c.out)) << String(c.in);
  }
}

TEST(ConvertLanguagePackTest, OtherEntriesComeBackAsTheSameArray) {
  Loaded l = Load(u"1,text,0-1,b", u"#1,x");
  const ByteArray data = text::EncodeUtf8(u"a\tb");
  // Another extension, the extension in capitals and a name without a format: unlike the file
  // name, the extension is compared with its case.
  for (const char16_t* name : {u"text.csv", u"text.TXT", u"other.txt"})
    EXPECT_TRUE(LangPackRewrite::ConvertLanguagePack(name, data, l.lines, l.formats).SameAs(data)) << String(name);
}

TEST(ConvertLanguagePackTest, SegmentBeyondItsLineFails) {
  Loaded l = Load(u"1,text,0-5,b", u"#1,x");
  EXPECT_THROW(Convert(l, u"text.txt", u"a\tb"), ArgumentOutOfRangeException);
}

TEST(OptimizeLanguagePackTest, RepeatedNamesReferToTheFirst) {
  const String tmpl = u"1,text,0-0,Shop 1\n2,text,1-0,Shop 2\n3,text,2-0,Inn\n4,text,3-0,Inn";
  const String pack =
      u"\"@title\",\"Deutsch\"\n\"@language\",\"de-DE\"\n\"#00001\",\"Laden 1\"\n\"#00002\",\"Laden 2\"\n"
      u"\"#00003\",\"Gasthaus\"\n\"#00004\",\"Gasthaus\"";
  const auto o = LangPackRewrite::OptimizeLanguagePack(pack, tmpl, false, nullptr, u"de-DE");
  // Only the two replaced names are saved: "Laden 2" has 7 characters and "Gasthaus" has 8.
  EXPECT_EQ(o.fullCount - o.optimisedCount, 7 + 8);
  // MID(#00001,1,-1) is "Laden 1" without its last character, and the quoted 2 completes the name.
  EXPECT_EQ(o.main,
            u"\"@title\",\"Deutsch\"\n\"@language\",\"de-DE\"\n\"#00001\",\"Laden 1\"\n"
            u"\"#00002\",\"=MID(#00001,1,-1)&'2'\"\n\"#00003\",\"Gasthaus\"\n\"#00004\",\"=#00003\"");
  EXPECT_EQ(o.copy, u"");
  // The reference evaluates back to the name.
  LangPackRecords r;
  LangPack::ReadTemplate(tmpl, r);
  PackHeader h;
  LangPack::ReadRows(o.main, r, h);
  LangPack::ResolveFormulas(r);
  EXPECT_EQ((*r[2]->To)[0], u"Laden 2");
  EXPECT_EQ((*r[4]->To)[0], u"Gasthaus");
  EXPECT_THROW(LangPackRewrite::OptimizeLanguagePack(u"\"@title\",\"x\"", tmpl, false, nullptr, u""), FormatException);
}

TEST(ReadLangPackRecordsTest, KeepsRowsAsWritten) {
  const LangPackRecords r = LangPackRewrite::ReadLangPackRecords(u"\"#3\",\"a\"\"b\"\r\n,\"more\"\n#3,again\n#x,no");
  // The highest number plus one gives the size of 4. Doubled quotes stay doubled, a second #3 row
  // adds to the first, and #x is dropped.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(*r[3]->To, (std::vector<String>{u"a\"\"b", u"more", u"again"}));
  EXPECT_THROW(LangPackRewrite::ReadLangPackRecords(u"#99999999,a"), FormatException);
}

}  // namespace
}  // namespace ardel::stage::util
