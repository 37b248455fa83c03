// The review request: its clapping resident and the rules of its button and
// of the back soft key.
#include "game/main/SubFormReview.h"

#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/MyConfig.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Steps the clapping resident and decides what the button and the back key do. Init stops the back
// soft key from closing the form by itself, so OnTouch handles it: the button sets a flag in the
// system save, and the back key reads that flag to close at once or to ask first.
SubFormReview::SubFormReview() : LayoutScreen(layout::kSubFormReview) {
  using Self = SubFormReview;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CLAP_FRAME, &Self::frame17_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormReview::Update() {
  if (++updates_ % 3 == 0) {
    const int32_t frames =
        LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::GAME, Res::RESGAME_SEB::CHARA_HAKUSYU);
    // The test keeps a sprite without frames from causing a division by zero.
    frame17_ = frames > 0 ? (frame17_ + 1) % frames : 0;
  }
  // Restarts the count before the next increment could overflow a signed integer.
  if (updates_ == INT32_MAX) updates_ = 0;
  return LayoutScreen::Update();
}

bool SubFormReviewSub::Init() {
  const bool result = SubFormReview::Init();
  // The back soft key reaches OnTouch instead of closing the screen.
  IsCloseBySoftKeyModoru = false;
  return result;
}

bool SubFormReviewSub::OnTouch(KeyID keyId) {
  auto data = GameDataServices::Get();
  if (keyId == KeyID::_1) {
    surface::ScreenHostServices::Get()->OpenBrowser(Jp() ? MyConfig::SHARE_URL_JP : MyConfig::SHARE_URL_EN);
    // The flag records that the page was opened, not that a review was written.
    data->SetSysSaveInt(AppData::SYSSAVEI_FINISH_REVIEW, 1);
    data->SaveGame(false, true);
  } else if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU) {
    if (data->GetSysSaveInt(AppData::SYSSAVEI_FINISH_REVIEW) == 1) {
      Pop(false);
    } else {
      // The dialog's callback holds only a weak pointer, so an answer that comes after the form is
      // gone does nothing.
      std::weak_ptr<SubFormReviewSub> weak = std::static_pointer_cast<SubFormReviewSub>(shared_from_this());
      auto ask = SubForm::Create<SubFormDialogSub>(2, String::Empty(), [weak](SubFormDialogSub::PUSH answer) {
        if (auto self = weak.lock(); self && answer == SubFormDialogSub::PUSH::YES) self->Pop(false);
      });
      CommonScreenServices::Get()->PushAbove(*this, ask);
    }
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
