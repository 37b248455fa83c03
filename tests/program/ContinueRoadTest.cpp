// Continuing the road's saved town: a run whose store holds the golden save
// in slot 1 goes from the title through the slot's menu and its "つづきから"
// into the town of that save (the road's new cells and its cafe drawn where
// they were placed), and a second run from the same store comes to the same
// town, drawn the same to the pixel (its money and day in the top bar
// included).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace continue_road {

// The title's start, slot 1 (it holds a game: its menu opens), "つづきから".
const std::vector<Tap> kContinue = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
// clang-format off
const std::map<int32_t, std::u16string> kExpected = {
    {20, u"TitleForm"},
    {80, u"SubFormSaveSlotSelectSub"},
    {160, u"SubFormSaveSlotSub"},
    {200, u"GameForm"},
    // The save was made with no notice waiting: the town stays on top.
    {225, u"GameForm"},
};
// clang-format on
// The town as it opens, before the first notice covers it.
constexpr int32_t kTownAt = 205;
constexpr int32_t kFrames = 245;

struct ContinueRun {
  std::map<int32_t, std::u16string> seen;
  stage::ui::RgbaPixels town;
  ByteArray record;
  int64_t money = -1;
  int32_t played = -1;
  // The fewest road-grey pixels among the road's new cells, and the cafe's
  // roof pixels, as drawn.
  int32_t roadPixels = -1, cafeRoof = -1;
};

constexpr const char* kRunDir = "ARDEL_CONTINUE_RUN_DIR";

class ContinueRoadTest : public ContinueRunTest {
 protected:
  // One run of the program from `store`, in a process of its own as when
  // the player starts the program again: this executable runs its child
  // test, which plays the replay and hands back what it saw in a file.
  ContinueRun Continue(const std::vector<RecordFile>& store) {
    WriteReplayFrom(kContinue, kFrames, store);
    const fs::path result = folder_ / "run.bin";
    fs::remove(result);
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv(kRunDir, folder_.c_str(), 1);
      ::execl("/proc/self/exe", "continue-run", "--gtest_filter=ContinueRoadChild.OneRun", nullptr);
      std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run ended with status " << status;
    return ReadRun(result);
  }
  static ContinueRun ReadRun(const fs::path& file) {
    ContinueRun run;
    std::ifstream in(file, std::ios::binary);
    int32_t townBytes = 0, recordBytes = 0;
    size_t seen = 0;
    in >> run.played >> run.money >> run.roadPixels >> run.cafeRoof >> run.town.width >> run.town.height >> townBytes >>
        recordBytes >> seen;
    for (size_t i = 0; i < seen; ++i) {
      int32_t at = 0;
      std::string name;
      in >> at >> name;
      run.seen[at] = String::FromUtf8(name).OrEmpty();
    }
    in.get();
    run.town.data = ByteArray(std::max(townBytes, 0));
    in.read(reinterpret_cast<char*>(run.town.data.data()), run.town.data.Length());
    run.record = ByteArray(std::max(recordBytes, 0));
    in.read(reinterpret_cast<char*>(run.record.data()), run.record.Length());
    return run;
  }
};

// The child: the run itself, from the replay the test wrote.
class ContinueRoadChild : public ContinueRunTest {};
TEST_F(ContinueRoadChild, OneRun) {
  const char* dir = std::getenv(kRunDir);
  if (!dir) GTEST_SKIP() << "runs only as the child of the continue test";
  fs::copy_file(fs::path(dir) / "replay" / "road.bin", folder_ / "replay" / "road.bin");
  ContinueRun run;
  run.played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost& host) {
    if (kExpected.count(at)) run.seen[at] = name;
    if (at == kTownAt) {
      run.town = host.Device()->ReadScreen();
      run.record = SavedRecord();
      run.money = AppData::GetInstance().GetMoney();
      const TownFrame frame = TownFrameNow(host);
      run.cafeRoof = CafeRoofPixels(frame);
      run.roadPixels = 480;
      for (const POS& p : kNewRoad) run.roadPixels = std::min(run.roadPixels, CellPixels(frame, p, RoadGrey));
    }
  });
  std::ofstream out(fs::path(dir) / "run.bin", std::ios::binary);
  out << run.played << ' ' << run.money << ' ' << run.roadPixels << ' ' << run.cafeRoof << ' ' << run.town.width << ' '
      << run.town.height << ' ' << run.town.data.Length() << ' ' << run.record.Length() << ' ' << run.seen.size()
      << '\n';
  for (const auto& [at, name] : run.seen) out << at << ' ' << String(name).ToUtf8() << '\n';
  out.write(reinterpret_cast<const char*>(run.town.data.data()), run.town.data.Length());
  out.write(reinterpret_cast<const char*>(run.record.data()), run.record.Length());
}

TEST_F(ContinueRoadTest, TheGoldenSaveContinuesIntoItsTownTwiceTheSame) {
  const std::vector<RecordFile> store = GoldenStore();
  const ByteArray golden = GoldenRecord();
  const int64_t savedMoney = AppData::LoadGameSave(golden).lngs[AppData::SAVEL_MONEY];
  ContinueRun first = Continue(store);
  ContinueRun second = Continue(store);
  for (const ContinueRun* run : {&first, &second}) {
    SCOPED_TRACE(run == &first ? "the first run" : "the second run");
    EXPECT_GE(run->played, kFrames - 15) << "the replay played to its end";
    for (const auto& [at, name] : kExpected) {
      EXPECT_EQ(String(run->seen.count(at) ? run->seen.at(at) : u"").ToUtf8(), String(name).ToUtf8())
          << "the top form at frame " << at;
    }
    // The town of the save, seen where the player left the camera: its
    // grass and its roads, the road's new cells among them, and the cafe
    // built beside them.
    ASSERT_EQ(run->town.width, 640);
    EXPECT_GT(PixelsWhere(run->town, 0, 110, 640, 430, Grass), 15000) << "the town's grass";
    EXPECT_GT(PixelsWhere(run->town, 0, 110, 640, 430, RoadGrey), 10000) << "the town's roads";
    EXPECT_GT(run->roadPixels, 200) << "the road's new cells";
    EXPECT_GT(run->cafeRoof, 1500) << "the cafe, built";
    // (Only the residents' hair is that dark: an undrawn part of the town
    // would be thousands of pixels.)
    EXPECT_LT(PixelsWhere(run->town, 0, 110, 640, 430, Black), 1000) << "the whole town is drawn";
    EXPECT_EQ(run->money, savedMoney) << "the town's money is the save's";
    // Continuing leaves the slot's record as it was.
    ASSERT_EQ(run->record.Length(), golden.Length());
    EXPECT_TRUE(std::equal(golden.begin(), golden.end(), run->record.begin())) << "the slot's record is unchanged";
  }
  ASSERT_EQ(first.town.width, second.town.width);
  ASSERT_EQ(first.town.height, second.town.height);
  ASSERT_EQ(first.town.data.Length(), second.town.data.Length());
  EXPECT_TRUE(std::equal(first.town.data.begin(), first.town.data.end(), second.town.data.begin()))
      << "both runs show the same town";
}

}  // namespace continue_road
