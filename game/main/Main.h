// The game's application object: the one IApplication of the program. It
// sets the game up (the game state object, the boot form, the soft-key and
// text tables of the translator), drives the form stack once a host frame at
// 20 frames a second (120 while a form change runs), keeps the music down
// while a jingle plays, and guards the frame: an exception that escapes it
// is appended with the open forms to the error log of the system save, the
// system save is written, the error dialog shows, every form is removed and
// the support screen is pushed.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "framework/app/IApplication.h"

namespace ardel::stage::ui {
class SoundBase;
}
namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class Main : public stage::ui::IApplication {
 public:
  using Sound = std::shared_ptr<stage::ui::SoundBase>;
  using FormRef = std::shared_ptr<stage::form::FormBase>;

  // The error log keeps at most this many characters before it is cut to
  // its last ERROR_LOG_KEEP.
  static constexpr int32_t ERROR_LOG_MAX = 5120, ERROR_LOG_KEEP = 1024;

  Main();
  ~Main() override;

  // The running application object.
  static Main* GetInstance();

  // What the online features do when the player comes back to the game
  // (they set it; none: nothing).
  static inline std::function<void()> resumeHook_;

  void OnCreate() override;
  void OnResume() override;
  void OnSuspend() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnDestroy() override;
  std::shared_ptr<stage::ui::FormStackServices> GetFormManager() override;
  const FieldTable* ConfigType() const override;

  // ---- the boot's measurement ----
  // When the process started (the program sets it before anything else).
  // The first frame that draws the title then prints the time from it to
  // that frame, with the loader's shares; unset, nothing is printed.
  static void SetProcessStart(std::chrono::steady_clock::time_point start);
  // The line printed: the whole boot, the boot besides the loader's fixed
  // closing pause, and the loader's atlases and packs with tables.
  static String BootTimeText(double bootMillis, double pauseMillis, int64_t atlasMillis, int64_t loadMillis);

  // ---- jingles ----
  // Stores the jingle and the frames to wait after it, and sets the music
  // volume to volumeScale percent of its level (the full level without one).
  static void SetJingle(Sound sound, int32_t volumeScale, int32_t wait);
  static Sound GetJingle() { return jingle_; }
  static int32_t GetJingleWait() { return jingleWait_; }
  static void SetBgmVolume(int32_t volumeScale);
  // One frame of the jingle's end: once it no longer plays, the wait counts
  // down, and after it the music's full volume comes back.
  static void CountJingleFrame();

  // ---- the crash guard ----
  // What the guard does with an exception that escaped a frame.
  void OnFrameException(const std::exception& e);
  // `entry` appended to the error log text `log`, cut as the log is kept.
  static String AppendErrorLog(const String& log, const String& entry);
  // The open forms, bottom first, one text form a line.
  static String OpenFormsText();
  // Whether a game save exists (set by the game's load and new game; the
  // guard writes the log only then).
  static inline bool gameSaveExists_ = false;
  // Builds the support screen for the exception's text (the support screen
  // installs it; without one the stack stays empty and the program ends).
  static inline std::function<FormRef(const String& error)> supportForm_;

 protected:
  stage::ui::Assembly EntryAssembly() const override;

 private:
  // The soft-key and text tables of the translator, from the master archive
  // (an English base language only).
  static void LoadTextTables();

  // Prints the boot's measurement once the title has drawn its first frame.
  static void NoteTitleFrame();

  static inline Sound jingle_;
  static inline int32_t jingleWait_ = 0;
};

}  // namespace ardel::game
