// The ids under which the game names the pictures, sprite sets and sounds
// of its packs: per pack one enumeration of its pictures and one of its
// sprite sets, and one of the sound pack's sounds, with the pack's count as
// MAX_ID (Res::RESWINDOW_IMG::NINE_SLICE_20 is picture 33 of the window
// pack). An id stands for its number wherever the layouts and the drawing
// take plain numbers, but the typed look-ups below take only ids of their
// own kind of their own pack, so an id of one pack cannot be used with
// another. A screen that needs another id adds it here.
#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "game/forms/services/LayoutResourceServices.h"

namespace ardel::stage::ui {
class Graphics;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::game::Res {

struct RESCHIPS_IMG {
  enum Id : int16_t {
    GRASS = 0,
    OTHER03 = 1,
    OTHER01 = 2,
    OTHER02 = 3,
    OTHER04 = 5,
    HOUSE = 11,
    SELECT_HEIGHT = 18,
    CAFE = 20,
    YAKUBA = 24,
    HOUSE_NIGHT = 30,
    CAFE_NIGHT = 31,
    CONSTRUCTION_1X1 = 38,
    CONSTRUCTION_2X2 = 39,
    CONSTRUCTION_3X3 = 40,
    CONSTRUCTION_4X4 = 41,
    BUS_STOP = 48,
    SHOP_3X3_06 = 172,
    OTHER05 = 372,
    ROAD_HIGHT = 374,
    CLOUD = 395,
    OTHER07 = 1001,
    OTHER08 = 1002,
    MAX_ID = 1003,
    // An empty 3 x 3 house.
    VACANT_3X3_00 = 529,
  };
};

struct RESCHIPS_SEB {
  enum Id : int16_t {
    ROAD = 0,
    SEA = 2,
    SIZE_3X3 = 5,
    OTHER = 9,
    VACANT_HOUSE = 10,
    HOUSE = 11,
    CONSTRUCTION_1X1 = 14,
    CONSTRUCTION_2X2 = 15,
    CONSTRUCTION_3X3 = 16,
    CONSTRUCTION_4X4 = 17,
    CAFE = 20,
    CAFE_TURN = 21,
    YAKUBA = 22,
    TREE = 30,
    FLOWER_BED = 31,
    BUS_STOP = 32,
    NATURE_MOTION = 43,
    CLOUD = 54,
    SHOP_3X3_06 = 63,
    GROUND_PREVIEW = 64,
    MAX_ID = 321,
    // A 3 x 3 house.
    HOUSE_3X3 = 67,
  };
};

struct RESCOM_IMG {
  enum Id : int16_t {
    HEART_00 = 2,
    FES_FRAME = 9,
    NEWGAME_BG = 14,
    YAZIRUSI2 = 16,
    MAX_ID = 18,
    YEARLY_ARROWS = 17,
  };
};

struct RESCOM_SEB {
  enum Id : int16_t {
    CURSOR_NO = 0,
    CURSOR = 1,
    HEART = 2,
    RANK = 4,
    YAZIRUSI = 5,
    MAP_ICON = 6,
    LEARNING3 = 8,
    MAX_ID = 9,
    // The yearly report's comparison arrows and the yearly tiers' emblems.
    YAZIRUSI_YEARLY = 3,
    YEARLY_RANK = 7,
  };
};

struct RESEFFECT_IMG {
  enum Id : int16_t {
    KIRARIN_2 = 3,
    KIRARIN_3 = 4,
    EFFECT_RAISE = 5,
    EFFECT_LOWER = 6,
    PAPER_STORM1 = 8,
    EFFECT_SHINE = 9,
    EFFECT_COMPLETE = 10,
    EFFECT_PLACE = 11,
    EFFECT_LEVEL_UP = 12,
    EFFECT_BONUS_UP = 13,
    EFFECT_BONUS_GREAT = 14,
    EFFECT_BONUS_NONE = 15,
    EFFECT_BONUS_DOWN = 16,
    TENKI_EFF_0 = 21,
    EFFECT_C_00 = 22,
    EFFECT_C_01 = 23,
    MAX_ID = 24,
  };
};

struct RESEFFECT_SEB {
  enum Id : int16_t {
    KIRARIN_0 = 0,
    CELL_EFFECT_A = 1,
    CELL_EFFECT_B = 2,
    PAPER_STORM = 3,
    EFFECT_HEART_00 = 4,
    KIRARIN_4 = 5,
    EFFECT_C = 6,
    MAX_ID = 7,
  };
};

struct RESEVENT_IMG {
  enum Id : int16_t {
    EVENT_MESSAGE = 0,
    BG_MARRIAGE = 1,
    BG_HOME = 2,
    EVENT_RE_03 = 8,
    BG_RANKUP_01 = 13,
    BG_TATEKAE = 14,
    BG_0 = 15,
    BG_RECRUIT = 18,
    BG_TOWN_MEETING = 19,
    BG_TOWN_MEETING_TOPIC = 20,
    BG_PROPOSE_02 = 21,
    BG_RANKUP = 22,
    KAIGI_WAKU = 25,
    CHAIR = 26,
    HALL_RAIL = 27,
    BG_RECRUIT_00 = 46,
    BG_RECRUIT_01 = 47,
    BG_RECRUIT_02 = 48,
    LIGHT_EFF_0 = 51,
    BG_TOWN_MEETING_RESULT = 62,
    MAX_ID = 67,
    // The rank-up report's backdrop, and the evening sky behind the nursery's guide.
    BG_RANKUP_00 = 12,
    BG_EVENING_SKY = 4,
    // The contests: the stage, the entry backdrop, the spotlight and the
    // second and third judges' pictures.
    EVENT_CONTEST = 5,
    EVENT_RE_08 = 49,
    CONTEST_LIGHT0 = 53,
    CONTEST_JUDGES_01 = 56,
    CONTEST_JUDGES_02 = 57,
    // The ending's picture.
    BG_ENDING = 6,
    // The news: the television intro, the studio behind the presenter and
    // the presenter's desk.
    NEWS_INTRO = 7,
    NEWS_STUDIO = 10,
    NEWS_DESK = 11,
  };
};

struct RESEVENT_SEB {
  enum Id : int16_t {
    BG_RANKUP = 1,
    CONTEST_JUDGES_00 = 5,
    KAIGI_WAKU = 6,
    MAX_ID = 110,
    // The flower campaign's picture on its start notice.
    REVITAL_FLOWERS = 60,
    // The review request's small event icon.
    MINI_EVENT_ICON_07 = 107,
    // The contest stage's MC, its audience (calm and lively) and the score gauge.
    CONTEST_MC = 61,
    CONTEST_GALLERY_00 = 62,
    CONTEST_GALLERY_01 = 63,
    EVENT_CONTEST_GAUGE = 9,
  };
};

struct RESFORMEDITOR_IMG {
  enum Id : int16_t {
    ARW_BASE = 0,
    ARW_TATE = 1,
    CANCEL_BUTTON = 2,
    EFFECT_KEY_SELECT = 3,
    FINGER = 5,
    TOUCH_EFFECT = 6,
    WINDOW_BASE = 7,
    NINE_SLICE = 8,
    NINE_SLICE_00 = 9,
    TEMPLATE_MENU_NUMS = 10,
    LABEL_ARROW = 11,
    TEMPLATE_MENU_BUTTON = 12,
    TEMPLATE_MENU_BUTTON_SUB = 13,
    TEMPLATE_MENU_NUM = 15,
    SITE_BUTTON = 18,
    TEMPLATE_MENU_NEW = 19,
    FINGER_DOWN = 20,
    MAX_ID = 21,
  };
};

struct RESFORMEDITOR_SEB {
  enum Id : int16_t {
    CANCEL_BUTTON = 2,
    TEMPLATE_MENU_NEW = 5,
    TEMPLATE_MENU_NUMS = 6,
    SITE_BUTTON = 7,
    MAX_ID = 9,
  };
};

struct RESGAME_IMG {
  enum Id : int16_t {
    SELECT_FRAME = 2,
    POPUP = 6,
    BIRD0 = 7,
    BIRD1 = 8,
    BIRD2 = 9,
    ICON_EMPTY_STAFF = 15,
    ICON_MONEY = 17,
    LIGHT_EFFECT_00 = 19,
    LIGHT_EFFECT_01 = 20,
    LIGHT_EFFECT_02 = 21,
    JOB_PLATE = 28,
    HEAD_FRAMES = 29,
    MEDALS = 31,
    CHARA_00 = 39,
    CHARA_01 = 40,
    CHARA_02 = 52,
    CHARA_03 = 53,
    SOFTLABEL_BG = 62,
    CHARA_08 = 65,
    MENU_ICON2 = 68,
    MENU_ICON = 69,
    MENU_ICON2_OFF = 70,
    MARRIAGE_FRAME = 81,
    CHARA_09 = 91,
    VACANT_FRAME_0 = 97,
    WAITING_FRAME_0 = 98,
    MENU_ICON3 = 100,
    MENU_ICON3_OFF = 101,
    MENU_ICON4 = 102,
    MENU_ICON4_OFF = 103,
    MENU_ICON_OFF = 104,
    MENU_ICON5 = 107,
    MENU_ICON5_OFF = 108,
    VACANT_FRAME_1 = 109,
    MARK_AGREE = 117,
    MARK_DISAGREE = 118,
    CHARA_16 = 125,
    BOTTOM_SUB_00 = 127,
    AGREE_ICON = 139,
    FINDING = 150,
    WORK_FRAME_0 = 151,
    WORK_FRAME_1 = 152,
    SOFTLABEL_BG2 = 157,
    SYOUGOU_BAR0 = 158,
    PRESENTBOX_TAB = 159,
    ICON_WALKABLE_0 = 162,
    ICON_TOWN_HALF = 167,
    RESEARCH = 168,
    FINDING3 = 173,
    FINDING4 = 174,
    ICON_WORKER = 35,
    LV_LOCK = 38,
    RESEARCH_ON = 172,
    REBUILDING = 176,
    ICON_99 = 121,
    CONDITIONS = 177,
    MAX_ID = 189,
    // A prospective resident's sleeping mark and the mail icon.
    CHARA_MAKURA_0 = 105,
    MAIL_ICON0 = 112,
    // The high score's townsfolk.
    CHARA_04 = 55,
    CHARA_05 = 56,
    CHARA_06 = 57,
    CHARA_07 = 58,
  };
};

struct RESGAME_SEB {
  enum Id : int16_t {
    ICON_HOBBY = 0,
    SELECT_FRAME = 2,
    BONUS_FRAME = 3,
    ARW_UP_DOWN = 4,
    POPUP = 5,
    BIRD_FRONT = 6,
    BIRD_FRONT_1 = 7,
    BIRD_BACK = 8,
    BIRD_BACK_1 = 9,
    BUILD_ASSIST_BUTTON = 10,
    MONEY_ANIME = 11,
    ICON_PARAM = 12,
    ICON_PTS = 13,
    REBUILDING = 14,
    TUTORIAL = 15,
    DIR_ARROW = 16,
    BG_SEA = 17,
    ICON_MONEY = 18,
    COMBINATION = 19,
    CONSTRUCT_CHARA = 20,
    FRAME = 21,
    ICON = 22,
    BUILD_FRAME = 23,
    PARAM_FRAME = 24,
    ICON_EMPTY = 25,
    ICON_RESULT = 26,
    WEATHER = 27,
    ICON_TOWN_RANK = 28,
    ICON_SHOP = 29,
    TOGGLE_00 = 30,
    GRID = 31,
    SHOP_CLOSE = 32,
    POINT_FRAME = 33,
    PROFIT_FRAME_0 = 35,
    ACHIVEMENT_TROPHY = 36,
    ICON_NOTICE = 37,
    LV_UP_FRAME = 38,
    OUTING = 44,
    CHARA_FROMT_WAIT = 45,
    ICON_MEDALLIST = 46,
    REBUILDING_FRAME_0 = 47,
    EMPTY_FRAME = 53,
    CHARA_HAKUSYU = 54,
    CHARA_HAKUSYU_U = 55,
    CHARA_WAIT = 56,
    CHARA_JUMP = 57,
    MISSION_ICON_00 = 58,
    FRIENDSHIP = 60,
    INVITE_CURSOR = 61,
    BALL = 62,
    ITEM_ICON_0 = 63,
    HAPPINESS_ICON_0 = 64,
    NAKAYOSHI_FRAME = 65,
    TRACKING_POINT = 66,
    TRACKING = 67,
    ARW_GUIDE = 68,
    ICON_TOWN = 70,
    MONEY_ANIME_2 = 72,
    ICON_CONTEST_MARK = 73,
    CONDITION_ANIME = 74,
    YAKUBA_FUKIDASHI00 = 75,
    CHARA_HISYO_AUSPICIOUS = 83,
    CHARA_HISYO_DATA2 = 87,
    KIRAKIRA = 88,
    LOCK = 94,
    SATISFY_FRAME = 95,
    PRESENTBOX_CURSOR = 96,
    CHARA_HISYO_PROCEED = 84,
    JOB_FRAME_0 = 110,
    SELECT_FRAME_2 = 113,
    MAX_ID = 203,
    // The real-estate office's secretary, the nursery's guide (asking, cheering) and the tourist mark.
    CHARA_HISYO_TERRAIN = 78,
    CHARA_NURSERY_ASK = 89,
    CHARA_NURSERY_CHEER = 91,
    TOURIST_MARK_0 = 202,
    // A character hopping (the high score's one dropping in from above).
    CHARA_HOP = 34,
    // A character sitting downcast (the event message's sad mood).
    CHARA_SAD = 59,
    // The contests' trophies (small and large).
    ICON_TOWN_TROPHY = 114,
    ICON_TROPHY_L = 93,
    // A resident's condition, one frame per condition id (tired, normal,
    // fine, sick).
    ICON_CONDITION = 201,
  };
};

struct RESGAUGE_IMG {
  enum Id : int16_t {
    GAUGE2 = 1,
    GAUGE5 = 4,
    GAUGE11 = 11,
    HEART_GAUGE_PARTNER = 16,
    HEART_GAUGE_ROMANCE = 17,
    HEART_GAUGE_FAMILY = 18,
    UI_GAUGE_0 = 19,
    GAUGE16 = 20,
    GAUGE_DAYEND0 = 21,
    GAUGE_DAYEND1 = 22,
    CHARA_GAUGE_0 = 23,
    CHARA_GAUGE_1 = 24,
    CHARA_GAUGE_2 = 25,
    GAUGE_MEDAL = 26,
    MAP_GAUGE = 27,
    DENCHI_SMALL = 28,
    HAPPINESS_GAUGE = 29,
    GAUGE_AISYOU = 30,
    MAX_ID = 31,
  };
};

struct RESGAUGE_SEB {
  enum Id : int16_t {
    GAUGE = 0,
    GAUGE_5 = 5,
    GAUGE_8 = 8,
    GAUGE_10 = 10,
    DENCHI_00 = 11,
    MAX_ID = 12,
  };
};

// The person pack's body and arm sheets (4 directions of 45 pixels) keep
// their tint planes this far under them (Graphics::SetTintPlane), and a body
// with trousers of a colour of their own, under that, the trousers'; its
// head sheets (the same and the head icon's row of 36) keep their hair's,
// and a head with a cap, under that, the cap's, which takes the top's colour.
inline constexpr int32_t HUMAN_TINT_SHEET_HEIGHT = 180;
inline constexpr int32_t HUMAN_HAIR_SHEET_HEIGHT = 216;

// A person's tints as the town and the screens pass them (a layout sprite's
// `tint`, CitizenData::FigureTint): the top's colour in the low 24 bits
// (RGB; 0 the kind's own) and, in the high byte, the hair's entry of
// HUMAN_HAIRS in its low half and the trousers' entry (HumanTint::Bottom) in
// its high half (0 the kind's own of each). 0 is the pictures as they are.
struct HumanTint {
  // The hairs a tint plane shows, as multipliers of its light grey (224):
  // from HUMAN_HAIRS_YOUNG the natural colours of children and adults, none
  // of them as dark as the black and dark brown most kinds have of their
  // own, so that two residents side by side tell apart by their hair; from
  // HUMAN_HAIRS_AGED the greys and whites of the aged.
  // clang-format off
  static constexpr uint32_t HUMAN_HAIRS[] = {
      0,           // the kind's own
      0xFFA8683C,  // chestnut
      0xFFC04028,  // auburn
      0xFFE8883C,  // copper
      0xFFD0B078,  // sandy blond
      0xFFF8D860,  // golden blond
      0xFFFFFFFF,  // white
      0xFFCACACA,  // silver
      0xFF9A9CA2,  // steel grey
      0xFFC8B8A0,  // grey with a trace of brown
      0xFF707070,  // dark grey
  };
  // clang-format on
  static constexpr int32_t HUMAN_HAIRS_YOUNG = 1, HUMAN_HAIRS_AGED = 6,
                           HUMAN_HAIRS_END = static_cast<int32_t>(std::size(HUMAN_HAIRS));
  // The trousers (a skirt, shorts, an overall's bib) a body's third plane
  // shows: the kind's own (0) and plain colours of Res.cpp's list, none of
  // them the blues the first visitor kinds wear, so that two visitors of one
  // kind side by side tell apart by them.
  static constexpr int32_t HUMAN_BOTTOMS_END = 6;
  static_assert(std::size(HUMAN_HAIRS) <= 16 && HUMAN_BOTTOMS_END <= 16, "each entry takes half a byte");

  static constexpr int32_t Of(int32_t top, int32_t hair, int32_t bottom = 0) {
    return static_cast<int32_t>((static_cast<uint32_t>(top) & 0xFFFFFFu) | static_cast<uint32_t>(hair & 0xF) << 24 |
                                static_cast<uint32_t>(bottom & 0xF) << 28);
  }
  // The top's colour (opaque RGB, 0 the kind's own).
  static constexpr int32_t Top(int32_t tint) {
    return (tint & 0xFFFFFF) != 0 ? static_cast<int32_t>(static_cast<uint32_t>(tint) | 0xFF000000u) : 0;
  }
  // The hair's colour (opaque RGB, 0 the kind's own).
  static constexpr int32_t Hair(int32_t tint) {
    const uint32_t k = static_cast<uint32_t>(tint) >> 24 & 0xF;
    return k < std::size(HUMAN_HAIRS) ? static_cast<int32_t>(HUMAN_HAIRS[k]) : 0;
  }
  // The trousers' colour (opaque RGB, 0 the kind's own).
  static int32_t Bottom(int32_t tint);
};

// Sets the tint planes of the person pack's sheets to the tints (nothing for
// 0, or while planes are set already); true when it set them, for
// Graphics::ClearTintPlane after the person is drawn.
bool SetHumanTint(stage::ui::Graphics& g, int32_t tint);

struct RESHUMAN_IMG {
  enum Id : int16_t {
    SHADOW = 3,
    VEHICLE_SHIP_00 = 11,
    NOTFOUND_BODY_00 = 12,
    NOTFOUND_FACE_00 = 13,
    NOTFOUND_HAND_00 = 14,
    NOTFOUND_BODY_01 = 41,
    WEDDING_M_BODY_00 = 68,
    WEDDING_M_HAND_00 = 69,
    WEDDING_W_BODY_00 = 70,
    WEDDING_W_HAND_00 = 71,
    NOTFOUND_FACE_01 = 134,
    NOTFOUND_HAND_01 = 305,
    EFFECT_03 = 564,
    ITEM_24 = 617,
    ITEM_27 = 633,
    BABY_FACE_00 = 671,
    EMPTY_FACE = 723,
    AURA = 724,
    SMARTPHONE = 730,
    ITEM_32 = 735,
    ITEM_POST_0 = 736,
    ITEM_POST_2 = 738,
    PRODUCT_00 = 1045,
    PRODUCT_01 = 1046,
    MAX_ID = 1151,
  };
};

struct RESHUMAN_SEB {
  enum Id : int16_t {
    MT_WAIT_FRONT = 0,
    MT_VH_FRONT = 8,
    MT_PET_WAIT_FRONT = 24,
    MT_PET_WALK_FRONT = 28,
    MT_PET_SLEEP = 32,
    MT_NOT_FOUND_WAIT_FRONT = 37,
    ICON_HEAD = 39,
    MT_OBJ_00 = 42,
    MT_VH_SHIP_FRONT = 52,
    MT_BRING_FRONT = 68,
    MT_HAPPY = 88,
    EFFECT_SLEEP = 174,
    AURA = 175,
    MONEY = 182,
    SHADOW = 183,
    EFFECT_00 = 202,
    EFFECT_TALK_U = 255,
    EFFECT_MUSICAL_NOTE = 256,
    MT_BABYCAR_FRONT = 262,
    MT_BABYCAR_FRONT_U = 263,
    MT_BABYCAR_BACK = 264,
    MT_BABYCAR_BACK_U = 265,
    SWEAT_U = 267,
    ITEM = 278,
    ICON_FRAME = 705,
    MT_VH_HELICOPTER_FRONT = 706,
    MAX_ID = 709,
  };
};

struct RESLOAD_IMG {
  enum Id : int16_t {
    BOX = 1,
    TILE_BG00_S = 2,
    TILE_BG00 = 5,
    LOAD_BG_01 = 7,
    WINDOW_LOAD = 8,
    NOTICE_BG00 = 9,
    GAUGE = 12,
    GAUGE_FRAME = 13,
    MAX_ID = 14,
  };
};

struct RESLOAD_SEB {
  enum Id : int16_t {
    CHANGE_BTN = 0,
    LOAD_01 = 1,
    LOAD_02 = 2,
    MAX_ID = 4,
  };
};

struct RESNUM_IMG {
  enum Id : int16_t {
    NUM_8X10_B = 11,
    NUM_8X10_R = 12,
    NUM_WHITE = 13,
    NUM_8X10_Y = 14,
    MUGEN = 19,
    MAX_ID = 20,
  };
};

struct RESNUM_SEB {
  enum Id : int16_t {
    NUM_10X10 = 0,
    NUM_10X12 = 1,
    NUM_30X30 = 2,
    NUM_5X7_O = 3,
    NUM_6X8 = 4,
    NUM_8X10 = 5,
    NUM_5X7 = 6,
    NUM13 = 7,
    NUM_11X14 = 8,
    MUGEN = 19,
    MAX_ID = 9,
  };
};

struct RESTITLE_IMG {
  enum Id : int16_t {
    BG = 0,
    LOGO_2X = 1,
    BG_01 = 2,
    BG_02 = 3,
    BG_03 = 4,
    BG_04 = 5,
    HITO_01 = 8,
    HITO_02 = 9,
    HITO_03 = 10,
    NINE_SLICE_TI = 11,
    HITO_04 = 13,
    HITO_05 = 14,
    HITO_06 = 15,
    HITO_07 = 16,
    TOROPHY_0 = 17,
    TOROPHY_1 = 18,
    TITLE_ICON = 19,
    BG_EFF = 20,
    MAX_ID = 21,
  };
};

struct RESTITLE_SEB {
  enum Id : int16_t {
    HITO = 0,
    CAR_00 = 1,
    CAR_01 = 2,
    MAX_ID = 3,
  };
};

struct RESWINDOW_IMG {
  enum Id : int16_t {
    BUTTON_00 = 0,
    BUTTON_01 = 1,
    TILE_BG00 = 2,
    WINDOW_NINE_SLICE_01 = 5,
    WINDOW_TALK = 6,
    NINE_SLICE_00 = 8,
    NINE_SLICE_01 = 9,
    NINE_SLICE_02 = 10,
    NINE_SLICE_TI = 11,
    NINE_SLICE_04 = 13,
    NINE_SLICE_05 = 14,
    NINE_SLICE_06 = 15,
    NINE_SLICE_07 = 16,
    NINE_SLICE_08 = 17,
    NINE_SLICE_10 = 19,
    TILE_BG01 = 20,
    BTM_BAR_0 = 21,
    NINE_SLICE_11 = 22,
    NINE_SLICE_14 = 25,
    NINE_SLICE_18 = 30,
    WINDOW_RANK = 31,
    NINE_SLICE_19 = 32,
    NINE_SLICE_20 = 33,
    NINE_SLICE_21 = 34,
    BUTTON_01_A = 35,
    BUILDING_FRAME_0 = 36,
    BUILDING_FRAME_1 = 37,
    BUILDING_FRAME_2 = 38,
    BUILDING_TAB_0 = 39,
    BUILDING_TAB_1 = 40,
    BUTTON_00_A = 41,
    NINE_SLICE_00_A = 42,
    NINE_SLICE_01_A = 43,
    NINE_SLICE_02_A = 44,
    NINE_SLICE_04_A = 46,
    NINE_SLICE_06_A = 48,
    NINE_SLICE_07_A = 49,
    NINE_SLICE_08_A = 50,
    NINE_SLICE_10_A = 52,
    NINE_SLICE_14_A = 56,
    NINE_SLICE_17_A = 59,
    NINE_SLICE_18_A = 60,
    NINE_SLICE_20_A = 62,
    WINDOW_TV = 64,
    BUILDING_NUM_FRAME = 65,
    MAIL_WAINDOW_0 = 66,
    CURTAIN00 = 68,
    MISSION_FRAME_0 = 69,
    MISSION_FRAME_1 = 71,
    NINE_SLICE_RIB00 = 72,
    NINE_SLICE_RIB01 = 73,
    NINE_SLICE_RIB02 = 74,
    MAX_ID = 96,
    // The news intro's television frame, open inside.
    TV_FRAME = 94,
    // The high score's score panel.
    NINE_SLICE_13 = 24,
    // The fever notice's plate.
    NINE_SLICE_FEVER = 86,
    // The share screens' window, plates and buttons.
    NINE_SLICE_15 = 26,
    NINE_SLICE_16 = 27,
    NINE_SLICE_11_A = 53,
    NINE_SLICE_15_A = 57,
    NINE_SLICE_22 = 82,
    NINE_SLICE_22_A = 83,
    WINDOW_STOCK = 95,
  };
};

struct RESWINDOW_SEB {
  enum Id : int16_t {
    STATUS_BAR = 1,
    MAX_ID = 2,
    // The manual's title-card animation.
    MANUAL_LAST = 0,
  };
};

struct RES_SND {
  enum Id : int16_t {
    BGM_TOWN_RANK0 = 2,
    SE_CLOSE = 7,
    SE_CLICK = 8,
    SE_CLICK_LOW = 8,
    SE_DEATH = 45,
    SE_DECIDE = 46,
    BGM_TITLE = 10,
    SE_ADD_PARAM = 37,
    SE_BIRD = 41,
    SE_COIN = 43,
    SE_KIRAN = 53,
    JINGLE_REVITAL_START = 57,
    SE_ADD_FRIENDSHIP = 59,
    SE_EXCLAMATION = 62,
    SE_WARN = 64,
    SE_BUILD = 67,
    SE_BUILD_PLANE = 68,
    SE_DESTROY = 70,
    MAX_ID = 72,
  };
};

// The pack each enumeration names.
template <class E>
struct PackOf;
#define ARDEL_RES_PACK(IMG, SEB, PACK_NAME)                                                       \
  template <>                                                                                     \
  struct PackOf<IMG::Id> {                                                                        \
    static constexpr LayoutResourceServices::PACK pack = LayoutResourceServices::PACK::PACK_NAME; \
    static constexpr bool picture = true;                                                         \
  };                                                                                              \
  template <>                                                                                     \
  struct PackOf<SEB::Id> {                                                                        \
    static constexpr LayoutResourceServices::PACK pack = LayoutResourceServices::PACK::PACK_NAME; \
    static constexpr bool picture = false;                                                        \
  };
ARDEL_RES_PACK(RESCHIPS_IMG, RESCHIPS_SEB, CHIPS)
ARDEL_RES_PACK(RESCOM_IMG, RESCOM_SEB, COM)
ARDEL_RES_PACK(RESEFFECT_IMG, RESEFFECT_SEB, EFFECT)
ARDEL_RES_PACK(RESEVENT_IMG, RESEVENT_SEB, EVENT)
ARDEL_RES_PACK(RESFORMEDITOR_IMG, RESFORMEDITOR_SEB, FORM_EDITOR)
ARDEL_RES_PACK(RESGAME_IMG, RESGAME_SEB, GAME)
ARDEL_RES_PACK(RESGAUGE_IMG, RESGAUGE_SEB, GAUGE)
ARDEL_RES_PACK(RESHUMAN_IMG, RESHUMAN_SEB, HUMAN)
ARDEL_RES_PACK(RESLOAD_IMG, RESLOAD_SEB, LOAD)
ARDEL_RES_PACK(RESNUM_IMG, RESNUM_SEB, NUM)
ARDEL_RES_PACK(RESTITLE_IMG, RESTITLE_SEB, TITLE)
ARDEL_RES_PACK(RESWINDOW_IMG, RESWINDOW_SEB, WINDOW)
#undef ARDEL_RES_PACK

using ImageRef = LayoutResourceServices::ImageRef;
using PackRef = LayoutResourceServices::PackRef;

// The plain number of an id.
template <class E>
requires std::is_enum_v<E>
constexpr int32_t Id(E id) { return static_cast<int32_t>(id); }

// The sprite set `id` of `pack`, or none (Res.cpp).
stage::ui::Seb* SebOf(LayoutResourceServices::PACK pack, int32_t id);

// The picture of a picture id (none when its pack is not loaded or lacks
// the picture).
template <class Img>
requires(PackOf<Img>::picture) ImageRef GetImage(Img id) {
  return LayoutResourceServices::Get()->GetImage(PackOf<Img>::pack, Id(id));
}
// The sprite set of a sprite-set id, or none.
template <class SebId>
requires(!PackOf<SebId>::picture) stage::ui::Seb* GetSeb(SebId id) { return SebOf(PackOf<SebId>::pack, Id(id)); }
// The pack of an id's enumeration (the boot screen's pack is reached only
// through its pictures and sprite sets).
template <class AnyId>
requires(PackOf<AnyId>::pack != LayoutResourceServices::PACK::LOAD) PackRef GetResManager() {
  return LayoutResourceServices::Get()->GetPack(PackOf<AnyId>::pack);
}

}  // namespace ardel::game::Res
