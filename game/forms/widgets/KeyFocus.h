// The pad focus of one screen. Each frame that the focus asks for them (a
// rectangle list exists), the screen's drawing registers its focusable
// rectangles; a direction key moves the focus to the nearest rectangle that
// way (wrapping to the far end), and the select key hands the focused
// rectangle back so the screen runs its key. The focus is shown by a finger
// beside the rectangle, which hides 120 frames after the last move, and a
// breathing frame around it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/Key.h"

namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::game {
class SubFormEx;
}

namespace ardel::RuDoviRediro {

struct KeyFocusRect {
  enum class OPTION : int32_t { NONE = 0, SCROLL_BAR = 1, LABEL = 2 };
  enum class FINGER_POS : int32_t { AUTO = 0, LEFT = 1, RIGHT = 2 };
  using CUSTOM_KEY_ID = surface::CUSTOM_KEY_ID;

  int32_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int32_t uId_ = -1;
  Key::ID keyId_ = Key::ID::MAX;
  CUSTOM_KEY_ID customKeyId_ = CUSTOM_KEY_ID::MAX;
  int32_t scrollListElementId_ = -1;
  OPTION option_ = OPTION::NONE;
  bool isHiddenKeyFocusAfterSelect_ = false;
  bool IsSelectByForcus = false;
  bool IsForcedNextPageOnTouchRight = false, IsForceNextPageOnTouchLeft = false;
  Key::ID ForceOnTouchKeyIdRight = Key::ID::MAX, ForceOnTouchKeyIdLeft = Key::ID::MAX;
  CUSTOM_KEY_ID ForceOnTouchCustomKeyIdRight = CUSTOM_KEY_ID::MAX, ForceOnTouchCustomKeyIdLeft = CUSTOM_KEY_ID::MAX;
  // Leaving this rectangle allowed towards LEFT, RIGHT, UP, DOWN.
  std::array<bool, 4> moveAllowed_{true, true, true, true};
  bool IsHiddenFocusAlways = false, IsHiddenFingerAlways = false;
  int32_t ScaleForScreenYoko = 100;
  FINGER_POS fingerPos_ = FINGER_POS::AUTO;

  KeyFocusRect() = default;
  // A button of a generated screen: its key, moves allowed every way.
  KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, Key::ID keyId,
               CUSTOM_KEY_ID customKeyId = CUSTOM_KEY_ID::MAX);

  bool IsEnableMoveToOtherFocus(Key::ID k) const;
  CUSTOM_KEY_ID CustomKeyId() const { return customKeyId_; }
};

class KeyFocus {
 public:
  static constexpr int32_t FINGER_HIDE_FRAME = 120;
  explicit KeyFocus(game::SubFormEx* form = nullptr);

  // ---- the frame's rectangles (filled by the screen's drawing) ----
  // Whether the focus asks for rectangles this frame.
  bool IsRequested() const { return requested_; }
  // Starts the frame's list (the drawing calls it before adding).
  void BeginRects();
  void Add(const KeyFocusRect& r);
  const std::vector<KeyFocusRect>& Rects() const { return rects_; }
  bool IsGetedKeyFocusRects() const { return geted_; }
  void SetGetedKeyFocusRects(bool b) { geted_ = b; }

  // ---- per frame ----
  struct Result {
    bool isLooped = false;
    bool isExistFocusRect = false;
  };
  // The frame's step; a rectangle returned is to be run as if selected.
  std::optional<KeyFocusRect> Update(Result& result, bool isChangePageByKeyFocusOut);
  // A pad key; the rectangle whose key the screen must run, or none.
  std::optional<KeyFocusRect> OnTouch(Key::ID keyId, bool isFirst);
  void OnKeyRepeat(Key::ID keyId) { (void)keyId; }
  void ResetFocus(int32_t uidFocus, bool isForce, bool isResetFirstFocusUid, bool isResetKeyFocus);
  void SetFocus(const KeyFocusRect& next);
  void Draw(stage::ui::Graphics& g);

  int32_t GetFocusUId() const { return rectFocus_ ? rectFocus_->uId_ : -1; }
  const std::optional<KeyFocusRect>& RectFocus() const { return rectFocus_; }
  void HideFinger() { fingerCounter_ = FINGER_HIDE_FRAME; }
  void UpdateFinger() {
    if (IsAutoHideFinger) ++fingerCounter_;
  }
  bool IsFingerShown() const {
    return isVisible_ && isShowFinger_ && rectFocus_ && fingerCounter_ < FINGER_HIDE_FRAME;
  }
  bool IsForceNextPageOnTouchRight() const { return rectFocus_ && rectFocus_->IsForcedNextPageOnTouchRight; }
  bool IsForceNextPageOnTouchLeft() const { return rectFocus_ && rectFocus_->IsForceNextPageOnTouchLeft; }

  bool isEnable_ = true;
  bool isVisible_ = false;
  Key::ID keyId_ = Key::ID::MAX;
  bool isEnterOnly_ = false;
  int32_t firstFocusUid_ = -1;
  bool isShowFinger_ = true, isShowRect_ = true;
  bool IsUseHitCheckInNextFocus = true;
  bool IsOnlyHitCheckInNextFocusLeftRight = false, IsOnlyHitCheckInNextFocusUpDown = false;
  bool IsScrollListScrollLeftRight = false, IsScrollListScrollUpDown = false, IsChangePageLeftRight = false;
  bool IsAutoHideFinger = true;
  int32_t forcedUid_ = -1;
  int32_t fingerCounter_ = 0;
  int32_t animCounter_ = 0;
  int32_t effectCounter_ = 0;
  // The frame around the focused rectangle (form-editor picture 3).
  static constexpr int32_t IMG_EFFECT_KEY_SELECT = 3, IMG_FINGER = 5;
  EffectSelectKeyFocus effectSelect_{IMG_EFFECT_KEY_SELECT, true, EffectSelect::DEFAULT_MAX_SIZE};
  // Where the finger was drawn last, and whether mirrored.
  int32_t lastFingerX_ = 0, lastFingerY_ = 0;
  bool lastFingerMirrored_ = false;

  // The next rectangle from `from` (none: the far end) towards `keyId`;
  // `hit` keeps only rectangles overlapping it across the direction.
  const KeyFocusRect* GetNextFocus(const KeyFocusRect* hit, Key::ID keyId);

 private:
  void Drop() { requested_ = false, geted_ = false, rects_.clear(); }
  void DrawFinger(stage::ui::Graphics& g, int32_t frameNum);
  void DrawRect(stage::ui::Graphics& g);

  game::SubFormEx* form_;
  std::vector<KeyFocusRect> rects_;
  bool requested_ = false;
  bool geted_ = false;
  std::optional<KeyFocusRect> rectFocus_;
};

}  // namespace ardel::RuDoviRediro
