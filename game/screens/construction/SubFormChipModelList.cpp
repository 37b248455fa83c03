// The build menu's fields class: its fields bound to the layout and the
// press pictures of the toggle and search buttons.
#include "game/screens/construction/SubFormChipModelList.h"

#include <algorithm>
#include <limits>

#include "framework/graphics/seb/Seb.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SebImage.h"

namespace ardel::game {

namespace {
constexpr int32_t kNameStrip = 72;  // the white strip behind a row's name
}  // namespace

SubFormChipModelList::SubFormChipModelList() : LayoutScreen(layout::kSubFormChipModelList) {
  using Self = SubFormChipModelList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CHIP_MODEL_NAME_LIST, &Self::chipModelNameList_},
      {CHIP_MODEL_SEB_ID_LIST, &Self::chipModelSebIdList_},
      {CHIP_MODEL_IMG_ID_LIST, &Self::chipModelImgIdList_},
      {HAVE_NUM_LIST, &Self::haveNumList_},
      {CHIP_MODEL_BUILD_COST_LIST, &Self::chipModelBuildCostList_},
      {HOBBY_ICON_FRAME, &Self::hobbyIconFrame_},
      {KIND_NUM, &Self::kindNum_},
      {VIEW_HAVE_NUM_LIST, &Self::viewHaveNumList_},
      {IS_UNLIMITED_LIST, &Self::isUnlimitedList_},
      {VIEW_CHIP_MODEL_BUILD_COST_LIST, &Self::viewChipModelBuildCostList_},
      {IS_POSSIBLE_LIST, &Self::isPossibleList_},
      {IS_NEW_LIST, &Self::isNewList_},
      {VIEW_HOBBY_ICON, &Self::viewHobbyIcon_},
      {VIEW_KIND_NUM_LIST, &Self::viewKindNumList_},
      {IS_WALKABLE_LIST, &Self::isWalkableList_},
      {IS_SELECT_TAB_LIST, &Self::isSelectTabList_},
      {IS_NEW_TAB_LIST, &Self::isNewTabList_},
      {VIEW_TAB_NUM, &Self::viewTabNum_},
      {TAB_NUM, &Self::tabNum_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {VIEW_BOTTOM1, &Self::viewBottom1_},
      {VIEW_BOTTOM2, &Self::viewBottom2_},
      {VIEW_BOTTOM3, &Self::viewBottom3_},
      {VIEW_BOTTOM4, &Self::viewBottom4_},
      {VIEW_RANK, &Self::viewRank_},
      {VIEW_LEVEL, &Self::viewLevel_},
      {BUILDING_NUM, &Self::buildingNum_},
      {BUILDING_RANK, &Self::buildingRank_},
      {CHIP_MODEL_INTRO, &Self::chipModelIntro_},
      {BUILDING_LEVEL, &Self::buildingLevel_},
      {BOTTOM3_TEXT, &Self::bottom3Text_},
      {BOTTOM4_TEXT, &Self::bottom4Text_},
      {TOGGLE_BTN_TEXT, &Self::toggleBtnText_},
      {VIEW_POINT_LIST, &Self::viewPointList_},
      {VIEW_PARAM_LIST, &Self::viewParamList_},
      {TEXTS_FOR_TAB, &Self::textsForTab126_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// After the shared set-up: the toggle (key 6, NINE_SLICE_11 as nine slices
// of 74 x 29 from a 30 x 30 source) and search (key 5, RESEARCH 40 x 30)
// press pictures. No element has the first focus: the pad's first key
// finds its element by direction (down: the topmost, the list), and the
// list keeps no row chosen until the player moves.
bool SubFormChipModelList::Init() {
  const bool result = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_6, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_11, 74, 29, 0, 0, true, 30, 30,
                   true);
  RegisterKeyImage(KeyID::_5, layout::PACK::GAME, Res::RESGAME_IMG::RESEARCH, 40, 30, 0, 0, false, -1, -1, false);
  return result;
}

bool SubFormChipModelList::RowPicturePoint(stage::ui::ResourcePack& pack, int32_t sebId, float& scale, int32_t w,
                                           int32_t h, int32_t room, float& x, float& y) {
  if (sebId < 0 || sebId >= static_cast<int32_t>(pack.seb.size()) || !pack.seb[static_cast<size_t>(sebId)]) {
    return false;
  }
  auto& seb = *pack.seb[static_cast<size_t>(sebId)];
  if (seb.GetMaxFrame() <= 0) return false;
  int32_t left = std::numeric_limits<int32_t>::max(), top = left, right = std::numeric_limits<int32_t>::min(),
          bottom = right;
  for (const int32_t* sp : seb.GetSprites(0)) {
    if (!sp || sp[stage::ui::Seb::SP_TEX_ID] == -1) continue;
    left = std::min(left, sp[stage::ui::Seb::SP_TRANS_X]);
    top = std::min(top, sp[stage::ui::Seb::SP_TRANS_Y]);
    right = std::max(right, sp[stage::ui::Seb::SP_TRANS_X] + sp[stage::ui::Seb::SP_W]);
    bottom = std::max(bottom, sp[stage::ui::Seb::SP_TRANS_Y] + sp[stage::ui::Seb::SP_H]);
  }
  if (left > right) return false;
  if (bottom > top && static_cast<float>(bottom - top) * scale > static_cast<float>(room))
    scale = static_cast<float>(room) / static_cast<float>(bottom - top);
  x = static_cast<float>(w) / 2 - static_cast<float>(left + right) * scale / 2;
  y = static_cast<float>(h) - static_cast<float>(bottom) * scale;
  return true;
}

// The window's cancel button as the window drew it (the form-editor
// picture at CANCEL_SCALE, with the buttons' opening effect, 2 in from the
// window's top-right corner), again over the tabs; only while the window
// shows it. Its touch area the window registered already.
void SubFormChipModelList::DrawCancelOverTabs(Graphics& g) {
  if (!cancelButtonShown_) return;
  const ElementState& window = Elem(3);
  const ImageRef defaultPicture;
  const WindowPicture picture{&defaultPicture,
                              &defaultPicture,
                              0,
                              0,
                              CANCEL_SCALE,
                              &buttonEffect_,
                              window.drawn.width,
                              window.drawn.height,
                              0,
                              0,
                              15,
                              15,
                              5,
                              15,
                              40,
                              40,
                              40,
                              40};
  g.PushOrigin(static_cast<float>(window.x), static_cast<float>(window.y), true);
  DrawCancelButtonPicture(g, picture, window.drawn.width);
  g.PopOrigin();
}

// The row's picture: its sprite with its picture, at the element's scale,
// centred across the clip area and standing on its bottom. Building models
// stand on their base point and the special entries' icons are drawn about
// their centre; both show whole above the cell's bottom edge.
void SubFormChipModelList::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook == HOOK_CANCEL_OVER_TABS) {
    DrawCancelOverTabs(g);
    return;
  }
  if (hook != HOOK_ROW_PICTURE) return;
  const int32_t row = CurrentRow();
  if (row < 0 || chipModelSebIdList_.IsNull() || row >= chipModelSebIdList_.Length()) return;
  auto pack = LayoutResourceServices::Get()->GetPack(e.def->pack);
  if (!pack) return;
  const int32_t seb = chipModelSebIdList_[row];
  const int32_t image =
      !chipModelImgIdList_.IsNull() && row < chipModelImgIdList_.Length() ? chipModelImgIdList_[row] : -1;
  // Our building pictures are taller than a tile: one that would reach the
  // name strip (its box, object 72, along the cell's top) is drawn smaller,
  // so that the name reads over the card and not over the roof.
  float scale = static_cast<float>(e.drawn.scale) / 100.0f;
  const int32_t room = e.drawn.height - Elem(kNameStrip).def->height;
  float x = 0, y = 0;
  if (!RowPicturePoint(*pack, seb, scale, e.drawn.width, e.drawn.height, room, x, y)) return;
  const int32_t alpha = std::clamp(e.drawn.alpha, 0, 255);
  if (alpha < 255) g.SetRenderMode(1, alpha, 255 - alpha);
  RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x) + x, static_cast<float>(e.y) + y, seb, 0, image, -1,
                               scale, 17, 0, RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER);
  if (alpha < 255) g.SetRenderMode(0, 255, 0);
}

}  // namespace ardel::game
