// The game's fixed rule numbers and short fixed texts. Rules read their
// numbers from here rather than writing them inline. Texts are Japanese
// source texts, translated when shown.
#pragma once

#include <array>
#include <cstdint>

namespace ardel::game {

// Collects the game's tuning numbers and display texts as compile-time constants, grouped by
// subject. The deleted constructor means no object exists, so there is no state and no order of
// calls. Static constexpr members are implicitly inline, so many sources can include the header
// without clashing definitions. The position of an array entry is its key: inserting one in the
// middle shifts the meaning of those after it. Sizes are explicit, so a surplus entry fails to
// compile, while a forgotten one quietly becomes 0, or a null pointer in a text array.
class Define {
 public:
  Define() = delete;

  // Game, clock and screens.
  static constexpr const char16_t* COM_GAME_TITLE = u"かもめ入江";
  static constexpr int32_t COM_EVENT_CHECK_FRAME = 2;
  static constexpr int32_t COM_FAST_MODE_SPEED = 2;
  static constexpr int32_t COM_INIT_MONEY = 500;
  static constexpr int32_t TIME_FRAME = 200;
  // The entries add up to TIME_HOUR_MAX: 4 + 6 + 2 + 1 = 13. That total is written out rather than
  // computed, so a change to one entry has to be carried over by hand.
  static constexpr std::array<int32_t, 4> TIME_HOUR = {4, 6, 2, 1};
  static constexpr int32_t TIME_HOUR_MAX = 13;
  static constexpr int32_t TIME_MONTH_MAX = 4;
  static constexpr int32_t TOWN_NAME_LENGTH = 16;
  static constexpr int32_t EVENT_RENT_MONEY = 3;
  static constexpr int32_t EVENT_RANKING_MONTH = 2;
  static constexpr int32_t MISSION_CHECK_FRAME = 10;
  static constexpr int32_t SUBFORM_LOCK_FRAME = 30;

  // Carry-over to the next playthrough and fever.
  static constexpr int32_t LOOP_MONEY_RATE = 1;
  static constexpr int32_t LOOP_POINT_RATE = 20;
  static constexpr int32_t LOOP_ITEM_HAVE_NUM_MAX = 5;
  static constexpr int32_t FEVER_START_FRAME = 20;
  static constexpr int32_t FEVER_UP_RATE = 300;
  static constexpr const char16_t* FEVER_HAPPINESS_TEXT = u"町の幸福度が高まり・・・";
  static constexpr const char16_t* FEVER_SCRIPT_TEXT = u"町の熱気が高まり・・・";

  // Building, land and nature.
  static constexpr std::array<const char16_t*, 6> BUILD_TEXT = {u"撤去", u"配置換え", u"土地の高さ",
                                                                u"道",   u"坂",       u"分布図"};
  // Not in rising order: index 0 costs 20, then the costs climb from 5 to 50. Sorting the list
  // would give positions the wrong price.
  static constexpr std::array<int32_t, 5> CHANGE_LAYER_UP_COSTS = {20, 5, 10, 30, 50};
  // Has the same five positions as CHANGE_LAYER_UP_COSTS and is cheaper at each of them, for
  // example 2 against 30 at index 3.
  static constexpr std::array<int32_t, 5> CHANGE_LAYER_DOWN_COSTS = {10, 2, 2, 2, 2};
  static constexpr int32_t CHANGE_LAYER_FLAT_COST = 20;
  static constexpr int32_t BUILDING_POP_UP_FRAME = 45;
  // The closing 0 keeps index 2 valid with no rise, so a reader needs no special case for it.
  static constexpr std::array<int32_t, 3> BUILDING_AROUND_SEA_UP_RATE = {25, 15, 0};
  static constexpr std::array<int32_t, 2> BUILDING_GET_PTS_RATES = {40, 65};
  static constexpr int32_t BUILDING_VISIT_PRICE_UP_RATE_WITH_WORKER = 50;
  static constexpr int32_t BUILDING_VISIT_PRICE_WEIGHT = 10;
  static constexpr int32_t BUILDING_BIG_PURCHASE = 3;
  static constexpr int32_t BUILDING_SALARY_WEIGHT = 10;
  static constexpr int32_t BUILDING_STOCK_PROFIT_RATE = 30;
  static constexpr int32_t GET_DIVIDEND_MONTH = 1;
  static constexpr std::array<int32_t, 2> BUILDING_TOURIST_ADD_TIME = {6, 3};
  static constexpr int32_t BUILDING_VACANT_PERIOD = 99;
  // One flat run of six numbers, not nested groups: indices 0 to 2 hold 0 and indices 3 to 5 hold
  // 255.
  static constexpr std::array<int32_t, 6> BUILDING_LV_UP_STRING_COLOR = {0, 0, 0, 255, 255, 255};
  static constexpr int32_t BUILDING_SALES_POPUP_FRAME = 120;
  static constexpr int32_t NATURE_HARVEST_RATE = 12;
  static constexpr int32_t REAL_STATE_STOCK_MAX = 50;
  // A record id, not a count. DataCheck.h gives ChipModel.txt record 8 as an example of a fixed
  // ground id, so the table has to keep a record there; a lookup of an empty slot raises
  // MasterDataException.
  static constexpr int32_t GROUND_CHIP_DEFAULT_DATA_ID = 8;
  static constexpr int32_t CHIPMODEL_NAME_LENGTH = 16;
  static constexpr int32_t PARK_USE_RATE = 90;
  static constexpr int32_t PARK_TIME_OUT = 800;
  static constexpr int32_t PARK_RANGE = 10;

  // Walkers and prospective residents.
  static constexpr std::array<int32_t, 2> HUMAN_OFFSCREEN_SIZE = {128, 90};
  static constexpr std::array<int32_t, 6> HUMAN_FUKIDASHI_RATE = {90, 90, 80, 50, 100, 15};
  // Same length as HUMAN_FUKIDASHI_RATE, so one index fits both. All entries are equal today, but
  // the array form lets each position be tuned alone.
  static constexpr std::array<int32_t, 6> HUMAN_FUKIDASHI_RATE_2 = {5, 5, 5, 5, 5, 5};
  static constexpr int32_t HUMAN_FUKIDASHI_CITIZEN_NUM = 40;
  static constexpr int32_t PRE_CITIZEN_QUEUE_MAX = 8;
  static constexpr int32_t PRE_CITIZEN_MARRIED_RATE = 3;
  static constexpr int32_t PRE_CITIZEN_LIVING_BONUS_RATE = 50;

  // Residents.
  static constexpr std::array<int32_t, 3> CITIZEN_LIVING_BONUS_METHOD = {10, 300, 100};
  static constexpr int32_t CITIZEN_NAME_LENGTH = 8;
  static constexpr int32_t CITIZEN_INIT_MONEY = 10;
  static constexpr int32_t CITIZEN_HOUSE_REST_FRAME = 90;
  static constexpr int32_t CITIZEN_NIGHT_HOUSE_REST_FRAME = 20;
  static constexpr int32_t CITIZEN_NIGHT_WALK_SPEED = 3;
  // Index 0 is the only valid one. CITIZEN_CONDITION_TEXT has four entries, so its index must not
  // be used here: operator[] does not check the range.
  static constexpr std::array<int32_t, 1> CITIZEN_CONDITION_VALUE = {15};
  static constexpr int32_t CITIZEN_CONDITION_SICK_PERIOD = 2;
  static constexpr int32_t CITIZEN_CONDITION_TIRED_LIMIT = 2;
  static constexpr int32_t CITIZEN_CONDITION_RESET_THRESHOLD = 50;
  static constexpr int32_t CITIZEN_OUT_SALARY = 9;
  static constexpr int32_t CITIZEN_OUT_TIME = 480;
  static constexpr int32_t CITIZEN_POP_UP_FRAME = 40;
  // Already negative, so it is applied by adding: 100 + (-20) gives 80, while subtracting it would
  // raise the value to 120.
  static constexpr int32_t CITIZEN_HAPPINESS_DOWN = -20;
  // Values repeat (100 stands at indices 2 and 3, 1 at 0 and 6), so only the index tells entries
  // apart, never the value.
  static constexpr std::array<int32_t, 10> CITIZEN_HAPPINESS = {1, 10, 100, 100, 5, 2, 1, 5, 15, 10};
  static constexpr int32_t CITIZEN_HAPPINESS_POPULAR = 50;
  static constexpr int32_t CITIZEN_PROPOSE_RATE = 100;
  static constexpr int32_t CITIZEN_PROPOSE_THRESHOLD = 40;
  // Half of CITIZEN_PROPOSE_THRESHOLD: a value of 30 lies between the two, so swapping the
  // constants changes the outcome for it.
  static constexpr int32_t CITIZEN_PROPOSE_MANUAL_THRESHOLD = 20;
  // Signed like CITIZEN_HAPPINESS_DOWN, so add it: a friendship of 45 becomes 35.
  static constexpr int32_t CITIZEN_PROPOSE_FAILED_DOWN_FRIENDSHIP = -10;
  static constexpr int32_t CITIZEN_PROPOSE_WAIT_PERIOD = 3;
  static constexpr int32_t CITIZEN_PARTNER_PERIOD_MARRIED = 2;
  static constexpr std::array<int32_t, 3> CITIZEN_WEDDING_COST = {20, 10, 3000};
  static constexpr int32_t CITIZEN_BORN_BABY_PERIOD = 4;
  static constexpr int32_t CITIZEN_BABY_PARAM_RATE = 50;
  static constexpr int32_t CITIZEN_PHONE_INTERVAL = 80;
  static constexpr int32_t CITIZEN_PHONE_RINGING_TIME = 20;
  static constexpr int32_t CITIZEN_PHONE_RTP_TIME = 25;
  static constexpr int32_t CITIZEN_PHONE_TIME_OUT_FRAME = 100;
  static constexpr int32_t CITIZEN_LETTER_RATE = 30;
  static constexpr int32_t CITIZEN_TALK_RATE = 100;
  static constexpr int32_t CITIZEN_WITH_PET_RATE = 60;
  static constexpr int32_t CITIZEN_SELECT_HOBBY_BUILDING_RATE = 50;
  // In order: tired, normal, good, ill. Ill comes after good, so the index is no scale of health
  // and must not be compared as one.
  static constexpr std::array<const char16_t*, 4> CITIZEN_CONDITION_TEXT = {u"疲労", u"普通", u"良好", u"病気"};
  // The last text holds the placeholder "<0>", which must be filled in before display and has to
  // survive translation.
  static constexpr std::array<const char16_t*, 4> CITIZEN_REQUEST_TEXT = {u"告白したい", u"仕事がほしい", u"",
                                                                          u"<0>に出たい"};
  static constexpr int32_t CITIZEN_RETURN_MAX = 10;
  static constexpr int32_t CITIZEN_RETUEN_QUEUE_MAX = 300;
  static constexpr int32_t CITIZEN_CHILD_ADD_MONEY = 5;

  // Recruiting, contests, items, shop, town meeting and owners.
  static constexpr std::array<int32_t, 2> RECRUIT_ADD_SUCCESS_RATE = {35, 10};
  // Has as many entries as CITIZEN_CONDITION_TEXT. Read by the same positions, tired gives 0,
  // normal 2, good 4 and ill 0.
  static constexpr std::array<int32_t, 4> CONTEST_CONDITION_RATE = {0, 2, 4, 0};
  static constexpr int32_t CONTEST_AURA_BONUS = 20;
  static constexpr int32_t CONTEST_MIN_SCORE_TO_WIN = 65;
  // Confidence grows from index 1 (not confident) to 4 (aiming to win); index 0 is a plain
  // farewell outside that scale.
  static constexpr std::array<const char16_t*, 5> CONTEST_FUKIDASHI = {
      u"行ってきます", u"自信なし", u"やるだけやってみます", u"チャンスあるかも", u"優勝めざします"};
  static constexpr std::array<int32_t, 2> ITEM_DEVELOP_PROGRESS = {25, 100};
  static constexpr int32_t ITEM_DEVELOP_SUCCESS_RATE = 20;
  static constexpr int32_t SHOP_INIT_LINEUP_NUM = 7;
  // Ordered from the poorest outlook to the best, so a higher index must keep meaning a better
  // chance.
  static constexpr std::array<const char16_t*, 5> TOWN_MEETING_RESULT_TEXT = {
      u"今回はきびしい", u"次回につなげたい", u"微妙なところ", u"チャンスはある", u"成功する見通し"};
  // Counting hours from 0, the first TIME_HOUR entry covers 0 to 3 and the second 4 to 9, exactly
  // the hours listed here. Changing those entries moves that span but not this list.
  static constexpr std::array<int32_t, 6> TOWN_MEETING_HOUR = {4, 5, 6, 7, 8, 9};
  static constexpr int32_t TOWN_MEETING_AURA_RATE = 50;
  static constexpr int32_t OWNER_DEAL_INITIAL_BONUS = 5;
  static constexpr int32_t OWNER_DEAL_CARRY_RATE = 50;
  // This array, OWNER_DEAL_COMMAND_VALUE and the three balloon text arrays hold three entries
  // each; a further command would need all of them extended together.
  static constexpr std::array<const char16_t*, 3> OWNER_DEAL_COMMAND_TEXT = {u"町の紹介をする", u"一発芸を見せる",
                                                                             u"計画案を伝える"};
  static constexpr std::array<int32_t, 3> OWNER_DEAL_COMMAND_VALUE = {20, 20, 20};
  static constexpr int32_t OWNER_DEAL_COMMAND_VALUE_MAX = 50;
  static constexpr int32_t OWNER_DEAL_SATISFACTION_MAX = 100;
  static constexpr std::array<const char16_t*, 3> OWNER_DEAL_BALLOON_TEXT = {u"いかがでしょう", u"", u"ご覧ください"};
  static constexpr std::array<const char16_t*, 3> OWNER_DEAL_NORMAL_BALLOON_TEXT = {u"恐縮です", u"ふむふむ",
                                                                                    u"ありがとう"};
  static constexpr std::array<const char16_t*, 3> OWNER_DEAL_CRITICAL_BALLOON_TEXT = {u"スゴイ!!", u"すんばらしい",
                                                                                      u"とても感動した"};
  static constexpr int32_t OWNER_DEAL_PERSONALITY_MATCH_COST_RATE = 50;
  static constexpr int32_t OWNER_DEAL_PERSONALITY_MATCH_HEART_RATE = 50;
  static constexpr int32_t OWNER_DEAL_HOBBY_MATCH_HEART_RATE = 50;
  static constexpr int32_t OWNER_DEAL_CRITICAL_HEART_RATE = 100;
  static constexpr int32_t OWNER_STOCK_PRICE_CHART_MAX = 30;
};

}  // namespace ardel::game
