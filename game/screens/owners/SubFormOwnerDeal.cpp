// The negotiation's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDeal.h"

#include <algorithm>
#include <cmath>
#include "framework/app/Canvas.h"
#include "framework/base/graph/Graph.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/data/lib/Lib.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/screens/rewards/SubFormGetChipModel.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Toast.h"

namespace ardel::game {

// Runs a negotiation in which the player pays for one of three commands per round to raise the
// owner's satisfaction, until a random draw against it decides the deal. The base class binds the
// fields the layout reads; the derived class fills them. A choice made at timeline event p3 is
// paid for and jumps to p4, the branch frame rolls for a critical, and the end event either
// rebuilds the commands for another round or, with satisfaction full, calls ExecuteResult. Ending
// early leads to the same call. Once cantFastForward_ is set there, no further steps run.
SubFormOwnerDeal::SubFormOwnerDeal() : LayoutScreen(layout::kSubFormOwnerDeal, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDeal;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {GREETING_FUKIDASHI, &Self::greetingFukidashi_},
      {VIEW_HEART, &Self::viewHeart_},
      {CITIZEN_DRAW_SEB_ID, &Self::citizenDrawSebId_},
      {COMMAND_NAME_LIST, &Self::commandNameList_},
      {COMMAND_COST_LIST, &Self::commandCostList_},
      {COMMAND_ADD_SATISFACTION_LIST, &Self::commandAddSatisfactionList_},
      {CURRENT_SATISFACTION, &Self::currentSatisfaction_},
      {SATISFACTION_GAUGE, &Self::gaugePermille_},
      {VIEW_SATISFACTION, &Self::viewSatisfaction_},
      {VIEW_COMMAND_UP_ARW, &Self::viewCommandUpArw_},
      {IS_COMMAND_GRAY_OUT, &Self::isCommandGrayOut_},
      {APPEAL_NUMBER, &Self::appealNumber_},
      {COMMAND_FUKIDASHI, &Self::commandFukidashi_},
      {OWNER_FUKIDASHI, &Self::ownerFukidashi_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_PERSONALITY_NAME, &Self::citizenPersonalityName_},
      {CHARA_SEB_ID, &Self::charaSebId_},
      {CHARA_FRAME, &Self::charaFrame_},
      {VIEW_PLUS, &Self::viewPlus_},
      {PLUS_VALUE, &Self::plusValue_},
      {VIEW_ITEM, &Self::viewItem_},
      {ITEM_IMG_ID, &Self::itemImgId_},
      {VIEW_CITIZEN, &Self::viewCitizen_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Turns the light by 5 degrees a call, a full circle in 72 calls; 355 wraps to 0. The derived
// class calls this once per step, so the light also turns faster during fast-forward.
bool SubFormOwnerDeal::Update() {
  rotRate133_ = (rotRate133_ + 5) % 360;
  return LayoutScreen::Update();
}

void SubFormOwnerDeal::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // The layout's gauge takes whole thousandths, so a fraction of 0.4567 becomes 457. The clamp
  // keeps the bar within its ends.
  if (e.def->uid == kGauge) {
    gaugePermille_ = static_cast<int32_t>(std::lround(std::clamp(satisfactionGauge_, 0.0f, 1.0f) * 1000.0f));
  }
  if (e.def->uid == kLight) e.drawn.rotate = rotRate133_;
  // Counts from 1: before any command has been used it reads 1. Price uses the same number as its
  // multiplier.
  appealNumber_ = commandCount_ + 1;
}

// The negotiation's rules.
using RuDoviRediro::Lib;

namespace {
// This table and the three below it are indexed by command id, as are PROPERTY_TYPES and
// OWNER_DEAL_COMMAND_VALUE. Reordering the commands means reordering all of them together.
constexpr const char16_t* kCommandText[] = {u"町の紹介をする", u"一発芸を見せる", u"計画案を伝える"};
constexpr const char16_t* kBalloonText[] = {u"いかがでしょう", u"", u"ご覧ください"};
constexpr const char16_t* kNormalReply[] = {u"恐縮です", u"ふむふむ", u"ありがとう"};
constexpr const char16_t* kCriticalReply[] = {u"スゴイ!!", u"すんばらしい", u"とても感動した"};
// Serves only as a mark that a price can't be paid. The colour on screen comes from the markup
// string in InitCommandList, so changing this value alone doesn't change it.
constexpr int32_t kRed = 0xFF0000;
}  // namespace

// The owner is kept as a plain pointer and must outlive the screen; the mission may be null. The
// citizen argument has been moved from by the time the body runs, so the body reads citizen_
// instead.
SubFormOwnerDealSub::SubFormOwnerDealSub(Owner& owner, Mission* mission, std::shared_ptr<Citizen> citizen)
    : owner_(&owner), mission_(mission), citizen_(std::move(citizen)) {
  if (citizen_) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen_->age_);
    if (citizen_->data_) {
      citizen_->data_->GetFigureImgIds(citizen_->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    }
    citizenTop_ = CitizenData::FigureTint(citizen_->id_, citizen_->age_);
    citizenName_ = Resident::GetName(*citizen_);
    if (citizen_->citizenPersonalityData_) {
      citizenPersonalityName_ = MyFormBase::LT(u"<co=8080ff><0></co>", citizen_->citizenPersonalityData_->name_);
      greetingFukidashi_ = citizen_->citizenPersonalityData_->greeting_;
    }
  } else {
    viewCitizen_ = false;
  }
  citizenDrawSebId_ = citizenSebId_;
  ownerImgId_ = owner.GetImgId();
  satisfactionMax_ = OWNER_DEAL_SATISFACTION_MAX;
  // Picks up what an earlier failed deal left on the owner (see AcceptResult), limited to the
  // gauge's range. Previous, next and current values are then made equal, so the gauge starts
  // there without a movement.
  satisfaction_ = std::clamp(owner.dealSatisfaction_, 0, satisfactionMax_);
  prevSatisfaction_ = nextSatisfaction_ = satisfaction_;
  UpdateSatisfaction();
  const bool match = PersonalityMatches();
  for (int32_t id = 0; id < COMMAND_NUM; ++id) {
    Command& c = commandList_[static_cast<size_t>(id)];
    c.name_ = MyFormBase::LT(kCommandText[id]);
    c.costType_ = PROPERTY_TYPES[static_cast<size_t>(id)];
    // An owner without data, or with too short a cost table, gives a base cost of 0, which makes
    // the command free.
    const int32_t base = owner.data_ && id < owner.data_->commandCost_.Length() ? owner.data_->commandCost_[id] : 0;
    c.cost_ = AppData::GetRateValue(match ? OWNER_DEAL_PERSONALITY_MATCH_COST_RATE : 100, base);
    c.addSatisfaction_ = OWNER_DEAL_COMMAND_VALUE[static_cast<size_t>(id)];
  }
  InitCommandList();
}

// False as soon as the owner's data, the citizen or the citizen's personality is missing. A match
// changes the command costs, the gains of the commands other than the trick, and fires an event at
// the first p3.
bool SubFormOwnerDealSub::PersonalityMatches() const {
  return owner_ && owner_->data_ && citizen_ && citizen_->citizenPersonalityData_ &&
         owner_->data_->citizenPrsonalityGroup_ == citizen_->citizenPersonalityData_->group_;
}

bool SubFormOwnerDealSub::HasHobby() const { return citizen_ && citizen_->hobbyData_ != nullptr; }

// The price grows with the number of commands used so far, whichever they were: a cost of 30 is 30
// in the first round, 60 in the second and 90 in the third. The product is taken in 64 bits so
// that it can't overflow. The id must be in range.
int64_t SubFormOwnerDealSub::Price(int32_t id) const {
  return static_cast<int64_t>(commandList_[static_cast<size_t>(id)].cost_) * (commandCount_ + 1);
}

// Rebuilds the whole command list, at opening and again before each return to p3, because prices,
// balances and gains change with every round. The grey and arrow flags are only ever set to true
// below, so they rely on the new arrays starting out false.
void SubFormOwnerDealSub::InitCommandList() {
  commandNameList_ = Array<String>(COMMAND_NUM);
  commandCostList_ = Array<String>(COMMAND_NUM);
  commandCostColorList_ = Array<int32_t>(COMMAND_NUM);
  commandAddSatisfactionList_ = Array<int32_t>(COMMAND_NUM);
  viewCommandUpArw_ = Array<bool>(COMMAND_NUM);
  isCommandGrayOut_ = Array<bool>(COMMAND_NUM);
  const AppData& app = AppData::GetInstance();
  for (int32_t id = 0; id < COMMAND_NUM; ++id) {
    const Command& c = commandList_[static_cast<size_t>(id)];
    commandNameList_[id] = c.name_;
    const int64_t price = Price(id);
    const String label = AppData::GetPropertyString(c.costType_, price);
    commandCostColorList_[id] = 0;
    if (app.GetProperty(c.costType_) < price) {
      commandCostColorList_[id] = kRed;
      isCommandGrayOut_[id] = true;
    }
    // The price in its colour (the row's text layout reads the markup).
    commandCostList_[id] =
        commandCostColorList_[id] == kRed ? String(u"<co=ff0000>") + label + String(u"</co>") : label;
    if (id == COMMAND_TRICK && !HasHobby()) isCommandGrayOut_[id] = true;
    // Each earlier use of this command takes a 20 rate of its full value off the gain. Read as
    // percent, a value of 50 falls to 40, 30, 20 and 10, and reaches 0 after five uses.
    const int32_t v = std::max(c.addSatisfaction_ - AppData::GetRateValue(20, c.addSatisfaction_) * c.count_, 0);
    commandAddSatisfactionList_[id] = v;
    // A spent command skips the bonus and keeps a gain of 0, which OnSelectedScrollList tests to
    // refuse it.
    if (v < 1) {
      isCommandGrayOut_[id] = true;
      continue;
    }
    int32_t bonus = 0;
    if (id == COMMAND_TRICK) {
      if (HasHobby() && owner_ && owner_->data_ && citizen_->hobbyData_->id_ == owner_->data_->hobbyId_) {
        // Stays set for later rounds; CriticalRoll uses it to choose the warmer reply to a trick.
        hasSameHobby_ = true;
        viewCommandUpArw_[id] = true;
        // The bonus is worked out on the reduced gain, so it shrinks with repeated use as well.
        bonus = AppData::GetRateValue(OWNER_DEAL_HOBBY_MATCH_HEART_RATE, v);
      }
    } else if (PersonalityMatches()) {
      viewCommandUpArw_[id] = true;
      bonus = AppData::GetRateValue(OWNER_DEAL_PERSONALITY_MATCH_HEART_RATE, v);
    }
    commandAddSatisfactionList_[id] = std::clamp(v + bonus, 0, OWNER_DEAL_COMMAND_VALUE_MAX);
  }
}

// Takes a command only while canButtonExit_ is set, that is, at the waiting list. Every refusal
// comes before anything is paid or counted, so a refused choice leaves the round unchanged. Greyed
// rows still arrive here and get their toast.
bool SubFormOwnerDealSub::OnSelectedScrollList(int32_t id) {
  if (!canButtonExit_ || id < 0 || id >= COMMAND_NUM) return false;
  auto refuse = [&](int32_t toast) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(toast, this);
  };
  if (id == COMMAND_TRICK && !HasHobby()) return refuse(TOAST_NO_HOBBY), false;
  if (commandAddSatisfactionList_[id] == 0) return refuse(TOAST_SPENT), false;
  Command& c = commandList_[static_cast<size_t>(id)];
  const int64_t price = Price(id);
  AppData& app = AppData::GetInstance();
  if (app.GetProperty(c.costType_) < price) return refuse(TOAST_SHORT), false;
  ScreenHost::PlaySe(AppData::SeOwnerDealAppeal);
  // The price is capped before it is negated and narrowed, so a huge 64-bit price can't wrap into
  // a credit.
  app.AddProperty(c.costType_, static_cast<int32_t>(-std::min<int64_t>(price, INT32_MAX)));
  selectCommandId_ = id;
  commandFukidashi_ = MyFormBase::LT(kBalloonText[id]);
  if (id == COMMAND_PLAN) viewMoneyMotion_ = true;
  if (id == COMMAND_TRICK) {
    viewHobbyMotion_ = true;
    if (HasHobby()) commandFukidashi_ = citizen_->hobbyData_->GetBalloonText();
  }
  if (id == COMMAND_INTRODUCE) viewGiftMotion_ = true;
  ++c.count_;
  // Raised only after the price was taken, since Price depends on it; earlier, the player would
  // pay more than the list showed.
  ++commandCount_;
  UpdatePose();
  SubFormEx::GotoTimeLineFrame(p4, false);
  SubFormOwnerDeal::OnSelectedScrollList(id);
  return false;
}

// Called by Step while the timeline stands on branch. Both outcomes must jump to another frame, or
// the next step would roll again.
void SubFormOwnerDealSub::CriticalRoll() {
  const auto* personality = citizen_ ? citizen_->citizenPersonalityData_.get() : nullptr;
  int32_t c = 0;
  if (personality && personality->ownerDealBonusRatioList_ != nullptr &&
      selectCommandId_ < personality->ownerDealBonusRatioList_.Length()) {
    c = personality->ownerDealBonusRatioList_[selectCommandId_];
  }
  // Each critical so far makes the next one rarer: a ratio of 30 becomes 15 after one and 10 after
  // two. The floor of 1 keeps a small ratio from dividing down to 0, which would rule criticals
  // out.
  if (c >= 1 && criticalCount_ >= 1) c = std::max(c / (criticalCount_ + 1), 1);
  const int32_t d = Lib::Random(100);
  const bool isCritical = d < c;
  int32_t gain = commandAddSatisfactionList_[selectCommandId_];
  if (gain >= 1) {
    int32_t delay = 0;
    if (isCritical) {
      gain = std::clamp(gain + AppData::GetRateValue(OWNER_DEAL_CRITICAL_HEART_RATE, gain), 0,
                        OWNER_DEAL_COMMAND_VALUE_MAX);
      delay = 40;
    }
    // A critical shows no heart and holds the gauge back by 40 steps, while its own scene plays.
    AddSatisfaction(gain, !isCritical, delay);
  }
  const bool strong = isCritical || (hasSameHobby_ && selectCommandId_ == COMMAND_TRICK);
  ownerFukidashi_ = MyFormBase::LT(strong ? kCriticalReply[selectCommandId_] : kNormalReply[selectCommandId_]);
  if (isCritical) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleOwnerDealCritical, 0, 10);
    GotoTimeLineFrame(critical, true);
    isInCriticalEvent_ = true;
    ++criticalCount_;
  } else {
    SubFormEx::GotoTimeLineFrame(normal, false);
  }
}

// The new satisfaction is clamped but nextSatisfaction_ isn't, so the number shown is the full
// gain. With a maximum of 100, adding 10 to 95 stores 100 and still shows 10; UpdateSatisfaction
// keeps the gauge itself within its range.
void SubFormOwnerDealSub::AddSatisfaction(int32_t value, bool viewHeart, int32_t delay) {
  prevSatisfaction_ = satisfaction_;
  nextSatisfaction_ = satisfaction_ + value;
  satisfaction_ = std::clamp(satisfaction_ + value, 0, satisfactionMax_);
  if (value > 0) viewHeart_ = viewHeart;
  if (prevSatisfaction_ != nextSatisfaction_) satisfactionCount_ = delay + TOTAL_SPAN;
}

// The clock t runs upwards as satisfactionCount_ falls, and starts below 0 by the length of the
// delay. Until 0 the gauge holds the old value, then it eases towards the next one, and from
// MOVE_SPAN on it shows the stored satisfaction. The maximum is raised to at least 1 to avoid a
// division by zero.
void SubFormOwnerDealSub::UpdateSatisfaction() {
  const int32_t t = TOTAL_SPAN - satisfactionCount_;
  const float max = static_cast<float>(std::max(satisfactionMax_, 1));
  if (t == 1) {
    ScreenHost::PlaySe(AppData::SeOwnerDealGauge);
  }
  if (t >= MOVE_SPAN) {
    satisfactionGauge_ = static_cast<float>(satisfaction_) / max;
    currentSatisfaction_ = satisfaction_;
    return;
  }
  float value = static_cast<float>(prevSatisfaction_);
  if (t >= 0) {
    value = stage::graph::Graph::Easing(static_cast<float>(prevSatisfaction_), static_cast<float>(nextSatisfaction_),
                                        static_cast<float>(MOVE_SPAN), static_cast<float>(t), 40.0f);
  }
  value = std::clamp(value, 0.0f, max);
  satisfactionGauge_ = value / max;
  currentSatisfaction_ = static_cast<int32_t>(std::floor(value));
}

// Derives the citizen's pose from the three motion flags, so it has to be called after they
// change. The hobby comes first, then gift or money with an item in hand, then the waiting pose.
void SubFormOwnerDealSub::UpdatePose() {
  viewItem_ = false;
  if (!citizen_) return;
  if (viewHobbyMotion_) {
    viewCitizen_ = HasHobby();
    if (HasHobby()) citizenDrawSebId_ = MotionData::GetData(citizen_->hobbyData_->motionId_).GetSebId(citizen_->age_);
  } else if (viewGiftMotion_ || viewMoneyMotion_) {
    viewCitizen_ = true;
    citizenDrawSebId_ = MotionData::GetData(MotionData::ID::WAIT_BRING).GetSebId(citizen_->age_);
    viewItem_ = true;
    itemImgId_ = viewGiftMotion_ ? Res::RESHUMAN_IMG::ITEM_24 : Res::RESHUMAN_IMG::ITEM_27;
  } else {
    viewCitizen_ = true;
    citizenDrawSebId_ = citizenSebId_;
  }
}

bool SubFormOwnerDealSub::Update() {
  auto host = surface::ScreenHostServices::Get();
  const bool select = host->IsKeyHeld(stage::ui::Canvas::KEY_SELECT);
  const bool waiting = GetCurrentFrameEvent() == p3;
  // Holding select or a touch runs four steps per update, but not when the update begins at the
  // waiting list.
  const int32_t steps = (select || isTouch_) && !waiting ? 4 : 1;
  for (int32_t i = 0; i < steps && !cantFastForward_; ++i) Step();
  const bool onList = GetCurrentFrameEvent() == p3;
  if (onList) {
    // Select must be released before the list accepts a choice; otherwise the key held for
    // fast-forward would pick a command on arrival.
    if (!select) canButtonExit_ = true;
  } else {
    canButtonExit_ = false;
  }
  defaultSoftId2_ = onList ? SOFT::NEXT : SOFT::NONE;
  SetSoftLabel(SOFT::NONE, defaultSoftId2_, true);
  return true;
}

void SubFormOwnerDealSub::Step() {
  // Returns to 0 just short of the largest int, so the counter never overflows.
  humanFrame_ = humanFrame_ == INT32_MAX - 1 ? 0 : humanFrame_ + 1;
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayBgm(AppData::BgmOwnerDeal, true);
  }
  if (satisfactionCount_ > 0) {
    UpdateSatisfaction();
    --satisfactionCount_;
  }
  if (GetCurrentFrameEvent() == branch) CriticalRoll();
  const int32_t update = UpdateCount();
  if (isInCriticalEvent_) {
    charaSebId_ = Res::RESGAME_SEB::CHARA_HAKUSYU;
    // Clapping switches between frames 0 and 3 every two updates: updates 0 and 1 give 0, updates
    // 2 and 3 give 3.
    charaFrame_ = 3 * ((update / 2) % 2);
  } else {
    charaSebId_ = Res::RESGAME_SEB::CHARA_WAIT;
    const int32_t frames = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::GAME, charaSebId_);
    charaFrame_ = frames > 0 ? update % frames : 0;
  }
  // A delayed gain lies above TOTAL_SPAN at first, so its number stays hidden until the gauge
  // starts to move.
  viewPlus_ = satisfactionCount_ >= 1 && satisfactionCount_ <= TOTAL_SPAN;
  plusValue_ = nextSatisfaction_ - prevSatisfaction_;
  SubFormOwnerDeal::Update();
}

// The gain number at the gauge's end rises 5 pixels and fades in over its
// first five steps.
void SubFormOwnerDealSub::OnDrawData(Graphics& g, ElementState& e) {
  SubFormOwnerDeal::OnDrawData(g, e);
  if (e.def->uid != PLUS) return;
  // The same clock as in UpdateSatisfaction. While viewPlus_ is set the count lies between 1 and
  // TOTAL_SPAN, so t isn't negative here.
  const int32_t t = TOTAL_SPAN - satisfactionCount_;
  e.y += stage::graph::Graph::Easing(-5, -10, FADE_SPAN, t, 0);
  e.drawn.alpha = stage::graph::Graph::Easing(0, 255, FADE_SPAN, t, 0);
}

void SubFormOwnerDealSub::OnTimeLineEventId(int32_t eventId) {
  switch (eventId) {
    case p1:
      viewSatisfaction_ = true;
      break;
    case p2:
      ownerFukidashi_ = MyFormBase::LT(u"よろしく");
      AddSatisfaction(OWNER_DEAL_INITIAL_BONUS, true, 0);
      break;
    case p3:
      // Drops a touch still held, so that fast-forward doesn't carry on into the next round.
      isTouch_ = false;
      viewHeart_ = false;
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      if (!checkCitizenPersonality_) {
        if (PersonalityMatches()) AppData::GetInstance().ExecEvent(EVENT_PERSONALITY_MATCH, String());
        checkCitizenPersonality_ = true;
      }
      break;
    case normal_end:
    case critical_end:
      isInCriticalEvent_ = false;
      viewHobbyMotion_ = viewGiftMotion_ = viewMoneyMotion_ = false;
      UpdatePose();
      // Ends a gauge movement still under way and jumps to the stored value, before that value
      // decides between another round and the result.
      satisfactionCount_ = 0;
      UpdateSatisfaction();
      viewPlus_ = false;
      viewHeart_ = false;
      if (satisfaction_ < satisfactionMax_) {
        InitCommandList();
        GotoTimeLineFrame(p3, false);
      } else {
        ExecuteResult();
      }
      break;
    default:
      break;
  }
  SubFormOwnerDeal::OnTimeLineEventId(eventId);
}

void SubFormOwnerDealSub::PushAboveThis(const std::shared_ptr<stage::form::FormBase>& form) {
  if (form) CommonScreenServices::Get()->PushAbove(*this, form);
}

// Reached from a full gauge and from the early-end dialog; the flag makes sure only one decision
// is drawn.
void SubFormOwnerDealSub::ExecuteResult() {
  if (cantFastForward_ || !owner_) return;
  decisionValue_ = Lib::Random(100);
  PushAboveThis(SubForm::Create<SubFormOwnerDealPreResultSub>(*owner_, citizen_, satisfaction_, satisfactionMax_,
                                                              decisionValue_));
  // The deal succeeds when the draw is below the satisfaction: at 70, a draw of 69 succeeds and 70
  // fails. The pre-result screen has received the same draw, so both agree.
  AcceptResult(decisionValue_ >= satisfaction_);
  cantFastForward_ = true;
  Pop(false);
}

void SubFormOwnerDealSub::AcceptResult(bool failed) {
  if (failed) {
    PushAboveThis(SubForm::Create<SubFormOwnerDealResultSub>(SubFormOwnerDealResultSub::FAILED, *owner_, citizen_));
    if (mission_) mission_->ResetMission();
    // Part of the satisfaction is kept for the next attempt, rounded down: with a rate of 50, 45
    // leaves 22. The constructor reads it back.
    owner_->dealSatisfaction_ = satisfaction_ * OWNER_DEAL_CARRY_RATE / 100;
    return;
  }
  const ChipModelData* model = owner_->GetChipModel();
  PushAboveThis(SubForm::Create<SubFormOwnerDealResultSub>(SubFormOwnerDealResultSub::SUCCESS, *owner_, citizen_));
  if (model) {
    if (auto chipModel = ChipModel::GetInstance(model->id_)) {
      PushAboveThis(SubForm::Create<SubFormGetChipModelSub>(chipModel, 1));
    }
  }
  owner_->Find();
  if (mission_) mission_->Complete();
}

void SubFormOwnerDealSub::AskEarlyEnd() {
  ScreenHost::PlaySe(AppData::SeWarn);
  // The dialog holds only a weak reference, so it neither keeps this screen alive nor acts on one
  // already gone. Answers other than yes change nothing.
  std::weak_ptr<SubFormOwnerDealSub> self = std::static_pointer_cast<SubFormOwnerDealSub>(shared_from_this());
  PushAboveThis(SubForm::Create<SubFormDialogSub>(DIALOG_END_EARLY, String(), [self](SubFormDialogSub::PUSH push) {
    auto deal = self.lock();
    if (deal && push == SubFormDialogSub::PUSH::YES) deal->ExecuteResult();
  }));
}

// The back key at any time, or soft key 2 while it reads "次へ" (the list
// waits), asks whether to end early; yes decides at once with the
// satisfaction reached.
bool SubFormOwnerDealSub::OnTouch(KeyID keyId) {
  const bool asks = keyId == KeyID::BACK || (keyId == KeyID::SOFT2 && softId2_ == SOFT::NEXT);
  if (asks && !cantFastForward_) {
    AskEarlyEnd();
    return false;
  }
  SubFormOwnerDeal::OnTouch(keyId);
  return false;
}

// Asks only while this form is on top, so the back key can't stack a second question over an open
// dialog. The key counts as handled either way.
bool SubFormOwnerDealSub::ProcessBackKey() {
  if (IsTopForm() && !cantFastForward_) AskEarlyEnd();
  return true;
}

// Records whether a finger is down, which Update reads for fast-forward, then passes the event on
// so the list still gets it.
bool SubFormOwnerDealSub::OnTouchEvent(stage::surface::TouchEvent& e) {
  RuDoviRediro::LibPreview::UpdateTouchState(e, static_cast<int32_t>(KeyID::_0),
                                             [this](bool down) { isTouch_ = down; });
  return SubFormOwnerDeal::OnTouchEvent(e);
}

}  // namespace ardel::game
