// Hands a text, a link and optionally a screenshot to other apps through the
// Android plugin's share chooser. Sharing a screenshot is switched off (the
// app cannot reach shared storage): ShareScreenshot only reports completion
// after a delay. On this desktop build the chooser is the plugin's off-device
// one, which shows nothing.
//
// A share runs as a routine that the engine resumes at the end of each
// rendered frame: the application shell calls OnEndOfFrame. A share without
// an image finishes at once; one with an image waits until the image file
// exists. Everything runs on the main thread except ShareScreenshot's delay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::java::lang {
class JThread;
}

namespace ardel::stage::util {

class SNSShareUtil {
 public:
  // Called when a screenshot share has finished.
  using OnCaptureCompleted = std::function<void()>;

  // How long ShareScreenshot waits before it reports completion.
  static constexpr int64_t SCREENSHOT_DELAY_MS = 2000;

  // The routine of one share.
  class ShareBehaviour {
   public:
    enum class Step { Start, WaitingForImage, Ready, Done };

    // `imagePath` absent: a share of text only.
    ShareBehaviour(String text, String url, String imagePath)
        : text_(std::move(text)), url_(std::move(url)), imagePath_(std::move(imagePath)) {}

    // Runs the routine up to its next wait for the end of a frame; false
    // once it has ended (the chooser was shown).
    bool Resume();
    Step CurrentStep() const noexcept { return step_; }

   private:
    String text_;
    String url_;
    String imagePath_;
    Step step_ = Step::Start;
  };

  SNSShareUtil() = delete;

  // Shares `text` (translated, "<br>" as a line feed; absent: empty) and
  // `url` (absent: empty) without an image.
  static void ShareText(const String& text, const String& url);
  // Captures and shares nothing: logs that the feature is withdrawn, then a
  // worker waits SCREENSHOT_DELAY_MS and calls `method` (when given) on the
  // UI thread. Answers the worker, for callers that want to wait for it.
  static std::shared_ptr<java::lang::JThread> ShareScreenshot(const String& text, const String& url,
                                                              OnCaptureCompleted method);

  // Resumes every share routine that waits for the end of a frame.
  static void OnEndOfFrame();
  // The number of share routines still waiting.
  static int32_t PendingShares() noexcept { return static_cast<int32_t>(routines_.size()); }

 private:
  friend struct SNSShareUtilTestPeer;

  // The text as shared: translated, "<br>" as a line feed; absent: empty.
  static String PrepareText(const String& text);
  // The screenshot share itself (unused while the feature is withdrawn):
  // captures the current surface full screen and shares the first saved file.
  static void ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted method);
  // The one capture entry: the canvas size and the suffix "_share_screenshot".
  static Array<String> GetCaptureTables();
  // Starts the routine of one share.
  static void Share(const String& text, const String& url, const String& imagePath);

  static inline std::vector<std::unique_ptr<ShareBehaviour>> routines_;
};

}  // namespace ardel::stage::util
