// What the construction screens ask of the running game besides its state:
// the town form, pushing a screen directly above a form, making the town
// form the current one (closing every screen above it), the secretary's
// talk window and the name search dialog. The default is the real form
// stack and the registered screens; tests install their own.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"
#include "game/map/Pos.h"

namespace ardel::game {

class ChipModel;
class GameForm;
class RebuildingData;

class ConstructionHost {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;
  // The sort and search dialog's answer: NONE 0, RESET 1, CHANGED 2.
  using SortCallback = std::function<void(int32_t result, const String& text)>;
  virtual ~ConstructionHost() = default;

  // The town form on the form stack (the lowest one), or none.
  virtual std::shared_ptr<GameForm> TownForm();
  // Pushes `form` directly above `below`.
  virtual void PushAbove(stage::form::FormBase& below, const FormRef& form);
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

  static std::shared_ptr<ConstructionHost> Get() { return Service<ConstructionHost>::Get(); }
};

}  // namespace ardel::game
