// The wedding consultation: the couple taken once when made, the jingle,
// the payment with the notice, the scripted event when money is short, and
// back with its report.
#include "game/screens/weddings/SubFormWeddingTop.h"

#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/widgets/Key.h"
#include "game/people/Requests.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/WeddingFigure.h"
#include "game/state/AppData.h"

namespace ardel::game {

// The base class only ties its fields to the layout's field numbers; the Sub class fills them in
// its own constructor, before Init, and the couple's looks are not read again while the screen is
// open. From then on Update starts the jingle, OnClick settles the button, OnTouch settles the
// back key and OnFinish stops the jingle.
SubFormWeddingTop::SubFormWeddingTop() : LayoutScreen(layout::kSubFormWeddingTop, SOFT::MODORU, SOFT::NONE) {
  // 15 is the uid of the layout's one button, the row that carries key 2.
  keyFocus_->firstFocusUid_ = 15;
  using Self = SubFormWeddingTop;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME, &Self::citizenName_},
      {PARTNER_NAME, &Self::partnerName_},
      {CITIZEN_SEB, &Self::citizenSebId_},
      {PARTNER_SEB, &Self::partnerSebId_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {PARTNER_HEAD, &Self::partnerHeadImgId_},
      {PARTNER_ARM, &Self::partnerArmImgId_},
      {PARTNER_BODY, &Self::partnerBodyImgId_},
      {PARTNER_TOP, &Self::partnerTop_},
      {COST, &Self::costText_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormWeddingTop::Init() {
  const bool r = LayoutScreen::Init();
  // Key 2's picture has to agree with the layout's button row: the same 134 by 27 size and the
  // same image as its pressedImage.
  RegisterKeyImage(KeyID::_2, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_04_A, 134, 27, 40, 30, true, 30, 30,
                   true);
  return r;
}

SubFormWeddingTopSub::SubFormWeddingTopSub(std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> partner,
                                           callback onResult)
    : citizen_(std::move(citizen)), partner_(std::move(partner)), callback_(std::move(onResult)) {
  // A null citizen leaves the header's defaults, with ids of -1, and OnClick then takes no
  // payment.
  if (citizen_) {
    const WeddingFigure f = WeddingFigure::Everyday(*citizen_);
    citizenName_ = f.name, citizenSebId_ = f.sebId;
    citizenHeadImgId_ = f.headImgId, citizenArmImgId_ = f.armImgId, citizenBodyImgId_ = f.bodyImgId;
    citizenTop_ = f.topTint;
  }
  if (partner_) {
    const WeddingFigure f = WeddingFigure::Everyday(*partner_);
    partnerName_ = f.name, partnerSebId_ = f.sebId;
    partnerHeadImgId_ = f.headImgId, partnerArmImgId_ = f.armImgId, partnerBodyImgId_ = f.bodyImgId;
    partnerTop_ = f.topTint;
  }
  // Read once, so the price shown and the price charged are the same number. The layout's COST
  // field is bound to costText_, not to cost_.
  cost_ = Requests::GetMarriedCost();
  costText_ = Comma(cost_);
}

bool SubFormWeddingTopSub::Init() {
  const bool r = SubFormWeddingTop::Init();
  // OnTouch closes the screen itself, since the opener has to be told NONE before the pop.
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormWeddingTopSub::Update() {
  // Update runs again and again, so the count keeps the jingle from being restarted.
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleWeddingTop, 0, 20);
  SubFormWeddingTop::Update();
  return true;
}

bool SubFormWeddingTopSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_2) {
    AppData& app = AppData::GetInstance();
    // Money equal to the cost is enough: with a cost of 300, holding 300 pays and leaves 0, while
    // 299 gets the warning.
    if (app.GetMoney() >= cost_ && citizen_ && partner_) {
      app.AddMoney(-static_cast<int64_t>(cost_), true);
      // The notice is placed relative to this screen, so it is pushed before the pop, and the
      // opener hears OK while this screen's members are still valid.
      CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormWeddingSub>(*citizen_, *partner_));
      if (callback_) callback_(RESULT::OK);
      Pop(false);
      return true;
    }
    ScreenHost::PlaySe(AppData::SeWarn);
    app.ExecEvent(EventData::ID::WEDDING_NONE_MONEY, String());
  }
  // A refused payment also arrives here: nothing was charged or reported, and this branch does not
  // pop the screen.
  return SubFormWeddingTop::OnClick(keyId);
}

bool SubFormWeddingTopSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU) {
    if (callback_) callback_(RESULT::NONE);
    Pop(false);
    return false;
  }
  SubFormWeddingTop::OnTouch(keyId);
  return false;
}

void SubFormWeddingTopSub::OnFinish() {
  GameSoundServices::Get()->StopJingle();
  SubFormWeddingTop::OnFinish();
}

}  // namespace ardel::game
