// Drawing a Seb through a drawing context: one sprite record (shapes in the
// record's colour, pictures with their mirroring, blended through a pushed
// render mode), layers and whole frames, anchored drawing, and the automatic
// animation of the Sebs drawn in a repaint.
#include <algorithm>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// The opaque RGB of a record's colour.
int32_t OpaqueRgb(int32_t argb) {
  // The alpha byte is left out here because Draw uses it separately, as the strength of the blend.
  return Graphics::GetColorOfRGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

}  // namespace

// Null when the Seb has no pack; GetImage then finds no picture and only shapes are drawn.
const Seb::ImageTable* Seb::PackImages() const { return Images ? Images->ImageList() : nullptr; }

const Seb::CustomImageTable* Seb::PackCustomImages() const { return Images ? Images->CustomImageList() : nullptr; }

// Returns null for anything it cannot find, and Draw skips such a layer. An id past the end of the
// table is logged but does not throw.
std::shared_ptr<Image> Seb::GetImage(const ImageTable* imgs, int32_t texId) const {
  if (texId < 0 || imgs == nullptr) return nullptr;
  const int32_t length = static_cast<int32_t>(imgs->size());
  if (texId < length) {
    // The tables are compared by address: the pack's own table is read through the pack, a
    // caller's table directly.
    if (Images != nullptr && imgs == Images->ImageList()) return Images->GetImage(texId);
    return (*imgs)[static_cast<std::size_t>(texId)];
  }
  util::Log::Info(name_.OrEmpty() + u" のテクスチャIDが画像配列の範囲外を指しています。" + Decimal(texId) + u"/" +
                  Decimal(length));
  return nullptr;
}

void Seb::Draw(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages,
               const int32_t* sp) {
  if (sp == nullptr) return;
  // The offset is non-zero only while Anchored is drawing; it is added to the record's own place
  // in the frame.
  const float dx = offset_[0] + static_cast<float>(sp[SP_TRANS_X]);
  const float dy = offset_[1] + static_cast<float>(sp[SP_TRANS_Y]);
  // Under a local matrix the shift goes into the matrix and x and y stay as given. Doing both
  // would move the sprite twice.
  const bool matrix = g.CheckLocalMatrix();
  if (matrix) {
    g.PushMatrix(&Matrix::TranslateTemporary(dx, dy));
  } else {
    x += dx, y += dy;
  }
  // The guards cover every return below. They run in reverse order of declaration: flip mode,
  // render mode, then matrix, matching the order of the pushes.
  ScopeExit popMatrix{[&g, on = matrix] {
    if (on) g.PopMatrix();
  }};

  const int32_t blend = sp[SP_BLEND];
  bool pushed = false;
  if (blend >= 1 && blend <= 3) {
    // The unsigned cast keeps an alpha of 128 or more from being shifted in as a negative number.
    int32_t s = static_cast<int32_t>(static_cast<uint32_t>(sp[SP_COLOR]) >> 24);
    const int32_t r = g.RenderOperator() == Graphics::OP_REPL ? g.RenderSrcRatio() : 255;
    // A translucent replace mode already set by the caller weakens the record's alpha: ratio 128
    // with alpha 200 gives 25600 / 255 = 100. The bound 65280 is 255 * 256, from which the
    // quotient would pass 255.
    if (r != 255) s = r * s < 65280 ? r * s / 255 : 255;
    // Mode 1 mixes: strength 200 takes 200 of the sprite and 55 of what lies below. Modes 2 and 3
    // keep the whole background and add or subtract the sprite.
    if (blend == 1) g.PushRenderMode(Graphics::OP_ADD, s, 255 - s);
    if (blend == 2) g.PushRenderMode(Graphics::OP_ADD, s, 255);
    if (blend == 3) g.PushRenderMode(Graphics::OP_SUB, s, 255);
    pushed = true;
  }
  ScopeExit popMode{[&g, on = pushed] {
    if (on) g.PopRenderMode();
  }};

  const int32_t tex = sp[SP_TEX_ID];
  const float w = static_cast<float>(sp[SP_W]), h = static_cast<float>(sp[SP_H]);
  // Shapes return before any picture lookup, so mirroring and the image tables have no effect on
  // them.
  switch (tex) {
    case TEXID_LINE:
      g.SetColor(OpaqueRgb(sp[SP_COLOR]));
      g.DrawLine(x, y, x + w, y + h, 1);
      return;
    case TEXID_RECT:
      g.SetColor(OpaqueRgb(sp[SP_COLOR]));
      g.DrawRect(x, y, w, h);
      return;
    case TEXID_FRECT:
      g.SetColor(OpaqueRgb(sp[SP_COLOR]));
      g.FillRect(x, y, w, h);
      return;
    default:
      break;
  }
  if (tex < 0) return;
  // With flags of 0 or 1 this gives 0 for none, 1 for U, 2 for V and 3 for both.
  const int32_t flip = sp[SP_REVERS_U] + 2 * sp[SP_REVERS_V];
  std::shared_ptr<Image> picture;
  if (customImages != nullptr) {
    // A custom image replaces the table's picture of the same id; a null entry falls back to the
    // table.
    if (auto it = customImages->find(tex); it != customImages->end()) picture = it->second;
  }
  if (!picture) picture = GetImage(img, tex);
  if (!picture) return;
  if (flip != 0) g.SetFlipMode(flip);
  // The flip mode goes back to 0, not to whatever was set before this call.
  ScopeExit resetFlip{[&g, on = flip != 0] {
    if (on) g.SetFlipMode(0);
  }};
  g.DrawImage(picture, x, y, static_cast<float>(sp[SP_U]), static_cast<float>(sp[SP_V]), w, h);
}

void Seb::_draw(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages,
                int32_t frame, int32_t lineNo) {
  // Line number -1 means all layers of the frame, drawn in list order so that later ones land on
  // top.
  if (lineNo != -1) {
    Draw(g, x, y, img, customImages, GetSpriteLocal(frame, lineNo));
    return;
  }
  const std::vector<int32_t*>& records = GetSpritesLocal(frame);
  // Drawing a record looks nothing up, so the thread's array stays valid.
  for (const int32_t* sp : records) Draw(g, x, y, img, customImages, sp);
}

// Only the part below FLIP_FRAME is wrapped, so the flip multiple survives: with 10 frames a
// remainder of 23 loses 20 and becomes 3. Without frames the division would be by zero.
int32_t Seb::WrapFrame(int32_t frame) const {
  if (maxFrame_ == 0) return frame;
  return frame - ((frame % FLIP_FRAME) / maxFrame_) * maxFrame_;
}

// An explicitly chosen frame is wrapped and does not enter the Seb into the automatic animation.
void Seb::Draw(Graphics& g, float x, float y, int32_t frame, int32_t layer) {
  _draw(g, x, y, PackImages(), PackCustomImages(), WrapFrame(frame), layer);
}

void Seb::Draw(Graphics& g, float x, float y) {
  // Must come before currentFrame_ is read, since it may set it back to 0.
  PushThisFrameRender();
  _draw(g, x, y, PackImages(), PackCustomImages(), currentFrame_, -1);
}

// A caller's table comes without custom images, so the pack's own custom images are not applied
// either.
void Seb::Draw(Graphics& g, float x, float y, const ImageTable* img, int32_t lineNo) {
  PushThisFrameRender();
  _draw(g, x, y, img, nullptr, currentFrame_, lineNo);
}

void Seb::Draw(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages,
               int32_t lineNo) {
  PushThisFrameRender();
  _draw(g, x, y, img, customImages, currentFrame_, lineNo);
}

std::array<float, 2> Seb::GetAnchorPositionF(float x, float y, int32_t frame, int32_t anchor) const {
  const std::array<int16_t, 4>& r = GetBoundingRect(frame);
  // The low three bits choose a horizontal anchor, bits 0x70 a vertical one. Where one is set, the
  // rectangle's own origin is taken out first, so the visible content is aligned: a left edge of
  // -5 turns x 100 into 105. An axis without bits keeps the Seb's origin.
  if ((anchor & 0x07) != 0) x -= static_cast<float>(r[0]);
  if ((anchor & 0x70) != 0) y -= static_cast<float>(r[1]);
  return Graphics::GetAnchorPositionF(x, y, static_cast<float>(r[2]), static_cast<float>(r[3]), anchor);
}

std::array<int32_t, 2> Seb::GetAnchorPosition(int32_t x, int32_t y, int32_t frame, int32_t anchor) const {
  const std::array<int16_t, 4>& r = GetBoundingRect(frame);
  if ((anchor & 0x07) != 0) x -= r[0];
  if ((anchor & 0x70) != 0) y -= r[1];
  return Graphics::GetAnchorPosition(x, y, r[2], r[3], anchor);
}

void Seb::Anchored(Graphics& g, float x, float y, int32_t frame, int32_t layer, int32_t anchor) {
  // The anchor is worked out at 0, 0, giving a pure shift that Draw adds to each record. The guard
  // clears it even if drawing throws; otherwise every later draw of this Seb would be displaced.
  offset_ = GetAnchorPositionF(0, 0, frame, anchor);
  ScopeExit clear{[this] { ClearOffset(); }};
  _draw(g, x, y, PackImages(), PackCustomImages(), frame, layer);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int32_t anchor) {
  PushThisFrameRender();
  Anchored(g, x, y, currentFrame_, -1, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int32_t frame, int32_t anchor) {
  DrawAnchor(g, x, y, frame, -1, anchor);
}

// The frame has to be wrapped here because Anchored hands it on unchanged, both to the bounding
// rectangle and to the drawing.
void Seb::DrawAnchor(Graphics& g, float x, float y, int32_t frame, int32_t layer, int32_t anchor) {
  // Without frames there is nothing to wrap into: the frame stays as asked.
  if (maxFrame_ != 0) frame = (frame / FLIP_FRAME) * FLIP_FRAME + (frame % FLIP_FRAME) % maxFrame_;
  Anchored(g, x, y, frame, layer, anchor);
}

// Registers the Seb at most once between two resets, so a Seb drawn several times in a repaint
// still advances by a single frame. Returns true only for the call that registered it.
bool Seb::PushThisFrameRender() {
  if (!AutoAnimation || isThisFrameRedner_) return false;
  const int32_t now = CommonFrameService::TotalFrames();
  // A Seb that was not drawn in the previous frame starts over: last drawn at 100, it goes on at
  // 101 but restarts at 102. INT32_MIN marks one never drawn.
  if (lastRenderFrame_ != INT32_MIN && now - lastRenderFrame_ > 1) currentFrame_ = 0;
  // The count, not the vector's size, tells how many entries are in use; slots left from earlier
  // repaints are filled again before the vector grows.
  if (thisFrameRenderSebCount_ < static_cast<int32_t>(thisFrameRenderSebs_.size())) {
    thisFrameRenderSebs_[static_cast<std::size_t>(thisFrameRenderSebCount_)] = this;
  } else {
    thisFrameRenderSebs_.push_back(this);
  }
  ++thisFrameRenderSebCount_;
  isThisFrameRedner_ = true;
  lastRenderFrame_ = now;
  return true;
}

// Has to run before ResetThisFrameRender, which empties the list this walks. The last frame is
// followed by frame 0.
void Seb::ThisFrameRenderAnimation() {
  for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
    Seb* s = thisFrameRenderSebs_[static_cast<std::size_t>(i)];
    if (s != nullptr && s->maxFrame_ > 0) s->currentFrame_ = (s->currentFrame_ + 1) % s->maxFrame_;
  }
}

void Seb::ResetThisFrameRender() {
  for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
    Seb*& s = thisFrameRenderSebs_[static_cast<std::size_t>(i)];
    if (s != nullptr) s->isThisFrameRedner_ = false;
    // Clearing the slot keeps no pointer to a Seb beyond the repaint in which it was drawn.
    s = nullptr;
  }
  thisFrameRenderSebCount_ = 0;
}

}  // namespace ardel::stage::ui
