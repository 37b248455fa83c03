#include "framework/base/StringUtil.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/ArrayBuilder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/KeptScratch.h"
#include "framework/base/NumberText.h"
#include "framework/base/StoredText.h"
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

// How many units of [u, u + n) are `c`.
std::size_t CountUnit(const char16_t* u, std::size_t n, char16_t c) {
  std::size_t count = 0, i = 0;
#if defined(__SSE2__)
  // Each lane counts the matches at its place (a match compares to -1, taken
  // away), summed into the count before a lane could pass 32767.
  const __m128i mark = _mm_set1_epi16(static_cast<short>(c));
  const __m128i ones = _mm_set1_epi16(1);
  auto drain = [&](__m128i& lanes) {
    alignas(16) int32_t sums[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_madd_epi16(lanes, ones));
    count += static_cast<std::size_t>(sums[0]) + static_cast<std::size_t>(sums[1]) + static_cast<std::size_t>(sums[2]) +
             static_cast<std::size_t>(sums[3]);
    lanes = _mm_setzero_si128();
  };
  __m128i lanes = _mm_setzero_si128();
  int32_t blocks = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
    lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(v, mark));
    if (++blocks == 32767) {
      drain(lanes);
      blocks = 0;
    }
  }
  drain(lanes);
#endif
  for (; i < n; ++i) count += u[i] == c ? 1 : 0;
  return count;
}

std::size_t Utf8Width(char16_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsAllDigits(const std::u16string& s) {
  for (char16_t c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Whether a marker that follows "<" and digits, filled with `part`, could
// join them into a new marker: only a part of digits (or none) keeps the
// digits going, and only a ">" after more digits, or another marker, closes
// one. `after` is where the text goes on after the marker.
bool MayJoinMarker(const std::u16string& v, std::size_t after, const std::u16string& part) {
  if (!IsAllDigits(part)) return false;
  while (after < v.size() && IsDigit(v[after])) ++after;
  return after < v.size() && (v[after] == u'>' || v[after] == u'<');
}

// The first "<" from `at`, or `last`; eight units at a time where SSE2 is.
const char16_t* FindOpening(const char16_t* at, const char16_t* last) {
#if defined(__SSE2__)
  const __m128i opening = _mm_set1_epi16(static_cast<short>(u'<'));
  for (; last - at >= 8; at += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(units, opening));
    if (found != 0) return at + __builtin_ctz(static_cast<unsigned>(found)) / 2;
  }
#endif
  while (at < last && *at != u'<') ++at;
  return at;
}

// Fills every "<i>" of `v` with part i in one pass, where that gives what
// filling marker by marker gives: no part holds "<" or ">" (so none holds or
// makes a later marker), and no filled marker could join "<" and digits
// before it into a new marker (MayJoinMarker). False, with `out` unused,
// otherwise.
// An absent part leaves its marker as it is.
bool FillInOnePass(const std::u16string& v, const std::vector<String>& parts, std::vector<const std::u16string*>& texts,
                   std::u16string& out) {
  // Each part's text, none for an absent one.
  texts.assign(parts.size(), nullptr);
  std::size_t extra = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].IsNull()) continue;
    const std::u16string& u = parts[i].str();
    if (u.find_first_of(u"<>") != std::u16string::npos) return false;
    texts[i] = &u;
    extra += u.size();
  }
  out.clear();
  // Room for parts somewhat longer than their markers; more grows as usual.
  out.reserve(v.size() + v.size() / 4 + extra);
  const char16_t* const begin = v.data();
  const char16_t* const last = begin + v.size();
  const char16_t* from = begin;
  for (const char16_t* at = begin; (at = FindOpening(at, last)) < last; ++at) {
    // The marker's number: decimal digits as FormatInt writes them (one
    // digit and ">" is the common case).
    const char16_t* end = at + 1;
    uint64_t k = 0;
    if (last - at > 2 && IsDigit(at[1]) && at[2] == u'>') {
      k = static_cast<uint64_t>(at[1] - u'0');
      end = at + 2;
    } else {
      while (end < last && IsDigit(*end) && end - at <= 10) k = k * 10 + static_cast<uint64_t>(*end++ - u'0');
      if (end == at + 1 || end >= last || *end != u'>') continue;
      if (at[1] == u'0') continue;  // a leading zero: no marker
    }
    if (k >= texts.size() || texts[static_cast<std::size_t>(k)] == nullptr) continue;
    const std::u16string& part = *texts[static_cast<std::size_t>(k)];
    if (at > begin && (IsDigit(at[-1]) || at[-1] == u'<')) {
      const char16_t* before = at;
      while (before > begin && IsDigit(before[-1])) --before;
      if (before > begin && before[-1] == u'<' && MayJoinMarker(v, static_cast<std::size_t>(end + 1 - begin), part)) {
        return false;
      }
    }
    out.append(from, static_cast<std::size_t>(at - from));
    out.append(part);
    from = end + 1;
    at = end;
  }
  out.append(from, static_cast<std::size_t>(last - from));
  return true;
}

// The parts of a fill, their translations and their texts, kept from fill to
// fill on a thread: a text filled anew (a sum of money that changed) then
// allocates for its result and its parts' translations only. A fill made
// while another runs (a translation that fills a text of its own) takes
// storage of its own.
struct FillRoom {
  std::vector<String> pieces, translated;
  std::vector<const std::u16string*> texts;
  std::u16string filled;
};

// The tab-separated parts of `args`, empty ones kept, as Split gives them.
void SplitParts(const std::u16string& args, std::vector<String>& pieces) {
  std::size_t n = 0, from = 0;
  for (;;) {
    const std::size_t tab = args.find(u'\t', from);
    const std::size_t end = tab == std::u16string::npos ? args.size() : tab;
    if (n == pieces.size()) pieces.emplace_back();
    pieces[n++].Assign(std::u16string_view(args).substr(from, end - from));
    if (tab == std::u16string::npos) break;
    from = tab + 1;
  }
  pieces.resize(n);
}

}  // namespace

String StringUtil::Replace(const String& value, const String& args) {
  String filled;
  ReplaceInto(value, args, filled);
  return filled;
}

void StringUtil::ReplaceInto(const String& value, const String& args, String& into) {
  if (value.IsNull() || args.IsNullOrEmpty()) {
    into = value;
    return;
  }
  KeptScratch<FillRoom> held;
  FillRoom& room = *held;
  std::vector<String>& pieces = room.pieces;
  SplitParts(args.str(), pieces);
  // The parts are translated in order, as the filling below asks for them;
  // translating does not depend on the text being filled.
  std::vector<String>& translated = room.translated;
  translated.clear();
  for (const String& piece : pieces)
    translated.push_back(Service<LanguageServices>::Get()->TranslateText(piece, false));
  if (!SanSanRemove() && FillInOnePass(value.str(), translated, room.texts, room.filled)) {
    into.Assign(room.filled);
    return;
  }
  // Marker by marker: each part is put in before the next marker is looked
  // for, so a part may make or hold a later marker.
  String result = value;
  for (int32_t i = 0; i < static_cast<int32_t>(pieces.size()); ++i) {
    const String& part = translated[static_cast<std::size_t>(i)];
    bool collapse = SanSanRemove() && !SanSan().Matches(result.str()) && !SanSan().Matches(part.OrEmpty());
    String marker = String(u"<") + FormatInt(i) + u">";
    result = Replace(result, marker, part);
    if (collapse) result = String(SanSan().Collapse(result.str()));
  }
  into = std::move(result);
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

Array<String> StringUtil::Split(const String& text, const String& sep, bool trim, bool excludeZeroLength, bool escape) {
  if (text.IsNullOrEmpty()) return Array<String>(0);
  const std::u16string& t = text.str();
  const std::u16string& s = sep.str();
  if (s.empty()) throw ArgumentException("the separator must not be empty");
  if (!escape && s.size() == 1) {
    // The separators are counted first (eight units at a time where the
    // processor has SSE2); the pieces are then made in place in their block
    // on a second pass, one text each.
    const char16_t* const u = t.data();
    const std::size_t n = t.size();
    const char16_t c = s[0];
    const std::size_t count = CountUnit(u, n, c) + 1;
    if (count > static_cast<std::size_t>(INT32_MAX))
      throw OverflowException("Arithmetic operation resulted in an overflow.");
    ArrayBuilder<String> pieces(count);
    std::size_t start = 0;
    auto piece = [&](std::size_t stop) {
      std::size_t b = start, e = stop;
      if (trim) {
        while (b < e && IsTrimmed(u[b])) ++b;
        while (e > b && IsTrimmed(u[e - 1])) --e;
      }
      if (!(excludeZeroLength && b == e)) pieces.Add(u + b, e - b);
      start = stop + 1;
    };
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i mark = _mm_set1_epi16(static_cast<short>(c));
    for (; i + 8 <= n; i += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
      auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, mark)));
      while (bits != 0) {
        piece(i + static_cast<std::size_t>(__builtin_ctz(bits)) / 2);
        bits &= bits - 1;
        bits &= bits - 1;  // both bytes of the unit
      }
    }
#endif
    for (; i < n; ++i) {
      if (u[i] == c) piece(i);
    }
    piece(n);  // the end closes the last piece
    return std::move(pieces).Take();
  }
  if (!escape) {
    // Counted first, so the pieces are made in their array: one find per
    // separator, one text per piece.
    const std::u16string_view all(t);
    auto next = [&all, &s](std::size_t from) { return s.size() == 1 ? all.find(s[0], from) : all.find(s, from); };
    std::size_t count = 1;
    for (std::size_t p = next(0); p != std::u16string_view::npos; p = next(p + s.size())) ++count;
    if (count > static_cast<std::size_t>(INT32_MAX))
      throw OverflowException("Arithmetic operation resulted in an overflow.");
    Array<String> out(static_cast<int32_t>(count));
    int32_t kept = 0;
    for (std::size_t start = 0;;) {
      const std::size_t p = next(start);
      std::size_t b = start, e = p == std::u16string_view::npos ? all.size() : p;
      if (trim) {
        while (b < e && IsTrimmed(all[b])) ++b;
        while (e > b && IsTrimmed(all[e - 1])) --e;
      }
      if (!(excludeZeroLength && b == e)) out[kept++] = String(all.substr(b, e - b));
      if (p == std::u16string_view::npos) break;
      start = p + s.size();
    }
    if (kept == out.Length()) return out;
    Array<String> fewer(kept);
    std::move(out.begin(), out.begin() + kept, fewer.begin());
    return fewer;
  }
  std::vector<String> pieces;
  // A piece is cut straight from the text unless an escaped separator made
  // it of several runs (kept in `pending`).
  std::u16string pending;
  bool escaped = false;
  auto add = [&](std::u16string_view piece) {
    std::u16string built;
    if (escape) {
      built = Escape(String(piece)).str();
      piece = built;
    }
    if (trim) {
      std::size_t b = 0, e = piece.size();
      while (b < e && IsTrimmed(piece[b])) ++b;
      while (e > b && IsTrimmed(piece[e - 1])) --e;
      piece = piece.substr(b, e - b);
    }
    if (!(excludeZeroLength && piece.empty())) pieces.emplace_back(piece);
  };
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = t.find(s, start);
    const std::size_t stop = p == std::u16string::npos ? t.size() : p;
    if (p != std::u16string::npos && escape && p >= start + 1) {
      std::size_t run = 0;
      while (p - run > start && t[p - 1 - run] == u'\\') ++run;
      if (run % 2 == 1) {
        pending.append(t, start, p - 1 - start);
        pending += s;
        escaped = true;
        start = p + s.size();
        continue;
      }
    }
    if (escaped) {
      pending.append(t, start, stop - start);
      add(pending);
      pending.clear();
      escaped = false;
    } else {
      add(std::u16string_view(t).substr(start, stop - start));
    }
    if (p == std::u16string::npos) break;
    start = p + s.size();
  }
  Array<String> out(static_cast<int32_t>(pieces.size()));
  std::move(pieces.begin(), pieces.end(), out.begin());
  return out;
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
      case u't':
        out += u'\t';
        break;
      case u'n':
        out += u'\n';
        break;
      case u'\\':
        out += u'\\';
        break;
      default:
        break;  // an unknown escape drops both units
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

// The encoding GetCode names, with the decoding in it.
struct Detected {
  const char16_t* code;
  String text;
};

// `bytes` (the `length` bytes at `b`, when a caller holds them as an array)
// decoded as JString::New decodes UTF-8 (a leading byte order mark skipped)
// and Shift_JIS, without looking the encodings up by name for every text.
// A clean decoding is one with units and no U+FFFD in them.
Detected Detect(const uint8_t* b, int32_t length, const ByteArray* bytes) {
  if (length == 0) return {u"UTF-8", String::Empty()};
  const int32_t skip = length >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  const auto n = static_cast<std::size_t>(length - skip);
  std::u16string units(n, u'\0');
  bool replaced = false;
  units.resize(static_cast<std::size_t>(Utf8ToUtf16(b + skip, n, units.data(), replaced) - units.data()));
  String utf8(std::move(units));
  if (!replaced && !utf8.OrEmpty().empty()) return {u"UTF-8", std::move(utf8)};
  try {
    String sjis = JString::GetSJIS(bytes ? *bytes : ByteArray::FromRange(b, b + length), 0, length);
    if (!sjis.OrEmpty().empty() && sjis.OrEmpty().find(u'\uFFFD') == std::u16string::npos) {
      return {u"Shift_JIS", std::move(sjis)};
    }
  } catch (const IndexOutOfRangeException&) {
    // A lead byte without its trail byte: the bytes are not Shift_JIS.
  }
  return {u"UTF-8", std::move(utf8)};
}

Detected Detect(const ByteArray& bytes) { return Detect(bytes.data(), bytes.Length(), &bytes); }

}  // namespace

String StringUtil::GetCode(const ByteArray& bytes) { return Detect(bytes).code; }

String StringUtil::GetString(const ByteArray& bytes) { return std::move(Detect(bytes).text); }

String StringUtil::GetString(const uint8_t* bytes, int32_t length) {
  if (length < 0) throw ArgumentOutOfRangeException("length");
  return std::move(Detect(bytes, length, nullptr).text);
}

namespace {

// The UTF-8 decoding of well-formed bytes (a byte order mark skipped), none
// for bytes that are not or that decode to nothing.
std::optional<String> WellFormedText(const uint8_t* b, int32_t length) {
  const int32_t skip = length >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  const auto n = static_cast<std::size_t>(length - skip);
  if (n == 0) return std::nullopt;
  std::u16string units(n, u'\0');
  bool replaced = false;
  units.resize(static_cast<std::size_t>(Utf8ToUtf16(b + skip, n, units.data(), replaced) - units.data()));
  // A U+FFFD in the units is the text's own only when the bytes are sound.
  if (replaced && !IsWellFormedUtf8(b + skip, n)) return std::nullopt;
  return String(std::move(units));
}

}  // namespace

String GetStoredString(const ByteArray& bytes) {
  if (bytes.IsNull() || bytes.Length() == 0) return StringUtil::GetString(bytes);
  if (auto text = WellFormedText(bytes.data(), bytes.Length())) return std::move(*text);
  return StringUtil::GetString(bytes);
}

String GetStoredString(const uint8_t* bytes, int32_t length) {
  if (length < 0) throw ArgumentOutOfRangeException("length");
  if (length > 0) {
    if (auto text = WellFormedText(bytes, length)) return std::move(*text);
  }
  return StringUtil::GetString(bytes, length);
}

}  // namespace ardel::stage::util
