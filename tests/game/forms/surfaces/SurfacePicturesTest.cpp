// The surfaces' pictures from the built "system.dat": every slot filled at
// the width its texture table was made for, and a missing or damaged
// archive leaving the slots empty while the surfaces are still added.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "framework/app/services/SurfaceServices.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/StageEngine.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/SurfaceManager.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::surface;
using ardel::game::testing::ScreenTest;
namespace fs = std::filesystem;

namespace {

ByteArray ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteArray out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) out[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  return out;
}

class SurfacePicturesTest : public ScreenTest {
 protected:
  std::shared_ptr<platform::StbImageCodec> codec_ = std::make_shared<platform::StbImageCodec>();
  ScopedService<stage::ui::SurfaceServices> managerScope;
  fs::path assets_;
  void SetUp() override {
    ScreenTest::SetUp();
    stage::ui::backend::RenderBackend::Install(std::make_shared<stage::ui::backend::RecordingBackend>());
    stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec_));
    assets_ = fs::temp_directory_path() / ("ardel-surfaces-" + std::to_string(::getpid()));
    fs::create_directories(assets_);
    stage::io::PackagedAssetStore::SetRoot(assets_);
    Forget();
  }
  void TearDown() override {
    Forget();
    SurfaceManager::Reset();
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(assets_);
    stage::util::StageEngine::Install(nullptr);
    stage::ui::backend::RenderBackend::Install(nullptr);
    ScreenTest::TearDown();
  }
  static void Forget() {
    for (int32_t i = 0; i < 2; ++i) GameView::SetImage(i, nullptr);
    for (int32_t i = 0; i < 3; ++i) GamePad::SetImage(i, nullptr);
  }
};

TEST_F(SurfacePicturesTest, TheBuiltArchiveFillsEverySlotAtItsTableWidth) {
  stage::util::JarInflater jar(ReadFile(ARDEL_SYSTEM_ARCHIVE));
  GameView::Load(jar);
  GamePad::Load(jar);
  for (int32_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(GameView::Image(i)) << i;
    EXPECT_EQ(GameView::Image(i)->GetWidth(), GameView::IMAGE_WIDTH[static_cast<size_t>(i)]);
  }
  for (int32_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(GamePad::Image(i)) << i;
    EXPECT_EQ(GamePad::Image(i)->GetWidth(), GamePad::IMAGE_WIDTH[static_cast<size_t>(i)]);
  }
}

// Every region the pad cuts from its pictures shows a picture, not a flat
// fill, except the disabled soft key, which is also the frame drawn behind
// every soft key: it is wholly clear, so that a key without a caption
// leaves the screen under it as it is. The notice and pad-switch rows
// point past the right edge of their 291-wide picture and so cut nothing;
// they are the only ones allowed to.
TEST_F(SurfacePicturesTest, NoPadRegionIsASingleFlatColourButTheClearEmptyKey) {
  stage::util::JarInflater jar(ReadFile(ARDEL_SYSTEM_ARCHIVE));
  GamePad::Load(jar);
  std::vector<std::u16string_view> outside;
  for (size_t t = 0; t < GamePad::TEXTURES.size(); ++t) {
    const auto& row = GamePad::TEXTURES[t];
    const auto& image = GamePad::Image(row[GamePad::T_IMG]);
    ASSERT_TRUE(image) << t;
    const int32_t u = row[GamePad::T_U], v = row[GamePad::T_V], w = row[GamePad::T_W], h = row[GamePad::T_H];
    if (u + w > image->GetWidth() || v + h > image->GetHeight()) {
      outside.push_back(GamePad::TEXTURE_NAMES[t]);
      continue;
    }
    std::set<int32_t> colours;
    for (int32_t y = v; y < v + h; ++y)
      for (int32_t x = u; x < u + w; ++x) colours.insert(image->GetARGBPixel(x, y));
    const std::u16string_view name = GamePad::TEXTURE_NAMES[t];
    const bool emptyKey = name == u"TEX_BUTTON_H" || name.substr(0, 9) == u"TEX_SOFT1" ||
                          name.substr(0, 9) == u"TEX_SOFT2" || name.substr(0, 9) == u"TEX_SOFT3" ||
                          name.substr(0, 9) == u"TEX_SOFT4";
    if (emptyKey) {
      EXPECT_EQ(colours, (std::set<int32_t>{0})) << "the empty key is clear: region " << t;
    } else {
      EXPECT_GT(colours.size(), 2u) << "flat region " << t;
    }
  }
  EXPECT_EQ(outside,
            (std::vector<std::u16string_view>{u"TEX_COPYLIGHT", u"TEX_COPYLIGHT_EN", u"TEX_PAD_ON", u"TEX_PAD_OFF"}));
}

TEST_F(SurfacePicturesTest, SetupReadsThePackagedArchive) {
  fs::create_directories(assets_ / "Data");
  fs::copy_file(ARDEL_SYSTEM_ARCHIVE, assets_ / "Data" / "system.dat");
  SurfaceManager::Setup();
  EXPECT_TRUE(GameView::Image(0));
  EXPECT_TRUE(GamePad::Image(2));
}

TEST_F(SurfacePicturesTest, AMissingOrDamagedArchiveLeavesTheSlotsEmpty) {
  SurfaceManager::Setup();
  EXPECT_FALSE(GameView::Image(0));
  EXPECT_EQ(SurfaceManager::GetInstance()->GetSurfaceList().size(), 3u);
  SurfaceManager::Reset();
  {
    fs::create_directories(assets_ / "Data");
    std::ofstream bad(assets_ / "Data" / "system.dat", std::ios::binary);
    bad << "not an archive at all";
  }
  SurfaceManager::Setup();
  EXPECT_FALSE(GameView::Image(0));
  EXPECT_FALSE(GamePad::Image(0));
  EXPECT_EQ(SurfaceManager::GetInstance()->GetSurfaceList().size(), 3u);
}

}  // namespace
