// The contest performance's fields class: its fields bound to the
// layout, the performer's frame counter, the curtain across the view, the
// drawing hooks of the performer and the points, the parameter gauges and
// the large trophy's bob.
#include "game/screens/contests/SubFormContestExecuted.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

#include "framework/app/Canvas.h"
#include "framework/base/graph/Graph.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/SebImage.h"
#include "game/forms/widgets/Sound.h"
#include "game/map/services/Citizen.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"

namespace ardel::game {

namespace {
// The curtain keeps this fixed height whatever the view's size. OnDrawHook centres it, so a
// shorter view cuts it off equally above and below.
constexpr int32_t kCurtainHeight = 640;
constexpr int32_t kGaugeWidth = 42, kGaugeHeight = 9;
// Numbered 0 to 3 in this order. OnDrawHook compares its hook argument with these values, so
// reordering them changes which number draws what.
enum HOOK : int32_t { HOOK_CURTAIN, HOOK_PERFORMER, HOOK_POINTS, HOOK_GAUGE };
}  // namespace

SubFormContestExecuted::SubFormContestExecuted()
    : LayoutScreen(layout::kSubFormContestExecuted, SOFT::NONE, SOFT::NONE) {
  contestName_ = judgeFukidashi_ = mcText_ = citizenFukidashi_ = LT(u"0");
  using Self = SubFormContestExecuted;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CONTEST_NAME, &Self::contestName_},
      {JDG_POINT, &Self::jdgPoint_},
      {RANK_FRAME, &Self::rankFrame_},
      {HOBBY_FRAME, &Self::hobbyFrame_},
      {TROPHY_FRAME, &Self::trophyFrame_},
      {JUDGE_FRAME_LIST, &Self::judgeFrameList_},
      {IS_GALLERY_FAST, &Self::isGalleryFast_},
      {PARAM_FRAME_LIST, &Self::paramFrameList_},
      {SCORE_GAUGE_FRAME, &Self::scoreGaugeFrame_},
      {JUDGE_FUKIDASHI, &Self::judgeFukidashi_},
      {VIEW_JUDGE_FUKIDASHI_LIST, &Self::viewJudgeFukidashiList_},
      {MC_TEXT, &Self::mcText_},
      {VIEW_CITIZEN_FUKIDASHI, &Self::viewCitizenFukidashi_},
      {CITIZEN_FUKIDASHI, &Self::citizenFukidashi_},
      {PARAMS, &Self::params_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Sets up once what stays the same for both parameter gauges; value, size and position are set at
// each draw. The result is the layout's own: a missing resource service leaves the gauge without
// its image but does not fail Init.
bool SubFormContestExecuted::Init() {
  const bool ready = LayoutScreen::Init();
  if (auto res = LayoutResourceServices::Get())
    gauge_.SetImage(res->GetImage(layout::PACK::GAUGE, Res::RESGAUGE_IMG::GAUGE2));
  gauge_.SetMarginSize(0);
  return ready;
}

// The performer's counter runs over its waiting motion, one frame a call
// (the rules may call several times a frame), outside the fades.
bool SubFormContestExecuted::Update() {
  if (const auto state = GetState(); state != STATE::FADE_IN && state != STATE::FADE_OUT) {
    int32_t count = 0;
    if (auto res = LayoutResourceServices::Get()) count = res->SpriteFrameCount(layout::PACK::HUMAN, citizenSebId_);
    // With a count of 4 the frames run 0, 1, 2, 3, 0. With a count of 0, when there is no resource
    // service, the test holds on each call, so the frame stays at 0 and only the loop counter
    // grows.
    if (++frame19_ >= count) frame19_ = 0, ++loopNum19_;
  }
  return LayoutScreen::Update();
}

void SubFormContestExecuted::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != TROPHY_L) return;
  constexpr double kPi = 3.14159265358979323846;
  // One bob takes 14 steps of frameAmplitude. The cast truncates toward zero, so whole steps move
  // the trophy by one pixel at most: steps 2 to 5 give +1, steps 9 to 12 give -1, the rest 0.
  e.y += static_cast<int32_t>(2.0 * std::sin(static_cast<double>(e.frameAmplitude) * 2.0 * kPi / 14.0));
}

void SubFormContestExecuted::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  switch (hook) {
    case HOOK_CURTAIN: {
      // Across the view, one pixel wider, centred up and down two pixels
      // low; only while this screen is on top.
      if (!IsTopForm()) return;
      auto res = LayoutResourceServices::Get();
      auto picture = res ? res->GetImage(layout::PACK::WINDOW, Res::RESWINDOW_IMG::CURTAIN00) : nullptr;
      if (!picture) return;
      auto view = surface::GameView::GetInstance();
      const int32_t w = view->GetGameWidth() + 1;
      // In a view 480 high this gives (480 - 640) / 2 + 2 = -78 from topY_, so the curtain starts
      // above the view and ends below it.
      const int32_t y = topY_ + 2 + (view->GetGameHeight() - kCurtainHeight) / 2;
      // The element's state takes the same rectangle that is drawn, so the two agree.
      e.x = leftX_, e.y = y, e.drawn.width = w, e.drawn.height = kCurtainHeight;
      g.DrawScaledImage(picture, static_cast<float>(leftX_), static_cast<float>(y), static_cast<float>(w),
                        static_cast<float>(kCurtainHeight), 0, 0, static_cast<float>(picture->GetWidth()),
                        static_cast<float>(picture->GetHeight()));
      return;
    }
    // Both overloads are called for the one element. SubFormContestExecutedSub draws the resident
    // in the ModelDrawData overload, but the points in the plain one; filling in the second
    // overload of a pair as well would draw its picture twice.
    case HOOK_PERFORMER:
      OnDraw19(g, e.x, e.y);
      OnDraw19(ModelDrawData{&g, e.x, e.y, e.drawn.width, e.drawn.height, -1, 0, -1, 0, 1.0f});
      return;
    case HOOK_POINTS:
      OnDrawPoints(g, e.x, e.y);
      OnDrawPoints(
          ModelDrawData{&g, e.x, e.y, e.drawn.width, e.drawn.height, -1, Res::RESGAME_SEB::ICON_PARAM, -1, 0, 1.0f});
      return;
    case HOOK_GAUGE: {
      // The row picks the parameter whose gauge is being drawn. The range test must come before
      // paramGaugeValueList_ is indexed.
      const int32_t row = CurrentRow();
      if (row < 0 || row >= PARAM_LENGTH) return;
      gauge_.SetValue(std::min(paramGaugeValueList_[row], 1.0f));
      gauge_.SetWidth(kGaugeWidth);
      gauge_.SetHeight(kGaugeHeight);
      gauge_.SetKindId(1);
      gauge_.SetKindIdDefference(1);
      gauge_.SetAlpha(e.drawn.alpha);
      gauge_.SetX(static_cast<float>(e.x));
      gauge_.SetY(static_cast<float>(e.y));
      gauge_.Draw(g);
      return;
    }
    default:
      return;
  }
}

// The contest performance's rules.
namespace {
using E = SubFormContestExecuted::TimeLineEventId;

// May be null, so callers test it before playing anything.
GameSoundServices* Sound() { return GameSoundServices::Get().get(); }

// A uniform shuffle of its own, seeded from the outcome's own figures so
// that the show stays the same for the same game (it draws nothing from the
// game's generator).
template <class T>
void Shuffle(std::vector<T>& list, uint32_t seed) {
  // The same seed and list length give the same order within one standard library. std::shuffle's
  // exact algorithm is left to the implementation, so the order may differ between platforms.
  std::mt19937 rng(seed);
  std::shuffle(list.begin(), list.end(), rng);
}
}  // namespace

// Settles the whole show in advance: the texts and pictures, the final score, when judges hold
// back, and each point's target, launch and flight time. The updates afterwards only play this
// back. `scores` must hold one entry per parameter; a missing contest or resident leaves the
// related fields at their defaults.
SubFormContestExecutedSub::SubFormContestExecutedSub(RESULT result, const std::shared_ptr<Contest>& contest,
                                                     const std::shared_ptr<Citizen>& citizen, const int32_t scores[2],
                                                     const Array<int32_t>& paramIds, callback cb)
    : result_(result), contest_(contest), citizen_(citizen), callback_(std::move(cb)) {
  for (int32_t i = 0; i < PARAM_LENGTH; ++i) paramFrameList_[i] = i < paramIds.Length() ? paramIds[i] : 0;
  // The judges' score is the mean, rounded down: 71 and 80 give 75.
  myScore_ = (scores[0] + scores[1]) / 2;
  if (contest_ && contest_->data_) {
    const ContestData& data = *contest_->data_;
    contestName_ = data.name_;
    hobbyFrame_ = data.hobbyId_;
    rankFrame_ = data.citizenLevelId_;
    if (const TrophyData* trophy = contest_->GetTrophyData()) trophyFrame_ = trophy->iconFrame_;
    if (const HobbyData* hobby = Data::GetInstance().hobbyData().TryAt(data.hobbyId_))
      citizenFukidashi_ = hobby->GetBalloonText();
  }
  if (citizen_) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen_->age_);
    if (citizen_->data_) {
      citizen_->data_->GetFigureImgIds(citizen_->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    }
  }
  jdgPoint_ = 0;
  mcText_ = String();
  // The result and both scores make the seed: scores 60 and 40 give 7860 + 680 + 1, plus the
  // result's value.
  const uint32_t seed = static_cast<uint32_t>(scores[0] * 131 + scores[1] * 17 + static_cast<int32_t>(result) + 1);
  // The suspense: sometimes prepared; the judges who take part fire in a
  // shuffled order.
  if (LibRandom::Random(100) < EXTEND_RATIO) {
    std::vector<int32_t> judges = {0, 1, 2};
    Shuffle(judges, seed);
    // Times are counted in frames from TOTAL_SPAN, the end of the normal performance. The first
    // lies beyond EXTEND_MC_SPAN, so the host's line comes before the judges respond.
    int32_t t = EXTEND_MC_SPAN + 40, n = 0, last = 0;
    for (int32_t j : judges) {
      if (LibRandom::Random(100) < EXTEND_JUDGE_RATIO) {
        // The gap is a balloon's full span plus a random extra, so one judge's balloon has run out
        // before the next judge fires. A judge who is not drawn keeps a count of 0, which means no
        // part in the suspense.
        t += EXTEND_FUKIDASHI_SPAN + LibRandom::GetRand(1, 40);
        judgeExtendCounts_[j] = t;
        last = std::max(last, t);
        ++n;
      }
    }
    // A failure is drawn out only when it looks close: the gauge steps the score leaves unlit,
    // plus the judges holding back, come to 3 or fewer. The extra EXTEND_SPAN keeps the wait going
    // after the last judge. A success ends its wait with the last judge, and has none if no judge
    // takes part. While extendSpan_ is 0 the judges' counts are ignored.
    if (result_ == RESULT::FAILED) {
      if (n + GAUGE_NUM - GAUGE_NUM * myScore_ / 100 <= 3) extendSpan_ = last + EXTEND_SPAN;
    } else if (n > 0) {
      extendSpan_ = last;
    }
  }
  // The points: one per SCORE_UNIT of each score, then fillers up to 25.
  std::vector<Point> list;
  auto draw = [](Point& p) {
    p.dstX_ = LibRandom::Random(80) - 40;
    p.dstY_ = -20 - LibRandom::Random(20);
    p.rotation_ = LibRandom::Random(360);
  };
  for (int32_t i = 0; i < PARAM_LENGTH; ++i) {
    // Rounded up, so a remainder gets a point of its own. With a unit of 8, a score of 60 makes
    // eight points: seven worth 8 and one worth 4. Their values add up to exactly the score.
    const int32_t k = static_cast<int32_t>(std::ceil(static_cast<double>(scores[i]) / SCORE_UNIT));
    int32_t remaining = scores[i];
    for (int32_t n = 0; n < k; ++n) {
      Point p;
      draw(p);
      p.score_ = std::min(remaining, SCORE_UNIT);
      remaining -= p.score_;
      p.frame_ = paramFrameList_[i];
      // Only the first scored point carries the resident's balloon. It is marked before the
      // shuffle, so the balloon may come up at any moment of the performance.
      p.fukidashi_ = list.empty();
      list.push_back(p);
    }
  }
  // Fillers get no score but take launch slots like the others, which spreads the scored points
  // out. The count can be negative: with a unit of 8, two scores of 99 already make 26 points, and
  // the loop then adds none.
  const int32_t fillers = 200 / SCORE_UNIT - static_cast<int32_t>(list.size());
  for (int32_t f = 0; f < fillers; ++f) {
    Point p;
    draw(p);
    p.frame_ = paramFrameList_[f % 2];
    list.push_back(p);
  }
  Shuffle(list, seed * 7 + 3);
  const int32_t n = static_cast<int32_t>(list.size());
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = LibRandom::Random(5);
    list[static_cast<size_t>(i)].duration_ = 9 + r;
    // Launches are spread evenly by index, starting at IDLE_SPAN. Subtracting the flight time and
    // FADEOUT_SPAN from the window makes even the last point land at least FADEOUT_SPAN before
    // TOTAL_SPAN, so the full score is in before any suspense begins.
    list[static_cast<size_t>(i)].delay_ = IDLE_SPAN + ((TOTAL_SPAN - r - IDLE_SPAN - FADEOUT_SPAN - 9) * i) / n;
  }
  points_ = std::move(list);
  // The gauges start full and drain as the points land.
  paramGaugeValueList_[0] = paramGaugeValueList_[1] = 1.0f;
}

bool SubFormContestExecutedSub::IsEvent(int32_t eventId) const { return GetCurrentFrameEvent() == eventId; }

// Four runs while the screen is held or the select key is down, else one;
// stopped early once the end has come.
bool SubFormContestExecutedSub::Update() {
  auto view = surface::GameView::GetInstance();
  isTouch_ = view && view->CheckTouch(surface::GameView::ID_KEYCLICK,
                                      surface::GameView::VALUE_KEY | static_cast<int32_t>(KeyID::_0));
  auto host = surface::ScreenHostServices::Get();
  const bool fast = isTouch_ || (host && host->IsKeyHeld(stage::ui::Canvas::KEY_SELECT));
  const int32_t runs = fast ? 4 : 1;
  for (int32_t i = 0; i < runs; ++i) {
    UpdateOnce();
    // The end_2 event sets this during UpdateOnce, as it calls back and pops the form; another run
    // would advance a show that is already over.
    if (cantFastForward_) break;
  }
  return true;
}

// Advances the show by one frame. The balloon flag is cleared and the judges' countdown stepped
// before UpdatePerform, which may set both again, so a balloon opened now keeps its full span. The
// base update, which moves the performer's counter and the layout, comes last.
void SubFormContestExecutedSub::UpdateOnce() {
  viewCitizenFukidashi_ = false;
  // Wraps to 0 by hand, because overflowing a signed integer is undefined.
  humanFrame_ = humanFrame_ == INT32_MAX ? 0 : humanFrame_ + 1;
  auto res = LayoutResourceServices::Get();
  const int32_t judges = res ? res->SpriteFrameCount(layout::PACK::EVENT, Res::RESEVENT_SEB::CONTEST_JUDGES_00) : 0;
  for (int32_t j = 0; j < JUDGE_NUM; ++j)
    judgeFrameList_[j] = judges > 0 ? (update_ + JUDGE_OFFSET_FRAMES[j]) % judges : 0;
  if (judgeFukidashiCount_ > 0) --judgeFukidashiCount_;
  if (judgeFukidashiCount_ == 0)
    for (int32_t j = 0; j < JUDGE_NUM; ++j) viewJudgeFukidashiList_[j] = false;
  if (IsEvent(E::perform)) UpdatePerform();
  const int32_t aura = res ? res->SpriteFrameCount(layout::PACK::HUMAN, Res::RESHUMAN_SEB::AURA) : 0;
  if (aura > 0) auraFrame_ = (auraFrame_ + 1) % aura;
  SubFormContestExecuted::Update();
}

void SubFormContestExecutedSub::UpdatePerform() {
  ++pointFrame_;
  int32_t landed = 0;
  for (const Point& p : points_) {
    if (!p.IsSuccess()) continue;
    const int32_t f = pointFrame_ - p.delay_;
    // pointFrame_ rises by one per call, so equality is met once per point and the landing sound
    // plays once, even when Update runs several times.
    if (f == p.duration_ && Sound()) Sound()->PlaySe(AppData::SeContestPoint, POINT_VOLUME, 0);
    if (f >= p.duration_) landed += p.score_;
    if (p.fukidashi_ && f >= 0 && f < p.duration_ + FADEOUT_SPAN) viewCitizenFukidashi_ = true;
  }
  // Halved because the judges' score is the mean of the two parameters. For 71 and 80, all points
  // landed give 151 / 2 = 75, the same as myScore_.
  UpdateScore(std::min(landed / 2, myScore_));
  for (int32_t k = 0; k < PARAM_LENGTH; ++k) {
    int32_t all = 0, flying = 0;
    for (const Point& p : points_) {
      if (!p.IsSuccess() || p.frame_ != paramFrameList_[k]) continue;
      ++all;
      if (pointFrame_ - p.delay_ < p.duration_) ++flying;
    }
    // The share of this parameter's points that have not landed, including those not yet launched:
    // with 3 of 8 landed the gauge shows 0.625.
    paramGaugeValueList_[k] = all > 0 ? static_cast<float>(flying) / static_cast<float>(all) : 0.0f;
  }
  if (pointFrame_ >= TOTAL_SPAN && extendSpan_ > 0) {
    const int32_t e = pointFrame_ - TOTAL_SPAN;
    if (e == EXTEND_MC_SPAN) {
      RuDoviRediro::Sound::StopBgm();
      ScreenHost::PlaySe(AppData::SeContestHost);
      mcText_ = LT(u"さあ、審査員のみなさん<br>もうよろしいですか？");
    }
    for (int32_t j = 0; j < JUDGE_NUM; ++j) {
      if (judgeExtendCounts_[j] <= 0 || judgeExtendCounts_[j] != e) continue;
      ScreenHost::PlaySe(AppData::SeContestPoint);
      // Clearing the count releases the gauge step this judge held back; the UpdateScore call
      // after the loop shows it in the same frame.
      judgeExtendCounts_[j] = 0;
      if (judgeFukidashiCount_ == 0) {
        judgeFukidashiCount_ = EXTEND_FUKIDASHI_SPAN;
        viewJudgeFukidashiList_[j] = true;
        judgeFukidashi_ = FukidashiData::GetRandText(FukidashiData::ID::Contest_Judge);
      }
    }
    UpdateScore(-1);
  }
  if (pointFrame_ >= TOTAL_SPAN + FIXED_SPAN + extendSpan_) isPlayTimeLine_ = true;
}

// Shows a score and lights the gauge to match; a negative argument means the final score. During a
// suspense each judge still waiting holds back one step.
void SubFormContestExecutedSub::UpdateScore(int32_t score) {
  if (score < 0) score = myScore_;
  int32_t waiting = 0;
  if (extendSpan_ >= 1)
    for (int32_t j = 0; j < JUDGE_NUM; ++j) waiting += judgeExtendCounts_[j] > 0 ? 1 : 0;
  jdgPoint_ = score;
  // A success is measured against its own final score, so the gauge ends full; a failure is
  // measured against 100 and stays short. At 30 points, a success ending on 60 is half way, while
  // a failure is at three tenths. A final score below 1 also uses 100, which avoids dividing by
  // zero.
  const int32_t divisor = result_ == RESULT::FAILED ? 100 : (myScore_ < 1 ? 100 : myScore_);
  // std::clamp needs its upper bound no lower than its lower one, so GAUGE_NUM must not be smaller
  // than the number of waiting judges.
  const int32_t step = std::clamp((GAUGE_NUM - waiting) * score / divisor, 0, GAUGE_NUM - waiting);
  if (step != scoreGaugeFrame_) {
    scoreGaugeFrame_ = step;
    ScreenHost::PlaySe(AppData::SeContestPoint);
  }
}

void SubFormContestExecutedSub::OnTimeLineEventId(int32_t eventId) {
  switch (eventId) {
    case E::p2:
      humanFrame_ = 0;
      break;
    case E::perform_e:
      UpdateScore(-1);
      break;
    case E::p5:
    case E::p6:
      RuDoviRediro::Sound::StopBgm();
      if (result_ == RESULT::FAILED) {
        if (Sound()) Sound()->PlayJingle(AppData::JingleContestLose, 0, 20);
        // Both outcomes leave from the same point and meet again at end_1. Passing isPlayTimeLine_
        // keeps the timeline playing or stopped as it was before the jump.
        GotoTimeLineFrame(E::failed, isPlayTimeLine_);
      } else {
        ScreenHost::PlaySe(AppData::SeContestCheer);
        if (Sound()) Sound()->PlayJingle(AppData::JingleContestWin, 0, 20);
        GotoTimeLineFrame(E::success, isPlayTimeLine_);
      }
      break;
    case E::success_e:
    case E::failed_e:
      if (Sound()) Sound()->PlayBgm(AppData::BgmContest, true);
      GotoTimeLineFrame(E::end_1, isPlayTimeLine_);
      break;
    case E::end_2:
      cantFastForward_ = true;
      if (callback_) callback_();
      Pop(false);
      break;
    default:
      break;
  }
  SubFormContestExecuted::OnTimeLineEventId(eventId);
}

// A tap cuts a wait short, but not during the welcome, the introduction,
// the verdict, the thanks or the performance.
bool SubFormContestExecutedSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0 && !IsEvent(E::p1) && !IsEvent(E::p2) && !IsEvent(E::success) && !IsEvent(E::failed) &&
      !IsEvent(E::end_1) && !IsEvent(E::perform))
    isPlayTimeLine_ = true;
  SubFormContestExecuted::OnTouch(keyId);
  return false;
}

// The resident: its aura, then standing, or during the performance the
// hobby's motion.
void SubFormContestExecutedSub::OnDraw19(const ModelDrawData& data) {
  if (!data.g || !citizen_) return;
  Graphics& g = *data.g;
  auto res = LayoutResourceServices::Get();
  auto pack = res ? res->GetPack(layout::PACK::HUMAN) : nullptr;
  if (!pack) return;
  const float x = static_cast<float>(data.x), y = static_cast<float>(data.y);
  // The aura is drawn first so that it lies behind the resident, and its render mode is popped
  // before the figure is drawn.
  if (citizen_->HasAura()) {
    g.PushRenderMode();
    g.SetRenderMode(1, 150, 255);
    RuDoviRediro::SebImage::Draw(*pack, g, x, y, Res::RESHUMAN_SEB::AURA, auraFrame_, Res::RESHUMAN_IMG::AURA, -1,
                                 data.scale, 17, 0);
    g.PopRenderMode();
  }
  // The waiting motion is the fallback: it stays if the hobby or its motion is not found. The
  // hobby's motion runs on humanFrame_ instead, wrapped to its own length.
  int32_t seb = citizenSebId_, frame = frame19_;
  if (IsEvent(E::perform) && contest_ && contest_->data_) {
    if (const HobbyData* hobby = Data::GetInstance().hobbyData().TryAt(contest_->data_->hobbyId_)) {
      if (const MotionData* motion = Data::GetInstance().motionData().TryAt(hobby->motionId_)) {
        seb = motion->GetSebId(citizen_->age_, 0);
        const int32_t count = res->SpriteFrameCount(layout::PACK::HUMAN, seb);
        frame = count > 0 ? humanFrame_ % count : 0;
      }
    }
  }
  // Our motions' layers: the shadow, the body, the arm and the head.
  Array<int32_t> layers(4);
  layers[0] = -1, layers[1] = citizenBodyImgId_, layers[2] = citizenArmImgId_, layers[3] = citizenHeadImgId_;
  const bool tinted = Res::SetHumanTint(g, CitizenData::FigureTint(citizen_->id_, citizen_->age_));
  RuDoviRediro::SebImage::Draw(*pack, g, x, y, seb, frame, layers, data.scale, 17, 0);
  if (tinted) g.ClearTintPlane();
}

// The flying points, last to first: in flight eased out to their place,
// then fading there.
void SubFormContestExecutedSub::OnDrawPoints(Graphics& g, int32_t x, int32_t y) {
  if (!IsEvent(E::perform)) return;
  auto res = LayoutResourceServices::Get();
  auto pack = res ? res->GetPack(layout::PACK::GAME) : nullptr;
  if (!pack) return;
  // Walking backwards draws the earlier launches last, on top of later ones.
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    const Point& p = *it;
    const int32_t f = pointFrame_ - p.delay_;
    if (!p.IsSuccess() || f < 0) continue;
    int32_t px = 0, py = 0, ratio = 0;
    if (f <= p.duration_) {
      px = stage::graph::Graph::Easing(0, p.dstX_, p.duration_, f, 0);
      py = stage::graph::Graph::Easing(0, p.dstY_, p.duration_, f, 70);
      // Opacity rises toward 200 over the first 10 frames of flight. After landing, the branch
      // below takes it from 200 to 0 over 15 frames, and then the point is skipped.
      ratio = stage::graph::Graph::Easing(0, 200, 10, f, 0);
    } else if (f - p.duration_ <= 15) {
      px = p.dstX_, py = p.dstY_;
      ratio = stage::graph::Graph::Easing(200, 0, 15, f - p.duration_, 0);
    } else {
      continue;
    }
    g.PushRenderMode();
    g.SetRenderMode(1, std::clamp(ratio, 0, 255), 255);
    // Turned about the icon's centre (our icons stand centred on their point).
    const float cx = static_cast<float>(x + px + 8), cy = static_cast<float>(y + py + 8);
    const stage::ui::Matrix saved = g.GetWorldMatrix();
    stage::ui::Matrix turned = saved;
    turned.PreRotate(static_cast<float>(p.rotation_), cx, cy);
    g.SetMatrix(&turned);
    RuDoviRediro::SebImage::Draw(*pack, g, cx, cy, Res::RESGAME_SEB::ICON_PARAM, p.frame_, -1, -1, 1.0f, 17, 0);
    // Each point turns the matrix from the saved one, so it must be put back here or the rotations
    // would add up from point to point.
    g.SetMatrix(&saved);
    g.PopRenderMode();
  }
}

}  // namespace ardel::game
