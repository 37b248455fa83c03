// The interview result card of the town's top bar in a continued town: two
// interview results logged by the people's rules (a pass at the cafe, then
// a failure) show one after another at the view's left edge, each for its
// 60 updates, with a pause of 10 between them, and leave the game state's
// list as they go. The town is reached by SDL events pushed into the host.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/map/Map.h"
#include "game/people/PeopleRecords.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace interview_card {

using InterviewCardTest = PushedInputTest;

// Pixels that differ by more than 40 in a channel between two frames in the
// card's place (the view's left edge, 66 x 50 game pixels about its middle).
int32_t CardChanges(const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b, int32_t s, int32_t gameH) {
  const int32_t y0 = ((gameH - 50) / 2 + 44) * s, y1 = y0 + 50 * s;
  int32_t n = 0;
  for (int32_t y = y0; y < std::min(y1, a.height); ++y)
    for (int32_t x = 0; x < 63 * s; ++x) {
      const auto i = static_cast<int32_t>(a.Offset(x, y));
      int32_t most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.data[i + c] - b.data[i + c]));
      n += most > 40;
    }
  return n;
}

TEST_F(InterviewCardTest, ResultsShowOneAfterAnotherAndLeaveTheList) {
  LayStore(GoldenStore());
  std::map<int32_t, size_t> listSize;
  std::map<int32_t, stage::ui::RgbaPixels> frames;
  int32_t town = -1, added = -1, s = 2, gameH = 240;
  Player player;
  PlayTown(player, town, [&](const std::u16string&, platform::SdlHost& host) {
    AppData& app = AppData::GetInstance();
    GameForm* form = GameForm::current_;
    if (town == 20 && form && form->map_) {
      const auto citizens = Map::GetAllCitizenList();
      const auto cafe = form->map_->FindBuilding(kCafeCell.X, kCafeCell.Y);
      if (!citizens.empty() && citizens[0] && cafe) {
        PeopleRecords::AddRecruitNotice(*citizens[0], *cafe, true);
        PeopleRecords::AddRecruitNotice(*citizens[0], *cafe, false);
        added = town;
      }
      s = 640 / form->GetGameWidth(), gameH = form->GetGameHeight();
    }
    listSize[town] = app.recruitList_.size();
    if (town == 19 || town == 50 || town == 120 || town == 200) frames[town] = host.Device()->ReadScreen();
    if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"); keep && (town == 50 || town == 120)) {
      platform::StbImageCodec().WritePng(
          frames[town], String::FromUtf8(std::string(keep) + "/card-" + std::to_string(town) + ".png"));
    }
    if (town == 240) host.Quit();
  });
  ASSERT_EQ(added, 20) << "two results logged in the town";
  EXPECT_EQ(listSize[21], 2u);
  // The first shows for 60 updates, then leaves the list; after the pause
  // the second shows its 60 and leaves too.
  EXPECT_EQ(listSize[78], 2u);
  EXPECT_EQ(listSize[85], 1u);
  EXPECT_EQ(listSize[148], 1u);
  EXPECT_EQ(listSize[156], 0u);
  // Drawn while shown, gone after.
  EXPECT_GT(CardChanges(frames[19], frames[50], s, gameH), 500) << "the pass's card";
  EXPECT_GT(CardChanges(frames[19], frames[120], s, gameH), 500) << "the failure's card";
  EXPECT_LT(CardChanges(frames[19], frames[200], s, gameH), 200) << "no card once both are shown";
}

}  // namespace interview_card
