// Set-up of the people's rule tests: residents registered in a town map
// (found by id as the rules find them), kinds of either gender, a running
// town revitalization, and a screen stand-in that answers the proposal and
// records what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/TownRevitalization.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {

// Answers the proposal with a chosen result; records every screen asked.
class RecordingScreens : public PeopleScreenServices {
 public:
  int32_t proposeResult = 0;
  std::vector<std::u16string> asked;
  int32_t lastRate = -1;
  void PushProposeTop(Form* form, Citizen& citizen, Citizen& partner, int32_t successRate,
                      std::function<void(int32_t)> callback) override {
    (void)form, (void)citizen, (void)partner;
    asked.push_back(u"SubFormProposeTopSub");
    lastRate = successRate;
    if (callback) callback(proposeResult);
  }
  void PushTalk(std::shared_ptr<CitizenData> data, int32_t age, const String& name, const String& text, bool isNotFound,
                int32_t tint) override {
    (void)data, (void)age, (void)name, (void)text, (void)isNotFound, (void)tint;
    asked.push_back(u"SubFormTalkSub");
  }
  void PushMarryEvent(Citizen& a, Citizen& b) override {
    (void)a, (void)b;
    asked.push_back(u"SubFormMarryEventSub");
  }
  std::function<void(const String&, Citizen&)> marryCallback;
  void PushMarry(Citizen& a, Citizen& b, std::function<void(const String&, Citizen&)> callback) override {
    (void)a, (void)b;
    asked.push_back(u"SubFormMarrySub");
    marryCallback = std::move(callback);
  }
  void PushGetHobby(Citizen& c, std::shared_ptr<HobbyData> hobby) override {
    (void)c, (void)hobby;
    asked.push_back(u"SubFormGetHobbySub");
  }
  int32_t Count(const std::u16string& name) const {
    int32_t n = 0;
    for (const auto& a : asked) n += a == name ? 1 : 0;
    return n;
  }
};

class RulesTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    screens_ = std::make_shared<RecordingScreens>();
    Service<PeopleScreenServices>::Install(screens_);
    map_ = StartMap(PeopleLayout(4, 4));
  }
  void TearDown() override {
    Service<PeopleScreenServices>::Install(nullptr);
    PeopleTest::TearDown();
  }
  // A kind of that gender (0 man, 1 woman), outside the master table.
  static std::shared_ptr<CitizenData> Kind(int32_t id, int32_t gender) {
    auto k = std::make_shared<CitizenData>(*Data::GetInstance().citizenData().Slots().at(0));
    k->id_ = id;
    k->gender_ = gender;
    k->proposeTalk_ = Array<String>{String(u"a"), String(u"b"), String(u"c")};
    return k;
  }
  // A resident registered in the town (no house).
  std::shared_ptr<Citizen> Person(const char16_t* id, int32_t gender, int32_t age = CitizenData::AGE::ADULT) {
    auto c = std::make_shared<Citizen>();
    Resident::Init(*c, Kind(gender, gender), age, String(id), String(), nullptr, Array<String>(0));
    map_->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  // Each has an entry for the other with these friendships.
  static void Befriend(Citizen& a, int32_t ab, Citizen& b, int32_t ba) {
    Friendship::AddFriend(a, b.data_, b.id_);
    Friendship::AddFriend(b, a.data_, a.id_);
    Friendship::GetFriend(a, b.id_)->friendship_ = ab;
    Friendship::GetFriend(b, a.id_)->friendship_ = ba;
  }
  // A town revitalization of `group` with that value, running.
  static void RunRevitalization(EnumData::TownRevitalizationGroup group, int32_t value) {
    auto data = std::make_shared<TownRevitalizationData>();
    data->group_ = group;
    data->value_ = value;
    auto t = std::make_shared<TownRevitalization>();
    t->data_ = data;
    t->period_ = 5;
    AppData::GetInstance().townRevitalizationList_.push_back(t);
  }
  std::shared_ptr<RecordingScreens> screens_;
  std::shared_ptr<Map> map_;
};

}  // namespace ardel::game::testing
