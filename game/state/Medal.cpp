// Medals: their statistics, names, completion rate and rewards; the
// achievement percentages.
#include "game/state/Medal.h"

#include <cmath>

#include "framework/text/Language.h"
#include "game/data/Data.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/Records.h"
#include "game/state/TownMeeting.h"
#include "game/state/TownRank.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {

// floor(found / total x 100) in single precision; 0 without a total.
int32_t Rate(int64_t found, int64_t total) {
  // Avoids dividing by zero. The floor below keeps near misses under 100: 199 of 200 is 99.5 and
  // gives 99. Nothing caps the result, so 3 of 2 gives 150.
  if (total <= 0) return 0;
  return static_cast<int32_t>(std::floor(static_cast<float>(found) / static_cast<float>(total) * 100.0f));
}

}  // namespace

String Medal::GetName() const {
  if (!data_) return String::Empty();
  const bool russian = stage::util::Language::GetLanguage() == stage::util::Languages::Russian;
  return LT(data_->word_, String()) + String(russian ? u" / " : u" ") + LT(data_->name_, String());
}

// The second argument is the answer for an empty script. A medal without a record fails before any
// script is consulted.
bool Medal::CheckTerm() const { return data_ && apdat_().CheckTerm(data_->termScript_, true); }

// The value belongs to the type, not to one medal: medals of the same type share it and differ
// only in the cond_ that IsCondOK compares it with. Counters are read from the game save, while
// the find rates are worked out again at each call.
int32_t Medal::GetValue(int32_t type) {
  using TYPE = MedalData::TYPE;
  AppData& app = apdat_();
  auto town = TownServices::Get();
  switch (type) {
    case TYPE::GO_OUT_NUM:
      return app.SaveI(AppData::SAVEI_GO_OUT_NUM);
    case TYPE::EATING_NUM:
      return app.SaveI(AppData::SAVEI_EATING_NUM);
    case TYPE::BIG_PURCHASE_NUM:
      return app.SaveI(AppData::SAVEI_BIG_PURCHASE_NUM);
    case TYPE::TOURIST_NUM:
      return app.SaveI(AppData::SAVEI_TOURIST_NUM);
    case TYPE::FRIEND_NUM:
      return app.SaveI(AppData::SAVEI_FRIEND_NUM);
    case TYPE::PROPOSE_SUCCESS_NUM:
      return app.SaveI(AppData::SAVEI_PROPOSE_SUCCESS_NUM);
    case TYPE::WEDDING_NUM:
      return app.SaveI(AppData::SAVEI_WEDDING_NUM);
    case TYPE::BORN_BABY_NUM:
      return app.SaveI(AppData::SAVEI_BORN_BABY_NUM);
    case TYPE::AGED_NUM:
      return app.SaveI(AppData::SAVEI_AGING_NUM);
    case TYPE::TOTAL_SALES:
      return app.SaveI(AppData::SAVEI_TOTAL_SALES);
    case TYPE::REBUILDING_NUM:
      return app.SaveI(AppData::SAVEI_REBUILDING_NUM);
    case TYPE::HAPPINESS_MAX_NUM:
      return app.SaveI(AppData::SAVEI_HAPPINESS_MAX_NUM);
    case TYPE::STOCK_PRICE:
      return Owner::GetTotalStockPriceProfit();
    case TYPE::WITH_PET_COUNT:
      return app.SaveI(AppData::SAVEI_WITH_PET_COUNT);
    case TYPE::USE_VEHICLE_COUNT:
      return app.SaveI(AppData::SAVEI_USE_VEHICLE_COUNT);
    case TYPE::TOWN_REVITALIZATION_COUNT:
      return app.SaveI(AppData::SAVEI_TOWN_REVITALIZATION_COUNT);
    case TYPE::LIVING_COUNT:
      return app.SaveI(AppData::SAVEI_LIVING_COUNT);
    case TYPE::AURA_COUNT:
      return app.SaveI(AppData::SAVEI_AURA_COUNT);
    case TYPE::USE_PRODUCT_COUNT:
      return app.SaveI(AppData::SAVEI_USE_PRODUCT_COUNT);
    case TYPE::NATURE_NUM:
      return app.SaveI(AppData::SAVEI_NATURE_NUM);
    case TYPE::DECORATION_NUM:
      return app.SaveI(AppData::SAVEI_DECOLATION_NUM);
    case TYPE::CITIZEN_LEVEL_MAX_COUNT:
      return app.SaveI(AppData::SAVEI_CITIZEN_LEVEL_MAX_COUNT);
    case TYPE::TOWN_RANK:
      return TownRank::GetTownRank();
    case TYPE::BUILDING_TARGET_COMPLETE_RATE: {
      // The first count is the part achieved, the second the total; the town counts in
      // Achievement::GetRate have the same layout.
      const auto c = town->BuildingTargetCounts();
      return Rate(c[0], c[1]);
    }
    case TYPE::PRODUCT_VEHICLE_FIND_RATE:
    case TYPE::PRODUCT_PET_FIND_RATE:
    case TYPE::PRODUCT_GOODS_FIND_RATE: {
      // The last branch stands for goods only because the case labels admit just these three
      // types. A further label needs its own branch here, or it would count goods.
      const int32_t productType = type == TYPE::PRODUCT_VEHICLE_FIND_RATE ? 1
                                  : type == TYPE::PRODUCT_PET_FIND_RATE   ? 0
                                                                          : 3;
      int64_t found = 0, total = 0;
      for (const auto& p : app.productList_) {
        // Skipped products enter neither count, so they cannot lower the rate. With 3 of 8
        // matching products found, 37.5 is floored to 37.
        if (!p || !p->data_ || !p->data_->IsType(productType)) continue;
        ++total;
        found += p->isFind_ ? 1 : 0;
      }
      return Rate(found, total);
    }
    default:
      // An unhandled type reads as 0, so IsCondOK then holds only for a cond_ of 0 or less.
      return 0;
  }
}

std::vector<Medal*> Medal::GetMedalList() {
  std::vector<Medal*> out;
  for (const auto& m : apdat_().medalList_) {
    // The raw pointers are borrowed: medalList_ keeps ownership, so they must not be kept longer
    // than its entries.
    if (m && m->data_ && !m->data_->isDummy_) out.push_back(m.get());
  }
  return out;
}

int32_t Medal::GetCompleteRate() {
  const std::vector<Medal*> list = GetMedalList();
  int64_t done = 0;
  // A medal counts once its view condition and target both hold, whether or not its reward was
  // collected. One whose view condition fails still counts in the total, so 30 done of 40 gives 75
  // even if the other ten are not yet visible.
  for (const Medal* m : list) done += m->CheckTerm() && m->IsCondOK() ? 1 : 0;
  return Rate(done, static_cast<int64_t>(list.size()));
}

void Medal::GetReward(const stage::form::FormBase* form, const std::vector<Medal*>& medalList) {
  (void)form;  // the notice goes above the form being run
  int64_t sum = 0;
  // Neither the target nor isReceiveReward_ is checked here, so the caller must pass only medals
  // whose reward is due, each once; a repeated medal would be summed twice.
  for (Medal* m : medalList) {
    if (!m) continue;
    m->isReceiveReward_ = true;
    sum += m->data_ ? m->data_->reward_ : 0;
  }
  // One notice covers the whole list: rewards of 5 and 10 are pushed as 15.
  ScriptScreenServices::Get()->PushPropertyReward(AppData::PROPERTY_TYPE::PTS4, sum);
}

Medal* Medal::Get(int32_t medalId) {
  for (const auto& m : apdat_().medalList_) {
    // Dummies can be found here, unlike in GetMedalList.
    if (m && m->data_ && m->data_->id_ == medalId) return m.get();
  }
  return nullptr;
}

// ---- Achievements ----

int32_t Achievement::GetRate(int32_t id) {
  using ID = AchievementData::ID;
  AppData& app = apdat_();
  auto town = TownServices::Get();
  switch (id) {
    case ID::BUILDING: {
      const auto c = town->ChipModelFindCounts();
      return Rate(c[0], c[1]);
    }
    case ID::CITIZEN: {
      const auto c = town->PreCitizenLivingCounts();
      return Rate(c[0], c[1]);
    }
    case ID::TOWN_MEETING: {
      int64_t held = 0, total = 0;
      for (const auto& t : app.townMeetingList_) {
        // Dummies and entries without a record are left out of both counts.
        if (!t || !t->data_ || t->data_->isDummy_) continue;
        ++total;
        held += t->isExecuted_ ? 1 : 0;
      }
      return Rate(held, total);
    }
    case ID::OWNER: {
      int64_t found = 0;
      for (const auto& o : app.ownerList_) found += o && o->isFind_ ? 1 : 0;
      // The total is the full list size, so a null entry counts as an owner not found.
      return Rate(found, static_cast<int64_t>(app.ownerList_.size()));
    }
    case ID::AREA: {
      const auto c = town->OpenCellCounts();
      return Rate(c[0], c[1]);
    }
    case ID::MEDAL:
      return Medal::GetCompleteRate();
    case ID::CITIZEN_GENERATION: {
      const AchievementData* rec = Data::GetInstance().achievementData().TryAt(ID::CITIZEN_GENERATION);
      // The record's value_ is the generation that means 100. A best generation of 6 against a
      // value_ of 4 gives 150, which is why completion is tested as a threshold and not as
      // equality with 100.
      return rec ? Rate(app.SaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION), rec->value_) : 0;
    }
    default:
      return 0;
  }
}

bool Achievement::IsAllComplete() {
  const int32_t n = Data::GetInstance().achievementData().Length();
  // Relies on the ids running from 0 to the table's length less one. A row without a case in
  // GetRate yields 0 and keeps this false; an empty table yields true.
  for (int32_t id = 0; id < n; ++id) {
    if (GetRate(id) < 100) return false;
  }
  return true;
}

}  // namespace ardel::game
