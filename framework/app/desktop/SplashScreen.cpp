/*
 * Runs the timed start-up picture in two halves: a painter that wraps the canvas, and a screen
 * that decides what to paint from the time elapsed. Start saves the host's pacing and changes it;
 * each Draw then measures the time, paints one frame and, once the duration is reached, puts the
 * pacing back and calls the finish callback. Painting goes through the painter service, so a
 * replacement painter changes the output without touching the timing.
 */
#include "framework/app/desktop/SplashScreen.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/graph/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

namespace ardel::stage::ui {
namespace {

std::shared_ptr<HostServices> SplashHost() { return Service<HostServices>::Get(); }

}  // namespace

// The sizes are written only on success; on false the caller must neither use them nor call End,
// because no paint was opened.
bool SplashPainter::Begin(int32_t& w, int32_t& h, int32_t& sw, int32_t& sh) {
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (!canvas || !canvas->BeginPaint()) return false;
  w = canvas->GetWidth();
  h = canvas->GetHeight();
  sw = SplashHost()->ScreenWidth();
  sh = SplashHost()->ScreenHeight();
  return true;
}

void SplashPainter::End() {
  if (std::shared_ptr<Canvas> canvas = Canvas::GetInstance()) canvas->EndPaint();
}

// The picture is fetched once and kept, but a null answer is asked for again on the next frame.
// Sizes of zero or less count as no picture, which also keeps the width a valid divisor in Paint.
std::optional<SplashPainter::Picture> SplashPainter::GetPicture() {
  if (!picture_) picture_ = Service<LibraryPackServices>::Get()->SplashPicture();
  if (!picture_ || picture_->GetWidth() <= 0 || picture_->GetHeight() <= 0) return std::nullopt;
  return Picture{picture_->GetWidth(), picture_->GetHeight(), picture_->GetARGBPixel(0, 0)};
}

void SplashPainter::Fill(int32_t argb, int32_t x, int32_t y, int32_t w, int32_t h) {
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (!canvas || !canvas->GetGraphicsInstance()) return;
  canvas->GetGraphicsInstance()->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                          static_cast<float>(h), argb);
}

// The parameters come source first, while the graphics call takes the destination first, so the
// two groups swap places here. It draws nothing until GetPicture has loaded the picture.
void SplashPainter::DrawPicture(int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                                int32_t dh) {
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (!canvas || !canvas->GetGraphicsInstance() || !picture_) return;
  canvas->GetGraphicsInstance()->DrawScaledImage(
      picture_, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dw), static_cast<float>(dh),
      static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sw), static_cast<float>(sh));
}

void SplashPainter::PushRenderMode(int32_t op, int32_t src, int32_t dst) {
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas && canvas->GetGraphicsInstance()) canvas->GetGraphicsInstance()->PushRenderMode(op, src, dst);
}

void SplashPainter::PopRenderMode() {
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas && canvas->GetGraphicsInstance()) canvas->GetGraphicsInstance()->PopRenderMode();
}

std::shared_ptr<SplashScreen> SplashScreen::Start() {
  // The constructor is private, so std::make_shared could not reach it. The clock is not read
  // here: the first Draw sets the begin time, and a delay between Start and that draw does not
  // shorten the splash.
  std::shared_ptr<SplashScreen> s(new SplashScreen());
  std::shared_ptr<HostServices> host = SplashHost();
  s->bkVSyncCount_ = host->VSyncCount();
  s->bkTargetFrameRate_ = host->TargetFrameRate();
  host->SetVSyncCount(0);
  host->SetTargetFrameRate(60);
  return s;
}

void SplashScreen::Draw() {
  if (disposed_) return;
  const int64_t now = ShellClock::Now();
  if (!started_) {
    started_ = true;
    beginTime_ = now;
  }
  int64_t t = now - beginTime_;
  if (t < 0) {
    // The clock went back: the three seconds start again.
    beginTime_ = now;
    t = 0;
  }
  // Painting comes before the end test, so the draw that ends the splash still puts a frame on the
  // canvas.
  Paint(t);
  if (t >= DURATION_MS) {
    // Marked disposed and with the host's pacing restored before the callback runs, so the
    // callback finds the splash over and may change the pacing itself without being overwritten.
    disposed_ = true;
    std::shared_ptr<HostServices> host = SplashHost();
    host->SetVSyncCount(bkVSyncCount_);
    host->SetTargetFrameRate(bkTargetFrameRate_);
    if (OnFinishedMethod) OnFinishedMethod();
  }
}

void SplashScreen::Paint(int64_t t) {
  std::shared_ptr<SplashPainter> p = Service<SplashPainter>::Get();
  int32_t W = 0, H = 0, SW = 0, SH = 0;
  if (!p->Begin(W, H, SW, SH)) return;
  // Closes the paint on every way out from here, including the return without a picture.
  ScopeExit end{[&p] { p->End(); }};
  // The canvas is centred on the screen: x0 is its left edge and cy its vertical middle, both in
  // screen coordinates. A 960 x 540 canvas on a 960 x 640 screen gives x0 = 0 and cy = 50 + 270 =
  // 320.
  const int32_t x0 = (SW - W) / 2;
  const int32_t cy = (SH - H) / 2 + H / 2;
  const std::optional<SplashPainter::Picture> pic = p->GetPicture();
  if (!pic) return;
  if (pic->width == 1920 && pic->height == 1080) {
    // The smaller ratio keeps the whole picture inside the canvas. For a 960 x 540 canvas m is
    // 0.5, so e = 540 and f = 960; with cy = 320, top is 50 and left is 0.
    const float m = std::min(static_cast<float>(W) / 1920.0f, static_cast<float>(H) / 1080.0f);
    const int32_t e = FloatTo<int32_t>(m * 1080.0f);
    const int32_t f = FloatTo<int32_t>(m * 1920.0f);
    const int32_t top = cy - e / 2;
    const int32_t left = x0 + W / 2 - f / 2;
    // Each band stretches a one-pixel edge of the picture and reaches one pixel under it, so no
    // gap shows at the seam. With top = 50, e = 540 and a screen height of 640, the upper band
    // covers rows 0 to 50 and the lower one starts at 589 with height 51.
    if (top > 0) p->DrawPicture(0, 0, 1920, 1, left, 0, f, top + 1);
    if (top + e < SH) p->DrawPicture(0, 1079, 1920, 1, left, top + e - 1, f, SH - top - e + 1);
    if (left > 0) p->DrawPicture(0, 0, 1, 1080, 0, top, left, e);
    if (left + f < SW) p->DrawPicture(1919, 0, 1, 1080, left + f - 1, top, SW - left - f + 1, e);
    // Drawn last so that it covers the one-pixel overlaps of the bands.
    p->DrawPicture(0, 0, 1920, 1080, left, top, f, e);
    return;
  }
  p->Fill(pic->topLeftArgb, 0, 0, SW, SH);
  // Capped before narrowing, so a very long elapsed time still fits in 32 bits.
  const int32_t ms = static_cast<int32_t>(std::min<int64_t>(t, 1 << 30));
  // The fade-in is timed from 300 ms and the fade-out from 2000 ms: at 800 ms the easing gets time
  // 500 of 500, and at 2250 ms it gets 250 of 500.
  const int32_t a =
      ms > 1999 ? graph::Graph::Easing(255, 0, 500, ms - 2000, 0) : graph::Graph::Easing(0, 255, 500, ms - 300, 0);
  // Half the canvas width, with the height following the picture's proportions: a 400 x 200
  // picture on a 960-wide canvas becomes 480 x 240.
  const int32_t w = W / 2;
  const int32_t h = Div(w * pic->height, pic->width);
  // The two weights add up to 255, so the picture dissolves into the fill beneath it. The mode is
  // popped before the paint closes, since scope exits run in reverse order.
  p->PushRenderMode(1, a, 255 - a);
  ScopeExit pop{[&p] { p->PopRenderMode(); }};
  p->DrawPicture(0, 0, pic->width, pic->height, x0 + W / 2 - W / 4, cy - h / 2, w, h);
}

}  // namespace ardel::stage::ui
