// The game view's helpers: touch values of the top screen, markers, press
// effects, its pictures and the scroll-bar thumb.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/TouchEffect.h"

namespace ardel::surface {

namespace {
// GetImageRect returns a reference to this one buffer per thread. The next call on the same thread
// overwrites it, so a caller needing two rectangles must copy the first.
thread_local std::array<float, 4> imageRectResult{};

// Relates the loaded picture's width to the width the texture table was made for: 512 against 256
// gives 2. The same ratio serves both axes, and a missing picture gives 1.
float Ratio(int32_t imgIndex, const GameView::ImageRef& image) {
  return image ? static_cast<float>(image->GetWidth()) / static_cast<float>(GameView::IMAGE_WIDTH[imgIndex]) : 1.0f;
}
}  // namespace

// The pointer does not own the form and is null without a top form, so use it at once and do not
// store it.
GameView::FormBase* GameView::GetTouchValueAccessor() { return ScreenHostServices::Get()->TopForm().get(); }

void GameView::Set(int32_t type, int32_t value, const TouchComponentRef& c) {
  Set(GetTouchValueAccessor(), type, value, c);
}

void GameView::Set(FormBase* va, int32_t type, int32_t value, const TouchComponentRef& c) {
  if (!va) return;
  // The high half names the touch value. A type without one stores nothing, but the component's
  // extra values below are still set.
  if ((type & ~0xFFFF) != 0) va->SetTouchValue(type & ~0xFFFF, value);
  if (c && c->option && c->option->extendValues != nullptr) {
    const Array<int32_t> extra = c->option->extendValues;
    // Each extra entry carries its target in the high half and a signed value in the low half:
    // 0x0003FFFF sets 0x00030000 to -1.
    for (int32_t i = 0; i < extra.Length(); ++i) va->SetTouchValue(extra[i] & ~0xFFFF, static_cast<int16_t>(extra[i]));
  }
}

int32_t GameView::Get(int32_t type) { return Get(GetTouchValueAccessor(), type); }

// The low half is dropped, so both scroll buttons, whose values differ there, read the same
// position. Without a form the result is 0.
int32_t GameView::Get(FormBase* va, int32_t type) { return va ? va->GetTouchValue(type & ~0xFFFF, 0) : 0; }

// Just the first of the component's keys counts; it is returned as it is and must already be a key
// mask.
int32_t GameView::GetKey(const TouchComponentRef& c, int32_t defaultKey) {
  if (c && c->option && c->option->keys != nullptr && c->option->keys.Length() > 0) return c->option->keys[0];
  return defaultKey;
}

// Without a view no component counts as marked, whatever the key.
bool GameView::CheckMarker(int64_t key) {
  const auto v = PeekInstance();
  return v && v->markComponentKey_ == key;
}

void GameView::ClearMarker() {
  if (const auto v = PeekInstance()) v->ResetMarker();
}

TouchEffect* GameView::AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId, const TouchComponentRef& c) {
  auto& manager = TouchEffectManager::GetInstance();
  // An effect without a picture skips the table, where -1 would be out of range and make at()
  // throw.
  if (imgId == -1) return manager.AddEffect(this, id, static_cast<float>(x), static_cast<float>(y), c);
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  const ImageRef& image = images_[static_cast<size_t>(t[T_IMG])];
  const float r = Ratio(t[T_IMG], image);
  // Table sizes are drawn at three quarters, so a width of 40 becomes 30, while the source
  // rectangle follows the ratio of the loaded picture. arg lives only until this call returns.
  TouchEffectArg arg{image, {t[T_W] * 0.75f, t[T_H] * 0.75f, r * t[T_U], r * t[T_V], r * t[T_W], r * t[T_H]}};
  return manager.AddEffect(this, id, static_cast<float>(x) + t[T_X] * 0.75f, static_cast<float>(y) + t[T_Y] * 0.75f, c,
                           &arg);
}

void GameView::DrawImage(Graphics& g, float x, float y, int32_t imgId) {
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  DrawScaledImage(g, x, y, t[T_W] * 0.75f, t[T_H] * 0.75f, imgId);
}

// The given w and h replace the table's size, but the table's offsets still apply at three
// quarters. A missing picture draws nothing, whereas an index outside the table throws.
void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int32_t imgId) {
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  const ImageRef& image = images_[static_cast<size_t>(t[T_IMG])];
  if (!image) return;
  const float r = Ratio(t[T_IMG], image);
  auto src = [r](int32_t v) { return static_cast<float>(game::ScreenInt(static_cast<float>(v) * r + 0.5f)); };
  g.DrawScaledImage(image, x + t[T_X] * 0.75f, y + t[T_Y] * 0.75f, w, h, src(t[T_U]), src(t[T_V]), src(t[T_W]),
                    src(t[T_H]));
}

const std::array<float, 4>& GameView::GetImageRect(int32_t imgId) {
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  imageRectResult = {t[T_X] * 0.75f, t[T_Y] * 0.75f, t[T_W] * 0.75f, t[T_H] * 0.75f};
  return imageRectResult;
}

// Works out the top and length of a scroll bar's thumb; nothing is drawn here. The result points
// at a buffer that the next call overwrites.
const std::array<int32_t, 2>* GameView::DrawVerticalScroll(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                                                           int32_t value, int32_t maximum, int32_t largeChange,
                                                           bool touch, int32_t type) {
  (void)g, (void)x, (void)w, (void)touch, (void)type;
  // Raising maximum keeps n at 1 or more, so the divisions hold, and keeps the thumb no longer
  // than the track.
  maximum = std::max({maximum, largeChange - 1, 0});
  const int64_t n = int64_t{maximum} + 1;
  // For y = 10, h = 100, value 5, maximum 19 and largeChange 5, n is 20, top is 10 + 25 = 35 and
  // length is 25. The 64-bit products avoid overflow.
  const int32_t top = static_cast<int32_t>(y + int64_t{value} * h / n);
  int32_t length = static_cast<int32_t>(int64_t{largeChange} * h / n);
  // A thumb reaching past the track is cut off: at value 18 top is 100, so 10 of the 25 remain.
  // One with nothing left gives null.
  if (int64_t{top} + length > int64_t{y} + h) length = y + h - top;
  if (length < 1) return nullptr;
  drawVerticalScroll_tmp = {top, length};
  return &drawVerticalScroll_tmp;
}

bool GameView::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
                            int32_t h2) {
  // Edges count as a hit: a rectangle from 0 to 10 meets one starting at 10. The sums are 64-bit
  // so that large coordinates cannot overflow.
  return int64_t{x1} <= int64_t{x2} + w2 && int64_t{x2} <= int64_t{x1} + w1 && int64_t{y1} <= int64_t{y2} + h2 &&
         int64_t{y2} <= int64_t{y1} + h1;
}

int32_t GameView::Join(int32_t type, int32_t v) {
  // The type may come as a plain number or already shifted: Join(3, 5) and Join(0x00030000, 5)
  // both give 0x00030005. A v of -1 keeps its low 16 bits and reads back as -1 through the int16_t
  // casts.
  const int32_t t = (type & ~0xFFFF) != 0 ? type >> 16 : type;
  return static_cast<int32_t>(static_cast<uint32_t>(t) << 16) | (v & 0xFFFF);
}

}  // namespace ardel::surface
