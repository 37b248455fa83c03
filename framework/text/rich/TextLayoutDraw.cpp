// Drawing a laid-out text: the revealed blocks with the box's clip, scroll
// and debug frames, bordered and plain text, button glyphs, emphasis dots and
// rubies; and the typewriter that reveals the text letter by letter.
#include <algorithm>
#include <climits>
#include <unordered_map>

#include "framework/base/JSystem.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Rectangle.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/TickStopwatch.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/ButtonGlyphServices.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::ui {

using util::Language;

namespace {

// A null clock means the wall clock. The accessor returns a reference, so SetClock installs a
// counter for all layouts by assigning through it.
std::shared_ptr<util::TickSource>& Clock() {
  static std::shared_ptr<util::TickSource> clock;
  return clock;
}

// The typewriter's milliseconds: the wall clock, or the installed counter.
int64_t Now() {
  const auto& clock = Clock();
  if (!clock) return java::lang::JSystem::CurrentTimeMillis();
  // Frequency() / 1000 is the number of ticks in a millisecond, so 10,000,000 ticks a second
  // divide by 10,000. The floor of 1 keeps a frequency below 1000 from causing a division by zero.
  return clock->Ticks() / std::max<int64_t>(1, clock->Frequency() / 1000);
}
int32_t Frames() { return Service<util::LanguageHostServices>::Get()->TotalFrames(); }

}  // namespace

void TextLayout::Draw(Graphics& g, float dx, float dy, float scrollV) {
  bool scaled = false, local = false, clipped = false;
  int32_t pushedLocalize = 0;
  // Runs on every way out of Draw; the flags record which of the optional pushes took place, so
  // only those are popped. It also counts the draw, which is what moves animated pictures on in
  // PictographFrame, and the count stops at INT_MAX instead of overflowing.
  ScopeExit undo{[&] {
    while (pushedLocalize-- > 0) Font::PopLocalizeSetting();
    if (local) g.EndLocalCoordination();
    if (scaled) g.PopMatrix();
    Graphics::PopAutoTextLayout();
    if (clipped) g.PopClip();
    if (draw_ < INT_MAX) ++draw_;
  }};

  if (g.CheckLocalMatrix() && font_.GetHeight() > 0 && font_.GetWidth() > 0) {
    const auto box =
        g.GetTransRectGUI(graphics::RectangleF(0, 0, font_.GetWidth(), static_cast<float>(font_.GetHeight())));
    // Vertical scale divided by horizontal scale of the current transform. A matrix that doubles
    // widths and keeps heights gives 0.5, and the pushed scale then halves the widths so the
    // letters keep their proportions. A ratio of 1 or more is left alone.
    const float ratio = (box.Height() / static_cast<float>(font_.GetHeight())) / (box.Width() / font_.GetWidth());
    if (ratio < 1) {
      const Matrix scale = Matrix::Scale(ratio, 1);
      g.PushMatrix(&scale);
      scaled = true;
    }
  }
  local = g.CheckLocalMatrix();
  g.BeginLocalCoordination(&dx, &dy);
  Graphics::PushAutoTextLayout(false);
  // Blocks are measured for one drawing scale, so a new scale needs a new layout. The rubies hang
  // on the blocks and the layout pass recycles those, so they must be made after them.
  if (g.GetScale() != scaleRatio_) {
    scaleRatio_ = g.GetScale();
    MakeTextBlocks();
    MakeTextRubies();
  }
  Font::PushLocalizeSetting(false), ++pushedLocalize;

  const float extra = Language::Japanese() ? 0.0f : (height_ > 0 ? 2.0f : 0.0f);
  if (width_ >= 0 && height_ >= 0) {
    const int32_t color = g.GetColor();
    if (renderRectVisible_) {
      g.SetColor(Graphics::GetColorOfRGB(0, 255, 0));
      g.DrawRect(dx - 2, dy - 2, width_ + 4, height_ + 4);
    }
    if (textCheckSize_ != 0 && autoScale_) {
      // A check size of -1 stands for the layout font's own height. The red double frame marks
      // text rendered smaller than the check size, and text still at the layout font's height is
      // not marked.
      const int32_t check = textCheckSize_ == -1 ? font_.GetHeight() : textCheckSize_;
      const int32_t used = GetRenderingFontSize();
      if (used >= 0 && used < check && used != font_.GetHeight()) {
        g.SetColor(Graphics::GetColorOfRGB(255, 0, 0));
        g.DrawRect(dx - 2, dy - 2, width_ + 4, height_ + 4);
        g.DrawRect(dx - 3, dy - 3, width_ + 6, height_ + 6);
      }
    }
    g.SetColor(color);
  }
  if (overArea_) {
    // A text wider than its box is clipped to the box's width; without a
    // height the clip stays open downwards rather than hiding the text.
    g.PushClip(dx, dy, width_, height_ < 0 ? 1.0e7f : height_ + extra);
    clipped = true;
  }
  // pos_ counts thousandths of a character, so 2500 reveals two. Each block returns how many units
  // it used up, and the loop ends once none are left for the next block.
  int32_t n = pos_ / 1000;
  for (size_t k = 0; k < textBlocks_.size() && n > 0; ++k)
    n -= textBlocks_[k]->Draw(g, dx, dy - scrollV, dy, height_, n);
}

// Draws at most len units of the block and returns how many it consumed. Hidden blocks return the
// same count as visible ones; otherwise a blinking block would shift how much of the following
// text is revealed.
int32_t TextLayout::TextBlock::Draw(Graphics& g, float x, float y, float boxY, float boxH, int32_t len) {
  // The layout pass has already translated and converted this text, so both steps are switched off
  // while the pieces are drawn and measured.
  Language::SetUnicodeToChanakyaEnable(false);
  Language::SetInternalTranslateEnable(false);
  bool translated = false;
  ScopeExit undo{[&] {
    if (translated) g.PopMatrix();
    Language::SetUnicodeToChanakyaEnable(true);
    Language::SetInternalTranslateEnable(true);
  }};
  float bx = x_, by = y_;
  // Where the rubies' layout positions land: beside the layout origin, or
  // beside the block under a translation to it.
  float rubyX = x, rubyY = y;
  if (g.CheckLocalMatrix()) {
    // The origin is about to move to the block, which puts the layout's origin at minus the
    // block's position. A ruby at layout x 42 over a block at 30 then lands at 12.
    rubyX = -x_;
    rubyY = -y_;
    const Matrix move = Matrix::Translate(bx + x, by + y);
    g.PushMatrix(&move);
    translated = true;
    bx = by = x = y = 0;
  }

  if (isPictograph_) {
    // A picture counts as one unit, as in the layout's length, even when DrawPictograph finds
    // nothing to draw.
    if (len == 0) return 0;
    DrawPictograph(g, bx + x, by + y, boxY, boxH);
    return 1;
  }
  if (isButton_) {
    if (buttonVisible_) {
      const float s = static_cast<float>(font_.GetHeight());
      // The layout pass gives a button the font height plus 2 as its advance, so s / 2 + 1 is the
      // middle of that space: 13 of 26 for a height of 24. The glyph is scaled by a quarter at
      // height 12 and in proportion otherwise, thus by 0.5 at 24.
      Matrix m = Matrix::Translate(bx + x + s / 2 + 1, by + y + s / 2);
      m.PreScale(0.25f, 0.25f);
      if (font_.GetHeight() != 12) m.PreScale(s / 12, s / 12);
      g.PushMatrix(&m);
      ScopeExit pop{[&] { g.PopMatrix(); }};
      // Reads a button parameter as an unsigned number. A missing one, one with any other
      // character (a sign included) or one above 1000000 gives 0; that limit also keeps the
      // multiplication from overflowing.
      auto number = [&](size_t k) {
        if (k >= pictographParam_.size()) return 0;
        int32_t v = 0;
        for (char16_t c : pictographParam_[k].OrEmpty()) {
          if (c < u'0' || c > u'9') return 0;
          v = v * 10 + (c - u'0');
          if (v > 1000000) return 0;
        }
        return v;
      };
      Service<ButtonGlyphServices>::Get()->DrawButton(g, number(0), number(1), 0, 0);
    }
    return 1;
  }

  const int32_t length = text_.Length();
  const int32_t shown = std::min(len, length);
  const float used = static_cast<float>(font_.GetHeight());
  // With blink_ at 3, the counter runs from 0 to 5 in Frame: the block shows at 0 to 2 and is
  // hidden at 3 to 5. Zero means no blinking.
  bool visible = blink_ == 0 || blinkCnt_ < blink_;
  if (visible && boxH > 0) {
    const float top = by + y, bottom = top + used;
    if (top >= boxY + boxH || bottom <= boxY) visible = false;
  }
  if (visible && shown > 0) {
    // A block shown whole is drawn from its own text, without a copy.
    String revealed;
    if (shown < length) revealed = String(text_.view().substr(0, static_cast<size_t>(shown)));
    const String& part = shown < length ? revealed : text_;
    g.SetColor(color_);
    // The border is drawn only for a fully opaque text colour; a translucent one falls back to
    // plain text.
    if (isBold_ && (static_cast<uint32_t>(color_) >> 24) == 0xFF) {
      g.PushFont();
      g.SetFont(font_);
      g.DrawStringBold(part, bx + x, by + y, borderColor_, 17);
      g.PopFont();
    } else {
      font_.Draw(g, part, bx + x, by + y);
    }
    DrawAnnotations(g, bx + x, by + y, rubyX, rubyY, shown);
  }
  return shown;
}

namespace {

// Whether pictures sit one unit lower in the display language (languages
// other than Japanese, Korean and Chinese), remembered per language code.
bool ShiftsPictures() {
  static std::unordered_map<std::u16string, bool> cache;
  const std::u16string code = Language::GetLanguageCode().OrEmpty();
  auto it = cache.find(code);
  if (it == cache.end()) {
    std::u16string lower = code;
    for (char16_t& c : lower) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    const bool shifts = lower.rfind(u"ja", 0) != 0 && lower.rfind(u"ko", 0) != 0 && lower.rfind(u"zh", 0) != 0;
    it = cache.emplace(code, shifts).first;
  }
  return it->second;
}

// A picture parameter read as a decimal number (0 when it is not one).
int32_t Decimal(const String& part) {
  int64_t v = 0;
  const std::u16string& s = part.OrEmpty();
  size_t k = s.size() > 0 && (s[0] == u'-' || s[0] == u'+') ? 1 : 0;
  if (k == s.size()) return 0;
  for (; k < s.size(); ++k) {
    // The limit is tested before multiplying, so the largest result is 1000000009, which still
    // fits 32 bits. A lone sign or an empty string has already returned 0.
    if (s[k] < u'0' || s[k] > u'9' || v > 100000000) return 0;
    v = v * 10 + (s[k] - u'0');
  }
  return static_cast<int32_t>(s[0] == u'-' ? -v : v);
}

}  // namespace

// Resolves which picture frame to show and its offsets, for both drawing and measuring. The
// parameters are the key, frame, wait and x and y offsets; an empty one keeps the picture's
// default, so "key,,4" changes only the wait. On null the outputs must not be used.
TextLayout::Pictograph* TextLayout::TextBlock::PictographFrame(int32_t& frame, int32_t& xOffset,
                                                               int32_t& yOffset) const {
  if (pictographParam_.empty()) return nullptr;
  Pictograph* pic = GetPictograph(pictographParam_[0]);
  if (pic == nullptr || !pic->Seb || !pictographVisible_) return nullptr;
  auto given = [&](size_t k) { return k < pictographParam_.size() && !pictographParam_[k].IsNullOrEmpty(); };
  int32_t wait = pic->Wait;
  frame = pic->Frame, xOffset = pic->X, yOffset = pic->Y;
  if (given(1)) frame = pictographParam_[1] == u"∞" ? -1 : Decimal(pictographParam_[1]);
  if (given(2)) wait = Decimal(pictographParam_[2]);
  if (given(3)) xOffset = Decimal(pictographParam_[3]);
  if (given(4)) yOffset = Decimal(pictographParam_[4]);
  Seb& seb = *pic->Seb;
  if (frame == -1) {
    // The animation advances with the layout's draws, not with time. With a wait of 4 and 3
    // frames, draw 22 gives step 5 and frame 2. A wait of 0 counts as 1, and a picture without
    // frames is rejected by the range test below.
    const int32_t step = (parent_ ? parent_->draw_ : 0) / std::max(1, wait);
    const int32_t count = seb.GetMaxFrame();
    frame = count > 0 ? step % count : step;
  }
  if (frame < 0 || frame >= seb.GetMaxFrame()) return nullptr;
  return pic;
}

int32_t TextLayout::TextBlock::PictographSourceWidth() const {
  int32_t frame = 0, xOffset = 0, yOffset = 0;
  Pictograph* pic = PictographFrame(frame, xOffset, yOffset);
  if (pic == nullptr) return 0;
  int32_t width = 0;
  for (const int32_t* sp : pic->Seb->GetSpritesLocal(frame)) {
    if (sp == nullptr || sp[Seb::SP_TEX_ID] < 0 || !pic->Seb->GetImage(sp[Seb::SP_TEX_ID])) continue;
    // Each drawable sprite overwrites the width, so the last one decides. The value is in the
    // sprite's own units, without the font's scaling.
    width = sp[Seb::SP_W];
  }
  return width;
}

void TextLayout::TextBlock::DrawPictograph(Graphics& g, float x, float y, float boxY, float boxH) {
  int32_t frame = 0, xOffset = 0, yOffset = 0;
  Pictograph* pic = PictographFrame(frame, xOffset, yOffset);
  if (pic == nullptr) return;
  Seb& seb = *pic->Seb;
  // Picture measures are written for a font 12 high, so a height of 24 doubles the offsets and
  // sizes.
  const float l = static_cast<float>(font_.GetHeight()) / 12.0f;
  y += l * static_cast<float>(yOffset + (ShiftsPictures() ? 1 : 0));
  if (boxH > 0) {
    const type::Rect r = seb.GetBRect(frame);
    const float top = y + l * static_cast<float>(r.Y), bottom = top + l * static_cast<float>(r.Height);
    if (bottom < boxY || top > boxY + boxH) return;
  }
  const bool identity = pic->Transform.IsIdentity();
  const float scale = pic->Scale != 100 ? static_cast<float>(pic->Scale) / 100.0f : 1.0f;
  for (const int32_t* sp : seb.GetSpritesLocal(frame)) {
    if (sp == nullptr || sp[Seb::SP_TEX_ID] < 0) continue;
    std::shared_ptr<Image> image = seb.GetImage(sp[Seb::SP_TEX_ID]);
    if (!image) continue;
    // Pushed only after the checks that skip a sprite, so each push meets its pop at the end of
    // the same iteration.
    if (!identity) g.PushMatrix(&pic->Transform);
    int32_t pushed = 0;
    const int32_t blend = sp[Seb::SP_BLEND];
    if (blend >= 1 && blend <= 3) {
      // The sprite's opacity is the top byte of its colour; the unsigned cast keeps a high byte
      // from turning negative in the shift. An outer ratio is multiplied in: 128 under 128 becomes
      // 64.
      int32_t ratio = static_cast<int32_t>(static_cast<uint32_t>(sp[Seb::SP_COLOR]) >> 24);
      if (g.RenderOperator() == Graphics::OP_REPL && g.RenderSrcRatio() != 255)
        ratio = std::min(255, ratio * g.RenderSrcRatio() / 255);
      if (blend == 3) g.PushRenderMode(Graphics::OP_SUB, ratio, 255);
      if (blend == 2) g.PushRenderMode(Graphics::OP_ADD, ratio, 255);
      // Adding with the destination weighted by 255 - ratio is an ordinary translucent mix: 200 of
      // the sprite over 55 of what is behind it.
      if (blend == 1) g.PushRenderMode(Graphics::OP_ADD, ratio, 255 - ratio);
      pushed = 1;
    } else if (pic->EnableColor) {
      g.PushBlendMode(2, g.GetColor());
      pushed = 2;
    }
    ScopeExit pop{[&g, pushed, identity] {
      if (pushed == 1) g.PopRenderMode();
      if (pushed == 2) g.PopBlendMode();
      if (!identity) g.PopMatrix();
    }};
    // Sizes are cut to whole units, and the 0.01 keeps a product that lands a hair under 13 from
    // becoming 12. The percentage is applied afterwards and only to the size, so the offsets do
    // not follow it.
    const float w = static_cast<float>(static_cast<int32_t>(l * static_cast<float>(sp[Seb::SP_W]) + 0.01f)) * scale;
    const float h = static_cast<float>(static_cast<int32_t>(l * static_cast<float>(sp[Seb::SP_H]) + 0.01f)) * scale;
    g.DrawScaledImage(image, x + l * static_cast<float>(xOffset) + l * static_cast<float>(sp[Seb::SP_TRANS_X]),
                      y + l * static_cast<float>(sp[Seb::SP_TRANS_Y]), w, h, static_cast<float>(sp[Seb::SP_U]),
                      static_cast<float>(sp[Seb::SP_V]), static_cast<float>(sp[Seb::SP_W]),
                      static_cast<float>(sp[Seb::SP_H]));
  }
}

// Here a and b are the block's drawn corner, while ox and oy are the layout's origin, which ruby
// positions are relative to. Emphasised Japanese text gets dots and no rubies.
void TextLayout::TextBlock::DrawAnnotations(Graphics& g, float a, float b, float ox, float oy, int32_t shown) {
  const float lineSpace = parent_ ? static_cast<float>(parent_->lineSpace_) : 0;
  if (isEmphasis_ && Language::Japanese()) {
    Font dot = font_;
    dot.SetSize(font_.GetSize() * GetEmphasisFontScale() / 100, true);
    const float dw = dot.StringWidthF(u"・");
    const float dotUsed = static_cast<float>(dot.GetHeight());
    for (int32_t k = 0; k < shown; ++k) {
      const String c(text_[k]);
      const float cw = static_cast<float>(font_.StringWidth(c));
      // The dot is centred over its character: for a character 24 wide and a dot 8 wide it starts
      // 8 in. Vertically it sits one unit below the middle of the line gap, so a gap of 12 and a
      // dot 8 high put its top 9 above the text.
      dot.Draw(g, u"・", a + cw * 0.5f - dw * 0.5f, b - dotUsed - ((lineSpace - dotUsed) * 0.5f - 1));
      a += cw;
    }
    return;
  }
  if (shown <= 0 || textRubies_.empty() || !parent_ || !parent_->rubyEnable_) return;
  Font ruby = font_;
  ruby.SetSize(font_.GetSize() * GetRubyFontScale() / 100, true);
  const float rubyUsed = static_cast<float>(ruby.GetHeight());
  // The space between ruby and text. A line gap of 12 and a ruby 8 high give 1.75, a quarter unit
  // lower than centred in the gap.
  const float f = (lineSpace - rubyUsed) * 0.5f - 0.25f;
  const bool partial = shown < text_.Length();
  const float revealedEnd =
      partial ? a + static_cast<float>(font_.StringWidth(String(text_.str().substr(0, static_cast<size_t>(shown)))))
              : 0;
  for (const auto& r : textRubies_) {
    const float w = static_cast<float>(ruby.StringWidth(r.text_));
    const float left = r.x_ + ox - w / 2;
    // During the reveal a ruby waits until the shown text reaches its left edge. With 40 units of
    // text shown, one starting at 38 is drawn and one starting at 40 is held back.
    if (partial && left >= revealedEnd) continue;
    ruby.Draw(g, r.text_, left, r.y_ + oy - rubyUsed - f);
  }
}

// ---------------------------------------------------------------------------
// Typewriter

void TextLayout::SetClock(std::shared_ptr<util::TickSource> clock) { Clock() = std::move(clock); }

void TextLayout::Frame() {
  const int64_t now = Now();
  // A begin time of 0 means not started. Starting 50 ms in the past makes the first frame already
  // reveal one step: at speed 1000 that is 1000 * 50 / 50, one whole character.
  if (beginTime_ == 0) beginTime_ = now - 50;
  const int32_t appFrame = Frames();
  // A repeated call within one application frame counts as 50 ms more, so calling Frame several
  // times per frame speeds up the reveal.
  if (lastAppFrame_ == appFrame) timeOffset_ += 50;
  lastAppFrame_ = appFrame;
  // The position is computed anew from the elapsed time, so slow frames do not delay the text. At
  // speed 1000, 250 ms give 5000, five characters. The 64-bit product avoids overflow, and the
  // clamp keeps the result between nothing and the whole text.
  const int64_t p = static_cast<int64_t>(speed_) * (now + timeOffset_ - beginTime_) / 50;
  pos_ = static_cast<int32_t>(std::clamp<int64_t>(p, 0, static_cast<int64_t>(length_) * 1000));
  for (auto& block : textBlocks_) {
    if (block->blink_ > 0) block->blinkCnt_ = (block->blinkCnt_ + 1) % (2 * block->blink_);
  }
  if (CommonFrameService::CommonFramesUpdate() && frame_ < INT_MAX) ++frame_;
}

void TextLayout::Reset() {
  pos_ = 0;
  // Zero makes the next Frame start the reveal afresh from its own time.
  beginTime_ = 0;
  lastAppFrame_ = 0;
  timeOffset_ = 0;
}

// Languages without short words reveal one and a half times as fast: 1000 becomes 1500.
void TextLayout::SetSpeed(int32_t speed) { speed_ = Language::IsShortWords() ? speed : speed * 3 / 2; }

void TextLayout::Flush() {
  const int64_t now = Now();
  pos_ = length_ * 1000;
  // Frame recomputes the position from the begin time, so setting pos_ alone would not last. The
  // start moves back by about the time a full reveal takes: 10 characters at speed 1000 give 500
  // ms.
  beginTime_ = speed_ == 0 ? now : now - static_cast<int64_t>(length_) * 1000 * 1000 / speed_ / 20;
}

// An empty layout has ended at once, since 0 reaches its length of 0.
bool TextLayout::IsEnd() const { return pos_ == -1 || pos_ >= length_ * 1000; }

void TextLayout::SetTextCheckSize(int32_t size) {
  if (Config::DEBUG) textCheckSize_ = size;
}

// Finds the bottom of the lowest text block reached by the present moment, working from the clock
// instead of pos_ and changing no state, so it can be asked between frames.
int32_t TextLayout::GetNextHeight() const {
  const int64_t begin = beginTime_ == 0 ? Now() - 50 : beginTime_;
  int64_t c =
      std::min<int64_t>(static_cast<int64_t>(length_) * 1000, static_cast<int64_t>(speed_) * (Now() - begin) / 50) /
      1000;
  int32_t height = 0;
  for (size_t k = 0; k < textBlocks_.size() && c > 0; ++k) {
    const auto& block = *textBlocks_[k];
    if (block.text_.IsNullOrEmpty()) continue;
    height = std::max(height, static_cast<int32_t>(block.y_ + static_cast<float>(block.font_.GetHeight())));
    c -= block.text_.Length();
  }
  return height;
}

// Measures from the first block's left edge to the right end of the last block reached by the
// reveal: a first block at 10 and a last one at 50 with 20 shown give 60. Below 1000 no whole
// character is out yet.
int32_t TextLayout::StringWidth() {
  if (pos_ < 1000 || textBlocks_.empty()) return 0;
  int32_t n = pos_ / 1000;
  const float first = textBlocks_.front()->x_;
  float right = first;
  for (size_t k = 0; k < textBlocks_.size() && n > 0; ++k) {
    TextBlock& block = *textBlocks_[k];
    float width = 0;
    if (block.isButton_) {
      width = 12;
      --n;
    } else if (block.isPictograph_) {
      width = static_cast<float>(block.PictographSourceWidth());
      --n;
    } else {
      const int32_t shown = std::min(n, block.text_.Length());
      width =
          static_cast<float>(block.font_.StringWidth(String(block.text_.str().substr(0, static_cast<size_t>(shown)))));
      n -= shown;
    }
    right = block.x_ + width;
  }
  return static_cast<int32_t>(right - first);
}

}  // namespace ardel::stage::ui
