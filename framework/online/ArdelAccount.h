// The device's link to an account on the maker's account server: the
// device's short random key, the user object id the server maps it to once
// the player has logged in on the server's login page in the browser (kept
// in the host's preference store), the login page opened for a waiting
// worker thread, and the id fetched when the player comes back. Its
// requests are the shell's form posts (IApplication::DoProcOnSrv) to
// Config::NUMB_SERVER. Nothing opens the login page in this build, so the
// link stays idle.
#pragma once

#include <memory>

#include "framework/base/String.h"

namespace ardel::stage::ui {
class Routine;
}

namespace ardel::stage::system {

class ArdelAccount {
 public:
  ArdelAccount() = delete;

  static constexpr const char16_t* PREF_KEY = u"KEY";
  static constexpr const char16_t* PREF_USROBJID = u"USR_OBJ_ID";
  static constexpr const char16_t* ENC_KEY_0 = u"0";
  static constexpr const char16_t* ENC_KEY_1 = u"1";
  static constexpr const char16_t* ENC_KEY_2 = u"2";
  static constexpr const char16_t* ENC_KEY_3 = u"3";
  static constexpr const char16_t* ENC_KEY_4 = u"4";
  static constexpr const char16_t* ENC_PID_ERR_01 = u"E101";
  static constexpr const char16_t* ENC_PID_ERR_02 = u"E102";
  static constexpr const char16_t* ENC_USRID_ERR_01 = u"E111";
  static constexpr const char16_t* ENC_FRIID_ERR_01 = u"E121";
  static constexpr const char16_t* ENC_FRIID_ERR_02 = u"E122";

  // The device's key, 12 lower-case hexadecimal digits, made and stored on
  // first use and never changed after.
  static String Key();
  // The user object id last received (empty while not linked), read from
  // the store once on the UI thread.
  static String UserObjectId();
  static bool IsLogined() { return !UserObjectId().OrEmpty().empty(); }
  static bool IsOpendLoginPage();
  static void SetOpendLoginPage(bool open);
  // Starts the id request as a routine the application resumes every
  // frame (the routine is answered); a non-empty reply is stored and
  // cached, then the login page counts as closed.
  static std::shared_ptr<ui::Routine> UpdateUserObjectId();
  // Opens the login page and waits until the player came back and the id
  // request ended; whether the device is linked then. Only for worker
  // threads: on the UI thread it fails at once. A failed key request fails
  // with the server-error message and "(E101)".
  static bool OpenLoginPage();
  // The player is back from the login page.
  static void Resume() { UpdateUserObjectId(); }
  // Forgets the cached id and the flags (tests).
  static void Reset();
};

}  // namespace ardel::stage::system
