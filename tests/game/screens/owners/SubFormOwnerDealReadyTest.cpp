// The owner's waiting notice on the bundled tables: the owner's picture and
// name (an empty name leaves the line without it), the jingle on the second
// update, the closing keys only from the hold frame on, the tap anywhere
// registered only then, the closing by itself after the hold, and the maker
// by class name.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/screens/owners/SubFormOwnerDealReady.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_deal_ready_test {

class OwnerDealReadyTest : public OwnerScreenTest {
 protected:
  std::shared_ptr<SubFormOwnerDealReadySub> OpenReady() {
    auto s = SubForm::Create<SubFormOwnerDealReadySub>(*owner);
    host->top = s;
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
    notes->se.clear();
    return s;
  }
  // Plays on without input until the timeline reaches `frame`.
  void PlayTo(SubFormOwnerDealReadySub& s, int32_t frame) {
    for (int i = 0; i < 200 && s.CurrentTimeLineFrame() < frame && !Closing(s); ++i) Frame(s);
    ASSERT_EQ(s.CurrentTimeLineFrame(), frame);
  }
};

TEST_F(OwnerDealReadyTest, ShowsTheOwnersPictureAndName) {
  ASSERT_TRUE(owner && owner->data_);
  const CharacterData* c = Data::GetInstance().characterData().Find(owner->data_->characterDataId_);
  ASSERT_NE(c, nullptr);
  struct Case {
    String name, line;
  } cases[] = {
      {owner->data_->name_, owner->data_->name_ + String(u"のオーナーがお待ちかねです")},
      {String(), String(u"のオーナーがお待ちかねです")},
  };
  const String kept = owner->data_->name_;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line.ToUtf8());
    owner->data_->name_ = k.name;
    auto s = OpenReady();
    EXPECT_EQ(s->ownerImgId_, c->imgId_);
    const auto list = DrawList(*s);
    EXPECT_EQ(s->Elem(7).shown, k.line);
    // The owner's wait sprite is drawn with the owner's picture.
    EXPECT_TRUE(Has(Shown(*s), 6));
    EXPECT_EQ(s->Elem(6).drawn.imageId, c->imgId_);
    EXPECT_GE(resources->Count("EVENT 9"), 1);
  }
  owner->data_->name_ = kept;
}

TEST_F(OwnerDealReadyTest, TheJinglePlaysOnceOnTheSecondUpdate) {
  auto s = SubForm::Create<SubFormOwnerDealReadySub>(*owner);
  host->top = s;
  Frame(*s);
  EXPECT_TRUE(notes->jingles.empty());
  Frame(*s);
  ASSERT_EQ(notes->jingles.size(), 1u);
  EXPECT_EQ(notes->jingles[0], (std::array<int32_t, 3>{AppData::JingleOwnerDealReady, 0, 20}));
  for (int i = 0; i < 20; ++i) Frame(*s);
  EXPECT_EQ(notes->jingles.size(), 1u);
}

// The closing keys, pressed through the host, before the hold (frame 23)
// and during it (frame 24): only then "次へ" shows and the key closes with
// the click.
TEST_F(OwnerDealReadyTest, KeysCloseOnlyOnceNextShows) {
  struct Case {
    KeyID key;
    int32_t frame;
    bool closes;
  } cases[] = {
      {KeyID::SELECT, 23, false}, {KeyID::SOFT2, 23, false}, {KeyID::BACK, 23, false}, {KeyID::SELECT, 24, true},
      {KeyID::SOFT2, 24, true},   {KeyID::BACK, 24, true},   {KeyID::_1, 24, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + " at " + std::to_string(c.frame));
    auto s = OpenReady();
    PlayTo(*s, c.frame);
    DrawList(*s);
    notes->se.clear();
    for (int i = 0; i < 4 && !Closing(*s); ++i) Frame(*s, i == 0 ? Mask(c.key) : 0);
    EXPECT_EQ(Closing(*s), c.closes);
    // The back key clicks as on every screen of the family; the others
    // click only when they close.
    if (c.closes) {
      EXPECT_GE(notes->Count(AppData::SeClickHigh), 1);
    } else if (c.key != KeyID::BACK) {
      EXPECT_EQ(notes->Count(AppData::SeClickHigh), 0);
    }
    if (!c.closes) {
      EXPECT_EQ(s->CurrentTimeLineFrame(), 24);
    }
  }
}

// The tap anywhere: two half-screen areas of soft key 2, only while the
// root's key frame enables touch (frames 24 and 25).
TEST_F(OwnerDealReadyTest, TheTapAnywhereIsThereOnlyDuringTheHold) {
  struct Case {
    int32_t frame;
    size_t areas;
  } cases[] = {{0, 0}, {23, 0}, {24, 2}, {25, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    auto s = OpenReady();
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    EXPECT_EQ(KeyAreas().size(), c.areas);
  }
}

// Without input the notice reaches frame 24 after 24 frames, holds for 40
// updates and closes by itself on frame 25, about 65 updates after it
// opened; nothing is clicked.
TEST_F(OwnerDealReadyTest, WithoutInputItClosesByItselfAfterTheHold) {
  auto s = SubForm::Create<SubFormOwnerDealReadySub>(*owner);
  host->top = s;
  int updates = 0;
  int holdStart = -1;
  for (; updates < 400 && !Closing(*s); ++updates) {
    Frame(*s);
    if (holdStart < 0 && s->CurrentTimeLineFrame() == 24) holdStart = updates;
  }
  ASSERT_TRUE(Closing(*s));
  ASSERT_GE(holdStart, 0);
  EXPECT_GE(updates - holdStart, 40);
  EXPECT_LE(updates - holdStart, 43);
  EXPECT_EQ(notes->Count(AppData::SeClickHigh), 0);
}

// The maker: the owner's record id; an unknown owner or no id makes
// nothing.
TEST_F(OwnerDealReadyTest, TheMakerFindsTheOwner) {
  auto maker = ScreenRegistry::Find(String(u"SubFormOwnerDealReadySub"));
  ASSERT_TRUE(maker);
  struct Case {
    std::vector<int64_t> args;
    bool made;
  } cases[] = {{{owner->data_->id_}, true}, {{99999}, false}, {{}, false}, {{-1}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? -2 : c.args[0]);
    auto made = maker(ScreenRequest{String(u"SubFormOwnerDealReadySub"), c.args, String()});
    EXPECT_EQ(made != nullptr, c.made);
    if (c.made) {
      EXPECT_EQ(std::static_pointer_cast<SubFormOwnerDealReadySub>(made)->ownerName_, owner->data_->name_);
    }
  }
}

}  // namespace owner_deal_ready_test
