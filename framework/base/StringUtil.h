// StringUtil: the framework's static toolbox for texts: placeholder filling,
// splitting with trimming and backslash escapes, ordinal replacement, joining,
// padding to a UTF-8 byte width, full-width conversion and the encoding
// detection through which stored and downloaded texts are decoded.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Array.h"
#include "framework/base/JString.h"
#include "framework/base/Object.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class JarInflater;

class StringUtil {
 public:
  StringUtil() = delete;

  // Fills <0>, <1>, ... of `value` from the tab-separated `args`, each part
  // translated first (Language::TranslateText). An absent value, or absent or
  // empty args, gives `value` unchanged.
  static String Replace(const String& value, const String& args);
  // The same fill written into `into` in the room it has, so that a kept
  // text filled again (a sum of money shown each frame) allocates only when
  // it grows. `into` may be `value` itself.
  static void ReplaceInto(const String& value, const String& args, String& into);
  // Every occurrence of `oldStr` replaced by `newStr`, ordinally; the inserted
  // text is never searched again. Any of the three absent: `value` unchanged.
  // An empty `oldStr` fails with ArgumentException.
  static String Replace(const String& value, const String& oldStr, const String& newStr);

  // Cuts `text` at every `sep` (an empty `sep` fails with ArgumentException).
  // `escape`: a separator after an odd run of backslashes is kept as text
  // (that backslash dropped) and each piece passes through Escape. `trim`:
  // units up to U+0020 are cut from both ends of each piece.
  // `excludeZeroLength`: empty pieces are dropped. No text gives no pieces.
  static Array<String> Split(const String& text, const String& sep, bool trim, bool excludeZeroLength, bool escape);
  static Array<String> Split(const String& value, const String& sep) { return Split(value, sep, true, false, false); }
  static Array<String> Split(const String& value, const String& sep, bool zeroSkip) {
    return Split(value, sep, true, zeroSkip, false);
  }
  // Resolves \t, \n and \\; a backslash before any other unit drops both, a
  // final backslash is dropped.
  static String Escape(const String& text);

  // The arguments' texts joined by `sep`: arrays (of any element type) are
  // flattened; the separator goes in front of an argument whenever the text
  // built so far is not empty; an absent argument adds no text of its own.
  // (A std::u16string first argument is the builder of the form below.)
  template <class Sep, class... Args>
  requires std::convertible_to<const Sep&, String> &&(!std::same_as<Sep, std::u16string>)static String
      Join(const Sep& sep, const Args&... args) {
    std::u16string sb;
    Join(sb, String(sep), args...);
    return String(std::move(sb));
  }
  // The same, appended to the text builder `sb`.
  template <class... Args>
  static void Join(std::u16string& sb, const String& sep, const Args&... args) {
    (JoinOne(sb, sep, args), ...);
  }

  // The decimal text of `value` padded as by FormatString.
  static String Format(int64_t value, int32_t len, char16_t padding = u' ', bool left = false);
  static String FormatString(int64_t value, int32_t len, char16_t padding = u' ', bool left = false);
  // Pads `value` to `len` UTF-8 bytes with the fewest whole `padding`
  // characters that reach the width (a 3-byte padding may overshoot by 2),
  // in front, or behind when `left`.
  static String FormatString(const String& value, int32_t len, char16_t padding = u' ', bool left = false);

  // Units U+0021-U+007E become their full-width forms (U+FF01-U+FF5E).
  static String ToWideString(const String& text);

  // Split(src, sep, true, true, false), each piece read by JInteger::ParseInt
  // (its FormatException at the first piece that is no decimal integer).
  static Array<int32_t> SplitIntegers(const String& src, const String& sep);

  // The lines of the rest of `stream`: decoded as UTF-8 (a byte-order mark
  // skipped) and cut at LF without trimming, so a CR LF line keeps its CR;
  // empty lines are dropped only with `zeroSkip`. Defined with the streams
  // (framework/io), whose library a caller links.
  static Array<String> LoadStringArray(java::io::InputStream& stream, bool zeroSkip = false);
  // The lines of the archive entry `fileName`, read as above; absent when the
  // archive has no such entry. Defined with the archive reader (framework/io).
  static Array<String> LoadStringArray(const JarInflater& jar, const String& fileName, bool zeroSkip = false);

  // "UTF-8" when the UTF-8 decoding is clean (no bytes count as clean), else
  // "Shift_JIS" when the framework's decoder reads the bytes without error,
  // else "UTF-8" again.
  static String GetCode(const ByteArray& bytes);
  // The bytes decoded in the encoding GetCode names.
  static String GetString(const ByteArray& bytes);
  // The same for the `length` bytes at `bytes`.
  static String GetString(const uint8_t* bytes, int32_t length);

  // Whether Replace collapses a doubled honorific that filling produced
  // ("さんさん" or "さん</co>さん" to its first "さん"). Off at start.
  static bool SanSanRemove() { return sanSanRemove_.load(std::memory_order_relaxed); }
  static void SetSanSanRemove(bool value) { sanSanRemove_.store(value, std::memory_order_relaxed); }

 private:
  template <class T>
  static void JoinOne(std::u16string& sb, const String& sep, const Array<T>& arg) {
    if (arg.IsNull()) return AppendJoined(sb, sep, String());
    for (const T& e : arg) JoinOne(sb, sep, e);
  }
  // An untyped element (an `object[]` of mixed kinds): an array inside is
  // flattened too, the null Object adds no text.
  static void JoinOne(std::u16string& sb, const String& sep, const java::util::Object& arg) {
    if (arg.IsArray()) {
      arg.ForEachElement([&](const java::util::Object& e) { JoinOne(sb, sep, e); });
      return;
    }
    AppendJoined(sb, sep, arg.IsNull() ? String() : arg.ToString());
  }
  template <class T>
  static void JoinOne(std::u16string& sb, const String& sep, const std::shared_ptr<T>& arg) {
    AppendJoined(sb, sep, arg ? String(arg->ToString()) : String());
  }
  template <class T>
  static void JoinOne(std::u16string& sb, const String& sep, const T& arg) {
    if constexpr (std::convertible_to<const T&, String>) {
      AppendJoined(sb, sep, String(arg));
    } else {
      AppendJoined(sb, sep, java::lang::JString::ValueOf(arg));
    }
  }
  static void AppendJoined(std::u16string& sb, const String& sep, const String& text) {
    if (!sb.empty()) sb += sep.OrEmpty();
    sb += text.OrEmpty();
  }

  static inline std::atomic<bool> sanSanRemove_{false};
};

}  // namespace ardel::stage::util
