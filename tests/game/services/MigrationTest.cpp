// The sending side's transfer state and the receiving side's writes: a new
// install starts with no transfer and writes its block as version 148 with
// the service record's transfer bit; the banner's text in each state; the
// hooks block a screen only while a transfer is pending, poll the code's
// state at most every ten seconds while the screen is on top, and turn the
// cancel confirmation's answer into the cancel request; the button's touch.
// A received transfer stopped at any point of its writes (the process
// killed) leaves the saves as they were or wholly received.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/Property.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ServiceClient.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/services/ArdelService.h"
#include "game/services/Migration.h"
#include "game/state/AppData.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using ardel::game::Migration;
using ardel::game::MigrationForm;
using ardel::game::MigrationRecords;
using ardel::game::MyMigration;
using ardel::stage::io::RecordStore;
namespace fs = std::filesystem;

namespace {

// The top form the hooks see.
class TopHost : public surface::ScreenHostServices {
 public:
  // Null stands for any other screen being on top; the poll test switches this between its own
  // screen and null.
  FormRef top;
  FormRef TopForm() override { return top; }
};

// Swaps the static hooks of Migration for members of the fixture: time comes from `now`, forms
// that would open land in `pushed`, and no real screen or waiting is needed. The hooks and the
// installed services outlive a single test, so SetUp and TearDown both put them into a known
// state.
class MigrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    // The instance is shared by the whole process. Disposing it first keeps a state or code set by
    // an earlier test out of this one.
    MyMigration::Dispose();
    // The time is in milliseconds and moves only when a test sets `now`.
    Migration::clock_ = [this] { return now; };
    Migration::pushForm_ = [this](std::shared_ptr<stage::form::FormBase> f) { pushed.push_back(f); };
    Migration::saveSystem_ = [this] { ++saves; };
    host = std::make_shared<TopHost>();
    Service<surface::ScreenHostServices>::Install(host);
  }
  void TearDown() override {
    Service<surface::ScreenHostServices>::Install(nullptr);
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    // The three lambdas capture `this`. The fixture object is destroyed after each test, so a hook
    // left in place would call into a dead object.
    Migration::clock_ = nullptr;
    Migration::pushForm_ = nullptr;
    Migration::saveSystem_ = nullptr;
    MigrationRecords::afterStep_ = nullptr;
    MyMigration::Dispose();
    stage::Config::ResetToDefaults();
  }
  // The mode of the worker-only screen pushed at `i` (-1 for another form).
  int32_t PushedMode(size_t i) {
    // at() throws when nothing was pushed at `i`, which fails the test instead of reading past the
    // end. A form that is not a MigrationForm makes the cast null and gives -1.
    auto f = std::dynamic_pointer_cast<MigrationForm>(pushed.at(i));
    return f ? f->thExeOrderMode_ : -1;
  }
  int64_t now = 1000;
  int saves = 0;
  std::vector<std::shared_ptr<stage::form::FormBase>> pushed;
  std::shared_ptr<TopHost> host;
};

TEST_F(MigrationTest, ANewInstallHasNoTransferAndItsFirstWriteStampsTheVersionAndTheBit) {
  auto client = std::make_shared<stage::system::ServiceClient>();
  Service<stage::system::ArdelBaseServices>::Install(client);
  // The bit is turned off before the write, so finding it on afterwards proves that Write() set
  // it.
  client->Off(game::ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  auto mig = MyMigration::GetInstance();
  EXPECT_EQ(mig->State(), -1);
  EXPECT_EQ(mig->Code().ToUtf8(), "");
  // In memory the default version is 100. Only the written block carries 148, as the copy loaded
  // below shows.
  EXPECT_EQ(mig->Save().ints[Migration::MIGSAVEI_MIGRATION_VER], 100);
  EXPECT_EQ(mig->CANCEL_SOFT_KEY, 8) << "the game's cancel label 中止";
  EXPECT_FALSE(Migration::IsMigrationStarted());
  mig->SetState(0);
  mig->SetCode(u"M123");
  const ByteArray written = mig->Write();
  EXPECT_TRUE(client->Check(game::ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA));
  // A separate Migration reads the bytes back, so the checks see what was written and not what the
  // shared instance still holds in memory.
  Migration copy;
  copy.Load(written);
  EXPECT_EQ(copy.Save().ints[Migration::MIGSAVEI_MIGRATION_VER], 148);
  EXPECT_EQ(copy.State(), 0);
  EXPECT_EQ(copy.Code().ToUtf8(), "M123");
  // The copy holds state 0 and a code at this point. Getting -1 shows that an empty block replaces
  // the earlier values instead of leaving them.
  copy.Load(ByteArray(0));
  EXPECT_EQ(copy.State(), -1) << "an empty block loads the defaults";
}

TEST_F(MigrationTest, TheBannerAndTheHooksInEachState) {
  struct Case {
    const char* name;
    int32_t state;
    bool blocked;
    // Compared only for the blocked states; the others show no banner, so their text stays empty.
    std::string text;
  } cases[] = {
      {"no transfer: no banner, the screen goes on", -1, false, ""},
      {"a code waits: asks for it on the other device, the code in yellow", 0, true,
       "移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0>M777</co>』"},
      {"taken: tells to delete the app, the code in the text's colour", 1, true,
       "データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞｰﾀｺｰﾄﾞ『M777』"},
      {"another value from stored data: no transfer", 5, false, ""},
  };
  for (const Case& c : cases) {
    // A new instance for each case, so neither the state nor the recorded poll time of the case
    // before carries over.
    MyMigration::Dispose();
    auto mig = MyMigration::GetInstance();
    mig->SetState(c.state);
    mig->SetCode(u"M777");
    auto screen = std::make_shared<game::SubForm>();
    // Update() returns true when the screen may go on, hence the negation. It must agree with
    // IsMigrationStarted(): states 0 and 1 block, while -1 and the unknown 5 do not.
    EXPECT_EQ(mig->Update(*screen), !c.blocked) << c.name;
    EXPECT_EQ(Migration::IsMigrationStarted(), c.blocked) << c.name;
    if (c.blocked) {
      EXPECT_EQ(Migration::BannerText(c.state, u"M777").ToUtf8(), c.text) << c.name;
    }
  }
}

TEST_F(MigrationTest, TheStatePollRunsOnlyOnTopAndAtMostEveryTenSeconds) {
  auto mig = MyMigration::GetInstance();
  mig->SetState(0);
  mig->SetCode(u"M5");
  auto screen = std::make_shared<game::SubForm>();
  host->top = screen;
  // The wait is measured from the last recorded time and must be more than 10000 ms. The call at
  // 1000 records 1000; at 11000 the difference is exactly 10000, so nothing is pushed; at 11001 it
  // is 10001. The call with another screen on top does not move the recorded time, or the next
  // call at the same 11001 could not poll. From 11001 on, 15000 is 3999 later and 21002 is 10001
  // later.
  struct Step {
    int64_t at;
    bool onTop;
    // The running total of pushed forms, not the number this step adds.
    size_t pushedAfter;
  } steps[] = {
      {1000, true, 0},    // the first call after a start only records the time
      {11000, true, 0},   // exactly ten seconds: not more than
      {11001, false, 0},  // another screen on top
      {11001, true, 1},   // a poll of the code's state
      {15000, true, 1},  {21002, true, 2},
  };
  for (const Step& s : steps) {
    now = s.at;
    host->top = s.onTop ? std::static_pointer_cast<stage::form::FormBase>(screen) : nullptr;
    // State 0 keeps the screen blocked in every step, whether or not the step polls.
    EXPECT_FALSE(mig->Update(*screen));
    EXPECT_EQ(pushed.size(), s.pushedAfter) << "at " << s.at;
  }
  EXPECT_EQ(PushedMode(0), MigrationForm::THMODE_MIG_STATE);
  // The worker screen is handed the code as its argument, so it asks about the transfer that was
  // pending at the push.
  EXPECT_EQ(std::dynamic_pointer_cast<MigrationForm>(pushed[0])->thExeOrderArg_.ToUtf8(), "M5");
}

TEST_F(MigrationTest, TheCancelConfirmationsAnswer) {
  struct Case {
    const char* name;
    int32_t dialogId;
    int32_t answer;
    bool cancels;
  } cases[] = {
      {"はい starts the cancel request", Migration::DLGID_MIG_CANCEL, 0, true},
      {"いいえ does nothing", Migration::DLGID_MIG_CANCEL, 1, false},
      {"another dialog's answer does nothing", 901, 0, false},
  };
  for (const Case& c : cases) {
    // The fixture's list lives through the whole loop; without clearing it the count of a later
    // case would include the push of an earlier one.
    pushed.clear();
    MyMigration::Dispose();
    auto mig = MyMigration::GetInstance();
    mig->SetState(0);
    mig->SetCode(u"M9");
    // The dialog is placed in the instance directly, as if the confirmation had been opened, and
    // Pop() closes it with the answer. Update() then finds a closed dialog and decides by both its
    // id and its answer: id DLGID_MIG_CANCEL with answer 0 cancels, while the same answer from
    // dialog 901 does not.
    mig->dialog_ = std::make_shared<game::SubForm>();
    mig->dialog_->dialogId_ = c.dialogId;
    mig->dialog_->Pop(c.answer);
    auto screen = std::make_shared<game::SubForm>();
    // The top form is null here, so the state poll cannot push anything and a form in `pushed` can
    // only be the cancel request.
    mig->Update(*screen);
    // The dialog is let go in all three cases, even when its answer is ignored, so one answer
    // cannot be acted on twice by later updates.
    EXPECT_EQ(mig->dialog_, nullptr) << c.name;
    // An ASSERT, because the lookup of form 0 below needs the push to exist.
    ASSERT_EQ(pushed.size(), c.cancels ? 1u : 0u) << c.name;
    if (c.cancels) {
      EXPECT_EQ(PushedMode(0), MigrationForm::THMODE_MIG_CANCEL) << c.name;
    }
  }
}

TEST_F(MigrationTest, TheButtonOpensTheScreenOnlyOnRelease) {
  auto button = std::make_shared<stage::surface::TouchComponent>();
  button->id = Migration::BUTTON_TOUCH_ID;
  button->value = Migration::BUTTON_TOUCH_VALUE;
  auto other = std::make_shared<stage::surface::TouchComponent>();
  other->id = 3;
  other->value = 5;
  // OnTouchEvent() returns true to pass the event on. The button takes both press and release, so
  // nothing beneath it reacts to the press, but only the release opens the screen.
  struct Case {
    const char* name;
    std::shared_ptr<stage::surface::TouchComponent> component;
    int32_t type;
    bool passesOn;
    bool opens;
  } cases[] = {
      {"released: the transfer screen", button, stage::surface::TouchEvent::TYPE_UP, false, true},
      {"pressed: taken, nothing opens", button, stage::surface::TouchEvent::TYPE_DOWN, false, false},
      {"another component: passed on", other, stage::surface::TouchEvent::TYPE_UP, true, false},
  };
  for (const Case& c : cases) {
    pushed.clear();
    stage::surface::TouchEvent e(c.type, c.component);
    EXPECT_EQ(Migration::OnTouchEvent(e), c.passesOn) << c.name;
    ASSERT_EQ(pushed.size(), c.opens ? 1u : 0u) << c.name;
    if (c.opens) {
      // PushedMode() gives -1 when the pushed form is not a MigrationForm, which tells the full
      // screen apart from the worker that runs orders.
      EXPECT_EQ(PushedMode(0), -1) << "the full screen, not a worker: " << c.name;
    }
  }
}

TEST_F(MigrationTest, ADownloadWithoutBothSavesIsNotTaken) {
  // Builds a download as blocks written one after another. A nullopt part writes a default
  // ByteArray and "" writes one made from an empty text, so an absent block and an empty block are
  // separate cases.
  auto blocks = [](const std::vector<std::optional<std::string>>& parts) {
    java::io::ByteArrayOutputStream out;
    for (const auto& p : parts) stage::util::StreamUtil::Write(out, p ? online_test::Bytes(*p) : ByteArray(), true);
    return out.ToByteArray();
  };
  struct Case {
    const char* name;
    ByteArray data;
    // The number of blocks ReadBlocks() returns. It is all or nothing: the system save alone gives
    // 0 and not 1, because a transfer needs at least the system save and a filled first slot.
    size_t taken;
  } cases[] = {
      {"nothing", ByteArray(0), 0},
      {"the system save alone", blocks({"sys"}), 0},
      {"an empty first slot", blocks({"sys", ""}), 0},
      {"an absent system save", blocks({std::nullopt, "one"}), 0},
      {"an older upload of two", blocks({"sys", "one"}), 2},
      {"with the second slot", blocks({"sys", "one", "two"}), 3},
  };
  for (const Case& c : cases) EXPECT_EQ(MigrationForm::ReadBlocks(c.data).size(), c.taken) << c.name;
}

TEST_F(MigrationTest, TheAccountDataDatePadsAllButTheYear) {
  // The text getenv() points to may change once setenv() runs, so the value is copied before the
  // zone is set. A null pointer means the variable was not set, and then it is removed again at
  // the end instead of being set to "".
  const char* was = getenv("TZ");
  const std::string kept = was ? was : "";
  // The expected text is in UTC; without a fixed zone the result would depend on the machine.
  // tzset() makes the C library take up the new value.
  setenv("TZ", "UTC", 1);
  tzset();
  // The argument is in seconds: 16501 whole days make 2015/03/07, and the remaining 32702 seconds
  // make 9 h 5 min 2 s. Month, day, hour, minute and second are all single digits, so a missing
  // zero in any of them would show.
  EXPECT_EQ(MigrationForm::FormatDate(1425719102).ToUtf8(), "2015/03/07 09:05:02");
  if (was)
    setenv("TZ", kept.c_str(), 1);
  else
    unsetenv("TZ");
  // The restored zone has to be taken up too, or later tests in this process would go on in UTC.
  tzset();
}

// A receiving folder's records in a second process, ended at each step of
// the write; then a start of the program (the journal finished).
class ReceiveKilledTest : public ::testing::Test {
 protected:
  // Each test starts with three readable records: 0 is the system save, 1 and 2 are the game
  // slots. Their texts differ, so a record written to the wrong place is noticed.
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    Open();
    for (int32_t k = 0; k < 3; ++k) RecordStore::WriteRecord(0, k, online_test::Bytes("old " + std::to_string(k)));
  }
  void TearDown() override {
    // Static hooks, cleared here as well so that a test that stops early cannot leave its hook to
    // the next one.
    MigrationRecords::afterStep_ = nullptr;
    MigrationRecords::checkRecord_ = nullptr;
    RecordStore::ResetToDefaults();
  }
  // Stands for a start of the program. A child process writes through its own copy of the memory,
  // so the parent has to set up the store again before it reads what the child left in the folder.
  static void Open() {
    RecordStore::ResetToDefaults();
    RecordStore::Setup();
  }
  std::vector<std::string> Records() {
    std::vector<std::string> out;
    for (int32_t k = 0; k < 3; ++k) out.push_back(online_test::Str(RecordStore::ReadRecord(0, k)));
    return out;
  }
  // A member exists before SetUp() runs and until after TearDown(), so the store is opened and
  // reset while the folders object is alive.
  online_test::TempFolders folders;
};

TEST_F(ReceiveKilledTest, AWriteEndedAnywhereLeavesTheOldSavesOrTheWholeTransfer) {
  const std::vector<std::string> before{"old 0", "old 1", "old 2"};
  // The length 15 is passed because the text holds a zero byte; without it the string would end at
  // "new system". Such a block must come through the journal whole, as real saves are binary.
  const std::vector<std::string> after{std::string("new system\0save", 15), "new slot 1", "new slot 2"};
  std::vector<ByteArray> blocks;
  for (const auto& s : after) blocks.push_back(online_test::Bytes(s));
  struct Case {
    const char* name;
    int32_t killAt;  // -1: before anything is written
    // The journal is the turning point. Before it is written the old saves stand; once it is
    // there, the transfer counts as received, and Recover() writes whatever the ended process did
    // not reach.
    bool received;
  } cases[] = {
      {"before the journal", -1, false},  {"after the journal", 0, true},
      {"after the system save", 1, true}, {"after the first slot", 2, true},
      {"after the second slot", 3, true}, {"after the journal's removal", MigrationRecords::STEP_WRITTEN, true},
  };
  for (const Case& c : cases) {
    // The case before may have left the new saves, so the old ones are written again. An empty
    // journal record means that there is nothing to finish.
    for (int32_t k = 0; k < 3; ++k) RecordStore::WriteRecord(0, k, online_test::Bytes(before[static_cast<size_t>(k)]));
    RecordStore::WriteRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD, ByteArray(0));
    // The child shares the folder on disk but has its own copy of memory, so the hook it sets and
    // its death leave the parent's state alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      MigrationRecords::afterStep_ = [&c](int32_t step) {
        // SIGKILL cannot be caught: no destructor, exit handler or later write runs in the child.
        // With killAt 1 it dies with the system save replaced and both slots still old.
        if (step == c.killAt) raise(SIGKILL);
      };
      if (c.killAt == -1) raise(SIGKILL);
      MigrationRecords::Write(blocks);
      // Reached only when no step matched killAt. _exit() ends the child without destructors or
      // exit handlers, so it neither goes on with the parent's tests nor cleans up the shared
      // folders.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that came to its normal end means the chosen step never happened, and the case would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    // The next start: the storage opened again, the journal finished.
    Open();
    // The result is not compared here, since whether a journal is left depends on the case. The
    // records, the emptied journal and the second call below are what count.
    MigrationRecords::Recover();
    EXPECT_EQ(Records(), c.received ? after : before) << c.name;
    EXPECT_EQ(RecordStore::ReadRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD).Length(), 0)
        << c.name;
    EXPECT_FALSE(MigrationRecords::Recover()) << "a second start finds nothing to finish: " << c.name;
  }
}

TEST_F(ReceiveKilledTest, TheReplacedRecordsAreKeptAsBackupsAndASetOfTwoEmptiesTheSecondSlot) {
  // The old records are real saves, because a record is kept as a backup only if it loads; the
  // case with "junk" shows the other side.
  const std::string sys = online_test::Str(game::AppData::NewSystemSave().ToByteArray());
  stage::util::Property one = game::AppData::NewGameSave();
  // The two slots get different names, so their bytes differ and a swap of the backups would be
  // noticed.
  one.strs[game::AppData::SAVES_NAME] = u"旧一";
  stage::util::Property two = game::AppData::NewGameSave();
  two.strs[game::AppData::SAVES_NAME] = u"旧二";
  const std::string old1 = online_test::Str(one.ToByteArray()), old2 = online_test::Str(two.ToByteArray());
  struct Case {
    const char* name;
    // Records 0 to 2 are the saves and record k + 3 is the backup of record k. The save old2 in
    // record 2, for example, moves to record 5 and replaces "b2" there.
    std::vector<std::string> before;    // records 0 to 5
    std::vector<std::string> received;  // the blocks
    std::vector<std::string> after;     // records 0 to 5
  } cases[] = {
      {"three blocks: every old record kept as its backup",
       {sys, old1, old2, "b0", "b1", "b2"},
       {"new 0", "new 1", "new 2"},
       {"new 0", "new 1", "new 2", sys, old1, old2}},
      {"two blocks: the own second slot kept as its backup and emptied",
       {sys, old1, old2, "b0", "b1", "b2"},
       {"new 0", "new 1"},
       {"new 0", "new 1", "", sys, old1, old2}},
      {"records that do not load leave the older backups",
       {"junk", "junk", "junk", "b0", "b1", "b2"},
       {"new 0", "new 1", "new 2"},
       {"new 0", "new 1", "new 2", "b0", "b1", "b2"}},
  };
  for (const Case& c : cases) {
    // All six records are written again for each case, as the case before has changed both the
    // saves and the backups.
    for (int32_t k = 0; k < 6; ++k)
      RecordStore::WriteRecord(0, k, online_test::Bytes(c.before[static_cast<size_t>(k)]));
    std::vector<ByteArray> blocks;
    for (const auto& b : c.received) blocks.push_back(online_test::Bytes(b));
    // Write() takes these plain texts as they are; refusing blocks that do not load is the work of
    // Check(). With two blocks it still handles record 2: old2 goes to record 5 first, then record
    // 2 becomes empty.
    MigrationRecords::Write(blocks);
    std::vector<std::string> now;
    for (int32_t k = 0; k < 6; ++k) now.push_back(online_test::Str(RecordStore::ReadRecord(0, k)));
    EXPECT_EQ(now, c.after) << c.name;
  }
}

// A journal of two blocks that an earlier build left (it kept no backups
// first): the start that finishes it keeps the receiver's own second slot as
// its backup before emptying it.
TEST_F(ReceiveKilledTest, AnOlderJournalOfTwoBlocksKeepsTheOwnSecondSlotAsItsBackup) {
  stage::util::Property two = game::AppData::NewGameSave();
  two.strs[game::AppData::SAVES_NAME] = u"旧二";
  const std::string own = online_test::Str(two.ToByteArray());
  RecordStore::WriteRecord(0, 2, online_test::Bytes(own));
  // Must be gone at the end: the slot that is about to be emptied is newer than this backup.
  RecordStore::WriteRecord(0, 5, online_test::Bytes("older backup"));
  // The journal's layout is the number of blocks as an int, then each block written the way a
  // download holds it.
  java::io::ByteArrayOutputStream journal;
  stage::util::StreamUtil::WriteInt(journal, 2);
  stage::util::StreamUtil::Write(journal, online_test::Bytes("new 0"), true);
  stage::util::StreamUtil::Write(journal, online_test::Bytes("new 1"), true);
  RecordStore::WriteRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD, journal.ToByteArray());
  // True means that a journal was found and finished.
  EXPECT_TRUE(MigrationRecords::Recover());
  // The count of 2 empties the third record, so the receiver's own slot is not mixed with the
  // transferred saves.
  EXPECT_EQ(Records(), (std::vector<std::string>{"new 0", "new 1", ""}));
  EXPECT_EQ(online_test::Str(RecordStore::ReadRecord(0, 5)), own);
}

TEST_F(ReceiveKilledTest, ABlockThatDoesNotLoadAsItsRecordIsRefusedNamingIt) {
  const ByteArray sys = game::AppData::NewSystemSave().ToByteArray();
  // This local does not hide the namespace in game::AppData below, since a name before :: is
  // looked up only among namespaces, types and templates.
  const ByteArray game = online_test::Bytes("a game");
  // The game records' whole load needs the master tables: here a block
  // reading "a game" stands for one that loads.
  MigrationRecords::checkRecord_ = [](int32_t record, const ByteArray& block) {
    if (record == game::AppData::RSSYS_SYSSAVE) return game::AppData::CheckSystemRecord(block);
    if (online_test::Str(block) != "a game") throw IOException("not a game");
  };
  struct Case {
    const char* name;
    std::vector<ByteArray> blocks;
    // A part of the expected message. It has to name the block, so that a refused transfer tells
    // which save was at fault.
    const char* named;  // empty: taken
  } cases[] = {
      {"a system save and a game", {sys, game}, ""},
      {"with the second slot", {sys, game, game}, ""},
      {"a game save as the system save", {game::AppData::NewGameSave().ToByteArray(), game}, "system save (block 0)"},
      {"cut system save",
       {ByteArray::FromRange(sys.begin(), sys.begin() + sys.Length() / 2), game},
       "system save (block 0)"},
      {"noise as the first slot", {sys, online_test::Bytes("noise")}, "game save (block 1)"},
      {"noise as the second slot", {sys, game, online_test::Bytes("noise")}, "game save (block 2)"},
      {"an empty first slot", {sys, ByteArray(0)}, "game save (block 1)"},
      {"the system save alone", {sys}, "no saves"},
  };
  for (const Case& c : cases) {
    // Stays empty when Check() returns without throwing, which is how a taken set is told from a
    // refused one.
    std::string refused;
    try {
      MigrationRecords::Check(c.blocks);
    } catch (const Exception& e) {
      refused = e.Message().ToUtf8();
    }
    if (*c.named == 0) {
      EXPECT_EQ(refused, "") << c.name;
    } else {
      EXPECT_NE(refused.find(c.named), std::string::npos) << c.name << ": " << refused;
    }
  }
  MigrationRecords::checkRecord_ = nullptr;
}

TEST_F(ReceiveKilledTest, ADamagedJournalIsLeftOutAndTheSavesStay) {
  // The four bytes 0, 0, 0, 5 stand where the number of blocks belongs, followed by a single byte
  // that cannot hold those blocks. The length 5 is passed because the text starts with zero bytes.
  RecordStore::WriteRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD,
                           online_test::Bytes(std::string("\0\0\0\5x", 5)));
  // False, just as with no journal at all: blocks that cannot be read whole must not replace even
  // one record.
  EXPECT_FALSE(MigrationRecords::Recover());
  EXPECT_EQ(Records(), (std::vector<std::string>{"old 0", "old 1", "old 2"}));
}

}  // namespace
