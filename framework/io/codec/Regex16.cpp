#include "framework/io/codec/Regex16.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {

Regex16::Regex16(const char16_t* pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr);
  if (code_ == nullptr) throw ArgumentException("the regular expression does not compile");
}

Regex16::~Regex16() { pcre2_code_free(static_cast<pcre2_code*>(code_)); }

std::optional<std::vector<String>> Regex16::Match(const String& text) const {
  if (text.IsNull()) return std::nullopt;
  auto* code = static_cast<pcre2_code*>(code_);
  std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> md(
      pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  if (!md) throw InvalidOperationException("out of memory for a regular expression match");
  const std::u16string& s = text.str();
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, md.get(), nullptr);
  if (rc < 0) return std::nullopt;  // no match, or a limit reached
  uint32_t groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
  std::vector<String> out;
  out.reserve(groups + 1);
  for (uint32_t i = 0; i <= groups; ++i) {
    if (static_cast<int>(i) >= rc || ov[2 * i] == PCRE2_UNSET) {
      out.emplace_back();
    } else {
      out.emplace_back(std::u16string_view(s).substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
    }
  }
  return out;
}

}  // namespace ardel::stage::util
