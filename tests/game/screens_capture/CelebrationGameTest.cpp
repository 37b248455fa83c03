// A headless game from the program's real start on the bundled data: a new
// game is begun from the title, the first cafe is placed in the town and
// built; when it finishes, the celebration opens once above the town, every
// resident gains the cafe's bonus once, a tap closes it and the town is on
// top again. The celebration is kept as construction-celebration.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/screens/ScreenSetup.h"
#include "game/screens/construction/SubFormNewBuilding.h"
#include "game/screens/facilities/SubFormTouristInfo.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "tests/game/main/SeenNoticeStore.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace celebration_game_test {

using Form = std::shared_ptr<stage::form::FormBase>;
constexpr int32_t CAFE = 3000, HOUSE = 1001;

class CelebrationGameTest : public ::testing::Test {
 protected:
  fs::path folder_;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-celebration-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ardel::testing::WriteSeenNoticeStore(folder_);
  }
  void TearDown() override {
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }
  template <class T>
  static std::shared_ptr<T> As(const Form& f) {
    return std::dynamic_pointer_cast<T>(f);
  }
  // Places `model` on the first cell of the town that takes it; answers
  // whether one did, and the cell.
  static bool Place(GameForm& town, const std::shared_ptr<ChipModel>& model, POS& site) {
    town.ChangeState(GameForm::STATE_BUILD);
    town.StartBuild(model);
    Map& map = *town.map_;
    bool placed = false;
    for (int32_t y = 2; y < map.GetHeightNum() - 5 && !placed; ++y)
      for (int32_t x = 2; x < map.GetWidthNum() - 5 && !placed; ++x) {
        const POS p(x, y);
        if (map.FindBuilding(x, y)) continue;
        town.TouchEvent_Build(&p);
        auto b = map.FindBuilding(x, y);
        if (b && b->modelData_ && b->modelData_->id_ == model->data_->id_) placed = true, site = p;
      }
    town.ChangeState(GameForm::STATE_MAIN);
    return placed;
  }
  static bool Ready(const Form& f) {
    auto s = std::dynamic_pointer_cast<SubFormEx>(f);
    return s && s->LoopCounterEx() > 12;
  }
  // Runs the game from the title: a new game, a house with three residents,
  // the cafe placed and built; with `quitOnCelebration` the run ends while
  // the celebration shows, on its `shownFrames`-th frame (its capture is
  // kept as `keep`), else the celebration is tapped until it closes and the
  // run ends in the town.
  void RunGame(bool quitOnCelebration, const char* keep, int32_t shownFrames = 45) {
    const std::string capture = (folder_ / "frame.png").string();
    stage::io::DataFolder::Set(folder_);
    stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    // As the program starts.
    RegisterCommonScreens();
    SetUpGameScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.frames = 4000;
    o.capture = capture;
    std::shared_ptr<platform::SdlHost> host;

    int32_t waited = 0;
    bool titled = false;
    stage = 0;
    o.beforeFrame = [&](int32_t) {
      auto top = FormManager::GetInstance()->GetTopForm();
      if (top && top == AppSetup::frmTitle_) titled = true;
      if (!titled) return;
      if (auto c = As<SubFormNewBuildingSub>(top)) celebrations.insert(c.get());
      if (stage == 0 && top == AppSetup::frmTitle_ && AppSetup::frmTitle_->TitleSub()) {
        AppSetup::frmTitle_->TitleSub()->OnTouch(SubFormEx::KeyID::_0);
        stage = 1;
      } else if (stage == 1 && Ready(top) && As<SubFormSaveSlotSelectSub>(top)) {
        As<SubFormSaveSlotSelectSub>(top)->OnSelectedScrollList(0);
        stage = 2;
      } else if (stage == 2 && Ready(top) && As<SubFormGameStartSub>(top)) {
        As<SubFormGameStartSub>(top)->OnSelectedScrollList(0);
        As<SubFormGameStartSub>(top)->mapName_ = u"いわし島";
        stage = 3;
      } else if (stage == 3 && Ready(top) && As<SubFormGameStartSub>(top)) {
        As<SubFormGameStartSub>(top)->OnClick(SubFormEx::KeyID::_6);
        stage = 4;
      } else if (stage == 4 && townHook) {
        // The run is another test's: the town is its own from here.
        if (top == AppSetup::frmGame_ && ++waited > 5 && townHook(*AppSetup::frmGame_, waited - 6)) host->Quit();
      } else if (stage == 4 && top == AppSetup::frmGame_ && ++waited > 5) {
        // The town: the cafe is found and paid for, and placed on the first
        // cell that takes it.
        GameForm& town = *AppSetup::frmGame_;
        auto cafe = ChipModel::GetInstance(CAFE);
        ASSERT_NE(cafe, nullptr);
        ASSERT_TRUE(cafe->isNewBuilding_);
        paramId = cafe->data_->newBuildingParamId_;
        bonus = cafe->data_->newBuildingParamValue_;
        cafe->isFind_ = true;
        AppData::GetInstance().AddMoney(1000000, false);
        // Three residents (two adults and a baby) move into a new house.
        auto houseType = ChipModel::GetInstance(HOUSE);
        ASSERT_NE(houseType, nullptr);
        houseType->isFind_ = true;
        POS home;
        ASSERT_TRUE(Place(town, houseType, home)) << "no cell took the house";
        auto house = town.map_->FindBuilding(home.X, home.Y);
        int32_t n = 0;
        for (int32_t age : {CitizenData::AGE::ADULT, CitizenData::AGE::ADULT, CitizenData::AGE::BABY}) {
          std::shared_ptr<CitizenData> type;
          for (const auto& d : Data::GetInstance().citizenData().Slots())
            if (d && !type && d->type_ == CitizenData::TYPE::CITIZEN) type = d;
          ASSERT_NE(type, nullptr);
          auto c = Service<MapServices>::Get()->NewCitizen(type->id_, age, Map::GetNewCitizenId(), u"");
          ASSERT_NE(c->GetParam(paramId), nullptr);
          c->GetParam(paramId)->value_ = n++;
          town.map_->AddNewCitizen(*house, c);
        }
        for (const auto& c : Map::GetAllCitizenList()) before[c->id_.OrEmpty()] = {c->GetParam(paramId)->value_, 0};
        ASSERT_TRUE(Place(town, cafe, site)) << "no cell took the cafe";
        stage = 5;
      } else if (stage == 5) {
        // The builders work through the town's own updates; a few ticks more
        // per frame keep the test short.
        Map& map = *AppSetup::frmGame_->map_;
        if (!shown && map.GetChip(site).isConstructing()) {
          for (int32_t i = 0; i < 50 && map.GetChip(site).isConstructing(); ++i) map.UpdateChips();
        }
        // Those ticks run outside the town's own update, so the first cafe's
        // reward notices (its completion script's and its matching's) stand
        // over the celebration: each is taken as the player takes it.
        if (auto reward = As<SubFormGetSub>(top)) {
          reward->ClickEvent();
          ++rewardFrames;
          return;
        }
        // So do the tourist guides the first cafe opens by itself (one for
        // each tourist kind that lists it): each is closed by its back key.
        if (auto guide = As<SubFormTouristInfoSub>(top)) {
          if (Ready(top) && guide->CheckUsable()) guide->SelectBack();
          guides.insert(guide.get());
          return;
        }
        if (auto c = As<SubFormNewBuildingSub>(top)) {
          shown = c;
          ++celebrationFrames;
          if (onCelebration) onCelebration(host->Device()->ReadScreen(), *c);
          // Kept to look at: the run ends here.
          if (quitOnCelebration && celebrationFrames >= shownFrames) host->Quit();
          // A tap now and then, as a player taps, until it closes.
          if (!quitOnCelebration && celebrationFrames >= 45 && celebrationFrames % 5 == 0)
            c->OnClick(SubFormEx::KeyID::_0);
        } else if (shown && ++townFramesAfter > 10) {
          host->Quit();
        }
      }
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
    }
    if (fs::exists(capture)) {
      kept = fs::path(ARDEL_BUILD_ASSET_DIR).parent_path() / keep;
      fs::copy_file(capture, kept, fs::copy_options::overwrite_existing);
    }
  }
  fs::path kept;
  // Set, it looks at each frame of the celebration as drawn (the picture and
  // the celebration of the frame before the one about to run).
  std::function<void(const stage::ui::RgbaPixels&, SubFormNewBuildingSub&)> onCelebration;
  // The balloon's box in picture pixels, found by its top and bottom edges
  // (long runs of its edge colour, (96, 104, 120), above its point; the tail
  // below is short); x1 < 0 when there is none.
  struct Box {
    int32_t x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  };
  static Box BalloonBox(const stage::ui::RgbaPixels& p, int32_t k, const SubFormNewBuildingSub& c) {
    const auto& balloon = c.Elem(53);
    Box box;
    for (int32_t y = (balloon.y - 30) * k; y < balloon.y * k; ++y) {
      int32_t run = 0, left = 1 << 20, right = -1;
      for (int32_t x = (balloon.x - 60) * k; x < (balloon.x + 40) * k; ++x) {
        const auto i = static_cast<int32_t>(p.Offset(x, y));
        if (static_cast<uint8_t>(p.data[i]) != 96 || static_cast<uint8_t>(p.data[i + 1]) != 104 ||
            static_cast<uint8_t>(p.data[i + 2]) != 120)
          continue;
        ++run, left = std::min(left, x), right = std::max(right, x);
      }
      if (run < 20 * k) continue;
      box.x0 = std::min(box.x0, left), box.x1 = std::max(box.x1, right);
      box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
    }
    return box;
  }
  // Set, it runs the town instead of the cafe's construction, once a frame
  // (with the frames since it began), until it answers true.
  std::function<bool(GameForm&, int32_t)> townHook;
  int32_t stage = 0, paramId = -1, bonus = 0;
  POS site;
  std::map<std::u16string, std::pair<int32_t, int32_t>> before;  // value, its maximum
  std::set<stage::form::FormBase*> celebrations;
  std::shared_ptr<SubFormNewBuildingSub> shown;
  int32_t celebrationFrames = 0, townFramesAfter = 0;
  // Frames a reward notice stood over the celebration.
  int32_t rewardFrames = 0;
  // The tourist guides that stood over it.
  std::set<stage::form::FormBase*> guides;
};

TEST_F(CelebrationGameTest, TheFirstCafeIsCelebratedOnceAndEveryResidentGainsItsBonusOnce) {
  RunGame(false, "construction-celebration-closed.png");
  ASSERT_EQ(stage, 5) << "the town was never reached";

  EXPECT_FALSE(AppSetup::frmGame_->map_->GetChip(site).isConstructing());
  EXPECT_EQ(celebrations.size(), 1u);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->IsFinished());
  // Back in the town: on top is the town itself or the talk that the cafe's
  // opening script pushed beneath the celebration.
  auto top = FormManager::GetInstance()->GetTopForm();
  auto talk = std::dynamic_pointer_cast<SubFormEx>(top);
  EXPECT_TRUE(top == AppSetup::frmGame_ || (talk && talk->subFormName_ == String(u"SubFormTalk")));
  EXPECT_FALSE(ChipModel::GetInstance(CAFE)->isNewBuilding_);
  // Every resident gained the bonus once.
  ASSERT_FALSE(before.empty()) << "the new town has no residents";
  for (const auto& c : Map::GetAllCitizenList()) {
    const auto it = before.find(c->id_.OrEmpty());
    if (it == before.end()) continue;
    EXPECT_EQ(c->GetParam(paramId)->value_, it->second.first + bonus) << c->id_.ToUtf8();
  }
  EXPECT_EQ(shown->paramValue_, bonus);
}

TEST_F(CelebrationGameTest, TheCelebrationAsItShows) {
  RunGame(true, "construction-celebration.png");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(FormManager::GetInstance()->GetTopForm(), shown);
  EXPECT_EQ(celebrations.size(), 1u);
  EXPECT_GT(rewardFrames, 0) << "the first cafe's reward notice showed";
  EXPECT_EQ(guides.size(), 2u) << "a tourist guide for each of the two kinds that list the cafe";
}

// On the celebration's 28th frame (the balloon shows from timeline frame 19
// to 32): the "能力アップ!" balloon over the first resident, whole, with no
// resident drawn over it; the cafe in its frame, on one flat soil tile.
TEST_F(CelebrationGameTest, TheBalloonTheFrameAndTheGroundAsTheyShow) {
  RunGame(true, "construction-celebration-balloon.png", 28);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(fs::exists(kept));
  const auto p = ardel::testing::CapturePixels(kept.string());
  ASSERT_GT(p.width, 0);
  const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
  ASSERT_GE(k, 1);
  // Inside the balloon's box only the balloon's white, its blue text and
  // its grey shadow, never a resident's warm skin or hair.
  const auto [x0, y0, x1, y1] = BalloonBox(p, k, *shown);
  ASSERT_GT(x1 - x0, 30 * k) << "no balloon over the first resident";
  ASSERT_GT(y1 - y0, 8 * k);
  const int32_t warm = ardel::testing::PixelsWhere(p, x0 + k, y0 + k, x1 - k, y1 - k,
                                                   [](int32_t r, int32_t, int32_t b) { return r > b + 30; });
  EXPECT_EQ(warm, 0) << "a resident is drawn over the balloon";
  // The building's frame: its border runs down its left edge.
  const auto& frame = shown->Elem(10);
  const int32_t border = ardel::testing::PixelsWhere(
      p, (frame.x + 1) * k, (frame.y + 10) * k, (frame.x + 1) * k + 1, (frame.y + frame.drawn.height - 10) * k,
      [](int32_t r, int32_t g, int32_t b) { return r > 150 && g > 90 && g < 150 && b < 90; });
  EXPECT_GT(border, (frame.drawn.height - 20) * k / 2) << "no frame round the building";
  // The ground: soil only in the flat tile under the building's point (15
  // high at the building's 60 %), beside the building's walls; none above
  // it, where all the ground sprite's land layers drew a soil column.
  const auto& building = shown->Elem(5);
  const auto Soil = [&](int32_t gx0, int32_t gy0, int32_t gx1, int32_t gy1) {
    return ardel::testing::PixelsIn(p, k, gx0, gy0, gx1, gy1, [](int32_t r, int32_t g, int32_t b) {
      return r > 90 && r < 200 && g < 130 && b < 90 && r - g > 25;
    });
  };
  const int32_t bx = building.x, by = building.y;
  EXPECT_GT(Soil(bx - 15, by - 12, bx - 8, by - 3) + Soil(bx + 8, by - 12, bx + 15, by - 3), 0) << "no ground tile";
  EXPECT_EQ(Soil(bx - 15, by - 40, bx - 12, by - 16) + Soil(bx + 12, by - 40, bx + 15, by - 16), 0)
      << "soil above the ground tile";
}

// Nothing over a resident's face: inside the head box of every resident
// shown (16 across, from the top of the hair 41 above its feet down to the
// chin 25 above them) no pixel of the balloon's edge or its blue text, and
// none of the bonus number's grey glyphs, neither on the 21st frame (the
// marks still rising, the balloon just shown) nor at rest.
class CelebrationHeadsTest : public CelebrationGameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(CelebrationHeadsTest, TheBalloonAndTheBonusStandAboveTheResidentsHeads) {
  // One kept picture a case: the two cases may run at once.
  const std::string keep = "construction-celebration-heads-" + std::to_string(GetParam()) + ".png";
  RunGame(true, keep.c_str(), GetParam());
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(fs::exists(kept));
  const auto p = ardel::testing::CapturePixels(kept.string());
  ASSERT_GT(p.width, 0);
  const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
  int32_t heads = 0;
  for (int32_t i = 0; i < SubFormNewBuildingSub::SLOTS; ++i) {
    const auto& slot = shown->Elem(11 + 2 * i);
    if (!slot.shownThisFrame) continue;
    ++heads;
    const int32_t x0 = slot.x - 8, x1 = slot.x + 8, y0 = slot.y - 41, y1 = slot.y - 25;
    const int32_t balloon = ardel::testing::PixelsIn(p, k, x0, y0, x1, y1, [](int32_t r, int32_t g, int32_t b) {
      return (r == 96 && g == 104 && b == 120) || (r < 60 && g < 110 && b > 200);
    });
    EXPECT_EQ(balloon, 0) << "the balloon over resident " << i << "'s head";
    const int32_t digits = ardel::testing::PixelsIn(p, k, x0, y0, x1, y1, [](int32_t r, int32_t g, int32_t b) {
      return std::max({r, g, b}) - std::min({r, g, b}) <= 1 && r >= 60 && r <= 190;
    });
    EXPECT_EQ(digits, 0) << "the bonus over resident " << i << "'s head";
  }
  EXPECT_GE(heads, 2) << "too few residents shown";
  // The balloon over slot 0 still shows.
  EXPECT_TRUE(shown->Elem(53).shownThisFrame);
}
INSTANTIATE_TEST_SUITE_P(RisingAndAtRest, CelebrationHeadsTest, ::testing::Values(21, 28));

// While the balloon shows (timeline frames 19 to 32) every resident's "+5",
// risen or still rising, shows all its grey glyphs, as many as once all have
// settled and the balloon has gone; and no glyph lies in the balloon's text
// band (its box less the frame's top and bottom margins).
TEST_F(CelebrationGameTest, TheBonusDigitsAndTheBalloonsTextStayClearOfEachOther) {
  const auto Digit = [](int32_t r, int32_t g, int32_t b) {
    return std::max({r, g, b}) - std::min({r, g, b}) <= 1 && r >= 60 && r <= 150;
  };
  struct Look {
    int32_t frame;
    std::array<int32_t, SubFormNewBuildingSub::SLOTS> digits;  // -1: the slot is not shown
    int32_t inText;                                            // glyph pixels in the balloon's text band
    bool balloonFound;
  };
  std::vector<Look> balloonFrames;
  std::array<int32_t, SubFormNewBuildingSub::SLOTS> atRest{};
  onCelebration = [&](const stage::ui::RgbaPixels& p, SubFormNewBuildingSub& c) {
    const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
    Look look{celebrationFrames, {}, 0, false};
    for (int32_t i = 0; i < SubFormNewBuildingSub::SLOTS; ++i) {
      const auto& number = c.Elem(35 + 2 * i);
      // "+5" at 80 %: two glyphs of 6 x 8 left of and below its point.
      look.digits[static_cast<size_t>(i)] =
          c.Elem(11 + 2 * i).shownThisFrame
              ? ardel::testing::PixelsIn(p, k, number.x - 16, number.y - 1, number.x + 2, number.y + 10, Digit)
              : -1;
    }
    if (!c.Elem(53).shownThisFrame) {
      atRest = look.digits;
      return;
    }
    const Box box = BalloonBox(p, k, c);
    look.balloonFound = box.x1 - box.x0 > 30 * k && box.y1 - box.y0 > 8 * k;
    if (look.balloonFound)
      look.inText = ardel::testing::PixelsWhere(
          p, box.x0 + k, box.y0 + 4 * k, box.x1, box.y1 - 2 * k,
          [&](int32_t r, int32_t g, int32_t b) { return Digit(r, g, b) && !(r == 172 && g == 172); });
    balloonFrames.push_back(look);
  };
  RunGame(true, "construction-celebration-rest.png", 45);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(balloonFrames.size(), 14u) << "the balloon shows on timeline frames 19 to 32";
  int32_t slots = 0;
  for (int32_t n : atRest) slots += n >= 0;
  ASSERT_GE(slots, 2) << "too few residents shown";
  for (int32_t n : atRest)
    if (n >= 0) {
      EXPECT_GT(n, 12) << "a bonus at rest draws few glyph pixels";
    }
  for (const Look& look : balloonFrames) {
    EXPECT_TRUE(look.balloonFound) << "no balloon on celebration frame " << look.frame;
    EXPECT_EQ(look.inText, 0) << "a bonus over the balloon's text on celebration frame " << look.frame;
    for (size_t i = 0; i < atRest.size(); ++i) {
      if (look.digits[i] < 0) continue;
      EXPECT_GE(look.digits[i] * 10, atRest[i] * 9)
          << "resident " << i << "'s bonus covered on celebration frame " << look.frame;
    }
  }
}

// Placing the cafe: the price at the cursor is drawn whole, clear of the
// cursor (shown, with its red cross, where the cell refuses the cafe) and
// of the entrance arrows.
TEST_F(CelebrationGameTest, ThePriceWhilePlacingStandsClearOfTheCursorAndTheArrows) {
  townHook = [](GameForm& town, int32_t frame) {
    if (frame == 0) {
      auto cafe = ChipModel::GetInstance(CAFE);
      cafe->isFind_ = true;
      AppData::GetInstance().AddMoney(1000000, false);
      town.ChangeState(GameForm::STATE_BUILD);
      town.StartBuild(cafe);
    }
    return frame >= 20;
  };
  RunGame(true, "construction-placing-price.png");
  ASSERT_TRUE(fs::exists(kept));
  GameForm& town = *AppSetup::frmGame_;
  ASSERT_TRUE(town.placingLabel_.has_value()) << "no price at the cursor";
  const auto p = ardel::testing::CapturePixels(kept.string());
  ASSERT_GT(p.width, 0);
  const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
  const auto& label = *town.placingLabel_;
  const int32_t x0 = static_cast<int32_t>(label.drawnX), y0 = static_cast<int32_t>(label.drawnY);
  const int32_t x1 = x0 + 8 * 4, y1 = y0 + 10;  // "NNN万": four glyphs of 8 x 10
  // The label's own gold digits show there.
  EXPECT_GT(ardel::testing::PixelsIn(
                p, k, x0, y0, x1, y1,
                [](int32_t r, int32_t g, int32_t b) { return r > 120 && r - b > 80 && g > 100 && g < 175; }),
            20)
      << "no price drawn";
  // No pixel of the cursor (its greys and its red cross) or of an arrow
  // (its orange and its brown edge) among them.
  const auto Cursor = [](int32_t r, int32_t g, int32_t b) {
    return (r == 168 && g == 172 && b == 178) || (r == 92 && g == 94 && b == 97) || (r == 224 && g == 72 && b == 72);
  };
  const auto Arrow = [](int32_t r, int32_t g, int32_t b) {
    return (r >= 246 && r <= 248 && g >= 181 && g <= 182 && b == 50) ||
           (r >= 138 && r <= 140 && g >= 101 && g <= 102 && b == 28);
  };
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, x0, y0, x1, y1, Cursor), 0) << "the cursor over the price";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, x0, y0, x1, y1, Arrow), 0) << "an arrow over the price";
}

}  // namespace celebration_game_test
