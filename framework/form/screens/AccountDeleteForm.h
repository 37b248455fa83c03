// The walk-through that deletes the player's game account on the online
// service: a warning page, four corner locks that must all be released
// before the delete button works, a final question, a connecting page while
// the request runs on a thread, and a closing page after which the game
// ends. A successful deletion also empties record store 0 and calls the
// optional delete callback; a failed one offers a retry.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::ui {
class TextLayout;
}  // namespace ardel::stage::ui

namespace ardel::stage::form {

class AccountDeleteForm : public LibraryFormBase {
 public:
  using DeleteFunc = std::function<void()>;

  static constexpr int32_t TYPE_GAME_ACCOUNT = 0;
  static constexpr int32_t PAGE_0_SELECT = 0, PAGE_1_FOURCORNERS = 1, PAGE_2_FINALANSWER = 2, PAGE_3_DELETE = 3,
                           PAGE_4_EXIT = 4;
  static constexpr int32_t FRAME_MAX = 24;
  static constexpr int32_t RESLUT_NONE = -1, RESLUT_CANCEL = 0, RESLUT_DELETE = 1;
  static constexpr int32_t THMODE_DELETE = 0;
  static constexpr int32_t THSTATE_NONE = -1, THSTATE_RUN = 0, THSTATE_SUCCEED = 1, THSTATE_FAILURE = 2;
  static constexpr int32_t TITLE_H = 21, BUTTON_H = 21, DEFAULT_WINDOW_W = 212, BUTTON_PADING = 6;
  static constexpr int32_t SELECT_YES = 0, SELECT_NO = 1;

  const String TITLE_MESSAGE = u"アカウント削除";
  const String PAGE_0_MESSAGE =
      u"<co=ff0000>アカウントの削除</co>を行います。<br><br>ゲーム内の全データが削除され、<br>"
      u"有償アイテムの権利も全て失います。<br>※削除後は<co=ff0000>復旧不可</co>となります<br><br>"
      u"アカウントを削除しますか？";
  const String PAGE_1_MESSAGE =
      u"四隅の<co=0000ff>ロックを解除</co>してから、<br>中央の<co=ff0000>削除ボタン</co>を押してください。";
  const String PAGE_2_MESSAGE = u"最終確認です。<br><br>本当に<co=ff0000>アカウントを削除</co>してもよろしいですか？";
  const String PAGE_3_MESSAGE = u"通信中";
  const String PAGE_4_MESSAGE = u"アカウントの削除が完了しました。<br>ゲームを終了します。";
  const String PAGE_0_MESSAGE_PASSWORD = u"Password:";
  const String PAGE_0_MESSAGE_DELETE_ID = u"RequestID:";

  // The product numbers whose page 0 also shows the user id as a request id
  // (a build setting; none by default).
  static inline std::vector<int32_t> RequestIdProducts;

  AccountDeleteForm();
  // `type` is the account's; the game's (TYPE_GAME_ACCOUNT) is the only one,
  // so the screen keeps nothing of it.
  AccountDeleteForm(int32_t type, const String& operationMode, const String& other, int32_t touchDlgCmd,
                    int32_t touchSwitch);
  ~AccountDeleteForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(surface::TouchEvent& e) override;

  void ResizeWindow(int32_t windowW, int32_t windowH);
  void SetText(const String& message);
  void ChangePage(int32_t page);
  void StartThread(int32_t thMode);
  // The request thread's body.
  void Run();
  // The check text shown on page 0 (see the .cpp for what it is and is not).
  static String MakePassword();
  void SetDeleteFunc(DeleteFunc f) { deleteFunc_ = std::move(f); }

  int32_t Page() const { return page_; }
  int32_t Result() const { return result_; }
  bool Lock(int32_t i) const { return lock_.at(static_cast<size_t>(i)); }
  int32_t ThreadState() const { return thState_.load(); }
  const String& ThreadError() const { return thError_; }
  const std::shared_ptr<FormBase>& DialogShown() const { return dialogForm_; }
  // Waits for the request thread (tests and shutdown).
  void JoinThread();

 private:
  void OnTouchLock(surface::TouchEvent& e);
  void DrawButtons(ui::Graphics& g, int32_t x, int32_t y);
  bool AllUnlocked() const;

  int32_t page_ = PAGE_0_SELECT;
  int32_t frame_ = 0;
  int32_t result_ = RESLUT_NONE;
  std::array<bool, 4> lock_{{true, true, true, true}};
  std::unique_ptr<ui::TextLayout> textLay_;
  int32_t buttonWidth_ = 0;
  std::vector<int32_t> buttonResults_;
  std::vector<String> buttonTexts_;
  std::array<int32_t, 2> windowSize_{{212, 200}};
  std::array<int32_t, 2> messageSize_{{204, 138}};
  String sendInfoOperationMode_;
  String sendInfoOther_;
  int32_t TOUCH_ID_DLGCMD = ID_DLGCMD;
  int32_t TOUCH_ID_SWITCH = ID_SWITCH;
  std::shared_ptr<java::lang::JThread> thread_;
  int32_t thMode_ = THMODE_DELETE;
  std::atomic<int32_t> thState_{THSTATE_NONE};
  std::exception_ptr thException_;
  String thError_;
  std::shared_ptr<FormBase> dialogForm_;
  DeleteFunc deleteFunc_;
};

}  // namespace ardel::stage::form
