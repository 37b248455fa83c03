// The game's answers to the lower areas as the application's set-up installs
// them, over the built packs: the people's sprite frame counts (a one-shot
// motion lasts its sheet's frames), the default windows of the table-driven
// screens, the helpers' number images and the plain dialogs' framed box.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/text/rich/TextLayout.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/lib/LibDraw.h"
#include "game/data/services/LibServices.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "platform/image/StbImageCodec.h"

using namespace ardel;
using namespace ardel::game;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::shared_ptr<stage::ui::ResourcePack> BuiltPack(const std::string& name) {
  const std::string bytes = ReadAll(std::string(ARDEL_BUILD_ASSET_DIR) + "/Data/" + name + ".dat");
  if (bytes.empty()) return nullptr;
  auto pack = std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  pack->SetRecordNameBits(3);
  pack->LoadBytes(ByteArray::FromRange(bytes.begin(), bytes.end()));
  return pack;
}

class GameAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::util::StageEngine::Install(
        std::make_shared<stage::util::StageEngine>(nullptr, std::make_shared<platform::StbImageCodec>()));
    int32_t progress = 0;
    const std::string xls = ReadAll(std::string(ARDEL_BUILD_ASSET_DIR) + "/Data/xls.dat");
    Data::GetInstance().Load(ByteArray::FromRange(xls.begin(), xls.end()), progress);
    Data::GetInstance().InitAllData();
    AppData::Create();
    AppSetup::InstallServices();
    AppRes::resHuman_ = BuiltPack("human");
    AppRes::resLoad_ = BuiltPack("load");
    AppRes::resFormEditor_ = BuiltPack("formEditor");
    AppRes::resNum_ = BuiltPack("num");
    ASSERT_TRUE(AppRes::resHuman_ && AppRes::resLoad_ && AppRes::resFormEditor_ && AppRes::resNum_);
  }
  void TearDown() override {
    AppRes::resHuman_ = AppRes::resLoad_ = AppRes::resFormEditor_ = AppRes::resNum_ = nullptr;
    AppSetup::RemoveServices();
    stage::util::StageEngine::Install(nullptr);
  }
};

// The texts' inline pictures come from the game's sprites: when the
// services go (a run's end), they go too, and a screen drawn afterwards in
// the same process registers them again from the sprites it has (a screen
// benchmark after the whole-program one drew a mission's reward from the
// program's disposed coin sprite, and the run aborted).
TEST_F(GameAnswersTest, TheInlinePicturesGoWithTheServicesThatGaveThem) {
  AppRes::resGame_ = BuiltPack("game");
  ASSERT_TRUE(AppRes::resGame_);
  RuDoviRediro::FormEditorInitialize::ForgetPictograms();
  RuDoviRediro::FormEditorInitialize::InitPictograms();
  const auto* money = stage::ui::TextLayout::GetPictograph(u"money");
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->Seb, GameDataServices::Get()->GetGameSeb(Res::RESGAME_SEB::ICON_MONEY));
  AppSetup::RemoveServices();
  EXPECT_FALSE(RuDoviRediro::FormEditorInitialize::IsAddedPictograms());
  EXPECT_EQ(stage::ui::TextLayout::GetPictograph(u"money"), nullptr);
  AppRes::resGame_ = nullptr;
  AppSetup::InstallServices();
}

TEST_F(GameAnswersTest, AOneShotMotionLastsItsSheetsFrames) {
  // Every motion of the table, for an adult: its sheet's frame count.
  int32_t some = 0;
  for (const auto& m : Data::GetInstance().motionData().Slots()) {
    if (!m) continue;
    const int32_t sebId = m->GetSebId(CitizenData::AGE::ADULT);
    if (sebId < 0 || sebId >= static_cast<int32_t>(AppRes::resHuman_->seb.size())) continue;
    const int32_t frames = AppRes::resHuman_->seb[static_cast<size_t>(sebId)]->GetMaxFrame();
    EXPECT_EQ(MotionData::GetMaxFrame(m->id_, CitizenData::AGE::ADULT), frames) << "motion " << m->id_;
    some += frames > 0 ? 1 : 0;
  }
  EXPECT_GT(some, 0);
  EXPECT_GT(MotionData::GetMaxFrame(MotionData::ID::GET_MONEY, CitizenData::AGE::ADULT), 0);
}

TEST_F(GameAnswersTest, TheTableDrivenScreensWindowsAreTheFormEditorsAndTheLoadingSets) {
  using F = CommonScreenServices::WINDOW_FRAME;
  auto screens = CommonScreenServices::Get();
  const auto form = screens->GetWindowFrame(F::FORM_EDITOR_WINDOW);
  const auto loading = screens->GetWindowFrame(F::LOADING_WINDOW);
  ASSERT_TRUE(form && loading);
  EXPECT_EQ(form, AppRes::resFormEditor_->GetImage(7)) << "the form editor's window base";
  EXPECT_EQ(loading, AppRes::resLoad_->GetImage(8)) << "the loading set's window";
}

TEST_F(GameAnswersTest, TheHelpersNumberImagesAreTheNumberPacksSheets) {
  using L = RuDoviRediro::LibServices;
  stage::ui::RecordingGraphics g;
  const String text(u"1234");
  struct Case {
    int32_t font, img, sheet, picture;
  };
  const Case cases[] = {
      {L::NUM_8X10, L::NUM_8X10_R, AppDraw::RESNUM_SEB::NUM_8X10, AppDraw::RESNUM_IMG::NUM_8X10_R},
      {L::NUM_8X10, L::NUM_8X10_Y, AppDraw::RESNUM_SEB::NUM_8X10, AppDraw::RESNUM_IMG::NUM_8X10_Y},
      {L::NUM13, -1, AppDraw::RESNUM_SEB::NUM13, AppDraw::RESNUM_IMG::MAX_ID},
  };
  for (const Case& c : cases) {
    const float width = L::Get()->DrawNumImage(g, c.font, c.img, text, 10, 20, 0, 17);
    EXPECT_GT(width, 0) << c.font;
    EXPECT_EQ(width, AppDraw::DrawNumImage(g, c.sheet, c.picture, text, 10, 20, 0, 17)) << c.font;
  }
  EXPECT_NE(L::Get()->DrawNumImage(g, L::NUM_8X10, -1, text, 0, 0, 0, 17),
            L::Get()->DrawNumImage(g, L::NUM13, -1, text, 0, 0, 0, 17))
      << "the two fonts are different sheets";
}

TEST_F(GameAnswersTest, ThePlainDialogsBoxIsTheHelpersFramedBox) {
  const int32_t colors[] = {static_cast<int32_t>(0xFF000000u), static_cast<int32_t>(0xFFFFFFFFu),
                            static_cast<int32_t>(0xFF2040A0u)};
  stage::ui::RecordingGraphics viaService, direct;
  GameDataServices::Get()->FillBox(viaService, 7, 80, 225, 48, colors, 3);
  RuDoviRediro::LibDraw::FillBox(direct, 7, 80, 225, 48, colors, 3);
  ASSERT_FALSE(direct.Calls().empty());
  EXPECT_EQ(viaService.Calls(), direct.Calls());
  bool filled = false;
  for (const auto& c : viaService.Calls()) filled |= c.find("FillRect") == 0 && c.find("ff2040a0") != std::string::npos;
  EXPECT_TRUE(filled) << "the last colour fills the box";
}

// An id of one pack is not an id of another, nor of the other kind of the
// same pack, and no plain number is an id: the typed look-ups take only
// their own pack's ids.
static_assert(!std::is_convertible_v<Res::RESCHIPS_SEB::Id, Res::RESGAME_SEB::Id>);
static_assert(!std::is_convertible_v<Res::RESGAME_SEB::Id, Res::RESCHIPS_SEB::Id>);
static_assert(!std::is_convertible_v<Res::RESHUMAN_IMG::Id, Res::RESGAME_IMG::Id>);
static_assert(!std::is_convertible_v<Res::RESGAME_IMG::Id, Res::RESGAME_SEB::Id>);
static_assert(!std::is_convertible_v<Res::RESLOAD_IMG::Id, Res::RESWINDOW_IMG::Id>);
static_assert(!std::is_convertible_v<Res::RES_SND::Id, Res::RESGAME_SEB::Id>);
static_assert(!std::is_convertible_v<int32_t, Res::RESNUM_SEB::Id>);
static_assert(!std::is_invocable_v<decltype([](auto id) -> decltype(Res::GetSeb(id)) { return Res::GetSeb(id); }),
                                   Res::RESGAME_IMG::Id>,
              "a picture id is no sprite-set id");
static_assert(Res::Id(Res::RESCHIPS_SEB::MAX_ID) == 321 && Res::Id(Res::RESHUMAN_IMG::MAX_ID) == 1151 &&
              Res::Id(Res::RES_SND::MAX_ID) == 72);
// The named sounds are positions of the sound pack.
static_assert(AppData::SeWarn == Res::RES_SND::SE_WARN && AppData::SeKiran == Res::RES_SND::SE_KIRAN &&
              AppData::BgmTitle == Res::RES_SND::BGM_TITLE && AppData::BgmTownRank[0] == AppData::BgmTownRank0);

// The typed look-ups find the pictures, sprite sets and packs of the packs
// the application loaded, through the pictures service it installs; a pack
// not loaded gives none.
TEST_F(GameAnswersTest, TypedIdsFindTheirOwnPacksPicturesAndSpriteSets) {
  const auto chips = AppRes::resChips_;
  AppRes::resChips_ = nullptr;
  EXPECT_EQ(Res::GetImage(Res::RESLOAD_IMG::WINDOW_LOAD), AppRes::resLoad_->GetImage(8));
  EXPECT_EQ(Res::GetSeb(Res::RESHUMAN_SEB::MT_WAIT_FRONT), AppRes::resHuman_->seb.at(0).get());
  ASSERT_NE(Res::GetSeb(Res::RESNUM_SEB::NUM_10X10), nullptr);
  EXPECT_EQ(Res::GetResManager<Res::RESNUM_SEB::Id>(), AppRes::resNum_);
  EXPECT_EQ(Res::GetResManager<Res::RESFORMEDITOR_IMG::Id>(), AppRes::resFormEditor_);
  EXPECT_EQ(Res::GetResManager<Res::RESCHIPS_SEB::Id>(), nullptr) << "the chips pack is not loaded here";
  EXPECT_EQ(Res::GetSeb(Res::RESCHIPS_SEB::CAFE), nullptr);
  EXPECT_EQ(Res::GetImage(Res::RESGAME_IMG::MAX_ID), nullptr);
  AppRes::resChips_ = chips;
}

}  // namespace

namespace {

// Each built pack holds exactly as many pictures and sprite sets as its
// enumerations' MAX_ID says, so every typed id of the pack is in range and a
// picture added to a pack is added to its enumeration.
TEST_F(GameAnswersTest, EachPacksCountsAreItsEnumerationsMaxIds) {
  struct Case {
    const char* pack;
    int32_t pictures, spriteSets;
  };
  // clang-format off
  const Case cases[] = {
      {"chips", Res::RESCHIPS_IMG::MAX_ID, Res::RESCHIPS_SEB::MAX_ID},
      {"com", Res::RESCOM_IMG::MAX_ID, Res::RESCOM_SEB::MAX_ID},
      {"effect", Res::RESEFFECT_IMG::MAX_ID, Res::RESEFFECT_SEB::MAX_ID},
      {"event", Res::RESEVENT_IMG::MAX_ID, Res::RESEVENT_SEB::MAX_ID},
      {"formEditor", Res::RESFORMEDITOR_IMG::MAX_ID, Res::RESFORMEDITOR_SEB::MAX_ID},
      {"game", Res::RESGAME_IMG::MAX_ID, Res::RESGAME_SEB::MAX_ID},
      {"gauge", Res::RESGAUGE_IMG::MAX_ID, Res::RESGAUGE_SEB::MAX_ID},
      {"human", Res::RESHUMAN_IMG::MAX_ID, Res::RESHUMAN_SEB::MAX_ID},
      {"load", Res::RESLOAD_IMG::MAX_ID, Res::RESLOAD_SEB::MAX_ID},
      {"num", Res::RESNUM_IMG::MAX_ID, Res::RESNUM_SEB::MAX_ID},
      {"title", Res::RESTITLE_IMG::MAX_ID, Res::RESTITLE_SEB::MAX_ID},
      {"window", Res::RESWINDOW_IMG::MAX_ID, Res::RESWINDOW_SEB::MAX_ID},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    const auto pack = BuiltPack(c.pack);
    ASSERT_TRUE(pack);
    EXPECT_EQ(static_cast<int32_t>(pack->img.size()), c.pictures);
    EXPECT_EQ(static_cast<int32_t>(pack->seb.size()), c.spriteSets);
  }
}

}  // namespace
