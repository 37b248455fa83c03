// The request screens' fixture: a started town with residents made to
// order (kinds by gender, friendships both ways, a town meeting held), the
// answering screens noted by name instead of made, and the drawn texts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/CitizenTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

namespace ardel::game::testing::request_screens {

using GENDER = CitizenData::GENDER;

// The screens the answers ask for, noted; none is made.
class NotedScreens : public ScriptScreenServices {
 public:
  std::vector<ScreenRequest> requested;
  // The comma expression notes the request and then returns null, so the asking screen gets no
  // form back and the test reads what was asked from `requested`.
  FormRef Push(const ScreenRequest& request) override { return requested.push_back(request), nullptr; }
};

// The service scopes are members, so they are in place before SetUp runs and last until after
// TearDown. Members are built in the order declared, which is why `screens` stands above the scope
// that takes it.
class RequestScreensTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<NotedScreens> screens = std::make_shared<NotedScreens>();
  ScopedService<ScriptScreenServices> screensScope{screens};
  ScopedService<PeopleScreenServices> peopleScope{std::make_shared<PeopleScreenServices>()};
  // Residents given the same kind share one data object, so changing `man` in a test changes every
  // resident made from it.
  std::shared_ptr<CitizenData> man = Kind(GENDER::MAN), woman = Kind(GENDER::WOMAN);
  int32_t made = 0;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    // The town exists only after Start, and this plain pointer does not keep it alive; TearDown
    // resets it before the base class does its own work.
    GameForm::current_ = town->town.get();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    ScreenRegistry::Clear();
    AppData::GetInstance().townMeetingList_.clear();
    ConstructionRulesTest::TearDown();
  }
  static std::shared_ptr<CitizenData> Kind(int32_t gender) {
    auto d = std::make_shared<CitizenData>();
    d->gender_ = gender;
    d->childImgId_ = d->adultImgId_ = d->agedImgId_ = Array<int32_t>{1, 2, 3, 4};
    return d;
  }
  std::shared_ptr<Citizen> Resident(const char16_t* given, const std::shared_ptr<CitizenData>& kind) {
    auto c = std::make_shared<Citizen>();
    // The counter goes up before use, so ids run "resident-1", "resident-2" and stay unique within
    // one test.
    c->id_ = String::FromUtf8("resident-" + std::to_string(++made));
    c->familyName_ = u"町";
    c->lastName_ = given;
    c->age_ = CitizenData::AGE::ADULT;
    c->data_ = kind;
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    for (int32_t k = 0; k < 4; ++k) {
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = 10;
    }
    return c;
  }
  // The friendships may differ by side: Befriend(a, 30, b, 5) gives a's entry for b 30 and b's
  // entry for a 5. Both AddFriend calls come first because the results of GetFriend are used
  // without a null check.
  static void Befriend(Citizen& a, int32_t ab, Citizen& b, int32_t ba) {
    Friendship::AddFriend(a, b.data_, b.id_);
    Friendship::AddFriend(b, a.data_, a.id_);
    Friendship::GetFriend(a, b.id_)->friendship_ = ab;
    Friendship::GetFriend(b, a.id_)->friendship_ = ba;
  }
  // A town meeting held by `c`, costing `cost`.
  static void Meeting(Citizen& c, int32_t id, int32_t cost) {
    auto d = std::make_shared<TownMeetingData>();
    d->id_ = id;
    d->name_ = u"祭りを開こう";
    d->cost_ = cost;
    d->needAgreeNum_ = 1;
    d->paramList_ = Array<int32_t>{0, 0, 0, 0};
    auto m = std::make_shared<TownMeeting>();
    m->data_ = d;
    AppData::GetInstance().townMeetingList_.push_back(m);
    // The resident and the listed meeting share one data object, so a later change to it shows in
    // both.
    c.townMeetingData_ = d;
  }
  std::vector<std::string> Texts(LayoutScreen& s) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    std::vector<std::string> out;
    for (const auto& c : rg.Calls())
      if (c.rfind("DrawString", 0) == 0) out.push_back(c);
    return out;
  }
  // Matches any part of a recorded call, so "1人" is also found in "11人".
  static bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& c) { return c.find(t) != std::string::npos; });
  }
};

}  // namespace ardel::game::testing::request_screens
