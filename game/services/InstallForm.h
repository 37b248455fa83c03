// The install bonus screen (905) in four kinds: claiming the bonus through
// the maker's account server (a one-time password, then the server's page
// of the maker's apps in a web box, then the bonus fetched by a waiting
// screen below it), waiting and fetching the bonus, sending the player to
// the companion app's guide page when that app is missing, and a page in a
// web box. The kinds that talk to the server do it on a worker of their own
// behind the loading overlay; every outcome closes the screen.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::stage::ui {
class WebBox;
}

namespace ardel::game {

class InstallForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_INSTALL_BONUS = 905;
  static constexpr int32_t TYPE_INSTALL_BONUS = 0, TYPE_NO_INSTALL = 1, TYPE_BOOT_WAIT = 2, TYPE_WEB_VIEW = 3;
  static constexpr int32_t THTYPE_INSTALL_BONUS = 0, THTYPE_INSTALL_RECIEVE = 1;
  static constexpr int32_t THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2, THSTATE_FAILURE = 3;
  static constexpr int32_t WEB_VIEW_STEP_SAVE = 0, WEB_VIEW_STEP_SHOW = 1, WEB_VIEW_STEP_CLOSE = 2;
  // Per kind: first soft label, second soft label, vertical offset.
  static constexpr int32_t configData_[4][3] = {{0, 2, 13}, {0, 0, 13}, {0, 0, 13}, {0, 2, 13}};

  explicit InstallForm(int32_t type = TYPE_INSTALL_BONUS) : MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}
  ~InstallForm() override;

  static std::shared_ptr<InstallForm> CreateWeb(const String& url, const String& postData);
  static std::shared_ptr<InstallForm> MakeInstallBootWait(const String& arg);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  String ToString() override;

  void ThreadStart(int32_t type);
  // The web box's rectangle in a game area of w x h: x, y, width, height.
  static std::array<int32_t, 4> WebRect(int32_t w, int32_t h);

  int32_t Type() const { return type_; }
  int32_t ThreadState() const { return threadState_.load(); }
  bool Popped() const { return popped_; }
  const String& Url() const { return url_; }
  const String& Password() const { return arg_; }

  // Tells every waiting screen to close.
  static inline std::atomic<bool> close_{false};
  // Where the screens these kinds open go (the game's form stack); tests
  // set it.
  static inline std::function<void(std::shared_ptr<stage::form::FormBase> above,
                                   std::shared_ptr<stage::form::FormBase> form)>
      pushAbove_;

  int32_t type_;
  bool untilActiveHide_ = true;
  int32_t x_ = 0, y_ = 0;
  int32_t loopCounter_ = 0, frame_ = 0;
  int32_t processStep_ = 0;
  int32_t threadType_ = 0;
  int32_t threadFrame_ = 0;
  String url_, postData_, arg_;

 private:
  void Run();
  bool _update();
  bool PopScreen();
  void PushAbove(std::shared_ptr<stage::form::FormBase> form);
  void SetSoftlabel();
  String BonusQuery(const String& page) const;

  std::thread th_;
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  String error_;
  std::shared_ptr<stage::ui::WebBox> web_;
  bool popped_ = false;
};

}  // namespace ardel::game
