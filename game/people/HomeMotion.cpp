// The resident's spot and motions at home.
#include "game/people/HomeMotion.h"

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/TownData.h"
#include "game/map/Map.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/Home.h"
#include "game/people/Mover.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// The citizen_ link is tried first and the lookup by id is the fallback. A walker whose type is
// not CITIZEN gives null, which StartRandomMotion takes as "no products and not sick".
std::shared_ptr<Citizen> HomeMotion_ResidentOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

bool HomeMotion_IsSick(const Citizen& c) {
  return c.condition_ && Resident::GetConditionId(*c.condition_) == CitizenCondition::ID::SICK;
}

// The house the walker lives in, when it has one on its map.
std::shared_ptr<MapBuilding> HomeMotion_HouseOf(Psnger& p) {
  if (auto h = p.GetMyHouse()) return h;
  return Map::GetHouse(p.citizenId_);
}

// The product the resident takes up at home, or none.
std::shared_ptr<ProductData> HomeMotion_PickProduct(const Psnger& p, const Citizen& c) {
  // Null here is an ordinary result, not an error: StartRandomMotion then goes on to the SICK or
  // home motion.
  if (c.productList_.empty()) return nullptr;
  const WeatherData* w = p.map_ ? p.map_->weatherData_.get() : nullptr;
  const int32_t zone = AppData::GetInstance().GetTimeZone();
  // The weather holds one rate per time zone. A walker without a map or weather, or a zone outside
  // the array, gets rate 0 and so takes up nothing.
  const int32_t rate = w && !w->useProductRate_.IsNull() && zone >= 0 && zone < w->useProductRate_.Length()
                           ? w->useProductRate_[zone]
                           : 0;
  // The rate is a percentage: at 30 the rolls 0 to 29 go on and 30 or more end the choice.
  if (LibRandom::Random(100) >= rate) return nullptr;
  // A sick resident takes the first curing food in list order, with no second roll. Without one it
  // gets null even if it holds other usable products.
  if (HomeMotion_IsSick(c)) {
    for (const auto& held : c.productList_) {
      if (!held || !held->data_ || held->haveNum_ < 1 || !held->data_->IsType(ProductData::TYPE::FOOD)) continue;
      const FoodData* food = held->data_->GetTypeData<FoodData>();
      if (food && food->isCure_) return held->data_;
    }
    return nullptr;
  }
  const bool married = Friendship::IsMarried(c);
  // Both passes below share this test, so the count and the walk agree on which products are
  // numbered. MEDICINE and LETTER are ruled out here, and PHONE counts only for a married
  // resident.
  auto usable = [married](const CitizenProduct* held) {
    if (!held || !held->data_ || held->haveNum_ < 1) return false;
    const ProductData& d = *held->data_;
    if (!d.IsType(ProductData::TYPE::FOOD) && !d.IsType(ProductData::TYPE::GOODS)) return false;
    if (d.id_ == ProductData::ID::MEDICINE || d.id_ == ProductData::ID::LETTER) return false;
    return married || d.id_ != ProductData::ID::PHONE;
  };
  // Counted first and then walked to, so a resident's choice at home
  // copies nothing.
  int32_t count = 0;
  for (const auto& held : c.productList_) count += usable(held.get()) ? 1 : 0;
  if (count == 0) return nullptr;
  int32_t pick = LibRandom::Random(count);
  for (const auto& held : c.productList_) {
    // The test order matters: pick drops only on usable products. With usable, unusable, usable
    // and pick 1, the first lowers pick to 0, the second leaves it alone and the third is
    // returned.
    if (usable(held.get()) && pick-- == 0) return held->data_;
  }
  return nullptr;
}

}  // namespace

void HomeMotion::InitCitizenHousePos(Psnger& p, const MapBuilding& house) {
  if (!house.pos_ || !house.modelData_ || !p.map_) return;
  Map& map = *p.map_;
  const int32_t hx = house.pos_->X, hy = house.pos_->Y;
  if (!map.CheckLot(hx, hy)) return;
  // The place in citizenList_ selects the standing point, so residents of one house get different
  // indexes. A walker that is not in the list uses index 0.
  int32_t index = 0;
  for (size_t i = 0; i < house.citizenList_.size(); ++i) {
    if (house.citizenList_[i] && house.citizenList_[i]->id_ == p.citizenId_) index = static_cast<int32_t>(i);
  }
  const ChipModelData& m = *house.modelData_;
  const std::optional<POS> at = map.GetPosition(hx, hy, index, m.visitTransPosLayer_);
  // Up to here nothing has been written to the walker, so each early return leaves its position,
  // direction and depth as they were.
  if (!at) return;
  // The cell is set before the exact point, so the two assignments below have the last word on
  // where the walker stands inside it.
  if (!p.GetCrntPos().Equals(hx, hy)) Mover::SetPos(p, *house.pos_);
  p.crntX_ = at->X;
  p.crntY_ = at->Y;
  const MapChip& chip = map.GetChip(hx, hy);
  const int32_t d = chip.GetDirect();
  // Both a chip direction outside 0 to 3 and a model answer of -1 keep the walker's present
  // direction.
  int32_t dir = d >= 0 && d < 4 ? m.GetVisitHumanDir(d) : -1;
  if (dir != -1) {
    // A turned walker faces along the other axis: 0 or 2 becomes 1, while 1 or 3 becomes 0.
    if (p.isDirTurn_) dir = (dir == 0 || dir == 2) ? 1 : 0;
    p.dir_ = dir;
  }
  Mover::SetDepth(p, chip, index);
}

void HomeMotion::StartHouseMotion(Psnger& p) {
  // One of the home motions, picked in table order.
  const int32_t motion = MotionData::RandomHouseMotion();
  if (motion == -1)
    Mover::StartMotionWait(p);
  else
    Mover::StartMotion(p, motion, 0);
}

void HomeMotion::StartRandomMotion(Psnger& p) {
  // Cleared before any choice, so a product from the previous motion can't stay attached to a
  // letter, home, SICK or SLEEP motion.
  p.motionProduct_ = nullptr;
  auto c = HomeMotion_ResidentOf(p);
  // The letter comes before the activity hours, so it is read even when the resident would
  // otherwise sleep. Home::ReadLetter acts only while this motion is set.
  if (auto house = HomeMotion_HouseOf(p); house && Home::HasLetter(*house, p.citizenId_)) {
    Mover::StartMotion(p, MotionData::ID::READ_LETTER, 0);
    return;
  }
  if (Walker::IsActivityTime(p)) {
    if (c) {
      if (auto product = HomeMotion_PickProduct(p, *c)) {
        if (product->IsType(ProductData::TYPE::GOODS)) {
          if (const GoodsData* goods = product->GetTypeData<GoodsData>()) {
            Mover::StartMotion(p, goods->motionDataId_, 0);
            p.motionProduct_ = product;
          }
        } else if (product->IsType(ProductData::TYPE::FOOD)) {
          Mover::StartMotion(p, MotionData::ID::EAT, 0);
          p.motionProduct_ = product;
        }
        return;
      }
    }
    if (c && HomeMotion_IsSick(*c)) {
      Mover::StartMotion(p, MotionData::ID::SICK, 0);
    } else {
      StartHouseMotion(p);
    }
    return;
  }
  // A resident already asleep keeps its running motion; starting it again on each call would
  // restart the sleep.
  if (!p.IsMotion(MotionData::ID::SLEEP)) Mover::StartMotion(p, MotionData::ID::SLEEP, 0);
}

}  // namespace ardel::game
