// Prospective residents waiting at an empty house of a whole-program run's
// town, as visitors who previewed it and liked it leave them.
#pragma once

#include <memory>

#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/people/Action.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "tests/program/PushedInput.h"

namespace ardel::testing::pushed {

// A prospective resident of the first resident kind waiting at `house`
// (with a companion when `pair`), as a visitor whose preview was accepted
// leaves it: the group in the house's list, the walker waiting for the
// player's choice.
inline void Applicant(Map& map, const std::shared_ptr<MapBuilding>& house, const char16_t* id, bool pair) {
  std::shared_ptr<CitizenData> kind;
  for (const auto& d : Data::GetInstance().citizenData().Slots())
    if (d && d->type_ == CitizenData::TYPE::CITIZEN && !kind) kind = d;
  ASSERT_TRUE(kind);
  auto person = [&](const String& who) {
    auto c = std::make_shared<Citizen>();
    Resident::Init(*c, kind, CitizenData::AGE::ADULT, who, String(), nullptr, Array<String>(0));
    auto w = std::make_shared<Psnger>();
    Walker::Init(*w, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, &map, kind->id_, who,
                 CitizenData::AGE::ADULT, *house->pos_);
    w->tmpCitizen_ = c;
    return w;
  };
  auto lead = person(String(id));
  Array<std::shared_ptr<Citizen>> group(pair ? 2 : 1);
  group[0] = lead->tmpCitizen_;
  if (pair) {
    lead->buddyPsnger_ = person(String(id) + String(u"-b"));
    group[1] = lead->buddyPsnger_->tmpCitizen_;
  }
  Action::InitGoal(*lead, house, house->pos_->X, house->pos_->Y, ChipModelData::ACTION::PREVIEW, 10);
  lead->script_.clear();
  lead->isHide_ = true;
  lead->AddScript(Walker::ID::WAIT_PREVIEW, 0);
  map.psnger_.push_back(lead);
  house->preCitizenList_.push_back(group);
}

// An empty house built on the first free lot of those beside the kept
// road's new cells; `at` gets its cell (none: no lot was free).
inline std::shared_ptr<MapBuilding> EmptyHouseBesideTheRoad(Map& map, POS& at) {
  const ChipModelData* empty = ChipModelData::GetEmptyHouseModel();
  if (empty == nullptr) return nullptr;
  std::shared_ptr<MapBuilding> house;
  for (const POS& p : {POS{12, 15}, POS{12, 13}, POS{14, 14}, POS{14, 13}, POS{14, 15}}) {
    if (house || !map.CheckLot(p.X, p.Y) || map.FindBuilding(p.X, p.Y)) continue;
    map.Build(p, empty->size_, empty->id_, false, 0, 0, false, true);
    house = map.FindBuilding(p.X, p.Y);
    if (house) at = p;
  }
  return house;
}

// The point of the applicants screen's row `index` (from 0), in the
// window's pixels at the window's scale `k`: across its middle.
template <typename Screen>
inline std::pair<int32_t, int32_t> ApplicantRow(Screen& screen, int32_t uidList, int32_t index, int32_t k) {
  const auto& e = screen.Elem(uidList);
  return {(e.x + 213 / 2) * k, (e.y + 42 * index + 21) * k};
}

}  // namespace ardel::testing::pushed
