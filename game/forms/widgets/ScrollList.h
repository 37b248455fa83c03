// The grid list widget of the layout screens. A window of dispXNum
// columns by dispYNum rows of a grid of XNum by YNum elements is visible; the
// window scrolls along one axis (touch drag, a fling that coasts and snaps
// to a line, the scroll bar, pad keys and calls). The list keeps a selected
// element, a key-focused element and an optional row of tabs. It never draws
// the elements themselves: the screen places them from GetScroll() and the
// element size, and the list draws its selection, empty-list message and
// scroll bar.
//
// Every size the list divides by is checked when it is set: a line height,
// grid or window count or tab count below 1 is an ArgumentException. A
// list click reaches the screen through the canvas key state, which carries
// only 12 bits of element id, so start id + element index must stay below
// MAX_TOUCH_ID; lists that could exceed it are refused.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/form/surface/TouchOption.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/Rect.h"
#include "game/forms/widgets/ScrollListResult.h"
#include "game/forms/widgets/State.h"

namespace ardel::stage::ui {
// Declares a grid list that shows a window onto its elements and combines touch, pad keys, tabs
// and drawing over one shared state. Touch and key handlers change the scroll offset, the
// selection and the focus, while the per-frame step carries a released drag on to its resting
// place. The offset is kept in pixels and converted to lines and element numbers on demand, so the
// helpers for lines along the scroll axis serve both orientations. Owners construct the list from
// an argument bundle, adjust it with chainable setters, and then call the step and the drawing
// methods.
class Graphics;
}

namespace ardel::RuDoviRediro {

// Holds plain pointers to its key focus and its owning form and deletes neither. The focus in turn
// holds rectangles of this list, which is why leaving it, or being destroyed, has to be announced.
class ScrollList {
 public:
  using Graphics = stage::ui::Graphics;
  using TouchEvent = stage::surface::TouchEvent;
  using TouchOption = stage::surface::TouchOption;

  // The list starts in START, for which Update does nothing beyond the effects. SetScroll leads to
  // STAY, a request to AUTO_SCROLL, and a released DRAG passes through AUTO_SCROLL to STAY.
  enum class STATE : int32_t { START = 0, STAY = 1, PUSH = 2, DRAG = 3, DRAG_BAR = 4, AUTO_SCROLL = 5 };
  using RESULT_ONCLICK = ScrollListResult;
  enum class LoopKindByButtonId : int32_t { SCROLL_DISP_NUM = 0, SCROLL_ALL_NUM = 1, NOT_SCROLL = 2 };
  enum class SELECT_TYPE : int32_t { DOWN = 0, UP = 1 };
  // Decides which axis the offset runs along. A vertical list scrolls over its YNum rows, a
  // horizontal one over its XNum columns.
  enum class OrientationId : int32_t { Vertical = 0, Horizontal = 1 };
  // SetNum takes the key focus away from a list whose selection vanished only in LIST mode, so a
  // focus resting on the tabs survives.
  enum class KEY_FOCUS_MODE : int32_t { NONE = 0, TAB = 1, LIST = 2 };
  enum class TAB_TYPE : int32_t { NONE = -1, TOP = 0, LEFT = 1, BOTTOM = 2 };
  using OnLoopedKeyFocus = std::function<void(Key::ID)>;

  static constexpr int32_t DRAG_ASOBI_DISTANCE = 10;
  static constexpr int32_t VALUE_KEY_SCROLL_LIST_ENTER = 0x40000;
  static constexpr int32_t DEF_SCROLL_BAR_BORDER_COLOR = -1842205, DEF_SCROLL_BAR_BG_COLOR = -3557742,
                           DEF_SCROLL_BAR_COLOR = -1345024, DEF_SCROLL_BAR_KNOB_BORDER_COLOR = -16736479,
                           DEF_SCROLL_BAR_KNOB_BG_COLOR = -16717008;
  // Start id + element index must stay below this (the click's id bits).
  static constexpr int32_t MAX_TOUCH_ID = 4096;
  // The drag touch value: VALUE_KEY + SCROLL_LIST_DRAG.
  static constexpr int32_t VALUE_DRAG = Key::VALUE_KEY + static_cast<int32_t>(Key::ID::SCROLL_LIST_DRAG);

  // The construction arguments, in the layout screens' order.
  struct Args {
    // The defaults describe a valid list of one element with a line height of 1, so a caller can
    // set just the fields that matter.
    int32_t XNum = 1, YNum = 1, dispXNum = 1, dispYNum = 1, lineHeight = 1, lineSpace = 0,
            valueType = Key::VALUE_KEY_SCROLL_LIST, columnSpace = 0;
    // Sets both the drawing of the bar and the ability to scroll. To scroll without a bar, pass
    // false and then call SetEnableScrollBar(true).
    bool drawsScrollBar = true;
    // -1 stands for the whole grid, so 3 by 4 gives 12. A value of 0 is accepted and means an
    // empty list.
    int32_t allNum = -1;
    // Not owned. It must outlive the list or be detached first, because the destructor calls it.
    KeyFocus* keyFocus = nullptr;
    // Written to the form as the id of the list being dragged. The form's value for "none" is -1,
    // so a list should use another id.
    int32_t uid = 0;
    bool isAutoSelectKeyFocus = false;
    int32_t maxSizeEffectSelect = 6;
    LoopKindByButtonId loopKindByButtonId = LoopKindByButtonId::SCROLL_ALL_NUM;
    bool isAutoSelected = false;
    // Declared in the order right, left, up, down, but stored in the order left, up, right, down;
    // the constructor does the reordering.
    bool isEnableMoveToOtherFocusRight = false, isEnableMoveToOtherFocusLeft = false,
         isEnableMoveToOtherFocusUp = false, isEnableMoveToOtherFocusDown = false;
    TAB_TYPE tabType = TAB_TYPE::NONE;
    // The tab count must be at least 1 even with tabType NONE.
    int32_t tabSize = 32, tabNum = 3;
    // Added to the shared touch paddings during construction.
    int32_t touchMarginLeft = 0, touchMarginRight = 0, touchMarginTop = 0, touchMarginBottom = 0;
    std::shared_ptr<TouchOption> touchOption;
    // A null string is replaced by the empty one during construction.
    String messageForEmpty = String::Empty();
  };

  // The selection frame's picture in the form-editor pack.
  static constexpr int32_t IMG_EFFECT_SELECT = 4;

  // Throws ArgumentException for counts or a line height below 1. A failed construction runs no
  // destructor, so the key focus isn't told anything.
  explicit ScrollList(const Args& a);
  // Tells the focus to forget this list's rectangles.
  ~ScrollList();
  // A copy would carry the same key focus pointer, and its destructor would call Forget for a list
  // that may never have registered there.
  ScrollList(const ScrollList&) = delete;
  ScrollList& operator=(const ScrollList&) = delete;

  // ---- set-up ----
  ScrollList& SetElementSize(int32_t width, int32_t height);
  ScrollList& SetOrientation(OrientationId orientation);
  ScrollList& SetListAreaWidthMax(int32_t max);
  ScrollList& SetListAreaHeightMax(int32_t max);
  ScrollList& SetMaxPageNum(int32_t maxPage);
  ScrollList& SetDrawsScrollBar(bool draws);
  // Changes the ability to scroll and nothing else. Unlike SetDrawsScrollBar(false), switching it
  // off keeps the present offset until the next SetScroll resets it to 0.
  void SetEnableScrollBar(bool isEnable) { isScrollEnable_ = isEnable; }
  void SetNum(int32_t XNum, int32_t YNum, int32_t allNum);
  void SetPadding(int32_t left, int32_t right, int32_t top, int32_t bottom);
  void SetFingerPos(KeyFocusRect::FINGER_POS fingerPos) { fingerPos_ = fingerPos; }
  // The focus this list hands its rectangles to; the one it leaves forgets
  // the list's rectangles (it would otherwise point at a list gone away).
  void SetKeyFocus(KeyFocus* keyFocus);
  // Throws when the start id is negative or when the last element's id would reach 4096.
  void SetStartTouchId(int32_t startId);
  // Shared by the lists constructed afterwards, not a setting of one list.
  static void SetTouchPadding(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Sets the visible columns, whereas SetElementsMaxNum sets the visible rows and rebuilds the
  // per-row effects.
  void SetElementsNum(int32_t num);
  void SetElementsMaxNum(int32_t num);
  void SetXNum(int32_t xNum);
  void SetYNum(int32_t yNum);
  void SetTabNum(int32_t tabNum);
  int32_t TabNum() const { return tabNum_; }
  ScrollList& Margin(int32_t left, int32_t right, int32_t top, int32_t bottom);
  const std::array<int32_t, 4>& GetMargin() const { return margin_; }
  ScrollList& SetScrollBarOffset(int32_t offset) { return scrollBarOffset_ = offset, *this; }
  ScrollList& SetListAreaOffsetX(int32_t x) { return listAreaOffsetX_ = x, *this; }
  ScrollList& SetListAreaOffsetY(int32_t y) { return listAreaOffsetY_ = y, *this; }
  // Replaces the flags, including the two set by default; AddTouchOptionFlag keeps them and adds
  // to them.
  ScrollList& SetTouchOptionFlag(int32_t flag) { return touchOptionFlag_ = flag, *this; }
  ScrollList& AddTouchOptionFlag(int32_t flag) { return touchOptionFlag_ |= flag, *this; }
  int32_t GetTouchOptionFlag() const { return touchOptionFlag_; }
  void SetUseScroll(bool isUseScroll) { (void)isUseScroll; }
  bool StateStart() { return false; }
  // Call it to replay the row effects from the start; it replaces the entries and so invalidates
  // references to them.
  void InitEffect();

  // ---- queries ----
  int32_t GetMaxNum() const { return XNum_ * YNum_; }
  // Can differ from GetMaxNum: a 3 by 4 grid holding 10 elements returns 10 here and 12 there.
  int32_t GetMaxContentsNum() const { return allNum_; }
  int32_t GetMaxFocus() const;
  int32_t GetWidth() const { return XNum_; }
  int32_t GetHeight() const { return YNum_; }
  int32_t elementsNum() const { return dispXNum_; }
  int32_t GetColumnSpace() const { return columnSpace_; }
  STATE GetState() const { return state_.Get(); }
  // Gives callers the live state, so a change made through it steers the next Update.
  State<STATE>& StateCell() { return state_; }
  bool IsScrolling() const;
  bool IsFocseRelaseSelect() const;
  bool IsMultiCoumn() const;
  int32_t GetScrollBarAlpha() const { return scrollBarAlpha_; }
  void SetScrollBarAlpha(int32_t alpha) { scrollBarAlpha_ = alpha; }
  // The vector itself is handed out for changes. References to its entries go stale after
  // InitEffect or a changed row count.
  std::vector<game::SubFormEx::EffectData>& EffectData() { return effectData_; }
  int32_t GetAreaWidth() const;
  int32_t GetAreaHeight() const;
  int32_t GetMaxScroll() const;
  int32_t XNum() const { return XNum_; }
  int32_t YNum() const { return YNum_; }
  int32_t dispXNum() const { return dispXNum_; }
  int32_t dispYNum() const { return dispYNum_; }
  int32_t lineHeight() const { return lineHeight_; }
  OrientationId Orientation() const { return orientation_; }
  bool IsDrawScrollBar() const { return isDrawsScrollBar_; }
  bool IsScrollEnable() const { return isScrollEnable_; }
  int32_t StartTouchId() const { return startTouchId_; }
  int32_t elementWidth() const { return elementWidth_; }
  int32_t elementHeight() const { return elementHeight_; }
  int32_t scrollBarOffset() const { return scrollBarOffset_; }
  int32_t GetTouchingElementIndex() const { return touchingElementIndex_; }
  int32_t AreaHeightMax() const { return listAreaHeightMax_; }
  int32_t GetDragSpeed() const { return dragSpeed_; }
  int32_t GetDragValue() const { return dragValue_; }
  // Null until a touch rectangle has been set. The pointer leads into this list and must not
  // outlive it.
  const Rect* TouchRect() const { return touchRect_ ? &*touchRect_ : nullptr; }
  const Rect& TouchRectBar() const { return touchRectBar_; }
  // The selection frame: its place and size relative to the drawing origin, shown or not.
  const EffectSelect& GetSelectFrame() const { return effectSelect_; }
  int32_t SelectEffectCounter() const { return selectEffectCounter_; }
  KeyFocus* GetKeyFocusObject() const { return keyFocus_; }

  // ---- cursor over a grid of dispYNum elements in rows of XNum ----
  int32_t GetCursorIndex() const;
  // Splits an index into column and row: index 7 in rows of 3 becomes column 1, row 2, and
  // GetCursorIndex joins them again as 1 + 2 * 3.
  void SetCursorIndex(int32_t index);
  int32_t GetColumnsNum() const;
  int32_t GetLinesNum() const;
  int32_t GetLineElementsNum(int32_t lineNo) const;
  int32_t GetCurrentLineElementsNum() const { return GetLineElementsNum(cursorY_); }
  int32_t GetCurrentColumnElementsNum() const;

  // ---- scrolling ----
  int32_t GetScroll() const { return touchScroll_; }
  // Counts the lines fully scrolled past, since the division drops a partly scrolled one: offset
  // -95 with lines of 40 gives 2.
  int32_t GetScrollNum() const { return -(touchScroll_ / lineHeight_); }
  // The first element of the window's top line: 2 lines scrolled past with 3 elements per line
  // give element 6.
  int32_t GetTopContentsNum() const { return GetScrollNum() * PerLine(); }
  // One past the last element of the window, without cutting it to the total: 12 visible from
  // element 6 give 18. If the window holds everything, it is the total itself.
  int32_t GetLastContentsNum(bool isAllNum) const;
  // The highest line that can be at the top: 10 lines with 4 visible give 6. It is 0 when the
  // lines fit.
  int32_t GetMaxScrollNum() const;
  int32_t SetScroll(int32_t contentsNum);
  bool AddScroll(int32_t addNum);
  // Moves the offset at once and leaves the state alone, so a coast in progress will overwrite it;
  // SetScroll would end the coast.
  void GotoScrollStart() { touchScroll_ = 0; }
  // Uses the pixel limit, so the end need not fall on a whole line.
  void GotoScrollEnd() { touchScroll_ = -GetMaxScroll(); }
  bool IsScrollStart() const { return touchScroll_ >= 0; }
  // Also true at the start when there is nothing to scroll, as the limit is then 0.
  bool IsScrollEnd() const { return touchScroll_ <= -GetMaxScroll(); }
  void RequestAutoScroll(int32_t scrollId);
  // Meant to run once a frame, since the effects and the coast advance by calls and not by elapsed
  // time.
  bool Update(bool isTouchEnable, bool isTopForm);

  // ---- touch (ScrollListTouch.cpp) ----
  RESULT_ONCLICK OnTouchEvent(TouchEvent& e, bool isExistWindow);
  RESULT_ONCLICK OnTouchDown(TouchEvent& e, int32_t scale);
  RESULT_ONCLICK OnTouchUp(TouchEvent& e);
  RESULT_ONCLICK OnTouchDownContent(TouchEvent& e, int32_t scale);
  RESULT_ONCLICK OnTouchMove(TouchEvent& e, int32_t scale);
  void OnTouchDrag(TouchEvent& e, int32_t scale);
  void OnTouchGridDrag(TouchEvent& e, int32_t scale);
  void OnTouchClick(TouchEvent& e);
  void OnTouchLost(TouchEvent& e);
  void DragScrollBar(TouchEvent& e, int32_t scale);
  int32_t GetTouchId(const TouchEvent& e, int32_t scale) const;
  void UpdateSelect(TouchEvent& e, RESULT_ONCLICK& result, int32_t scale);
  void OnTouchList(int32_t type, int32_t v, const TouchEvent& e);
  void SetTouchRect(const Rect& touchRect, bool isShowFocus);
  // The screen base's window scale (SubFormEx::GetWindowScale), at least 1.
  static int32_t GetWindowScale(bool isExistWindow);

  // ---- registration and drawing (ScrollListDraw.cpp) ----
  void AddTouch(Graphics& g, bool isExistWindow);
  void DrawTouch(Graphics& g, int32_t selectId, bool isShowSelectEffect, int32_t scale);
  void Draw(Graphics& g, bool isTopForm, bool isDrawEffect, float scrollListX, float scrollListY,
            int32_t scrollListWidth, int32_t scrollListHeight);
  void DrawScrollBar(Graphics& g, float x, float y, int32_t colorBar, int32_t colorBorder, int32_t colorBg,
                     int32_t touchPaddingLeft, int32_t touchPaddingTop, int32_t touchPaddingRight,
                     int32_t touchPaddingBottom);
  static void DrawScrollBar(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t maxNum,
                            int32_t numView, int32_t pos, int32_t alpha, int32_t colorBar, int32_t colorBg,
                            int32_t colorBorder, int32_t lineHeight);
  void DrawHorizontalScrollBar(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t max,
                               int32_t numView, int32_t pos, int32_t alpha, int32_t colorScrollBar, int32_t colorBg,
                               int32_t colorBorder);
  // The knob length is the bar length times the visible share: a bar of 200 with 4 of 10 lines
  // visible gives 80. It is at least 1, so the knob doesn't vanish in long lists.
  static int32_t GetScrollBarSize(int32_t height, int32_t maxNum, int32_t numView);
  void DrawBg(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t r, int32_t gr, int32_t b,
              int32_t a, int32_t paddingLeft, int32_t paddingRight, int32_t paddingTop, int32_t paddingBottom);
  // The selection colour of this frame (set by AddTouch).
  int32_t SelectColor() const { return selectColor_; }

  // ---- key focus and tabs (ScrollListKeyFocus*.cpp) ----
  bool IsKeyFocus() const { return isKeyFocus_; }
  void SetIsKeyFocus(bool value);
  int32_t KeyFocusId() const { return keyFocusId_; }
  // Cuts an id past the end to the last element unless the per-list flag allows empty cells, and
  // may scroll to show it. -1 removes the focus without scrolling.
  void SetKeyFocusId(int32_t value);
  KEY_FOCUS_MODE KeyFocusMode() const { return keyFocusMode_; }
  void SetKeyFocusMode(KEY_FOCUS_MODE m) { keyFocusMode_ = m; }
  int32_t SelectedId() const { return selectedId_; }
  // Stores the id unchecked; IsFocseRelaseSelect tells whether it lies past the elements.
  void SetSelectedId(int32_t id) { selectedId_ = id; }
  int32_t SelectingTabId() const { return selectingTabId_; }
  void SetSelectingTabId(int32_t id) { selectingTabId_ = id; }
  bool IsAutoUpdateKeyFocusByChangedSelectingTab() const { return isAutoUpdateKeyFocusByChangedSelectingTab_; }
  void SetIsAutoUpdateKeyFocusByChangedSelectingTab(bool b) { isAutoUpdateKeyFocusByChangedSelectingTab_ = b; }
  int32_t KeyFocusX() const { return keyFocusX_; }
  int32_t KeyFocusY() const { return keyFocusY_; }
  int32_t UId() const { return uid_; }
  // Overloaded with the KeyFocus pointer version: a literal 0 picks this one and means element 0,
  // while nullptr picks the other and detaches the focus.
  void SetKeyFocus(int32_t keyFocusId);
  // On an empty list this passes -1, the id for no focus.
  void SetKeyFocusLast() { SetKeyFocus(allNum_ - 1); }
  void SetKeyFocusList(int32_t keyFocusId);
  RESULT_ONCLICK UpdateKeyFocus(bool isShowFocus);
  RESULT_ONCLICK UpdateKeyFocusList(bool isShowFocus);
  RESULT_ONCLICK UpdatateFocusTab();
  RESULT_ONCLICK OnClickNew(Key::ID keyId);
  // Reduces the result to selected or not. Callers that must tell the other outcomes apart need
  // OnClickNew.
  bool OnClick(Key::ID keyId) { return OnClickNew(keyId) == RESULT_ONCLICK::SELECTED; }
  RESULT_ONCLICK OnClickNewList(Key::ID keyId);
  RESULT_ONCLICK OnClickNewTab(Key::ID keyId);
  bool UpdateFocusId(Key::ID keyId, RESULT_ONCLICK& resultClick);
  bool MoveSelectPrev(int32_t dispNum, int32_t numByScroll);
  bool MoveSelectNext(int32_t dispNum, int32_t numByScroll);
  bool MoveSelectPrevSub(int32_t numByScroll, Key::ID keyId, RESULT_ONCLICK& resultOnClick);
  bool MoveSelectNextSub(int32_t numByScroll, Key::ID keyId, RESULT_ONCLICK& resultOnClick);
  void UpdateFocusIdList(Key::ID keyId);
  void UpdateFocusIdLoopAllNum(Key::ID keyId);
  void UpdateKeyFocusLoop(Key::ID keyId);
  void UpdateFocusLoopOtherVec(Key::ID keyId);
  void UpdateFocusIdTab(Key::ID keyId);
  void AddSelectingTabId(int32_t addValue);
  void UpdateFocusIdTabNext();
  void UpdateFocusIdTabPrev();
  int32_t GetSelectId(bool isPlusStartTouchId) const;
  void SetSelectId(int32_t selectId);
  int32_t GetSelectingId() const { return selectingId_; }
  void SetSelectingId(int32_t selectingId) { selectingId_ = selectingId; }
  bool IsOutsideFocusId() const;
  int32_t GetElementY(int32_t elementId) const;
  int32_t SetScrollForKeyFocus(int32_t elementId);

  // ---- public properties ----
  int32_t ScrollBarSize = 6;
  SELECT_TYPE SelectType = SELECT_TYPE::UP;
  // Already include the shared paddings that were in force during construction.
  int32_t MarginTouchLeft = 0, MarginTouchRight = 0, MarginTouchTop = 0, MarginTouchBottom = 0;
  std::optional<Rect> AllRect;
  bool isOneTouchSelect_ = false;
  bool isShowSelectEffect_ = true;
  // When false, SetKeyFocusId moves the focus without scrolling to it. SetKeyFocusIdNoScroll
  // clears it for one call and then restores the earlier value.
  bool isAutoScrollWhenKeyFocusOutside_ = true;
  bool IsEnableInputBySelectButton = true;
  OnLoopedKeyFocus OnLoopedKeyFocus_;
  bool IsGotoOutFocusWhenLoop = false;
  bool IsDesselectWhenOutForcus = false;
  // Lets focus and selection rest on cells past the last element, up to the full grid. This is the
  // flag that SetNum, GetMaxFocus and SetKeyFocusId read.
  bool IsKeyFocusSelectEnableOverAllNum_ = false;
  // When true a released list stops on a line boundary; when false it still coasts but stops at
  // whatever pixel the drag speed leads to.
  bool IsEnableAutoScrollOnRelease = true;
  bool IsHideSelectFrameOnScroll = true;
  bool IsDrawedThisFrame = false;
  TAB_TYPE TabType = TAB_TYPE::NONE;
  int32_t TabSize = 32;
  // Not owned and may be null, in which case Update doesn't report drags. The member hides the
  // type's name inside the class, so the type is written with its namespace.
  game::SubFormEx* SubFormEx = nullptr;
  bool IsForcedNextPageOnTouchRight = false, IsForcedNextPageOnTouchLeft = false;
  static int32_t PaddingTouchLeft, PaddingTouchRight, PaddingTouchTop, PaddingTouchBottom;
  // Separate from the per-list flag whose name ends in an underscore; setting one doesn't change
  // the other.
  static bool IsKeyFocusSelectEnableOverAllNum;

 private:
  bool IsVertical() const { return orientation_ == OrientationId::Vertical; }
  // Elements per line, lines, visible lines along the scroll axis.
  int32_t PerLine() const { return IsVertical() ? dispXNum_ : dispYNum_; }
  // Comes from the grid, while VisibleLines comes from the window; the difference is how far the
  // list can step.
  int32_t LineCount() const { return IsVertical() ? YNum_ : XNum_; }
  int32_t VisibleLines() const { return IsVertical() ? dispYNum_ : dispXNum_; }
  int32_t VisibleCount() const { return dispXNum_ * dispYNum_; }
  // Equality counts as fitting: 4 lines in a window of 4 have nowhere to go, so a coast ends
  // before it starts.
  bool AllLinesFit() const { return LineCount() <= VisibleLines(); }
  // Checks a grid shape; the element count limit keeps every product small.
  static void CheckGrid(int32_t xNum, int32_t yNum, int32_t allNum);
  // Also counts the present grid, so a caller about to change the shape passes the new cell count
  // as allNum.
  void CheckTouchIds(int32_t startId, int32_t allNum) const;
  bool StateAutoScroll();
  // The selection focus rectangle handed to KeyFocus.
  KeyFocusRect MakeFocusRect(int32_t x, int32_t y, int32_t w, int32_t h, bool pageTurning);
  // For moving the focus while the window must stay where it is.
  void SetKeyFocusIdNoScroll(int32_t value);
  // 0 until a touch rectangle is set, so a caller must not divide by it unchecked. The division
  // drops the rest: a width of 100 over 3 columns gives 33.
  int32_t CellW() const { return touchRect_ ? touchRect_->width / dispXNum_ : 0; }
  int32_t CellH() const { return touchRect_ ? touchRect_->height / dispYNum_ : 0; }
  int32_t ScaledCoord(int32_t c, int32_t scale) const;
  bool IsOwnerDragOther() const;

  State<STATE> state_{STATE::START};
  // In pixels, 0 at the start and negative further on. SetScroll and the coast keep it between
  // -GetMaxScroll() and 0.
  int32_t touchScroll_ = 0;
  int32_t dragValue_ = 0;
  // The two ends of the current coast, fixed when it begins. Each step is clamped between them.
  int32_t startAutoScroll_ = 0, endAutoScroll_ = 0;
  int32_t startTouchId_ = 0;
  bool isTouchEnable_ = true;
  int32_t scrollBarAlpha_ = 255;
  // One entry per visible row; it has to be rebuilt whenever dispYNum_ changes.
  std::vector<game::SubFormEx::EffectData> effectData_;
  int32_t XNum_, YNum_, dispXNum_, dispYNum_;
  int32_t cursorX_ = 0, cursorY_ = 0;
  // lineHeight_ also serves as the column width in the horizontal sums. It is a divisor throughout
  // and is at least 1 after construction.
  int32_t lineHeight_, lineSpace_, columnSpace_;
  int32_t valueType_;
  // Left, right, top, bottom.
  std::array<int32_t, 4> margin_{};
  int32_t elementWidth_ = 0, elementHeight_ = 0;
  int32_t scrollBarOffset_ = 3;
  int32_t touchingElementIndex_ = -1;
  OrientationId orientation_ = OrientationId::Vertical;
  int32_t listAreaOffsetX_ = 0, listAreaOffsetY_ = 0;
  // With these defaults GetMaxScroll is 0 for ordinary sizes, so a list that should scroll needs
  // its area size set along the scroll axis.
  int32_t listAreaWidthMax_ = 2147483647, listAreaHeightMax_ = 2147483647;
  bool isDrawsScrollBar_, isScrollEnable_;
  int32_t touchOptionFlag_ = TouchOption::FLAG_THROUGH + TouchOption::FLAG_MAX_PRIORITY;
  std::optional<Rect> touchRect_;
  Rect touchRectBar_{0, 0, 0, 0};
  // Negative when moving towards the end. A release carries the list five times this many pixels
  // further, and the start of a new drag resets it to 0.
  int32_t dragSpeed_ = 0;
  // -1 means none.
  int32_t selectedId_ = -1, selectingId_ = -1;
  int32_t keyFocusId_ = -1;
  int32_t selectEffectCounter_ = 0;
  int32_t selectColor_ = 0;
  // The line asked for by RequestAutoScroll. -1 means no request, so the coast follows the drag
  // speed; 0 is a real request for the first line.
  int32_t requestScroll_ = -1;
  int32_t oldPos_ = 0;
  EffectSelect effectSelect_;
  KeyFocus* keyFocus_;
  KeyFocusRect::FINGER_POS fingerPos_ = KeyFocusRect::FINGER_POS::AUTO;
  int32_t keyFocusX_ = 0, keyFocusY_ = 0;
  int32_t uid_;
  int32_t maxPageNum_ = 1;
  bool isKeyFocus_ = false;
  bool isAutoSelectKeyFocus_, isAutoSelected_;
  // The constructor and SetNum replace the -1 shorthand by the grid's cell count, so it lies
  // between 0 and 4096.
  int32_t allNum_;
  LoopKindByButtonId loopKindByButtonId_;
  int32_t paddingLeft_ = 0, paddingRight_ = 0, paddingTop_ = 0, paddingBottom_ = 0;
  // Leaving the list allowed towards LEFT, UP, RIGHT, DOWN.
  std::array<bool, 4> isEnableMoveToOtherFocus_{};
  KEY_FOCUS_MODE keyFocusMode_ = KEY_FOCUS_MODE::NONE;
  int32_t tabNum_ = 3;
  // The list's own copy of the option given at construction, or null if none was given.
  std::shared_ptr<TouchOption> touchOption_;
  String messageForEmpty_;
  int32_t selectingTabId_ = -1;
  bool isAutoUpdateKeyFocusByChangedSelectingTab_ = false;
};

}  // namespace ardel::RuDoviRediro
