/*
 * Configures the settings window by filling in the sizes, colours and item list that the base
 * class reads when it draws. The constructor does nearly all of it, and Init and PlaySe add small
 * steps around the base versions.
 */
#include "game/forms/templates/SettingEx.h"

#include "framework/base/type/Color.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::RuDoviRediro {

SettingEx::SettingEx() {
  using game::MyFormBase;
  using T = SettingItem::ITEM_TYPE;
  WindowWidth = 236;
  ItemHeight = 26;
  // As many rows as items, so the whole list fits without scrolling.
  MaxDispItemNum = 6;
  MyFontSize = 11;
  IsBackOnTouchOutside = true;
  ColorItemNameSelectBg = stage::type::Color(255, 187, 75);
  FontColorItem = FontColorItemValue = FontColorExplain = stage::type::Color(0, 0, 0);
  FontColorExplainLock = stage::type::Color(204, 0, 0);
  auto add = [this](ITEM_ID id, const char16_t* caption, T type, std::vector<String> texts, const char16_t* explain,
                    USAGE_ID usage) {
    const String e = MyFormBase::LT(explain);
    // The same text serves as the normal and the locked explanation, so a locked item differs only
    // in the text colour. The 5 is the highest value of a spin button, giving volumes from 0 to 5.
    ListSettingItems.push_back(std::make_shared<SettingItem>(this, id, MyFormBase::LT(caption), type, std::move(texts),
                                                             5, e, String::Empty(), e, String::Empty(),
                                                             static_cast<int32_t>(usage)));
  };
  auto lt = [](const char16_t* s) { return MyFormBase::LT(s); };
  const char16_t* volume = u"ゲーム中のボリュームを\n設定します";
  add(ITEM_ID::BGM, u"BGM", T::SPIN_BUTTON, {}, volume, USAGE_ID::デフォルト);
  add(ITEM_ID::SE, u"効果音", T::SPIN_BUTTON, {}, volume, USAGE_ID::デフォルト);
  add(ITEM_ID::ROTATION, u"向き", T::RADIO_BUTTON, {lt(u"自動"), lt(u"固定")},
      u"本体の向きに合わせて\n画面を回転するか設定します", USAGE_ID::回転);
  add(ITEM_ID::PRIORITY, u"画面", T::RADIO_BUTTON, {lt(u"描画"), lt(u"速度")},
      u"速度優先にすると一部の演出や\n表示が削除されます", USAGE_ID::デフォルト);
  add(ITEM_ID::SPEED, u"ｽﾋﾟｰﾄﾞ", T::RADIO_BUTTON, {lt(u"普通"), lt(u"高速")},
      u"ゲームの動作速度を変更します\nｹﾞｰﾑをｸﾘｱすると変更できます", USAGE_ID::デフォルト);
  // The position of a caption is the item's value, so ON is 0 and OFF is 1. Reordering the
  // captions of a radio item would change what its values mean.
  add(ITEM_ID::AUTOSAVE, u"自動ｾｰﾌﾞ", T::RADIO_BUTTON, {lt(u"ON"), lt(u"OFF")}, u"自動的にセーブを行うか設定します。",
      USAGE_ID::デフォルト);
}

bool SettingEx::Init() {
  SettingBase::Init();
  FontColorExplain = stage::type::Color(0, 0, 0);
  return true;
}

void SettingEx::PlaySe(KeyID keyId) {
  // The closing sound is extra: BACK still goes on to the base class like the other keys.
  if (keyId == KeyID::BACK) Sound::PlaySe(game::Res::RES_SND::SE_CLOSE);
  SettingBase::PlaySe(keyId);
}

}  // namespace ardel::RuDoviRediro
