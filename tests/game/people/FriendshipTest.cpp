// Friendships, proposals, engagements and families.
#include "game/people/Friendship.h"

#include <gtest/gtest.h>

#include "game/state/PopUp.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {

namespace {

using FriendshipTest = RulesTest;
using GENDER = CitizenData::GENDER;

// Each case is start, change and expected: 98 + 5 would be 103 and stops at 100, 3 - 10 would be
// -7 and stops at 0, while 40 + 7 stays inside the range and is kept as 47.
TEST_F(FriendshipTest, FriendshipStaysWithinZeroAndAHundred) {
  struct Case {
    int32_t start, change, expected;
  };
  for (const Case& k : {Case{98, 5, 100}, Case{3, -10, 0}, Case{40, 7, 47}}) {
    auto man = Person(u"m", GENDER::MAN);
    auto woman = Person(u"w", GENDER::WOMAN);
    Befriend(*man, k.start, *woman, 0);
    Friendship::AddFriendship(*man, woman->id_, k.change);
    EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, k.expected) << k.start << " " << k.change;
    // Each pass makes its residents with the same ids, m and w, so the map's directory is emptied
    // before the next pair.
    map_->dictionaryCitizenList_.clear();
  }
}

// At 150 percent a gain of 3 becomes 4.5 and counts as 5, taking 50 to 55. The loss of 10 is not
// scaled: 55 falls to 45, where a scaled loss of 15 would have left 40.
TEST_F(FriendshipTest, AParkRevitalizationRaisesGainsOnlyRoundingHalvesUp) {
  RunRevitalization(EnumData::TownRevitalizationGroup::Park, 150);
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  Befriend(*man, 50, *woman, 0);
  Friendship::AddFriendship(*man, woman->id_, 3);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 55);
  Friendship::AddFriendship(*man, woman->id_, -10);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 45);
}

TEST_F(FriendshipTest, NoChangeTowardAFriendWhoIsEngagedOrGoneOrNoFriend) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  auto other = Person(u"o", GENDER::MAN);
  Befriend(*man, 30, *woman, 30);
  Befriend(*other, 30, *woman, 30);
  // An engagement is kept on both sides, so SetPartner is called once in each direction, after
  // Befriend has given both a friend entry.
  Friendship::SetPartner(*woman, other->id_);
  Friendship::SetPartner(*other, woman->id_);
  Friendship::AddFriendship(*man, woman->id_, 5);
  // The man himself is single; it is the woman's engagement to someone else that holds his 30 in
  // place.
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 30);
  // An engaged resident changes toward nobody; an unknown id is no friend.
  Friendship::AddFriendship(*woman, man->id_, 5);
  EXPECT_EQ(Friendship::GetFriend(*woman, man->id_)->friendship_, 30);
  Friendship::AddFriendship(*man, String(u"nobody"), 5);
  // The unknown id must not add an entry either: the woman stays his one friend.
  EXPECT_EQ(man->friendList_.size(), 1u);
}

TEST_F(FriendshipTest, TheProposalNoticeIsOfferedOnceAndNeverForTheAged) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  auto aged = Person(u"a", GENDER::MAN, CitizenData::AGE::AGED);
  Befriend(*man, 15, *woman, 10);
  Befriend(*aged, 15, *woman, 0);
  auto& popUps = AppData::GetInstance().popUpList_;
  // The aged man goes first, while the list of notices is still empty, so a notice wrongly raised
  // for him cannot be mistaken for the younger man's. Both men go from 15 to 20, which is enough
  // for the offer.
  Friendship::AddFriendship(*aged, woman->id_, 5);
  EXPECT_TRUE(popUps.empty());
  // The friend entry is marked as offered even though no notice was shown.
  EXPECT_TRUE(Friendship::GetFriend(*aged, woman->id_)->isExecuteProposePopup_);
  Friendship::AddFriendship(*man, woman->id_, 5);
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0]->arg_, Resident::GetName(*man, 0));
  // This takes him from 20 to 25; the offer has already been made, so the list keeps its single
  // notice.
  Friendship::AddFriendship(*man, woman->id_, 5);
  EXPECT_EQ(popUps.size(), 1u);
}

TEST_F(FriendshipTest, OnlyTheOneWhoLikesMoreMayProposeAndOnATieTheMan) {
  struct Case {
    int32_t manToWoman, womanToMan;
    bool manMay, womanMay;
  };
  // The first three cases differ only in who likes the other more. In the last, the tie would
  // favour the man, but 19 is too low for either to propose.
  for (const Case& k :
       {Case{30, 30, true, false}, Case{31, 30, true, false}, Case{30, 31, false, true}, Case{19, 19, false, false}}) {
    auto man = Person(u"m", GENDER::MAN);
    auto woman = Person(u"w", GENDER::WOMAN);
    Befriend(*man, k.manToWoman, *woman, k.womanToMan);
    EXPECT_EQ(Friendship::IsPossiblePropose(*man, *Friendship::GetFriend(*man, woman->id_), false), k.manMay);
    EXPECT_EQ(Friendship::IsPossiblePropose(*woman, *Friendship::GetFriend(*woman, man->id_), false), k.womanMay);
    // Below 40 the house never proposes on its own.
    EXPECT_TRUE(Friendship::GetProposeList(*man, true).empty());
    map_->dictionaryCitizenList_.clear();
  }
}

TEST_F(FriendshipTest, SameGenderOrSiblingsCannotProposeButHalfSiblingsByMotherCan) {
  auto a = Person(u"a", GENDER::MAN);
  auto b = Person(u"b", GENDER::MAN);
  // At 50 against 10 he is clearly the one who likes more, so the refusal comes from the gender
  // alone. The sister below gets the same numbers for the same reason.
  Befriend(*a, 50, *b, 10);
  EXPECT_FALSE(Friendship::IsPossiblePropose(*a, *Friendship::GetFriend(*a, b->id_), false));
  auto sister = Person(u"s", GENDER::WOMAN);
  Befriend(*a, 50, *sister, 10);
  for (auto* c : {a.get(), sister.get()}) {
    c->generationCount_ = 2;
    Friendship::AddGeneration(*c, String(u"父"), nullptr, CitizenGeneration::TYPE::FATHER, String(u"f1"));
    Friendship::AddGeneration(*c, String(u"母"), nullptr, CitizenGeneration::TYPE::MOTHER, String(u"m1"));
  }
  EXPECT_TRUE(Friendship::IsFamily(*a, *sister));
  EXPECT_FALSE(Friendship::IsPossiblePropose(*a, *Friendship::GetFriend(*a, sister->id_), false));
  // Entry 0 is the father, as he was added first. His name still matches and the mother is still
  // m1, so the differing father's id alone ends the kinship.
  sister->generationList_[0]->citizenId_ = String(u"f2");
  EXPECT_FALSE(Friendship::IsFamily(*a, *sister));
  EXPECT_TRUE(Friendship::IsPossiblePropose(*a, *Friendship::GetFriend(*a, sister->id_), false));
}

// Halving 60 and 45 gives 30 and 22.5; their mean is 26.25, reported as 26. The proposal screen
// must be handed the same rate that GetProposeSuccessRate returns.
TEST_F(FriendshipTest, TheSuccessRateIsTheMeanOfBothHalvedFriendships) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  Befriend(*man, 60, *woman, 45);
  EXPECT_EQ(Friendship::GetProposeSuccessRate(*man, *Friendship::GetFriend(*man, woman->id_)), 26);
  Friendship::ExecutePropose(nullptr, *man, woman->id_, nullptr);
  EXPECT_EQ(screens_->lastRate, 26);
}

TEST_F(FriendshipTest, ASuccessfulProposalEngagesBothAndAlignsTheirLives) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  man->life_ = 7;
  woman->life_ = 4;
  Befriend(*man, 60, *woman, 45);
  int32_t called = 0;
  // The answer has to be set before ExecutePropose, which takes it and runs the callback before
  // returning.
  screens_->proposeResult = Friendship::RESULT::SUCCESS;
  Friendship::ExecutePropose(nullptr, *man, woman->id_, [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(Friendship::IsPartner(*man, woman->id_));
  EXPECT_TRUE(Friendship::IsPartner(*woman, man->id_));
  EXPECT_FALSE(Friendship::IsSingle(*man));
  // Both lives end at 4, the lower of 7 and 4.
  EXPECT_EQ(man->life_, 4);
  EXPECT_EQ(woman->life_, 4);
  EXPECT_EQ(man->tmpHappiness_, 10);
  ASSERT_FALSE(man->diaryList_.empty());
  // Each diary names the other partner, not its owner.
  EXPECT_EQ(man->diaryList_.back()->name_, Resident::GetName(*woman, 0));
  EXPECT_EQ(man->diaryList_.back()->addHappiness_, 10);
  EXPECT_EQ(woman->diaryList_.back()->name_, Resident::GetName(*man, 0));
  EXPECT_EQ(screens_->Count(u"SubFormTalkSub"), 1);
  // The notice over the town is given both names, as its text names both.
  const auto& popUps = AppData::GetInstance().popUpList_;
  ASSERT_FALSE(popUps.empty());
  EXPECT_EQ(popUps.back()->arg_, Resident::GetName(*man, 0) + u"\t" + Resident::GetName(*woman, 0));
  // Two seasons of engagement make the pair marriable.
  EXPECT_FALSE(Friendship::IsPossibleMarried(*man));
  // The period is set by hand instead of letting seasons pass; straight after the proposal it is
  // still too short.
  Friendship::GetPartner(*man)->partnerPeriod_ = 2;
  EXPECT_TRUE(Friendship::IsPossibleMarried(*man));
  // Married is called here for the man's side, the one checked below. Marrying a pair fully takes
  // a call in each direction.
  Friendship::Married(*man, *woman);
  EXPECT_FALSE(Friendship::IsPossibleMarried(*man));
  EXPECT_EQ(Friendship::GetMarriedPartner(*man)->citizenId_, woman->id_);
}

TEST_F(FriendshipTest, AFailedProposalCostsTenAndBlocksBothWaysButBackingOutChangesNothing) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  Befriend(*man, 60, *woman, 45);
  int32_t called = 0;
  // NONE stands for backing out: no callback, no lost friendship and no wait, so the same pair can
  // go on to the failed proposal below.
  screens_->proposeResult = Friendship::RESULT::NONE;
  Friendship::ExecutePropose(nullptr, *man, woman->id_, [&] { ++called; });
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 60);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->proposeWait_, 0);
  screens_->proposeResult = Friendship::RESULT::FAILED;
  Friendship::ExecutePropose(nullptr, *man, woman->id_, [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 50);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->proposeWait_, 3);
  EXPECT_EQ(Friendship::GetFriend(*woman, man->id_)->proposeWait_, 3);
  EXPECT_TRUE(Friendship::IsSingle(*man));
  // At 50 to her 45 he still likes her more, so it is the wait of 3 that stops him.
  EXPECT_FALSE(Friendship::IsPossiblePropose(*man, *Friendship::GetFriend(*man, woman->id_), false));
}

TEST_F(FriendshipTest, TheHouseProposesOncePerFriendAndTheAnswerIsNotProposedBack) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  // Both values are above the 40 that the house asks for, and the man's is the higher, so the
  // first proposal is his.
  Befriend(*man, 45, *woman, 41);
  screens_->proposeResult = Friendship::RESULT::NONE;
  // The result is true because a proposal was started, even though the screen answers NONE; the
  // entry is marked as used all the same.
  EXPECT_TRUE(Friendship::AutoPropose(nullptr, *man));
  EXPECT_TRUE(Friendship::GetFriend(*man, woman->id_)->isExecuteProposeEvent_);
  EXPECT_TRUE(Friendship::GetFriend(*woman, man->id_)->isProposeNG_);
  EXPECT_FALSE(Friendship::AutoPropose(nullptr, *man));
  EXPECT_FALSE(Friendship::AutoPropose(nullptr, *woman));
}

// The gain runs from the base of 5 at parameter 0 to ten times that at 999. At 500 it is 5 + 45 *
// 500 / 999, about 27.5, which is cut to 27.
TEST_F(FriendshipTest, TheGainOfMeetingSomeoneGrowsWithItsThirdParameter) {
  auto other = Person(u"o", GENDER::MAN);
  EXPECT_EQ(Friendship::GetAddFriendship(0, 5), 5);
  EXPECT_EQ(Friendship::GetAddFriendship(999, 5), 50);
  EXPECT_EQ(Friendship::GetAddFriendship(500, 5), 27);
  // Index 2 is the third parameter. The overload taking a resident reads it and gives the same 50
  // as the call with 999 and a base of 5.
  other->param_[2]->value_ = 999;
  EXPECT_EQ(Friendship::GetAddFriendship(*other), 50);
}

}  // namespace
}  // namespace ardel::game::testing
