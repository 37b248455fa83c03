// The progression around the town: scripted events and the screens they
// watch, event messages, missions and their tabs, medals, achievements,
// tutorial hints, items, point currencies, pop-ups, toasts, news, the manual
// and trophies.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/BaseData.h"

namespace ardel::game {

// "Event.txt": a scripted event; compacted at start-up, found by id.
// clang-format off
#define ARDEL_EVENT_FIELDS(X) \
  MD_S(X, name_) MD_F(X, skip_) MD_F(X, once_) MD_IA2(X, termScript) MD_IA2(X, execScript)
// clang-format on
class EventData : public RecordOf<EventData> {
  ARDEL_RECORD_FIELDS(EventData, ARDEL_EVENT_FIELDS)
  struct ID {
    enum : int32_t {
      NONE = -1,
      YEARLY_EVENT = 0,
      RANKING = 1,
      RANKING_GOOD = 2,
      RANKING_BAD = 3,
      RANKING_NG = 4,
      TRADE_POINT = 5,
      GET_RENT_MONEY = 6,
      USE_POINT_ERROR = 7,
      GET_DIVIDENT = 8,
      INVITE_01 = 9,
      INVITE_02 = 10,
      INVITE_03 = 11,
      INVITE_04 = 12,
      DEAL_START = 13,
      DEAL_NG = 14,
      DEAL_CN = 15,
      RECRUIT_SUCCESS = 16,
      RECRUIT_FAILED = 17,
      TEST1 = 18,
      CONTEST_SICK = 19,
      WEDDING_NONE_MONEY = 20,
      ITEM_PURCHASE = 21,
      OPEN_REQUEST_MENU = 22,
      PRE_CITIZEN_NO_48_WOMAN = 23,
      PRE_CITIZEN_NO_1_MAN = 24,
      CITIZEN_ROUTE_FAILED = 25,
      COUNT = 26,
    };
  };
  static EventData& GetData(int32_t id);
  void NewGame() override;
};

// "SubForm.txt": names of screens that event conditions watch.
#define ARDEL_SUB_FORM_FIELDS(X) MD_S(X, name_)
class SubFormData : public RecordOf<SubFormData> {
  ARDEL_RECORD_FIELDS(SubFormData, ARDEL_SUB_FORM_FIELDS)
  // Screen events a condition row can match: [8, id] start, [9, id] opened,
  // [10, id] end.
  struct EVENT {
    enum : int32_t { START = 0, OPENED = 1, END = 2 };
  };
  // The name without its carriage returns.
  String GetName() const;
  bool IsScreen(const String& screenName) const { return GetName() == screenName; }
};

// "EventMsg.txt": event-message screens.
#define ARDEL_EVENT_MSG_FIELDS(X) MD_I(X, timeline_) MD_S(X, text_) MD_S(X, args_)
class EventMsgData : public RecordOf<EventMsgData> {
  ARDEL_RECORD_FIELDS(EventMsgData, ARDEL_EVENT_MSG_FIELDS)
  struct ID {
    enum : int32_t { NEW_AREA = 0, COMFORTABLE_LIVING_UP = 4, RANKING_GO_NEXT = 5 };
  };
  static EventMsgData& GetData(int32_t id);
  // The argument for "<0>": args_ unless it is empty or "-1"; then the
  // caller's (which may be empty).
  String GetArgs(const String& callerArg) const;
};

// "Mission.txt": a town-hall mission; compacted at start-up.
// clang-format off
#define ARDEL_MISSION_FIELDS(X)                                                                              \
  MD_S(X, name_) MD_S(X, arg_) MD_I(X, type_) MD_I(X, tab_) MD_I(X, weight_) MD_I(X, humanType_)             \
  MD_I(X, humanDataId_) MD_I(X, costType_) MD_I(X, cost_) MD_I(X, period_) MD_F(X, isUnlimited_)             \
  MD_I(X, rebootTime_) MD_F(X, isFind_) MD_F(X, isDummy_) MD_F(X, isCheck_) MD_IA2(X, termScript_)           \
  MD_IA2(X, viewTermScript_) MD_IA2(X, findExecScript_) MD_IA2(X, execScript_) MD_IA2(X, startExecScript_)   \
  MD_IA2(X, compExecScript_) MD_F(X, isPushCompleteForm_) MD_S(X, intro_) MD_S(X, word_) MD_I(X, chipModelId_)
// clang-format on
class MissionData : public RecordOf<MissionData> {
  ARDEL_RECORD_FIELDS(MissionData, ARDEL_MISSION_FIELDS)
  struct TYPE {
    enum : int32_t { OTHER = 0, DEAL = 1, WIDEN_AREA = 2, INVITE = 3 };
  };
  struct HUMAN_TYPE {
    enum : int32_t { CITIZEN = 0, CHARACTER = 1 };
  };
  static MissionData& GetData(int32_t id);
  void NewGame() override;
  bool IsType(int32_t type) const { return type_ == type; }
};

// "MissionTab.txt": tabs of the mission list.
#define ARDEL_MISSION_TAB_FIELDS(X) MD_S(X, name_)
class MissionTabData : public RecordOf<MissionTabData> {
  ARDEL_RECORD_FIELDS(MissionTabData, ARDEL_MISSION_TAB_FIELDS)
};

// "Medal.txt": a medal.
// clang-format off
#define ARDEL_MEDAL_FIELDS(X)                                                                                \
  MD_S(X, name_) MD_S(X, word_) MD_I(X, type_) MD_I(X, priority_) MD_I(X, rank_) MD_I(X, cond_)               \
  MD_S(X, condText_) MD_I(X, reward_) MD_IA2(X, termScript_) MD_F(X, isDummy_) MD_S(X, intro_)
// clang-format on
class MedalData : public RecordOf<MedalData> {
  ARDEL_RECORD_FIELDS(MedalData, ARDEL_MEDAL_FIELDS)
  struct TYPE {
    enum : int32_t {
      GO_OUT_NUM = 0,
      EATING_NUM,
      BIG_PURCHASE_NUM,
      TOURIST_NUM,
      FRIEND_NUM,
      PROPOSE_SUCCESS_NUM,
      WEDDING_NUM,
      BORN_BABY_NUM,
      AGED_NUM,
      TOTAL_SALES,
      REBUILDING_NUM,
      HAPPINESS_MAX_NUM,
      STOCK_PRICE,
      WITH_PET_COUNT,
      USE_VEHICLE_COUNT,
      TOWN_REVITALIZATION_COUNT,
      LIVING_COUNT,
      AURA_COUNT,
      USE_PRODUCT_COUNT,
      NATURE_NUM,
      DECORATION_NUM,
      CITIZEN_LEVEL_MAX_COUNT,
      TOWN_RANK,
      BUILDING_TARGET_COMPLETE_RATE,
      PRODUCT_VEHICLE_FIND_RATE,
      PRODUCT_PET_FIND_RATE,
      PRODUCT_GOODS_FIND_RATE,
      COUNT,
    };
  };
};

// "MedalRank.txt": the line is the id; nothing reads the table.
class MedalRankData : public RecordOf<MedalRankData> {
 public:
  template <class V>
  static void DescribeFields(V&) {}
};

// "Achievement.txt": achievement categories.
#define ARDEL_ACHIEVEMENT_FIELDS(X) MD_S(X, name_) MD_I(X, value_) MD_S(X, intro_)
class AchievementData : public RecordOf<AchievementData> {
  ARDEL_RECORD_FIELDS(AchievementData, ARDEL_ACHIEVEMENT_FIELDS)
  struct ID {
    enum : int32_t {
      BUILDING = 0,
      CITIZEN = 1,
      TOWN_MEETING = 2,
      OWNER = 3,
      AREA = 4,
      MEDAL = 5,
      CITIZEN_GENERATION = 6,
      COUNT = 7
    };
  };
  static AchievementData& GetData(int32_t id);
  // intro_ translated, "<0>" filled with value_.
  String GetIntro() const;
  // floor(best / value_ x 100), 0 when value_ is 0 (the generation rate).
  int32_t GetGenerationRate(int32_t bestGeneration) const;
};

// "Tutorial.txt": a tutorial hint.
#define ARDEL_TUTORIAL_FIELDS(X) MD_S(X, text_) MD_IA2(X, startTermScript) MD_IA2(X, endTermScript)
class TutorialData : public RecordOf<TutorialData> {
  ARDEL_RECORD_FIELDS(TutorialData, ARDEL_TUTORIAL_FIELDS)
};

// "Item.txt": an item kind.
// clang-format off
#define ARDEL_ITEM_FIELDS(X)                                                                                 \
  MD_S(X, name_) MD_I(X, type_) MD_I(X, category_) MD_I(X, icon_) MD_I(X, haveNum_) MD_I(X, value_)          \
  MD_F(X, isPossibleDevelop_) MD_IA2(X, developTermScript_) MD_I(X, developProgressMax_)                     \
  MD_IA(X, developCostList_) MD_I(X, purchasePointId_) MD_I(X, purchasePointValue_) MD_S(X, useItemFukidashi_) \
  MD_S(X, intro_)
// clang-format on
class ItemData : public RecordOf<ItemData> {
  ARDEL_RECORD_FIELDS(ItemData, ARDEL_ITEM_FIELDS)
  struct TYPE {
    enum : int32_t { CITIZEN = 0, BUILDING = 1, OTHER = 2, SEEDS = 3, BUILDING_AND_CITIZEN = 4 };
  };
  struct CATEGORY {
    enum : int32_t {
      OTHER = 0,
      BUILDING_LAND_PRICE,
      BUILDING_POPULAR,
      BUILDING_COMFORTABLE_LIVING,
      BUILDING_VISIT_PRICE,
      CITIZEN_PARAM_1,
      CITIZEN_PARAM_2,
      CITIZEN_PARAM_3,
      CITIZEN_PARAM_4,
      CITIZEN_CURE,
      BUILDING_RANK_UP,
      CITIZEN_FRIENDSHIP,
      CITIZEN_MONEY,
      CITIZEN_FIRED,
      RENAME,
      ALL_CITIZEN_PARAM_1,
      ALL_CITIZEN_PARAM_2,
      ALL_CITIZEN_PARAM_3,
      ALL_CITIZEN_PARAM_4,
    };
  };
  static ItemData& GetData(int32_t id);
  bool IsType(int32_t type) const { return type_ == type; }
  bool IsCategory(int32_t category) const { return category_ == category; }
  bool IsCitizenItem() const { return type_ == TYPE::CITIZEN || type_ == TYPE::BUILDING_AND_CITIZEN; }
  bool IsBuildingItem() const { return type_ == TYPE::BUILDING || type_ == TYPE::BUILDING_AND_CITIZEN; }
  bool IsAllCitizenItem() const {
    return category_ >= CATEGORY::ALL_CITIZEN_PARAM_1 && category_ <= CATEGORY::ALL_CITIZEN_PARAM_4;
  }
  bool IsPossibleUse() const {
    return type_ == TYPE::CITIZEN || type_ == TYPE::BUILDING || type_ == TYPE::BUILDING_AND_CITIZEN;
  }
  // Owned at the start of a game, and so known from the start.
  bool IsFoundAtStart() const { return haveNum_ > 0; }
};

// "Point.txt": the four point currencies.
#define ARDEL_POINT_FIELDS(X) MD_S(X, name_) MD_I(X, bootValue_) MD_I(X, price_)
class PointData : public RecordOf<PointData> {
  ARDEL_RECORD_FIELDS(PointData, ARDEL_POINT_FIELDS)
  struct ID {
    enum : int32_t { _1 = 0, _2 = 1, _3 = 2, _4 = 3, MAX = 4 };
  };
  static PointData& GetData(int32_t id);
};

// "PopUp.txt": notice pop-ups over the town.
#define ARDEL_POP_UP_FIELDS(X) MD_I(X, type_) MD_S(X, text_)
class PopUpData : public RecordOf<PopUpData> {
  ARDEL_RECORD_FIELDS(PopUpData, ARDEL_POP_UP_FIELDS)
  struct TYPE {
    enum : int32_t { NORMAL = 0, CITIZEN = 1, PROPOSE = 2 };
  };
  struct ID {
    enum : int32_t {
      LIVING_CITIZEN = 0,
      PAY_BUILDING_COST,
      NEW_PROPOSE,
      LEAVE_CITIZEN,
      PROPOSE_SUCCESS,
      TOWN_REVITALIZATION,
      CONDITION_BAD_HEALTH,
      NEW_MISSION,
      NEW_PRE_CITIZEN,
      BUILDING_LEVEL_UP,
      GET_PLANT,
      FIND_NEW_PRE_CITIZEN,
      ITEM_DEVELOP_FINISH,
      CITIZEN_GET_HOBBY,
      GET_ITEM_POP,
      SHOP_REFLESH,
      START_WEDDING,
      COUNT,
    };
  };
  static PopUpData& GetData(int32_t id);
  bool IsType(int32_t type) const { return type_ == type; }
};

// "Toast.txt": toast texts (ids 0..37).
#define ARDEL_TOAST_FIELDS(X) MD_S(X, text_)
class ToastData : public RecordOf<ToastData> {
  ARDEL_RECORD_FIELDS(ToastData, ARDEL_TOAST_FIELDS)
  struct ID {
    enum : int32_t { COUNT = 38 };
  };
  static ToastData& GetData(int32_t id);
};

// "News.txt": news items.
#define ARDEL_NEWS_FIELDS(X) MD_S(X, title_) MD_S(X, res_) MD_I(X, charaSebId_) MD_SA(X, text_)
class NewsData : public RecordOf<NewsData> {
  ARDEL_RECORD_FIELDS(NewsData, ARDEL_NEWS_FIELDS)
  // The pages: the items up to the first empty one.
  std::vector<String> GetPages() const;
};

// "Manual.txt": manual chapters in page order; the last is the closing page.
#define ARDEL_MANUAL_FIELDS(X) MD_S(X, name_) MD_SA(X, text_)
class ManualData : public RecordOf<ManualData> {
  ARDEL_RECORD_FIELDS(ManualData, ARDEL_MANUAL_FIELDS)
  // The chapter's pages: the items up to the first empty one, each split at
  // "<np>".
  std::vector<String> GetPages() const;
};

// "Trophy.txt": trophy kinds.
#define ARDEL_TROPHY_FIELDS(X) MD_I(X, iconFrame_)
class TrophyData : public RecordOf<TrophyData> {
  ARDEL_RECORD_FIELDS(TrophyData, ARDEL_TROPHY_FIELDS)
  static TrophyData& GetData(int32_t id);
};

// A record class without a table (nothing fills or reads it).
#define ARDEL_MENU_DATA_FIELDS(X) MD_S(X, name_) MD_F(X, boot_) MD_IA2(X, execScript_)
class MenuData : public RecordOf<MenuData> {
  ARDEL_RECORD_FIELDS(MenuData, ARDEL_MENU_DATA_FIELDS)
};

}  // namespace ardel::game
