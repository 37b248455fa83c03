// Speech balloons queued on a picture: masks added while a layer paints, and
// the replay over the picture when it is drawn on the screen.
#include <algorithm>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/layer/Offscreen.h"

namespace ardel::stage::ui {

void Graphics::MaskBalloon(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!render_) return;
  std::vector<Image::BalloonRenderTask>& tasks = render_->BalloonRenderTasks();
  const int32_t count = std::min(render_->BalloonRenderTasksNum(), static_cast<int32_t>(tasks.size()));
  for (int32_t i = 0; i < count; ++i) {
    if (const auto& balloon = tasks[static_cast<size_t>(i)].Balloon) balloon->AddMask(x, y, width, height);
  }
}

void Graphics::DrawBalloonTasks(Image& image, float dl, float dt, float dr, float db, float sl, float st, float sr,
                                float sb) {
  if (sr <= sl || sb <= st) return;
  ClipRect(dl, dt, dr - dl, db - dt, true);
  Font::PushLocalizeSetting(false);
  ScopeExit restore{[this] {
    Font::PopLocalizeSetting();
    PopClip();
  }};
  const float k = std::min((dr - dl) / (sr - sl), (db - dt) / (sb - st));
  // A balloon may queue or mask others while it draws: walk by index, with
  // the count read each time.
  for (int32_t i = 0; i < image.BalloonRenderTasksNum(); ++i) {
    if (static_cast<size_t>(i) >= image.BalloonRenderTasks().size()) break;
    const Image::BalloonRenderTask t = image.BalloonRenderTasks()[static_cast<size_t>(i)];
    if (!t.Balloon) continue;
    backend::Matrix4 matrix;
    if (const std::shared_ptr<Offscreen> layer = t.Offscreen.lock()) {
      matrix = layer->DynamicTransform();
      matrix.m[13] = -matrix.m[13];
    }
    const float scale2 = t.Balloon->Scale2();
    t.Balloon->SetScale2(scale2 * k);
    ScopeExit back{[&] { t.Balloon->SetScale2(scale2); }};
    t.Balloon->Draw(*this, dl + k * (t.X - sl), dt + k * (t.Y - st), matrix);
  }
}

}  // namespace ardel::stage::ui
