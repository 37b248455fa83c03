// Game runs with the real map and people. PeopleRunFixture installs the
// map's town services and the people's answers to the map, and puts the
// map's id source back after the test; PeopleServicesFixture installs every
// people service as the program does.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/Service.h"
#include "game/map/Map.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PeopleSetup.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {

class PeopleRunFixture : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    MapTownServices::Install();
    Service<MapServices>::Install(std::make_shared<PeopleMapServices>());
    saved_ = Map::GuidSource();
  }
  void TearDown() override {
    Map::GuidSource() = saved_;
    Service<MapServices>::Install(nullptr);
    Service<TownServices>::Install(nullptr);
    GameRunFixture::TearDown();
  }

 private:
  std::function<void(String&)> saved_;
};

class PeopleServicesFixture : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    InstallPeopleServices();
  }
  void TearDown() override {
    Service<TownServices>::Install(nullptr);
    Service<MapServices>::Install(nullptr);
    GameRunFixture::TearDown();
  }
};

}  // namespace ardel::game::testing
