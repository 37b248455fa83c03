// The letters and the unreachable reservation of the home loop: a resident
// with a letter waiting in its house reads it (the sender's friendship, the
// day's happiness, the pop-ups and the diary), and one that cannot reach the
// building it holds a reservation at says so.
#include <algorithm>

#include "framework/base/Service.h"
#include "framework/text/Language.h"
#include "game/data/CitizenTables.h"
#include "game/data/Define.h"
#include "game/data/MotionTables.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Home.h"
#include "game/people/Mover.h"
#include "game/people/Resident.h"
#include "game/people/Visit.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

constexpr int32_t kLetterRest = 40, kLetterGainFrames = 40;
constexpr int32_t kEventRouteFailed = 25;

bool IsAddressedTo(const CitizenLetter& l, const String& id) { return l.toCitizenId_ == id; }

void AddPopUp(Psnger& p, int32_t type, int32_t frames, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  auto pop = std::make_shared<Psnger::PopUp>();
  WalkerPopUp::Init(*pop, type, 0, 0, frames, v1, v2, v3, v4);
  p.popUpList_.push_back(std::move(pop));
}

}  // namespace

bool Home::HasLetter(const MapBuilding& house, const String& citizenId) {
  return std::any_of(house.letterList_.begin(), house.letterList_.end(),
                     [&](const auto& l) { return l && IsAddressedTo(*l, citizenId); });
}

bool Home::ReadLetter(Psnger& p, Citizen& r, MapBuilding& house) {
  if (!p.IsMotion(MotionData::ID::READ_LETTER)) return false;
  const int32_t f = Friendship::GetPopUpFrames();
  Mover::StartMotionWait(p);
  p.restFrame_ = kLetterRest + 2 * f;
  auto& letters = house.letterList_;
  const auto it =
      std::find_if(letters.begin(), letters.end(), [&](const auto& l) { return l && IsAddressedTo(*l, r.id_); });
  if (it == letters.end()) return true;
  const String from = (*it)->fromCitizenId_;
  // A letter from someone who is no friend (or no longer in town) is only used up.
  auto sender = Map::GetCitizen(from);
  if (sender && Friendship::IsFriend(r, from)) {
    const int32_t d = Friendship::GetAddFriendship(*sender);
    Friendship::AddFriendship(r, from, d);
    Resident::AddTmpHappiness(r, Define::CITIZEN_HAPPINESS[0]);
    AddPopUp(p, WalkerPopUp::TYPE::ADD_FRIENDSHIP, 2 * f, -1, -1, -1, -1);
    const CitizenFriend* fr = Friendship::GetFriend(r, from);
    const int32_t head = (sender->data_ ? sender->data_->id_ : 0) * 100 + sender->age_;
    AddPopUp(p, WalkerPopUp::TYPE::NAKAYOSHI, kLetterGainFrames, head, fr ? Friendship::GetHeartGaugeImgId(*fr, r) : -1,
             fr ? fr->friendship_ : 0, d);
    Resident::AddDiary(r, CitizenDiaryData::ID::RCV_LETTER, Define::CITIZEN_HAPPINESS[0], sender->data_, sender->age_,
                       Resident::GetName(*sender));
  }
  letters.erase(it);
  return true;
}

std::shared_ptr<MapBuilding> Home::GetReserveBuilding(const Psnger& p) {
  if (!p.map_) return nullptr;
  const Map& map = *p.map_;
  // The first open building holding a place for them (whether it is open
  // is asked only of those that hold one).
  const auto holdsOpen = [&](const std::shared_ptr<MapBuilding>& b) {
    return b && b->HoldsPlace(p.citizenId_) && !map.IsClose(*b);
  };
  // Asked by every resident at home each frame: in the town tick's walkers'
  // pass only the buildings holding places are looked at.
  if (const BuildingGrid& grid = map.Buildings(); grid.Answers(map.buildingList_)) {
    for (const int32_t i : grid.Reserving()) {
      if (holdsOpen(map.buildingList_[static_cast<size_t>(i)])) return map.buildingList_[static_cast<size_t>(i)];
    }
    return nullptr;
  }
  for (const auto& b : map.buildingList_) {
    if (holdsOpen(b)) return b;
  }
  return nullptr;
}

bool Home::ShowReserveFailed(Psnger& p) {
  auto building = GetReserveBuilding(p);
  if (!building) return false;
  Mover::StartMotionWait(p);
  const String name = building->GetBaseName();
  p.SetFukidashi(stage::util::Language::LT(String(u"<0>に行けない"), name), Visit::FUKI_WARN);
  AppData& app = AppData::GetInstance();
  if (app.IsTimeZone(AppData::TIME_ZONE::AFTERNOON)) {
    p.isRouteFailed_ = true;
    app.ExecEvent(kEventRouteFailed, name);
  }
  return true;
}

}  // namespace ardel::game
