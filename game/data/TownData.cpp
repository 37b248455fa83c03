// The rules of the map, weather, product, shop and tourist tables.
#include "game/data/TownData.h"

#include <cmath>
#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"

namespace ardel::game {

// Each lookup goes through the one Data instance and returns a reference, so a change made through
// it shows in later lookups of the same record.
MapData& MapData::GetData(int32_t id) { return Data::GetInstance().mapData()[id]; }

// The ".." test covers the whole name, so "a..b" is refused too, while a single dot as in "a.b"
// passes. A colon and the delete character (0x7F) are also refused.
bool MapData::IsArchiveEntryName(const String& name) {
  if (name.IsNullOrEmpty()) return false;
  const std::u16string& s = name.str();
  if (s.find(u"..") != std::u16string::npos) return false;
  for (char16_t c : s) {
    if (c == u'/' || c == u'\\' || c < 0x20 || c == 0x7F || c == u':') return false;
  }
  return true;
}

AreaData& AreaData::GetData(int32_t id) { return Data::GetInstance().areaData()[id]; }

WeatherData& WeatherData::GetData(int32_t id) { return Data::GetInstance().weatherData()[id]; }

// With a cost of 250 and a rate of 15 the discount is 37.5, rounded to 38, and the price is 212. A
// cost of 1 at rate 50 would fall to 0 and is raised to 1. Without a sale the cost comes back
// untouched, even when it is below 1.
int32_t WeatherData::GetSalePrice(int32_t cost) const {
  if (saleRate_ <= 0) return cost;
  // The discount in single precision, rounded half away from zero.
  const float discount = std::round(static_cast<float>(cost) * static_cast<float>(saleRate_) / 100.0f);
  const int64_t price = static_cast<int64_t>(cost) - static_cast<int64_t>(discount);
  return price < 1 ? 1 : static_cast<int32_t>(price);
}

SeasonData& SeasonData::GetData(int32_t id) { return Data::GetInstance().seasonData()[id]; }

PetData& PetData::GetData(int32_t id) { return Data::GetInstance().petData()[id]; }

VehicleData& VehicleData::GetData(int32_t id) { return Data::GetInstance().vehicleData()[id]; }

GoodsData& GoodsData::GetData(int32_t id) { return Data::GetInstance().goodsData()[id]; }

const ProductData::TypeLists& ProductData::typeDataList_() { return Data::GetInstance().productTypes(); }

// Id 306 gives type 3 and index 6. Negative ids are turned away first, because division and
// remainder would give negative indexes for them.
ProductData* ProductData::FindData(int32_t id) {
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

// The throwing form of FindData, for ids that have to exist.
ProductData& ProductData::GetData(int32_t id) {
  if (ProductData* p = FindData(id)) return *p;
  throw MasterDataException("Product.txt: no product " + std::to_string(id));
}

// Returns the live list of the type, not a copy. TYPE::MAX itself is refused, as it is one past
// the last list.
const std::vector<std::shared_ptr<ProductData>>& ProductData::GetTypeDataList(int32_t type) {
  if (type < 0 || type >= TYPE::MAX) throw MasterDataException("Product.txt: no product type " + std::to_string(type));
  return typeDataList_()[static_cast<size_t>(type)];
}

namespace {

// Declared without a body, so only the kinds specialised below can be asked for.
template <class Kind>
constexpr int32_t KindType();
template <>
constexpr int32_t KindType<PetData>() {
  return ProductData::TYPE::PET;
}
template <>
constexpr int32_t KindType<VehicleData>() {
  return ProductData::TYPE::VEHICLE;
}
template <>
constexpr int32_t KindType<FoodData>() {
  return ProductData::TYPE::FOOD;
}
template <>
constexpr int32_t KindType<GoodsData>() {
  return ProductData::TYPE::GOODS;
}

}  // namespace

template <class Kind>
Kind* ProductData::GetTypeData() const {
  // Tested before the kind, so a product of an unknown type gives nullptr whichever Kind is asked
  // for, and the exception is left for a known type that doesn't match.
  if (type_ < 0 || type_ >= TYPE::MAX) return nullptr;
  if (type_ != KindType<Kind>()) {
    throw MasterDataException("Product.txt: product " + std::to_string(id_) + " is not of the asked kind");
  }
  const Data& d = Data::GetInstance();
  // Each instantiation keeps only its own branch, which lets the branches return different pointer
  // types. The index is dataId_, not the product's id.
  if constexpr (std::is_same_v<Kind, PetData>) return &d.petData()[dataId_];
  if constexpr (std::is_same_v<Kind, VehicleData>) return &d.vehicleData()[dataId_];
  if constexpr (std::is_same_v<Kind, FoodData>) return &d.foodData()[dataId_];
  if constexpr (std::is_same_v<Kind, GoodsData>) return &d.goodsData()[dataId_];
}

// The template's body is only in this source file, so other files link against these
// instantiations. A new kind needs a KindType, a branch above and a line here.
template PetData* ProductData::GetTypeData<PetData>() const;
template VehicleData* ProductData::GetTypeData<VehicleData>() const;
template FoodData* ProductData::GetTypeData<FoodData>() const;
template GoodsData* ProductData::GetTypeData<GoodsData>() const;

ShopData& ShopData::GetData(int32_t id) { return Data::GetInstance().shopData().Get(id); }

TouristData& TouristData::GetData(int32_t id) { return Data::GetInstance().touristData()[id]; }

// Level 2 on a holiday reads value_[2][1]; level 0 is the first row.
int32_t TouristData::GetValue(int32_t level, bool holiday) const { return value_[level][holiday ? 1 : 0]; }

}  // namespace ardel::game
