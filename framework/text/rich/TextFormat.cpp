// Reading and applying the one-shot texts' placement format.
#include "framework/text/rich/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/base/StringUtil.h"

namespace ardel::stage::ui {

namespace {

// Strict reading: "-12" gives -12, while "12a", a lone sign, an empty text or more than ten
// characters give 0. The length limit also keeps the 64-bit sum from overflowing.
int32_t Decimal(const std::u16string& s) {
  if (s.empty() || s.size() > 10) return 0;
  int64_t v = 0;
  size_t k = 0;
  const bool negative = s[0] == u'-';
  if (s[0] == u'-' || s[0] == u'+') ++k;
  if (k == s.size()) return 0;
  for (; k < s.size(); ++k) {
    if (s[k] < u'0' || s[k] > u'9') return 0;
    v = v * 10 + (s[k] - u'0');
  }
  return static_cast<int32_t>(negative ? -v : v);
}

// Reads one coordinate into an operation and a value in tenths: "*1.5" becomes OP_MUL with 15, and
// "30" becomes OP_SET with 300. A leading minus is an operation, so "-5" subtracts 5 and does not
// place at -5.
std::optional<std::array<int32_t, 2>> Element(std::u16string s) {
  int32_t op = TextFormat::OP_SET;
  switch (s[0]) {
    case u'*':
      op = TextFormat::OP_MUL;
      break;
    case u'+':
      op = TextFormat::OP_ADD;
      break;
    case u'-':
      op = TextFormat::OP_SUB;
      break;
    case u'/':
      op = TextFormat::OP_DIV;
      break;
    default:
      break;
  }
  if (op != TextFormat::OP_SET) s.erase(0, 1);
  const std::string narrow(s.begin(), s.end());
  char* end = nullptr;
  const double v = std::strtod(narrow.c_str(), &end);
  // A value that is no finite number counts as 0. The clamp keeps the cast within 32 bits, and the
  // cast drops what is finer than a tenth, so 1.25 is kept as 12.
  const double tenths = end != narrow.c_str() && std::isfinite(v) ? v * 10 : 0;
  return std::array<int32_t, 2>{op, static_cast<int32_t>(std::clamp(tenths, -2.0e9, 2.0e9))};
}

}  // namespace

// Everything is reset first, because an instance can be read again and must not keep parts of the
// last format. Parts after the fourth are ignored.
void TextFormat::Init(const String& format) {
  font_ = -1;
  x_.reset();
  y_.reset();
  anchor_ = -1;
  if (format.IsNull()) return;
  const Array<String> parts = util::StringUtil::Split(format, u",");
  for (int32_t k = 0; k < parts.Length() && k < 4; ++k) {
    const std::u16string part = parts[k].OrEmpty();
    // An empty part leaves its setting unset, so the caller's own value goes through unchanged.
    if (part.empty()) continue;
    switch (k) {
      case 0:
        font_ = Decimal(part);
        break;
      case 1:
        x_ = Element(part);
        break;
      case 2:
        y_ = Element(part);
        break;
      case 3:
        anchor_ = Decimal(part);
        break;
      default:
        break;
    }
  }
}

TextFormat& TextFormat::Create(const String& format) {
  static TextFormat shared;
  shared.Init(format);
  return shared;
}

// With a basis of 200, "*1.5" gives 300, "+1.5" gives 201.5 and a bare "1.5" gives 1.5 whatever
// the basis.
float TextFormat::GetXY(float basis, const std::optional<std::array<int32_t, 2>>& elem) {
  if (!elem) return basis;
  const float v = static_cast<float>((*elem)[1]) / 10.0f;
  switch ((*elem)[0]) {
    case OP_ADD:
      return basis + v;
    case OP_SUB:
      return basis - v;
    case OP_MUL:
      return v * basis;
    case OP_DIV:
      return v == 0 ? basis : basis / v;
    default:
      return v;
  }
}

// The low three bits and the 0x70 bits are two separate groups, and the format replaces just the
// groups it names. With an anchor of 17, a format value of 4 gives 20 and one of 32 gives 33. A
// value of -1 stands for no anchor.
int32_t TextFormat::GetAnchor(int32_t anchor) const {
  if (anchor_ == -1) return anchor;
  if (anchor_ & 7) anchor &= ~7;
  if (anchor_ & 0x70) anchor &= ~0x70;
  return anchor | anchor_;
}

}  // namespace ardel::stage::ui
