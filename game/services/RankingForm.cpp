/*
 * Registers scores with the ranking server and opens ranking pages in the browser. The methods
 * that return a ServerRoutine only build it; DoProcRanking picks one by the requested action and
 * starts it. Inside a routine each value is encrypted through LoginForm and the next step sits in
 * the callback, so an empty result ends the chain with an error code. The button remembers its
 * score, type and action when drawn, and a later touch uses them. The registration's reply travels
 * to the result page through the shared ret_.
 */
#include "game/services/RankingForm.h"

#include "framework/base/URLEncoder.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/TextOps.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/FormManager.h"
#include "game/services/LoginForm.h"
#include "game/services/ServerRoutine.h"
#include "game/services/ServiceButton.h"

namespace ardel::game {

namespace {

using R::Library::Ardellib;

void RankPrint(const String& line) {
  if (stage::Config::PRINT) stage::util::Log::Info(line);
}

String RankEncode(const String& value) {
  return java::net::URLEncoder::Encode(value.IsNull() ? String::Empty() : value);
}

// Only the exact text "0" counts as no score; "00" would pass.
bool HasScore(const String& value) { return !value.IsNullOrEmpty() && value != u"0"; }

}  // namespace

void RankingForm::DrawButton(Graphics& g, int32_t x, int32_t y, int32_t type, const String& value, int32_t proc) {
  // OnButtonTouch gets no score of its own, so a release acts on what the last draw stored here.
  value_ = value;
  type_ = String::FromUtf8(std::to_string(type));
  proc_ = proc;
  g.PushOrigin(0, 0, false);
  auto view = surface::GameView::GetInstance();
  // The exception is caught here so that PopOrigin below still runs and the origin stack stays
  // balanced.
  try {
    const bool touched = view->CheckTouch(TOUCH_ID, TOUCH_VALUE);
    DrawServiceButton(g, Ardellib::Ranking(), x, y, touched);
    const stage::type::Rect r = Ardellib::Ranking().GetBRect(0, 0);
    // The touch area is the picture's rectangle halved. With a rectangle of (10, 20, 120, 60) and
    // the button at (100, 50), it is (105, 60, 60, 30).
    surface::GameView::AddTouch(g, TOUCH_ID, x + r.X / 2, y + r.Y / 2, r.Width / 2, r.Height / 2, TOUCH_VALUE);
  } catch (const Exception& e) {
    RankPrint(String(u"ranking button: ") + e.Message());
  }
  g.PopOrigin();
}

bool RankingForm::OnButtonTouch(stage::surface::TouchEvent& e) {
  // True leaves the event to the caller. The button's own events give false, presses and moves
  // included, though only the release acts.
  if (!e.component || e.component->id != TOUCH_ID || e.component->value != TOUCH_VALUE) return true;
  if (e.type == stage::surface::TouchEvent::TYPE_UP) DoProcRanking(proc_, type_, value_);
  return false;
}

// Returns the routine it started, or null for an unknown action. For PROC_TYPE_SET_OPEN that is
// the page's routine; the registration runs as a second one that the caller does not get.
std::shared_ptr<ServerRoutine> RankingForm::DoProcRanking(int32_t proc, const String& type, const String& value) {
  const String pid = String::FromUtf8(std::to_string(stage::Config::PID));
  std::shared_ptr<ServerRoutine> routine;
  if (proc == PROC_TYPE_OPEN)
    routine = OpenRankPage(type, pid);
  else if (proc == PROC_TYPE_SET)
    routine = SetRankData(value, type, pid);
  else if (proc == PROC_TYPE_SET_VIEW)
    routine = SetAndViewRankData(value, type, pid);
  else if (proc == PROC_TYPE_SET_OPEN) {
    // The registration and the page side by side.
    if (LoginForm::IsLogined() && HasScore(value)) ServerRoutine::Run(SetRankData(value, type, pid));
    routine = OpenRankPage(type, pid);
  }
  if (routine) ServerRoutine::Run(routine);
  return routine;
}

std::shared_ptr<ServerRoutine> RankingForm::SetRankData(const String& value, const String& type, const String& pid) {
  // Everything is captured by value because the routine runs after this method has returned.
  return std::make_shared<ServerRoutine>([value, type, pid](ServerRoutine& r) {
    if (!LoginForm::IsLogined()) return RankPrint(u"ランキング登録にはアーデルアカウント連携が必要です。");
    if (!HasScore(value)) return RankPrint(u"登録するランキングデータがありません。");
    // Scores may arrive formatted for display: "1,234,500" is sent as "1234500".
    const String score(stage::util::text::ReplaceAll(value.OrEmpty(), u",", u""));
    // The two encryptions are nested because the post needs both results. Registration uses
    // ENC_KEY_2 for the program id, where OpenRankPage uses ENC_KEY_1, so the two results are not
    // interchangeable.
    LoginForm::Encrypt(r, pid, LoginForm::ENC_KEY_2, [type, score](ServerRoutine& r2, const String& encPid) {
      if (encPid.IsNullOrEmpty()) return LoginForm::Fail(ENC_PID_ERR_01);
      LoginForm::Encrypt(r2, LoginForm::GetUsrObjId(), LoginForm::ENC_KEY_3,
                         [type, score, encPid](ServerRoutine& r3, const String& encUsr) {
                           if (encUsr.IsNullOrEmpty()) return LoginForm::Fail(ENC_USRID_ERR_01);
                           r3.Post(LoginForm::NUMB_SERVER + u"ranking/accessRankData.php",
                                   Array<String>{encPid, encUsr, type, score}, [](ServerRoutine&, const String& reply) {
                                     // Kept beyond this routine because SetAndViewRankData builds
                                     // its result page from it.
                                     ret_ = reply.IsNull() ? String::Empty() : reply;
                                     RankPrint(ret_);
                                     if (ret_.IsNullOrEmpty()) LoginForm::Fail(ENC_RET_ERR_01);
                                   });
                         });
    });
  });
}

std::shared_ptr<ServerRoutine> RankingForm::SetAndViewRankData(const String& value, const String& type,
                                                               const String& pid) {
  return std::make_shared<ServerRoutine>([value, type, pid](ServerRoutine& r) {
    if (!LoginForm::IsLogined()) return;
    auto view = [value](ServerRoutine& r2, const String&) {
      // Without a reply there is no result to show, as after a registration that was answered with
      // nothing.
      if (ret_.IsNullOrEmpty()) return;
      // The score is joined as given, commas included: the reply "5" and the score "1,200" become
      // "5#1,200".
      ret_ = ret_ + u"#" + value;
      LoginForm::Encrypt(r2, ret_, LoginForm::ENC_KEY_4, [](ServerRoutine&, const String& enc) {
        if (enc.IsNullOrEmpty()) return LoginForm::Fail(ENC_RET_ERR_02);
        LoginForm::OpenBrowser(LoginForm::ARDEL_ACOUNT_SERVER + u"retSetRanking.php?keyword=" + RankEncode(enc));
        // Cleared once used, so that a later call without a new score does not open the same
        // result again.
        ret_ = String::Empty();
      });
    };
    // The view step must wait for the registration, whose reply it reads. With no score to
    // register it runs at once and shows a reply only if one is still held.
    if (HasScore(value))
      r.Wait(SetRankData(value, type, pid), view);
    else
      view(r, String::Empty());
  });
}

std::shared_ptr<ServerRoutine> RankingForm::OpenRankPage(const String& type, const String& pid) {
  return std::make_shared<ServerRoutine>([type, pid](ServerRoutine& r) {
    LoginForm::Encrypt(r, pid, LoginForm::ENC_KEY_1, [type](ServerRoutine& r2, const String& encPid) {
      if (encPid.IsNullOrEmpty()) return LoginForm::Fail(ENC_PID_ERR_02);
      // Encrypted text can hold characters with a meaning in a query, so both keywords are
      // encoded; the type is appended as it is.
      auto open = [type, encPid](const String& p) {
        LoginForm::OpenBrowser(LoginForm::ARDEL_ACOUNT_SERVER + u"ranking.php?keyword1=" + RankEncode(encPid) +
                               u"&keyword2=" + RankEncode(p) + u"&keyword3=" + type);
      };
      // The page also opens without a login, with an empty second keyword: type 3 then ends the
      // address with "&keyword2=&keyword3=3".
      if (!LoginForm::IsLogined()) return open(String::Empty());
      LoginForm::Encrypt(r2, LoginForm::GetUsrObjId(), LoginForm::ENC_KEY_3, [open](ServerRoutine&, const String& p) {
        if (p.IsNullOrEmpty()) return LoginForm::Fail(ENC_USRID_ERR_02);
        open(p);
      });
    });
  });
}

// Needs neither type nor program id, only the user when logged in. DoProcRanking has no action for
// it, so the caller has to run the returned routine.
std::shared_ptr<ServerRoutine> RankingForm::OpenAllRankPage() {
  return std::make_shared<ServerRoutine>([](ServerRoutine& r) {
    auto open = [](const String& p) {
      LoginForm::OpenBrowser(LoginForm::ARDEL_ACOUNT_SERVER + u"scoreRanking.php?keyword=" + RankEncode(p));
    };
    if (!LoginForm::IsLogined()) return open(String::Empty());
    LoginForm::Encrypt(r, LoginForm::GetUsrObjId(), LoginForm::ENC_KEY_3, [open](ServerRoutine&, const String& p) {
      if (p.IsNullOrEmpty()) return LoginForm::Fail(ENC_USRID_ERR_03);
      open(p);
    });
  });
}

}  // namespace ardel::game
