// The contest entry's fields class: its fields bound to the layout, the
// buttons' press pictures, the title with its page, and left and right
// turning the pages round.
#include "game/screens/contests/SubFormContestTop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/base/NumberText.h"
#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/contests/SubFormContestExecuted.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

// Binds each FIELD id to the member the layout reads for it, so a new field needs both the enum
// entry and a row here. The texts start as "0" until a page is filled in.
SubFormContestTop::SubFormContestTop() : LayoutScreen(layout::kSubFormContestTop) {
  contestName_ = intro_ = fukidashi_ = conditionName_ = citizenName_ = debugText_ = LT(u"0");
  using Self = SubFormContestTop;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {CONTEST_NAME, &Self::contestName_},
      {INTRO, &Self::intro_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {HOBBY_ICON, &Self::hobbyIcon_},
      {FUKIDASHI, &Self::fukidashi_},
      {COST_PARAM_ID, &Self::costParamId_},
      {COST_PARAM_VALUE, &Self::costParamValue_},
      {COST_IMG_ID, &Self::costImgId_},
      {CONDITION_FRAME, &Self::conditionFrame_},
      {CONDITION_NAME, &Self::conditionName_},
      {PARAM_FRAME_LIST, &Self::paramFrameList_},
      {PARAM_VALUE_LIST, &Self::paramValueList_},
      {PARAM_MARK_FRAME_LIST, &Self::paramMarkFrameList_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_RANK_FRAME, &Self::citizenRankFrame_},
      {CONTEST_RANK_FRAME, &Self::contestRankFrame_},
      {DEBUG_TEXT, &Self::debugText_},
      {VIEW_DEBUG_TEXT, &Self::viewDebugText_},
      {HAS_AURA, &Self::hasAura_},
      {ITEM_NUM, &Self::itemNum_},
      {VIEW_ITEM_BTN, &Self::viewItemBtn_},
      {PARAMS, &Self::params_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Set before UpdatePage, which reads it. During this constructor the virtual call reaches this
  // class's own UpdatePage, not a subclass's, so a subclass has to refresh the title again once it
  // has set its pages.
  isDispPageNumber_ = true;
  isDispPageButton_ = true;
  UpdatePage();
}

// The start and use-item buttons' press pictures.
bool SubFormContestTop::Init() {
  const bool ready = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 132, 30, 40, 0, false, 100, 32,
                   true);
  RegisterKeyImage(KeyID::_3, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_10, 99, 22, 30, 20, true, 30, 30,
                   true);
  return ready;
}

// Left and right turn the pages round while there is more than one.
bool SubFormContestTop::OnClick(KeyID keyId) {
  // With a single page the keys are not taken here and go on to the base like other keys.
  if ((keyId == KeyID::LEFT || keyId == KeyID::RIGHT) && maxPage_ > 1) {
    if (keyId == KeyID::LEFT)
      MinusPage();
    else
      PlusPage();
    return false;
  }
  return LayoutScreen::OnClick(keyId);
}

// "コンテスト出場", then " page / pages" (from 1) while the number shows.
void SubFormContestTop::UpdatePage() {
  String title = LT(u"コンテスト出場");
  // pageNum_ counts from 0, so pageNum_ 1 with maxPage_ 3 adds " 2 / 3".
  if (isDispPageNumber_ && maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == title_)) title_ = title;
  LayoutScreen::UpdatePage();
}

// The contest entry's rules.
namespace {
// Adds one to a saved counter and stops at max: with max 999, 998 becomes 999 and 999 stays there.
void AddCount(int32_t index, int32_t max) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(index, std::min(app.SaveI(index) + 1, max));
}
// Looks up a point kind by its position in the list. An id outside the list gives null, so callers
// must check the result, which the list still owns.
Point* ContestPoint(int32_t id) {
  auto& list = AppData::GetInstance().pointList_;
  return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)].get() : nullptr;
}
}  // namespace

// Takes the first contest request that has its data; later ones are ignored. Null means the
// resident has no page of its own in the entry.
std::shared_ptr<Contest> SubFormContestTopSub::RequestedContest(const Citizen& c) {
  for (const auto& r : Requests::GetRequestList(c))
    if (r.type_ == CitizenRequest::TYPE::CONTEST && r.contest_ && r.contest_->data_) return r.contest_;
  return nullptr;
}

SubFormContestTopSub::SubFormContestTopSub(const std::shared_ptr<Citizen>& citizen, callback cb)
    : callback_(std::move(cb)) {
  for (const auto& c : Map::GetAllCitizenList())
    if (c && RequestedContest(*c)) citizenList_.push_back(c);
  auto at = std::find(citizenList_.begin(), citizenList_.end(), citizen);
  // A resident without a request is put in front and becomes page 0. The iterator is taken from
  // insert because inserting invalidates the old one.
  if (at == citizenList_.end() && citizen) at = citizenList_.insert(citizenList_.begin(), citizen);
  pageNum_ = static_cast<int32_t>(at - citizenList_.begin());
  maxPage_ = static_cast<int32_t>(citizenList_.size());
  isDispPageNumber_ = maxPage_ > 1;
  if (citizen) InitCitizenInfo(citizen, RequestedContest(*citizen));
  // The base version is named on purpose: it only redoes the title, as the page's resident has
  // just been filled in.
  SubFormContestTop::UpdatePage();
}

// Shows the contest it is given, even if the resident has no request for it. That is why the base
// UpdatePage is called below: this class's own would look the contest up again from the resident's
// requests.
SubFormContestTopSub::SubFormContestTopSub(const std::shared_ptr<Contest>& contest,
                                           const std::shared_ptr<Citizen>& citizen) {
  if (citizen) citizenList_.push_back(citizen);
  pageNum_ = 0;
  maxPage_ = 1;
  isDispPageNumber_ = false;
  InitCitizenInfo(citizen, contest);
  SubFormContestTop::UpdatePage();
}

// Rebuilds what the page shows and also the values Depart judges by: paramLevels_, paramNum_,
// conditionFrame_ and the fee. Resident and contest are stored before the early return, so Depart
// sees a missing contest and refuses.
void SubFormContestTopSub::InitCitizenInfo(const std::shared_ptr<Citizen>& citizen,
                                           const std::shared_ptr<Contest>& contest) {
  citizen_ = citizen;
  contest_ = contest;
  if (!citizen_ || !contest_ || !contest_->data_) return;
  const ContestData& data = *contest_->data_;
  const Citizen& c = *citizen_;
  AppData& app = AppData::GetInstance();
  contestName_ = data.name_;
  // The items offered: found resident items and the town's comfort items.
  itemList_.clear();
  itemNum_ = 0;
  for (const auto& item : app.itemList_) {
    if (!item || !item->data_ || !item->isFind_) continue;
    if (!item->data_->IsCitizenItem() && item->data_->category_ != ItemData::CATEGORY::BUILDING_COMFORTABLE_LIVING)
      continue;
    itemList_.push_back(item);
    // Counts the kinds in stock, not the pieces. Found items held 5, 0 and 2 times give three list
    // entries but an itemNum_ of 2.
    if (item->haveNum_ > 0) ++itemNum_;
  }
  viewItemBtn_ = CitizenData::IsPossibleUseItem(c.age_);
  // The resident.
  citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c.age_);
  if (c.data_) c.data_->GetFigureImgIds(c.age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
  citizenTop_ = CitizenData::FigureTint(c.id_, c.age_);
  citizenName_ = Resident::GetName(c);
  citizenRankFrame_ = c.GetLevel();
  contestRankFrame_ = data.citizenLevelId_;
  // A resident without a condition counts as NORMAL. The clamp below keeps the id inside the
  // four-entry text table.
  const int32_t condition = c.condition_ ? Resident::GetConditionId(*c.condition_) : CitizenCondition::ID::NORMAL;
  conditionFrame_ = condition;
  conditionName_ = LT(Define::CITIZEN_CONDITION_TEXT[static_cast<size_t>(std::clamp(condition, 0, 3))]);
  hasAura_ = c.HasAura();
  fukidashi_ = String();
  hobbyIcon_ = data.hobbyId_;
  intro_ = data.intro_;
  // The judged parameters, both entries cleared first (a contest judging
  // one parameter leaves the second empty).
  paramNum_ = 0;
  for (int32_t i = 0; i < PARAM_LENGTH; ++i)
    paramFrameList_[i] = paramValueList_[i] = paramMarkFrameList_[i] = 0, paramLevels_[i] = paramScores_[i] = 0;
  for (int32_t id = 0; id < 4 && id < data.paramList_.Length() && paramNum_ < PARAM_LENGTH; ++id) {
    const int32_t required = data.paramList_[id];
    // A requirement of 0 or less means the parameter is not judged. Skipping it also keeps the
    // division below from dividing by zero.
    if (required <= 0) continue;
    const CitizenParam* p = c.GetParam(id);
    const int32_t value = p ? p->value_ : 0;
    // The level is a whole percentage of the requirement, rounded down: a value of 50 against 60
    // gives 83, which earns mark 1.
    const int32_t level = value * 100 / required;
    paramFrameList_[paramNum_] = id;
    paramValueList_[paramNum_] = value;
    paramMarkFrameList_[paramNum_] = GetContestMarkFrame(*contest_, level);
    // The aura bonus raises only the level used for judging. The mark above is taken from the
    // plain level, so it doesn't show the bonus.
    paramLevels_[paramNum_] = c.HasAura() ? level + Define::CONTEST_AURA_BONUS : level;
    ++paramNum_;
  }
  // The balloon: the chance with no condition bonus.
  int32_t sum = 0;
  // Each level is capped at 100 before averaging, so a surplus in one parameter can't make up for
  // a lack in the other: 150 and 60 average to 80, not 105.
  for (int32_t i = 0; i < paramNum_; ++i) sum += std::clamp(paramLevels_[i], 0, 100);
  const int32_t ratio = paramNum_ > 0 ? GetWinRatio(sum / paramNum_) : 0;
  int32_t balloon = 0;
  if (contest_->joinCount_ >= 1) balloon = ratio < 1 ? 1 : ratio < 30 ? 2 : ratio < 80 ? 3 : 4;
  fukidashi_ = LT(Define::CONTEST_FUKIDASHI[static_cast<size_t>(balloon)]);
  // The fee, red while the points are short.
  costParamId_ = data.costPointId_;
  costParamValue_ = data.costPointValue_;
  const Point* points = ContestPoint(costParamId_);
  // Points that can't be found are shown as too few, in line with Depart, which refuses the entry
  // in that case.
  costImgId_ = points && points->value_ >= costParamValue_ ? COST_IMG_ENOUGH : COST_IMG_SHORT;
}

// Picks the judged parameters by the same rule as InitCitizenInfo, so the two must change
// together. With parameters 1 and 3 judged, the array holds 1, value, mark, 3, value, mark.
// Contest data that is missing gives six zeros.
Array<int32_t> SubFormContestTopSub::GetParameterInfo(const Contest& contest, const Citizen& citizen) {
  Array<int32_t> info(6);
  for (int32_t i = 0; i < 6; ++i) info[i] = 0;
  if (!contest.data_) return info;
  const auto& list = contest.data_->paramList_;
  int32_t taken = 0;
  for (int32_t id = 0; id < 4 && id < list.Length() && taken < PARAM_LENGTH; ++id) {
    if (list[id] <= 0) continue;
    const CitizenParam* p = citizen.GetParam(id);
    const int32_t value = p ? p->value_ : 0;
    info[3 * taken] = id;
    info[3 * taken + 1] = value;
    info[3 * taken + 2] = GetContestMarkFrame(contest, value * 100 / list[id]);
    ++taken;
  }
  return info;
}

int32_t SubFormContestTopSub::GetContestMarkFrame(const Contest& contest, int32_t level) {
  // Tested before the level, so even a fully met requirement stays unknown until the first entry.
  // From the second playthrough on, marks show for contests not yet entered too.
  if (contest.joinCount_ < 1 && AppData::GetInstance().SaveI(AppData::SAVEI_GAME_LOOP_NUM) == 0) return 4;
  if (level >= 100) return 0;
  if (level >= 70) return 1;
  if (level >= 35) return 2;
  return 3;
}

// Maps the 35 points above the minimum score to a chance along a curve that rises slowly at first
// and steeply near the top. The factor is 0.6 / pi, so the slope grows from 0.4 to 1.6 and the
// chance never falls as the score rises. With the minimum at 65, a score of 72 gives 9 percent, 86
// gives 42 and 100 gives 100.
int32_t SubFormContestTopSub::GetWinRatio(int32_t score) {
  if (score < Define::CONTEST_MIN_SCORE_TO_WIN) return 0;
  const int32_t frame = score - Define::CONTEST_MIN_SCORE_TO_WIN;
  if (frame >= 35) return 100;
  const float t = static_cast<float>(frame) / 35.0f;
  const float curve = t - 60.0f / 314.15927f * std::sin(3.14159265f * t);
  return std::clamp(static_cast<int32_t>(1.0f + 99.0f * curve), 1, 100);
}

SubFormContestTopSub::RESULT SubFormContestTopSub::GetContestResult(int32_t conditionId, const int32_t levels[2],
                                                                    int32_t scores[2], int32_t count) {
  const int32_t rate = Define::CONTEST_CONDITION_RATE[static_cast<size_t>(std::clamp(conditionId, 0, 3))];
  // Both arrays hold two entries, so count is kept within them.
  count = std::clamp(count, 0, 2);
  for (int32_t i = 0; i < 2; ++i) {
    if (i >= count) {
      scores[i] = 0;
      continue;
    }
    // A condition with a rate below 1 gives no bonus and draws no random number. Otherwise each
    // parameter gets its own draw, so two equal levels can end with different scores.
    const int32_t bonus = rate < 1 ? 0 : LibRandom::GetRand(0, rate);
    scores[i] = std::clamp(levels[i] + bonus, 0, 100);
  }
  // No judged parameter: nothing to win with.
  const int32_t s = count > 0 ? (scores[0] + scores[1]) / count : 0;
  const int32_t ratio = GetWinRatio(s);
  // A draw below the chance wins. With draws from 0 to 99, a chance of 0 can't win and a chance of
  // 100 can't lose.
  return LibRandom::Random(100) >= ratio ? RESULT::FAILED : RESULT::SUCCESS;
}

bool SubFormContestTopSub::Update() {
  // The contest music starts on one update only, so it isn't restarted while the form stays open.
  if (update_ == 1)
    if (auto sound = GameSoundServices::Get()) sound->PlayBgm(AppData::BgmContest, true);
  viewDebugText_ = false;
  return SubFormContestTop::Update();
}

// Refills the page before the base builds the title. It serves page turns and also the return from
// the item list, where an item may have changed the resident's values.
void SubFormContestTopSub::UpdatePage() {
  if (pageNum_ >= 0 && static_cast<size_t>(pageNum_) < citizenList_.size()) {
    const auto& c = citizenList_[static_cast<size_t>(pageNum_)];
    InitCitizenInfo(c, c ? RequestedContest(*c) : nullptr);
  }
  SubFormContestTop::UpdatePage();
}

// The start and item keys still go on to the base after their action. The item key does nothing
// for a resident whose age can't use items.
bool SubFormContestTopSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) Depart();
  if (keyId == KeyID::_3 && viewItemBtn_) UseItem();
  return SubFormContestTop::OnClick(keyId);
}

void SubFormContestTopSub::Depart() {
  // isExecuted_ stops a second press from paying the fee and entering again.
  if (isExecuted_ || !contest_ || !contest_->data_ || !citizen_) return;
  Point* points = ContestPoint(costParamId_);
  if (!points) stage::util::Log::HostLog(u"ContestTop: the fee's points are missing from the game");
  // Checked before anything changes, so a refused entry costs nothing and isn't counted.
  if (!points || points->value_ < costParamValue_) {
    Point::ExecuteUsePointError(this);
    return;
  }
  ScreenHost::PlaySe(AppData::SeContestDepart);
  points->AddValue(-costParamValue_);
  isExecuted_ = true;
  contest_->AddJoinCount();
  // The outcome is settled here, before the performance plays; AfterPerformance only applies it.
  // The levels are those of the last page refresh, so an item's effect counts only once UpdatePage
  // has run.
  result_ = GetContestResult(conditionFrame_, paramLevels_, paramScores_, paramNum_);
  // This form is popped below but is still needed when the performance ends, so the callback holds
  // a shared pointer to it.
  auto self = std::static_pointer_cast<SubFormContestTopSub>(shared_from_this());
  auto show =
      SubForm::Create<SubFormContestExecutedSub>(result_ == RESULT::SUCCESS ? SubFormContestExecutedSub::RESULT::SUCCESS
                                                                            : SubFormContestExecutedSub::RESULT::FAILED,
                                                 contest_, citizen_, paramScores_, paramFrameList_, nullptr);
  // The performance owns the callback. A shared pointer to itself in there would form a cycle and
  // keep it from being freed.
  std::weak_ptr<SubFormContestExecutedSub> weak = show;
  show->SetCallback([self, weak] {
    if (auto s = weak.lock()) self->AfterPerformance(*s);
  });
  // Pushed while this form is still in place, since its position decides where the performance
  // goes. Only then is this form popped.
  PushAbove(*this, show);
  Pop(false);
}

// Opens the item list with the items gathered for this page. Its callback refreshes the page, so
// values, marks, stock count and balloon are worked out anew.
void SubFormContestTopSub::UseItem() {
  if (!citizen_) return;
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  auto self = std::static_pointer_cast<SubFormContestTopSub>(shared_from_this());
  PushAbove(*this, SubForm::Create<SubFormItemListSub>(citizen_, itemList_, [self] { self->UpdatePage(); }));
}

// Runs from the performance's callback and applies the outcome Depart stored. The contest, its
// data and the resident were checked there, so they are used here without another check.
void SubFormContestTopSub::AfterPerformance(SubFormEx& show) {
  if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  const bool win = result_ == RESULT::SUCCESS;
  using RE = SubFormContestResult::TimeLineEventId;
  // Pushed first so that it ends up on top: a later form pushed directly above the performance
  // slips in below it. On a level-up the order from the bottom is performance, celebration,
  // result.
  PushAbove(show, SubForm::Create<SubFormContestResultSub>(win ? RE::win : RE::lose, contest_, citizen_));
  AppData& app = AppData::GetInstance();
  const ContestData& data = *contest_->data_;
  Citizen& c = *citizen_;
  if (!win) {
    app.ExecuteScript(data.execScriptFailed_);
  } else {
    app.ExecuteScript(data.execScript_);
    // At the top level there is no level-up and no celebration, but the parameter maxima and the
    // win counter below still apply.
    if (!Resident::IsLevelMax(c)) {
      Resident::LevelUp(c);
      // The celebration, below the result: seen once the result closes.
      const ScreenRequest request = ResidentRankUpScreen(c.id_);
      if (auto maker = ScreenRegistry::Find(request.name)) {
        if (auto form = maker(request)) PushAbove(show, form);
      } else {
        stage::util::Log::HostLog(u"ContestTop: no rank-up screen to celebrate the resident's new level");
      }
      // Asked again because the level-up may just have reached the top. The outer check lets this
      // happen only on the win that gets there, so later wins don't count the resident again.
      // Below the top, hobby experience starts over for the new level.
      if (Resident::IsLevelMax(c))
        AddCount(AppData::SAVEI_CITIZEN_LEVEL_MAX_COUNT, COUNT_MAX);
      else
        c.hobbyExp_ = 0;
    }
    // The list is indexed by parameter id. An id the resident has no parameter for is skipped.
    for (int32_t i = 0; i < data.addParamMaxList_.Length(); ++i)
      if (CitizenParam* p = c.GetParam(i)) Resident::AddValueMax(*p, data.addParamMaxList_[i]);
    AddCount(AppData::SAVEI_CONTEST_WIN_COUNT, COUNT_MAX);
  }
  // Called last, so the opener finds the scripts, level and counters already applied. It is empty
  // when the form was opened for one given contest.
  if (callback_) callback_(win);
}

void SubFormContestTopSub::OnFinish() {
  // After departing, this form finishes while the performance is on screen, and the town music
  // would cut in on it. AfterPerformance brings the music back in that case.
  if (!isExecuted_)
    if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  SubFormContestTop::OnFinish();
}

}  // namespace ardel::game
