// A toast as the player sees it, from the program's real start: with the
// road's golden save in slot 1, the title's start, slot 1, its menu's "削除"
// and the question's "はい" empty the slot, and the slot list shows
// "削除しました" as a toast over itself: drawn at the screen's middle with
// its dark shadow, rising while it lives, and gone once its time is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/state/Toast.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace toast_run {

// The title's start, slot 1, "削除" and "はい".
const std::vector<Tap> kDelete = {{30, 320, 340}, {100, 313, 198}, {180, 320, 340}, {260, 200, 360}};
constexpr int32_t kFrames = 360;
// Frames of the slot list: the toast just shown, later while it rises, and
// after its time.
constexpr int32_t kShownAt = 262, kRisenAt = 284, kGoneAt = 330;

// The toast's band about the screen's middle, where nothing of the slot list
// is as dark as the toast's shadow.
constexpr int32_t kX0 = 240, kY0 = 150, kX1 = 400, kY1 = 260;

struct Look {
  std::u16string top;
  int32_t dark = -1;    // shadow pixels in the band
  int32_t topRow = -1;  // the band's first row holding one
  std::vector<std::string> toasts;
};

class ToastRunTest : public ContinueRunTest {};

TEST_F(ToastRunTest, DeletingASlotShowsItsToastOverTheSlotListUntilItsTimeIsOver) {
  WriteReplayFrom(kDelete, kFrames, GoldenStore());
  std::map<int32_t, Look> looks;
  Play([&](int32_t at, const std::u16string& name, platform::SdlHost& host) {
    if (at != kShownAt && at != kRisenAt && at != kGoneAt) return;
    Look& look = looks[at];
    look.top = name;
    const auto pixels = host.Device()->ReadScreen();
    look.dark = PixelsWhere(pixels, kX0, kY0, kX1, kY1, Black);
    for (int32_t y = kY0; y < kY1 && look.topRow < 0; ++y) {
      if (PixelsWhere(pixels, kX0, y, kX1, y + 1, Black) > 0) look.topRow = y;
    }
    for (const auto& m : Toast::Messages()) look.toasts.push_back(m.Message.ToUtf8());
  });
  ASSERT_EQ(looks.size(), 3u) << "the run reached the slot list";
  for (const auto& [at, look] : looks) {
    EXPECT_EQ(String(look.top).ToUtf8(), "SubFormSaveSlotSelectSub") << "the slot list at frame " << at;
  }
  const Look& shown = looks[kShownAt];
  const Look& risen = looks[kRisenAt];
  ASSERT_EQ(shown.toasts.size(), 1u);
  EXPECT_EQ(shown.toasts[0], "削除しました");
  EXPECT_GT(shown.dark, 100) << "the toast is drawn with its shadow";
  EXPECT_GT(risen.dark, 100) << "the toast is still drawn";
  EXPECT_LT(risen.topRow, shown.topRow - 10) << "the toast rises while it lives";
  EXPECT_EQ(looks[kGoneAt].dark, 0) << "the toast is gone once its time is over";
  EXPECT_TRUE(looks[kGoneAt].toasts.empty()) << "and dropped";
}

}  // namespace toast_run
