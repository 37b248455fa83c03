// The rebuild screen's fields class (its fields, press pictures, title
// with the page and the cost digits) and its rules: the candidates of a
// building or a type, one a page; buying a candidate's hint; rebuilding in
// place, or handing a type of another size to the town's relocation mode.
#include "game/screens/construction/SubFormRebuilding.h"

#include <algorithm>
#include <string>

#include "framework/base/NumberText.h"
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/NumImage.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// The cost digits: yellow, or red when the points held are short.
constexpr int32_t kNumYellow = 14, kNumRed = 12;
constexpr int32_t kPointTypes = 4;

// A decimal with thousands separators.
String Separated(int64_t value) {
  // The sign is taken off first and put back at the end, so it never counts as a digit when the
  // commas are placed.
  std::string digits = std::to_string(value < 0 ? -value : value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. 1234567 has seven
    // digits, so commas land before i = 1 and i = 4 and give 1,234,567; the i > 0 test keeps
    // 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return String::FromUtf8((value < 0 ? "-" : "") + out);
}

// A null array or an index outside it reads as 0, so a short or absent data table counts as no
// condition and no price.
int32_t At(const Array<int32_t>& a, int32_t i) { return !a.IsNull() && i >= 0 && i < a.Length() ? a[i] : 0; }

// The type is an index into pointList_. A type with no entry counts as 0 points held, which makes
// any positive price in it too dear.
int32_t PointsHeld(int32_t type) {
  const auto& list = AppData::GetInstance().pointList_;
  return type >= 0 && type < static_cast<int32_t>(list.size()) && list[static_cast<size_t>(type)]
             ? list[static_cast<size_t>(type)]->value_
             : 0;
}

}  // namespace

// ---- The fields class ----

SubFormRebuilding::SubFormRebuilding() : LayoutScreen(layout::kSubFormRebuilding, SOFT::MODORU, SOFT::DETAILS) {
  using Self = SubFormRebuilding;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {WINDOW_TITLE, &Self::windowTitle_},
      {AFTER_MODEL_NAME, &Self::afterModelName_},
      {COND_BUILDING_NAME, &Self::condBuildingName_},
      {AFTER_MODEL_IMG_ID, &Self::afterModelImgId_},
      {AFTER_MODEL_SEB_ID, &Self::afterModelSebId_},
      {VISIT_PRICE, &Self::visitPrice_},
      {SALARY, &Self::salary_},
      {RANK, &Self::rank_},
      {COST, &Self::cost_},
      {COND_LAND_PRICE, &Self::condLandPriceText_},
      {COND_COMFORTABLE_LIVING, &Self::condComfortableText_},
      {COND_CITIZEN_MONEY, &Self::condCitizenMoneyText_},
      {COND_LIVING_NUM, &Self::condLivingNumText_},
      {REBUILDING_NUMBER, &Self::rebuildingNumber_},
      {COND_FRAME_LIST, &Self::condFrameList_},
      {VIEW_REBUILD_BTN, &Self::viewRebuildBtn_},
      {VIEW_HINT_BTN, &Self::viewHintBtn_},
      {VIEW_REBUILDING_COST, &Self::viewRebuildingCost_},
      {VIEW_VISIT_PRICE, &Self::viewVisitPrice_},
      {VIEW_SALARY, &Self::viewSalary_},
      {VIEW_RANK, &Self::viewRank_},
      {VIEW_COST, &Self::viewCost_},
      {IS_HOUSE, &Self::isHouse_},
      {IS_AFTER_MODEL_NEW, &Self::isAfterModelNew_},
      {ONCE, &Self::once_},
      {ONCE_EXECUTED, &Self::onceExecuted_},
      {REBUILD_BTN_VALID, &Self::rebuildBtnValid_},
      {VIEW_SECOND_COND_BUILDING, &Self::viewSecondCondBuilding_},
      {REBUILD_BTN_DIM, &Self::rebuildBtnDim_},
      {HINT_BTN_DIM, &Self::hintBtnDim_},
      {VIEW_NO_BUTTON, &Self::viewNoButton_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // The derived texts and flags are filled once here, so they agree with the raw fields even
  // before the first Update.
  Derive();
}

// The buttons' press pictures: the rebuild button with margins 30 and 10,
// the hint button exactly; nine slices of a 30 x 30 source in the window.
bool SubFormRebuilding::Init() {
  const bool result = LayoutScreen::Init();
  using W = layout::PACK;
  RegisterKeyImage(KEY_REBUILD, W::WINDOW, Res::RESWINDOW_IMG::BUTTON_01, 120, 30, 30, 10, true, 30, 30, true);
  RegisterKeyImage(KEY_HINT, W::WINDOW, Res::RESWINDOW_IMG::BUTTON_01, 120, 30, 0, 0, true, 30, 30, true);
  return result;
}

// Turns the raw numbers and flags into the texts and dim flags the layout shows. The rules set
// only the raw fields; what they change appears after the next Update has run this.
void SubFormRebuilding::Derive() {
  String title = LT(u"建替え");
  // pageNum_ counts from 0 and is shown from 1: page 0 of 3 reads "1 / 3". An empty list has
  // maxPage_ 0 and shows the bare title.
  if (isDispPageNumber_ && maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == windowTitle_)) windowTitle_ = title;
  const auto set = [](String& s, int32_t v) {
    String t = Separated(v);
    if (!(t == s)) s = t;
  };
  set(condLandPriceText_, condLandPrice_);
  set(condComfortableText_, condComfortableLIving_);
  set(condCitizenMoneyText_, condCitizenMoney_);
  set(condLivingNumText_, condLivingNum_);
  // Both buttons share rebuildBtnValid_, because the rules show at most one of them on a page. The
  // view flags mask it, so a hidden button is never marked dim.
  rebuildBtnDim_ = viewRebuildBtn_ && !rebuildBtnValid_;
  hintBtnDim_ = viewHintBtn_ && !rebuildBtnValid_;
  // Neither button is left when a candidate's conditions are revealed but not met.
  viewNoButton_ = !viewHintBtn_ && !viewRebuildBtn_;
}

bool SubFormRebuilding::Update() {
  // Derive goes before the base update, so that update already works with this step's texts and
  // flags.
  Derive();
  return LayoutScreen::Update();
}

void SubFormRebuilding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  // These four elements take their alpha from rebuildBtnBright_, which InitRebuilding sets to 128
  // when the page's price can't be paid and to 255 when it can.
  if (uid == 6 || uid == 7 || uid == 84 || uid == 85) e.drawn.alpha = rebuildBtnBright_;
}

// Amount `hook` of the cost row, right-aligned at its point in its digits.
void SubFormRebuilding::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  // The hook number is the index of the point type in the cost lists. Hooks past the end of a
  // shorter list draw nothing.
  if (!viewRebuildingCost_ || rebuildingCostList_.IsNull() || hook >= rebuildingCostList_.Length()) return;
  auto pack = LayoutResourceServices::Get()->GetPack(layout::PACK::NUM);
  if (!pack) return;
  const int32_t picture = At(rebuildingCostImgIdList_, hook);
  RuDoviRediro::NumImage::Draw(g, Res::RESNUM_SEB::NUM_8X10, static_cast<int64_t>(rebuildingCostList_[hook]),
                               static_cast<float>(e.x), static_cast<float>(e.y), 0, 20, *pack, 100, -1, -1, -1,
                               picture);
}

// ---- The rules ----

SubFormRebuildingSub::SubFormRebuildingSub(Map& map, std::shared_ptr<MapBuilding> building, bool includeHint,
                                           callback cb)
    : callback_(std::move(cb)), map_(&map), building_(std::move(building)) {
  // Without a building or its type the list stays empty: InitList sets maxPage_ to 0 and OnClick
  // passes every key to the base class.
  if (!building_ || !building_->modelData_) {
    InitList();
    return;
  }
  const ChipModelData& model = *building_->modelData_;
  isHouse_ = model.isHouse();
  // The possible rebuilds and the hints for sale, then (with hints) the
  // revealed ones not yet spent.
  dictionary_ = std::make_unique<Candidates>(map.GetRebuildingList(building_.get(), model, true));
  if (includeHint) {
    for (const auto& r : AppData::GetInstance().rebuildingList_) {
      if (!r || !r->data_ || r->data_->beforeModelId_ != model.id_) continue;
      const bool listed =
          std::any_of(dictionary_->begin(), dictionary_->end(), [&](const auto& e) { return e.first == r; });
      // A once-only rebuild is spent after its first use. With once_ set and a count of 1 it is
      // left out; the same count without once_ keeps it in the list.
      const bool spent = r->data_->once_ && r->rebuildCount_ >= 1;
      // These are added with false: their conditions can be read, but the rebuild can't be done
      // now, so their page has no button.
      if (!listed && r->isPossibleViewCond_ && !spent) dictionary_->emplace_back(r, false);
    }
  }
  // Possible first, then hints for sale, then the revealed never and once done.
  const auto key = [](const std::pair<std::shared_ptr<Rebuilding>, bool>& e) {
    if (e.second) return 0;
    if (!e.first->isPossibleViewCond_) return 1;
    return e.first->rebuildCount_ == 0 ? 2 : 3;
  };
  // The pages come from a sorted copy; dictionary_ is kept only for looking up whether a candidate
  // is possible. The sort is stable, so candidates of equal rank keep the order in which they were
  // gathered.
  Candidates sorted = *dictionary_;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  for (const auto& e : sorted) rebuildingList_.push_back(e.first);
  // A possible rebuild's conditions stay revealed from now on.
  for (const auto& e : *dictionary_) {
    // If the conditions lapse later, the candidate is shown as revealed and its hint is not sold.
    if (e.second) e.first->isPossibleViewCond_ = true;
  }
  InitList();
}

// The form for a type rather than a standing building. It leaves building_ and dictionary_ empty,
// so no candidate counts as possible and no rebuild button appears, but hints can still be bought.
// The pages keep the caller's order.
SubFormRebuildingSub::SubFormRebuildingSub(Map& map, std::shared_ptr<ChipModel> chipModel,
                                           std::vector<std::shared_ptr<Rebuilding>> list, callback cb)
    : callback_(std::move(cb)), rebuildingList_(std::move(list)), map_(&map), chipModel_(std::move(chipModel)) {
  isHouse_ = chipModel_ && chipModel_->data_ && chipModel_->data_->isHouse();
  InitList();
}

// Must run after rebuildingList_ is filled, since it takes the page count from it and loads the
// first page.
void SubFormRebuildingSub::InitList() {
  pageNum_ = 0;
  maxPage_ = static_cast<int32_t>(rebuildingList_.size());
  InitRebuilding();
}

bool SubFormRebuildingSub::IsPossible(const std::shared_ptr<Rebuilding>& r) const {
  if (!dictionary_) return false;
  for (const auto& e : *dictionary_) {
    if (e.first == r) return e.second;
  }
  return false;
}

// Loads every field of the current page from its candidate. It runs at opening, on a page change
// and after a hint is bought. An invalid page or a candidate without data returns early and leaves
// the fields as they were.
void SubFormRebuildingSub::InitRebuilding() {
  if (rebuildingList_.empty() || pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(rebuildingList_.size())) return;
  const std::shared_ptr<Rebuilding>& r = rebuildingList_[static_cast<size_t>(pageNum_)];
  if (!r || !r->data_) return;
  const RebuildingData& d = *r->data_;
  const std::shared_ptr<ChipModel> after = ChipModel::GetInstance(d.afterModelId_);
  // The type may not be found; model is then null, and the name, pictures and prices below fall
  // back to empty or 0.
  const ChipModelData* model = after ? after->data_.get() : nullptr;
  once_ = d.once_;
  onceExecuted_ = r->rebuildCount_ > 0;
  rebuildingNumber_ = d.number_;
  afterModelSebId_ = model ? model->GetPrevSebId() : 0;
  afterModelImgId_ = model ? model->GetImageId() : 0;
  afterModelName_ = model ? model->name_ : String::Empty();
  isAfterModelNew_ = after && after->isNew_;
  viewVisitPrice_ = model && model->IsBuilding();
  visitPrice_ = viewVisitPrice_ ? At(model->visitPrice_, 0) : 0;
  viewSalary_ = model && model->IsBuilding();
  salary_ = viewSalary_ ? At(model->salary_, 0) : 0;
  viewRank_ = after && after->HasRank();
  rank_ = viewRank_ ? after->rankData_->id_ : 0;
  // The cost is read from rankData_, so it needs the rank's flag as well as the type's own
  // hasCost_.
  viewCost_ = viewRank_ && model->hasCost_;
  cost_ = viewCost_ ? after->rankData_->cost_ : 0;

  const bool possible = IsPossible(r);
  viewRebuildBtn_ = possible;
  // A page is in one of three states: possible shows the rebuild button, not possible and
  // unrevealed shows the hint button, not possible but revealed shows neither and hides the cost
  // row.
  viewHintBtn_ = !possible && !r->isPossibleViewCond_;
  viewRebuildingCost_ = viewRebuildBtn_ || viewHintBtn_;

  using COND = RebuildingData::COND_ID;
  condLandPrice_ = At(d.cond_, COND::LAND_PRICE);
  condComfortableLIving_ = At(d.cond_, COND::COMFORTABLE_LIVING);
  condCitizenMoney_ = At(d.cond_, COND::CITIZEN_MONEY);
  condLivingNum_ = d.ppl_;

  // The neighbourhood: the cell model, then the listed types.
  viewSecondCondBuilding_ = false;
  const auto& models = Data::GetInstance().chipModelData();
  // A condModelId_ of -1 means there is no cell condition.
  const ChipModelData* cell = d.condModelId_ != -1 ? models.Find(d.condModelId_) : nullptr;
  std::u16string a = cell ? cell->name_.OrEmpty() : std::u16string(), b;
  int32_t listed = 0;
  if (!d.condModelIdList_.IsNull()) {
    for (int32_t id : d.condModelIdList_) {
      const ChipModelData* t = models.Find(id);
      if (!b.empty()) b += u"\n";
      b += t ? t->name_.OrEmpty() : std::u16string();
      ++listed;
    }
  }
  // The second row is needed for two listed types, or for a cell type together with a listed one,
  // which is handled below.
  if (listed >= 2) viewSecondCondBuilding_ = true;
  if (a.empty() && b.empty()) {
    condBuildingName_ = LT(u"なし");
  } else if (b.empty()) {
    condBuildingName_ = String(a);
  } else if (a.empty()) {
    condBuildingName_ = String(b);
  } else {
    condBuildingName_ = String(a + u"\n" + b);
    viewSecondCondBuilding_ = true;
  }

  // The check marks, from the building's own values.
  condFrameList_ = Array<int32_t>(6);
  // In the type form there is nothing to measure, so no mark is set.
  if (building_) {
    MapBuilding& bld = *building_;
    // Marks 0 to 3 follow the four number conditions, and an exact match passes: a condition of 50
    // is ticked at 50.
    if (bld.GetBonus(AreaBonusData::TYPE::LAND_PRICE) >= condLandPrice_) condFrameList_[0] = 1;
    if (bld.GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING) >= condComfortableLIving_) condFrameList_[1] = 1;
    if (bld.citizenMoney_ >= condCitizenMoney_) condFrameList_[2] = 1;
    if (static_cast<int32_t>(bld.citizenList_.size()) >= condLivingNum_) condFrameList_[3] = 1;
    const Map::RebuildingCondResult around = map_->CheckRebuildingAround(bld, d);
    // When the check passes without separate findings, only the first neighbourhood mark is
    // ticked.
    if (around.result_ && around.list_.empty()) {
      condFrameList_[4] = 1;
    } else {
      // The findings in the order they were checked.
      std::vector<int32_t> order;
      // The cell type goes before the listed ones, the same order in which the names were joined
      // above. The findings are looked up by id, so the order has to be rebuilt here.
      if (d.condModelId_ != -1 && d.range_ >= 1) order.push_back(d.condModelId_);
      if (!d.condModelIdList_.IsNull())
        for (int32_t id : d.condModelIdList_) order.push_back(id);
      int32_t n = 0;
      for (int32_t id : order) {
        const auto it = around.list_.find(id);
        if (it == around.list_.end()) continue;
        // Only marks 4 and 5 belong to the neighbourhood, and the n < 2 test keeps a third finding
        // from writing past the six entries. With findings true then false, mark 4 is ticked and
        // mark 5 is not.
        if (n < 2 && it->second) condFrameList_[4 + n] = 1;
        ++n;
      }
    }
  }

  // The cost row: the hint's price (nothing for a type already found) or
  // the rebuild's, red where the points held are short.
  const int32_t n = d.cost_.IsNull() ? 0 : d.cost_.Length();
  rebuildingCostList_ = Array<int32_t>(n);
  rebuildingCostImgIdList_ = Array<int32_t>(n);
  bool shortOfPoints = false;
  for (int32_t i = 0; i < n; ++i) {
    // The row is as long as cost_, even for a hint. If cost_ has 4 entries and hintCost_ has 2, At
    // fills the last two with 0.
    const int32_t amount = viewHintBtn_ ? (after && after->isFind_ ? 0 : At(d.hintCost_, i)) : d.cost_[i];
    rebuildingCostList_[i] = amount;
    // Holding exactly the amount is enough. One short type turns its own digits red and makes the
    // whole button invalid: 30 held against 50 blocks it even if the other types suffice.
    const bool isShort = PointsHeld(i) < amount;
    rebuildingCostImgIdList_[i] = isShort ? kNumRed : kNumYellow;
    shortOfPoints = shortOfPoints || isShort;
  }
  if (viewRebuildBtn_ || viewHintBtn_) {
    const bool blocked = viewRebuildBtn_ && !building_;
    rebuildBtnValid_ = !shortOfPoints && !blocked;
    rebuildBtnBright_ = shortOfPoints || blocked ? 128 : 255;
  }
}

bool SubFormRebuildingSub::Update() {
  // The details key is offered only when there is a building to open.
  defaultSoftId1_ = building_ ? SOFT::DETAILS : SOFT::NONE;
  TurnPageByLeftRight();
  return SubFormRebuilding::Update();
}

void SubFormRebuildingSub::UpdatePage() {
  // The fields are refilled before the base class handles the page change, so it finds the new
  // page's values.
  InitRebuilding();
  SubFormRebuilding::UpdatePage();
}

// Takes exactly the amounts on show in rebuildingCostList_. It doesn't check the balance, so the
// caller must do that first, and it must run before InitRebuilding refills the list.
void SubFormRebuildingSub::Pay() {
  auto& points = AppData::GetInstance().pointList_;
  for (int32_t i = 0; i < rebuildingCostList_.Length() && i < static_cast<int32_t>(points.size()); ++i) {
    if (points[static_cast<size_t>(i)]) points[static_cast<size_t>(i)]->AddValue(-rebuildingCostList_[i]);
  }
}

bool SubFormRebuildingSub::OnTouch(KeyID keyId) {
  // SOFT::MAX means the screen has set no left key of its own, and the default from Update
  // applies.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::DETAILS && building_ != nullptr && map_ != nullptr) {
    ScreenHost::PlaySe(AppData::SeClickAndOpen);
    Map::ExecuteTouchEvent(*this, *map_, *building_);
    if (callback_) callback_(true);
    Pop(false);
  }
  // The base class gets the key in every case, even after the screen has been popped; its result
  // is dropped.
  SubFormEx::OnTouch(keyId);
  return false;
}

bool SubFormRebuildingSub::OnClick(KeyID keyId) {
  // The empty-list test also protects the page lookup further down.
  if ((keyId != KEY_REBUILD && keyId != KEY_HINT) || rebuildingList_.empty()) {
    return SubFormRebuilding::OnClick(keyId);
  }
  // Too few points of any type: refused, nothing paid.
  for (int32_t i = 0; !rebuildingCostList_.IsNull() && i < rebuildingCostList_.Length(); ++i) {
    // Every type is checked before anything is taken, so a price in several types is never paid in
    // part.
    if (PointsHeld(i) < rebuildingCostList_[i]) {
      Point::ExecuteUsePointError(this);
      return SubFormRebuilding::OnClick(keyId);
    }
  }
  const std::shared_ptr<Rebuilding> r = rebuildingList_[static_cast<size_t>(std::max(pageNum_, 0))];
  if (keyId == KEY_HINT) {
    // Once the hint is revealed this stops a second payment for it.
    if (!viewHintBtn_) return SubFormRebuilding::OnClick(keyId);
    r->isPossibleViewCond_ = true;
    Pay();
    // The callback gets false here because the screen stays open; the details key and a rebuild in
    // place pass true and close it.
    if (callback_) callback_(false);
    ScreenHost::PlaySe(AppData::SePayMoney);
    if (building_ && building_->modelData_) {
      // With the hint revealed, the map is asked again whether the building can be rebuilt this
      // way. If so, the stored flag changes and the page switches to the rebuild button. The pages
      // aren't sorted again, so the player stays on the same candidate.
      for (const auto& e : map_->GetRebuildingList(building_.get(), *building_->modelData_, true)) {
        if (e.first != r || !e.second || !dictionary_) continue;
        for (auto& own : *dictionary_)
          if (own.first == r) own.second = true;
      }
    }
    // Has to follow Pay: the reload replaces the hint's price in the cost list with the rebuild's,
    // and paying afterwards would take the wrong amount.
    UpdatePage();
    return SubFormRebuilding::OnClick(keyId);
  }
  // The rebuild, in the building form only.
  if (!building_ || !viewRebuildBtn_ || !building_->pos_ || !building_->modelData_ || !r->data_) {
    return SubFormRebuilding::OnClick(keyId);
  }
  const POS base = *building_->pos_;
  const MapChip& chip = map_->GetChip(base);
  const ChipModelData& oldModel = *building_->modelData_;
  const RebuildingData& d = *r->data_;
  const std::shared_ptr<ChipModel> after = ChipModel::GetInstance(d.afterModelId_);
  if (!after || !after->data_) return SubFormRebuilding::OnClick(keyId);
  const ChipModelData& newModel = *after->data_;
  // Types of equal size are swapped on the same cell, with the old flip and turn handed on.
  // Payment happens here, before the map changes.
  if (oldModel.size_ == newModel.size_) {
    ScreenHost::PlaySe(AppData::SePayMoney);
    Pay();
    map_->Rebuilding(d, base, newModel.size_, newModel.id_, chip.flip_, chip.turn_, base, oldModel.size_);
    if (callback_) callback_(true);
  } else {
    // The town places the new type and charges when the place is decided.
    auto host = ScreenHost::Get();
    // Nothing is paid on this path. Without a town form the screen simply closes and the building
    // stays as it is.
    if (auto town = host->TownForm()) {
      town->ChangeState(GameForm::STATE_REPLACE);
      host->ChangeCurrentForm(town);
      host->StartRebuild(*town, base, after, r->data_);
    }
  }
  // Both paths close the screen, but the move to another place does so without calling the
  // callback.
  return Pop(false);
}

}  // namespace ardel::game
