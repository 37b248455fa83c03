// The shop line-up and its daily draw.
#include "game/state/Shop.h"

#include "game/state/AppData.h"
#include "game/state/PopUp.h"

namespace ardel::game {

void Shop::Init(std::shared_ptr<ShopData> data) {
  data_ = std::move(data);
  isNew_ = true;
  stockNum_ = data_ ? data_->stockNum_ : 0;
}

std::vector<std::shared_ptr<Shop>> Shop::GetShopList() {
  std::vector<std::shared_ptr<Shop>> out;
  for (const auto& s : apdat_().shopList_) {
    if (s && !s->IsSoldOut()) out.push_back(s);
  }
  return out;
}

void Shop::InitShopList() {
  AppData& app = apdat_();
  // Yesterday's entries no one else holds are made over into today's,
  // each as a new entry would be; the draw's lists keep their storage.
  static std::vector<std::shared_ptr<Shop>> spares;
  static std::vector<std::shared_ptr<ShopData>> candidates;
  static std::vector<int32_t> weights;
  for (auto& entry : app.shopList_) {
    if (entry && entry.use_count() == 1) spares.push_back(std::move(entry));
  }
  app.shopList_.clear();
  candidates.clear();
  weights.clear();
  const Data& data = Data::GetInstance();
  const int32_t level = app.SaveI(AppData::SAVEI_SHOP_LEVEL);
  for (const auto& record : data.shopData().Slots()) {
    if (!record || record->level_ > level) continue;
    const RalityData* rality = data.ralityData().TryAt(record->rality_);
    candidates.push_back(record);
    weights.push_back(rality ? rality->rate_ : 0);
  }
  const int32_t lineupMax = app.SaveI(AppData::SAVEI_SHOP_LINEUP_MAX);
  for (int32_t i = 0; i < lineupMax && i < static_cast<int32_t>(candidates.size()); ++i) {
    int64_t total = 0;
    for (int32_t w : weights) total += w;
    // A candidate of weight 0 is never drawn, also when it is the only one.
    if (total <= 0) break;
    const int32_t k = AppData::GetRandIndex(weights);
    if (k < 0) break;
    std::shared_ptr<Shop> entry;
    if (spares.empty()) {
      entry = std::make_shared<Shop>();
    } else {
      entry = std::move(spares.back());
      spares.pop_back();
      *entry = Shop();
    }
    entry->Init(candidates[static_cast<size_t>(k)]);
    app.shopList_.push_back(std::move(entry));
    candidates.erase(candidates.begin() + k);
    weights.erase(weights.begin() + k);
    if (candidates.empty()) break;
  }
  candidates.clear();
  weights.clear();
}

void Shop::ExecuteDailyEvent() {
  InitShopList();
  if ((apdat_().SaveI(AppData::SAVEI_MENU_UNLOCK_FLAG) >> MENU_FLAG_SHOP) & 1) {
    PopUp::Add(POPUP_SHOP_REFLESH, String::Empty(), {}, false, false);
  }
}

}  // namespace ardel::game
