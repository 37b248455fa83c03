// The soft keys of a screen: its captions by id, the tests of a pushed
// caption, and the third soft key the screen draws itself as a pad button.

#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/FormEditorGamePad.h"

namespace ardel::game {

using RuDoviRediro::SoftLabel;

namespace {

constexpr int32_t KEY_SOFT1 = 0x200000, KEY_SOFT2 = 0x400000;

// The canvas shows `text` on soft key `index` and that key was pushed.
bool ShownAndPushed(surface::ScreenHostServices& host, int32_t index, int32_t mask, const String& text) {
  const String shown = host.ShownSoftLabel(index);
  return !shown.IsNull() && shown == text && host.IsKeyPulse(mask);
}

}  // namespace

void SubFormEx::SetSoftLabel(SOFT soft1, SOFT soft2, bool isWaitWindowOpen) {
  if (isWaitWindowOpen && IsOpenEffect()) {
    softId1_ = SOFT::NONE, softId2_ = SOFT::NONE;
    FormBase::SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    return;
  }
  softId1_ = soft1, softId2_ = soft2;
  FormBase::SetSoftLabel(SoftLabel::Text(soft1), SoftLabel::Text(soft2), String(), String());
}

bool SubFormEx::IsPushSoftLabel(SOFT softlabel) {
  auto host = surface::ScreenHostServices::Get();
  const String& text = SoftLabel::Text(softlabel);
  return ShownAndPushed(*host, 0, KEY_SOFT1, text) || ShownAndPushed(*host, 1, KEY_SOFT2, text) ||
         ShownAndPushed(*host, 2, KEY_SOFT3, text);
}

bool SubFormEx::IsExistSoftLabel(KeyID keyId, SOFT softId) {
  auto host = surface::ScreenHostServices::Get();
  const String& text = SoftLabel::Text(softId);
  if (keyId == KeyID::SOFT1) return ShownAndPushed(*host, 0, KEY_SOFT1, text);
  if (keyId == KeyID::SOFT2) return ShownAndPushed(*host, 1, KEY_SOFT2, text);
  return false;
}

void SubFormEx::DrawSoftKey3(Graphics& g) {
  if (softId3_ == SOFT::NONE || softId3_ == SOFT::MAX) return;
  auto host = surface::ScreenHostServices::Get();
  if (host->TopForm().get() != this) return;
  using Pad = RuDoviRediro::FormEditorGamePad;
  auto pad = surface::GamePad::GetInstance();
  const float scale = pad->GetScaleRatio();
  if (!PushMatrix(g, scale / 100, scale / 100)) return;
  const auto& t = Pad::TEXTURES()[static_cast<size_t>(Pad::Component(Pad::ID::SOFT3)[Pad::C_TEX])];
  const float width = static_cast<float>(pad->GetWidth()) * 100 / scale;
  const float x = static_cast<float>(ScreenInt((width - static_cast<float>(t.w)) / 2));
  // The button's top 39 pad units above the bottom of the screen, measured
  // from the game view's top.
  const auto view = surface::GameView::GetInstance();
  const float top =
      static_cast<float>(ScreenInt(static_cast<float>(host->ScreenHeight() - view->GetY()) * 100 / scale - 39));
  Pad::AddTouch(&g, x, top, Pad::ID::SOFT3, KEY_SOFT3);
  const float cx = x + static_cast<float>(t.x + t.w) * 0.5f - 1;
  const float cy = top + static_cast<float>(t.y + t.h) * 0.5f - 1;
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  g.DrawText(stage::util::Language::TranslateSoftLabel(SoftLabel::Text(softId3_)), cx - 30, cy, 60,
             stage::ui::GraphicsServices::ANCHOR_CENTER | stage::ui::GraphicsServices::ANCHOR_MIDDLE);
  PopMatrix(g);
}

}  // namespace ardel::game
