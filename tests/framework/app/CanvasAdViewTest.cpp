// The canvas's banner ad view: made and disposed on the UI thread as the ad
// switch asks, one queued change at a time, the unit id for the display
// language, a view made for another screen height replaced, and nothing
// while the application is not ready for ads or in the editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/AdViewServices.h"
#include "framework/base/Service.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::ui;

namespace {

class FakeView : public native::AdView {
 public:
  int32_t disposals = 0;
  void Dispose() override { ++disposals; }
};

class FakeAds : public native::AdViewServices {
 public:
  std::vector<std::string> made;
  String screenHeight = String::Empty();
  bool refuse = false;
  std::vector<std::shared_ptr<FakeView>> views;
  String GetParam(const String& name) override {
    return name == u"ADMOB_SCREEN_HEIGHT" ? screenHeight : String::Empty();
  }
  std::shared_ptr<native::AdView> CreateAdMobView(int32_t size, const String& unit, int32_t location) override {
    made.push_back(std::to_string(size) + " " + unit.ToUtf8() + " " + std::to_string(location));
    if (refuse) return nullptr;
    views.push_back(std::make_shared<FakeView>());
    return views.back();
  }
};

class English : public util::LanguageServices {
 public:
  bool Japanese() override { return false; }
};

class CanvasAdViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::STAGE_EDITOR = false;
    Config::ADMOB_ENABLE = true;
    Config::AD_UNIT_ID = u"unit-1";
    Config::AD_SIZE = 3;
    Config::AD_LOCATION = 2;
  }
  void TearDown() override {
    Config::STAGE_EDITOR = editor;
    Config::ADMOB_ENABLE = enable;
    Config::AD_UNIT_ID = unit;
    Config::AD_SIZE = size;
    Config::AD_LOCATION = location;
    IApplication::SetReadyAd(true);
  }
  // UpdateAdMobView from a worker thread: the change is queued, not run.
  bool UpdateFromWorker() {
    bool answer = false;
    std::thread t([&] { answer = canvas.UpdateAdMobView(); });
    t.join();
    return answer;
  }

  bool editor = Config::STAGE_EDITOR;
  bool enable = Config::ADMOB_ENABLE;
  String unit = Config::AD_UNIT_ID;
  int32_t size = Config::AD_SIZE, location = Config::AD_LOCATION;
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  ScopedService<native::AdViewServices> adsScope{ads};
  TestHost app;
  Canvas canvas;
};

}  // namespace

TEST_F(CanvasAdViewTest, OneQueuedChangeMakesTheViewThenNothingIsLeftToDo) {
  EXPECT_TRUE(UpdateFromWorker());
  EXPECT_FALSE(UpdateFromWorker()) << "a change is queued";
  EXPECT_TRUE(ads->made.empty());
  app.DrainUiTasks();
  EXPECT_EQ(ads->made, (std::vector<std::string>{"3 unit-1 2"}));
  ASSERT_NE(canvas.GetAdMobView(), nullptr);
  EXPECT_FALSE(canvas.UpdateAdMobView()) << "ads on and a view";
  // Ads switched off: the view is disposed by the next change.
  Config::ADMOB_ENABLE = false;
  EXPECT_TRUE(UpdateFromWorker());
  EXPECT_NE(canvas.GetAdMobView(), nullptr);
  app.DrainUiTasks();
  EXPECT_EQ(canvas.GetAdMobView(), nullptr);
  EXPECT_EQ(ads->views[0]->disposals, 1);
  EXPECT_FALSE(canvas.UpdateAdMobView());
}

TEST_F(CanvasAdViewTest, NothingWhenNotReadyInTheEditorOrWithAdsOff) {
  IApplication::SetReadyAd(false);
  EXPECT_FALSE(canvas.UpdateAdMobView());
  IApplication::SetReadyAd(true);
  Config::STAGE_EDITOR = true;
  EXPECT_FALSE(canvas.UpdateAdMobView());
  Config::STAGE_EDITOR = false;
  Config::ADMOB_ENABLE = false;
  EXPECT_FALSE(canvas.UpdateAdMobView());
  EXPECT_TRUE(ads->made.empty());
}

// A platform that makes no view leaves none, and the next update may try again.
TEST_F(CanvasAdViewTest, RefusedViewLeavesNoneAndMayBeTriedAgain) {
  ads->refuse = true;
  EXPECT_TRUE(canvas.UpdateAdMobView());
  EXPECT_EQ(canvas.GetAdMobView(), nullptr);
  ads->refuse = false;
  EXPECT_TRUE(canvas.UpdateAdMobView());
  EXPECT_NE(canvas.GetAdMobView(), nullptr);
  EXPECT_EQ(ads->made.size(), 2u);
}

// A view made for another screen height is disposed and made again.
TEST_F(CanvasAdViewTest, ViewForAnotherScreenHeightIsMadeAgain) {
  ASSERT_TRUE(canvas.UpdateAdMobView());
  ads->screenHeight = u"1920";  // the fake host's height
  EXPECT_FALSE(canvas.UpdateAdMobView());
  ads->screenHeight = u"1280";
  EXPECT_TRUE(canvas.UpdateAdMobView());
  ASSERT_EQ(ads->views.size(), 2u);
  EXPECT_EQ(ads->views[0]->disposals, 1);
  EXPECT_EQ(canvas.GetAdMobView(), ads->views[1]);
  canvas.RemoveAdMobView();
  EXPECT_EQ(canvas.GetAdMobView(), nullptr);
  EXPECT_EQ(ads->views[1]->disposals, 1);
}

TEST(CanvasAdUnitTest, UnitIdForTheDisplayLanguage) {
  struct Case {
    const char16_t* configured;
    bool japanese;
    const char16_t* unit;
  } cases[] = {{u"plain-unit", true, u"plain-unit"},
               {u"@jaJA-UNIT @enEN-UNIT", true, u"JA-UNIT"},
               {u"@jaJA-UNIT @enEN-UNIT", false, u"EN-UNIT"},
               {u"@enEN-UNIT@jaJA-UNIT", true, u"JA-UNIT"},
               {u"@enEN-UNIT", true, u""},
               {u"", true, u""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Canvas::AdUnitId(c.configured, c.japanese), String(c.unit)) << String(c.configured).ToUtf8();
  }
}

TEST_F(CanvasAdViewTest, EnglishDisplayTakesTheEnglishUnit) {
  ScopedService<util::LanguageServices> english{std::make_shared<English>()};
  Config::AD_UNIT_ID = u"@jaJA-UNIT\t@enEN-UNIT";
  EXPECT_TRUE(canvas.UpdateAdMobView());
  EXPECT_EQ(ads->made, (std::vector<std::string>{"3 EN-UNIT 2"}));
}
