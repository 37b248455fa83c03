// The town's people on the program's own services: the sounds their steps
// ask for are heard (at their volumes and delays) while the walker is on
// screen, the animations they wait for last as long as the game pack's
// and the human pack's sheets, and a newborn stands where its house's
// sprite puts it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/sound/SoundBase.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/StageEngine.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/Friendship.h"
#include "game/people/Home.h"
#include "game/people/HumanDraw.h"
#include "game/people/Mover.h"
#include "game/people/Requests.h"
#include "game/people/Visit.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/map/FreeGrass.h"
#include "tests/game/town_pixels/BuiltPacks.h"

using namespace ardel;
using namespace ardel::game;
using stage::ui::SoundBase;
using stage::ui::SoundPlayer;

namespace {

// A sound that records the volumes it was played at.
class HeardSound : public SoundBase {
 public:
  HeardSound() : SoundBase(nullptr, SoundPlayer::TYPE_SE, 0) {}
  void Play(int32_t volume, bool mute) override { played.push_back(mute ? -volume : volume); }
  void SetVolume(int32_t volume, bool mute) override { (void)volume, (void)mute; }
  void Stop() override {}
  int32_t GetState() override { return READY; }
  std::vector<int32_t> played;
};

class PeopleSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = ARDEL_BUILD_ASSET_DIR;
    stage::io::PackagedAssetStore::SetRoot(assets);
    stage::io::AssetReader::SetSecurity(nullptr, false);
    int32_t progress = 0;
    const std::string xls = ardel::testing::ReadFileText(assets + "/Data/xls.dat");
    Data::GetInstance().Load(ByteArray::FromRange(xls.begin(), xls.end()), progress);
    Data::GetInstance().InitAllData();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    AppSetup::InstallServices();
    // The packs' pictures are read as the program reads them.
    stage::util::StageEngine::Install(
        std::make_shared<stage::util::StageEngine>(nullptr, std::make_shared<platform::StbImageCodec>()));
    AppRes::resGame_ = ardel::testing::LoadBuiltPack(assets + "/Data", "game");
    AppRes::resHuman_ = ardel::testing::LoadBuiltPack(assets + "/Data", "human");
    AppRes::resChips_ = ardel::testing::LoadBuiltPack(assets + "/Data", "chips");
    ASSERT_TRUE(AppRes::resGame_ && AppRes::resHuman_ && AppRes::resChips_);
    SoundPlayer::Init(true);
    auto pack =
        std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int32_t i = 0; i < AppRes::SOUND_MAX; ++i) {
      sounds_.push_back(std::make_shared<HeardSound>());
      pack->sound.push_back(sounds_.back());
    }
    AppRes::resSound_ = pack;
    AppRes::ClearRequests();
    SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_SE, 200);

    map_ = std::make_shared<Map>();
    map_->Init(Data::GetInstance().mapData().Slots()[0]);
    app.mapList_ = {map_};
    app.SetSaveI(AppData::SAVEI_MAP_IDX, 0);
    app.SetSaveI(AppData::SAVEI_HOUR, 2);
    app.SetSaveI(AppData::SAVEI_SCALE, 100);
    surface::GameView::GetInstance()->SetSize(240, 320);
  }
  void TearDown() override {
    AppSetup::RemoveServices();
    stage::util::StageEngine::Install(nullptr);
    AppRes::resSound_.reset();
    AppRes::resGame_.reset();
    AppRes::resHuman_.reset();
    AppRes::resChips_.reset();
    AppRes::ClearRequests();
    SoundPlayer::Dispose();
    AppData::GetInstance().mapList_.clear();
    stage::io::PackagedAssetStore::SetRoot({});
  }

  // A walker of `type` on the cell, the camera on it.
  std::shared_ptr<Psnger> WalkerAt(int32_t type, const POS& at) {
    auto p = Service<MapServices>::Get()->NewPsnger(*map_, type, CitizenData::CATEGORY::NONE, Kind(), String(u"w1"),
                                                    CitizenData::AGE::ADULT, at, nullptr);
    map_->psnger_.push_back(p);
    Look(p->crntX_, p->crntY_);
    return p;
  }
  void Look(int32_t x, int32_t y) {
    AppData& app = AppData::GetInstance();
    app.SetSaveI(AppData::SAVEI_CAMERA_X, x - 100);
    app.SetSaveI(AppData::SAVEI_CAMERA_Y, y - 100);
  }
  // A resident type of the tables.
  static int32_t Kind() {
    for (const auto& c : Data::GetInstance().citizenData().Slots()) {
      if (c && c->type_ == CitizenData::TYPE::CITIZEN) return c->id_;
    }
    return 0;
  }
  // The sound pass of `passes` frames; the volumes each effect was heard at.
  std::vector<std::vector<int32_t>> Heard(int32_t passes = 1) {
    for (int32_t i = 0; i < passes; ++i) AppRes::PlaySeFinal();
    std::vector<std::vector<int32_t>> out;
    for (const auto& s : sounds_) {
      out.push_back(s->played);
      s->played.clear();
    }
    return out;
  }
  // The base cell of a free footprint of open grass (size 0: one cell).
  POS FreeCell(int32_t size = 0) const {
    return ardel::game::testing::FirstFreeFootprint(*map_, size).value_or(POS(-1, -1));
  }
  // The bundled data's first house type built on a free footprint: its
  // building (none when no type or room was found), cell and type.
  struct Built {
    std::shared_ptr<MapBuilding> house;
    POS at;
    std::shared_ptr<ChipModelData> type;
  };
  Built BuildFirstHouse() const {
    Built b;
    for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
      if (d && d->type_ == ChipModelData::TYPE::HOUSE) {
        b.type = d;
        break;
      }
    }
    if (!b.type) return b;
    b.at = FreeCell(b.type->size_);
    if (b.at.X < 0) return b;
    map_->Build(b.at, b.type->size_, b.type->id_, false, 0, 0, false, true);
    b.house = map_->FindBuilding(b.at.X, b.at.Y);
    return b;
  }
  // The volume effect `se` is heard at when played at `scale`.
  int32_t Volume(int32_t se, int32_t scale) {
    AppRes::PlaySe(se, scale, 0);
    return Heard()[static_cast<size_t>(se)].at(0);
  }
  int32_t Frames(const std::shared_ptr<stage::ui::ResourcePack>& pack, int32_t seb) const {
    return pack && seb < static_cast<int32_t>(pack->seb.size()) && pack->seb[static_cast<size_t>(seb)]
               ? pack->seb[static_cast<size_t>(seb)]->GetMaxFrame()
               : 0;
  }

  std::vector<std::shared_ptr<HeardSound>> sounds_;
  std::shared_ptr<Map> map_;
};

// The sounds of the walkers' own steps: each pop-up type its sound and
// volume (a share of the effect channel's 200), the payment's coins, the
// happy and first-visit motions after their delays, the aura's sound; an
// effect off screen is not heard.
TEST_F(PeopleSoundTest, AWalkersStepsAreHeardAtTheirVolumesWhileTheWalkerIsOnScreen) {
  const POS at = FreeCell();
  ASSERT_GE(at.X, 0);
  using POP = WalkerPopUp::TYPE;
  using ID = Walker::ID;
  struct Case {
    const char* name;
    int32_t step;
    std::vector<int32_t> ints;
    int32_t se, scale, passes;  // the effect, its volume scale (-1 its own), the passes until it sounds
  };
  // clang-format off
  const Case cases[] = {
      {"parameter pop-up", ID::VIEW_POP_UP, {POP::ADD_PARAM, 0, 0, 30, 1, 5}, 37, 30, 1},
      {"point pop-up", ID::VIEW_POP_UP, {POP::ADD_POINT, 0, 0, 30, 1, 5}, 37, 30, 1},
      {"friendship pop-up", ID::VIEW_POP_UP, {POP::ADD_FRIENDSHIP, 0, 0, 30}, 59, 255, 1},
      {"new friend pop-up", ID::VIEW_POP_UP, {POP::NEW_FRIEND, 0, 0, 30}, 62, 255, 1},
      {"friendship gauge pop-up", ID::VIEW_POP_UP, {POP::NAKAYOSHI, 0, 0, 30}, 62, 255, 1},
      {"satisfaction pop-up", ID::VIEW_POP_UP, {POP::ADD_SATISFACTION, 0, 0, 30, 1}, 62, 255, 1},
      {"happy motion", ID::START_MOTION, {MotionData::ID::HAPPY, 0}, 53, -1, 11},
      {"first visit motion", ID::START_MOTION, {MotionData::ID::FIRST_VISIT, 0}, 62, -1, 10},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool onScreen : {true, false}) {
      auto p = WalkerAt(CitizenData::TYPE::TOURIST, at);
      if (!onScreen) Look(p->crntX_ + 2000, p->crntY_);
      p->AddScript(c.step, c.ints);
      Walker::ExecuteScript(*p);
      // A delayed effect is not heard before its time.
      if (c.passes > 1) {
        EXPECT_TRUE(Heard(c.passes - 1)[static_cast<size_t>(c.se)].empty());
      }
      const auto heard = Heard();
      EXPECT_EQ(heard[static_cast<size_t>(c.se)],
                onScreen ? std::vector<int32_t>{Volume(c.se, c.scale)} : std::vector<int32_t>{})
          << (onScreen ? "on screen" : "off screen");
      map_->psnger_.clear();
    }
  }

  // A payment: the coin sound at 40 %, and one coin for the price paid once.
  const int32_t coinVolume = Volume(AppData::SeEffectCoin, 40);
  auto visitor = WalkerAt(CitizenData::TYPE::TOURIST, at);
  visitor->goal_ = std::make_shared<Psnger::Goal>();
  visitor->AddScript(ID::PAY, {1, 300});
  Walker::ExecuteScript(*visitor);
  EXPECT_EQ(Heard()[AppData::SeEffectCoin], std::vector<int32_t>{coinVolume});
  ASSERT_EQ(visitor->popUpList_.size(), 1u);
  EXPECT_EQ(visitor->popUpList_[0]->type_, POP::PAY);
  EXPECT_EQ(visitor->popUpList_[0]->optionList_.size(), 1u) << "the payment's coin";

  // The aura a resident with a walker gets: its sound at 70 %.
  const int32_t auraVolume = Volume(AppData::SeEffectAura, 70);
  auto resident = Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::ADULT, String(u"w1"), String());
  Requests::SetAura(*resident, Citizen::AURA::_1);
  EXPECT_EQ(Heard()[AppData::SeEffectAura], std::vector<int32_t>{auraVolume});
}

// A resident's evening at home with a meal brought home: the meal's
// parameter pop-up is heard at 30 %.
TEST_F(PeopleSoundTest, AMealEatenAtHomeIsHeardWithItsPopUp) {
  const Built built = BuildFirstHouse();
  ASSERT_TRUE(built.house);
  const POS at = built.at;
  const auto& house = built.house;
  auto resident = Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::ADULT, String(u"r1"), String());
  map_->AddNewCitizen(*house, resident);
  std::shared_ptr<ProductData> meal;
  for (const auto& d : Data::GetInstance().productData().Slots()) {
    if (d && d->type_ == ProductData::TYPE::FOOD && Data::GetInstance().foodData().TryAt(d->dataId_)) {
      meal = d;
      break;
    }
  }
  ASSERT_TRUE(meal);
  auto p = Service<MapServices>::Get()->NewPsnger(*map_, CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE,
                                                  Kind(), String(u"r1"), CitizenData::AGE::ADULT, at, nullptr);
  map_->psnger_.push_back(p);
  Look(p->crntX_, p->crntY_);
  p->motionProduct_ = meal;
  p->restFrame_ = 0;
  p->AddScript(Walker::ID::STAY_HOME, 0);
  for (int32_t i = 0; i < 3 && p->popUpList_.empty(); ++i) Walker::ExecuteScript(*p);
  ASSERT_FALSE(p->popUpList_.empty());
  EXPECT_EQ(p->popUpList_.back()->type_, WalkerPopUp::TYPE::ADD_PARAM);
  const auto heard = Heard();
  EXPECT_EQ(heard[37], std::vector<int32_t>{Volume(37, 30)});
}

// The animations a walker waits for last as long as the packs' sheets: a
// road effect's coins (the game pack's money animation) play through before
// the money is the resident's, and a sparkle over a walker lasts the human
// pack's sparkle sheet (one frame in our pack).
TEST_F(PeopleSoundTest, AWalkersEffectsLastAsLongAsThePacksSheets) {
  const int32_t money = Frames(AppRes::resGame_, Res::RESGAME_SEB::MONEY_ANIME_2);
  const int32_t sparkle = Frames(AppRes::resHuman_, HumanDraw::RESHUMAN_SEB::EFFECT_00);
  ASSERT_GT(money, 1);
  ASSERT_GE(sparkle, 1);
  const POS at = FreeCell();
  auto p = WalkerAt(CitizenData::TYPE::CITIZEN, at);
  auto resident = Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::ADULT, String(u"w1"), String());
  resident->money_ = 0;
  p->citizen_ = resident;
  p->AddScript(Walker::ID::WAIT, 1000);
  auto effect = std::make_shared<Psnger::RoadEffect>();
  effect->type_ = ChipModelData::ROAD_EFFECT_TYPE::CITIZEN_MONEY;
  effect->value_ = 3;
  effect->pos_ = std::make_shared<POS>(at.X, at.Y);
  p->roadEffectList_.push_back(effect);
  int32_t updates = 0;
  while (resident->money_ == 0 && updates < 1000) {
    Walker::Update(*p);
    ++updates;
  }
  EXPECT_EQ(resident->money_, 3);
  EXPECT_EQ(updates, money) << "the coins' animation played through first";

  p->viewKiraKira_ = true;
  p->kirakiraFrame_ = 0;
  updates = 0;
  while (p->viewKiraKira_ && updates < 1000) {
    Walker::Update(*p);
    ++updates;
  }
  EXPECT_EQ(updates, sparkle) << "the sparkle ran its sheet";
}

// A friend's letter read at home: the friendship pop-up and the walker's rest
// last as long as the game pack's friendship animation (F frames: the pop-up
// 2F, the rest 40 + 2F), not any other sheet of the pack.
TEST_F(PeopleSoundTest, AFriendsLetterRestsAsLongAsTheFriendshipAnimation) {
  const int32_t f = Frames(AppRes::resGame_, Res::RESGAME_SEB::FRIENDSHIP);
  ASSERT_GE(f, 1);
  ASSERT_NE(f, Frames(AppRes::resGame_, Res::RESGAME_SEB::TOGGLE_00)) << "the case tells the two sheets apart";
  EXPECT_EQ(Friendship::GetPopUpFrames(), f);
  const Built built = BuildFirstHouse();
  ASSERT_TRUE(built.house);
  const POS at = built.at;
  const auto& house = built.house;
  auto reader = Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::ADULT, String(u"r1"), String());
  auto sender = Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::ADULT, String(u"r2"), String());
  map_->AddNewCitizen(*house, reader);
  map_->AddNewCitizen(*house, sender);
  Friendship::AddFriend(*reader, sender->data_, sender->id_);
  auto letter = std::make_shared<CitizenLetter>();
  letter->fromCitizenId_ = sender->id_;
  letter->toCitizenId_ = reader->id_;
  house->letterList_.push_back(letter);
  auto p = WalkerAt(CitizenData::TYPE::CITIZEN, at);
  Mover::StartMotion(*p, MotionData::ID::READ_LETTER, 0);
  ASSERT_TRUE(Home::ReadLetter(*p, *reader, *house));
  EXPECT_EQ(p->restFrame_, 40 + 2 * f);
  ASSERT_FALSE(p->popUpList_.empty());
  EXPECT_EQ(p->popUpList_.front()->type_, WalkerPopUp::TYPE::ADD_FRIENDSHIP);
  EXPECT_EQ(p->popUpList_.front()->frameMax_, 2 * f);
  EXPECT_TRUE(house->letterList_.empty()) << "the letter was read";
}

// A child born in a house appears at once at its own spot there (its place
// in the household, as the house's sprite puts it), not on the house's cell.
TEST_F(PeopleSoundTest, ANewbornAppearsAtItsSpotInTheHouse) {
  const Built built = BuildFirstHouse();
  ASSERT_TRUE(built.house);
  const POS at = built.at;
  const auto& house = built.house;
  const auto& type = built.type;
  map_->AddNewCitizen(
      *house, Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::ADULT, String(u"m1"), String()));
  map_->AddNewCitizen(*house,
                      Service<MapServices>::Get()->NewCitizen(Kind(), CitizenData::AGE::BABY, String(u"b1"), String()));
  const auto spot = map_->GetPosition(at.X, at.Y, 1, type->visitTransPosLayer_);
  ASSERT_TRUE(spot.has_value());
  const MapChip& cell = map_->GetChip(at);
  auto p = map_->AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, Kind(), String(u"b1"),
                           CitizenData::AGE::BABY, at, nullptr, nullptr, true);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->render_, 0) << "shown at once";
  EXPECT_EQ(p->crntX_, spot->X);
  EXPECT_EQ(p->crntY_, spot->Y);
  EXPECT_FALSE(p->crntX_ == cell.GetCenterX() && p->crntY_ == cell.GetCenterY()) << "on the house's cell";
}

}  // namespace
