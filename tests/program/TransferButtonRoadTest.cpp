// The data transfer as a player meets it on the title: the transfer button
// at the title's top left opens the transfer screen, whose back key returns
// to the title; a transfer left pending (the stored service record holds its
// code) shows its banner on the title instead of the button and holds the
// title (a click on the start button starts nothing). SDL events pushed into
// the host's queue, from a kept store.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "framework/app/panel/FepPanel.h"
#include "game/services/Migration.h"
#include "tests/program/PushedInput.h"
#include "tests/program/ServiceRecord.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace transfer_button_road {

using game::Migration;
using game::MyMigration;

class TransferButtonRoadTest : public PushedInputTest {
 protected:
  void SetUp() override {
    PushedInputTest::SetUp();
    MyMigration::Dispose();
  }
  void TearDown() override {
    MyMigration::Dispose();
    PushedInputTest::TearDown();
  }
};

// The frames counted from the title's first, the top screen of each, and the
// transfer button where the title drew it at its 20th frame.
struct TitleFrames {
  std::map<int32_t, std::u16string> tops;
  std::optional<std::pair<int32_t, int32_t>> button;
  int32_t title = -1;

  // Counts a frame (none before the title's first; false then).
  bool Next(const std::u16string& top) {
    if (title < 0 && top != u"TitleForm") return false;
    tops[++title] = top;
    if (title == 20) button = AreaCentre(Migration::BUTTON_TOUCH_VALUE);
    return true;
  }
  std::string Top(int32_t frame) { return String(tops[frame]).ToUtf8(); }
};

// The banner's dark blue face (003C78).
bool BannerBlue(int32_t r, int32_t g, int32_t b) { return r < 12 && std::abs(g - 60) < 12 && std::abs(b - 120) < 12; }
// The transfer button's purple face, shaded from 8F70DC at its top to 5B3FA6
// at its bottom.
bool ButtonPurple(int32_t r, int32_t g, int32_t b) {
  return r >= 85 && r <= 148 && g >= 58 && g <= 118 && b >= 160 && b <= 226 && r > g + 20 && b > r + 50;
}

TEST_F(TransferButtonRoadTest, TheTitlesTransferButtonOpensTheTransferScreenAndBackReturns) {
  LayStore(StartingStore());
  TitleFrames frames;
  int32_t purple = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (!frames.Next(top)) return;
    const int32_t title = frames.title;
    if (title == 20) {
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "transfer-title.png");
      if (frames.button) {
        const auto [x, y] = *frames.button;
        purple = CountPixels(p, x - 40, y - 20, x + 40, y + 20, ButtonPurple);
      }
    }
    player.ClickArea(25, title, Migration::BUTTON_TOUCH_VALUE);
    if (title == 60) KeepCapture(host.Device()->ReadScreen(), "transfer-screen.png");
    player.Key(70, title, SDLK_ESCAPE);
    if (title == 110) host.Quit();
  });
  ASSERT_TRUE(frames.button.has_value()) << "the title drew the transfer button";
  EXPECT_LT(frames.button->first, 160) << "at the title's left";
  EXPECT_LT(frames.button->second, 120) << "at the title's top";
  EXPECT_GT(purple, 600) << "drawn where it answers";
  EXPECT_EQ(frames.Top(60), "MigrationForm") << "the click opened the transfer screen";
  EXPECT_EQ(frames.Top(105), "TitleForm") << "its back key returned to the title";
}

TEST_F(TransferButtonRoadTest, APendingTransferStoredInTheServiceRecordShowsItsBannerAndHoldsTheTitle) {
  LayStore(StartingStore());
  {
    OpenedRecords opened(folder_);
    stage::io::RecordStore::WriteRecord(game::ArdelService::RECORD_STORE, game::ArdelService::RECORD,
                                        ardel::testing::ServiceRecordWith(3, u"K7Q2M9XW", String::Empty()));
  }

  TitleFrames frames;
  int32_t banner = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (!frames.Next(top)) return;
    const int32_t title = frames.title;
    if (title == 20) {
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "transfer-banner.png");
      banner = CountPixels(p, 0, 0, p.width, p.height, BannerBlue);
    }
    // The title's start button, held by the pending transfer.
    player.Click(25, title, 320, 340);
    if (title == 80) host.Quit();
  });
  EXPECT_FALSE(frames.button.has_value()) << "no transfer button while a transfer is pending";
  EXPECT_GT(banner, 2000) << "the banner with the code is drawn";
  EXPECT_EQ(frames.Top(75), "TitleForm") << "the start button starts nothing";
  EXPECT_EQ(MyMigration::GetInstance()->Code().ToUtf8(), "K7Q2M9XW");
}

// With no online service set up (no address in the environment or the
// preferences) the program is offline from its start: sending from the
// transfer screen, and receiving by a code typed into its entry, each say
// that the service is not set up, never that the network failed, and leave
// every save as it was.
TEST_F(TransferButtonRoadTest, WithNoServiceSetUpSendingAndReceivingSaySoAndChangeNoSave) {
  ASSERT_EQ(std::getenv("ARDEL_SERVICE_URL"), nullptr);
  LayStore(StartingStore());
  // The store as the start leaves it (the start writes the system save and
  // the service record).
  std::map<std::string, std::vector<uint8_t>> before;
  TitleFrames frames;
  std::shared_ptr<game::MigrationForm> screen;
  std::string sendFailure, receiveFailure, shown;
  int32_t typedAt = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (!frames.Next(top)) return;
    const int32_t title = frames.title;
    if (title == 20) before = StoreFiles(folder_);
    player.ClickArea(25, title, Migration::BUTTON_TOUCH_VALUE);
    if (title == 60) screen = Top<game::MigrationForm>();
    // "ゲームデータを送る" and the question's preselected "はい".
    player.Key(70, title, SDLK_RETURN);
    player.Key(100, title, SDLK_RETURN);
    if (title == 170) {
      KeepCapture(host.Device()->ReadScreen(), "transfer-offline.png");
      shown = frames.Top(170);
      if (screen) sendFailure = screen->FailureText().ToUtf8();
    }
    // The message closed; "ゲームデータを受け取る", a code typed, Return.
    player.Key(180, title, SDLK_RETURN);
    player.Key(220, title, SDLK_DOWN);
    player.Key(240, title, SDLK_RETURN);
    if (typedAt < 0 && title > 240 && stage::panel::FepPanel::Current()) typedAt = title;
    if (typedAt >= 0 && title == typedAt + 5) PushTyped("M100");
    if (typedAt >= 0) player.Key(typedAt + 10, title, SDLK_RETURN);
    if (typedAt >= 0 && title == typedAt + 60) {
      if (screen && screen->ThMode() == game::MigrationForm::THMODE_MIG_READ)
        receiveFailure = screen->FailureText().ToUtf8();
      host.Quit();
    }
    if (title == 600) host.Quit();
  });
  ASSERT_NE(screen, nullptr) << "the button opened the transfer screen";
  EXPECT_EQ(sendFailure, String(game::MigrationForm::NO_SERVICE_TEXT).ToUtf8());
  EXPECT_NE(shown, "MigrationForm") << "the message is shown over the transfer screen";
  EXPECT_GE(typedAt, 0) << "the code entry opened";
  EXPECT_EQ(receiveFailure, String(game::MigrationForm::NO_SERVICE_TEXT).ToUtf8());
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(StoreFiles(folder_), before) << "no save changed";
}

// Offline, a transfer left pending in the stored record does not hold the
// title for good: its cancel key, the confirmation's "はい" and the cancel's
// offline answer end it; the button is back, drawn where it answers, and
// the record saved without it.
TEST_F(TransferButtonRoadTest, OfflineAPendingTransferIsCancelledByItsKeyAndTheTitleIsFree) {
  LayStore(StartingStore());
  {
    OpenedRecords opened(folder_);
    stage::io::RecordStore::WriteRecord(game::ArdelService::RECORD_STORE, game::ArdelService::RECORD,
                                        ardel::testing::ServiceRecordWith(3, u"K7Q2M9XW", String::Empty()));
  }
  TitleFrames frames;
  std::optional<std::pair<int32_t, int32_t>> buttonAfter;
  int32_t purpleAfter = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (!frames.Next(top)) return;
    const int32_t title = frames.title;
    // The soft key "中止", then a click on "はい" in the confirmation.
    player.Key(25, title, SDLK_RSHIFT);
    if (title == 80) KeepCapture(host.Device()->ReadScreen(), "transfer-cancel.png");
    player.ClickArea(90, title, surface::GameView::VALUE_SELECT | 0);
    if (title == 200) {
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "transfer-cancelled.png");
      buttonAfter = AreaCentre(Migration::BUTTON_TOUCH_VALUE);
      if (buttonAfter) {
        const auto [x, y] = *buttonAfter;
        purpleAfter = CountPixels(p, x - 40, y - 20, x + 40, y + 20, ButtonPurple);
      }
    }
    if (title == 210) host.Quit();
  });
  EXPECT_EQ(frames.Top(80), "SubForm") << "the confirmation";
  EXPECT_EQ(MyMigration::GetInstance()->State(), -1) << "the offline cancel ended the transfer";
  EXPECT_TRUE(buttonAfter.has_value()) << "the transfer button is back";
  EXPECT_GT(purpleAfter, 600) << "and drawn";
  EXPECT_EQ(frames.Top(200), "TitleForm");
  // The stored record, read back, holds no transfer.
  MyMigration::Dispose();
  OpenedRecords opened(folder_);
  auto service = std::make_shared<game::ArdelService>();
  service->Load(stage::io::RecordStore::ReadRecord(game::ArdelService::RECORD_STORE, game::ArdelService::RECORD));
  EXPECT_EQ(MyMigration::GetInstance()->State(), -1);
}

// The cancel confirmation as the player sees and answers it: its title
// edged in the frame's dark outline, both captions in the dark text colour,
// the highlight under "いいえ" as it opens and under "はい" after Left, and
// Return then cancels the pending transfer.
TEST_F(TransferButtonRoadTest, TheCancelConfirmationDrawsItsTitleAndButtonsAndItsKeysChooseAndAnswer) {
  LayStore(StartingStore());
  {
    OpenedRecords opened(folder_);
    stage::io::RecordStore::WriteRecord(game::ArdelService::RECORD_STORE, game::ArdelService::RECORD,
                                        ardel::testing::ServiceRecordWith(3, u"K7Q2M9XW", String::Empty()));
  }
  const auto dark = [](int32_t r, int32_t g, int32_t b) { return r < 80 && g < 80 && b < 100; };
  const auto highlight = [](int32_t r, int32_t g, int32_t b) {
    return std::abs(r - 175) < 10 && std::abs(g - 175) < 10 && b > 245;
  };
  const auto edge = [](int32_t r, int32_t g, int32_t b) {
    return std::abs(r - 95) < 14 && std::abs(g - 98) < 14 && std::abs(b - 80) < 14;
  };
  // Per button (はい, いいえ): its dark caption and highlight pixels, as the
  // confirmation opened and after Left; the title's edge pixels.
  struct Seen {
    std::array<int32_t, 2> caption{}, lit{};
  };
  Seen opened, moved;
  int32_t titleEdge = 0;
  std::array<std::optional<std::pair<int32_t, int32_t>>, 2> at;
  TitleFrames frames;
  Player player;
  const auto look = [&](const stage::ui::RgbaPixels& p, Seen& seen) {
    for (int32_t j = 0; j < 2; ++j) {
      if (!at[j]) continue;
      const auto [x, y] = *at[j];
      seen.caption[j] = CountPixels(p, x - 50, y - 14, x + 50, y + 14, dark);
      seen.lit[j] = CountPixels(p, x - 50, y - 14, x + 50, y + 14, highlight);
    }
  };
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (!frames.Next(top)) return;
    const int32_t title = frames.title;
    player.Key(25, title, SDLK_RSHIFT);
    if (title == 80) {
      for (int32_t j = 0; j < 2; ++j) at[j] = AreaCentre(surface::GameView::VALUE_SELECT | j);
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "transfer-cancel.png");
      look(p, opened);
      // The title band: below the frame's top line, above its two rules.
      if (at[0] && at[1]) {
        const int32_t mid = (at[0]->first + at[1]->first) / 2;
        titleEdge = CountPixels(p, mid - 60, 132, mid + 60, 160, edge);
      }
    }
    player.Key(90, title, SDLK_LEFT);
    if (title == 110) {
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "transfer-cancel-left.png");
      look(p, moved);
    }
    player.Key(120, title, SDLK_RETURN);
    if (title == 230) host.Quit();
  });
  ASSERT_EQ(frames.Top(80), "SubForm") << "the confirmation";
  ASSERT_TRUE(at[0] && at[1]) << "both buttons' areas";
  EXPECT_GT(titleEdge, 30) << "the title is drawn edged";
  for (int32_t j = 0; j < 2; ++j) EXPECT_GT(opened.caption[j], 40) << "caption " << j << " drawn";
  EXPECT_EQ(opened.lit[0], 0) << "はい is not highlighted as it opens";
  EXPECT_GT(opened.lit[1], 200) << "いいえ, the preselected answer, is highlighted";
  EXPECT_GT(moved.lit[0], 200) << "Left moved the highlight to はい";
  EXPECT_EQ(moved.lit[1], 0);
  EXPECT_EQ(MyMigration::GetInstance()->State(), -1) << "Return on はい cancelled the transfer";
  EXPECT_EQ(frames.Top(225), "TitleForm");
}

}  // namespace transfer_button_road
