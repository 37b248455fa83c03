// The template of the settings window: a titled window listing setting
// items, each a spin button (a number between two arrows) or a row of radio
// buttons, with an explanation of the selected item below, optional locks,
// pad navigation and closing by a touch outside. Every change of a value is
// reported through OnChangedValue. A locked item keeps its value whatever
// the input (touch, arrows or pad).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/forms/SubFormEx.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/ScrollBar.h"
#include "game/forms/widgets/TouchEffectControler.h"

namespace ardel::RuDoviRediro {

// The game's setting items (SettingEx::ITEM_ID).
enum class SETTING_ITEM_ID : int32_t { BGM = 0, SE = 1, ROTATION = 2, PRIORITY = 3, SPEED = 4, AUTOSAVE = 5, MAX = 6 };

class SettingBase;

class SettingItem {
 public:
  using ITEM_ID = SETTING_ITEM_ID;
  using Graphics = stage::ui::Graphics;
  enum class ITEM_TYPE : int32_t { NONE = -1, SPIN_BUTTON = 0, RADIO_BUTTON = 1 };
  static constexpr int32_t NAME_WIDTH = 50, NAME_HEIGHT = 20, SCROLL_BAR_SPACE_W = 6, DISENABLE_ALPHA_RATE = 128;

  SettingItem(SettingBase* settingBase, ITEM_ID itemId, const String& dispText, ITEM_TYPE itemType,
              std::vector<String> listRadioButtonTexts, int32_t maxValueNum = 5, const String& explain0 = u"",
              const String& explain1 = u"", const String& explain0Lock = u"", const String& explain1Lock = u"",
              int32_t usageId = 0);

  // Clamps to the item's range and stores; true when the value changed.
  bool SetValue(int32_t value);
  bool AddValue(int32_t add) { return SetValue(SelectingValue + add); }
  void SetLock(bool isLock) { IsLocked = isLock; }
  bool IsVisible() const { return true; }
  int32_t MaxValue() const;
  bool Draw(Graphics& g, int32_t x, int32_t y, bool isSelecting, int32_t itemHeight, int32_t windowWidth,
            int32_t mouseX, int32_t mouseY);

  ITEM_ID ItemId;
  SettingBase* settingBase_;
  ITEM_TYPE ItemType;
  std::vector<String> ListRadioButtonTexts;
  MyTextLayout textLayoutName_, textLayoutButton_;
  String Explain, ExplainLock;
  int32_t SelectingValue = 0;
  int32_t MaxValueNum;
  bool IsLocked = false;
  int32_t UsageId;

 private:
  void DrawSpinButton(Graphics& g, int32_t x, int32_t y, bool isSelecting, int32_t itemHeight, int32_t windowWidth);
  void DrawRadioButton(Graphics& g, int32_t x, int32_t y, int32_t windowWidth);
};

class SettingBase : public game::SubFormEx {
 public:
  using ITEM_ID = SETTING_ITEM_ID;
  enum class USAGE_ID : int32_t { デフォルト = 0, BGM = 1, SE = 2, 回転 = 3, 画面 = 4, スピード = 5 };
  static constexpr int32_t WINDOW_HEADER_H = 28, WINDOW_EXPLAIN_H = 32;
  static constexpr int32_t IMG_ARW_BASE = 0, IMG_TEMPLATE_SETTING_BUTTON = 14, IMG_TEMPLATE_SETTING_BG = 16,
                           IMG_TEMPLATE_SETTING_BUTTON_SELECT = 17;
  static constexpr int32_t VALUE_OUTSIDE = 7, VALUE_INSIDE = 8;
  // The hold frames after which a held arrow repeats every frame.
  static constexpr int32_t HOLD_REPEAT_AFTER = 10;

  SettingBase();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;

  virtual void OnDrawButton(Graphics& g, int32_t buttonId, int32_t x, int32_t y) {
    (void)g, (void)buttonId, (void)x, (void)y;
  }
  using SubFormEx::OnTouch;
  bool OnTouch(KeyID keyId) override;
  virtual void OnChangedValue(ITEM_ID itemId, int32_t value) { (void)itemId, (void)value; }

  void SetValue(ITEM_ID itemId, int32_t value, const String& explain = String(), const String& explainLock = String());
  void SetValue(ITEM_ID itemId, bool isOn, const String& explain = String(), const String& explainLock = String());
  void SetLock(ITEM_ID itemId, bool isLock);
  bool IsDispScrollBar() const { return scrollBar_ != nullptr; }
  void UpdateScroll();
  SettingItem* Item(ITEM_ID itemId);
  int32_t StartDispItemId() const { return startDispItemId_; }
  int32_t WindowHeight() const { return MaxDispItemNum * ItemHeight + 64; }
  // The framed boxes of the items and of the explanation, in window coordinates.
  Rect ItemArea() const { return Rect(6, WINDOW_HEADER_H, WindowWidth - 12, MaxDispItemNum * ItemHeight + 2); }
  Rect ExplainArea() const { return Rect(6, MaxDispItemNum * ItemHeight + 30, WindowWidth - 12, WINDOW_EXPLAIN_H); }

  int32_t WindowWidth = 200, ItemHeight = 30, MaxDispItemNum = 4;
  std::vector<std::shared_ptr<SettingItem>> ListSettingItems;
  int32_t FontColorItem = static_cast<int32_t>(0xFF000000), FontColorItemValue = static_cast<int32_t>(0xFF000000);
  ITEM_ID ItemIdSelect = ITEM_ID::BGM, ItemIdMouseOver = ITEM_ID::MAX;
  int32_t ColorItemNameSelectBg = static_cast<int32_t>(0xFFFFBB4B);
  MyTextLayout textLayoutExplain_;
  std::unique_ptr<ScrollBar> scrollBar_;
  int32_t startDispItemId_ = 0;
  int32_t touchCounter_ = 0;
  int32_t FontColorExplain = static_cast<int32_t>(0xFF000000), FontColorExplainLock = static_cast<int32_t>(0xFFCC0000);
  int32_t touchIdWindowOutside_ = -1, touchIdWindowInside_ = -1;
  bool IsBackOnTouchOutside = false;
  TouchEffectControler touchEffectManager_;
  int32_t MyFontSize = 12;
  std::shared_ptr<SubFormEx> subFormBg_;
  // Where the window was last drawn (its top-left in the game view).
  int32_t windowX_ = 0, windowY_ = 0;

 protected:
  // Whether the game view holds a press on the window's touch area of that
  // custom-key value.
  virtual bool Held(int32_t value) const;

 private:
  friend class SettingItem;
  // backPushed: the back soft key was pressed in this frame (read before the
  // screen base's update, which takes the key).
  bool UpdateTouch(bool backPushed);
  void ChangeBy(SettingItem& item, int32_t add);
};

}  // namespace ardel::RuDoviRediro
