// The build menu's fields class: its fields bound to the layout and the
// press pictures of the toggle and search buttons.
#include "game/screens/construction/SubFormChipModelList.h"

#include <algorithm>
#include <limits>

#include "framework/graphics/seb/Seb.h"
#include "game/data/ChipModelData.h"
#include "game/data/Define.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormChangeLayerSelect.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {
// This is an element's uid in the layout, not a size: OnDrawHook looks the element up and takes
// its height off the room for the picture. It must follow the layout if that row is renumbered.
constexpr int32_t kNameStrip = 72;  // the white strip behind a row's name
}  // namespace

// The table pairs a layout field id with a pointer to member, so one static table serves all
// instances and BindFields supplies the object. Since the member itself is named,
// InitChipModelList can later assign it a new array. buildingNumList_ has no entry here: Update
// copies the chosen row's value from it into buildingNum_.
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
      {IS_JP, &Self::isJp_},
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

// Finds where the sprite's origin must go inside a w x h cell, from the box around the sprites of
// frame 0. The scale is both input and output and may come back smaller. False means there is
// nothing to draw, and x, y and scale are then unchanged.
bool SubFormChipModelList::RowPicturePoint(stage::ui::ResourcePack& pack, int32_t sebId, float& scale, int32_t w,
                                           int32_t h, int32_t room, float& x, float& y) {
  if (sebId < 0 || sebId >= static_cast<int32_t>(pack.seb.size()) || !pack.seb[static_cast<size_t>(sebId)]) {
    return false;
  }
  auto& seb = *pack.seb[static_cast<size_t>(sebId)];
  if (seb.GetMaxFrame() <= 0) return false;
  // The box starts inside out, so the first sprite that counts sets all four sides. If none
  // counts, left stays above right, and the test after the loop catches that before the extreme
  // values reach the arithmetic.
  int32_t left = std::numeric_limits<int32_t>::max(), top = left, right = std::numeric_limits<int32_t>::min(),
          bottom = right;
  for (const int32_t* sp : seb.GetSprites(0)) {
    // Empty slots and sprites without a texture are passed over; their offsets would otherwise
    // widen the box and push the picture off centre.
    if (!sp || sp[stage::ui::Seb::SP_TEX_ID] == -1) continue;
    left = std::min(left, sp[stage::ui::Seb::SP_TRANS_X]);
    top = std::min(top, sp[stage::ui::Seb::SP_TRANS_Y]);
    right = std::max(right, sp[stage::ui::Seb::SP_TRANS_X] + sp[stage::ui::Seb::SP_W]);
    bottom = std::max(bottom, sp[stage::ui::Seb::SP_TRANS_Y] + sp[stage::ui::Seb::SP_H]);
  }
  if (left > right) return false;
  // Shrinks but never enlarges. A box 60 high at scale 1 with a room of 40 gets 40 / 60, about
  // 0.67; one 30 high keeps its scale. Asking for bottom > top first keeps a box without height
  // out of the division.
  if (bottom > top && static_cast<float>(bottom - top) * scale > static_cast<float>(room))
    scale = static_cast<float>(room) / static_cast<float>(bottom - top);
  // The middle of the scaled box lands on the middle of the cell, and its lower edge on the cell's
  // bottom. With left -10, right 30, bottom 5, scale 1 and a cell of 80 x 50, x is 40 - 10 = 30
  // and y is 50 - 5 = 45, so the picture spans 20 to 60 and ends at 50.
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
  // Holds pointers to the local defaultPicture and to buttonEffect_, so it must not be kept beyond
  // this call.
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
  // The picture is placed from the window's corner, hence the moved origin. The pop must stay
  // paired with it, or whatever is drawn next would be shifted as well.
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
  // The picture list is checked apart from the sprite list; a row it does not cover passes -1
  // instead of reading past the end.
  const int32_t image =
      !chipModelImgIdList_.IsNull() && row < chipModelImgIdList_.Length() ? chipModelImgIdList_[row] : -1;
  // Our building pictures are taller than a tile: one that would reach the
  // name strip (its box, object 72, along the cell's top) is drawn smaller,
  // so that the name reads over the card and not over the roof.
  float scale = static_cast<float>(e.drawn.scale) / 100.0f;
  // With a cell 60 high and a strip 12 high, 48 are left for the picture. RowPicturePoint still
  // stands it on the bottom of the full cell, so the free space ends up at the top, under the
  // name.
  const int32_t room = e.drawn.height - Elem(kNameStrip).def->height;
  float x = 0, y = 0;
  if (!RowPicturePoint(*pack, seb, scale, e.drawn.width, e.drawn.height, room, x, y)) return;
  // The clamp keeps both blend weights within 0 to 255: an alpha of 200 gives 200 and 55. The mode
  // is set after the last early return and put back after drawing, so no path leaves later
  // elements half transparent.
  const int32_t alpha = std::clamp(e.drawn.alpha, 0, 255);
  if (alpha < 255) g.SetRenderMode(1, alpha, 255 - alpha);
  RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x) + x, static_cast<float>(e.y) + y, seb, 0, image, -1,
                               scale, 17, 0, RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER);
  if (alpha < 255) g.SetRenderMode(0, 255, 0);
}

// The build menu's rules: the offered list (lineup order or a name search),
// the entries per tab, the row and tab fields, the info strip of the
// selected type, the info-mode toggle, and the decision of a row.
namespace {

using TYPE = SubFormChipModelListSub::StructChipModel::TYPE;
using MODEL_TYPE = ChipModelData::TYPE;

// The special entries' icons in the chips pack (sprite, picture); the
// slope's sprite and picture have no names of their own.
constexpr int32_t kSlopeSeb = 19, kSlopeImg = 61;
using CS = Res::RESCHIPS_SEB;
using CI = Res::RESCHIPS_IMG;
// Ties an entry type to its icon. InitStructChipModelList reads the type, InitChipModelList the
// sprite and picture.
struct Special {
  TYPE type;
  int32_t seb, img;
};
// The order matters twice. InitChipModelList uses the numeric value of TYPE as the index here and
// in Define::BUILD_TEXT, so the rows must follow the enum from 0 without gaps. It is also the
// order in which the entries stand at the head of the first tab.
constexpr Special kSpecials[] = {
    {TYPE::DESTROY, CS::OTHER, CI::OTHER01},      {TYPE::REPLACE, CS::OTHER, CI::OTHER02},
    {TYPE::CHANGE_LAYER, CS::OTHER, CI::OTHER03}, {TYPE::ROAD, CS::OTHER, CI::OTHER07},
    {TYPE::SLOPE, kSlopeSeb, kSlopeImg},          {TYPE::ANALYTICS, CS::OTHER, CI::OTHER08},
};

// Roads and slopes get no rows of their own: one special entry stands for each group, so the tab
// filling and the name search use this test to leave them out. It reads data_ unchecked and relies
// on GetChipModelList having dropped models without it.
bool IsRoadOrSlope(const ChipModel& m) {
  return m.data_->isModelType(MODEL_TYPE::ROAD) || m.data_->isModelType(MODEL_TYPE::SLOPE);
}

// With newOnly set, a model of the type counts only while its isNew_ is set, which drives the new
// marks of the road and slope entries. An empty list gives false.
bool HasModelType(const std::vector<std::shared_ptr<ChipModel>>& list, int32_t type, bool newOnly) {
  return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<ChipModel>& m) {
    return m->data_->isModelType(type) && (!newOnly || m->isNew_);
  });
}

int32_t CountModelType(const std::vector<std::shared_ptr<ChipModel>>& list, int32_t type) {
  return static_cast<int32_t>(std::count_if(
      list.begin(), list.end(), [&](const std::shared_ptr<ChipModel>& m) { return m->data_->isModelType(type); }));
}

// One character folded for the name search: full-width ASCII to ASCII,
// upper to lower case, half-width katakana to full-width, and hiragana to
// katakana when kana types are ignored.
char16_t Fold(char16_t c, bool ignoreKana) {
  // This must run before the case step: full-width Ａ, U+FF21, becomes A here and a two lines
  // further down. The full-width space lies outside this block and has its own line.
  if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<char16_t>(c - 0xFF01 + 0x21);
  if (c == 0x3000) c = u' ';
  if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  // Greek and Cyrillic capitals in these two ranges stand 0x20 below their small letters: U+0391
  // becomes U+03B1 and U+0410 becomes U+0430.
  if (c >= 0x0391 && c <= 0x03A9) c = static_cast<char16_t>(c + 0x20);
  if (c >= 0x0410 && c <= 0x042F) c = static_cast<char16_t>(c + 0x20);
  // Katakana lies 0x60 above hiragana: あ, U+3042, becomes ア, U+30A2.
  if (ignoreKana && c >= 0x3041 && c <= 0x3096) c = static_cast<char16_t>(c + 0x60);
  return c;
}

// Half-width katakana U+FF61..U+FF9F to their full-width forms.
constexpr char16_t kHalfKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリ"
    u"ルレロワン゛゜";

// The result is for comparing, not for display: NameContains folds both the name and the typed
// text, so they meet in the same form. It can be shorter than the input, as a kana and its mark
// become one character. A null string folds to an empty one.
std::u16string Folded(const String& s, bool ignoreKana) {
  std::u16string out;
  const std::u16string in = s.OrEmpty();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char16_t c = in[i];
    if (c >= 0xFF61 && c <= 0xFF9F) {
      // Done here and not in Fold, because joining a mark needs a look at the next character. ｶ,
      // U+FF76, is index 21 of the table, カ.
      c = kHalfKana[c - 0xFF61];
      // A voiced or semi-voiced mark joins the kana before it.
      const char16_t next = i + 1 < in.size() ? in[i + 1] : 0;
      // Unicode puts ガ right after カ, so ｶ followed by ﾞ becomes カ + 1. The extra ++i swallows the
      // mark, which would otherwise be added as a character of its own and break the match.
      if (next == 0xFF9E && ((c >= u'カ' && c <= u'ト') || (c >= u'ハ' && c <= u'ホ'))) {
        c = static_cast<char16_t>(c + 1), ++i;
      } else if (next == 0xFF9E && c == u'ウ') {
        // ヴ, U+30F4, is far from ウ, U+30A6, so adding one does not reach it.
        c = u'ヴ', ++i;
      } else if (next == 0xFF9F && c >= u'ハ' && c <= u'ホ') {
        // The ハ row runs in threes, ハ, バ, パ, hence 2 for the semi-voiced mark.
        c = static_cast<char16_t>(c + 2), ++i;
      }
    }
    out.push_back(Fold(c, ignoreKana));
  }
  return out;
}

}  // namespace

SubFormChipModelListSub::SubFormChipModelListSub() {
  // The menu opens with no row chosen: no first focus is shown (it would
  // choose the row it stands on); the first arrow puts it on the first row.
  KeyFocusStartFrame = NO_FIRST_FOCUS;
  // The modulus of the toggle in OnClick. It has to agree with the four cases in Update and the
  // range checked in InitToggle.
  BOTTOM_MAX = 4;
  // The steps build on one another: the model list is split into tabs by InitStructChipModelList,
  // and InitChipModelList then reads those tabs and tab_. InitToggle likewise needs bottomIndex_
  // to be set already.
  chipModelList_ = GetChipModelList(0, String());
  bottomIndex_ = chipModelListBottomIndex_;
  InitToggle();
  InitStructChipModelList();
  tab_ = 0;
  InitChipModelList();
}

// An empty search text is found in every name. With ignoreKana, ぱん finds パン屋, since both sides
// turn into katakana; without it they stay different.
bool SubFormChipModelListSub::NameContains(const String& name, const String& text, bool ignoreKana) {
  return Folded(name, ignoreKana).find(Folded(text, ignoreKana)) != std::u16string::npos;
}

// A value of 0 gives the sorted lineup and 1 the models whose name contains the text; another
// value gives the lineup unsorted. The list shares its models with AppData, so the sort leaves
// AppData's own order alone.
std::vector<std::shared_ptr<ChipModel>> SubFormChipModelListSub::GetChipModelList(int32_t value, const String& name) {
  std::vector<std::shared_ptr<ChipModel>> found;
  for (const auto& m : AppData::GetInstance().chipModelList_) {
    // Everything that later walks chipModelList_ dereferences the model and its data_ without
    // asking, and depends on this filter.
    if (m && m->data_ && m->isFind_ && m->data_->isOnLineup_) found.push_back(m);
  }
  if (value == 0) {
    // New models come first, then those in stock, then those whose cost can be met. A new model
    // without stock therefore stands above an old one with stock. The stable sort keeps AppData's
    // order among equals.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
      if (a->isNew_ != b->isNew_) return a->isNew_;
      const bool sa = a->haveNum_ > 0, sb = b->haveNum_ > 0;
      if (sa != sb) return sa;
      return a->IsPossibleBuildCost() && !b->IsPossibleBuildCost();
    });
  } else if (value == 1) {
    std::vector<std::shared_ptr<ChipModel>> hits;
    const bool jp = MyFormBase::Jp();
    for (const auto& m : found) {
      // Matches keep AppData's order, as this branch does not sort. Leaving out roads and slopes
      // also makes their special entries disappear from the first tab during a search.
      if (!IsRoadOrSlope(*m) && NameContains(m->GetName(), name, jp)) hits.push_back(m);
    }
    return hits;
  }
  return found;
}

void SubFormChipModelListSub::InitToggle() {
  // An index outside 0 to 3 leaves the button's text as it was instead of reading past the four
  // texts.
  if (bottomIndex_ >= 0 && bottomIndex_ < 4) toggleBtnText_ = BOTTOM_TEXT[bottomIndex_];
}

void SubFormChipModelListSub::InitStructChipModelList() {
  const AppData& app = AppData::GetInstance();
  // Starts again from empty tabs, so a search result replaces the earlier entries instead of
  // adding to them.
  structChipModelList_.assign(TAB_MAX, {});
  for (int32_t t = 0; t < TAB_MAX; ++t) {
    auto& entries = structChipModelList_[t];
    if (t == 0) {
      for (const Special& s : kSpecials) {
        bool present = false;
        switch (s.type) {
          case TYPE::DESTROY:
            present = app.SaveI(AppData::SAVEI_UNLOCK_DESTROY) == 1;
            break;
          case TYPE::REPLACE:
            present = app.SaveI(AppData::SAVEI_UNLOCK_REPLACE) == 1;
            break;
          case TYPE::CHANGE_LAYER:
            present = app.SaveI(AppData::SAVEI_UNLOCK_CHANGE_LAYER) == 1;
            break;
          case TYPE::ROAD:
            present = HasModelType(chipModelList_, MODEL_TYPE::ROAD, false);
            break;
          case TYPE::SLOPE:
            present = HasModelType(chipModelList_, MODEL_TYPE::SLOPE, false);
            break;
          case TYPE::ANALYTICS:
            present = app.SaveI(AppData::SAVEI_UNLOCK_ANALYTICS) == 1;
            break;
          default:
            break;
        }
        // Special entries carry a null model. Readers must check type_ for CHIP, or the pointer
        // itself, before using chipModel_.
        if (present) entries.push_back(StructChipModel{s.type, nullptr});
      }
    }
    for (const auto& m : chipModelList_) {
      if (m->data_->tab_ == t && !IsRoadOrSlope(*m)) entries.push_back(StructChipModel{TYPE::CHIP, m});
    }
  }
}

// Rebuilds the fields from structChipModelList_. The row arrays share one length, and index i in
// each is entry i of the current tab; OnSelectedScrollList and Update rely on this when they go
// from a row to its entry.
void SubFormChipModelListSub::InitChipModelList() {
  isSelectTabList_ = Array<bool>(TAB_MAX);
  isNewTabList_ = Array<bool>(TAB_MAX);
  viewTabNum_ = Array<bool>(TAB_MAX);
  tabNum_ = Array<int32_t>(TAB_MAX);
  // Runs over the tabs that are not open as well, since their badges show too. A road or slope
  // entry adds 1 however many of its models are new: two new buildings and three new roads on a
  // tab give 3.
  for (int32_t t = 0; t < TAB_MAX; ++t) {
    isSelectTabList_[t] = t == tab_;
    int32_t n = 0;
    for (const StructChipModel& e : structChipModelList_[t]) {
      if (e.chipModel_ && e.chipModel_->isNew_) ++n;
      if (e.type_ == TYPE::ROAD && HasModelType(chipModelList_, MODEL_TYPE::ROAD, true)) ++n;
      if (e.type_ == TYPE::SLOPE && HasModelType(chipModelList_, MODEL_TYPE::SLOPE, true)) ++n;
    }
    tabNum_[t] = n;
    isNewTabList_[t] = viewTabNum_[t] = n > 0;
  }
  // A named local because entries is a reference and must have something living to refer to. A tab
  // out of range then acts like an empty one: no rows, and isListZero_ is set.
  const std::vector<StructChipModel> none;
  const auto& entries = tab_ >= 0 && tab_ < TAB_MAX ? structChipModelList_[tab_] : none;
  const int32_t n = static_cast<int32_t>(entries.size());
  isListZero_ = n == 0;
  chipModelNameList_ = Array<String>(n);
  chipModelSebIdList_ = Array<int32_t>(n);
  chipModelImgIdList_ = Array<int32_t>(n);
  haveNumList_ = Array<int32_t>(n);
  chipModelBuildCostList_ = Array<int32_t>(n);
  hobbyIconFrame_ = Array<int32_t>(n);
  kindNum_ = Array<int32_t>(n);
  viewHaveNumList_ = Array<bool>(n);
  isUnlimitedList_ = Array<bool>(n);
  viewChipModelBuildCostList_ = Array<bool>(n);
  isPossibleList_ = Array<bool>(n);
  isNewList_ = Array<bool>(n);
  viewHobbyIcon_ = Array<bool>(n);
  viewKindNumList_ = Array<bool>(n);
  isWalkableList_ = Array<bool>(n);
  buildingNumList_ = Array<int32_t>(n);
  // Special entries leave the row loop early without touching this flag, so they need it set
  // beforehand.
  for (int32_t i = 0; i < n; ++i) isPossibleList_[i] = true;
  // Fetched once for the whole tab and then counted per row by model id; an empty tab skips the
  // fetch.
  const auto buildings = n > 0 ? Map::GetAllBuildingList(true) : decltype(Map::GetAllBuildingList(true)){};
  for (int32_t i = 0; i < n; ++i) {
    const StructChipModel& e = entries[i];
    if (e.type_ != TYPE::CHIP) {
      const int32_t k = static_cast<int32_t>(e.type_);
      chipModelNameList_[i] = Define::BUILD_TEXT[k];
      chipModelSebIdList_[i] = kSpecials[k].seb;
      chipModelImgIdList_[i] = kSpecials[k].img;
      if (e.type_ == TYPE::ROAD || e.type_ == TYPE::SLOPE) {
        const int32_t type = e.type_ == TYPE::ROAD ? MODEL_TYPE::ROAD : MODEL_TYPE::SLOPE;
        isNewList_[i] = HasModelType(chipModelList_, type, true);
        viewKindNumList_[i] = true;
        kindNum_[i] = CountModelType(chipModelList_, type);
      }
      continue;
    }
    const ChipModel& m = *e.chipModel_;
    const ChipModelData& d = *m.data_;
    chipModelNameList_[i] = d.name_;
    chipModelSebIdList_[i] = d.GetPrevSebId();
    chipModelImgIdList_[i] = d.GetImageId();
    isNewList_[i] = m.isNew_;
    if (d.HasHobby()) viewHobbyIcon_[i] = true, hobbyIconFrame_[i] = d.hobbyDataId_;
    haveNumList_[i] = m.haveNum_;
    chipModelBuildCostList_[i] = m.GetBuildCost();
    // The build type picks at most one of unlimited, stock or cost for the card. NONE shows none
    // of them and clears isPossibleList_, on which OnSelectedScrollList refuses to build.
    const int32_t buildType = m.GetBuildType();
    isUnlimitedList_[i] = buildType == ChipModel::BUILD_TYPE::UNLIMITED;
    viewHaveNumList_[i] = buildType == ChipModel::BUILD_TYPE::STOCK;
    viewChipModelBuildCostList_[i] = buildType == ChipModel::BUILD_TYPE::BUILD_COST;
    isPossibleList_[i] = buildType != ChipModel::BUILD_TYPE::NONE;
    isWalkableList_[i] = d.isWalkable_;
    buildingNumList_[i] = static_cast<int32_t>(std::count_if(buildings.begin(), buildings.end(), [&](const auto& b) {
      return b->modelData_ && b->modelData_->id_ == d.id_;
    }));
  }
}

// tab_ has to change first, since InitChipModelList picks the rows by it, and the scroll list is
// set up again once the new rows exist.
void SubFormChipModelListSub::SwitchTab(int32_t tab) {
  tab_ = tab;
  InitChipModelList();
  InitScrollList(-1, -1, -1);
}

void SubFormChipModelListSub::OnSelectedTab0(int32_t id) {
  SubFormChipModelList::OnSelectedTab0(id);
  SwitchTab(id);
}

// Gives null when no row is chosen or the row does not fit the current tab. The pointer leads into
// structChipModelList_ and is void after InitStructChipModelList, so fetch it anew instead of
// storing it.
const SubFormChipModelListSub::StructChipModel* SubFormChipModelListSub::SelectedEntry() {
  if (tab_ < 0 || tab_ >= TAB_MAX) return nullptr;
  const ScrollList* list = List();
  if (list == nullptr) return nullptr;
  const int32_t row = list->SelectedId();
  const auto& entries = structChipModelList_[tab_];
  if (row < 0 || row >= static_cast<int32_t>(entries.size())) return nullptr;
  return &entries[row];
}

bool SubFormChipModelListSub::Update() {
  // Switched off on each call, so the strip empties when no row or a special entry is chosen; the
  // matching case turns one back on.
  viewBottom1_ = viewBottom2_ = viewBottom3_ = viewBottom4_ = false;
  const StructChipModel* entry = SelectedEntry();
  if (entry != nullptr && entry->type_ == TYPE::CHIP) {
    const ChipModel& m = *entry->chipModel_;
    const ChipModelData& d = *m.data_;
    const int32_t row = List()->SelectedId();
    // The first value of the inner array, or 0 where either level is null or too short, so that
    // missing data reads as not granted.
    const auto At = [](const Array<Array<int32_t>>& a, int32_t i) {
      return !a.IsNull() && i < a.Length() && !a[i].IsNull() && a[i].Length() > 0 ? a[i][0] : 0;
    };
    switch (bottomIndex_) {
      case 0:
        viewBottom1_ = true;
        buildingNum_ = row < buildingNumList_.Length() ? buildingNumList_[row] : 0;
        chipModelIntro_ = d.intro_;
        break;
      case 1:
        viewBottom2_ = true;
        viewRank_ = m.HasRank();
        if (viewRank_) {
          buildingRank_ = m.rankData_->id_;
          viewLevel_ = d.hasLevel_;
          if (viewLevel_) {
            // At the top level the text reads Lv.MAX in place of the number.
            buildingLevel_ = m.IsLevelMax() ? LT(u"Lv.<0>", String(u"MAX")) : LT(u"Lv.<0>", m.GetLevel());
          }
        }
        for (int32_t i = 0; i < 4; ++i) viewParamList_[i] = At(d.getCitizenParamValueList_, i) >= 1;
        for (int32_t i = 0; i < viewPointList_.Length(); ++i) viewPointList_[i] = At(d.getPointList_, i) >= 1;
        break;
      case 2: {
        viewBottom3_ = true;
        // The mark follows land price and popularity when the model receives a bonus. Upkeep goes
        // without it, and is 0 for a model without rank data.
        const String more = m.IsReceiveBonus() ? String(u"～") : String(u"");
        const int32_t upkeep = m.rankData_ ? m.rankData_->cost_ : 0;
        bottom3Text_ = LT(u"地価 <0>万", m.GetBonus(ChipModel::BONUS::LAND_PRICE)) + more + u" / " +
                       LT(u"人気 <0>", m.GetBonus(ChipModel::BONUS::POPULAR)) + more + u" / " +
                       LT(u"維持費 <0>万", upkeep);
        break;
      }
      case 3: {
        viewBottom4_ = true;
        // Rates are land price, popularity and comfort at 0, 1 and 2. A missing one shows as +0%,
        // so the line keeps its three parts.
        const auto Rate = [&](int32_t i) {
          return !d.areaBonusRate_.IsNull() && i < d.areaBonusRate_.Length() ? d.areaBonusRate_[i] : 0;
        };
        bottom4Text_ = LT(u"影響") + u" : " + LT(u"地価") + LT(u"+<0>%", Rate(0)) + u" / " + LT(u"人気") +
                       LT(u"+<0>%", Rate(1)) + u" / " + LT(u"住み心地") + LT(u"+<0>%", Rate(2));
        break;
      }
      default:
        break;
    }
  }
  // Called last so that the shared update already meets this pass's values.
  SubFormChipModelList::Update();
  return true;
}

bool SubFormChipModelListSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_6) {
    // Steps 0, 1, 2, 3 and back to 0. Storing the index in chipModelListBottomIndex_ too matters
    // because the constructor takes its starting strip from there.
    bottomIndex_ = (bottomIndex_ + 1) % BOTTOM_MAX;
    chipModelListBottomIndex_ = bottomIndex_;
    InitToggle();
  } else if (keyId == KeyID::_5) {
    // The dialog's answer may come after the menu is gone. The weak pointer does not keep the menu
    // alive, and a failed lock drops the answer.
    ScreenHost::Get()->PushSortDialog(
        *this, [self = std::weak_ptr<FormBase>(shared_from_this())](int32_t result, const String& text) {
          if (auto menu = std::static_pointer_cast<SubFormChipModelListSub>(self.lock())) {
            menu->OnSortResult(result, text);
          }
        });
  }
  return SubFormChipModelList::OnClick(keyId);
}

// Results 0 and 1 bring back the whole lineup, 2 searches by the text, and another value leaves
// the list alone. tab_ is kept, so a search can end on a tab without rows, shown through
// isListZero_.
void SubFormChipModelListSub::OnSortResult(int32_t result, const String& text) {
  if (result == 0 || result == 1) {
    chipModelList_ = GetChipModelList(0, String());
  } else if (result == 2) {
    chipModelList_ = GetChipModelList(1, text);
  } else {
    return;
  }
  InitStructChipModelList();
  InitChipModelList();
  InitScrollList(-1, -1, -1);
}

// Without a town form nothing changes. Otherwise the town gets its new state before it becomes the
// current form.
void SubFormChipModelListSub::GameFormChangeState(int32_t state) {
  auto host = ScreenHost::Get();
  const auto town = host->TownForm();
  if (town == nullptr) return;
  town->ChangeState(state);
  host->ChangeCurrentForm(town);
}

bool SubFormChipModelListSub::OnSelectedScrollList(int32_t id) {
  if (tab_ < 0 || tab_ >= TAB_MAX || id < 0 || id >= static_cast<int32_t>(structChipModelList_[tab_].size())) {
    return SubFormChipModelList::OnSelectedScrollList(id), false;
  }
  // A copy, not a reference: the entry and its shared model stay valid whatever the change of form
  // does to the menu's lists.
  const StructChipModel entry = structChipModelList_[tab_][id];
  auto host = ScreenHost::Get();
  // The choosers opened below answer later, so their callbacks hold the menu weakly.
  const std::weak_ptr<SubFormChipModelListSub> self =
      std::static_pointer_cast<SubFormChipModelListSub>(shared_from_this());
  switch (entry.type_) {
    case TYPE::DESTROY:
      GameFormChangeState(GameForm::STATE_DESTROY);
      break;
    case TYPE::REPLACE:
      GameFormChangeState(GameForm::STATE_REPLACE);
      break;
    case TYPE::CHANGE_LAYER: {
      auto choice = SubForm::Create<SubFormChangeLayerSelectSub>([self](GameForm::CHANGE_LAYER_MODE mode) {
        // The state is changed before the mode is stored, and the mode reaches the town even when
        // the menu is gone.
        if (auto menu = self.lock()) menu->GameFormChangeState(GameForm::STATE_CHANGE_LAYER);
        if (const auto town = ScreenHost::Get()->TownForm()) town->changeLayerMode_ = mode;
      });
      CommonScreenServices::Get()->PushAbove(*this, choice);
      break;
    }
    case TYPE::ROAD:
    case TYPE::SLOPE: {
      const int32_t type = entry.type_ == TYPE::ROAD ? MODEL_TYPE::ROAD : MODEL_TYPE::SLOPE;
      // Gathered from AppData rather than from chipModelList_, so the menu's sorting does not
      // carry over to the chooser. With no model of the type, no chooser opens.
      std::vector<std::shared_ptr<ChipModel>> list;
      for (const auto& m : AppData::GetInstance().chipModelList_) {
        if (m && m->data_ && m->isFind_ && m->data_->isModelType(type)) list.push_back(m);
      }
      if (list.empty()) break;
      auto chooser = SubForm::Create<SubFormBuildingRoadSub>(list, [self](std::shared_ptr<ChipModel> chipModel) {
        if (auto menu = self.lock()) menu->GameFormChangeState(GameForm::STATE_BUILD);
        if (const auto town = ScreenHost::Get()->TownForm()) town->StartBuild(std::move(chipModel));
      });
      CommonScreenServices::Get()->PushAbove(*this, chooser);
      break;
    }
    case TYPE::ANALYTICS:
      GameFormChangeState(GameForm::STATE_ANALYTICS);
      break;
    case TYPE::CHIP: {
      // A row that cannot be built changes no state, but still reaches the shared handling at the
      // end.
      if (id >= isPossibleList_.Length() || !isPossibleList_[id]) break;
      const auto town = host->TownForm();
      GameFormChangeState(GameForm::STATE_BUILD);
      if (town == nullptr) break;
      ChipModel& m = *entry.chipModel_;
      town->StartBuild(entry.chipModel_);
      // The advice belongs to the first time a model is chosen. The text -1 stands for no advice,
      // and the flag is set in that case too, so the question is not asked again.
      if (!m.isExecuteAdvice_) {
        if (m.data_->advice_ != String(u"-1")) host->PushTalk(*town, m.data_->advice_);
        m.isExecuteAdvice_ = true;
      }
      break;
    }
    default:
      break;
  }
  SubFormChipModelList::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
