// The value and text forms of the number glyphs, drawn from a number sheet.
#include "game/forms/widgets/NumImage.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/widgets/NumImageParts.h"

namespace ardel::RuDoviRediro {

using stage::ui::Graphics;
using stage::ui::Matrix;
using stage::ui::Seb;
using namespace num_image_detail;

namespace {

// A sheet's sprite record of `frame` on `layer`, or nullptr.
const int32_t* Sprite(Seb& sheet, int32_t frame, int32_t layer) {
  // Negative frames do occur, since header and footer characters below '0' map there. A null
  // result becomes 0 in SpriteField and leaves the map unchanged in Replace.
  if (frame < 0 || layer < 0 || layer >= sheet.GetLayersNum()) return nullptr;
  return sheet.GetSpriteLocal(frame, layer);
}

// With 0 for a missing record, a glyph without one has no width and moves the pen by the padding
// alone.
int32_t SpriteField(Seb& sheet, int32_t frame, int32_t layer, int32_t field) {
  const int32_t* sp = Sprite(sheet, frame, layer);
  return sp ? sp[field] : 0;
}

// One glyph: frame `frame` of layer `lineNo` (-1 every layer) at (x, y).
void Glyph(Graphics& g, Seb& sheet, float x, float y, int32_t frame, int32_t lineNo, const Seb::CustomImageTable* map) {
  // A frame or layer outside these limits draws nothing, but the callers still move the pen, so
  // the place stays blank.
  if (frame < 0 || lineNo < -1 || lineNo >= sheet.GetLayersNum()) return;
  sheet.DrawFrame(g, x, y, sheet.img(), map, frame, lineNo);
}

// The textures one draw points at another picture. It starts empty for
// every draw, but its entries' nodes are kept between draws (in a pool of
// the thread), so a number drawn every frame in its own picture takes
// nothing from the heap once the pool holds its entries.
class GlyphImages {
 public:
  GlyphImages() = default;
  GlyphImages(const GlyphImages&) = delete;
  GlyphImages& operator=(const GlyphImages&) = delete;
  ~GlyphImages() {
    // Extracting a node takes it out of the map without freeing it, which is what lets the pool
    // use it again.
    while (!map_.empty()) {
      auto node = map_.extract(map_.begin());
      // The picture is released before the node is pooled; otherwise the pool would keep images
      // alive after the draw.
      node.mapped().reset();
      Pool().push_back(std::move(node));
    }
  }
  void Set(int32_t texture, std::shared_ptr<stage::ui::Image> image) {
    // An insert would leave an existing key's value alone, so a texture that is already listed is
    // overwritten here.
    if (auto found = map_.find(texture); found != map_.end()) {
      found->second = std::move(image);
      return;
    }
    auto& pool = Pool();
    if (pool.empty()) {
      map_.emplace(texture, std::move(image));
      return;
    }
    auto node = std::move(pool.back());
    pool.pop_back();
    // A map key can be changed only while its node is outside the map, so the texture is set
    // before the insert.
    node.key() = texture;
    node.mapped() = std::move(image);
    map_.insert(std::move(node));
  }
  // The pointer leads to the live map, so entries set later are seen through it; it must not
  // outlast this object.
  const Seb::CustomImageTable* Table() const { return &map_; }

 private:
  // One pool per thread needs no lock. It grows when a draw finds it empty, to as many nodes as
  // were in use at once.
  static std::vector<Seb::CustomImageTable::node_type>& Pool() {
    thread_local std::vector<Seb::CustomImageTable::node_type> pool;
    return pool;
  }
  Seb::CustomImageTable map_;
};

// Points the texture of `frame` (on layer lineNo, or 0 for every layer) at
// picture imageId of the pack.
void Replace(GlyphImages& map, Seb& sheet, stage::ui::ResourcePack& rm, int32_t frame, int32_t lineNo,
             int32_t imageId) {
  // The entry is made for a texture, not a frame, so it covers the other frames that share that
  // texture. A negative texture id makes no entry.
  const int32_t* sp = Sprite(sheet, frame, lineNo < 0 ? 0 : lineNo);
  if (!sp || sp[Seb::SP_TEX_ID] < 0) return;
  // An id outside the pack still makes an entry, holding a null picture.
  map.Set(sp[Seb::SP_TEX_ID], imageId < rm.ImageCount() && imageId >= 0 ? rm.GetPackImage(imageId) : nullptr);
}

// The unit mark after the last glyph, when one is set for the sheet.
void UnitMark(Graphics& g, Seb& sheet, stage::ui::ResourcePack& rm, bool isShowUnit, float x, float y, int32_t unitX,
              int32_t unitY) {
  // The mark is looked up by the texture of the sheet's frame 0 on layer 0, and the value found is
  // an image index in the pack. Both callers still have their scaling matrix pushed, so the mark
  // is drawn under it like the glyphs.
  if (!isShowUnit || NumImage::DictUnitId().empty()) return;
  auto found = NumImage::DictUnitId().find(SpriteField(sheet, 0, 0, Seb::SP_TEX_ID));
  if (found == NumImage::DictUnitId().end() || found->second < 0 || found->second >= rm.ImageCount()) return;
  auto image = rm.GetPackImage(found->second);
  if (image) g.DrawImage(image, x + static_cast<float>(unitX), y + static_cast<float>(unitY));
}

}  // namespace

// Here scale is a percentage, so 150 becomes 1.5f. The integer and float forms differ in that
// parameter's type, so a literal 1 means one percent and 1.0f means full size.
int32_t NumImage::Draw(Graphics& g, int32_t seb, int64_t value, float x, float y, int32_t padding, int32_t anchor,
                       ResourcePack& rm, int32_t scale, int32_t w, int32_t h, int32_t lineNo, int32_t imageId,
                       const Array<int32_t>& plusYs, const Array<bool>& isVisibleChars, int32_t decimalPoint,
                       int32_t commaPoint, int32_t minusPoint, bool isShowUnit) {
  return Draw(g, seb, String::Empty(), value, String::Empty(), x, y, padding, anchor, rm,
              static_cast<float>(scale) / 100.0f, w, h, lineNo, imageId, plusYs, isVisibleChars, decimalPoint,
              commaPoint, minusPoint, isShowUnit);
}

int32_t NumImage::Draw(Graphics& g, int32_t seb, int64_t value, float x, float y, int32_t padding, int32_t anchor,
                       ResourcePack& rm, float scale, int32_t w, int32_t h, int32_t lineNo, int32_t imageId,
                       const Array<int32_t>& plusYs, const Array<bool>& isVisibleChars, int32_t decimalPoint,
                       int32_t commaPoint, int32_t minusPoint, bool isShowUnit, int32_t plusCommaX, int32_t plusCommaY,
                       int32_t unitX, int32_t unitY) {
  return Draw(g, seb, String::Empty(), value, String::Empty(), x, y, padding, anchor, rm, scale, w, h, lineNo, imageId,
              plusYs, isVisibleChars, decimalPoint, commaPoint, minusPoint, isShowUnit, plusCommaX, plusCommaY, unitX,
              unitY);
}

int32_t NumImage::Draw(Graphics& g, int32_t seb, const String& header, int64_t value, const String& footer, float x,
                       float y, int32_t padding, int32_t anchor, ResourcePack& rm, int32_t scale, int32_t w, int32_t h,
                       int32_t lineNo, int32_t imageId, const Array<int32_t>& plusYs, const Array<bool>& isVisibleChars,
                       int32_t decimalPoint, int32_t commaPoint, int32_t minusPoint, bool isShowUnit,
                       int32_t plusCommaX, int32_t plusCommaY) {
  return Draw(g, seb, header, value, footer, x, y, padding, anchor, rm, static_cast<float>(scale) / 100.0f, w, h,
              lineNo, imageId, plusYs, isVisibleChars, decimalPoint, commaPoint, minusPoint, isShowUnit, plusCommaX,
              plusCommaY);
}

// The other value forms end here. Header, minus sign, digits and footer are laid out in cells of
// equal width. The result is the number of cells, whereas the text form returns a width. A missing
// sheet draws nothing and returns 0.
int32_t NumImage::Draw(Graphics& g, int32_t seb, const String& header, int64_t value, const String& footer, float x,
                       float y, int32_t padding, int32_t anchor, ResourcePack& rm, float scale, int32_t w, int32_t h,
                       int32_t lineNo, int32_t imageId, const Array<int32_t>& plusYs, const Array<bool>& isVisibleChars,
                       int32_t /*decimalPoint*/, int32_t /*commaPoint*/, int32_t minusPoint, bool isShowUnit,
                       int32_t /*plusCommaX*/, int32_t /*plusCommaY*/, int32_t unitX, int32_t unitY) {
  Seb* sheet = SheetOf(rm, seb);
  if (!sheet) return 0;
  // A size of -1 stands for that of frame 0 on layer 0; another value changes the spacing and
  // anchoring, not the glyphs themselves.
  if (w == -1) w = SpriteField(*sheet, 0, 0, Seb::SP_W);
  if (h == -1) h = SpriteField(*sheet, 0, 0, Seb::SP_H);
  const int32_t cellW = game::ScreenInt(static_cast<double>(static_cast<float>(w) * scale));
  const int32_t cellH = game::ScreenInt(static_cast<double>(static_cast<float>(h) * scale));
  // With w 20, scale 1.5 and padding 2 the cell is 30 and the advance 32. The value -45 has 3
  // cells and a width of 3 * 32 - 2 = 94, as no padding follows the last cell.
  const int32_t advance = padding + cellW;

  // The digits of |value| (through unsigned, so the most negative value has its own).
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Zero yields "0", so there is at least one digit and digits[0] can be read below.
  const std::string digits = std::to_string(magnitude);
  const std::u16string_view head = header.IsNull() ? std::u16string_view() : header.view();
  const std::u16string_view foot = footer.IsNull() ? std::u16string_view() : footer.view();
  const int32_t count = static_cast<int32_t>(digits.size()) + (value < 0 ? 1 : 0) + static_cast<int32_t>(head.size()) +
                        static_cast<int32_t>(foot.size());
  const int32_t width = count * advance - padding;

  // The centre bit wins over right, and middle over bottom; with neither, x and y stay the left
  // and top edge. A width of 94 moves a centred number 47 to the left.
  if ((anchor & ANCHOR_CENTER) != 0)
    x -= static_cast<float>(game::ScreenInt(width * 0.5));
  else if ((anchor & ANCHOR_RIGHT) != 0)
    x -= static_cast<float>(width);
  if ((anchor & ANCHOR_MIDDLE) != 0)
    y -= static_cast<float>(cellH / 2);
  else if ((anchor & ANCHOR_BOTTOM) != 0)
    y -= static_cast<float>(cellH);

  Matrix scaling = Matrix::Scale(scale, scale, 0, 0);
  g.PushMatrix(&scaling);
  // Bound to the scope, the pop matches the push on every way out, so the caller's matrix comes
  // back.
  ScopeExit pop{[&] { g.PopMatrix(); }};
  GlyphImages map;

  // The index runs on through all parts. With one header character and the value -45, the header
  // is 0, the sign 1, the digits 2 and 3, and the footer starts at 4; plusYs and isVisibleChars
  // have to be filled that way.
  int32_t cell = 0;
  auto plain = [&](std::u16string_view text) {
    for (char16_t c : text) {
      // Subtracting 48 turns '7' into frame 7 and ':' into frame 10. Spaces and hidden characters
      // keep their cell. The null map leaves header and footer in the sheet's own picture.
      if (c != u' ' && Visible(isVisibleChars, cell)) {
        Glyph(g, *sheet, x, y + static_cast<float>(At(plusYs, cell)), static_cast<int32_t>(c) - 48, lineNo, nullptr);
      }
      x += static_cast<float>(advance);
      ++cell;
    }
  };
  plain(head);
  // One texture is replaced for the whole number: that of the digit itself when there is just one,
  // else that of frame 0. Digits whose record names another texture have no entry in the map.
  if (imageId != -1) Replace(map, *sheet, rm, digits.size() == 1 ? digits[0] - '0' : 0, lineNo, imageId);
  const Seb::CustomImageTable* glyphMap = imageId != -1 ? map.Table() : nullptr;
  if (value < 0) {
    if (Visible(isVisibleChars, cell)) {
      Glyph(g, *sheet, x, y + static_cast<float>(At(plusYs, cell)), minusPoint, lineNo, glyphMap);
    }
    x += static_cast<float>(advance);
    ++cell;
  }
  for (char d : digits) {
    if (Visible(isVisibleChars, cell)) {
      Glyph(g, *sheet, x, y + static_cast<float>(At(plusYs, cell)), d - '0', lineNo, glyphMap);
    }
    x += static_cast<float>(advance);
    ++cell;
  }
  plain(foot);
  // By now x is one padding past the last cell, and unitX counts from there.
  UnitMark(g, *sheet, rm, isShowUnit, x, y, unitX, unitY);
  return count;
}

// This form has no parameter for the minus frame and fixes it at 11.
int32_t NumImage::Draw(Graphics& g, int32_t seb, const String& value, float x, float y, int32_t padding, int32_t anchor,
                       ResourcePack& rm, int32_t scale, int32_t w, int32_t h, int32_t lineNo, int32_t imageId,
                       const Array<int32_t>& plusYs, const Array<bool>& isVisibleChars, int32_t decimalPoint,
                       int32_t commaPoint, bool isShowUnit) {
  return Draw(g, seb, value, x, y, padding, anchor, rm, static_cast<float>(scale) / 100.0f, w, h, lineNo, imageId,
              plusYs, isVisibleChars, decimalPoint, commaPoint, 11, isShowUnit);
}

// The pen moves by each frame's own scaled width here, unlike the equal cells of the value form. A
// null string returns 0 before its view is taken.
int32_t NumImage::Draw(Graphics& g, int32_t seb, const String& value, float x, float y, int32_t padding, int32_t anchor,
                       ResourcePack& rm, float scale, int32_t w, int32_t h, int32_t lineNo, int32_t imageId,
                       const Array<int32_t>& plusYs, const Array<bool>& isVisibleChars, int32_t decimalPoint,
                       int32_t commaPoint, int32_t minusPoint, bool isShowUnit, int32_t plusCommaX, int32_t plusCommaY,
                       int32_t unitX, int32_t unitY) {
  Seb* sheet = SheetOf(rm, seb);
  if (!sheet || value.IsNull()) return 0;
  if (w == -1) w = SpriteField(*sheet, 0, 0, Seb::SP_W);
  if (h == -1) h = SpriteField(*sheet, 0, 0, Seb::SP_H);
  const int32_t w0 = SpriteField(*sheet, 0, 0, Seb::SP_W);
  const int32_t cellH = game::ScreenInt(static_cast<double>(static_cast<float>(h) * scale));
  const std::u16string_view text = value.view();
  // The anchor width counts one equal cell for each glyph that Glyphs reports, so it can differ
  // from the distance the pen covers when frames have different widths. This width is also the
  // return value.
  const int32_t width =
      Glyphs(text) * (game::ScreenInt(static_cast<double>(static_cast<float>(w) * scale)) + padding) - padding;

  if ((anchor & ANCHOR_CENTER) != 0)
    x -= static_cast<float>(width / 2);
  else if ((anchor & ANCHOR_RIGHT) != 0)
    x -= static_cast<float>(width);
  if ((anchor & ANCHOR_MIDDLE) != 0)
    y -= static_cast<float>(cellH / 2);
  else if ((anchor & ANCHOR_BOTTOM) != 0)
    y -= static_cast<float>(cellH);

  Matrix scaling = Matrix::Scale(scale, scale, 0, 0);
  g.PushMatrix(&scaling);
  ScopeExit pop{[&] { g.PopMatrix(); }};
  GlyphImages map;
  // Taken while the map is still empty; the loop fills it before each glyph is drawn.
  const Seb::CustomImageTable* glyphMap = imageId != -1 ? map.Table() : nullptr;

  bool commaPending = false;
  float e = 0, d = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(text.size()); ++i) {
    const char16_t c = text[static_cast<size_t>(i)];
    // A blank moves the pen by w0, which ignores w and scale. The index i is the place in the
    // text, so spaces, hidden characters and commas all use up an entry of plusYs and
    // isVisibleChars.
    if (c == u' ' || !Visible(isVisibleChars, i)) {
      x += static_cast<float>(w0 + padding);
      continue;
    }
    const int32_t frame = FrameOf(c, commaPoint, minusPoint, decimalPoint);
    const int32_t gw =
        game::ScreenInt(static_cast<double>(static_cast<float>(SpriteField(*sheet, frame, 0, Seb::SP_W)) * scale));
    const int32_t l = Shift(c, padding, gw);
    // A comma does not move the pen. Its position is stored and it is drawn after the next glyph,
    // so it lies on top: "1,234" is drawn as 1, 2, comma, 3, 4. Its height comes from plusCommaY,
    // not from plusYs.
    if (c == u',') {
      e = x + static_cast<float>(l + plusCommaX);
      d = y + static_cast<float>(plusCommaY);
      commaPending = true;
      continue;
    }
    // Done for each glyph because frames can lie on different textures, unlike the single
    // replacement of the value form.
    if (imageId != -1) Replace(map, *sheet, rm, frame, lineNo, imageId);
    Glyph(g, *sheet, x + static_cast<float>(l), y + static_cast<float>(At(plusYs, i)), frame, lineNo, glyphMap);
    if (commaPending) {
      // The comma's frame may have a texture that no glyph so far has used.
      if (imageId != -1) Replace(map, *sheet, rm, commaPoint, lineNo, imageId);
      Glyph(g, *sheet, e, d, commaPoint, lineNo, glyphMap);
      commaPending = false;
    }
    x += static_cast<float>(padding + gw);
  }
  UnitMark(g, *sheet, rm, isShowUnit, x, y, unitX, unitY);
  return width;
}

}  // namespace ardel::RuDoviRediro
