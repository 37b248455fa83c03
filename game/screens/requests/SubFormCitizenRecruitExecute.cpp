// The result reel's rules: the thirty labels made for the outcome, their
// run down the slot (fast, then slower, then slowest) until every label
// rests, the result shown once (the jingle, the sparkle on a pass, the
// interviewer's second line, the wait of 30 updates), the tap that ends
// the wait, and the one call to the opener when the reel has closed.
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"

#include <algorithm>

#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/SebImage.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormCitizenRecruitExecute::SubFormCitizenRecruitExecute()
    : LayoutScreen(layout::kSubFormCitizenRecruitExecute, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormCitizenRecruitExecute;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BALLOON_TEXT, &Self::balloon_},
  };
  // clang-format on
  BindFields(*this, kFields);
  balloon_ = LT(u"ふーむ");
}

void SubFormCitizenRecruitExecute::OnDrawData(Graphics& g, ElementState& e) {
  if (e.def->uid != 11) return;
  // The dimming covers the whole game view.
  auto view = surface::GameView::GetInstance();
  e.x = -g.GetOriginX(), e.y = -g.GetOriginY();
  e.drawn.width = view->GetGameWidth() + 1, e.drawn.height = view->GetGameHeight();
}

// ---- the rules ----

SubFormCitizenRecruitExecuteSub::SubFormCitizenRecruitExecuteSub(bool isSuccess, Callback callback)
    : isSuccess_(isSuccess), callback_(std::move(callback)) {
  // The reel closes by itself or by its NEXT: the back key only clicks.
  answersTheBackKey_ = true;
  resultList_.reserve(LABELS);
  for (int32_t i = 0; i < LABELS; ++i) {
    const int32_t goal = i == 28 ? 0 : i == 29 ? -10 : i == 27 ? 10 : 25;
    const bool even = i % 2 == 0;
    resultList_.emplace_back(-10 * i, goal, even == isSuccess ? Result::SUCCESS : Result::FAILED);
  }
}

void SubFormCitizenRecruitExecuteSub::MoveLabels(std::vector<Result>& labels, int32_t& count) {
  const int32_t speed = count >= 16 ? 10 : count >= 6 ? 4 : 2;
  for (Result& r : labels) {
    if (r.startY_ == r.goalY_) continue;
    r.startY_ = std::min(r.startY_ + speed, r.goalY_);
    if (r.startY_ == r.goalY_) count = std::max(count - 1, 0);
  }
}

bool SubFormCitizenRecruitExecuteSub::Update() {
  auto sound = GameSoundServices::Get();
  // The reel runs in silence; the town's theme comes back with the result.
  if (UpdateCount() == 1 && sound) {
    sound->StopBgm();
    ScreenHost::PlaySe(AppData::SeRecruitSlotStart);
  }
  MoveLabels(resultList_, count_);
  if (IsOnTimeLineFrame(result)) {
    auto res = LayoutResourceServices::Get();
    const int32_t frames = res ? res->SpriteFrameCount(layout::PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_0) : 0;
    if (effectFrame_ < frames) {
      ++effectFrame_;
    } else {
      viewEffect_ = false;
    }
  } else if (IsOnTimeLineFrame(p1) && count_ == 0 && !shown_) {
    shown_ = true;
    if (sound) {
      sound->UpdateGameBgm();
      sound->PlayJingle(isSuccess_ ? AppData::SeRecruitSlotWin : AppData::SeRecruitSlotLose, 0, 20);
    }
    if (isSuccess_) viewEffect_ = true, effectFrame_ = 0;
    balloon_ = LT(u"こうしよう");
    SubFormEx::GotoTimeLineFrame(result, true);
  }
  SubFormCitizenRecruitExecute::Update();
  return true;
}

bool SubFormCitizenRecruitExecuteSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && IsOnTimeLineFrame(result)) {
    waitFrameCounter_ = -1;
    PlayTimeLine();
  }
  SubFormCitizenRecruitExecute::OnTouch(keyId);
  return false;
}

void SubFormCitizenRecruitExecuteSub::OnFinish() {
  // Called once: the callback is let go before it runs.
  if (auto cb = std::move(callback_)) {
    callback_ = nullptr;
    cb();
  }
  SubFormCitizenRecruitExecute::OnFinish();
}

void SubFormCitizenRecruitExecuteSub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != HOOK_REEL) return;
  const int32_t x = e.x, y = e.y, w = e.drawn.width, h = e.drawn.height;
  const float cx = static_cast<float>(x + w / 2), cy = static_cast<float>(y + h / 2);
  g.PushClip(static_cast<float>(x), static_cast<float>(y + 1), static_cast<float>(w), static_cast<float>(h - 2));
  g.PushFont(10);
  for (const Result& r : resultList_) {
    const bool pass = r.type_ == Result::SUCCESS;
    const bool middle = r.startY_ > -5 && r.startY_ < 5;
    if (!middle) {
      g.PushRenderMode();
      g.SetRenderMode(1, 87, 168);
    }
    g.DrawString(LT(pass ? u"合格" : u"不合格"), cx, cy + static_cast<float>(r.startY_), 34,
                 pass ? Graphics::RED : Graphics::BLUE);
    if (!middle) g.PopRenderMode();
  }
  g.PopFont();
  g.PopClip();
  if (!viewEffect_) return;
  auto res = LayoutResourceServices::Get();
  if (auto pack = res ? res->GetPack(layout::PACK::EFFECT) : nullptr)
    RuDoviRediro::SebImage::Draw(*pack, g, cx - 4, cy + 8, Res::RESEFFECT_SEB::KIRARIN_0, effectFrame_, -1);
}

}  // namespace ardel::game
