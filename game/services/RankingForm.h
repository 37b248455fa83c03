// The online rankings: a screen that shows a score draws the ranking button
// with the score, the ranking type and the action; a tap registers the score
// with the maker's server and opens the ranking pages in the browser, with
// the values the server encrypts first and the account link's user. A
// failed step shows "サーバーエラーが発生しました。" with its code (E2xx).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "framework/form/surface/TouchEvent.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class ServerRoutine;

class RankingForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_RANKING = 912;
  static constexpr int32_t TOUCH_ID = 3, TOUCH_VALUE = 20180209;
  static constexpr int32_t PROC_TYPE_OPEN = 10, PROC_TYPE_OPEN_ALL = 11, PROC_TYPE_SET = 20, PROC_TYPE_SET_VIEW = 21,
                           PROC_TYPE_SET_OPEN = 22, PROC_TYPE_SET_OPEN_ALL = 23;
  static constexpr const char16_t* ENC_PID_ERR_01 = u"E201";
  static constexpr const char16_t* ENC_PID_ERR_02 = u"E202";
  static constexpr const char16_t* ENC_USRID_ERR_01 = u"E211";
  static constexpr const char16_t* ENC_USRID_ERR_02 = u"E212";
  static constexpr const char16_t* ENC_USRID_ERR_03 = u"E213";
  static constexpr const char16_t* ENC_RET_ERR_01 = u"E221";
  static constexpr const char16_t* ENC_RET_ERR_02 = u"E222";

  RankingForm() : MyFormBase(FORMID_RANKING) {}

  static void DrawButton(Graphics& g, int32_t x, int32_t y, int32_t type, const String& value, int32_t proc);
  // false: the button's touch (taken); a release runs the button's action.
  static bool OnButtonTouch(stage::surface::TouchEvent& e);
  // Starts the action's routine on the application (and answers it).
  static std::shared_ptr<ServerRoutine> DoProcRanking(int32_t proc, const String& type, const String& value);

  static std::shared_ptr<ServerRoutine> SetRankData(const String& value, const String& type, const String& pid);
  static std::shared_ptr<ServerRoutine> SetAndViewRankData(const String& value, const String& type, const String& pid);
  static std::shared_ptr<ServerRoutine> OpenRankPage(const String& type, const String& pid);
  static std::shared_ptr<ServerRoutine> OpenAllRankPage();

  String ToString() override { return u"RankingForm"; }

  static inline String value_, type_;
  static inline int32_t proc_ = 0;
  static inline String msg_;
  static inline String ret_ = String::Empty();
};

}  // namespace ardel::game
