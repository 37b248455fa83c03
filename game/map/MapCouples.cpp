// The couples of the town: the engaged pairs, and those whose wedding is
// under way and who may marry now (the wedding screens and the wedding
// hall's mark count them).
#include <algorithm>

#include "game/map/Map.h"
#include "game/map/services/MapServices.h"

namespace ardel::game {

namespace {

// The resident's entry for its partner (engaged), or none.
const CitizenFriend* PartnerEntry(const Citizen& c) {
  for (const auto& f : c.friendList_) {
    if (f && f->isPartner_) return f.get();
  }
  return nullptr;
}

// No room in its house, or no house.
bool IsHouseFull(const Citizen& c) {
  const auto house = Map::GetHouse(c.id_);
  return !house || house->IsCitizenFull();
}

}  // namespace

std::vector<Map::Couple> Map::GetCoupleList() const {
  std::vector<Couple> couples;
  for (const auto& man : GetAllCitizenList()) {
    if (!man || man->GetGender() != CitizenData::GENDER::MAN) continue;
    const CitizenFriend* entry = PartnerEntry(*man);
    if (!entry) continue;
    auto partner = GetCitizen(entry->citizenId_);
    if (!partner) continue;
    // Two men engaged to each other come once, at the first of them.
    const bool listed = std::any_of(couples.begin(), couples.end(),
                                    [&](const Couple& c) { return c.first == partner && c.second == man; });
    if (!listed) couples.emplace_back(man, std::move(partner));
  }
  return couples;
}

std::vector<Map::Couple> Map::GetAllCoupleList() {
  std::vector<Couple> all;
  for (const auto& m : MapList()) {
    if (!m) continue;
    auto list = m->GetCoupleList();
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

std::vector<Map::Couple> Map::GetPossibleMarryCoupleList() const {
  auto& services = *Service<MapServices>::Get();
  std::vector<String> reserved;
  for (const auto& b : buildingList_) {
    if (!b || !b->IsWeddingHall()) continue;
    for (const auto& q : b->reserveQueueList_) {
      if (q) reserved.push_back(q->citizenId_);
    }
  }
  const auto isReserved = [&](const Citizen& c) {
    return std::find(reserved.begin(), reserved.end(), c.id_) != reserved.end();
  };
  std::vector<Couple> couples;
  for (auto& couple : GetCoupleList()) {
    const Citizen& a = *couple.first;
    const Citizen& b = *couple.second;
    const CitizenFriend* ab = PartnerEntry(a);
    const CitizenFriend* ba = PartnerEntry(b);
    if (!ab || !ba || !ab->isExecuteMarryEvent_ || !ba->isExecuteMarryEvent_) continue;
    if (!services.IsPossibleMarried(a) || !services.IsPossibleMarried(b)) continue;
    if (IsHouseFull(a) && IsHouseFull(b)) continue;
    if (isReserved(a) || isReserved(b)) continue;
    couples.push_back(std::move(couple));
  }
  return couples;
}

}  // namespace ardel::game
