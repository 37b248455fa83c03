#include "framework/base/StringUtil.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/NumberText.h"
#include "framework/base/Utf.h"
#include "framework/base/services/LanguageServices.h"

namespace ardel::stage::util {

using java::lang::JString;

namespace {

// The doubled honorific "(さん(</co>)?)さん", matched on UTF-16 units (no UTF
// check, so texts with lone surrogates match like any other).
class SanSanPattern {
 public:
  SanSanPattern() {
    static const char16_t pattern[] = u"(さん(</co>)?)さん";
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr);
  }
  ~SanSanPattern() { pcre2_code_free(code_); }
  SanSanPattern(const SanSanPattern&) = delete;
  SanSanPattern& operator=(const SanSanPattern&) = delete;

  bool Matches(const std::u16string& s) const {
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code_, nullptr);
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, md, nullptr);
    pcre2_match_data_free(md);
    return rc >= 0;
  }

  // Every match replaced by its first group.
  std::u16string Collapse(const std::u16string& s) const {
    static const char16_t replacement[] = u"$1";
    std::u16string out(s.size() + 1, u'\0');
    for (;;) {
      PCRE2_SIZE length = out.size();
      int rc = pcre2_substitute(code_, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0,
                                PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                                reinterpret_cast<PCRE2_SPTR>(replacement), PCRE2_ZERO_TERMINATED,
                                reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
      if (rc == PCRE2_ERROR_NOMEMORY) {
        out.assign(length + 1, u'\0');
        continue;
      }
      if (rc < 0) throw InvalidOperationException("the honorific pattern could not be applied");
      out.resize(length);
      return out;
    }
  }

 private:
  pcre2_code* code_ = nullptr;
};

const SanSanPattern& SanSan() {
  static const SanSanPattern pattern;
  return pattern;
}

bool IsTrimmed(char16_t c) { return c <= u' '; }

std::u16string Trim(const std::u16string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsTrimmed(s[b])) ++b;
  while (e > b && IsTrimmed(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::size_t Utf8Width(char16_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

}  // namespace

String StringUtil::Replace(const String& value, const String& args) {
  if (value.IsNull() || args.IsNullOrEmpty()) return value;
  Array<String> pieces = Split(args, u"\t", false, false, false);
  String result = value;
  for (int32_t i = 0; i < pieces.Length(); ++i) {
    String translated = Service<LanguageServices>::Get()->TranslateText(pieces[i], false);
    bool collapse = SanSanRemove() && !SanSan().Matches(result.str()) && !SanSan().Matches(translated.OrEmpty());
    String marker = String(u"<") + FormatInt(i) + u">";
    result = Replace(result, marker, translated);
    if (collapse) result = String(SanSan().Collapse(result.str()));
  }
  return result;
}

String StringUtil::Replace(const String& value, const String& oldStr, const String& newStr) {
  if (value.IsNull() || oldStr.IsNull() || newStr.IsNull()) return value;
  const std::u16string& o = oldStr.str();
  if (o.empty()) throw ArgumentException("String cannot be of zero length. (Parameter 'oldValue')");
  const std::u16string& n = newStr.str();
  const std::u16string& v = value.str();
  std::u16string out;
  std::size_t from = 0;
  for (std::size_t i = v.find(o); i != std::u16string::npos; i = v.find(o, from)) {
    out.append(v, from, i - from);
    out += n;
    from = i + o.size();
  }
  if (from == 0) return value;
  out.append(v, from, std::u16string::npos);
  return String(std::move(out));
}

Array<String> StringUtil::Split(const String& text, const String& sep, bool trim, bool excludeZeroLength,
                                bool escape) {
  if (text.IsNullOrEmpty()) return Array<String>(0);
  const std::u16string& t = text.str();
  const std::u16string& s = sep.str();
  if (s.empty()) throw ArgumentException("the separator must not be empty");
  std::vector<String> pieces;
  std::u16string pending;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = t.find(s, start);
    std::u16string piece;
    if (p == std::u16string::npos) {
      piece = pending + t.substr(start);
    } else {
      if (escape && p >= start + 1) {
        std::size_t run = 0;
        while (p - run > start && t[p - 1 - run] == u'\\') ++run;
        if (run % 2 == 1) {
          pending.append(t, start, p - 1 - start);
          pending += s;
          start = p + s.size();
          continue;
        }
      }
      piece = pending + t.substr(start, p - start);
      start = p + s.size();
    }
    if (escape) piece = Escape(String(std::move(piece))).str();
    if (trim) piece = Trim(piece);
    if (!(excludeZeroLength && piece.empty())) pieces.push_back(String(piece));
    pending.clear();
    if (p == std::u16string::npos) break;
  }
  return Array<String>::FromVector(pieces);
}

String StringUtil::Escape(const String& text) {
  const std::u16string& t = text.str();
  std::u16string out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != u'\\') {
      out += t[i];
      continue;
    }
    if (++i >= t.size()) break;
    switch (t[i]) {
      case u't': out += u'\t'; break;
      case u'n': out += u'\n'; break;
      case u'\\': out += u'\\'; break;
      default: break;  // an unknown escape drops both units
    }
  }
  return String(std::move(out));
}

String StringUtil::Format(int64_t value, int32_t len, char16_t padding, bool left) {
  return FormatString(FormatInt(value), len, padding, left);
}

String StringUtil::FormatString(int64_t value, int32_t len, char16_t padding, bool left) {
  return FormatString(FormatInt(value), len, padding, left);
}

String StringUtil::FormatString(const String& value, int32_t len, char16_t padding, bool left) {
  int64_t n = static_cast<int64_t>(Utf8Length(value.str()));
  int64_t w = static_cast<int64_t>(Utf8Width(padding));
  int64_t missing = static_cast<int64_t>(len) - n;
  if (missing <= 0) return value;
  std::u16string pad(static_cast<std::size_t>((missing + w - 1) / w), padding);
  return left ? String(value.str() + pad) : String(pad + value.str());
}

String StringUtil::ToWideString(const String& text) {
  std::u16string out = text.str();
  for (char16_t& c : out) {
    if (c >= 0x21 && c <= 0x7E) c = static_cast<char16_t>(c + 0xFEE0);
  }
  return String(std::move(out));
}

Array<int32_t> StringUtil::SplitIntegers(const String& src, const String& sep) {
  Array<String> pieces = Split(src, sep, true, true, false);
  Array<int32_t> values(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) values[i] = java::lang::JInteger::ParseInt(pieces[i]);
  return values;
}

namespace {

bool IsCleanDecoding(const String& s) { return !s.OrEmpty().empty() && s.OrEmpty().find(u'\uFFFD') == std::u16string::npos; }

// The encoding GetCode names, with the decoding in it.
struct Detected {
  const char16_t* code;
  String text;
};

Detected Detect(const ByteArray& bytes) {
  if (bytes.Length() == 0) return {u"UTF-8", String::Empty()};
  String utf8 = JString::New(bytes, u"UTF-8");
  if (IsCleanDecoding(utf8)) return {u"UTF-8", utf8};
  try {
    String sjis = JString::New(bytes, u"Shift_JIS");
    if (IsCleanDecoding(sjis)) return {u"Shift_JIS", sjis};
  } catch (const IndexOutOfRangeException&) {
    // A lead byte without its trail byte: the bytes are not Shift_JIS.
  }
  return {u"UTF-8", utf8};
}

}  // namespace

String StringUtil::GetCode(const ByteArray& bytes) { return Detect(bytes).code; }

String StringUtil::GetString(const ByteArray& bytes) { return Detect(bytes).text; }

}  // namespace ardel::stage::util
