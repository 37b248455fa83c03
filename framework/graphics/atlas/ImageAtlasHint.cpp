// The atlas hint text: the height map and every region's place, written by
// GetHint and applied by SetHint so that a later run places each picture at
// once at the same spot. Lines are separated by a single line feed:
//   N, then N lines "X,Y" (the height map in its current order),
//   M, then M lines "full name,X,Y,width,height,alpha type" (-1,-1: not placed).
// A damaged text is logged and leaves no hint regions.
#include <algorithm>
#include <set>
#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

// The parts are views into `text`, so they hold only while it lives. Empty fields are kept: "a,,b"
// gives three parts, and an empty text gives one empty part, never an empty list.
std::vector<std::u16string_view> SplitAt(std::u16string_view text, char16_t sep) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    if (at == std::u16string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

int32_t ParseNumber(std::u16string_view text) { return java::lang::JInteger::ParseInt(String(std::u16string(text))); }

// The decimal text holds only ASCII digits and a minus sign, so widening each char gives valid
// UTF-16.
std::u16string Number(int32_t v) {
  const std::string s = std::to_string(v);
  return std::u16string(s.begin(), s.end());
}

}  // namespace

// Parses the height map first, then the regions, and writes heightMap_ last, so a text that throws
// on the way never gets its heights copied there. Null data takes the same logged path as a
// damaged text.
void ImageAtlas::SetHint(const String& data, const Array<String>& excludeFiles) {
  hintRegions_.clear();
  Reset();
  try {
    std::set<std::u16string> excluded;
    if (!excludeFiles.IsNull()) {
      for (int32_t i = 0; i < excludeFiles.Length(); ++i) {
        const String& name = excludeFiles[i];
        if (name.IsNull()) continue;
        excluded.insert(name.OrEmpty());
        // A name without a dot also excludes its .png form: "face" shuts out "face" and
        // "face.png".
        if (name.OrEmpty().find(u'.') == std::u16string::npos) excluded.insert(name.OrEmpty() + u".png");
      }
    }
    if (data.IsNull()) throw ArgumentNullException("hint");
    const std::u16string& text = data.OrEmpty();
    const std::vector<std::u16string_view> lines = SplitAt(text, u'\n');
    std::size_t next = 0;
    auto countLine = [&]() {
      if (next >= lines.size()) throw FormatException(u"the hint text ends before a count");
      const int32_t count = ParseNumber(lines[next++]);
      // Checking the count against the lines left keeps every lines[next++] in the loops below in
      // range. With 10 lines and the first one read, a count of 9 passes and 10 throws.
      if (count < 0 || static_cast<std::size_t>(count) > lines.size() - next) {
        throw FormatException(u"the hint text's count " + Number(count) + u" does not match its lines");
      }
      return count;
    };
    const int32_t n = countLine();
    // Points beyond the atlas width are read but never applied.
    const int32_t kept = std::min(n, width_);
    std::vector<HeightPoint> points(static_cast<std::size_t>(std::max(0, kept)));
    // Runs to n, not kept, because each point's line must be consumed for `next` to end on the
    // line holding M.
    for (int32_t i = 0; i < n; ++i) {
      const std::vector<std::u16string_view> f = SplitAt(lines[next++], u',');
      if (f.size() < 2) throw FormatException(u"a height point of the hint text has no Y");
      const HeightPoint p{ParseNumber(f[0]), ParseNumber(f[1])};
      if (i < kept) points[static_cast<std::size_t>(i)] = p;
    }
    hintHeightMap_ = std::move(points);
    const int32_t m = countLine();
    for (int32_t i = 0; i < m; ++i) {
      const std::vector<std::u16string_view> f = SplitAt(lines[next++], u',');
      if (f.size() < 5) throw FormatException(u"a region line of the hint text has fewer than five fields");
      const std::u16string name(f[0]);
      // An exclusion may match the full name or only the part after the last slash: "ui/face.png"
      // is also tested as "face.png".
      const std::size_t cut = name.find_last_of(u"/\\");
      const std::u16string tail = cut == std::u16string::npos ? name : name.substr(cut + 1);
      if (excluded.count(name) || excluded.count(tail)) continue;
      auto hint = std::make_shared<AtlasRegion>();
      hint->Hint = true;
      hint->X = ParseNumber(f[1]);
      hint->Y = ParseNumber(f[2]);
      hint->Width = ParseNumber(f[3]);
      hint->Height = ParseNumber(f[4]);
      if (f.size() > 5) hint->AlphaType = ParseNumber(f[5]);
      // The key takes the size fields as written, such as "ui/face.png,32,48", so one name with
      // two sizes gives two entries. A repeated key replaces the earlier entry.
      hintRegions_[String(name + u"," + std::u16string(f[3]) + u"," + std::u16string(f[4]))] = hint;
      // An unplaced region stays in the lookup but must not occupy grid cells, as it has no
      // position.
      if (hint->X != -1) RegistBSP(hint);
    }
    const std::size_t count = std::min(heightMap_.size(), static_cast<std::size_t>(std::max(0, n)));
    for (std::size_t i = 0; i < count && i < hintHeightMap_.size(); ++i)
      heightMap_[i].Set(hintHeightMap_[i].X, hintHeightMap_[i].Y);
  } catch (const Exception& e) {
    util::Log::Info(&e);
    // Drops the regions read before the bad line, so that no half-read hint is used for lookups.
    hintRegions_.clear();
  }
}

// Region lines gather in their own string because M, which must come before them, is known only
// after the loop.
String ImageAtlas::GetHint() {
  std::u16string out = Number(static_cast<int32_t>(heightMap_.size()));
  for (const HeightPoint& p : heightMap_) out += u"\n" + Number(p.X) + u"," + Number(p.Y);
  std::u16string regions;
  int32_t m = 0;
  for (const auto& r : order_) {
    // The region's hold on its picture is weak; one whose picture is gone gets an empty name and
    // is skipped, uncounted in M.
    const auto picture = r->Image.lock();
    const String name = picture ? picture->GetFullName() : String::Empty();
    if (name.IsNullOrEmpty()) {
      if (Config::PRINT) util::Log::Print(u"GetHint : 名前が設定されてないイメージがあります");
      continue;
    }
    const int32_t x = r->Valid ? r->X : -1, y = r->Valid ? r->Y : -1;
    regions += u"\n" + name.OrEmpty() + u"," + Number(x) + u"," + Number(y) + u"," + Number(r->Width) + u"," +
               Number(r->Height) + u"," + Number(picture->GetAlphaType());
    ++m;
  }
  return String(out + u"\n" + Number(m) + regions);
}

}  // namespace ardel::stage::ui
