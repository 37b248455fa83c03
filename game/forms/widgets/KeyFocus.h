// The pad focus of one screen. Each frame that the focus asks for them (a
// rectangle list exists), the screen's drawing registers its focusable
// rectangles; a direction key moves the focus to the nearest rectangle that
// way (wrapping to the far end), and the select key hands the focused
// rectangle back so the screen runs its key. The focus is shown by a finger
// beside the rectangle, which hides 120 frames after the last move, and a
// breathing frame around it.
//
// A rectangle can stand for a scroll list (as a whole or one element) or a
// graph. A list or graph that takes the focus then moves within itself (the
// screen hands it the keys) and hands the focus back at its edges; a list's
// scroll-bar rectangle, once selected, turns the direction keys into
// scrolling until the next select.
//
// Rectangles point at their list or graph without owning it: a list or graph
// that goes away first tells its focus (Forget), which drops every
// rectangle of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/Finger.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/ScrollListResult.h"

namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::game {
class SubFormEx;
}

namespace ardel::RuDoviRediro {

class ScrollList;
class GraphManager;

struct KeyFocusRect {
  enum class OPTION : int32_t { NONE = 0, SCROLL_BAR = 1, LABEL = 2 };
  using FINGER_POS = Finger::FINGER_POS;
  using CUSTOM_KEY_ID = surface::CUSTOM_KEY_ID;

  int32_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int32_t uId_ = -1;
  ScrollList* scrollList_ = nullptr;
  GraphManager* graphManager_ = nullptr;
  Key::ID keyId_ = Key::ID::MAX;
  OPTION option_ = OPTION::NONE;
  bool isHiddenKeyFocusAfterSelect_ = false;
  CUSTOM_KEY_ID customKeyId_ = CUSTOM_KEY_ID::MAX;
  // The element within scrollList_; -1: the list as a whole.
  int32_t scrollListElementId_ = -1;
  bool isAutoSelect_ = false;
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
  // A button of a layout screen: its key, moves allowed every way.
  KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, Key::ID keyId,
               CUSTOM_KEY_ID customKeyId = CUSTOM_KEY_ID::MAX);
  // Every field; for a whole list the size is that of one element.
  KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, ScrollList* scrollList, Key::ID keyId,
               CUSTOM_KEY_ID customKeyId, int32_t scrollListElementId, bool isAutoSelect,
               bool isHiddenKeyFocusAfterSelect, OPTION option, bool isForceNextPageOnTouchRight,
               bool isForceNextPageOnTouchLeft, Key::ID forceOnTouchKeyIdRight,
               CUSTOM_KEY_ID forceOnTouchCustomKeyIdRight, Key::ID forceOnTouchKeyIdLeft,
               CUSTOM_KEY_ID forceOnTouchCustomKeyIdLeft, bool isSelectByFocus, bool isEnableMoveToOtherFocusRight,
               bool isEnableMoveToOtherFocusLeft, bool isEnableMoveToOtherFocusUp, bool isEnableMoveToOtherFocusDown,
               bool isHiddenFocusAlways, bool isHiddenFingerAlways, FINGER_POS fingerPos, int32_t scaleForScreenYoko);
  // A graph: no keys, every move allowed.
  KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, GraphManager* graphManager);

  bool IsEnableMoveToOtherFocus(Key::ID k) const;
  // The custom key plus the element index, so that the elements of a list
  // run consecutive custom keys from a base; no custom key stays none.
  CUSTOM_KEY_ID CustomKeyId() const;
  bool IsListElement() const { return scrollList_ && scrollListElementId_ != -1; }
  bool IsWholeList() const { return scrollList_ && scrollListElementId_ < 0; }
};

class KeyFocus {
 public:
  using RESULT_ONCLICK = ScrollListResult;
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
  // A list or graph going away: its rectangles and its focus are dropped.
  void Forget(const ScrollList* list);
  void Forget(const GraphManager* graph);

  // ---- per frame ----
  struct Result {
    // Turn the page towards the last key.
    bool isLooped = false;
    bool isExistFocusRect = false;
    // The move changed a list's selection (only ever set here).
    bool isChangedScrollListSelect = false;
    // What a list did with the key, and the element it selected.
    RESULT_ONCLICK resultClick = RESULT_ONCLICK::NONE;
    int32_t selectScrollListId = -1;
  };
  // The frame's step; a rectangle returned is to be run as if selected.
  std::optional<KeyFocusRect> Update(Result& result, bool isChangePageByKeyFocusOut);
  // A pad key; the rectangle whose key the screen must run, or none.
  std::optional<KeyFocusRect> OnTouch(Key::ID keyId, bool isFirst);
  // A repeating pad key: scrolls the focused list in scroll-bar mode.
  void OnKeyRepeat(Key::ID keyId);
  void ResetFocus(int32_t uidFocus, bool isForce, bool isResetFirstFocusUid, bool isResetKeyFocus);
  // Moves the focus; true when a list's selection changed with it.
  bool SetFocus(RESULT_ONCLICK& resultClick, const KeyFocusRect& next, Key::ID keyId);
  bool SetFocus(const KeyFocusRect& next, Key::ID keyId = Key::ID::MAX) {
    RESULT_ONCLICK ignored = RESULT_ONCLICK::NONE;
    return SetFocus(ignored, next, keyId);
  }
  void Draw(stage::ui::Graphics& g);

  int32_t GetFocusUId() const { return rectFocus_ ? rectFocus_->uId_ : -1; }
  const std::optional<KeyFocusRect>& RectFocus() const { return rectFocus_; }
  // Puts the focus on a rectangle (its finger side too); none keeps the side.
  void SetRectFocus(const std::optional<KeyFocusRect>& rect);
  void HideFinger() { fingerCounter_ = FINGER_HIDE_FRAME; }
  void UpdateFinger() {
    if (IsAutoHideFinger && fingerCounter_ < FINGER_HIDE_FRAME) ++fingerCounter_;
  }
  bool IsFingerShown() const { return isVisible_ && isShowFinger_ && rectFocus_ && fingerCounter_ < FINGER_HIDE_FRAME; }
  bool IsForceNextPageOnTouchRight() const { return rectFocus_ && rectFocus_->IsForcedNextPageOnTouchRight; }
  bool IsForceNextPageOnTouchLeft() const { return rectFocus_ && rectFocus_->IsForceNextPageOnTouchLeft; }
  bool IsSelectingScrollBar() const { return isSelectingScrollBar_; }
  // The frame switch; off also switches the finger off.
  void SetIsShowRect(bool show) {
    isShowRect_ = show;
    if (!show) isShowFinger_ = false;
  }

  bool isEnable_ = true;
  bool isVisible_ = false;
  Key::ID keyId_ = Key::ID::MAX;
  bool isEnterOnly_ = false;
  int32_t firstFocusUid_ = -1;
  bool isShowFinger_ = true, isShowRect_ = true;
  bool isHiddenFocusAlways_ = false, isHiddenFingerAlways_ = false;
  bool IsUseHitCheckInNextFocus = true;
  bool IsOnlyHitCheckInNextFocusLeftRight = false, IsOnlyHitCheckInNextFocusUpDown = false;
  bool IsScrollListScrollLeftRight = false, IsScrollListScrollUpDown = false, IsChangePageLeftRight = false;
  // Draw inside the game view's window transform.
  bool IsWindowAutoScale = false;
  KeyFocusRect::FINGER_POS FingerPos = KeyFocusRect::FINGER_POS::AUTO;
  bool IsAutoHideFinger = true;
  int32_t forcedUid_ = -1;
  int32_t scaleForScreenYoko_ = 100;
  int32_t fingerCounter_ = 0;
  int32_t animCounter_ = 0;
  // The frame around the focused rectangle (form-editor picture 3).
  static constexpr int32_t IMG_ARW_TATE = 1, IMG_EFFECT_KEY_SELECT = 3, IMG_FINGER = 5;
  EffectSelectKeyFocus effectSelect_{IMG_EFFECT_KEY_SELECT, true, EffectSelect::DEFAULT_MAX_SIZE};
  // Where the finger was drawn last, and whether mirrored.
  int32_t lastFingerX_ = 0, lastFingerY_ = 0;
  bool lastFingerMirrored_ = false;
  // Where the scroll-bar arrows were drawn last (backward, forward) and
  // whether each showed its "can scroll" cell.
  std::array<int32_t, 4> lastArrows_{};
  std::array<bool, 2> lastArrowsActive_{};

  // The next rectangle from the focus (none: the far end) towards `keyId`;
  // `hit` keeps only rectangles overlapping it across the direction. A whole
  // list found is moved onto its focused element.
  KeyFocusRect* GetNextFocus(const KeyFocusRect* hit, Key::ID keyId);
  // The search's two tests. Whether `r`, taken as `width` x `height`, shares
  // `hit`'s columns (up and down) or rows (left and right).
  static bool InBand(const KeyFocusRect& hit, const KeyFocusRect& r, int64_t width, int64_t height, Key::ID keyId);
  // Whether `r` lies beyond `from` towards `keyId` (no `from`: anywhere) and
  // nearer to it than `best` (none: the first found).
  static bool Nearer(const KeyFocusRect* from, const KeyFocusRect& r, const KeyFocusRect* best, Key::ID keyId);

 private:
  void Drop() { requested_ = false, geted_ = false, rects_.clear(); }
  void Request() {
    if (!requested_) requested_ = true, rects_.clear();
  }
  // A list element in the direction of the key: its list jumps to the end
  // that comes into view first (true when it jumped).
  bool AutoScroll(const KeyFocusRect* nextFocus);
  // The steps of Update after the first focus: the key's move.
  std::optional<KeyFocusRect> Move(Result& result, bool pageOut, int32_t oldUid, int32_t oldElement);
  // A list element at the edge of the visible part of its list.
  void MoveAlongList(KeyFocusRect& F, Key::ID k);
  std::optional<KeyFocusRect> Take(Result& result, const KeyFocusRect& next, int32_t oldUid, int32_t oldElement);
  void DrawFinger(stage::ui::Graphics& g, int32_t frameNum);
  void DrawScrollBar(stage::ui::Graphics& g, int32_t frameNum);
  void DrawRect(stage::ui::Graphics& g);

  game::SubFormEx* form_;
  std::vector<KeyFocusRect> rects_;
  bool requested_ = false;
  bool geted_ = false;
  bool isSelectingScrollBar_ = false;
  // The focus follows a list that scrolled by one line.
  bool isAutoScroll_ = false;
  std::optional<KeyFocusRect> rectFocus_;
};

}  // namespace ardel::RuDoviRediro
