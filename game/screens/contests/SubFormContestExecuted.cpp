// The contest performance's fields class: its fields bound to the
// layout, the performer's frame counter, the curtain across the view, the
// drawing hooks of the performer and the points, the parameter gauges and
// the large trophy's bob.
#include "game/screens/contests/SubFormContestExecuted.h"

#include <algorithm>
#include <cmath>

#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

namespace {
constexpr int32_t kCurtainHeight = 640;
constexpr int32_t kGaugeWidth = 42, kGaugeHeight = 9;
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
    if (++frame19_ >= count) frame19_ = 0, ++loopNum19_;
  }
  return LayoutScreen::Update();
}

void SubFormContestExecuted::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != TROPHY_L) return;
  constexpr double kPi = 3.14159265358979323846;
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
      const int32_t y = topY_ + 2 + (view->GetGameHeight() - kCurtainHeight) / 2;
      e.x = leftX_, e.y = y, e.drawn.width = w, e.drawn.height = kCurtainHeight;
      g.DrawScaledImage(picture, static_cast<float>(leftX_), static_cast<float>(y), static_cast<float>(w),
                        static_cast<float>(kCurtainHeight), 0, 0, static_cast<float>(picture->GetWidth()),
                        static_cast<float>(picture->GetHeight()));
      return;
    }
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

}  // namespace ardel::game
