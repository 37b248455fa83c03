// The canvas's paint over the host's screen context: opening resets the
// context and makes it current, a second open while painting gives none,
// and closing ends an open GL batch and lets the context go.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::Graphics;
using ardel::stage::ui::HostServices;

TEST(CanvasPaintTest, ThePaintResetsTheScreenContextAndClosesItsBatch) {
  auto host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
  Canvas canvas;
  host->graphics->Graphics::SetColor(Graphics::WHITE);
  host->graphics->SetClip(1, 1, 2, 2);
  std::shared_ptr<Graphics> g = canvas.BeginPaint();
  ASSERT_EQ(g, host->graphics);
  EXPECT_EQ(canvas.BeginPaint(), nullptr) << "a paint is open already";
  EXPECT_EQ(Graphics::GetCurrent(), g.get());
  EXPECT_EQ(g->GetColor(), Graphics::BLACK);
  EXPECT_EQ(g->ClipRect(),
            (std::array<float, 4>{0, 0, static_cast<float>(g->Width()), static_cast<float>(g->Height())}));
  g->BeginGLRender(false);
  canvas.EndPaint();
  EXPECT_FALSE(g->IsGLRender());
  EXPECT_EQ(canvas.GetGraphicsInstance(), nullptr);
  Graphics::SetCurrent(nullptr);
}
