// The saved record of a walker (Psnger): its step queue and back list, its
// vehicle, goal, pop-ups, talk and visit state, and the nested records of a
// step, a goal, a road effect, a thrown ball and a pop-up. The step machine
// that runs them is the people area's; the map holds, saves and loads them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/base/String.h"
#include "game/data/TownData.h"
#include "game/map/services/Creature.h"
#include "game/state/BlockPool.h"
#include "game/state/Parabola.h"
#include "game/state/Spares.h"

namespace ardel::game {

class Citizen;
class MapBuilding;
class Pet;

#define ARDEL_PSNGER_SCRIPT_SAVED_FIELDS(X) \
  X(public, int32_t, id_, 0)                \
  X(public, ArenaList<int32_t>, value_, {})

// One step of a walker's queue: its id and its ints.
class PsngerScript : public BaseGame {
 public:
  ARDEL_FIELDS(PsngerScript, ARDEL_PSNGER_SCRIPT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PsngerScript)
  static constexpr int32_t BACK_UP_MAX = 30;
  // The int at `index`; 0 past the end.
  int32_t Value(size_t index) const { return index < value_.size() ? value_[index] : 0; }
};

#define ARDEL_PSNGER_GOAL_SAVED_FIELDS(X)        \
  X(public, std::shared_ptr<POS>, pos_, nullptr) \
  X(public, int32_t, buildingAction_, -1)        \
  X(public, int32_t, buildingStayTimeMax_, 0)    \
  X(public, int32_t, buildingStayTime_, 0)       \
  X(public, bool, isSuccess_, false)

// Where a walker heads and how long it stays (the building by its index in
// the map's list, written by the second save pass).
class PsngerGoal : public BaseGame {
 public:
  ARDEL_FIELDS(PsngerGoal, ARDEL_PSNGER_GOAL_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PsngerGoal)
  std::weak_ptr<MapBuilding> goalBuilding_;
  std::shared_ptr<MapBuilding> GetBuilding() const { return goalBuilding_.lock(); }
};

#define ARDEL_PSNGER_ROAD_EFFECT_SAVED_FIELDS(X) \
  X(public, bool, delete_, false)                \
  X(public, int32_t, type_, 0)                   \
  X(public, std::shared_ptr<POS>, pos_, nullptr) \
  X(public, int32_t, frame_, 0)                  \
  X(public, int32_t, value_, 0)

// What a resident picked up from one road cell on its walk.
class PsngerRoadEffect : public BaseGame {
 public:
  ARDEL_FIELDS(PsngerRoadEffect, ARDEL_PSNGER_ROAD_EFFECT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PsngerRoadEffect)
};

#define ARDEL_PSNGER_BALL_SAVED_FIELDS(X)                  \
  X(public, std::shared_ptr<Parabola>, parabola_, nullptr) \
  X(public, int32_t, pts_, 0)

// A ball thrown during an invitation: its flight and the points it carries.
// A ball without a flight has landed.
class PsngerBall : public BaseGame {
 public:
  ARDEL_FIELDS(PsngerBall, ARDEL_PSNGER_BALL_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PsngerBall)

  bool isArrived() const { return parabola_ == nullptr || parabola_->arrive_; }
};

#define ARDEL_PSNGER_POP_UP_OPTION_SAVED_FIELDS(X) \
  X(public, int32_t, x_, 0)                        \
  X(public, int32_t, y_, 0)                        \
  X(public, int32_t, goalX_, 0)                    \
  X(public, int32_t, goalY_, 0)                    \
  X(public, int32_t, status_, -1)                  \
  X(public, int32_t, wait_, 0)                     \
  X(public, bool, view_, false)

// One coin of a payment pop-up.
class PsngerPopUpOption : public BaseGame {
 public:
  ARDEL_FIELDS(PsngerPopUpOption, ARDEL_PSNGER_POP_UP_OPTION_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PsngerPopUpOption)
};

#define ARDEL_PSNGER_POP_UP_SAVED_FIELDS(X) \
  X(public, bool, delete_, false)           \
  X(public, int32_t, baseX_, 0)             \
  X(public, int32_t, baseY_, 0)             \
  X(public, int32_t, x_, 0)                 \
  X(public, int32_t, y_, 0)                 \
  X(public, float, value1_, 0.0f)           \
  X(public, float, value2_, 0.0f)           \
  X(public, float, value3_, 0.0f)           \
  X(public, float, value4_, 0.0f)           \
  X(public, float, value5_, 0.0f)           \
  X(public, float, fValue_, 0.0f)           \
  X(public, int32_t, wait_, 0)              \
  X(public, int32_t, index_, 0)             \
  X(public, int32_t, type_, 0)              \
  X(public, int32_t, frame_, 0)             \
  X(public, int32_t, frameMax_, 0)          \
  X(public, int32_t, effect_, 0)            \
  X(public, int32_t, effectFrame_, 0)       \
  X(public, ArenaList<std::shared_ptr<PsngerPopUpOption>>, optionList_, {})

// A pop-up rising over a walker.
class PsngerPopUp : public BaseGame {
 public:
  ARDEL_FIELDS(PsngerPopUp, ARDEL_PSNGER_POP_UP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PsngerPopUp)
  using Option = PsngerPopUpOption;
};

class Psnger;
// A walker's own off-screen picture (the drawing's).
struct WalkerPicture;

#define ARDEL_PSNGER_SAVED_FIELDS(X)                                           \
  X(public, ArenaList<std::shared_ptr<PsngerScript>>, script_, {})             \
  X(public, ArenaList<std::shared_ptr<PsngerScript>>, bkScript_, {})           \
  X(public, int32_t, restFrame_, 0)                                            \
  X(public, std::shared_ptr<ProductData>, productVehicleData_, nullptr)        \
  X(public, bool, isUseVehicle_, false)                                        \
  X(public, int32_t, vehiclePrefX_, 0)                                         \
  X(public, int32_t, vehiclePrefY_, 0)                                         \
  X(public, int32_t, vehiclePrefFrame_, 0)                                     \
  X(public, float, vehicleIntervalX_, 0.0f)                                    \
  X(public, float, vehicleIntervalY_, 0.0f)                                    \
  X(public, float, vehicleX_, 0.0f)                                            \
  X(public, float, vehicleY_, 0.0f)                                            \
  X(public, int32_t, highY_, 0)                                                \
  X(public, std::shared_ptr<Pet>, pet_, nullptr)                               \
  X(public, std::shared_ptr<PsngerGoal>, goal_, nullptr)                       \
  X(public, ArenaList<std::shared_ptr<PsngerGoal>>, goalHistoryList_, {})      \
  X(public, std::shared_ptr<Citizen>, tmpCitizen_, nullptr)                    \
  X(public, String, citizenId_, String())                                      \
  X(public, ArenaList<std::shared_ptr<PsngerPopUp>>, popUpList_, {})           \
  X(public, bool, viewNotice_, false)                                          \
  X(public, bool, viewRank_, false)                                            \
  X(public, bool, isDirTurn_, false)                                           \
  X(public, bool, isInside_, false)                                            \
  X(public, bool, isStayingBuilding_, false)                                   \
  X(public, bool, viewSatisfactionGauge_, false)                               \
  X(public, bool, isReserved_, false)                                          \
  X(public, bool, isHide_, false)                                              \
  X(public, int32_t, recruitResult_, -1)                                       \
  X(public, bool, viewKiraKira_, false)                                        \
  X(public, int32_t, kirakiraFrame_, 0)                                        \
  X(public, String, talkCitizenId_, String())                                  \
  X(public, int32_t, talk_, 0)                                                 \
  X(public, int32_t, tmpSatisfaction_, 0)                                      \
  X(public, int32_t, satisfactionId_, 0)                                       \
  X(public, int32_t, chainNum_, 0)                                             \
  X(public, int32_t, chainMax_, 0)                                             \
  X(public, ArenaList<std::shared_ptr<PsngerBall>>, ballList_, {})             \
  X(public, std::shared_ptr<POS>, startPos_, nullptr)                          \
  X(public, ArenaList<std::shared_ptr<PsngerRoadEffect>>, roadEffectList_, {}) \
  X(public, std::shared_ptr<Psnger>, buddyPsnger_, nullptr)

// A walker: a person on the map running a first-in first-out queue of steps.
class Psnger : public Human {
 public:
  ARDEL_DERIVED_FIELDS(Psnger, Human, ARDEL_PSNGER_SAVED_FIELDS)
  void Serialize(java::io::OutputStream& os) const override;
  void Deserialize(java::io::InputStream& stream) override;

  using Script = PsngerScript;
  using Goal = PsngerGoal;
  using RoadEffect = PsngerRoadEffect;
  using Ball = PsngerBall;
  using PopUp = PsngerPopUp;

  static constexpr int32_t VEHICLE_PREF_FRAME_MAX = 10, HIGH_Y_MAX = 60, TAKE_OFF_SPEED = 2, STACK_FRAME_MAX = 30;
  struct RECRUIT_RESULT {
    enum : int32_t { NONE = -1, SUCCESS = 0, FAILED = 1 };
  };
  struct TALK {
    enum : int32_t { IMPOSSIBLE = 0, POSSIBLE = 1, READY = 2 };
  };
  struct SATISFACTION_ID {
    enum : int32_t { NONE = 0, BAD = 1, GOOD = 2 };
  };

  // ---- Not saved ----
  std::weak_ptr<Citizen> citizen_;
  // Its house (restored by the final load pass).
  std::weak_ptr<MapBuilding> myHouse_;
  int32_t stackFrame_ = 0;
  // For a companion: the walker it follows.
  Psnger* basePsnger_ = nullptr;
  bool debugAura_ = false;
  bool isRouteFailed_ = false;
  int32_t delay_ = 0;
  // Whether the off-screen picture of the walker exists (the town's).
  bool hasOffscreen_ = false;
  // That picture while the walker fades through it (switched by its update).
  std::shared_ptr<WalkerPicture> picture_;
  // Steps of its own let go of and kept for its next ones (ReadyOwnSteps).
  std::vector<std::shared_ptr<PsngerScript>> ownSteps_;

  std::shared_ptr<MapBuilding> GetMyHouse() const { return myHouse_.lock(); }
  // The cell of the current goal; nullptr without one.
  const POS* GetGoalPos() const { return goal_ && goal_->pos_ ? goal_->pos_.get() : nullptr; }
  bool hasVehicle() const { return productVehicleData_ != nullptr; }
  bool isUseVehicle() const { return hasVehicle() && isUseVehicle_; }
  bool isFlying() const { return highY_ != 0; }
  void GetOn() { isUseVehicle_ = true; }
  void GetOff() { isUseVehicle_ = false; }
  bool IsWithPet() const { return pet_ != nullptr; }
  // Queue a step at the tail with its ints.
  void AddScript(int32_t id, int32_t value) { NewScript(id).value_.assign(1, value); }
  void AddScript(int32_t id, std::initializer_list<int32_t> values) { NewScript(id).value_.assign(values); }
  void AddScript(int32_t id, const std::vector<int32_t>& values) {
    NewScript(id).value_.assign(values.begin(), values.end());
  }
  // Keeps a step let go of (dropped from the back list) for the next
  // AddScript of any walker, so that the town's steady day makes no new
  // steps.
  static void KeepSpareScript(std::shared_ptr<Script> s) { KeepSpare(SpareScripts(), std::move(s), SPARE_SCRIPT_MAX); }
  // A step this walker let go of, kept for its own next ones while it has
  // fewer than it holds in a day, else for any walker's.
  void KeepStep(std::shared_ptr<Script> s) {
    if (s && s.use_count() == 1 && ownSteps_.size() < STEPS_HELD) {
      ownSteps_.push_back(std::move(s));
    } else {
      KeepSpareScript(std::move(s));
    }
  }
  // The queue emptied; its steps are kept for the next ones.
  void ClearScript() {
    for (auto& s : script_) KeepStep(std::move(s));
    script_.clear();
  }
  // The steps a walker holds at most once its day is under way, its back
  // list full and a visit's steps queued, made ready as it comes onto the
  // map (a frame that allocates anyway) from the kept ones or new: its first
  // day then takes its own, however many walkers came at once.
  void ReadyOwnSteps() {
    ownSteps_.reserve(STEPS_HELD);
    while (ownSteps_.size() + script_.size() + bkScript_.size() < STEPS_HELD) {
      std::shared_ptr<Script> s = TakeSpare(SpareScripts());
      ownSteps_.push_back(s ? std::move(s) : MadeStep());
    }
  }
  // The day's goal history emptied; its goals are kept for the next goals
  // of any walker.
  void ClearGoalHistory() {
    for (auto& g : goalHistoryList_) KeepSpare(SpareGoals(), std::move(g), SPARE_GOAL_MAX);
    goalHistoryList_.clear();
  }
  // Room for the lists a walker's day fills, taken as it comes onto the map
  // (a gone walker's kept lists and the text of its id, when there are
  // some): its back list at its longest, a queue of the steps a building's
  // visit queues at once, a day's goals and its pop-ups, shown and kept (a
  // loaded one with room for a payment's coins).
  // The steps it then queues and backs up, and the pop-ups it shows and
  // lets go of, move into storage already there.
  void ReserveLists() {
    TakeListRoom();
    ReserveRoom(script_, bkScript_, goalHistoryList_, popUpList_, sparePopUp_);
    for (const auto& pop : popUpList_) {
      if (pop) pop->optionList_.reserve(POP_UP_OPTION_ROOM);
    }
  }
  // Room in each step for the longest int list a step is queued with (a
  // loaded step has only its own), so that one taken up again as a kept
  // step holds its new ints in place.
  void ReserveStepInts() {
    for (auto* list : {&script_, &bkScript_}) {
      for (const auto& s : *list) {
        if (s) s->value_.reserve(SCRIPT_VALUE_ROOM);
      }
    }
  }
  // Tops the kept steps up to `steps` and the kept goals (each with its
  // cell) up to `goals`, so that the walkers coming while the town is open
  // take kept ones rather than making their own.
  static void ReadySpares(size_t steps, size_t goals) {
    TopUpSpares(SpareScripts(), steps, SPARE_SCRIPT_MAX, [] { return MadeStep(); });
    TopUpSpares(SpareGoals(), goals, SPARE_GOAL_MAX, [] {
      auto g = std::make_shared<PsngerGoal>();
      g->pos_ = std::make_shared<POS>();
      return g;
    });
  }
  // Tops the town's kept pop-ups up to `popUps` and the kept coins of
  // payment pop-ups up to `options`, for the first pop-ups of walkers that
  // have none of their own kept.
  static void ReadySparePopUps(size_t popUps, size_t options) {
    TopUpSpares(TownSparePopUps(), popUps, SPARE_TOWN_POP_UP_MAX, [] { return MadePopUp(); });
    TopUpSpares(SparePopUpOptions(), options, SPARE_POP_UP_OPTION_MAX,
                [] { return std::make_shared<PopUp::Option>(); });
  }
  // Tops the kept lists' room up to `lists` walkers' worth, for the walkers
  // coming while the town is open, each with room for a route of `moves`
  // and a balloon text of `fukiText` units.
  static void ReadyListRoom(size_t lists, size_t moves, size_t fukiText) {
    auto& spares = SpareListRoom();
    while (spares.size() < std::min(lists, SPARE_LIST_ROOM_MAX)) {
      ListRoom room;
      ReserveRoom(room.script, room.bkScript, room.goals, room.popUps, room.sparePopUps);
      room.ownSteps.reserve(STEPS_HELD);
      room.moves.reserve(moves);
      // Room for a resident's id (a GUID) and the balloon's text.
      room.id = String::Empty();
      room.id.Reserve(ID_ROOM);
      room.fuki.Reserve(fukiText);
      spares.push_back(std::move(room));
    }
  }
  // For a walker gone from the map that no one else holds: its steps (queued
  // and backed up) and its goals are kept for the next ones of any walker.
  void KeepStepsAndGoals() {
    for (auto& s : script_) KeepSpareScript(std::move(s));
    script_.clear();
    for (auto& s : bkScript_) KeepSpareScript(std::move(s));
    bkScript_.clear();
    for (auto& s : ownSteps_) KeepSpareScript(std::move(s));
    ownSteps_.clear();
    ClearGoalHistory();
    KeepSpare(SpareGoals(), std::move(goal_), SPARE_GOAL_MAX);
    // Its pop-ups, shown and kept, go to the town's for the next walkers.
    for (auto* list : {&popUpList_, &sparePopUp_}) {
      for (auto& pop : *list) KeepSpare(TownSparePopUps(), std::move(pop), SPARE_TOWN_POP_UP_MAX);
      list->clear();
    }
    KeepListRoom();
  }
  // A kept goal no one else holds, or none.
  static std::shared_ptr<PsngerGoal> TakeSpareGoal() { return TakeSpare(SpareGoals()); }

  // A pop-up at the tail of the list with every field at its default (a
  // spare one when there is one no one else holds: the walker's own, else
  // the town's).
  PopUp& NewPopUp() {
    std::shared_ptr<PopUp> pop = TakeSpare(sparePopUp_);
    if (!pop) pop = TakeSpare(TownSparePopUps());
    if (pop) {
      // The spare's coins are kept for the next payment's, its list's
      // storage for this one.
      ClearPopUpOptions(*pop);
      RenewSpare(*pop);
    } else {
      pop = MadePopUp();
    }
    popUpList_.push_back(std::move(pop));
    return *popUpList_.back();
  }
  // A payment pop-up's coin with every field at its default (a spare one
  // when there is one no one else holds).
  static std::shared_ptr<PopUp::Option> NewPopUpOption() { return RenewedOrNew(TakeSpare(SparePopUpOptions())); }
  // Empties a pop-up's coins, keeping them for NewPopUpOption.
  static void ClearPopUpOptions(PopUp& pop) {
    ClearIntoSpares(pop.optionList_, SparePopUpOptions(), SPARE_POP_UP_OPTION_MAX);
  }
  // The pop-up at the head, or every pop-up, let go of; kept for NewPopUp.
  void RemoveFirstPopUp() {
    if (popUpList_.empty()) return;
    std::shared_ptr<PopUp> pop = std::move(popUpList_.front());
    popUpList_.erase(popUpList_.begin());
    KeepSparePopUp(std::move(pop));
  }
  void ClearPopUps() {
    for (auto& pop : popUpList_) KeepSparePopUp(std::move(pop));
    popUpList_.clear();
  }

  // The second save pass: the goal building as an index into the map's list.
  // A resident's house is the one Map::GetHouse finds, or, when given, the
  // one `houses` holds for the resident's id (the map's index of them).
  void FinalSerialize(java::io::OutputStream& os) const;
  // The most bytes FinalSerialize writes: whether there is a goal and a
  // building, and the index.
  static constexpr int32_t FINAL_BYTES_MOST = 1 + 1 + 4;
  void FinalDeserialize(java::io::InputStream& stream,
                        const std::unordered_map<String, std::shared_ptr<MapBuilding>>* houses = nullptr);

 private:
  // The steps and goals are kept for the whole town (one walker's day
  // varies more than the town's); the pop-ups per walker.
  static constexpr size_t SPARE_SCRIPT_MAX = 1024, SPARE_POP_UP_MAX = 4, SPARE_GOAL_MAX = 512;
  static constexpr size_t SPARE_POP_UP_OPTION_MAX = 64, SPARE_TOWN_POP_UP_MAX = 32;
  // A new step has room for the longest int list a step is queued with.
  static constexpr size_t SCRIPT_VALUE_ROOM = 8;
  static constexpr size_t QUEUE_ROOM = 16, GOAL_HISTORY_ROOM = 8, POP_UP_ROOM = 8;
  static constexpr size_t STEPS_HELD = static_cast<size_t>(Script::BACK_UP_MAX) + 8;
  // A pop-up has room for a payment's coins, one for each time the price
  // is paid (a big purchase pays a few times over).
  static constexpr size_t POP_UP_OPTION_ROOM = 8;
  // Not saved: steps, goals and pop-ups let go of, reused by the next ones
  // made.
  static std::vector<std::shared_ptr<Script>>& SpareScripts() {
    static std::vector<std::shared_ptr<Script>> spares;
    return spares;
  }
  static std::vector<std::shared_ptr<PsngerGoal>>& SpareGoals() {
    static std::vector<std::shared_ptr<PsngerGoal>> spares;
    return spares;
  }
  static std::vector<std::shared_ptr<PopUp::Option>>& SparePopUpOptions() {
    static std::vector<std::shared_ptr<PopUp::Option>> spares;
    return spares;
  }
  // The pop-ups of walkers gone from the map, for the walkers that have no
  // spare of their own.
  static std::vector<std::shared_ptr<PopUp>>& TownSparePopUps() {
    static std::vector<std::shared_ptr<PopUp>> spares;
    return spares;
  }
  // A new pop-up, with room for a payment's coins, which a spare keeps.
  static std::shared_ptr<PopUp> MadePopUp() {
    auto pop = std::make_shared<PopUp>();
    pop->optionList_.reserve(POP_UP_OPTION_ROOM);
    return pop;
  }
  ArenaList<std::shared_ptr<PopUp>> sparePopUp_;
  // Not saved: the emptied lists of walkers gone from the map, whose room
  // the next walkers coming take up.
  struct ListRoom {
    ArenaList<std::shared_ptr<Script>> script, bkScript;
    std::vector<std::shared_ptr<Script>> ownSteps;
    ArenaList<std::shared_ptr<PsngerGoal>> goals;
    ArenaList<std::shared_ptr<PopUp>> popUps, sparePopUps;
    ArenaList<Waypoint> moves;
    // The text of its resident's id, and of its balloon.
    String id, fuki;
  };
  static constexpr size_t SPARE_LIST_ROOM_MAX = 16, ID_ROOM = 36;
  // The room of a walker's lists (ReserveLists), a kept one's as well.
  static void ReserveRoom(ArenaList<std::shared_ptr<Script>>& script, ArenaList<std::shared_ptr<Script>>& bkScript,
                          ArenaList<std::shared_ptr<PsngerGoal>>& goals, ArenaList<std::shared_ptr<PopUp>>& popUps,
                          ArenaList<std::shared_ptr<PopUp>>& sparePopUps) {
    bkScript.reserve(static_cast<size_t>(Script::BACK_UP_MAX) + 1);
    script.reserve(QUEUE_ROOM);
    goals.reserve(GOAL_HISTORY_ROOM);
    popUps.reserve(POP_UP_ROOM);
    sparePopUps.reserve(SPARE_POP_UP_MAX);
  }
  static std::vector<ListRoom>& SpareListRoom() {
    static std::vector<ListRoom> spares = [] {
      std::vector<ListRoom> v;
      v.reserve(SPARE_LIST_ROOM_MAX);
      return v;
    }();
    return spares;
  }
  // For a walker gone from the map, its steps and goals given back: its
  // lists and route, emptied (its pop-ups go with it), are kept for the
  // next walker.
  void KeepListRoom() {
    if (SpareListRoom().size() >= SPARE_LIST_ROOM_MAX) return;
    popUpList_.clear();
    sparePopUp_.clear();
    move_.clear();
    // Moved from, the walker's lists are left empty.
    SpareListRoom().push_back({std::move(script_), std::move(bkScript_), std::move(ownSteps_),
                               std::move(goalHistoryList_), std::move(popUpList_), std::move(sparePopUp_),
                               std::move(move_), std::move(citizenId_), std::move(fuki_)});
  }
  // A walker coming takes up the room of a gone walker's lists and route
  // for its own empty ones.
  void TakeListRoom() {
    if (SpareListRoom().empty()) return;
    ListRoom& room = SpareListRoom().back();
    const auto take = [](auto& mine, auto& kept) {
      if (mine.empty() && kept.empty() && kept.capacity() > mine.capacity()) mine.swap(kept);
    };
    take(script_, room.script);
    take(bkScript_, room.bkScript);
    take(ownSteps_, room.ownSteps);
    take(goalHistoryList_, room.goals);
    take(popUpList_, room.popUps);
    take(sparePopUp_, room.sparePopUps);
    take(move_, room.moves);
    // The id and the balloon keep their texts (absent or not) in the kept
    // one's room.
    for (auto [mine, kept] : {std::pair{&citizenId_, &room.id}, std::pair{&fuki_, &room.fuki}}) {
      if (kept->OrEmpty().capacity() > mine->OrEmpty().capacity()) {
        *kept = *mine;
        *mine = std::move(*kept);
      }
    }
    SpareListRoom().pop_back();
  }

  void KeepSparePopUp(std::shared_ptr<PopUp> pop) { KeepSpare(sparePopUp_, std::move(pop), SPARE_POP_UP_MAX); }

  // A new step, with room for the longest int list a step is queued with,
  // in the steps' blocks (see BlockPool.h): those a walker readies as it
  // comes lie together, not among the records of the walkers' frames.
  static std::shared_ptr<Script> MadeStep() {
    auto s = std::allocate_shared<Script>(BlockPoolAllocator<Script>());
    s->value_.reserve(SCRIPT_VALUE_ROOM);
    return s;
  }
  // A step with the id at the tail of the queue (a spare one when there is
  // one no one else holds), its ints left to the caller.
  Script& NewScript(int32_t id) {
    std::shared_ptr<Script> s = TakeSpare(ownSteps_);
    if (!s) s = TakeSpare(SpareScripts());
    if (!s) s = MadeStep();
    s->id_ = id;
    script_.push_back(std::move(s));
    return *script_.back();
  }
};

}  // namespace ardel::game
