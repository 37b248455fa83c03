/*
 * Runs the life of a single button pop and offers two drawing helpers. Init stamps the start time,
 * Frame moves the effect and reports its end, and Draw works out the look from the age alone
 * through PopAt. Skipped frames therefore change neither the size nor the fade.
 */
#include "game/forms/widgets/ButtonEffect.h"

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"

namespace ardel::RuDoviRediro {

namespace {

int64_t Now() { return surface::ScreenHostServices::Get()->NowMillis(); }

// The velocity after one step; a step that turns it round stops it.
float Accelerate(float v, float a, float dt) {
  const float next = v + a * dt;
  // With v = 10, a = -30 and dt = 0.5 the result would be -5, so it becomes 0. A velocity of 0
  // passes the test, so an effect at rest can still start in either direction.
  return (v > 0 && next < 0) || (v < 0 && next > 0) ? 0.0f : next;
}

// Extra size along one axis for growth c.
float Extra(ButtonEffect::EFFECT_VECTOR vector, float c) {
  switch (vector) {
    case ButtonEffect::EFFECT_VECTOR::BOTH:
      return c;
    case ButtonEffect::EFFECT_VECTOR::NONE:
      return 0;
    default:
      // Growth to one side only is half of c, the share each side gets with BOTH.
      return c / 2;
  }
}

bool MovesBack(ButtonEffect::EFFECT_VECTOR vector) {
  return vector == ButtonEffect::EFFECT_VECTOR::BOTH || vector == ButtonEffect::EFFECT_VECTOR::LEFT_OR_UP;
}

}  // namespace

void ButtonEffect::Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponent* component,
                        EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY) {
  Init(surface, id, x, y, component, nullptr, effectVectorX, effectVectorY);
}

void ButtonEffect::Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponent* component,
                        std::shared_ptr<MyEffectArg> arg, EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY) {
  surface_ = surface;
  id_ = id;
  x_ = x, y_ = y;
  arg_ = std::move(arg);
  effectVectorX_ = effectVectorX;
  effectVectorY_ = effectVectorY;
  time_ = lastFrameTime_ = Now();
  key_ = component ? component->GetKey() : 0;
  // Effects are reused, so motion left from an earlier run has to be cleared.
  vx_ = vy_ = ax_ = ay_ = 0;
}

int32_t ButtonEffect::Elapsed() const {
  // The unsigned difference stays right when the low 32 bits wrap: a start at 0xFFFFFFF0 and a
  // present of 0x10 give 32 ms.
  return static_cast<int32_t>(static_cast<uint32_t>(Now()) - static_cast<uint32_t>(time_));
}

bool ButtonEffect::Frame() {
  if (Elapsed() > LIFE_MS - 1) return true;
  const int64_t now = Now();
  const float dt = static_cast<float>(now - lastFrameTime_) / 1000.0f;
  x_ += vx_ * dt;
  y_ += vy_ * dt;
  vx_ = Accelerate(vx_, ax_, dt);
  vy_ = Accelerate(vy_, ay_, dt);
  lastFrameTime_ = now;
  return false;
}

ButtonEffect::Pop ButtonEffect::PopAt(int32_t elapsedMs) const {
  Pop pop;
  // The kind is tested before the picture, so the other kinds may run without one.
  if (id_ != ID_BUTTON) return pop;
  if (!arg_) throw ArgumentNullException(String(u"button effect without a picture"));
  const int32_t t = elapsedMs / 50;
  // Hides the pop before srcRatio could fall below 1: step 8 still gives 160 - 144 = 16, step 9
  // would give -2. The 64-bit product cannot overflow for a very large age.
  if (-18 * int64_t{t} < -159) return pop;
  // The growth moves in steps of 50 ms. At 200 ms t is 4, c is 10 and h is 5: with BOTH an
  // unflipped picture starts 5 earlier and is 10 larger, while LEFT_OR_UP starts 5 earlier and is
  // 5 larger, so its far edge stays put.
  const float c = 2.5f * static_cast<float>(t);
  const float h = c / 2;
  pop.visible = true;
  pop.x = x_, pop.y = y_;
  if (MovesBack(effectVectorX_)) pop.x += (arg_->FlipMode() & 1) != 0 ? h : -h;
  if (MovesBack(effectVectorY_)) pop.y += (arg_->FlipMode() & 2) != 0 ? h : -h;
  pop.width = arg_->Width() + Extra(effectVectorX_, c);
  pop.height = arg_->Height() + Extra(effectVectorY_, c);
  // The two ratios add up to 255 at each step, so the copy fades as what lies behind returns: 160
  // and 95 at the start, 34 and 221 at step 7.
  pop.srcRatio = 160 - 18 * t;
  pop.dstRatio = 95 + 18 * t;
  pop.flipMode = arg_->FlipMode();
  pop.u = game::ScreenInt(arg_->U());
  pop.v = game::ScreenInt(arg_->V());
  pop.swidth = game::ScreenInt(arg_->SWidth());
  pop.sheight = game::ScreenInt(arg_->SHeight());
  return pop;
}

void ButtonEffect::Draw(Graphics& g) {
  const Pop pop = PopAt(Elapsed());
  if (!pop.visible) return;
  g.SetFlipMode(pop.flipMode);
  g.SetRenderMode(1, pop.srcRatio, pop.dstRatio);
  // Restores the blend and flip even if drawing throws, so that later drawing is not affected.
  ScopeExit restore{[&g] {
    g.SetRenderMode(0, 255, 0);
    g.SetFlipMode(0);
  }};
  g.DrawScaledImage(arg_->Img(), pop.x, pop.y, pop.width, pop.height, static_cast<float>(pop.u),
                    static_cast<float>(pop.v), static_cast<float>(pop.swidth), static_cast<float>(pop.sheight));
}

void ButtonEffect::DrawSebScale(Graphics& g, float x, float y, stage::ui::Seb& seb, int32_t frame, int32_t width,
                                int32_t height) {
  using stage::ui::Seb;
  if (frame < 0 || frame >= seb.GetMaxFrame()) return;
  for (const int32_t* sp : seb.GetSprites(frame)) {
    if (!sp || sp[Seb::SP_TEX_ID] < 0) continue;
    std::shared_ptr<stage::ui::Image> image = seb.GetImage(sp[Seb::SP_TEX_ID]);
    if (!image) continue;
    const float w = static_cast<float>(width == -1 ? sp[Seb::SP_W] : width);
    const float h = static_cast<float>(height == -1 ? sp[Seb::SP_H] : height);
    g.SetFlipMode(sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V]);
    ScopeExit unflip{[&g] { g.SetFlipMode(0); }};
    // Only the size is replaced by width and height; the layer's offsets are used unscaled.
    g.DrawScaledImage(image, x + static_cast<float>(sp[Seb::SP_TRANS_X]), y + static_cast<float>(sp[Seb::SP_TRANS_Y]),
                      w, h, static_cast<float>(sp[Seb::SP_U]), static_cast<float>(sp[Seb::SP_V]),
                      static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
  }
}

void ButtonEffect::FillRect3(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t color1,
                             int32_t color2, int32_t color3) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  g.DrawRect2(x, y, w, h, color1);
  g.DrawRect2(x + 1, y + 1, w - 2, h - 2, color2);
  g.SetColor(color3);
  // Each outline takes one pixel per side, so the fill loses 4 in both directions: 20 × 10 leaves
  // 16 × 6.
  g.FillRect(x + 2, y + 2, w - 4, h - 4);
}

}  // namespace ardel::RuDoviRediro
