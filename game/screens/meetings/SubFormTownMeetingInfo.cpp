// The town meeting proposal's fields class: its fields, the grouped cost,
// the two colours and the momentum hook.
#include "game/screens/meetings/SubFormTownMeetingInfo.h"

#include <algorithm>
#include <climits>

#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/people/MeetingCitizens.h"
#include "game/people/Requests.h"
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"
#include "game/screens/meetings/SubFormTownMeetingExecute.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// Fills the proposal page from the shown topic and turns a press of the hold button into a paid
// vote. The base class binds the members to layout fields and packs the colours and cost text
// while elements draw; the derived class works out the values in InitTownMeetingInfo, at
// construction and again from UpdatePage. Hold checks crowd and money, pays, pushes the vote
// screen and pops this one. The vote answers later through AfterVote, so this object has to
// outlive its own closing. isExecuted_ links these steps: it blocks a second payment and tells
// OnFinish to leave the music alone.
SubFormTownMeetingInfo::SubFormTownMeetingInfo() : LayoutScreen(layout::kSubFormTownMeetingInfo) {
  using Self = SubFormTownMeetingInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NEED_CITIZEN_NUM, &Self::needCitizenNum_},
      {NEED_CITIZEN_NUM_RGB, &Self::needCitizenNumRgb_},
      {TOWN_MEETING_NAME, &Self::townMeetingName_},
      {IS_PARAM_GRAY_OUT_LIST, &Self::isParamGrayOutList_},
      {PARAM_LIST, &Self::paramList_},
      {TOWN_MEETING_COST_TEXT, &Self::townMeetingCostText_},
      {TOWN_MEETING_COST_RGB, &Self::townMeetingCostRgb_},
      {IS_TOWN_MEETING_COST_NG, &Self::isTownMeetingCostNG_},
      {CITIZEN_NUM, &Self::citizenNum_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {RESULT_TEXT, &Self::resultText_},
      {CITIZEN_SEB_ID_LIST, &Self::citizenSebIdList_},
      {VIEW_DEBUG_TEXT, &Self::viewDebugText_},
      {DEBUG_TEXT, &Self::debugText_},
      {VIEW_MOMENTUM, &Self::viewMomentum_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // A starting value; the derived constructor replaces it with the number of topics.
  maxPage_ = 2;
}

bool SubFormTownMeetingInfo::Init() {
  const bool ready = LayoutScreen::Init();
  // The focus starts on the hold button.
  keyFocus_->firstFocusUid_ = HOLD;
  using K = KeyID;
  // 154 x 46 with 30 and 10 repeat the size, touchLeft and touchTop of row 18 in the layout, as
  // the next call's 104 x 28 and 10 repeat row 38. Resize a button in both places.
  RegisterKeyImage(K::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 154, 46, 30, 10, true, 100, 32, true);
  RegisterKeyImage(K::_2, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 104, 28, 10, 0, true, 100, 32, true);
  return ready;
}

// Clamps each channel to 0..255, drops the fraction and packs red, green, blue from the high byte
// down; the fourth entry is ignored. {255, 0, 0, 1} becomes 0xFF0000.
int32_t SubFormTownMeetingInfo::Rgb(const std::array<float, 4>& c) {
  const auto ch = [](float v) { return static_cast<int32_t>(std::clamp(v, 0.0f, 255.0f)); };
  return (ch(c[0]) << 16) | (ch(c[1]) << 8) | ch(c[2]);
}

void SubFormTownMeetingInfo::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == NEED) needCitizenNumRgb_ = Rgb(needCitizenNumColor_);
  if (e.def->uid == COST) {
    townMeetingCostRgb_ = Rgb(townMeetingCostColor_);
    // The text is rebuilt when the cost differs from the one last formatted. shownCost_ starts at
    // INT32_MIN, so a cost of 0 still gets its text on the first draw.
    if (shownCost_ != townMeetingCost_) {
      shownCost_ = townMeetingCost_;
      townMeetingCostText_ = MyFormBase::Comma(townMeetingCost_);
    }
  }
}

// Hook 0 is the number row 116 carries in the layout. Both overloads are called and do nothing in
// the base; the derived screen overrides the one taking the drawing record.
void SubFormTownMeetingInfo::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != 0) return;
  OnDrawMomentum(g, e.x, e.y);
  OnDrawMomentum(ModelDrawData{.g = &g, .x = e.x, .y = e.y, .width = 26, .height = 12});
}

// The town meeting proposal's rules.
namespace {
// Adds one to a saved counter and stops at COUNT_MAX: 998 becomes 999, and 999 stays 999.
void AddCount(int32_t index) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(index, std::min(app.SaveI(index) + 1, SubFormTownMeetingInfoSub::COUNT_MAX));
}
}  // namespace

SubFormTownMeetingInfoSub::SubFormTownMeetingInfoSub(std::shared_ptr<TownMeeting> townMeeting,
                                                     std::vector<std::shared_ptr<TownMeeting>> townMeetingList,
                                                     std::vector<std::shared_ptr<Citizen>> citizenList,
                                                     callback callback)
    : callback_(std::move(callback)),
      townMeetingList_(std::move(townMeetingList)),
      citizenList_(std::move(citizenList)) {
  // Nulls go first because the sort and the figure loop dereference the entries unchecked, and the
  // list's size is what gets compared with the participants needed.
  std::erase(citizenList_, nullptr);
  const auto at = std::find(townMeetingList_.begin(), townMeetingList_.end(), townMeeting);
  if (at == townMeetingList_.end() && townMeeting) townMeetingList_.insert(townMeetingList_.begin(), townMeeting);
  pageNum_ = at == townMeetingList_.end() ? 0 : static_cast<int32_t>(at - townMeetingList_.begin());
  maxPage_ = static_cast<int32_t>(townMeetingList_.size());
  isDispPageNumber_ = maxPage_ > 1;
  // Has to follow the page and list setup, since Shown() reads both.
  InitTownMeetingInfo();
}

// Null when the page lies outside the list, as with an empty list; callers test the result before
// using it.
std::shared_ptr<TownMeeting> SubFormTownMeetingInfoSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(townMeetingList_.size())) return nullptr;
  return townMeetingList_[static_cast<size_t>(pageNum_)];
}

// Recomputes the bound values for the current page. A topic without data returns early and leaves
// the previous values standing.
void SubFormTownMeetingInfoSub::InitTownMeetingInfo() {
  const auto topic = Shown();
  const TownMeetingData* d = topic ? topic->data_.get() : nullptr;
  if (!d) return;
  // 1. The participants by their agree rate, the proposer first.
  std::stable_sort(citizenList_.begin(), citizenList_.end(), [&](const auto& a, const auto& b) {
    // Higher rates come first. The sort is stable and works on the list in place, so equal rates
    // keep the order left by the page shown before.
    return Requests::GetTownMeetingAgreeRate(*a, *d) > Requests::GetTownMeetingAgreeRate(*b, *d);
  });
  townMeetingName_ = topic->GetName();
  // 2. The momentum.
  if (d->carryRate_ > 0) {
    momentumValue_ = topic->momentum_;
    // The division is done in floats, as whole numbers would give 0 until the gauge is full: 30 of
    // 120 gives 0.25. The clamp holds a momentum above carryRate_ at a full gauge.
    momentumGauge_ = std::clamp(static_cast<float>(topic->momentum_) / static_cast<float>(d->carryRate_), 0.0f, 1.0f);
    viewMomentum_ = momentumValue_ > 0;
  }
  // 3., 4. Participants needed and the cost, red when short.
  const int32_t n = static_cast<int32_t>(citizenList_.size());
  needCitizenNum_ = d->needCitizenNum_;
  // Exactly enough participants stays black: with 4 needed, 3 is red and 4 is not. Hold refuses on
  // the same comparison.
  needCitizenNumColor_ = n < needCitizenNum_ ? std::array<float, 4>{255, 0, 0, 1} : std::array<float, 4>{0, 0, 0, 1};
  townMeetingCost_ = d->cost_;
  isTownMeetingCostNG_ = AppData::GetInstance().GetMoney() < d->cost_;
  townMeetingCostColor_ = isTownMeetingCostNG_ ? std::array<float, 4>{255, 0, 0, 1} : std::array<float, 4>{0, 0, 0, 1};
  // 5. The four abilities.
  paramList_ = Array<int32_t>(4);
  isParamGrayOutList_ = Array<bool>(4);
  for (int32_t i = 0; i < 4; ++i) {
    // A missing or short ability list reads as 0, so with two entries the last two abilities show
    // as unneeded.
    paramList_[i] = !d->paramList_.IsNull() && i < d->paramList_.Length() ? d->paramList_[i] : 0;
    isParamGrayOutList_[i] = paramList_[i] == 0;
  }
  // 6. The crowd.
  citizenNum_ = n;
  viewCitizenList_ = Array<bool>(SLOTS);
  citizenSebIdList_ = Array<int32_t>(SLOTS);
  citizenBodyImgIdList_ = Array<int32_t>(SLOTS);
  citizenArmImgIdList_ = Array<int32_t>(SLOTS);
  citizenHeadImgIdList_ = Array<int32_t>(SLOTS);
  // The list is already sorted, so with 20 participants the 13 most agreeable get figures while
  // citizenNum_ still says 20.
  for (int32_t i = 0; i < SLOTS && i < n; ++i) {
    const Citizen& c = *citizenList_[static_cast<size_t>(i)];
    viewCitizenList_[i] = true;
    citizenSebIdList_[i] = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c.age_);
    // Pictures depend on the part and the age; a resident without data gets -1.
    const auto part = [&](int32_t p) { return c.data_ ? c.data_->GetImgId(p, c.age_) : -1; };
    citizenBodyImgIdList_[i] = part(CitizenData::IMG_ID_PARTS::BODY);
    citizenArmImgIdList_[i] = part(CitizenData::IMG_ID_PARTS::ARM);
    citizenHeadImgIdList_[i] = part(CitizenData::IMG_ID_PARTS::HEAD);
  }
  // 7. The outlook over the sorted participants.
  MeetingCitizens views;
  String debug;
  resultText_ = topic->GetResultText(&views.Of(citizenList_), debug, true);
  debugText_ =
      debug +
      String(String::FromUtf8(", momentum = " + std::to_string(momentumValue_) + "/" + std::to_string(d->carryRate_))
                 .OrEmpty());
}

bool SubFormTownMeetingInfoSub::Update() {
  // Tied to the first count so that the music is not started again on later updates.
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayBgm(AppData::BgmTownMeeting, true);
  }
  // The debug overlay is never on in this build.
  viewDebugText_ = false;
  TurnPageByLeftRight();
  SubFormTownMeetingInfo::Update();
  return true;
}

void SubFormTownMeetingInfoSub::UpdatePage() {
  InitTownMeetingInfo();
  SubFormTownMeetingInfo::UpdatePage();
}

void SubFormTownMeetingInfoSub::OnDrawMomentum(const ModelDrawData& arg) {
  if (!arg.g) return;
  auto res = LayoutResourceServices::Get();
  auto picture = res ? res->GetImage(layout::PACK::GAUGE, Res::RESGAUGE_IMG::GAUGE_AISYOU) : nullptr;
  if (!picture) return;
  // The width is cut to whole pixels: a gauge of 0.25 gives 6.5, drawn as 6, and below 1/26
  // nothing is drawn. The same w serves as source width, so the bar is cropped, not squeezed.
  const auto w = static_cast<int32_t>(momentumGauge_ * 26);
  if (w <= 0) return;
  arg.g->DrawScaledImage(picture, static_cast<float>(arg.x), static_cast<float>(arg.y), static_cast<float>(w), 12, 0,
                         12, static_cast<float>(w), 12);
}

// The two buttons are handled here and end with false; other keys go on to the base class.
bool SubFormTownMeetingInfoSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_2) {
    ScreenHost::PlaySe(AppData::SeClickAndOpen);
    if (auto topic = Shown()) Push(SubForm::Create<SubFormTownMeetingCitizenListSub>(topic, citizenList_));
    return false;
  }
  if (keyId == KeyID::_1) {
    Hold();
    return false;
  }
  return SubFormTownMeetingInfo::OnClick(keyId);
}

void SubFormTownMeetingInfoSub::Hold() {
  const auto topic = Shown();
  if (!topic || !topic->data_ || isExecuted_) return;
  AppData& app = AppData::GetInstance();
  if (static_cast<int32_t>(citizenList_.size()) < topic->data_->needCitizenNum_) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_FEW_CITIZENS, this);
    return;
  }
  // Money is read afresh here, because the red cost was worked out when the page was filled.
  if (app.GetMoney() < townMeetingCost_) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_FEW_MONEY, this);
    return;
  }
  app.AddMoney(-static_cast<int64_t>(townMeetingCost_), true);
  // Set before Pop so that OnFinish sees a held meeting.
  isExecuted_ = true;
  // The callback owns this screen through self; a bare this could dangle once Pop has let the
  // screen go and the vote reports back.
  auto self = std::static_pointer_cast<SubFormTownMeetingInfoSub>(shared_from_this());
  auto vote = SubForm::Create<SubFormTownMeetingExecuteSub>(topic, citizenList_,
                                                            [self](bool isSuccess) { self->AfterVote(isSuccess); });
  Push(vote);
  AddCount(AppData::SAVEI_TOWN_MEETING_COUNT);
  Pop(false);
}

// The opener hears the result before the success or failure counter rises, so a callback reading
// those counters sees them without this meeting. The total was already raised in Hold.
void SubFormTownMeetingInfoSub::AfterVote(bool isSuccess) {
  if (callback_) callback_(isSuccess);
  AddCount(isSuccess ? AppData::SAVEI_TOWN_MEETING_SUCCESS_NUM : AppData::SAVEI_TOWN_MEETING_FAILED_NUM);
}

// Closing without a vote brings the game's music back; after a paid meeting the vote screen is
// still running, so the music is left as it is.
void SubFormTownMeetingInfoSub::OnFinish() {
  if (!isExecuted_) {
    if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  }
  SubFormTownMeetingInfo::OnFinish();
}

}  // namespace ardel::game
