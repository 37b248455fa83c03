// The framework's start-up screen: black with the mascot and "システム準備中"
// in the corner while start-up steps run one after another (achievement
// set-up, damaged-save check, auto-save notice, cloud-save check), after
// which it makes the game's first form current and pops itself.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::form {

class SplashForm : public LibraryFormBase {
 public:
  static constexpr int32_t STATE_SPLASHWAIT = 0, STATE_FADEIN = 1, STATE_CHECKBROKEN = 2, STATE_TROPHYINIT = 3,
                           STATE_CHECKSPACE = 4, STATE_CHECKSPACE_C = 5, STATE_RESTART = 6, STATE_RESTORE = 7,
                           STATE_AUTOSAVE = 8, STATE_READY = 9, STATE_EXITGAME = 10, STATE_ARCADESPLASH = 11,
                           STATE_CLOUDLOAD = 12, STATE_CLOUDWAIT = 13, STATE_RESUMECHECK = 14;
  static constexpr int32_t FADE_MAX = 8;
  static constexpr const char16_t* SOFTLABEL_CANCEL = u"ｷｬﾝｾﾙ";
  static constexpr const char16_t* ICLOUD_UPDATE_MESSAGE =
      u"別の端末でiCloudのセーブデータが更新されました。<br>"
      u"iCloudから受信すると現在のこの端末のデータに上書きされます。"
      u"<br><br>このまま続けてプレイした後にセーブをすると、現在のデータがサーバーに上書きされます。";
  static constexpr const char16_t* ICLOUD_YES_RECEIVE = u"データを受信してこの端末に上書きする";
  static constexpr const char16_t* ICLOUD_NO_CONTINUE = u"このまま続けてプレイする";
  enum class ARDEL_PS4_RATING : int32_t { NORMAL = 0, vsMONSTER = 1, vsHUMAN = 2, vsWARS = 3, NORMAL_GAMBLE = 4 };

  static inline bool iCloudSkip_ = false;

  SplashForm();
  ~SplashForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  String ToString() override;

  void ChangeState(int32_t state) {
    frame_ = 0;
    state_ = state;
  }
  void SetState(int32_t state) { ChangeState(state); }
  // The cloud check (step 14).
  void Run();
  void SetTrophyData(int32_t trophyMax);
  void SetArdelRating(ARDEL_PS4_RATING pattern) { (void)pattern; }
  void SetReserveSaveSize(int64_t reserveSize) { (void)reserveSize; }
  void SetNextForm(std::shared_ptr<FormBase> next) { nextForm_ = std::move(next); }

  int32_t State() const { return state_; }
  int32_t Frame() const { return frame_; }
  const std::shared_ptr<FormBase>& DialogShown() const { return dialogForm_; }
  void JoinThread();

 private:
  // Step 14's start: the cancel label and the cloud check thread.
  void StartResumeCheck();
  void ShowDialog(int32_t type, const String& message);

  int32_t state_ = -1;
  int32_t frame_ = 0;
  std::shared_ptr<FormBase> nextForm_;
  std::shared_ptr<FormBase> dialogForm_;
  bool trophySkip_ = false;
  std::atomic<bool> tagChange_{false};
  std::shared_ptr<java::lang::JThread> th_;
  std::atomic<bool> thRunning_{false};
  bool saveAutoTextLayout_ = false;
  bool isInit_ = false;
};

}  // namespace ardel::stage::form
