// The resident notices on the bundled tables: what each shows of the
// resident and the record, the timeline's poses at the frames that matter,
// when the tap anywhere is registered and how it is taken, the close keys,
// the jingle left playing or stopped, the hobby's performance, and the
// makers by class name (nothing for an unknown resident or a wrong kind).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Map.h"
#include "game/people/Resident.h"
#include "game/screens/rewards/ResidentNotice.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace resident_notice_test {

using surface::GameView;

class NoticeSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int stops = 0;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override {
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(wait, 20);
    jingles.push_back(j);
  }
  void StopJingle() override { ++stops; }
};

enum class KINDS { HOBBY, PET, VEHICLE };

class ResidentNoticeTest : public GameScreenTest {
 protected:
  std::shared_ptr<NoticeSound> notes = std::make_shared<NoticeSound>();
  ScopedService<GameSoundServices> notesScope{notes};
  std::shared_ptr<Map> map;
  std::shared_ptr<Citizen> citizen;
  std::shared_ptr<HobbyData> hobby;
  const ProductData* pet = nullptr;
  const ProductData* vehicle = nullptr;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(10, 10));
    citizen = std::make_shared<Citizen>();
    citizen->id_ = String(u"r1");
    citizen->age_ = CitizenData::AGE::ADULT;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !citizen->data_) citizen->data_ = p;
    citizen->familyName_ = String(u"山田");
    citizen->lastName_ = String(u"花子");
    map->dictionaryCitizenList_.emplace_back(citizen->id_, citizen);
    for (const auto& h : Data::GetInstance().hobbyData().Slots())
      if (h && !hobby && !h->balloonList_.IsNull() && h->balloonList_.Length() > 0) hobby = h;
    pet = ProductData::GetTypeDataList(ProductData::TYPE::PET).front().get();
    vehicle = ProductData::GetTypeDataList(ProductData::TYPE::VEHICLE).front().get();
    ScreenRegistry::Clear();
    RegisterRewardScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  std::shared_ptr<ResidentNotice> Make(KINDS k) {
    switch (k) {
      case KINDS::HOBBY:
        return SubForm::Create<SubFormGetHobbySub>(citizen, hobby);
      case KINDS::PET:
        return SubForm::Create<SubFormGetPetSub>(*citizen, *pet);
      default:
        return SubForm::Create<SubFormGetVehicleSub>(*citizen, *vehicle);
    }
  }
  std::shared_ptr<ResidentNotice> OpenNotice(KINDS k) {
    auto s = Make(k);
    host->top = s;
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
    notes->se.clear();
    return s;
  }
  // The tap-anywhere areas registered by the last draw, by touch kind.
  int TapAreas(int32_t id) const {
    int n = 0;
    for (const auto& c : view->Components()) n += c->id == id && c->value == GameView::VALUE_KEY;
    return n;
  }
  static std::string Line(const std::vector<std::string>& list, int32_t uid) {
    const std::string head = std::to_string(uid) + " ";
    for (const auto& l : list)
      if (l.rfind(head, 0) == 0) return l;
    return "";
  }
};

TEST_F(ResidentNoticeTest, EachNoticeShowsTheResidentAndTheRecordOnceMade) {
  ASSERT_TRUE(hobby && pet && vehicle);
  const String name = Resident::GetName(*citizen, 0);
  const int32_t wait = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen->age_);
  using P = CitizenData::IMG_ID_PARTS;
  struct Case {
    KINDS kind;
    String line;  // the result line as shown
  } cases[] = {
      {KINDS::HOBBY, String(u"趣味が") + hobby->name_ + String(u"になりました")},
      {KINDS::PET, pet->name_ + String(u"を飼いました")},
      {KINDS::VEHICLE, vehicle->name_ + String(u"を購入しました")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto s = OpenNotice(c.kind);
    EXPECT_EQ(s->citizenSebId_, wait);
    EXPECT_EQ(s->citizenHeadImgId_, citizen->data_->GetImgId(P::HEAD, citizen->age_));
    EXPECT_EQ(s->citizenArmImgId_, citizen->data_->GetImgId(P::ARM, citizen->age_));
    EXPECT_EQ(s->citizenBodyImgId_, citizen->data_->GetImgId(P::BODY, citizen->age_));
    s->SetCurrentTimeLineFrameId(s->Table().timeLineLength - 1);
    DrawList(*s);
    EXPECT_EQ(s->Elem(8).oldTextLayoutText, c.line);
    EXPECT_EQ(s->Elem(6).oldTextLayoutText, name + String(u"さん"));
  }
  auto p = SubForm::Create<SubFormGetPetSub>(*citizen, *pet);
  EXPECT_EQ(p->petImgId_, pet->imgId_);
  auto v = SubForm::Create<SubFormGetVehicleSub>(*citizen, *vehicle);
  EXPECT_EQ(v->vehicleSebId_, vehicle->sebId1_);
  EXPECT_EQ(v->vehicleImgId_, vehicle->imgId_);
  // The hobby's balloon is one of its own texts.
  auto h = SubForm::Create<SubFormGetHobbySub>(citizen, hobby);
  bool found = false;
  for (int32_t i = 0; i < hobby->balloonList_.Length(); ++i) found |= hobby->balloonList_[i] == h->fukidashiText_;
  EXPECT_TRUE(found);
}

// The draw list at the frames the timeline turns on: hidden, first shown,
// eased and resting. Places are absolute; the frame is at (10, 43) of the
// window (47 for the vehicle), the window centred in the 240 x 240 view.
TEST_F(ResidentNoticeTest, TheTimelinePosesAtTheFramesThatMatter) {
  struct Case {
    KINDS kind;
    int32_t frame, uid;
    bool shown;
    int32_t dx, dy, alpha;  // from the frame's corner
  } cases[] = {
      {KINDS::HOBBY, 17, 12, false, 0, 0, 0},
      {KINDS::HOBBY, 17, 8, false, 0, 0, 0},
      // The hobby's balloon rises over the resident's head (its feet at 91).
      {KINDS::HOBBY, 18, 12, true, 108, 53, 255},
      {KINDS::HOBBY, 18, 8, true, 10, 104, 25},
      {KINDS::HOBBY, 23, 12, true, 108, 47, 255},
      {KINDS::HOBBY, 26, 8, true, 10, 104, 255},
      {KINDS::PET, 0, 5, true, 142, 74, 0},
      {KINDS::PET, 12, 5, true, 142, 91, 255},
      {KINDS::PET, 2, 13, false, 0, 0, 0},
      {KINDS::PET, 3, 13, true, 139, 84, 255},
      {KINDS::PET, 12, 13, true, 139, 84, 255},
      {KINDS::PET, 13, 13, false, 0, 0, 0},
      {KINDS::PET, 12, 12, false, 0, 0, 0},
      // The pet's and the vehicle's balloons rise over the resident's face
      // (its feet at 90 and 85), under the name.
      {KINDS::PET, 13, 12, true, 63, 53, 255},
      {KINDS::PET, 18, 12, true, 63, 47, 255},
      {KINDS::PET, 13, 8, true, 20, 104, 25},
      {KINDS::VEHICLE, 0, 10, true, 150, 65, 0},
      {KINDS::VEHICLE, 24, 10, true, 150, 81, 255},
      {KINDS::VEHICLE, 13, 15, true, 59, 53, 255},
      {KINDS::VEHICLE, 17, 15, true, 59, 49, 255},
      {KINDS::VEHICLE, 13, 8, true, 20, 104, 30},
      {KINDS::VEHICLE, 19, 8, true, 20, 104, 255},
      {KINDS::VEHICLE, 13, 16, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " frame " + std::to_string(c.frame) + " uid " +
                 std::to_string(c.uid));
    auto s = OpenNotice(c.kind);
    s->SetCurrentTimeLineFrameId(c.frame);
    const auto list = DrawList(*s);
    const std::string line = Line(list, c.uid);
    if (!c.shown) {
      EXPECT_EQ(line, "");
      continue;
    }
    const int32_t frameUid = c.kind == KINDS::VEHICLE ? 11 : 9;
    const auto& f = s->Elem(frameUid);
    EXPECT_EQ(f.y - s->Elem(3).y, c.kind == KINDS::VEHICLE ? 47 : 43);
    EXPECT_EQ(f.x - s->Elem(3).x, 10);
    char want[64];
    std::snprintf(want, sizeof want, "%d %d,%d", c.uid, f.x + c.dx, f.y + c.dy);
    EXPECT_EQ(line.rfind(want, 0), 0u) << line;
    EXPECT_NE(line.find(" a" + std::to_string(c.alpha)), std::string::npos) << line;
  }
}

// The tap anywhere: two half-screen areas of key 0, from the stop frame for
// the hobby and the pet (taken on a completed tap), from frame 23 for the
// vehicle (taken on touch-down); the back label from the stop frame.
TEST_F(ResidentNoticeTest, TheTapAnywhereAndTheBackLabelComeAtTheirFrames) {
  struct Case {
    KINDS kind;
    int32_t frame;
    int clicks, presses;
  } cases[] = {
      {KINDS::HOBBY, 25, 0, 0},   {KINDS::HOBBY, 26, 2, 0},   {KINDS::PET, 23, 0, 0},     {KINDS::PET, 24, 2, 0},
      {KINDS::VEHICLE, 22, 0, 0}, {KINDS::VEHICLE, 23, 0, 2}, {KINDS::VEHICLE, 24, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " frame " + std::to_string(c.frame));
    auto s = OpenNotice(c.kind);
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    EXPECT_EQ(TapAreas(GameView::ID_KEYCLICK), c.clicks);
    EXPECT_EQ(TapAreas(GameView::ID_KEYPRESS), c.presses);
  }
}

TEST_F(ResidentNoticeTest, CloseKeysAndTheJingle) {
  struct Case {
    KINDS kind;
    int32_t backFrame;
    int stops;  // jingle stops on closing
  } cases[] = {{KINDS::HOBBY, 26, 0}, {KINDS::PET, 24, 1}, {KINDS::VEHICLE, 24, 1}};
  using KeyID = SubFormEx::KeyID;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    notes->jingles.clear(), notes->stops = 0;
    auto s = Make(c.kind);
    host->top = s;
    Frame(*s);
    EXPECT_TRUE(notes->jingles.empty());
    Frame(*s);
    EXPECT_EQ(notes->jingles, std::vector<int32_t>{AppData::JingleResidentDiscovery});
    for (int i = 0; i < 10; ++i) Frame(*s);
    EXPECT_EQ(notes->jingles.size(), 1u);
    notes->se.clear();
    // The select key only once the back label shows; key 0 at any time.
    s->SetCurrentTimeLineFrameId(c.backFrame - 1);
    EXPECT_FALSE(s->OnTouch(KeyID::SELECT));
    EXPECT_FALSE(s->OnTouch(KeyID::_1));
    EXPECT_TRUE(notes->se.empty());
    EXPECT_TRUE(s->OnTouch(KeyID::_0));
    s->SetCurrentTimeLineFrameId(c.backFrame);
    EXPECT_TRUE(s->OnTouch(KeyID::SELECT));
    EXPECT_EQ(notes->se, (std::vector<int32_t>{AppData::SeCloseSubForm, AppData::SeCloseSubForm}));
    s->OnFinish();
    EXPECT_EQ(notes->stops, c.stops);
  }
}

// The hobby's "start" at frame 18: the sparkle and the sound, and the
// resident switches from the wait sprite to the hobby's motion.
TEST_F(ResidentNoticeTest, TheHobbyPerformsFromItsStartEvent) {
  auto s = std::static_pointer_cast<SubFormGetHobbySub>(OpenNotice(KINDS::HOBBY));
  for (int i = 0; i < 60 && s->CurrentTimeLineFrame() < 17; ++i) Frame(*s);
  ASSERT_EQ(s->CurrentTimeLineFrame(), 17);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 4));
  EXPECT_FALSE(Has(Shown(*s), 40));
  EXPECT_FALSE(Has(Shown(*s), 13));
  EXPECT_EQ(notes->Count(AppData::SeKiran), 0);
  for (int i = 0; i < 60 && s->CurrentTimeLineFrame() < 19; ++i) Frame(*s);
  EXPECT_TRUE(s->isPerforming_);
  EXPECT_TRUE(s->viewKirarin_);
  EXPECT_EQ(notes->Count(AppData::SeKiran), 1);
  const int32_t drawn = s->humanFrame_;
  DrawList(*s);
  EXPECT_FALSE(Has(Shown(*s), 4));
  EXPECT_TRUE(Has(Shown(*s), 40));
  EXPECT_TRUE(Has(Shown(*s), 13));
  // The performance moves on with each drawing.
  EXPECT_EQ(s->humanFrame_, drawn + 1);
  // It stops on frame 26 and stays there.
  for (int i = 0; i < 30; ++i) Frame(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 26);
  EXPECT_EQ(notes->Count(AppData::SeKiran), 1);
}

// The makers by class name: the request's first number is the record, its
// text the resident's id; an unknown resident, an unknown record or a
// product of the other kind make nothing.
TEST_F(ResidentNoticeTest, TheMakersFindTheResidentAndTheRecord) {
  struct Case {
    const char16_t* name;
    int64_t id;
    const char16_t* who;
    bool made;
  } cases[] = {
      {u"SubFormGetHobbySub", hobby->id_, u"r1", true},  {u"SubFormGetHobbySub", hobby->id_, u"nobody", false},
      {u"SubFormGetHobbySub", 99999, u"r1", false},      {u"SubFormGetPetSub", pet->id_, u"r1", true},
      {u"SubFormGetPetSub", vehicle->id_, u"r1", false}, {u"SubFormGetVehicleSub", vehicle->id_, u"r1", true},
      {u"SubFormGetVehicleSub", pet->id_, u"r1", false}, {u"SubFormGetVehicleSub", vehicle->id_, u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.name).ToUtf8() + " " + std::to_string(c.id));
    auto maker = ScreenRegistry::Find(String(c.name));
    ASSERT_TRUE(maker);
    auto made = maker(ScreenRequest{String(c.name), {c.id}, String(c.who)});
    EXPECT_EQ(made != nullptr, c.made);
  }
}

}  // namespace resident_notice_test
