// The rules of the motion, confession, talk, balloon and dialog tables.
#include "game/data/MotionTables.h"

#include <algorithm>

#include "framework/base/Service.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/services/MasterDataServices.h"

namespace ardel::game {

// Answers lookups and random picks over the records that Data holds. Tables compacted at start-up
// are searched by id, since a slot there need not equal the id, while the confession and dialog
// tables are indexed by slot; both ways raise an error when the record is missing. A random pick
// counts the candidates, draws once and walks again to the drawn one, so both walks must apply the
// same test.
MotionData& MotionData::GetData(int32_t id) { return Data::GetInstance().motionData().Get(id); }

int32_t MotionData::GetSebId(int32_t age) const {
  int32_t seb = adultSeb_;
  if (age == CitizenData::AGE::AGED) seb = agedSeb_;
  if (age == CitizenData::AGE::CHILD) seb = childSeb_;
  // -1 marks an age without a sprite of its own: childSeb_ -1 with adultSeb_ 40 gives a child 40.
  return seb == -1 ? adultSeb_ : seb;
}

int32_t MotionData::GetSebId(int32_t age, int32_t dir) const {
  const int32_t base = GetSebId(age);
  if (dir_ == DIR::WAY_4) return base + dir;
  // Two-way motions have one sprite for up and down and the next for left and right. With base 40
  // and dir 3 this gives 41, where a four-way motion gives 43.
  if (dir_ == DIR::WAY_2) return (dir == 1 || dir == 3) ? base + 1 : base;
  return base;
}

int32_t MotionData::GetMaxFrame(int32_t id, int32_t age) {
  // Asks for the sprite without a direction, so the count of the base sprite serves all facings.
  return Service<MasterDataServices>::Get()->GetHumanSebMaxFrame(GetData(id).GetSebId(age));
}

int32_t MotionData::GetFrame(int32_t f, int32_t n) const {
  if (isRoop_) {
    if (n == -1) return 0;
    // Caught before the remainder below, which is undefined for 0. Otherwise the counter wraps: f
    // 20 with n 8 gives frame 4.
    if (n == 0) return f;
    return f % n;
  }
  // A motion that does not loop stops on its last frame: with n 8, f 5 gives 5 and f 20 gives 7.
  return f < n - 1 ? f : n - 1;
}

int32_t MotionData::GetImdId(int32_t layer, int32_t gender) const {
  return gender == CitizenData::GENDER::WOMAN ? womanImgIdList_[layer] : manImgIdList_[layer];
}

std::vector<int32_t> MotionData::GetHouseMotion() {
  std::vector<int32_t> ids;
  for (const auto& m : Data::GetInstance().motionData()) {
    if (m && m->isHouseMotion_) ids.push_back(m->id_);
  }
  return ids;
}

std::vector<int32_t> MotionData::GetParkMotion() {
  std::vector<int32_t> ids;
  for (const auto& m : Data::GetInstance().motionData()) {
    if (m && m->isParkMotion_) ids.push_back(m->id_);
  }
  return ids;
}

int32_t MotionData::RandomMotion(bool MotionData::*kind) {
  const auto& motions = Data::GetInstance().motionData();
  int32_t count = 0;
  for (const auto& m : motions) count += m && (*m).*kind ? 1 : 0;
  if (count == 0) return -1;
  int32_t pick = LibRandom::Random(count);
  for (const auto& m : motions) {
    // The countdown moves only on records of the wanted kind, as && stops before it for the
    // others; pick 2 passes two matches and returns the third.
    if (m && (*m).*kind && pick-- == 0) return m->id_;
  }
  return -1;
}

ProposeSceneData& ProposeSceneData::GetData(int32_t id) { return Data::GetInstance().proposeSceneData()[id]; }

ProposeMotionData& ProposeMotionData::GetData(int32_t id) { return Data::GetInstance().proposeMotionData()[id]; }

int32_t ProposeMotionData::GetPersonalityRate(const CitizenPersonaliryData* personality) const {
  if (personality && personality->group_ == group_) return groupRate_;
  return 100;
}

TalkData& TalkData::GetData(int32_t id) { return Data::GetInstance().talkData().Get(id); }

FukidashiData& FukidashiData::GetData(int32_t id) { return Data::GetInstance().fukidashiData().Get(id); }

String FukidashiData::GetRandText(int32_t id) {
  const String* text = RandText(id);
  return text != nullptr ? *text : String::Empty();
}

size_t FukidashiData::LongestTextLength() {
  size_t longest = 0;
  for (const auto& set : Data::GetInstance().fukidashiData().Slots()) {
    if (!set || set->textList_ == nullptr) continue;
    for (const String& t : set->textList_) longest = std::max(longest, t.OrEmpty().size());
  }
  return longest;
}

// Returns a pointer into the table's record, so it must not outlive that record. The early returns
// come before the draw and leave the shared sequence where it was; an id without a record raises
// through GetData.
const String* FukidashiData::RandText(int32_t id) {
  if (id == -1) return nullptr;
  const FukidashiData& set = GetData(id);
  if (set.textList_ == nullptr) return nullptr;
  // The texts that are not empty, counted and then the drawn one found in
  // place.
  int32_t count = 0;
  for (const String& t : set.textList_) count += t.IsNullOrEmpty() ? 0 : 1;
  if (count == 0) return nullptr;
  int32_t pick = LibRandom::Random(count);
  for (const String& t : set.textList_) {
    // Skips what the count skipped, or pick would land on the wrong text: with "a", an empty text
    // and "b", count is 2 and pick 1 gives "b".
    if (t.IsNullOrEmpty()) continue;
    if (pick-- == 0) return &t;
  }
  return nullptr;
}

// The id is used as the slot, so this table has to keep its records at their ids.
DialogData& DialogData::GetData(int32_t id) { return Data::GetInstance().dialogData()[id]; }

}  // namespace ardel::game
