// The deal decision roulette's fields class: its fields bound to the
// layout, and the owner's and the pointer's places taken from them.
#include "game/screens/owners/SubFormOwnerDealPreResult.h"

#include <algorithm>
#include <cmath>
#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/lib/Lib.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppRes.h"
#include "game/map/services/Citizen.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

// The table is static and holds member pointers, so one copy serves every instance and BindFields
// ties it to this one. The float gauge, the two x positions and the flip are not in it; they reach
// the elements through OnDrawData.
SubFormOwnerDealPreResult::SubFormOwnerDealPreResult()
    : LayoutScreen(layout::kSubFormOwnerDealPreResult, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealPreResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {SATISFACTION_GAUGE, &Self::gaugePermille_},
      {SATISFACTION, &Self::satisfaction_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {OWNER_FUKIDASHI, &Self::ownerFukidashi_},
      {VIEW_OWNER_FUKIDASHI, &Self::viewOwnerFukidashi_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {IS_CONFIRMED, &Self::isConfirmed_},
      {VIEW_ARROW, &Self::viewArrow_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Carries over what the field table cannot: the gauge's fill as an integer, 0.455 becoming 455,
// and the moving places of owner and pointer. A fill above 1, from a satisfaction beyond the
// maximum, is clamped to 1000.
void SubFormOwnerDealPreResult::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == kGauge || uid == 9) {
    gaugePermille_ = static_cast<int32_t>(std::lround(std::clamp(satisfactionGauge_, 0.0f, 1.0f) * 1000.0f));
  }
  // An element without a parent has a negative index, which the cast below would turn into a huge
  // one.
  if ((uid != kOwner && uid != kArrow) || e.parentIndex < 0) return;
  const ElementState& parent = Elements()[static_cast<size_t>(e.parentIndex)];
  if (uid == kOwner) {
    e.x = parent.x + ownerPositionX_;
    e.flipMode = e.drawn.flipMode = ownerFlip_;
  } else {
    e.x = parent.x + arrowPositionX_;
  }
}

// The deal decision roulette's rules.
using RuDoviRediro::Lib;

// Gives an empty string for a missing record, a missing list or an index outside it, so callers
// need no check of their own.
String SubFormOwnerDealPreResultSub::PreResultText(int32_t index) {
  const FukidashiData* set = Data::GetInstance().fukidashiData().Find(FukidashiData::ID::Deal_PreResult);
  if (!set || set->textList_ == nullptr || index < 0 || index >= set->textList_.Length()) return String();
  return set->textList_[index];
}

SubFormOwnerDealPreResultSub::SubFormOwnerDealPreResultSub(const Owner& owner, std::shared_ptr<Citizen> citizen,
                                                           int32_t satisfaction, int32_t satisfactionMax,
                                                           int32_t decisionValue) {
  // No key ends the roulette before its pointer has stopped: until then the
  // back key does nothing.
  answersTheBackKey_ = true;
  ownerImgId_ = owner.GetImgId();
  // Without a citizen the picture ids keep their -1 and the tint its 0. The pointer is not stored;
  // only the ids and the tint are taken from it.
  if (citizen) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen->age_);
    if (citizen->data_) {
      citizen->data_->GetFigureImgIds(citizen->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    }
    citizenTop_ = CitizenData::FigureTint(citizen->id_, citizen->age_);
  }
  // A maximum below 1 is taken as 1, so that the scale stays finite.
  satisfactionMax_ = std::max(satisfactionMax, 1);
  satisfaction_ = satisfaction;
  satisfactionGauge_ = static_cast<float>(satisfaction) / static_cast<float>(satisfactionMax_);
  // Compares with the corrected maximum: 0 of 0 becomes 0 of 1 and is not confirmed.
  isConfirmed_ = satisfaction >= satisfactionMax_;
  viewOwnerFukidashi_ = true;
  ownerPositionX_ = 226 / 2;
  arrowPositionX_ = 88;
  // The stop phase: both sides have the same sine; the side decides from
  // where the pointer comes in and how long it swings.
  const float reach =
      std::clamp(2.0f * static_cast<float>(decisionValue) / static_cast<float>(satisfactionMax_) - 1.0f, -1.0f, 1.0f);
  // In whole degrees, from -90 to 90. A decision value of 75 of 100 gives a reach of 0.5 and an
  // angle of 30; 50 gives 0 and the middle of the gauge.
  const int32_t a = Lib::Asin(reach);
  // Drawn for a full gauge too, although the angle is not used then, so the shared generator
  // advances by this draw in either case.
  const int32_t side = Lib::Random(100);
  const int32_t phase = side >= 50 ? a : 180 - a;
  // Brings the phase into 0 to 359: an angle of -30 becomes 330 from one side and 210 from the
  // other, both with a sine of -0.5.
  targetAngle_ = (phase + 360) % 360;
  int32_t text = TEXT_FULL;
  if (isConfirmed_) {
    targetFrame_ = 40;
    thinkingWait_ = 0;
  } else {
    // One full period, then the frames up to the angle: 33 + 2 = 35 for 30 degrees, 33 + 13 = 46
    // for 150.
    targetFrame_ = PERIOD_FRAMES + static_cast<int32_t>(std::floor(static_cast<float>(targetAngle_) / ANGLE_SPEED));
    text = TEXT_PONDER;
    if (satisfactionGauge_ > 0.4f && satisfactionGauge_ < 0.6f) {
      targetFrame_ += PERIOD_FRAMES * Lib::GetRand(1, 2);
      text = TEXT_CLOSE_CALL;
    }
    ownerFlip_ = 0;
    thinkingWait_ = 10;
  }
  ownerFukidashi_ = PreResultText(text);
}

bool SubFormOwnerDealPreResultSub::Update() {
  const bool held = surface::ScreenHostServices::Get()->IsKeyHeld(stage::ui::Canvas::KEY_SELECT);
  const int32_t steps = isTouch_ || held ? 4 : 1;
  // IsFinished is asked before each step, so a fast run does not go on stepping a screen that has
  // closed.
  for (int32_t i = 0; i < steps && !IsFinished(); ++i) Step();
  return true;
}

// One frame of the roulette. Pointer and owner are placed first and the base class's Update runs
// last; it is named in full because a plain Update() would come back here without end.
void SubFormOwnerDealPreResultSub::Step() {
  if (UpdateCount() == 1) {
    AppRes::StopBgm();
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleOwnerDealPreResult, 0, 20);
  }
  if (GetCurrentFrameEvent() == p1) {
    if (thinkingWait_ >= 1) {
      --thinkingWait_;
    } else {
      ++thinkingFrame_;
    }
    const int32_t f = thinkingFrame_;
    int32_t phase = ANGLE_SPEED * (f % PERIOD_FRAMES) % 360;
    // At frame 35 the running phase would be 11 * 2 = 22; the target of 30 replaces it, so the
    // pointer rests exactly on the decision. The code below still runs in this step and places it;
    // afterwards p1 is over and nothing moves it.
    if (f >= targetFrame_) {
      phase = targetAngle_;
      ownerFukidashi_ = PreResultText(TEXT_STOPPED);
      ScreenHost::PlaySe(AppData::SeBu);
      ownerFlip_ = 0;
      SubFormEx::GotoTimeLineFrame(p2, false);
    }
    const int32_t sceneWidth = Elem(kScene).def->width;
    if (isConfirmed_) {
      viewArrow_ = false;
      ownerPositionX_ = sceneWidth / 2;
      if (thinkingFrame_ < targetFrame_) ownerFlip_ = 1;
    } else {
      const float s = Lib::Sin(phase);
      viewArrow_ = true;
      // The sine swings the pointer between -1 and 177 around 88.
      arrowPositionX_ = static_cast<int32_t>(std::ceil(s * 178 * 0.5f + 88));
      const int32_t x = static_cast<int32_t>(s * 25 + static_cast<float>(sceneWidth) / 2);
      // The owner faces the way it moves, and an unchanged x keeps the last flip. The frame test
      // keeps the stopping step from undoing the flip of 0 set above.
      if (x != ownerPositionX_ && thinkingFrame_ < targetFrame_) ownerFlip_ = x < ownerPositionX_ ? 1 : 0;
      ownerPositionX_ = x;
    }
  }
  SubFormOwnerDealPreResult::Update();
}

bool SubFormOwnerDealPreResultSub::OnTouchEvent(stage::surface::TouchEvent& e) {
  // Records whether the full-view key is held, which Update reads for its fourfold speed; the
  // event still goes on to the base class.
  RuDoviRediro::LibPreview::UpdateTouchState(e, static_cast<int32_t>(KeyID::SOFT2),
                                             [this](bool down) { isTouch_ = down; });
  return SubFormOwnerDealPreResult::OnTouchEvent(e);
}

// Once "次へ" shows, the wait of frame 1 ends and the timeline plays on to
// its closing frame.
bool SubFormOwnerDealPreResultSub::OnTouch(KeyID keyId) {
  // The label is the gate: the layout gives "次へ" to frame 1 alone, so earlier presses leave the
  // timeline as it is.
  if ((keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK) && softId2_ == SOFT::NEXT) {
    isPlayTimeLine_ = true;
  }
  SubFormOwnerDealPreResult::OnTouch(keyId);
  return false;
}

void SubFormOwnerDealPreResultSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  SubFormOwnerDealPreResult::OnFinish();
}

}  // namespace ardel::game
