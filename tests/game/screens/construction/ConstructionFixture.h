// What the construction rules' tests start from: the screens' fixture, a
// game state with the town map tests' building types (named, on tabs, found
// and listed), a town form on a small map, and a host that records which
// form the screens make current, their talks and sort dialogs (what they push
// the common screens' services record).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/map/ChipModel.h"
#include "game/screens/services/ScreenHost.h"
#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace ardel::game::testing {

class RecordingScreenHost : public ScreenHost {
 public:
  std::shared_ptr<GameForm> town;
  std::vector<String> talks;
  std::vector<FormRef> madeCurrent;
  SortCallback sort;
  std::shared_ptr<GameForm> TownForm() override { return town; }
  bool ChangeCurrentForm(const FormRef& form) override { return madeCurrent.push_back(form), true; }
  void PushTalk(stage::form::FormBase& below, const String& text) override { (void)below, talks.push_back(text); }
  bool PushSortDialog(stage::form::FormBase& below, SortCallback callback) override {
    (void)below;
    sort = std::move(callback);
    return true;
  }
};

class ConstructionRulesTest : public GameScreenTest {
 protected:
  std::shared_ptr<RecordingScreenHost> town = std::make_shared<RecordingScreenHost>();
  ScopedService<ScreenHost> townScope{town};
  std::shared_ptr<RecordingMapServices> mapServices = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> mapScope{mapServices};
  std::shared_ptr<Map> map;

  // A type of tab `tab`, found and on the lineup.
  static std::shared_ptr<ChipModelData> Listed(int32_t id, int32_t type, int32_t tab, const char16_t* name) {
    auto d = Type(id, type, 0);
    d->shape_ = ChipModelData::SHAPE::SOLID;
    d->tab_ = tab;
    d->name_ = name;
    d->intro_ = String(u"intro ") + name;
    d->advice_ = u"-1";
    d->isOnLineup_ = true;
    d->hobbyDataId_ = -1;
    d->buildCost_ = Array<int32_t>{100, 100, 0};
    return d;
  }
  // Loads the types, marks every listed one found and not new, and starts
  // the town form on a 10 x 10 grass map.
  void Start(std::vector<std::shared_ptr<ChipModelData>> types) {
    LoadTypes(types);
    // Every type shows one picture in every season.
    for (const auto& m : AppData::GetInstance().chipModelList_)
      if (m->data_->img_.IsNull()) m->data_->img_ = Array<int32_t>{10, -1, -1, -1};
    for (const auto& t : types) {
      auto m = TypeRecord(t->id_);
      m->isFind_ = true;
      m->isNew_ = false;
    }
    map = StartMap(Layout(10, 10));
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
  }
};

}  // namespace ardel::game::testing
