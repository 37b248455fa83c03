// The developer's input recording and replay tool (editor builds). It records
// the mouse input of every pointer pass with the player's record files and
// plays such a recording back, so that a run can be repeated exactly. The
// configuration and storage read its mode, so it lives here; the shell calls
// Create and Init at creation and Save and Restore at quit, the form manager
// calls Start at each change of the current form, and the pointer pass pushes
// and pops records.
//
// Switches (plain keys of the host preference store): "DEVCMD_REPLAY_RECORD"
// ("on": record), "DEVCMD_REPLAY_PLAY" (name of the replay file to play, a
// plain file name without ".bin") and "DEVCMD_REPLAY_CAPTURE" ("on": replayed
// capture marks decide when screen captures are taken).
//
// Replay file (big-endian): int32 version (1; any value below 11 is a
// version), int32 record count, per record 6 floats (scroll x, y, position x,
// y, z, wheel), a capture byte when the version is above 0, then held, down
// and up of the left and then of the right button; int32 file count, per file
// its name (int32 length, UTF-8) and its bytes (int32 length, bytes). A first
// int32 of 11 or more is the older form: that many records of 5 floats and
// the left button's three flags, no files.
//
// Playing swaps the player's record files for the replay's. The player's own
// files are moved aside on disk (a folder beside the record folder), never
// kept only in memory: a run that is killed before Restore leaves them there,
// and the next Init puts them back. Only plain record-file names (store digit
// and three-digit record number, "0002") are taken from a replay or moved;
// a damaged replay is refused before the record folder is touched.
//
// All calls but Mode run on the UI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class ActionReplay {
 public:
  enum class Modes : int32_t { None = 0, Record = 1, Play = 2 };

  // The input of one pointer pass.
  struct Record {
    float scrollDelta_[2] = {0, 0};
    float position_[3] = {0, 0, 0};
    bool button_[2] = {false, false};
    bool buttonDown_[2] = {false, false};
    bool buttonUp_[2] = {false, false};
    float wheel_ = 0;
    bool capture_ = false;
    bool operator==(const Record& o) const;
  };

  // The records of a replay still to play, the next first: read from the
  // replay file's bytes as they are asked for, so that a long replay is
  // neither copied nor decoded ahead of its playing.
  class RecordRun {
   public:
    RecordRun();
    // `count` records of `each` bytes from byte `at` of `file`, of the older
    // form (no wheel, capture or second button) or the versioned one (with
    // the capture flag when `capture`).
    RecordRun(ByteArray file, int64_t at, int32_t count, int64_t each, bool oldForm, bool capture);
    size_t size() const { return count_ - next_; }
    bool empty() const { return next_ >= count_; }
    // The i-th record still to play.
    Record operator[](size_t i) const;
    Record front() const { return (*this)[0]; }
    void pop_front() { ++next_; }
    void clear() { *this = RecordRun(); }

   private:
    ByteArray file_;
    int64_t at_ = 0, each_ = 0;
    size_t count_ = 0, next_ = 0;
    bool oldForm_ = false, capture_ = false;
  };

  // A record file of the replay: its name and contents.
  struct File {
    String name;
    ByteArray data;
  };

  static constexpr const char16_t* PREF_RECORD = u"DEVCMD_REPLAY_RECORD";
  static constexpr const char16_t* PREF_PLAY = u"DEVCMD_REPLAY_PLAY";
  static constexpr const char16_t* PREF_CAPTURE = u"DEVCMD_REPLAY_CAPTURE";
  // The file Save's bytes go to in the replay folder.
  static constexpr const char16_t* RECORDING_FILE = u"default.bin";

  ActionReplay() = delete;

  // Record when recording was switched on at creation, else Play when a
  // replay file was found then, else None. Any thread.
  static Modes Mode() { return mode_.load(std::memory_order_relaxed); }
  // Sets the mode directly (for tests of the parts that read it).
  static void SetMode(Modes mode) { mode_.store(mode, std::memory_order_relaxed); }

  // Reads the switches (recording, and whether a replay file exists).
  static void Create();
  // Whether the replay named by "DEVCMD_REPLAY_PLAY" exists in the replay
  // folder; false for an empty name or one that is not a plain file name.
  static bool CheckReplayFile();
  // Puts back record files left aside by a run that did not end cleanly,
  // then loads the replay and settles the mode to take at the first form.
  // A replay that is refused as damaged is logged and not played.
  static void Init();
  // Takes a replay file's contents. The versioned form moves the player's
  // record files aside and puts the replay's in their place; the older form
  // leaves the folder alone. Damaged data is an IOException (a truncated
  // file or a count beyond its bytes: EOFException) or, for a file name that
  // is not a plain record-file name, an IllegalFileException; either way
  // nothing has changed. The records are played from `data` itself, which
  // the replay keeps: it must not be changed afterwards.
  static void Load(const ByteArray& data);
  // Each change of the current form, with the short class name of the form.
  static void Start(const String& formClassName);
  // Records one pointer pass (`live`: the mouse as it is now); while an older
  // replay plays, the record about to be played is recorded instead.
  static void Push(const Record& live);
  // The next record to play, none when the replay has run out.
  static std::optional<Record> Pop();
  // The recording (version 1) with every record file of the folder.
  static ByteArray Save();
  // Save written to the replay folder as RECORDING_FILE.
  static void WriteRecording();
  // Puts the player's record files back after a replay played (nothing
  // otherwise), removing the replay's files.
  static void Restore();

  // ---- state ----
  // The mode taken at the first form (None before it).
  static Modes ActiveMode() { return activeMode_.load(); }
  static Modes ReserveMode() { return reserveMode_; }
  static bool CaptureEnable() { return captureEnable_; }
  static bool OldVersion() { return oldVersion_; }
  // Whether an older replay still waits for the first form that is neither
  // a boot nor a title form.
  static bool OldReplayHeld() { return oldReplay_.has_value(); }
  static bool BackupExist() { return backupExist_; }
  static const std::vector<Record>& Records() { return records_; }
  // The records still to play, the next first.
  static const RecordRun& Replay() { return replay_; }

  // ---- folders ----
  // The replay files' folder: "Assets/Resources/Replay" under the working
  // folder unless set (tests).
  static std::filesystem::path ReplayFolder();
  static void SetReplayFolder(const std::filesystem::path& folder) { replayFolder_ = folder; }
  // The player's record files (the record medium's folder).
  static std::filesystem::path RecordFolder();
  // Where the player's files wait while a replay's are in place.
  static std::filesystem::path BackupFolder();
  // Whether `name` is a name the record store gives its files: the store's
  // number and the record's (at least three digits), a backup's suffix allowed.
  static bool IsRecordFileName(const String& name);

  // Back to the state before Create (tests; the folders stay as they are).
  static void Reset();

 private:
  struct Parsed {
    bool oldVersion = false;
    // Played from the file's own bytes.
    RecordRun records;
    std::vector<File> files;
  };
  static Parsed Parse(const ByteArray& data);
  static void MoveAside();
  static void RecoverInterrupted();
  static std::vector<String> RecordFileNames(const std::filesystem::path& folder);

  static inline std::atomic<Modes> mode_{Modes::None};
  // Taken when the first form starts, which can be on a background change's
  // thread, while the loop's pointer pass reads it.
  static inline std::atomic<Modes> activeMode_{Modes::None};
  static inline Modes reserveMode_ = Modes::None;
  static inline std::vector<Record> records_;
  // Played from the front (each record leaves it in constant time).
  static inline RecordRun replay_;
  static inline bool captureEnable_ = false;
  static inline bool oldVersion_ = false;
  static inline std::optional<RecordRun> oldReplay_;
  static inline bool start_ = false;
  static inline bool backupExist_ = false;
  static inline String devcmdReplayRecord_ = String::Empty();
  static inline bool checkReplayFile_ = false;
  static inline std::filesystem::path replayFolder_;
};

}  // namespace ardel::stage::ui
