// The resident candidate book: its fields class (the pages as timeline
// frames, the tab texts, a tab touch rebuilding the list, the shoulder keys
// stepping the tabs) and its rules: the candidates in book order with their
// cells, the products of each page, the footer kept with the selection, the
// selected pet walking and the selected vehicle moving under its rider,
// following a visiting candidate on the map and opening the roster of a
// candidate type's residents.
#include "game/screens/visitors/SubFormPreCitizenBook.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppUtil.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/Walker.h"
#include "game/people/HumanDraw.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {
// The order is fixed: a tab's index is passed to GotoTimeLineFrame as its page, so these texts
// must stand in the same order as p1 to p4.
constexpr const char16_t* kTabs[] = {u"住民", u"乗り物", u"ペット", u"お土産"};
constexpr int32_t kToastNoWalker = 13;
using HS = Res::RESHUMAN_SEB;
using HI = Res::RESHUMAN_IMG;

// Turns a ratio into whole gauge steps, cut down rather than rounded. A ratio of 1.5 is clamped to
// 1 and gives kGaugeSteps. NaN and infinity are caught first, since clamp doesn't remove NaN and
// converting it to an integer is undefined.
int32_t Steps(float ratio) {
  if (!std::isfinite(ratio)) return 0;
  return static_cast<int32_t>(std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(SubFormPreCitizenBook::kGaugeSteps));
}
// Both values are converted before dividing, so 30 of 40 gives 0.75 and not 0. A maximum of 0 or
// less gives an empty gauge instead of a division by zero. The result may exceed 1; Steps clamps
// it.
float Ratio(const PreCitizen& c) {
  const int32_t max = c.GetSatisfactionMax();
  return max > 0 ? static_cast<float>(c.satisfaction_) / static_cast<float>(max) : 0.0f;
}
// Whether some resident of any map is of resident type `id`.
bool LivesInTown(int32_t id) {
  // This walks the full resident list. UpdateFooter repeats it on each update while a satisfied
  // candidate is selected, so it should stay cheap.
  for (const auto& r : Map::GetAllCitizenList())
    if (r && r->data_ && r->data_->id_ == id) return true;
  return false;
}
}  // namespace

SubFormPreCitizenBook::SubFormPreCitizenBook()
    : LayoutScreen(layout::kSubFormPreCitizenBook, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormPreCitizenBook;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {HEAD_LIST, &Self::preCitizenHeadImgIdList_},
      {ARM_LIST, &Self::preCitizenArmImgIdList_},
      {BODY_LIST, &Self::preCitizenBodyImgIdList_},
      {NUMBER_LIST, &Self::preCitizenNumberList_},
      {VIEW_GAUGE_LIST, &Self::viewGaugeList_},
      {GAUGE_STEP_LIST, &Self::gaugeStepList_},
      {IS_FIND_LIST, &Self::isFindList_},
      {IS_LOCK_LIST, &Self::isLockList_},
      {SPAWN_MAP_ID_LIST, &Self::spawnMapIdList_},
      {VIEW_TROPHY_LIST, &Self::viewTrophyList_},
      {TROPHY_FRAME_LIST, &Self::trophyFrameList_},
      {IS_LIVING_LIST, &Self::isLivingList_},
      {VIEW_FOOTER, &Self::viewFooter_},
      {VIEW_FOOTER_GAUGE, &Self::viewFooterGauge_},
      {FOOTER_GAUGE_STEPS, &Self::footerGaugeSteps_},
      {VIEW_FOOTER_LIVING, &Self::viewFooterLiving_},
      {VIEW_FOOTER_NOT_LIVING, &Self::viewFooterNotLiving_},
      {VIEW_FOOTER_POSSIBLE_SPAWN, &Self::viewFooterPossibleSpawn_},
      {VIEW_FOOTER_IMPOSSIBLE_SPAWN, &Self::viewFooterImpossibleSpawn_},
      {VIEW_RANK_LIST, &Self::viewRankList_},
      {RANK_FRAME_LIST, &Self::rankFrameList_},
      {IS_SELECT_CITIZEN_FIND, &Self::isSelectCitizenFind_},
      {SELECT_RANK_FRAME, &Self::selectCitizenRankFrame_},
      {SELECT_TROPHY_FRAME, &Self::selectCitizenTrophyFrame_},
      {VIEW_SELECT_TROPHY, &Self::viewSelectCitizenTrophy_},
      {VIEW_FOCUS_LIST, &Self::viewFocusList_},
      {LIST, &Self::list_},
      {VEHICLE_NAME_LIST, &Self::vehicleNameList_},
      {IS_VEHICLE_FIND_LIST, &Self::isVehicleFindList_},
      {PET_NAME_LIST, &Self::petNameList_},
      {PET_IMG_ID_LIST, &Self::petImgIdList_},
      {IS_PET_FIND_LIST, &Self::isPetFindList_},
      {GOODS_NAME_LIST, &Self::goodsNameList_},
      {GOODS_IMG_ID_LIST, &Self::goodsImgIdList_},
      {IS_GOODS_FIND_LIST, &Self::isGoodsFindList_},
      {PET_FRAME_LIST, &Self::petFrameList_},
      {PET_SEB_ID_LIST, &Self::petSebIdList_},
      {TAB_TEXT_LIST, &Self::textsForTab_},
      {IS_SELECT_TAB_LIST, &Self::isSelectTabList_},
      {PAGE_P1, &Self::pageP1_},
      {PAGE_P2, &Self::pageP2_},
      {PAGE_P3, &Self::pageP3_},
      {PAGE_P4, &Self::pageP4_},
      {GAUGE_MAN_LIST, &Self::gaugeManList_},
      {GAUGE_WOMAN_LIST, &Self::gaugeWomanList_},
      {GAUGE_SPECIAL_LIST, &Self::gaugeSpecialList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // The texts are set once; which tab looks selected is worked out again before each draw in
  // UpdateShownFields.
  for (int32_t t = 0; t < 4; ++t) textsForTab_[t] = String(kTabs[t]);
}

bool SubFormPreCitizenBook::Init() { return LayoutScreen::Init(); }

// Derives the fields that only the layout reads from the page, the tab and the gauge values. Draw
// calls it just before the layout is drawn, so a tab changed by the shoulder keys shows in the
// same frame.
void SubFormPreCitizenBook::UpdateShownFields() {
  const int32_t page = Page();
  pageP1_ = page == p1, pageP2_ = page == p2, pageP3_ = page == p3, pageP4_ = page == p4;
  const auto* list = List();
  const int32_t tab = list ? list->SelectingTabId() : 0;
  for (int32_t t = 0; t < 4; ++t) isSelectTabList_[t] = t == tab;
  const int32_t n = static_cast<int32_t>(gaugeList_.size());
  // The array is made anew only when the number of gauges changes, but its steps are refilled on
  // each call.
  if (gaugeStepList_.IsNull() || gaugeStepList_.Length() != n) gaugeStepList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) gaugeStepList_[i] = Steps(gaugeList_[static_cast<size_t>(i)]);
  // The three flags are rebuilt only when the length differs, so a later change to gaugeImgIdList_
  // that keeps its length would not show. Exactly one flag is set per cell: what is neither the
  // woman's nor the special gauge counts as the man's.
  if (gaugeManList_.IsNull() || gaugeManList_.Length() != gaugeImgIdList_.Length()) {
    const int32_t m = gaugeImgIdList_.IsNull() ? 0 : gaugeImgIdList_.Length();
    gaugeManList_ = Array<bool>(m), gaugeWomanList_ = Array<bool>(m), gaugeSpecialList_ = Array<bool>(m);
    for (int32_t i = 0; i < m; ++i) {
      gaugeWomanList_[i] = gaugeImgIdList_[i] == Res::RESGAUGE_IMG::CHARA_GAUGE_1;
      gaugeSpecialList_[i] = gaugeImgIdList_[i] == Res::RESGAUGE_IMG::CHARA_GAUGE_2;
      gaugeManList_[i] = !gaugeWomanList_[i] && !gaugeSpecialList_[i];
    }
  }
  footerGaugeSteps_ = Steps(footerGauge_);
}

// Steps the tabs with ZL and ZR, but only while this form is on top, so that a form opened over
// the book, such as the roster, doesn't turn its pages. ZL wins when both keys repeat at once.
void SubFormPreCitizenBook::InputShoulderKeys() {
  auto* list = List();
  if (!list || !IsTopForm()) return;
  auto host = surface::ScreenHostServices::Get();
  int32_t step = 0;
  if (host->IsKeyRepeat(stage::ui::Canvas::KEY_ZL)) {
    step = -1;
  } else if (host->IsKeyRepeat(stage::ui::Canvas::KEY_ZR)) {
    step = 1;
  }
  if (step == 0) return;
  // Adding 4 keeps the left side from going negative, as the remainder of a negative number is
  // negative in C++. From tab 0, ZL gives (0 - 1 + 4) % 4 = 3; from tab 3, ZR gives (3 + 1 + 4) %
  // 4 = 0.
  list->SetSelectingTabId((list->SelectingTabId() + step + 4) % 4);
  // The list only stores the new tab; this virtual call is what moves the page and rebuilds the
  // cells.
  OnSelectedTab0(list->SelectingTabId());
}

void SubFormPreCitizenBook::Draw(Graphics& g) {
  auto host = surface::ScreenHostServices::Get();
  // The shoulder keys are polled here and not in Update. They are ignored while the primary button
  // is held.
  if (host->KeyState() >= 0 && !host->PrimaryButtonHeld()) InputShoulderKeys();
  UpdateShownFields();
  LayoutScreen::Draw(g);
}

// A tab touched: the page follows; a changed tab starts the new list at its
// top with nothing selected and no key focus.
bool SubFormPreCitizenBook::OnSelectedScrollListOrTab(int32_t id) {
  auto* s = ListOf();
  // Rows and tabs share one id range: ids below s->rows are rows and go to the base class, and the
  // tabs follow. With 10 rows, id 12 is tab 2.
  if (!s || !s->list || id < s->rows) return LayoutScreen::OnSelectedScrollListOrTab(id);
  // The old tab has to be read before SetSelectingTabId overwrites it. Touching the tab already
  // shown still runs OnSelectedTab0, but keeps the scroll position and selection.
  const int32_t before = s->list->SelectingTabId();
  const int32_t tab = id - s->rows;
  s->list->SetSelectingTabId(tab);
  OnSelectedTab0(tab);
  if (tab != before) {
    InitScrollList(-1, -1, -1);
    ResetKeyFocus(true);
    // The list is asked for again because s was taken before InitScrollList ran.
    if (auto* list = List()) {
      list->GotoScrollStart();
      list->SetIsKeyFocus(false);
      list->SetKeyFocusId(-1);
      // Cell ids are plain indexes into the page's own arrays, so a selection carried over would
      // point at an unrelated entry of the new page.
      list->SetSelectedId(-1);
    }
  }
  return false;
}

void SubFormPreCitizenBook::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  // The row being drawn is passed as the vehicle's index; this class only forwards the hook, and
  // the subclass does the drawing.
  if (hook == HOOK_VEHICLE) OnDrawFront109(g, e.x, e.y, e.drawn.width, e.drawn.height, CurrentRow());
}

// ---- the rules ----

SubFormPreCitizenBookSub::SubFormPreCitizenBookSub() {
  // The order matters: InitCandidates looks through map_ for visiting candidates, and
  // InitPreCitizenBook needs both the filled arrays and the current page to size the list.
  map_ = ScreenHost::Get()->TownMap();
  InitCandidates();
  InitProducts();
  GotoTimeLineFrame(p1, false);
  InitPreCitizenBook();
}

// Collects the resident candidates, sorts them and fills one entry per candidate in each cell
// array. Only records with data get in, which is why the other methods dereference data_
// unchecked. It appends to preCitizens_, so it is meant to run once, from the constructor.
void SubFormPreCitizenBookSub::InitCandidates() {
  for (const auto& c : AppData::GetInstance().preCitizenList_)
    if (c && c->data_ && c->data_->IsType(CitizenData::TYPE::CITIZEN)) preCitizens_.push_back(c);
  // Found first, then not yet satisfied, then by how they may appear
  // (carried over, this map, none), then by their map; ties keep the
  // records' order.
  std::stable_sort(preCitizens_.begin(), preCitizens_.end(), [](const auto& a, const auto& b) {
    // Each rule decides only when the ones before it tie. A found candidate with a half-full gauge
    // comes before a found one already satisfied, and both come before one not yet found, whatever
    // their maps.
    if (a->isFind_ != b->isFind_) return a->isFind_;
    if (a->isSatisfactionMax_ != b->isSatisfactionMax_) return !a->isSatisfactionMax_;
    const int32_t sa = a->IsPossibleSpawn(), sb = b->IsPossibleSpawn();
    if (sa != sb) return sa > sb;
    return a->data_->mapId_ < b->data_->mapId_;
  });
  // These arrays all run parallel to preCitizens_, index i being cell i. The loop below mostly
  // writes just the flags that are true and relies on new entries starting as false or 0.
  const int32_t n = static_cast<int32_t>(preCitizens_.size());
  preCitizenNumberList_ = Array<int32_t>(n);
  isFindList_ = Array<bool>(n), viewTrophyList_ = Array<bool>(n), viewRankList_ = Array<bool>(n);
  trophyFrameList_ = Array<int32_t>(n), rankFrameList_ = Array<int32_t>(n);
  preCitizenHeadImgIdList_ = Array<int32_t>(n), preCitizenArmImgIdList_ = Array<int32_t>(n);
  preCitizenBodyImgIdList_ = Array<int32_t>(n);
  viewGaugeList_ = Array<bool>(n), gaugeList_.assign(static_cast<size_t>(n), 0.0f);
  gaugeImgIdList_ = Array<int32_t>(n);
  isLockList_ = Array<bool>(n), spawnMapIdList_ = Array<int32_t>(n);
  isLivingList_ = Array<bool>(n), viewFocusList_ = Array<bool>(n);
  using P = CitizenData::IMG_ID_PARTS;
  const int32_t adult = CitizenData::AGE::ADULT;
  for (int32_t i = 0; i < n; ++i) {
    const PreCitizen& c = *preCitizens_[static_cast<size_t>(i)];
    const CitizenData& d = *c.data_;
    preCitizenNumberList_[i] = d.number_;
    isFindList_[i] = c.isFind_;
    if (c.trophyData_) viewTrophyList_[i] = true, trophyFrameList_[i] = c.trophyData_->id_;
    rankFrameList_[i] = c.levelData_ ? c.levelData_->id_ : 0;
    // Shows the candidate's rank and real adult pictures; used for satisfied candidates and for
    // others already marked visible.
    const auto own = [&] {
      viewRankList_[i] = true;
      preCitizenHeadImgIdList_[i] = d.GetImgId(P::HEAD, adult);
      preCitizenArmImgIdList_[i] = d.GetImgId(P::ARM, adult);
      preCitizenBodyImgIdList_[i] = d.GetImgId(P::BODY, adult);
    };
    // A satisfied candidate needs neither gauge, lock nor silhouette, so the rest of the loop is
    // skipped. The living flag decides later whether a tap opens the roster.
    if (c.isFind_ && c.isSatisfactionMax_) {
      own();
      isLivingList_[i] = LivesInTown(d.id_);
      continue;
    }
    if (c.isFind_) {
      viewGaugeList_[i] = true;
      gaugeList_[static_cast<size_t>(i)] = Ratio(c);
      // Special is tested before gender, so a special woman gets the special gauge.
      gaugeImgIdList_[i] = d.isSpecial_                             ? Res::RESGAUGE_IMG::CHARA_GAUGE_2
                           : d.IsGender(CitizenData::GENDER::WOMAN) ? Res::RESGAUGE_IMG::CHARA_GAUGE_1
                                                                    : Res::RESGAUGE_IMG::CHARA_GAUGE_0;
      // Marks candidates walking on the map at the moment the book is built. The flag isn't
      // refreshed afterwards, and OnSelectedScrollList needs it to follow the walker.
      if (map_)
        for (const auto& p : map_->psnger_)
          if (p && p->id_ == d.id_) viewFocusList_[i] = true;
    } else if (c.IsPossibleSpawn() == PreCitizen::SPAWN::NONE) {
      // A candidate neither found nor able to appear is locked, and its cell names the map it
      // belongs to: the map's number, or the raw map id when no such map is in the tables.
      isLockList_[i] = true;
      const MapData* m = Data::GetInstance().mapData().Find(d.mapId_);
      spawnMapIdList_[i] = m ? m->number_ : d.mapId_;
    }
    // Only candidates not yet satisfied get here, found or not. The silhouette differs for special
    // ones, and its rank stays hidden because own() isn't called.
    if (c.isVisible_) {
      own();
    } else {
      preCitizenHeadImgIdList_[i] = d.isSpecial_ ? HI::NOTFOUND_FACE_01 : HI::NOTFOUND_FACE_00;
      preCitizenArmImgIdList_[i] = d.isSpecial_ ? HI::NOTFOUND_HAND_01 : HI::NOTFOUND_HAND_00;
      preCitizenBodyImgIdList_[i] = d.isSpecial_ ? HI::NOTFOUND_BODY_01 : HI::NOTFOUND_BODY_00;
    }
  }
}

// Sorts the products into the vehicle, pet and goods pages, keeping the order of productList_
// within each type, and fills each page's arrays.
void SubFormPreCitizenBookSub::InitProducts() {
  std::vector<std::shared_ptr<Product>> pets, goods, food;
  std::vector<std::shared_ptr<Product>> vehicles;
  for (const auto& p : AppData::GetInstance().productList_) {
    if (!p || !p->data_) continue;
    const int32_t type = p->data_->type_;
    // vehicles_ grows in step with the local list, so a cell index of the vehicle page also finds
    // its data in OnDrawFront109.
    if (type == ProductData::TYPE::VEHICLE) vehicles.push_back(p), vehicles_.push_back(p->data_);
    if (type == ProductData::TYPE::PET) pets.push_back(p);
    if (type == ProductData::TYPE::GOODS) goods.push_back(p);
    if (type == ProductData::TYPE::FOOD) food.push_back(p);
  }
  // Food shares the goods page and follows all goods: with 3 goods and 2 foods, the foods take
  // cells 3 and 4.
  goods.insert(goods.end(), food.begin(), food.end());
  const auto name = [](const Product& p) { return p.isFind_ ? p.data_->name_ : String(u"???"); };
  const auto n = [](const auto& v) { return static_cast<int32_t>(v.size()); };
  vehicleNameList_ = Array<String>(n(vehicles)), isVehicleFindList_ = Array<bool>(n(vehicles));
  vehicleSebIdList_ = Array<int32_t>(n(vehicles)), vehicleImgIdList_ = Array<int32_t>(n(vehicles));
  for (int32_t j = 0; j < n(vehicles); ++j) {
    const Product& p = *vehicles[static_cast<size_t>(j)];
    isVehicleFindList_[j] = p.isFind_, vehicleNameList_[j] = name(p);
    vehicleSebIdList_[j] = p.data_->sebId1_, vehicleImgIdList_[j] = p.data_->imgId_;
  }
  petNameList_ = Array<String>(n(pets)), isPetFindList_ = Array<bool>(n(pets));
  petSebIdList_ = Array<int32_t>(n(pets)), petImgIdList_ = Array<int32_t>(n(pets));
  petFrameList_ = Array<int32_t>(n(pets));
  for (int32_t j = 0; j < n(pets); ++j) {
    const Product& p = *pets[static_cast<size_t>(j)];
    isPetFindList_[j] = p.isFind_, petNameList_[j] = name(p);
    // Each pet starts out waiting; Update switches the selected one to the walk.
    petSebIdList_[j] = HS::MT_PET_WAIT_FRONT, petImgIdList_[j] = p.data_->imgId_;
  }
  goodsNameList_ = Array<String>(n(goods)), isGoodsFindList_ = Array<bool>(n(goods));
  goodsImgIdList_ = Array<int32_t>(n(goods));
  for (int32_t j = 0; j < n(goods); ++j) {
    const Product& p = *goods[static_cast<size_t>(j)];
    isGoodsFindList_[j] = p.isFind_, goodsNameList_[j] = name(p), goodsImgIdList_[j] = p.data_->imgId_;
  }
}

// Gives list_ one entry per cell of the current page. Only the length is set, since the cells read
// the other arrays by index. It reads Page(), so the timeline must already stand on the wanted
// page.
void SubFormPreCitizenBookSub::InitPreCitizenBook() {
  int32_t count = 0;
  switch (Page()) {
    case p1:
      count = static_cast<int32_t>(preCitizens_.size());
      break;
    case p2:
      count = vehicleNameList_.IsNull() ? 0 : vehicleNameList_.Length();
      break;
    case p3:
      count = petNameList_.IsNull() ? 0 : petNameList_.Length();
      break;
    case p4:
      count = goodsNameList_.IsNull() ? 0 : goodsNameList_.Length();
      break;
    default:
      break;
  }
  list_ = Array<int32_t>(count);
}

int32_t SubFormPreCitizenBookSub::SelectedCell() {
  const auto* list = List();
  return list ? list->GetSelectId(false) : -1;
}

bool SubFormPreCitizenBookSub::Init() {
  const bool ok = SubFormPreCitizenBook::Init();
  // Update refreshes the footer too, but setting it here makes its fields valid before the first
  // update.
  UpdateFooter(SelectedCell());
  return ok;
}

// Fills the footer for the selected candidate; the other pages have none. It runs on each update,
// so the footer follows the selection without being told of a change.
void SubFormPreCitizenBookSub::UpdateFooter(int32_t selectId) {
  if (Page() != p1) {
    viewFooter_ = false;
    return;
  }
  selectedId_ = selectId;
  // This also covers -1, the id for no selection.
  if (selectId < 0 || selectId >= static_cast<int32_t>(preCitizens_.size())) {
    viewFooter_ = false;
    return;
  }
  const PreCitizen& c = *preCitizens_[static_cast<size_t>(selectId)];
  const CitizenData& d = *c.data_;
  viewFooter_ = true;
  // The flags are cleared first because each branch below only sets its own; otherwise the
  // previous candidate's state would show beside the new one.
  viewFooterGauge_ = viewFooterTrophy_ = isMaxHappiness_ = false;
  viewFooterLiving_ = viewFooterNotLiving_ = viewFooterPossibleSpawn_ = viewFooterImpossibleSpawn_ = false;
  footerPreCitizenNumber_ = d.number_;
  isSelectCitizenFind_ = c.isFind_;
  // There are three cases: not found shows whether the candidate can appear, satisfied shows
  // whether one lives in town with rank and trophy, and found but unsatisfied shows the gauge.
  if (!c.isFind_) {
    (c.IsPossibleSpawn() != PreCitizen::SPAWN::NONE ? viewFooterPossibleSpawn_ : viewFooterImpossibleSpawn_) = true;
  } else if (c.isSatisfactionMax_) {
    (LivesInTown(d.id_) ? viewFooterLiving_ : viewFooterNotLiving_) = true;
    selectCitizenRankFrame_ = c.levelData_ ? c.levelData_->id_ : 0;
    viewSelectCitizenTrophy_ = c.trophyData_ != nullptr;
    if (c.trophyData_) selectCitizenTrophyFrame_ = c.trophyData_->id_;
  } else {
    viewFooterGauge_ = true;
    footerGauge_ = Ratio(c);
    // InitCandidates picks a gauge picture just for candidates that are found and not satisfied,
    // the same case as this branch.
    footerGaugeImgId_ = gaugeImgIdList_[selectId];
  }
}

bool SubFormPreCitizenBookSub::Update() {
  // The counter restarts at 0 after INT_MAX - 1, so it can't overflow or go negative; the
  // remainder taken below relies on that.
  frame_ = frame_ == INT_MAX - 1 ? 0 : frame_ + 1;
  const int32_t selected = SelectedCell();
  UpdateFooter(selected);
  if (selected >= 0 && Page() == p3 && !petSebIdList_.IsNull()) {
    const int32_t count = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::HUMAN, HS::MT_PET_WALK_FRONT);
    for (int32_t j = 0; j < petSebIdList_.Length(); ++j) {
      const bool walking = j == selected;
      petSebIdList_[j] = walking ? HS::MT_PET_WALK_FRONT : HS::MT_PET_WAIT_FRONT;
      // The walk loops over its frames: with 8 frames and frame_ at 21, frame 5 is shown. When the
      // count is 0 the raw counter is used, which avoids a remainder by zero. Pets not selected
      // stand on frame 0.
      petFrameList_[j] = walking ? (count > 0 ? frame_ % count : frame_) : 0;
    }
  }
  SubFormPreCitizenBook::Update();
  return true;
}

// The page moves first, since InitPreCitizenBook sizes list_ by Page(); only then is the scroll
// list set up from the new length. Swapping these would give the new page the old page's number of
// cells.
void SubFormPreCitizenBookSub::OnSelectedTab0(int32_t id) {
  GotoTimeLineFrame(id, false);
  InitPreCitizenBook();
  InitScrollList(-1, -1, -1);
  SubFormPreCitizenBook::OnSelectedTab0(id);
}

// A found vehicle at 60 % with the first resident type riding it, moving
// only while its cell is selected.
void SubFormPreCitizenBookSub::OnDrawFront109(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t index) {
  (void)w;
  if (Page() != p2 || index < 0 || index >= static_cast<int32_t>(vehicles_.size())) return;
  if (isVehicleFindList_.IsNull() || index >= isVehicleFindList_.Length() || !isVehicleFindList_[index]) return;
  const auto& rider = Data::GetInstance().citizenData().Slots();
  // The rider is the first filled slot of the resident table; the id stays 0 if the table has
  // none.
  int32_t riderId = 0;
  for (const auto& d : rider)
    if (d) {
      riderId = d->id_;
      break;
    }
  const int32_t frame = index == SelectedCell() ? frame_ : 0;
  // The drawing point is 17 in from the cell's left edge and 15 above its bottom: in a cell 40
  // high at y = 100, that is y = 125.
  HumanDraw::DrawVehicle(g, x + 17, y + h - 15, *vehicles_[static_cast<size_t>(index)], riderId,
                         CitizenData::AGE::ADULT, 0, frame, 0.6f);
}

// On the candidate page a tap follows an unsatisfied candidate on the map, or opens the roster for
// a satisfied one with residents in town. On the other pages it goes straight to the base class.
bool SubFormPreCitizenBookSub::OnSelectedScrollList(int32_t id) {
  if (Page() == p1 && id >= 0 && id < static_cast<int32_t>(preCitizens_.size())) {
    const PreCitizen& c = *preCitizens_[static_cast<size_t>(id)];
    const int32_t type = c.data_->id_;
    if (!c.isSatisfactionMax_) {
      // The walker is looked up at the time of the tap, because it may have left since the book
      // was opened.
      std::shared_ptr<Psnger> walker;
      if (map_)
        for (const auto& p : map_->psnger_)
          if (p && p->id_ == type) {
            walker = p;
            break;
          }
      if (!walker) {
        Toast::Add(kToastNoWalker, this);
        // This returns before the base class call, so a tap that finds no walker ends with the
        // toast.
        return false;
      }
      // Both the flag from the book's opening and a live walker are needed, so a candidate that
      // arrived later isn't followed. The focus is started before the town form becomes current.
      if (viewFocusList_[id] && GameForm::current_) {
        GameForm* town = GameForm::current_;
        town->StartFocusPsnger(walker);
        AppUtil::ChangeCurrentForm(town->shared_from_this());
      }
    } else if (isLivingList_[id]) {
      std::vector<std::shared_ptr<Citizen>> residents;
      for (const auto& r : Map::GetAllCitizenList())
        if (r && r->data_ && r->data_->id_ == type) residents.push_back(r);
      if (!residents.empty()) Push(SubForm::Create<SubFormCitizenListSub>(std::move(residents), nullptr, nullptr));
    }
  }
  SubFormPreCitizenBook::OnSelectedScrollList(id);
  return false;
}

void RegisterPreCitizenBookScreens() {
  // The book takes everything from the town's records and ignores the request's arguments.
  ScreenRegistry::Register(u"SubFormPreCitizenBookSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormPreCitizenBookSub>();
  });
}

}  // namespace ardel::game
