// The command pop-up: a small window of two or three command buttons over
// the information screens of buildings and residents. For a building it
// offers follow, rebuild (only when the type has rebuild recipes) and the
// influence of its neighbours; for a resident follow and consult. Each
// command opens its screen just above the pop-up, or starts the camera
// focus, and closes the pop-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/forms/layout/LayoutScreen.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

class Citizen;
class Map;
class MapBuilding;
class Rebuilding;

namespace layout {
extern const Layout kSubFormCommand;
}

class SubFormCommand : public LayoutScreen {
 public:
  // One static page per frame: a building with rebuild recipes, one
  // without, a resident.
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, MAX_ID = 3 };
  enum FIELD : int16_t { REBUILDING_NUM, REQUEST_NUM };
  // The buttons' keys.
  static constexpr KeyID KEY_INFLUENCE = KeyID::_1, KEY_REBUILD = KeyID::_2, KEY_FOLLOW = KeyID::_3,
                         KEY_CONSULT = KeyID::_4;

  SubFormCommand();
  bool Init() override;

  int32_t rebuildingNum_ = 0;
  int32_t requestNum_ = 0;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

class SubFormCommandSub : public SubFormCommand {
 public:
  using callback = std::function<void()>;

  // The pop-up for a building.
  SubFormCommandSub(std::shared_ptr<MapBuilding> building, callback cb);
  // The pop-up for a resident of the opener's resident list.
  SubFormCommandSub(std::vector<std::shared_ptr<Citizen>> citizenList, std::shared_ptr<Citizen> citizen, callback cb);

  bool OnClick(KeyID keyId) override;
  using SubFormCommand::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormCommand::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormCommand::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormCommand::OnSelectedScrollList(id), false; }

  // What an information screen does when its left soft key shows the
  // command caption: the click sound, then the pop-up pushed just above it.
  // The opener keeps the answer (its commandSub_).
  static std::shared_ptr<SubFormCommandSub> Open(stage::form::FormBase& opener,
                                                 std::shared_ptr<SubFormCommandSub> popUp);

  callback callback_;
  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> building_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::shared_ptr<Citizen> citizen_;
  // The building's recipes, each with whether it is possible now (page p1).
  std::vector<std::pair<std::shared_ptr<Rebuilding>, bool>> rebuildingList_;

  // The refusal's toast.
  static constexpr int32_t TOAST_NO_REBUILD = 11;

 private:
  // Makes the screen registered under `name` and pushes it just above the
  // pop-up; false when none is registered or it made nothing.
  bool PushAboveSelf(ScreenRequest request, std::function<void(bool)> notice);
  std::vector<int64_t> BuildingArgs() const;
};

}  // namespace ardel::game
