// The balloon's shared template picture (boxes of eleven widths painted once
// through an off-screen layer), sprite tiling, and the queueing of a balloon
// drawn into an off-screen picture.
#include <algorithm>

#include "framework/base/Arith.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/services/BalloonSpriteServices.h"

namespace ardel::stage::ui {

void Balloon::DrawRepeat(Graphics& g, float x, float y, int32_t width, int32_t height, ui::Seb& seb, int32_t frame) {
  if (seb.GetLayersNum() < 1 || frame < 0 || frame >= seb.GetMaxFrame()) return;
  const int32_t* sp = seb.GetSprite(frame, 0);
  if (sp == nullptr || sp[Seb::SP_TEX_ID] < 0) return;
  // The record is reused by the next lookup: take what the tiles need first.
  const int32_t tex = sp[Seb::SP_TEX_ID], u = sp[Seb::SP_U], v = sp[Seb::SP_V];
  const int32_t sw = sp[Seb::SP_W], sh = sp[Seb::SP_H];
  if (sw <= 0 || sh <= 0) return;  // a tile without size would never advance
  const std::shared_ptr<Image> image = seb.GetImage(tex);
  if (!image) return;
  const int32_t w = width == -1 ? sw : width, h = height == -1 ? sh : height;
  for (int32_t oy = 0; oy < h; oy += sh) {
    const int32_t rowH = std::min(sh, h - oy);
    for (int32_t ox = 0; ox < w; ox += sw) {
      const int32_t cellW = std::min(sw, w - ox);
      g.DrawImage(image, x + static_cast<float>(ox), y + static_cast<float>(oy), static_cast<float>(u),
                  static_cast<float>(v), static_cast<float>(cellW), static_cast<float>(rowH));
    }
  }
}

void Balloon::DrawTemplate(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) {
  const std::shared_ptr<ui::Seb> seb = Service<BalloonSpriteServices>::Get()->BalloonSeb();
  if (!IsBalloonSprite(seb.get())) return;
  DrawBox(g, *seb, static_cast<float>(x), static_cast<float>(y), width, height, static_cast<float>(x + width / 2 - 5));
}

void Balloon::MakeTemplate() {
  balloonTemplateList_.clear();
  if (balloonTemplateImage_) {
    balloonTemplateImage_->Dispose();
    balloonTemplateImage_ = nullptr;
  }
  const std::shared_ptr<ui::Seb> seb = Service<BalloonSpriteServices>::Get()->BalloonSeb();
  balloonTemplateSeb_ = seb;
  if (!IsBalloonSprite(seb.get())) return;  // no library pack yet, or no balloon in it: no template
  const int32_t h = seb->GetBRect(0).Height + seb->GetBRect(6).Height;
  balloonTemplateHeight_ = h;
  const int32_t step = h + 3;
  // Two boxes a row, the narrow and the wide end of the table meeting.
  std::vector<type::Rect> entries;
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t y = i * step, a = TEMPLATE_WIDTHS[i], b = TEMPLATE_WIDTHS[11 - i];
    int32_t second = 0;
    if (a >= 1) {
      entries.emplace_back(0, y, a, h + 2);
      second = a + 1;
    }
    entries.emplace_back(second, y, b, h + 2);
  }
  const std::shared_ptr<Image> image = Image::CreateImage(TEMPLATE_WIDTHS[0] + TEMPLATE_WIDTHS[11] + 1, step * 12 / 2,
                                                          Image::Format::ARGB32, Image::Filter::Point);
  Offscreen::Render(image, [entries, h](Graphics& g, Offscreen&) {
    for (const type::Rect& e : entries) DrawTemplate(g, e.X, e.Y, e.Width, h);
    return true;
  });
  std::stable_sort(entries.begin(), entries.end(),
                   [](const type::Rect& l, const type::Rect& r) { return l.Width < r.Width; });
  image->SetName(u"Balloon");
  balloonTemplateImage_ = image;
  balloonTemplateList_ = std::move(entries);
}

void Balloon::ResetShared() {
  SetBorder(kNone, kNone, kNone, kNone);
  balloonTemplateList_.clear();
  if (balloonTemplateImage_) balloonTemplateImage_->Dispose();
  balloonTemplateImage_ = nullptr;
  balloonTemplateHeight_ = 0;
  balloonTemplateSeb_ = nullptr;
}

void Balloon::ReadyQueue(Image& target, size_t count) {
  std::vector<Image::BalloonRenderTask>& tasks = target.BalloonRenderTasks();
  const size_t want = static_cast<size_t>(std::max(target.BalloonRenderTasksNum(), 0)) + count;
  tasks.reserve(want);
  while (tasks.size() < want) {
    Image::BalloonRenderTask spare;
    spare.Balloon = std::make_shared<Balloon>(Balloon(String::Empty(), 0));
    tasks.push_back(std::move(spare));
  }
}

void Balloon::Queue(Graphics& g, float x, float y) {
  const std::shared_ptr<Image>& target = g.RenderTarget();
  if (!target) return;
  const graphics::RectangleF r = g.GetTransRectGUI(graphics::RectangleF(0, 0, 60, 20));
  const float k = std::min(r.Width() / 60, r.Height() / 20);
  auto* layer = dynamic_cast<Offscreen*>(g.LayerOffscreen());
  const auto d = static_cast<float>(layer ? layer->UseDensity() : 1);
  // The slot past the queue's end keeps the copy of an earlier paint: when
  // nothing else holds it, it takes this balloon's settings in place, so a
  // steady paint queues its balloons without allocating.
  std::shared_ptr<Balloon> copy;
  std::vector<Image::BalloonRenderTask>& tasks = target->BalloonRenderTasks();
  const auto slot = static_cast<size_t>(target->BalloonRenderTasksNum());
  if (slot < tasks.size() && tasks[slot].Balloon.use_count() == 1) {
    if (auto reused = std::dynamic_pointer_cast<Balloon>(tasks[slot].Balloon); reused && reused.get() != this) {
      copy = std::move(reused);
      copy->Init(*this);
      copy->widthMax_ = 0;  // as a fresh copy: the width limit is not copied
    }
  }
  if (!copy) copy = std::make_shared<Balloon>(*this);
  copy->scale_ *= k;
  if (g.IsClipEnable()) {
    const std::array<int32_t, 4>& c = g.GetClip();
    copy->SetClip(c[0], c[1], c[2], c[3]);
  } else if (const std::array<float, 4>* c = g.GetImageClip()) {
    copy->SetClip(FloatTo<int32_t>((*c)[0]), FloatTo<int32_t>((*c)[1]), FloatTo<int32_t>((*c)[2]),
                  FloatTo<int32_t>((*c)[3]));
  }
  Image::BalloonRenderTask task;
  task.Balloon = std::move(copy);
  task.X = x * d;
  task.Y = y * d;
  if (layer) task.Offscreen = layer->weak_from_this();
  target->AddBalloonRenderTask(std::move(task));
  ++frame_;
}

}  // namespace ardel::stage::ui
