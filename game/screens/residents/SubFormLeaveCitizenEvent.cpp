// The departure event: the leavers built with their balloons and schools,
// the scene clock stepped by holding, fast-forward and skipping, the line
// under the stage, the sparkle, and the leavers drawn on the stage.
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"

#include <algorithm>
#include <utility>

#include "framework/base/NumberText.h"
#include "framework/base/graph/Graph.h"
#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/people/Resident.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Both soft keys start without a caption; the derived Update shows the back caption once the scene
// is over.
SubFormLeaveCitizenEvent::SubFormLeaveCitizenEvent()
    : LayoutScreen(layout::kSubFormLeaveCitizenEvent, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormLeaveCitizenEvent;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TEXT, &Self::text_},
      {VIEW_EFFECT, &Self::viewEffect_},
      {EFFECT_FRAME, &Self::effectFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormLeaveCitizenEventSub::SubFormLeaveCitizenEventSub(std::vector<std::shared_ptr<Citizen>> citizenList,
                                                         const SchoolData* schoolData)
    : citizenList_(std::move(citizenList)) {
  // Done before the delays are given out, so a null leaves no gap in the procession and later code
  // can use citizen_ unchecked.
  citizenList_.erase(std::remove(citizenList_.begin(), citizenList_.end(), nullptr), citizenList_.end());
  const auto& schools = Data::GetInstance().schoolData();
  for (size_t i = 0; i < citizenList_.size(); ++i) {
    const auto& c = citizenList_[i];
    Player p;
    p.citizen_ = c;
    // Leavers start 50 frames apart but stay for 105, so up to three share the stage: at frame 102
    // the first is leaving, the second is in the middle and the third is entering.
    p.delay_ = static_cast<int32_t>(i) * GUEST_INTERVAL;
    const bool child = c->IsAge(CitizenData::AGE::CHILD);
    using ID = FukidashiData::ID;
    const int32_t set = child ? ID::Leave_Child : (Resident::IsHappinessMax(*c) ? ID::Leave_Happy : ID::Leave_Adult);
    // A balloon set missing from the tables leaves the leaver without a
    // balloon; the scene still plays.
    if (Data::GetInstance().fukidashiData().Find(set) != nullptr) {
      p.fukidashiText_ = FukidashiData::GetRandText(set);
    } else {
      stage::util::Log::HostLog(String(u"LeaveCitizenEvent: no balloon set ") + FormatInt(set) +
                                String(u" for the leaving resident ") + c->id_);
    }
    if (child) {
      const SchoolData* school = schoolData;
      if (!school) {
        const int32_t average = Resident::GetParamAvarage(*c);
        // Searches from the end for the first school whose required average is met, which relies
        // on the table rising. With requirements 0, 40 and 70, an average of 55 gives the school
        // at 40. If none fits, the name stays empty.
        for (int32_t k = schools.Length() - 1; k >= 0 && !school; --k) {
          const SchoolData* s = schools.TryAt(k);
          if (s && s->paramAverage_ <= average) school = s;
        }
      }
      if (school) p.schoolName_ = school->name_, p.hasSchool_ = true;
    }
    playerList_.push_back(std::move(p));
  }
  // Index 2 is a position in the element table, not a uid, so reordering that layout changes the
  // stage width used here.
  boxWidth_ = layout::kSubFormLeaveCitizenEvent.elements[2].width;
  // Equals the last leaver's delay plus GUEST_SPAN: for three leavers 3 * 50 + 55 = 205 = 100 +
  // 105, the frame at which the stage is empty.
  fixedFrame_ = static_cast<int32_t>(playerList_.size()) * GUEST_INTERVAL + FUKIDASHI_START;
  text_ = u" ";
  balloon_.SetTextColor(RuDoviRediro::MyBalloon::COLOR_BLUE);
}

// Sets the line and the sparkle for the current frame, then advances the clock. Update may call it
// several times in a row, so only the last line set is seen.
void SubFormLeaveCitizenEventSub::Step() {
  text_ = u" ";
  const Player* active = nullptr;
  for (const auto& p : playerList_)
    if (p.IsActive(frameCount_)) {
      // The active windows adjoin (30 to 79, then 80 to 129), so at most one leaver matches and
      // the line passes straight to the next name.
      active = &p;
      break;
    }
  if (active) {
    const Citizen& c = *active->citizen_;
    const String name = Resident::GetName(c);
    const bool grown = c.IsAge(CitizenData::AGE::AGED) || c.IsAge(CitizenData::AGE::ADULT);
    text_ = grown ? LT(u"<0>が町を去りました", name)
                  : LT(u"<0>が町を去り<br><1>に入学しました", name + u"\t" + active->schoolName_);
  } else {
    const bool allDone = std::all_of(playerList_.begin(), playerList_.end(),
                                     [this](const Player& p) { return frameCount_ - p.delay_ > GUEST_SPAN; });
    // all_of is true for an empty list, hence the extra test. For a single leaver the line is
    // blank from frame 80 and the count appears from 106.
    if (allDone && !playerList_.empty()) {
      const bool children = std::all_of(playerList_.begin(), playerList_.end(),
                                        [](const Player& p) { return p.citizen_->IsAge(CitizenData::AGE::CHILD); });
      const String n = FormatInt(static_cast<int32_t>(playerList_.size()));
      text_ = children ? LT(u"<0>人の子供たちが巣立っていきました", n) : LT(u"<0>人が町を去りました", n);
    }
  }
  // Zero means no sparkle; a value n of 1 or more shows sprite frame n - 1. The drawing hook
  // starts it at 1, and the last sprite frame sets it back to zero.
  if (kirarinCount_ >= 1) {
    viewEffect_ = true;
    effectFrame_ = kirarinCount_ - 1;
    ++kirarinCount_;
    const int32_t frames =
        LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_0);
    if (effectFrame_ >= frames - 1) kirarinCount_ = 0;
  } else {
    viewEffect_ = false;
  }
  ++frameCount_;
}

bool SubFormLeaveCitizenEventSub::Update() {
  ++updates_;
  // The flag is cleared as it is read, so one press of the back key acts once.
  if (std::exchange(backKey_, false)) OnTouch(KeyID::BACK);
  // The clock waits while the opening effect runs.
  if (!IsOpenEffect()) {
    int32_t steps = 1;
    if (isTouch_) {
      ++touchCount_;
      // Holding speeds up gradually: 2 steps at first, 3 from the 8th held update, and the limit
      // of 15 from the 104th. Letting go starts the count again.
      steps = std::min(touchCount_ / 8 + 2, 15);
    } else {
      touchCount_ = 0;
      steps = isFastForward_ ? 4 : 1;
    }
    for (int32_t s = 0; s < steps; ++s) Step();
  }
  // Once set it stays set. An empty list is finished at once.
  isFixed_ = isFixed_ || playerList_.empty() || frameCount_ >= fixedFrame_;
  SetSoftLabel(SOFT::NONE, isFixed_ ? SOFT::MODORU : SOFT::NONE, false);
  if (updates_ == 1) {
    auto sound = GameSoundServices::Get();
    sound->StopJingle();
    sound->PlayBgm(AppData::BgmCitizenRetire, true);
  }
  // A finger still down when the scene ends closes it as well, without a new tap.
  if (isFixed_ && isTouch_) Close();
  SubFormLeaveCitizenEvent::Update();
  return true;
}

// Reached from Update and from several keys, so the guard keeps the sound and the Pop from
// happening twice.
void SubFormLeaveCitizenEventSub::Close() {
  if (IsFinished() || finishFrame_ >= 0 || bEnd_) return;
  ScreenHost::PlaySe(AppData::SeCloseSubForm);
  Pop(false);
}

bool SubFormLeaveCitizenEventSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0) {
    if (isFixed_) return Close(), true;
    SubFormEx::OnTouch(keyId);
    return false;
  }
  if (keyId == KeyID::SELECT || keyId == KeyID::BACK) {
    if (isFixed_) return Close(), true;
    // The first press only turns on fast forward; later presses skip.
    if (!isFastForward_) {
      isFastForward_ = true;
      return false;
    }
    // Finds the leaver whose line comes next. At frame 100, (100 - 30) / 50 + 1 = 2, so the clock
    // jumps to 130, where the third leaver's line begins. Before frame 30 the division gives 0,
    // and the jump goes to the second leaver at 80.
    const int32_t k = (frameCount_ - GUEST_ACTIVE_START) / GUEST_INTERVAL + 1;
    if (k < static_cast<int32_t>(playerList_.size())) {
      frameCount_ = k * GUEST_INTERVAL + GUEST_ACTIVE_START;
    } else {
      Close();
      return true;
    }
    return false;
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

// Only notes the press, and only when this form is on top; Update acts on it. Returning true in
// either case marks the key as handled.
bool SubFormLeaveCitizenEventSub::ProcessBackKey() {
  if (IsTopForm()) backKey_ = true;
  return true;
}

// Keeps isTouch_ in step with the finger for Update, then passes the event on so that normal key
// handling still runs.
bool SubFormLeaveCitizenEventSub::OnTouchEvent(stage::surface::TouchEvent& e) {
  RuDoviRediro::LibPreview::UpdateTouchState(e, static_cast<int32_t>(KeyID::_0),
                                             [this](bool down) { isTouch_ = down; });
  return SubFormLeaveCitizenEvent::OnTouchEvent(e);
}

// Hands the music back to the game after the tune that Update started.
void SubFormLeaveCitizenEventSub::OnFinish() {
  GameSoundServices::Get()->UpdateGameBgm();
  SubFormLeaveCitizenEvent::OnFinish();
}

void SubFormLeaveCitizenEventSub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != HOOK_CHARAS) return;
  const int32_t half = boxWidth_ / 2;
  for (const Player& p : playerList_) {
    const int32_t f = frameCount_ - p.delay_;
    if (f < 0 || f >= GUEST_SPAN) continue;
    const Citizen& c = *p.citizen_;
    // A resident without kind data is not drawn and has no balloon, but the line under the stage
    // still names it.
    if (!c.data_) continue;
    int32_t pos = half, motion = 0, dir = 0, age = c.age_;
    const bool child = c.IsAge(CitizenData::AGE::CHILD);
    if (f < APPEAR_SPAN) {
      // Walks from 30 left of the stage to its centre; the exit below mirrors this, ending 30 past
      // the right edge.
      pos = stage::graph::Graph::Easing(-30, half, APPEAR_SPAN, f, 10);
    } else if (f < APPEAR_SPAN + STAY_SPAN) {
      motion = 2;
      // The max starts an idle sparkle but leaves a running one where it is.
      if (child && f == FUKIDASHI_START + 1) kirarinCount_ = std::max(kirarinCount_, 1);
      // The child turns from frame 58 to 73, 16 frames or four full rounds of CharaDirs, and is
      // drawn as an adult from 66, halfway through.
      if (child && f >= APPEAR_SPAN + GROW_START_FRAME && f < APPEAR_SPAN + STAY_SPAN - 1)
        dir = CharaDirs[(f - APPEAR_SPAN - GROW_START_FRAME) % 4];
    } else {
      pos = stage::graph::Graph::Easing(half, boxWidth_ + 30, DISAPPEAR_SPAN, f - APPEAR_SPAN - STAY_SPAN, -10);
    }
    if (child && f >= APPEAR_SPAN + 16) age = CitizenData::AGE::ADULT;
    const MotionData& m = MotionData::GetData(motion);
    // At least 1, since the frame is taken modulo this number.
    const int32_t frames = std::max(1, MotionData::GetMaxFrame(motion, CitizenData::AGE::ADULT));
    // e.x is the middle of the stage, so e.x - half is its left edge, from which pos counts.
    const int32_t x = e.x - half + pos, y = e.y;
    HumanDraw::Draw(g, c.data_->id_, dir, m, age, f % frames, nullptr, false, x, y, nullptr,
                    CitizenData::FigureTint(c.id_, age));
    g.PushFont(8);
    nameShown_ = Resident::GetName(c);
    // White letters in a black outline.
    g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
    g.DrawStringBold(nameShown_, static_cast<float>(x), static_cast<float>(y + 10), static_cast<int32_t>(0xFF000000u),
                     34);
    g.PopFont();
    if (f >= FUKIDASHI_START) {
      if (f == FUKIDASHI_START) ScreenHost::PlaySe(AppData::SeKiran);
      balloon_.FontSize = 9;
      // One balloon serves all the leavers, so its text is set before each draw. Their balloons do
      // not overlap: the first runs from 55 to 104, the next starts at 105.
      balloon_.SetText(p.fukidashiText_);
      balloon_.Update();
      balloon_.Draw(g, static_cast<float>(x), static_cast<float>(y - 30), 66);
    }
  }
}

}  // namespace ardel::game
