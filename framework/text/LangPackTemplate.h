// Writing a language pack for translators: the header, a row per template
// line (from the loaded pack, the built-in translations or the source text),
// the copy in the application's files, the optimised text and its file name.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::util {

class LangPackTemplate {
 public:
  LangPackTemplate() = delete;

  struct Result {
    String file;
    String orgData;
    String copyData;  // absent when nothing was split off
  };
  // `japanese`: from the Japanese template; `version` 105 is written 1.05;
  // `separate`: records that a shipped pack holds go to the copy text.
  static Result MakeLangPackTemplate(bool japanese, int32_t version, bool separate);
  static Result MakeLangPackTemplate(bool japanese, int32_t version) {
    Result r = MakeLangPackTemplate(japanese, version, false);
    r.copyData = String();
    return r;
  }
};

}  // namespace ardel::stage::util
