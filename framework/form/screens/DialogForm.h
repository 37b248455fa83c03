// The message box the framework draws itself on the form stack: a title
// bar, a message of one or more lines and one to four buttons in a row or a
// column. The player moves the highlight with the keys or a touch, decides
// with select or backs out with the back soft key; the chosen button's
// result is kept on the form and in a static that the message dialog reads
// when the form finishes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::ui {
class Dialog;
class TextLayout;
}  // namespace ardel::stage::ui

namespace ardel::stage::form {

class DialogForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 24, TITLE_H = 21, BUTTON_H = 21, DEFAULT_WINDOW_W = 200, BUTTON_PADING = 6;
  static constexpr int32_t RESULT_OPEN = -99, RESULT_BACK = -1;

  DialogForm(int32_t type, const String& title, const String& message, const String& cmds, bool cmdsVertical);
  ~DialogForm() override;

  // Pushes a new dialog (buttons in a row) on the application's form stack.
  static std::shared_ptr<DialogForm> Start(int32_t type, const String& title, const String& message,
                                           const String& cmds);
  // False while the top form of the form stack is a dialog form.
  static bool IsEnd();
  // The last dialog's result; RESULT_OPEN while one is open.
  static int32_t GetResult() { return dialogResult_.load(); }

  void ResizeWindow(int32_t windowW, int32_t windowH, int32_t lineSpace);
  void Decide();
  void Decide(int32_t select) { (void)select, Decide(); }
  void Back();
  void SetDrawBG(bool draw) { bgDraw_ = draw; }

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;

  // The message dialog this form shows for; only that one hears when the
  // form finishes (forms that screens push themselves report to nobody).
  void SetFacade(const std::shared_ptr<ui::Dialog>& dialog) { facade_ = dialog; }

  int32_t number_ = 0;

  int32_t Result() const noexcept { return result_; }
  bool IsDecided() const noexcept { return end_; }
  int32_t Select() const noexcept { return select_; }
  void SetSelect(int32_t select) { select_ = select; }
  int32_t ButtonWidth() const noexcept { return buttonWidth_; }
  const std::vector<int32_t>& ButtonResults() const noexcept { return buttonResults_; }
  const std::vector<String>& ButtonTexts() const noexcept { return buttonTexts_; }
  const std::array<int32_t, 2>& WindowSize() const noexcept { return windowSize_; }
  const std::array<int32_t, 2>& MessageSize() const noexcept { return messageSize_; }
  int32_t LineSpace() const noexcept { return lineSpace_; }
  const String& Message() const noexcept { return message_; }
  const String& Title() const noexcept { return title_; }
  bool CmdsVertical() const noexcept { return cmdsVertical_; }

  // The number of lines of a message ("<br>" and line feeds break it), at least 1.
  static int32_t CountLines(const String& message);
  // The line space for a message of that many lines: 24 / lines within 1..6.
  static int32_t LineSpaceFor(int32_t lines);

 private:
  int32_t ButtonSpace() const;
  void UpdateSaveReset();

  // A dialog can be built on another thread (a message dialog shown from a
  // worker) while the frame loop reads the last result.
  static inline std::atomic<int32_t> dialogResult_{RESULT_OPEN};

  bool end_ = false;
  bool bgDraw_ = true;
  bool cmdsVertical_ = false;
  int32_t result_ = RESULT_OPEN;
  String title_, message_;
  std::unique_ptr<ui::TextLayout> textLay_;
  int32_t buttonWidth_ = 100;
  int32_t lineSpace_ = 6;
  std::vector<int32_t> buttonResults_;
  std::vector<String> buttonTexts_;
  std::array<int32_t, 2> windowSize_{};
  std::array<int32_t, 2> messageSize_{};
  int32_t removeCount_ = 0;
  std::shared_ptr<DialogForm> confirm_;
  std::weak_ptr<ui::Dialog> facade_;
};

}  // namespace ardel::stage::form
