// Language packs: a template (records, positions, the line index), the rows
// of a pack over it with their alignment tags, the formulas resolved, and a
// packaged text rewritten through the index. The input is the template, a
// zero byte, then the pack text.
#include <string>

#include "framework/text/LangPack.h"
#include "framework/text/LangPackRewrite.h"
#include "framework/text/TextOps.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_lang_pack {

using ardel::ByteArray;
using ardel::String;
using namespace ardel::stage::util;

const char* const kTemplate =
    "1,text,0-1,Shop\n,text,,second line\n2,text,1-0&2-1,<po=c>Square</po>\n3,softkey,0-0,Back\n"
    "4,text,3-0,Paris\n5,text,3-1,Town\n";

// Pack texts as the pack optimiser writes them from a translator's rows.
ByteArray Seed(const std::string& rows) {
  const LangPackRewrite::Optimised pack =
      LangPackRewrite::OptimizeLanguagePack(String::FromUtf8(rows), String::FromUtf8(kTemplate), false, nullptr, u"en");
  return ardel::fuzz::Bytes(std::string(kTemplate) + '\0' + pack.main.ToUtf8());
}

ardel::fuzz::Seeds Seeds() {
  return {
      Seed("\"@title\",\"Deutsch\"\n\"@language\",\"de-DE\"\n\"@scale\",\"85%\"\n\"#00001\",\"Laden\"\n,\"zweite\"\n"
           "\"#00002\",\"<po=c>Platz\"\n\"#00003\",\"Zurück\"\n\"#00004\",\"Paris\"\n\"#00005\",\"Stadt\"\n"),
      Seed("\"@language\",\"fr-fr\"\n\"#00001\",\"=#00004\"\n\"#00002\",\"=MID(#4,2)&'x'\"\n\"#00005\",\"=#00001\"\n"
           "\"#00004\",\"Paris\"\n"),
      ardel::fuzz::Bytes(std::string(kTemplate) + '\0' + "#1,=#2\n#2,=#1\n#3,=MID(#3,1,-1)\n")};
}

void One(const ByteArray& input) {
  const std::string all(input.begin(), input.end());
  const size_t cut = all.find('\0');
  const std::string tmpl = all.substr(0, cut), rows = cut == std::string::npos ? std::string() : all.substr(cut + 1);
  LangPackRecords records;
  const TemplateLists lists = LangPack::ReadTemplate(String::FromUtf8(tmpl), records);
  ardel::fuzz::Check(records.size() <= static_cast<size_t>(LangPack::MAX_RECORD_NUMBER) + 1, "record table bounded");
  const LineIndex index = LangPack::BuildLineIndex(lists);
  LangPack::GetLanguagePackInfo(ardel::fuzz::Bytes(rows));
  PackHeader header;
  try {
    LangPack::ReadRows(String::FromUtf8(rows), records, header);
    LangPack::ResolveFormulas(records);
  } catch (const ardel::Exception&) {
  }
  const FormatTable formats = LangPack::ReadFormats(u"text,10,9\nsoftkey,10,44");
  LangPackRewrite::ConvertLanguagePack(u"text.txt", ardel::fuzz::Bytes("a\tb\tc\nd\te\nf\ng\th\n"), index, formats);
}

}  // namespace fuzz_lang_pack

ARDEL_FUZZ_TARGET(lang_pack, fuzz_lang_pack::Seeds, fuzz_lang_pack::One);
