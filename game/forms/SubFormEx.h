// The base of every screen built with the form editor. Once a frame, while
// it is the top form, a screen runs a four-state life (hidden, fading in,
// staying, fading out); a staying frame plays the frame-event timeline, reads
// touches and pad keys into the screen's hooks (with a press effect and the
// action six frames later for keys that have a registered picture), and
// times the window's and buttons' opening effects. Start, opened and end of
// every screen go to one static listener, which is how data-driven game
// events are attached to screens.
//
// Screens are built with SubForm::Create<T>() (or the factory by id): the
// constructor only sets fields, then Init() runs once for the construction
// and again when the form manager initialises the pushed screen; first-time
// work is guarded by isDoneInit.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/FrameEvent.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/forms/widgets/State.h"
#include "game/forms/widgets/TouchEffectControler.h"

namespace ardel::stage::ui {
class Image;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {
class KeyPadBase;
class MySprite;
class ScrollList;
}  // namespace ardel::RuDoviRediro

namespace ardel::game {

class SubFormEx : public SubForm {
 public:
  using KeyID = RuDoviRediro::Key::ID;
  using CUSTOM_KEY_ID = surface::CUSTOM_KEY_ID;
  using ImageRef = std::shared_ptr<stage::ui::Image>;

  enum class STATE : int32_t { HIDE = 0, FADE_IN = 1, STAY = 2, FADE_OUT = 3 };
  enum class EVENT_ID : int32_t { START = 0, OPENED = 1, END = 2, MAX = 3 };
  using OnEvent = std::function<bool(const String& subFormName, SubFormEx& subForm, EVENT_ID eventId)>;
  // The kind of the whole-view fades; the default is the only one.
  enum class ScreenEffectType : int32_t { DEFAULT = 0 };
  // How number images without motion appear: at once, entering from above
  // or from below (the screens of this program use none of them).
  enum class IMAGE_NUM_APPEARANCE_TYPE : int32_t { なし = 0, フレームイン_上から下 = 1, フレームイン_下から上 = 2 };
  // The ids of the factory (MakeFormEditor).
  enum class FORM_EDITOR : int32_t {
    BackGround = 0,
    Boot,
    BuildingInfo,
    BuildingLevelUp,
    BuildingList,
    BuildingWorkerSetting,
    ChipModelList,
    CitizenInfo,
    CitizenList,
    CitizenRetireList,
    ContestTop,
    DialogOK,
    DialogSave,
    Dialog,
    Ending,
    EventMsg,
    GameStart,
    GetChipModel,
    GetItem,
    Get,
    House,
    ItemList,
    Loading,
    MainBtmBar,
    MainTopBar,
    Manual,
    MarryEvent,
    Menu,
    MsgBox,
    NewBaby,
    NewCitizen,
    News,
    PowerUp_Citizen,
    Propose,
    PtsPurchase,
    Ranking,
    Rebuilding,
    ItemDevelopList,
    SaveSlotSelect,
    SaveSlot,
    Shop,
    Talk,
    Title,
    TownInfo,
    TownRevitalization,
    UIChipModelList,
    UIWidenMap,
    UseItemBuilding,
    YearlyEvent,
    Max
  };

  static constexpr int32_t START_SCREEN_EFFECT_FRAME = 30, FINISH_SCREEN_EFFECT_FRAME = 30;
  static constexpr int32_t VALUE_KEY_SCROLL_LIST = 0x20000, VALUE_KEY_CUSTOM = 0x30000;
  static constexpr int32_t WINDOW_FLAG_CANCEL_BUTTON = 1, WINDOW_FLAG_NO_EFFECT = 2;
  static constexpr int32_t WAIT_SELECT_FRAME = 6;
  static constexpr int32_t FORM_EDITOR_MAX = 49;
  static inline int32_t START_PRODCTION_TIME = 3, FINISH_PRODCTION_TIME = 0, BUTTON_START_FRAME = 3,
                        BUTTON_END_FRAME = 6, SCROLL_LIST_FRAME = 5;
  static inline OnEvent onEvent_;
  static inline bool IsClearCustomKeyBuffer = true;
  // The switches below start with these values; the form-editor set-up run
  // by the first screen built gives every screen its own values.
  static inline bool IsEnableBackKeyByAnySoftLabel = false;
  static inline bool IsInputPageByFormEditor = false;
  // Read by the focus: the frame inside lists, the finger and frame of new
  // focuses, and whether a touch elsewhere releases the focus.
  static inline bool IsShowKeyFocusRectInScrollList = true, IsShowKeyFocusFinger = false, IsShowKeyFocusRect = false,
                     IsReleaseKeyFocusOnTouchOther = true;
  // The platform the runtime runs as.
  enum class STAGE_ID : int32_t { ANDROID = 0, IOS = 1, SWITCH = 2, PS4 = 3, STANDALONE = 4 };
  static inline STAGE_ID StageId = STAGE_ID::ANDROID;
  // The touch component kind under which screens register each key state
  // (filled by the form-editor set-up).
  static inline std::map<RuDoviRediro::Key::STATE, int32_t> KeyIds;
  static inline int32_t MouseWheelOrientation = 0;
  // Screens under the top form skip their drawing whenever they would be hidden.
  static inline bool IsSpeedPriority = false;
  // Page arrows swing smoothly (period in frames, amplitude in pixels)
  // instead of stepping one pixel every 6 frames.
  static inline bool IsWindowPageButtonAutoMove = false;
  static inline float PageButtonAutoMoveFrame = 12, PageButtonAutoMoveWidth = 2;
  // The debug overlay of the top screen's name: its height above the view's
  // bottom, and the name it showed last.
  static inline int32_t SubFormNameYForDebug = 64;
  // The focus shows itself once the buttons have opened.
  static inline bool IsShowKeyForcusAtFirst = false;
  // Mouse-over moves the focus (unless forced off).
  static inline bool IsEnableMouseOverForEditor = true, IsForceDisableMouseOver = false;
  static inline String LastOpenedSubFormNameForDebug = String::Empty();
  // Cleared by a layout screen's drawing as it starts; nothing else
  // reads or sets it.
  static inline bool IsInOffscreen = false;
  // A switch of the form editor that no screen of the program reads.
  static inline bool IsResetKeyFocusOnChangedTimeLineCurrentFrame = false;
  // The tap ripples of sub-screens: the controller every staying frame
  // updates and every draw shows (a caller may install its own, which
  // closing screens then leave alone), and the independent one drawn above
  // the focus.
  static inline std::shared_ptr<RuDoviRediro::TouchEffectControler> touchEffectManager_ =
      std::make_shared<RuDoviRediro::TouchEffectControler>();
  static inline std::shared_ptr<RuDoviRediro::TouchEffectControler> touchEffectManagerFor独立_ =
      std::make_shared<RuDoviRediro::TouchEffectControler>();
  static inline bool isOriginalTouchEffectControler_ = false;
  static void SetTouchEffectControler(std::shared_ptr<RuDoviRediro::TouchEffectControler> controler);
  // Draws the independent ripples.
  static void DrawTouchEffect(Graphics& g);

  // ---- the factory by id ----
  using Maker = std::function<std::shared_ptr<SubFormEx>()>;
  // Registers the screen class built for `formEditorId`; false for ids
  // outside 0 to 48 and for the ids that have no screen class.
  static bool RegisterFormEditor(int32_t formEditorId, Maker maker);
  static void UnregisterFormEditor(int32_t formEditorId);
  // A new screen of that id (Init run), none when the id has no class.
  static std::shared_ptr<SubFormEx> MakeFormEditor(int32_t formEditorId);
  static std::shared_ptr<SubFormEx> MakeFormEditor(FORM_EDITOR formEditorId) {
    return MakeFormEditor(static_cast<int32_t>(formEditorId));
  }

  SubFormEx();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void Draw(Graphics& g, float x, float y);
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;

  // ---- closing ----
  using MyFormBase::Pop;
  virtual bool Final(bool immediately);
  virtual bool Pop(bool immediately);
  bool Finishing(bool isForcedFinish);
  bool UpdateFinishProduction();
  void RequestEnd() { bEnd_ = true; }
  bool Push(const std::shared_ptr<stage::form::FormBase>& form, bool isHideWhenNotTopForm);
  using MyFormBase::Push;
  void OnEndEvent();
  bool IsOpenEffect() const { return loopCounterEx_ < 8; }
  // The debug page buttons (only with the configuration's debug flag):
  // stores the name and, with `bShowButtons`, builds the two arrow halves
  // at the bottom of the view, which click the keys USER2 and USER1.
  void ShowDebugButton(const String& subFormName, bool bShowButtons);
  bool IsDebug() const { return debug_; }
  const std::shared_ptr<RuDoviRediro::MySprite>& DebugButtonLeft() const { return spBtnDebugLeft_; }
  const std::shared_ptr<RuDoviRediro::MySprite>& DebugButtonRight() const { return spBtnDebugRight_; }
  // The free link to the screen that opened this one.
  std::shared_ptr<SubFormEx> CallerSubForm() const { return callerSubForm_.lock(); }
  void CallerSubForm(const std::shared_ptr<SubFormEx>& caller) { callerSubForm_ = caller; }

  // ---- timeline ----
  virtual void PlayTimeLine() { isPlayTimeLine_ = true; }
  bool IsPlayTimeLine() const { return isPlayTimeLine_; }
  // Raised while an inactive screen's content is rendered behind a blur.
  static inline bool IsBlur = false;
  // The on-screen key pad every top screen that shows it updates and draws
  // (none: no pad).
  static inline std::shared_ptr<RuDoviRediro::KeyPadBase> KeyPad;
  bool isShowKeyPad = true;
  // The pad's step of the input: true when its repeated key was handled.
  bool UpdateKeyPad();
  void DrawKeyPad(Graphics& g);
  virtual bool UpdateEvent(const MyFrameEvent* frameEvent);
  virtual void SetCurrentTimeLineFrame(int32_t frame, bool isPlay);
  void AddCurrentTimeLineFrame(int32_t addFrame, bool isPlay) {
    SetCurrentTimeLineFrame(currentTimeLineFrameId_ + addFrame, isPlay);
  }
  void SetCurrentTimeLineFrameId(int32_t frameId) { currentTimeLineFrameId_ = frameId; }
  void GotoTimeLineFrame(int32_t eventId, bool isResetOldCurentTimeLineFrameId);
  int32_t GetTimeLineFrame(int32_t eventId) const;
  bool IsOnTimeLineFrame(int32_t eventId) const { return GetTimeLineFrame(eventId) == currentTimeLineFrameId_; }
  int32_t GetCurrentFrameEvent() const;
  int32_t CurrentTimeLineFrame() const { return currentTimeLineFrameId_; }

  // ---- input ----
  bool InputKey(KeyID keyId, bool isHideAfterSelect, bool isPlaySe);
  bool InputCustomKey(CUSTOM_KEY_ID keyId, bool isHideAfterSelect);
  bool InputKey(CUSTOM_KEY_ID keyId, bool isHideAfterSelect) { return InputCustomKey(keyId, isHideAfterSelect); }
  bool SetOnTouch();
  bool SelectBack();
  void PlusPage();
  void MinusPage();
  bool InputKeyIdForPage(KeyID keyId);
  KeyID GetTouchId() const { return touchedKeyId_; }
  int32_t GetTouchScrollListId() const { return touchedScrollListId_; }
  // Set while one of the screen's scroll lists is dragged (and which one):
  // presses on its other lists are ignored meanwhile.
  bool IsOnScrollDraging = false;
  int32_t ScrollDragingUid = -1;
  // The touch rectangle registered this frame for the key (KEYCLICK, else KEYENTER).
  stage::surface::TouchComponentRef GetTouchComponent(KeyID keyId) const;
  stage::surface::TouchComponentRef GetTouchComponent(CUSTOM_KEY_ID keyId) const;
  bool IsRunningLayoutText() const { return !isTouchEnableByLayoutText_; }
  static bool IsSystemLanguage() { return true; }
  bool SetClick(KeyID keyId) { return OnClick(keyId); }
  bool SetClick(CUSTOM_KEY_ID keyId) { return OnClick(keyId); }
  bool SetTouch(KeyID keyId) { return OnTouch(keyId); }
  bool SetTouch(CUSTOM_KEY_ID keyId) { return OnTouch(keyId); }
  bool SetSelectedScrollList(int32_t id) { return OnSelectedScrollList(id); }
  // The input's last step on its own: the hold counter.
  void EndStaySub() { HoldCounter = isHolded_ ? HoldCounter + 1 : 0; }

  // ---- soft keys ----
  using SOFT = RuDoviRediro::SoftLabel::SOFT;
  using SubForm::SetSoftLabel;
  // The left and right captions by id; while the buttons are still opening
  // and `isWaitWindowOpen` asks to wait, no captions are shown yet.
  void SetSoftLabel(SOFT soft1, SOFT soft2, bool isWaitWindowOpen);
  // A soft key showing that caption (left, right or third) was pushed this frame.
  bool IsPushSoftLabel(SOFT softlabel);
  // The left (SOFT1) or right (SOFT2) key shows that caption and was pushed
  // this frame; false for other keys.
  bool IsExistSoftLabel(KeyID keyId, SOFT softId);
  // The third soft key: its pad button drawn at the pad's scale, with its
  // touch area and softId3_'s caption, while this screen is the top form
  // and softId3_ names a caption (neither NONE nor MAX).
  void DrawSoftKey3(Graphics& g);
  static constexpr int32_t KEY_SOFT3 = 0x800000;

  // ---- drawing ----
  // One opening or closing effect: alpha, scale (percent), pixel offsets,
  // frames into it, and the size of what it moves. EffectData{.width = w,
  // .height = h} is a new one of that size (frame 0, opaque, 100 %).
  struct EffectData {
    int32_t alpha = 255, scale = 100, frame = 0, offsetX = 0, offsetY = 0;
    int32_t width = 0, height = 0;
  };
  static EffectData WindowEffectOpen(int32_t frame);
  static EffectData WindowEffectClose(int32_t frame);
  static EffectData ButtonEffectOpen(int32_t frame);
  // The slide-in of list elements: each effect's x offset eases from half
  // the list's element width to 0 over SCROLL_LIST_FRAME frames.
  static void ScrollListEffectOpen(std::vector<EffectData>& effectData, const RuDoviRediro::ScrollList& scrollList);
  // The same slide from half the effect's own width.
  static void ImageEffectOpen(EffectData& effect);
  // The whole-view fades (black from opaque to clear, and back) at a frame
  // of their 30.
  static void DrawScreenEffectStart(Graphics& g, int32_t frameNum, ScreenEffectType screenType);
  static void DrawScreenEffectEnd(Graphics& g, int32_t frameNum, ScreenEffectType screenType);
  static void UpdateScreenEffectStart(int32_t frameNum, ScreenEffectType screenType) {
    (void)frameNum, (void)screenType;
  }
  static void UpdateScreenEffectEnd(int32_t frameNum, ScreenEffectType screenType) { (void)frameNum, (void)screenType; }
  void SetScreenEffectTypeOpen(ScreenEffectType type) { screenEffectTypeOpen_ = type, isUseScreenFadeIn_ = true; }
  void SetScreenEffectTypeClose(ScreenEffectType type) { screenEffectTypeClose_ = type, isUseScreenFadeOut_ = true; }
  void SetIsUseScreenEffectOpen(bool use) { isUseScreenFadeIn_ = use; }
  void SetIsUseScreenEffectClose(bool use) { isUseScreenFadeOut_ = use; }
  void SerIsUseWindowEffectClose(bool use) { isUseFinishProduction_ = use; }
  // Empty; layout screens call it before drawing their objects.
  virtual void DrawBefore(Graphics& g) { (void)g; }
  // The window's effect of this draw (none when fully open), OPENED and
  // END as the effect passes; the result is the fully-open flag.
  bool DrawWindow(Graphics& g, int32_t flags) { return DrawWindow(g, String(), flags); }
  // The window picture (the form-editor window when none is given) centred
  // in the game view: at its own size when both sizes are -1, else as nine
  // slices of that size; with the cancel button once fully open. -1 sizes
  // and chips come from the image. The title is not drawn.
  bool DrawWindow(Graphics& g, const String& title, int32_t flag, const ImageRef& imageWindow = nullptr,
                  const ImageRef& imageCancel = nullptr, float addX = 0, float addY = 0, int32_t scaleCancel = 100,
                  const std::optional<EffectData>& buttonEffect = std::nullopt, int32_t windowWidth = -1,
                  int32_t windowHeight = -1, int32_t plusXCancelButton = 0, int32_t plusYCancelButton = 0,
                  int32_t cancelButtonMarginTop = 0, int32_t cancelButtonMarginBottom = 0,
                  int32_t cancelButtonMarginLeft = 0, int32_t cancelButtonMarginRight = 0, int32_t rightChipWidth = -1,
                  int32_t leftChipWidth = -1, int32_t topChipHeight = -1, int32_t bottomChipHeight = -1);
  using MyFormBase::DrawWindow;
  // A template window's title, drawn in the window's coordinates: white on a
  // black outline, centred on the window's width, half a line and 8 pixels
  // below its top.
  static void DrawWindowTitle(Graphics& g, const String& title, int32_t windowWidth);
  // The two page arrows (the halves of the arrow picture, the form-editor
  // one when none is given) either side of the view's centre, bobbing;
  // with bit 16 of `touchAnchor` their touch areas input the page keys.
  // Margins of the left arrow of -1 take the common ones. The enable flag
  // and the pad-icon arguments have no effect.
  void DrawArrowLR(Graphics& g, int32_t touchAnchor, float betweenX, float topY, bool bEnableButton,
                   const ImageRef& imageLR, const std::optional<EffectData>& effectLr,
                   RuDoviRediro::Key::STATE keyState, int32_t marginLeftX, int32_t marginTopY, int32_t marginRightX,
                   int32_t marginBottomY, int32_t joystickIndexRight = 0, int32_t addXJoystickIconRight = 0,
                   int32_t addYJoystickIconRight = 0, int32_t joystickIndexLeft = 0, int32_t addXJoystickIconLeft = 0,
                   int32_t addYJoystickIconLeft = 0, int32_t marginLeftXLeft = -1, int32_t marginTopYLeft = -1,
                   int32_t marginRightXLeft = -1, int32_t marginBottomYLeft = -1);
  void DrawArrowLR(Graphics& g, int32_t touchAnchor, bool bEnableButton, const ImageRef& imageLR) {
    DrawArrowLR(g, touchAnchor, 70, 14, bEnableButton, imageLR, std::nullopt, RuDoviRediro::Key::STATE::KEYENTER, 0, 0,
                0, 0);
  }
  const std::optional<EffectData>& WindowEffect() const { return windowEffect_; }
  // Whether this screen's drawing is skipped because it is not on top: it
  // stays visible under a screen still opening and under one other form
  // that is not a fully open screen. A skipped screen's focus collected no
  // rectangles this frame.
  bool IsHiddenUnderTopForm();
  bool IsNotEffectStartOrEnd() const { return isNotEffectStartOrEnd_; }
  // Mouse-over of a layout screen's drawing: `rect` is the focus
  // rectangle of an object under the mouse. It becomes the mouse-over
  // object and, when it was not already, the focus moves to it and shows.
  // Objects not reported in a draw leave the mouse-over at -1 after it.
  void SetMouseOver(const RuDoviRediro::KeyFocusRect& rect, bool isOnScrollDragging = false);
  bool CancelButtonShown() const { return cancelButtonShown_; }
  // The drawing scale (percent) of a screen window: 100 without a window,
  // else how much of the viewport the game view fills, at most 100.
  static int32_t GetWindowScale(bool isExistWindow);
  int32_t GetWindowScale() const { return GetWindowScale(isExistWindow_); }
  void SetIsExistWindow(bool isExistWindow) { isExistWindow_ = isExistWindow; }
  // The game view's width, and its height plus 1.
  static int32_t GetGameWidth();
  static int32_t GetGameHeight();
  // The view is portrait (height at least width); portrait leaves room
  // left and right.
  static bool IsScreenTate();
  static bool IsOpenSpaceLeftRight() { return IsScreenTate(); }
  // The game view's size against the one of the last draw: a change resets
  // a shown focus to its rectangle and calls OnChangedScreenSize.
  void UpdateScreenSize();
  static bool PushMatrix(Graphics& g, float scaleX, float scaleY);
  static void PopMatrix(Graphics& g);
  // A box colour of 0 to 1 per channel as an opaque RGB colour.
  static int32_t BoxColor(float red, float green, float blue);
  // "+" before numbers of at least 1 (floats: above 0); Comma's separators
  // in ExchangePlusAndComma.
  static String ExchangePlusValue(int64_t value);
  static String ExchangePlusValue(int32_t value) { return ExchangePlusValue(int64_t{value}); }
  static String ExchangePlusValue(float value);
  static String ExchangePlusAndComma(int64_t value);

  // ---- hooks ----
  virtual bool OnTouch(KeyID keyId) { return (void)keyId, false; }
  virtual bool OnTouch(CUSTOM_KEY_ID customKeyId) { return (void)customKeyId, false; }
  virtual void OnHold(CUSTOM_KEY_ID id) { (void)id; }
  virtual void OnHold(int32_t id) { (void)id; }
  virtual void OnHold(KeyID id) { (void)id, isHolded_ = true; }
  virtual void OnPress(KeyID id);
  virtual void OnPress(CUSTOM_KEY_ID id) { (void)id, isPressed_ = true; }
  virtual void PlaySe(CUSTOM_KEY_ID keyId) { (void)keyId; }
  virtual void PlaySe(KeyID id) { (void)id; }
  virtual void PlaySeScrollList() {}
  virtual bool OnClick(CUSTOM_KEY_ID keyId);
  virtual bool OnClick(KeyID keyId);
  virtual void OnTouchTextInput(KeyID keyId) { (void)keyId; }
  virtual void OnFinish() {}
  virtual void OnFinish(KeyID keyId) { (void)keyId; }
  virtual void OnFinish(CUSTOM_KEY_ID keyId) { (void)keyId; }
  virtual void OnTimeLineEvent(int32_t eventId) { (void)eventId; }
  virtual bool OnSelectBack() { return true; }
  virtual bool OnSelectedScrollList(int32_t id) { return (void)id, true; }
  virtual bool PreOnSelectedScrollList(int32_t id) { return OnSelectedScrollList(id); }
  virtual void OnChangeSelectScrollList(int32_t id) { (void)id; }
  virtual void PreOnChangeSelectScrollList(int32_t id) { OnChangeSelectScrollList(id); }
  virtual void OnSelectedScrollListForDisable(int32_t contentId, int32_t scrollListId) {
    (void)contentId, (void)scrollListId;
  }
  virtual void OnSelectedScrollListForDisable(int32_t contentId) { (void)contentId; }
  virtual bool OnSelectedScrollListOrTab(int32_t id) {
    OnSelectedScrollListForDisable(id);
    OnSelectedScrollListForDisable(id, 0);
    return OnSelectedScrollList(id);
  }
  virtual void UpdatePage() {}
  virtual bool OnClickForDisable(KeyID keyId) { return (void)keyId, true; }
  virtual bool OnClickForDisable(CUSTOM_KEY_ID keyId) { return (void)keyId, true; }
  virtual void SetPos(int32_t dx, int32_t dy) { leftX_ = dx, topY_ = dy; }
  virtual void OnStart() {}
  virtual void OnChangedScreenSize() {}
  virtual void OnChangedPage(int32_t pageNum) { (void)pageNum; }
  virtual void DrawAfter(Graphics& g) { (void)g; }
  using KeyFocusRect = RuDoviRediro::KeyFocusRect;
  // The screen may choose the focus's next rectangle itself (true).
  virtual bool OnNextFocus(const std::vector<KeyFocusRect>& list, const KeyFocusRect* current, KeyID keyId,
                           std::optional<KeyFocusRect>& next) {
    (void)list, (void)current, (void)keyId;
    next.reset();
    return false;
  }
  virtual void OnChangedKeyFocus(const KeyFocusRect& keyFocusRect) { (void)keyFocusRect; }
  virtual void OnChangedNumByScrollBar(int32_t num, int32_t scrollBarId) { (void)num, (void)scrollBarId; }
  // Layout screens store the alpha for their objects.
  virtual void SetFormAlpha(int32_t alpha) { (void)alpha; }
  // The screen's choice of the focus's next rectangle (-1: none).
  virtual int32_t GetNextFocusUid(const KeyFocusRect* current, KeyID keyId) { return (void)current, (void)keyId, -1; }
  virtual bool OnClickForModule(KeyID keyId) { return OnClick(keyId); }
  virtual void OnCreateScrollList(RuDoviRediro::ScrollList& scrollList, int32_t scrollListId) {
    (void)scrollList, (void)scrollListId;
  }
  // A pad key for the focus; true when the key it ran closed the screen.
  virtual bool SetKeyFocus(KeyID keyId);
  RuDoviRediro::KeyFocus& KeyFocus_() { return *keyFocus_; }

  STATE GetState() const { return subFormState_.Get(); }
  int32_t LoopCounterEx() const { return loopCounterEx_; }
  bool IsFinished() const { return isFinished_; }
  bool IsSelectBack() const { return isSelectBack_; }
  int32_t PageNum() const { return pageNum_; }

  // ---- fields (layout screens fill many of them) ----
  std::unique_ptr<RuDoviRediro::KeyFocus> keyFocus_;
  bool isChangePageByKeyFocusOut_ = false;
  bool isExistForcusRect_ = true;
  bool isTouchEnableByLayoutText_ = true;
  bool isFirstDraw_ = true;
  bool isUseBlur_ = true;
  std::optional<EffectData> buttonEffect_;
  std::map<EVENT_ID, bool> isEnableEvent_{{EVENT_ID::START, true}, {EVENT_ID::OPENED, true}, {EVENT_ID::END, true}};
  bool isDoneInit = false;
  int32_t fadeFrameMax_ = 20;
  ScreenEffectType screenEffectTypeOpen_ = ScreenEffectType::DEFAULT,
                   screenEffectTypeClose_ = ScreenEffectType::DEFAULT;
  // The game view's size at the last draw.
  int32_t screenWidth_ = 0, screenHeight_ = 0;
  // Set by the pattern's updates while staying; nothing here reads it.
  bool bScrollListStay_ = false;
  // A page change replays the buttons' opening effect.
  bool IsAutoResetLoopCounterExByUpdatePage = false;
  // A grid drag runs (the touch events tell).
  bool isDragging_ = false;
  KeyID keyIdPageLeft_ = KeyID::MAX, keyIdPageRight_ = KeyID::MAX;
  bool isModule_ = false;
  bool isUseScreenFadeOut_ = false;
  bool isUseScreenFadeIn_ = false;
  bool isEnableScreenFadeOutOnBack_ = true;
  bool isUseFinishProduction_ = true;
  bool isIncludeKeyInputOnTouch_ = true;
  int32_t waitFrameCounter_ = -1;
  bool IsCloseBySoftKeyModoru = true;
  bool isEndEventEnd_ = false;
  float TimeLineFramePlusValue = 1;
  bool isNotEffectStartOrEnd_ = false;
  int32_t loopCounterEx_ = -2;
  int32_t maxTimeLineFrameNum_ = 1;
  int32_t currentTimeLineFrameId_ = -1;
  float fCurrentTimeLineFrameId_ = -1;
  int32_t oldCurrentTimeLineFrameId_ = -1;
  bool isHideWhenNotTopForm_ = true;
  // A layout screen draws its objects (and registers their areas) only while set.
  bool IsVisibleEx = true;
  RuDoviRediro::State<STATE> subFormState_{STATE::HIDE};
  int32_t waitSelectCounter_ = 0;
  KeyID keyId_ = KeyID::MAX;
  CUSTOM_KEY_ID customKeyId_ = static_cast<CUSTOM_KEY_ID>(0);
  String subFormName_;
  String subFormNameFull_;
  KeyID touchedKeyId_ = KeyID::MAX;
  int32_t touchedScrollListId_ = -1;
  // The picture drawn for a key: its press effect is made from it.
  struct ImageDataByKeyId {
    std::shared_ptr<stage::ui::Image> image;
    int32_t u_ = 0, v_ = 0, w_ = -1, h_ = -1, swidth_ = -1, sheight_ = -1;
    int32_t marginX_ = 0, marginY_ = 0;
    bool isFlipHorizontal_ = false, isFlipVertical_ = false;  // kept; the press effect does not flip
    bool isNineSlice_ = false;
    bool isInWindow_ = false;
  };
  // The animated sprite drawn for a key: its press effect is made from it.
  struct SebDataByKeyId {
    std::shared_ptr<stage::ui::Seb> seb_;
    int32_t marginX_ = 0, marginY_ = 0;
    int32_t frame_ = 0, flipMode_ = 0;
    int32_t imgId_ = -1;  // -1: the sprite's own image
    bool isInWindow_ = false;
  };
  // The coloured box drawn for a key: a solid picture of its colour (each of
  // red, green and blue from 0 to 1; alpha is not used).
  struct BoxDataByKeyId {
    BoxDataByKeyId() = default;
    BoxDataByKeyId(float red, float green, float blue, int32_t marginX, int32_t marginY, int32_t width, int32_t height,
                   bool isInWindow);
    int32_t marginX_ = 0, marginY_ = 0;
    std::shared_ptr<stage::ui::Image> image_;
    bool isInWindow_ = false;
  };
  std::map<KeyID, ImageDataByKeyId> imageByKeyId_;
  std::map<KeyID, SebDataByKeyId> sebByKeyId_;
  std::map<CUSTOM_KEY_ID, SebDataByKeyId> sebByCustomKeyId_;
  std::map<KeyID, BoxDataByKeyId> boxByKeyId_;
  // The focus rectangle of a key: its input makes it the focus's first.
  std::map<KeyID, int32_t> uidByKeyId_;
  std::map<CUSTOM_KEY_ID, int32_t> uidByCustomKeyId_;
  std::map<CUSTOM_KEY_ID, ImageDataByKeyId> imageByCustomKeyId_;
  std::map<KeyID, int32_t> imageScaleByKeyId_;
  std::map<CUSTOM_KEY_ID, int32_t> imageScaleByCustomKeyId_;
  // A small message updated and drawn with the screen.
  std::shared_ptr<SubFormEx> miniMessage_;
  int32_t PressCounter = 0;
  bool isPressed_ = false, isHolded_ = false;
  int32_t HoldCounter = 0;
  int32_t leftX_ = 0, topY_ = 0;
  bool bEnd_ = false;
  int32_t pageNum_ = 0, maxPage_ = 0;
  bool isSelectBack_ = false;
  String oldSoftLabelLeft_ = String::Empty(), oldSoftLabelRight_ = String::Empty();
  // The soft-key captions shown (the third one drawn by the screen itself)
  // and the screen's own defaults; MAX: none chosen.
  SOFT softId1_ = SOFT::MAX, softId2_ = SOFT::MAX, softId3_ = SOFT::MAX;
  SOFT defaultSoftId1_ = SOFT::MAX, defaultSoftId2_ = SOFT::MAX;
  bool isFinished_ = false;
  int32_t finishFrame_ = -1;
  bool isPlayTimeLine_ = false;
  int32_t maxTimeLineEventId = 0;
  std::vector<MyFrameEvent> listFrameEvents_;
  bool isExistWindow_ = false;
  bool isSubForm_ = true;
  int32_t oldScreenWidth_ = -1, oldScreenHeight_ = -1;
  bool IsChangedScreenSize = false;
  std::vector<KeyID> listKeyIds_;
  std::vector<KeyID> listDisableTouchKeyIds_;
  std::vector<CUSTOM_KEY_ID> listDisableTouchCustomKeyIds_;
  int32_t SpecialInputUid = -1;
  bool IsCloseFormOnInput = false;
  // The mouse in game units, whether it moved in this update, and the
  // object under it (-1: none).
  int32_t mouseX_ = 0, mouseY_ = 0;
  bool isChangedMousePos_ = false;
  int32_t MouseOverUid = -1;
  bool IsForcusedAutoKeyFocus = false;
  int32_t KeyFocusStartFrame = 0;
  // A start frame never reached: the screen shows no first focus (the
  // margin keeps the frames it is compared with from overflowing).
  static constexpr int32_t NO_FIRST_FOCUS = INT32_MAX - 16;
  // How many press effects were started (the effect drawing is the button
  // effect system's).
  int32_t pressEffects_ = 0;
  bool debug_ = false;
  std::shared_ptr<RuDoviRediro::MySprite> spBtnDebugLeft_, spBtnDebugRight_;

 protected:
  bool StateStay();
  bool StateStaySub();
  void StateStayFocusFirst();
  // The focus's frame step and what the screen does with its results; true
  // ends the staying step.
  bool StateStayKeyFocus(bool& result);
  // The page moved by code: replays the buttons' effect when so set, then
  // the page hooks.
  void RefreshPage();
  void UpdateMousePos();
  bool ScanCanvasKeys();
  void AdvanceTimeLine();
  const MyFrameEvent* FindEventByFrame(int32_t frame) const;
  const MyFrameEvent* FindEventById(int32_t eventId) const;
  bool RunEvent(const MyFrameEvent* frameEvent, bool runChain);
  bool Report(EVENT_ID eventId);
  const String& EventName() const { return subFormNameFull_.IsNullOrEmpty() ? subFormName_ : subFormNameFull_; }
  void UpdateEffect(KeyID keyId);
  void UpdateEffect(CUSTOM_KEY_ID keyId);
  void UpdateEffectImage(const stage::surface::TouchComponentRef& tab, const ImageDataByKeyId& imageData,
                         int32_t scale);
  void UpdateEffectSeb(const stage::surface::TouchComponentRef& tab, const SebDataByKeyId& sebData, int32_t scale);
  // Moves the rectangle's paint position by the visual's margins (and by
  // the window scale for a visual in the window).
  void MovePaintPosition(stage::surface::TouchComponent& tab, int32_t marginX, int32_t marginY, bool isInWindow);

  struct WindowPicture {
    const ImageRef* imageWindow;
    const ImageRef* imageCancel;
    float addX, addY;
    int32_t scaleCancel;
    const std::optional<EffectData>* buttonEffect;
    int32_t windowWidth, windowHeight, plusXCancelButton, plusYCancelButton;
    int32_t marginTop, marginBottom, marginLeft, marginRight;
    int32_t rightChip, leftChip, topChip, bottomChip;
  };
  void _DrawWindow(Graphics& g, int32_t flag, const WindowPicture& p);
  void DrawDebugName(Graphics& g);
  // The window's cancel button: its picture and its touch area (the back
  // key), placed once; the picture can also be drawn alone.
  void DrawCancelButton(Graphics& g, const WindowPicture& p, int32_t w);
  void DrawCancelButtonPicture(Graphics& g, const WindowPicture& p, int32_t w);
  struct CancelButtonBox {
    ImageRef image;
    int32_t x, y, w, h;
  };
  std::optional<CancelButtonBox> CancelButtonPlace(const WindowPicture& p, int32_t w);
  void DrawCancelButtonPicture(Graphics& g, const WindowPicture& p, const CancelButtonBox& box);
  void AddCancelButtonTouch(Graphics& g, const WindowPicture& p, const CancelButtonBox& box);

  std::optional<EffectData> windowEffect_;
  bool cancelButtonShown_ = false;
  bool mouseOverSeen_ = false;  // an object reported itself under the mouse in this draw
  bool finalDone_ = false;
  std::weak_ptr<stage::form::FormBase> topForm_;
  std::weak_ptr<SubFormEx> callerSubForm_;
  String debugName_;  // the name ShowDebugButton was given
};

}  // namespace ardel::game
