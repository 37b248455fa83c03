// The resident item use: its fields bound, the icon drop and the sparkles,
// the figures before and after, the items applied at `p2` (one resident)
// or the gains floating up slot by slot (every resident), the short balloon
// at `settled`, and the closing by a tap or the select key once the end is
// reached (four steps a frame while held).
#include "game/screens/items/SubFormUseItemCitizen.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "framework/base/graph/Graph.h"
#include "game/data/CitizenTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"

namespace ardel::game {

using CIT_CAT = ItemData::CATEGORY;

namespace {
// Products of item value and item count are formed in 64 bits and held to the int32 range here, so
// 300,000,000 times 10 becomes 2,147,483,647 instead of wrapping to a negative gain.
int32_t CitizenClamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The parameter icon's frame of a parameter item (one resident's or every
// resident's), -1 for any other category.
int32_t UseParamIconFrame(int32_t category) {
  // Subtracting the first category gives the frame, so each run of four categories has to stay
  // consecutive and in the same order as the icon's frames: CITIZEN_PARAM_3 gives 2.
  if (category >= CIT_CAT::CITIZEN_PARAM_1 && category <= CIT_CAT::CITIZEN_PARAM_4)
    return category - CIT_CAT::CITIZEN_PARAM_1;
  if (category >= CIT_CAT::ALL_CITIZEN_PARAM_1 && category <= CIT_CAT::ALL_CITIZEN_PARAM_4)
    return category - CIT_CAT::ALL_CITIZEN_PARAM_1;
  return -1;
}

// The slots nearest the middle first, the left one first on a tie.
constexpr int32_t kUseSlotOrder[SubFormUseItemCitizen::CITIZEN_MAX_NUM] = {4, 3, 5, 2, 6, 1, 7, 0, 8};
}  // namespace

// The lists get their full length before any drawing because the layout's rows index them
// directly, slots 0 to 8 and friend cells 0 to 3, whether or not a resident or friend fills them.
SubFormUseItemCitizen::SubFormUseItemCitizen() : UseItemScene(layout::kSubFormUseItemCitizen, DROP_UID, SPARKLES_UID) {
  citizenSebIdList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  citizenBodyImgIdList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  citizenArmImgIdList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  citizenHeadImgIdList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  citizenTintList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  viewCitizenList_ = Array<bool>(CITIZEN_MAX_NUM);
  viewCitizenParamList_ = Array<bool>(CITIZEN_MAX_NUM);
  paramValuePosList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  paramIconPosList_ = Array<int32_t>(CITIZEN_MAX_NUM);
  friendHeadImgids_ = Array<int32_t>(FRIEND_CELLS);
  friendTintList_ = Array<int32_t>(FRIEND_CELLS);
  heartGaugeList_ = Array<int32_t>(FRIEND_CELLS);
  viewFriendList_ = Array<bool>(FRIEND_CELLS);
  using Self = SubFormUseItemCitizen;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME, &Self::citizenName_},
      {VALUE_NAME, &Self::valueName_},
      {VALUE_TEXT, &Self::valueText_},
      {FUKIDASHI, &Self::fukidashi_},
      {HAS_FUKIDASHI, &Self::hasFukidashi_},
      {SEB_LIST, &Self::citizenSebIdList_},
      {BODY_LIST, &Self::citizenBodyImgIdList_},
      {ARM_LIST, &Self::citizenArmImgIdList_},
      {HEAD_LIST, &Self::citizenHeadImgIdList_},
      {TINT_LIST, &Self::citizenTintList_},
      {CITIZEN_FRAME, &Self::citizenFrame_},
      {ITEM_ICON, &Self::itemIcon_},
      {IS_INDIVIDUAL, &Self::isIndividual_},
      {VIEW_NORMAL_PARAM, &Self::viewNormalParam_},
      {VIEW_FRIENDSHIP_PARAM, &Self::viewFriendshipParam_},
      {IS_PARAMETER, &Self::isParameter_},
      {PARAM_ICON_FRAME, &Self::paramIconFrame_},
      {FRIEND_HEAD_LIST, &Self::friendHeadImgids_},
      {FRIEND_TINT_LIST, &Self::friendTintList_},
      {HEART_GAUGE_LIST, &Self::heartGaugeList_},
      {VIEW_FRIEND_LIST, &Self::viewFriendList_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {VIEW_CITIZEN_PARAM_LIST, &Self::viewCitizenParamList_},
      {PLUS_VALUE, &Self::plusValue_},
      {VIEW_FUKIDASHI, &Self::viewFukidashi_},
      {VIEW_CONDITION_FUKIDASHI, &Self::viewConditionFukidashi_},
      {VIEW_FIRED_FUKIDASHI, &Self::viewFiredFukidashi_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Slot i's gain and icon stand at their current heights in the cell.
void SubFormUseItemCitizen::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // The ranges 120 to 128 and 140 to 148 match the uids the layout builds for a slot's icon and
  // gain, so uid minus the base is the slot index. Changing CITIZEN_MAX_NUM or either base must
  // keep the two ranges apart.
  const int32_t uid = e.def->uid;
  if (uid >= SLOT_ICON_UID && uid < SLOT_ICON_UID + CITIZEN_MAX_NUM)
    e.y += paramIconPosList_[uid - SLOT_ICON_UID];
  else if (uid >= SLOT_GAIN_UID && uid < SLOT_GAIN_UID + CITIZEN_MAX_NUM)
    e.y += paramValuePosList_[uid - SLOT_GAIN_UID];
}

// ---- The rules ----

void SubFormUseItemCitizenSub::FillSlot(int32_t slot, const Citizen& c) {
  // Fills only the looks of a slot. In the one-resident mode slot 0 stands for the resident, since
  // the layout's single figure reads index 0 of the same lists as the row.
  citizenSebIdList_[slot] = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c.age_);
  // Without resident data the part is -1, the same value a friend's head has when no picture is
  // found.
  const auto part = [&](int32_t p) { return c.data_ ? c.data_->GetImgId(p, c.age_) : -1; };
  citizenBodyImgIdList_[slot] = part(CitizenData::IMG_ID_PARTS::BODY);
  citizenArmImgIdList_[slot] = part(CitizenData::IMG_ID_PARTS::ARM);
  citizenHeadImgIdList_[slot] = part(CitizenData::IMG_ID_PARTS::HEAD);
  citizenTintList_[slot] = CitizenData::FigureTint(c.id_, c.age_);
}

// Shared by both constructors, and it needs item_ and itemNum_ already set. With no item data the
// fields keep their defaults, and a category without a parameter icon leaves the frame at 0.
void SubFormUseItemCitizenSub::InitLists() {
  if (item_ && item_->data_) {
    itemIcon_ = item_->data_->icon_;
    addValue_ = CitizenClamp32(static_cast<int64_t>(item_->data_->value_) * itemNum_);
    fukidashi_ = item_->data_->useItemFukidashi_;
    hasFukidashi_ = !fukidashi_.IsNullOrEmpty();
    const int32_t frame = UseParamIconFrame(item_->data_->category_);
    if (frame >= 0) paramIconFrame_ = frame;
  }
}

// Builds the whole "before" state. The order matters: the friends are gathered first, the table of
// figures is sized from them, and only then does InitUseItemCitizen(false) write into that table.
SubFormUseItemCitizenSub::SubFormUseItemCitizenSub(std::shared_ptr<Item> item, std::shared_ptr<Citizen> citizen,
                                                   int32_t itemNum, const std::vector<CitizenFriend*>* friendList,
                                                   callback cb)
    : item_(std::move(item)), itemNum_(std::max(itemNum, 1)), citizen_(std::move(citizen)), callback_(std::move(cb)) {
  isIndividual_ = true;
  if (citizen_) {
    citizenName_ = Resident::GetName(*citizen_);
    FillSlot(0, *citizen_);
  }
  viewNormalParam_ = true;
  viewFriendshipParam_ = false;
  if (friendList) {
    hasFriendList_ = true;
    // A list that is given, even an empty one, switches the lower part from the value bar to the
    // friends' cells.
    std::swap(viewNormalParam_, viewFriendshipParam_);
    // The entries as the resident keeps them, so they outlive the list given.
    for (CitizenFriend* f : *friendList) {
      // Matching by address against the resident's own entries turns the raw pointers into shared
      // ownership. A pointer the resident doesn't hold is dropped.
      if (!f || !citizen_) continue;
      for (const auto& own : citizen_->friendList_)
        if (own.get() == f) friendList_.push_back(own);
    }
    const auto n = static_cast<int32_t>(friendList_.size());
    // Never shorter than FRIEND_CELLS, because the layout always reads four cells. With two
    // friends the length is 4, with six it is 6.
    friendHeadImgids_ = Array<int32_t>(std::max(n, static_cast<int32_t>(FRIEND_CELLS)));
    friendTintList_ = Array<int32_t>(std::max(n, static_cast<int32_t>(FRIEND_CELLS)));
    heartGaugeList_ = Array<int32_t>(std::max(n, static_cast<int32_t>(FRIEND_CELLS)));
    viewFriendList_ = Array<bool>(std::max(n, static_cast<int32_t>(FRIEND_CELLS)));
    for (int32_t i = 0; i < n; ++i) {
      viewFriendList_[i] = true;
      // A friend who isn't among the map's residents, or has no data, keeps -1 as head but still
      // shows a gauge.
      friendHeadImgids_[i] = -1;
      for (const auto& other : Map::GetAllCitizenList()) {
        if (other && other->id_ == friendList_[static_cast<size_t>(i)]->citizenId_ && other->data_) {
          friendHeadImgids_[i] = other->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, other->age_);
          friendTintList_[i] = CitizenData::FigureTint(other->id_, other->age_);
        }
      }
    }
  }
  InitLists();
  // One row per friend, and at least one, since a parameter or the savings use row 0 and the
  // friend list is then empty. Column 0 holds the figure before the use, column 1 the figure after
  // it.
  const auto rows = std::max<size_t>(friendList_.size(), 1);
  values_ = Array<Array<int32_t>>(static_cast<int32_t>(rows));
  for (size_t r = 0; r < rows; ++r) values_[static_cast<int32_t>(r)] = Array<int32_t>(2);
  if (item_ && item_->data_) isParameter_ = UseParamIconFrame(item_->data_->category_) >= 0;
  InitUseItemCitizen(false);
}

// Prepares only the row and the common gain. The table of figures isn't built here, and
// InitUseItemCitizen returns at once in this mode.
SubFormUseItemCitizenSub::SubFormUseItemCitizenSub(std::shared_ptr<Item> item,
                                                   const std::vector<std::shared_ptr<Citizen>>& citizens,
                                                   int32_t itemNum, callback cb)
    : item_(std::move(item)), itemNum_(std::max(itemNum, 1)), callback_(std::move(cb)) {
  isIndividual_ = false;
  citizenName_ = LT(u"住民<0>人", static_cast<int64_t>(citizens.size()));
  // A random nine (all of them when fewer), from the middle outwards.
  std::vector<std::shared_ptr<Citizen>> kept;
  for (const auto& c : citizens)
    if (c) kept.push_back(c);
  // A shuffle from the back: each place swaps with a random one at or before it, which relies on
  // Random(i) giving 0 to i - 1. It runs over all the kept residents, so the first nine are a fair
  // pick.
  for (size_t i = kept.size(); i > 1; --i)
    std::swap(kept[i - 1], kept[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(i)))]);
  citizens_.assign(CITIZEN_MAX_NUM, nullptr);
  for (size_t k = 0; k < kept.size() && k < static_cast<size_t>(CITIZEN_MAX_NUM); ++k) {
    // With three residents the slots filled are 4, 3 and 5. The others stay null in citizens_ and
    // hidden.
    const int32_t slot = kUseSlotOrder[k];
    citizens_[static_cast<size_t>(slot)] = kept[k];
    viewCitizenList_[slot] = true;
    FillSlot(slot, *kept[k]);
  }
  InitLists();
  plusValue_ = addValue_;
}

// Reads the live figures into the column for before or after, so the call with true has to come
// after the item has acted.
void SubFormUseItemCitizenSub::InitUseItemCitizen(bool isAfter) {
  if (!isIndividual_ || !citizen_ || !item_ || !item_->data_) return;
  bonusValue_ = 0;
  viewFukidashi_ = viewConditionFukidashi_ = viewFiredFukidashi_ = false;
  valueName_ = String(u" ");
  const int32_t column = isAfter ? 1 : 0;
  const int32_t cat = item_->data_->category_;
  if (cat >= CIT_CAT::CITIZEN_PARAM_1 && cat <= CIT_CAT::CITIZEN_PARAM_4) {
    const int32_t p = cat - CIT_CAT::CITIZEN_PARAM_1;
    // The resident may have no parameter list or a shorter one. The name then stays blank and the
    // table isn't written.
    const auto& param = citizen_->param_.IsNull() || p >= citizen_->param_.Length() ? nullptr : citizen_->param_[p];
    if (param) {
      if (param->data_) valueName_ = param->data_->name_;
      values_[0][column] = param->value_;
    }
    // The personality's extra gain for this parameter is also multiplied by the number of items: 2
    // extra with 3 items gives 6.
    const auto& personality = citizen_->citizenPersonalityData_;
    if (personality && !personality->addParamList_.IsNull() && p < personality->addParamList_.Length())
      bonusValue_ = CitizenClamp32(static_cast<int64_t>(personality->addParamList_[p]) * itemNum_);
  } else if (cat == CIT_CAT::CITIZEN_FRIENDSHIP) {
    for (size_t i = 0; i < friendList_.size(); ++i)
      values_[static_cast<int32_t>(i)][column] = friendList_[i]->friendship_;
  } else if (cat == CIT_CAT::CITIZEN_MONEY) {
    valueName_ = LT(u"貯金");
    values_[0][column] = citizen_->money_;
  }
  // Once a count-up has started, the shown figure is left as it was, and Update brings in the
  // steps. Otherwise the new figures are shown at once.
  if (isAfter && StartCountUp()) return;
  if (!hasFriendList_) {
    UpdateValueText(values_[0][column]);
  } else {
    for (size_t i = 0; i < friendList_.size(); ++i)
      heartGaugeList_[static_cast<int32_t>(i)] = values_[static_cast<int32_t>(i)][column];
  }
}

// Only parameters and savings have a figure. For any other category the text stays a single space.
void SubFormUseItemCitizenSub::UpdateValueText(int32_t value) {
  if (!item_ || !item_->data_) return;
  addValue_ = CitizenClamp32(static_cast<int64_t>(item_->data_->value_) * itemNum_);
  valueText_ = String(u" ");
  const int32_t cat = item_->data_->category_;
  if (cat >= CIT_CAT::CITIZEN_PARAM_1 && cat <= CIT_CAT::CITIZEN_PARAM_4)
    valueText_ = String::FromUtf8(std::to_string(value));
  else if (cat == CIT_CAT::CITIZEN_MONEY)
    valueText_ = YEN(value);
}

void SubFormUseItemCitizenSub::Apply() {
  // Guards against a second run, which would use the items and call the opener again.
  if (applied_) return;
  applied_ = true;
  if (isIndividual_) {
    if (item_ && citizen_) {
      auto target = Requests::ItemTarget(*citizen_);
      item_->Use(*target, itemNum_);
    }
    // Comes after Use so that column 1 holds the changed figures.
    InitUseItemCitizen(true);
  } else {
    // Any value above 0 starts StepPlus. The item isn't used here in this mode.
    plusFrame_ = 1;
  }
  ScreenHost::PlaySe(AppData::SeKiran);
  // A copy runs: the opener's refresh may drop this screen's callback.
  if (const callback run = callback_) run();
}

void SubFormUseItemCitizenSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == p2) Apply();
  // One balloon is chosen by category. The use at p2 clears all three flags, so they have to be
  // set after it.
  if (eventId == settled && item_ && item_->data_) {
    const int32_t cat = item_->data_->category_;
    if (cat == CIT_CAT::CITIZEN_FIRED)
      viewFiredFukidashi_ = true;
    else if (cat == CIT_CAT::CITIZEN_CURE)
      viewConditionFukidashi_ = true;
    else
      viewFukidashi_ = true;
  }
  if (eventId == end) isFixed_ = true;
  SubFormUseItemCitizen::OnTimeLineEventId(eventId);
}

// Runs once per step after Apply. Slot j starts when plusFrame_ reaches 20 + 2 * j, so slot 0
// starts at 20 and slot 8 at 36.
void SubFormUseItemCitizenSub::StepPlus() {
  if (plusFrame_ <= 0) return;
  ++plusFrame_;
  for (int32_t j = 0; j < CITIZEN_MAX_NUM; ++j) {
    const int32_t f = plusFrame_ - 20 - 2 * j;
    if (f < 0) continue;
    // Empty slots stay hidden, as the gain takes over the slot's own visibility.
    viewCitizenParamList_[j] = viewCitizenList_[j];
    // From 100 up, the gains in odd slots sit 8 higher, which keeps wide numbers in the 22-wide
    // cells from running into their neighbours.
    const int32_t lift = plusValue_ > 99 && j % 2 == 1 ? 8 : 0;
    paramValuePosList_[j] = stage::graph::Graph::Easing(26, 16, 14, f, -50) - lift;
    paramIconPosList_[j] = stage::graph::Graph::Easing(5, 2, 10, f, -50) - lift;
  }
}

bool SubFormUseItemCitizenSub::Update() {
  auto res = LayoutResourceServices::Get();
  // At least 1, because the count is the divisor of the frame step below.
  const int32_t frames =
      res ? std::max(res->SpriteFrameCount(layout::PACK::HUMAN, Res::RESHUMAN_SEB::MT_WAIT_FRONT), 1) : 1;
  // Everything in the loop advances together, so a sped-up closing moves the figures, the gains
  // and the timeline by the same number of steps.
  const int32_t steps = SettleSteps();
  for (int32_t i = 0; i < steps; ++i) {
    citizenFrame_ = (citizenFrame_ + 1) % frames;
    StepPlus();
    if (const auto* now = StepCountUp()) {
      if (hasFriendList_) {
        // Bounded by both sizes: an empty friend list still has one row of figures, which has no
        // gauge to go to.
        for (size_t k = 0; k < now->size() && k < friendList_.size(); ++k)
          heartGaugeList_[static_cast<int32_t>(k)] = (*now)[k];
      } else {
        UpdateValueText((*now)[0]);
      }
    }
    SubFormUseItemCitizen::Update();
  }
  return true;
}

void SubFormUseItemCitizenSub::OnDrawPlusValue(Graphics& g, int32_t x, int32_t y) {
  if (!variator_) return;
  // Without a personality bonus a single difference is drawn. With one, the item's gain and the
  // bonus are drawn separately, the bonus 12 higher.
  if (bonusValue_ < 1) {
    variator_->DrawPlus(g, x, y, 0, -1, 0);
    return;
  }
  const bool drawn = variator_->DrawPlus(g, x, y, 0, 13, addValue_);
  variator_->DrawPlus(g, x, y - 12, 0, 14, bonusValue_);
  // The caption follows the gain's own result, so it appears only when DrawPlus reports that the
  // gain was drawn.
  if (drawn) {
    g.PushFont(10);
    g.SetColor(static_cast<int32_t>(0xFFFFFF00u));
    g.DrawStringBold(String(u"Bonus"), static_cast<float>(x + 3), static_cast<float>(y - 25),
                     static_cast<int32_t>(0xFF000000u), 20);
    g.PopFont();
  }
}

}  // namespace ardel::game
