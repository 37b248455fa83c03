// Captures of the construction screens in the running program (headless
// host, real packs and fonts): the build menu over the title, and the
// placement bar's road prompt. The pictures are written beside the build's
// data (construction-build-menu.png, construction-build-info.png) to be
// looked at; the tests check that something was drawn where they stand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/data/Data.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/construction/SubFormBuildingRankUpSub.h"
#include "game/screens/construction/SubFormBuildingTargetAllCompleteSub.h"
#include "game/screens/construction/SubFormBuildingTargetCompleteSub.h"
#include "game/screens/construction/SubFormChipModelListSub.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/construction/SubFormRebuildingList.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/data/BuildingData.h"
#include "game/state/AppData.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace construction_capture_test {

// A plain form that draws the placement bar over a white screen.
class BarHost : public MyFormBase {
 public:
  BarHost() : MyFormBase(90) {}
  std::shared_ptr<SubFormUIBuildInfoSub> bar;
  bool Update() override {
    MyFormBase::Update();
    if (bar) bar->Update();
    return true;
  }
  void Draw(Graphics& g) override {
    MyFormBase::Draw(g);
    g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
    g.FillRect(0, 0, 2000, 2000);
    if (bar) bar->Draw(g);
  }
};

class ConstructionCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  ConstructionCaptureTest() : ProgramFolderTest("construction-capture") {}
  // The game's building-type records, once the boot has loaded the tables,
  // with the cafe, the bakery and the road found.
  static void FindSomeTypes() {
    AppData& app = AppData::GetInstance();
    if (app.chipModelList_.empty()) {
      for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
        if (!p) continue;
        auto m = std::make_shared<ChipModel>();
        m->Init(p);
        app.chipModelList_.push_back(m);
      }
    }
    for (const auto& m : app.chipModelList_) {
      if (m->data_->isOnLineup_ && m->data_->tab_ == 0) m->isFind_ = true;
    }
    if (auto road = ChipModel::GetInstance(1)) road->isFind_ = true;
  }
  // The screen made by `open` over the title, with the construction screens.
  std::string Capture(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name,
                      int32_t showFrames = 40) {
    return ardel::testing::CaptureOverTitle(folder_, open, name, showFrames, [] { RegisterConstructionScreens(); });
  }
  static stage::ui::RgbaPixels Pixels(const std::string& png) { return ardel::testing::CapturePixels(png); }
  static size_t ColoursIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::ColoursIn(p, x0, y0, x1, y1);
  }
};

TEST_F(ConstructionCaptureTest, TheBuildMenuOverTheTitle) {
  static std::shared_ptr<SubFormChipModelListSub> menu;
  const std::string png = Capture(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<SubFormChipModelListSub>();
        // The pad's finger beside the focused tab dips into the first row's
        // name strip; the cells' pictures are looked at without it.
        menu->KeyFocus_().isShowFinger_ = false;
        return menu;
      },
      "construction-build-menu.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  // The tabs' names stand along the window's top.
  EXPECT_GT(ColoursIn(p, p.width / 6, 0, p.width * 5 / 6, p.height / 8), 10u);
  // In the Japanese UI the cells name the road entry and the empty house in
  // Japanese, as the tabs above them.
  ASSERT_TRUE(menu);
  const auto& names = menu->Elem(18).rows;
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0].old.ToUtf8(), "道");
  EXPECT_EQ(names[1].old.ToUtf8(), "空き家");
  // The first row's cell (the road entry) and the second's (the empty
  // house), in the picture's pixels: each picture stands whole in the lower
  // part of its cell, below the name strip and down to the cell's bottom.
  const auto& list = menu->Elem(15);
  const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
  ASSERT_GE(k, 1);
  // Darker pixels (walls, door, asphalt) in a box of game pixels; the cells'
  // frames are near white inside.
  const auto Dark = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int32_t n = 0;
    for (int32_t y = y0 * k; y < y1 * k; ++y)
      for (int32_t x = x0 * k; x < x1 * k; ++x) {
        const int32_t i = static_cast<int32_t>(p.Offset(x, y));
        n += static_cast<uint8_t>(p.data[i]) + static_cast<uint8_t>(p.data[i + 1]) +
                 static_cast<uint8_t>(p.data[i + 2]) <
             3 * 170;
      }
    return n;
  };
  // The clip areas (108 x 44 at 1, 1 of the 111 x 47 cells), the name strip
  // their top 14 pixels.
  const int32_t roadX = list.x + 1, houseX = list.x + 112, top = list.y + 1, bottom = top + 44;
  // The road's icon: below the name strip, centred across its cell.
  EXPECT_GT(Dark(roadX + 36, top + 14, roadX + 72, bottom), 20);
  EXPECT_EQ(Dark(roadX + 1, top + 14, roadX + 30, bottom - 1), 0);
  EXPECT_EQ(Dark(roadX + 78, top + 14, roadX + 107, bottom - 1), 0);
  EXPECT_EQ(Dark(roadX + 36, top + 1, roadX + 72, top + 12), 0) << "the icon reaches into the name strip";
  // The house stands on the cell's bottom: its walls and door fill the
  // lowest pixels across the cell's middle.
  EXPECT_GT(Dark(houseX + 36, bottom - 6, houseX + 72, bottom - 1), 30);
  menu.reset();
}

TEST_F(ConstructionCaptureTest, ThePlacementBarsRoadPrompt) {
  static std::shared_ptr<SubFormUIBuildInfoSub> bar;
  const std::string png = Capture(
      [] {
        FindSomeTypes();
        auto form = std::make_shared<BarHost>();
        form->bar = SubForm::Create<SubFormUIBuildInfoSub>(SubFormUIBuildInfoSub::PAGE::ROAD, nullptr,
                                                           ChipModel::GetInstance(1), std::nullopt, std::nullopt, 0,
                                                           false, SubFormUIBuildInfoSub::OverrideIntro());
        form->bar->Init();
        bar = form->bar;
        return form;
      },
      "construction-build-info.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  // The bar along the bottom carries the prompt; the top of the screen is white.
  EXPECT_GT(ColoursIn(p, 0, p.height - p.height / 5, p.width, p.height), 10u);
  EXPECT_EQ(ColoursIn(p, 0, p.height / 4, p.width, p.height / 2), 1u);
  // The road's picture is its flat tile, whole above the picture's point:
  // grey asphalt there (all the ground's heights drawn together showed the
  // soil sides of the highest block).
  ASSERT_TRUE(bar);
  const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
  ASSERT_GE(k, 1);
  const auto& tile = bar->Elem(18);
  int32_t grey = 0;
  for (int32_t y = (tile.y - 10) * k; y < tile.y * k; ++y)
    for (int32_t x = (tile.x - 10) * k; x < (tile.x + 10) * k; ++x) {
      const int32_t i = static_cast<int32_t>(p.Offset(x, y));
      const int32_t r = static_cast<uint8_t>(p.data[i]), g = static_cast<uint8_t>(p.data[i + 1]),
                    b = static_cast<uint8_t>(p.data[i + 2]);
      grey += r < 200 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
    }
  EXPECT_GT(grey, 40 * k * k);
  bar.reset();
}

TEST_F(ConstructionCaptureTest, TheRebuildScreensRevealedConditions) {
  static std::shared_ptr<Map> map;
  const std::string png = Capture(
      [] {
        FindSomeTypes();
        map = std::make_shared<Map>();
        // The bundled sample recipe of the cafe, its conditions revealed.
        std::vector<std::shared_ptr<Rebuilding>> list;
        for (const auto& d : Data::GetInstance().rebuildingData().Slots()) {
          if (!d) continue;
          auto r = std::make_shared<Rebuilding>();
          r->data_ = d;
          r->isPossibleViewCond_ = true;
          list.push_back(r);
        }
        return SubForm::Create<SubFormRebuildingSub>(*map, ChipModel::GetInstance(3000), list, nullptr);
      },
      "construction-rebuilding.png");
  map.reset();
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  // The window with its preview and condition panel stands left of the centre.
  EXPECT_GT(ColoursIn(p, p.width / 8, p.height / 4, p.width / 2, p.height * 3 / 4), 10u);
}

TEST_F(ConstructionCaptureTest, TheRebuildCandidateList) {
  const std::string png = Capture(
      [] {
        FindSomeTypes();
        AppData& app = AppData::GetInstance();
        app.rebuildingList_.clear();
        for (const auto& d : Data::GetInstance().rebuildingData().Slots()) {
          if (!d) continue;
          auto r = std::make_shared<Rebuilding>();
          r->data_ = d;
          r->isPossibleViewCond_ = true;
          app.rebuildingList_.push_back(r);
        }
        if (auto cafe = ChipModel::GetInstance(3000)) cafe->isFind_ = true;
        return SubForm::Create<SubFormRebuildingListSub>();
      },
      "construction-rebuilding-list.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height / 2), 10u);
}

// A product target of the first type that has one, reached: the notice
// once its product has slid in.
TEST_F(ConstructionCaptureTest, ATargetsNoticeWithItsNewProduct) {
  const std::string png = Capture(
      []() -> std::shared_ptr<stage::form::FormBase> {
        FindSomeTypes();
        for (const auto& m : AppData::GetInstance().chipModelList_) {
          const auto& d = *m->data_;
          if (!d.HasBuildingTarget() || d.buildingTargetResultList_.IsNull() || d.GetProductIdList().Length() == 0)
            continue;
          for (int32_t i = 0; i < d.buildingTargetResultList_.Length(); ++i) {
            if (d.buildingTargetResultList_[i] != BuildingTargetResultData::ID::ADD_PRODUCT) continue;
            const auto* target = Data::GetInstance().buildingTargetData().TryAt(d.buildingTargetList_[i]);
            const auto* result = Data::GetInstance().buildingTargetResultData().TryAt(d.buildingTargetResultList_[i]);
            if (!target || !result) continue;
            m->targetIndex_ |= 1 << i;
            return SubForm::Create<SubFormBuildingTargetCompleteSub>(*m, *target, result);
          }
        }
        return nullptr;
      },
      "construction-target-complete.png", 240);
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

TEST_F(ConstructionCaptureTest, TheAllTargetsNotice) {
  const std::string png = Capture(
      [] {
        FindSomeTypes();
        return SubForm::Create<SubFormBuildingTargetAllCompleteSub>(*ChipModel::GetInstance(3000));
      },
      "construction-target-all-complete.png", 240);
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

// The cafe raised to its second rank, past the badge swap.
TEST_F(ConstructionCaptureTest, TheCafesRankUp) {
  const std::string png = Capture(
      []() -> std::shared_ptr<stage::form::FormBase> {
        FindSomeTypes();
        auto cafe = ChipModel::GetInstance(3000);
        if (!cafe->rankData_) {
          auto rank = std::make_shared<BuildingRankData>();
          rank->id_ = 1;
          cafe->rankData_ = rank;
        }
        return SubForm::Create<SubFormBuildingRankUpSub>(*cafe);
      },
      "construction-rank-up.png", 75);
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

}  // namespace construction_capture_test
