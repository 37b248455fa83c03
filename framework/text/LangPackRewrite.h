// The reading side and the producing side of language packs: packaged text
// resources rewritten with a loaded pack's lines, the simple record reader,
// the built-in translations of the framework's own pack archive, and the
// optimiser that shortens a pack by references to repeated names.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/text/LangPack.h"

namespace ardel::stage::util {

class JarInflater;

class LangPackRewrite {
 public:
  LangPackRewrite() = delete;

  // The highest record number the simple reader accepts.
  static constexpr int32_t MAX_RECORD_NUMBER = LangPack::MAX_RECORD_NUMBER;

  // The entry `file` rewritten with the records of the line index, or `data`
  // itself (the same array) when nothing applies. A recorded segment beyond
  // its line fails with ArgumentOutOfRangeException.
  static ByteArray ConvertLanguagePack(const String& file, const ByteArray& data, const LineIndex& lines,
                                       const FormatTable& formats);
  // The record rows of a pack text, indexed by number (absent where none).
  static LangPackRecords ReadLangPackRecords(const String& text);
  // Source text to translation from the pack archive's "ja.csv" (jp) or
  // "en.csv" and the file of `code`; empty when the archive has none.
  static std::unordered_map<String, String> GetBuiltInLanguagePack(const JarInflater& archive, const String& code,
                                                                   bool jp);

  struct Optimised {
    String footer;
    String main;
    String copy;
    int64_t fullCount = 0;
    int64_t optimisedCount = 0;
  };
  // Shortens a pack text: a later record whose source name equals an earlier
  // one's but for a suffix of digits, signs or Roman numerals refers to it.
  // `shipped` (optional) is the language archive whose packs in folders for
  // the device `locale` may already translate records; those records refer
  // to them (and go to the copy text when `separate`). A text without a
  // record row fails.
  static Optimised OptimizeLanguagePack(const String& text, const String& templateText, bool separate,
                                        const JarInflater* shipped, const String& locale);

 private:
  static void ReuseShipped(const JarInflater& shipped, const String& locale, LangPackRecords& records,
                           std::u16string& header, Optimised& result);
};

}  // namespace ardel::stage::util
