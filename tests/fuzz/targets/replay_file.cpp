// Replay files, both forms: read and checked, their record files put in
// place of the player's, every record played, and the player's files put
// back. The files live in a temporary data folder of the target's own.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/storage/DataFolder.h"
#include "tests/fuzz/support/FuzzTarget.h"

using ardel::ByteArray;
using ardel::stage::ui::ActionReplay;
namespace fs = std::filesystem;

namespace fuzz_replay_file {

// The data folder, made once and removed at exit.
struct Folder {
  Folder() {
    char pattern[] = "/tmp/ardel-fuzz-replay-XXXXXX";
    if (mkdtemp(pattern) != nullptr) root = pattern;
    ardel::stage::io::DataFolder::Set(root / "data");
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
};

const Folder& Data() {
  static const Folder folder;
  return folder;
}

ActionReplay::Record RecordAt(float x, bool down) {
  ActionReplay::Record r;
  r.position_[0] = x, r.position_[1] = 2 * x, r.position_[2] = 1;
  r.scrollDelta_[0] = 0.5f;
  r.button_[0] = r.buttonDown_[0] = down;
  r.wheel_ = 1;
  r.capture_ = !down;
  return r;
}

ardel::fuzz::Seeds Seeds() {
  Data();
  ActionReplay::Reset();
  const fs::path records = ActionReplay::RecordFolder();
  fs::create_directories(records);
  ActionReplay::Push(RecordAt(10, true));
  const ByteArray bare = ActionReplay::Save();
  std::ofstream(records / "0000", std::ios::binary) << "system";
  std::ofstream(records / "0003", std::ios::binary) << "slot three";
  for (int i = 0; i < 4; ++i) ActionReplay::Push(RecordAt(static_cast<float>(i * 7), i % 2 == 0));
  const ByteArray withFiles = ActionReplay::Save();
  ActionReplay::Reset();
  std::error_code ec;
  fs::remove_all(records, ec);
  return {bare, withFiles};
}

void One(const ByteArray& input) {
  Data();
  ActionReplay::Reset();
  try {
    ActionReplay::Load(input);
    while (ActionReplay::Pop().has_value()) {
    }
  } catch (const ardel::Exception&) {
  }
  ActionReplay::Restore();
  ActionReplay::Reset();
}

}  // namespace fuzz_replay_file

ARDEL_FUZZ_TARGET(replay_file, fuzz_replay_file::Seeds, fuzz_replay_file::One);
