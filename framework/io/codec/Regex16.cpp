// PCRE2 behind Regex16: compile once, match, list matches and substitute.
#include "framework/io/codec/Regex16.h"

// Must stand before the include: it maps the plain pcre2_ names to the 16-bit library, where
// lengths and offsets count UTF-16 units, not bytes.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {

namespace {

using MatchData = std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)>;

// Sized from the pattern, so there is an offset pair for the whole match and each group. Each
// search makes its own, since match data is written during a match and cannot be shared between
// threads as the compiled code can.
MatchData NewMatchData(const pcre2_code* code) {
  MatchData md(pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  if (!md) throw InvalidOperationException("out of memory for a regular expression match");
  return md;
}

// The caller owns the returned code, which the destructor frees. The untyped pointer keeps the
// PCRE2 types out of the header.
void* Compile(const char16_t* pattern, size_t length, uint32_t options) {
  uint32_t flags = 0;
  if (options & Regex16::IGNORE_CASE) flags |= PCRE2_CASELESS;
  // Without PCRE2_MATCH_INVALID_UTF, a text with a lone surrogate would make the match call return
  // an error, which the callers treat as no match.
  if (options & Regex16::UNICODE) flags |= PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  int error = 0;
  PCRE2_SIZE offset = 0;
  void* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), length, flags, &error, &offset, nullptr);
  if (code == nullptr) throw ArgumentException("the regular expression does not compile");
  return code;
}

}  // namespace

// The pattern ends at its first zero unit here, while the String constructor passes a length and
// can hold zero units.
Regex16::Regex16(const char16_t* pattern) : code_(Compile(pattern, PCRE2_ZERO_TERMINATED, NONE)) {}

Regex16::Regex16(const String& pattern, uint32_t options) {
  if (pattern.IsNull()) throw ArgumentNullException("pattern");
  code_ = Compile(pattern.str().data(), pattern.str().size(), options);
}

Regex16::~Regex16() { pcre2_code_free(static_cast<pcre2_code*>(code_)); }

std::optional<std::vector<String>> Regex16::Match(const String& text) const {
  if (text.IsNull()) return std::nullopt;
  auto* code = static_cast<pcre2_code*>(code_);
  MatchData md = NewMatchData(code);
  const std::u16string& s = text.str();
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, md.get(), nullptr);
  if (rc < 0) return std::nullopt;  // no match, or a limit reached
  uint32_t groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
  std::vector<String> out;
  out.reserve(groups + 1);
  for (uint32_t i = 0; i <= groups; ++i) {
    // The result code is one more than the highest group that was set, so later groups are absent,
    // and a skipped lower one is marked PCRE2_UNSET. For (a)|(b)|(c) on "b" the code is 3: group 1
    // is marked unset, group 2 is "b" and group 3 is past the end.
    if (static_cast<int>(i) >= rc || ov[2 * i] == PCRE2_UNSET) {
      out.emplace_back();
    } else {
      out.emplace_back(std::u16string_view(s).substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
    }
  }
  return out;
}

bool Regex16::IsMatch(const String& text) const {
  if (text.IsNull()) return false;
  auto* code = static_cast<pcre2_code*>(code_);
  MatchData md = NewMatchData(code);
  const std::u16string& s = text.str();
  return pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, md.get(), nullptr) >= 0;
}

std::vector<Regex16::Span> Regex16::Matches(const String& text) const {
  std::vector<Span> out;
  if (text.IsNull()) return out;
  auto* code = static_cast<pcre2_code*>(code_);
  MatchData md = NewMatchData(code);
  uint32_t groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const std::u16string& s = text.str();
  size_t start = 0;
  // The end of the text is a valid start too, as an empty match can lie there.
  while (start <= s.size()) {
    // Passes the whole text with a start offset rather than a shortened text, so lookbehinds and
    // anchors still see what comes before.
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), start, 0, md.get(), nullptr);
    if (rc < 0) break;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
    Span span;
    for (uint32_t i = 0; i <= groups; ++i) {
      const bool set = static_cast<int>(i) < rc && ov[2 * i] != PCRE2_UNSET;
      span.begin.push_back(set ? static_cast<std::ptrdiff_t>(ov[2 * i]) : -1);
      span.end.push_back(set ? static_cast<std::ptrdiff_t>(ov[2 * i + 1]) : -1);
    }
    out.push_back(span);
    // Stepping one unit past an empty match keeps the loop from finding it forever. With a* on
    // "baa" the matches are 0-0, 1-3 and 3-3; the start then becomes 4, beyond the length of 3,
    // and the loop ends.
    start = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
  }
  return out;
}

String Regex16::Replace(const String& text, const String& replacement) const {
  if (text.IsNull()) return text;
  auto* code = static_cast<pcre2_code*>(code_);
  const std::u16string& s = text.str();
  const std::u16string rep = replacement.IsNull() ? std::u16string() : replacement.str();
  std::u16string out(s.size() + rep.size() + 16, u'\0');
  // The first try uses an estimated size; if that is too small, PCRE2_SUBSTITUTE_OVERFLOW_LENGTH
  // makes the call report the size needed for the second. Replacing each "a" of "aaa" by ten units
  // starts with 29 units, but the result needs 30 and a terminating zero, so 31 is reported and 32
  // are allocated.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE length = out.size();
    const int rc = pcre2_substitute(code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0,
                                    PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                                    reinterpret_cast<PCRE2_SPTR>(rep.data()), rep.size(),
                                    reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    if (rc >= 0) {
      // On success the length leaves out the terminating zero, so this cuts off the zero and the
      // unused rest.
      out.resize(length);
      return String(std::move(out));
    }
    if (rc != PCRE2_ERROR_NOMEMORY) throw ArgumentException("the regular expression replacement failed");
    out.assign(length + 1, u'\0');
  }
  throw InvalidOperationException("the regular expression replacement did not fit");
}

}  // namespace ardel::stage::util
