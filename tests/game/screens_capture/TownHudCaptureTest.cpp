// The town's HUD in the running program (headless host, real packs and
// fonts, every screen set up as the program does): a new game from the
// title reaches the town, whose top bar draws the new game's money at the
// date panel's right edge, in the capture too, where the text widens with
// the money. The same run writes captures of the sky at each time of day
// and weather and of the town with the cursor on a house, a shop and a road
// (which has no panel) beside the build's data (town-sky-*.png, town-panel-*.png) to be looked at;
// the house's panel shows its comfort figure whole, the shop's its
// popularity figure and its open targets' count whole and its staff
// places' faces inside the panel's lower half, clear of their status words,
// and its type's faded preview behind its fee, clear of its level; its
// black texts and blue level stand on the panel's light body; the date
// row's year stands on its deep band and the last point balance ends
// inside the panel's border, clear of its trophy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "game/data/ChipModelData.h"
#include "game/data/TownData.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/hud/SubFormMainBtmBar.h"
#include "game/hud/SubFormMenu.h"
#include "game/hud/SubFormTalk.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/ScreenSetup.h"
#include "game/screens/construction/BuildInfoPanel.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"
#include "game/state/Fever.h"
#include "game/state/Medal.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Shop.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/TownServices.h"
#include "game/town/GameForm.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/main/SeenNoticeStore.h"
#include "tests/game/screens_capture/TitleCapture.h"
#include "tests/support/PixelCount.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace town_hud_capture_test {

using Form = std::shared_ptr<stage::form::FormBase>;

// The box of the dark (text) pixels of a region of a capture.
struct Ink {
  int32_t left = INT32_MAX, right = -1, top = INT32_MAX, bottom = -1, count = 0;
};
Ink DarkIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  Ink ink;
  for (int32_t y = std::max(0, y0); y < std::min(p.height, y1); ++y)
    for (int32_t x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
      const size_t i = p.Offset(x, y);
      if (p.data[static_cast<int32_t>(i)] < 70 && p.data[static_cast<int32_t>(i) + 1] < 70 &&
          p.data[static_cast<int32_t>(i) + 2] < 70) {
        ++ink.count;
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
    }
  return ink;
}

// One drawn text of a recording: its text and point.
struct Drawn {
  std::string text;
  float x = 0, y = 0;
  std::string colour;
};
std::vector<Drawn> Strings(const stage::ui::RecordingGraphics& g) {
  std::vector<Drawn> out;
  for (const auto& c : g.Calls()) {
    if (c.rfind("DrawString(", 0) != 0) continue;
    // "DrawString(text,x,y,anchor) colour size"
    const size_t close = c.rfind(')');
    const std::string inner = c.substr(11, close - 11);
    const size_t c3 = inner.rfind(','), c2 = inner.rfind(',', c3 - 1), c1 = inner.rfind(',', c2 - 1);
    Drawn d;
    d.text = inner.substr(0, c1);
    d.x = std::stof(inner.substr(c1 + 1, c2 - c1 - 1));
    d.y = std::stof(inner.substr(c2 + 1, c3 - c2 - 1));
    d.colour = c.substr(close + 2, 8);
    out.push_back(d);
  }
  return out;
}

// The pixels of a region (clipped to the capture) that `match` accepts.
int32_t Count(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              const std::function<bool(int32_t r, int32_t g, int32_t b)>& match) {
  return ardel::testing::PixelsWhere(p, std::max(0, x0), std::max(0, y0), std::min(p.width, x1), std::min(p.height, y1),
                                     match);
}
// Near a colour given as 0xRRGGBB.
std::function<bool(int32_t, int32_t, int32_t)> Near(uint32_t rgb, int32_t tolerance) {
  return [=](int32_t r, int32_t g, int32_t b) {
    return std::abs(r - static_cast<int32_t>(rgb >> 16 & 0xFF)) <= tolerance &&
           std::abs(g - static_cast<int32_t>(rgb >> 8 & 0xFF)) <= tolerance &&
           std::abs(b - static_cast<int32_t>(rgb & 0xFF)) <= tolerance;
  };
}

class TownHudCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  TownHudCaptureTest() : ProgramFolderTest("town-hud") {}
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ardel::testing::WriteSeenNoticeStore(folder_);
  }
  template <class T>
  static std::shared_ptr<T> As(const Form& f) {
    return std::dynamic_pointer_cast<T>(f);
  }
  static bool Ready(const Form& f) {
    auto s = std::dynamic_pointer_cast<SubFormEx>(f);
    return s && s->LoopCounterEx() > 12;
  }
  static fs::path Kept(const std::string& name) { return fs::path(ARDEL_BUILD_ASSET_DIR).parent_path() / name; }
  using Cells = std::vector<std::pair<int32_t, int32_t>>;
  // The open cells of the town (no building on them), row by row.
  static Cells OpenCells(Map& map) {
    Cells open;
    for (int32_t y = 0; y < map.GetHeightNum(); ++y)
      for (int32_t x = 0; x < map.GetWidthNum(); ++x)
        if (map.IsArea(x, y) && map.GetChip(x, y).topModelID_ == -1 && map.GetChip(x, y).basePos_ == nullptr)
          open.emplace_back(x, y);
    return open;
  }
  // Starts placing the first building type that `fits` the town; answers
  // whether one did.
  using Fits = std::function<bool(GameForm& town, const ChipModel&)>;
  static bool StartPlacing(GameForm& town, const Fits& fits) {
    for (const auto& m : AppData::GetInstance().chipModelList_) {
      if (!m || !m->data_ || !fits(town, *m)) continue;
      town.ChangeState(GameForm::STATE_BUILD);
      town.StartBuild(m);
      return true;
    }
    return false;
  }
  // The cursor on the next open cell after the `tried` ones; false when
  // every one was tried.
  static bool NextCell(GameForm& town, const Cells& open, int32_t& tried) {
    if (tried == static_cast<int32_t>(open.size())) return false;
    const auto [x, y] = open[static_cast<size_t>(tried++)];
    const MapChip& c = town.map_->GetChip(x, y);
    town.SetCursor(c.GetCenterX(), c.GetCenterY() + c.GetDrawZ());
    return true;
  }
  // Runs the program into a new game's town and, at its 20th frame, starts
  // placing the first building type that `fits`; then puts the cursor on
  // the town's open cells one after another, five frames each, until
  // `found` holds. From then on `look` sees every frame (the frames since,
  // the frame drawn last) and answers true once it has what it wants.
  // Answers whether it had.
  bool WalkPlacing(const Fits& fits, const std::function<bool(GameForm&)>& found,
                   const std::function<bool(GameForm&, int32_t since, const stage::ui::RgbaPixels&)>& look) {
    int32_t frames = 0, tried = 0, seen = -1;
    bool done = false;
    Cells open;
    const bool reached = RunIntoTown([&](GameForm& town, const stage::ui::RgbaPixels& last) {
      ++frames;
      if (frames == 20) {
        const bool placing = StartPlacing(town, fits);
        open = OpenCells(*town.map_);
        return !placing || open.empty();
      }
      if (frames < 21) return false;
      if (seen < 0 && found(town)) seen = frames;
      if (seen < 0) return frames % 5 == 0 && !NextCell(town, open, tried);
      done = look(town, frames - seen, last);
      return done || frames > 3000;
    });
    return reached && done;
  }

  // Runs the program from its start into a new game's town; then `town`
  // sees every frame while the town is the top form (with `alsoCovered`
  // every frame from then on, whatever screen is above the town) with the
  // frame drawn last, and answers true to quit. Answers whether the town
  // was reached.
  bool RunIntoTown(const std::function<bool(GameForm& town, const stage::ui::RgbaPixels& last)>& town,
                   bool alsoCovered = false) {
    stage::io::DataFolder::Set(folder_);
    stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    SetUpGameScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.drawReadScreensOnly = true;
    o.fixedStep = true;
    o.frames = 4000;
    std::shared_ptr<platform::SdlHost> host;
    int32_t stage = 0;
    bool reached = false;
    o.beforeFrame = [&](int32_t frame) {
      (void)frame;
      // The screens are looked at without the debug build's column of buttons
      // on the pad, which lies over parts of them.
      stage::Config::DEBUG = false;
      auto top = FormManager::GetInstance()->GetTopForm();
      if (stage == 0 && top && top == AppSetup::frmTitle_ && AppSetup::frmTitle_->TitleSub()) {
        AppSetup::frmTitle_->TitleSub()->OnTouch(SubFormEx::KeyID::_0);
        stage = 1;
      } else if (stage == 1 && Ready(top) && As<SubFormSaveSlotSelectSub>(top)) {
        As<SubFormSaveSlotSelectSub>(top)->OnSelectedScrollList(0);
        stage = 2;
      } else if (stage == 2 && Ready(top) && As<SubFormGameStartSub>(top)) {
        As<SubFormGameStartSub>(top)->OnSelectedScrollList(0);
        As<SubFormGameStartSub>(top)->mapName_ = u"かもめ町";
        stage = 3;
      } else if (stage == 3 && Ready(top) && As<SubFormGameStartSub>(top)) {
        As<SubFormGameStartSub>(top)->OnClick(SubFormEx::KeyID::_6);
        stage = 4;
      } else if (stage == 4 && top && (top == AppSetup::frmGame_ || (reached && alsoCovered))) {
        reached = true;
        if (town(*AppSetup::frmGame_, host->Device()->ReadScreen())) host->Quit();
      }
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
    }
    return reached;
  }
};

TEST_F(TownHudCaptureTest, TheTopBarShowsTheNewGamesMoneyAndTheSkyAndPanelAreCaptured) {
  std::vector<Drawn> drawn;
  stage::ui::RgbaPixels small, large;
  int32_t gameWidth = 0;
  bool panels[3] = {false, false, false};
  struct {
    int32_t x = 0, y = 0, w = 0, h = 0;
  } comfort;
  stage::ui::RgbaPixels house, shop;
  // The shop's panel: its lower half, the shown face slots (the head's
  // point and the status word's box) and the popularity figure's box.
  struct Box {
    int32_t x = 0, y = 0, w = 0, h = 0;
  };
  Box lowerHalf, popularity, targets, level, fee;
  std::vector<std::pair<Box, Box>> slots;
  // Steps of the town part: what to set, then after how many frames to look.
  struct Shot {
    const char* name;
    std::function<void(GameForm&)> set;
    int32_t wait;
  };
  auto hour = [](int32_t h, int32_t weather, bool fever) {
    return [=](GameForm& town) {
      AppData& app = AppData::GetInstance();
      app.SetSaveI(AppData::SAVEI_HOUR, h);
      if (app.fever_) app.fever_->isActive_ = fever;
      TownServices::Get()->SetWeather(weather);
      (void)town;
    };
  };
  // The cursor on the first building of a kind (a road is built for the
  // road's panel), answering where.
  auto cursorOn = [&](int32_t kind) {
    return [&, kind](GameForm& town) {
      hour(4, WeatherData::ID::SUNNY, false)(town);
      Map& map = *town.map_;
      if (kind == 2) {
        // A road cell (the road is the cell's ground, model 1, not a building).
        for (int32_t y = 0; y < map.GetHeightNum(); ++y)
          for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
            const MapChip& chip = map.GetChip(x, y);
            if (chip.modelID_ != 1 || chip.topModelID_ != -1 || !map.IsArea(x, y)) continue;
            town.InitCameraPosition_Main(x, y);
            return;
          }
        return;
      }
      for (const auto& b : map.buildingList_) {
        const bool match = kind == 0 ? b->IsHouse() : b->IsFacility();
        if (!match || !b->pos_) continue;
        town.InitCameraPosition_Main(b->pos_->X, b->pos_->Y);
        return;
      }
    };
  };
  // clang-format off
  std::vector<Shot> shots = {
      {"town-sky-morning.png", hour(0, WeatherData::ID::SUNNY, false), 5},
      {"town-sky-afternoon.png", hour(4, WeatherData::ID::SUNNY, false), 5},
      {"town-sky-evening.png", hour(10, WeatherData::ID::SUNNY, false), 5},
      {"town-sky-night.png", hour(12, WeatherData::ID::SUNNY, false), 5},
      {"town-sky-rain.png", hour(4, WeatherData::ID::RAINY, false), 40},
      {"town-sky-snow.png", hour(4, WeatherData::ID::SNOW, false), 60},
      {"town-sky-cloud.png", hour(4, WeatherData::ID::CLOUD, false), 5},
      {"town-sky-fever.png", hour(4, WeatherData::ID::SUNNY, true), 40},
      {"town-panel-house.png", cursorOn(0), 20},
      {"town-panel-shop.png", cursorOn(1), 20},
      {"town-panel-road.png", cursorOn(2), 20},
  };
  // clang-format on
  int32_t frames = 0;
  size_t shot = 0;
  int32_t waitUntil = -1;
  const bool reached = RunIntoTown([&](GameForm& town, const stage::ui::RgbaPixels& last) {
    ++frames;
    if (frames == 30) {
      small = last;  // the new game's money
      // The bar as the town draws it, into a recording.
      gameWidth = surface::GameView::GetInstance()->GetGameWidth();
      stage::ui::RecordingGraphics g;
      if (town.mainTopBarSub_) town.mainTopBarSub_->Draw(g);
      drawn = Strings(g);
      AppData::GetInstance().SetMoney(987654321);
    } else if (frames == 40) {
      large = last;  // the wider money
      AppData::GetInstance().SetMoney(500);
    } else if (frames > 40) {
      if (waitUntil < 0) {
        if (shot == shots.size()) return true;
        shots[shot].set(town);
        waitUntil = frames + shots[shot].wait;
      } else if (frames >= waitUntil) {
        platform::StbImageCodec().WritePng(last, String::FromUtf8(Kept(shots[shot].name).string()));
        if (shot >= 8) panels[shot - 8] = town.mainBtmBarSub_ != nullptr;
        if (shot == 8 && town.mainBtmBarSub_ != nullptr) {
          // Where the house's panel lays out its comfort figure: a twin of
          // the panel drawn once into a recording.
          auto twin = std::make_shared<SubFormMainBtmBarSub>(town, *town.map_, town.mainBtmBarSub_->GetPos());
          twin->Update(), twin->Update();
          stage::ui::RecordingGraphics g;
          twin->Draw(g);
          const auto& e = twin->Elem(50);
          comfort = {e.x, e.y, e.drawn.width, e.drawn.height};
          house = last;
        }
        if (shot == 9 && town.mainBtmBarSub_ != nullptr) {
          auto twin = std::make_shared<SubFormMainBtmBarSub>(town, *town.map_, town.mainBtmBarSub_->GetPos());
          twin->Update(), twin->Update();
          stage::ui::RecordingGraphics g;
          twin->Draw(g);
          const auto box = [&](int32_t uid) {
            const auto& e = twin->Elem(uid);
            return Box{e.x, e.y, e.drawn.width, e.drawn.height};
          };
          lowerHalf = box(26), popularity = box(48), targets = box(58), level = box(43), fee = box(57);
          const int32_t places[3][2] = {{11, 33}, {16, 35}, {18, 37}};
          for (int32_t i = 0; i < 3; ++i)
            if (twin->viewCitizenList_[i]) slots.emplace_back(box(places[i][0]), box(places[i][1]));
          shop = last;
        }
        ++shot;
        waitUntil = -1;
      }
    }
    return false;
  });
  ASSERT_TRUE(reached) << "the new game reached the town";
  // The money of the new game, drawn right-aligned at the date panel's
  // right edge, over its shadow one pixel lower and to the right.
  const std::string money = MyFormBase::YEN(500).ToUtf8();
  std::vector<Drawn> moneyDraws;
  for (const auto& d : drawn)
    if (d.text == money) moneyDraws.push_back(d);
  ASSERT_EQ(moneyDraws.size(), 2u) << "the money and its shadow";
  EXPECT_EQ(moneyDraws[1].x, static_cast<float>(gameWidth - 4));
  EXPECT_EQ(moneyDraws[1].y, 24.0f);
  EXPECT_EQ(moneyDraws[0].x, moneyDraws[1].x + 1);
  EXPECT_EQ(moneyDraws[0].y, moneyDraws[1].y + 1);
  EXPECT_EQ(moneyDraws[1].colour, "ff000000");
  // In the capture the text lies left of the panel's right edge, and the
  // larger sum reaches further left.
  ASSERT_GT(small.width, 0);
  ASSERT_GT(gameWidth, 0);
  const int32_t scale = small.width / gameWidth;
  const int32_t right = (gameWidth - 3) * scale, x0 = (gameWidth - 90) * scale;
  const Ink a = DarkIn(small, x0, 17 * scale, right, 32 * scale);
  const Ink b = DarkIn(large, x0, 17 * scale, right, 32 * scale);
  EXPECT_GT(a.count, 10) << "the money's text";
  EXPECT_LE(a.right, right);
  EXPECT_GE(a.right, (gameWidth - 10) * scale) << "right-aligned at the edge";
  EXPECT_LT(b.left, a.left - 20 * scale) << "the wider sum";
  platform::StbImageCodec().WritePng(small, String::FromUtf8(Kept("town-top-bar.png").string()));
  // The year, "1年" in its light colour, stands on the date row's deep band
  // (the panel's light inside leaves it faint).
  const int32_t panel = gameWidth - 180;
  const auto light = Near(0xfffbf4, 16);
  const auto deep = [](int32_t r, int32_t g, int32_t b) { return r + g + b < 330; };
  EXPECT_GT(Count(small, (panel + 43) * scale, 1 * scale, (panel + 76) * scale, 17 * scale, light), 10 * scale * scale)
      << "the year's text";
  EXPECT_GT(Count(small, (panel + 43) * scale, 3 * scale, (panel + 76) * scale, 17 * scale, deep),
            33 * 14 * scale * scale / 2)
      << "the year's ground is light";
  // The last point balance ("10" of the new game) ends inside the panel's
  // border, clear of the view's edge.
  const Ink last = DarkIn(small, (gameWidth - 24) * scale, 43 * scale, gameWidth * scale, 53 * scale);
  EXPECT_GT(last.count, 2 * scale * scale) << "the last balance";
  EXPECT_LT(last.right, (gameWidth - 4) * scale) << "the last balance runs into the border";
  // Its two digits stand clear of the trophy's foot at their left and of
  // the border at their right: no green in their box grown by a pixel.
  const auto green = [](int32_t r, int32_t g, int32_t b) { return g - r > 40 && g - b > 20; };
  EXPECT_GE(last.right - last.left, 6 * scale) << "both digits of the last balance";
  EXPECT_EQ(Count(small, last.left - scale, last.top, last.right + 1 + scale, last.bottom + 1, green), 0)
      << "the last balance runs into its trophy or the border";
  EXPECT_EQ(shot, shots.size()) << "every capture was taken";
  EXPECT_TRUE(panels[0]) << "the house's panel";
  // The house's comfort figure ends its label "住み心地 <0>", right-aligned in
  // its box on the figure strip, in black: the strip beside it, which starts
  // in the same row, leaves it uncovered.
  ASSERT_GT(comfort.w, 0) << "the comfort label was drawn";
  EXPECT_GT(DarkIn(house, (comfort.x + comfort.w - 7) * scale, comfort.y * scale, (comfort.x + comfort.w) * scale,
                   (comfort.y + comfort.h) * scale)
                .count,
            4 * scale * scale)
      << "the comfort figure";
  EXPECT_TRUE(panels[1]) << "the shop's panel";
  // The shop's popularity figure "人気 <0>" ends its box whole, in black:
  // the land-price strip drawn after it leaves it uncovered.
  ASSERT_GT(popularity.w, 0) << "the popularity label was drawn";
  EXPECT_GT(DarkIn(shop, (popularity.x + popularity.w - 7) * scale, popularity.y * scale,
                   (popularity.x + popularity.w) * scale, (popularity.y + popularity.h) * scale)
                .count,
            4 * scale * scale)
      << "the popularity figure";
  // The count of open growth targets, "目標あと<0>つ", on its tab under the
  // tab's gift: none of the gift in the count's row.
  ASSERT_GT(targets.w, 0) << "the target count was drawn";
  EXPECT_GT(DarkIn(shop, targets.x * scale, targets.y * scale, (targets.x + targets.w) * scale,
                   (targets.y + targets.h) * scale)
                .count,
            10 * scale * scale)
      << "the target count";
  EXPECT_EQ(Count(shop, targets.x * scale, targets.y * scale, (targets.x + targets.w) * scale,
                  (targets.y + targets.h) * scale, Near(0xf8e060, 24)),
            0)
      << "the gift runs through the count";
  // The panel's texts stand on its light body: the black ones (the name,
  // a place's status word, the fee and the figures) and the blue level
  // show their ink and little else in their boxes, each box mostly the
  // light body.
  const auto body = [](int32_t r, int32_t g, int32_t b) { return r > 225 && g > 215 && b > 185 && r - b < 60; };
  for (const Box& text : {fee, level, popularity}) {
    SCOPED_TRACE(text.x);
    const int32_t area = text.w * text.h * scale * scale;
    EXPECT_GT(Count(shop, text.x * scale, text.y * scale, (text.x + text.w) * scale, (text.y + text.h) * scale, body),
              area / 2)
        << "the text's ground is light";
  }
  ASSERT_GT(level.w, 0) << "the level was drawn";
  EXPECT_GT(Count(shop, level.x * scale, level.y * scale, (level.x + level.w) * scale, (level.y + level.h) * scale,
                  [](int32_t r, int32_t, int32_t b) { return b > 150 && b - r > 80 && r < 120; }),
            8 * scale * scale)
      << "the level's blue ink";
  // On the line from the text's black to the body's cream: a black text's
  // ink, its smoothed edge or the body; on the line from the level's blue
  // to the cream: the level's ink.
  const auto inkOrBody = [](int32_t r, int32_t g, int32_t b) {
    return std::abs(g - r * 97 / 100) <= 10 && std::abs(b - r * 89 / 100) <= 18;
  };
  const auto levelInk = [](int32_t r, int32_t g, int32_t b) {
    return std::abs(g - (112 + r * 134 / 250)) <= 12 && std::abs(b - (190 + r * 40 / 250)) <= 20;
  };
  // Each staff place's face (a vacant one's grey head too) keeps out of
  // its status word's box, where only the word's ink lies on the panel's
  // body, and its head stays inside the lower half: none of it on the
  // half's first row, where a face too big for it is cut.
  ASSERT_FALSE(slots.empty()) << "the shop shows its staff places";
  const auto foreign = [&](int32_t r, int32_t g, int32_t b) { return !inkOrBody(r, g, b); };
  for (const auto& [face, word] : slots) {
    SCOPED_TRACE(face.x);
    EXPECT_EQ(
        Count(shop, word.x * scale, word.y * scale, (word.x + word.w) * scale, (word.y + word.h) * scale, foreign), 0)
        << "the face reaches into its word";
    EXPECT_GT(Count(shop, (face.x - 8) * scale, lowerHalf.y * scale, word.x * scale,
                    (lowerHalf.y + lowerHalf.h) * scale, foreign),
              20 * scale * scale)
        << "the face";
    EXPECT_EQ(Count(shop, (face.x - 8) * scale, (lowerHalf.y + 1) * scale, word.x * scale, (lowerHalf.y + 2) * scale,
                    foreign),
              0)
        << "the head is cut at the top";
  }
  // The type's faded preview stands behind the fee, clear of the level:
  // its pixels, neither the body nor a text's ink.
  const auto pale = [&](int32_t r, int32_t g, int32_t b) { return !inkOrBody(r, g, b) && !levelInk(r, g, b); };
  EXPECT_EQ(Count(shop, level.x * scale, lowerHalf.y * scale, (level.x + level.w) * scale,
                  (lowerHalf.y + lowerHalf.h) * scale, pale),
            0)
      << "the preview stands over the level";
  EXPECT_GT(Count(shop, fee.x * scale, lowerHalf.y * scale, (fee.x + fee.w) * scale,
                  (lowerHalf.y + lowerHalf.h) * scale, pale),
            20 * scale * scale)
      << "the preview behind the fee";
  EXPECT_FALSE(panels[2]) << "a road is no building: the panel goes";
}

// The main menu over the town: each top button shows its icon left of its
// caption and its caption (the first one too, whose picture is loaded by
// its first draw), a new building type marks "建築" NEW and a count shows
// its digits on the badge, the status rows' labels stand clear of the row
// frames, the happiness icon (a face, not a coin) keeps to its box beside
// its caption, and the site button at the bottom shows its whole caption
// above the view's edge.
TEST_F(TownHudCaptureTest, TheMainMenuShowsItsIconsItsStatusRowsAndItsWholeSiteButton) {
  stage::ui::RgbaPixels shot;
  struct Box {
    int32_t uid, x, y, w, h;
    bool value;
  };
  std::vector<Box> labels;
  int32_t gameWidth = 0, gameHeight = 0, frames = 0, shown = -1;
  const bool reached = RunIntoTown(
      [&](GameForm& town, const stage::ui::RgbaPixels& last) {
        (void)town;
        if (++frames == 20) {
          // A building type found since the build menu was last looked at.
          for (const auto& m : AppData::GetInstance().chipModelList_) {
            if (!m || !m->data_ || !m->isFind_ || !m->data_->isOnLineup_) continue;
            m->isNew_ = true;
            break;
          }
          ScreenRegistry::MakeAndPush(ScreenRequest{u"MenuSub", {}, String()});
        }
        auto menu = std::dynamic_pointer_cast<MenuSub>(FormManager::GetInstance()->GetTopForm());
        if (menu == nullptr || frames < 20) return frames > 200;
        if (shown < 0) {
          shown = frames;
          menu->SetNum(RuDoviRediro::MENU_BUTTON_ID::MAIN_1, 7);
        }
        if (frames < shown + 30) return false;
        shot = last;
        auto view = surface::GameView::GetInstance();
        gameWidth = view->GetGameWidth(), gameHeight = view->GetGameHeight();
        auto panel = std::dynamic_pointer_cast<SubFormMenu>(menu->subFormBg_);
        if (panel == nullptr) return true;
        for (const int32_t uid : {108, 114, 120, 126, 132, 104, 110, 116, 122, 128, 134}) {
          auto& e = panel->Elem(uid);
          labels.push_back({uid, e.x, e.y, e.drawn.width, e.drawn.height, uid == 104 || uid % 6 == 2});
        }
        return true;
      },
      true);
  ASSERT_TRUE(reached);
  ASSERT_GT(gameWidth, 0);
  ASSERT_EQ(labels.size(), 11u) << "the menu opened with its status panel";
  const int32_t s = shot.width / gameWidth;
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-menu.png").string()));
  // The five top buttons, 24 high from the top, each with a round icon of
  // pale (not the button's green) pixels in its 22-pixel box.
  const auto pale = [](int32_t r, int32_t g, int32_t b) {
    return r > 150 && std::abs(r - g) < 30 && std::abs(g - b) < 45;
  };
  const auto white = [](int32_t r, int32_t g, int32_t b) { return r > 230 && g > 230 && b > 230; };
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int32_t y = 24 * i + 1;
    EXPECT_GT(Count(shot, 2 * s, y * s, 24 * s, (y + 22) * s, pale), 22 * 22 * s * s / 6) << "the icon";
    EXPECT_GT(Count(shot, 26 * s, (y + 4) * s, 48 * s, (y + 18) * s, white), 12 * s * s) << "the caption";
  }
  // The NEW mark: a red tag 16 wide with its white letters at the top
  // left of "建築", over the top of its icon (7 in from the button's left
  // edge), none of it over the caption or right of it, where a count badge
  // stands.
  const auto red = Near(0xd83828, 30);
  EXPECT_GT(Count(shot, 5 * s, 0, 25 * s, 9 * s, red), 25 * s * s) << "NEW";
  EXPECT_GT(Count(shot, 8 * s, 1 * s, 22 * s, 8 * s, white), 4 * s * s) << "its letters";
  EXPECT_EQ(Count(shot, 0, 9 * s, 25 * s, 24 * s, red), 0) << "NEW below the button's top band";
  EXPECT_EQ(Count(shot, 25 * s, 0, 76 * s, 24 * s, red), 0) << "NEW over the caption or the badge";
  EXPECT_EQ(Count(shot, 0, 24 * s, 24 * s, 34 * s, red), 0) << "no NEW on the next button";
  // The count: "7" in white on the 24-wide badge 4 right of "行動"'s edge,
  // clear of the caption.
  EXPECT_GT(Count(shot, 52 * s, 28 * s, 72 * s, 44 * s, Near(0xe06040, 30)), 40 * s * s) << "the badge";
  EXPECT_GT(Count(shot, 58 * s, 31 * s, 67 * s, 41 * s, white), 4 * s * s) << "its digit";
  EXPECT_LT(DarkIn(shot, 24 * s, 28 * s, 72 * s, 44 * s).right, 50 * s) << "the caption's outline runs under it";
  // At most a pixel of a row frame's border inside a label, a pixel in from its
  // box's edges (the boxes touch their frames' edges; a value's box reaches
  // one pixel past its frame's right edge: its last pixels are left out).
  for (const Box& b : labels) {
    SCOPED_TRACE(b.uid);
    ASSERT_GT(b.w, 0);
    const int32_t right = b.value ? b.x + b.w - 3 : b.x + b.w - 1;
    EXPECT_LE(Count(shot, (b.x + 1) * s, (b.y + 1) * s, right * s, (b.y + b.h - 1) * s, Near(0x3a70c0, 16)), s * s)
        << "the frame's border runs through the text";
  }
  // The rank icon (its brown ring) keeps to its 20-pixel box in the status
  // window's corner, at the left end of the rank row: none of it over the
  // window's edges.
  const int32_t wx = gameWidth - 121, wy = gameHeight - 141;
  const auto ring = Near(0xc08040, 10);
  EXPECT_GT(Count(shot, (wx + 2) * s, (wy + 2) * s, (wx + 22) * s, (wy + 22) * s, ring), 20 * s * s) << "the rank icon";
  EXPECT_EQ(Count(shot, (wx - 12) * s, (wy - 12) * s, (wx + 1) * s, (wy + 24) * s, ring), 0) << "left of the window";
  EXPECT_EQ(Count(shot, (wx - 12) * s, (wy - 12) * s, (wx + 24) * s, (wy + 1) * s, ring), 0) << "above the window";
  // The happiness icon keeps to its 12-pixel box at the gauge's corner,
  // none of it left of the gauge, and its caption to the right of it: a
  // sunny face with rosy cheeks.
  const int32_t gx = gameWidth - 94, gy = gameHeight - 155;
  EXPECT_GT(Count(shot, (gx + 3) * s, (gy + 1) * s, (gx + 15) * s, (gy + 13) * s, Near(0xffd24a, 20)), 10 * s * s);
  EXPECT_GT(Count(shot, (gx + 3) * s, (gy + 1) * s, (gx + 15) * s, (gy + 13) * s, Near(0xff847a, 30)), s * s)
      << "its cheeks";
  EXPECT_EQ(Count(shot, (gx - 12) * s, (gy - 12) * s, gx * s, (gy + 14) * s, Near(0xffd24a, 24)), 0);
  EXPECT_GE(DarkIn(shot, (gx + 3) * s, (gy - 4) * s, (gx + 60) * s, (gy + 14) * s).left, (gx + 15) * s) << "幸福度";
  // The site button: its face and its caption, whose ink ends above the
  // bottom edge.
  const int32_t cx = gameWidth / 2;
  EXPECT_GT(Count(shot, (cx - 24) * s, (gameHeight - 28) * s, (cx + 24) * s, gameHeight * s, Near(0xb8e0f0, 40)),
            200 * s * s)
      << "the site button";
  const Ink caption = DarkIn(shot, (cx - 2) * s, (gameHeight - 28) * s, (cx + 24) * s, gameHeight * s);
  EXPECT_GT(caption.count, 10 * s * s) << "ｻｲﾄ";
  EXPECT_LT(caption.bottom, (gameHeight - 3) * s) << "the caption stands above the bottom edge";
}

// Building a road: the build assistant's two buttons stand at the view's
// right edge, 32 pixels wide, each with its whole caption over its lower
// part.
TEST_F(TownHudCaptureTest, TheBuildAssistButtonsShowTheirWholeCaptions) {
  stage::ui::RgbaPixels shot;
  int32_t gameWidth = 0, frames = 0;
  bool building = false;
  const bool reached = RunIntoTown([&](GameForm& town, const stage::ui::RgbaPixels& last) {
    if (++frames == 20) {
      for (const auto& m : AppData::GetInstance().chipModelList_) {
        if (!m || !m->data_ || !m->data_->isModelType(ChipModelData::TYPE::ROAD) || !m->isFind_) continue;
        town.ChangeState(GameForm::STATE_BUILD);
        town.StartBuild(m);
        building = true;
        break;
      }
    }
    // Once the new town's notices, which hang over the buttons, are gone.
    if (frames < 50 || !AppData::GetInstance().popUpList_.empty()) return frames > 2000;
    shot = last;
    gameWidth = surface::GameView::GetInstance()->GetGameWidth();
    return true;
  });
  ASSERT_TRUE(reached);
  ASSERT_TRUE(building) << "a road to build";
  ASSERT_GT(gameWidth, 0);
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-build-assist.png").string()));
  const int32_t s = shot.width / gameWidth, x = gameWidth - 32;
  struct Caption {
    const char* text;
    int32_t top, width;
  } captions[] = {{"ｶﾒﾗ向き", 102, 24}, {"表示", 142, 14}};
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.text);
    const Ink ink = DarkIn(shot, x * s, c.top * s, gameWidth * s, (c.top + 8) * s);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.right - ink.left + 1, c.width * s) << "the whole caption, on one line";
    // Centred in the button.
    EXPECT_LE(std::abs((ink.left + ink.right) / 2 - (x + 16) * s), 2 * s);
    // The button's face is in its column, none of it left of the column.
    const int32_t y = c.top - 22;
    EXPECT_GT(Count(shot, x * s, y * s, gameWidth * s, (y + 20) * s, Near(0xa8d4f4, 40)), 100 * s * s);
    EXPECT_EQ(Count(shot, (x - 16) * s, y * s, (x - 1) * s, (y + 32) * s, Near(0xa8d4f4, 12)), 0);
  }
}

// Placing a road on an open cell of the town: the placing buttons ("開始"
// and "決定") stand in their 62 x 34 boxes side by side, 87 pixels above
// the view's bottom (117 without the full-screen pad), each caption inside
// its face, and none of a face reaches below its box into the information
// panel.
TEST_F(TownHudCaptureTest, ThePlacingButtonsKeepToTheirBoxesAboveTheInformationPanel) {
  stage::ui::RgbaPixels shot;
  int32_t gameWidth = 0, gameHeight = 0;
  std::vector<int32_t> buttons;
  bool fullScreenPad = false;
  const bool placed = WalkPlacing(
      [](GameForm&, const ChipModel& m) { return m.data_->isModelType(ChipModelData::TYPE::ROAD) && m.isFind_; },
      [](GameForm& town) { return town.IsSelectedFit(); },
      [&](GameForm& town, int32_t since, const stage::ui::RgbaPixels& last) {
        // Once the new town's notices are gone.
        if (!AppData::GetInstance().popUpList_.empty() || since % 5 != 0) return false;
        shot = last;
        buttons = town.GetBtnList();
        fullScreenPad = surface::GamePad::PeekInstance() != nullptr && surface::GamePad::PeekInstance()->IsFullScreen();
        auto view = surface::GameView::GetInstance();
        gameWidth = view->GetGameWidth(), gameHeight = view->GetGameHeight();
        return true;
      });
  ASSERT_TRUE(placed) << "no open cell took the road";
  ASSERT_GT(gameWidth, 0);
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-placing.png").string()));
  ASSERT_EQ(buttons, (std::vector<int32_t>{GameForm::BTN::START, GameForm::BTN::DECIDE}));
  const int32_t s = shot.width / gameWidth, n = static_cast<int32_t>(buttons.size());
  const int32_t y = gameHeight - 17 - (fullScreenPad ? 70 : 100);
  for (int32_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    // Each kind's border colour: "開始" orange, "決定" green.
    const uint32_t border = buttons[static_cast<size_t>(i)] == GameForm::BTN::START ? 0xc07830 : 0x3a8a5a;
    const int32_t x = gameWidth / 2 - (62 * n + 14 * (n - 1)) / 2 + 76 * i;
    EXPECT_GT(Count(shot, x * s, y * s, (x + 62) * s, (y + 34) * s, Near(border, 20)), 100 * s * s) << "the face";
    // Between the box and the panel's top, 44 below the buttons' top.
    EXPECT_EQ(Count(shot, (x - 2) * s, (y + 35) * s, (x + 64) * s, (y + 43) * s, Near(border, 20)), 0)
        << "the face reaches below its box";
    const Ink caption = DarkIn(shot, x * s, y * s, (x + 62) * s, (y + 34) * s);
    EXPECT_GT(caption.count, 10 * s * s) << "the caption";
    EXPECT_GE(caption.top, (y + 4) * s);
    EXPECT_LE(caption.bottom, (y + 30) * s);
  }
}

// A title earned: the notice at the view's left edge shows "称号獲得" beside
// its medal, whole inside the view.
TEST_F(TownHudCaptureTest, TheTitleEarnedNoticeShowsItsWholeMedal) {
  stage::ui::RgbaPixels shot;
  int32_t gameWidth = 0, frames = 0, townFrames = 0;
  bool earned = false;
  const bool reached = RunIntoTown(
      [&](GameForm& town, const stage::ui::RgbaPixels& last) {
        (void)town;
        if (++frames == 20) {
          // The first shown title counted by a saved figure is reached.
          AppData& app = AppData::GetInstance();
          using T = MedalData::TYPE;
          const std::pair<int32_t, int32_t> counts[] = {{T::GO_OUT_NUM, AppData::SAVEI_GO_OUT_NUM},
                                                        {T::EATING_NUM, AppData::SAVEI_EATING_NUM},
                                                        {T::LIVING_COUNT, AppData::SAVEI_LIVING_COUNT}};
          for (Medal* m : Medal::GetMedalList()) {
            const auto count = std::find_if(std::begin(counts), std::end(counts),
                                            [&](const auto& c) { return c.first == m->data_->type_; });
            if (!m->CheckTerm() || count == std::end(counts)) continue;
            app.SetSaveI(count->second, m->data_->cond_);
            earned = true;
            break;
          }
        }
        // The reward and the secretary's talks are closed; the notice shows
        // while the town is the top form.
        const auto top = FormManager::GetInstance()->GetTopForm();
        if (Ready(top) && frames % 10 == 0) {
          if (auto talk = As<SubFormTalkSub>(top)) talk->ClickEvent();
          if (auto reward = As<SubFormGetSub>(top)) reward->ClickEvent();
        }
        if (top != AppSetup::frmGame_) return frames > 3000;
        if (frames < 20 || ++townFrames < 40) return false;
        shot = last;
        gameWidth = surface::GameView::GetInstance()->GetGameWidth();
        return true;
      },
      true);
  ASSERT_TRUE(reached);
  ASSERT_TRUE(earned) << "a title counted by a saved figure";
  ASSERT_GT(gameWidth, 0);
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-title-earned.png").string()));
  const int32_t s = shot.width / gameWidth;
  // The notice's box, 75 wide from the left edge: its top.
  int32_t top = -1;
  for (int32_t y = 0; y < 160 * s && top < 0; ++y)
    if (Count(shot, 40 * s, y, 40 * s + 1, y + 1, Near(0xffcb51, 12)) > 0) top = y / s;
  ASSERT_GE(top, 0) << "the notice";
  // The medal in its box at (-3, -1), 19 pixels at 80 %: its rim and
  // ribbon drawn, none of the rim on the view's first column.
  const auto rim = Near(0x6a4a20, 40), ribbon = Near(0xd84838, 40);
  EXPECT_GT(Count(shot, 0, (top - 2) * s, 17 * s, (top + 19) * s, rim), 8 * s * s) << "the medal";
  EXPECT_GT(Count(shot, 0, (top - 2) * s, 17 * s, (top + 19) * s, ribbon), 2 * s * s) << "its ribbon";
  EXPECT_EQ(Count(shot, 0, (top - 2) * s, s, (top + 19) * s, rim), 0) << "cut at the view's edge";
}

}  // namespace town_hud_capture_test

namespace town_hud_capture_test {

// A facility's land price rises by 5 to 16: its pop-up shows the rise's
// arrow above the "+5", and the "+5" above the plate with the kind and the
// new figure; the arrow does not reach into the rows between the "+5"
// and the plate, and the plate shows the kind.
TEST_F(TownHudCaptureTest, ABonusPopUpsArrowStandsAboveItsChangeAndPlate) {
  stage::ui::RgbaPixels shot;
  int32_t gameWidth = 0, gameHeight = 0, frames = 0;
  bool added = false;
  const bool reached = RunIntoTown([&](GameForm& town, const stage::ui::RgbaPixels& last) {
    if (++frames == 20) {
      for (const auto& b : town.map_->buildingList_) {
        if (!b->IsBuilding() || !b->pos_) continue;
        town.InitCameraPosition_Main(b->pos_->X, b->pos_->Y);
        b->AddViewEffPopup(EffectPopUp::TYPE::BONUS, MyFormBase::LT(u"地価"), {AreaBonusData::TYPE::LAND_PRICE, 5, 16},
                           0, false, 0);
        added = true;
        break;
      }
    }
    if (frames < 35) return false;
    shot = last;
    auto view = surface::GameView::GetInstance();
    gameWidth = view->GetGameWidth(), gameHeight = view->GetGameHeight();
    return true;
  });
  ASSERT_TRUE(reached);
  ASSERT_TRUE(added) << "a facility in the new town";
  ASSERT_GT(gameWidth, 0);
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-bonus-pop-up.png").string()));
  const int32_t s = shot.width / gameWidth;
  // The plate's cream inside, near the view's middle: its first row of 40
  // cream pixels or more is the inside's top, 2 below the plate's.
  const auto cream = Near(0xfffcf0, 6);
  int32_t top = -1, cx = 0;
  for (int32_t y = gameHeight / 2 - 80; y < gameHeight / 2 + 60 && top < 0; ++y) {
    int32_t left = -1, right = -1;
    for (int32_t x = gameWidth / 2 - 80; x < gameWidth / 2 + 80; ++x) {
      if (Count(shot, x * s, y * s, x * s + 1, y * s + 1, cream) == 0) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left >= 0 && Count(shot, left * s, y * s, (right + 1) * s, y * s + 1, cream) >= 40) {
      top = y - 2, cx = (left + right) / 2;
    }
  }
  ASSERT_GE(top, 0) << "the pop-up's plate";
  EXPECT_GT(DarkIn(shot, (cx - 12) * s, (top + 2) * s, (cx + 12) * s, (top + 13) * s).count, 10 * s * s)
      << "the kind's name on the plate";
  const auto orange = Near(0xf0b030, 30);
  // The pop-up's 15th frame, whose arrow and "+5" stand at their places
  // (every other ten frames they bob 3 lower): the arrow above the "+5"'s
  // rows, which end 2 above the plate.
  EXPECT_GT(Count(shot, (cx - 7) * s, (top - 26) * s, (cx + 7) * s, (top - 12) * s, orange), 20 * s * s) << "the arrow";
  EXPECT_EQ(Count(shot, (cx - 12) * s, (top - 12) * s, (cx + 12) * s, top * s, orange), 0)
      << "the arrow reaches into the change's figure";
}

}  // namespace town_hud_capture_test

namespace town_hud_capture_test {

// Placing a building that would complete a combination with the town's
// buildings: the count of combinations it would complete, "1件", stands at
// the view's top left corner beside the town icon, which shows whole
// inside the view.
TEST_F(TownHudCaptureTest, WhilePlacingTheWouldCompleteCountStandsBesideItsTownIcon) {
  stage::ui::RgbaPixels shot;
  int32_t gameWidth = 0;
  const bool placed = WalkPlacing(
      // A building type that would complete a combination with what stands.
      [](GameForm& town, const ChipModel& m) {
        const ChipModelData& d = *m.data_;
        return d.shape_ == ChipModelData::SHAPE::SOLID && d.size_ == 0 && town.GetPreMatchingNum(d) >= 1;
      },
      [](GameForm& town) {
        auto bar = std::dynamic_pointer_cast<BuildInfoPanel>(town.uiBuildInfoSub_);
        return bar != nullptr && bar->Sub().viewPreMachingNum_;
      },
      [&](GameForm&, int32_t since, const stage::ui::RgbaPixels& last) {
        if (since < 5) return false;
        shot = last;
        gameWidth = surface::GameView::GetInstance()->GetGameWidth();
        return true;
      });
  ASSERT_TRUE(placed) << "no cell would complete a combination";
  ASSERT_GT(gameWidth, 0);
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-placing-count.png").string()));
  const int32_t s = shot.width / gameWidth;
  // The icon: a grey disc with a light heart, 19 pixels at 80 %, centred
  // 17 from the left edge, none of it cut at the top edge.
  const auto grey = Near(0xa0a8b0, 16);
  EXPECT_GT(Count(shot, 7 * s, 0, 28 * s, 24 * s, grey), 120 * s * s) << "the town icon";
  EXPECT_EQ(Count(shot, 7 * s, 0, 28 * s, s, grey), 0) << "the icon is cut at the top edge";
  // "1件" right of it, in black, its middle 15 below the top.
  const Ink count = DarkIn(shot, 28 * s, 0, 70 * s, 30 * s);
  EXPECT_GT(count.count, 10 * s * s) << "the count";
  EXPECT_GE(count.left, 32 * s);
  EXPECT_LE(std::abs((count.top + count.bottom) / 2 - 15 * s), 2 * s);
}

}  // namespace town_hud_capture_test

namespace town_hud_capture_test {

// Placing a shop whose area bonus reaches two cells or more around it: the
// reach is marked by a yellow edge over the grid, and the ground inside and
// around it keeps its colours under the grid's faint veil (no pale wash
// over the view).
TEST_F(TownHudCaptureTest, WhilePlacingTheGroundKeepsItsColoursUnderTheGridAndTheBonusReach) {
  stage::ui::RgbaPixels shot;
  int32_t gameWidth = 0, gameHeight = 0;
  const bool placed = WalkPlacing(
      [](GameForm&, const ChipModel& m) {
        const ChipModelData& d = *m.data_;
        return d.shape_ == ChipModelData::SHAPE::SOLID && d.size_ == 0 && d.HasBonusEffect() && d.GetBonusRange() >= 2;
      },
      [](GameForm& town) { return town.IsSelectedFit(); },
      [&](GameForm&, int32_t since, const stage::ui::RgbaPixels& last) {
        if (since % 5 != 0) return false;
        shot = last;
        auto view = surface::GameView::GetInstance();
        gameWidth = view->GetGameWidth(), gameHeight = view->GetGameHeight();
        return true;
      });
  ASSERT_TRUE(placed) << "no shop with a reach found a cell";
  ASSERT_GT(gameWidth, 0);
  platform::StbImageCodec().WritePng(shot, String::FromUtf8(Kept("town-placing-reach.png").string()));
  const int32_t s = shot.width / gameWidth;
  // The reach's yellow edge, and its box on the view.
  const auto yellow = Near(0xf8d048, 30);
  Ink reach;
  for (int32_t y = 40 * s; y < shot.height - 40 * s; ++y)
    for (int32_t x = 0; x < shot.width - 40 * s; ++x)
      if (Count(shot, x, y, x + 1, y + 1, yellow) > 0) {
        reach.left = std::min(reach.left, x), reach.right = std::max(reach.right, x);
        reach.top = std::min(reach.top, y), reach.bottom = std::max(reach.bottom, y);
        ++reach.count;
      }
  EXPECT_GT(reach.count, 40 * s * s) << "the reach's yellow edge";
  // The middle of the reach, where every cell is inside it: its grass
  // stays green under the veil (a pale wash leaves it whitish).
  const int32_t qw = (reach.right - reach.left) / 4, qh = (reach.bottom - reach.top) / 4;
  const int32_t green = Count(shot, reach.left + qw, reach.top + qh, reach.right - qw, reach.bottom - qh,
                              [](int32_t r, int32_t g, int32_t b) { return g > r + 60 && g > b + 50; });
  EXPECT_GT(green, 60 * s * s) << "the ground inside the reach is washed pale";
  // In and out of the reach the grass keeps the town's colours under the
  // grid's lines: hardly any of its pixels lightened (a veil over the cells
  // lightens a third of them).
  const auto grass = [](int32_t r, int32_t g, int32_t b) { return g > r + 60 && g > b + 50; };
  const auto washed = [](int32_t r, int32_t g, int32_t b) { return g > r + 60 && g > b + 50 && r > 132; };
  const int32_t top = 60 * s, bottom = shot.height - 60 * s;
  const int32_t all = Count(shot, 0, top, shot.width, bottom, grass);
  EXPECT_GT(all, 300 * s * s) << "the grass";
  EXPECT_LT(Count(shot, 0, top, shot.width, bottom, washed) * 10, all) << "the grass is washed pale";
}

// The pad's menu key carries the red "NEW" while the main menu has entries
// marked new and the town is on top in its main state: an entry unlocked in
// the town (the stock prices) is new; once every entry is seen the mark is
// gone. In the desktop window the pad shows its keys as side labels, whose
// NEW is scaled down with the label.
TEST_F(TownHudCaptureTest, ThePadsMenuKeyShowsNewWhileTheMenuHasNewEntries) {
  auto red = [](int32_t r, int32_t g, int32_t b) { return r > 200 && g < 60 && b < 60; };
  int32_t frames = 0, step = 0, since = 0, before = -1, withNew = -1, without = -1;
  size_t newEntries = 0;
  const bool reached = RunIntoTown([&](GameForm& town, const stage::ui::RgbaPixels& last) {
    ++frames;
    if (frames > 3000) return true;
    if (!AppData::GetInstance().popUpList_.empty() || !town.isCurrentState(GameForm::STATE_MAIN)) return false;
    if (frames < 40 || ++since < 3) return false;
    since = 0;
    AppData& app = AppData::GetInstance();
    const int32_t count = ardel::testing::PixelsWhere(last, 0, 0, last.width, last.height, red);
    if (step == 0) {
      before = count;
      Menu::Unlock(Menu::FLAG::STOCK_PRICE);
      newEntries = Menu::GetNewList().size();
    } else if (step == 1) {
      withNew = count;
      platform::StbImageCodec().WritePng(last, String::FromUtf8(Kept("town-menu-new.png").string()));
      // Every entry seen: the seen bits, and nothing new inside any of them.
      app.SetSaveI(AppData::SAVEI_MENU_NEW_FLAG, -1);
      for (const auto& m : app.chipModelList_) m->isNew_ = false;
      for (const auto& sh : Shop::GetShopList()) sh->isNew_ = false;
      for (Mission* m : Mission::GetMissionList()) m->isNew_ = false;
      for (Medal* m : Medal::GetMedalList()) m->isNew_ = false;
      EXPECT_TRUE(Menu::GetNewList().empty());
    } else {
      without = count;
      return true;
    }
    ++step;
    return false;
  });
  ASSERT_TRUE(reached);
  EXPECT_GT(newEntries, 0u) << "the unlocked entry is new";
  EXPECT_GT(withNew - before, 8) << "NEW: " << withNew << " red pixels, before: " << before;
  EXPECT_GT(withNew - without, 8) << "NEW: " << withNew << " red pixels, without: " << without;
}

// Opening the build menu over the town reports its start to the game's
// events: the sample event that greets the build menu's first opening runs
// once, with its talk over the menu.
TEST_F(TownHudCaptureTest, TheBuildMenusFirstOpeningRunsTheEventThatWatchesIt) {
  int32_t frames = 0, runsBefore = -1, runsAfter = -1;
  bool opened = false;
  std::string topAfter;
  const bool reached = RunIntoTown(
      [&](GameForm& town, const stage::ui::RgbaPixels&) {
        ++frames;
        if (frames > 3000) return true;
        const Event* watched = AppData::GetInstance().FindEvent(29);
        if (watched == nullptr) return true;
        if (!opened) {
          if (frames < 40 || !AppData::GetInstance().popUpList_.empty() || !town.isCurrentState(GameForm::STATE_MAIN) ||
              FormManager::GetInstance()->GetTopForm() != AppSetup::frmGame_)
            return false;
          runsBefore = watched->execNum_;
          ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormChipModelListSub", {}, String()});
          opened = true;
          frames = 3000 - 60;
          return false;
        }
        runsAfter = watched->execNum_;
        if (auto top = FormManager::GetInstance()->GetTopForm()) topAfter = top->GetTypeName().ToUtf8();
        return runsAfter > runsBefore && topAfter == "SubFormTalkSub";
      },
      true);
  ASSERT_TRUE(reached);
  ASSERT_TRUE(opened);
  EXPECT_EQ(runsBefore, 0);
  EXPECT_EQ(runsAfter, 1);
  EXPECT_EQ(topAfter, "SubFormTalkSub");
}

}  // namespace town_hud_capture_test
