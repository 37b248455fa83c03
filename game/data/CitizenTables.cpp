// The rules of the resident tables: per-type lookup, pictures and periods by
// age, verdicts, name pools, schools, hobbies and behaviour steps.
#include "game/data/CitizenTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/forms/layout/Res.h"

namespace ardel::game {

const CitizenData::TypeLists& CitizenData::typeDataList_() { return Data::GetInstance().citizenTypes(); }

CitizenData* CitizenData::FindData(int32_t id) {
  if (id < 0) return nullptr;
  const int32_t type = id / ID_STEP;
  const int32_t index = id % ID_STEP;
  if (type >= TYPE::MAX) return nullptr;
  const auto& list = typeDataList_()[static_cast<size_t>(type)];
  if (index >= static_cast<int32_t>(list.size())) return nullptr;
  // With a gap in a type's ids the entry holds another id: no such record.
  auto* record = list[static_cast<size_t>(index)].get();
  return record->id_ == id ? record : nullptr;
}

CitizenData& CitizenData::GetData(int32_t id) {
  if (CitizenData* p = FindData(id)) return *p;
  throw MasterDataException("Citizen.txt: no person type " + std::to_string(id));
}

bool CitizenData::HasDefaultName() const { return name_ != nullptr && name_.Length() > 0 && !name_[0].IsNullOrEmpty(); }

void CitizenData::GetFigureImgIds(int32_t age, int32_t& head, int32_t& body, int32_t& arm) const {
  head = GetImgId(IMG_ID_PARTS::HEAD, age);
  body = GetImgId(IMG_ID_PARTS::BODY, age);
  arm = GetImgId(IMG_ID_PARTS::ARM, age);
}

namespace {
// FNV-1a over the id's UTF-16 units, folded.
uint32_t IdHash(const String& citizenId) {
  uint32_t h = 2166136261u;
  for (const char16_t u : citizenId.OrEmpty()) h = (h ^ static_cast<uint32_t>(u)) * 16777619u;
  return h ^ (h >> 15);
}
}  // namespace

int32_t CitizenData::TopTint(const String& citizenId, int32_t age) {
  // The tops a tint plane shows, as multipliers of its light grey (224):
  // muted colours that sit beside every kind's own, none of them a blue
  // like the one many kinds wear.
  // clang-format off
  static constexpr uint32_t kTops[] = {
      0,         // the kind's own
      0xFF6C9E5A,  // moss green
      0xFFC05C48,  // brick red
      0xFFE4B84A,  // mustard
      0xFF8C68A0,  // plum
      0xFF489E9E,  // teal
      0xFF9E9688,  // warm grey
      0xFF50505A,  // charcoal
  };
  // clang-format on
  if (age == AGE::BABY || citizenId.IsNullOrEmpty()) return 0;
  return static_cast<int32_t>(kTops[IdHash(citizenId) % std::size(kTops)]);
}

int32_t CitizenData::HairTint(const String& citizenId, int32_t age) {
  using T = Res::HumanTint;
  if (age == AGE::BABY || citizenId.IsNullOrEmpty()) return 0;
  // Mixed on from the top's hash, so that a top says nothing of the hair.
  uint32_t h = IdHash(citizenId) * 0x9E3779B1u;
  h ^= h >> 16;
  const bool aged = age == AGE::AGED;
  const int32_t first = aged ? T::HUMAN_HAIRS_AGED : T::HUMAN_HAIRS_YOUNG;
  const int32_t n = (aged ? T::HUMAN_HAIRS_END : T::HUMAN_HAIRS_AGED) - first;
  // One in n + 1 keeps the kind's own.
  const int32_t k = static_cast<int32_t>(h % static_cast<uint32_t>(n + 1));
  return k == n ? 0 : first + k;
}

int32_t CitizenData::BottomTint(const String& citizenId, int32_t age) {
  if (age == AGE::BABY || citizenId.IsNullOrEmpty()) return 0;
  // Mixed on from the top's hash by another factor than the hair's, so that
  // neither says anything of the trousers.
  uint32_t h = IdHash(citizenId) * 0x85EBCA77u;
  h ^= h >> 13;
  // Entry 0, the kind's own, as often as each other.
  return static_cast<int32_t>(h % static_cast<uint32_t>(Res::HumanTint::HUMAN_BOTTOMS_END));
}

int32_t CitizenData::FigureTint(const String& citizenId, int32_t age) {
  return Res::HumanTint::Of(TopTint(citizenId, age), HairTint(citizenId, age), BottomTint(citizenId, age));
}

int32_t CitizenData::GetImgId(int32_t parts, int32_t age) const {
  switch (age) {
    case AGE::BABY:
      return BABY_IMG_ID;
    case AGE::CHILD:
      return childImgId_[parts];
    case AGE::ADULT:
      return adultImgId_[parts];
    case AGE::AGED:
      return agedImgId_[parts];
    default:
      return -1;
  }
}

int32_t CitizenData::GetAgePeriod(int32_t age) const {
  switch (age) {
    case AGE::BABY:
      return babyPeriod_;
    case AGE::CHILD:
      return childPeriod_;
    case AGE::ADULT:
      return adultPeriod_;
    case AGE::AGED:
      return agedPeriod_;
    default:
      return 0;
  }
}

CitizenLevelData& CitizenData::GetDefalutLevelData() const { return CitizenLevelData::GetData(ciizenLevel_); }

CitizenLevelData& CitizenLevelData::GetData(int32_t id) { return Data::GetInstance().citizenLevelData()[id]; }

CitizenLevelData& CitizenLevelData::GetLevelMaxData() { return Data::GetInstance().citizenLevelData().Last(); }

bool CitizenLevelData::IsLevelMax() const { return id_ == GetLevelMaxData().id_; }

CitizenPersonaliryData& CitizenPersonaliryData::GetData(int32_t id) {
  return Data::GetInstance().citizenPersonaliryData()[id];
}

CitizenPersonaliryData& CitizenPersonaliryData::GetRandData() {
  const auto& table = Data::GetInstance().citizenPersonaliryData();
  if (table.Empty()) throw MasterDataException("CitizenPersonaliry.txt: the table is empty");
  return table[LibRandom::Random(table.Length())];
}

String CitizenPersonaliryData::GetHouseFukidashi() const {
  if (houseFukidashiList_ == nullptr || houseFukidashiList_.Length() == 0) return String::Empty();
  return LibRandom::RandomOf(houseFukidashiList_);
}

int32_t CitizenPersonaliryData::GetOwnerDealBonusRatio(int32_t command) const {
  if (ownerDealBonusRatioList_ == nullptr || command < 0 || command >= ownerDealBonusRatioList_.Length()) return 0;
  return ownerDealBonusRatioList_[command];
}

int32_t CitizenResultData::GetIndex(int32_t happiness, int32_t happinessMax) {
  // A maximum of 0 would divide by zero: such a life gets the lowest verdict.
  if (happinessMax <= 0) return 0;
  const float share = static_cast<float>(happiness) / static_cast<float>(happinessMax) * 10.0f;
  // A happiness above the maximum (or below nothing) keeps to the table's
  // verdicts: the last one at the top, the first at the bottom.
  const int32_t last = std::max(0, Data::GetInstance().citizenResultData().Length() - 1);
  return std::clamp(static_cast<int32_t>(std::floor(share)), 0, last);
}

CitizenResultData& CitizenResultData::GetData(int32_t happiness, int32_t happinessMax) {
  return Data::GetInstance().citizenResultData()[GetIndex(happiness, happinessMax)];
}

CitizenDiaryData& CitizenDiaryData::GetData(int32_t id) { return Data::GetInstance().citizenDiaryData()[id]; }

namespace {

// The names of a gender (or of both), in table order, written into a list
// the thread keeps from call to call: a walker coming onto the map draws its
// names without making the list again.
template <class Table>
std::vector<const typename Table::Ptr::element_type*>& ByGender(const Table& table, int32_t gender) {
  thread_local std::vector<const typename Table::Ptr::element_type*> out;
  out.clear();
  // Room for the whole table at the first draw.
  if (out.capacity() < static_cast<size_t>(table.Length())) out.reserve(static_cast<size_t>(table.Length()));
  for (const auto& r : table) {
    if (r && (r->gender_ == gender || r->gender_ == -1)) out.push_back(r.get());
  }
  return out;
}

}  // namespace

String FamilyNameData::GetRandomName(int32_t gender) {
  const auto& candidates = ByGender(Data::GetInstance().familyNameData(), gender);
  if (candidates.empty()) return String::Empty();
  return candidates[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(candidates.size())))]->name_;
}

void FamilyNameData::ReadyDraws() { ByGender(Data::GetInstance().familyNameData(), 0).clear(); }

void LastNameData::ReadyDraws() { ByGender(Data::GetInstance().lastNameData(), 0).clear(); }

String LastNameData::GetRandomName(int32_t gender, const Array<String>& exclude) {
  auto& candidates = ByGender(Data::GetInstance().lastNameData(), gender);
  if (candidates.empty()) return String::Empty();
  if (exclude != nullptr) {
    std::erase_if(candidates, [&](const LastNameData* r) {
      for (const String& e : exclude) {
        if (e == r->name_) return true;
      }
      return false;
    });
  }
  if (candidates.empty()) return String::Empty();
  return candidates[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(candidates.size())))]->name_;
}

SchoolData* SchoolData::GetSchool(int32_t paramAverage) {
  const auto& table = Data::GetInstance().schoolData();
  for (int32_t i = table.Length() - 1; i >= 0; --i) {
    SchoolData* s = table.TryAt(i);
    if (s && paramAverage >= s->paramAverage_) return s;
  }
  return nullptr;
}

FoodData& FoodData::GetData(int32_t id) { return Data::GetInstance().foodData()[id]; }

HobbyData& HobbyData::GetData(int32_t id) { return Data::GetInstance().hobbyData()[id]; }

String HobbyData::GetBalloonText() const {
  std::vector<const String*> texts;
  if (balloonList_ != nullptr) {
    for (const String& t : balloonList_) {
      if (!t.IsNullOrEmpty()) texts.push_back(&t);
    }
  }
  if (texts.empty()) return String::Empty();
  return *texts[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(texts.size())))];
}

int32_t HobbyData::GetFindRate(int32_t n) const {
  const int64_t rate = static_cast<int64_t>(rate_[1]) + static_cast<int64_t>(n) * rate_[2];
  return static_cast<int32_t>(rate > rate_[0] ? rate : rate_[0]);
}

CharacterData& CharacterData::GetData(int32_t id) { return Data::GetInstance().characterData()[id]; }

BehaviorScriptData& BehaviorScriptData::GetData(int32_t id) { return Data::GetInstance().behaviorScriptData()[id]; }

std::vector<std::array<int32_t, 3>> BehaviorScriptData::GetSteps(int32_t dir) const {
  std::vector<std::array<int32_t, 3>> steps;
  for (const Array<int32_t>& step : behaviorDataList_[dir]) {
    if (step == nullptr || step.Length() == 0) continue;
    const int32_t id = step[0];
    if (id < 0 || id >= BehaviorData::ID::MAX) continue;
    steps.push_back({id, step.Length() > 1 ? step[1] : 0, step.Length() > 2 ? step[2] : 0});
  }
  return steps;
}

}  // namespace ardel::game
