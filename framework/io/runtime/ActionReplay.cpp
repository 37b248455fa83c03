/*
 * Settles from the preference switches whether input is recorded or replayed, and passes the input
 * records in and out. Create sets the mode that Mode reports, Init loads the replay and reserves a
 * mode, and the first Start makes the reserved mode active. Create has to come before Init, which
 * reads Mode to turn the debug displays off. Push and Pop then work on the shared records_ and
 * replay_.
 */
#include "framework/io/runtime/ActionReplay.h"

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"

namespace ardel::stage::ui {
using util::Log;
namespace {

bool IsOn(const char16_t* key) {
  return io::PreferenceStore::Instance()->GetString(String(key), u"off") == String(u"on");
}

bool NamesBootOrTitle(const String& className) {
  const std::u16string& s = className.OrEmpty();
  return s.find(u"Boot") != std::u16string::npos || s.find(u"Title") != std::u16string::npos;
}

}  // namespace

bool ActionReplay::Record::operator==(const Record& o) const {
  for (int i = 0; i < 2; ++i) {
    if (scrollDelta_[i] != o.scrollDelta_[i] || button_[i] != o.button_[i] || buttonDown_[i] != o.buttonDown_[i] ||
        buttonUp_[i] != o.buttonUp_[i]) {
      return false;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (position_[i] != o.position_[i]) return false;
  }
  return wheel_ == o.wheel_ && capture_ == o.capture_;
}

void ActionReplay::Create() {
  devcmdReplayRecord_ = io::PreferenceStore::Instance()->GetString(String(PREF_RECORD), u"off");
  checkReplayFile_ = CheckReplayFile();
  Modes mode = Modes::None;
  if (devcmdReplayRecord_ == String(u"on")) {
    mode = Modes::Record;
  } else if (checkReplayFile_) {
    mode = Modes::Play;
  }
  SetMode(mode);
}

bool ActionReplay::CheckReplayFile() {
  const String name = io::PreferenceStore::Instance()->GetString(String(PREF_PLAY), String::Empty());
  if (name.IsNullOrEmpty()) return false;
  // The name becomes part of a path: only one plain file name is accepted.
  if (!io::SafeName::IsSafeName(name)) {
    Log::Error(u"ActionReplay: the replay name is not a plain file name: " + name);
    return false;
  }
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const std::filesystem::path folder = ReplayFolder();
  return fs->IsFolder(folder) && fs->IsFile(folder / (name + u".bin").ToUtf8());
}

void ActionReplay::Init() {
  RecoverInterrupted();
  if (Mode() != Modes::None) {
    Config::SHOW_DEBUG = false;
    Config::SHOW_FPS = false;
    Config::SHOW_MEM = false;
    Config::DEBUG = false;
  }
  reserveMode_ = Modes::None;
  if (CheckReplayFile()) {
    const String name = io::PreferenceStore::Instance()->GetString(String(PREF_PLAY), String::Empty());
    try {
      ByteArray data = io::FileSystem::Instance()->ReadFile(ReplayFolder() / (name + u".bin").ToUtf8());
      if (data.IsNull()) throw FileNotFoundException("the replay file is gone");
      Load(data);
      reserveMode_ = Modes::Play;
    } catch (const Exception& e) {
      Log::Error(u"ActionReplay: the replay file " + name + u" is refused", &e);
      checkReplayFile_ = false;
      if (Mode() == Modes::Play) SetMode(Modes::None);
    }
  }
  if (IsOn(PREF_RECORD)) {
    reserveMode_ = Modes::Record;
    // Recording drops a versioned replay, so Push stores live input. An older one is kept: Push
    // copies its records into the recording, which Save writes in the versioned form.
    if (!oldVersion_) replay_.clear();
  }
  if (IsOn(PREF_CAPTURE)) captureEnable_ = true;
  if (oldVersion_ && reserveMode_ != Modes::None) {
    oldReplay_ = std::move(replay_);
    // The move leaves the run's plain counters as they were, so without this clear replay_ would
    // still report records to play.
    replay_.clear();
  }
}

void ActionReplay::Start(const String& formClassName) {
  if (oldVersion_ && oldReplay_ && !NamesBootOrTitle(formClassName)) {
    replay_ = std::move(*oldReplay_);
    oldReplay_.reset();
  }
  // The mode is taken once. With forms "Boot", "Title" and "Stage" it becomes active at "Boot",
  // while an older replay's records wait for "Stage".
  if (!start_) {
    start_ = true;
    activeMode_.store(reserveMode_);
  }
}

void ActionReplay::Push(const Record& live) {
  if (oldVersion_ && !replay_.empty()) {
    // The front record is read but not removed, so a pass must Push before it Pops, or the
    // recording misses that record. Once the replay has run out, live input is recorded.
    records_.push_back(replay_.front());
    return;
  }
  records_.push_back(live);
}

std::optional<ActionReplay::Record> ActionReplay::Pop() {
  if (replay_.empty()) return std::nullopt;
  const Record r = replay_.front();
  replay_.pop_front();
  return r;
}

std::filesystem::path ActionReplay::ReplayFolder() {
  if (!replayFolder_.empty()) return replayFolder_;
  return std::filesystem::path("Assets") / "Resources" / "Replay";
}

void ActionReplay::WriteRecording() {
  // Save runs before the folder is touched: if it throws, the previous recording stays.
  ByteArray bytes = Save();
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  fs->CreateFolders(ReplayFolder());
  fs->ReplaceFile(ReplayFolder() / String(RECORDING_FILE).ToUtf8(), bytes);
}

void ActionReplay::Reset() {
  SetMode(Modes::None);
  activeMode_.store(Modes::None);
  reserveMode_ = Modes::None;
  records_.clear();
  replay_.clear();
  // With backupExist_ false a later Restore does nothing. Player's files still aside come back at
  // the next Init.
  captureEnable_ = oldVersion_ = start_ = backupExist_ = checkReplayFile_ = false;
  oldReplay_.reset();
  devcmdReplayRecord_ = String::Empty();
  replayFolder_.clear();
}

}  // namespace ardel::stage::ui
