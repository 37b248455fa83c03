// The shop's rows built from the line-up and the player's points and
// counts, the balloon that follows the selection, and the purchase.
#include "game/screens/items/SubFormShop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/ChipModelData.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Shop.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {

// Goods from the line-up become rows of parallel arrays, one index per good, and buying reads
// those same arrays back, so the price charged is the price shown. InitShop fills them from the
// line-up, the weather's sale rate, the points and the held counts. OnSelectedScrollList runs its
// checks first, then changes the item or building type, the points and the stock, and calls
// InitShop again. Update passes the list's selection to InitFukidashi for the balloon, while the
// base class draws the prices and moves the SALE text.
constexpr int32_t TYPE_CHIP_MODEL = 0, TYPE_ITEM = 1;

// Entries without data are passed over, so a caller may read data_ of a non-null result without
// testing it.
std::shared_ptr<Item> ItemById(int32_t id) {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == id) return i;
  return nullptr;
}

// The kind is the index into pointList_. A negative kind or one past the end gives null, which the
// callers treat as points that do not cover the price.
std::shared_ptr<Point> PointOf(int32_t kind) {
  const auto& points = AppData::GetInstance().pointList_;
  return kind >= 0 && kind < static_cast<int32_t>(points.size()) ? points[static_cast<size_t>(kind)] : nullptr;
}

// The good behind a line-up entry exists (a known kind with its record).
bool Grants(const Shop& s) {
  // Used for greying the row and again before a purchase. The purchase depends on it: having
  // passed, it reads the item or model without a further null test.
  if (!s.data_) return false;
  if (s.data_->type_ == TYPE_ITEM) return ItemById(s.data_->dataId_) != nullptr;
  if (s.data_->type_ == TYPE_CHIP_MODEL) return ChipModel::GetInstance(s.data_->dataId_) != nullptr;
  return false;
}

}  // namespace

SubFormShop::SubFormShop() : LayoutScreen(layout::kSubFormShop, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormShop;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAMES, &Self::nameList_},
      {COST_TYPES, &Self::costTypeList_},
      {COSTS, &Self::costList_},
      {ICON_FRAMES, &Self::iconFrameList_},
      {STOCK_NUMS, &Self::stockNumList_},
      {HAVE_NUMS, &Self::haveNumList_},
      {IS_NEW, &Self::isNewList_},
      {VIEW_CHIP_MODEL, &Self::viewChipModelList_},
      {CHIP_MODEL_SEB_IDS, &Self::chipModelSebIdList_},
      {CHIP_MODEL_IMG_IDS, &Self::chipModelImgIdList_},
      {VIEW_ITEM_ICON, &Self::viewItemIconList_},
      {ITEM_ICON_FRAMES, &Self::itemIconFrameList_},
      {IS_GRAY_OUT, &Self::isGrayOutList_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {IS_SALE, &Self::isSale_},
      {SHOP_LEVEL, &Self::shopLevel_},
      {VIEW_FUKIDASHI, &Self::viewFukidashi_},
      {INTRO, &Self::intro_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormShop::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  const bool empty = nameList_.IsNull() || nameList_.Length() == 0;
  if (empty) list.SetIsKeyFocus(false);
  list.SetEnableScrollBar(!empty && nameList_.Length() > SHOWN);
}

bool SubFormShop::OnDrawOwn(Graphics& g, ElementState& e) {
  // The price element returns true even when nothing can be drawn for it, such as a row out of
  // range or a missing pack. Other elements return false.
  if (e.def->uid != PRICE_UID) return false;
  const int32_t row = CurrentRow();
  if (row < 0 || costList_.IsNull() || row >= costList_.Length()) return true;
  auto pack = LayoutResourceServices::Get()->GetPack(layout::PACK::NUM);
  if (!pack) return true;
  const int32_t image = !costImgIdList_.IsNull() && row < costImgIdList_.Length() ? costImgIdList_[row] : -1;
  // The price's text, made again only when the row's price changes.
  const auto r = static_cast<size_t>(row);
  // Both vectors grow together, so one size test serves for both. They are indexed by row, not by
  // good: if a rebuild puts another price in the row, the comparison below fails and the text is
  // made again. The null test covers a new slot whose price happens to equal INT32_MIN.
  if (r >= priceText_.size()) priceText_.resize(r + 1), priceFor_.resize(r + 1, INT32_MIN);
  if (priceFor_[r] != costList_[row] || priceText_[r].IsNull()) {
    priceFor_[r] = costList_[row];
    priceText_[r] = String::FromUtf8(std::to_string(costList_[row]));
  }
  RuDoviRediro::NumImage::Draw(g, e.sebId, priceText_[r], static_cast<float>(e.x), static_cast<float>(e.y), 0,
                               e.def->anchor, *pack, 100, -1, -1, -1, image);
  return true;
}

void SubFormShop::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != SALE_TEXT_UID) return;
  constexpr double kPi = 3.14159265358979323846;
  // A frameAmplitude of 10 gives +2 and 30 gives -2. The cast cuts toward zero, so 3 (about 0.9)
  // does not move the text yet and 4 (about 1.2) moves it by 1.
  e.y += static_cast<int32_t>(2.0 * std::sin(static_cast<double>(e.frameAmplitude) * kPi / 20.0));
}

// The vector is this screen's own, so cutting it leaves the game's line-up whole, but the Shop
// records in it are shared, and changes to stock or isNew_ reach the game. The cut is needed
// because InitShop does not resize costTypeList_: it stays at 250 entries, so index 250 would fall
// outside it.
SubFormShopSub::SubFormShopSub() : shopList_(Shop::GetShopList()) {
  // At most as many goods as the point-kind column holds.
  if (shopList_.size() > static_cast<size_t>(LIST_MAX)) shopList_.resize(static_cast<size_t>(LIST_MAX));
  InitShop();
}

// Runs at opening and again after each purchase. The view flags are only ever set to true below,
// so the arrays have to be made anew each time for a row to start without them.
void SubFormShopSub::InitShop() {
  AppData& app = AppData::GetInstance();
  const std::shared_ptr<Map> map = ScreenHost::Get()->TownMap();
  const std::shared_ptr<WeatherData> weather = map ? map->weatherData_ : nullptr;
  // Without a town map or weather the rate is 0, which means no sale.
  const int32_t rate = weather ? weather->saleRate_ : 0;
  isSale_ = rate > 0;
  isListZero_ = shopList_.empty();
  shopLevel_ = app.SaveI(AppData::SAVEI_SHOP_LEVEL);
  const auto n = static_cast<int32_t>(shopList_.size());
  nameList_ = Array<String>(n);
  costList_ = Array<int32_t>(n);
  costImgIdList_ = Array<int32_t>(n);
  iconFrameList_ = Array<int32_t>(n);
  stockNumList_ = Array<int32_t>(n);
  haveNumList_ = Array<int32_t>(n);
  chipModelSebIdList_ = Array<int32_t>(n);
  chipModelImgIdList_ = Array<int32_t>(n);
  itemIconFrameList_ = Array<int32_t>(n);
  viewStockNumList_ = Array<bool>(n);
  isNewList_ = Array<bool>(n);
  viewChipModelList_ = Array<bool>(n);
  viewItemIconList_ = Array<bool>(n);
  isGrayOutList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    Shop& s = *shopList_[static_cast<size_t>(i)];
    const ShopData* d = s.data_.get();
    iconFrameList_[i] = d ? d->type_ : 0;
    // A good that grants nothing is offered greyed, like a sold-out one.
    isGrayOutList_[i] = s.IsSoldOut() || !Grants(s);
    int32_t price = d ? d->cost_ : 0;
    costTypeList_[i] = d ? d->costPointId_ : 0;
    // The floor of 1 keeps a reduction from making a good free: if GetRateValue returns 10 for a
    // price of 50 the row costs 40, and a price of 1 reduced by 1 still costs 1.
    if (isSale_) price = std::max(1, price - AppData::GetRateValue(rate, price));
    costList_[i] = price;
    viewStockNumList_[i] = true;
    stockNumList_[i] = s.stockNum_;
    auto point = PointOf(costTypeList_[i]);
    // The same comparison decides the purchase, so points exactly equal to the price count as
    // enough in both places.
    costImgIdList_[i] = point && point->value_ >= price ? COST_IMG_OK : COST_IMG_SHORT;
    // The shared flag is read once and then cleared, so a later build finds it false. It decides
    // the badge just for goods with no item or model behind them. The branches below replace it:
    // an item is new until isFind_ is set, a building type while none is held or built.
    isNewList_[i] = s.isNew_;
    s.isNew_ = false;
    if (!d) continue;
    if (d->type_ == TYPE_ITEM) {
      if (auto item = ItemById(d->dataId_)) {
        viewItemIconList_[i] = true;
        itemIconFrameList_[i] = item->data_->icon_;
        nameList_[i] = item->data_->name_;
        haveNumList_[i] = item->haveNum_;
        isNewList_[i] = !item->isFind_;
      }
    } else if (d->type_ == TYPE_CHIP_MODEL) {
      if (auto model = ChipModel::GetInstance(d->dataId_)) {
        nameList_[i] = model->GetName();
        viewChipModelList_[i] = true;
        chipModelSebIdList_[i] = model->data_->GetPrevSebId();
        chipModelImgIdList_[i] = model->data_->GetImageId();
        haveNumList_[i] = model->haveNum_;
        isNewList_[i] = model->haveNum_ == 0 && model->buildCount_ == 0;
      }
    }
  }
  // With nothing selected yet the balloon describes row 0. After a purchase the selected row is
  // passed again, and its text is kept.
  InitFukidashi(selectedId_ == -1 ? 0 : selectedId_);
}

void SubFormShopSub::InitFukidashi(int32_t selectId) {
  if (selectId == -1 || shopList_.empty() || selectId >= static_cast<int32_t>(shopList_.size())) {
    viewFukidashi_ = false;
    return;
  }
  viewFukidashi_ = true;
  // The same row keeps its text, which spares counting the town's buildings again on every update.
  if (selectId == selectedId_) return;
  const ShopData* d = shopList_[static_cast<size_t>(selectId)]->data_.get();
  if (!d) return;
  if (d->type_ == TYPE_ITEM) {
    if (auto item = ItemById(d->dataId_)) intro_ = item->data_->intro_;
  } else if (d->type_ == TYPE_CHIP_MODEL && ChipModel::GetInstance(d->dataId_)) {
    int32_t built = 0;
    for (const auto& b : Map::GetAllBuildingList(false))
      if (b && b->modelData_ && b->modelData_->id_ == d->dataId_) ++built;
    intro_ = LT(u"町の中の建築数 <0>軒です", static_cast<int64_t>(built));
  }
}

bool SubFormShopSub::Update() {
  if (const ScrollList* list = List()) {
    const int32_t selected = list->GetSelectId(true);
    if (selected != -1) {
      // Must come before selectedId_ is assigned. InitFukidashi compares the new row with the old
      // one, and with the order reversed they would always match and the text would never change.
      InitFukidashi(selected);
      selectedId_ = selected;
    }
  }
  SubFormShop::Update();
  return true;
}

bool SubFormShopSub::OnSelectedScrollList(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(shopList_.size())) return false;
  Shop& s = *shopList_[static_cast<size_t>(id)];
  // The badge goes as soon as the row is chosen, even if the purchase is then refused. The next
  // InitShop works it out afresh.
  isNewList_[id] = false;
  if (s.IsSoldOut()) {
    Toast::Add(TOAST_SOLD_OUT, this);
    return false;
  }
  // A good that grants nothing is refused, as a sold-out one is, and
  // charges nothing.
  if (!Grants(s)) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_SOLD_OUT, this);
    return false;
  }
  auto point = PointOf(costTypeList_[id]);
  const int32_t price = costList_[id];
  // Every refusal returns before points, stock or held counts are touched, so a failed purchase
  // has nothing to undo.
  if (!point || point->value_ < price) {
    Point::ExecuteUsePointError(this);
    return false;
  }
  if (s.data_->type_ == TYPE_ITEM) {
    auto item = ItemById(s.data_->dataId_);
    // Refuses once the held count has reached HAVE_NUM_MAX; one below it can still be bought.
    if (item->haveNum_ > Item::HAVE_NUM_MAX - 1) {
      ScreenHost::PlaySe(AppData::SeWarn);
      Toast::Add(TOAST_HAVE_MAX, this);
      return false;
    }
    item->AddHaveNum(1);
  } else {
    auto model = ChipModel::GetInstance(s.data_->dataId_);
    if (model->haveNum_ > Item::HAVE_NUM_MAX - 1) {
      Toast::Add(TOAST_HAVE_MAX, this);
      ScreenHost::PlaySe(AppData::SeWarn);
      return false;
    }
    model->AddHaveNum(1);
  }
  point->AddValue(-price);
  s.stockNum_ = std::max(0, s.stockNum_ - 1);
  ScreenHost::PlaySe(AppData::SePayMoney);
  Toast::Add(TOAST_BOUGHT, this);
  // A purchase can change other rows too. With 100 points and goods at 60 and 50, buying the first
  // leaves 40, and the second must switch to the picture for a price not covered.
  InitShop();
  ResetKeyFocus(true);
  SubFormShop::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
