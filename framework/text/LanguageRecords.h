// The translator's small record types: how a pack file is cut, places in a
// pack file, one pack record, a pack's header values, a name split into its
// translatable part and an untranslated suffix, and the two cache entries.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::util {

// How one packaged text resource is cut: lines end at LineCode, segments are
// separated by SegCode.
class LangPackFormat {
 public:
  LangPackFormat() = default;
  LangPackFormat(const String& file, char16_t lineCode, char16_t segCode)
      : File(file), LineCode(lineCode), SegCode(segCode) {}

  String File;
  char16_t LineCode = u'\n';
  char16_t SegCode = u'\t';
};

// A place in a resource: zero-based line and segment.
struct Position {
  int32_t Line = 0;
  int32_t Segment = 0;
  Position() = default;
  Position(int32_t line, int32_t segment) : Line(line), Segment(segment) {}
};

class LangPackRecord;

// A place together with the record found there.
struct RecordPosition {
  int32_t Line = 0;
  int32_t Segment = 0;
  std::shared_ptr<LangPackRecord> Record;
  RecordPosition() = default;
  RecordPosition(int32_t line, int32_t segment, std::shared_ptr<LangPackRecord> record)
      : Line(line), Segment(segment), Record(std::move(record)) {}
};

// One translatable entry of a pack: its number, the resource it comes from,
// every place it occupies there, its source lines and translated lines.
class LangPackRecord {
 public:
  LangPackRecord(int32_t id, const String& file, const String& text) : Id(id), File(file) {
    if (!text.IsNull()) From.push_back(text);
  }

  void AddPosition(int32_t line, int32_t segment) { Positions.emplace_back(line, segment); }

  int32_t Id = 0;
  String File;
  std::vector<Position> Positions;
  std::vector<String> From;
  // Shared so that a reference row can take over another record's lines.
  std::shared_ptr<std::vector<String>> To = std::make_shared<std::vector<String>>();
  bool RefOther = false;
  std::shared_ptr<LangPackRecord> RefRecord;
};

using LangPackRecords = std::vector<std::shared_ptr<LangPackRecord>>;

// The header values of a pack; unset fields are absent.
class LanguagePackInfo {
 public:
  String Author;
  String Code;
  String Title;
  String Appli;
  String Version;
  String Scale;
};

// A name split into the part to translate and a trailing run of characters
// that need no translation (signs, digits, Roman numerals Ⅰ to Ⅹ).
class NameElement {
 public:
  NameElement(const String& id, const String& src);

  static bool IsLocalize(char16_t c);
  String ToString() const { return Text + Footer; }

  String Id;
  String Text;
  String Footer;
};

// One cached translation.
class TranslateCache {
 public:
  InputDevices device_ = InputDevices::Unknown;
  String source_;
  String result_;
  String args_;
  int32_t frame_ = 0;
};

// One converted Hindi text and the frame it was made or last used in.
class ChanakyaCache {
 public:
  ChanakyaCache(const String& text, int32_t frame) : Text(text), Frame(frame) {}
  String Text;
  int32_t Frame = 0;
};

}  // namespace ardel::stage::util
