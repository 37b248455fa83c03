// The town map: the grid of town cells read from a map file, the buildings
// standing on it in placement order, the walkers, birds and calls on it, the
// households of removed houses, the weather and the invitation marker. It
// places, moves and removes buildings, runs their construction, knows the
// walkable directions and front cells, finds routes, rotates, and saves in
// two passes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/Exceptions.h"
#include "game/data/TownData.h"
#include "game/map/Building.h"
#include "game/map/BuildingGrid.h"
#include "game/map/CitizenDictionary.h"
#include "game/map/MapBase.h"
#include "game/map/MapChip.h"
#include "game/map/Rebuilding.h"
#include "game/map/WalkerGrid.h"
#include "game/map/services/People.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::stage::form {
class FormBase;
}  // namespace ardel::stage::form

namespace ardel::game {

class MapServices;

// A map layout that cannot be read; the message names the line.
ARDEL_EXCEPTION_KIND(MapFormatException, FormatException)

#define ARDEL_MAP_SAVED_FIELDS(X)                                          \
  X(public, MapChipGrid, mapchips_, MapChipGrid())                         \
  X(public, std::shared_ptr<MapData>, mapData_, nullptr)                   \
  X(public, ArenaList<std::shared_ptr<Psnger>>, psnger_, {})               \
  X(public, int32_t, yearlyTouristNum_, 0)                                 \
  X(public, ArenaList<std::shared_ptr<Bird>>, birdList_, {})               \
  X(public, int32_t, birdAddSpeed_, 0)                                     \
  X(public, ArenaList<std::shared_ptr<MapBuilding>>, buildingList_, {})    \
  X(public, WalkableGrid, directWalkableList_, WalkableGrid())             \
  X(public, ArenaList<std::shared_ptr<Phone>>, phoneList_, {})             \
  X(public, int32_t, phoneInterval_, 0)                                    \
  X(public, ArenaList<std::shared_ptr<Citizen>>, nextPreCitizenList_, {})  \
  X(public, ArenaList<std::shared_ptr<BackupHouse>>, backupHouseList_, {}) \
  X(public, std::shared_ptr<WeatherData>, weatherData_, nullptr)           \
  X(public, std::shared_ptr<MapInvite>, invite_, nullptr)

using MapChipGrid = Array<Array<std::shared_ptr<MapChip>>>;

class Map : public MapBase {
  ARDEL_FIELDS(Map, ARDEL_MAP_SAVED_FIELDS)

  using Building = MapBuilding;
  using BuildingBase = MapBuildingBase;
  using Queue = MapQueue;
  using QueueBonus = MapQueueBonus;
  using Invite = MapInvite;

  struct MODE {
    enum : int32_t { DESTROY = 0, REPLACE = 1, BUILD = 2 };
  };
  struct MODEL_TYPE {
    enum : int32_t { LOW = 0, TOP = 1 };
  };
  static constexpr int32_t STEP_X = 24;
  static constexpr int32_t STEP_Y = 12;
  static constexpr int32_t SIZE_W = 48;
  static constexpr int32_t SIZE_H = 24;
  static constexpr int32_t YEARLY_TOURIST_MAX = 999999999;
  // The draw list packs cells into 100 x 100.
  static constexpr int32_t MAP_SIZE_MAX = 100;
  static constexpr int32_t BACKUP_HOUSE_MAX = 49;
  static constexpr int32_t PLAIN_GROUND_ID = 9;

  Map() = default;
  ~Map() override = default;

  // ---- Lifetime ----
  // A new game's map: the record's layout from the map archive.
  void Init(std::shared_ptr<MapData> mapData);
  // The same with the layout text given.
  void Init(std::shared_ptr<MapData> mapData, std::string_view layout);
  void Setup() { InitViewRange(); }
  // A quarter turn; the grid must be square.
  void Rotate();
  void Serialize(java::io::OutputStream& os) const override;
  void Deserialize(java::io::InputStream& stream) override;
  void FinalSerialize(java::io::OutputStream& os) const;
  void FinalDeserialize(java::io::InputStream& stream);
  // The most bytes the second save pass of every map writes, with its count
  // of maps: each walker the maps have room for out (ReadyPeopleRoom) at
  // its longest.
  static int32_t FinalSaveBytesMost();

  // Reads a layout into a new grid and stands its buildings (no effect, no
  // stock change). Fails with MapFormatException before anything changes.
  void LoadMapFile(std::string_view text);
  // Only the reading: the grid of cells and the buildings to stand, in order.
  struct FileBuilding {
    int32_t x, y, modelId, flip, turn;
  };
  static MapChipGrid ParseMapFile(std::string_view text, std::vector<FileBuilding>& buildings);

  // ---- MapBase ----
  int32_t BASE_STEP_X() const override { return STEP_X; }
  int32_t BASE_STEP_Y() const override { return STEP_Y; }
  int32_t BASE_SIZE_W() const override { return SIZE_W; }
  int32_t BASE_SIZE_H() const override { return SIZE_H; }
  PADDING BASE_PADDING() const override { return {500, 500, 1000, 1000}; }
  PADDING BASE_PADDING_WIDE() const override { return {1000, 1000, 500, 500}; }
  Array<Array<bool>> GetWalkableMap() override;
  int32_t GetWidthNum() const final {
    return mapchips_.IsNull() || mapchips_.Length() == 0 ? 0 : mapchips_[0].Length();
  }
  int32_t GetHeightNum() const final { return mapchips_.IsNull() ? 0 : mapchips_.Length(); }
  // Room for a walker's route across the map and back along its other side
  // (two moves a cell), which the routes it walks are written into.
  size_t RouteRoom() const { return static_cast<size_t>(4 * std::max(0, GetWidthNum() + GetHeightNum())); }
  MapChip& GetChip(int32_t xi, int32_t yi) const final { return *mapchips_[yi][xi]; }
  MapChip& GetChip(const POS& p) const { return GetChip(p.X, p.Y); }
  // The town's own bounds test, asked many times a frame: the grid's size is
  // read here directly rather than through the base's virtual calls.
  using MapBase::CheckLot;
  bool CheckLot(int32_t xi, int32_t yi) const { return CheckLot(xi, yi, GetWidthNum(), GetHeightNum()); }
  // Hands `each(chip, xi, yi)` every cell in the order of GetChip over the
  // rows, then the cells of a row, without looking each one up. The walk
  // holds the grid it started on; a row shorter than the first fails where
  // GetChip would.
  template <class Each>
  void ForEachChip(Each&& each) const {
    const MapChipGrid grid = mapchips_;
    if (grid.IsNull()) return;
    const int32_t h = grid.Length(), w = h == 0 ? 0 : grid[0].Length();
    for (int32_t yi = 0; yi < h; ++yi) {
      const Array<std::shared_ptr<MapChip>>& row = grid.data()[yi];
      const int32_t n = std::min(row.Length(), w);
      const std::shared_ptr<MapChip>* cells = row.data();
      for (int32_t xi = 0; xi < n; ++xi) each(*cells[xi], xi, yi);
      if (n < w) (void)row[n];
    }
  }
  bool isSlope(int32_t x, int32_t y) const override;
  const MapChipGrid& GetMapChip() const { return mapchips_; }

  // ---- Grid queries ----
  bool IsArea(int32_t xi, int32_t yi) const { return IsArea(xi, yi, GetWidthNum(), GetHeightNum()); }
  bool IsArea(int32_t xi, int32_t yi, int32_t width, int32_t height) const {
    return CheckLot(xi, yi, width, height) && GetChip(xi, yi).location_ == -1;
  }
  POS GetCurCellLocation() const;
  std::vector<MapChip*> GetChipList(const POS& pos, int32_t size) const;
  std::vector<MapChip*> GetChipList(const Building& building) const;
  std::vector<MapChip*> GetAroundChipList(const POS& pos, int32_t modelSize, int32_t range, bool exclude) const;
  std::vector<std::shared_ptr<Building>> GetAroundBuildingList(const POS& pos, int32_t size, int32_t range) const;
  // The same buildings, each once, handed to `visit` without a new list.
  void ForEachAroundBuilding(const POS& pos, int32_t size, int32_t range,
                             const std::function<void(const Building&)>& visit) const;
  std::vector<std::shared_ptr<Building>> GetNaiborBuildingList(const POS& pos) const;
  POS GetCenterPos(const POS& pos) const;
  int32_t GetDepth(const MapChip& chip) const { return chip.drawY_ + chip.height_ / 2 + BASE_STEP_Y(); }
  int32_t GetBuildingIndex(const Building& building) const;
  ChipModelData* GetTopModelData(const Building& building) const;
  ChipModelData* GetTopModelData(const POS& pos) const;
  void InitViewRange();

  // ---- Buildings ----
  std::shared_ptr<Building> FindBuilding(int32_t x, int32_t y) const;
  std::shared_ptr<Building> GetBuildingAt(int32_t x, int32_t y) const;
  std::vector<std::shared_ptr<Building>> GetBuildingList(bool checkConstruct) const;
  // The same buildings written into `out` (emptied first), whose storage is kept.
  void GetBuildingList(bool checkConstruct, std::vector<std::shared_ptr<Building>>& out) const;
  std::vector<std::shared_ptr<Building>> GetBuildingList(const POS& pos, int32_t size) const;
  bool IsInOpenArea(const Building& b) const;
  bool IsConstructing(const Building& building) const;
  bool isBuildingMax() const;
  // Every map of the game, in list order.
  static std::vector<std::shared_ptr<Map>>& MapList();
  // The index a screen's request names `map` by: its place in MapList, -1
  // for none or a map the game does not hold.
  static int64_t IndexOf(const Map* map);
  static std::vector<std::shared_ptr<Building>> GetAllBuildingList(bool checkConstruct);
  // Runs `each` on the buildings GetAllBuildingList would list, in its
  // order, without making the list.
  template <class Each>
  static void ForEachListedBuilding(bool checkConstruct, Each&& each) {
    ForEachListedBuilding(
        checkConstruct, [](const Building&) { return true; }, std::forward<Each>(each));
  }
  // The same for those of them that `which` picks. `which` reads the
  // building's own record and is asked first: whether a building is listed
  // reads its base and its cell, apart from the record, and in a large town
  // most of those reads would miss the cache for buildings `which` passes.
  template <class Which, class Each>
  static void ForEachListedBuilding(bool checkConstruct, Which&& which, Each&& each) {
    for (const auto& m : MapList()) {
      if (!m) continue;
      for (const auto& b : m->buildingList_) {
        if (which(*b) && m->IsListed(*b, checkConstruct)) each(b);
      }
    }
  }
  // A building of this map's open area that the building lists hold
  // (without those under construction when `checkConstruct`).
  bool IsListed(const Building& b, bool checkConstruct) const {
    return IsInOpenArea(b) && !(checkConstruct && IsConstructing(b));
  }
  static bool HasBuilding(int32_t modelId);
  static std::vector<std::shared_ptr<Building>> GetYakubaList();
  static std::shared_ptr<Citizen> GetCitizen(const String& citizenId);
  static std::shared_ptr<Building> GetHouse(const String& citizenId);
  // The walkers by where they stand while the town tick's walkers' pass runs
  // (see WalkerGrid: it answers only for this map's walker list, unchanged).
  const WalkerGrid& Walkers() const { return walkerGrid_; }
  // The buildings by block during the same pass (see BuildingGrid).
  const BuildingGrid& Buildings() const { return buildingGrid_; }
  static std::vector<std::shared_ptr<Citizen>> GetAllCitizenList();
  // Runs `each` on the residents GetAllCitizenList lists, in its order,
  // without making the list.
  template <class Each>
  static void ForEachCitizen(Each&& each) {
    for (const auto& m : MapList()) {
      if (!m) continue;
      for (const auto& e : std::as_const(m->dictionaryCitizenList_)) each(e.second);
    }
  }
  // The size of GetAllCitizenList, counted without making the list.
  static int32_t GetAllCitizenCount();
  static int32_t GetAllCitizenNum();
  // This map's residents: the houses in list order, whatever their area.
  std::vector<std::shared_ptr<Citizen>> GetCitizens() const;
  // Runs `each` on GetCitizens' residents, in its order, without the list.
  template <class Each>
  void ForEachHouseCitizen(Each&& each) const {
    for (const auto& b : buildingList_) {
      if (!b->IsHouse()) continue;
      for (const auto& c : b->citizenList_) {
        if (c) each(c);
      }
    }
  }
  // The residents of its houses (GetCitizens().size() without the list).
  size_t CountCitizens() const;
  // The walker of that person; the search of the last map decides.
  static std::shared_ptr<Psnger> GetPsnger(const String& citizenId);
  // Pairs who are each other's friends, each pair once.
  static int32_t GetFriendNum();
  // ---- Couples (MapCouples.cpp) ----
  using Couple = std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>;
  // Among all residents, whatever map is asked: each man engaged to a
  // partner who is in town, as (man, partner), in resident order.
  std::vector<Couple> GetCoupleList() const;
  // The couple lists of every map, joined.
  static std::vector<Couple> GetAllCoupleList();
  // The couples whose wedding is under way: both partner entries have it,
  // both may marry now, not both houses are full, and neither holds a place
  // in the reserve queue of a wedding hall of this map.
  std::vector<Couple> GetPossibleMarryCoupleList() const;
  int32_t GetBuildingNum() const;
  static std::vector<std::shared_ptr<Building>> GetRankingBuildingList();
  static int64_t GetTotalYearlyTouristNum();
  static int64_t GetMonthlySales(const ChipModelData& modelData);
  // A building opened by the player (a tap in the town, the rebuild
  // screen's details key): for a type with targets the targets reached are
  // received first, then the building's own screen, by its kind, is made by
  // class name and pushed just above `form`. Nothing for a slope; answers
  // whether a screen was pushed.
  static bool ExecuteTouchEvent(ardel::stage::form::FormBase& form, Map& map, Building& building);
  // The class name of the screen a building of that kind opens.
  static String TouchScreenOf(const Building& building);
  static int32_t GetTotalCost();
  static int64_t GetMonthlySales();
  static int64_t GetTotalYearlySales();

  // ---- Placement, removal and construction ----
  void Build(const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip, int32_t turn, bool addHaveNum,
             bool isFinalize);
  void SetTopModelId(int32_t mode, const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip,
                     int32_t turn, const POS* oldPos);
  // The same, a new building taking `number` (its model's count before it
  // plus one) instead of counting; -1: counted.
  void SetTopModelId(int32_t mode, const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip,
                     int32_t turn, const POS* oldPos, int32_t number);
  void FinalSetTopModelId(bool addHaveNum);
  // FinalSetTopModelId's pass over the buildings a placement cleared (their
  // residents leave, they go from the list), without the walkability grid.
  void RemoveClearedBuildings(bool addHaveNum);
  // Build, whose final pass leaves the walkability grid as it is unless
  // `walkGrid` (a layout's buildings, whose grid is made after the last).
  void Build(const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip, int32_t turn, bool addHaveNum,
             bool isFinalize, bool walkGrid);
  void Replace(const POS& newPos, int32_t newSize, int32_t newModelId, int32_t flip, int32_t turn, const POS& oldPos,
               int32_t oldSize, bool resetPeriod);
  void Destroy(const POS& pos, int32_t size, bool isFinalize);
  void CleanChip(int32_t xi, int32_t yi, bool resetFloor);
  void CleanAroundChip(int32_t xi, int32_t yi, int32_t size, bool resetFloor);
  void SetModelId(MapChip& chip, const ChipModelData& modelData);
  void BuildHarbor(const POS& pos, int32_t size, int32_t flip, int32_t turn);
  static void UpdateBuildNum();
  void FindNewBuildingsInOpenArea();
  // One town tick of every cell's balloon and construction.
  void UpdateChips();
  void FinishConstruct(int32_t xi, int32_t yi);
  // Flags the bonus receivers around a bonus-spreading model for an update.
  void SetBuildingBonusUpdate(const POS& pos, const ChipModelData& model, const POS* oldPos);

  // ---- Area bonuses ----
  struct AreaBonusDetail {
    struct ChipInfo {
      const ChipModelData* ModelData = nullptr;
      int32_t Xi = 0, Yi = 0;
      bool operator==(const ChipInfo& o) const { return ModelData == o.ModelData && Xi == o.Xi && Yi == o.Yi; }
      int32_t GetHashCode() const { return ((17 * 31 + (ModelData ? ModelData->id_ : 0)) * 31 + Xi) * 31 + Yi; }
    };
    int32_t BonusRate = 0;
    ChipInfo Chip;
  };
  static constexpr int32_t TOTAL_BONUS_MAX = 999999999;
  int32_t GetBonusRate(const POS& pos, const ChipModelData& model, int32_t k, bool exclude, const POS* excludePos,
                       bool calcPostBuildBonuses, std::vector<AreaBonusDetail>* details) const;
  int32_t GetBonus(const POS& pos, const ChipModelData& model, int32_t k, bool exclude, const POS* excludePos,
                   bool calcPostBuildBonuses);
  std::vector<std::shared_ptr<Building>> GetBonusBuildingList(const POS& pos, const ChipModelData& model, int32_t k,
                                                              bool exclude, const POS* excludePos) const;
  void UpdateBuildingBonus(Building& building, bool popUp);
  void UpdateBuildingBonuses(const ChipModel& chipModel);
  // The building's area bonus has changed: whether a growth target is now
  // receivable is asked again.
  void OnChangeAreaBonus(Building& building) const { building.OnChangeReceiveTarget(*this); }
  // Every building recomputed, without pop-ups (a map's start).
  void RecomputeAllBonuses();
  // The town's total of bonus `k` over the buildings of every map (the three
  // area bonuses are kept inside the sections below).
  static int32_t GetTotalBonus(int32_t k);
  // Runs `action` with the three totals of its start kept: every
  // GetTotalBonus inside answers them.
  static void ProcessWithTotalBonusCaches(const std::function<void()>& action);
  // The same for an action that only reads the town until it calls
  // KeepTotalBonuses, before its first change: the totals are added up at
  // the first question or at that call, whichever comes first, and so are
  // those of its start; an action that asks nothing walks no building.
  static void ProcessWithTotalBonusCachesOnDemand(const std::function<void()>& action);
  static void KeepTotalBonuses();
  static void UpdateBestLandPrice(int32_t landPrice);
  // The matchings the completed building finishes.
  void CompleteMatchings(Building& building);

  // ---- Walkability, front cells, routes ----
  bool IsWalkable(int32_t x, int32_t y) const;
  const DirectWalkable& IsDirectWalkable(int32_t x, int32_t y) const { return *directWalkableList_[y][x]; }
  DirectWalkable _isDirectWalkable(int32_t x, int32_t y) const;
  void InitDirectWalkableMap();
  WalkableGrid GetDirectWalkableList(bool checkWalkable) const;
  // The front cells of a model placed on a cell facing a direction, made
  // one at a time as a range-for walks them (nothing is listed): a harbour
  // faces the other way (it is entered from its land side); with
  // `checkWalkable` a cell failing CheckFrontPos is passed over. It refers
  // to the map and the cell, which must outlive the walk.
  class FrontPosCells {
   public:
    class Iterator {
     public:
      using value_type = StructPos;
      using difference_type = std::ptrdiff_t;
      Iterator() = default;
      StructPos operator*() const { return cells_->At(i_); }
      Iterator& operator++() {
        i_ = cells_->Next(i_ + 1);
        return *this;
      }
      Iterator operator++(int) {
        Iterator was = *this;
        ++*this;
        return was;
      }
      bool operator==(const Iterator& o) const { return i_ == o.i_; }

     private:
      friend class FrontPosCells;
      Iterator(const FrontPosCells* cells, int32_t i) : cells_(cells), i_(i) {}
      const FrontPosCells* cells_ = nullptr;
      int32_t i_ = 0;
    };
    FrontPosCells(const Map& map, const MapChip& chip, const ChipModelData& model, int32_t direct, bool checkWalkable);
    Iterator begin() const { return {this, Next(0)}; }
    Iterator end() const { return {this, size_ + 1}; }

   private:
    // The i-th cell along the front side, and the first kept from i on.
    StructPos At(int32_t i) const;
    int32_t Next(int32_t i) const;
    const Map* map_;
    const MapChip* chip_;
    int32_t size_, direct_;
    bool checkWalkable_;
  };
  FrontPosCells EnumerateFrontPos(const MapChip& chip, const ChipModelData& model, int32_t direct,
                                  bool checkWalkable) const {
    return FrontPosCells(*this, chip, model, direct, checkWalkable);
  }
  std::vector<StructPos> GetFrontPosList(const MapChip& chip, bool checkWalkable) const;
  std::vector<StructPos> GetFrontPosList(const MapChip& chip, const ChipModelData& model, int32_t direct,
                                         bool checkWalkable) const;
  bool CheckFrontPos(const MapChip& baseChip, int32_t frontXi, int32_t frontYi) const;
  // Whether a building of `model` on `chip`, facing `direct`, has a road
  // before its door (a front cell on the lot that CheckFrontPos accepts);
  // `each(front, reaches)` sees every front cell on the lot in turn.
  template <class Each>
  bool DoorReachesRoad(const MapChip& chip, const ChipModelData& model, int32_t direct, Each each) const {
    bool reach = false;
    for (const auto& f : EnumerateFrontPos(chip, model, direct, false)) {
      if (!CheckLot(f.X, f.Y)) continue;
      const bool ok = CheckFrontPos(chip, f.X, f.Y);
      reach = reach || ok;
      each(f, ok);
    }
    return reach;
  }
  bool DoorReachesRoad(const MapChip& chip, const ChipModelData& model, int32_t direct) const {
    return DoorReachesRoad(chip, model, direct, [](const auto&, bool) {});
  }
  // Whether a harbour on `baseChip` may face the sea at the front cell: sea
  // ground, no slope, on the base cell's layer.
  bool CheckFrontPosHarbor(const MapChip& baseChip, int32_t frontXi, int32_t frontYi) const;
  bool HasFrontPos(const MapChip& chip) const { return !chip.frontPosList_.empty(); }
  StructPos GetFrontPos(int32_t posX, int32_t posY, bool checkConstruct) const;
  bool HasWay(const Building& building) const;
  bool IsOpen(const Building& building) const;
  bool IsClose(const Building& building) const { return !IsOpen(building); }

  // ---- Town ticks ----
  // One town tick (one step of the game clock in the town screen's main
  // state) and one visual tick (every drawn frame).
  void Update();
  void Update2();
  static constexpr int32_t PHONE_INTERVAL = 80;
  static constexpr int32_t FACILITY_WAIT = 600;

  // ---- Calendar events and weather (every map of the list) ----
  static void ExecuteFrameEvent() {}
  static void ExecuteHourlyEvent();
  static void ExecuteTimeZoneEvent();
  static void ExecuteDailyEvent();
  static void ExecuteMonthlyEvent();
  static void ExecuteYearlyEvent();
  void _executeHourlyEvent();
  void _executeTimeZoneEvent();
  void _executeDailyEvent();
  void _executeMonthlyEvent();
  void _executeYearlyEvent();
  // The weather of the current month; with none allowed the weather stays.
  void InitWeather();
  void ResetWeather();
  void SetWeather(std::shared_ptr<WeatherData> weatherData) { weatherData_ = std::move(weatherData); }
  bool IsWeather(int32_t weatherId) const { return weatherData_ && weatherData_->id_ == weatherId; }
  // A vacant plot's daily turnover.
  void UpdateVacant(Building& building);

  // ---- Population ----
  // A new person id (36-character GUID text); "" on a clash with a walker.
  static String GetNewCitizenId();
  // The same id written into `id`, which keeps its room (so an id made
  // into a text that held one needs no new block); false, and `id` empty,
  // on a clash with a walker.
  static bool GetNewCitizenId(String& id);
  // The source of new GUIDs, each written into the given text (tests
  // replace it).
  static std::function<void(String&)>& GuidSource();
  // Writes the ASCII `ascii` into `id`, keeping its room.
  static void WriteAsciiId(String& id, std::string_view ascii);
  void CreateTourist(const POS& pos, int32_t type);
  void AddTourist(const String& citizenId, const POS& pos);
  bool AddPreCitizen(const String& citizenId, const POS& pos);
  std::shared_ptr<Psnger> AddPsnger(int32_t type, int32_t category, int32_t citizenDataId, const String& citizenId,
                                    int32_t age, const POS& pos, std::shared_ptr<Citizen> citizen,
                                    std::shared_ptr<Psnger> buddy, bool append = true);
  void AddTouristNum();
  void AddNewCitizen(Building& house, std::shared_ptr<Citizen> citizen);
  void LeaveCitizen(Citizen& citizen);
  void LeaveHouse(Building& house, const String& citizenId);
  void LeaveTown(Building& house, const std::shared_ptr<Citizen>& citizen, bool viewPopUp);
  std::vector<std::shared_ptr<Building>> GetAllEmptyHouse() const;
  // The same houses written into `out` (emptied first), whose storage is kept.
  void GetAllEmptyHouse(std::vector<std::shared_ptr<Building>>& out) const;
  // How many of those there are, counted without a list (asked by the
  // event conditions every logic pass).
  int32_t GetEmptyHouseNum() const;
  // Readies the room an arrival at a transport building takes (its id's
  // text and the lists it reads), as the town opens.
  void ReadyArrivalRoom();
  // Readies, as the town opens, the room its people's events take: an
  // arrival's, the loaded walkers' routes, the arrival queues of an hour,
  // the events' building list and the birds (a few kept made ahead).
  void ReadyPeopleRoom();
  static int32_t GetPreCitizenNumOnEmptyHouse();
  static void AllCitizenGenderGreeting(int32_t max);
  // The tourist table value (Tourist record id) at the game's level for today.
  static int32_t GetTouristValue(int32_t touristId);
  static bool IsFever();
  // Whether any resident walker other than a baby is awake.
  bool IsAnyCitizenAwake() const;
  static constexpr int32_t NEXT_PRE_CITIZEN_MAX = 300;
  static constexpr int32_t RETURN_PER_DAY = 10;

  // ---- Rebuilding ----
  struct RebuildingCondResult {
    bool result_ = true;
    // Per required type id: whether it was found around.
    std::map<int32_t, bool> list_;
  };
  // The recipes offered for the building (or, without one, for the type),
  // each possible now (true) or a purchasable hint (false).
  std::vector<std::pair<std::shared_ptr<game::Rebuilding>, bool>> GetRebuildingList(const Building* building,
                                                                                    const ChipModelData& modelData,
                                                                                    bool includeHint) const;
  // The same into `out` (emptied first).
  void GetRebuildingList(const Building* building, const ChipModelData& modelData, bool includeHint,
                         std::vector<std::pair<std::shared_ptr<game::Rebuilding>, bool>>& out) const;
  bool IsPossibleRebuilding(const Building& building, const RebuildingData& data) const;
  RebuildingCondResult CheckRebuildingAround(const Building& building, const RebuildingData& data) const;
  void Rebuilding(const RebuildingData& data, const POS& newPos, int32_t newSize, int32_t newModelId, int32_t flip,
                  int32_t turn, const POS& oldPos, int32_t oldSize);
  static constexpr int32_t REBUILDING_NUM_MAX = 999;

  // ---- Drawing (the town screen's draw list) ----
  // One part of one cell: the ground (MODEL_TYPE::LOW) or the building on the
  // base cell (TOP), shifted by (offX, offY), at the sprite frame and part.
  // A failure is logged and the frame goes on.
  void Draw(stage::ui::Graphics& g, int32_t modelType, int32_t modelId, int32_t xi, int32_t yi, int32_t offX,
            int32_t offY, int32_t frame, int32_t layer, bool render, bool isDark, int32_t timeZone);
  // Reads and decodes the pictures the cells show only at some hours or in
  // some weather (the buildings' night lights, the river at night and in
  // the rain), so that the frame that first shows one reads nothing from
  // the pack.
  void ReadyTimePictures() const;
  // The figures at a building's tables, shifted by (offX, offY): the
  // furniture at each visitor place of a type with tables, and at each
  // worker place the default worker (with the staff's bow balloon while
  // `isTopForm`, bobbing with `balloonFrame`) when `viewDefWorker`, else
  // the work table's furniture; darkened for `timeZone` when `isDark`.
  void DrawBuildingTable(stage::ui::Graphics& g, bool isTopForm, int32_t balloonFrame, const Building& building,
                         int32_t offX, int32_t offY, bool viewDefWorker, bool isDark, int32_t timeZone);
  // Whether the building's default worker is shown: a type with one, and,
  // where residents can work, nobody at work and the building open or a
  // visitor queued; elsewhere open and the town hall or a visitor queued.
  bool ShowsDefaultWorker(const Building& building) const;
  static constexpr int32_t BALLOON_BLUE = static_cast<int32_t>(0xff0c45fbu);
  // The pixel of anchor point index + layer on the building sprite of the
  // base cell (posX, posY), or none.
  std::optional<POS> GetPosition(int32_t posX, int32_t posY, int32_t index, int32_t layer) const;
  // The town screen's state as the cell drawing sees it (the analytics and
  // land-height states draw cells differently); -1 outside the town screen.
  static inline int32_t drawTownState_ = -1;
  static constexpr int32_t DRAW_STATE_MAIN = 0, DRAW_STATE_CHANGE_LAYER = 4, DRAW_STATE_FOCUS = 5,
                           DRAW_STATE_ANALYTICS = 9;

  // ---- Not saved ----
  std::vector<std::shared_ptr<Building>> cellToBuildings_;
  CitizenDictionary dictionaryCitizenList_;
  // Scratch of ForEachAroundBuilding (kept to spare an allocation).
  mutable std::vector<const Building*> aroundScratch_;
  // The walks of ForEachAroundBuilding so far, in every town: each walk marks
  // the buildings it meets with its own number.
  static inline uint64_t aroundWalks_ = 0;
  // Whether a walk of this town is visiting its buildings.
  mutable bool aroundWalking_ = false;
  // The walkers by where they stand and the buildings by block, live during
  // the walkers' pass.
  WalkerGrid walkerGrid_;
  BuildingGrid buildingGrid_;
  // The residents at home in this town tick (kept to spare an allocation).
  std::vector<std::shared_ptr<Citizen>> atHome_;
  // The recipes a building tick looks at (kept to spare an allocation).
  std::vector<std::pair<std::shared_ptr<game::Rebuilding>, bool>> tickRecipes_;
  // The storage of the building list an hourly or time-zone event walks
  // (empty between events).
  std::vector<std::shared_ptr<Building>> eventBuildings_;
  // The order in which the residents at home may dial (kept to spare an
  // allocation).
  std::vector<int32_t> phoneOrder_;
  // The weathers a month may draw and their weights (kept to spare an
  // allocation).
  std::vector<int32_t> weatherWeights_, weatherIds_;
  // Birds gone from the map, made over into the next ones.
  std::vector<std::shared_ptr<Bird>> spareBirds_;
  static constexpr size_t SPARE_BIRD_MAX = 4, BIRD_ROOM = 8;
  // The walkers beyond the town's residents and tourists readied for.
  static constexpr size_t WALKER_ROOM = 16;
  // Records of residents' first visits to a kind of building, made as the
  // town opens and taken by the first visits of its frames; and the first
  // visits each resident has room for.
  std::vector<std::shared_ptr<CitizenVisitHistory>> spareFirstVisits_;
  static constexpr size_t SPARE_FIRST_VISITS = 16, FIRST_VISITS_ROOM = 4;
  // Households of one and of two applying for a house, made as the town
  // opens and taken by the viewings of its frames.
  std::vector<Array<std::shared_ptr<Citizen>>> spareHouseholds_[2];
  static constexpr size_t SPARE_HOUSEHOLDS = 4;
  // An empty household of `count` (1 or 2) residents, a spare when there is one.
  Array<std::shared_ptr<Citizen>> NewHousehold(int32_t count);
  // The id an arrival at a transport building is made with (kept to spare
  // an allocation: most arrivals find the town's walkers at their limit
  // and are dropped, and a walker copies the id into its own text).
  String arrivalId_;

 private:
  int32_t CountModel(int32_t modelId) const;
  // One building's tick; `services` are those in force for the whole tick
  // (asked for once, not once a building).
  void UpdateBuildingTick(Building& b, std::vector<std::shared_ptr<Citizen>>& atHome, MapServices& services);
  void PrefetchTick(size_t i) const;
  void CheckWedding(Building& hall);
  void AddShip(Building& harbor);
  void UpdatePhoneCall(std::vector<std::shared_ptr<Citizen>>& atHome);
  void ArrangeParkDates(const std::vector<std::shared_ptr<Building>>& buildings);
};

}  // namespace ardel::game
