// What the town map needs of the areas above it: the map layouts of the
// packaged archive, the town screen's redraw and layout, the screens a
// finished building opens, the event engine's action scripts, and the
// people on the map (walkers, residents, the tourist levels). The defaults
// answer off the device: no layout is found, nothing is drawn or opened, no
// script runs, and the tourist levels are kept here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::game {

class ChipModel;
class Citizen;
class Map;
class MapBuilding;
class Psnger;

class MapServices {
 public:
  virtual ~MapServices() = default;

  // ---- Application main ----
  // The text of a map layout of the map archive; none when it has none.
  virtual std::optional<std::string> GetSourceMap(const String& fileName) {
    (void)fileName;
    return std::nullopt;
  }
  // Frames of the builders' animation.
  virtual int32_t GetConstructCharaFrameCount() { return 1; }

  // ---- Screen runtime and town screen ----
  // The game pad's full-screen (landscape) layout.
  virtual bool IsFullScreen() { return false; }
  // The town screen redraws its static layer.
  virtual void ResetOffscreen() {}
  // The pointer's cell position on the town screen in its main state as a
  // map pixel point; none otherwise.
  virtual std::optional<std::array<int32_t, 2>> GetPointerMapPoint() { return std::nullopt; }

  // ---- Screens a finished building opens ----
  virtual void PushNewBuilding(const std::shared_ptr<ChipModel>& model) { (void)model; }
  virtual void PushTouristInfo(const std::shared_ptr<ChipModel>& model) { (void)model; }

  // ---- Event engine ----
  virtual void ExecuteScript(const Array<Array<int32_t>>& script) { (void)script; }

  // ---- People ----
  // Tourist level i of the game.
  virtual int32_t GetTouristLevel(int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(touristLevels_.size()) ? touristLevels_[static_cast<size_t>(i)] : 0;
  }
  virtual void AddTouristLevel(int32_t i) {
    if (i < 0) return;
    if (static_cast<int32_t>(touristLevels_.size()) <= i) touristLevels_.resize(static_cast<size_t>(i) + 1, 0);
    ++touristLevels_[static_cast<size_t>(i)];
  }
  // Adds to one parameter of a resident (no personality offset, one item).
  virtual void AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) {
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
    (void)map;
    (void)citizen;
  }
  // One logic frame of a walker (its motion, balloon, fading and one step of
  // its queue); off the device nothing moves.
  virtual void UpdatePsnger(Psnger& walker) { (void)walker; }
  // A new walker's first steps by its kind, then one step.
  virtual void InitPsngerScript(Psnger& walker) { (void)walker; }

 private:
  std::vector<int32_t> touristLevels_;
};

}  // namespace ardel::game
