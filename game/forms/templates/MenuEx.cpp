#include "game/forms/templates/MenuEx.h"

#include <array>
#include <vector>

#include "game/forms/MyFormBase.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::RuDoviRediro {
namespace {

// The blank panel shown under the menu until the HUD supplies the town status.
class StatusPanelStandIn : public game::SubFormEx {
 public:
  void Draw(Graphics& g) override { (void)g; }
};

MenuEx::PanelMaker& PanelMakerSlot() {
  static MenuEx::PanelMaker maker;
  return maker;
}

struct Entry {
  MENU_BUTTON_ID id;
  const char16_t* caption;
  int32_t icon, iconOther;
  std::vector<std::pair<MENU_BUTTON_ID, const char16_t*>> children;
};

const std::vector<Entry>& Layout() {
  using B = MENU_BUTTON_ID;
  static const std::vector<Entry> layout{
      {B::BUILD, u"建築", 69, 104, {}},
      {B::MAIN_1,
       u"行動",
       68,
       70,
       {{B::TOWN_RANK, u"ランクアップ"}, {B::MISSION, u"役場"}, {B::REQUEST, u"相談"}, {B::ITEM_LIST, u"アイテム"}}},
      {B::MAIN_4,
       u"経営",
       107,
       108,
       {{B::SHOP, u"ショップ"}, {B::STOCK_PRICE, u"株の売買"}, {B::MEDAL, u"称号"}, {B::TOURIST_INFO, u"観光情報"}}},
      {B::MAIN_2,
       u"情報",
       100,
       101,
       {{B::TOWN_INFO, u"タウン情報"},
        {B::PRECITIZEN_BOOK, u"図鑑"},
        {B::CITIZEN_LIST, u"住民一覧"},
        {B::RETIRE_LIST, u"退去者一覧"},
        {B::BUILDING_LIST, u"建物一覧"},
        {B::REBUILDING_LIST, u"建替え候補"},
        {B::MATCHING_LIST, u"コンボ一覧"}}},
      {B::MAIN_3,
       u"ｼｽﾃﾑ",
       102,
       103,
       {{B::ARDELPLAZA, u"アーデルプラザ"},
        {B::SETTINGS, u"設定"},
        {B::MANUAL, u"遊び方"},
        {B::HIGH_SCORE, u"ハイスコア"},
        {B::TERMINATE_GAME, u"ゲーム終了"}}},
  };
  return layout;
}

int32_t Rgb(int32_t r, int32_t g, int32_t b) {
  return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(r << 16) | static_cast<uint32_t>(g << 8) |
                              static_cast<uint32_t>(b));
}

}  // namespace

void MenuEx::SetStatusPanelMaker(PanelMaker maker) { PanelMakerSlot() = std::move(maker); }

std::shared_ptr<game::SubFormEx> MenuEx::MakeStatusPanel() {
  if (PanelMakerSlot()) return PanelMakerSlot()();
  return game::SubForm::Create<StatusPanelStandIn>();
}

MenuEx::MenuEx() {
  IsCloseBySwipeOutside = false;
  // A first-column caption may run to 5 short of the button's end (its
  // count badge, where one shows, keeps it shorter): room for a word of a
  // few letters at the captions' size, where two kanji take less than 25.
  TextMarginRight = 5, TextMarginLeft = 25;
  TextMarginRightSub = 10, TextMarginLeftSub = 17;
  IconMarginRight = 2;
  // With these margins a first-column button's NEW tag stands at its top
  // left, over the top of its icon, and clear of its count badge, which
  // stands at its right end (the button is 70 wide).
  NewMargin = 62, NewMarginSub = 105;
  NumMargin = -4, NumMarginSub = -12;
  topY_ = -12, topYYoko_ = 0;
  isBackOnTouchOutside_ = false;
  isTouchDownForBackOnTouchOutside_ = true;
  isAutoOpenSubMenuWhenChangeFocus_ = false;
  TouchMarginTop = TouchMarginBottom = TouchMarginRight = 0;
  verticalAlignment_ = VerticalAlignment::Middle, verticalAlignmentYoko_ = VerticalAlignment::Top;
  fontColor_ = Rgb(255, 255, 255);
  SubMenu1PlusX = 2, SubMenu2PlusX = -74;
  MaxFrameFrameIn = 3;
  // The opening state follows the slide-in length set just above.
  ResetOpeningState();
  parentMenuBrightness_ = 128;
  IsAutoSlideSubMenuButton = false;
  keyIdForSiteButton_ = KeyID::SOFT3;
  PlusPosSiteButton = {0, 0};
  PlusPosSiteButtonTate = {2, -45};
  outlineFontColor_ = Rgb(96, 115, 97);
  softLabelId1_ = SoftLabel::SOFT::SAVE;
  IsChangeSelectByMouseOver = true;
  subFormBg_ = MakeStatusPanel();
  if (subFormBg_) {
    subFormBg_->Init();
    subFormBg_->isHideWhenNotTopForm_ = false;
  }
  isVisibleFingerForIosOrAndroid_ = false;
  isVisibleSiteButton_ = true;
  DefaultFontSize = 10;

  auto data = game::GameDataServices::Get();
  for (const Entry& e : Layout()) {
    auto button = std::make_shared<MenuButton>(this, e.id, game::MyFormBase::LT(e.caption), data->GetGameImage(e.icon),
                                               data->GetGameImage(e.iconOther));
    for (const auto& child : e.children) {
      const int32_t lineSpace = child.first == BUTTON_ID::REBUILDING_LIST ? 1 : 0;
      button->ListChildren.push_back(std::make_shared<MenuButton>(this, child.first, game::MyFormBase::LT(child.second),
                                                                  nullptr, nullptr, MenuButton::OPTION_ID::NORMAL,
                                                                  lineSpace));
    }
    listMenuButtons_.push_back(std::move(button));
  }
}

void MenuEx::PlaySe(KeyID keyId) {
  if (keyId == KeyID::BACK) Sound::PlaySe(game::Res::RES_SND::SE_CLOSE);
  MenuBase::PlaySe(keyId);
}

}  // namespace ardel::RuDoviRediro
