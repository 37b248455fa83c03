// What a walker does next: whether it goes out, the candidate buildings for
// an action, the order they are tried in, road and sky routes to them, the
// vehicle for the trip, the door cell beside a building, goals and the
// balloon chances; and the GET_ACTION step that asks for all of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/map/services/Walker.h"

namespace ardel::game {

class Citizen;
class Map;
class MapBuilding;

class Action {
 public:
  Action() = delete;

  struct INIT_ACTION_RESULT {
    enum : int32_t { SUCCESS = 0, WEATHER = 1, TIME_OUT = 2, TIRED = 3, FAILED = 4, WORK_FAILED = 5 };
  };
  struct ROUTE_SORT {
    enum : int32_t { RANDOM = 0, DISTANCE = 1 };
  };
  // A way to a building: its cell, by road or sky, and how far.
  struct ROUTE {
    std::shared_ptr<MapBuilding> goalBuilding_;
    int32_t posX = -1, posY = -1;
    int32_t vehicleCategory_ = 0;
    int32_t distance_ = 0;
  };
  static constexpr int32_t OUT_STAY_TIME = 480;

  static int32_t InitAction(Psnger& p, int32_t x, int32_t y, const MapBuilding* exclude);
  // The action and the route to its building; none without a candidate
  // that can be reached.
  static std::optional<std::pair<int32_t, ROUTE>> GetAction(Psnger& p, int32_t x, int32_t y,
                                                            const MapBuilding* exclude);
  // A resident's kind of outing and its candidates, in this order: a date or
  // wedding both partners reserved, a letter to a friend, a job interview or
  // work outside the town for one without a job, the workplace, a visit.
  // False when it has nowhere to go.
  static bool ChooseCitizenAction(Psnger& p, Citizen& c, const MapBuilding* exclude, int32_t& action,
                                  std::vector<std::shared_ptr<MapBuilding>>& candidates);
  static std::vector<std::shared_ptr<MapBuilding>> GetBuildingList(Psnger& p, int32_t action, int32_t distance,
                                                                   const MapBuilding* exclude, bool check);
  // The same candidates written into `list` (emptied first), whose storage
  // the caller keeps.
  static void GetBuildingList(Psnger& p, int32_t action, int32_t distance, const MapBuilding* exclude, bool check,
                              std::vector<std::shared_ptr<MapBuilding>>& list);
  static std::optional<ROUTE> GetRouteList(Psnger& p, int32_t routeSort,
                                           const std::vector<std::shared_ptr<MapBuilding>>& buildings, int32_t x,
                                           int32_t y, bool isPossibleSky, const HobbyData* hobby);
  static std::optional<ROUTE> GetRoute(Map& map, int32_t fromX, int32_t fromY, int32_t goalX, int32_t goalY,
                                       bool isPossibleSky, bool checkConstruct);
  static std::optional<ROUTE> _getRoute(Map& map, int32_t fromX, int32_t fromY, int32_t goalX, int32_t goalY,
                                        int32_t vehicleCategory, bool checkConstruct);
  // A vehicle product of the resident that reaches `distance`; none for a
  // visitor or a road trip of at most 5 cells.
  static std::shared_ptr<ProductData> GetProductVehicleData(const Psnger& p, const Citizen* citizen, int32_t distance,
                                                            int32_t vehicleCategory);
  // The door cell beside (x, y) for the building cell `pos`.
  static std::optional<POS> GetBuildingPos(const Map& map, const POS* pos, int32_t x, int32_t y, bool checkConstruct);
  static void InitGoal(Psnger& p, std::shared_ptr<MapBuilding> building, int32_t x, int32_t y, int32_t action,
                       int32_t stayTime);
  // Gives the lists an action choice keeps room for `buildings` entries
  // (the buildings of the largest map, which no list of candidates passes),
  // as the town opens.
  static void ReadyLists(size_t buildings);
  static int32_t GetFukidashiRate(int32_t index);
  static int32_t GetGoOutRate(const Psnger& p);
  // The new day: a delay for a crowded town, no notice mark, no goal history.
  static void ExecuteDailyEvent(Psnger& p, bool isNeedDelay);
  // The GET_ACTION step.
  static void Script_GetAction(Psnger& p);
};

}  // namespace ardel::game
