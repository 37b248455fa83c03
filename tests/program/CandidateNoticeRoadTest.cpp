// The new candidate notice as a player meets it, raised by the town's own
// rule, from a store with the road's saved town in slot 1, by SDL events
// pushed into the host's queue. The road's town has one resident; its
// house takes a second, and a pair waits at an empty house beside the road
// (as visitors who previewed it leave them). The house is clicked, the
// pair chosen and moved in, and the announcements, lines and bonus that
// follow are closed by taps. The town now counts four residents, which the
// next candidate kind's find condition asks: that kind is found and its
// notice opens by itself (the scene with the candidate's number), once; a
// tap closes it once its wait has begun; and it does not open again while
// the town plays on.
// The satisfied candidate notice, raised by a visiting candidate's own
// walk: the next kind is found (as its condition finds it) one good visit
// short of its full satisfaction, and the town plays on from a fixed seed;
// its candidate arrives carrying the satisfaction gauge, a visit that
// pleases it fills the gauge, and the notice opens by itself, once; a tap
// in its wait closes it at once, and the candidate's record is satisfied.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/LibRandom.h"
#include "game/map/services/MapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Walker.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"
#include "game/state/services/TownServices.h"
#include "tests/program/Applicants.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace candidate_notice_road {

using CandidateNoticeRoadTest = PushedInputTest;

// The kinds whose candidates the town has found.
std::set<int32_t> FoundKinds() {
  std::set<int32_t> out;
  for (const auto& p : AppData::GetInstance().preCitizenList_)
    if (p && p->data_ && p->isFind_) out.insert(p->data_->id_);
  return out;
}

TEST_F(CandidateNoticeRoadTest, NewResidentsFindTheNextCandidatesEachAnnouncedOnceAndClosedByATap) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels notice;
  int32_t town = -1, residentsBefore = -1, residentsAfter = -1, opened = 0, closedByTap = 0, lastOpenedAt = -1;
  int32_t numberShown = -1, tapAt = -1, passedAt = -10, movedIn = 0, houseAt = -1, rowAt = -1;
  std::vector<std::pair<int32_t, int32_t>> doors;
  std::pair<int32_t, int32_t> row{-1, -1};
  std::set<int32_t> foundBefore, foundAfter;
  std::vector<int32_t> announcedNumbers;
  const SubFormNewPreCitizenSub* shown = nullptr;
  bool settled = false, listOpened = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      // The town's lived-in house holds a second resident (the road's town
      // has one), and an empty house beside the road a pair waiting.
      Map& map = *GameForm::current_->map_;
      for (const auto& b : SubFormHouseSub::OccupiedHouses()) {
        if (!b->pos_ || b->citizenList_.empty() || b->citizenList_.front() == nullptr) continue;
        const String id = Map::GetNewCitizenId();
        auto c = Service<MapServices>::Get()->NewCitizen(1, CitizenData::AGE::ADULT, id, String());
        map.AddNewCitizen(*b, c);
        map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, 1, id, CitizenData::AGE::ADULT, *b->pos_,
                      c, nullptr);
        break;
      }
      const ChipModelData* empty = ChipModelData::GetEmptyHouseModel();
      ASSERT_NE(empty, nullptr);
      {
        auto lot = BuildInView(host, empty->id_, empty->size_);
        // Else one of the lots beside the road's new cells.
        for (const POS& p : {POS{12, 15}, POS{12, 13}, POS{14, 14}, POS{14, 13}, POS{14, 15}}) {
          if (lot || !map.CheckLot(p.X, p.Y) || map.FindBuilding(p.X, p.Y)) continue;
          map.Build(p, empty->size_, empty->id_, false, 0, 0, false, true);
          if (map.FindBuilding(p.X, p.Y)) lot = p;
        }
        ASSERT_TRUE(lot) << "an empty house beside the road: " << doors.size();
        Applicant(map, map.FindBuilding(lot->X, lot->Y), u"pair", true);
        doors.push_back(CellCentre(host, *lot));
      }
      residentsBefore = Map::GetAllCitizenCount();
      foundBefore = FoundKinds();
    }
    if (town < 15) return;
    // Each house in turn, once the town is on top: two clicks open its
    // applicants, two on the pair's row move it in.
    if (houseAt < 0 && movedIn < 1 && top == u"GameForm" && town > 18) houseAt = town + 2;
    if (houseAt > 0) {
      const auto door = doors[static_cast<size_t>(movedIn)];
      player.Click(houseAt, town, door.first, door.second);
      player.Click(houseAt + 15, town, door.first, door.second);
      if (town == houseAt + 55) {
        if (auto* s = dynamic_cast<SubFormPreCitizenListSub*>(TopForm())) {
          listOpened = true;
          const int32_t k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
          const auto& e = s->Elem(SubFormPreCitizenList::UID_LIST);
          row = {(e.x + 213 / 2) * k, (e.y + 21) * k};
          rowAt = town + 5;
        }
      }
      player.Click(rowAt, town, row.first, row.second);
      if (rowAt > 0 && town == rowAt + 20) {
        ++movedIn;
        houseAt = -1;
        rowAt = -1;
      }
    }
    // The newcomers' announcements, their lines on the way home and the
    // move-in bonus, closed by taps.
    const bool passing = top == u"SubFormNewCitizenSub" || top == u"SubFormTalkSub" || top == u"SubFormGetSub" ||
                         top == u"SubFormEventMsgSub";
    if (passing && town % 20 == 0) player.Click(town, town, 320, 240), passedAt = town;
    if (town == passedAt + 3) PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
    // Each candidate notice: counted as it opens, tapped once its wait has
    // begun (its scene runs 48 frames first).
    auto* n = dynamic_cast<SubFormNewPreCitizenSub*>(TopForm());
    if (n && n != shown) {
      shown = n;
      ++opened;
      lastOpenedAt = town;
      announcedNumbers.push_back(n->citizenNumber_);
      tapAt = town + 70;
    }
    if (n && town == tapAt) {
      if (opened == 1) {
        notice = host.Device()->ReadScreen();
        KeepCapture(notice, "new-candidate.png");
        numberShown = n->citizenNumber_;
      }
      PushMouse(SDL_MOUSEBUTTONDOWN, 320, 240);
    }
    if (town == tapAt + 3) PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
    if (town == tapAt + 20 && shown != nullptr && dynamic_cast<SubFormNewPreCitizenSub*>(TopForm()) != shown)
      ++closedByTap;
    // Played on well past the last notice.
    if (!settled && movedIn == 1 && lastOpenedAt > 0 && town > lastOpenedAt + 120 && top == u"GameForm") {
      residentsAfter = Map::GetAllCitizenCount();
      foundAfter = FoundKinds();
      settled = true;
    }
    if (settled || town == 900) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town ran";
  EXPECT_TRUE(listOpened) << "the house's clicks open the applicants";
  EXPECT_EQ(movedIn, 1);
  ASSERT_TRUE(settled) << "the notices closed and the town played on; opened " << opened;
  EXPECT_EQ(residentsAfter, residentsBefore + 2);
  // The kinds whose find condition the new count meets, and only those.
  std::vector<int32_t> newlyFound;
  for (int32_t id : foundAfter)
    if (!foundBefore.count(id)) newlyFound.push_back(id);
  ASSERT_FALSE(newlyFound.empty()) << "the count found a candidate";
  EXPECT_EQ(opened, static_cast<int32_t>(newlyFound.size())) << "one notice for each kind found";
  EXPECT_EQ(closedByTap, opened) << "each closed by its tap";
  std::vector<int32_t> numbers;
  for (int32_t id : newlyFound)
    if (auto d = PreCitizen::Get(id); d && d->data_) numbers.push_back(d->data_->number_);
  std::sort(numbers.begin(), numbers.end());
  std::sort(announcedNumbers.begin(), announcedNumbers.end());
  EXPECT_EQ(announcedNumbers, numbers) << "each notice shows its candidate's number";
  EXPECT_GT(numberShown, 0);
}

TEST_F(CandidateNoticeRoadTest, AVisitThatFillsACandidatesSatisfactionRaisesItsNoticeOnceClosedByATap) {
  LayStore(GoldenStore());
  constexpr int64_t kSeed = 3;
  constexpr int32_t kKind = 1;  // the kind the road's town finds next
  int32_t town = -1, max = -1, opened = 0, openedAt = -1, shownHead = -1, closedAt = -1, passedAt = -10;
  bool gaugeSeen = false, walkerFilled = false;
  const SubFormPreCitizenSatisfactionMaxSub* shown = nullptr;
  stage::ui::RgbaPixels notice;
  Player player;
  // The digit key 4's speed-up is the development configuration's.
  development_ = true;
  SpeedUp speedUp;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    // The visit is waited for with the development build's speed-up held.
    speedUp.Hold(town > 15 && opened == 0 && top == u"GameForm");
    if (town == 15) {
      LibRandom::SetRandSeed(kSeed);
      auto pre = PreCitizen::Get(kKind);
      ASSERT_TRUE(pre && !pre->isFind_) << "the road's town has not found the kind";
      pre->Find();
      max = pre->GetSatisfactionMax();
      ASSERT_GT(max, 1);
      pre->satisfaction_ = max - 1;  // one good visit short
    }
    if (town < 15) return;
    auto* n = dynamic_cast<SubFormPreCitizenSatisfactionMaxSub*>(TopForm());
    // The kind's candidate walking the town with its gauge, before the notice.
    for (const auto& w : GameForm::current_->map_->psnger_)
      if (w && w->category_ == CitizenData::CATEGORY::PRE_CITIZEN && w->id_ == kKind) {
        if (opened == 0 && w->viewSatisfactionGauge_) gaugeSeen = true;
        if (opened > 0 && !w->viewSatisfactionGauge_ && w->viewRank_) walkerFilled = true;
      }
    // Other screens the town opens meanwhile (lines, talks) closed by taps.
    const bool passing = top == u"SubFormTalkSub" || top == u"SubFormGetSub" || top == u"SubFormEventMsgSub";
    if (passing && town % 20 == 0) player.Click(town, town, 320, 240), passedAt = town;
    if (town == passedAt + 3) PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
    if (n && n != shown) {
      shown = n;
      ++opened;
      openedAt = town;
      shownHead = n->citizenHeadImgId_;
    }
    // A tap in its wait (held from its frame 28).
    if (town == openedAt + 40) {
      notice = host.Device()->ReadScreen();
      KeepCapture(notice, "satisfied-candidate.png");
    }
    if (openedAt > 0) player.Click(openedAt + 41, town, 320, 240);
    if (closedAt < 0 && openedAt > 0 && town > openedAt + 41 && !n) closedAt = town;
    if ((openedAt > 0 && town == openedAt + 100) || town == 1500) host.Quit();
  });
  ASSERT_GE(town, 15) << "the continued town ran";
  EXPECT_TRUE(gaugeSeen) << "the candidate walked in with its satisfaction gauge";
  ASSERT_EQ(opened, 1) << "the notice opened once, by the candidate's visit";
  auto pre = PreCitizen::Get(kKind);
  ASSERT_TRUE(pre && pre->data_);
  EXPECT_EQ(shownHead, pre->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT))
      << "the figure of the kind whose satisfaction filled";
  EXPECT_GT(closedAt, openedAt + 41);
  EXPECT_LE(closedAt, openedAt + 48) << "the tap closed it at once (it waits 60 updates by itself)";
  EXPECT_EQ(pre->satisfaction_, max) << "the visit filled the candidate's satisfaction";
  EXPECT_TRUE(pre->isSatisfactionMax_);
  EXPECT_TRUE(walkerFilled) << "its walker shows its rank instead of the gauge";
  ASSERT_GT(notice.width, 0);
}

}  // namespace candidate_notice_road
