// Toasts: the list of live messages and their drawing.
#include "game/state/Toast.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/data/Data.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

using stage::ui::Graphics;

namespace {
// Keeps one static list of timed messages that the Add overloads fill and Draw shows and trims.
// The shorter overloads supply text, colour or position and end in the one that stamps the time
// and appends. Texts are stored untranslated and pass through LT at drawing, so isViewing and the
// duplicate check compare the raw text. Expired entries stay in the list until Draw next runs.
constexpr int32_t kAnchorCenter = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

std::array<int32_t, 2> SurfaceSize() {
  auto view = surface::GameView::GetInstance();
  return {view->GetGameWidth(), view->GetGameHeight()};
}
}  // namespace

void Toast::Add(int32_t id, const stage::form::FormBase* form) {
  const ToastData* record = Data::GetInstance().toastData().TryAt(id);
  Add(record ? record->text_ : String::Empty(), form);
}

void Toast::Add(const String& message, const stage::form::FormBase* form) {
  // The overloads that take a colour skip this step, so equal texts added through them stack up.
  std::erase_if(messages_, [&](const ToasMsg& m) { return m.Message == message; });
  Add(message, COLOR_WHITE, form);
}

void Toast::Add(const String& message, int32_t color, const stage::form::FormBase* form) {
  const auto size = SurfaceSize();
  Add(message, color, size[0] / 2, size[1] / 2, form);
}

void Toast::Add(const String& message, int32_t color, int32_t x, int32_t y, const stage::form::FormBase* form) {
  const int64_t now = Service<surface::ScreenHostServices>::Get()->NowMillis();
  messages_.push_back(ToasMsg{form, message, now, color, x, y});
}

bool Toast::isViewing(const String& message) {
  return std::any_of(messages_.begin(), messages_.end(), [&](const ToasMsg& m) { return m.Message == message; });
}

void Toast::Clear() { messages_.clear(); }

void Toast::Draw(Graphics& g) {
  auto host = Service<surface::ScreenHostServices>::Get();
  const auto top = host->TopForm();
  const int32_t width = SurfaceSize()[0];
  Graphics::PushAutoTextLayout(false);
  // The index advances only past an entry that stays, since an erase moves the next one into place
  // i.
  for (size_t i = 0; i < messages_.size();) {
    const ToasMsg& m = messages_[i];
    const int64_t age = host->NowMillis() - m.Time;
    // A null Form ties the toast to no screen. Otherwise just the addresses are compared, and the
    // form is not dereferenced.
    if (age > LIFE_MS || (m.Form && top.get() != m.Form)) {
      messages_.erase(messages_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    g.PushFont(FONT_SIZE);
    const String text = MyFormBase::LT(m.Message);
    const float half = static_cast<float>(g.StringWidth(text)) / 2.0f;
    float x = static_cast<float>(m.X);
    // With width 320, half 50 and X 300, the right edge would be 350, so x becomes 270.
    if (x + half > static_cast<float>(width)) {
      x = static_cast<float>(width) - half;
    } else if (x - half < 0.0f) {
      x = half;
    }
    int32_t alpha = 255;
    if (age >= LIFE_MS) {
      alpha = 0;
    } else if (age > FADE_MS) {
      // At age 1750, 250 * 255 / 500 gives 127, so alpha is 128.
      alpha = static_cast<int32_t>(255 - (age - FADE_MS) * 255 / (LIFE_MS - FADE_MS));
    }
    const float y = static_cast<float>(m.Y) - static_cast<float>(age) / 100.0f;
    const int32_t shadow = alpha << 24;
    const int32_t color = (alpha << 24) | (m.Color & 0x00FFFFFF);
    g.DrawString(text, x, y + 0.5f, kAnchorCenter, shadow);
    g.DrawString(text, x + 0.5f, y + 0.5f, kAnchorCenter, shadow);
    g.DrawString(text, x + 0.5f, y, kAnchorCenter, shadow);
    g.DrawString(text, x, y, kAnchorCenter, color);
    g.PopFont();
    ++i;
  }
  Graphics::PopAutoTextLayout();
}

}  // namespace ardel::game
