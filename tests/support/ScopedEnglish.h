// The text layer in English for a scope: a device whose locale is English
// and the English pack chosen, from a clean language state; the language
// state cleared and the earlier pack put back at the scope's end.
#pragma once

#include <memory>

#include "framework/base/Service.h"
#include "framework/text/Language.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::testing {

class ScopedEnglish {
 public:
  ScopedEnglish() : host_(std::make_shared<EnglishDevice>()) {
    stage::util::Language::ResetState();
    auto pack = std::make_shared<stage::util::Language::PackState>();
    pack->code = u"en-US";
    stage::util::Language::SetPack(pack);
  }
  ~ScopedEnglish() {
    stage::util::Language::ResetState();
    stage::util::Language::SetPack(previous_);
  }
  ScopedEnglish(const ScopedEnglish&) = delete;
  ScopedEnglish& operator=(const ScopedEnglish&) = delete;

 private:
  class EnglishDevice : public stage::util::LanguageHostServices {
   public:
    java::util::JLocale DefaultLocale() override { return java::util::JLocale(String(u"en")); }
  };

  decltype(stage::util::Language::Pack()) previous_ = stage::util::Language::Pack();
  ScopedService<stage::util::LanguageHostServices> host_;
};

}  // namespace ardel::testing
