// A data folder that cannot be written, from the program's real start: with
// every file write refused as on a full disk (the process's file-size limit
// at zero), the boot tells the player in the game's own dialog which folder
// it is and what is wrong, the game starts nonetheless, and the saved game in
// the store continues into the town; the store's files are left as they
// were. Events are pushed through the host.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <map>
#include <string>

#include "framework/io/storage/DataFolder.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace read_only_start {

// Writes of files beyond `bytes` fail (EFBIG, as a full disk's ENOSPC)
// while the scope lasts.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

using ReadOnlyStartTest = PushedInputTest;

TEST_F(ReadOnlyStartTest, AFullDiskIsToldWithItsFolderAndTheSavedGameStillContinues) {
  LayStore(GoldenStore());
  const std::vector<RecordFile> before = RecordFilesIn(folder_ / "rs");
  std::map<int32_t, std::u16string> tops;
  String told;
  int32_t dialog = -1, title = -1, town = -1;
  Player player;
  {
    const FileSizeLimit full(0);
    int32_t frames = 0;
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      // A guard against a run that never gets there.
      if (++frames == 3000) host.Quit();
      // The boot's dialog (the plain dialog sub-form), closed with Return.
      if (title < 0 && dialog < 0 && top.starts_with(u"SubFormDialog")) {
        dialog = 0;
        told = AppSetup::frmBoot_->FolderProblem();
      }
      if (dialog >= 0 && title < 0) {
        ++dialog;
        player.Key(20, dialog, SDLK_RETURN);
        if (dialog == 200) host.Quit();
      }
      if (title < 0 && top != u"TitleForm") return;
      ++title;
      // The title's start, slot 1 and its "つづきから".
      player.Click(30, title, 320, 340);
      player.Click(100, title, 313, 198);
      player.Click(180, title, 320, 172);
      if (town < 0 && top == u"GameForm") town = 0;
      if (town >= 0) ++town;
      if (town == 20 || title == 600) host.Quit();
    });
  }
  ASSERT_GE(dialog, 0) << "the boot told of the folder before the title";
  const std::u16string text = told.OrEmpty();
  EXPECT_NE(text.find(String::FromUtf8(folder_.string()).str() + u" に書き込めません"), std::u16string::npos)
      << told.ToUtf8();
  EXPECT_NE(text.find(u"ディスクの空きが足りません"), std::u16string::npos) << told.ToUtf8();
  EXPECT_EQ(text.find(u".ardeltmp"), std::u16string::npos) << "no temporary file's path: " << told.ToUtf8();
  ASSERT_GE(title, 0) << "Return closed the dialog and the title came";
  EXPECT_GE(town, 1) << "the saved game continued into the town";
  // Nothing was written over the store.
  const std::vector<RecordFile> after = RecordFilesIn(folder_ / "rs");
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].name, before[i].name);
    EXPECT_TRUE(after[i].bytes == before[i].bytes) << after[i].name;
  }
}

}  // namespace read_only_start
