// What the town map needs of the areas above it: the map layouts of the
// packaged archive, the town screen's redraw and layout, the screens a
// finished building opens, the event engine's action scripts, and the
// people on the map (walkers, residents, the tourist levels). The defaults
// answer off the device: no layout is found, nothing is drawn, the screens
// are asked for by class name, the scripts run in the event engine, and the
// tourist levels are kept here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "game/map/Pos.h"
#include "game/map/services/MapLayoutServices.h"
#include "game/map/services/People.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

class ChipModel;
class CitizenResultData;
class MotionData;
class Map;
class MapBuilding;

class MapServices {
 public:
  virtual ~MapServices() = default;

  // ---- Application main ----
  // The text of a map layout of the map archive; none when it has none.
  virtual std::optional<std::string> GetSourceMap(const String& fileName) {
    ARDEL_DEFAULT_SERVED();
    return Service<MapLayoutServices>::Get()->GetSourceMap(fileName);
  }
  // Frames of the builders' animation: the builders' sheet of the game
  // pack (0 when the pack lacks it).
  virtual int32_t GetConstructCharaFrameCount();

  // ---- Screen runtime and town screen ----
  // The game pad's full-screen (landscape) layout.
  virtual bool IsFullScreen() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The town screen redraws its static layer (asked of the town screen's
  // own services, so a building finished by the town tick is drawn again
  // as it now stands).
  virtual void ResetOffscreen();
  // The pointer's cell position on the town screen in its main state as a
  // map pixel point; none otherwise.
  virtual std::optional<std::array<int32_t, 2>> GetPointerMapPoint() {
    ARDEL_DEFAULT_SERVED();
    return std::nullopt;
  }

  // ---- Screens a finished building opens ----
  // The celebration ("SubFormNewBuildingSub", the type's id), pushed by
  // class name above the form being run.
  virtual void PushNewBuilding(const std::shared_ptr<ChipModel>& model);
  // The tourist guide with the type just completed sparkling
  // ("SubFormTouristInfoSub", the type's id), one for each tourist kind
  // that lists the type, each pushed directly above the town form (so
  // beneath the celebration and the guides already standing there).
  virtual void PushTouristInfo(const std::shared_ptr<ChipModel>& model);
  // The target-complete screen (type, target record id, result record id),
  // "SubFormBuildingTargetCompleteSub" by class name.
  virtual void PushTargetComplete(const std::shared_ptr<ChipModel>& model, int32_t targetId, int32_t resultId);
  // The all-targets screen ("SubFormBuildingTargetAllCompleteSub"), then the
  // money reward screen, which credits the amount when it is made (while no
  // reward screen is registered the amount is credited at once).
  virtual void PushAllTargetComplete(const std::shared_ptr<ChipModel>& model);
  virtual void PushMoneyReward(int32_t amount);

  // ---- Event engine ----
  // An action script of a building type or a matching, run by the event
  // engine's script runner.
  virtual void ExecuteScript(const Array<Array<int32_t>>& script);

  // ---- People ----
  // Tourist level i of the game.
  virtual int32_t GetTouristLevel(int32_t i) {
    ARDEL_DEFAULT_SERVED();
    return i >= 0 && i < static_cast<int32_t>(touristLevels_.size()) ? touristLevels_[static_cast<size_t>(i)] : 0;
  }
  virtual void AddTouristLevel(int32_t i) {
    ARDEL_DEFAULT_SERVED();
    if (i < 0) return;
    if (static_cast<int32_t>(touristLevels_.size()) <= i) touristLevels_.resize(static_cast<size_t>(i) + 1, 0);
    ++touristLevels_[static_cast<size_t>(i)];
  }
  // Adds to one parameter of a resident (no personality offset, one item).
  virtual void AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen;
    (void)paramId;
    (void)value;
  }
  // A walker's goal is dropped and its balloon cleared; one staying in a
  // building goes out of it.
  virtual void ResetPsnger(Psnger& walker);
  // The walker and its buddy are marked deleted.
  virtual void DeletePsnger(Psnger& walker);
  // The walker is hidden (with a reset).
  virtual void HidePsnger(Psnger& walker);
  // A resident leaves the town's registers.
  virtual void LeaveCitizen(Map& map, Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    (void)map;
    (void)citizen;
  }
  // One logic frame of a walker (its motion, balloon, fading and one step of
  // its queue); off the device nothing moves.
  virtual void UpdatePsnger(Psnger& walker) {
    ARDEL_DEFAULT_SERVED();
    (void)walker;
  }
  // A new walker's first steps by its kind, then one step.
  virtual void InitPsngerScript(Psnger& walker) {
    ARDEL_DEFAULT_SERVED();
    (void)walker;
  }

  // ---- Houses and population ----
  // A walker set up as (kind, category, type record, person id, age stage,
  // cell), carrying `citizen` when given; the map appends it to its list.
  // The default makes the least walker, which only remembers those facts.
  virtual std::shared_ptr<Psnger> NewPsnger(Map& map, int32_t type, int32_t category, int32_t citizenDataId,
                                            const String& citizenId, int32_t age, const POS& pos,
                                            std::shared_ptr<Citizen> citizen);
  // The walker's visit chain (visits left and at the start of the outing).
  virtual void SetPsngerChain(Psnger& walker, int32_t chain) {
    ARDEL_DEFAULT_SERVED();
    (void)walker, (void)chain;
  }
  // `buddy` walks with `walker` (its base is `walker`).
  virtual void SetPsngerBuddy(Psnger& walker, const std::shared_ptr<Psnger>& buddy) {
    ARDEL_DEFAULT_SERVED();
    walker.buddyPsnger_ = buddy;
  }
  virtual void PsngerDailyEvent(Psnger& walker, bool isManyCitizens) {
    ARDEL_DEFAULT_SERVED();
    (void)walker, (void)isManyCitizens;
  }
  // The walker's kind, category, type record id, age stage and motion id
  // (-1 unknown).
  virtual int32_t PsngerType(const Psnger& walker);
  virtual int32_t PsngerCategory(const Psnger& walker);
  virtual int32_t PsngerDataId(const Psnger& walker);
  virtual int32_t PsngerAge(const Psnger& walker);
  // The default walker stands in the sleep motion (4), so the night's wait
  // for residents still awake ends off the device.
  virtual int32_t PsngerMotionId(const Psnger& walker) {
    ARDEL_DEFAULT_SERVED();
    return (void)walker, 4;
  }
  // The resident record the walker carries, or none.
  virtual std::shared_ptr<Citizen> PsngerCitizen(const Psnger& walker);

  // A bird crossing the map, made in the record of `spare` (a gone bird no
  // one else holds) when one is given; its tick.
  // The figures the map draws at building tables: one part of a motion's
  // frame (every part for layer -1) for that gender, facing and age, and a
  // speech balloon over a point. Without the people nothing is drawn.
  virtual void DrawMotion(stage::ui::Graphics& g, const MotionData& motion, int32_t gender, int32_t dir, int32_t x,
                          int32_t y, int32_t frame, int32_t layer, int32_t age) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)motion, (void)gender, (void)dir, (void)x, (void)y, (void)frame, (void)layer, (void)age;
  }
  virtual void DrawFukidashi(stage::ui::Graphics& g, const String& text, int32_t x, int32_t y, int32_t frame,
                             int32_t color) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)text, (void)x, (void)y, (void)frame, (void)color;
  }
  virtual std::shared_ptr<Bird> NewBird(Map& map, std::shared_ptr<Bird> spare);
  virtual void UpdateBird(Bird& bird) {
    ARDEL_DEFAULT_SERVED();
    (void)bird;
  }
  // A ship moored on the cell with the facing; its tick.
  virtual std::shared_ptr<Ship> NewShip(Map& map, const POS& pos, int32_t direct);
  virtual void UpdateShip(Ship& ship) {
    ARDEL_DEFAULT_SERVED();
    (void)ship;
  }
  // A phone call between two residents (caller first); its tick; whether it
  // is over; whether a resident takes part.
  virtual std::shared_ptr<Phone> NewPhone(const Citizen& caller, const Citizen& callee);
  virtual void UpdatePhone(Phone& phone) {
    ARDEL_DEFAULT_SERVED();
    (void)phone;
  }
  virtual bool IsPhoneOver(const Phone& phone) {
    ARDEL_DEFAULT_SERVED();
    return (void)phone, true;
  }
  virtual bool IsPhoneDeleted(const Phone& phone) {
    ARDEL_DEFAULT_SERVED();
    return (void)phone, false;
  }
  virtual bool PhoneContains(const Phone& phone, const String& citizenId) {
    ARDEL_DEFAULT_SERVED();
    return phone.Contains(citizenId);
  }
  virtual void PetUpdate(Pet& pet) {
    ARDEL_DEFAULT_SERVED();
    (void)pet;
  }
  // The pet is hidden (its render value is 255).
  virtual bool IsPetHidden(const Pet& pet) {
    ARDEL_DEFAULT_SERVED();
    return (void)pet, true;
  }

  // A new resident of that type, age stage, id and family name (the default
  // fills only those).
  virtual std::shared_ptr<Citizen> NewCitizen(int32_t citizenDataId, int32_t age, const String& citizenId,
                                              const String& familyName);
  // A returning resident starts anew (friends, periods, money).
  virtual void ResetCitizen(Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen;
  }
  virtual void CitizenTimeZoneEvent(Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen;
  }
  virtual void CitizenDailyEvent(Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen;
  }
  virtual void CitizenMonthlyEvent(Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen;
  }
  // Sick period 1 or more.
  virtual bool IsCitizenSick(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, false;
  }
  virtual bool HasCitizenRequest(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, false;
  }
  // Re-evaluates the resident's request (one without an open request).
  virtual void UpdateCitizenRequest(Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen;
  }
  // Single and older than a child.
  virtual bool IsPossibleMakeFriend(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return citizen.age_ > CitizenData::AGE::CHILD;
  }
  virtual bool IsFamily(const Citizen& a, const Citizen& b) {
    ARDEL_DEFAULT_SERVED();
    return (void)a, (void)b, false;
  }
  // Whether the resident can get from cell (fromX, fromY) to the entrance of
  // the building on (goalX, goalY): by road, else through the sky when it
  // may fly. Without the people, only the road counts.
  virtual bool HasCitizenRoute(Map& map, const Citizen& citizen, int32_t fromX, int32_t fromY, int32_t goalX,
                               int32_t goalY);
  virtual bool IsFriend(const Citizen& a, const Citizen& b);
  // Each gets a friend entry for the other.
  virtual void MakeFriends(Citizen& a, Citizen& b);
  // Engaged long enough to a resident still in town and not yet married.
  virtual bool IsPossibleMarried(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, false;
  }
  // The resident's partner (engaged) when its wedding is not under way, or
  // none.
  virtual std::shared_ptr<Citizen> GetMarryPartner(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, nullptr;
  }
  // Both partner entries have the wedding under way.
  virtual void StartMarryEvent(Citizen& a, Citizen& b) {
    ARDEL_DEFAULT_SERVED();
    (void)a, (void)b;
  }
  virtual bool IsMarried(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, false;
  }
  // Neither engaged nor married.
  virtual bool IsSingle(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return !IsMarried(citizen);
  }
  // The married partner's id ("" for none).
  virtual String GetMarriedPartnerId(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, String();
  }
  virtual bool HasProduct(const Citizen& citizen, int32_t productId) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, (void)productId, false;
  }
  // Friends who are in town; the partner's id when engaged ("" none).
  virtual std::vector<String> GetFriendIdsInTown(const Citizen& citizen);
  virtual String GetPartnerId(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizen, String();
  }
  // A single resident's proposal at hour 11 in its house (the residents in
  // `handled` are out of it); false ends the house's pass (no candidate, or
  // the candidate was handled or is no friend of the resident).
  virtual bool ProposeInHouse(MapBuilding& house, Citizen& citizen, std::vector<String>& handled) {
    ARDEL_DEFAULT_SERVED();
    (void)house, (void)citizen, (void)handled;
    return false;
  }
  // The child of two parents: its record with the parents' shares (type,
  // level, personality, names, parameters, vehicles, family), and the
  // parents' child entry, joy and diary; none when it cannot be made.
  virtual std::shared_ptr<Citizen> NewBaby(Citizen& p0, Citizen& p1, const String& citizenId);
  // The new-baby screen with the house's residents ("SubFormNewBabySub",
  // their ids tab-separated).
  virtual void PushNewBaby(const ArenaList<std::shared_ptr<Citizen>>& citizens);
  // The new-friends screen with the pairs made ("SubFormNewFriendListSub",
  // each pair's ids in turn, tab-separated).
  virtual void PushNewFriends(const std::vector<std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>>& pairs);
  // The player's record of each resident or tourist type, in list order.
  struct PreCitizenEntry {
    int32_t citizenDataId = -1;
    int32_t type = 0;  // CitizenData::TYPE
    int32_t gender = 0;
    bool isFind = false;
    bool isLiving = false;
    bool isUnique = false;
    bool isSatisfactionMax = false;
  };
  virtual std::vector<PreCitizenEntry> GetPreCitizens() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // The same written into `out` (emptied first), whose storage is kept: an
  // arrival at a transport building reads them into a list it keeps.
  virtual void ReadPreCitizens(std::vector<PreCitizenEntry>& out) {
    ARDEL_DEFAULT_SERVED();
    out = GetPreCitizens();
  }
  // How many of them are resident kinds at their most satisfied that live
  // nowhere (those waiting for a free lot), counted without a list: the town
  // screen asks every frame.
  virtual int32_t CountWaitingPreCitizens() {
    ARDEL_DEFAULT_SERVED();
    int32_t n = 0;
    for (const auto& e : GetPreCitizens())
      n += e.type == 0 /* CitizenData::TYPE::CITIZEN */ && e.isSatisfactionMax && !e.isLiving ? 1 : 0;
    return n;
  }
  // The resident's life at its age stage is over (the default: its life
  // counter has reached the stage's length).
  virtual bool IsCitizenLifeMax(const Citizen& citizen) {
    ARDEL_DEFAULT_SERVED();
    return citizen.data_ && citizen.life_ >= citizen.data_->GetAgePeriod(citizen.age_);
  }
  // A resident retired with that verdict (none when the table lacks it): its
  // kind's record keeps the happiness mark, the best trophy and level.
  virtual void CitizenRetired(const Citizen& citizen, const CitizenResultData* result) {
    ARDEL_DEFAULT_SERVED();
    (void)citizen, (void)result;
  }

 private:
  std::vector<int32_t> touristLevels_;
};

}  // namespace ardel::game
