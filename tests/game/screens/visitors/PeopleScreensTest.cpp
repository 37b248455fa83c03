// The program's people screens, as installed by the game's screen set-up:
// a request whose screen is registered reaches that screen's maker by name,
// carrying the resident's id, and its answer reaches the rule's callback
// once, as the screen reports; a deciding screen not yet registered answers
// as the built-in default does (the rename reports no change, the
// interview closes); a showing screen is asked for by name either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/forms/SubForm.h"
#include "game/map/services/Citizen.h"
#include "game/screens/visitors/PeopleScreens.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace people_screens_test {

class PeopleScreensTest : public GameScreenTest {
 protected:
  std::vector<ScreenRequest> asked;

  void SetUp() override {
    GameScreenTest::SetUp();
    AppData::Create();
    ScreenRegistry::Clear();
    ProgramPeopleScreens::Install();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    Service<PeopleScreenServices>::Install(nullptr);
    GameScreenTest::TearDown();
  }
  // Registers `name` with a maker that notes its request and makes a form.
  void Build(const char16_t* name) {
    ScreenRegistry::Register(String(name), [this](const ScreenRequest& r) -> ScreenRegistry::FormRef {
      asked.push_back(r);
      return SubForm::Create<SubFormNewPreCitizen>();
    });
  }
};

TEST_F(PeopleScreensTest, TheInstalledServicesAreTheProgramsAndReachRegisteredScreens) {
  auto screens = PeopleScreenServices::Get();
  ASSERT_TRUE(std::dynamic_pointer_cast<ProgramPeopleScreens>(screens));
  Citizen c;
  c.id_ = String(u"resident-1");
  struct Case {
    const char16_t* name;
    std::function<void(std::function<void()> done)> push;
  } cases[] = {
      {u"SubFormCitizenRenameSub",
       [&](std::function<void()> done) {
         screens->PushRename(nullptr, c, [done](bool changed) {
           if (changed) done();
         });
       }},
      {u"SubFormCitizenRecruitSub",
       [&](std::function<void()> done) { screens->PushCitizenRecruit(nullptr, 0, nullptr, c, 50, done); }},
      {u"SubFormFriendListSub", [&](std::function<void()> done) { screens->PushFriendList(nullptr, c, done); }},
      {u"SubFormContestTopSub",
       [&](std::function<void()> done) { screens->PushContestTop(nullptr, c, [done](bool) { done(); }); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(String(k.name).ToUtf8());
    asked.clear();
    int answers = 0;
    // Built: the screen is made for the resident and its report answers once.
    Build(k.name);
    k.push([&answers] { ++answers; });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(String(asked[0].text).ToUtf8(), "resident-1");
    EXPECT_EQ(answers, 0) << "nothing answered before the screen reports";
    ASSERT_TRUE(asked[0].notice);
    asked[0].notice(true);
    EXPECT_EQ(answers, 1);
  }
}

TEST_F(PeopleScreensTest, AScreenNotYetBuiltAnswersAsTheDefaultDoes) {
  auto screens = PeopleScreenServices::Get();
  Citizen c;
  c.id_ = String(u"resident-2");
  int closed = 0;
  bool changed = true;
  screens->PushRename(nullptr, c, [&changed](bool b) { changed = b; });
  EXPECT_FALSE(changed) << "no rename screen: no change";
  screens->PushCitizenRecruit(nullptr, 1, nullptr, c, 10, [&closed] { ++closed; });
  screens->PushFriendList(nullptr, c, [&closed] { ++closed; });
  EXPECT_EQ(closed, 2) << "the interview and the friend list close at once";
  // A showing screen is asked for by name even while it is not built.
  ScreenRegistry::ResetMissing();
  screens->PushGetHobby(c, nullptr);
  EXPECT_EQ(ScreenRegistry::Missing().count(u"SubFormGetHobbySub"), 1u);
}

}  // namespace people_screens_test
