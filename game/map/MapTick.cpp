// The town's two ticks: the town tick of one clock step (cells and
// construction, calls, buildings with their houses, wedding halls and
// transport, evening calls, walkers, birds) and the visual tick of one drawn
// frame (building effects, bonus pop-ups, trees, growth-target checks).
#include <algorithm>

#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/TownData.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/Spares.h"

namespace ardel::game {

namespace {

std::vector<PopUp::CitizenRef> Refs(std::initializer_list<const Citizen*> citizens) {
  std::vector<PopUp::CitizenRef> out;
  for (const Citizen* c : citizens) {
    if (c) out.push_back({c->data_, c->age_, nullptr});
  }
  return out;
}

}  // namespace

void Map::Update() {
  auto& services = *Service<MapServices>::Get();
  AppData& app = AppData::GetInstance();
  InitViewRange();
  UpdateChips();

  for (const auto& p : phoneList_) services.UpdatePhone(*p);
  std::erase_if(phoneList_, [&](const std::shared_ptr<Phone>& p) { return services.IsPhoneDeleted(*p); });

  atHome_.clear();
  // Room for every resident, taken as residents come (not in a frame where
  // more of them than ever before happen to be at home).
  atHome_.reserve(static_cast<size_t>(std::max(0, GetAllCitizenCount())));
  // The list may grow while it is walked (a free rebuild, a birth): index it.
  for (size_t i = 0; i < buildingList_.size(); ++i) {
    PrefetchTick(i);
    std::shared_ptr<Building> b = buildingList_[i];
    UpdateBuildingTick(*b, atHome_, services);
  }
  if (std::erase_if(buildingList_, [](const std::shared_ptr<Building>& b) { return b->delete_; }) > 0) {
    ++Building::placements_;
  }

  if (app.IsTimeZone(AppData::TIME_ZONE::EVENING)) UpdatePhoneCall(atHome_);
  atHome_.clear();

  walkerGrid_.Start(psnger_);
  buildingGrid_.Start(buildingList_, GetWidthNum(), GetHeightNum());
  struct EndOfPass {
    Map& map;
    ~EndOfPass() {
      map.walkerGrid_.Stop();
      map.buildingGrid_.Stop();
    }
  } endOfPass{*this};
  for (size_t i = 0; i < psnger_.size(); ++i) {
    std::shared_ptr<Psnger> w = psnger_[i];
    services.UpdatePsnger(*w);
    walkerGrid_.Moved(psnger_, i);
  }
  // A gone walker no one else holds gives its steps and goals back.
  std::erase_if(psnger_, [](const std::shared_ptr<Psnger>& w) {
    if (!w->delete_) return false;
    if (w.use_count() == 1) w->KeepStepsAndGoals();
    return true;
  });

  for (const auto& bird : birdList_) services.UpdateBird(*bird);
  // A gone bird is kept for the next one.
  RemoveIntoSpares(birdList_, spareBirds_, SPARE_BIRD_MAX, [](const std::shared_ptr<Bird>& b) { return b->delete_; });
  if (birdAddSpeed_ > 0) {
    --birdAddSpeed_;
  } else if (!app.IsTimeZone(AppData::TIME_ZONE::NIGHT)) {
    birdList_.push_back(services.NewBird(*this, TakeSpare(spareBirds_)));
    birdAddSpeed_ = LibRandom::GetRand(60, 100);
  }
}

// A building's tick starts with its record, its base position (a record of
// its own) and the cell under the base, each apart from the others; in a
// large town most of them are out of the cache. So the tick of building i
// asks for the lines of the record that the tick reads eight places on, the
// base of the building five places on (whose record has come in by then)
// and the cell of the one two places on. Only loads are asked for early: the
// tick does not change.
void Map::PrefetchTick(size_t i) const {
  constexpr size_t kRecord = 8, kBase = 5, kCell = 2;
  const size_t n = buildingList_.size();
  if (i + kRecord < n) {
    if (const Building* b = buildingList_[i + kRecord].get()) {
      __builtin_prefetch(reinterpret_cast<const char*>(b) - 16);  // the shared count, made with the record
      __builtin_prefetch(&b->pos_);
      __builtin_prefetch(&b->modelData_);
      __builtin_prefetch(&b->frame_);
      __builtin_prefetch(&b->rebuildingCheckFrame_);
      __builtin_prefetch(&b->citizenList_);
      __builtin_prefetch(&b->visitQueueList_);
      __builtin_prefetch(&b->wait_);
      __builtin_prefetch(&b->bowTime_);
    }
  }
  if (i + kBase < n) PrefetchBase(buildingList_[i + kBase].get());
  if (i + kCell < n) {
    const auto& base = buildingList_[i + kCell]->pos_;
    if (base && CheckLot(base->X, base->Y)) __builtin_prefetch(&GetChip(base->X, base->Y));
  }
}

void Map::UpdateBuildingTick(Building& b, std::vector<std::shared_ptr<Citizen>>& atHome, MapServices& services) {
  const bool constructing = b.pos_ && CheckLot(b.pos_->X, b.pos_->Y) && GetChip(*b.pos_).construct_ != nullptr;
  b.MapBuildingBase::Update();
  if (b.HasBonus(ChipModel::BONUS::LAND_PRICE)) UpdateBestLandPrice(b.GetBonus(ChipModel::BONUS::LAND_PRICE));
  if (b.modelData_ && b.modelData_->viewClose_ == 0 && !IsOpen(b) && b.visitQueueList_.empty()) {
    b.viewCloseFrame_ = std::max(b.viewCloseFrame_ - 1, 0);
  }

  if (b.rebuildingCheckFrame_ > 0) {
    --b.rebuildingCheckFrame_;
  } else {
    b.isPossibleRebuilding_ = false;
    // Left empty by every tick (the last step below).
    auto& recipes = tickRecipes_;
    if (b.modelData_) GetRebuildingList(&b, *b.modelData_, false, recipes);
    const auto free = std::find_if(recipes.begin(), recipes.end(),
                                   [](const auto& r) { return r.second && r.first->GetTotalCost() == 0; });
    if (free != recipes.end() && b.pos_) {
      const std::shared_ptr<game::Rebuilding> recipe = free->first;
      const RebuildingData& data = *recipe->data_;
      const ChipModelData* after = nullptr;
      for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
        if (d && d->id_ == data.afterModelId_) after = d.get();
      }
      if (after) {
        const POS pos = *b.pos_;
        const MapChip& chip = GetChip(pos);
        Rebuilding(data, pos, after->size_, after->id_, chip.flip_, chip.turn_, pos, b.GetSize());
      }
    } else if (std::any_of(recipes.begin(), recipes.end(), [](const auto& r) { return r.second; })) {
      b.isPossibleRebuilding_ = true;
      if (b.informRebuildMark_ == -1) b.informRebuildMark_ = 0;
    }
    recipes.clear();
    b.rebuildingCheckFrame_ = b.IsHouse() ? 0 : 5;
  }

  if (b.IsHouse()) {
    if (!constructing) {
      if (b.citizenList_.size() < b.stayCitizenIdList_.size()) {
        std::erase_if(b.stayCitizenIdList_, [&](const String& id) { return !b.GetCitizen(id); });
      }
      if (!b.citizenList_.empty()) {
        b.UpdateHouse(*this);
        for (const auto& c : b.citizenList_) {
          if (b.IsStaying(c->id_)) atHome.push_back(c);
        }
      }
    }
    if (b.modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) {
      std::erase_if(b.preCitizenList_,
                    [&](const Array<std::shared_ptr<Citizen>>& group) { return b.IsPreCitizenError(*this, group); });
    }
  } else if (b.IsPTransport()) {
    if (b.ship_) services.UpdateShip(*b.ship_);
    // A ship that has gone (or one read in the early form) makes room for a new one.
    if (b.ship_ && b.ship_->delete_) b.ship_ = nullptr;
    if (IsOpen(b)) {
      if (b.IsHarbor() && !b.ship_ && b.pos_ && CheckLot(b.pos_->X, b.pos_->Y) &&
          !GetChip(*b.pos_).frontPosList_.empty()) {
        AddShip(b);
      } else if (!b.touristList_.empty()) {
        if (b.touristAddTime_ > 0) --b.touristAddTime_;
        if (b.touristAddTime_ == 0) {
          const int32_t type = b.touristList_.front();
          b.touristList_.erase(b.touristList_.begin());
          CreateTourist(*b.pos_, type);
          b.touristAddTime_ = Building::GetTouristAddTime();
        }
      }
    }
  } else if (b.IsFacility()) {
    b.bowTime_ = std::max(b.bowTime_ - 1, 0);
    if (IsOpen(b)) {
      if (b.wait_ >= 1) {
        --b.wait_;
      } else {
        if (b.IsWeddingHall() && b.reserveQueueList_.empty()) CheckWedding(b);
        b.wait_ = FACILITY_WAIT;
      }
    }
  }
}

void Map::CheckWedding(Building& hall) {
  auto& services = *Service<MapServices>::Get();
  std::vector<std::shared_ptr<Citizen>> candidates;
  for (const auto& c : GetAllCitizenList()) {
    if (!services.IsPossibleMarried(*c)) continue;
    if (!services.GetMarryPartner(*c)) continue;
    std::shared_ptr<Building> house = GetHouse(c->id_);
    if (!house || house->IsCitizenFull()) continue;
    candidates.push_back(c);
  }
  if (candidates.empty()) return;
  std::shared_ptr<Citizen> a = LibRandom::RandomOf(candidates);
  std::shared_ptr<Citizen> partner = services.GetMarryPartner(*a);
  if (!partner || !GetCitizen(partner->id_) || services.IsMarried(*partner)) return;
  services.StartMarryEvent(*a, *partner);
  PopUp::Add(PopUpData::ID::START_WEDDING, a->NoticeName() + u"\t" + partner->NoticeName(),
             Refs({a.get(), partner.get()}), false, false);
  hall.AddReserveQueue(a->id_, CitizenData::TYPE::CITIZEN);
  hall.AddReserveQueue(partner->id_, CitizenData::TYPE::CITIZEN);
}

void Map::AddShip(Building& harbor) {
  const POS base = *harbor.pos_;
  const int32_t d = GetChip(base).GetDirect();
  POS cell = base;
  int32_t facing = -1;
  switch (d) {
    case 0:
      cell = POS(base.X, base.Y - 1), facing = 3;
      break;
    case 1:
      facing = 1;
      break;
    case 2:
      facing = 0;
      break;
    case 3:
      cell = POS(base.X - 1, base.Y), facing = 2;
      break;
    default:
      break;
  }
  if (!CheckLot(cell.X, cell.Y)) return;
  harbor.ship_ = Service<MapServices>::Get()->NewShip(*this, cell, facing);
}

void Map::UpdatePhoneCall(std::vector<std::shared_ptr<Citizen>>& atHome) {
  if (phoneInterval_ > 0) {
    --phoneInterval_;
    return;
  }
  auto& services = *Service<MapServices>::Get();
  const auto hasOpenCall = [&](const String& id) {
    return std::any_of(phoneList_.begin(), phoneList_.end(), [&](const std::shared_ptr<Phone>& p) {
      return services.PhoneContains(*p, id) && !services.IsPhoneOver(*p);
    });
  };
  std::vector<int32_t>& order = phoneOrder_;
  // Room for every resident, as the list of those at home has.
  order.reserve(atHome.capacity());
  LibRandom::GetRandTable(0, static_cast<int32_t>(atHome.size()), order);
  for (size_t k = 0; k < atHome.size() && k < order.size(); ++k) {
    const std::shared_ptr<Citizen>& c = atHome[static_cast<size_t>(order[k])];
    if (c->IsAge(CitizenData::AGE::BABY)) continue;
    std::vector<std::shared_ptr<Citizen>> friends;
    for (const String& id : services.GetFriendIdsInTown(*c)) {
      if (auto f = GetCitizen(id)) friends.push_back(f);
    }
    if (friends.empty() || !services.HasProduct(*c, ProductData::ID::PHONE) || hasOpenCall(c->id_)) continue;
    std::shared_ptr<Citizen> other;
    const String partnerId = services.GetPartnerId(*c);
    if (!partnerId.IsNullOrEmpty()) {
      other = GetCitizen(partnerId);
    } else {
      other = LibRandom::RandomOf(friends);
    }
    if (!other) continue;
    std::shared_ptr<Building> mine = GetHouse(c->id_);
    std::shared_ptr<Building> theirs = GetHouse(other->id_);
    if (!theirs || mine == theirs || hasOpenCall(other->id_)) continue;
    const bool exists = std::any_of(phoneList_.begin(), phoneList_.end(), [&](const std::shared_ptr<Phone>& p) {
      return services.PhoneContains(*p, c->id_) && services.PhoneContains(*p, other->id_);
    });
    if (exists) continue;
    phoneList_.push_back(services.NewPhone(*c, *other));
    break;
  }
  phoneInterval_ = PHONE_INTERVAL;
}

void Map::Update2() {
  // Every cell's effect and coins first, then the buildings.
  MapChipFrames frames;
  ForEachChip([&](MapChip& c, int32_t, int32_t) { c.Update2(frames); });
  for (size_t i = 0; i < buildingList_.size(); ++i) {
    Building& b = *buildingList_[i];
    b.MapBuildingBase::Update2();
    b.UpdateEffectPopup(*this);
    UpdateBuildingBonus(b, b.isPopUp_);
    b.isPopUp_ = true;
    for (const auto& q : b.queueBonus_) {
      const int32_t k = q->type_;
      int32_t effect = MapChip::EFFECT::B_01_KOUKA_NASHI;
      if (q->value_ > 0) {
        effect = q->hasGoodCombination_ ? MapChip::EFFECT::B_01_KOUKA_BATUGUN : MapChip::EFFECT::B_01_KOUKA_ARI;
      } else if (q->value_ < 0) {
        effect = MapChip::EFFECT::B_01_MINUS;
      }
      const String name = k >= 0 && k < 3 ? String(AreaBonusData::TYPE_NAME[static_cast<size_t>(k)]) : String();
      b.AddViewEffPopup(EffectPopUp::TYPE::BONUS, name, {k, q->value_, b.GetBonus(k)}, 0, b.IsBonusMax(k), effect);
    }
    b.queueBonus_.clear();
    if (b.IsNature()) {
      b.harvestFrame_ = std::max(b.harvestFrame_ - 1, 0);
    } else if (b.IsFacility() && !b.isPossibleReceiveTargetReward_) {
      if (b.checkTargetRewardFrame_ > 0) {
        --b.checkTargetRewardFrame_;
      } else {
        b.OnChangeReceiveTarget(*this);
        b.checkTargetRewardFrame_ = LibRandom::GetRand(20, 30);
      }
    }
  }
}

bool Map::IsAnyCitizenAwake() const {
  auto& services = *Service<MapServices>::Get();
  for (const auto& w : psnger_) {
    if (services.PsngerType(*w) != CitizenData::TYPE::CITIZEN) continue;
    if (services.PsngerAge(*w) == CitizenData::AGE::BABY) continue;
    if (services.PsngerMotionId(*w) == 4) continue;
    return true;
  }
  return false;
}

}  // namespace ardel::game
