// The support screen (form id 3): a menu that uploads every save record and
// the error log to the support server ("全てのﾃﾞｰﾀを送信"), shows the error
// text when it was opened after a crash, and fetches a prepared save back by
// an inquiry code ("お問合せコードを入力"). It is pushed by the crash guard
// with the exception's text and from the title by holding the pad's web
// button. The transfer runs on its own thread (SupportTransfer); the screen
// decides on its outcome once the thread has ended. A download is checked
// whole and written only after it passed (SupportWriteBack).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"
#include "game/main/SupportTransfer.h"
#include "game/main/SupportWriteBack.h"

namespace ardel::stage::system {
class HttpTransport;
}

namespace ardel::game {

class SpForm : public MyFormBase {
 public:
  static constexpr int32_t FORM_ID = 3;
  static constexpr int32_t STATE_MAIN = 0, STATE_SEND = 1, STATE_RECV = 2;
  static constexpr int32_t CMD_SEND_ALL = -1, CMD_SEND_SCRATCH = -2, CMD_ERROR_TEXT = -3, CMD_INQUIRY = -4;
  static constexpr int32_t WINDOW_WIDTH = 220, WINDOW_MIN_HEIGHT = 83;
  // Per state the left and right soft labels (indices of SubForm::SoftLabelTexts).
  static constexpr std::array<std::array<int32_t, 2>, 3> softLabels_{{{0, 2}, {0, 0}, {0, 0}}};

  // The transport new screens use (the program's libcurl one unless a test
  // installs its own).
  static std::shared_ptr<stage::system::HttpTransport> Transport();
  static inline std::shared_ptr<stage::system::HttpTransport> transport_;
  // Installs the maker of the crash guard and the title (Main::supportForm_).
  static void Install();

  // Without an error text: opened from the title.
  SpForm();
  // With the text of the exception that escaped a frame: a crash report.
  explicit SpForm(const String& exceptionText);
  ~SpForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  String ToString() override;

  void ChangeState(int32_t state);
  void SetSoftLabel();
  // A question (buttons separated by tabs) or, without buttons, a message.
  void ShowDialog(const String& text, const String& buttons);

  // The error text of a crash: the failed request's script and code when a
  // request failed, then the exception's text from its type's name on.
  static String ErrorText(const String& exceptionText);
  // The window height for the menu: 48 + 19 per command row (35 per slot
  // row), at least 83.
  int32_t WindowHeight() const;

  int32_t State() const { return state_; }
  int32_t Select() const { return select_; }
  const std::vector<std::vector<String>>& Commands() const { return commands_; }
  const String& Text() const { return text_; }
  SupportTransfer& Transfer() { return *transfer_; }
  bool CrashReport() const { return transfer_->crashReport_; }
  // Decides the inquiry-code entry with `code` (what the panel's callback does).
  void DecideInquiryCode(const String& code);

 private:
  void AddCommand(int32_t id, const String& label);
  int32_t SelectedId() const;
  void StartTransfer();
  void UpdateMain();
  void UpdateSend();
  void UpdateRecv();
  void OpenInquiryEntry();
  void Message(const String& title, const String& text);
  // Writes the confirmed download, then the completion and restart messages.
  void WriteBack(const SupportWriteBack::Plan& plan);
  void DrawPlainWindow(Graphics& g, const std::array<int32_t, 12>& window, const String& title);

  int32_t frame_ = 0;
  String text_;
  int32_t state_ = STATE_MAIN;
  std::vector<std::vector<String>> commands_;
  int32_t select_ = 0;
  std::unique_ptr<SupportTransfer> transfer_;
  bool started_ = false;
  // A checked download waiting for the player's yes before it is written.
  std::optional<SupportWriteBack::Plan> pendingPlan_;
};

}  // namespace ardel::game
