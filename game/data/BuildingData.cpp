// The rules of the building level, rank, target, matching and rebuild tables.
#include "game/data/BuildingData.h"

#include <vector>

#include "game/data/Data.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

// Turns loaded master records into answers for the rest of the game: the top level, a target's
// kind and goal sentence, a matching's name and a recipe's active conditions. A target stores no
// kind of its own, so GetType derives it from the fields and GetText builds its sentence from that
// result. Names of building types come from the building-type table, so that table must be loaded
// before texts are asked for.
int32_t BuildingLevelData::GetLevelMax() { return Data::GetInstance().buildingLevelData().Last().id_; }

BuildingRankData& BuildingRankData::GetData(int32_t id) { return Data::GetInstance().buildingRankData()[id]; }

BuildingTargetData& BuildingTargetData::GetData(int32_t id) { return Data::GetInstance().buildingTargetData()[id]; }

// The order of the tests is the priority when several fields are set: level_ 5 with popular_ 30 is
// a BUILDING_LEVEL target. Numbers count as set above 0, but model ids are unset at -1, because 0
// is a possible id.
int32_t BuildingTargetData::GetType() const {
  if (level_ > 0) return TYPE::BUILDING_LEVEL;
  if (landPrice_ > 0) return TYPE::LAND_PRICE;
  if (popular_ > 0) return TYPE::POPULAR;
  if (natureNum_ > 0) return TYPE::NATURE_NUM;
  if (decorationNum_ > 0) return TYPE::DECORATION_NUM;
  if (range_ >= 1 && neighborModelId_ != -1) return TYPE::NEIGHBOR_MODEL;
  if (floorModelId_ != -1) return TYPE::FLOOR_MODEL;
  return TYPE::NONE;
}

namespace {

String Number(int32_t v) { return String::FromUtf8(std::to_string(v)); }

// TAB separates placeholder arguments: the first fills <0>, the second <1>.
String Args(const String& a, const String& b) { return a + u"\t" + b; }

}  // namespace

String BuildingTargetData::GetText() const {
  switch (GetType()) {
    case TYPE::BUILDING_LEVEL:
      return MyFormBase::LT(u"施設の<co=1e5bff>レベルを<0></co>以上にしよう", Number(level_));
    case TYPE::LAND_PRICE:
      return MyFormBase::LT(u"地価を<co=1e5bff><0></co>以上にしよう", Number(landPrice_));
    case TYPE::POPULAR:
      return MyFormBase::LT(u"人気を<co=1e5bff><0></co>以上にしよう", Number(popular_));
    case TYPE::NATURE_NUM:
      return MyFormBase::LT(u"<0>マス内に<co=1e5bff><1>個の植物</co>を植えよう",
                            Args(Number(range_), Number(natureNum_)));
    case TYPE::DECORATION_NUM:
      return MyFormBase::LT(u"<0>マス内に<co=1e5bff>飾りを<1>個設置</co>しよう",
                            Args(Number(range_), Number(decorationNum_)));
    case TYPE::NEIGHBOR_MODEL:
      return MyFormBase::LT(u"<0>マス内に<co=1e5bff><1></co>を設置しよう",
                            Args(Number(range_), ChipModelData::GetData(neighborModelId_).name_));
    case TYPE::FLOOR_MODEL:
      return MyFormBase::LT(u"<co=1e5bff>床に<0></co>を敷こう", ChipModelData::GetData(floorModelId_).name_);
    default:
      return String::Empty();
  }
}

String MatchingData::GetName() const {
  std::u16string out;
  if (modelIdList_ == nullptr) return String::Empty();
  for (int32_t i = 0; i < modelIdList_.Length(); ++i) {
    if (i > 0) out += u'x';
    out += ChipModelData::GetData(modelIdList_[i]).name_.OrEmpty();
  }
  return String(std::move(out));
}

// Keeps the index, not the value: cond_ {0, 500, 0, 20} gives {1, 3}. A null or short list simply
// has no further conditions, and entries from COND_ID::MAX on are ignored.
Array<int32_t> RebuildingData::GetCheckIdList() const {
  std::vector<int32_t> ids;
  for (int32_t c = 0; c < COND_ID::MAX && cond_ != nullptr && c < cond_.Length(); ++c) {
    if (cond_[c] > 0) ids.push_back(c);
  }
  return Array<int32_t>::FromVector(ids);
}

}  // namespace ardel::game
