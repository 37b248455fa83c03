// Reading the options of a picture list line.
#include "framework/graphics/pack/PictureEntry.h"

#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/graphics/pack/PackText.h"

namespace ardel::stage::ui {

namespace {

// An empty text is refused, and so is a sign, which keeps "-4x8" from being read as a size.
bool IsDigits(std::u16string_view s) {
  if (s.empty()) return false;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// "<w>x<h>" with both sides decimal digits.
bool ParseSize(std::u16string_view s, int32_t& w, int32_t& h) {
  // Cuts at the first x, so "64x32x2" fails on its right side "32x2"; w and h are written only on
  // success.
  std::size_t x = s.find(u'x');
  if (x == std::u16string_view::npos || !IsDigits(s.substr(0, x)) || !IsDigits(s.substr(x + 1))) return false;
  w = java::lang::JInteger::ParseInt(String(s.substr(0, x)));
  h = java::lang::JInteger::ParseInt(String(s.substr(x + 1)));
  return true;
}

}  // namespace

// The first piece is the file name and the others are options in any order; where two set the same
// field, the later one wins.
PictureEntry PictureEntry::Parse(const String& entry, bool english) {
  PictureEntry e;
  Array<String> parts = pack::SplitTrimmed(entry, u',');
  if (parts.Length() == 0) return e;
  e.File = parts[0];
  for (int32_t i = 1; i < parts.Length(); ++i) {
    // Options match in any letter case; parts[i] keeps the original spelling for the palette name
    // below.
    std::u16string o = pack::Lower(parts[i]);
    if (o == u"bin") {
      e.Bin = true;
    } else if (o == u"res") {
      e.Res = true;
    } else if (o == u"pt") {
      e.Filter = Image::Filter::Point;
    } else if (o == u"bi") {
      e.Filter = Image::Filter::Bilinear;
    } else if (o == u"tri") {
      e.Filter = Image::Filter::Trilinear;
    } else if (o == u"24") {
      e.Format = Image::Format::RGB24;
    } else if (o == u"565") {
      e.Format = Image::Format::RGB565;
    } else if (o == u"32") {
      e.Format = Image::Format::ARGB32;
    } else if (o == u"4444") {
      e.Format = Image::Format::ARGB4444;
    } else if (o.size() > 4 && o.ends_with(u".pal")) {
      e.PaletteFile = parts[i];
    } else if (o.starts_with(u"q+") || o.starts_with(u"q-")) {
      // The sign is cut off before parsing and applied afterwards: "q-5" gives -5 and "q+5" gives
      // 5.
      int32_t n = java::lang::JInteger::ParseInt(String(o.substr(2)));
      e.RenderQueue = o[1] == u'-' ? -n : n;
    } else if (o.starts_with(u"@")) {
      // A bare "@" means atlas 0.
      e.AtlasId = o.size() == 1 ? 0 : java::lang::JInteger::ParseInt(String(o.substr(1)));
    } else if (int32_t w = 0, h = 0; ParseSize(o, w, h)) {
      e.StandardWidth = w, e.StandardHeight = h;
    } else if (int32_t w = 0, h = 0; o.starts_with(u"e") && ParseSize(std::u16string_view(o).substr(1), w, h)) {
      // The option is recognised in either case, so without english it is ignored rather than
      // marked unknown. With it, "64x32, e128x32" ends as 128x32, but the reverse order ends as
      // 64x32.
      if (english) e.StandardWidth = w, e.StandardHeight = h;
    } else {
      // Parsing goes on after an unknown option. An empty piece, as after a trailing comma, lands
      // here too.
      e.Unknown = true;
    }
  }
  return e;
}

}  // namespace ardel::stage::ui
