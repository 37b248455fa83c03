// The partnership-up notice on the bundled tables: the owner's building
// type by name and the owner's picture on the applauding sprite, the jingle
// once as it opens, the tap anywhere (two half-screen areas of soft key 2)
// on the first frame already, the first soft key 2 closing both while the
// message types (completed for the closing) and after it, other keys
// leaving it open, and the maker by class name.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_partnership_up_test {

class OwnerPartnershipUpTest : public OwnerScreenTest {
 protected:
  std::shared_ptr<SubFormOwnerPartnershipUpSub> Notice() {
    auto s = SubForm::Create<SubFormOwnerPartnershipUpSub>(*owner);
    host->top = s;
    return s;
  }
  bool Typing(SubFormOwnerPartnershipUpSub& s) {
    auto& t = s.Elem(SubFormOwnerPartnershipUpSub::kMessage).textLayout;
    return t && !t->IsEnd();
  }
};

TEST_F(OwnerPartnershipUpTest, ShowsTheBuildingTypeAndTheOwner) {
  ASSERT_TRUE(owner && owner->data_);
  const ChipModelData* model = ChipModelData::FindData(owner->data_->chipModelId_);
  ASSERT_NE(model, nullptr);
  ASSERT_NE(owner->GetImgId(), -1);
  auto s = Notice();
  EXPECT_EQ(s->buildingName_, model->name_);
  EXPECT_EQ(s->ownerImgId_, owner->GetImgId());
  while (s->LoopCounterEx() <= 8) Frame(*s);
  DrawList(*s);
  const auto shown = Shown(*s);
  for (int32_t uid : {3, 4, 5, 6, 7}) EXPECT_TRUE(Has(shown, uid)) << uid;
  EXPECT_EQ(s->Elem(5).drawn.imageId, owner->GetImgId());
  EXPECT_GE(resources->Count("EVENT 9"), 1);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 0) << "the timeline stops on its first frame";
  for (int i = 0; i < 200; ++i) Frame(*s);
  EXPECT_FALSE(Closing(*s)) << "nothing but a press closes it";
  EXPECT_EQ(s->Elem(7).shown, model->name_ + String(u"のオーナーと\nさらに仲良くなった"));
}

TEST_F(OwnerPartnershipUpTest, TheJinglePlaysOnceAsItOpens) {
  auto s = Notice();
  Frame(*s);
  EXPECT_TRUE(notes->jingles.empty());
  Frame(*s);
  ASSERT_EQ(notes->jingles.size(), 1u);
  EXPECT_EQ(notes->jingles[0], (std::array<int32_t, 3>{AppData::JingleOwnerFriendshipUp, 0, 20}));
  for (int i = 0; i < 30; ++i) Frame(*s);
  EXPECT_EQ(notes->jingles.size(), 1u);
}

// The press comes through the host, on the first frame the window is open
// (the message still typing) or once the message is whole.
TEST_F(OwnerPartnershipUpTest, TheFirstPressCloses) {
  struct Case {
    const char* name;
    KeyID key;
    int waitFrames;
    bool typing, closes;
  } cases[] = {
      {"soft key 2 while typing", KeyID::SOFT2, 0, true, true},
      {"soft key 2 once typed", KeyID::SOFT2, 200, false, true},
      {"the back key", KeyID::BACK, 200, false, false},
      {"select", KeyID::SELECT, 200, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Notice();
    while (s->LoopCounterEx() <= 8) Frame(*s);
    for (int i = 0; i < c.waitFrames; ++i) Frame(*s);
    DrawList(*s);
    ASSERT_EQ(Typing(*s), c.typing);
    EXPECT_EQ(KeyAreas().size(), 2u) << "the tap anywhere is there";
    Frame(*s, Mask(c.key));
    Frame(*s);
    EXPECT_EQ(Closing(*s), c.closes);
    if (c.closes) {
      EXPECT_FALSE(Typing(*s)) << "completed for the closing";
    }
  }
}

TEST_F(OwnerPartnershipUpTest, TheMakerFindsTheOwner) {
  auto maker = ScreenRegistry::Find(String(u"SubFormOwnerPartnershipUpSub"));
  ASSERT_TRUE(maker);
  struct Case {
    std::vector<int64_t> args;
    bool made;
  } cases[] = {{{owner->data_->id_}, true}, {{99999}, false}, {{}, false}, {{-1}, false}};
  for (const auto& c : cases) {
    auto made = maker(ScreenRequest{String(u"SubFormOwnerPartnershipUpSub"), c.args, String()});
    EXPECT_EQ(made != nullptr, c.made) << (c.args.empty() ? -2 : c.args[0]);
  }
}

}  // namespace owner_partnership_up_test
