// Who comes to town and who goes: person ids, arrivals at transport
// buildings (tourists, prospective and returning residents), making walkers,
// registering residents, moving out and leaving, and new man-woman
// friendships.
#include <algorithm>
#include <cstdio>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/PopUp.h"
#include "game/state/Spares.h"
#include "game/state/TownRank.h"

namespace ardel::game {

namespace {

// A version-4 GUID in lower-case text, 8-4-4-4-12, drawn from the game's
// shared generator, so that a town run again from its seed names its
// residents the same way; written into `id`, keeping its room.
void RandomGuid(String& id) {
  unsigned char b[16] = {};
  for (unsigned char& c : b) c = static_cast<unsigned char>(LibRandom::Random(256));
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  Map::WriteAsciiId(id, text);
}

// The lists an arrival at a transport building reads and draws from: the
// prospective residents' kinds as the people give them, the kinds drawn
// from, the residents who may come back and the empty houses. They are
// kept from arrival to arrival (readied by Map::ReadyArrivalRoom) and
// emptied as one ends, so they keep no one alive (KeptLists).
struct ArrivalLists {
  std::vector<MapServices::PreCitizenEntry> pre;
  std::vector<int32_t> kinds, living, others;
  std::vector<std::shared_ptr<Citizen>> returning;
  std::vector<std::shared_ptr<MapBuilding>> houses;
  void Clear() {
    pre.clear();
    kinds.clear();
    living.clear();
    others.clear();
    returning.clear();
    houses.clear();
  }
};

// The units of a GUID's text.
constexpr size_t kIdUnits = 36;

// Tops `spares` up to `count` ids with a GUID's room, to be written over.
void AddBlankIds(std::vector<String>& spares, size_t count) {
  static constexpr char16_t kBlankId[kIdUnits + 1] = u"000000000000000000000000000000000000";
  while (spares.size() < count) spares.emplace_back(kBlankId, kIdUnits);
}

// A queue entry whose id has a GUID's room (made over as a fresh entry
// when it is taken).
std::shared_ptr<MapQueue> BlankQueueEntry() {
  auto q = std::make_shared<MapQueue>();
  q->citizenId_.Reserve(kIdUnits);
  return q;
}

}  // namespace

void Map::WriteAsciiId(String& id, std::string_view ascii) {
  // A copy keeps the room of the text it is made over (a moved-in one
  // would bring its own), and the units go in one by one.
  static const String empty = String::Empty();
  id = empty;
  for (const char c : ascii) id += static_cast<char16_t>(static_cast<unsigned char>(c));
}

Array<std::shared_ptr<Citizen>> Map::NewHousehold(int32_t count) {
  if (count == 1 || count == 2) {
    auto& spares = spareHouseholds_[count - 1];
    if (!spares.empty()) {
      Array<std::shared_ptr<Citizen>> household = std::move(spares.back());
      spares.pop_back();
      return household;
    }
  }
  return Array<std::shared_ptr<Citizen>>(count);
}

void Map::ReadyPeopleRoom() {
  ReadyArrivalRoom();
  // The walkers loaded with the town have the room for a route across it
  // that a walker made on the map takes, and for the longest balloon text.
  const size_t fukiText = FukidashiData::LongestTextLength();
  for (const auto& w : psnger_) {
    if (!w) continue;
    for (Psnger* p : {w.get(), w->buddyPsnger_.get()}) {
      if (!p) continue;
      p->move_.reserve(RouteRoom());
      p->ReserveFukiText(fukiText);
    }
  }
  // The transport buildings' arrival queues have room for an hour's
  // arrivals at today's level, in a fever.
  int32_t arrivals = GetTouristValue(TouristData::ID::TOURIST_NUM);
  arrivals = 1 + arrivals + AppData::GetRateValue(300, arrivals);
  for (const auto& b : buildingList_) {
    if (b && b->IsPTransport()) b->touristList_.reserve(b->touristList_.size() + static_cast<size_t>(arrivals));
  }
  // The hourly and time-zone events' copy of the building list.
  eventBuildings_.reserve(buildingList_.size());
  // A building with people queued from the save keeps their entries as
  // they leave, as one that made its entries does.
  for (const auto& b : buildingList_) {
    if (b && (!b->visitQueueList_.empty() || !b->workQueueList_.empty() || !b->recruitQueueList_.empty() ||
              !b->reserveQueueList_.empty())) {
      b->spareQueue_.reserve(Building::SPARE_QUEUE_MAX);
    }
  }
  // A building with a line of walkers waiting to go in keeps the ids of
  // those leaving it, for the next joining it to be written over; one whose
  // line holds some has room in it, and spare ids with a GUID's room, for a
  // full line.
  for (const auto& b : buildingList_) {
    if (b && b->modelData_ && b->modelData_->visitWaitingMax_ != 0) {
      b->spareWaitingIds_.reserve(Building::SPARE_WAITING_IDS_MAX);
      if (b->modelData_->visitWaitingMax_ < 0) continue;
      const size_t line =
          std::min(static_cast<size_t>(b->modelData_->visitWaitingMax_), Building::SPARE_WAITING_IDS_MAX);
      b->waitingList_.reserve(b->waitingList_.size() + line);
      AddBlankIds(b->spareWaitingIds_, line);
    }
  }
  // A building that takes visitors has room in its day's list of them, and
  // spare ids with a GUID's room, for the rest of the day's visitors.
  for (const auto& b : buildingList_) {
    if (!b || (b->VisitMax() <= 0 && !b->IsPark())) continue;
    b->visitHistory_.reserve(b->visitHistory_.size() + Building::SPARE_VISIT_IDS_MAX);
    b->spareVisitIds_.reserve(Building::SPARE_VISIT_IDS_MAX);
    AddBlankIds(b->spareVisitIds_, Building::SPARE_VISIT_IDS_MAX);
  }
  // A house has room for its people coming home and going out, their
  // entries and ids kept as they go, and for the applications a viewing
  // brings: its viewing entry, the viewers noted and the households that
  // applied (up to the most it takes).
  for (const auto& b : buildingList_) {
    if (!b || !b->IsHouse()) continue;
    b->stayCitizenIdList_.reserve(b->stayCitizenIdList_.size() + Building::SPARE_STAY_IDS_MAX);
    b->spareStayIds_.reserve(Building::SPARE_STAY_IDS_MAX);
    AddBlankIds(b->spareStayIds_, Building::SPARE_STAY_IDS_MAX);
    b->exitQueueList_.reserve(b->exitQueueList_.size() + Building::SPARE_EXIT_QUEUE_MAX);
    TopUpSpares(b->spareExitQueue_, Building::SPARE_EXIT_QUEUE_MAX, Building::SPARE_EXIT_QUEUE_MAX, BlankQueueEntry);
    b->preCitizenList_.reserve(Building::PRE_CITIZEN_MAX);
    b->preCitizenHistoryList_.reserve(b->preCitizenHistoryList_.size() + Building::PRE_CITIZEN_MAX);
    b->spareViewerIds_.reserve(Building::SPARE_VIEWER_IDS_MAX);
    AddBlankIds(b->spareViewerIds_, Building::SPARE_VIEWER_IDS_MAX);
    TopUpSpares(b->spareQueue_, 1, Building::SPARE_QUEUE_MAX, BlankQueueEntry);
  }
  // The residents at home, and their order for the evening calls, have
  // room for every resident before the first evening's calls.
  atHome_.reserve(static_cast<size_t>(std::max(0, GetAllCitizenCount())));
  phoneOrder_.reserve(atHome_.capacity());
  // The residents' houses by id, and the route search's room and its copy
  // of the walkable grid, which the walkers' first choices would take.
  size_t residents = 0;
  for (const auto& b : buildingList_) residents += b ? b->citizenList_.size() : 0;
  buildingGrid_.ReadyHolders(residents);
  for (int32_t count = 1; count <= 2; ++count) {
    auto& spares = spareHouseholds_[count - 1];
    spares.reserve(SPARE_HOUSEHOLDS);
    while (spares.size() < SPARE_HOUSEHOLDS) spares.emplace_back(count);
  }
  TopUpSpares(spareFirstVisits_, SPARE_FIRST_VISITS, SPARE_FIRST_VISITS,
              [] { return std::make_shared<CitizenVisitHistory>(); });
  for (const auto& b : buildingList_) {
    if (!b) continue;
    for (const auto& c : b->citizenList_) {
      if (c) c->visitHistoryList_.reserve(c->visitHistoryList_.size() + FIRST_VISITS_ROOM);
    }
  }
  // The walkers: the residents all out, the most tourists a fever lets
  // walk and a few more arriving, standing anywhere within the cells'
  // extent (a cell's height and width beyond their centres).
  int32_t tourists = GetTouristValue(TouristData::ID::TOURIST_MAX);
  tourists += AppData::GetRateValue(300, tourists);
  const size_t walkers = residents + static_cast<size_t>(std::max(tourists, 0)) + WALKER_ROOM;
  psnger_.reserve(std::max(psnger_.size() + WALKER_ROOM, walkers));
  int64_t minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (const auto& row : mapchips_) {
    for (const auto& chip : row) {
      if (!chip) continue;
      const int64_t x = chip->GetCenterX(), y = chip->GetCenterY(), mx = chip->width_, my = chip->height_;
      minX = first ? x - mx : std::min(minX, x - mx), maxX = first ? x + mx : std::max(maxX, x + mx);
      minY = first ? y - my : std::min(minY, y - my), maxY = first ? y + my : std::max(maxY, y + my);
      first = false;
    }
  }
  walkerGrid_.Ready(maxX - minX + 1, maxY - minY + 1, psnger_.capacity());
  // (A grid of another shape is read checked, with no copy kept.)
  const int32_t w = GetWidthNum(), h = GetHeightNum();
  bool fits = w > 0 && h > 0 && directWalkableList_ != nullptr && directWalkableList_.Length() == h;
  for (int32_t y = 0; fits && y < h; ++y) {
    const auto& row = directWalkableList_[y];
    fits = row != nullptr && row.Length() == w;
    for (int32_t x = 0; fits && x < w; ++x) fits = row[x] != nullptr;
  }
  if (fits) GetRouteMap(0, 0, nullptr, &directWalkableList_, 0, 0);
  // A few birds in flight at once, and the gone ones kept.
  birdList_.reserve(BIRD_ROOM);
  TopUpSpares(spareBirds_, SPARE_BIRD_MAX, SPARE_BIRD_MAX, [] {
    auto bird = std::make_shared<Bird>();
    bird->IMG_ID_LIST.reserve(Bird::IMAGE_IDS.size());
    bird->move_.reserve(1);
    return bird;
  });
}

void Map::ReadyArrivalRoom() {
  // Room for a GUID in the text arrivals are made with (a walker copies it
  // into its own).
  if (arrivalId_.IsNull() || arrivalId_.OrEmpty().capacity() < kIdUnits) {
    WriteAsciiId(arrivalId_, std::string(kIdUnits, '0'));
  }
  // Each list at most as long as what it is read from.
  ArrivalLists& lists = KeptLists<ArrivalLists>::Shared();
  const size_t kinds = AppData::GetInstance().preCitizenList_.size();
  lists.pre.reserve(kinds);
  lists.kinds.reserve(kinds);
  lists.living.reserve(kinds);
  lists.others.reserve(kinds);
  lists.returning.reserve(nextPreCitizenList_.size());
  lists.houses.reserve(buildingList_.size());
}

std::function<void(String&)>& Map::GuidSource() {
  static std::function<void(String&)> source = RandomGuid;
  return source;
}

bool Map::GetNewCitizenId(String& id) {
  GuidSource()(id);
  for (const auto& map : MapList()) {
    for (const auto& w : map->psnger_) {
      if (w->citizenId_ == id) {
        WriteAsciiId(id, {});
        return false;
      }
    }
  }
  return true;
}

String Map::GetNewCitizenId() {
  String id;
  return GetNewCitizenId(id) ? id : String();
}

bool Map::IsFever() {
  const auto& fever = AppData::GetInstance().fever_;
  return fever && fever->IsFever();
}

int32_t Map::GetTouristValue(int32_t touristId) {
  const TouristData* data = Data::GetInstance().touristData().TryAt(touristId);
  if (!data) return 0;
  const int32_t level = Service<MapServices>::Get()->GetTouristLevel(touristId);
  try {
    return data->GetValue(level, AppData::GetInstance().isHoliday());
  } catch (const Exception&) {
    return 0;
  }
}

void Map::CreateTourist(const POS& pos, int32_t type) {
  // The kept text is taken for the call (an arrival made while it runs
  // makes its own).
  String id = std::move(arrivalId_);
  if (GetNewCitizenId(id) && !id.IsNullOrEmpty()) {
    if (type == CitizenData::TYPE::TOURIST) {
      AddTourist(id, pos);
    } else if (type == CitizenData::TYPE::CITIZEN) {
      AddPreCitizen(id, pos);
    }
  }
  arrivalId_ = std::move(id);
}

void Map::AddTourist(const String& citizenId, const POS& pos) {
  AppData& app = AppData::GetInstance();
  if (app.SaveI(AppData::SAVEI_UNLOCK_TOURIST) == 0) return;
  auto& services = *Service<MapServices>::Get();
  KeptLists<ArrivalLists> room;
  std::vector<MapServices::PreCitizenEntry>& pre = room->pre;
  services.ReadPreCitizens(pre);
  const auto isTouristType = [&](int32_t dataId) {
    return std::any_of(pre.begin(), pre.end(), [&](const MapServices::PreCitizenEntry& e) {
      return e.citizenDataId == dataId && e.type == CitizenData::TYPE::TOURIST;
    });
  };
  int32_t walking = 0;
  for (const auto& w : psnger_) {
    if (services.PsngerType(*w) == CitizenData::TYPE::TOURIST && isTouristType(services.PsngerDataId(*w))) ++walking;
  }
  int32_t limit = GetTouristValue(TouristData::ID::TOURIST_MAX);
  if (IsFever()) limit = AppData::GetRateValue(300, limit);
  if (walking >= limit) return;
  std::vector<int32_t>& found = room->kinds;
  for (const auto& e : pre) {
    if (e.type == CitizenData::TYPE::TOURIST && e.isFind) found.push_back(e.citizenDataId);
  }
  if (found.empty()) {
    stage::util::Log::Info(String::FromUtf8("map: tourists are unlocked but no tourist type is found"));
    return;
  }
  const int32_t dataId = LibRandom::RandomOf(found);
  AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::NONE, dataId, citizenId, CitizenData::AGE::ADULT, pos,
            nullptr, nullptr);
}

bool Map::AddPreCitizen(const String& citizenId, const POS& pos) {
  const TownRankData* rank = TownRank::GetTownRankData();
  if (rank && GetAllCitizenNum() >= rank->citizenMax_) return false;
  auto& services = *Service<MapServices>::Get();
  KeptLists<ArrivalLists> room;
  std::vector<std::shared_ptr<Building>>& houses = room->houses;
  GetAllEmptyHouse(houses);
  std::erase_if(houses, [](const std::shared_ptr<Building>& h) { return h->IsPreCitizenOver(); });
  const bool hasHouse = !houses.empty();

  const auto typeWalks = [&](int32_t dataId) {
    return std::any_of(psnger_.begin(), psnger_.end(),
                       [&](const std::shared_ptr<Psnger>& w) { return services.PsngerDataId(*w) == dataId; });
  };
  const auto typeReturns = [&](int32_t dataId) {
    return std::any_of(nextPreCitizenList_.begin(), nextPreCitizenList_.end(),
                       [&](const std::shared_ptr<Citizen>& c) { return c->data_ && c->data_->id_ == dataId; });
  };
  std::vector<int32_t>& a = room->kinds;
  std::vector<int32_t>& b = room->living;
  std::vector<int32_t>& c = room->others;
  services.ReadPreCitizens(room->pre);
  for (const auto& e : room->pre) {
    if (e.type != CitizenData::TYPE::CITIZEN || !e.isFind) continue;
    if (e.isUnique && typeWalks(e.citizenDataId)) continue;
    if (!e.isSatisfactionMax) {
      a.push_back(e.citizenDataId);
    } else if (hasHouse && !typeReturns(e.citizenDataId)) {
      (e.isLiving ? b : c).push_back(e.citizenDataId);
    }
  }
  std::vector<std::shared_ptr<Citizen>>& d = room->returning;
  if (hasHouse) {
    for (const auto& r : nextPreCitizenList_) {
      if (!r->isPossibleReturn_) continue;
      const bool walks = std::any_of(psnger_.begin(), psnger_.end(),
                                     [&](const std::shared_ptr<Psnger>& w) { return w->citizenId_ == r->id_; });
      if (!walks) d.push_back(r);
    }
  }
  if (stage::Config::PRINT) stage::util::Log::Print(String::FromUtf8("[DBG] 里帰り:" + std::to_string(d.size())));

  const std::vector<int32_t>* list = nullptr;
  bool returning = false;
  if (!a.empty()) {
    list = &a;
  } else if (!c.empty()) {
    list = &c;
  } else if (!d.empty() && !b.empty()) {
    if (LibRandom::Random(100) <= 69) {
      returning = true;
    } else {
      list = &b;
    }
  } else if (!d.empty()) {
    returning = true;
  } else if (!b.empty()) {
    list = &b;
  } else {
    return false;
  }

  if (!returning) {
    const int32_t dataId = LibRandom::RandomOf(*list);
    AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, dataId, citizenId,
              CitizenData::AGE::ADULT, pos, nullptr, nullptr);
    return true;
  }

  std::shared_ptr<Citizen> r = LibRandom::RandomOf(d);
  if (r->isLeave_) {
    r->isLeave_ = false;
    services.ResetCitizen(*r);
    if (!r->IsFirstGeneration() && LibRandom::Random(100) <= 2) {
      const String partnerId = GetNewCitizenId();
      std::vector<int32_t> types;
      services.ReadPreCitizens(room->pre);
      for (const auto& e : room->pre) {
        if (e.isLiving && e.gender != r->GetGender()) types.push_back(e.citizenDataId);
      }
      if (!partnerId.IsNullOrEmpty() && !types.empty()) {
        r->tmpPartnerCitizen_ =
            services.NewCitizen(LibRandom::RandomOf(types), CitizenData::AGE::ADULT, partnerId, r->familyName_);
      }
    }
  }
  std::shared_ptr<Psnger> buddy;
  if (const auto& partner = r->tmpPartnerCitizen_) {
    buddy = AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN,
                      partner->data_ ? partner->data_->id_ : -1, partner->id_, CitizenData::AGE::ADULT, pos, partner,
                      nullptr, false);
  }
  r->appearCount_ = std::min(r->appearCount_ + 1, Citizen::APPEAR_COUNT_MAX);
  AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, r->data_ ? r->data_->id_ : -1, r->id_,
            r->age_, pos, r, buddy);
  return true;
}

std::shared_ptr<Psnger> Map::AddPsnger(int32_t type, int32_t category, int32_t citizenDataId, const String& citizenId,
                                       int32_t age, const POS& pos, std::shared_ptr<Citizen> citizen,
                                       std::shared_ptr<Psnger> buddy, bool append) {
  auto& services = *Service<MapServices>::Get();
  if (category == CitizenData::CATEGORY::PRE_CITIZEN && !citizen) {
    citizen = services.NewCitizen(citizenDataId, age, citizenId, String());
  }
  std::shared_ptr<Psnger> w = services.NewPsnger(*this, type, category, citizenDataId, citizenId, age, pos, citizen);
  if (!w) return nullptr;
  if (type == CitizenData::TYPE::TOURIST) services.SetPsngerChain(*w, GetTouristValue(TouristData::ID::CHAIN_NUM));
  if (buddy) services.SetPsngerBuddy(*w, buddy);
  // A companion (made to walk with another, not in the list) runs no first
  // steps of its own: its base walker leads it.
  if (append) services.InitPsngerScript(*w);
  if (append) psnger_.push_back(w);
  return w;
}

void Map::AddTouristNum() {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_TOURIST_NUM, std::min(app.SaveI(AppData::SAVEI_TOURIST_NUM) + 1, 999999999));
  yearlyTouristNum_ = std::min(yearlyTouristNum_ + 1, YEARLY_TOURIST_MAX);
}

void Map::AddNewCitizen(Building& house, std::shared_ptr<Citizen> citizen) {
  if (dictionaryCitizenList_.Find(citizen->id_)) {
    throw InvalidOperationException(u"resident " + citizen->id_ + u" is registered already");
  }
  dictionaryCitizenList_.emplace_back(citizen->id_, citizen);
  citizen->ReadyDiary();
  house.AddCitizen(std::move(citizen));
}

void Map::LeaveCitizen(Citizen& citizen) {
  auto& services = *Service<MapServices>::Get();
  const String id = citizen.id_;
  std::erase_if(phoneList_, [&](const std::shared_ptr<Phone>& p) { return services.PhoneContains(*p, id); });
  for (const auto& b : buildingList_) {
    if (b->IsFacility()) b->RemoveCitizen(id);
  }
  const bool married = services.IsMarried(citizen);
  const String partnerId = married ? services.GetMarriedPartnerId(citizen) : String();
  const auto dropFriend = [&](Citizen& other) {
    if (&other == &citizen) return;
    if (married && other.id_ == partnerId) return;
    std::erase_if(other.friendList_,
                  [&](const std::shared_ptr<Citizen::Friend>& f) { return f && f->citizenId_ == id; });
  };
  for (const auto& b : buildingList_) {
    for (const auto& c : b->citizenList_) dropFriend(*c);
  }
  for (const auto& h : backupHouseList_) {
    for (const auto& c : h->citizenList_) dropFriend(*c);
  }
  if (married) {
    std::erase_if(citizen.friendList_,
                  [&](const std::shared_ptr<Citizen::Friend>& f) { return !f || f->citizenId_ != partnerId; });
  } else {
    citizen.friendList_.clear();
  }
  citizen.workBuilding_.reset();
  dictionaryCitizenList_.EraseIf([&](const auto& e) { return e.first == id; });
}

void Map::LeaveHouse(Building& house, const String& citizenId) {
  house.Leave(citizenId);
  if (!house.IsEmpty()) return;
  // The empty house it becomes: the empty house that is built into this
  // house's type, else one of its size, else the first. (An empty house of
  // another size would cover its neighbours' cells, and replace their
  // homes with their residents in them.)
  const ChipModelData* empty = nullptr;
  int32_t fit = -1;
  for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
    if (!d || !d->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) continue;
    const int32_t f = !house.modelData_                                ? 0
                      : d->rebuildingModelId_ == house.modelData_->id_ ? 2
                      : d->size_ == house.modelData_->size_            ? 1
                                                                       : 0;
    if (f > fit) empty = d.get(), fit = f;
  }
  if (empty && house.pos_ && house.modelData_ && CheckLot(house.pos_->X, house.pos_->Y)) {
    const POS pos = *house.pos_;
    const MapChip& chip = GetChip(pos);
    Replace(pos, empty->size_, empty->id_, chip.flip_, chip.turn_, pos, house.modelData_->size_, true);
  }
  house._initHouse();
}

void Map::LeaveTown(Building& house, const std::shared_ptr<Citizen>& citizen, bool viewPopUp) {
  LeaveCitizen(*citizen);
  LeaveHouse(house, citizen->id_);
  if (viewPopUp) {
    PopUp::Add(PopUpData::ID::LEAVE_CITIZEN, citizen->NoticeName(), {{citizen->data_, citizen->age_, nullptr}}, false,
               false);
  }
}

std::vector<std::shared_ptr<Map::Building>> Map::GetAllEmptyHouse() const {
  std::vector<std::shared_ptr<Building>> out;
  GetAllEmptyHouse(out);
  return out;
}

void Map::GetAllEmptyHouse(std::vector<std::shared_ptr<Building>>& out) const {
  out.clear();
  for (const auto& b : buildingList_) {
    if (b->IsHouse() && b->IsEmpty() && !IsConstructing(*b)) out.push_back(b);
  }
}

int32_t Map::GetEmptyHouseNum() const {
  int32_t n = 0;
  for (const auto& b : buildingList_) n += b->IsHouse() && b->IsEmpty() && !IsConstructing(*b) ? 1 : 0;
  return n;
}

int32_t Map::GetPreCitizenNumOnEmptyHouse() {
  int32_t n = 0;
  for (const auto& map : MapList()) {
    for (const auto& b : map->GetBuildingList(true)) {
      if (b->modelData_ && b->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) {
        n += static_cast<int32_t>(b->preCitizenList_.size());
      }
    }
  }
  return n;
}

void Map::AllCitizenGenderGreeting(int32_t max) {
  auto& services = *Service<MapServices>::Get();
  std::vector<std::shared_ptr<Citizen>> men, women;
  for (const auto& c : GetAllCitizenList()) {
    if (!services.IsPossibleMakeFriend(*c)) continue;
    if (c->GetGender() == CitizenData::GENDER::MAN) men.push_back(c);
    if (c->GetGender() == CitizenData::GENDER::WOMAN) women.push_back(c);
  }
  const auto singleFriends = [](const std::shared_ptr<Citizen>& c) {
    int32_t n = 0;
    for (const auto& f : c->friendList_) {
      if (f && GetCitizen(f->citizenId_)) ++n;
    }
    return n;
  };
  const auto fewest = [&](const auto& x, const auto& y) { return singleFriends(x) < singleFriends(y); };
  std::stable_sort(men.begin(), men.end(), fewest);
  std::stable_sort(women.begin(), women.end(), fewest);
  std::vector<std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>> pairs;
  AppData& app = AppData::GetInstance();
  for (const auto& m : men) {
    for (auto it = women.begin(); it != women.end(); ++it) {
      if (services.IsFriend(*m, **it) || services.IsFamily(*m, **it)) continue;
      services.MakeFriends(*m, **it);
      app.SetSaveI(AppData::SAVEI_FRIEND_NUM, std::min(app.SaveI(AppData::SAVEI_FRIEND_NUM) + 1, 999));
      pairs.emplace_back(m, *it);
      women.erase(it);
      break;
    }
    if (static_cast<int32_t>(pairs.size()) >= max) break;
  }
  if (!pairs.empty()) services.PushNewFriends(pairs);
}

// ---- Transport buildings ----

int32_t MapBuilding::GetTouristAddTime() { return Define::BUILDING_TOURIST_ADD_TIME[Map::IsFever() ? 1 : 0]; }

bool MapBuilding::IsSpawnTime() const {
  if (!modelData_ || modelData_->spawnMonth_.IsNull() || modelData_->spawnTime_.IsNull()) return false;
  const AppData& app = AppData::GetInstance();
  const auto& months = modelData_->spawnMonth_;
  const auto& hours = modelData_->spawnTime_;
  return std::find(months.begin(), months.end(), app.GetMonth()) != months.end() &&
         std::find(hours.begin(), hours.end(), app.GetHour()) != hours.end();
}

void MapBuilding::InitTourist() {
  if (!IsSpawnTime()) return;
  int32_t n = Map::GetTouristValue(TouristData::ID::TOURIST_NUM);
  if (Map::IsFever()) n += AppData::GetRateValue(300, n);
  // Room for the hour's arrivals at once.
  touristList_.reserve(touristList_.size() + 1 + static_cast<size_t>(std::max(n, 0)));
  touristList_.push_back(CitizenData::TYPE::CITIZEN);
  for (int32_t i = 0; i < n; ++i) touristList_.push_back(CitizenData::TYPE::TOURIST);
}

}  // namespace ardel::game
