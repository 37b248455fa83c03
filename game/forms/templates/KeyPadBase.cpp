/*
 * Lays out a six-button touch pad around the game area and turns touches on it into repeating key
 * codes. Draw picks a layout from the game size, draws the buttons and registers a touch area for
 * each under the current key state. Update asks the game view about those same areas, so a button
 * can be felt only where Draw has placed it. The key Update records as touched comes back to Draw,
 * which shows that button differently.
 */
#include "game/forms/templates/KeyPadBase.h"

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::RuDoviRediro {

using B = KeyPadBase::BUTTON_ID;
using S = KeyPadBase::SCREEN_ID;

const std::map<B, Key::ID>& KeyPadBase::KeyId() {
  static const std::map<B, Key::ID> table{{B::LEFT, Key::ID::LEFT},     {B::DOWN, Key::ID::DOWN},
                                          {B::RIGHT, Key::ID::RIGHT},   {B::UP, Key::ID::UP},
                                          {B::SELECT, Key::ID::SELECT}, {B::BACK, Key::ID::SOFT2}};
  return table;
}

// Portrait uses frames 0 to 5 and both landscape sides share 6 to 11: UP, with id 3, is frame 3 in
// portrait and 9 in landscape.
const std::map<S, std::map<B, int32_t>>& KeyPadBase::SebFrameId() {
  static const std::map<S, std::map<B, int32_t>> table = [] {
    std::map<S, std::map<B, int32_t>> t;
    for (int32_t b = 0; b < 6; ++b) {
      t[S::TATE][static_cast<B>(b)] = b;
      t[S::YOKO_LEFT][static_cast<B>(b)] = 6 + b;
      t[S::YOKO_RIGHT][static_cast<B>(b)] = 6 + b;
    }
    return t;
  }();
  return table;
}

// Each inner list is a row, top to bottom. Rows of one layout need equal lengths, because Draw
// takes the pad's width from the first row and its height from the first column.
const std::map<S, std::vector<std::vector<B>>>& KeyPadBase::ButtonIds() {
  static const std::map<S, std::vector<std::vector<B>>> table{
      {S::TATE, {{B::SELECT, B::UP, B::BACK}, {B::LEFT, B::DOWN, B::RIGHT}}},
      {S::YOKO_RIGHT, {{B::SELECT, B::UP}, {B::LEFT, B::RIGHT}, {B::BACK, B::DOWN}}},
      {S::YOKO_LEFT, {{B::UP, B::SELECT}, {B::LEFT, B::RIGHT}, {B::DOWN, B::BACK}}}};
  return table;
}

// The state and key value must be built as in Draw's AddTouch call, or the query matches no area.
bool KeyPadBase::IsTouched(Key::ID key) const {
  return surface::GameView::GetInstance()->CheckTouch(static_cast<int32_t>(keyState_),
                                                      static_cast<int32_t>(key) | Key::VALUE_KEY);
}

std::shared_ptr<stage::ui::Seb> KeyPadBase::ButtonSeb() const {
  return Service<game::GameDataServices>::Get()->GetFormEditorSeb(SEB_TEMPLATE_KEYPAD);
}

Key::ID KeyPadBase::Update() {
  // The lowest touched id wins, and its return leaves the count running. Sliding from one button
  // to another without a gap therefore keeps the repeat going.
  for (int32_t b = static_cast<int32_t>(B::LEFT); b <= static_cast<int32_t>(B::BACK); ++b) {
    const Key::ID key = KeyId().at(static_cast<B>(b));
    if (!IsTouched(key)) continue;
    if (touchCounter_ < 2147483647) ++touchCounter_;
    touchedKeyId_ = key;
    // Counts 10, 12 and 14 give the key, while 1 to 9, 11 and 13 give MAX. The touched key is
    // recorded on all of them.
    const bool repeat = touchCounter_ >= WAIT_FRAME_PAGE_BUTTON_FIRST && touchCounter_ % WAIT_FRAME_PAGE_BUTTON == 0;
    return repeat ? key : Key::ID::MAX;
  }
  touchCounter_ = 0;
  touchedKeyId_ = Key::ID::MAX;
  return Key::ID::MAX;
}

// The spare space must exceed the minimum: with 150, a 400x240 game leaves 160 and gets a pad,
// 390x240 leaves exactly 150 and gets none. A square game takes the portrait branch.
S KeyPadBase::ScreenIdFor(int32_t W, int32_t H) const {
  if (H < W) {
    if (minScreenWidth_ >= W - H) return S::NONE;
    return isRightForYokoScreen_ ? S::YOKO_RIGHT : S::YOKO_LEFT;
  }
  if (minScreenHeight_ >= H - W) return S::NONE;
  return S::TATE;
}

void KeyPadBase::Draw(stage::ui::Graphics& g, int32_t leftX, int32_t topY) {
  const auto view = surface::GameView::GetInstance();
  const int32_t W = view->GetGameWidth(), H = view->GetGameHeight();
  const S screen = ScreenIdFor(W, H);
  if (screen == S::NONE) return;
  const auto seb = ButtonSeb();
  if (!seb || seb->GetMaxFrame() <= 0) return;
  const auto& rows = ButtonIds().at(screen);
  const auto& frames = SebFrameId().at(screen);
  auto size = [&](B b) {
    const stage::ui::Seb::Rect r = seb->GetBRect(frames.at(b));
    return std::array<int32_t, 2>{r.Width, r.Height};
  };
  int32_t padW = 0, padH = 0;
  // Gaps stand only between buttons, hence none before the first.
  for (size_t i = 0; i < rows.front().size(); ++i) padW += size(rows.front()[i])[0] + (i > 0 ? buttonBetweenX_ : 0);
  for (size_t r = 0; r < rows.size(); ++r) padH += size(rows[r].front())[1] + (r > 0 ? buttonBetweenY_ : 0);
  int32_t x0 = 0, y = 0;
  if (screen == S::YOKO_RIGHT) {
    x0 = leftX + W - padW - plusPosYoko_.x - (view->GetSensorHousing() == 3 ? 20 : 0);
    y = topY + plusPosYoko_.y + (H - padH) / 2;
  } else if (screen == S::YOKO_LEFT) {
    x0 = leftX + plusPosYoko_.x + (view->GetSensorHousing() == 1 ? 20 : 0);
    y = topY + plusPosYoko_.y + (H - padH) / 2;
  } else {
    x0 = leftX + (W - padW) / 2;
    y = topY + H - padH + plusPosTate_.y;
  }
  for (const auto& row : rows) {
    int32_t x = x0;
    for (B b : row) {
      const Key::ID key = KeyId().at(b);
      const auto s = size(b);
      seb->Draw(g, static_cast<float>(x), static_cast<float>(y), frames.at(b), key == touchedKeyId_ ? 1 : 0);
      surface::GameView::AddTouch(g, static_cast<int32_t>(keyState_), x, y, s[0], s[1],
                                  static_cast<int32_t>(key) | Key::VALUE_KEY);
      x += s[0] + buttonBetweenX_;
    }
    y += size(row.front())[1] + buttonBetweenY_;
  }
}

}  // namespace ardel::RuDoviRediro
