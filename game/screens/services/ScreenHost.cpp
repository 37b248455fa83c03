// The screens' default host: the real form stack, the screens registered by
// class name, the game's maps and its sound services.
#include "game/screens/services/ScreenHost.h"

#include <cstdint>

#include "framework/form/FormManagerBase.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/hud/SubFormSort.h"
#include "game/hud/SubFormTalk.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

// Gives the screens above the town their way into the running game: finding the town form and its
// map, making a form current, pushing dialogs, starting a rebuild and playing sounds. No reference
// to the town is kept; TownForm walks the form stack anew at each call. TappedBuilding falls back
// on TownMap, which itself begins with TownForm. A lookup that finds nothing answers null or an
// empty Tapped, so callers test the result.
std::shared_ptr<GameForm> ScreenHost::TownForm() {
  const auto manager = stage::form::FormManagerBase::GetInstance();
  if (manager == nullptr) return nullptr;
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    if (auto town = std::dynamic_pointer_cast<GameForm>(manager->GetForm(i))) return town;
  }
  return nullptr;
}

bool ScreenHost::ChangeCurrentForm(const FormRef& form) {
  const auto manager = stage::form::FormManagerBase::GetInstance();
  // A form that is already current counts as no change and answers false, as a null form does.
  if (manager == nullptr || form == nullptr || manager->GetCurrentForm() == form) return false;
  return manager->ChangeCurrentForm(form, false);
}

void ScreenHost::PushTalk(stage::form::FormBase& below, const String& text) {
  ScreenRegistry::PushAbove(below, TalkScreen(text));
}

bool ScreenHost::PushSortDialog(stage::form::FormBase& below, SortCallback callback) {
  CommonScreenServices::Get()->PushAbove(below, SubForm::Create<SubFormSortSub>(std::move(callback)));
  return true;
}

void ScreenHost::StartRebuild(GameForm& town, const POS& pos, std::shared_ptr<ChipModel> model,
                              std::shared_ptr<RebuildingData> data) {
  // Set before the call, so the town's StartRebuild already finds the rebuild type in force.
  town.replaceType_ = GameForm::REPLACE_TYPE::REBUILD;
  town.StartRebuild(pos, std::move(model), std::move(data));
}

std::shared_ptr<Map> ScreenHost::TownMap() {
  if (auto town = TownForm(); town && town->map_) return town->map_;
  if (GameForm::current_ != nullptr && GameForm::current_->map_) return GameForm::current_->map_;
  const auto& maps = AppData::GetInstance().mapList_;
  return maps.empty() ? nullptr : maps.front();
}

Tapped ScreenHost::TappedBuilding(const ScreenRequest& r) {
  Tapped t;
  if (r.args.size() < 2) return t;
  // The arguments are 64-bit and the cell is 32-bit: without this test 4294967297 would narrow to
  // 1 and name a wrong cell.
  const auto cell = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (!cell(r.args[0]) || !cell(r.args[1])) return t;
  const auto& maps = AppData::GetInstance().mapList_;
  // With three maps, 0 to 2 pick a map; -1 or 3 falls back to the town's map.
  if (r.args.size() > 2 && r.args[2] >= 0 && r.args[2] < static_cast<int64_t>(maps.size())) {
    t.map = maps[static_cast<size_t>(r.args[2])];
  } else {
    t.map = TownMap();
  }
  // The map stays set when no building is found, so a caller tests `building` and not only `map`.
  if (t.map) t.building = t.map->FindBuilding(static_cast<int32_t>(r.args[0]), static_cast<int32_t>(r.args[1]));
  return t;
}

void ScreenHost::PlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

}  // namespace ardel::game
