// The reward notice: its fields class (the fields bound to the layout)
// and its rules: the credit in the constructors, the jingle after the first
// update and the close keys; and the maker the game state opens it by.
#include "game/screens/rewards/SubFormGet.h"

#include <algorithm>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/io/runtime/Log.h"
#include "game/data/EventTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/screens/rewards/ResidentNotice.h"
#include "game/screens/rewards/SubFormGetChipModel.h"
#include "game/screens/rewards/SubFormGetDividend.h"
#include "game/screens/rewards/SubFormGetRentMoney.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

// Pays out a reward and shows it in one step: constructing a SubFormGetSub with an item or a
// property credits the game state at once, so a notice must be made exactly once per reward. The
// constructors also pick the timeline frame that suits the kind, and Update afterwards only plays
// the jingle and watches for closing. Requests built by PropertyRewardScreen reach the
// constructors through MakeGet, which rejects bad ones before anything is credited.
SubFormGet::SubFormGet() : LayoutScreen(layout::kSubFormGet, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormGet;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VALUE, &Self::value_},
      {PTS_ICON_FRAME, &Self::ptsIconFrame_},
      {ITEM_NAME, &Self::itemName_},
      {ITEM_ICON, &Self::itemIcon_},
      {IS_REWARD, &Self::isReward_},
      {IS_JP, &Self::isJp_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormGetSub::SubFormGetSub(std::shared_ptr<Item> item, int32_t num) : item_(std::move(item)) {
  if (item_ && item_->data_) {
    itemName_ = item_->data_->name_;
    itemIcon_ = item_->data_->icon_;
  }
  // Holds the number as requested, not what the item's count gained after its limits.
  value_ = num;
  if (item_) item_->AddHaveNum(num);
  GotoTimeLineFrame(SubFormGet::item, false);
}

SubFormGetSub::SubFormGetSub(int32_t propertyType, int32_t propertyValue, bool isReward) : propertyType_(propertyType) {
  value_ = propertyValue;
  isReward_ = isReward;
  // The credit comes before the kind is looked at, so it does not depend on a matching layout
  // frame.
  AppData::GetInstance().AddProperty(propertyType, propertyValue);
  using P = AppData::PROPERTY_TYPE;
  if (propertyType == P::MONEY) {
    GotoTimeLineFrame(SubFormGet::money, false);
  } else if (propertyType >= P::PTS1 && propertyType <= P::PTS4) {
    // Icon frames count from 0, so PTS1 gives 0; this needs the points types to stay consecutive.
    ptsIconFrame_ = propertyType - P::PTS1;
    GotoTimeLineFrame(SubFormGet::pts, false);
  }
}

// Leaves value_ as it was, so a caller that wants an amount shown must set it separately.
void SubFormGetSub::InitPoint(int32_t frame) {
  ptsIconFrame_ = frame;
  GotoTimeLineFrame(SubFormGet::pts, false);
}

void SubFormGetSub::ClickEvent() {
  if (!IsOpenEffect()) Pop(false);
}

bool SubFormGetSub::Update() {
  // Stands before the close check, so the jingle starts even if a key closes the notice in the
  // same update.
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleGet, 0, 20);
  auto host = surface::ScreenHostServices::Get();
  const bool close = host->IsKeyPulse(stage::ui::Canvas::KEY_BACK) || IsPushSoftLabel(SOFT::MODORU) ||
                     host->IsKeyPulse(stage::ui::Canvas::KEY_SELECT);
  if (close) {
    // While the window is opening the key is swallowed: nothing closes, and the base update is
    // skipped for this pass.
    if (!IsOpenEffect()) Pop(false);
    return true;
  }
  SubFormGet::Update();
  return true;
}

namespace {

// Saturates instead of wrapping: 3000000000 becomes 2147483647, not a negative amount.
int32_t ClampInt(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// {type, amount[, prize]} for money and points, {-1, item index, count} for items.
ScreenRegistry::FormRef MakeGet(const ScreenRequest& r) {
  const auto& a = r.args;
  // The -1 marks an item and is tested first; with fewer than three numbers it goes on to the
  // property check.
  if (a.size() >= 3 && a[0] == -1) {
    AppData& app = AppData::GetInstance();
    const int64_t index = a[1];
    // The index is compared in 64 bits, before any narrowing, and an empty slot is refused like a
    // bad index.
    if (index < 0 || index >= static_cast<int64_t>(app.itemList_.size()) || !app.itemList_[index]) return nullptr;
    return SubForm::Create<SubFormGetSub>(app.itemList_[index], ClampInt(a[2]));
  }
  if (a.size() < 2) return nullptr;
  // Money or one of the four points currencies; anything else would credit
  // nothing and show nothing.
  using P = AppData::PROPERTY_TYPE;
  if (a[0] < P::MONEY || a[0] > P::PTS4) {
    stage::util::Log::Error(String::FromUtf8("[ERR] SubFormGetSub: no such property type " + std::to_string(a[0])));
    return nullptr;
  }
  // The prize flag is optional: two numbers, or a third of 0, give a plain notice.
  return SubForm::Create<SubFormGetSub>(ClampInt(a[0]), ClampInt(a[1]), a.size() >= 3 && a[2] != 0);
}

}  // namespace

void RegisterRewardScreens() {
  // Must match the name PropertyRewardScreen puts in its requests.
  ScreenRegistry::Register(String(u"SubFormGetSub"), MakeGet);
  RegisterIncomeScreens();
  RegisterChipModelRewardScreen();
  RegisterDividendScreen();
  RegisterResidentNoticeScreens();
}

// Only describes the notice; nothing is credited until a maker builds it from the request.
ScreenRequest PropertyRewardScreen(int32_t propertyType, int64_t amount, bool prize) {
  if (prize) return ScreenRequest{u"SubFormGetSub", {propertyType, amount, 1}, String()};
  return ScreenRequest{u"SubFormGetSub", {propertyType, amount}, String()};
}

}  // namespace ardel::game
