// The shared drawing operations: sprite parts, digit numbers, text in a
// box, the tint, sprite anchors and the straight glide.
#include "game/state/AppDraw.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/ResourceManagerExtension.h"
#include "game/state/AppData.h"

namespace ardel::game {

using stage::ui::Seb;

namespace {

// The glyphs of the longest number the game shows (a float with its sign,
// a price with its separators and unit), with room to spare.
constexpr std::size_t kNumGlyphRoom = 32;

}  // namespace

// Draws sprite parts, digit numbers and text through the Graphics it is given, from part records
// that are int arrays indexed by the Seb::SP_ constants. DrawNumImage first has LayoutNumImage
// place the glyphs, which asks NumFrame for each character's frame, and then draws them through
// the sheet itself or through DrawSeb, which ends in DrawImage. A missing pack, sheet, part or
// picture draws nothing and raises no error. The flip mode and the font live in Graphics, so they
// are put back after use. Straight keeps its own state: Set starts a glide and each Update moves
// it one step.
const std::array<int32_t, 4>& AppDraw::GetBrightness(int32_t timeZone) {
  // A daytime value gets the night row too, as no answer here means "no tint". The reference
  // points into a static table, so it stays valid.
  return BRIGHTNESS[timeZone == AppData::TIME_ZONE::EVENING ? 1 : 0];
}

const std::array<int32_t, 4>& AppDraw::GetBrightness() { return GetBrightness(AppData::GetInstance().GetTimeZone()); }

void AppDraw::DrawImage(Graphics& g, const int32_t* sp, const ImageRef& img, float x, float y) {
  if (sp == nullptr || img == nullptr) return;
  // The U flag counts 1 and the V flag 2, so flags of 0 and 1 give modes 0 to 3, where 3 flips
  // both ways.
  const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
  if (flip != 0) g.SetFlipMode(flip);
  g.DrawImage(img, x + static_cast<float>(sp[Seb::SP_TRANS_X]), y + static_cast<float>(sp[Seb::SP_TRANS_Y]),
              static_cast<float>(sp[Seb::SP_U]), static_cast<float>(sp[Seb::SP_V]), static_cast<float>(sp[Seb::SP_W]),
              static_cast<float>(sp[Seb::SP_H]));
  // The mode would otherwise stay set and flip whatever is drawn next. It goes back to no flip,
  // not to a mode the caller had set before.
  if (flip != 0) g.SetFlipMode(Graphics::FLIP_NONE);
}

void AppDraw::DrawSeb(Graphics& g, float x, float y, Seb* seb, const ImageRef& img, int32_t frame, int32_t layer) {
  // Only the layer is bounded here. The frame goes to GetSprite as given, so a computed frame is
  // bounded by the caller, as DrawNumImage does.
  if (seb == nullptr || layer < 0 || layer >= seb->GetLayersNum()) return;
  const int32_t* sp = seb->GetSprite(frame, layer);
  // The texture id only decides whether the part is drawn; the picture used is `img`, whatever id
  // the record holds.
  if (sp == nullptr || sp[Seb::SP_TEX_ID] < 0) return;
  DrawImage(g, sp, img, x, y);
}

Seb* AppDraw::SebOf(const std::shared_ptr<stage::ui::ResourcePack>& pack, int32_t id) {
  // The bare pointer holds no share of the pack, so a caller keeps its own pack pointer while it
  // uses the sheet, as DrawGauge does.
  return pack ? RuDoviRediro::ResourceManagerExtension::SebOf(*pack, id) : nullptr;
}

void AppDraw::ReadySebPictures(Seb* seb) {
  if (seb == nullptr) return;
  // Frame 0 is visited even when the sheet reports no frames.
  for (int32_t frame = 0; frame < std::max(1, seb->GetMaxFrame()); ++frame) {
    for (const int32_t* sprite : seb->GetSpritesLocal(frame)) {
      if (sprite == nullptr) continue;
      if (const auto picture = seb->GetImage(seb->img(), sprite[Seb::SP_TEX_ID])) picture->Use();
    }
  }
}

// A part without a picture still answers its offset, unlike in DrawSeb, which skips it. None
// differs from an offset of (0, 0), which is a valid anchor.
std::optional<AppDraw::TransPos> AppDraw::GetTransPosOnSeb(Seb* seb, int32_t frame, int32_t layer) {
  if (seb == nullptr || layer < 0 || layer >= seb->GetLayersNum()) return std::nullopt;
  const int32_t* sp = seb->GetSprite(frame, layer);
  if (sp == nullptr) return std::nullopt;
  return TransPos{sp[Seb::SP_TRANS_X], sp[Seb::SP_TRANS_Y]};
}

void AppDraw::DrawTextLayout(Graphics& g, const String& text, float x, float y, float w, float h, int32_t size,
                             int32_t color, int32_t anchor, bool isTextLayout, int32_t linespace, bool thaiLarger) {
  using stage::util::Language;
  using stage::util::Languages;
  // This must come before PushFont, which takes the final size: 12 becomes 16.
  if (!isTextLayout && thaiLarger && Language::GetLanguage() == Languages::Thai) size += 4;
  g.PushFont(size);
  if (isTextLayout) {
    stage::ui::TextLayout::Draw(g, text, x, y, w, h, color, linespace, anchor, false);
  } else {
    // With x = 10 and w = 100 the point is 60 for centre, 110 for right and 10 otherwise; centre
    // wins if both bits are set. The same anchor then goes to Draw, so the text is aligned about
    // the point chosen here.
    const float px = (anchor & ANCHOR_CENTER) != 0 ? x + w / 2 : (anchor & ANCHOR_RIGHT) != 0 ? x + w : x;
    const float py = (anchor & ANCHOR_MIDDLE) != 0 ? y + h / 2 : (anchor & ANCHOR_BOTTOM) != 0 ? y + h : y;
    stage::ui::TextLayout::Draw(g, text, px, py, color, anchor, false);
  }
  g.PopFont();
}

// Signs sit at different frames on different sheets, so each sheet has its own case. A character
// its case does not list leaves the switch and takes the digit formula at the end.
int32_t AppDraw::NumFrame(int32_t sebId, char16_t c, bool& ownWidth) {
  ownWidth = false;
  if (c == u' ') return -1;
  const bool man = c == u'万' || c == u'G';
  switch (sebId) {
    case RESNUM_SEB::NUM_10X10:
    case RESNUM_SEB::NUM_30X30:
      if (c == u'%') return 13;
      if (c == u'+') return 12;
      if (c == u',') return 14;
      if (c == u'-') return 11;
      if (c == u'/') return 10;
      if (c == u'∞' && sebId == RESNUM_SEB::NUM_10X10) return 15;
      if (man) return 16;
      break;
    case RESNUM_SEB::NUM_10X12:
    case RESNUM_SEB::NUM_11X14:
      if (c == u',') return 14;
      if (man) return 15;
      break;
    case RESNUM_SEB::NUM_5X7_O:
      if (c == u'+') return 12;
      if (c == u'-') return 11;
      // The comma expression sets the flag and returns 15 in one statement; LayoutNumImage then
      // advances by this frame's width plus the padding instead of the cell step.
      if (man) return ownWidth = true, 15;
      break;
    case RESNUM_SEB::NUM_6X8:
      if (c == u'x') return 16;
      if (man) return 17;
      break;
    case RESNUM_SEB::NUM_8X10:
      if (c == u'+') return 15;
      if (c == u',') return 14;
      if (c == u'-') return 17;
      if (man) return 16;
      if (c == u'x') return 18;
      break;
    case RESNUM_SEB::NUM_5X7:
      if (c == u'#') return ownWidth = true, 10;
      if (man) return ownWidth = true, 11;
      break;
    case RESNUM_SEB::NUM13:
      if (c == u',') return ownWidth = true, 10;
      if (man) return ownWidth = true, 11;
      break;
    default:
      break;
  }
  // '7' is code 55 and gives frame 7. A character below '0' gives a negative frame, as '.' (46)
  // gives -2, and LayoutNumImage then leaves a blank cell for it.
  return static_cast<int32_t>(c) - 48;
}

float AppDraw::DrawNumImage(Graphics& g, int32_t sebId, int32_t imgId, const String& value, float x, float y,
                            int32_t padding, int32_t anchor) {
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::NUM);
  if (pack == nullptr || sebId < 0 || static_cast<size_t>(sebId) >= pack->seb.size()) return 0;
  Seb* seb = pack->seb[static_cast<size_t>(sebId)].get();
  if (seb == nullptr) return 0;
  // Part 0 of frame 0, the digit 0, sets the cell size for the whole number.
  const int32_t* cell = seb->GetSprite(0, 0);
  const int32_t cellW = cell == nullptr ? 0 : cell[Seb::SP_W];
  const int32_t cellH = cell == nullptr ? 0 : cell[Seb::SP_H];
  // Room for any number the game shows, from the first drawn.
  thread_local std::vector<NumGlyph> glyphs = [] {
    std::vector<NumGlyph> room;
    room.reserve(kNumGlyphRoom);
    return room;
  }();
  // With cells 10 wide and padding 1, "123" has step 11 and width 3 * 11 - 1 = 32; centred on x =
  // 100 its glyphs start at 84, 95 and 106. The width counts each character as a full cell, even
  // one that advances by its own width. The call clears `glyphs` first, so nothing is left from
  // the number before.
  const float width = LayoutNumImage(
      sebId, cellW, cellH, value, x, y, padding, anchor,
      [seb](int32_t frame) {
        const int32_t* sp = seb->GetSprite(frame, 0);
        return sp == nullptr ? 0 : sp[Seb::SP_W];
      },
      glyphs);
  const ImageRef img = imgId == RESNUM_IMG::MAX_ID ? nullptr : pack->GetImage(imgId);
  for (const NumGlyph& glyph : glyphs) {
    // An unlisted character can give a frame past the end of the sheet. It is not drawn, but its
    // room in the layout stays.
    if (glyph.frame < 0 || glyph.frame >= seb->GetMaxFrame()) continue;
    // Centring an odd width gives half pixels; the cast drops the fraction, so 84.5 becomes 84 and
    // glyphs start on whole pixels.
    const float gx = static_cast<float>(static_cast<int32_t>(glyph.x));
    const float gy = static_cast<float>(static_cast<int32_t>(glyph.y));
    if (imgId == RESNUM_IMG::MAX_ID) {
      seb->DrawFrame(g, gx, gy, seb->img(), glyph.frame, -1);
    } else {
      DrawSeb(g, gx, gy, seb, img, glyph.frame, 0);
    }
  }
  return width;
}

// Resets the step count and the arrival flag as well, so one object can be used for glide after
// glide.
void AppDraw::Straight::Set(float sx, float sy, float ex, float ey, int32_t len) {
  startX_ = sx, startY_ = sy, endX_ = ex, endY_ = ey;
  crntX_ = sx, crntY_ = sy;
  len_ = len;
  arrive_ = false;
  frame_ = 0;
}

void AppDraw::Straight::Update() {
  if (arrive_) return;
  // A glide whose start is its end arrives on the first Update.
  if (crntX_ == endX_ && crntY_ == endY_) {
    arrive_ = true;
    return;
  }
  // With a length of 4, five Updates give t = 0, 0.25, 0.5, 0.75 and 1, so the first one leaves
  // the point at the start. A length of 0 or less jumps to the end and avoids the division.
  const float t = len_ <= 0 || frame_ >= len_ ? 1.0f : static_cast<float>(frame_) / static_cast<float>(len_);
  crntX_ = startX_ + (endX_ - startX_) * t;
  crntY_ = startY_ + (endY_ - startY_) * t;
  ++frame_;
  // The step count ends the glide, since float rounding may leave the point slightly off the end
  // and the equality test above would then never hold.
  if (frame_ >= len_ + 1) arrive_ = true;
}

}  // namespace ardel::game
