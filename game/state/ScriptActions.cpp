// The action rows of event scripts, and the default answers of the screens
// they ask for (a screen not yet made still credits what it credits).
#include <algorithm>
#include <string>

#include "framework/io/runtime/Log.h"
#include "game/data/Data.h"
#include "game/data/Script.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/PopUp.h"
#include "game/state/Records.h"
#include "game/state/Shop.h"
#include "game/state/TownRank.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

using T = Script::Type;

// ---- Default screen answers ----

// A reward screen credits its amount when it is made; while none is
// registered, the default answer credits it and records the request.

ScriptScreenServices::FormRef ScriptScreenServices::PushPropertyReward(int32_t propertyType, int64_t amount) {
  ScreenRequest request{String(u"SubFormGetSub"), {propertyType, amount}, String()};
  // With a maker registered the amount is left to the screen, because crediting it here as well
  // would pay twice. Each probe that finds no maker also raises the registry's missing count for
  // the name.
  if (ScreenRegistry::Find(request.name)) return ScreenRegistry::MakeAndPush(request);
  AppData& app = AppData::GetInstance();
  if (propertyType == AppData::PROPERTY_TYPE::MONEY) {
    app.AddMoney(amount, false);
  } else {
    // Money goes in as the full 64-bit amount, but other properties take 32 bits. Clamping turns
    // 3000000000 into 2147483647, where a plain cast would wrap it to a negative number.
    app.AddProperty(propertyType, static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
  }
  return Record(std::move(request));
}

ScriptScreenServices::FormRef ScriptScreenServices::PushItemReward(int32_t itemIndex, int32_t count) {
  // Item and property rewards share one screen name. Here -1 stands where the property type would
  // be, followed by the item index and the count, so the order of the numbers matters to that
  // screen's maker.
  ScreenRequest request{String(u"SubFormGetSub"), {-1, itemIndex, count}, String()};
  if (ScreenRegistry::Find(request.name)) return ScreenRegistry::MakeAndPush(request);
  AppData& app = AppData::GetInstance();
  // An index outside the list or an empty slot credits nothing, yet the request is still recorded.
  if (itemIndex >= 0 && itemIndex < static_cast<int32_t>(app.itemList_.size()) && app.itemList_[itemIndex]) {
    app.itemList_[itemIndex]->AddHaveNum(count);
  }
  return Record(std::move(request));
}

ScriptScreenServices::FormRef ScriptScreenServices::PushChipModelReward(int32_t chipModelId, int32_t count) {
  ScreenRequest request{String(u"SubFormGetChipModelSub"), {chipModelId, count}, String()};
  if (ScreenRegistry::Find(request.name)) return ScreenRegistry::MakeAndPush(request);
  TownServices::Get()->AddChipModelStock(chipModelId, count);
  return Record(std::move(request));
}

int64_t ScriptScreenServices::GetYearlyTotal() { return YearlyScore::GetTotalPts(); }

void StateServices::PushFeverNotice(const String& text) {
  ScriptScreenServices::Get()->Push(ScreenRequest{String(u"SubFormFeverSub"), {}, text});
}

void StateServices::PushEnding() {
  ScriptScreenServices::Get()->Push(ScreenRequest{String(u"SubFormEndingSub"), {}, String()});
}

// The general way in: unlike the reward functions above, it credits nothing when no maker is
// registered and just records the request.
ScriptScreenServices::FormRef ScriptScreenServices::Push(const ScreenRequest& request) {
  if (ScreenRegistry::Find(request.name)) return ScreenRegistry::MakeAndPush(request);
  return Record(request);
}

// ---- The rows ----

namespace {

using FormRef = AppData::FormRef;

// Going through the service rather than the registry means a screen without a maker is recorded
// instead of being dropped.
FormRef OpenScript(const char16_t* name, std::vector<int64_t> args = {}, const String& text = String()) {
  return ScriptScreenServices::Get()->Push(ScreenRequest{String(name), std::move(args), text});
}

// Slot 0 of a row holds its type, so a row with 2 arguments needs a length of 3. A shorter row is
// logged and refused. The log reads row[0], so the row must not be empty; ExecuteScript has
// already turned such rows away.
bool Need(const Array<int32_t>& row, int32_t args) {
  if (row.Length() >= args + 1) return true;
  const std::string n = std::to_string(row.Length());
  stage::util::Log::Print(String(std::u16string(u"[AppData.ExecuteScript] 行が短すぎます。 type = ") +
                                 Script::TypeName(row[0]) + u" length = " + std::u16string(n.begin(), n.end())));
  return false;
}

std::shared_ptr<CitizenData> CitizenRecord(int32_t id) {
  for (const auto& c : Data::GetInstance().citizenData()) {
    if (c && c->id_ == id) return c;
  }
  return nullptr;
}

// The pointer is borrowed from the item list, which keeps ownership; null means a bad index or an
// empty slot.
Item* ItemAt(AppData& app, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(app.itemList_.size())) return nullptr;
  return app.itemList_[index].get();
}

// Credits the item directly and announces it with a pop-up, with no reward screen involved. A
// count of zero or less does nothing, so this path cannot take items away.
void ItemPop(AppData& app, int32_t index, int32_t count, int32_t popUpId) {
  Item* item = ItemAt(app, index);
  if (!item || count <= 0) return;
  item->AddHaveNum(count);
  PopUp::Add(popUpId, item->data_ ? item->data_->name_ : String(), {}, false, false);
}

void SetFlag(AppData& app, int32_t index) { app.SetSaveI(index, 1); }

// The yearly report, the high score and the yearly reward.
FormRef OpenYearlyEventForm(AppData& app) {
  auto screens = ScriptScreenServices::Get();
  FormRef report = OpenScript(u"SubFormYearlyEventSub");
  // The old high score is read before it may be overwritten, since the high score screen is given
  // both numbers. With 500 stored and a total of 620, 620 is saved and {0, 500, 620} sent; with a
  // total of 480, 500 stays and {0, 500, 480} is sent.
  const int64_t prev = app.save_.lngs[AppData::SAVEL_HIGH_SCORE];
  const int64_t next = screens->GetYearlyTotal();
  if (prev < next) app.save_.lngs[AppData::SAVEL_HIGH_SCORE] = next;
  Menu::Unlock(Menu::FLAG::HIGH_SCORE);
  OpenScript(u"SubFormHighScoreSub", {0, prev, next});
  // The rank is looked up only when the table has rows, and a rank whose reward is zero or less
  // opens no reward screen.
  if (Data::GetInstance().yearlyScoreRankData().Length() > 0) {
    const int32_t reward = YearlyScoreRankData::GetRankData(next).reward_;
    if (reward > 0) screens->PushPropertyReward(AppData::PROPERTY_TYPE::PTS4, reward);
  }
  // Runs last, after the total has been read and its reward pushed.
  YearlyScore::BackUpScore();
  return report;
}

// The owner's waiting screen, then the resident choice (or event 14 and the
// mission reset when no adult lives in the town).
void OwnerDeal(AppData& app, int32_t ownerId, int32_t missionId) {
  if (!Owner::Get(ownerId)) return;
  // The waiting screen is requested before the adults are counted, so it comes up on both paths,
  // including the one where the deal falls through.
  OpenScript(u"SubFormOwnerDealReadySub", {ownerId});
  if (TownServices::Get()->AdultCitizenCount() == 0) {
    app.ExecEvent(EventData::ID::DEAL_NG, String());
    // An unknown mission id is tolerated: the event has already run and only the reset is left
    // out.
    if (Mission* m = Mission::Get(missionId)) m->ResetMission();
    return;
  }
  // When a resident is picked, the choice screen's callback pushes the walk
  // and the negotiation and raises the owner's deal count (AddDealCount).
  OpenScript(u"SubFormOwnerDealCitizenListSub", {ownerId, missionId});
}

}  // namespace

// Dispatches on `type`, not on row[0], which serves only the log of short rows. Bad rows end
// quietly: each case checks the length before reading an argument, and ids or indexes are mostly
// checked before use. The result is the form of a screen the row opens directly. Reward rows
// answer null even though they may push a reward screen, so null does not mean that nothing
// happened.
AppData::FormRef AppData::ExecuteScript(const Array<int32_t>& row, int32_t type, const String& arg, bool skip) {
  (void)skip;
  if (row.IsNull() || row.Length() == 0) return nullptr;
  auto town = TownServices::Get();
  auto screens = ScriptScreenServices::Get();
  switch (type) {
    case T::Money:
      if (Need(row, 1)) screens->PushPropertyReward(PROPERTY_TYPE::MONEY, row[1]);
      return nullptr;
    case T::Point:
      // The row counts point kinds from 0 to 3 while the property types used here start one
      // higher: a row {type, 2, 50} credits property type 3 with 50.
      if (Need(row, 2) && row[1] >= 0 && row[1] < 4) screens->PushPropertyReward(row[1] + 1, row[2]);
      return nullptr;
    case T::Weather:
      if (Need(row, 1) && Data::GetInstance().weatherData().Find(row[1])) town->SetWeather(row[1]);
      return nullptr;
    case T::Talk:
      if (!Need(row, 1) || !Data::GetInstance().talkData().Find(row[1])) return nullptr;
      return OpenScript(u"SubFormTalkSub", {row[1]}, arg);
    case T::EventMsg:
      if (!Need(row, 1) || !Data::GetInstance().eventMsgData().Find(row[1])) return nullptr;
      return OpenScript(u"SubFormEventMsgSub", {row[1]}, String::Empty());
    case T::News:
      if (!Need(row, 1) || !Data::GetInstance().newsData().Find(row[1])) return nullptr;
      return OpenScript(u"SubFormNewsSub", {row[1]});
    case T::Event:
      if (!Need(row, 1)) return nullptr;
      // Hands on whatever form the event answers, so the row acts like the event itself.
      return ExecEvent(row[1], String());
    case T::UnlockMenu:
      if (Need(row, 1)) Menu::Unlock(row[1]);
      return nullptr;
    case T::ChipModel:
      if (Need(row, 2) && town->HasChipModel(row[1]) && row[2] > 0) screens->PushChipModelReward(row[1], row[2]);
      return nullptr;
    case T::Item:
      if (Need(row, 2) && ItemAt(*this, row[1]) && row[2] > 0) screens->PushItemReward(row[1], row[2]);
      return nullptr;
    case T::ItemPop:
      if (Need(row, 2)) ItemPop(*this, row[1], row[2], PopUpData::ID::GET_ITEM_POP);
      return nullptr;
    case T::ItemPop2:
      // The pop-up id comes from the row and is checked first; with an unknown one the item is not
      // credited either.
      if (Need(row, 3) && Data::GetInstance().popUpData().Find(row[3])) ItemPop(*this, row[1], row[2], row[3]);
      return nullptr;
    case T::UnlockTourist:
      SetFlag(*this, SAVEI_UNLOCK_TOURIST);
      return nullptr;
    case T::FindCitizen: {
      // A visitor already found is left alone, so repeating the row brings no second notice.
      if (!Need(row, 2) || !town->HasPreCitizen(row[1]) || town->IsPreCitizenFound(row[1])) return nullptr;
      town->FindPreCitizen(row[1]);
      // A nonzero third slot asks for the full screen; zero leaves it at the pop-up below.
      if (row[2] != 0) return OpenScript(u"SubFormNewPreCitizenSub", {row[1], 0});
      // A temporary adult made from the record for the notice.
      PopUp::Add(PopUpData::ID::FIND_NEW_PRE_CITIZEN, String::Empty(),
                 {PopUp::CitizenRef{CitizenRecord(row[1]), 2, nullptr}}, true, false);
      return nullptr;
    }
    case T::CitizenSatisfactionMax:
      if (Need(row, 1) && town->HasPreCitizen(row[1])) town->FillPreCitizenSatisfaction(row[1]);
      return nullptr;
    case T::UnlockBuildCost:
      if (Need(row, 1) && town->HasChipModel(row[1])) town->UnlockBuildCost(row[1]);
      return nullptr;
    case T::UnlockRanking:
      SetFlag(*this, SAVEI_UNLOCK_RANKING);
      return nullptr;
    case T::RankingForm:
      return OpenScript(u"SubFormRankingSub");
    case T::UnlockTownRank:
      if (Need(row, 1) && townRank_) townRank_->InitCondList(row[1]);
      return nullptr;
    case T::OpenTownRankForm:
      return OpenScript(u"SubFormTownRankSub", {0});
    case T::OpenPtsPurchaseForm:
      return OpenScript(u"SubFormPtsPurchaseSub");
    case T::FindTownRevitalization:
      // Here row[1] is a position in the list, whereas StartTownRevitalization below compares
      // row[1] with the record's id. The two numbers need not agree.
      if (Need(row, 1) && row[1] >= 0 && row[1] < static_cast<int32_t>(townRevitalizationList_.size()) &&
          townRevitalizationList_[row[1]]) {
        townRevitalizationList_[row[1]]->Find();
      }
      return nullptr;
    case T::OpenYearlyEventForm:
      return OpenYearlyEventForm(*this);
    case T::OpenStockPrice:
      return OpenScript(u"SubFormStockPriceListSub");
    case T::UnlockRecruit:
      SetFlag(*this, SAVEI_UNLOCK_RECRUIT);
      return nullptr;
    case T::UnlockWorkOut:
      SetFlag(*this, SAVEI_UNLOCK_WORK_OUT);
      return nullptr;
    case T::OwnerDeal:
      if (Need(row, 2)) OwnerDeal(*this, row[1], row[2]);
      return nullptr;
    case T::StockPriceBasePrice:
      if (Need(row, 2) && row[1] >= 0 && row[1] < static_cast<int32_t>(ownerList_.size()) && ownerList_[row[1]] &&
          ownerList_[row[1]]->stockPrice_) {
        ownerList_[row[1]]->stockPrice_->AddBaseStockPrice(row[2]);
      }
      return nullptr;
    case T::Ending: {
      const int32_t mapId = town->CurrentMapId();
      StartEnding(mapId);
      return nullptr;
    }
    case T::OpenGetRentPriceForm: {
      FormRef rent = OpenScript(u"SubFormGetRentMoneySub");
      // The rent screen is requested first and the total read afterwards; a total below 1 brings
      // up no reward. The rent form is the one answered, even when a reward screen followed it.
      const int64_t total = screens->GetRentTotal();
      if (total >= 1) screens->PushPropertyReward(PROPERTY_TYPE::MONEY, total);
      return rent;
    }
    case T::UnlockAchievement:
      SetFlag(*this, SAVEI_UNLOCK_ACHIEVEMENT);
      return nullptr;
    case T::FindMission:
      if (!Need(row, 1)) return nullptr;
      if (Mission* m = Mission::Get(row[1])) m->Find();
      return nullptr;
    case T::WidenArea:
      if (Need(row, 1)) town->WidenArea(row[1]);
      return nullptr;
    case T::Invite:
      if (!Need(row, 1) || !town->HasPreCitizen(row[1])) return nullptr;
      // The invitation is made before its event runs, so the event's own rows already see its
      // effect.
      town->Invite(row[1]);
      ExecEvent(EventData::ID::INVITE_01, String());
      return nullptr;
    case T::UnlockDestroy:
      SetFlag(*this, SAVEI_UNLOCK_DESTROY);
      return nullptr;
    case T::UnlockReplace:
      SetFlag(*this, SAVEI_UNLOCK_REPLACE);
      return nullptr;
    case T::UnlockChangeLayer:
      SetFlag(*this, SAVEI_UNLOCK_CHANGE_LAYER);
      // This unlock is written twice, once to the save and once to the system save, unlike the
      // other unlock rows.
      SetSysSaveI(SYSSAVEI_UNLOCK_CHANGE_LAYER, 1);
      return nullptr;
    case T::CitizenMoney:
      if (Need(row, 1)) town->AddAllCitizenMoney(row[1]);
      return nullptr;
    case T::CitizenFriendship:
      if (Need(row, 1)) town->AddAllCitizenFriendship(row[1]);
      return nullptr;
    case T::CitizenHappiness:
      if (Need(row, 1)) town->AddAllCitizenHappiness(row[1]);
      return nullptr;
    case T::CitizenParam:
      // Negative kinds are refused because -1 is what the next case passes to mean all parameters;
      // a stray -1 in this row would otherwise raise every one.
      if (Need(row, 2) && row[1] >= 0) town->AddAllCitizenParam(row[1], row[2]);
      return nullptr;
    case T::CitizenAllParam:
      if (Need(row, 1)) town->AddAllCitizenParam(-1, row[1]);
      return nullptr;
    case T::LandPriceUP:
    case T::PopularUP:
    case T::ComfortableLivingUP: {
      if (!Need(row, 1)) return nullptr;
      // The kind is the distance from LandPriceUP, which itself gives 0. The three enumerators
      // therefore have to keep their order and spacing to match the kinds the town expects.
      const int32_t kind = type - T::LandPriceUP;
      // Once per building: a type with three such buildings gains three times.
      for (int32_t chipModelId : town->BonusBuildingTypes(kind)) town->AddChipModelBonus(chipModelId, kind, row[1]);
      return nullptr;
    }
    case T::ShopLevel:
      // Sets the level outright, while ShopLineup below adds to its value. Neither redraws the
      // shop: InitShopList reads both, so the change shows at the next draw, by ShopReset or the
      // daily event.
      if (Need(row, 1)) SetSaveI(SAVEI_SHOP_LEVEL, row[1]);
      return nullptr;
    case T::ShopReset:
      Shop::InitShopList();
      return nullptr;
    case T::ShopLineup:
      if (Need(row, 1)) {
        // The sum is taken in 64 bits so that a large row value cannot overflow before the cap
        // applies: 995 plus 10 gives 1005, and 999 is stored.
        const int64_t n = static_cast<int64_t>(SaveI(SAVEI_SHOP_LINEUP_MAX)) + row[1];
        SetSaveI(SAVEI_SHOP_LINEUP_MAX, static_cast<int32_t>(std::min<int64_t>(n, 999)));
      }
      return nullptr;
    case T::OpenShopForm:
      return OpenScript(u"SubFormShopSub");
    case T::StartTownRevitalization: {
      // At the limit of running works nothing starts and no screen opens.
      if (!Need(row, 1) || TownRevitalization::IsWorkingMax()) return nullptr;
      for (const auto& t : townRevitalizationList_) {
        // Empty slots and entries without a record are passed over. The first match is started
        // before its screen is requested, and the search ends there.
        if (!t || !t->data_ || t->data_->id_ != row[1]) continue;
        t->StartWorking();
        return OpenScript(u"SubFormTownRevitalizationExecuteSub", {row[1]});
      }
      return nullptr;
    }
    case T::GenderGreeting:
      if (Need(row, 1)) town->AllCitizenGenderGreeting(row[1]);
      return nullptr;
    case T::Fever:
      // A fever already running is neither restarted nor extended.
      if (fever_ && !fever_->IsFever()) fever_->StartFever(Fever::TriggerType::Script);
      return nullptr;
    case T::CameraChip:
      if (Need(row, 1) && town->HasChipModel(row[1])) town->CameraChip(row[1]);
      return nullptr;
    case T::CameraHumanEvent:
      // The order matters: the range 0 to 3 is tested before the camera is asked to move, and the
      // inside view is switched on only if the camera call reports success.
      if (Need(row, 1) && row[1] >= 0 && row[1] <= 3 && town->CameraHumanEvent(row[1])) {
        SetSaveI(SAVEI_SHOW_INSIDE_BUILDING, 1);
      }
      return nullptr;
    case T::Complete:
      if (!Need(row, 1)) return nullptr;
      // Only 0 and 1 mean something here; other values change nothing. Both marks go to the system
      // save, not to the town's own.
      if (row[1] == 0) SetSysSaveI(SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING, 1);
      if (row[1] == 1) SetSysSaveI(SYSSAVEI_COMPLETE_ALL_CITIZEN_HAPPINESS_MAX, 1);
      return nullptr;
    case T::itemPurhcaseFrom:
      return OpenScript(u"SubFormPurchaseItemListSub");
    case T::ReviewForm:
      return OpenScript(u"SubFormReviewSub");
    case T::UnlockAnalytics:
      SetFlag(*this, SAVEI_UNLOCK_ANALYTICS);
      return nullptr;
    default:
      // Conditions, Delay (the runner's own) and OwnerSales do nothing here.
      return nullptr;
  }
}

}  // namespace ardel::game
