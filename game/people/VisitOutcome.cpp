// What a stay in a building brings, applied as the walker leaves it.
#include "game/people/VisitOutcome.h"

#include <algorithm>
#include <cmath>

#include "framework/base/graph/Graph.h"
#include "framework/text/Language.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleRecords.h"
#include "game/people/PetSteps.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/PopUp.h"
#include "game/state/Records.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

namespace {

using ID = Walker::ID;
using A = ChipModelData::ACTION;
using RG = EnumData::TownRevitalizationGroup;

// The walker's pop-up kinds this step starts.
struct POP {
  enum : int32_t {
    ADD_PARAM = 0,
    ADD_POINT = 1,
    ADD_FRIENDSHIP = 4,
    NAKAYOSHI = 5,
    ADD_BUILDING_EXP = 9,
    GET_PRODUCT = 10
  };
};
// Doubles as the length of the WAIT step that callers queue behind a pop-up, so that one pop-up
// has run its time before the next one starts.
constexpr int32_t kOutcomePopUpFrames = 40;

// Gives null for anyone who is not a resident, and callers use that as the test. The walker's own
// weak link is tried first and the lookup by id is the fallback once that link has expired.
std::shared_ptr<Citizen> ResidentOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

// The argument slots are fixed by VIEW_POP_UP in Walker::Run: kind, two zeros, frames, then four
// values whose meaning depends on the kind, with -1 for unused ones. That step finishes at once,
// so a caller that wants pop-ups one after another must add its own WAIT.
void QueuePopUp(Psnger& p, int32_t type, int32_t frames, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  p.AddScript(ID::VIEW_POP_UP, {type, 0, 0, frames, v1, v2, v3, v4});
}

// The friendship gauge of `c`'s entry for `friendId` after a gain of d.
void QueueNakayoshi(Psnger& p, const Citizen& c, const Citizen& other, int32_t d) {
  // The numbers are read when the step is queued, not when it is shown, so the friendship has to
  // be updated before this call.
  const CitizenFriend* f = Friendship::GetFriend(c, other.id_);
  // Packs person and age into one number: data id 12 at age 3 gives 1203. This can be taken apart
  // again only while ages stay below 100.
  const int32_t head = (other.data_ ? other.data_->id_ : 0) * 100 + other.age_;
  QueuePopUp(p, POP::NAKAYOSHI, kOutcomePopUpFrames, head, f ? Friendship::GetHeartGaugeImgId(*f, c) : -1,
             f ? f->friendship_ : 0, d);
}

// Null when the person holds no place in the visit queue. Callers need the entry for its index_,
// which tells the two halves of a couple apart.
std::shared_ptr<MapQueue> QueueEntryOf(const MapBuilding& b, const String& id) {
  for (const auto& q : b.visitQueueList_) {
    if (q && q->citizenId_ == id) return q;
  }
  return nullptr;
}

// The other entry of a visit queue (a date or a spouse), or none.
std::shared_ptr<MapQueue> OtherEntry(const MapBuilding& b, const String& id) {
  // Takes the first entry with a different id, so with more than two people queued the others are
  // ignored.
  for (const auto& q : b.visitQueueList_) {
    if (q && q->citizenId_ != id) return q;
  }
  return nullptr;
}

// This is the town's own record, which carries isFind_, and not the product's fixed data. Callers
// have to allow for null.
std::shared_ptr<Product> ProductRecordOf(int32_t productId) {
  for (const auto& r : AppData::GetInstance().productList_) {
    if (r && r->data_ && r->data_->id_ == productId) return r;
  }
  return nullptr;
}

// A product the building sells on this visit: the sales-rate chance, then
// one of its unlocked products by weight (the second weight once found).
std::shared_ptr<ProductData> RandomProduct(MapBuilding& b) {
  auto model = b.modelData_ ? ChipModel::GetInstance(b.modelData_->id_) : nullptr;
  if (!model) return nullptr;
  // Kept between visits to spare their allocations.
  static std::vector<ProductData*> unlocked;
  // Both buffers are shared by all calls, so their contents hold only until the next call, and two
  // threads must not run this at once.
  static std::vector<int32_t> weights;
  model->GetUnlockProductList(unlocked);
  if (unlocked.empty()) return nullptr;
  // With a sales rate of 30, a draw of 30 or more means no sale. The empty list is tested first,
  // so no random number is used up when there is nothing to sell.
  if (LibRandom::Random(100) >= b.GetProductSalesRate()) return nullptr;
  weights.clear();
  for (const ProductData* d : unlocked) {
    auto rec = ProductRecordOf(d->id_);
    // Slot 0 of rate_ applies until the product has been found, slot 1 from then on. With rates
    // {50, 10} the weight falls from 50 to 10 after the first find; a missing slot weighs 0.
    const int32_t i = rec && rec->isFind_ ? 1 : 0;
    // A product of weight 0 is still pushed, because the index drawn from the weights is used
    // directly on the unlocked list.
    weights.push_back(!d->rate_.IsNull() && i < d->rate_.Length() ? d->rate_[i] : 0);
  }
  const int32_t k = AppData::GetRandIndex(weights);
  if (k < 0) return nullptr;
  const int32_t id = unlocked[static_cast<size_t>(k)]->id_;
  // The unlocked list holds bare pointers, while the walker and the resident keep shared ones, so
  // the owning pointer is looked up by id.
  for (const auto& d : Data::GetInstance().productData().Slots()) {
    if (d && d->id_ == id) return d;
  }
  return nullptr;
}

// Replaces whatever pet the house has, so the caller must check HasPet first.
void InitPet(MapBuilding& house, const ProductData& product) {
  house.pet_ = std::make_shared<Pet>();
  PetSteps::InitAtHome(*house.pet_, product.id_);
}

// Stops at max instead of wrapping: with a max of 999, a count of 999 stays 999.
void AddSaveCountTo(int32_t index, int32_t max) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(index, std::min(app.SaveI(index) + 1, max));
}

// Leaves its result in the walker as one of three outcomes: NONE with 0 for a rest place, BAD with
// 0 where the building is not popular enough, or GOOD with at least 1.
void VisitorSatisfaction(Psnger& p, MapBuilding& b, const ChipModelData& m) {
  p.satisfactionId_ = Psnger::SATISFACTION_ID::NONE;
  p.tmpSatisfaction_ = 0;
  if (m.IsModelClassification(ChipModelData::CLASSIFICATION::REST)) return;
  p.satisfactionId_ = Psnger::SATISFACTION_ID::BAD;
  auto pre = PreCitizen::Get(p.id_);
  const CitizenData* kind = pre && pre->data_ ? pre->data_.get() : nullptr;
  // Without a judging value the expectation is 0, so a building whose popularity bonus is not
  // negative passes.
  const int32_t expected = kind && !kind->jdgValue_.IsNull() && kind->jdgValue_.Length() > 1 ? kind->jdgValue_[1] : 0;
  if (b.GetBonus(AreaBonusData::TYPE::POPULAR) < expected) return;
  auto model = ChipModel::GetInstance(m.id_);
  const int32_t s = model && model->levelData_ ? model->levelData_->satisfaction_ : 0;
  const bool invited = p.category_ == CitizenData::CATEGORY::INVITE;
  // An invited guest is always rated as on a first visit. For the others the count of visits to
  // this building type makes the satisfaction shrink, and a walker without a record also counts as
  // a first-timer.
  const int32_t n = invited ? 1 : (pre ? pre->GetVisitCount(m.id_) : 1);
  p.tmpSatisfaction_ = VisitOutcome::GetVisitSatisfaction(s, n);
  p.satisfactionId_ = Psnger::SATISFACTION_ID::GOOD;
}

// A resident whose hobby matches the building gains experience and can't find a new hobby on the
// same visit. Finding one takes a resident without a hobby who is able to work, enough past
// visits, and then a lucky draw.
void GiveHobby(Citizen& r, const ChipModelData& m) {
  if (Resident::IsMatchHobby(r, m)) {
    Resident::AddHobbyExp(r, 1);
    return;
  }
  if (r.HasHobby() || !r.IsPossibleWork() || !m.HasHobby()) return;
  auto hobby = Hobby::Get(m.hobbyDataId_);
  if (!hobby || !hobby->data_) return;
  // The history is summed over all building types that share this hobby, not just the one visited.
  // With a condition of 10, values of 6 and 5 at two such types give 11 and pass.
  int32_t sum = 0;
  for (const auto& h : r.visitHistoryList_) {
    if (h && h->data_ && h->data_->hobbyDataId_ == m.hobbyDataId_) sum += h->value_;
  }
  if (sum < hobby->data_->cond_) return;
  if (LibRandom::Random(100) >= hobby->GetFindRate()) return;
  // AddHobby's answer picks the notice: true gives a pop-up message with name and hobby joined by
  // a tab, false hands the hobby to a screen.
  if (Resident::AddHobby(r, hobby->data_)) {
    PopUp::Add(PopUpData::ID::CITIZEN_GET_HOBBY, Resident::GetName(r) + String(u"\t") + hobby->data_->name_,
               {PopUp::CitizenRef{r.data_, r.age_, r.hobbyData_}}, false, false);
  } else {
    PeopleScreenServices::Get()->PushGetHobby(r, hobby->data_);
  }
}

// Runs for residents who come as guests, not for those whose action is WORK; those go through Pay
// instead.
void WorkOnBuilding(Citizen& r, MapBuilding& b, const ChipModelData& m) {
  if (m.IsModelCategory(ChipModelData::CATEGORY::PLANT_ZONE) && b.IsPlanting() && !b.IsPlantProgressMax()) {
    b.AddPlantProgress(r.levelData_ ? r.levelData_->addPlantProgress_ : 0);
  }
  // A finished development is skipped, so the finish message below appears only on the visit that
  // completes it.
  if (m.IsModelCategory(ChipModelData::CATEGORY::SCHOOL) && b.itemDevelop_ && !b.itemDevelop_->IsProgressMax()) {
    std::vector<int32_t> params;
    // A missing parameter is passed as 0 to keep the positions in the list aligned with the
    // parameter ids.
    for (int32_t i = 0; i < r.param_.Length(); ++i) params.push_back(r.param_[i] ? r.param_[i]->value_ : 0);
    b.itemDevelop_->AddProgress(Item::Develop::GetAddProgress(params));
    if (b.itemDevelop_->IsProgressMax()) {
      PopUp::Add(PopUpData::ID::ITEM_DEVELOP_FINISH, b.itemDevelop_->data_ ? b.itemDevelop_->data_->name_ : String(),
                 {}, false, false);
    }
  }
}

// Runs once for each of the couple as each finishes the stay, so each side adds its own happiness
// and diary entry. It relies on the partner's entry still being in the visit queue; without it
// nothing is applied.
void Wedding(Psnger& p, Citizen& r, MapBuilding& b) {
  auto other = OtherEntry(b, r.id_);
  auto partner = other ? Map::GetCitizen(other->citizenId_) : nullptr;
  if (!partner) return;
  Resident::AddTmpHappiness(r, Define::CITIZEN_HAPPINESS[2]);
  Resident::AddDiary(r, CitizenDiaryData::ID::WEDDING, Define::CITIZEN_HAPPINESS[2], partner->data_, partner->age_,
                     Resident::GetName(*partner));
  Friendship::Married(r, *partner);
  auto mine = QueueEntryOf(b, r.id_);
  // Only the one at index 0 goes on, so a wedding is counted once and its screens are pushed once,
  // not twice.
  if (!mine || mine->index_ != 0) return;
  AddSaveCountTo(AppData::SAVEI_WEDDING_NUM, VisitOutcome::WEDDING_NUM_MAX);
  auto screens = PeopleScreenServices::Get();
  screens->PushMarryEvent(r, *partner);
  // The answer arrives later, when these references may no longer be valid, so the callback keeps
  // copies of the ids and looks both people up again.
  const String rId = r.id_, pId = partner->id_;
  screens->PushMarry(r, *partner, [rId, pId](const String& familyName, Citizen& keeper) {
    auto self = Map::GetCitizen(rId);
    auto spouse = Map::GetCitizen(pId);
    if (self && spouse) VisitOutcome::ApplyWedding(*self, *spouse, familyName, keeper);
  });
  p.AddScript(ID::WAIT, 10);
}

// Like a wedding, this runs once for each of the two, and each call changes only the lists,
// happiness and friendship kept on r's side.
void Date(Psnger& p, Citizen& r, MapBuilding& b) {
  auto other = OtherEntry(b, r.id_);
  auto date = other ? Map::GetCitizen(other->citizenId_) : nullptr;
  if (!date) return;
  r.communicationList_.push_back(date->id_);
  Resident::AddTmpHappiness(r, Define::CITIZEN_HAPPINESS[0]);
  Resident::AddDiary(r, CitizenDiaryData::ID::COMMUNICATION, Define::CITIZEN_HAPPINESS[0], date->data_, date->age_,
                     Resident::GetName(*date));
  // The size of the gain depends on the other person, so the two may gain different amounts from
  // the same date.
  const int32_t d = Friendship::GetAddFriendship(*date);
  Friendship::AddFriendship(r, date->id_, d);
  const int32_t f2 = 2 * Friendship::GetPopUpFrames();
  QueuePopUp(p, POP::ADD_FRIENDSHIP, f2, -1, -1, -1, -1);
  p.AddScript(ID::WAIT, f2);
  // Staggers the two gauges. After the shared wait, index 0 shows its gauge at once and then waits
  // 80 frames; index 1 waits 40, shows its own, and waits 50 more. The gauges so appear in turn,
  // and index 1 leaves about ten frames later.
  auto mine = QueueEntryOf(b, r.id_);
  const bool second = mine && mine->index_ == 1;
  if (second) p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  QueueNakayoshi(p, r, *date, d);
  if (!second) p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  if (second) p.AddScript(ID::WAIT, 10);
}

void Parameters(Psnger& p, Citizen& r, MapBuilding& b, const ChipModelData& m) {
  std::array<int32_t, 4> chances{};
  if (auto* t = TownRevitalization::GetWorkTownRevitalization(RG::CitizenParam)) {
    // An active town effect replaces the personality's chances with one value for all four
    // parameters; it is not added to them.
    chances.fill(TownRevitalization::GetTownRevitalizationValue(RG::CitizenParam));
    (void)t;
  } else if (r.citizenPersonalityData_) {
    const Array<int32_t>& list = r.citizenPersonalityData_->getParamRateList_;
    // Parameters that the list doesn't cover keep a chance of 0 and are not gained.
    for (int32_t i = 0; i < 4 && !list.IsNull() && i < list.Length(); ++i) chances[static_cast<size_t>(i)] = list[i];
  }
  const Array<Array<int32_t>>& pairs = m.getCitizenParamValueList_;
  for (int32_t i = 0; i < 4; ++i) {
    // The draw comes before the check of the pair, so four random numbers are used on each call
    // whatever the building offers.
    if (LibRandom::Random(100) >= chances[static_cast<size_t>(i)]) continue;
    if (pairs.IsNull() || i >= pairs.Length() || pairs[i].IsNull() || pairs[i].Length() < 2) continue;
    const int32_t v = b.GetLevelBonusValue(pairs[i][0], pairs[i][1]);
    if (v == 0) continue;
    // The gain is booked at once; only its display is queued. Three gains therefore add 120 frames
    // of pop-ups before the walker leaves.
    Resident::AddParamValue(r, i, v);
    QueuePopUp(p, POP::ADD_PARAM, kOutcomePopUpFrames, i, v, -1, -1);
    p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  }
}

void ProductBought(Psnger& p, Citizen& r, MapBuilding& b) {
  if (!r.IsPossibleWork()) return;
  auto product = RandomProduct(b);
  if (!product) return;
  // An owned product is not bought a second time unless it is a limited one.
  if (Resident::HasProduct(r, *product) && !product->isLimited_) return;
  QueuePopUp(p, POP::GET_PRODUCT, kOutcomePopUpFrames, product->id_, -1, -1, -1);
  p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  if (product->cost_ > 0) p.AddScript(ID::PAY, {1, product->cost_});
  auto record = ProductRecordOf(product->id_);
  using T = ProductData::TYPE;
  if (product->IsType(T::FOOD) || product->IsType(T::GOODS)) {
    if (Resident::IsProductMax(r)) return;
    p.productDataList_.push_back(product);
    Resident::AddProduct(r, product, 1);
    if (record) record->isFind_ = true;
  } else if (product->IsType(T::VEHICLE)) {
    // Walker::GetVehicleData reads this field, so the new vehicle sets the walker's speed from its
    // next ride.
    p.productVehicleData_ = product;
    Resident::AddProduct(r, product, 1);
    // Later purchases of a vehicle already found skip the screen.
    if (record && !record->isFind_) {
      record->isFind_ = true;
      PeopleScreenServices::Get()->PushGetVehicle(r, product);
    }
  } else if (product->IsType(T::PET)) {
    // A pet belongs to the house, not to the buyer, so it needs a home that allows pets and has
    // none yet.
    auto house = Map::GetHouse(r.id_);
    if (house && house->modelData_ && house->modelData_->IsPossiblePet() && !house->HasPet()) {
      InitPet(*house, *product);
      p.productDataList_.push_back(product);
    }
  }
}

void VisitEffect(Citizen& r, MapBuilding& b, const ChipModelData& m) {
  // -1 marks a building type without an effect; the chance is not drawn for it.
  if (m.visitEffectId_ == -1) return;
  if (LibRandom::Random(100) >= b.GetVisitEffectRate()) return;
  using E = ChipModelData::VISIT_EFFECT_ID;
  if (m.visitEffectId_ == E::GET_CITIZEN_MONEY) {
    Resident::AddMoney(r, m.visitEffectValue_);
  } else if (m.visitEffectId_ == E::AURA) {
    Requests::SetAura(r, Citizen::AURA::_1);
  } else if (m.visitEffectId_ == E::CURE) {
    if (r.condition_) Resident::ResetBadCondition(*r.condition_);
  }
}

void ConditionChange(Citizen& r, int32_t value) {
  if (r.condition_) Resident::ConditionAddValue(*r.condition_, value);
}

// Pay for work or an outside job; true when it was the letter (which ends
// the step).
void Pay(Psnger& p, Citizen& r, MapBuilding& b, const ChipModelData& m, int32_t action) {
  // Work pays the building's salary and an outside job the flat OUT_SALARY, each with GetSalary's
  // bonus on top. The sum is only noted in salary_ here and not added to the resident's money.
  const int32_t base = action == A::WORK ? b.GetSalary() : VisitOutcome::OUT_SALARY;
  p.salary_ = VisitOutcome::GetSalary(base, r);
  if (action == A::WORK) {
    Resident::AddTmpHappiness(r, Define::CITIZEN_HAPPINESS[5]);
    Resident::AddDiary(r, CitizenDiaryData::ID::WORK, Define::CITIZEN_HAPPINESS[5], b.modelData_, p.salary_);
    ConditionChange(r, m.workConditionValue_);
  } else {
    r.workOutNum_ = std::min(r.workOutNum_ + 1, Citizen::WORK_OUT_MAX);
    Resident::AddTmpHappiness(r, Define::CITIZEN_HAPPINESS[6]);
    Resident::AddDiary(r, CitizenDiaryData::ID::OUT, Define::CITIZEN_HAPPINESS[6], b.modelData_, p.salary_);
    ConditionChange(r, VisitOutcome::CONDITION_VALUE);
  }
}

void PostLetter(Psnger& p, Citizen* r, MapBuilding& b) {
  if (r) {
    for (const auto& f : r->friendList_) {
      if (!f || f->letter_ != CitizenFriend::LETTER::POST) continue;
      auto house = Map::GetHouse(f->citizenId_);
      // The letter goes to the friend whose house is this very building. A friend without a house
      // gives null, which never equals the address and is passed over.
      if (house.get() != &b) continue;
      auto letter = std::make_shared<CitizenLetter>();
      letter->fromCitizenId_ = p.citizenId_;
      letter->toCitizenId_ = f->citizenId_;
      b.letterList_.push_back(std::move(letter));
      // Marking the entry keeps the same letter from being delivered again on a later visit.
      f->letter_ = CitizenFriend::LETTER::POSTED;
      auto other = Map::GetCitizen(f->citizenId_);
      // If the friend can't be looked up, the diary falls back on the data kept in the friend
      // entry, with age 0 and no name.
      Resident::AddDiary(*r, CitizenDiaryData::ID::POST_LETTER, 0, other ? other->data_ : f->data_,
                         other ? other->age_ : 0, other ? Resident::GetName(*other) : String());
      break;
    }
    for (const auto& d : Data::GetInstance().productData().Slots()) {
      if (d && d->id_ == VisitOutcome::LETTER_PRODUCT_ID) {
        // A count of -1 takes one letter out of the resident's belongings.
        Resident::AddProduct(*r, d, -1);
        break;
      }
    }
  }
  p.hasLetter_ = false;
  p.AddScript(ID::GO_OUT_BUILDING, 0);
}

void Points(Psnger& p, const Citizen* r, MapBuilding& b, const ChipModelData& m) {
  const int32_t rate = std::clamp(VisitOutcome::GetPointRate(r), 0, 100);
  const Array<Array<int32_t>>& pairs = m.getPointList_;
  auto& points = AppData::GetInstance().pointList_;
  for (int32_t i = 0; !pairs.IsNull() && i < pairs.Length(); ++i) {
    // Each point kind has its own draw, so one visit can bring several kinds or none.
    if (LibRandom::Random(100) >= rate) continue;
    if (pairs[i].IsNull() || pairs[i].Length() < 2) continue;
    const int32_t v = b.GetLevelBonusValue(pairs[i][0], pairs[i][1]);
    if (v == 0) continue;
    if (i < static_cast<int32_t>(points.size()) && points[static_cast<size_t>(i)]) {
      // The total and the month's figure are raised together to stay in step.
      points[static_cast<size_t>(i)]->AddValue(v);
      points[static_cast<size_t>(i)]->AddMonthlyValue(v);
    }
    QueuePopUp(p, POP::ADD_POINT, kOutcomePopUpFrames, i, v, -1, -1);
    p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  }
}

void BuildingExp(Psnger& p, const Citizen& r, const ChipModelData& m) {
  auto model = ChipModel::GetInstance(m.id_);
  if (!model) return;
  const CitizenParam* param = r.GetParam(m.expCondParamId_);
  // Reaching the required value exactly is enough.
  if (!param || param->value_ < model->GetCondParamValueToGetExp()) return;
  QueuePopUp(p, POP::ADD_BUILDING_EXP, kOutcomePopUpFrames, -1, -1, -1, -1);
  p.AddScript(ID::WAIT, kOutcomePopUpFrames);
  // The point itself is added by this step once the pop-up has had its time. Script_AddBuildingExp
  // finds the building through goal_, so the step has to run before the goal is reset.
  p.AddScript(ID::ADD_BUILDING_EXP, 0);
}

}  // namespace

// Halves the value with each further visit: 40 gives 40, 20, 10 and 5 for visits one to four, and
// never less than 1. The shift is held to 0..31 because shifting an int32_t by 32 or more is
// undefined.
int32_t VisitOutcome::GetVisitSatisfaction(int32_t s, int32_t n) {
  const int32_t shift = std::clamp(n - 1, 0, 31);
  return std::max(s >> shift, 1);
}

// The bonus is added to the base, not put in its place. An aura and the town's salary effect are
// summed into one rate before it is applied.
int32_t VisitOutcome::GetSalary(int32_t base, const Citizen& c) {
  int32_t rate = TownRevitalization::GetTownRevitalizationValue(RG::Salary);
  if (c.HasAura()) rate += 100;
  return base + AppData::GetRateValue(rate, base);
}

int32_t VisitOutcome::GetPointRate(const Citizen* c) {
  int32_t rate = TownRevitalization::GetTownRevitalizationValue(RG::Point);
  if (c) {
    const CitizenParam* p0 = c->GetParam(0);
    // The cap keeps the value inside the range of 999 that the easing below is given.
    const int32_t v = std::min(p0 ? p0->value_ : 0, 999);
    // Parameter 0 moves a resident's chance between 40 and 65, on top of the town's effect. A
    // visitor has the town's effect alone.
    rate += stage::graph::Graph::Easing(GET_PTS_RATES[0], GET_PTS_RATES[1], 999, v, 0);
  }
  return std::clamp(rate, 0, 100);
}

// Returning true makes ExecuteScript run this step again on the next frame, so that may happen
// only before anything has been changed. Past that point the gains are booked at once, while
// pop-ups, waits and the way out are queued behind this step.
bool VisitOutcome::Script_FinishBuilding(Psnger& p) {
  auto b = p.goal_ ? p.goal_->GetBuilding() : nullptr;
  if (!p.goal_ || !b || !b->modelData_) {
    // With the goal or its building gone there is nothing to credit, and the walker just fades and
    // comes out.
    p.AddScript(ID::HIDE, 1);
    p.AddScript(ID::GO_OUT_BUILDING, 0);
    return false;
  }
  const ChipModelData& m = *b->modelData_;
  const int32_t action = p.goal_->buildingAction_;
  if (action == A::WORK) {
    // A worker stays while the type works until night and the activity hours last, or while guests
    // are in the visit queue. Hotels don't wait for their guests.
    const bool untilNight = m.IsWorkUntilNight() && AppData::GetInstance().IsActivityTime();
    const bool customers = !b->IsHotel() && !b->visitQueueList_.empty();
    if (untilNight || customers) return true;
  }
  p.ResetFukidashi();
  if (b->IsBuilding()) {
    if (auto model = ChipModel::GetInstance(m.id_)) model->visitNum_ = std::min(model->visitNum_ + 1, VISIT_NUM_MAX);
  }
  auto r = ResidentOf(p);
  if (action == A::VISIT || action == A::PARK || action == A::WEDDING || action == A::HOTEL) {
    b->AddYearlyVisit(1);
    p.chainNum_ += m.restValue_;
    // Other tourists match neither this nor the resident branch, so their stay brings only the
    // yearly visit, the rest value and points.
    const bool visitor = p.type_ == CitizenData::TYPE::TOURIST && (p.category_ == CitizenData::CATEGORY::PRE_CITIZEN ||
                                                                   p.category_ == CitizenData::CATEGORY::INVITE);
    if (visitor) {
      VisitorSatisfaction(p, *b, m);
    } else if (r) {
      GiveHobby(*r, m);
      WorkOnBuilding(*r, *b, m);
      if (action == A::WEDDING) {
        Wedding(p, *r, *b);
      } else if (action == A::PARK) {
        Date(p, *r, *b);
      } else if (m.IsModelClassification(ChipModelData::CLASSIFICATION::RESTAURANT)) {
        Resident::AddEatingNum(*r);
      }
      // The order of these calls is also the order in which their pop-ups are queued.
      Parameters(p, *r, *b, m);
      ProductBought(p, *r, *b);
      VisitEffect(*r, *b, m);
      ConditionChange(*r, m.visitConditionValue_);
    }
  } else if ((action == A::WORK || action == A::OUT) && r) {
    Pay(p, *r, *b, m, action);
  } else if (action == A::POST_LETTER) {
    PostLetter(p, r.get(), *b);
    // PostLetter has queued its own way out, so going on would add points and a second exit.
    return false;
  }
  Points(p, r.get(), *b, m);
  // Weddings and dates give the building type no experience.
  if ((action == A::VISIT || action == A::HOTEL) && r) BuildingExp(p, *r, m);
  p.AddScript(ID::EXIT_BUILDING, 0);
  // With the value 1 this step repeats until the walker has faded, so the wait and the way out
  // begin only once it is out of sight.
  p.AddScript(ID::HIDE, 1);
  p.AddScript(ID::WAIT, 5);
  p.AddScript(ID::GO_OUT_BUILDING, 0);
  return false;
}

void VisitOutcome::ApplyWedding(Citizen& r, Citizen& partner, const String& familyName, const Citizen& keeper) {
  // The name is set before the checks below, so it also changes for a couple who already share a
  // house.
  r.familyName_ = familyName;
  partner.familyName_ = familyName;
  // The keeper is recognised by its address, not its id, so it must be one of the two objects
  // passed in; anything but the partner means that r stays.
  Citizen& stays = &keeper == &partner ? partner : r;
  Citizen& moves = &stays == &r ? partner : r;
  auto home = Map::GetHouse(stays.id_);
  // Both houses are found before AddCitizen, since afterwards the moving person is listed in two
  // houses until LeaveHouse has run.
  auto old = Map::GetHouse(moves.id_);
  auto movingRecord = Map::GetCitizen(moves.id_);
  if (!home || !movingRecord || home == old) return;
  home->AddCitizen(movingRecord);
  // A pet already in the new home stays and the other one doesn't come along. What moves is a new
  // Pet with the same id, not the old object.
  if (!home->HasPet() && old && old->HasPet()) {
    // The household's pet moves along and is on view in the new home.
    home->pet_ = std::make_shared<Pet>();
    PetSteps::InitAtHome(*home->pet_, old->pet_->id_);
    home->pet_->View(true);
  }
  if (old) {
    // LeaveHouse belongs to the map that holds the house, so the maps are searched for it.
    for (const auto& map : Map::MapList()) {
      if (!map) continue;
      const auto& list = map->buildingList_;
      if (std::find(list.begin(), list.end(), old) == list.end()) continue;
      map->LeaveHouse(*old, moves.id_);
      break;
    }
  }
  // Someone who is out walking must be given the new home, or the walker would keep pointing at
  // the old one.
  if (auto walker = Map::GetPsnger(moves.id_)) walker->myHouse_ = home;
}

void VisitOutcome::Script_AddBuildingExp(Psnger& p) {
  if (!p.goal_) return;
  auto b = p.goal_->GetBuilding();
  if (!b || !p.map_) return;
  auto type = b->GetChipModel();
  if (!type) return;
  // Level and experience belong to the building type, so one point counts for all its buildings.
  // Comparing before and after keeps this silent unless the level changes.
  const int32_t before = type->GetLevel();
  type->AddExp(1);
  const int32_t level = type->GetLevel();
  if (level == before) return;
  // Guards GetChip against a position outside the map; the level-up effect below is added either
  // way.
  if (b->pos_ && p.map_->CheckLot(b->pos_->X, b->pos_->Y)) {
    const MapChip& chip = p.map_->GetChip(*b->pos_);
    Service<PeopleServices>::Get()->PlaySeInScreen(chip.GetCenterX(), chip.GetCenterY(), LEVEL_UP_SE, -1, 0);
  }
  b->AddViewEffPopup(EffectPopUp::TYPE::LEVEL_UP, stage::util::Language::LT(String(u"Lv.<0>"), level), {},
                     LEVEL_UP_WAIT, type->IsLevelMax(), MapChip::EFFECT::A_04_LV_UP);
}

}  // namespace ardel::game
