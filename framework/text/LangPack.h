// The language pack format: the header reader, the template reader, the
// separator list, the record rows of a pack with their alignment tags, the
// formulas (references and MID expressions), the code and folders of a pack
// and the line index from which packaged texts are rewritten.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"
#include "framework/text/BuiltInTables.h"
#include "framework/text/LanguageRecords.h"

namespace ardel::stage::util {

// Records by resource name, in template order.
using TemplateLists = std::map<String, LangPackRecords>;
// Per resource name: the record positions of every line that has any, by
// segment (kept sparsely: a template names its lines by number).
using LineIndex = std::unordered_map<String, std::map<int32_t, std::vector<RecordPosition>>>;
// Separators per lower-cased resource name.
using FormatTable = std::unordered_map<String, LangPackFormat>;

// The header values that loading a pack's rows sets.
struct PackHeader {
  String author = u"Ardelworks";
  String code = u"en-US";
  String title = u"English";
  int32_t scale = -1;
};

class LangPack {
 public:
  LangPack() = delete;

  // The largest pack text accepted (bytes); a custom pack is downloaded.
  static constexpr int32_t MAX_PACK_BYTES = 16 * 1024 * 1024;
  // The highest record number a template or pack row may name (the record
  // table is indexed by number).
  static constexpr int32_t MAX_RECORD_NUMBER = 1000000;
  // The highest line and segment number a template position may name.
  static constexpr int32_t MAX_POSITION = 1000000;
  // The message of a malformed separator list.
  static constexpr const char16_t* FORMAT_LIST_ERROR = u"language_pack_format.txt の解析に失敗";

  // The header rows of a pack; absent bytes give an empty info. A pack
  // without "@language" fails (ArgumentNullException).
  static LanguagePackInfo GetLanguagePackInfo(const ByteArray& bytes);
  // The template: records by number (absent where none) and by resource. A
  // line that does not read, or names a record number above
  // MAX_RECORD_NUMBER or a position above MAX_POSITION, fails with
  // FormatException naming the line.
  static TemplateLists ReadTemplate(const ByteArray& bytes, LangPackRecords& records);
  static TemplateLists ReadTemplate(const String& text, LangPackRecords& records);
  // The separator list, by lower-cased resource name; a line with fewer
  // than three fields fails with FORMAT_LIST_ERROR.
  static FormatTable ReadFormats(const String& text);

  // Reads the rows of one pack text into the records and the header.
  static void ReadRows(const String& text, LangPackRecords& records, PackHeader& header);
  // Resolves references and evaluates expressions, in record order, a
  // reference's target first (one pass). References that only refer to
  // each other are left as they stand.
  static void ResolveFormulas(LangPackRecords& records);
  // The value of an expression (the text after "="); a MID range outside
  // its source fails with ArgumentOutOfRangeException.
  static String Evaluate(const String& expression, const LangPackRecords& records);
  // "fr-fr" becomes "fr-FR" (only codes of exactly two parts).
  static String NormaliseCode(const String& code);
  // The resource folders of a code, most specific first.
  static Array<String> FoldersFor(const String& code);
  // The line index of the template lists.
  static LineIndex BuildLineIndex(const TemplateLists& lists);
  // Gives rows of the built-in translate and soft-key tables the pack's line
  // as their third element, from the Japanese template's "lib.language" lines.
  static void ApplyBuiltInColumn(const String& japaneseTemplate, const LangPackRecords& waiting, TextRows& translate,
                                 TextRows& softlabel);
};

}  // namespace ardel::stage::util
