// A frame of the bundled island drawn by the town screen on llvmpipe: a new
// game's map on the real tables, the built packs' sprites and pictures, the
// static and dynamic layers of the off-screen picture sharing one depth
// buffer. The capture is written beside the build's data as town-screen.png;
// the test reads back the sea, a building of the map, and two cafes of which
// the front one must cover the one behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/RgbaPixels.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/rich/TextLayout.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/map/services/MapServices.h"
#include "game/people/BirdFlight.h"
#include "game/people/Friendship.h"
#include "game/people/HumanDraw.h"
#include "game/people/Mover.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/PeopleSetup.h"
#include "game/people/PetSteps.h"
#include "game/people/PreCitizenSteps.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/Item.h"
#include "game/state/PopUp.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"
#include "game/town/GameForm.h"
#include "game/town/TownWalkers.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/FreeGrass.h"
#include "tests/game/town_pixels/BuiltPacks.h"
#include "tests/platform/gl/GlBackendFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game {
namespace {

using stage::ui::Graphics;
using stage::ui::Offscreen;
using stage::ui::ResourcePack;
using stage::ui::backend::RenderBackend;
using PACK = LayoutResourceServices::PACK;

const std::filesystem::path kData = ARDEL_GAME_DATA_DIR;
constexpr int32_t kCafe = 3000;
constexpr int32_t kViewW = 480, kViewH = 320;

using ardel::testing::BuiltPacks;

std::string ReadText(const std::filesystem::path& path) { return ardel::testing::ReadFileText(path); }

std::shared_ptr<ResourcePack> LoadPack(const std::string& name) { return ardel::testing::LoadBuiltPack(kData, name); }

struct MarkSite;

class TownPixelTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    stage::Config::PRINT = false;
    // Texts are laid out with the program's font engine; layouts measured
    // without it are not kept.
    static const auto engine = std::make_shared<platform::fonts::FreeTypeFontEngine>();
    fonts_.emplace(engine);
    stage::ui::TextLayout::ClearCache();
    RenderBackend::Install(ardel::test::SharedGlBackend());
    stage::ui::MaterialManager::GetInstance().Clear();
    stage::ui::backend::ImmediateMode::Instance().Reset();
    stage::util::StageEngine::Install(
        std::make_shared<stage::util::StageEngine>(nullptr, std::make_shared<platform::StbImageCodec>()));
    packs_->chips = LoadPack("chips");
    packs_->game = LoadPack("game");
    packs_->num = LoadPack("num");
    packs_->human = LoadPack("human");
    packs_->effect = LoadPack("effect");
    packs_->gauge = LoadPack("gauge");
    ASSERT_TRUE(packs_->chips && packs_->game && packs_->num && packs_->human && packs_->effect && packs_->gauge)
        << "the built packs are missing under " << kData;

    // A new game on the bundled island.
    testing::LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    const std::shared_ptr<MapData> record = Data::GetInstance().mapData().Slots()[0];
    ASSERT_TRUE(record);
    map_ = std::make_shared<Map>();
    app.mapList_.push_back(map_);
    map_->Init(record, ReadText(std::filesystem::path(ARDEL_GAME_MAPS) / record->fileName_.ToUtf8()));
    app.SetSaveI(AppData::SAVEI_HOUR, 2);  // the morning: no tint
    app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 0);

    form_ = std::make_shared<GameForm>();
    form_->isTopForm_ = [] { return true; };
    form_->viewW_ = kViewW, form_->viewH_ = kViewH;
    form_->ChangeState(GameForm::STATE_MAIN);
    form_->map_ = map_;
    form_->scale_ = 100;
  }
  void TearDown() override {
    if (layer_) layer_->Dispose();
    layer_.reset();
    if (screen_) screen_->Dispose();
    screen_.reset();
    Offscreen::DisposeAll();
    form_.reset();
    packs_->chips = packs_->game = packs_->num = packs_->human = packs_->effect = packs_->gauge = nullptr;
    stage::util::StageEngine::Install(nullptr);
    stage::ui::MaterialManager::GetInstance().Clear();
    stage::ui::backend::ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
    stage::ui::TextLayout::ClearCache();
    fonts_.reset();
  }

  // Renders one frame of the town into the off-screen picture and reads the
  // visible part back (rows from the top).
  stage::ui::RgbaPixels Render() {
    if (!layer_) {
      GameForm* form = form_.get();
      layer_ = Offscreen::CreateOffscreen(
          [form](Graphics& g, Offscreen& o) { return form->RenderGameScreen(g, &o); },
          [form](Graphics& g, Offscreen&) { return form->StaticRender(g); },
          [form](int32_t& w, int32_t& h, stage::ui::Image::Format& f, stage::ui::Image::Filter& m) {
            form->GameScreenLayout(w, h);
            f = stage::ui::Image::Format::ARGB32;
            m = stage::ui::Image::Filter::Point;
          },
          0, 1);
    }
    form_->ResetOffscreen();
    const uint64_t before = ardel::testing::NewCount();
    layer_->Render();
    renderNews_ = ardel::testing::NewCount() - before;
    return ReadBack(*layer_);
  }
  // The screen as the town form composes it (the panels, the notices),
  // drawn into a view-sized layer. Texts drawn into a layer are queued for
  // the screen's own pass, so only the pictures land in it.
  stage::ui::RgbaPixels RenderScreen() {
    if (!screen_) {
      GameForm* form = form_.get();
      screen_ = Offscreen::CreateOffscreen(
          [this, form](Graphics& g, Offscreen& o) {
            o.Clear(0, 0, 0, 0);  // a layer keeps what it held, as a screen would not
            const uint64_t before = ardel::testing::NewCount();
            form->Draw(g);
            screenDrawNews_ = ardel::testing::NewCount() - before;
            return true;
          },
          [](Graphics&, Offscreen&) { return true; },
          [](int32_t& w, int32_t& h, stage::ui::Image::Format& f, stage::ui::Image::Filter& m) {
            w = kViewW, h = kViewH;
            f = stage::ui::Image::Format::ARGB32;
            m = stage::ui::Image::Filter::Point;
          },
          0, 1);
    }
    screen_->Render();
    return ReadBack(*screen_);
  }
  // The allocations of the town form's last draw into the screen, and of
  // the last frame of the town.
  uint64_t screenDrawNews_ = 0, renderNews_ = 0;
  // The visible part of a layer (rows from the top).
  static stage::ui::RgbaPixels ReadBack(Offscreen& layer) {
    auto& be = *RenderBackend::Current();
    be.SetRenderTarget(layer.Camera().Target()->Target());
    const int32_t h = layer.Height();
    const std::vector<uint8_t> px = be.ReadPixels(0, h - kViewH, kViewW, kViewH);
    stage::ui::RgbaPixels out;
    out.width = kViewW, out.height = kViewH;
    out.data = ByteArray(kViewW * kViewH * 4);
    // The back end's rows run from the bottom.
    for (int32_t y = 0; y < kViewH; ++y) {
      for (int32_t x = 0; x < kViewW * 4; ++x) {
        out.data[(y * kViewW) * 4 + x] =
            static_cast<int8_t>(px[static_cast<size_t>((kViewH - 1 - y) * kViewW * 4 + x)]);
      }
    }
    be.SetRenderTarget(nullptr);
    return out;
  }
  static std::array<int32_t, 4> At(const stage::ui::RgbaPixels& p, int32_t x, int32_t y) {
    const int64_t o = p.Offset(x, y);
    return {static_cast<uint8_t>(p.data[static_cast<int32_t>(o)]),
            static_cast<uint8_t>(p.data[static_cast<int32_t>(o + 1)]),
            static_cast<uint8_t>(p.data[static_cast<int32_t>(o + 2)]),
            static_cast<uint8_t>(p.data[static_cast<int32_t>(o + 3)])};
  }
  // Screen point of a cell's foot (the bottom corner of its top face) at
  // the current camera.
  std::array<int32_t, 2> Foot(int32_t xi, int32_t yi) const {
    const MapChip& c = map_->GetChip(xi, yi);
    return {c.drawX_ + 24 - form_->camX_, c.GetDrawY() + 24 - form_->camY_};
  }
  void LookAt(int32_t xi, int32_t yi) {
    const MapChip& c = map_->GetChip(xi, yi);
    form_->camX_ = c.drawX_ + 24 - kViewW / 2;
    form_->camY_ = c.GetDrawY() + 12 - kViewH / 2;
  }

  // A walker of resident record `dataId` standing on the cell.
  std::shared_ptr<Psnger> AddWalker(int32_t dataId, int32_t age, int32_t xi, int32_t yi, int32_t dir) {
    auto p = std::make_shared<Psnger>();
    p->map_ = map_.get();
    Mover::Init(*p, dataId, CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, age);
    Mover::SetPos(*p, POS(xi, yi));
    p->dir_ = dir;
    map_->psnger_.push_back(p);
    return p;
  }
  // The bounding box of the pixels that differ between two frames.
  static std::array<int32_t, 4> DiffBox(const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b) {
    std::array<int32_t, 4> box{kViewW, kViewH, -1, -1};
    for (int32_t y = 0; y < kViewH; ++y) {
      for (int32_t x = 0; x < kViewW; ++x) {
        if (At(a, x, y) == At(b, x, y)) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
    }
    return box;
  }

  // The same for the pixels that changed plainly (by 48 or more in some
  // channel): a mark drawn, not the slight shift of a building's edge when
  // the batches of a frame are drawn in another order.
  static std::array<int32_t, 4> StrongDiffBox(const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b) {
    std::array<int32_t, 4> box{kViewW, kViewH, -1, -1};
    for (int32_t y = 0; y < kViewH; ++y) {
      for (int32_t x = 0; x < kViewW; ++x) {
        const auto p = At(a, x, y), q = At(b, x, y);
        int32_t most = 0;
        for (size_t i = 0; i < 4; ++i) most = std::max(most, std::abs(p[i] - q[i]));
        if (most < 48) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
    }
    return box;
  }

  // A text the last frame drew: queued on the layer's picture for the
  // screen's text renderer (at the centre of its line), or the line of a
  // speech balloon queued likewise (at the balloon's tail); in the frame's
  // pixels.
  struct DrawnText {
    std::string text;
    float x = 0, y = 0;
    int32_t color = 0;
  };
  std::vector<DrawnText> Texts() const {
    std::vector<DrawnText> out;
    if (!layer_ || !layer_->GetImage()) return out;
    const stage::ui::Image& image = *layer_->GetImage();
    const float d = static_cast<float>(std::max(1, layer_->UseDensity()));
    for (int32_t i = 0; i < image.TextRenderTasksNum(); ++i) {
      const auto& t = image.TextRenderTasks()[static_cast<size_t>(i)];
      stage::ui::Font font(t.Font);
      const float w = font.StringWidthF(t.Text), h = static_cast<float>(font.GetHeight());
      const float left = t.X - ((t.Anchor & 2) != 0 ? w / 2 : (t.Anchor & 4) != 0 ? w : 0);
      const float top = t.Y - ((t.Anchor & 32) != 0 ? h / 2 : (t.Anchor & 64) != 0 ? h : 0);
      out.push_back({t.Text.ToUtf8(), (left + w / 2) / d, (top + h / 2) / d, t.Color});
    }
    for (int32_t i = 0; i < image.BalloonRenderTasksNum(); ++i) {
      const auto& t = image.BalloonRenderTasks()[static_cast<size_t>(i)];
      if (const auto b = std::dynamic_pointer_cast<stage::ui::Balloon>(t.Balloon)) {
        out.push_back({b->Text().ToUtf8(), t.X / d, t.Y / d, b->TextColor()});
      }
    }
    return out;
  }
  // The texts as lines "text @ x,y" relative to a point, for messages.
  static std::string Listed(const std::vector<DrawnText>& texts, int32_t v, int32_t w) {
    std::ostringstream os;
    for (const auto& t : texts) os << "\n  \"" << t.text << "\" @ " << t.x - v << "," << t.y - w;
    return os.str();
  }

  // A cafe being built on free grass, looked at: its base cell and the
  // screen point of its foot.
  struct BuildSite {
    MapChip* chip = nullptr;
    std::array<int32_t, 2> foot{};
  };
  BuildSite CafeSite();
  // Whether the cell is free grass of the open area that a building may
  // replace.
  bool IsFreeGrass(int32_t x, int32_t y) const { return testing::IsFreeGrass(*map_, x, y); }
  // The pixels that changed (`box`) lie at the builders' place over a
  // site's foot: within 12 pixels either side of it, from 5 above it up to
  // the builder's height of 26 above that.
  static void ExpectAtTheBuildersPlace(const std::array<int32_t, 4>& box, const std::array<int32_t, 2>& foot) {
    EXPECT_GE(box[0], foot[0] - 12);
    EXPECT_LE(box[2], foot[0] + 12);
    EXPECT_GE(box[1], foot[1] - 5 - 26);
    EXPECT_LE(box[3], foot[1] - 5);
  }

  // A building placed for a mark and looked at (MarkSite, below).
  std::optional<MarkSite> PlaceMarkSite(int32_t modelId, int32_t state, bool withWalker);

  std::optional<ScopedService<stage::ui::FontEngineServices>> fonts_;
  std::shared_ptr<BuiltPacks> packs_ = std::make_shared<BuiltPacks>();
  ScopedService<TownPeopleServices> walkersScope_{std::make_shared<TownWalkers>()};
  ScopedService<LayoutResourceServices> packScope_{packs_};
  std::shared_ptr<Map> map_;
  std::shared_ptr<GameForm> form_;
  std::shared_ptr<Offscreen> layer_;
  std::shared_ptr<Offscreen> screen_;
};

TEST_F(TownPixelTest, TheIslandShowsItsSeaGroundAndBuildingsWhereTheMapPutsThem) {
  // A building of the new game's map in the open area, and the sea of the corner.
  std::shared_ptr<Map::Building> shown;
  for (const auto& b : map_->buildingList_) {
    if (map_->IsInOpenArea(*b) && b->modelData_->shape_ == ChipModelData::SHAPE::SOLID) {
      shown = b;
      break;
    }
  }
  ASSERT_TRUE(shown);
  LookAt(shown->pos_->X, shown->pos_->Y);
  const stage::ui::RgbaPixels frame = Render();
  platform::StbImageCodec().WritePng(frame, String::FromUtf8((kData / "town-screen.png").string()));

  // The sea cell (0, 0) lies off the view here; the view's corners show sea
  // or the sea background, both blue.
  const auto corner = At(frame, 2, 2);
  EXPECT_GT(corner[2], corner[0]) << corner[0] << "," << corner[1] << "," << corner[2];
  EXPECT_EQ(corner[3], 255);

  // The building stands where the map puts it: over its base cell the
  // picture differs from the same frame with the building taken away.
  const auto foot = Foot(shown->pos_->X, shown->pos_->Y);
  const auto withBuilding = At(frame, foot[0], foot[1] - 20);
  MapChip& base = map_->GetChip(*shown->pos_);
  const int32_t top = base.topModelID_;
  base.topModelID_ = -1;
  const stage::ui::RgbaPixels empty = Render();
  base.topModelID_ = top;
  EXPECT_NE(withBuilding, At(empty, foot[0], foot[1] - 20));
  // And ground, not the sea, lies under it.
  const auto ground = At(empty, foot[0], foot[1] - 4);
  EXPECT_EQ(ground[3], 255);
  EXPECT_FALSE(ground[2] > ground[0] + 40 && ground[2] > ground[1])
      << ground[0] << "," << ground[1] << "," << ground[2];
}

TEST_F(TownPixelTest, ABuildingInFrontCoversTheOneBehindIt) {
  // Two free grass cells one behind the other in the open area.
  int32_t fx = -1, fy = -1;
  for (int32_t y = 2; y < map_->GetHeightNum() && fx < 0; ++y) {
    for (int32_t x = 2; x < map_->GetWidthNum(); ++x) {
      if (IsFreeGrass(x, y) && IsFreeGrass(x - 1, y - 1) && IsFreeGrass(x - 1, y) && IsFreeGrass(x, y - 1)) {
        fx = x, fy = y;
        break;
      }
    }
  }
  ASSERT_GE(fx, 0);
  LookAt(fx, fy);
  const auto Build = [&](int32_t x, int32_t y) {
    map_->Build(POS(x, y), 0, kCafe, false, 0, 0, false, true);
    map_->GetChip(x, y).StopConstruct();
  };
  const auto Clear = [&](int32_t x, int32_t y) { map_->Destroy(POS(x, y), 0, true); };
  // The front cafe's upper half overlaps the lower half of the one behind.
  const auto foot = Foot(fx, fy);
  const int32_t px = foot[0], py = foot[1] - 40;

  Build(fx - 1, fy - 1);
  const auto backOnly = At(Render(), px, py);
  Clear(fx - 1, fy - 1);
  Build(fx, fy);
  const auto frontOnly = At(Render(), px, py);
  Build(fx - 1, fy - 1);
  const stage::ui::RgbaPixels both = Render();
  platform::StbImageCodec().WritePng(both, String::FromUtf8((kData / "town-two-cafes.png").string()));
  ASSERT_NE(backOnly, frontOnly);
  EXPECT_EQ(At(both, px, py), frontOnly);
}

// A cafe being built on free grass in the open area (its 2x2 cells free),
// looked at; no cell when the island has no such place.
TownPixelTest::BuildSite TownPixelTest::CafeSite() {
  int32_t fx = -1, fy = -1;
  for (int32_t y = 2; y < map_->GetHeightNum() && fx < 0; ++y) {
    for (int32_t x = 2; x < map_->GetWidthNum(); ++x) {
      if (IsFreeGrass(x, y) && IsFreeGrass(x - 1, y) && IsFreeGrass(x, y - 1) && IsFreeGrass(x - 1, y - 1)) {
        fx = x, fy = y;
        break;
      }
    }
  }
  if (fx < 0) return {};
  LookAt(fx, fy);
  map_->Build(POS(fx, fy), 0, kCafe, false, 0, 0, false, true);
  MapChip& site = map_->GetChip(fx, fy);
  if (!site.isConstructing()) site.StartConstruct(100);
  return {&site, Foot(fx, fy)};
}

TEST_F(TownPixelTest, ABuildingUnderConstructionShowsItsBuilderOfEitherKindInTheTown) {
  const BuildSite found = CafeSite();
  ASSERT_NE(found.chip, nullptr);
  MapChip& site = *found.chip;
  ASSERT_TRUE(site.isConstructing());
  site.construct_->constructLv_ = 0;
  site.construct_->frame_ = 0;
  // The two kinds of builder (parts 0 and 1 of the builder's sheet): with
  // either the whole town is drawn, and they differ only around the
  // builder's place above the site.
  std::array<stage::ui::RgbaPixels, 2> frames;
  for (int32_t kind = 0; kind < 2; ++kind) {
    site.construct_->layer_ = kind;
    frames[static_cast<size_t>(kind)] = Render();
    const auto corner = At(frames[static_cast<size_t>(kind)], 2, 2);
    EXPECT_EQ(corner[3], 255) << "the town is drawn with builder " << kind;
    EXPECT_EQ(At(frames[static_cast<size_t>(kind)], kViewW - 3, kViewH - 3)[3], 255) << "builder " << kind;
  }
  platform::StbImageCodec().WritePng(frames[1], String::FromUtf8((kData / "town-construction.png").string()));
  const auto box = DiffBox(frames[0], frames[1]);
  ASSERT_GE(box[2], 0) << "the two builders look alike";
  ExpectAtTheBuildersPlace(box, found.foot);
  // A builder part the sheet lacks draws nothing, and the town still draws.
  site.construct_->layer_ = 2;
  const stage::ui::RgbaPixels unknown = Render();
  EXPECT_EQ(At(unknown, 2, 2)[3], 255) << "the town is drawn without its builder";
  EXPECT_EQ(At(unknown, kViewW - 3, kViewH - 3), At(frames[0], kViewW - 3, kViewH - 3));
}

TEST_F(TownPixelTest, TheBuildersSwingTheirHammersAsTheTownTicks) {
  const BuildSite found = CafeSite();
  ASSERT_NE(found.chip, nullptr);
  MapChip& site = *found.chip;
  ASSERT_TRUE(site.isConstructing());
  site.construct_->constructLv_ = 0;
  site.construct_->constructTime_ = 0;
  site.construct_->constructTimeInterval_ = 1000;
  site.construct_->frame_ = 0;
  site.construct_->layer_ = 1;
  // The town's own tick moves the builders on by one frame of their sheet:
  // the next tick's picture differs, and only where the builder stands.
  const stage::ui::RgbaPixels before = Render();
  map_->UpdateChips();
  const stage::ui::RgbaPixels after = Render();
  ASSERT_EQ(site.construct_->constructLv_, 0) << "the scaffold stays at its stage";
  const auto box = DiffBox(before, after);
  ASSERT_GE(box[2], 0) << "the builder stands still as the town ticks";
  ExpectAtTheBuildersPlace(box, found.foot);
  // The swing repeats: within a few ticks the first picture comes back.
  bool again = false;
  for (int32_t tick = 0; tick < 8 && !again; ++tick) {
    map_->UpdateChips();
    again = DiffBox(before, Render())[2] < 0;
  }
  EXPECT_TRUE(again) << "the builder's frames run round";
}

TEST_F(TownPixelTest, WalkersStandOnTheirCellsAsPeopleOfTheirRecords) {
  // Two residents of different records on free ground in the open area.
  std::vector<int32_t> residents;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::CITIZEN) residents.push_back(c->id_);
  }
  ASSERT_GE(residents.size(), 2u);
  int32_t fx = -1, fy = -1;
  for (int32_t y = 3; y < map_->GetHeightNum() && fx < 0; ++y) {
    for (int32_t x = 3; x + 1 < map_->GetWidthNum(); ++x) {
      const MapChip& c = map_->GetChip(x, y);
      if (map_->IsArea(x, y) && c.basePos_ == nullptr && c.GetModel() != nullptr &&
          !c.GetModel()->IsModelCategory(ChipModelData::CATEGORY::SEA) && map_->IsArea(x + 1, y) &&
          map_->GetChip(x + 1, y).basePos_ == nullptr) {
        fx = x, fy = y;
        break;
      }
    }
  }
  ASSERT_GE(fx, 0);
  LookAt(fx, fy);
  const stage::ui::RgbaPixels empty = Render();
  AddWalker(residents[0], CitizenData::AGE::ADULT, fx, fy, Creature::DIR_FRONT_RIGHT);
  AddWalker(residents[1], CitizenData::AGE::ADULT, fx + 1, fy, Creature::DIR_FRONT_LEFT);
  const stage::ui::RgbaPixels people = Render();
  platform::StbImageCodec().WritePng(people, String::FromUtf8((kData / "town-walkers.png").string()));

  // Each walker is a figure about a person's size standing on its cell's
  // centre: the changed pixels reach from well above the centre down to it.
  const auto box = DiffBox(empty, people);
  ASSERT_GE(box[2], 0) << "no walker was drawn";
  const MapChip& cell = map_->GetChip(fx, fy);
  const int32_t cx = cell.GetCenterX() - form_->camX_, cy = cell.GetCenterY() - form_->camY_;
  EXPECT_LE(box[0], cx);
  EXPECT_LE(box[1], cy - 30);
  // The second stands one cell to the front right, its centre 12 lower.
  const MapChip& second = map_->GetChip(fx + 1, fy);
  const int32_t cy2 = second.GetCenterY() - form_->camY_;
  EXPECT_GE(box[2], second.GetCenterX() - form_->camX_);
  EXPECT_GE(box[3], cy2 - 4);
  EXPECT_LE(box[3], cy2 + 6);
  // Some of the figure's pixels are skin or clothes, not the ground's green.
  int32_t coloured = 0;
  for (int32_t y = box[1]; y <= box[3]; ++y) {
    for (int32_t x = box[0]; x <= box[2]; ++x) {
      const auto c = At(people, x, y);
      if (c != At(empty, x, y) && c[0] > c[1]) ++coloured;
    }
  }
  EXPECT_GT(coloured, 20);
}

// ---- Editing the land and what the placement modes show ----

// The last free footprint of the map, scanning back from its far corner.
std::optional<POS> LastFreeFootprint(const Map& map, int32_t size) {
  for (int32_t y = map.GetHeightNum() - 2; y > size; --y) {
    for (int32_t x = map.GetWidthNum() - 2; x > size; --x) {
      if (testing::IsFreeFootprint(map, x, y, size)) return POS(x, y);
    }
  }
  return std::nullopt;
}

// The bundled data's first house type that is lived in and drawn (none
// without one).
const ChipModelData* LivedInHouseType() {
  for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
    if (d && d->isHouse() && !d->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE) && d->seb_ >= 0) return d.get();
  }
  return nullptr;
}

TEST_F(TownPixelTest, APetWalkingWithItsResidentIsDrawnBesideIt) {
  int32_t resident = -1;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::CITIZEN) resident = c->id_;
  }
  const auto& pets = ProductData::GetTypeDataList(ProductData::TYPE::PET);
  ASSERT_GE(resident, 0);
  ASSERT_FALSE(pets.empty());
  int32_t fx = -1, fy = -1;
  for (int32_t y = 3; y < map_->GetHeightNum() && fx < 0; ++y) {
    for (int32_t x = 3; x + 1 < map_->GetWidthNum(); ++x) {
      const MapChip& c = map_->GetChip(x, y);
      if (map_->IsArea(x, y) && c.basePos_ == nullptr && c.GetModel() != nullptr &&
          !c.GetModel()->IsModelCategory(ChipModelData::CATEGORY::SEA) && map_->IsArea(x + 1, y) &&
          map_->GetChip(x + 1, y).basePos_ == nullptr) {
        fx = x, fy = y;
        break;
      }
    }
  }
  ASSERT_GE(fx, 0);
  LookAt(fx, fy);
  auto walker = AddWalker(resident, CitizenData::AGE::ADULT, fx, fy, Creature::DIR_FRONT_RIGHT);
  const stage::ui::RgbaPixels alone = Render();
  // The pet stands on the next cell, shown, waiting.
  walker->pet_ = std::make_shared<Pet>();
  PetSteps::InitWalking(*walker->pet_, pets.front()->id_, *walker);
  Mover::SetPos(*walker->pet_, POS(fx + 1, fy));
  walker->pet_->View(true);
  PetSteps::StartMotion(*walker->pet_, Pet::MOTION::WAIT, 0);
  const stage::ui::RgbaPixels both = Render();
  platform::StbImageCodec().WritePng(both, String::FromUtf8((kData / "town-pet.png").string()));

  // Only the pet's cell changed: a small figure standing on its centre.
  const auto box = DiffBox(alone, both);
  ASSERT_GE(box[2], 0) << "no pet was drawn";
  const MapChip& cell = map_->GetChip(fx + 1, fy);
  const int32_t cx = cell.GetCenterX() - form_->camX_, cy = cell.GetCenterY() - form_->camY_;
  EXPECT_LE(box[0], cx);
  EXPECT_GE(box[2], cx);
  EXPECT_LE(box[1], cy);
  EXPECT_GE(box[3], cy - 12);
  EXPECT_LE(box[3], cy + 12);
  EXPECT_LE(box[2] - box[0], Pet::WIDTH + 12);
  EXPECT_LE(cy - box[1], Pet::HEIGHT + 12);
}

// A house's pet, while the insides of buildings are shown, stands at the
// pet point of the house's picture: on its front corner beside the door.
TEST_F(TownPixelTest, AHousesPetStandsAtThePetPointOfTheHouse) {
  const ChipModelData* houseType = LivedInHouseType();
  ASSERT_NE(houseType, nullptr);
  ASSERT_TRUE(houseType->IsPossiblePet());
  const auto& pets = ProductData::GetTypeDataList(ProductData::TYPE::PET);
  ASSERT_FALSE(pets.empty());
  const auto at = testing::FirstFreeFootprint(*map_, houseType->size_);
  ASSERT_TRUE(at.has_value());
  map_->Build(*at, houseType->size_, houseType->id_, false, 0, 0, false, true);
  map_->GetChip(*at).StopConstruct();
  auto house = map_->FindBuilding(at->X, at->Y);
  ASSERT_TRUE(house);
  const auto point = map_->GetPosition(at->X, at->Y, 0, houseType->petPosLayer_);
  ASSERT_TRUE(point.has_value()) << "the house's picture has no pet point";
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels insidesHidden = Render();
  AppData::GetInstance().SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 1);
  const stage::ui::RgbaPixels without = Render();
  house->pet_ = std::make_shared<Pet>();
  PetSteps::InitAtHome(*house->pet_, pets.front()->id_);
  house->pet_->View(true);
  Render();  // the pet's picture is uploaded once
  const stage::ui::RgbaPixels with = Render();
  platform::StbImageCodec().WritePng(with, String::FromUtf8((kData / "town-house-pet.png").string()));
  const auto box = StrongDiffBox(without, with);
  ASSERT_GE(box[2], 0) << "no pet was drawn at the house";
  // A small figure standing on the point, in front of the house's door.
  const int32_t px = point->X - form_->camX_, py = point->Y - form_->camY_;
  EXPECT_LE(box[0], px);
  EXPECT_GE(box[2], px);
  EXPECT_LE(box[1], py - 6);
  EXPECT_GE(box[3], py - 6);
  EXPECT_LE(box[3], py + 6);
  EXPECT_LE(box[2] - box[0], Pet::WIDTH + 12);
  EXPECT_LE(py - box[1], Pet::HEIGHT + 12);
  // The point lies on the house's own footprint, at its front.
  const MapChip& base = map_->GetChip(*at);
  EXPECT_LE(std::abs(point->X - base.GetCenterX()), 24);
  EXPECT_LE(std::abs(point->Y - base.GetCenterY()), 12);
  // With the insides hidden the pet stays indoors.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 0);
  EXPECT_LT(StrongDiffBox(insidesHidden, Render())[2], 0);
}

// A thrown ball is drawn where its arc is, on every frame of its flight
// (frame 0 when it carries points, frame 2 when not), and no more once it
// has landed.
TEST_F(TownPixelTest, AThrownBallIsDrawnOnItsArcUntilItLands) {
  const auto from = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(from.has_value());
  const std::optional<POS> to =
      map_->CheckLot(from->X + 3, from->Y) ? POS(from->X + 3, from->Y) : POS(from->X - 3, from->Y);
  ASSERT_TRUE(map_->CheckLot(to->X, to->Y));
  LookAt(from->X + 1, from->Y);
  auto walker = AddWalker(0, CitizenData::AGE::ADULT, to->X, to->Y, Creature::DIR_FRONT_RIGHT);
  walker->Hide(true);
  const stage::ui::RgbaPixels empty = Render();
  auto ball = std::make_shared<PsngerBall>();
  ball->parabola_ = std::make_shared<Parabola>();
  const MapChip& a = map_->GetChip(*from);
  ball->parabola_->Set(static_cast<float>(a.GetCenterX()), static_cast<float>(a.GetCenterY()),
                       static_cast<float>(walker->crntX_), static_cast<float>(walker->crntY_), 60, 6);
  walker->ballList_.push_back(ball);
  std::array<stage::ui::RgbaPixels, 2> shown;
  for (int32_t pts : {1, 0}) {
    SCOPED_TRACE(pts);
    ball->pts_ = pts;
    for (int32_t i = 0; i < 4; ++i) ball->parabola_->Step();
    ASSERT_FALSE(ball->isArrived());
    const stage::ui::RgbaPixels frame = Render();
    if (pts == 1) {
      platform::StbImageCodec().WritePng(frame, String::FromUtf8((kData / "town-ball.png").string()));
    }
    const auto box = DiffBox(empty, frame);
    ASSERT_GE(box[2], 0) << "no ball was drawn";
    const int32_t bx = static_cast<int32_t>(ball->parabola_->crntPos.x) - form_->camX_;
    const int32_t by = static_cast<int32_t>(ball->parabola_->crntPos.y) - form_->camY_;
    EXPECT_LE(box[0], bx + 2);
    EXPECT_GE(box[2], bx - 2);
    EXPECT_LE(box[1], by + 2);
    EXPECT_GE(box[3], by - 2);
    EXPECT_LE(box[2] - box[0], 40);
    EXPECT_LE(box[3] - box[1], 40);
    // The arc rises first: above the line from the start to the target.
    EXPECT_LT(ball->parabola_->crntPos.y, static_cast<float>(a.GetCenterY()));
    shown[static_cast<size_t>(1 - pts)] = frame;
  }
  EXPECT_GE(DiffBox(shown[0], shown[1])[2], 0) << "a ball with points looks like one without";
  for (int32_t i = 0; i < 200 && !ball->isArrived(); ++i) ball->parabola_->Step();
  ASSERT_TRUE(ball->isArrived());
  EXPECT_LT(DiffBox(empty, Render())[2], 0) << "a landed ball is still drawn";
}

// The coins of a payment: each is drawn where its arc is, the first and
// third to the left of the cell and the second to the right, rising first,
// and none once they have landed.
TEST_F(TownPixelTest, ThePaymentsCoinsFlyToTheirSidesAndAreGoneOnceLanded) {
  // A cafe's cell, where a visitor has just paid.
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  map_->Build(*at, 0, kCafe, false, 0, 0, false, true);
  map_->GetChip(*at).StopConstruct();
  LookAt(at->X, at->Y);
  MapChip& cell = map_->GetChip(*at);
  const int32_t sx = cell.GetCenterX() - form_->camX_, sy = cell.GetCenterY() - 20 - form_->camY_;
  // The coin's picture is uploaded once before the frames compared.
  cell.AddCoin(1, cell.GetCenterX(), cell.GetCenterY());
  Render();
  cell.coinList_.clear();
  const stage::ui::RgbaPixels empty = Render();

  // A draw of the shared sequence whose three coins all land 30 or more
  // pixels away, so that they are in the air for the frames looked at.
  for (int64_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 1000);
    LibRandom::SetRandSeed(seed);
    cell.coinList_.clear();
    cell.AddCoin(3, cell.GetCenterX(), cell.GetCenterY());
    if (std::all_of(cell.coinList_.begin(), cell.coinList_.end(),
                    [](const auto& c) { return std::abs(c->parabola_->target.x) >= 30; }))
      break;
  }
  const auto coins = cell.coinList_;
  ASSERT_EQ(coins.size(), 3u);
  const int32_t sides[] = {-1, 1, -1};
  // Where each is drawn at its start.
  std::array<int32_t, 3> lastMid{}, startTop{};
  for (size_t k = 0; k < coins.size(); ++k) {
    cell.coinList_ = {coins[k]};
    const auto box = StrongDiffBox(empty, Render());
    ASSERT_GE(box[2], 0) << "coin " << k << " was not drawn at its start";
    EXPECT_LE(std::abs((box[0] + box[2]) / 2 - sx), 6);
    EXPECT_LE(std::abs((box[1] + box[3]) / 2 - sy), 8);
    lastMid[k] = (box[0] + box[2]) / 2;
    startTop[k] = box[1];
  }
  cell.coinList_ = coins;
  for (int32_t frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    // Two visual ticks of the cell, then each coin drawn alone.
    cell.Update2();
    cell.Update2();
    ASSERT_EQ(cell.coinList_.size(), 3u);
    for (size_t k = 0; k < coins.size(); ++k) {
      SCOPED_TRACE(k);
      cell.coinList_ = {coins[k]};
      const stage::ui::RgbaPixels shown = Render();
      if (frame == 3 && k == 1) {
        platform::StbImageCodec().WritePng(shown, String::FromUtf8((kData / "town-coin.png").string()));
      }
      const auto box = StrongDiffBox(empty, shown);
      ASSERT_GE(box[2], 0) << "the coin was not drawn";
      EXPECT_LE(box[2] - box[0], 24);
      const int32_t mid = (box[0] + box[2]) / 2;
      // Further to its side on every frame, and above its start.
      EXPECT_GT((mid - lastMid[k]) * sides[k], 0) << mid << " after " << lastMid[k];
      EXPECT_LT(box[1], startTop[k]);
      lastMid[k] = mid;
      const int32_t ax = static_cast<int32_t>(coins[k]->parabola_->crntPos.x) - form_->camX_;
      EXPECT_LE(std::abs(mid - ax), 6);
    }
    cell.coinList_ = coins;
  }
  for (int32_t i = 0; i < 40 && !cell.coinList_.empty(); ++i) cell.Update2();
  EXPECT_TRUE(cell.coinList_.empty());
  EXPECT_LT(StrongDiffBox(empty, Render())[2], 0) << "a landed coin is still drawn";
}

// A visitor paying at a shop, by its own PAY step: a coin showing the price
// rises over its head, where before the payment nothing was.
TEST_F(TownPixelTest, AVisitorsPaymentShowsItsCoinRisingOverItsHead) {
  int32_t kind = -1;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::CITIZEN) kind = c->id_;
  }
  ASSERT_GE(kind, 0);
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  auto p = AddWalker(kind, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  p->type_ = CitizenData::TYPE::TOURIST;
  p->goal_ = std::make_shared<Psnger::Goal>();
  p->AddScript(Walker::ID::PAY, {1, 300});
  Walker::ExecuteScript(*p);
  ASSERT_EQ(p->popUpList_.size(), 1u);
  // The coin's way up: it shows from the pop-up's first frame.
  for (int32_t f = 0; f < 3; ++f) WalkerPopUp::UpdateList(*p);
  Psnger::PopUp& pop = *p->popUpList_[0];
  ASSERT_EQ(pop.optionList_.size(), 1u) << "the price paid once is one coin";
  // The same frame without the coin, then with it.
  const auto coins = pop.optionList_;
  pop.optionList_.clear();
  Render();
  const stage::ui::RgbaPixels bare = Render();
  pop.optionList_ = coins;
  const stage::ui::RgbaPixels shown = Render();
  platform::StbImageCodec().WritePng(shown, String::FromUtf8((kData / "town-payment.png").string()));
  const auto box = StrongDiffBox(bare, shown);
  ASSERT_GE(box[2], 0) << "no coin was drawn";
  // Over the walker's head (the pop-up's point is 10 and the walker's
  // height 45 over its own), the price 10 lower and risen with its coin:
  // the digits' pixels fill that row, centred over the walker (only the
  // walker's outline below may shift by a pixel between the frames).
  const int32_t px = p->crntX_ - form_->camX_, py = p->crntY_ - 10 - 45 - form_->camY_;
  EXPECT_LE(std::abs((box[0] + box[2]) / 2 - px), 6);
  EXPECT_GE(box[1], py);
  int32_t digits = 0;
  for (int32_t y = py + 5; y < py + 10 + 14 + 2; ++y) {
    for (int32_t x = px - 30; x <= px + 30; ++x) {
      const auto a = At(bare, x, y), b = At(shown, x, y);
      int32_t most = 0;
      for (size_t i = 0; i < 4; ++i) most = std::max(most, std::abs(a[i] - b[i]));
      if (most >= 48) ++digits;
    }
  }
  EXPECT_GT(digits, 150) << "the price is not drawn over the head";
}

// A bird crossing the town is drawn at its point with the game pack's bird
// in its direction, white against the ground; fully faded out it is gone.
TEST_F(TownPixelTest, ABirdIsDrawnWhereItFliesUntilItHasFadedOut) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  Render();
  const stage::ui::RgbaPixels bare = Render();
  LibRandom::SetRandSeed(5);
  auto bird = std::make_shared<Bird>();
  BirdFlight::Init(*bird, *map_);
  Mover::SetPos(*bird, *at);
  map_->birdList_.push_back(bird);
  const stage::ui::RgbaPixels shown = Render();
  platform::StbImageCodec().WritePng(shown, String::FromUtf8((kData / "town-bird.png").string()));
  const auto box = StrongDiffBox(bare, shown);
  ASSERT_GE(box[2], 0) << "the bird was not drawn";
  const int32_t bx = bird->crntX_ - form_->camX_, by = bird->crntY_ - form_->camY_;
  EXPECT_LE(std::abs((box[0] + box[2]) / 2 - bx), 6);
  EXPECT_LE(std::abs((box[1] + box[3]) / 2 - by), 6);
  EXPECT_LE(box[2] - box[0], 32);
  EXPECT_LE(box[3] - box[1], 24);
  int32_t white = 0;
  for (int32_t y = box[1]; y <= box[3]; ++y) {
    for (int32_t x = box[0]; x <= box[2]; ++x) {
      const auto c = At(shown, x, y);
      if (c != At(bare, x, y) && std::min({c[0], c[1], c[2]}) > 200) ++white;
    }
  }
  EXPECT_GT(white, 20) << "the bird is white";
  bird->render_ = 255;
  EXPECT_LT(StrongDiffBox(bare, Render())[2], 0) << "a faded bird is still drawn";
}

// A happiness pop-up shows numbers longer than a short text holds inline
// ("61.23457", "+2.345678") as it counts: each new one is written into room
// readied as the town opened, so that its frame allocates no more than a
// frame of a number already shown, and its digits are drawn over the walker.
TEST_F(TownPixelTest, AHappinessPopUpsNewNumbersAreWrittenIntoRoomReadiedWithTheTown) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  auto p = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  form_->ReadySpares();
  WalkerPopUp::StartViewPopUp(*p, WalkerPopUp::TYPE::HAPPINESS, 0, 0, 400, 60, 100, 3, 1);
  Psnger::PopUp& pop = *p->popUpList_.front();
  pop.index_ = 1;  // counting: the happiness itself shown
  for (int32_t i = 0; i < 3; ++i) Render();
  const stage::ui::RgbaPixels whole = Render();
  const uint64_t quiet = renderNews_;
  const int32_t px = p->crntX_ - form_->camX_;
  struct Case {
    const char* shown;
    int32_t index;
    float happiness, gain;
  };
  // clang-format off
  const Case cases[] = {
      {"61.23457",  1, 61.23457f, 0},
      {"62.34568",  1, 62.34568f, 0},
      {"+2.345678", 0, 60,        2.345678f},
      {"-1.234567", 0, 60,        -1.234567f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    pop.index_ = c.index, pop.value1_ = c.happiness, pop.value3_ = c.gain;
    const stage::ui::RgbaPixels shown = Render();
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(renderNews_, quiet) << "the frame of a new number";
    }
    // More digits than "60", drawn centred over the walker.
    const auto box = DiffBox(whole, shown);
    ASSERT_GE(box[2], 0) << "the number was not drawn";
    EXPECT_LE(std::abs((box[0] + box[2]) / 2 - px), 12);
    EXPECT_LE(box[2] - box[0], 60);
  }
}

// A walker's gauge pop-ups over the walker: the happiness gauge is a small
// bar about 40 px wide, centred over the walker with the smiley on its left
// end, and the friendship gauge a 32 px bar in the bond's colour; each fills
// from its left in proportion to its value, and nothing lands far off.
TEST_F(TownPixelTest, AWalkersGaugePopUpsAreSmallBarsFilledByTheirValue) {
  int32_t resident = -1;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::CITIZEN) resident = c->id_;
  }
  ASSERT_GE(resident, 0);
  const auto home = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(home.has_value());
  LookAt(home->X, home->Y);
  auto p = AddWalker(resident, CitizenData::AGE::ADULT, home->X, home->Y, Creature::DIR_FRONT_RIGHT);
  Render();
  const stage::ui::RgbaPixels bare = Render();
  // Where the pop-up stands: over the walker's head.
  const int32_t px = p->crntX_ - form_->camX_, py = p->crntY_ - 10 - 45 - form_->camY_;

  struct Case {
    const char* name;
    int32_t type, value1, value2, value3;
    int32_t top, width, fill;  // the gauge's top (from py), its width, its fill's full width
    std::array<int32_t, 3> colour;
  };
  using POP = WalkerPopUp::TYPE;
  const int32_t head = resident * 100 + CitizenData::AGE::ADULT;
  // clang-format off
  const Case cases[] = {
      {"happiness a quarter", POP::HAPPINESS, 25, 100, 0, 15, 40, 36, {0xf0, 0x8c, 0x28}},
      {"happiness half", POP::HAPPINESS, 50, 100, 0, 15, 40, 36, {0xf0, 0x8c, 0x28}},
      {"happiness three quarters", POP::HAPPINESS, 75, 100, 0, 15, 40, 36, {0xf0, 0x8c, 0x28}},
      {"partner's friendship", POP::NAKAYOSHI, head, Friendship::HEART_PARTNER, 50, -8, 32, 28, {0xe0, 0x3c, 0x64}},
      {"sweetheart's friendship", POP::NAKAYOSHI, head, Friendship::HEART_ROMANCE, 75, -8, 32, 28, {0xff, 0x7a, 0xb4}},
      {"family's friendship", POP::NAKAYOSHI, head, Friendship::HEART_FAMILY, 25, -8, 32, 28, {0x5c, 0xc0, 0x70}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->popUpList_.clear();
    WalkerPopUp::StartViewPopUp(*p, c.type, 0, 0, 40, c.value1, c.value2, c.value3, 1);
    const stage::ui::RgbaPixels shown = Render();
    std::string file = std::string("town-gauge-") + c.name + ".png";
    std::replace(file.begin(), file.end(), ' ', '-');
    std::replace(file.begin(), file.end(), '\'', '-');
    platform::StbImageCodec().WritePng(shown, String::FromUtf8((kData / file).string()));

    const auto box = DiffBox(bare, shown);
    ASSERT_GE(box[2], 0) << "the pop-up was not drawn";
    EXPECT_GE(box[0], px - 60);
    EXPECT_LE(box[2], px + 60);
    EXPECT_GE(box[1], py - 60);
    EXPECT_LE(box[3], py + 60);
    // The frame: its dark rim down both ends, centred on the walker (the
    // happiness smiley sits over its left end).
    const int32_t y = py + c.top, left = px - c.width / 2;
    const auto near = [](const std::array<int32_t, 4>& a, const std::array<int32_t, 3>& b) {
      return std::abs(a[0] - b[0]) <= 24 && std::abs(a[1] - b[1]) <= 24 && std::abs(a[2] - b[2]) <= 24;
    };
    int32_t rimL = kViewW, rimR = -1;
    for (int32_t x = px - 60; x <= px + 60; ++x) {
      const auto a = At(shown, x, y + 3);
      if (a != At(bare, x, y + 3) && near(a, {0x50, 0x5a, 0x64})) rimL = std::min(rimL, x), rimR = std::max(rimR, x);
    }
    ASSERT_GE(rimR, 0) << "no frame";
    EXPECT_NEAR(rimR, left + c.width - 1, 1);
    if (c.type != POP::HAPPINESS) {
      EXPECT_NEAR(rimL, left, 1);
    }
    // The fill: its colour inside the frame, from the left, as long as the value says.
    const int32_t share = c.type == POP::HAPPINESS ? c.fill * c.value1 / c.value2 : c.fill * c.value3 / 100;
    int32_t fillL = kViewW, fillR = -1, n = 0;
    for (int32_t yy = y; yy < y + 8; ++yy) {
      for (int32_t x = left; x < left + c.width; ++x) {
        if (!near(At(shown, x, yy), c.colour)) continue;
        ++n;
        fillL = std::min(fillL, x), fillR = std::max(fillR, x);
      }
    }
    ASSERT_GT(n, 0) << "no fill";
    EXPECT_NEAR(fillR, left + 2 + share - 1, 1);
    if (c.type == POP::HAPPINESS) {
      EXPECT_LE(fillL, px - 14);  // out from under the smiley
    } else {
      EXPECT_NEAR(fillL, left + 2, 1);
      EXPECT_GE(n, share * 3);
      EXPECT_LE(n, share * 4);
    }
  }
}

// ---- A prospective resident's satisfaction gauge ----

// A prospective resident of record `dataId` on a free cell in view, its
// kind's record at `satisfaction` of its maximum; it appears as the game
// makes it appear, showing its gauge while its kind is not yet satisfied.
std::shared_ptr<Psnger> AddProspect(Map& map, int32_t dataId, int32_t satisfaction, const POS& at) {
  auto pre = std::make_shared<PreCitizen>();
  std::shared_ptr<CitizenData> data;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->id_ == dataId) data = c;
  }
  pre->Init(data);
  pre->Find();
  pre->satisfaction_ = satisfaction;
  AppData::GetInstance().preCitizenList_.push_back(pre);
  auto p = std::make_shared<Psnger>();
  p->map_ = &map;
  Mover::Init(*p, dataId, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, CitizenData::AGE::ADULT);
  Mover::SetPos(*p, at);
  p->dir_ = Creature::DIR_FRONT_RIGHT;
  map.psnger_.push_back(p);
  PreCitizenSteps::OnAppear(*p);
  return p;
}

// The columns of `row` in [x0, x1) whose colour is within 24 of `rgb`:
// the first and the last, or {-1, -1}.
std::array<int32_t, 2> ColumnsNear(const stage::ui::RgbaPixels& p, int32_t row, int32_t x0, int32_t x1,
                                   std::array<int32_t, 3> rgb) {
  std::array<int32_t, 2> out{-1, -1};
  for (int32_t x = std::max(x0, 0); x < std::min(x1, p.width); ++x) {
    const auto o = static_cast<int32_t>(p.Offset(x, row));
    bool near = true;
    for (int32_t c = 0; c < 3; ++c) {
      near = near && std::abs(static_cast<uint8_t>(p.data[o + c]) - rgb[static_cast<size_t>(c)]) <= 24;
    }
    if (!near) continue;
    if (out[0] < 0) out[0] = x;
    out[1] = x;
  }
  return out;
}

constexpr std::array<int32_t, 3> kGaugeRim{0x50, 0x5a, 0x64}, kGaugeInside{0xd8, 0xe4, 0xf0};

TEST_F(TownPixelTest, AProspectiveResidentWalkerShowsItsSatisfactionAsABarOverItsHead) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  CitizenData* man = CitizenData::FindData(0);
  CitizenData* woman = CitizenData::FindData(1);
  ASSERT_TRUE(man != nullptr && woman != nullptr);
  ASSERT_EQ(man->gender_, CitizenData::GENDER::MAN);
  ASSERT_EQ(woman->gender_, CitizenData::GENDER::WOMAN);
  ASSERT_EQ(man->satisfactionMax_, 3) << "the bundled residents' usual maximum";

  struct Case {
    const char* name;
    int32_t dataId;
    bool special;
    int32_t max, satisfaction, high;
    bool riding;
    int32_t width, fill;  // the frame's width, the fill's length
    std::array<int32_t, 3> colour;
  };
  constexpr std::array<int32_t, 3> kBlue{0x3a, 0x90, 0xe0}, kPink{0xe8, 0x6a, 0x8a}, kGold{0xf0, 0xc0, 0x30};
  // A maximum of 3 scales the sheet (134 of frame, 120 of fill) to 0.3;
  // the fill is 36 x the share in whole percent.
  // clang-format off
  const Case cases[] = {
      {"a man not yet satisfied", 0, false, 3, 0, 0, false, 40, 0, kBlue},
      {"a man a third of the way", 0, false, 3, 1, 0, false, 40, 11, kBlue},
      {"a man two thirds of the way", 0, false, 3, 2, 0, false, 40, 23, kBlue},
      {"a woman a third of the way", 1, false, 3, 1, 0, false, 40, 11, kPink},
      {"a special guest two thirds of the way", 0, true, 3, 2, 0, false, 40, 23, kGold},
      {"a longer way: a maximum of 5", 0, false, 5, 1, 0, false, 67, 12, kBlue},
      {"more than the maximum shows full", 1, false, 3, 7, 0, false, 40, 36, kPink},
      {"flying 16 high", 0, false, 3, 2, 16, false, 40, 23, kBlue},
      {"riding a car", 1, false, 3, 2, 0, true, 40, 23, kPink},
  };
  // clang-format on
  const std::shared_ptr<ProductData> car = ProductData::GetTypeDataList(ProductData::TYPE::VEHICLE).front();
  ASSERT_EQ(car->sebId2_, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map_->psnger_.clear();
    AppData::GetInstance().preCitizenList_.clear();
    CitizenData* record = CitizenData::FindData(c.dataId);
    const bool wasSpecial = record->isSpecial_;
    const int32_t wasMax = record->satisfactionMax_;
    record->isSpecial_ = c.special, record->satisfactionMax_ = c.max;
    auto p = AddProspect(*map_, c.dataId, 0, *at);
    p->highY_ = c.high;
    if (c.riding) {
      p->productVehicleData_ = car;
      p->GetOn();
    }
    ASSERT_TRUE(p->viewSatisfactionGauge_) << "an unsatisfied kind shows its gauge";
    // The gauge reads the record as it is now (a visit's satisfaction is
    // added before the walker learns that its kind is satisfied).
    PreCitizen::Get(c.dataId)->satisfaction_ = c.satisfaction;
    p->viewSatisfactionGauge_ = false;
    const stage::ui::RgbaPixels without = Render();
    p->viewSatisfactionGauge_ = true;
    const stage::ui::RgbaPixels with = Render();
    record->isSpecial_ = wasSpecial, record->satisfactionMax_ = wasMax;
    std::string file = std::string("town-satisfaction-") + c.name + ".png";
    std::replace_if(
        file.begin(), file.end(), [](char ch) { return ch == ' ' || ch == ':'; }, '-');
    platform::StbImageCodec().WritePng(with, String::FromUtf8((kData / file).string()));

    // Centred over the walker, its top 35 above the walker's point and its
    // flying height: the gauge is all that changed.
    const int32_t x = p->crntX_ - form_->camX_, y = p->crntY_ - form_->camY_;
    const int32_t left = x - c.width / 2, top = y - c.high - 35;
    const auto box = DiffBox(without, with);
    ASSERT_GE(box[2], 0) << "no gauge was drawn";
    EXPECT_EQ(box[0], left);
    EXPECT_EQ(box[2], left + c.width - 1);
    EXPECT_EQ(box[1], top);
    EXPECT_EQ(box[3], top + 7);
    // Its dark rim down its left end, and its fill from 2 in, as long as
    // the share of the maximum, on the rows of the fill.
    EXPECT_EQ(ColumnsNear(with, top + 3, left - 4, left + 2, kGaugeRim)[0], left);
    for (int32_t row = top + 2; row < top + 6; ++row) {
      const auto fill = ColumnsNear(with, row, left - 4, left + c.width + 4, c.colour);
      if (c.fill == 0) {
        EXPECT_EQ(fill[0], -1) << "row " << row - top;
      } else {
        EXPECT_EQ(fill[0], left + 2) << "row " << row - top;
        EXPECT_EQ(fill[1], left + 2 + c.fill - 1) << "row " << row - top;
      }
    }
    // The frame's inside past the fill, on the fill's rows and above them.
    EXPECT_NEAR(ColumnsNear(with, top + 1, left, left + c.width, kGaugeInside)[0], left + 1, 1);
    if (c.fill < 36) {
      EXPECT_EQ(ColumnsNear(with, top + 3, left + 2 + c.fill, left + 3 + c.fill, kGaugeInside)[0], left + 2 + c.fill);
    }
  }
}

TEST_F(TownPixelTest, AProspectiveResidentWalkersGaugeCoversItsHeadUnderItsPopUpsAndGoesWithItsFlag) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels bare = Render();
  auto p = AddProspect(*map_, 0, 2, *at);
  const int32_t x = p->crntX_ - form_->camX_, y = p->crntY_ - form_->camY_;
  const int32_t left = x - 20, top = y - 35;
  p->viewSatisfactionGauge_ = false;
  const stage::ui::RgbaPixels figure = Render();
  p->viewSatisfactionGauge_ = true;
  const stage::ui::RgbaPixels gauge = Render();

  // The figure's head reaches into the gauge's place, and the gauge is
  // drawn over it: its frame's inside shows whole on a row of the head.
  int32_t head = 0;
  for (int32_t xx = left + 1; xx < left + 39; ++xx) head += At(figure, xx, top + 1) != At(bare, xx, top + 1) ? 1 : 0;
  EXPECT_GT(head, 4) << "the head under the gauge";
  const auto inside = ColumnsNear(gauge, top + 1, left, left + 40, kGaugeInside);
  EXPECT_NEAR(inside[0], left + 1, 1);  // within its rounded corners
  EXPECT_NEAR(inside[1], left + 38, 1);

  // A pop-up is drawn after the town's walkers: a house preview's gauge
  // rising over the walker (its frame from 2 rows below the top of the
  // satisfaction gauge) covers the satisfaction's fill.
  const std::array<int32_t, 3> blue{0x3a, 0x90, 0xe0};
  EXPECT_EQ(ColumnsNear(gauge, top + 3, left, left + 40, blue)[0], left + 2);
  WalkerPopUp::StartViewPopUp(*p, WalkerPopUp::TYPE::HOUSE_PREVIEW_GAUGE, 0, 0, 40, 100, 100, 0, 0);
  const stage::ui::RgbaPixels preview = Render();
  EXPECT_EQ(ColumnsNear(preview, top + 3, left, left + 40, blue)[0], -1) << "the pop-up's gauge on top";
  EXPECT_NEAR(ColumnsNear(preview, top + 3, left, left + 40, kGaugeInside)[0], left + 1, 1);
  p->popUpList_.clear();

  // What hides it: the walker inside a building (faded out, not drawn at
  // all); no record of its kind; and the flag cleared once the kind is
  // satisfied (the found step, which shows its sparkle and rank instead).
  p->render_ = 255;
  EXPECT_EQ(DiffBox(bare, Render())[2], -1) << "a walker inside draws nothing";
  p->render_ = 0;
  const auto records = AppData::GetInstance().preCitizenList_;
  AppData::GetInstance().preCitizenList_.clear();
  EXPECT_EQ(DiffBox(figure, Render())[2], -1) << "no record, no gauge";
  AppData::GetInstance().preCitizenList_ = records;
  EXPECT_NE(DiffBox(figure, Render())[2], -1);
  p->AddScript(Walker::ID::PRE_CITIZEN_FOUND, 0);
  Walker::Update(*p);
  ASSERT_FALSE(p->viewSatisfactionGauge_);
  const stage::ui::RgbaPixels found = Render();
  EXPECT_EQ(ColumnsNear(found, top + 3, left - 4, left + 44, blue)[0], -1) << "no fill once found";
  EXPECT_NE(ColumnsNear(found, top + 3, left, left + 1, kGaugeRim)[0], left) << "no frame once found";
}

// While an area deed opens the island's area, the builder stands on the
// area's position, at the frame of its animation.
TEST_F(TownPixelTest, TheAreaOpeningBuilderStandsOnTheAreasPosition) {
  const auto& areas = map_->mapData_->areaPos_;
  ASSERT_FALSE(areas.IsNull());
  ASSERT_GE(areas.Length(), 1);
  const POS at(areas[0][0], areas[0][1]);
  LookAt(at.X, at.Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  form_->ChangeState(GameForm::STATE_USE_AREA_DEED);
  form_->camX_ = camX, form_->camY_ = camY;
  form_->destroyAreaId_ = 0;
  const stage::ui::RgbaPixels before = Render();
  std::array<stage::ui::RgbaPixels, 2> shown;
  for (int32_t frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    form_->viewConstructer_ = true;
    form_->constructerFrame_ = frame;
    Render();  // the builder's picture is uploaded once
    shown[static_cast<size_t>(frame)] = Render();
    const auto box = StrongDiffBox(before, shown[static_cast<size_t>(frame)]);
    ASSERT_GE(box[2], 0) << "no builder was drawn";
    const MapChip& cell = map_->GetChip(at);
    const int32_t v = cell.GetCenterX() - camX, w = cell.GetCenterY() - camY;
    EXPECT_LE(box[0], v);
    EXPECT_GE(box[2], v);
    EXPECT_LE(box[1], w);
    EXPECT_LE(box[2] - box[0], 48);
    EXPECT_LE(box[3] - box[1], 60);
  }
  platform::StbImageCodec().WritePng(shown[0], String::FromUtf8((kData / "town-area-builder.png").string()));
  EXPECT_GE(DiffBox(shown[0], shown[1])[2], 0) << "the builder does not move";
  // Its frames run on past the sheet's end: the animation starts again.
  form_->constructerFrame_ = 2;
  EXPECT_LT(StrongDiffBox(shown[0], Render())[2], 0);
  form_->viewConstructer_ = false;
  EXPECT_LT(StrongDiffBox(before, Render())[2], 0);
}

TEST_F(TownPixelTest, RaisingACellLiftsItsTopFaceTwelvePixelsAndLoweringItBackRestoresTheFrame) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  const stage::ui::RgbaPixels before = Render();
  AppData::GetInstance().AddMoney(1000, false);

  const auto change = [&](GameForm::CHANGE_LAYER_MODE mode) {
    form_->ChangeState(GameForm::STATE_CHANGE_LAYER);
    form_->changeLayerMode_ = mode;
    form_->curCelPos_ = *at;
    form_->TouchEvent_Decide(stage::surface::TouchEvent::TYPE_CLICK);
    form_->ChangeState(GameForm::STATE_MAIN);
    form_->camX_ = camX, form_->camY_ = camY;
    // The dust of the change plays out on the cells' visual ticks.
    for (int32_t tick = 0; tick < 16; ++tick) {
      for (int32_t y = 0; y < map_->GetHeightNum(); ++y) {
        for (int32_t x = 0; x < map_->GetWidthNum(); ++x) map_->GetChip(x, y).Update2();
      }
    }
  };
  change(GameForm::CHANGE_LAYER_MODE::UP);
  ASSERT_EQ(map_->GetChip(*at).layer_, 1);
  const stage::ui::RgbaPixels raised = Render();
  platform::StbImageCodec().WritePng(raised, String::FromUtf8((kData / "town-raised-cell.png").string()));
  // The cell's top face now starts a level higher: the frame changed up to
  // 12 pixels above the old top corner, and around the cell only.
  const MapChip& cell = map_->GetChip(*at);
  const int32_t topY = cell.drawY_ - camY, cx = cell.GetCenterX() - camX;
  const auto box = DiffBox(before, raised);
  ASSERT_GE(box[2], 0) << "nothing changed on screen";
  EXPECT_LE(box[1], topY - 10);
  EXPECT_GE(box[1], topY - 14);
  EXPECT_GE(box[0], cx - 30);
  EXPECT_LE(box[2], cx + 30);
  // The raised face shows ground at the new height, 12 above the old centre.
  EXPECT_NE(At(raised, cx, topY + 12 - 12), At(before, cx, topY + 12 - 12));

  change(GameForm::CHANGE_LAYER_MODE::DOWN);
  EXPECT_EQ(map_->GetChip(*at).layer_, 0);
  const auto back = DiffBox(before, Render());
  EXPECT_LT(back[2], 0) << "lowering did not restore the frame: " << back[0] << "," << back[1] << " " << back[2] << ","
                        << back[3];
}

// The distribution map shows each open land cell as a flat tile in the
// legend's colour of its level: a cafe's cell by its yearly sales, the bare
// grass beside it at the lowest level; the buildings are hidden as the map
// opens and stand half see-through over their tiles when so chosen.
TEST_F(TownPixelTest, TheDistributionMapShowsEachCellInTheLegendsColourOfItsBuildingsLevel) {
  const auto at = testing::FirstFreeFootprint(*map_, 1);
  ASSERT_TRUE(at.has_value());
  map_->Build(*at, 0, kCafe, false, 0, 0, false, true);
  map_->GetChip(*at).StopConstruct();
  const auto cafe = map_->GetBuildingAt(at->X, at->Y);
  ASSERT_TRUE(cafe);
  form_->ChangeState(GameForm::STATE_ANALYTICS);
  form_->analyticsType_ = GameForm::ANALYTICS_TYPE::SALES;
  LookAt(at->X, at->Y);
  const auto centre = [&](int32_t xi, int32_t yi) {
    const MapChip& c = map_->GetChip(xi, yi);
    return std::array<int32_t, 2>{c.drawX_ + 24 - form_->camX_, c.drawY_ + 12 - form_->camY_};
  };
  const auto legend = [](int32_t level) {
    const uint32_t rgb = SubFormUIBuildInfo::kLevelColours[static_cast<size_t>(level)];
    return std::array<int32_t, 4>{static_cast<int32_t>(rgb >> 16), static_cast<int32_t>((rgb >> 8) & 0xFF),
                                  static_cast<int32_t>(rgb & 0xFF), 255};
  };
  const auto near = [](const std::array<int32_t, 4>& a, const std::array<int32_t, 4>& b) {
    for (size_t i = 0; i < 4; ++i) {
      if (std::abs(a[i] - b[i]) > 2) return false;
    }
    return true;
  };
  const auto text = [](const std::array<int32_t, 4>& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," + std::to_string(c[3]);
  };
  const auto shop = centre(at->X, at->Y), grass = centre(at->X - 1, at->Y - 1);
  for (const int32_t level : {7, 2, 9}) {
    SCOPED_TRACE(level);
    cafe->yearlySales_ = 50 * level + 10 * (level == 9 ? 40 : 1);
    const stage::ui::RgbaPixels frame = Render();
    if (level == 7) {
      platform::StbImageCodec().WritePng(frame, String::FromUtf8((kData / "town-distribution-map.png").string()));
    }
    EXPECT_TRUE(near(At(frame, shop[0], shop[1]), legend(level))) << text(At(frame, shop[0], shop[1]));
    EXPECT_TRUE(near(At(frame, grass[0], grass[1]), legend(0))) << text(At(frame, grass[0], grass[1]));
  }

  // Hidden, the cafe leaves its tile's colour above the cell too; seen
  // through, it is drawn there, and not as solid as when shown.
  AppData& app = AppData::GetInstance();
  const int32_t bodyY = shop[1] - 16;
  const auto hidden = At(Render(), shop[0], bodyY);
  app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, GameForm::BUILD_ASSIST_BTN::RENDER);
  const auto seen = At(Render(), shop[0], bodyY);
  app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, GameForm::BUILD_ASSIST_BTN::NORMAL);
  const auto solid = At(Render(), shop[0], bodyY);
  EXPECT_NE(seen, hidden) << text(seen);
  EXPECT_NE(seen, solid) << text(seen);
  EXPECT_NE(solid, hidden) << text(solid);
}

TEST_F(TownPixelTest, AMovedHouseTakesItsResidentsAndIsDrawnAtItsNewPlace) {
  const ChipModelData* houseType = LivedInHouseType();
  ASSERT_NE(houseType, nullptr);
  const int32_t size = houseType->size_;
  const auto from = testing::FirstFreeFootprint(*map_, size);
  ASSERT_TRUE(from.has_value());
  map_->Build(*from, size, houseType->id_, false, 0, 0, false, true);
  map_->GetChip(*from).StopConstruct();
  auto house = map_->FindBuilding(from->X, from->Y);
  ASSERT_TRUE(house);
  auto resident = std::make_shared<Citizen>();
  resident->id_ = u"00000000-0000-0000-0000-000000000001";
  house->citizenList_.push_back(resident);
  const auto to = testing::FirstFreeFootprint(*map_, size);
  ASSERT_TRUE(to.has_value());
  LookAt(to->X, to->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  const stage::ui::RgbaPixels before = Render();

  form_->ChangeState(GameForm::STATE_REPLACE);
  form_->TouchEvent_Replace(*from, map_->GetChip(*from));
  ASSERT_NE(form_->buildStartPos_, nullptr);
  // The picked-up house previews at the target cell.
  form_->curCelPos_ = *to;
  form_->outrange_ = false;
  form_->camX_ = camX, form_->camY_ = camY;
  platform::StbImageCodec().WritePng(Render(), String::FromUtf8((kData / "town-move-preview.png").string()));
  form_->TouchEvent_Replace(*to, map_->GetChip(*to));
  form_->ChangeState(GameForm::STATE_MAIN);
  form_->camX_ = camX, form_->camY_ = camY;

  EXPECT_EQ(map_->FindBuilding(from->X, from->Y), nullptr);
  auto moved = map_->FindBuilding(to->X, to->Y);
  ASSERT_TRUE(moved);
  ASSERT_EQ(moved->citizenList_.size(), 1u);
  EXPECT_EQ(moved->citizenList_[0], resident);
  map_->GetChip(*to).StopConstruct();
  const stage::ui::RgbaPixels after = Render();
  platform::StbImageCodec().WritePng(after, String::FromUtf8((kData / "town-moved-house.png").string()));
  const auto foot = Foot(to->X, to->Y);
  EXPECT_NE(At(after, foot[0], foot[1] - 20), At(before, foot[0], foot[1] - 20));
}

TEST_F(TownPixelTest, APendingInvitationCursorLeavesTheOverlaysOfTheCellsAfterItInPlace) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  form_->ChangeState(GameForm::STATE_INVITE);
  form_->camX_ = camX, form_->camY_ = camY;
  form_->outrange_ = true;
  const stage::ui::RgbaPixels without = Render();
  auto invite = std::make_shared<Map::Invite>();
  invite->Init(std::make_shared<POS>(*at));
  map_->invite_ = invite;
  const stage::ui::RgbaPixels with = Render();
  platform::StbImageCodec().WritePng(with, String::FromUtf8((kData / "town-invite-overlays.png").string()));
  // Only the cursor itself is added: the frames of every other cell stay.
  // (The cursor's batch shifts the faint grid's blending by a few levels
  // across the view, so only plain changes count.)
  const auto box = StrongDiffBox(without, with);
  ASSERT_GE(box[2], 0) << "the invitation cursor was not drawn";
  const MapChip& cell = map_->GetChip(*at);
  const int32_t cx = cell.GetCenterX() - camX, cy = cell.GetCenterY() - camY;
  EXPECT_GE(box[0], cx - 48);
  EXPECT_LE(box[2], cx + 48);
  EXPECT_GE(box[1], cy - 64);
  EXPECT_LE(box[3], cy + 32);
}

TEST_F(TownPixelTest, ThePlacementPreviewShowsTheBuildingItsFramesAndItsPrice) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  form_->ChangeState(GameForm::STATE_BUILD);
  form_->camX_ = camX, form_->camY_ = camY;
  const stage::ui::RgbaPixels empty = Render();
  form_->StartBuild(ChipModel::GetInstance(kCafe));
  form_->curCelPos_ = *at;
  form_->outrange_ = false;
  const stage::ui::RgbaPixels preview = Render();
  platform::StbImageCodec().WritePng(preview, String::FromUtf8((kData / "town-build-preview.png").string()));
  const auto foot = Foot(at->X, at->Y);
  // The building stands over its cell and the price label lies to its right.
  EXPECT_NE(At(preview, foot[0], foot[1] - 30), At(empty, foot[0], foot[1] - 30));
  const auto box = DiffBox(empty, preview);
  EXPECT_GE(box[2], foot[0] + 24);

  form_->ChangeState(GameForm::STATE_CHANGE_LAYER);
  form_->camX_ = camX, form_->camY_ = camY;
  form_->changeLayerMode_ = GameForm::CHANGE_LAYER_MODE::UP;
  form_->curCelPos_ = *at;
  form_->outrange_ = false;
  platform::StbImageCodec().WritePng(Render(), String::FromUtf8((kData / "town-land-overlays.png").string()));
}

// ---- The status marks over buildings and cells ----

// What one mark needs: the building type it stands on, the state of the
// screen, what turns the mark on, and where it must show, relative to the
// base cell's centre (left, top, right, bottom). An empty box: nothing may
// change.
struct MarkCase {
  const char* name;
  int32_t modelId;
  int32_t state;
  std::function<void(GameForm&, Map&, MapBuilding&)> on;
  std::array<int32_t, 4> box;
};

// Two residents of one house, partners about to marry.
struct Couple {
  std::shared_ptr<Citizen> a, b;
};

Couple MoveInCouple(Map& map, const POS& at) {
  const ChipModelData* houseType = LivedInHouseType();
  map.Build(at, houseType->size_, houseType->id_, false, 0, 0, false, true);
  map.GetChip(at).StopConstruct();
  auto house = map.FindBuilding(at.X, at.Y);
  const auto& people = Data::GetInstance().citizenData().Slots();
  Couple c{std::make_shared<Citizen>(), std::make_shared<Citizen>()};
  c.a->id_ = u"00000000-0000-0000-0000-00000000000a";
  c.b->id_ = u"00000000-0000-0000-0000-00000000000b";
  c.a->data_ = people[0];
  c.b->data_ = people[1];
  for (auto* r : {&c.a, &c.b}) {
    (*r)->age_ = CitizenData::AGE::ADULT;
    (*r)->condition_ = std::make_shared<CitizenCondition>();
    (*r)->condition_->max_ = 100;
    house->citizenList_.push_back(*r);
    map.dictionaryCitizenList_.emplace_back((*r)->id_, *r);
  }
  return c;
}

std::shared_ptr<MapQueue> Queued(const String& id) {
  auto q = std::make_shared<MapQueue>();
  q->citizenId_ = id;
  q->citizenType_ = 0;
  return q;
}

void Category(MapBuilding& b, int32_t category) {
  auto m = std::make_shared<ChipModelData>(*b.modelData_);
  m->category_ = category;
  b.modelData_ = m;
}

// The game's items, once, for the marks that name them.
void LoadItems(AppData& app) {
  if (!app.itemList_.empty()) return;
  for (const auto& d : Data::GetInstance().itemData().Slots()) {
    if (!d) continue;
    auto i = std::make_shared<Item>();
    i->Init(d);
    app.itemList_.push_back(i);
  }
}

// A finished building of one type on free ground, with a walker on it at a
// stop, and the screen in `state` looking at it from where it was looked at.
struct MarkSite {
  const ChipModelData* type = nullptr;
  POS at;
  std::shared_ptr<MapBuilding> building;
  std::shared_ptr<Psnger> walker;
  int32_t camX = 0, camY = 0;
};

std::optional<MarkSite> TownPixelTest::PlaceMarkSite(int32_t modelId, int32_t state, bool withWalker) {
  MarkSite site;
  site.type = ChipModelData::FindData(modelId);
  if (site.type == nullptr) return std::nullopt;
  const auto at = testing::FirstFreeFootprint(*map_, site.type->size_);
  if (!at) return std::nullopt;
  site.at = *at;
  map_->Build(*at, site.type->size_, modelId, false, 0, 0, false, true);
  map_->GetChip(*at).StopConstruct();
  site.building = map_->FindBuilding(at->X, at->Y);
  if (!site.building) return std::nullopt;
  if (withWalker) {
    site.walker = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, 0);
    site.walker->goal_ = std::make_shared<Psnger::Goal>();
  }
  LookAt(at->X, at->Y);
  site.camX = form_->camX_, site.camY = form_->camY_;
  form_->ChangeState(state);
  form_->camX_ = site.camX, form_->camY_ = site.camY;
  form_->outrange_ = true;
  return site;
}

TEST_F(TownPixelTest, EachStatusMarkShowsOverItsBuildingOnlyWhenItsStateHolds) {
  // The couples who may marry are counted on the people's rules.
  ScopedService<MapServices> people{std::make_shared<PeopleMapServices>()};
  constexpr int32_t kTree = 7000, kBusStop = 10000, kFlowerBed = 8000;
  AppData& app = AppData::GetInstance();
  for (const auto& d : Data::GetInstance().matchingData().Slots()) {
    if (!d) continue;
    auto m = std::make_shared<Matching>();
    m->Init(d);
    app.matchingList_.push_back(m);
  }
  LoadItems(app);
  // The couple's house stands away from where the marks are looked at.
  const auto home = LastFreeFootprint(*map_, 2);
  ASSERT_TRUE(home.has_value());
  const Couple couple = MoveInCouple(*map_, *home);

  // clang-format off
  const MarkCase cases[] = {
      {"park meeting", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::PARK);
         b.reserveQueueList_ = {Queued(couple.a->id_), Queued(couple.b->id_)};
       },
       {-30, -65, 30, -25}},
      {"a single reservation shows nothing", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::WEDDING_HALL);
         b.reserveQueueList_ = {Queued(couple.a->id_)};
       },
       {}},
      {"couples ready to marry", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map& m, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::WEDDING_HALL);
         // Room in their house for the couple's home after the wedding.
         auto house = m.FindBuilding(home->X, home->Y);
         auto roomy = std::make_shared<ChipModelData>(*house->modelData_);
         roomy->visitMax_ = 4;
         house->modelData_ = roomy;
         for (auto [me, them] : {std::pair{couple.a, couple.b}, std::pair{couple.b, couple.a}}) {
           auto f = std::make_shared<CitizenFriend>();
           f->citizenId_ = them->id_;
           f->isPartner_ = true;
           f->partnerPeriod_ = Define::CITIZEN_PARTNER_PERIOD_MARRIED;
           f->isExecuteMarryEvent_ = true;
           me->friendList_.push_back(f);
         }
       },
       {-20, -70, 20, -52}},
      {"wedding reservation", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::WEDDING_HALL);
         b.reserveQueueList_ = {Queued(couple.a->id_), Queued(couple.b->id_)};
       },
       {-32, -65, 32, -25}},
      {"growing crop gauge", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::PLANT_ZONE);
         b.plantModelData_ = std::make_shared<ChipModelData>(*b.modelData_);
         b.plantProgress_ = 3, b.plantProgressMax_ = 10;
       },
       {-20, -24, 20, 8}},
      {"ripe crop sign", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::PLANT_ZONE);
         b.plantModelData_ = std::make_shared<ChipModelData>(*b.modelData_);
         b.plantProgress_ = 10, b.plantProgressMax_ = 10;
       },
       {-20, -50, 20, -32}},
      {"school developing gauge", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::SCHOOL);
         b.itemDevelop_ = std::make_shared<Item::Develop>();
         b.itemDevelop_->progress_ = 1, b.itemDevelop_->progressMax_ = 4;
       },
       {-20, -24, 20, 8}},
      {"mail box with a request", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::MAIL_BOX);
         couple.a->hasRequest_ = true;
       },
       {-23, -61, 1, -35}},
      {"passengers out at a stop", kBusStop, GameForm::STATE_MAIN,
       [&](GameForm&, Map& m, MapBuilding& b) {
         for (const auto& p : m.psnger_) {
           if (p->crntPos_ && b.CheckLot(p->crntPos_->X, p->crntPos_->Y)) p->goal_->buildingAction_ = ChipModelData::ACTION::OUT;
         }
       },
       // The plate, and the walker under it turning to go out.
       {-32, -64, 32, -20}},
      {"a tree's harvest", kTree, GameForm::STATE_MAIN, [&](GameForm&, Map&, MapBuilding& b) { b.harvestFrame_ = 90; },
       {-20, -54, 20, -26}},
      {"the followed walker's destination", kCafe, GameForm::STATE_MAIN,
       [&](GameForm& f, Map& m, MapBuilding& b) { f.focusBuildingList_ = {m.FindBuilding(b.pos_->X, b.pos_->Y)}; },
       {-26, -52, 6, -20}},
      {"a cell effect, in any state", kCafe, GameForm::STATE_DESTROY,
       [&](GameForm&, Map& m, MapBuilding& b) { m.GetChip(*b.pos_).StartEffect(MapChip::EFFECT::A_00_KANSEI); },
       {-16, -28, 16, 4}},
      {"no status mark outside the main state", kCafe, GameForm::STATE_DESTROY,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::WEDDING_HALL);
         b.reserveQueueList_ = {Queued(couple.a->id_), Queued(couple.b->id_)};
       },
       {}},
      {"a flying coin", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map& m, MapBuilding& b) {
         MapChip& cell = m.GetChip(*b.pos_);
         cell.AddCoin(1, cell.GetCenterX(), cell.GetCenterY());
       },
       {-12, -32, 12, -8}},
      {"a level-up pop-up", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         auto pop = std::make_shared<EffectPopUp>();
         pop->type_ = EffectPopUp::TYPE::LEVEL_UP;
         pop->text_ = u"Lv2";
         b.effectPopUpList_.push_back(pop);
       },
       {-25, -54, 50, -18}},
      {"a bonus pop-up", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         auto pop = std::make_shared<EffectPopUp>();
         pop->type_ = EffectPopUp::TYPE::BONUS;
         pop->text_ = u"地価";
         pop->value_ = {0, 5, 25};
         b.effectPopUpList_.push_back(pop);
       },
       {-32, -50, 32, 12}},
      {"the combination partner of the type being placed", kCafe, GameForm::STATE_BUILD,
       [&](GameForm& f, Map&, MapBuilding&) {
         f.StartBuild(ChipModel::GetInstance(kFlowerBed));
         // The state's entry put the cursor at the view's centre, where it
         // would show the bed and clear the building under it; off the map
         // only the partner's mark changes.
         f.curCelPos_ = POS{-1, -1};
       },
       {-32, -62, 32, 8}},
  };
  // clang-format on
  // A picture drawn for the first time is uploaded in the middle of the
  // frame, which shifts the edges of the buildings drawn around it; so every
  // case runs once to upload its pictures and is checked on its second run.
  const auto houseType = map_->FindBuilding(home->X, home->Y)->modelData_;
  for (int32_t run = 0; run < 2; ++run)
    for (const MarkCase& c : cases) {
      SCOPED_TRACE(c.name);
      map_->FindBuilding(home->X, home->Y)->modelData_ = houseType;
      const auto site = PlaceMarkSite(c.modelId, c.state, c.modelId == kBusStop);
      ASSERT_TRUE(site.has_value());
      const auto& [type, at, b, walker, camX, camY] = *site;
      Render();  // the first frame of a state settles its view
      form_->camX_ = camX, form_->camY_ = camY;
      const stage::ui::RgbaPixels before = Render();
      c.on(*form_, *map_, *b);
      form_->camX_ = camX, form_->camY_ = camY;
      form_->outrange_ = true;
      const stage::ui::RgbaPixels after = Render();
      const auto box = StrongDiffBox(before, after);
      const MapChip& cell = map_->GetChip(at);
      const int32_t v = cell.GetCenterX() - camX, w = cell.GetCenterY() - camY;
      if (run == 0) {
        // Only the pictures' upload.
      } else if (c.box == std::array<int32_t, 4>{}) {
        EXPECT_LT(box[2], 0) << "changed " << box[0] - v << "," << box[1] - w << " .. " << box[2] - v << ","
                             << box[3] - w;
      } else {
        ASSERT_GE(box[2], 0) << "nothing was drawn";
        constexpr int32_t slack = 3;
        EXPECT_GE(box[0] - v, c.box[0] - slack);
        EXPECT_GE(box[1] - w, c.box[1] - slack);
        EXPECT_LE(box[2] - v, c.box[2] + slack);
        EXPECT_LE(box[3] - w, c.box[3] + slack);
        std::string file = std::string("town-mark-") + c.name + ".png";
        std::replace(file.begin(), file.end(), ' ', '-');
        std::replace(file.begin(), file.end(), '\'', '-');
        std::replace(file.begin(), file.end(), ',', '-');
        platform::StbImageCodec().WritePng(after, String::FromUtf8((kData / file).string()));
      }
      // Take the building away again for the next case.
      if (walker) map_->psnger_.erase(std::find(map_->psnger_.begin(), map_->psnger_.end(), walker));
      form_->focusBuildingList_.clear();
      couple.a->hasRequest_ = false;
      couple.a->friendList_.clear();
      couple.b->friendList_.clear();
      map_->GetChip(at).StopEffect();
      map_->GetChip(at).coinList_.clear();
      map_->GetChip(at).ResetFuki();
      form_->ChangeState(GameForm::STATE_MAIN);
      map_->Destroy(at, type->size_, true);
      for (MapChip* cell : map_->GetChipList(at, type->size_)) cell->StopEffect();
    }

  // At home, each resident's head carries its condition: a tired resident's
  // battery runs down.
  auto house = map_->FindBuilding(home->X, home->Y);
  house->stayCitizenIdList_ = {couple.a->id_, couple.b->id_};
  // A house whose inside shows has its residents' heads over it.
  ChipModelData* houseRecord = ChipModelData::FindData(house->modelData_->id_);
  const bool hadInside = houseRecord->hasInside_;
  houseRecord->hasInside_ = true;
  LookAt(home->X, home->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  Render();
  form_->camX_ = camX, form_->camY_ = camY;
  const stage::ui::RgbaPixels rested = Render();
  couple.a->condition_->value_ = 100;
  form_->camX_ = camX, form_->camY_ = camY;
  const stage::ui::RgbaPixels tired = Render();
  platform::StbImageCodec().WritePng(tired, String::FromUtf8((kData / "town-mark-condition.png").string()));
  const auto box = StrongDiffBox(rested, tired);
  const MapChip& cell = map_->GetChip(*home);
  const int32_t v = cell.GetCenterX() - camX, w = cell.GetCenterY() - camY;
  ASSERT_GE(box[2], 0) << "the condition gauge did not change";
  EXPECT_GE(box[0], v - 40);
  EXPECT_LE(box[2], v + 40);
  EXPECT_GE(box[1], w - 22);
  EXPECT_LE(box[3], w - 8);
  houseRecord->hasInside_ = hadInside;
}

// The texts of the marks: each is drawn (as a text of the frame, or the line
// of a balloon) where its mark puts it, relative to the base cell's centre,
// and not before its mark shows. The bob of a bobbing mark is allowed for.
struct MarkText {
  const char* name;
  int32_t modelId;
  int32_t state;
  std::function<void(GameForm&, Map&, MapBuilding&)> on;
  const char* text;
  float x, y;
  int32_t bob;
};

TEST_F(TownPixelTest, TheMarksTextsAreDrawnWhereTheirMarksPutThem) {
  // The couples who may marry are counted on the people's rules.
  ScopedService<MapServices> people{std::make_shared<PeopleMapServices>()};
  constexpr int32_t kTree = 7000, kBusStop = 10000;
  AppData& app = AppData::GetInstance();
  LoadItems(app);
  const auto home = LastFreeFootprint(*map_, 2);
  ASSERT_TRUE(home.has_value());
  const Couple couple = MoveInCouple(*map_, *home);
  ChipModelData& cafeRecord = *ChipModelData::FindData(kCafe);
  const int32_t cafeCategory = cafeRecord.category_;

  // clang-format off
  const MarkText cases[] = {
      {"wedding reservation", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::WEDDING_HALL);
         b.reserveQueueList_ = {Queued(couple.a->id_), Queued(couple.b->id_)};
       },
       "予約中", 0, -56, 0},
      {"couples ready to marry", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map& m, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::WEDDING_HALL);
         auto house = m.FindBuilding(home->X, home->Y);
         auto roomy = std::make_shared<ChipModelData>(*house->modelData_);
         roomy->visitMax_ = 4;
         house->modelData_ = roomy;
         for (auto [me, them] : {std::pair{couple.a, couple.b}, std::pair{couple.b, couple.a}}) {
           auto f = std::make_shared<CitizenFriend>();
           f->citizenId_ = them->id_;
           f->isPartner_ = true;
           f->partnerPeriod_ = Define::CITIZEN_PARTNER_PERIOD_MARRIED;
           f->isExecuteMarryEvent_ = true;
           me->friendList_.push_back(f);
         }
       },
       "1組", 0, -62, 2},
      {"park meeting", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::PARK);
         b.reserveQueueList_ = {Queued(couple.a->id_), Queued(couple.b->id_)};
       },
       "待ち合わせ", -0.5f, -56, 0},
      {"ripe crop", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::PLANT_ZONE);
         b.plantModelData_ = std::make_shared<ChipModelData>(*b.modelData_);
         b.plantProgress_ = 10, b.plantProgressMax_ = 10;
       },
       "収穫", 0, -42, 2},
      {"empty plot", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) { Category(b, ChipModelData::CATEGORY::PLANT_ZONE); }, "空き", 0, -42, 2},
      {"school item finished", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map&, MapBuilding& b) {
         Category(b, ChipModelData::CATEGORY::SCHOOL);
         b.itemDevelop_ = std::make_shared<Item::Develop>();
         b.itemDevelop_->progress_ = 4, b.itemDevelop_->progressMax_ = 4;
       },
       "完了", 0, -42, 2},
      {"passengers out at a stop", kBusStop, GameForm::STATE_MAIN,
       [&](GameForm&, Map& m, MapBuilding& b) {
         for (const auto& p : m.psnger_) {
           if (p->crntPos_ && b.CheckLot(p->crntPos_->X, p->crntPos_->Y)) p->goal_->buildingAction_ = ChipModelData::ACTION::OUT;
         }
       },
       "外出中 1人", 0, -52, 0},
      {"a tree's harvest", kTree, GameForm::STATE_MAIN, [&](GameForm&, Map&, MapBuilding& b) { b.harvestFrame_ = 90; },
       "GET", 0, -40, 2},
      {"a rebuild under way", kCafe, GameForm::STATE_MAIN,
       [&](GameForm&, Map& m, MapBuilding& b) {
         // Most sites' builders use the sheet's second part.
         MapChip& site = m.GetChip(*b.pos_);
         site.StartConstruct(10);
         site.construct_->layer_ = 1;
         b.rebuildingFrame_ = 30;
       },
       "建替え", 0, -60, 0},
      {"the rebuilds a vacant lot would offer", kCafe, GameForm::STATE_BUILD,
       [&](GameForm& f, Map&, MapBuilding& b) {
         cafeRecord.category_ = ChipModelData::CATEGORY::VACANT;
         f.StartBuild(ChipModel::GetInstance(kCafe));
         f.curCelPos_ = *b.pos_;
         f.outrange_ = false;
       },
       // The balloon's tail: 50 above the centre, 21 lower for the second
       // balloon, 25 up to its tail.
       "建替え 0件", 0, -54, -2},
  };
  // clang-format on
  for (const MarkText& c : cases) {
    SCOPED_TRACE(c.name);
    const auto site = PlaceMarkSite(c.modelId, c.state, c.modelId == kBusStop);
    ASSERT_TRUE(site.has_value());
    const auto& [type, at, b, walker, camX, camY] = *site;
    const MapChip& cell = map_->GetChip(at);
    const int32_t v = cell.GetCenterX() - camX, w = cell.GetCenterY() - camY;
    Render();
    const auto has = [&](const std::vector<DrawnText>& texts) {
      return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == c.text; });
    };
    EXPECT_FALSE(has(Texts())) << "drawn before its mark shows";
    c.on(*form_, *map_, *b);
    form_->camX_ = camX, form_->camY_ = camY;
    if (c.state != GameForm::STATE_BUILD) form_->outrange_ = true;
    Render();
    const std::vector<DrawnText> texts = Texts();
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == c.text; });
    if (it == texts.end()) {
      ADD_FAILURE() << "\"" << c.text << "\" was not drawn; the frame's texts:" << Listed(texts, v, w);
    } else {
      constexpr float slack = 1.5f;
      EXPECT_NEAR(it->x - static_cast<float>(v), c.x, slack) << Listed(texts, v, w);
      const float dy = it->y - static_cast<float>(w);
      EXPECT_GE(dy, c.y - slack - static_cast<float>(std::max(0, -c.bob))) << Listed(texts, v, w);
      EXPECT_LE(dy, c.y + slack + static_cast<float>(std::max(0, c.bob))) << Listed(texts, v, w);
    }
    // Take it all away again.
    cafeRecord.category_ = cafeCategory;
    if (walker) map_->psnger_.erase(std::find(map_->psnger_.begin(), map_->psnger_.end(), walker));
    couple.a->friendList_.clear();
    couple.b->friendList_.clear();
    form_->ChangeState(GameForm::STATE_MAIN);
    map_->GetChip(at).StopConstruct();
    map_->Destroy(at, type->size_, true);
    for (MapChip* cell : map_->GetChipList(at, type->size_)) cell->StopEffect();
  }
}

TEST_F(TownPixelTest, AFacilityWithoutStaffAsksForStaffOnceRecruitingIsOpen) {
  AppData& app = AppData::GetInstance();
  // A cafe of the island on a road, open in the morning.
  std::shared_ptr<MapBuilding> cafe;
  for (const auto& b : map_->buildingList_) {
    if (b->modelData_ && b->modelData_->id_ == kCafe && map_->HasWay(*b) && !b->HasWorker()) cafe = b;
  }
  ASSERT_TRUE(cafe) << "the island has no cafe on a road";
  ASSERT_TRUE(map_->IsOpen(*cafe));
  auto type = ChipModel::GetInstance(kCafe);
  ChipModelData& record = *ChipModelData::FindData(kCafe);
  const auto targets = record.buildingTargetList_, results = record.buildingTargetResultList_;
  const bool work = record.isPossibleWork_;
  const int32_t done = type->targetIndex_;
  record.isPossibleWork_ = true;
  record.buildingTargetList_ = Array<int32_t>{0};
  record.buildingTargetResultList_ = Array<int32_t>{ChipModel::TARGET_REWARD::UNLOCK_RECRUIT};
  LookAt(cafe->pos_->X, cafe->pos_->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  const MapChip& cell = map_->GetChip(*cafe->pos_);
  const int32_t v = cell.GetCenterX() - camX, w = cell.GetCenterY() - camY;
  struct Case {
    const char* name;
    bool unlocked, received;
    bool shown;
  };
  const Case cases[] = {
      {"recruiting unlocked and the target reward received", true, true, true},
      {"recruiting still locked in the town", false, true, false},
      {"the type's recruit reward not received", true, false, false},
  };
  app.SetSaveI(AppData::SAVEI_UNLOCK_RECRUIT, 0);
  type->targetIndex_ = 0;
  Render();
  form_->camX_ = camX, form_->camY_ = camY;
  const stage::ui::RgbaPixels before = Render();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.SetSaveI(AppData::SAVEI_UNLOCK_RECRUIT, c.unlocked ? 1 : 0);
    type->targetIndex_ = c.received ? 1 : 0;
    form_->camX_ = camX, form_->camY_ = camY;
    const stage::ui::RgbaPixels after = Render();
    const auto box = StrongDiffBox(before, after);
    if (!c.shown) {
      EXPECT_LT(box[2], 0);
      continue;
    }
    platform::StbImageCodec().WritePng(after, String::FromUtf8((kData / "town-mark-staff-wanted.png").string()));
    ASSERT_GE(box[2], 0) << "no staff wanted mark";
    // The figure over the building, bobbing by 3.
    EXPECT_GE(box[0] - v, -15);
    EXPECT_LE(box[2] - v, 15);
    EXPECT_GE(box[1] - w, -50);
    EXPECT_LE(box[3] - w, -17);
    // Early in a working day the plate says so, on the figure.
    const std::vector<DrawnText> late = Texts();
    EXPECT_TRUE(std::none_of(late.begin(), late.end(), [](const DrawnText& t) { return t.text == "ｽﾀｯﾌ募集中"; }))
        << "shown at hour 2";
    // The new game starts on a working day.
    const bool holiday = app.isHoliday();
    EXPECT_FALSE(holiday);
    app.SetSaveI(AppData::SAVEI_HOUR, 1);
    form_->camX_ = camX, form_->camY_ = camY;
    Render();
    const std::vector<DrawnText> texts = Texts();
    app.SetSaveI(AppData::SAVEI_HOUR, 2);
    const auto it = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "ｽﾀｯﾌ募集中"; });
    if (holiday) {
      EXPECT_EQ(it, texts.end()) << "a holiday has no recruiting";
    } else if (it == texts.end()) {
      ADD_FAILURE() << "no recruiting plate; the frame's texts:" << Listed(texts, v, w);
    } else {
      EXPECT_NEAR(it->x - static_cast<float>(v), 0.0f, 1.5f);
      EXPECT_GE(it->y - static_cast<float>(w), -27.0f - 3.0f - 1.5f);
      EXPECT_LE(it->y - static_cast<float>(w), -27.0f + 1.5f);
      EXPECT_EQ(it->color, GameForm::COLOR_BLUE);
    }
  }
  record.buildingTargetList_ = targets;
  record.buildingTargetResultList_ = results;
  record.isPossibleWork_ = work;
  type->targetIndex_ = done;
}

TEST_F(TownPixelTest, ANoticeSlidesOutAtTheScreensTopRightOverTheTownPicture) {
  LookAt(20, 20);
  Render();
  RenderScreen();
  const stage::ui::RgbaPixels without = RenderScreen();
  const uint64_t quietNews = screenDrawNews_;
  PopUp::Add(1, String(u"お知らせ"), {}, false, false);
  for (int32_t i = 0; i < 20; ++i) PopUp::UpdatePopUp();
  const stage::ui::RgbaPixels with = RenderScreen();
  platform::StbImageCodec().WritePng(with, String::FromUtf8((kData / "town-notice.png").string()));
  // The notice's frame changes the screen only in its box at the right
  // edge, hanging from the top (no top bar here), and fills most of it.
  const auto box = DiffBox(without, with);
  ASSERT_GE(box[2], 0) << "the notice left no pixel";
  EXPECT_GE(box[0], kViewW - PopUp::GetWidth());
  EXPECT_LE(box[0], kViewW - PopUp::GetWidth() + 2);
  EXPECT_GE(box[2], kViewW - 3);
  EXPECT_GE(box[1], 0);
  EXPECT_LE(box[3], PopUp::GetHeight());
  EXPECT_GE(box[3], PopUp::GetHeight() - 10);
  // Its border's blue and its white inside, where it landed.
  EXPECT_EQ(At(with, kViewW - PopUp::GetWidth() / 2, 20), (std::array<int32_t, 4>{255, 255, 255, 255}));
  const auto edge = At(with, kViewW - PopUp::GetWidth(), 20);
  EXPECT_LT(edge[0], 120);
  EXPECT_GT(edge[2], 150);
  // Standing there, it is drawn from what its first frames made (its text
  // comes from the translations kept into storage kept, and is queued for
  // the screen's pass in a slot kept): the frame allocates no more than one
  // without it.
  RenderScreen();
  RenderScreen();
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(screenDrawNews_, quietNews) << "a frame of the notice standing still";
  }
  // Once it has gone, the screen is as before.
  AppData::GetInstance().popUpList_.clear();
  const stage::ui::RgbaPixels gone = RenderScreen();
  const auto after = DiffBox(without, gone);
  EXPECT_LT(after[2], 0);
}

// A fading walker is drawn through its own picture, so that it fades as one
// figure. Low quality, or a sleeper while the insides are hidden, draws it
// directly; a walker fully shown never has a picture, and its picture and
// its layer go once the fade ends.
TEST_F(TownPixelTest, AFadingWalkerFadesAsOneFigureThroughItsOwnPicture) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels bare = Render();
  auto p = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  p->hasOffscreen_ = true;
  const stage::ui::RgbaPixels shown = Render();
  WalkerDraw::UpdatePicture(*p);
  EXPECT_EQ(p->picture_, nullptr) << "a walker fully shown has no picture";
  const auto box = DiffBox(bare, shown);
  ASSERT_GE(box[2], 0);
  const size_t layers = Offscreen::List().size();
  AppData& app = AppData::GetInstance();

  // How far the figure has faded towards the town: the mean share of the
  // distance from the shown figure to the town, in percent.
  const auto towardsTown = [&](const stage::ui::RgbaPixels& faded) {
    int64_t got = 0, all = 0;
    for (int32_t y = box[1]; y <= box[3]; ++y) {
      for (int32_t x = box[0]; x <= box[2]; ++x) {
        const auto b = At(bare, x, y), f = At(shown, x, y), d = At(faded, x, y);
        for (size_t i = 0; i < 3; ++i) got += std::abs(d[i] - f[i]), all += std::abs(b[i] - f[i]);
      }
    }
    return all == 0 ? 0 : static_cast<int32_t>(got * 100 / all);
  };
  // The fade of each frame: the figure drawn through its picture has moved
  // from the shown figure towards the town by as much as the same fade
  // drawn directly, further as the fade goes on, and is all but gone at 250.
  struct Case {
    const char* name;
    int32_t render;
    int32_t least, most;  // the share faded, in percent
  };
  const Case cases[] = {{"a quarter faded", 64, 20, 80},
                        {"half faded", 128, 40, 90},
                        {"mostly faded", 192, 60, 97},
                        {"all but gone", 250, 95, 100}};
  int32_t before = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->render_ = c.render;
    WalkerDraw::UpdatePicture(*p);
    ASSERT_NE(p->picture_, nullptr);
    EXPECT_EQ(Offscreen::List().size(), layers + 1) << "one layer for the walker";
    p->picture_->layer->Render();  // as the frame's cameras do, before the town's
    const int32_t through = towardsTown(Render());
    app.SetSysSaveI(AppData::SYSSAVEI_QUALITY, 1);  // drawn directly
    const int32_t direct = towardsTown(Render());
    app.SetSysSaveI(AppData::SYSSAVEI_QUALITY, 0);
    EXPECT_NEAR(through, direct, 8);
    EXPECT_GT(through, before) << "fading further";
    EXPECT_GE(through, c.least);
    EXPECT_LE(through, c.most);
    before = through;
  }
  // The picture is the figure's place, its bottom at the walker's point: a
  // frame drawn through it differs from the town only there, down to the
  // row above the point.
  p->render_ = 128;
  WalkerDraw::UpdatePicture(*p);
  p->picture_->layer->Render();
  const auto fadedBox = DiffBox(bare, Render());
  EXPECT_NEAR(fadedBox[0], box[0], 1);
  EXPECT_NEAR(fadedBox[1], box[1], 1);
  EXPECT_NEAR(fadedBox[2], box[2], 1);
  EXPECT_EQ(fadedBox[3], p->crntY_ - form_->camY_ - 1);

  // What keeps it from the picture, and what ends the picture.
  p->render_ = 128;
  app.SetSysSaveI(AppData::SYSSAVEI_QUALITY, 1);
  WalkerDraw::UpdatePicture(*p);
  EXPECT_EQ(p->picture_, nullptr) << "low quality";
  EXPECT_EQ(Offscreen::List().size(), layers) << "its layer went with it";
  app.SetSysSaveI(AppData::SYSSAVEI_QUALITY, 0);
  Mover::StartMotion(*p, MotionData::ID::SLEEP, 0);
  WalkerDraw::UpdatePicture(*p);
  EXPECT_EQ(p->picture_, nullptr) << "asleep with the insides hidden";
  app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 1);
  WalkerDraw::UpdatePicture(*p);
  EXPECT_NE(p->picture_, nullptr) << "asleep with the insides shown";
  app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 0);
  p->hasOffscreen_ = false;
  WalkerDraw::UpdatePicture(*p);
  EXPECT_EQ(p->picture_, nullptr) << "a walker leaving the map";
  p->hasOffscreen_ = true;
  p->render_ = 0;
  WalkerDraw::UpdatePicture(*p);
  EXPECT_EQ(p->picture_, nullptr) << "the fade is over";
  EXPECT_EQ(Offscreen::List().size(), layers);

  // Fully hidden (inside a building) it has neither a picture nor a draw:
  // the town is drawn as bare, with the bare town's draws.
  const auto& backend = *ardel::test::SharedGlBackend();
  p->render_ = 255;
  WalkerDraw::UpdatePicture(*p);
  EXPECT_EQ(p->picture_, nullptr) << "fully hidden";
  EXPECT_EQ(Offscreen::List().size(), layers);
  int64_t drawsAt = backend.DrawCalls();
  EXPECT_LT(DiffBox(bare, Render())[2], 0) << "nothing of it drawn";
  const int64_t hiddenDraws = backend.DrawCalls() - drawsAt;
  map_->psnger_.erase(std::remove(map_->psnger_.begin(), map_->psnger_.end(), p), map_->psnger_.end());
  drawsAt = backend.DrawCalls();
  Render();
  EXPECT_EQ(hiddenDraws, backend.DrawCalls() - drawsAt) << "no draw of its own";
}

// After the town picture's first frame its layer has builders made ahead
// (more than a layer keeps by default), and a walker coming into sight in a
// figure not drawn before takes them up rather than making its own: the
// builders it draws with are as many as the spares it took, and it shows.
TEST_F(TownPixelTest, AWalkerComingIntoSightDrawsWithTheBuildersTheTownMadeAhead) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels bare = Render();
  ASSERT_NE(layer_->DynamicGraphics(), nullptr);
  const stage::ui::MeshManager& town = *layer_->DynamicGraphics()->GetMeshManager();
  const size_t spares = town.SpareBuilderCount();
  const int32_t builders = town.BuilderCount();
  EXPECT_GT(spares, stage::ui::MeshManager::SpareCount);
  AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  const stage::ui::RgbaPixels shown = Render();
  EXPECT_GT(town.BuilderCount(), builders);
  EXPECT_EQ(spares - town.SpareBuilderCount(), static_cast<size_t>(town.BuilderCount() - builders));
  EXPECT_GE(DiffBox(shown, bare)[2], 0) << "the walker shows";
}

// A fade that ends sets its picture's layer aside, out of the frame's
// layers, and the next fade takes it back instead of making one: the same
// layer, painted and shown as when it was new (nothing of the figure it held
// before is left), with no allocation for it. A host's end disposes a layer
// set aside too.
TEST_F(TownPixelTest, AFadeThatBeginsTakesTheLayerAnEndedFadeSetAside) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  Render();  // the town's own layers
  const size_t layers = Offscreen::List().size();
  auto adult = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  auto child = AddWalker(1, CitizenData::AGE::CHILD, at->X, at->Y, Creature::DIR_FRONT_LEFT);
  adult->hasOffscreen_ = child->hasOffscreen_ = true;
  // One walker half faded, the other inside (out of sight); the frame as
  // the town draws it, the picture painted first as the frame's cameras do.
  const auto fading = [&](Psnger& p, Psnger& inside) {
    inside.render_ = 255;
    WalkerDraw::UpdatePicture(inside);
    p.render_ = 128;
    WalkerDraw::UpdatePicture(p);
    EXPECT_EQ(inside.picture_, nullptr);
    EXPECT_NE(p.picture_, nullptr);
    if (p.picture_ == nullptr) return stage::ui::RgbaPixels{};
    p.picture_->layer->Render();
    return Render();
  };
  const stage::ui::RgbaPixels childNew = fading(*child, *adult);
  ASSERT_NE(child->picture_, nullptr);
  // Held, so that a layer made after its disposal cannot take its address.
  const std::shared_ptr<Offscreen> held = child->picture_->layer;
  const Offscreen* layer = held.get();
  EXPECT_EQ(Offscreen::List().size(), layers + 1);
  const stage::ui::RgbaPixels adultTaken = fading(*adult, *child);
  EXPECT_EQ(adult->picture_->layer.get(), layer) << "the child's layer, taken back";
  EXPECT_EQ(Offscreen::List().size(), layers + 1);
  EXPECT_GE(DiffBox(adultTaken, childNew)[2], 0) << "another figure";
  adult->render_ = 255;
  WalkerDraw::UpdatePicture(*adult);
  EXPECT_EQ(Offscreen::List().size(), layers) << "a layer set aside is none of the frame's";
  EXPECT_TRUE(layer->IsAside());
  child->render_ = 128;
  const uint64_t before = ardel::testing::NewCount();
  WalkerDraw::UpdatePicture(*child);
  ASSERT_NE(child->picture_, nullptr);
  child->picture_->layer->Render();
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "the picture taken back and painted";
  }
  EXPECT_EQ(child->picture_->layer.get(), layer);
  EXPECT_FALSE(layer->IsAside());
  EXPECT_LT(DiffBox(Render(), childNew)[2], 0) << "drawn as when the layer was new";
  // Set aside once more, then the host's end: the layer is disposed, and
  // the next fade makes a new one.
  child->render_ = 255;
  WalkerDraw::UpdatePicture(*child);
  ASSERT_TRUE(layer->IsAside());
  Offscreen::DisposeAll();
  EXPECT_TRUE(layer->IsDisposed());
  EXPECT_FALSE(layer->IsAside());
  adult->render_ = 128;
  WalkerDraw::UpdatePicture(*adult);
  ASSERT_NE(adult->picture_, nullptr);
  EXPECT_TRUE(adult->picture_->Live());
  EXPECT_NE(adult->picture_->layer.get(), layer);
}

// A picture readied before the town's frames (its start) is made, painted
// and set aside out of sight: the town's frame is as it was and the frame's
// layers are those it had. The first fade takes it, and its first frame
// through it allocates nothing (no layer, no builder, no driver program
// made), whether its walker has the figure it was readied with or another
// (whose sheets take the builders it made ahead; their materials made by an
// earlier fade of that walker, through a layer since gone); it shows the
// fade as a new layer shows it.
struct ReadiedFade {
  int32_t citizen, age;
  bool fadedBefore;
};
class ReadiedFadeTest : public TownPixelTest, public ::testing::WithParamInterface<ReadiedFade> {};

TEST_P(ReadiedFadeTest, TheFirstFadeTakesThePictureReadiedBeforeTheFramesAndMakesNothing) {
  const ReadiedFade c = GetParam();
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels bare = Render();
  auto p = AddWalker(c.citizen, c.age, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  p->hasOffscreen_ = true;
  if (c.fadedBefore) {
    p->render_ = 128;
    WalkerDraw::UpdatePicture(*p);
    ASSERT_NE(p->picture_, nullptr);
    p->picture_->layer->Render();
    p->picture_->layer->Dispose();
    p->render_ = 0;
    WalkerDraw::UpdatePicture(*p);
    ASSERT_EQ(p->picture_, nullptr);
  }
  const stage::ui::RgbaPixels shown = Render();  // on the town first, as a walker comes to a door
  const size_t layers = Offscreen::List().size();
  WalkerDraw::ReadySparePicture(0, CitizenData::AGE::ADULT);
  EXPECT_EQ(Offscreen::List().size(), layers) << "set aside";
  EXPECT_LT(DiffBox(shown, Render())[2], 0) << "nothing of it on the town";
  p->render_ = 128;
  const uint64_t before = ardel::testing::NewCount();
  WalkerDraw::UpdatePicture(*p);
  ASSERT_NE(p->picture_, nullptr);
  p->picture_->layer->Render();
  const uint64_t made = ardel::testing::NewCount() - before;
  EXPECT_EQ(Offscreen::List().size(), layers + 1) << "the readied layer, taken back";
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u) << "its first frame";
  }
  const stage::ui::RgbaPixels readied = Render();
  EXPECT_GE(DiffBox(bare, readied)[2], 0) << "the fade shows";
  // The same fade through a layer made for it.
  p->picture_->layer->Dispose();
  WalkerDraw::UpdatePicture(*p);
  ASSERT_NE(p->picture_, nullptr);
  p->picture_->layer->Render();
  EXPECT_LT(DiffBox(readied, Render())[2], 0) << "as a new layer shows it";
}

INSTANTIATE_TEST_SUITE_P(Figures, ReadiedFadeTest,
                         ::testing::Values(ReadiedFade{0, CitizenData::AGE::ADULT, false},
                                           ReadiedFade{1, CitizenData::AGE::CHILD, true}));

// In a busy town walkers fade at once (two through one door, each with a
// companion): every one of them takes a picture readied before the frames,
// and none of their first frames through it makes a layer or allocates.
TEST_F(TownPixelTest, WalkersFadingAtOnceEachTakeAReadiedPictureAndMakeNothing) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  constexpr int32_t kAtOnce = 4;
  std::vector<std::shared_ptr<Psnger>> walkers;
  for (int32_t i = 0; i < kAtOnce; ++i) {
    walkers.push_back(AddWalker(i % 2, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT));
    walkers.back()->hasOffscreen_ = true;
  }
  (void)Render();
  const size_t layers = Offscreen::List().size();
  WalkerDraw::ReadySparePicture(0, CitizenData::AGE::ADULT);
  EXPECT_EQ(Offscreen::List().size(), layers) << "set aside";
  for (int32_t i = 0; i < kAtOnce; ++i) {
    Psnger& p = *walkers[static_cast<size_t>(i)];
    p.render_ = 128;
    const uint64_t before = ardel::testing::NewCount();
    WalkerDraw::UpdatePicture(p);
    ASSERT_NE(p.picture_, nullptr) << "walker " << i;
    p.picture_->layer->Render();
    const uint64_t made = ardel::testing::NewCount() - before;
    EXPECT_EQ(Offscreen::List().size(), layers + static_cast<size_t>(i) + 1) << "walker " << i << ": a readied layer";
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(made, 0u) << "walker " << i << ": its first frame";
    }
  }
}

// Residents of many kinds, with a tinted top and in their kind's own colours, fade
// one after another through the same pictures, which keep the builders of
// both (the tinted figure's sheets carry colours, the others' do not); after
// the first round no fade allocates.
TEST_F(TownPixelTest, TintedAndPlainWalkersFadingInTurnReuseTheirPicturesBuilders) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  String tinted;
  for (const char16_t* id : {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"}) {
    if (CitizenData::TopTint(id, CitizenData::AGE::ADULT) != 0) {
      tinted = id;
      break;
    }
  }
  ASSERT_FALSE(tinted.IsNullOrEmpty());
  std::vector<std::shared_ptr<Psnger>> walkers;
  constexpr int32_t kKinds = 8;
  for (int32_t i = 0; i < 2 * kKinds; ++i) {
    walkers.push_back(AddWalker(i / 2, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT));
    walkers.back()->hasOffscreen_ = true;
    if (i % 2 == 1) walkers.back()->citizenId_ = tinted;
  }
  (void)Render();
  WalkerDraw::ReadySparePicture(0, CitizenData::AGE::ADULT);
  constexpr int32_t kRounds = 3;
  for (int32_t round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < walkers.size(); ++i) {
      Psnger& p = *walkers[i];
      p.render_ = 128;
      const uint64_t before = ardel::testing::NewCount();
      WalkerDraw::UpdatePicture(p);
      ASSERT_NE(p.picture_, nullptr);
      p.picture_->layer->Render();
      p.picture_->layer->Render();
      const uint64_t made = ardel::testing::NewCount() - before;
      if (round > 0 && ardel::testing::NewCounted()) {
        EXPECT_EQ(made, 0u) << "round " << round << ", walker " << i;
      }
      p.render_ = 255;
      WalkerDraw::UpdatePicture(p);
    }
  }
}

// A man of the first kind wears its blue suit; residents of the kind in a
// top of their own wear none of blue, so they are not taken for the kind's
// own at a glance: each of the tops the ids give, drawn on the town, against
// the bare town, shows blue only in the kind's own.
TEST_F(TownPixelTest, AResidentInATopOfItsOwnWearsNoBlueBesideTheKindsBlueSuit) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels bare = Render();
  // One id for each top the ids give.
  std::vector<std::pair<int32_t, String>> tops;
  for (int32_t i = 0; i < 400 && tops.size() < 8; ++i) {
    const String id = String::FromUtf8("resident-" + std::to_string(i));
    const int32_t top = CitizenData::TopTint(id, CitizenData::AGE::ADULT);
    if (std::none_of(tops.begin(), tops.end(), [&](const auto& t) { return t.first == top; }))
      tops.push_back({top, id});
  }
  ASSERT_EQ(tops.size(), 8u);
  for (const auto& [top, id] : tops) {
    map_->psnger_.clear();
    AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT)->citizenId_ = id;
    const stage::ui::RgbaPixels shown = Render();
    int32_t blue = 0;
    for (int32_t y = 0; y < kViewH; ++y) {
      for (int32_t x = 0; x < kViewW; ++x) {
        const auto c = At(shown, x, y);
        if (c == At(bare, x, y)) continue;
        blue += c[2] > c[0] + 40 && c[2] > c[1] + 24 ? 1 : 0;
      }
    }
    if (top == 0) {
      EXPECT_GT(blue, 100) << "the kind's own blue suit";
    } else {
      EXPECT_LT(blue, 20) << "a resident in top " << std::hex << top << " wears blue";
    }
  }
  map_->psnger_.clear();
}

// Residents of one kind and age in the kind's own top tell apart by their
// hair at a glance: each hair the ids give a grown resident, the kind's own
// among them, drawn on the town, gives the head's hair (the pixels where any
// two of them differ) a mean colour well apart from every other's.
TEST_F(TownPixelTest, ResidentsOfOneKindTellApartByTheirHairAtAGlance) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  constexpr int32_t kHairs = Res::HumanTint::HUMAN_HAIRS_AGED - Res::HumanTint::HUMAN_HAIRS_YOUNG + 1;
  // One id in the kind's own top for each hair the ids give.
  std::vector<std::pair<int32_t, String>> hairs;
  for (int32_t i = 0; i < 2000 && static_cast<int32_t>(hairs.size()) < kHairs; ++i) {
    const String id = String::FromUtf8("resident-" + std::to_string(i));
    if (CitizenData::TopTint(id, CitizenData::AGE::ADULT) != 0) continue;
    const int32_t hair = CitizenData::HairTint(id, CitizenData::AGE::ADULT);
    if (std::none_of(hairs.begin(), hairs.end(), [&](const auto& h) { return h.first == hair; }))
      hairs.push_back({hair, id});
  }
  ASSERT_EQ(static_cast<int32_t>(hairs.size()), kHairs);
  std::vector<stage::ui::RgbaPixels> shown;
  for (const auto& [hair, id] : hairs) {
    map_->psnger_.clear();
    AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT)->citizenId_ = id;
    shown.push_back(Render());
  }
  map_->psnger_.clear();
  std::vector<std::pair<int32_t, int32_t>> hairPixels;
  for (int32_t y = 0; y < kViewH; ++y) {
    for (int32_t x = 0; x < kViewW; ++x) {
      for (size_t i = 1; i < shown.size(); ++i) {
        if (At(shown[i], x, y) != At(shown[0], x, y)) {
          hairPixels.push_back({x, y});
          break;
        }
      }
    }
  }
  ASSERT_GT(hairPixels.size(), 10u) << "the head's hair";
  std::vector<std::array<int32_t, 3>> mean;
  for (const auto& frame : shown) {
    std::array<int32_t, 3> sum{};
    for (const auto& [x, y] : hairPixels) {
      const auto c = At(frame, x, y);
      for (size_t k = 0; k < 3; ++k) sum[k] += c[k];
    }
    for (int32_t& v : sum) v /= static_cast<int32_t>(hairPixels.size());
    mean.push_back(sum);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const int32_t apart =
          std::abs(mean[i][0] - mean[j][0]) + std::abs(mean[i][1] - mean[j][1]) + std::abs(mean[i][2] - mean[j][2]);
      EXPECT_GE(apart, 45) << "hair " << hairs[i].first << " and hair " << hairs[j].first;
    }
  }
}

// What a resident picks up from the road rises 30 over it while it plays:
// the first effect not used up that has an animation, at its own frame.
TEST_F(TownPixelTest, ARoadEffectPlaysOverTheResidentWhileItIsPickedUp) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  auto p = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  const stage::ui::RgbaPixels figure = Render();
  const int32_t x = p->crntX_ - form_->camX_, y = p->crntY_ - form_->camY_;
  using T = ChipModelData::ROAD_EFFECT_TYPE;
  struct Effect {
    int32_t type, frame;
    bool used;
  };
  struct Case {
    const char* name;
    std::vector<Effect> effects;
    int32_t top;  // the 24 x 24 picture's top over (x - 12, y - 30); none: nothing drawn
  };
  // clang-format off
  const Case cases[] = {
      {"money, first frame", {{T::CITIZEN_MONEY, 0, false}}, -12},
      {"money, third frame", {{T::CITIZEN_MONEY, 2, false}}, -18},
      {"condition, second frame", {{T::CITIZEN_CONDITION, 1, false}}, -26},
      {"speed has no animation", {{T::CITIZEN_SPEED, 0, false}}, 0},
      {"used up", {{T::CITIZEN_MONEY, 3, true}}, 0},
      {"the first not used up", {{T::CITIZEN_MONEY, 3, true}, {T::CITIZEN_SPEED, 0, false},
                                 {T::CITIZEN_CONDITION, 0, false}, {T::CITIZEN_MONEY, 0, false}}, -24},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->roadEffectList_.clear();
    for (const Effect& e : c.effects) {
      auto r = std::make_shared<Psnger::RoadEffect>();
      r->type_ = e.type, r->frame_ = e.frame, r->delete_ = e.used, r->value_ = 5;
      p->roadEffectList_.push_back(r);
    }
    const auto box = StrongDiffBox(figure, Render());
    if (c.top == 0) {
      EXPECT_EQ(box[2], -1) << "nothing drawn";
      continue;
    }
    ASSERT_GE(box[2], 0) << "nothing drawn";
    EXPECT_GE(box[0], x - 12);
    EXPECT_LE(box[2], x + 11);
    EXPECT_GE(box[1], y - 30 + c.top);
    EXPECT_LE(box[3], y - 30 + c.top + 23);
    EXPECT_GE(box[2] - box[0], 8) << "the picture, not a speck";
  }
  // A visitor picks none up: the same list draws nothing.
  p->type_ = CitizenData::TYPE::TOURIST;
  EXPECT_EQ(StrongDiffBox(figure, Render())[2], -1);
}

// A resident on the phone shows the other side's head and the call's marks:
// the caller the receiver's head until they talk, with notes while it
// rings; the receiver the caller's head while they talk; the talk mark over
// either while they talk and it shows no balloon. A call over, or one in
// the middle of hanging up, shows nothing, nor a resident not at the phone.
TEST_F(TownPixelTest, ACallersMarksShowTheOtherSideAndTheCallsState) {
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  auto p = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  p->citizenId_ = u"a";
  Mover::StartMotion(*p, MotionData::ID::PHONE_CALLING, 0);
  ASSERT_TRUE(p->IsMotion(MotionData::ID::PHONE_CALLING));
  const int32_t x = p->crntX_ - form_->camX_, y = p->crntY_ - form_->camY_;
  auto phone = std::make_shared<Phone>();
  for (const char16_t* id : {u"a", u"b"}) {
    auto side = std::make_shared<PhoneCaller>();
    const int32_t dataId = id == std::u16string_view(u"a") ? 0 : 1;
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && d->id_ == dataId) side->data_ = d;
    ASSERT_NE(side->data_, nullptr);
    side->citizenId_ = id;
    side->age_ = CitizenData::AGE::ADULT;
    phone->callerList_.push_back(side);
  }
  const auto frameAt = [&](int32_t state, const char16_t* self) {
    map_->phoneList_.clear();
    if (state != -2) {
      phone->state_ = state;
      map_->phoneList_.push_back(phone);
    }
    p->citizenId_ = self;
    p->frame_ = 0;
    return Render();
  };
  using S = Phone::STATE;
  const stage::ui::RgbaPixels none = frameAt(-2, u"a");
  // The caller until they talk: the receiver's head in its frame, centred
  // over the walker 57 up.
  const stage::ui::RgbaPixels head = frameAt(S::ACK, u"a");
  const auto headBox = StrongDiffBox(none, head);
  ASSERT_GE(headBox[2], 0) << "no head";
  EXPECT_NEAR((headBox[0] + headBox[2]) / 2, x, 3);
  EXPECT_NEAR(headBox[1], y - 57, 3);
  // Ringing adds the notes at their key's place (4, -52) over the walker.
  for (const int32_t state : {S::INVITE, S::RINGING}) {
    SCOPED_TRACE(state);
    const auto notes = StrongDiffBox(head, frameAt(state, u"a"));
    ASSERT_GE(notes[2], 0) << "no notes";
    EXPECT_GE(notes[0], x + 4);
    EXPECT_LE(notes[2], x + 19);
    EXPECT_GE(notes[1], y - 52);
    EXPECT_LE(notes[3], y - 37);
  }
  // Talking adds the talk mark at (x - 10, y - 23), its key at (-8, -58).
  const auto talk = StrongDiffBox(head, frameAt(S::RTP, u"a"));
  ASSERT_GE(talk[2], 0) << "no talk mark";
  EXPECT_GE(talk[0], x - 18);
  EXPECT_LE(talk[2], x - 3);
  EXPECT_GE(talk[1], y - 81);
  EXPECT_LE(talk[3], y - 66);
  // The receiver: nothing until they talk, then the caller's head and the
  // talk mark. (Each walker is compared with itself out of the call: a
  // resident of another id walks in another top.)
  const stage::ui::RgbaPixels noneB = frameAt(-2, u"b"), noneC = frameAt(-2, u"c");
  EXPECT_EQ(StrongDiffBox(noneB, frameAt(S::RINGING, u"b"))[2], -1) << "a ringing receiver";
  const auto heard = StrongDiffBox(noneB, frameAt(S::RTP, u"b"));
  EXPECT_NEAR(heard[0], std::min(headBox[0], talk[0]), 1);
  EXPECT_NEAR(heard[1], talk[1], 1);
  EXPECT_NEAR(heard[3], headBox[3], 1);
  // Nothing in the call's last states or outside it.
  EXPECT_EQ(StrongDiffBox(none, frameAt(S::BYE, u"a"))[2], -1) << "hanging up";
  EXPECT_EQ(StrongDiffBox(none, frameAt(S::BYE_200_OK, u"a"))[2], -1) << "over";
  EXPECT_EQ(StrongDiffBox(none, frameAt(S::NONE, u"a"))[2], -1) << "not set up";
  EXPECT_EQ(StrongDiffBox(noneC, frameAt(S::RTP, u"c"))[2], -1) << "another resident's call";
  Mover::StartMotion(*p, MotionData::ID::WAIT, 0);
  const stage::ui::RgbaPixels waiting = frameAt(-2, u"a");
  EXPECT_EQ(StrongDiffBox(waiting, frameAt(S::RTP, u"a"))[2], -1) << "not at the phone";
}

// The town's debug view shows each walker's chain count at its point, its
// digits' top left there; the usual view shows none.
TEST_F(TownPixelTest, TheDebugViewShowsAWalkersChainCountAtItsPoint) {
  struct DebugView : TownScreenServices {
    bool on = false;
    bool IsViewDbg() override { return on; }
  };
  const auto view = std::make_shared<DebugView>();
  ScopedService<TownScreenServices> scope{view};
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  auto p = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  p->chainNum_ = 7;
  const int32_t x = p->crntX_ - form_->camX_, y = p->crntY_ - form_->camY_;
  for (const int32_t type : {CitizenData::TYPE::CITIZEN, CitizenData::TYPE::TOURIST}) {
    SCOPED_TRACE(type);
    p->type_ = type;
    view->on = false;
    const stage::ui::RgbaPixels usual = Render();
    view->on = true;
    const auto box = StrongDiffBox(usual, Render());
    ASSERT_GE(box[2], 0) << "no count";
    EXPECT_NEAR(box[0], x, 1);
    EXPECT_NEAR(box[1], y, 1);
    EXPECT_LE(box[2], x + 8) << "one digit of 8 x 10";
    EXPECT_LE(box[3], y + 10);
  }
}

// The town's debug view marks each point of a walker's route with a red
// 5 x 5 square centred on it, lifted by the height of the point's cell, and
// writes a resident's condition value in red from 30 above its point; the
// usual view shows neither, and a visitor shows no condition.
TEST_F(TownPixelTest, TheDebugViewMarksAWalkersRouteAndAResidentsCondition) {
  struct DebugView : TownScreenServices {
    bool on = false;
    bool IsViewDbg() override { return on; }
  };
  const auto view = std::make_shared<DebugView>();
  ScopedService<TownScreenServices> scope{view};
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  auto p = AddWalker(0, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  auto resident = std::make_shared<Citizen>();
  resident->condition_ = std::make_shared<CitizenCondition>();
  resident->condition_->value_ = 88, resident->condition_->max_ = 100;
  p->citizen_ = resident;
  // Two points on the cells to the right: the second cell one layer up.
  const POS first(at->X + 1, at->Y), second(at->X + 2, at->Y);
  ASSERT_TRUE(map_->CheckLot(second.X, second.Y));
  const auto centre = [](const POS& c) { return Waypoint{(c.X - c.Y) * 24 + 24, (c.X + c.Y) * 12 + 12, c.X, c.Y}; };
  p->move_ = {centre(first), centre(second)};
  MapChip& raised = map_->GetChip(second.X, second.Y);
  const int32_t layer = raised.layer_;
  raised.layer_ = map_->GetChip(first.X, first.Y).layer_ + 1;
  const auto red = [](const std::array<int32_t, 4>& c) { return c[0] > 200 && c[1] < 60 && c[2] < 60; };
  // The box of the pixels red in `shown` and not in `usual` within x0..x1
  // by y0..y1.
  const auto redBox = [&](const stage::ui::RgbaPixels& usual, const stage::ui::RgbaPixels& shown, int32_t x0,
                          int32_t y0, int32_t x1, int32_t y1) {
    std::array<int32_t, 4> box{kViewW, kViewH, -1, -1};
    for (int32_t y = std::max(0, y0); y <= std::min(kViewH - 1, y1); ++y) {
      for (int32_t x = std::max(0, x0); x <= std::min(kViewW - 1, x1); ++x) {
        if (!red(At(shown, x, y)) || red(At(usual, x, y))) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
    }
    return box;
  };
  const int32_t px = p->crntX_ - form_->camX_, py = p->crntY_ - form_->camY_;
  for (const int32_t type : {CitizenData::TYPE::CITIZEN, CitizenData::TYPE::TOURIST}) {
    SCOPED_TRACE(type);
    p->type_ = type;
    view->on = false;
    const stage::ui::RgbaPixels usual = Render();
    view->on = true;
    const stage::ui::RgbaPixels shown = Render();
    for (const POS& c : {first, second}) {
      const Waypoint w = centre(c);
      const int32_t cx = w[0] - form_->camX_,
                    cy = w[1] - MapChip::LAYER_HIGHT * map_->GetChip(c.X, c.Y).layer_ - form_->camY_;
      const auto box = redBox(usual, shown, cx - 6, cy - 6, cx + 6, cy + 6);
      EXPECT_EQ(box, (std::array<int32_t, 4>{cx - 2, cy - 2, cx + 2, cy + 2}))
          << "the square of " << c.X << ", " << c.Y;
    }
    // The value's text, queued for the layer's text renderer, its top left
    // at (px, py - 30).
    const std::vector<DrawnText> texts = Texts();
    const auto found = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "88"; });
    if (type != CitizenData::TYPE::CITIZEN) {
      EXPECT_EQ(found, texts.end()) << "a visitor's condition";
      continue;
    }
    ASSERT_NE(found, texts.end()) << "no condition value";
    EXPECT_EQ(static_cast<uint32_t>(found->color), 0xFFFF0000u);
    // Its centre: right of and below the top left corner, within a line.
    EXPECT_GT(found->x, static_cast<float>(px));
    EXPECT_LT(found->x, static_cast<float>(px + 20));
    EXPECT_GT(found->y, static_cast<float>(py - 30));
    EXPECT_LT(found->y, static_cast<float>(py - 30 + 14));
  }
  raised.layer_ = layer;
}

// The building's gauge (the gauge pack's sheet 0: a 40 x 8 frame and a
// 36 x 4 fill inset by 2) as drawn: the fill's green columns by the value's
// share of the maximum, one column for the least value, none for nothing or
// without a maximum, and the right-aligned fill at the gauge's right end;
// the frame is always there.
TEST_F(TownPixelTest, AGaugesFillIsItsShareOfTheMaximumAndEmptyWithoutOne) {
  struct Case {
    const char* name;
    int32_t val, max;
    bool rightAlign;
    int32_t first, last;  // the fill's columns from the gauge's left, -1 for none
  };
  // clang-format off
  const Case cases[] = {
      {"half", 50, 100, false, 2, 19},          {"the least value", 1, 1000, false, 2, 2},
      {"nothing", 0, 1000, false, -1, -1},      {"no maximum", 5, 0, false, -1, -1},
      {"no maximum, nothing", 0, 0, false, -1, -1}, {"over the maximum", 300, 100, false, 2, 37},
      {"a quarter from the right", 25, 100, true, 29, 37},
  };
  // clang-format on
  constexpr int32_t gx = 100, gy = 60;
  const Case* current = nullptr;
  auto layer = Offscreen::CreateOffscreen(
      [&current](Graphics& g, Offscreen& o) {
        o.Clear(0, 0, 0, 0);
        AppDraw::DrawGauge(g, gx, gy, 0, -1, current->val, current->max, 1.0f,
                           AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_TOP, current->rightAlign);
        return true;
      },
      [](Graphics&, Offscreen&) { return true; },
      [](int32_t& w, int32_t& h, stage::ui::Image::Format& f, stage::ui::Image::Filter& m) {
        w = kViewW, h = kViewH;
        f = stage::ui::Image::Format::ARGB32;
        m = stage::ui::Image::Filter::Point;
      },
      0, 1);
  const auto near = [](const std::array<int32_t, 4>& a, const std::array<int32_t, 3>& b) {
    return a[3] > 200 && std::abs(a[0] - b[0]) <= 24 && std::abs(a[1] - b[1]) <= 24 && std::abs(a[2] - b[2]) <= 24;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    layer->Render();
    const stage::ui::RgbaPixels shown = ReadBack(*layer);
    int32_t first = -1, last = -1, rim = 0;
    for (int32_t x = gx - 4; x < gx + 44; ++x) {
      for (int32_t y = gy; y < gy + 8; ++y) {
        const auto a = At(shown, x, y);
        if (near(a, {0x50, 0x5a, 0x64})) ++rim;
        if (!near(a, {0x40, 0xb0, 0x60})) continue;
        if (first < 0) first = x - gx;
        last = x - gx;
      }
    }
    EXPECT_GT(rim, 40) << "the frame is drawn";
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
  layer->Dispose();
}

// The cafe's staff at its counter, insides shown: with nobody at work and
// the cafe open (or a visitor waiting), its default worker stands at its
// work place, and bows with its balloon; with a resident at work, or shut
// with nobody waiting, no worker is drawn there. A type with tables shows
// its visitor places' furniture there too.
TEST_F(TownPixelTest, TheCafesDefaultWorkerStandsAtItsWorkPlaceWhileNobodyWorksThere) {
  ScopedService<MapServices> people{std::make_shared<PeopleMapServices>()};
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 1);
  std::shared_ptr<MapBuilding> cafe;
  for (const auto& b : map_->buildingList_) {
    if (b->modelData_ && b->modelData_->id_ == kCafe && map_->HasWay(*b)) cafe = b;
  }
  ASSERT_TRUE(cafe) << "the island has no cafe on a road";
  ChipModelData& record = *ChipModelData::FindData(kCafe);
  ASSERT_TRUE(record.hasDefWorker_);
  LookAt(cafe->pos_->X, cafe->pos_->Y);
  const int32_t camX = form_->camX_, camY = form_->camY_;
  const auto place = map_->GetPosition(cafe->pos_->X, cafe->pos_->Y, 0, record.workTransPosLayer_);
  ASSERT_TRUE(place) << "the cafe's sprite has no work place";
  const int32_t px = place->X - camX, py = place->Y - camY;
  const auto frame = [&] {
    form_->camX_ = camX, form_->camY_ = camY;
    return Render();
  };
  // The same cafe without a default worker.
  record.hasDefWorker_ = false;
  frame();
  const stage::ui::RgbaPixels bare = frame();
  record.hasDefWorker_ = true;

  struct Case {
    const char* name;
    int32_t hour;
    bool atWork, waiting;
    bool shown;
  };
  // clang-format off
  const Case cases[] = {
      {"open, nobody at work", 2, false, false, true},
      {"open, a resident at work", 2, true, false, false},
      {"shut at night, nobody waiting", 12, false, false, false},
      {"shut at night, a visitor waiting", 12, false, true, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.SetSaveI(AppData::SAVEI_HOUR, c.hour);
    cafe->workQueueList_.clear();
    cafe->visitQueueList_.clear();
    if (c.atWork) cafe->workQueueList_.push_back(std::make_shared<MapQueue>(String(u"w"), 0, 0));
    if (c.waiting) cafe->visitQueueList_.push_back(std::make_shared<MapQueue>(String(u"v"), 0, 0));
    ASSERT_EQ(map_->IsOpen(*cafe), c.hour == 2);
    record.hasDefWorker_ = false;
    const stage::ui::RgbaPixels without = frame();
    record.hasDefWorker_ = true;
    const stage::ui::RgbaPixels with = frame();
    const auto box = StrongDiffBox(without, with);
    if (!c.shown) {
      EXPECT_LT(box[2], 0) << "a worker drawn at " << box[0] << "," << box[1];
      continue;
    }
    if (c.hour == 2)
      platform::StbImageCodec().WritePng(with, String::FromUtf8((kData / "town-cafe-worker.png").string()));
    ASSERT_GE(box[2], 0) << "no worker at the counter";
    // A person's figure stands on the place: 18 either side of it, its
    // head 42 above it.
    EXPECT_GE(box[0], px - 18);
    EXPECT_LE(box[2], px + 18);
    EXPECT_GE(box[1], py - 42);
    EXPECT_LE(box[3], py + 3);
    EXPECT_LE(box[1], py - 20) << "no head over the place";
  }
  cafe->workQueueList_.clear();
  cafe->visitQueueList_.clear();
  app.SetSaveI(AppData::SAVEI_HOUR, 2);

  // The staff bows: its balloon over the worker while the town is on top.
  cafe->bowTime_ = 30;
  cafe->bowFukidashi_ = String(u"いらっしゃいませ");
  frame();
  std::vector<DrawnText> texts = Texts();
  const auto bow =
      std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "いらっしゃいませ"; });
  ASSERT_NE(bow, texts.end()) << "no bow balloon; the frame's texts:" << Listed(texts, px, py);
  EXPECT_NEAR(bow->x, static_cast<float>(px), 40.0f);
  EXPECT_LT(bow->y, static_cast<float>(py));
  EXPECT_EQ(bow->color, Map::BALLOON_BLUE);
  form_->isTopForm_ = [] { return false; };
  frame();
  texts = Texts();
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "いらっしゃいませ"; }))
      << "a bow balloon under another screen";
  form_->isTopForm_ = [] { return true; };
  cafe->bowTime_ = 0;

  // A type with tables: the furniture of its visitor places (the first
  // part of the visit motion), here at the work place's point.
  record.hasDefWorker_ = false;
  record.hasTable_ = true;
  const int32_t visitLayer = record.visitTransPosLayer_, visitMax = record.visitMax_;
  record.visitTransPosLayer_ = record.workTransPosLayer_;
  record.visitMax_ = 1;
  const stage::ui::RgbaPixels tables = frame();
  record.hasTable_ = false;
  record.visitTransPosLayer_ = visitLayer;
  record.visitMax_ = visitMax;
  record.hasDefWorker_ = true;
  const auto box = StrongDiffBox(bare, tables);
  ASSERT_GE(box[2], 0) << "no table figure";
  EXPECT_GE(box[0], px - 18);
  EXPECT_LE(box[2], px + 18);
  EXPECT_GE(box[1], py - 42);
  EXPECT_LE(box[3], py + 3);
}

// A sprite that lacks the point asked for is logged once for each sprite,
// frame and layer, however many such points are asked for and however often:
// a house asked for more missing points than the log keeps track of logs no
// point a second time (it had logged them again every frame, allocating).
TEST_F(TownPixelTest, AMissingSpritePointIsLoggedOnceHoweverManyAreMissing) {
  const ChipModelData* houseType = LivedInHouseType();
  ASSERT_NE(houseType, nullptr);
  const auto at = testing::FirstFreeFootprint(*map_, houseType->size_);
  ASSERT_TRUE(at.has_value());
  map_->Build(*at, houseType->size_, houseType->id_, false, 0, 0, false, true);
  map_->GetChip(*at).StopConstruct();
  struct CountingSink : stage::util::DebugLogSink {
    int32_t lines = 0;
    void Write(const String& entry) override { lines += entry.ToUtf8().find("POSITION ERROR") != std::string::npos; }
  };
  auto sink = std::make_shared<CountingSink>();
  stage::util::Log::SetDebugLogSink(sink);
  stage::Config::PRINT = true;
  struct Restore {
    ~Restore() {
      stage::util::Log::SetDebugLogSink(nullptr);
      stage::Config::PRINT = false;
    }
  } restore;
  // Far more missing layers than a sprite has: every one lacks its point.
  constexpr int32_t kMissing = 200;
  const auto ask = [&] {
    for (int32_t k = 0; k < kMissing; ++k) {
      EXPECT_FALSE(map_->GetPosition(at->X, at->Y, 0, 5000 + k).has_value());
    }
  };
  ask();
  const int32_t first = sink->lines;
  EXPECT_LE(first, kMissing);
  ask();
  ask();
  EXPECT_EQ(sink->lines, first) << "a missing point was logged again";
}

}  // namespace
}  // namespace ardel::game

namespace ardel::game {
namespace {

// The town's picture is made for the smallest zoom, and the screen shows its
// top left part of the game's size: only that part (and a few pixels around
// it for the blur) is drawn; zoomed out, the part grows with what is shown.
TEST_F(TownPixelTest, TheTownsPictureIsDrawnOnlyAsFarAsTheScreenShowsIt) {
  // The pixels of the whole picture that anything was drawn on, counted
  // right of column `from` (rows from the top).
  const auto drawnPast = [&](int32_t from) {
    auto& be = *RenderBackend::Current();
    const auto& target = layer_->Camera().Target()->Target();
    be.SetRenderTarget(target);
    const std::vector<uint8_t> px = be.ReadPixels(0, 0, target->Width(), target->Height());
    be.SetRenderTarget(nullptr);
    int64_t n = 0;
    for (int32_t y = 0; y < target->Height(); ++y) {
      for (int32_t x = std::max(from, 0); x < target->Width(); ++x)
        n += px[(static_cast<size_t>(y) * target->Width() + x) * 4 + 3] != 0;
    }
    return n;
  };
  form_->scale_ = 100;
  Render();
  const int32_t shown = form_->GetGameWidth();
  EXPECT_GT(drawnPast(0), 0);
  EXPECT_EQ(drawnPast(shown + 8), 0) << "nothing drawn past the shown part and its margin";

  form_->scale_ = form_->GetScaleMin();
  Render();
  ASSERT_GT(form_->GetGameWidth(), shown + 8);
  EXPECT_GT(drawnPast(shown + 8), 0) << "zoomed out, the shown part is wider";
}

// ---- The figures of the kinds the town can bring, read ahead ----

namespace figures {

// The pictures of the person pack read from its bytes on first use, as the
// program's packs read theirs from their record (the built pack's own are
// decoded as it loads), in place of the pack's.
class ReadOnUse {
 public:
  explicit ReadOnUse(ResourcePack& pack, const char* file = "human.dat") : pack_(pack), jar_(PackBytes(file)) {}
  std::shared_ptr<stage::ui::Image> Take(int32_t id) {
    const auto built = pack_.GetImage(id);
    if (built == nullptr) return nullptr;
    auto picture = std::make_shared<stage::ui::Image>(jar_.GetData(built->GetName()), stage::ui::Image::Format::Default,
                                                      stage::ui::Image::Filter::Point);
    picture->SetName(built->GetName());
    pack_.CustomImages[id] = picture;
    return picture;
  }

 private:
  static ByteArray PackBytes(const char* file) {
    const std::string bytes = ReadText(kData / file);
    return ByteArray::FromRange(bytes.begin(), bytes.end());
  }
  ResourcePack& pack_;
  stage::util::JarInflater jar_;
};

// The head, body and arm pictures of a kind's adult figure, read on use.
std::vector<std::shared_ptr<stage::ui::Image>> AdultPictures(ReadOnUse& pack, int32_t kind) {
  std::vector<std::shared_ptr<stage::ui::Image>> out;
  const CitizenData* record = CitizenData::FindData(kind);
  for (const int32_t part :
       {CitizenData::IMG_ID_PARTS::HEAD, CitizenData::IMG_ID_PARTS::BODY, CitizenData::IMG_ID_PARTS::ARM}) {
    out.push_back(pack.Take(HumanDraw::PartPicture(record, part, CitizenData::AGE::ADULT, nullptr)));
  }
  return out;
}

// A record of the kind in the game's list of prospective residents and
// tourists, not yet found.
std::shared_ptr<PreCitizen> KindRecord(int32_t kind) {
  auto pre = std::make_shared<PreCitizen>();
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->id_ == kind) pre->Init(c);
  }
  AppData::GetInstance().preCitizenList_.push_back(pre);
  return pre;
}

// The picture cache's sweep after `frames` frames in which nothing was drawn
// (the program keeps an undrawn picture 10 frames).
void SweepAfter(int32_t frames) {
  stage::ui::Image::SetSourceImageValidateFrames(10);
  ScopeExit validity{[] { stage::ui::Image::SetSourceImageValidateFrames(0); }};
  stage::Config::checkCount_ += frames;
  stage::ui::Image::UnuseExpirationImages();
}

}  // namespace figures

// A tourist of a kind found before the town opens comes into sight long
// after the town's start (its pictures swept out of use meanwhile): its
// figure was read and decoded with the town's spares, so drawing it decodes
// nothing.
TEST_F(TownPixelTest, AFoundKindsFirstWalkerDecodesNoPictureReadAtTheTownsStart) {
  int32_t kind = -1;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::TOURIST) kind = c->id_;
  }
  ASSERT_GE(kind, 0);
  figures::ReadOnUse pack(*packs_->human);
  const auto pictures = figures::AdultPictures(pack, kind);
  for (const auto& picture : pictures) {
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetImage(), nullptr);
  }
  figures::KindRecord(kind)->Find();
  WalkerDraw::ReadyFigurePictures();
  for (const auto& picture : pictures) EXPECT_NE(picture->GetImage(), nullptr) << picture->GetName().ToUtf8();
  figures::SweepAfter(11);
  for (const auto& picture : pictures)
    EXPECT_EQ(picture->GetImage(), nullptr) << "swept: " << picture->GetName().ToUtf8();

  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  const stage::ui::RgbaPixels bare = Render();
  const int64_t decodes = stage::ui::Image::SourceLoads();
  auto p = AddWalker(kind, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
  p->type_ = CitizenData::TYPE::TOURIST;
  const stage::ui::RgbaPixels shown = Render();
  EXPECT_GE(StrongDiffBox(bare, shown)[2], 0) << "the tourist was not drawn";
  for (const auto& picture : pictures)
    EXPECT_NE(picture->GetImage(), nullptr) << "drawn: " << picture->GetName().ToUtf8();
  EXPECT_EQ(stage::ui::Image::SourceLoads() - decodes, 0) << "a picture of its figure was decoded as it was drawn";
}

// Tourists of one kind and age in the kind's own top and hair tell apart by
// their trousers at a glance: each trousers the ids give a grown tourist of
// the first kind (white shirt, blue trousers), the kind's own among them,
// drawn on the town, gives the trousers (the pixels where any two of them
// differ) a mean colour well apart from every other's.
TEST_F(TownPixelTest, TouristsOfOneKindTellApartByTheirTrousersAtAGlance) {
  constexpr int32_t kTourist = 1000;
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  constexpr int32_t kBottoms = Res::HumanTint::HUMAN_BOTTOMS_END;
  // One id in the kind's own top and hair for each trousers the ids give.
  std::vector<std::pair<int32_t, String>> bottoms;
  for (int32_t i = 0; i < 20000 && static_cast<int32_t>(bottoms.size()) < kBottoms; ++i) {
    const String id = String::FromUtf8("tourist-" + std::to_string(i));
    if (CitizenData::TopTint(id, CitizenData::AGE::ADULT) != 0) continue;
    if (CitizenData::HairTint(id, CitizenData::AGE::ADULT) != 0) continue;
    const int32_t bottom = CitizenData::BottomTint(id, CitizenData::AGE::ADULT);
    if (std::none_of(bottoms.begin(), bottoms.end(), [&](const auto& b) { return b.first == bottom; }))
      bottoms.push_back({bottom, id});
  }
  ASSERT_EQ(static_cast<int32_t>(bottoms.size()), kBottoms);
  std::vector<stage::ui::RgbaPixels> shown;
  for (const auto& [bottom, id] : bottoms) {
    map_->psnger_.clear();
    auto p = AddWalker(kTourist, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT);
    p->type_ = CitizenData::TYPE::TOURIST;
    p->citizenId_ = id;
    shown.push_back(Render());
  }
  map_->psnger_.clear();
  std::vector<std::pair<int32_t, int32_t>> trousers;
  for (int32_t y = 0; y < kViewH; ++y) {
    for (int32_t x = 0; x < kViewW; ++x) {
      for (size_t i = 1; i < shown.size(); ++i) {
        if (At(shown[i], x, y) != At(shown[0], x, y)) {
          trousers.push_back({x, y});
          break;
        }
      }
    }
  }
  ASSERT_GT(trousers.size(), 10u) << "the trousers";
  std::vector<std::array<int32_t, 3>> mean;
  for (const auto& frame : shown) {
    std::array<int32_t, 3> sum{};
    for (const auto& [x, y] : trousers) {
      const auto c = At(frame, x, y);
      for (size_t k = 0; k < 3; ++k) sum[k] += c[k];
    }
    for (int32_t& v : sum) v /= static_cast<int32_t>(trousers.size());
    mean.push_back(sum);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const int32_t apart =
          std::abs(mean[i][0] - mean[j][0]) + std::abs(mean[i][1] - mean[j][1]) + std::abs(mean[i][2] - mean[j][2]);
      EXPECT_GE(apart, 45) << "trousers " << bottoms[i].first << " and trousers " << bottoms[j].first;
    }
  }
}

// A resident's body keeps no trousers' plane, so whatever trousers its id
// gives, a resident in its kind's own top and hair draws as one in its kind's
// own everything: beside such a resident of its kind, the town shows the
// same pixels in the same draws, its pictures in the other's materials.
TEST_F(TownPixelTest, AResidentsTrousersChangeNeitherItsPixelsNorTheTownsDraws) {
  int32_t kind = -1;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::CITIZEN && !c->isSpecial_) kind = c->id_;
  }
  ASSERT_GE(kind, 0);
  const auto at = testing::FirstFreeFootprint(*map_, 0);
  ASSERT_TRUE(at.has_value());
  LookAt(at->X, at->Y);
  // One id in the kind's own top and hair for each trousers the ids give.
  constexpr int32_t kBottoms = Res::HumanTint::HUMAN_BOTTOMS_END;
  std::vector<String> ids(kBottoms);
  for (int32_t i = 0, found = 0; i < 20000 && found < kBottoms; ++i) {
    const String id = String::FromUtf8("resident-" + std::to_string(i));
    if (CitizenData::TopTint(id, CitizenData::AGE::ADULT) != 0) continue;
    if (CitizenData::HairTint(id, CitizenData::AGE::ADULT) != 0) continue;
    String& slot = ids[static_cast<size_t>(CitizenData::BottomTint(id, CitizenData::AGE::ADULT))];
    if (slot.IsNullOrEmpty()) slot = id, ++found;
  }
  for (const String& id : ids) ASSERT_FALSE(id.IsNullOrEmpty());
  auto& gl = *ardel::test::SharedGlBackend();
  struct Shown {
    stage::ui::RgbaPixels frame;
    int64_t draws = 0;
    std::map<String, int32_t> materials;  // the groups drawn by material
  };
  // The town with the first id's resident and another beside it; its
  // second frame (the first makes the builders).
  const auto shown = [&](const String& other) {
    map_->psnger_.clear();
    AddWalker(kind, CitizenData::AGE::ADULT, at->X, at->Y, Creature::DIR_FRONT_RIGHT)->citizenId_ = ids[0];
    AddWalker(kind, CitizenData::AGE::ADULT, at->X - 1, at->Y, Creature::DIR_FRONT_LEFT)->citizenId_ = other;
    Render();
    Shown out;
    const int64_t draws = gl.Covered().targetDraws;
    stage::util::Log::StartLogDrawCall();
    out.frame = Render();
    out.materials = stage::util::Log::EndLogDrawCall();
    out.draws = gl.Covered().targetDraws - draws;
    return out;
  };
  const Shown alike = shown(ids[0]);
  const stage::ui::RgbaPixels bare = [&] {
    map_->psnger_.clear();
    return Render();
  }();
  ASSERT_GE(DiffBox(bare, alike.frame)[2], 0) << "the residents were not drawn";
  for (int32_t bottom = 1; bottom < kBottoms; ++bottom) {
    const Shown other = shown(ids[static_cast<size_t>(bottom)]);
    EXPECT_EQ(DiffBox(alike.frame, other.frame)[2], -1) << "trousers " << bottom << " changed the pixels";
    EXPECT_EQ(other.draws, alike.draws) << "trousers " << bottom;
    EXPECT_EQ(other.materials, alike.materials) << "trousers " << bottom;
  }
  map_->psnger_.clear();
}

// A kind found while the town runs (an event's find) has its figure read as
// it is found, not in the frame its first walker comes into sight; until it
// is identified a prospective resident of it walks as a silhouette, whose
// pictures are read with it.
TEST_F(TownPixelTest, AKindFoundWhileTheTownRunsHasItsFigureReadAsItIsFound) {
  int32_t kind = -1;
  for (const auto& c : Data::GetInstance().citizenData().Slots()) {
    if (c && c->type_ == CitizenData::TYPE::CITIZEN && !c->isSpecial_) kind = c->id_;
  }
  ASSERT_GE(kind, 0);
  figures::ReadOnUse pack(*packs_->human);
  auto pictures = figures::AdultPictures(pack, kind);
  for (const int32_t id : {Res::RESHUMAN_IMG::NOTFOUND_BODY_00, Res::RESHUMAN_IMG::NOTFOUND_HAND_00,
                           Res::RESHUMAN_IMG::NOTFOUND_FACE_00}) {
    pictures.push_back(pack.Take(id));
  }
  for (const auto& picture : pictures) ASSERT_NE(picture, nullptr);
  const auto pre = figures::KindRecord(kind);
  ASSERT_FALSE(pre->isFind_);
  // The people's services as the program installs them, the fixture's put
  // back after.
  ScopedService<SavePassServices> passes{Service<SavePassServices>::Installed()};
  ScopedService<TownServices> town{Service<TownServices>::Installed()};
  ScopedService<MapServices> people{Service<MapServices>::Installed()};
  ScopedService<StateServices> state{Service<StateServices>::Installed()};
  InstallPeopleServices();
  const int64_t decodes = stage::ui::Image::SourceLoads();
  TownServices::Get()->FindPreCitizen(kind);
  EXPECT_TRUE(pre->isFind_);
  for (const auto& picture : pictures) EXPECT_NE(picture->GetImage(), nullptr) << picture->GetName().ToUtf8();
  EXPECT_EQ(stage::ui::Image::SourceLoads() - decodes, 6);
}

// ---- The pictures the town shows now and then, read at its start ----

namespace now_and_then {

// A group of pictures the town shows only now and then: the pack they come
// from and the ids of its pictures, each then read on use.
struct Group {
  const char* name;
  std::shared_ptr<ResourcePack> BuiltPacks::*pack;
  const char* file;
  std::function<std::vector<int32_t>(const std::shared_ptr<ResourcePack>&, const Map&)> ids;
};

const Group kGroups[] = {
    {"the gauges of the marks and pop-ups", &BuiltPacks::gauge, "gauge.dat",
     [](const std::shared_ptr<ResourcePack>& pack, const Map&) {
       std::vector<int32_t> out;
       for (int32_t id = 0; id < pack->ImageCount(); ++id) out.push_back(id);
       return out;
     }},
    {"the birds", &BuiltPacks::game, "game.dat",
     [](const std::shared_ptr<ResourcePack>&, const Map&) {
       return std::vector<int32_t>(Bird::IMAGE_IDS.begin(), Bird::IMAGE_IDS.end());
     }},
    {"the buildings' night lights", &BuiltPacks::chips, "chips.dat",
     [](const std::shared_ptr<ResourcePack>&, const Map& map) {
       std::vector<int32_t> out;
       for (int32_t y = 0; y < map.GetHeightNum(); ++y) {
         for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
           const ChipModelData* top = ChipModelData::FindData(map.GetChip(x, y).topModelID_);
           if (top != nullptr && top->nightImg_ >= 0 && map.GetChip(x, y).flip_ != 1) out.push_back(top->nightImg_);
         }
       }
       return out;
     }},
    {"the notices' plate and the closed sign", &BuiltPacks::game, "game.dat",
     [](const std::shared_ptr<ResourcePack>& pack, const Map&) {
       std::vector<int32_t> out;
       for (const int32_t sheet : {Res::RESGAME_SEB::TUTORIAL, Res::RESGAME_SEB::SHOP_CLOSE}) {
         stage::ui::Seb* seb = AppDraw::SebOf(pack, sheet);
         for (int32_t frame = 0; seb != nullptr && frame < std::max(1, seb->GetMaxFrame()); ++frame) {
           for (const int32_t* sprite : seb->GetSpritesLocal(frame)) {
             if (sprite != nullptr && sprite[stage::ui::Seb::SP_TEX_ID] >= 0)
               out.push_back(sprite[stage::ui::Seb::SP_TEX_ID]);
           }
         }
       }
       return out;
     }},
};

}  // namespace now_and_then

// The pictures of the gauges, the birds, the night lights, the notices'
// plate and the closed sign are read and decoded as the town readies what it
// keeps ahead, so the frame that first shows one (a bird flying over, a
// building's mark, the first evening, a notice) reads nothing from its pack.
TEST_F(TownPixelTest, PicturesShownNowAndThenAreReadWithTheTownsSpares) {
  // A building with night lights in the town.
  const ChipModelData* lit = nullptr;
  for (const auto& model : Data::GetInstance().chipModelData().Slots()) {
    if (model && model->nightImg_ >= 0 && !model->isPossibleRotate() && (lit == nullptr || model->size_ < lit->size_)) {
      lit = model.get();
    }
  }
  ASSERT_NE(lit, nullptr);
  const auto at = testing::FirstFreeFootprint(*map_, lit->size_);
  ASSERT_TRUE(at.has_value());
  map_->Build(*at, lit->size_, lit->id_, false, 0, 0, false, true);
  map_->GetChip(*at).StopConstruct();
  for (const now_and_then::Group& group : now_and_then::kGroups) {
    const std::shared_ptr<ResourcePack>& packRef = (*packs_).*group.pack;
    ResourcePack& pack = *packRef;
    figures::ReadOnUse reading(pack, group.file);
    std::vector<std::shared_ptr<stage::ui::Image>> pictures;
    for (const int32_t id : group.ids(packRef, *map_)) {
      if (auto picture = reading.Take(id)) pictures.push_back(std::move(picture));
    }
    ASSERT_FALSE(pictures.empty()) << group.name;
    for (const auto& picture : pictures) ASSERT_EQ(picture->GetImage(), nullptr) << group.name;
    form_->ReadySpares();
    for (const auto& picture : pictures) {
      EXPECT_NE(picture->GetImage(), nullptr) << group.name << ": " << picture->GetName().ToUtf8() << " was not read";
    }
    const int64_t decodes = stage::ui::Image::SourceLoads();
    for (const auto& picture : pictures) picture->Use();
    EXPECT_EQ(stage::ui::Image::SourceLoads() - decodes, 0) << group.name << ": a picture was decoded as it was used";
    pack.CustomImages.clear();
  }
}

}  // namespace
}  // namespace ardel::game
