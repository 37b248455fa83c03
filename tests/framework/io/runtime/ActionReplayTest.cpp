// The input recorder: the replay file's forms, the swap of the player's
// record files and its recovery after a run that was killed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "framework/base/Service.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"

namespace {

namespace fs = std::filesystem;
using ardel::ByteArray;
using ardel::ScopedService;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::io::MemoryPreferenceStore;
using ardel::stage::io::PreferenceStore;
using ardel::stage::ui::ActionReplay;
using Rec = ActionReplay::Record;

// An independent big-endian writer for the replay file.
struct Writer {
  std::string bytes;
  void Int(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<char>((u >> s) & 0xFF));
  }
  void Float(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Int(static_cast<int32_t>(u));
  }
  void Bool(bool b) { bytes.push_back(b ? 1 : 0); }
  void Text(const std::string& s) {
    Int(static_cast<int32_t>(s.size()));
    bytes += s;
  }
  ByteArray Array() const {
    return ByteArray::FromRange(reinterpret_cast<const uint8_t*>(bytes.data()),
                                reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size());
  }
};

Rec MakeRecord(float x, bool leftDown, bool rightUp, bool capture) {
  Rec r;
  r.scrollDelta_[0] = 0.5f, r.scrollDelta_[1] = -1.25f;
  r.position_[0] = x, r.position_[1] = 2 * x, r.position_[2] = 0;
  r.button_[0] = leftDown, r.buttonDown_[0] = leftDown, r.buttonUp_[1] = rightUp;
  r.wheel_ = 3.0f;
  r.capture_ = capture;
  return r;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteText(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}

class ActionReplayTest : public ::testing::Test {
 protected:
  ScopedService<PreferenceStore> prefsScope_;
  std::shared_ptr<MemoryPreferenceStore> prefs_ = std::make_shared<MemoryPreferenceStore>();
  fs::path root_;

  void SetUp() override {
    Config::ResetToDefaults();
    ActionReplay::Reset();
    PreferenceStore::Install(prefs_);
    char pattern[] = "/tmp/ardel-replay-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    ardel::stage::io::DataFolder::Set(root_ / "data");
    ActionReplay::SetReplayFolder(root_ / "Replay");
  }
  void TearDown() override {
    ActionReplay::Reset();
    ardel::stage::io::DataFolder::Set({});
    Config::ResetToDefaults();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path Rs() const { return root_ / "data" / "rs"; }
  // The record folder's files and their contents.
  std::map<std::string, std::string> RsFiles() const {
    std::map<std::string, std::string> files;
    if (!fs::exists(Rs())) return files;
    for (const auto& e : fs::directory_iterator(Rs())) files[e.path().filename().string()] = ReadText(e.path());
    return files;
  }
  // A process restart: the tool's memory is gone, the files stay.
  void Restart() {
    ActionReplay::Reset();
    ActionReplay::SetReplayFolder(root_ / "Replay");
  }
};

TEST_F(ActionReplayTest, WithoutSwitchesNothingIsRecordedAndRestoreDoesNothing) {
  WriteText(Rs() / "0000", "mine");
  ActionReplay::Create();
  ActionReplay::Init();
  ActionReplay::Start(u"SubFormBoot");
  EXPECT_EQ(ActionReplay::Mode(), ActionReplay::Modes::None);
  EXPECT_EQ(ActionReplay::ActiveMode(), ActionReplay::Modes::None);
  EXPECT_FALSE(ActionReplay::Pop().has_value());
  ActionReplay::Restore();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "mine"}}));
  EXPECT_TRUE(Config::DEBUG);  // the development switches stay
}

TEST_F(ActionReplayTest, SaveAndLoadRoundTripRecordsAndFilesThenRestorePutsThePlayersFilesBack) {
  WriteText(Rs() / "0000", "system");
  WriteText(Rs() / "0001", "slot one");
  WriteText(Rs() / "notes.txt", "not a record");
  const Rec a = MakeRecord(10, true, false, false), b = MakeRecord(20, false, true, true);
  ActionReplay::Push(a);
  ActionReplay::Push(b);
  ByteArray saved = ActionReplay::Save();

  // The file as an independent writer makes it.
  Writer w;
  w.Int(1), w.Int(2);
  for (const Rec& r : {a, b}) {
    w.Float(r.scrollDelta_[0]), w.Float(r.scrollDelta_[1]);
    for (float p : r.position_) w.Float(p);
    w.Float(r.wheel_), w.Bool(r.capture_);
    for (int k = 0; k < 2; ++k) w.Bool(r.button_[k]), w.Bool(r.buttonDown_[k]), w.Bool(r.buttonUp_[k]);
  }
  w.Int(2);
  w.Text("0000"), w.Text("system");
  w.Text("0001"), w.Text("slot one");
  EXPECT_EQ(saved.ToVector(), w.Array().ToVector());

  // Another state of the player's files, then the replay.
  Restart();
  fs::remove_all(Rs());
  WriteText(Rs() / "0000", "player");
  WriteText(Rs() / "0002", "player slot two");
  ActionReplay::Load(saved);
  ASSERT_EQ(ActionReplay::Replay().size(), 2u);
  EXPECT_TRUE(ActionReplay::Replay()[0] == a);
  EXPECT_TRUE(ActionReplay::Replay()[1] == b);
  EXPECT_FALSE(ActionReplay::OldVersion());
  EXPECT_TRUE(ActionReplay::BackupExist());
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "system"}, {"0001", "slot one"}}));

  ActionReplay::Restore();
  EXPECT_FALSE(ActionReplay::BackupExist());
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "player"}, {"0002", "player slot two"}}));
  EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder()));
}

TEST_F(ActionReplayTest, OldFormatLeavesTheFilesAndPlaysFromTheFirstFormThatIsNeitherBootNorTitle) {
  WriteText(Rs() / "0000", "mine");
  Writer w;
  w.Int(11);
  for (int i = 0; i < 11; ++i) {
    for (int f = 0; f < 5; ++f) w.Float(static_cast<float>(i * 10 + f));
    w.Bool(i % 2 == 0), w.Bool(true), w.Bool(false);
  }
  WriteText(root_ / "Replay" / "old.bin", w.bytes);
  prefs_->SetString(u"DEVCMD_REPLAY_PLAY", u"old");

  ActionReplay::Create();
  EXPECT_EQ(ActionReplay::Mode(), ActionReplay::Modes::Play);
  ActionReplay::Init();
  EXPECT_TRUE(ActionReplay::OldVersion());
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "mine"}}));
  EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder()));

  for (const char16_t* held : {u"SubFormBootSub", u"SubFormTitleSub"}) {
    ActionReplay::Start(held);
    EXPECT_EQ(ActionReplay::ActiveMode(), ActionReplay::Modes::Play);
    EXPECT_FALSE(ActionReplay::Pop().has_value()) << String(held).ToUtf8();
  }
  ActionReplay::Start(u"GameForm");
  std::optional<Rec> first = ActionReplay::Pop();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->position_[2], 4.0f);
  EXPECT_TRUE(first->button_[0]);
  EXPECT_FALSE(first->button_[1]);
  EXPECT_EQ(first->wheel_, 0.0f);
  EXPECT_FALSE(first->capture_);
  EXPECT_EQ(ActionReplay::Replay().size(), 10u);

  // Recording while the old replay plays writes the played record.
  const Rec next = ActionReplay::Replay().front();
  ActionReplay::Push(MakeRecord(999, false, false, false));
  ASSERT_EQ(ActionReplay::Records().size(), 1u);
  EXPECT_TRUE(ActionReplay::Records()[0] == next);
  ActionReplay::Restore();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "mine"}}));
}

// A versioned replay carrying one record file named `name`.
Writer OneFileReplay(const std::string& name) {
  Writer w;
  w.Int(1), w.Int(0), w.Int(1);
  w.Text(name), w.Text("evil");
  return w;
}

// Every name the record store gives a file goes into a recording and comes
// back from it: record 1000 of store 0 is "01000", store 12's record 5 is
// "12005".
TEST_F(ActionReplayTest, EveryRecordStoreNameIsSavedAndLoaded) {
  const std::vector<std::pair<int32_t, int32_t>> records = {{0, 0}, {0, 1000}, {0, 12345}, {2, 7}, {12, 5}, {3, 1000}};
  std::map<std::string, std::string> files;
  for (const auto& [rs, rc] : records) {
    const std::string name = ardel::stage::io::RecordStore::GetFileName(rs, rc).ToUtf8();
    files[name] = "record " + name;
    WriteText(Rs() / name, files[name]);
  }
  // A backup beside its record, as the stores that keep backups name it.
  const std::string backup = ardel::stage::io::RecordStore::GetFileName(0, 1).ToUtf8() + "_backup";
  files[backup] = "backup";
  WriteText(Rs() / backup, "backup");
  ASSERT_EQ(files.count("01000"), 1u);
  ActionReplay::Push(MakeRecord(1, false, false, false));
  const ByteArray saved = ActionReplay::Save();
  Restart();
  fs::remove_all(Rs());
  WriteText(Rs() / "0000", "player");
  ActionReplay::Load(saved);
  EXPECT_EQ(RsFiles(), files);
  ActionReplay::Restore();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "player"}}));
}

TEST_F(ActionReplayTest, DamagedReplaysAreRefusedBeforeTheRecordFolderIsTouched) {
  WriteText(Rs() / "0000", "mine");
  const auto before = RsFiles();
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  for (const char* name : {"../x", "a/0001", "..", "0001.bak", "", "00001"}) {
    cases.push_back({name, OneFileReplay(name).bytes});
  }
  const std::string good = OneFileReplay("0003").bytes;
  for (size_t cut = 0; cut < good.size(); ++cut) cases.push_back({"truncated", good.substr(0, cut)});
  Writer huge;
  huge.Int(1), huge.Int(0x7FFFFFFF);
  cases.push_back({"record count beyond the bytes", huge.bytes});
  Writer negative;
  negative.Int(1), negative.Int(0), negative.Int(-1);
  cases.push_back({"negative file count", negative.bytes});
  Writer longName;
  longName.Int(1), longName.Int(0), longName.Int(1), longName.Int(1000000);
  cases.push_back({"name length beyond the bytes", longName.bytes});
  Writer oldHuge;
  oldHuge.Int(100000);
  cases.push_back({"old count beyond the bytes", oldHuge.bytes});

  for (const Case& c : cases) {
    Writer w;
    w.bytes = c.bytes;
    EXPECT_THROW(ActionReplay::Load(w.Array()), ardel::IOException) << c.what;
    EXPECT_EQ(RsFiles(), before) << c.what;
    EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder())) << c.what;
    EXPECT_FALSE(ActionReplay::BackupExist()) << c.what;
  }
  EXPECT_THROW(ActionReplay::Load(OneFileReplay("../x").Array()), ardel::stage::util::IllegalFileException);
}

TEST_F(ActionReplayTest, ARefusedReplayFileIsNotPlayedAndAnUnsafeNameIsNoReplay) {
  WriteText(root_ / "Replay" / "bad.bin", OneFileReplay("../x").bytes);
  prefs_->SetString(u"DEVCMD_REPLAY_PLAY", u"bad");
  ActionReplay::Create();
  ActionReplay::Init();
  ActionReplay::Start(u"GameForm");
  EXPECT_EQ(ActionReplay::Mode(), ActionReplay::Modes::None);
  EXPECT_EQ(ActionReplay::ActiveMode(), ActionReplay::Modes::None);
  EXPECT_FALSE(fs::exists(root_ / "data" / "x"));

  WriteText(root_ / "x.bin", OneFileReplay("0001").bytes);
  prefs_->SetString(u"DEVCMD_REPLAY_PLAY", u"../x");
  EXPECT_FALSE(ActionReplay::CheckReplayFile());
}

TEST_F(ActionReplayTest, AKilledReplayLeavesTheSavesRestorableAtTheNextStart) {
  WriteText(Rs() / "0000", "system");
  WriteText(Rs() / "0001", "slot");
  ActionReplay::Push(MakeRecord(1, true, false, false));
  fs::create_directories(root_ / "Replay");
  {
    Writer w;
    w.bytes = std::string(reinterpret_cast<const char*>(ActionReplay::Save().data()), ActionReplay::Save().Length());
    Restart();
    fs::remove_all(Rs());
    WriteText(Rs() / "0000", "player");
    WriteText(Rs() / "0002", "player two");
    WriteText(root_ / "Replay" / "run.bin", w.bytes);
  }
  prefs_->SetString(u"DEVCMD_REPLAY_PLAY", u"run");
  ActionReplay::Create();
  ActionReplay::Init();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "system"}, {"0001", "slot"}}));

  // Killed: no Restore. The next start without the replay switch mends it.
  Restart();
  prefs_->DeleteKey(u"DEVCMD_REPLAY_PLAY");
  ActionReplay::Create();
  ActionReplay::Init();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "player"}, {"0002", "player two"}}));
  EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder()));
}

TEST_F(ActionReplayTest, AKillWhileMovingTheFilesAsideLosesNone) {
  // Half moved: one file aside, one still in place, no mark that the move ended.
  WriteText(ActionReplay::BackupFolder() / "0000", "player");
  WriteText(Rs() / "0001", "player one");
  ActionReplay::Create();
  ActionReplay::Init();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "player"}, {"0001", "player one"}}));
  EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder()));
}

TEST_F(ActionReplayTest, AKillWhilePuttingTheFilesBackLosesNone) {
  Writer w;
  w.Int(1), w.Int(0), w.Int(2);
  w.Text("0000"), w.Text("replay zero");
  w.Text("0001"), w.Text("replay one");
  WriteText(Rs() / "0000", "player");
  WriteText(Rs() / "0002", "player two");
  ActionReplay::Load(w.Array());
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "replay zero"}, {"0001", "replay one"}}));
  // Killed while undoing the swap: "0000" is already back over the replay's.
  fs::rename(ActionReplay::BackupFolder() / "0000", Rs() / "0000");
  Restart();
  ActionReplay::Create();
  ActionReplay::Init();
  EXPECT_EQ(RsFiles(), (std::map<std::string, std::string>{{"0000", "player"}, {"0002", "player two"}}));
  EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder()));
}

TEST_F(ActionReplayTest, RecordingWinsOverAVersionedReplayAndClearsTheDevelopmentSwitches) {
  WriteText(root_ / "Replay" / "run.bin", OneFileReplay("0001").bytes);
  prefs_->SetString(u"DEVCMD_REPLAY_PLAY", u"run");
  prefs_->SetString(u"DEVCMD_REPLAY_RECORD", u"on");
  prefs_->SetString(u"DEVCMD_REPLAY_CAPTURE", u"on");
  ActionReplay::Create();
  EXPECT_EQ(ActionReplay::Mode(), ActionReplay::Modes::Record);
  ActionReplay::Init();
  EXPECT_FALSE(Config::DEBUG);
  EXPECT_FALSE(Config::SHOW_FPS);
  EXPECT_TRUE(ActionReplay::CaptureEnable());
  EXPECT_TRUE(ActionReplay::Replay().empty());
  ActionReplay::Start(u"SubFormBoot");
  ActionReplay::Start(u"GameForm");
  EXPECT_EQ(ActionReplay::ActiveMode(), ActionReplay::Modes::Record);

  ActionReplay::Push(MakeRecord(5, false, false, true));
  ActionReplay::WriteRecording();
  EXPECT_TRUE(fs::is_regular_file(root_ / "Replay" / "default.bin"));
  ActionReplay::Restore();
}

}  // namespace
