// The item use screens' shared scene: the two emitters, their drawing, the
// count-up and the settling.
#include "game/screens/items/UseItemScene.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "game/data/LibRandom.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/SebImage.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Runs the scene's drop and sparkle effects, its count-up and its two ways out. UpdateAnimation
// ages the particles and OnDrawHook only reads those ages, so drawing twice in a frame changes
// nothing. StartCountUp makes variator_, which StepCountUp then advances and OnDrawPlusValue draws
// from; both do nothing before that. isFixed_ arms both exits: a new touch by way of OnTouchEvent
// and then OnTouch, and the select key by way of SettleSteps.
UseItemScene::UseItemScene(const layout::Layout& layout, int32_t dropUid, int32_t sparklesUid)
    : LayoutScreen(layout, SOFT::NONE, SOFT::NONE), dropUid_(dropUid), sparklesUid_(sparklesUid) {
  sparkles_.reserve(SPARKLE_COUNT + 1);
}

void UseItemScene::UpdateAnimation() {
  if (GetState() != STATE::STAY) return;
  if (!Elem(dropUid_).drawn.visible) {
    // dropEmitted_ stays set, so an emitter hidden halfway and shown again does not drop the icon
    // a second time.
    dropAge_.reset();
  } else if (!dropEmitted_) {
    dropEmitted_ = true;
    dropAge_ = 0;
  } else if (dropAge_ && ++*dropAge_ >= DROP_LIFE) {
    dropAge_.reset();
  }
  if (!Elem(sparklesUid_).drawn.visible) {
    sparkles_.clear();
    return;
  }
  for (auto& s : sparkles_) ++s.age;
  std::erase_if(sparkles_, [](const Sparkle& s) { return s.age >= SPARKLE_LIFE; });
  // Counts only updates with the emitter shown and is not reset when it hides. The five sparkles
  // start at counts 3, 6, 9, 12 and 15; the one from 3 reaches age 10 at 13, so no more than four
  // overlap.
  ++sparkleCounter_;
  // One every third update from the second, at most six alive.
  if (sparkleCounter_ >= 2 && sparkleCounter_ % 3 == 0 && sparkles_.size() < 6 && sparklesEmitted_ < SPARKLE_COUNT) {
    const auto& box = Elem(sparklesUid_);
    Sparkle s;
    s.x = LibRandom::Random(box.def->width + 1);
    s.y = LibRandom::Random(box.def->height + 1);
    sparkles_.push_back(s);
    ++sparklesEmitted_;
  }
}

void UseItemScene::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook == PLUS_VALUE_HOOK) {
    OnDrawPlusValue(g, e.x, e.y);
    return;
  }
  auto res = LayoutResourceServices::Get();
  if (!res) return;
  if (hook == ICON_DROP && dropAge_) {
    auto pack = res->GetPack(layout::PACK::GAME);
    const int32_t y = e.y + RuDoviRediro::MyMath::GetPosConstSpeed(DROP_LIFE, *dropAge_, 0, e.drawn.height);
    if (pack)
      RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x + 8), static_cast<float>(y + 8),
                                   Res::RESGAME_SEB::ITEM_ICON_0, itemIcon_, -1);
  } else if (hook == SPARKLES) {
    auto pack = res->GetPack(layout::PACK::EFFECT);
    const int32_t frames = res->SpriteFrameCount(layout::PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_0);
    for (const auto& s : sparkles_) {
      // An age past the sprite's last frame falls back to frame 0: with 8 frames, ages 8 and 9
      // would show frame 0.
      const int32_t frame = frames > 0 && s.age >= frames ? 0 : s.age;
      // Offset by the particle picture's (-2, -6); the sparkle's 60 x 60 centred there.
      if (pack)
        RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x + s.x - 2 + 30),
                                     static_cast<float>(e.y + s.y - 6 + 30), Res::RESEFFECT_SEB::KIRARIN_0, frame, -1);
    }
  }
}

void UseItemScene::OnDrawPlusValue(Graphics& g, int32_t x, int32_t y) {
  if (variator_) variator_->DrawPlus(g, x, y, 0, -1, 0);
}

bool UseItemScene::StartCountUp() {
  // Only row 0 decides whether there is anything to count; the null and length tests must come
  // first because it is indexed here.
  if (values_.IsNull() || values_.Length() < 1 || values_[0][0] == values_[0][1]) return false;
  variator_ = std::make_unique<RuDoviRediro::LibPreview::Variator>();
  variator_->Start(values_, 0, AppData::SeVariator, RuDoviRediro::LibPreview::Variator::None);
  return true;
}

// The result points into the variator's own figures, so it should not be kept across a
// StartCountUp, which replaces the variator.
const std::vector<int32_t>* UseItemScene::StepCountUp() {
  if (!variator_ || variator_->Count() <= 0) return nullptr;
  variator_->Update();
  const auto& now = variator_->CurrentValues();
  return now.empty() ? nullptr : &now;
}

int32_t UseItemScene::SettleSteps() {
  auto host = surface::ScreenHostServices::Get();
  const int32_t select = stage::ui::Canvas::KEY_SELECT;
  // Until the end is reached the held key speeds the scene up; a fresh
  // press after it closes.
  const bool pressed = canButtonExit_ ? host->IsKeyPulse(select) : host->IsKeyHeld(select);
  // The key must be seen up once after the end. Held across it, the key keeps returning 4 steps;
  // its release sets canButtonExit_, and only the next pulse closes.
  if (!pressed && isFixed_) canButtonExit_ = true;
  if (pressed && canButtonExit_) {
    Close(true);
    return 0;
  }
  return pressed || isTouch_ ? 4 : 1;
}

// canExit_ needs a touch that begins after the end, so a finger already down then does not close
// the scene. The flags are set before the base handles the event, so they are current for whatever
// it triggers.
bool UseItemScene::OnTouchEvent(stage::surface::TouchEvent& e) {
  RuDoviRediro::LibPreview::UpdateTouchState(e, static_cast<int32_t>(KeyID::_0), [this](bool down) {
    isTouch_ = down;
    if (down && isFixed_) canExit_ = true;
  });
  return LayoutScreen::OnTouchEvent(e);
}

bool UseItemScene::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0 && canExit_) {
    Close(false);
    return true;
  }
  LayoutScreen::OnTouch(keyId);
  return false;
}

// The tap's close goes through the layout's full-screen tap key; the
// select key's pops here.
void UseItemScene::Close(bool isButton) {
  ScreenHost::PlaySe(AppData::SeCloseSubForm);
  if (isButton) Pop(false);
}

}  // namespace ardel::game
