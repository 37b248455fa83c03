// Soft-key captions by id: screens name a caption, the runtime looks up its
// Japanese text (what the canvas shows and what a press is compared with;
// the translation happens when the caption is drawn).
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/String.h"

namespace ardel::RuDoviRediro {

struct SoftLabel {
  enum class SOFT : int32_t {
    NONE = 0,
    KETTEI,
    SYURYOU,
    MODORU,
    HAI,
    IIE,
    KAKUNIN,
    SAVE,
    MENU,
    PASSWORD,
    RENAME,
    SETTING,
    SITE,
    GO,
    NEXT,
    OK,
    ITEM,
    OPEN,
    EDIT,
    BONUS,
    AFTER,
    SUPPORT,
    RESTORE,
    OMAKASE,
    ALL,
    REMOVAL,
    DISMISSAL,
    RIYOU_KIYAKU,
    KIRIKAE,
    SKIP,
    DELETE,
    LIST,
    SORT,
    STAFF_ROOM,
    PREDICTION,
    DETAILS,
    HISTORY,
    FOCUS,
    REBUILD,
    RETIRE,
    AREA_BONUS,
    COMMAND,
    CANCEL,
    MAX
  };
  static constexpr int32_t COUNT = 44;
  // The caption's text; every id 0 to 43 has one (NONE and MAX: empty).
  static const String& Text(SOFT id);
};

struct SoftLabelControll {
  static constexpr int32_t KEY_SOFT1 = 0x200000, KEY_SOFT2 = 0x400000;
  // A soft key showing that caption, or `key`, was pushed this frame.
  static bool IsPushSoftLabel(SoftLabel::SOFT softlabel, int32_t key = 0);
};

}  // namespace ardel::RuDoviRediro
