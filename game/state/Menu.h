// The main menu's catalogue: every entry with its type, unlock flag and the
// screen it opens, and the unlock and seen bits kept in the game save.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/state/BaseGame.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class Menu : public BaseGame {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;

  struct TYPE {
    enum : int32_t {
      NONE = -1,
      SAVE = 0,
      ARDELPLAZA = 1,
      SETTINGS = 2,
      MANUAL = 3,
      HIGH_SCORE = 4,
      TERMINATE_GAME = 5,
      BUILD = 6,
      CITIZEN_LIST = 7,
      BUILDING_LIST = 8,
      TOWN_INFO = 9,
      DUMMY = 10,
      TOWN_REVITALIZATION = 11,
      SHOP = 12,
      STOCK_PRICE = 13,
      TOWN_RANK = 14,
      ITEM_LIST = 15,
      MISSION = 16,
      OWNER_LIST = 17,
      RETIRE_LIST = 18,
      MEDAL = 19,
      TOURIST_INFO = 20,
      PRECITIZEN_BOOK = 21,
      REBUILDING_LIST = 22,
      MATCHING_LIST = 23,
      CITIZEN_REQUEST_LIST = 24,
    };
  };
  struct FLAG {
    enum : int32_t {
      NONE = -1,
      STOCK_PRICE = 0,
      TOWN_REVITALIZATION = 1,
      SHOP = 2,
      DUMMY = 3,
      MISSION = 4,
      OWNER_LIST = 5,
      RETIRE_LIST = 6,
      HIGH_SCORE = 7,
      TOWN_RANK = 8,
      REBUILDING_LIST = 9,
      CITIZEN_REQUEST_LIST = 10,
      MAX = 11,
    };
  };
  using method = std::function<FormRef()>;
  struct Item {
    int32_t type_ = TYPE::NONE;
    String name_;
    int32_t flag_ = FLAG::NONE;
    method method_;
  };

  // The table, built on first use, in menu order.
  static const std::vector<Item>& LIST();

  // A new game: every entry visible now is marked seen.
  static void Init();
  static bool IsView(const Item& item);
  static bool IsUnlock(int32_t flag);
  static void Unlock(int32_t flag);
  // Unlocks the flag of every entry that has one.
  static void AllUnlock();
  static void DeleteNew(int32_t type);
  static bool IsNew(int32_t type);
  // The visible entries that are new, in table order.
  static std::vector<const Item*> GetNewList();
  // The size of GetNewList, counted without making the list.
  static int32_t GetNewCount();
  // The entry's action: the screen to push, or none. `type` must be one of
  // the table's (any other answers none).
  static FormRef Execute(int32_t type);
  // The maker's site (Config::URL_SITE) in the browser; no screen. Without
  // a site address the message why (noSiteText_) and nothing opens.
  static FormRef OpenArdelPlaza();
  static constexpr const char16_t* NO_SERVICE_TEXT =
      u"オンラインサービスが\n設定されていないため、\nアーデルプラザは開けません";
  static constexpr const char16_t* NO_SITE_TEXT = u"アーデルプラザのアドレスが\n設定されていないため、\n開けません";
  // Why there is no site address: the online service is not set up (as the
  // program starts), or it is, without a site; the service set-up says which.
  static inline String noSiteText_ = NO_SERVICE_TEXT;
  // The quit confirmation.
  static FormRef Terminate();
  // The achievements once they are unlocked, else the town rank screen.
  static FormRef GetRankUpForm();

  // The build kinds the quit entry depends on (all false here, as on phones).
  static bool isPlayOnCS() { return false; }
  static bool isPlayOnSteam() { return false; }
  static bool isPlayOnPs4() { return false; }

  template <class V>
  static void DescribeFields(V&) {}
  ARDEL_SAVED_GAME_OBJECT(Menu)
};

}  // namespace ardel::game
