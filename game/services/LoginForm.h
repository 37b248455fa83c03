// The account link: the device key (kept sealed by the application's key
// store, never shown or logged) and the user object id the maker's portal
// hands back once the player has logged in, the account button, and the
// portal pages opened in the browser with values the maker's server
// encrypts first. A failed step shows "サーバーエラーが発生しました。" with
// its code (E1xx).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/form/surface/TouchEvent.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class ServerRoutine;

class LoginForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_LOGIN = 911;
  static constexpr const char16_t* PREF_USR_OBJ_ID = u"USR_OBJ_ID";
  static constexpr int32_t TOUCH_ID = 3, TOUCH_VALUE = 1;
  static constexpr int32_t TYPE_MYPAGE = 0, TYPE_LOGIN = 1, TYPE_RESET = 0, TYPE_CANCEL = 1;
  static constexpr int64_t RESET_HOLD_MILLIS = 5000;
  // What the server encrypts.
  static constexpr const char16_t* ENC_KEY_0 = u"0";  // the product id
  static constexpr const char16_t* ENC_KEY_1 = u"1";  // the product id of the ranking page
  static constexpr const char16_t* ENC_KEY_2 = u"2";  // the product id of a ranking registration
  static constexpr const char16_t* ENC_KEY_3 = u"3";  // the user object id
  static constexpr const char16_t* ENC_KEY_4 = u"4";  // the friend id or a ranking result
  static constexpr const char16_t* ENC_PID_ERR_01 = u"E101";
  static constexpr const char16_t* ENC_PID_ERR_02 = u"E102";
  static constexpr const char16_t* ENC_USRID_ERR_01 = u"E111";
  static constexpr const char16_t* ENC_USRID_ERR_02 = u"E112";
  static constexpr const char16_t* ENC_FRIID_ERR_01 = u"E121";
  static constexpr const char16_t* ENC_FRIID_ERR_02 = u"E122";
  // The maker's number server and account portal (settings).
  static inline String NUMB_SERVER = u"https://numb.example.invalid/";
  static inline String ARDEL_ACOUNT_SERVER = u"https://account.example.invalid/";
  // Opens an address in the browser (the display's, unless set).
  static inline std::function<bool(const String&)> openBrowser_;

  explicit LoginForm(int32_t type = -1);

  // The device key and the link.
  static String GetKey();
  static void SetKey();
  static String GetUsrObjId();
  static bool IsLogined();
  static void ResetUsrObjId();
  static bool isOpenLoginPage() { return flgLogin.load(); }

  // The account button and its touch (false: taken).
  static void DrawButton(Graphics& g, int32_t x, int32_t y);
  static bool OnButtonTouch(stage::surface::TouchEvent& e);
  // The press time of the button (ms), for the hold that unlinks.
  static bool OnButtonTouchAt(stage::surface::TouchEvent& e, int64_t now);

  // The page routines.
  static std::shared_ptr<ServerRoutine> GetUsrObjIdFromSrv(const String& key);
  // The player's return to the game: while a portal page is open, the user
  // object id is fetched for the device key (the routine started, or none).
  static std::shared_ptr<ServerRoutine> ResumeAccount();
  static std::shared_ptr<ServerRoutine> CheckOpenPage();
  static std::shared_ptr<ServerRoutine> OpenLoginPage();
  static std::shared_ptr<ServerRoutine> OpenMyPage();
  static std::shared_ptr<ServerRoutine> OpenFriendSearch();

  // A step's failure: the message with the code, shown in an OK message.
  static String ErrorMessage(const String& code);
  static void Fail(const String& code);
  // The encryption request.
  static void Encrypt(ServerRoutine& r, const String& value, const String& kind,
                      std::function<void(ServerRoutine&, const String&)> then);
  static bool OpenBrowser(const String& url);

  bool Update() override { return true; }
  void Draw(Graphics& g) override { (void)g; }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  String ToString() override { return u"LoginForm"; }

  static inline std::atomic<int64_t> touchBegin_{0};
  static inline std::atomic<bool> flgLogin{false};
  static inline String msg_;

 private:
  int32_t type_ = -1;
  int32_t select_ = 0;
};

// The device-transfer code kept under the linked account.
class ArdelAccountConnect {
 public:
  static std::shared_ptr<ArdelAccountConnect> GetInstance();
  bool SendArdelAccountMigData(const String& passward);
  // The three pieces of the kept data (none: not linked, nothing kept, or
  // not three pieces).
  Array<String> GetArdelAccountMigData();
  // The three pieces of a reply, or none.
  static Array<String> Pieces(const String& reply);
};

}  // namespace ardel::game
