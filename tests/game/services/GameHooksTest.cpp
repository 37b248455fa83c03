// The game's hooks: its notification manager keeps no delivered value, its
// page-view wrapper hands the framework one joined path element, and the
// keyboard form keeps the panel's answer (the default text when cancelled).
#include <gtest/gtest.h>

#include <memory>

#include "framework/io/services/PreferenceStore.h"
#include "game/services/GameHooks.h"
#include "game/services/InstallForm.h"
#include "game/services/KeyboardForm.h"
#include "game/services/LanguageForm.h"
#include "game/services/ServiceSetup.h"
#include "game/state/services/ScreenRegistry.h"

using namespace ardel;

namespace {

class GameHooksTest : public ::testing::Test {
 protected:
  // Each test gets a fixture of its own and so an empty store in memory; TearDown takes it out
  // again so that nothing stored reaches a later test.
  void SetUp() override { stage::io::PreferenceStore::Install(store); }
  void TearDown() override { stage::io::PreferenceStore::Install(nullptr); }
  std::shared_ptr<stage::io::MemoryPreferenceStore> store = std::make_shared<stage::io::MemoryPreferenceStore>();
};

TEST_F(GameHooksTest, NoDeliveredValueRemainsStored) {
  using stage::system::notification::ui::NotifyManager;
  // The values are kept as one string with a line break between them, so these three lines count
  // as three values.
  store->SetString(NotifyManager::NOTIFY_DATA_PREFS, u"gift\nnews\nfriend");
  game::MyNotify notify;
  ASSERT_EQ(notify.GetValuesNum(), 3);
  notify.OnReceiveValue();
  EXPECT_EQ(notify.GetValuesNum(), 0);
  // The fallback differs from the expected text, so this tells a list saved as empty from a key
  // that is not there.
  EXPECT_EQ(store->GetString(NotifyManager::NOTIFY_DATA_PREFS, u"(none)").ToUtf8(), "") << "the list saved empty";
}

TEST_F(GameHooksTest, APageViewsPathReachesTheFrameworkAsOneJoinedElement) {
  using game::analytics::AnalyticsTracker;
  struct Case {
    std::vector<String> path;
    const char* joined;
  } cases[] = {{{u"title", u"language"}, "title/language"}, {{u"one"}, "one"}, {{}, ""}};
  for (const Case& c : cases) {
    // The elements are joined with "/" into a single one. An empty path still gives one element,
    // an empty string, so the caller can rely on index 0.
    const auto j = AnalyticsTracker::JoinedPath(c.path);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].ToUtf8(), c.joined);
  }
  // Before the tracker is set up nothing is sent, and nothing fails.
  AnalyticsTracker::TrackPageView(false, {u"title", u"language"});
  EXPECT_EQ(String(AnalyticsTracker::TRACKING_ID).ToUtf8(), "QT-85532917-0");
}

TEST_F(GameHooksTest, TheKeyboardFormKeepsTheAnswerOrTheDefaultWhenCancelled) {
  auto cancelled = game::KeyboardForm::MakeKeyboardForm(7, u"名前", u"潮見", 8);
  // A null string is how the panel reports a cancel: the default text stays the result and
  // isChange_ stays false, while an answer replaces the text and sets it.
  cancelled->OnPanelFinished(String());
  EXPECT_FALSE(cancelled->isChange_);
  EXPECT_EQ(cancelled->resultText_.ToUtf8(), "潮見");
  auto typed = game::KeyboardForm::MakeKeyboardForm(7, u"名前", u"潮見", 8);
  typed->OnPanelFinished(u"浜田");
  EXPECT_TRUE(typed->isChange_);
  EXPECT_EQ(typed->resultText_.ToUtf8(), "浜田");
  EXPECT_EQ(typed->inputID_, 7);
}

}  // namespace

namespace {

// The anchor is a set of bits, and with none set the button sits 20 from the left and top. In 320
// by 240, right gives 320 - 20 = 300 and bottom 240 - 20 = 220. Centre wins over right (160) and
// middle over bottom (120) when both are set. The extra 16 in the second row moves nothing.
TEST(LanguageFormTest, TheButtonsPlaceByItsAnchorAndTheCustomPacksName) {
  using ardel::game::LanguageForm;
  struct Place {
    int32_t anchor;
    std::pair<int32_t, int32_t> at;
  } places[] = {
      {0, {20, 20}},
      {LanguageForm::ANCHOR_RIGHT | 16, {300, 20}},
      {LanguageForm::ANCHOR_CENTER | LanguageForm::ANCHOR_RIGHT, {160, 20}},
      {LanguageForm::ANCHOR_MIDDLE | LanguageForm::ANCHOR_BOTTOM, {20, 120}},
      {LanguageForm::ANCHOR_BOTTOM, {20, 220}},
  };
  for (const Place& p : places) EXPECT_EQ(LanguageForm::ButtonPlace(p.anchor, 320, 240), p.at) << p.anchor;
  EXPECT_EQ(LanguageForm::CustomEntryName(u"Italiano", u"").ToUtf8(), "Italiano") << "no author: the title alone";
  EXPECT_EQ(LanguageForm::CustomEntryName(u"Italiano", u"Porto").ToUtf8(), "Italiano@Porto");
  // A null title counts as empty text; the "@" depends on the author alone.
  EXPECT_EQ(LanguageForm::CustomEntryName(String(), u"Porto").ToUtf8(), "@Porto");
}

// The online screens a request can make are registered by class name, each
// making its own form (its id) with the request's kind.
TEST_F(GameHooksTest, TheOnlineScreensAreRegisteredByNameAndMakeTheirForms) {
  game::RegisterOnlineScreens();
  struct Case {
    const char16_t* name;
    int32_t id;
  } cases[] = {{u"InstallForm", 905}, {u"TapjoyForm", 907},  {u"LanguageForm", 908},
               {u"LoginForm", 911},   {u"RankingForm", 912}, {u"MigrationForm", 915}};
  for (const Case& c : cases) {
    auto maker = game::ScreenRegistry::Find(c.name);
    // Stops here if the name has no maker, since the next line calls it.
    ASSERT_TRUE(static_cast<bool>(maker)) << String(c.name).ToUtf8();
    auto form = maker(game::ScreenRequest{String(c.name), {}, String()});
    ASSERT_NE(form, nullptr) << String(c.name).ToUtf8();
    EXPECT_EQ(form->GetId(), c.id) << String(c.name).ToUtf8();
  }
  // The kind travels as the first number of the request's list. The maker returns a general form,
  // so the cast also proves that the name makes an InstallForm.
  auto install = std::dynamic_pointer_cast<game::InstallForm>(
      game::ScreenRegistry::Find(u"InstallForm")(game::ScreenRequest{u"InstallForm", {1}, String()}));
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->Type(), 1) << "the request's kind";
  // The registry is shared by the whole process, so each name is given an empty maker again and
  // later tests do not find these screens.
  for (const Case& c : cases) game::ScreenRegistry::Register(c.name, {});
}

}  // namespace
