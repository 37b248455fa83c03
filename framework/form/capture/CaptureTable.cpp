/*
 * Reads capture table texts into a picture size and a name suffix, and supplies the tables, row
 * counts and file names a capture run works with. Parsing trims the whole text, cuts it at the
 * first comma and sends both halves of a size through one strict decimal reader, so an entry ends
 * with two positive numbers or two zeros. The default tables are plain texts of the same form and
 * pass through the same parser. No state is kept between calls.
 */
#include "framework/form/capture/CaptureTable.h"

#include <string>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"

namespace ardel::stage::form {
namespace {

std::u16string Trim(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == u' ' || s[b] == u'\t' || s[b] == u'\r' || s[b] == u'\n')) ++b;
  while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t' || s[e - 1] == u'\r' || s[e - 1] == u'\n')) --e;
  return s.substr(b, e - b);
}

int32_t PositiveDecimal(const std::u16string& text, const String& entry) {
  const std::u16string t = Trim(text);
  // At most nine digits, so the largest value, 999999999, fits int32_t and the loop below cannot
  // overflow.
  if (t.empty() || t.size() > 9) throw FormatException(u"capture entry size: " + entry);
  int32_t v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') throw FormatException(u"capture entry size: " + entry);
    v = v * 10 + (c - u'0');
  }
  if (v <= 0) throw FormatException(u"capture entry size: " + entry);
  return v;
}

}  // namespace

CaptureEntry CaptureEntry::Parse(const String& text) {
  CaptureEntry entry;
  const std::u16string all = Trim(text.OrEmpty());
  const size_t comma = all.find(u',');
  const std::u16string size = Trim(all.substr(0, comma));
  if (comma != std::u16string::npos) {
    // Only the text up to a second comma counts: "1280:720,_a,b" gives the suffix "_a".
    std::u16string suffix = all.substr(comma + 1);
    const size_t next = suffix.find(u',');
    suffix = Trim(suffix.substr(0, next));
    if (!suffix.empty()) entry.suffix = String(suffix);
  }
  if (!size.empty()) {
    const size_t colon = size.find(u':');
    if (colon == std::u16string::npos) throw FormatException(u"capture entry size: " + text);
    entry.width = PositiveDecimal(size.substr(0, colon), text);
    entry.height = PositiveDecimal(size.substr(colon + 1), text);
  }
  return entry;
}

Array<String> DefaultCaptureTable(int32_t screenWidth, int32_t screenHeight, bool landscapeGame) {
  if (screenWidth == 1280 && screenHeight == 720) return Array<String>({u"1280:720,_1280_720_switch"});
  if (screenWidth == 1920 && screenHeight == 1080) return Array<String>({u"1920:1080,_1920_1080_androidLand"});
  if (landscapeGame) return Array<String>({u"2796:1290,_i67", u"2732:2048,_iPro"});
  return Array<String>({u"1290:2796,_i67", u"2048:2732,_iPro"});
}

int32_t CaptureSourceHeight(int32_t pictureWidth, int32_t width, int32_t height) {
  if (width <= 0) return 0;
  // The 0.1 lifts a quotient that float rounding left just under a whole number: 1280 wide for
  // 1920:1080 gives 720.1.
  const float rows = static_cast<float>(pictureWidth) * static_cast<float>(height) / static_cast<float>(width) + 0.1f;
  return FloatTo<int32_t>(rows);
}

String CaptureFileName(int32_t pid, const String& suffix) {
  // Widened before negating, because the lowest int32_t has no positive counterpart; -7 becomes
  // "-007".
  std::string number = std::to_string(pid < 0 ? -static_cast<int64_t>(pid) : pid);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  if (pid < 0) number.insert(0, 1, '-');
  return u"{date}_gm" + String::FromUtf8(number) + suffix.OrEmpty() + u".png";
}

String CaptureTemporaryName(int32_t count) {
  return u"temporary_screenshot" + String::FromUtf8(std::to_string(count)) + u".png";
}

}  // namespace ardel::stage::form
