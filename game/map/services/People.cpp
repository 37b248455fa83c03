// The default answers for the people on the map, and the walkers' second
// save pass.
#include "game/map/services/People.h"

#include "framework/io/serial/StreamUtil.h"
#include "game/map/services/MapServices.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// The walker of the default answers: it remembers what it was made as.
class LeastPsnger : public Psnger {
 public:
  int32_t type = 0, category = -1, dataId = -1, age = 0;
  std::shared_ptr<Citizen> citizen;
};

const LeastPsnger* Least(const Psnger& walker) { return dynamic_cast<const LeastPsnger*>(&walker); }

}  // namespace

std::shared_ptr<Psnger> MapServices::NewPsnger(Map& map, int32_t type, int32_t category, int32_t citizenDataId,
                                               const String& citizenId, int32_t age, const POS& pos,
                                               std::shared_ptr<Citizen> citizen) {
  (void)pos;
  auto w = std::make_shared<LeastPsnger>();
  w->map_ = &map;
  w->citizenId_ = citizenId;
  w->isHidden_ = true;
  w->type = type;
  w->category = category;
  w->dataId = citizenDataId;
  w->age = age;
  w->citizen = std::move(citizen);
  return w;
}

int32_t MapServices::PsngerType(const Psnger& walker) {
  const auto* w = Least(walker);
  return w ? w->type : -1;
}
int32_t MapServices::PsngerCategory(const Psnger& walker) {
  const auto* w = Least(walker);
  return w ? w->category : -1;
}
int32_t MapServices::PsngerDataId(const Psnger& walker) {
  const auto* w = Least(walker);
  return w ? w->dataId : -1;
}
int32_t MapServices::PsngerAge(const Psnger& walker) {
  const auto* w = Least(walker);
  return w ? w->age : -1;
}
std::shared_ptr<Citizen> MapServices::PsngerCitizen(const Psnger& walker) {
  const auto* w = Least(walker);
  return w ? w->citizen : nullptr;
}

void MapServices::PushMoneyReward(int32_t amount) { AppData::GetInstance().AddMoney(amount, false); }

std::shared_ptr<Bird> MapServices::NewBird(Map& map) {
  auto b = std::make_shared<Bird>();
  b->map_ = &map;
  return b;
}

std::shared_ptr<Ship> MapServices::NewShip(Map& map, const POS& pos, int32_t direct) {
  (void)pos;
  auto s = std::make_shared<Ship>();
  s->map_ = &map;
  s->direct_ = direct;
  return s;
}

std::shared_ptr<Phone> MapServices::NewPhone(const Citizen& caller, const Citizen& callee) {
  (void)callee;
  auto p = std::make_shared<Phone>();
  p->citizenId_ = caller.id_;
  return p;
}

std::shared_ptr<Citizen> MapServices::NewCitizen(int32_t citizenDataId, int32_t age, const String& citizenId,
                                                 const String& familyName) {
  auto c = std::make_shared<Citizen>();
  c->id_ = citizenId;
  c->age_ = age;
  c->familyName_ = familyName;
  for (const auto& d : Data::GetInstance().citizenData().Slots()) {
    if (d && d->id_ == citizenDataId) c->data_ = d;
  }
  return c;
}

bool MapServices::IsFriend(const Citizen& a, const Citizen& b) {
  return std::find(a.friendList_.begin(), a.friendList_.end(), b.id_) != a.friendList_.end();
}

void MapServices::MakeFriends(Citizen& a, Citizen& b) {
  if (!IsFriend(a, b)) a.friendList_.push_back(b.id_);
  if (!IsFriend(b, a)) b.friendList_.push_back(a.id_);
}

std::vector<String> MapServices::GetFriendIdsInTown(const Citizen& citizen) { return citizen.friendList_; }

std::shared_ptr<Citizen> MapServices::NewBaby(const Citizen& p0, const Citizen& p1, const String& citizenId) {
  (void)p1;
  auto c = std::make_shared<Citizen>();
  c->id_ = citizenId;
  c->data_ = p0.data_;
  c->familyName_ = p0.familyName_;
  c->age_ = CitizenData::AGE::BABY;
  return c;
}

void MapServices::ResetPsnger(Psnger& walker) { walker.goalPos_ = nullptr; }

void MapServices::DeletePsnger(Psnger& walker) {
  walker.delete_ = true;
  walker.goalPos_ = nullptr;
  if (auto buddy = walker.buddyPsnger_.lock()) buddy->delete_ = true;
}

void MapServices::HidePsnger(Psnger& walker) {
  ResetPsnger(walker);
  walker.isHidden_ = true;
}

void Psnger::FinalSerialize(java::io::OutputStream& os) const { stage::util::StreamUtil::WriteInt(os, goalIndex_); }

void Psnger::FinalDeserialize(java::io::InputStream& stream) { goalIndex_ = stage::util::StreamUtil::ReadInt(stream); }

}  // namespace ardel::game
