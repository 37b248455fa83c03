// The dialogs, text entry and language panel of the editor on a desktop: an
// external dialog tool (the program TOOL_NAME in the working folder) shows
// them near the game's window and writes its answers to its standard
// output. Outside the editor nothing runs and every call answers none.
//
// The tool gets the position (the game view's horizontal centre and 80
// pixels below its vertical centre, "x,y") and then each non-null entry of
// the call as one argument of its own: the texts reach it exactly as they
// are, whatever quotes or spaces the player typed. Its output is Shift_JIS:
// a single NUL character means no answer; otherwise the pieces between
// spaces, each without its surrounding quotes, a NUL piece none, every
// other piece percent-decoded (as UTF-8).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"

namespace ardel::stage::native::util {

class Dialog {
 public:
  Dialog() = delete;

  static constexpr const char* TOOL_NAME = "StageDialog";
  using OnClosed = std::function<void()>;

  // One run of the tool, kept while it runs.
  class Process {
   public:
    explicit Process(pid_t pid) : pid_(pid) {}
    pid_t Pid() const { return pid_; }
    // Whether the tool has ended (its exit seen by a wait).
    bool HasExited() const { return exited_.load(); }
    // Ends the tool.
    void Kill();

   private:
    friend class Dialog;
    pid_t pid_;
    std::atomic<bool> exited_{false};
  };

  // The answers, or none. The entries are the kind ("dialog", "ime",
  // "input", "lang", "web") and its values; null entries are skipped. A
  // "web" call answers none at once and leaves the tool running.
  static Array<String> ShowStageDialog(const std::vector<java::util::Object>& args);
  static Array<String> ShowStageDialog(OnClosed onClosed, const std::vector<java::util::Object>& args);

  // The tool's process while it runs (a "web" call leaves it set).
  static std::shared_ptr<Process> LastProcess();
  static void SetLastProcess(std::shared_ptr<Process> p);

  // The pieces of the parts the tool answers, and the position argument for
  // a game view rectangle (public for tests).
  static Array<String> DecodeAnswer(const ByteArray& output);
  static String PositionArgument(float x, float y, float width, float height);
  // Percent-decoding of one piece (each %XX a byte; the bytes as UTF-8).
  static String PercentDecode(const String& piece);

 private:
  static inline std::mutex lock_;
  static inline std::shared_ptr<Process> lastProcess_;
};

}  // namespace ardel::stage::native::util
