// The banner strip's choice of banner: the first is always the friend banner
// when the archive has it, a rotation never repeats the banner just shown,
// the ad removal never shows on the boot or title screens; a strip below the
// application loads nothing, and an archive without its text loads nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "framework/io/archive/AssetReader.h"
#include "game/services/GameBanner.h"
#include "tests/framework/online/OnlineTestSupport.h"
#include "tests/support/JarBytes.h"

using namespace ardel;
using ardel::game::GameBanner;

namespace {

TEST(GameBannerTest, TheBannersThatMayComeNext) {
  const std::set<int32_t> all{0, 1, 2, 3, 4, 5, 6};
  auto has = [](std::set<int32_t> in) { return [in](int32_t i) { return in.count(i) != 0; }; };
  struct Case {
    const char* name;
    std::set<int32_t> archive;
    bool loaded;
    int32_t current;
    bool title;
    std::vector<int32_t> expected;
  } cases[] = {
      {"the first load: the friend banner only", all, false, -1, false, {0}},
      {"a rotation: all but the one shown", all, true, 0, false, {1, 2, 3, 4, 5, 6}},
      {"on the title: no ad removal", all, true, 0, true, {2, 3, 4, 5, 6}},
      {"only the friend banner: none at a rotation", {0}, true, 0, false, {}},
      {"only the friend banner: again once unloaded", {0}, false, -1, false, {0}},
      {"no friend banner: nothing first", {2, 3}, false, -1, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameBanner::Candidates(has(c.archive), c.loaded, c.current, c.title), c.expected) << c.name;
}

TEST(GameBannerTest, AStripBelowTheApplicationOrAnArchiveWithoutItsTextShowsNothing) {
  GameBanner banner;
  banner.SetLocation(0, 480);
  banner.SetSize(320, 50);
  EXPECT_FALSE(banner.Visible(480));
  EXPECT_TRUE(banner.Visible(481));
  online_test::TempFolders folders;
  std::ofstream(folders.Root() / "assets" / "Data" / "banner.dat", std::ios::binary)
      << online_test::Str(ardel::testing::JarOf({{"friend_banner_00.png", "not read"}}));
  stage::io::AssetReader::ResetToDefaults();
  EXPECT_FALSE(banner.Load()) << "without friend_banner.txt";
  EXPECT_EQ(banner.Current(), -1);
  stage::io::AssetReader::ResetToDefaults();
}

}  // namespace
