// The new friends notice through the screens' fixture: one row a pair in the
// opener's order with both names and figures, the scroll bar only beyond
// five pairs, a chosen row changing nothing, the select key and "戻る"
// closing it; and a town-wide pairing asking for it with the pairs it made,
// whose maker lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/forms/widgets/SoftLabel.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/Resident.h"
#include "game/screens/requests/RequestScreens.h"
#include "game/screens/requests/SubFormNewFriendList.h"
#include "tests/game/screens/requests/RequestScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace new_friends_test {

using Notice = SubFormNewFriendListSub;
using NewFriendsTest = request_screens::RequestScreensTest;

// Compares the rows with the pairs handed in, position by position. Five and six pairs stand on
// either side of the point where the bar appears.
TEST_F(NewFriendsTest, EachPairIsARowInTheOpenersOrderAndTheBarShowsBeyondFive) {
  struct Case {
    const char* name;
    int32_t pairs;
    bool bar;
  };
  for (const Case& c : {Case{"one pair", 1, false}, Case{"five pairs", 5, false}, Case{"six pairs", 6, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<Notice::Pair> pairs;
    for (int32_t i = 0; i < c.pairs; ++i) {
      // The number in the names makes each pair different, so rows in the wrong order would be
      // noticed.
      const std::u16string n = String::FromUtf8(std::to_string(i)).OrEmpty();
      // The man is the pair's first and the woman its second, which become the row's citizen1 and
      // citizen2.
      pairs.push_back({Resident((u"男" + n).c_str(), man), Resident((u"女" + n).c_str(), woman)});
    }
    auto s = Open<Notice>(pairs);
    ASSERT_EQ(s->citizen1NameList_.Length(), c.pairs);
    for (int32_t i = 0; i < c.pairs; ++i) {
      const auto& [m, w] = pairs[static_cast<size_t>(i)];
      EXPECT_EQ(s->citizen1NameList_[i], Resident::GetName(*m));
      EXPECT_EQ(s->citizen2NameList_[i], Resident::GetName(*w));
      EXPECT_EQ(s->citizen1HeadImgIdList_[i], m->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, m->age_));
      EXPECT_EQ(s->citizen2BodyImgIdList_[i], w->data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, w->age_));
    }
    EXPECT_EQ(s->List()->IsDrawScrollBar(), c.bar);
    const auto texts = Texts(*s);
    EXPECT_TRUE(Has(texts, "友達が増えました"));
    EXPECT_TRUE(Has(texts, "町で新しい出会いがあったようです"));
    // Only the first pair is looked for in the drawn text, as later rows can lie below the visible
    // part of the list.
    EXPECT_TRUE(Has(texts, Resident::GetName(*pairs[0][0]).ToUtf8()));
    EXPECT_TRUE(Has(texts, Resident::GetName(*pairs[0][1]).ToUtf8()));
  }
}

// The two ways of closing differ in sound: the select key gives none, the back label gives sound 7
// once.
TEST_F(NewFriendsTest, AChosenRowChangesNothingAndTheSelectKeyOrBackClosesIt) {
  auto m = Resident(u"海斗", man), w = Resident(u"花", woman);
  auto s = Open<Notice>(std::vector<Notice::Pair>{{m, w}});
  EXPECT_FALSE(s->OnSelectedScrollList(0));
  EXPECT_FALSE(Closing(*s));
  EXPECT_TRUE(m->friendList_.empty()) << "the notice changes nothing";
  sound->se.clear();
  s->OnTouch(KeyID::SELECT);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(sound->se.empty()) << "the select key closes it without a sound";
  auto t = Open<Notice>(std::vector<Notice::Pair>{{m, w}});
  // The label has to be in place before the soft key is pressed, as the key acts for the label
  // shown on its side.
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  sound->se.clear();
  Frame(*t, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
  EXPECT_TRUE(Closing(*t));
  EXPECT_EQ(sound->Count(7), 1);
}

TEST_F(NewFriendsTest, ATownWidePairingAsksForTheNoticeWithThePairsItMade) {
  // Stands in for the map's services while this test runs, so the pairing started through Map
  // reaches the people's own code.
  ScopedService<MapServices> people{std::make_shared<PeopleMapServices>()};
  auto m1 = Resident(u"一郎", man), m2 = Resident(u"二郎", man), w1 = Resident(u"花子", woman);
  // With two men and one woman each call makes at most one pair: first m1 with w1, then m2 with
  // w1, and nothing the third time.
  Map::AllCitizenGenderGreeting(5);
  ASSERT_EQ(screens->requested.size(), 1u);
  // A copy and not a reference, because the record is cleared below while the name is still needed
  // at the end.
  const ScreenRequest asked = screens->requested[0];
  EXPECT_EQ(asked.name.ToUtf8(), "SubFormNewFriendListSub");
  EXPECT_EQ(asked.text.ToUtf8(), m1->id_.ToUtf8() + "\t" + w1->id_.ToUtf8()) << "one woman: one pair";
  // The pairing only recorded its request, so the test registers the makers and opens the notice
  // itself from the recorded name and ids.
  ScreenRegistry::Clear();
  RegisterRequestScreens();
  auto s = std::dynamic_pointer_cast<Notice>(ScreenRegistry::Find(asked.name)(asked));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->citizen1NameList_.Length(), 1);
  EXPECT_EQ(s->citizen1NameList_[0], Resident::GetName(*m1));
  EXPECT_EQ(s->citizen2NameList_[0], Resident::GetName(*w1));
  // A pairing that makes none asks for nothing; a pair with a resident gone
  // is left out, and with none left nothing opens.
  screens->requested.clear();
  Map::AllCitizenGenderGreeting(5);
  ASSERT_EQ(screens->requested.size(), 1u);
  EXPECT_EQ(screens->requested[0].text.ToUtf8(), m2->id_.ToUtf8() + "\t" + w1->id_.ToUtf8()) << "the man left";
  screens->requested.clear();
  Map::AllCitizenGenderGreeting(5);
  EXPECT_TRUE(screens->requested.empty()) << "all already friends";
  // The only pair names a resident who is not on the map, so no row is left and the maker returns
  // null.
  ScreenRequest gone{asked.name, {}, String(u"nobody\t") + w1->id_};
  EXPECT_EQ(ScreenRegistry::Find(asked.name)(gone), nullptr);
}

}  // namespace new_friends_test
