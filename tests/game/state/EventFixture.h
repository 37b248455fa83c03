// Shared helpers of the event-engine tests: scripts written as rows, events
// made from them, and recording stand-ins of the town and the screens.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/form/FormBase.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"
#include "tests/game/state/StateFixture.h"

namespace ardel::game::testing {

inline Array<Array<int32_t>> Rows(std::initializer_list<std::vector<int32_t>> rows) {
  std::vector<Array<int32_t>> out;
  for (const auto& r : rows) out.push_back(Array<int32_t>::FromVector(r));
  return Array<Array<int32_t>>::FromVector(out);
}

inline std::shared_ptr<EventData> EventRecord(int32_t id, Array<Array<int32_t>> term, Array<Array<int32_t>> exec,
                                              bool once = false, bool skip = false) {
  auto d = std::make_shared<EventData>();
  d->id_ = id;
  d->name_ = String(u"test");
  d->once_ = once;
  d->skip_ = skip;
  d->termScript = std::move(term);
  d->execScript = std::move(exec);
  return d;
}

// Replaces the game's events with these.
inline void UseEvents(AppData& app, const std::vector<std::shared_ptr<EventData>>& records) {
  app.eventList_.clear();
  app.delayEvents_.clear();
  for (const auto& r : records) {
    auto e = std::make_shared<Event>();
    e->Init(r);
    app.eventList_.push_back(std::move(e));
  }
}

// Screens: every request recorded; the screens named in `made` are made
// (a plain form), the others answer none. Rewards still credit.
class RecordingScreens : public ScriptScreenServices {
 public:
  FormRef Push(const ScreenRequest& request) override {
    requested.push_back(request);
    if (std::find(made.begin(), made.end(), request.name.ToUtf8()) == made.end()) return nullptr;
    return std::make_shared<stage::form::FormBase>(static_cast<int32_t>(requested.size()));
  }
  int64_t GetRentTotal() override { return rent; }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& r : requested) out.push_back(r.name.ToUtf8());
    return out;
  }
  int32_t CountOf(const std::string& name) const {
    int32_t n = 0;
    for (const auto& r : requested) n += r.name.ToUtf8() == name ? 1 : 0;
    return n;
  }
  std::vector<std::string> made{"SubFormTalkSub", "SubFormTownRevitalizationExecuteSub", "SubFormGetRentMoneySub"};
  int64_t rent = 0;
};

// A town with residents' money, a prospective-resident walker count, living
// records and building types with their land-price bonuses.
class FakeTown : public TownServices {
 public:
  int32_t CitizenCount() override { return static_cast<int32_t>(citizenMoney.size()); }
  int32_t AdultCitizenCount() override { return adults; }
  int32_t TownHallCount() override { return townHalls; }
  void AddAllCitizenMoney(int32_t amount) override {
    for (auto& m : citizenMoney) m += amount;
  }
  int32_t AppearPreCitizenWalkerCount() override { return walkers; }
  bool HasChipModel(int32_t id) override { return bonus.count(id) != 0; }
  std::vector<int32_t> BonusBuildingTypes(int32_t kind) override {
    return kind == 0 ? buildings : std::vector<int32_t>{};
  }
  void AddChipModelBonus(int32_t id, int32_t kind, int32_t amount) override {
    if (kind == 0 && bonus.count(id)) bonus[id] = std::min(bonus[id] + amount, bonusMax);
  }
  std::vector<int64_t> citizenMoney;
  int32_t adults = 0;
  int32_t townHalls = 0;
  int32_t walkers = 0;
  std::map<int32_t, int32_t> bonus;
  int32_t bonusMax = 100;
  std::vector<int32_t> buildings;
};

// The two stand-ins installed for one test.
struct EventServicesScope {
  EventServicesScope() : screens(std::make_shared<RecordingScreens>()), town(std::make_shared<FakeTown>()) {
    Service<ScriptScreenServices>::Install(screens);
    Service<TownServices>::Install(town);
  }
  ~EventServicesScope() {
    Service<ScriptScreenServices>::Install(nullptr);
    Service<TownServices>::Install(nullptr);
  }
  std::shared_ptr<RecordingScreens> screens;
  std::shared_ptr<FakeTown> town;
};

}  // namespace ardel::game::testing
