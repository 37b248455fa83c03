// Who speaks in a talk window the program opens, and what: in a continued
// town whose cafe's advice was never given, the player opens the build menu
// (メニュー, 建築), its 店舗 tab and chooses the cafe; the town goes to
// placement and the secretary gives the cafe's advice over it, once (a
// second choice of the cafe gives none). A resident's line asked for by
// the people's rules shows that line spoken by the resident, also for the
// resident data numbered 0, whose number is also the secretary's welcome
// talk record's. Player input is SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <string>

#include "game/data/CitizenTables.h"
#include "game/hud/SubFormTalk.h"
#include "game/map/ChipModel.h"
#include "game/people/services/PeopleScreenServices.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace talk_road {

using TalkRoadTest = PushedInputTest;

struct TalkSeen {
  std::u16string top;
  std::string text, name;
  int32_t tint = 0;
};
TalkSeen TalkNow(const std::u16string& top) {
  TalkSeen seen{top, {}, {}};
  if (auto talk = std::dynamic_pointer_cast<SubFormTalkSub>(FormManager::GetInstance()->GetTopForm())) {
    seen.text = talk->talkText_.ToUtf8();
    seen.name = talk->talkName_.ToUtf8();
    seen.tint = talk->humanTop_;
  }
  return seen;
}

TEST_F(TalkRoadTest, TheBuildMenusFirstChoiceOfATypeGivesItsAdviceOnce) {
  LayStore(GoldenStore());
  std::map<int32_t, TalkSeen> seen;
  int32_t title = -1, town = -1;
  Player player;
  ReadNoScreen();
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    player.Click(30, title, 320, 340);
    player.Click(100, title, 313, 198);
    player.Click(180, title, 320, 172);
    if (town < 0 && top == u"GameForm") {
      town = 0;
      // The cafe's advice not given yet in this save.
      if (auto cafe = ChipModel::GetInstance(kCafeModel)) cafe->isExecuteAdvice_ = false;
    }
    if (town < 0) {
      if (title == 600) host.Quit();
      return;
    }
    ++town;
    seen[town] = TalkNow(top);
    // メニュー, 建築; the build menu's first opening greets it with an event
    // talk over it, tapped through page by page; then the 店舗 tab and the
    // cafe (the focused row: one tap decides).
    player.Click(40, town, 605, 452);
    player.Click(90, town, 60, 22);
    for (int32_t at = 130; at <= 190; at += 30) {
      if (seen[at - 1].top == u"SubFormTalkSub") player.Click(at, town, 320, 300);
    }
    player.Click(220, town, 255, 38);
    player.Click(260, town, 200, 105);
    // The advice's pages, tapped through; "戻る" leaves the placement.
    for (int32_t at = 340; at <= 460; at += 30) {
      if (seen[at - 1].top == u"SubFormTalkSub") player.Click(at, town, 320, 300);
    }
    player.Click(500, town, 605, 452);
    // The build menu again: the cafe once more gives no advice.
    player.Click(550, town, 605, 452);
    player.Click(600, town, 60, 22);
    player.Click(650, town, 255, 38);
    player.Click(690, town, 200, 105);
    if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"); keep && town % 50 == 0) {
      platform::StbImageCodec().WritePng(
          host.Device()->ReadScreen(), String::FromUtf8(std::string(keep) + "/talk-" + std::to_string(town) + ".png"));
    }
    if (town == 780) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(seen[100].top).ToUtf8(), "SubFormTalkSub") << "the build menu's first opening shows its event talk";
  EXPECT_EQ(String(seen[320].top).ToUtf8(), "SubFormTalkSub") << "the cafe's first choice gives its advice";
  EXPECT_EQ(seen[320].text, "道に面して建てましょう");
  EXPECT_EQ(seen[320].name, String(CharacterData::GetData(CharacterData::ID::HISYO).name_).ToUtf8());
  for (int32_t at = 730; at <= 770; at += 10) {
    EXPECT_NE(String(seen[at].top).ToUtf8(), "SubFormTalkSub") << "the advice shows once, at " << at;
  }
}

// The people's talk requests reach the talk window through the program's
// screen registry: a resident's line as that resident says it, in its own
// top and hair, never a talk record's text (resident data 0 once showed the
// welcome talk).
TEST_F(TalkRoadTest, AResidentsLineIsSpokenByTheResident) {
  const int32_t kTint = CitizenData::FigureTint(String(u"c-talk-1"), CitizenData::AGE::ADULT);
  ASSERT_NE(kTint, 0) << "an id whose top or hair is not the kind's own";
  LayStore(StartingStore());
  std::map<int32_t, TalkSeen> seen;
  int32_t title = -1;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    seen[title] = TalkNow(top);
    if (title == 20) {
      auto data = std::make_shared<CitizenData>(CitizenData::GetData(0));
      PeopleScreenServices::Get()->PushTalk(data, CitizenData::AGE::ADULT, String(u"山田"),
                                            String(u"はじめまして。<np>よろしく。"), false, kTint);
    }
    if (title == 40) host.Quit();
  });
  ASSERT_EQ(String(seen[35].top).ToUtf8(), "SubFormTalkSub");
  EXPECT_EQ(seen[35].text, "はじめまして。");
  EXPECT_EQ(seen[35].name, "山田");
  EXPECT_EQ(seen[35].tint, kTint);
}

}  // namespace talk_road

namespace talk_road {

// The secretary who speaks in a talk is the one the player meets on every
// other screen (the slot menu, the new game, the rewards, the build menu's
// toggle): the woman in the dark blue suit, not a man in a red shirt. The
// build menu's first opening in a continued town gives her talk; its
// figure, at the talk window's lower left, is looked at.
TEST_F(TalkRoadTest, TheSecretarySpeaksInHerOwnBlueSuit) {
  LayStore(GoldenStore());
  int32_t town = -1, talkAt = -1, blue = -1, red = -1, skin = -1;
  std::string name;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    player.Click(40, town, 605, 452);
    player.Click(90, town, 60, 22);
    if (talkAt < 0 && top == u"SubFormTalkSub") talkAt = town;
    if (talkAt > 0 && town == talkAt + 40) {
      name = TalkNow(top).name;
      const stage::ui::RgbaPixels frame = host.Device()->ReadScreen();
      KeepCapture(frame, "secretary-talk.png");
      // Her suit and the shirt of the man once drawn in her place, and the
      // skin of a face, in the figure's box.
      blue = PixelsNear(frame, 100, 270, 190, 390, 0x3A5AA8, 8);
      red = PixelsNear(frame, 100, 270, 190, 390, 0xE84838, 8);
      skin = PixelsNear(frame, 100, 270, 190, 390, 0xF4D0AA, 8) + PixelsNear(frame, 100, 270, 190, 390, 0xF2C9A0, 8);
      host.Quit();
    }
    if (town == 900) host.Quit();
  });
  ASSERT_GT(talkAt, 0) << "the build menu's first opening gives a talk";
  EXPECT_EQ(name, String(CharacterData::GetData(CharacterData::ID::HISYO).name_).ToUtf8());
  EXPECT_GT(skin, 20) << "a figure stands in the talk";
  EXPECT_GT(blue, 40) << "the secretary wears her blue suit";
  EXPECT_EQ(red, 0) << "no red shirt on the secretary";
}

}  // namespace talk_road
