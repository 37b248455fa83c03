// The surface manager's drawing: every surface in list order (each in its
// profiler sample and, when switched on, a batched-render block), then the
// overlays over them: the bottom safe-area bar, the editor's frame of a
// bezel-less screen, the paint tool's rectangles
// and the clock of a running time skip; and the debug view of the touch
// rectangles.
#include <algorithm>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/time/TimeUtil.h"

namespace ardel::stage::surface {

namespace {

constexpr int32_t kRed = static_cast<int32_t>(0xffff0000u);
constexpr int32_t kWhite = static_cast<int32_t>(0xffffffffu);
constexpr int32_t kHandle = static_cast<int32_t>(0xffff96ffu);

using ui::Graphics;

constexpr int32_t kFontSize = 6;

String Decimal(int32_t v) { return String::FromUtf8(std::to_string(v)); }

void Fill(Graphics& g, float x, float y, float w, float h, int32_t color) {
  g.SetColor(color);
  g.FillRect(x, y, w, h);
}

// A one-pixel outline over the pixels x..x + w and y..y + h.
void Outline(Graphics& g, float x, float y, float w, float h, int32_t color) {
  // The outline covers w + 1 by h + 1 pixels: x 10 with w 4 fills columns 10 to 14. The top and
  // bottom rows take the corners and the sides start one row lower, so no pixel is painted twice.
  g.SetColor(color);
  g.FillRect(x, y, w + 1, 1);
  g.FillRect(x, y + h, w + 1, 1);
  g.FillRect(x, y + 1, 1, h - 1);
  g.FillRect(x + w, y + 1, 1, h - 1);
}

void Text(Graphics& g, const String& text, float x, float y, int32_t anchor, int32_t color) {
  g.SetColor(color);
  g.DrawString(text, x, y, anchor);
}

}  // namespace

void SurfaceManagerBase::DrawSurface(Graphics& g, const SurfaceRef& s) {
  // Read once and kept, as is the batch switch below: the closing calls must match what was opened
  // here, even if either setting changes while the surface draws.
  const bool sampled = util::Profiler::Enabled();
  if (sampled) {
    util::Profiler::ReadySample();
    util::Profiler::BeginSample(String::FromUtf8(s->ClassName()));
  }
  g.ResetRender();
  const bool batched = autoGLRender_;
  if (batched) g.BeginGLRender(autoGLRenderClipEnable_);
  // Set before OnDraw, since CurrentSurface and CurrentSurfaceCheckTouch answer from it. Outside
  // this method's drawing step it is null again.
  SetCurrentSurface(s);
  // Also when the surface fails: the failure goes on after this.
  ScopeExit done{[&g, batched, sampled] {
    SetCurrentSurface(nullptr);
    if (batched) g.EndGLRender(false);
    if (sampled) util::Profiler::EndSample();
  }};
  s->OnDraw(g);
}

void SurfaceManagerBase::Draw(Graphics& g) {
  // Goes by index and reads the size anew each time, with its own reference to the surface, so a
  // surface that alters the list while drawing neither breaks the loop nor is destroyed under its
  // own OnDraw.
  for (size_t i = 0; i < surfaceList_.size(); ++i) {
    const SurfaceRef s = surfaceList_[i];
    DrawSurface(g, s);
  }
  DrawSafeAreaBar(g);
  DrawBezel(g);
  DrawPaintRects(g);
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  if (!canvas->IsTimeSkip()) {
    // Forgets the start, so the next time skip counts from zero again.
    timeSkipBegin_ = -1;
    return;
  }
  const int64_t now = ui::ShellClock::Now();
  // The clock starts at the first frame drawn during the skip, which therefore shows zero. First
  // seen at 5000, a frame at 7500 shows 2500 ms.
  if (timeSkipBegin_ < 0) timeSkipBegin_ = now;
  DrawTimeSkip(g, now - timeSkipBegin_);
}

void SurfaceManagerBase::DrawSafeAreaBar(Graphics& g) {
  if (!IsDrawAutoSafeArea()) return;
  // Entry 3 is the bottom inset, already in screen pixels. It comes from the last
  // UpdateAutoSafeArea and is 0 before the first one, so no bar appears until then. An inset of 34
  // on a screen 2000 high puts the bar at 1898.
  const int32_t h = GetAutoSafeArea(3);
  if (h <= 0) return;
  const auto& pictures = R::Library::Ardellib::img();
  const size_t index = R::Library::Ardellib::SAFEAREA_BG;
  // A picture that is not loaded just leaves the bar out.
  if (pictures.size() <= index || !pictures[index]) return;
  const std::shared_ptr<ui::Image>& bar = pictures[index];
  auto host = Service<ui::HostServices>::Get();
  const float w = static_cast<float>(host->ScreenWidth()), top = static_cast<float>(host->ScreenHeight() - h);
  g.DrawScaledImage(bar, 0, top, w, static_cast<float>(h), 0, 0, static_cast<float>(bar->GetWidth()),
                    static_cast<float>(bar->GetHeight()));
}

void SurfaceManagerBase::DrawBezel(Graphics& g) {
  if (!Config::STAGE_EDITOR) return;
  auto cutout = Service<native::DisplayCutoutServices>::Get();
  if (!cutout->IsBezelless()) return;
  const auto& sets = R::Library::Ardellib::seb();
  const size_t index = R::Library::Ardellib::IPHONEX;
  if (sets.size() <= index || !sets[index]) return;
  ui::Seb& frame = *sets[index];
  std::shared_ptr<R::Library::ArdellibPainter> painter = Service<R::Library::ArdellibPainter>::Get();
  auto host = Service<ui::HostServices>::Get();
  const int32_t sw = host->ScreenWidth(), sh = host->ScreenHeight();
  const float w = static_cast<float>(sw), h = static_cast<float>(sh);
  // The decoration is drawn at twice its size around each anchor point.
  g.PushMatrix(&ui::Matrix::ScaleTemporary(2, 2));
  // Declared before the squeeze guard further down, so it runs after it: the portrait matrix is
  // popped first, then this one.
  ScopeExit pop{[&g] { g.PopMatrix(); }};
  const auto draw = [&](int32_t f, float x, float y, int32_t anchor) {
    painter->DrawSebAnchor(g, frame, f, x, y, anchor);
  };
  // The upper corners are drawn in landscape only, the lower ones in both orientations.
  if (sh < sw) {
    draw(0, 0, 0, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    draw(2, w, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
  draw(1, 0, h, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM);
  draw(3, w, h, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  const float middle = static_cast<float>(sh / 2) + 0.5f;
  const int32_t housing = cutout->GetSensorHousing();
  if (housing == 3) draw(5, w, middle, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
  if (housing == 1) draw(4, 0, middle, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
  // The home indicator, narrower in portrait.
  const bool portrait = sh >= sw;
  if (portrait) g.PushMatrix(&ui::Matrix::ScaleTemporary(0.7f, 1));
  // Pops only if the portrait matrix was pushed, otherwise it would remove the doubling matrix
  // that the first guard still has to pop.
  ScopeExit squeeze{[&g, portrait] {
    if (portrait) g.PopMatrix();
  }};
  draw(6, static_cast<float>(sw / 2), h - 41, Graphics::ANCHOR_CENTER);
}

// Needs at least one surface, which callers check first. The render rectangle is in screen pixels
// and is set at scale 100; the surface's ratio comes last, so later drawing is in game pixels.
void SurfaceManagerBase::BeginFirstSurface(Graphics& g) {
  const SurfaceBase& s = *surfaceList_.front();
  g.Scale(100);
  g.SetRenderRect(s.GetX(), s.GetY(), s.GetWidth(), s.GetHeight());
  g.Scale(s.GetScaleRatio());
}

// Leaves the graphics at scale 100, not at the scale it had before BeginFirstSurface.
void SurfaceManagerBase::EndFirstSurface(Graphics& g) {
  g.Scale(100);
  g.ClearRenderRect();
}

void SurfaceManagerBase::DrawPaintRects(Graphics& g) {
  if (!Config::DEBUG || surfaceList_.empty() || paintRects_.empty() || !ui::IApplication::IsPaintModeEnable()) return;
  // The mouse position and the game size are both divided by this ratio, so nothing can be placed
  // without a positive one.
  if (surfaceList_.front()->GetScaleRatio() <= 0) return;
  BeginFirstSurface(g);
  ScopeExit end{[&g] { EndFirstSurface(g); }};
  const PaintPoint mouse = MouseInFirstSurface();
  // The answer of the search is not used: -1 matches no rectangle and no handle in the loop below.
  int32_t hoverRect = -1, hoverHandle = -1;
  GetSelectPaintPoint(mouse.x, mouse.y, hoverRect, hoverHandle);
  const bool handles = !Config::JOYSTICK_ENABLE && ShiftHeld();
  const int32_t gameHeight = surfaceList_.front()->GetGameHeight();
  g.PushFont(kFontSize);
  ScopeExit font{[&g] { g.PopFont(); }};
  const float fh = static_cast<float>(kFontSize);
  // A white label on a black box one pixel larger than the text.
  const auto label = [&g, fh](const String& text, float x, float y, int32_t anchor) {
    const float w = static_cast<float>(g.StringWidth(text));
    // The box needs the text's left edge whatever the anchor. Right-anchored at x 100 with a width
    // of 20, the text starts at 80 and the box spans 79 to 101.
    const float left = (anchor & Graphics::ANCHOR_RIGHT) != 0 ? x - w : x;
    Fill(g, left - 1, y - 1, w + 2, fh + 2, static_cast<int32_t>(0x96000000u));
    Text(g, text, x, y, anchor, kWhite);
  };
  for (size_t i = 0; i < paintRects_.size(); ++i) {
    const std::array<int32_t, 4> r = GetPaintRect(paintRects_[i]);
    const float x = static_cast<float>(r[0]), y = static_cast<float>(r[1]);
    const float w = static_cast<float>(r[2]), h = static_cast<float>(r[3]);
    Outline(g, x - 1, y - 1, w + 2, h + 2, kRed);
    // The rectangle being edited shows no handles. While one is being edited the others keep
    // theirs, but none lights up under the mouse.
    if (handles && static_cast<int32_t>(i) != currentPaintRect_) {
      const std::array<PaintPoint, 4> points = GetPaintHandlePoint(paintRects_[i]);
      for (int32_t k = 0; k < 4; ++k) {
        const bool hovered = currentPaintRect_ == -1 && hoverRect == static_cast<int32_t>(i) && hoverHandle == k;
        Fill(g, points[static_cast<size_t>(k)].x - 0.5f, points[static_cast<size_t>(k)].y - 0.5f, 2, 2,
             hovered ? kWhite : kHandle);
      }
    }
    const float above = y - fh - 1;
    // A label that would start above the surface is held at its top: y 20 puts it at 13, y 4 would
    // give -3 and becomes 0.
    label(Decimal(r[0]) + u"," + Decimal(r[1]), x, above < 0 ? 0 : above, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    float below = y + h + 1;
    // Keeps the size label inside the game area: with a height of 480 and a lower edge at 475, it
    // would run from 476 to 482, so it moves up to 474.
    if (below + fh > static_cast<float>(gameHeight)) below = static_cast<float>(gameHeight) - fh;
    label(Decimal(r[2]) + u"x" + Decimal(r[3]), x + w, below, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
}

void SurfaceManagerBase::DrawTimeSkip(Graphics& g, int64_t elapsed) {
  if (surfaceList_.empty()) return;
  BeginFirstSurface(g);
  ScopeExit end{[&g] { EndFirstSurface(g); }};
  const float cx = static_cast<float>(surfaceList_.front()->GetGameWidth() / 2);
  const float cy = static_cast<float>(surfaceList_.front()->GetGameHeight() / 2);
  Outline(g, cx - 41, cy - 8, 82, 16, kRed);
  Fill(g, cx - 40, cy - 7, 80, 14, static_cast<int32_t>(0x80000000u));
  // Anchored at its right end, so the last digits stay in place when the time grows wider.
  Text(g, util::TimeUtil::GetTimeDigital(elapsed, true, true), cx + 35, cy,
       Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE, kWhite);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
  for (const SurfaceRef& s : surfaceList_) {
    // Positions are scaled by hand to screen pixels, so the graphics is expected at scale 100
    // here. The offset is truncated before the surface's position is added: ratio 150, c.x 21 and
    // a surface at 10 give 31 + 10 = 41.
    const float k = s->GetScaleRatio() / 100.0f;
    const std::vector<TouchComponentRef>& list = s->Components();
    for (size_t i = list.size(); i-- > 0;) {
      const TouchComponent& c = *list[i];
      const float x = static_cast<float>(s->GetX() + ToInt(k * static_cast<float>(c.x)));
      const float y = static_cast<float>(s->GetY() + ToInt(k * static_cast<float>(c.y)));
      const float w = static_cast<float>(ToInt(k * static_cast<float>(c.width)));
      const float h = static_cast<float>(ToInt(k * static_cast<float>(c.height)));
      g.SetColor(0xff00ffff);
      g.SetRenderMode(Graphics::OP_ADD, 32, 223);
      g.FillRect(x, y, w, h);
      // Back to plain replacement before the outline, which would otherwise be blended like the
      // fill; the caller gets the graphics back in this mode.
      g.SetRenderMode(Graphics::OP_REPL, 255, 0);
      g.SetColor(0xffff0000);
      g.DrawRect(x, y, w - 1, h - 1);
    }
  }
}

}  // namespace ardel::stage::surface
