// The confession motion choice's rules: the rows from the confessor's
// personality (greyed once, as the choice opens, where the points held fall
// short), the paid choice, the refusal of a row the player cannot pay for,
// the back key and the confessor's figure performing each row's motion.
#include "game/screens/requests/SubFormProposeMotionList.h"

#include <limits>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"

namespace ardel::game {

namespace {
// Offers the confessor's motions as rows, takes the points for the one picked and hands its id to
// the opener. The constructor fills motions_ and the row arrays together, so one row index means
// the same motion in the list, the selection and the drawing hook. Picking a row tests the points
// again, pays and ends in Answer; the back key ends there too, with -1, and answered_ lets only
// the first of them report. Update advances the frame counter from which the hook takes the
// figure's pose.
Point* MotionCostPoint(int32_t kind) {
  auto& points = AppData::GetInstance().pointList_;
  return kind >= 0 && static_cast<size_t>(kind) < points.size() ? points[static_cast<size_t>(kind)].get() : nullptr;
}
// A price of zero or less can be paid even when the point kind has no entry; above zero, a missing
// entry counts as too few. At a price of 30, holding 30 passes and 29 fails.
bool CanPay(const ProposeMotionData& m) {
  const Point* p = MotionCostPoint(m.costPointId_);
  return m.costPointValue_ <= 0 || (p && p->value_ >= m.costPointValue_);
}
}  // namespace

SubFormProposeMotionList::SubFormProposeMotionList()
    : LayoutScreen(layout::kSubFormProposeMotionList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormProposeMotionList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MOTION_NAMES, &Self::motionNameList_},
      {COST_ICON_FRAMES, &Self::costIconFrameList_},
      {COST_NUMS, &Self::costNumList_},
      {GRAY_OUTS, &Self::isGrayOutList_},
      {RATIO_BONUSES, &Self::ratioBonusList_},
      {IS_LIST_ZERO, &Self::isListZero_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormProposeMotionListSub::SubFormProposeMotionListSub(std::shared_ptr<Citizen> citizen1,
                                                         std::shared_ptr<Citizen> citizen2, Callback callback)
    : callback_(std::move(callback)) {
  citizens_[0] = std::move(citizen1);
  citizens_[1] = std::move(citizen2);
  // Must follow the two assignments, because it reads the personality of citizens_[0].
  UpdateList();
}

// The motions in the personality's order; an id without a record is left
// out, and a personality with fewer than four shows as many rows as it has.
void SubFormProposeMotionListSub::UpdateList() {
  motions_.clear();
  const Citizen* c = citizens_[0].get();
  const CitizenPersonaliryData* personality = c ? c->citizenPersonalityData_.get() : nullptr;
  if (personality && !personality->proposeMotionList_.IsNull()) {
    const auto& table = Data::GetInstance().proposeMotionData();
    // Skipped ids close up the rows: if the second of three ids has no record, row 1 holds the
    // third. The pointers lead into Data's table, so its records must stay in place while the form
    // lives.
    for (int32_t i = 0; i < personality->proposeMotionList_.Length(); ++i)
      if (const ProposeMotionData* m = table.Find(personality->proposeMotionList_[i])) motions_.push_back(m);
  }
  const auto n = static_cast<int32_t>(motions_.size());
  isListZero_ = n == 0;
  motionNameList_ = Array<String>(n);
  costIconFrameList_ = Array<int32_t>(n), costNumList_ = Array<int32_t>(n), ratioBonusList_ = Array<int32_t>(n);
  isGrayOutList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const ProposeMotionData& m = *motions_[static_cast<size_t>(i)];
    motionNameList_[i] = m.name_;
    costIconFrameList_[i] = m.costPointId_;
    costNumList_[i] = m.costPointValue_;
    isGrayOutList_[i] = !CanPay(m);
    ratioBonusList_[i] = m.successRate_;
  }
}

bool SubFormProposeMotionListSub::Init() {
  const bool r = SubFormProposeMotionList::Init();
  // The back key is handled in OnTouch, which has to send -1 through Answer as the form closes.
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormProposeMotionListSub::Update() {
  // Returns to 0 after 2147483646, so the addition never overflows.
  humanFrame_ = humanFrame_ == std::numeric_limits<int32_t>::max() - 1 ? 0 : humanFrame_ + 1;
  SubFormProposeMotionList::Update();
  return true;
}

void SubFormProposeMotionListSub::Answer(int32_t id) {
  if (answered_) return;
  // Set before the callback runs, so a callback that leads back here cannot report a second time.
  answered_ = true;
  if (callback_) callback_(id);
  Pop(false);
}

bool SubFormProposeMotionListSub::OnSelectedScrollList(int32_t id) {
  if (answered_ || id < 0 || id >= static_cast<int32_t>(motions_.size())) return false;
  const ProposeMotionData& m = *motions_[static_cast<size_t>(id)];
  if (!CanPay(m)) {
    // Nothing is taken and answered_ stays false, so another row can still be picked.
    Point::ExecuteUsePointError(this);
    return false;
  }
  ScreenHost::PlaySe(AppData::SePayMoney);
  // Paid before Answer, so the callback already sees the reduced points. The pointer can be null
  // here only for a price of zero or less.
  if (Point* p = MotionCostPoint(m.costPointId_)) p->AddValue(-m.costPointValue_);
  Answer(m.id_);
  return false;
}

bool SubFormProposeMotionListSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU && !answered_) {
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    Answer(-1);
  }
  SubFormProposeMotionList::OnTouch(keyId);
  return false;
}

void SubFormProposeMotionListSub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  const Citizen* c = citizens_[0].get();
  const int32_t row = CurrentRow();
  if (hook != HOOK_MOTION || !c || !c->data_ || row < 0 || row >= static_cast<int32_t>(motions_.size())) return;
  const MotionData& motion = MotionData::GetData(motions_[static_cast<size_t>(row)]->motionDataId_);
  const int32_t n = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::HUMAN, motion.GetSebId(c->age_, 0));
  // A shaded row stands still on frame 0, and so does an animation without frames, which also
  // avoids dividing by zero. The rows share one counter: with 8 frames, a count of 19 shows frame
  // 3.
  const int32_t frame = isGrayOutList_[row] || n <= 0 ? 0 : humanFrame_ % n;
  HumanDraw::Draw(g, c->data_->id_, 0, motion, c->age_, frame, nullptr, false, e.x, e.y, nullptr,
                  CitizenData::FigureTint(c->id_, c->age_));
}

}  // namespace ardel::game
