// Screens opened by class name: a registered maker's screen is made and
// pushed above the form being run or a given form; an unregistered one is
// recorded, and a reward with no notice registered is still credited.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using stage::form::FormBase;

// A host that answers whatever forms the test puts into it. The fixture fills in only the top form
// and leaves the current one null.
class RunningForm : public surface::ScreenHostServices {
 public:
  FormRef CurrentForm() override { return current; }
  FormRef TopForm() override { return top; }
  FormRef current, top;
};

class ScreenRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    host_->top = std::make_shared<FormBase>(1);
  }
  // The registry outlives a test, while the makers registered below capture the test's locals by
  // reference. They must be gone before the next test can call them.
  void TearDown() override { ScreenRegistry::Clear(); }

  EventServicesScope services_;
  // Declared after services_, so it is constructed later and destroyed earlier. These tests work
  // on the plain ScriptScreenServices, whose own handling of registered and missing screens is
  // what they check.
  ScopedService<ScriptScreenServices> screens_{std::make_shared<ScriptScreenServices>()};
  // Must stay above hostScope_: members are initialized in declaration order, and the scope is
  // built from this pointer.
  std::shared_ptr<RunningForm> host_ = std::make_shared<RunningForm>();
  ScopedService<surface::ScreenHostServices> hostScope_{host_};
  AppData* app_ = nullptr;
};

TEST_F(ScreenRegistryTest, ARegisteredScreenIsMadeWithItsRequestAndAnswered) {
  ScreenRequest seen;
  auto made = std::make_shared<FormBase>(7);
  // The maker copies the request out, so the test can check that the arguments and the text arrive
  // unchanged, and hands back a form known in advance.
  ScreenRegistry::Register(String(u"SubFormShopSub"), [&](const ScreenRequest& r) {
    seen = r;
    return made;
  });
  auto form = ScriptScreenServices::Get()->Push(ScreenRequest{String(u"SubFormShopSub"), {3, 4}, String(u"x")});
  EXPECT_EQ(form, made);
  EXPECT_EQ(seen.args, (std::vector<int64_t>{3, 4}));
  EXPECT_EQ(seen.text.ToUtf8(), "x");
  // The list keeps requests for which no maker was found, so a screen that was made leaves it
  // empty.
  EXPECT_TRUE(ScriptScreenServices::Get()->requested.empty());
}

TEST_F(ScreenRegistryTest, AnUnregisteredOrRemovedScreenIsRecordedAndAnswersNone) {
  ScreenRegistry::Register(String(u"SubFormShopSub"),
                           [](const ScreenRequest&) { return std::make_shared<FormBase>(2); });
  // Registering an empty maker under a name takes the earlier one away, so the push below finds
  // none.
  ScreenRegistry::Register(String(u"SubFormShopSub"), nullptr);
  EXPECT_EQ(ScriptScreenServices::Get()->Push(ScreenRequest{String(u"SubFormShopSub"), {}, String()}), nullptr);
  // A maker that makes nothing answers none as well.
  ScreenRegistry::Register(String(u"SubFormMedalListSub"), [](const ScreenRequest&) { return nullptr; });
  EXPECT_EQ(ScriptScreenServices::Get()->Push(ScreenRequest{String(u"SubFormMedalListSub"), {}, String()}), nullptr);
  // Both pushes answered null, but only the first is recorded. A maker that declines is still a
  // registered maker, so the medal list request does not count as unanswered.
  ASSERT_EQ(ScriptScreenServices::Get()->requested.size(), 1u);
  EXPECT_EQ(ScriptScreenServices::Get()->requested[0].name.ToUtf8(), "SubFormShopSub");
}

// Pushes above a form go through the common screens' services.
class RecordingPushes : public CommonScreenServices {
 public:
  // Notes the pair instead of placing the form anywhere, so a test can see which form was pushed
  // above which.
  void PushAbove(FormBase& below, const FormRef& form) override { pushes.emplace_back(&below, form); }
  std::vector<std::pair<FormBase*, FormRef>> pushes;
};

TEST_F(ScreenRegistryTest, AScreenMadeForARequestIsPushedDirectlyAboveTheGivenForm) {
  auto pushes = std::make_shared<RecordingPushes>();
  ScopedService<CommonScreenServices> pushesScope{pushes};
  FormBase below(3);
  auto made = std::make_shared<FormBase>(7);
  // This maker decides by the arguments: {5} gets the form and anything else gets null. One name
  // therefore covers both a made and a declined request.
  ScreenRegistry::Register(String(u"SubFormShopSub"),
                           [&](const ScreenRequest& r) { return r.args == std::vector<int64_t>{5} ? made : nullptr; });
  ScreenRegistry::Register(String(u"SubFormMedalListSub"), [](const ScreenRequest&) { return nullptr; });
  struct Case {
    const char16_t* name;
    std::vector<int64_t> args;
    bool made;
  } cases[] = {
      {u"SubFormShopSub", {5}, true},
      {u"SubFormShopSub", {6}, false},      // the maker makes nothing for it
      {u"SubFormMedalListSub", {}, false},  // a maker that never makes one
      {u"SubFormUnknownSub", {5}, false},   // no maker at all
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that the single push counted below belongs to this case and not to
    // an earlier one.
    pushes->pushes.clear();
    const ScreenRequest request{String(c.name), c.args, String()};
    // The same request goes through Make first and PushAbove second. Both must answer the same
    // form, but only PushAbove may reach the services.
    EXPECT_EQ(ScreenRegistry::Make(request), c.made ? made : nullptr) << String(c.name).ToUtf8();
    EXPECT_TRUE(pushes->pushes.empty()) << "making pushes nothing";
    EXPECT_EQ(ScreenRegistry::PushAbove(below, request), c.made ? made : nullptr) << String(c.name).ToUtf8();
    if (c.made) {
      // Asserted, because the next two lines read the first entry.
      ASSERT_EQ(pushes->pushes.size(), 1u);
      EXPECT_EQ(pushes->pushes[0].first, &below);
      EXPECT_EQ(pushes->pushes[0].second, made);
    } else {
      EXPECT_TRUE(pushes->pushes.empty()) << String(c.name).ToUtf8();
    }
  }
}

TEST_F(ScreenRegistryTest, ARewardIsCreditedByTheDefaultOnlyWhileNoNoticeIsRegistered) {
  const int64_t before = app_->GetMoney();
  // With no maker for the notice, the service credits the reward itself, so the money rises by 500
  // at once.
  ScriptScreenServices::Get()->PushPropertyReward(AppData::PROPERTY_TYPE::MONEY, 500);
  EXPECT_EQ(app_->GetMoney(), before + 500);

  std::vector<int64_t> args;
  ScreenRegistry::Register(String(u"SubFormGetSub"), [&](const ScreenRequest& r) {
    args = r.args;
    return std::make_shared<FormBase>(3);
  });
  EXPECT_NE(ScriptScreenServices::Get()->PushPropertyReward(AppData::PROPERTY_TYPE::MONEY, 200), nullptr);
  EXPECT_EQ(app_->GetMoney(), before + 500) << "the notice credits when it is made, not the default";
  // The notice is told the property type first and the amount second.
  EXPECT_EQ(args, (std::vector<int64_t>{AppData::PROPERTY_TYPE::MONEY, 200}));
}

}  // namespace
}  // namespace ardel::game::testing
