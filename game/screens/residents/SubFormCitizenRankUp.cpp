// A resident's rank-up: the figures of the resident whose level was raised,
// the fanfare at the first update, the level-up sound at the new badge,
// and the decide key closing the scene from its last frame.
#include "game/screens/residents/SubFormCitizenRankUp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "framework/base/ScopeExit.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Ties each FIELD id to the member holding its value, so that layout rows naming ids such as
// PREV_RANK show what SubFormCitizenRankUpSub fills in. A new field needs an enum entry, a member
// and a row here.
SubFormCitizenRankUp::SubFormCitizenRankUp() : LayoutScreen(layout::kSubFormCitizenRankUp, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormCitizenRankUp;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAME, &Self::citizenName_},
      {SEB, &Self::citizenSebId_},
      {BODY, &Self::citizenBodyImgId_},
      {TOP, &Self::citizenTop_},
      {ARM, &Self::citizenArmImgId_},
      {HEAD, &Self::citizenHeadImgId_},
      {PREV_RANK, &Self::prevRankFrame_},
      {NEXT_RANK, &Self::nextRankFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormCitizenRankUp::Update() {
  const auto state = GetState();
  // The angle stands still during both fades. The remainder wraps it: from 304 it reaches 358
  // after 27 updates, then 0, and a full turn takes 180.
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT) rotRate31_ = (rotRate31_ + 2) % 360;
  return LayoutScreen::Update();
}

void SubFormCitizenRankUp::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  switch (e.def->uid) {
    case LIGHT:
      e.drawn.rotate = rotRate31_;
      break;
    case NEXT_BADGE:
      // A bob of 2 every 20 draws.
      e.y += static_cast<int32_t>(2.0 * std::sin(frameAmplitude29_ * std::numbers::pi / 10.0));
      // Counts draws, not updates, and restarts at 0 before it could overflow. The cast above cuts
      // towards zero: at the starting 32 the sine is about -0.59, so the offset is -1.
      frameAmplitude29_ = frameAmplitude29_ == std::numeric_limits<int32_t>::max() ? 0 : frameAmplitude29_ + 1;
      break;
    default:
      break;
  }
}

bool SubFormCitizenRankUp::OnDrawOwn(Graphics& g, ElementState& e) {
  if (e.def->uid != PREV_BADGE) return false;
  // The sine gives both the width and the side: at the starting 32 it is about 0.97, nearly full
  // width; at 35 about 0, edge on; at 36 about -0.43, narrow and mirrored.
  const double s = std::sin(frameAmplitude38_ * std::numbers::pi / 7.0);
  frameAmplitude38_ = frameAmplitude38_ == std::numeric_limits<int32_t>::max() ? 0 : frameAmplitude38_ + 1;
  auto pack = LayoutResourceServices::Get()->GetPack(layout::PACK::COM);
  if (!pack) return true;
  g.PushRenderMode(1, e.drawn.alpha, 255 - e.drawn.alpha);
  // Stands after the pack test, so the pop runs only where the push has run.
  ScopeExit pop{[&g] { g.PopRenderMode(); }};
  // Its back half shows it mirrored.
  RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x), static_cast<float>(e.y), Res::RESCOM_SEB::RANK,
                               prevRankFrame_, -1, -1, 1.0f, 17, s < 0 ? 1 : 0,
                               RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER, static_cast<float>(std::abs(s)), 1.0f);
  return true;
}

SubFormCitizenRankUpSub::SubFormCitizenRankUpSub(std::shared_ptr<Citizen> citizen) : citizen_(std::move(citizen)) {
  // Without a resident the members keep the header's defaults. The parameter was emptied by the
  // move, hence citizen_.
  if (!citizen_) return;
  const Citizen& c = *citizen_;
  citizenName_ = Resident::GetName(c);
  const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
  citizenSebId_ = wait ? wait->GetSebId(c.age_) : -1;
  if (c.data_) {
    c.data_->GetFigureImgIds(c.age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    citizenTop_ = CitizenData::FigureTint(c.id_, c.age_);
  }
  // Level 3 shows 2 giving way to 3, level 9 is held at 6 and shows 5 before it, and level 0 shows
  // 0 for both.
  nextRankFrame_ = std::clamp(c.GetLevel(), 0, RANK_FRAME_MAX);
  prevRankFrame_ = std::max(nextRankFrame_ - 1, 0);
}

bool SubFormCitizenRankUpSub::Update() {
  const auto state = GetState();
  // The state tests come first, so fades are not counted and the jingle plays once, on the first
  // update outside them.
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT && ++updates_ == 1)
    GameSoundServices::Get()->PlayJingle(AppData::JingleCitizenRankUp, 0, 20);
  SubFormCitizenRankUp::Update();
  return true;
}

void SubFormCitizenRankUpSub::Draw(Graphics& g) {
  if (!IsTopForm()) return;
  SubFormCitizenRankUp::Draw(g);
}

void SubFormCitizenRankUpSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == TimeLineEventId::p1) ScreenHost::PlaySe(AppData::SeRankUp);
  SubFormCitizenRankUp::OnTimeLineEventId(eventId);
}

// The decide key closes the scene once it rests on its last frame.
bool SubFormCitizenRankUpSub::OnTouch(KeyID keyId) {
  SubFormCitizenRankUp::OnTouch(keyId);
  // The layout raises p2 at frame 39, where the timeline stops; a decide key before that does not
  // reach this Pop.
  if (keyId == KeyID::SELECT && GetTimeLineEventId() == TimeLineEventId::p2) {
    Pop(false);
    return true;
  }
  return false;
}

}  // namespace ardel::game
