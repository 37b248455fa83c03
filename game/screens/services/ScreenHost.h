// What the screens above the town ask of the running game besides its state:
// the town form and its map, the building a tap names, sound effects, making
// the town form the current one (closing every screen above it), the
// secretary's talk window and the name search dialog (each pushed through
// CommonScreenServices::PushAbove). The default is the real form stack and
// the registered screens; tests install their own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"
#include "game/map/Pos.h"

namespace ardel::game {

class ChipModel;
class GameForm;
class Map;
class MapBuilding;
class RebuildingData;
struct ScreenRequest;

// The map and the building a tap on the town asks a screen for.
struct Tapped {
  std::shared_ptr<Map> map;               // none: no map to look in
  std::shared_ptr<MapBuilding> building;  // none: nothing stands at the cell
};

class ScreenHost {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;
  // The sort and search dialog's answer: NONE 0, RESET 1, CHANGED 2.
  using SortCallback = std::function<void(int32_t result, const String& text)>;
  virtual ~ScreenHost() = default;

  // The town form on the form stack (the lowest one), or none.
  virtual std::shared_ptr<GameForm> TownForm();
  // Makes `form` the top form; every other form on the stack finishes.
  // False when `form` is the form being run right now.
  virtual bool ChangeCurrentForm(const FormRef& form);
  // The secretary's talk window with one text, directly above `below`.
  virtual void PushTalk(stage::form::FormBase& below, const String& text);
  // The sort and search dialog directly above `below`; false when the
  // game has none.
  virtual bool PushSortDialog(stage::form::FormBase& below, SortCallback callback);
  // Hands a rebuild to a type of another size over to the town, already in
  // its relocation state: the building at `pos` is to be moved and rebuilt
  // as `model` by `data`, paid when the town decides the new place: the
  // town's move state takes the building and returns to its main state
  // once it is set down.
  virtual void StartRebuild(GameForm& town, const POS& pos, std::shared_ptr<ChipModel> model,
                            std::shared_ptr<RebuildingData> data);

  // The map on the town screen: the town form's, else the running town
  // form's, else the game's first map (none before a town is loaded).
  std::shared_ptr<Map> TownMap();
  // The building at the request's cell (x, y) in args 0 and 1, on the map
  // of index args 2 (the town's map when absent or out of range).
  Tapped TappedBuilding(const ScreenRequest& r);
  // Sound effect `se` (one of the game's named sounds) at its own volume.
  static void PlaySe(int32_t se);

  static std::shared_ptr<ScreenHost> Get() { return Service<ScreenHost>::Get(); }
};

}  // namespace ardel::game
