/*
 * Ties the device to an online account through a user object id kept in the preferences, where an
 * empty id means not linked. Releasing the account button starts a ServerRoutine that asks for the
 * id, then picks the login page or the player's own page. The page routines have their values
 * encrypted one after another and open the browser only when each reply holds something. flgLogin
 * is set before those two pages open, and ResumeAccount uses it to fetch the id again. The stored
 * id also names the account when transfer data is sent or read.
 */
#include "game/services/LoginForm.h"

#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/base/StringUtil.h"
#include "framework/base/URLEncoder.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/TextOps.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/FormManager.h"
#include "game/main/MyConfig.h"
#include "game/main/services/AccountKeyServices.h"
#include "game/services/ArdelService.h"
#include "game/services/ServerRoutine.h"
#include "game/services/ServiceButton.h"

namespace ardel::game {

namespace {

using R::Library::Ardellib;

void LoginPrint(const String& line) {
  if (stage::Config::PRINT) stage::util::Log::Info(line);
}

String Encode(const String& value) { return java::net::URLEncoder::Encode(value.IsNull() ? String::Empty() : value); }

String Pid() { return String::FromUtf8(std::to_string(stage::Config::PID)); }

std::shared_ptr<stage::system::ServiceClient> LoginClient() {
  return std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance());
}

String FriendId() {
  auto client = LoginClient();
  return client ? client->GetFriendId() : String::Empty();
}

}  // namespace

// Every construction clears the static press time, so even a short-lived LoginForm ends a hold in
// progress. OnButtonTouchAt relies on this at the release.
LoginForm::LoginForm(int32_t type) : MyFormBase(FORMID_LOGIN), type_(type) { touchBegin_.store(0); }

String LoginForm::GetKey() { return AccountKeyServices::Get()->GetKey(); }

void LoginForm::SetKey() { AccountKeyServices::Get()->SetKey(); }

String LoginForm::GetUsrObjId() {
  return stage::ui::IApplication::RunOnUiThread(
      [] { return stage::io::PreferenceStore::Instance()->GetString(PREF_USR_OBJ_ID, String::Empty()); }, true);
}

bool LoginForm::IsLogined() { return !GetUsrObjId().IsNullOrEmpty(); }

void LoginForm::ResetUsrObjId() {
  stage::ui::IApplication::RunOnUiThread(
      [] {
        auto store = stage::io::PreferenceStore::Instance();
        store->SetString(PREF_USR_OBJ_ID, String::Empty());
        store->Save();
      },
      true);
  LoginPrint(u"アカウント連携をリセットしました");
}

int32_t LoginForm::GetTouchValue(int32_t type, int32_t index) {
  // All types from 0x20000 to 0x2FFFF share select_, whatever the index. Other types lose their
  // low 16 bits before the base class sees them: 0x30005 is passed as 0x30000. SetTouchValue must
  // keep the same split.
  if (type >= 0x20000 && type <= 0x2FFFF) return select_;
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void LoginForm::SetTouchValue(int32_t type, int32_t value) {
  if (type >= 0x20000 && type <= 0x2FFFF) {
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type & ~0xFFFF, value);
}

void LoginForm::DrawButton(Graphics& g, int32_t x, int32_t y) {
  g.PushOrigin(0, 0, false);
  auto view = surface::GameView::GetInstance();
  try {
    const bool touched = view->CheckTouch(TOUCH_ID, TOUCH_VALUE);
    DrawServiceButton(g, IsLogined() ? Ardellib::Linked() : Ardellib::Unlinked(), x, y, touched);
    // The bounds come from the linked image in both states, so the touch area does not change with
    // the link. Offset and size are halved.
    const stage::type::Rect r = Ardellib::Linked().GetBRect(0, 0);
    surface::GameView::AddTouch(g, TOUCH_ID, x + r.X / 2, y + r.Y / 2, r.Width / 2, r.Height / 2, TOUCH_VALUE);
  } catch (const Exception& e) {
    LoginPrint(String(u"account button: ") + e.Message());
  }
  g.PopOrigin();
}

bool LoginForm::OnButtonTouch(stage::surface::TouchEvent& e) {
  return OnButtonTouchAt(e, java::lang::JSystem::CurrentTimeMillis());
}

bool LoginForm::OnButtonTouchAt(stage::surface::TouchEvent& e, int64_t now) {
  if (!e.component || e.component->id != TOUCH_ID || e.component->value != TOUCH_VALUE) return true;
  using stage::surface::TouchEvent;
  if (e.type == TouchEvent::TYPE_DOWN) {
    touchBegin_.store(now);
    return false;
  }
  if (e.type == TouchEvent::TYPE_UP) {
    // This form is never pushed; building it sets touchBegin_ to 0, so that TYPE_ON events without
    // a new press do nothing.
    LoginForm form(-1);
    ServerRoutine::Run(CheckOpenPage());
    return false;
  }
  if (e.type == TouchEvent::TYPE_ON) {
    const int64_t begin = touchBegin_.load();
    // The limit must be passed, not just reached: a press at 1000 ms resets the link at 6001, not
    // at 6000. Clearing the time first keeps further hold events from repeating the reset.
    if (begin != 0 && now - begin > RESET_HOLD_MILLIS) {
      touchBegin_.store(0);
      ResetUsrObjId();
      ServerRoutine::Run(OpenLoginPage());
      return true;
    }
  }
  return false;
}

String LoginForm::ErrorMessage(const String& code) {
  return ArdelText::LT(u"サーバーエラーが発生しました。") +
         String(stage::util::text::ReplaceAll(u"\n(<0>)", u"<0>", code.OrEmpty()));
}

void LoginForm::Fail(const String& code) {
  msg_ = ErrorMessage(code);
  if (auto manager = FormManager::GetInstance()) manager->Push(SubForm::MakeDialog(msg_));
}

bool LoginForm::OpenBrowser(const String& url) {
  return openBrowser_ ? openBrowser_(url) : stage::ui::Canvas::OpenBrowser(url);
}

void LoginForm::Encrypt(ServerRoutine& r, const String& value, const String& kind,
                        std::function<void(ServerRoutine&, const String&)> then) {
  // A null value is posted as an empty string. The reply is passed on unchecked, so each callback
  // must test for an empty one before using it.
  r.Post(NUMB_SERVER + u"getEncKeyOpenSSL.php", Array<String>{value.IsNull() ? String::Empty() : value, kind},
         std::move(then));
}

std::shared_ptr<ServerRoutine> LoginForm::GetUsrObjIdFromSrv(const String& key) {
  return std::make_shared<ServerRoutine>([key](ServerRoutine& r) {
    r.Post(NUMB_SERVER + u"getUsrObjId.php", Array<String>{key}, [](ServerRoutine&, const String& reply) {
      // An empty reply leaves the stored id alone, so it does not unlink the device. Either way
      // flgLogin is cleared, and ResumeAccount asks no more until a page sets it again.
      if (!reply.IsNullOrEmpty()) {
        stage::ui::IApplication::RunOnUiThread(
            [reply] {
              auto store = stage::io::PreferenceStore::Instance();
              store->SetString(PREF_USR_OBJ_ID, reply);
              store->Save();
            },
            true);
      }
      flgLogin.store(false);
      LoginPrint(String(u"★") + reply);
    });
  });
}

std::shared_ptr<ServerRoutine> LoginForm::ResumeAccount() {
  if (!flgLogin.load()) return nullptr;
  auto routine = GetUsrObjIdFromSrv(GetKey());
  ServerRoutine::Run(routine);
  return routine;
}

std::shared_ptr<ServerRoutine> LoginForm::CheckOpenPage() {
  return std::make_shared<ServerRoutine>([](ServerRoutine& r) {
    // The link is tested inside the callback, after the fetch has stored its reply; testing it
    // earlier would choose the page by the old id.
    r.Wait(GetUsrObjIdFromSrv(GetKey()),
           [](ServerRoutine& r2, const String&) { r2.Wait(IsLogined() ? OpenMyPage() : OpenLoginPage(), nullptr); });
  });
}

std::shared_ptr<ServerRoutine> LoginForm::OpenLoginPage() {
  return std::make_shared<ServerRoutine>([](ServerRoutine& r) {
    const String key = GetKey();
    Encrypt(r, Pid(), ENC_KEY_0, [key](ServerRoutine& r2, const String& pid) {
      // The steps run later, from replies, so key and the earlier results are captured by value.
      // An empty reply shows its code and ends the chain: E101 for the product id, E121 for the
      // friend id.
      if (pid.IsNullOrEmpty()) return Fail(ENC_PID_ERR_01);
      Encrypt(r2, FriendId(), ENC_KEY_4, [key, pid](ServerRoutine&, const String& fri) {
        if (fri.IsNullOrEmpty()) return Fail(ENC_FRIID_ERR_01);
        // Set before the browser opens, so that the player's return already finds it in
        // ResumeAccount.
        flgLogin.store(true);
        OpenBrowser(NUMB_SERVER + u"html/login.html?keyword1=" + Encode(pid) + u"&keyword2=" + key + u"&keyword3=" +
                    Encode(fri));
      });
    });
  });
}

std::shared_ptr<ServerRoutine> LoginForm::OpenMyPage() {
  return std::make_shared<ServerRoutine>([](ServerRoutine& r) {
    const String key = GetKey();
    // Three requests are chained here: user object id (E111), product id (E102) and friend id
    // (E122). The address takes the same keyword1 to keyword3 as the login page, with the user
    // object id added in front as keyword.
    Encrypt(r, GetUsrObjId(), ENC_KEY_3, [key](ServerRoutine& r2, const String& usr) {
      if (usr.IsNullOrEmpty()) return Fail(ENC_USRID_ERR_01);
      Encrypt(r2, Pid(), ENC_KEY_0, [key, usr](ServerRoutine& r3, const String& pid) {
        if (pid.IsNullOrEmpty()) return Fail(ENC_PID_ERR_02);
        Encrypt(r3, FriendId(), ENC_KEY_4, [key, usr, pid](ServerRoutine&, const String& fri) {
          if (fri.IsNullOrEmpty()) return Fail(ENC_FRIID_ERR_02);
          flgLogin.store(true);
          OpenBrowser(ARDEL_ACOUNT_SERVER + u"mypage.php?keyword=" + Encode(usr) + u"&keyword1=" + Encode(pid) +
                      u"&keyword2=" + key + u"&keyword3=" + Encode(fri));
        });
      });
    });
  });
}

std::shared_ptr<ServerRoutine> LoginForm::OpenFriendSearch() {
  return std::make_shared<ServerRoutine>([](ServerRoutine& r) {
    const String key = GetKey();
    Encrypt(r, GetUsrObjId(), ENC_KEY_3, [key](ServerRoutine& r2, const String& usr) {
      if (usr.IsNullOrEmpty()) return Fail(ENC_USRID_ERR_01);
      Encrypt(r2, Pid(), ENC_KEY_0, [key, usr](ServerRoutine&, const String& pid) {
        if (pid.IsNullOrEmpty()) return Fail(ENC_PID_ERR_02);
        // No friend id is needed here, and flgLogin stays as it was, so opening this page does not
        // by itself make ResumeAccount fetch the id again.
        OpenBrowser(ARDEL_ACOUNT_SERVER + u"friend_find.php?keyword=" + Encode(usr) + u"&keyword1=" + Encode(pid) +
                    u"&keyword2=" + key);
      });
    });
  });
}

std::shared_ptr<ArdelAccountConnect> ArdelAccountConnect::GetInstance() {
  static std::mutex lock;
  static std::shared_ptr<ArdelAccountConnect> instance;
  std::lock_guard<std::mutex> hold(lock);
  if (!instance) instance = std::make_shared<ArdelAccountConnect>();
  return instance;
}

bool ArdelAccountConnect::SendArdelAccountMigData(const String& passward) {
  if (!LoginForm::IsLogined()) return false;
  try {
    const String url = LoginForm::ARDEL_ACOUNT_SERVER + u"external_ardelgame/ardelgame_migration.php" +
                       stage::system::ServiceClient::MakeQuery(u"mode", u"start") +
                       stage::system::ServiceClient::MakeQuery(u"pw", passward);
    // The user object id travels as the UTF-8 body. Any non-empty reply counts as sent; its
    // content is not read.
    const ByteArray reply =
        stage::system::ServiceClient::Connect(url, stage::util::text::EncodeUtf8(LoginForm::GetUsrObjId().OrEmpty()));
    return !reply.IsNull() && reply.Length() > 0;
  } catch (const std::exception& e) {
    LoginPrint(String::FromUtf8(e.what()));
    return false;
  }
}

Array<String> ArdelAccountConnect::Pieces(const String& reply) {
  if (reply.IsNullOrEmpty() || reply == u"-99") return Array<String>();
  const std::vector<std::u16string> parts = stage::util::text::SplitAt(reply.OrEmpty(), u',');
  // Exactly three parts are accepted, each trimmed: "a, b ,c" gives "a", "b" and "c", while "a,b"
  // gives none. A piece therefore cannot hold a comma itself.
  if (parts.size() != 3) return Array<String>();
  Array<String> out(3);
  for (int32_t i = 0; i < 3; ++i) out[i] = String(stage::util::text::Trim(parts[static_cast<size_t>(i)]));
  return out;
}

Array<String> ArdelAccountConnect::GetArdelAccountMigData() {
  if (!LoginForm::IsLogined()) return Array<String>();
  try {
    const String url = LoginForm::ARDEL_ACOUNT_SERVER + u"external_ardelgame/ardelgame_migration.php" +
                       stage::system::ServiceClient::MakeQuery(u"mode", u"read");
    const ByteArray reply =
        stage::system::ServiceClient::Connect(url, stage::util::text::EncodeUtf8(LoginForm::GetUsrObjId().OrEmpty()));
    // A missing link, an empty reply, a malformed one and a caught exception all give the same
    // empty result, so the caller cannot tell them apart.
    if (reply.IsNull() || reply.Length() == 0) return Array<String>();
    return Pieces(stage::util::StringUtil::GetString(reply));
  } catch (const std::exception& e) {
    LoginPrint(String::FromUtf8(e.what()));
    return Array<String>();
  }
}

}  // namespace ardel::game
