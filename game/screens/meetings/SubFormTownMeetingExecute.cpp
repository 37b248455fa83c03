// The assembly hall's fields class: its fields bound to the layout, the
// pattern over the whole game view, and the three chair rows' hooks.
#include "game/screens/meetings/SubFormTownMeetingExecute.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/meetings/SubFormTownMeetingResult.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// Each row ties a FIELD number, which the layout's elements and text arguments use to name their
// data, to the member that holds it. An element that reads a new field needs both an enum entry
// and a row here.
SubFormTownMeetingExecute::SubFormTownMeetingExecute()
    : LayoutScreen(layout::kSubFormTownMeetingExecute, SOFT::NONE, SOFT::NONE) {
  subFormName_ = u"SubFormTownMeetingExecute";
  subFormNameFull_ = subFormName_;
  using Self = SubFormTownMeetingExecute;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_SEB_ID_LIST, &Self::citizenSebIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {VIEW_AGREE_LIST, &Self::viewAgreeList_},
      {VIEW_DISAGREE_LIST, &Self::viewDisagreeList_},
      {TOWN_MEETING_COUNT, &Self::townMeetingCount_},
      {TOWN_NAME, &Self::townName_},
      {TOWN_MEETING_NAME, &Self::townMeetingName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormTownMeetingExecute::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // Uid 264 is the pattern element. Its size in the layout is only a starting value, replaced here
  // at each draw by the form's corner and the game view's current size, so the pattern follows a
  // view larger than the window.
  if (e.def->uid != 264) return;
  auto view = surface::GameView::GetInstance();
  e.x = leftX_, e.y = topY_;
  e.drawn.width = e.width = view->GetGameWidth() + 1;
  e.drawn.height = e.height = view->GetGameHeight();
}

void SubFormTownMeetingExecute::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  // Both overloads run for a row, first the one taking a point and then the one taking this
  // record. The hook number is the last argument given to ChairRow in the layout, so 0, 1 and 2
  // stand for the rows from top to bottom.
  ModelDrawData arg{.g = &g, .x = e.x, .y = e.y, .width = 16, .height = 12};
  switch (hook) {
    case 0:
      OnDrawChairs0(g, e.x, e.y), OnDrawChairs0(arg);
      break;
    case 1:
      OnDrawChairs1(g, e.x, e.y), OnDrawChairs1(arg);
      break;
    case 2:
      OnDrawChairs2(g, e.x, e.y), OnDrawChairs2(arg);
      break;
    default:
      break;
  }
}

// The assembly hall's rules: the vote decided at construction, the pages,
// the markers, the result screen, the outcome and the report.
namespace {

using E = SubFormTownMeetingExecute::TimeLineEventId;
using ANSWER = SubFormTownMeetingExecuteSub::VOTE::ANSWER;

// The voters' order is for show only: it is shuffled by a generator of its
// own, so the game's seeded generator sees no draw for it, and a run of the
// program from the same save seats the same voters in the same order.
std::mt19937_64& VoterShuffle() {
  // Being static, the generator keeps its state between meetings, so a second meeting in the same
  // run continues the sequence instead of repeating the first order.
  static std::mt19937_64 gen(0x70e3ee7ull);
  return gen;
}

}  // namespace

// Columns are measured from the middle of the ten (4.5) and rows from one step above the top row,
// ten units a step, with the root truncated. Seat 4 gives b = -5, c = 10, so sqrt(125) becomes 11.
// Seat 0 gives 46 and seat 29, in the bottom corner, gives 54.
int32_t SubFormTownMeetingExecuteSub::SeatDistance(int32_t s) {
  const float b = (static_cast<float>(s % SEAT_ROW) - 4.5f) * 10.0f;
  const float c = static_cast<float>(s / SEAT_ROW + 1) * 10.0f;
  const float sum = b * b + c * c;
  return static_cast<int32_t>(std::sqrt(static_cast<double>(sum)));
}

SubFormTownMeetingExecuteSub::SubFormTownMeetingExecuteSub(std::shared_ptr<TownMeeting> townMeeting,
                                                           const std::vector<std::shared_ptr<Citizen>>& citizenList,
                                                           callback callback)
    : callback_(std::move(callback)), townMeeting_(std::move(townMeeting)) {
  const TownMeetingData* data = townMeeting_ ? townMeeting_->data_.get() : nullptr;
  // Without meeting data the need is 0, so IsMeetingSuccess holds whatever the votes are and the
  // reconsidering below is skipped.
  needAgreeNum_ = data ? data->needAgreeNum_ : 0;
  if (data && data->modelId_ != -1) rewardChipModel_ = ChipModel::GetInstance(data->modelId_);

  // 1. The voters: the most agreeable thirty, then shuffled for show.
  std::vector<std::shared_ptr<Citizen>> voters;
  // Null entries are dropped here because the sort, the votes and the seat data below all
  // dereference their citizens.
  for (const auto& c : citizenList)
    if (c) voters.push_back(c);
  if (data) {
    // Highest rate first, with ties left in the order received. The cut to thirty must come after
    // this sort, or it would drop residents by list position instead of by rate.
    std::stable_sort(voters.begin(), voters.end(), [&](const auto& a, const auto& b) {
      return Requests::GetTownMeetingAgreeRate(*a, *data) > Requests::GetTownMeetingAgreeRate(*b, *data);
    });
  }
  if (voters.size() > static_cast<size_t>(CITIZEN_MAX)) voters.resize(CITIZEN_MAX);
  {
    struct Keyed {
      uint64_t hi, lo;
      std::shared_ptr<Citizen> c;
    };
    // The keys are drawn once per voter before sorting, so the comparison gives consistent answers
    // throughout. The second number only matters when two first numbers are equal.
    std::vector<Keyed> keyed;
    for (auto& c : voters) {
      const uint64_t hi = VoterShuffle()(), lo = VoterShuffle()();
      keyed.push_back({hi, lo, c});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; });
    for (auto& k : keyed) citizenList_.push_back(k.c);
  }

  // 2. The seats, by a random key plus the distance from the top row's middle.
  std::array<int32_t, CITIZEN_MAX> keys{};
  for (int32_t s = 0; s < CITIZEN_MAX; ++s) {
    // The distance favours the seats near the top middle, while the random part lets a farther
    // seat win at times. A key is drawn for all thirty seats even with fewer voters, so the number
    // of draws made here does not depend on attendance.
    keys[static_cast<size_t>(s)] = LibRandom::Random(30) + SeatDistance(s);
    seatSequence_[static_cast<size_t>(s)] = s;
  }
  // This sorts seat numbers, not keys: with keys 40, 15, 15 for seats 0, 1, 2, those three come
  // out as 1, 2, 0. Voter i then sits at seatSequence_[i], and the seats past the last voter stay
  // empty.
  std::stable_sort(seatSequence_.begin(), seatSequence_.end(),
                   [&](int32_t a, int32_t b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });

  // 3. The votes: the sure agreements, then, only when they fall short, the
  // dissenters reconsidering.
  for (size_t i = 0; i < citizenList_.size(); ++i) {
    VOTE v;
    v.citizen_ = citizenList_[i];
    v.index_ = static_cast<int32_t>(i);
    // The vote frame at which this voter's first marker appears. It is at most 25, inside even the
    // shorter span computed below.
    v.delay_ = LibRandom::GetRand(10, 25);
    v.townMeeting_ = townMeeting_;
    v.answer_ =
        townMeeting_ && Requests::IsTownMeetingAgree(*v.citizen_, *townMeeting_) ? ANSWER::AGREE : ANSWER::DISAGREE;
    voteList_.push_back(std::move(v));
  }
  const auto countAgree = [&] {
    return static_cast<int32_t>(
        std::count_if(voteList_.begin(), voteList_.end(), [](const VOTE& v) { return v.answer_ == ANSWER::AGREE; }));
  };
  agreeNum_ = countAgree();
  // Entering this branch means the need is above zero, which only meeting data can give, so
  // townMeeting_ is not null where it is dereferenced below.
  if (agreeNum_ < needAgreeNum_) {
    for (VOTE& v : voteList_) {
      if (v.answer_ != ANSWER::DISAGREE) continue;
      const int32_t r = Requests::GetTownMeetingAgreeRatio(*v.citizen_, *townMeeting_);
      v.answer_ = LibRandom::Random(100) < r ? ANSWER::AGREE : ANSWER::DISAGREE;
      // Set for each dissenter asked again, including one who still disagrees; a value of 0 or
      // more is how Vote recognises them. It lies between 45 and 65, after the first markers and
      // before the extended span ends.
      v.delayExtend_ = LibRandom::GetRand(20, 40) + 25;
    }
  }
  // Counted again because reconsidering may have changed answers. This total decides success, the
  // result screen's figures and the momentum carried over.
  agreeNum_ = countAgree();
  const bool extended =
      std::any_of(voteList_.begin(), voteList_.end(), [](const VOTE& v) { return v.delayExtend_ >= 0; });
  // 25 + 15 = 40 frames normally, or 80 when someone reconsidered, which leaves room for a second
  // marker as late as frame 65.
  voteSpan_ = VOTE_SPAN + FIXED_SPAN + (extended ? EXTEND_SPAN : 0);

  // 4. The layout.
  AppData& app = AppData::GetInstance();
  // The saved count plus one numbers the current meeting in the opening line; the save itself is
  // not changed here.
  townMeetingCount_ = app.SaveI(AppData::SAVEI_TOWN_MEETING_COUNT) + 1;
  townName_ = app.save_.strs[AppData::SAVES_NAME];
  if (townMeeting_) townMeetingName_ = townMeeting_->GetName();
  citizenNum_ = static_cast<int32_t>(citizenList_.size());
  viewCitizenList_ = Array<bool>(CITIZEN_MAX);
  citizenSebIdList_ = Array<int32_t>(CITIZEN_MAX);
  citizenBodyImgIdList_ = Array<int32_t>(CITIZEN_MAX);
  citizenArmImgIdList_ = Array<int32_t>(CITIZEN_MAX);
  citizenHeadImgIdList_ = Array<int32_t>(CITIZEN_MAX);
  viewAgreeList_ = Array<bool>(CITIZEN_MAX);
  viewDisagreeList_ = Array<bool>(CITIZEN_MAX);
  // Votes are kept in voter order, but the layout reads its arrays by seat, so each voter's data
  // is written at the seat the sequence gave. Voter 0 with seatSequence_[0] == 4 fills entry 4.
  for (const VOTE& v : voteList_) {
    const int32_t s = seatSequence_[static_cast<size_t>(v.index_)];
    const Citizen& c = *v.citizen_;
    viewCitizenList_[s] = true;
    citizenSebIdList_[s] = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c.age_, 2);
    const auto part = [&](int32_t p) { return c.data_ ? c.data_->GetImgId(p, c.age_) : -1; };
    citizenBodyImgIdList_[s] = part(CitizenData::IMG_ID_PARTS::BODY);
    citizenArmImgIdList_[s] = part(CitizenData::IMG_ID_PARTS::ARM);
    citizenHeadImgIdList_[s] = part(CitizenData::IMG_ID_PARTS::HEAD);
    hasAuraList_[static_cast<size_t>(s)] = c.HasAura();
  }
}

bool SubFormTownMeetingExecuteSub::IsMeetingSuccess() const { return agreeNum_ >= needAgreeNum_; }

bool SubFormTownMeetingExecuteSub::Init() {
  // The hall is left through NextFrame and CloseMeeting, which apply the outcome and report it
  // before the form is popped.
  IsCloseBySoftKeyModoru = false;
  return SubFormTownMeetingExecute::Init();
}

// A missing text layout counts as finished, so it cannot hold up a page. Advance depends on this
// too: a false answer means the layout exists and can be flushed.
bool SubFormTownMeetingExecuteSub::SpeechDone() {
  const auto& layout = Elem(SPEECH).textLayout;
  return !layout || layout->IsEnd();
}

bool SubFormTownMeetingExecuteSub::Update() {
  const int32_t event = GetTimeLineEventId();
  // 5. The page's soft label and its advance by itself.
  defaultSoftId2_ = SOFT::NONE;
  if (soft2LockCount_ > 0) {
    --soft2LockCount_;
  } else if (event != E::vote && event != E::MAX_ID && !closed_ && SpeechDone()) {
    defaultSoftId2_ = event == E::end ? SOFT::MODORU : SOFT::NEXT;
    // The old count is compared, so the page turns on the 37th eligible frame: counts 0 to 35 wait
    // and 36 passes. On the closing page this closes the meeting without a press.
    if (autoNextCount_++ > AUTO_NEXT_SPAN) NextFrame();
  }
  // 6. The vote.
  if (event == E::vote && !resultShown_) Vote();
  auto res = LayoutResourceServices::Get();
  const int32_t auraFrames = res ? res->SpriteFrameCount(layout::PACK::HUMAN, Res::RESHUMAN_SEB::AURA) : 0;
  if (auraFrames > 0) auraFrame_ = (auraFrame_ + 1) % auraFrames;
  SubFormTownMeetingExecute::Update();
  return true;
}

// Plays back answers fixed at construction, one frame per call, and changes none of them. A voter
// with delay 12 and second delay 50 who came round shows the disagree marker at frame 12 and swaps
// it for agree at frame 50.
void SubFormTownMeetingExecuteSub::Vote() {
  const int32_t f = voteFrame_;
  int32_t shown = 0;
  for (const VOTE& v : voteList_) {
    const int32_t s = seatSequence_[static_cast<size_t>(v.index_)];
    if (f == v.delay_) {
      if (v.delayExtend_ >= 0 || v.answer_ == ANSWER::DISAGREE) {
        viewDisagreeList_[s] = true;
      } else {
        PlayAgreeSe();
        viewAgreeList_[s] = true;
      }
    }
    if (v.delayExtend_ >= 0 && f == v.delayExtend_ && v.answer_ == ANSWER::AGREE) {
      PlayAgreeSe();
      viewAgreeList_[s] = true;
      viewDisagreeList_[s] = false;
    }
    if (viewAgreeList_[s]) ++shown;
  }
  ++voteFrame_;
  // The gauge follows the agree markers shown so far, not the final count. It is not capped: 12
  // shown against a need of 10 gives 1.2. A need of zero reads as full and avoids the division.
  voteGauge_ = needAgreeNum_ > 0 ? static_cast<float>(shown) / static_cast<float>(needAgreeNum_) : 1.0f;
  // With a span of 40 this first holds on the 41st call, once frames 0 to 40 have been played.
  if (voteFrame_ > voteSpan_) {
    resultShown_ = true;
    const bool success = IsMeetingSuccess();
    // The callback is the way out of the vote page: it moves the timeline to the answer matching
    // the outcome and holds the soft label and automatic advance back for ten frames.
    auto result = SubForm::Create<SubFormTownMeetingResultSub>(
        rewardChipModel_,
        success ? SubFormTownMeetingResultSub::RESULT::SUCCESS : SubFormTownMeetingResultSub::RESULT::FAILED, agreeNum_,
        needAgreeNum_, [this, success] {
          soft2LockCount_ = 10;
          GotoTimeLineFrame(success ? E::agree : E::disagree, false);
        });
    resultScreen_ = result;
    Push(result);
  }
}

void SubFormTownMeetingExecuteSub::PlayAgreeSe() { ScreenHost::PlaySe(AppData::SeTownMeetingAgree); }

bool SubFormTownMeetingExecuteSub::OnClick(KeyID keyId) {
  // The vote page ignores these keys, since skipping it would bypass the result screen. The key is
  // still passed on to the base class in either case.
  if ((keyId == KeyID::_1 || keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK) &&
      GetTimeLineEventId() != E::vote) {
    Advance();
  }
  return SubFormTownMeetingExecute::OnClick(keyId);
}

// The first press on a typing line completes it, and the next one turns the page.
void SubFormTownMeetingExecuteSub::Advance() {
  if (closed_) return;
  if (SpeechDone()) {
    NextFrame();
  } else {
    Elem(SPEECH).textLayout->Flush();
  }
}

// Frame numbers equal event numbers, so adding one reaches the next page from p1 to p4. The two
// answers are neighbours in that order and must jump to the end explicitly, or agree would run
// into disagree.
void SubFormTownMeetingExecuteSub::NextFrame() {
  const int32_t event = GetTimeLineEventId();
  switch (event) {
    case E::end:
      CloseMeeting();
      return;
    case E::agree:
    case E::disagree:
      GotoTimeLineFrame(E::end, false);
      return;
    case E::vote:
    case E::MAX_ID:
      return;
    default:
      GotoTimeLineFrame(event + 1, false);
      return;
  }
}

void SubFormTownMeetingExecuteSub::OnTimeLineEventId(int32_t eventId) {
  // Each page starts its own wait, so time spent on the previous page does not count. The theme
  // started on p3 plays through p4 and stops when the vote begins.
  autoNextCount_ = 0;
  auto sound = GameSoundServices::Get();
  if (eventId == E::vote && sound) sound->StopJingle();
  if (eventId == E::p3 && sound) sound->PlayJingle(AppData::JingleTownMeetingTheme, 0, 20);
  SubFormTownMeetingExecute::OnTimeLineEventId(eventId);
}

// 8. The outcome, the proposer's line, the report and the close.
void SubFormTownMeetingExecuteSub::CloseMeeting() {
  // The flag is raised before anything is applied, so a repeated close cannot grant the reward,
  // run the script or call back twice.
  if (closed_) return;
  closed_ = true;
  const bool success = IsMeetingSuccess();
  const TownMeetingData* data = townMeeting_ ? townMeeting_->data_.get() : nullptr;
  if (townMeeting_ && data) {
    if (success) {
      townMeeting_->isExecuted_ = true;
      if (rewardChipModel_ && rewardChipModel_->data_) {
        ScriptScreenServices::Get()->PushChipModelReward(rewardChipModel_->data_->id_, 1);
      }
      AppData::GetInstance().ExecuteScript(data->execScript_, String(), Array<int32_t>(), 0, false);
    } else {
      const float need = static_cast<float>(std::max(needAgreeNum_, 1));
      // Momentum grows with how near the vote came, rounded up: 7 agreeing of 12 needed at a rate
      // of 50 gives 350 / 12 = 29.17, so 30. The divisor is kept at 1 or more.
      const auto carry =
          static_cast<int32_t>(std::ceil(static_cast<float>(agreeNum_) * static_cast<float>(data->carryRate_) / need));
      const std::string log = "救済 " + std::to_string(agreeNum_) + "/" + std::to_string(needAgreeNum_) + " * " +
                              std::to_string(data->carryRate_) + "(CARRY_RATE) = " + std::to_string(carry) + "pts.";
      stage::util::Log::Info(String(String::FromUtf8(log).OrEmpty()));
      // The larger value stays, so a poor result does not lower momentum already gathered: a carry
      // of 30 leaves 40 as it is.
      townMeeting_->momentum_ = std::max(carry, townMeeting_->momentum_);
    }
    const String& line = success ? data->successTalk_ : data->failedTalk_;
    std::shared_ptr<Citizen> speaker;
    // The search covers the map's whole citizen list rather than the voters, so the proposer can
    // speak without having been among the thirty. The first match is used.
    for (const auto& c : Map::GetAllCitizenList()) {
      if (c && Requests::IsRequestTownMeeting(*c, *townMeeting_)) {
        speaker = c;
        break;
      }
    }
    if (speaker && !line.IsNullOrEmpty()) {
      PeopleScreenServices::Get()->PushTalk(speaker->data_, speaker->age_, Resident::GetName(*speaker), line, false,
                                            CitizenData::FigureTint(speaker->id_, speaker->age_));
    }
  }
  // Called even when there is no meeting or no data, so the opener gets an answer on this path
  // regardless.
  if (callback_) callback_(success);
  ScreenHost::PlaySe(AppData::SeCloseSubForm);
  Pop(false);
}

void SubFormTownMeetingExecuteSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  SubFormTownMeetingExecute::OnFinish();
}

// 9. The empty chairs and the auras of one row.
void SubFormTownMeetingExecuteSub::DrawChairs(const ModelDrawData& arg, int32_t line) {
  if (!arg.g) return;
  Graphics& g = *arg.g;
  auto res = LayoutResourceServices::Get();
  if (!res) return;
  const auto& row = Elem(line == 0 ? CHAIRS_0 : line == 1 ? CHAIRS_1 : CHAIRS_2);
  for (int32_t k = 0; k < SEAT_ROW; ++k) {
    const int32_t s = line * SEAT_ROW + k;
    // The step of 19 must match the spacing of the voters in the layout, or chairs and auras drift
    // away from their seats.
    const float x = static_cast<float>(arg.x + 19 * k), y = static_cast<float>(arg.y);
    if (!viewCitizenList_[s]) {
      if (auto chair = res->GetImage(layout::PACK::EVENT, Res::RESEVENT_IMG::CHAIR)) {
        g.DrawScaledImage(chair, x, y, static_cast<float>(row.width), static_cast<float>(row.height), 0, 0,
                          static_cast<float>(chair->GetWidth()), static_cast<float>(chair->GetHeight()));
      }
    } else if (hasAuraList_[static_cast<size_t>(s)]) {
      auto pack = res->GetPack(layout::PACK::HUMAN);
      if (!pack) continue;
      // Saved after the pack check, so skipping a seat leaves no unmatched push, and the aura's
      // mode does not carry over to what is drawn next.
      g.PushRenderMode();
      g.SetRenderMode(1, 120, 255);
      RuDoviRediro::SebImage::Draw(*pack, g, x + 10, y + 10, Res::RESHUMAN_SEB::AURA, auraFrame_,
                                   Res::RESHUMAN_IMG::AURA, -1, 0.9f, 17, 0);
      g.PopRenderMode();
    }
  }
}

}  // namespace ardel::game
