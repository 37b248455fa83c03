// The town's sky: the state chosen from the clock, the fever and the
// weather; the layer each state shows; the emitters' spawn rates and the
// confetti's ceiling; particles discarded when their state goes and when
// the view's size changes; the pictures drawn across the view's width; and
// the sky as the town's through the HUD's makers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/data/TownData.h"
#include "game/hud/SubFormBackGround.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/town/services/TownHudServices.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace sky_test {

using EV = SubFormBackGround::TimeLineEventId;
using TZ = AppData::TIME_ZONE;
using W = WeatherData::ID;
using EMITTER = SubFormBackGround::EMITTER;

// The first hour of each time zone (4, 6, 2 and 1 hours long).
constexpr int32_t kHourOf[] = {0, 4, 10, 12};

class SkyTest : public GameScreenTest {
 protected:
  AppData* app = nullptr;
  WeatherData weather[4];
  void SetUp() override {
    GameScreenTest::SetUp();
    app = &AppData::Create();
    app->fever_ = std::make_shared<Fever>();
    for (int32_t i = 0; i < 4; ++i) weather[i].id_ = i;
  }
  // A sky the town has updated twice (a screen draws once it has started).
  std::shared_ptr<SubFormBackGroundSub> Make(int32_t zone, const WeatherData* w) {
    auto sky = std::make_shared<SubFormBackGroundSub>(zone, w);
    sky->Update(), sky->Update();
    return sky;
  }
  void At(int32_t zone) { app->SetSaveI(AppData::SAVEI_HOUR, kHourOf[zone]); }
  // Draws and updates `n` times.
  void Run(SubFormBackGroundSub& sky, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      DrawList(sky);
      sky.Update();
    }
  }
  static size_t Alive(const SubFormBackGround& sky, EMITTER e) {
    const auto& list = sky.EmitterOf(e).particles;
    return list ? list->size() : 0;
  }
};

TEST_F(SkyTest, TheStateFollowsTheClockTheFeverAndTheWeather) {
  struct Case {
    const char* what;
    int32_t zone, weather;
    bool fever;
    int32_t want;
  } cases[] = {
      {"morning, fair", TZ::MORNING, W::SUNNY, false, EV::morning},
      {"afternoon, fair", TZ::AFTERNOON, W::SUNNY, false, EV::afternoon},
      {"evening, fair", TZ::EVENING, W::SUNNY, false, EV::evening},
      {"night, fair", TZ::NIGHT, W::SUNNY, false, EV::night},
      {"night, rain and fever", TZ::NIGHT, W::RAINY, true, EV::night},
      {"night, snow", TZ::NIGHT, W::SNOW, false, EV::night},
      {"day, rain", TZ::AFTERNOON, W::RAINY, false, EV::rain},
      {"day, snow", TZ::MORNING, W::SNOW, false, EV::snow},
      {"day, cloud", TZ::EVENING, W::CLOUD, false, EV::cloud},
      {"day, fever in rain", TZ::AFTERNOON, W::RAINY, true, EV::Fever},
      {"day, fever in snow", TZ::MORNING, W::SNOW, true, EV::Fever},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.zone);
    app->fever_->isActive_ = c.fever;
    auto sky = Make(c.zone, &weather[c.weather]);
    EXPECT_EQ(sky->GetTimeLineEventId(), c.want);
  }
}

TEST_F(SkyTest, AnUnknownTimeZoneOrWeatherKeepsThePreviousState) {
  At(TZ::AFTERNOON);
  auto sky = Make(TZ::AFTERNOON, &weather[W::SUNNY]);
  sky->InitTimeLine(7, &weather[W::SUNNY]);
  EXPECT_EQ(sky->GetTimeLineEventId(), EV::afternoon);
  WeatherData odd;
  odd.id_ = 9;
  sky->InitTimeLine(TZ::MORNING, &odd);
  EXPECT_EQ(sky->GetTimeLineEventId(), EV::afternoon);
  // No weather record is fair weather.
  sky->InitTimeLine(TZ::MORNING, nullptr);
  EXPECT_EQ(sky->GetTimeLineEventId(), EV::morning);
}

TEST_F(SkyTest, EachStateShowsItsLayerWithItsPictures) {
  struct Case {
    int32_t zone, weather;
    bool fever;
    std::vector<int32_t> shown;  // among the layers and their pieces
  } cases[] = {
      {TZ::MORNING, W::SUNNY, false, {3, 8}},       {TZ::AFTERNOON, W::SUNNY, false, {4, 9, 11, 13, 15}},
      {TZ::EVENING, W::SUNNY, false, {5, 10}},      {TZ::NIGHT, W::SUNNY, false, {6, 16}},
      {TZ::MORNING, W::RAINY, false, {17, 46, 18}}, {TZ::MORNING, W::SNOW, false, {25, 44, 27}},
      {TZ::MORNING, W::CLOUD, false, {34, 42}},     {TZ::MORNING, W::SUNNY, true, {36, 35}},
  };
  const int32_t pieces[] = {3, 8, 4, 9, 11, 13, 15, 5, 10, 6, 16, 17, 46, 18, 25, 44, 27, 34, 42, 36, 35};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.front());
    At(c.zone);
    app->fever_->isActive_ = c.fever;
    auto sky = Make(c.zone, &weather[c.weather]);
    DrawList(*sky);
    std::vector<int32_t> shown;
    for (int32_t uid : pieces)
      if (Has(Shown(*sky), uid)) shown.push_back(uid);
    std::sort(shown.begin(), shown.end());
    auto want = c.shown;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want);
    // The light and weather pictures span the view and one pixel more.
    EXPECT_EQ(sky->Elem(c.shown[1]).drawn.width, view->GetGameWidth() + 1);
  }
}

TEST_F(SkyTest, RainSnowAndConfettiSpawnAtTheirRates) {
  struct Case {
    int32_t weather;
    bool fever;
    EMITTER emitter;
    int32_t updates;
    size_t alive;
  } cases[] = {
      {W::RAINY, false, EMITTER::RAIN, 10, 10},   // one a pass
      {W::SNOW, false, EMITTER::SNOW, 10, 4},     // passes 0, 3, 6, 9
      {W::SUNNY, true, EMITTER::FEVER, 10, 5},    // every second pass
      {W::RAINY, false, EMITTER::RAIN, 60, 24},   // a drop is 1 to 24 passes old when drawn
      {W::SUNNY, true, EMITTER::FEVER, 100, 14},  // a piece 1 to 29
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.updates);
    At(TZ::MORNING);
    app->fever_->isActive_ = c.fever;
    auto sky = Make(TZ::MORNING, &weather[c.weather]);
    Run(*sky, c.updates);
    DrawList(*sky);  // the drawing pass drops those past their life
    EXPECT_EQ(Alive(*sky, c.emitter), c.alive);
    EXPECT_EQ(sky->EmitterOf(c.emitter).counter, c.updates);
  }
}

TEST_F(SkyTest, NoConfettiIsAddedWhileMoreThanThirtyAreAlive) {
  At(TZ::MORNING);
  app->fever_->isActive_ = true;
  auto sky = Make(TZ::MORNING, &weather[W::SUNNY]);
  DrawList(*sky);
  // Without drawing passes nobody leaves: the list stops growing above 30.
  for (int32_t i = 0; i < 100; ++i) sky->Update();
  EXPECT_EQ(Alive(*sky, EMITTER::FEVER), 31u);
}

TEST_F(SkyTest, LeavingAStateDiscardsItsParticlesAndComingBackStartsAfresh) {
  At(TZ::MORNING);
  auto sky = Make(TZ::MORNING, &weather[W::RAINY]);
  Run(*sky, 12);
  EXPECT_EQ(Alive(*sky, EMITTER::RAIN), 12u);
  sky->InitTimeLine(TZ::MORNING, &weather[W::CLOUD]);
  DrawList(*sky);
  EXPECT_FALSE(sky->EmitterOf(EMITTER::RAIN).particles.has_value());
  sky->Update();
  EXPECT_FALSE(sky->EmitterOf(EMITTER::RAIN).particles.has_value()) << "no list, no spawning";
  sky->InitTimeLine(TZ::MORNING, &weather[W::RAINY]);
  Run(*sky, 3);
  EXPECT_EQ(Alive(*sky, EMITTER::RAIN), 3u);
  EXPECT_EQ(sky->EmitterOf(EMITTER::RAIN).counter, 3);
}

TEST_F(SkyTest, AScreenSizeChangeDropsTheParticlesOnceAndResizesTheLayers) {
  At(TZ::MORNING);
  auto sky = Make(TZ::MORNING, &weather[W::SNOW]);
  Run(*sky, 9);
  EXPECT_EQ(Alive(*sky, EMITTER::SNOW), 3u);
  view->SetSize(400, 240);
  sky->OnChangedScreenSize();
  DrawList(*sky);
  EXPECT_EQ(Alive(*sky, EMITTER::SNOW), 0u);
  EXPECT_EQ(sky->Elem(44).drawn.width, 401);
  EXPECT_EQ(sky->Elem(27).drawn.width, 401);
  Run(*sky, 4);
  EXPECT_EQ(Alive(*sky, EMITTER::SNOW), 2u) << "the next passes keep them";
}

// The sky is a panel the town updates in every state: the town's "戻る" is
// not a back key that closes the sky.
TEST_F(SkyTest, TheTownsBackKeyLeavesTheSkyOpen) {
  At(TZ::MORNING);
  auto sky = Make(TZ::MORNING, &weather[W::SUNNY]);
  host->shownLabels[1] = u"戻る";
  sound->se.clear();
  for (int i = 0; i < 12; ++i) Frame(*sky, stage::ui::Canvas::KEY_SOFT2);
  EXPECT_FALSE(sky->IsSelectBack());
  EXPECT_FALSE(Closing(*sky));
  EXPECT_TRUE(sound->se.empty()) << "no back sound of its own";
}

TEST_F(SkyTest, TheTownGetsTheSkyThroughTheHudMakers) {
  InstallTownHud();
  struct Reset {
    ~Reset() { Service<TownHudServices>::Install(nullptr); }
  } reset;
  At(TZ::NIGHT);
  auto panel = TownHudServices::Get()->MakeSky(*reinterpret_cast<GameForm*>(form.get()), TZ::NIGHT, nullptr);
  ASSERT_NE(panel, nullptr);
  panel->Update(), panel->Update();
  BeginFrame();
  resources->asked.clear();
  panel->Draw(g);
  EXPECT_EQ(resources->Count("GAME 20"), 1) << "the night light";
  EXPECT_EQ(resources->Count("GAME 19"), 0);
}

}  // namespace sky_test
