// The tree nursery's fields class (its fields bound to the table, the
// title with its page, the silhouettes, the ground under the nursery) and
// its rules: the nurseries a page each, the seeds ordered plantable first,
// the checks of land price, crop stock and seeds held, the planting, and
// the nursery's building information on the left soft key.
#include "game/screens/facilities/SubFormPlantZone.h"

#include <algorithm>
#include <cmath>

#include "framework/base/NumberText.h"
#include "framework/io/runtime/Log.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
constexpr int32_t kRed = 0xFF0000, kBlack = 0x000000;
// A stock of 98 still lets one more planting through; at 99 OnSelectedScrollList refuses.
constexpr int32_t kStockMax = 99;
constexpr int32_t kToastStockFull = 36, kToastSeedsShort = 37;
// The nursery's picture is drawn at 60 %.
constexpr float kPreviewScale = 0.6f;
// The uids are those of the layout's table: 98 is the thumbnail of a crop not found yet, 88 the
// crop on the plot. Renumbering either element there means changing it here too.
bool IsSilhouette(int32_t uid) { return uid == 98 || uid == 88; }
}  // namespace

// ---- The fields class ----

SubFormPlantZone::SubFormPlantZone() : LayoutScreen(layout::kSubFormPlantZone, SOFT::MODORU, SOFT::DETAILS) {
  using Self = SubFormPlantZone;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {LAND_PRICE, &Self::landPrice_},
      {PLANTING_NAME, &Self::plantingModelName_},
      {PLANTING_SEB, &Self::plantingModelSebId_},
      {PLANTING_IMG, &Self::plantingModelImgId_},
      {MODEL_NAME_LIST, &Self::modelNameList_},
      {MODEL_SEB_LIST, &Self::modelSebIdList_},
      {MODEL_IMG_LIST, &Self::modelmgIdList_},
      {MODEL_HAVE_LIST, &Self::modelHaveNumList_},
      {IS_MODEL_FIND_LIST, &Self::isModelFindList_},
      {ITEM_NAME_LIST, &Self::itemNameList_},
      {ITEM_NUM_LIST, &Self::itemNumList_},
      {ITEM_COLOR_LIST, &Self::itemColorList_},
      {ITEM_ICON_LIST, &Self::itemIconList_},
      {IS_ITEM_NONE_LIST, &Self::isItemNoneList_},
      {MODEL_LAND_PRICE_LIST, &Self::modelLandPriceList_},
      {IS_POSSIBLE_PLANT_LIST, &Self::isPossiblePlantList_},
      {IS_SELECT, &Self::isSelect_},
      {SELECT_ITEM_NAME, &Self::selectItemName_},
      {SELECT_ITEM_ICON, &Self::selectItemIconFrame_},
      {SELECT_ITEM_HAVE, &Self::selectItemHaveNum_},
      {ZONE_SEB, &Self::zoneSebId_},
      {ZONE_IMG, &Self::zoneImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Gives the title its first text. The rules' constructor sets its page and page count after this
  // has run, so the page part comes with a later Derive.
  Derive();
}

bool SubFormPlantZone::Update() {
  Derive();
  return LayoutScreen::Update();
}

void SubFormPlantZone::UpdatePage() {
  LayoutScreen::UpdatePage();
  Derive();
}

void SubFormPlantZone::Derive() {
  // Made again only when the page or the language changes.
  const String& language = LT(u"植林場");
  // The page, the page count and the language's own text are the key of the last title built.
  // Comparing the text itself is what catches a language change.
  if (derivedPage_ == pageNum_ && derivedMax_ == maxPage_ && titleSource_ == language) return;
  derivedPage_ = pageNum_, derivedMax_ = maxPage_, titleSource_ = language;
  String title = language;
  // pageNum_ counts from 0: page 0 of 3 reads "植林場 1 / 3". With no pages the title is the bare
  // name.
  if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == title_)) title_ = title;
}

// The mode set here is put back by OnDrawElement after the base has drawn. Both must test the same
// uids, or the silhouette mode would stay on for the elements that follow.
void SubFormPlantZone::OnDrawData(Graphics& g, ElementState& e) {
  if (IsSilhouette(e.def->uid)) g.SetRenderMode(Graphics::OP_REPL, 0);
}

void SubFormPlantZone::OnDrawElement(Graphics& g, ElementState& e) {
  LayoutScreen::OnDrawElement(g, e);
  if (IsSilhouette(e.def->uid)) g.SetRenderMode();
}

// The ground goes a little below the hook's point: 12 * 0.6 = 7.2, rounded to 7 pixels. The
// nursery's sprite in the layout sits at the same point with scale 60, so that value and
// kPreviewScale have to change together.
void SubFormPlantZone::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook == HOOK_GROUND)
    OnDrawGround(g, e.x, e.y + static_cast<int32_t>(std::lround(12 * kPreviewScale)), kPreviewScale);
}

// ---- The rules ----

std::vector<std::shared_ptr<MapBuilding>> SubFormPlantZoneSub::Nurseries() {
  std::vector<std::shared_ptr<MapBuilding>> out;
  for (const auto& b : Map::GetAllBuildingList(false))
    if (b != nullptr && b->modelData_ != nullptr && b->modelData_->IsModelCategory(ChipModelData::CATEGORY::PLANT_ZONE))
      out.push_back(b);
  return out;
}

// The pointer is borrowed from AppData's item list, so the caller must not delete it.
Item* SubFormPlantZoneSub::ItemOf(int32_t id) {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i != nullptr && i->data_ != nullptr && i->data_->id_ == id) return i.get();
  return nullptr;
}

SubFormPlantZoneSub::SubFormPlantZoneSub(std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                         std::shared_ptr<MapBuilding> building)
    : buildingList_(std::move(buildingList)) {
  const auto at = std::find(buildingList_.begin(), buildingList_.end(), building);
  if (at == buildingList_.end() && building != nullptr) buildingList_.insert(buildingList_.begin(), building);
  pageNum_ = at == buildingList_.end()
                 ? 0
                 : static_cast<int32_t>(std::find(buildingList_.begin(), buildingList_.end(), building) -
                                        buildingList_.begin());
  maxPage_ = static_cast<int32_t>(buildingList_.size());
  // Comes last because InitPlantZone finds its nursery through Shown(), which reads buildingList_
  // and pageNum_.
  InitPlantZone();
}

// Null for an empty list or a page out of range, so callers test the result before using it.
std::shared_ptr<MapBuilding> SubFormPlantZoneSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(buildingList_.size())) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

// Decides the order of the rows only. Exactly enough is enough: a seed needing 3 items and a land
// price of 50 passes with 3 held and a price of 50, and fails with 2 held. The crop's stock limit
// is not looked at here. landPrice_ must already be that of the page shown.
bool SubFormPlantZoneSub::IsPossiblePlant(const SeedsData& data) const {
  const Item* item = ItemOf(data.itemId_);
  return item != nullptr && item->haveNum_ >= data.itemNum_ && landPrice_ >= data.landPrice_;
}

// Fills everything the page shows, from the constructor and again at each UpdatePage. With no
// nursery to show it returns at once and the fields keep their former values.
void SubFormPlantZoneSub::InitPlantZone() {
  const auto b = Shown();
  if (b == nullptr || b->modelData_ == nullptr) return;
  const ChipModelData& type = *b->modelData_;
  groundModel_ = type.GetGroundInPreview();
  // Sizes 0 to 3 become 1 to 4; anything outside is pulled to the nearer end, so 7 also gives 4.
  chipSize_ = std::clamp(type.size_, 0, 3) + 1;
  zoneSebId_ = type.GetPrevSebId();
  zoneImgId_ = type.GetImageId();
  // The Seeds table in id order; a gap, or a record naming a missing model
  // or item, is left out.
  seedsDataList_.clear();
  for (const auto& s : Data::GetInstance().seedsData().Slots()) {
    if (s == nullptr) continue;
    const auto crop = ChipModel::GetInstance(s->modelId_);
    // The row loop below uses the crop's data and the item without testing them again, and relies
    // on this check for it.
    if (crop == nullptr || crop->data_ == nullptr || ItemOf(s->itemId_) == nullptr) {
      stage::util::Log::HostLog(u"PlantZone: a seed names a missing model or item and is left out");
      continue;
    }
    seedsDataList_.push_back(s.get());
  }
  // Has to be read before the partition below, whose test compares against it.
  landPrice_ = b->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  // A growing crop needs no rows, so this branch leaves early and the row arrays stay as the last
  // empty plot filled them, while seedsDataList_ is already new.
  if (b->IsPlanting()) {
    GotoTimeLineFrame(p2, false);
    const ChipModelData& crop = *b->plantModelData_;
    const auto record = ChipModel::GetInstance(crop.id_);
    plantingModelName_ = record != nullptr ? record->GetName() : crop.name_;
    plantingModelSebId_ = crop.GetPrevSebId();
    plantingModelImgId_ = crop.GetImageId();
    InitBottomText();
    return;
  }
  // Needed when paging from a planted nursery to an empty one, as the timeline would otherwise
  // stay on the crop's frame.
  GotoTimeLineFrame(p1, false);
  // Stable, so both groups keep the table's order: of A, B, C, D with B and D plantable, the rows
  // become B, D, A, C. From here on a row's number is its index in seedsDataList_, which
  // InitBottomText and OnSelectedScrollList depend on.
  std::stable_partition(seedsDataList_.begin(), seedsDataList_.end(),
                        [&](const SeedsData* s) { return IsPossiblePlant(*s); });
  const int32_t n = static_cast<int32_t>(seedsDataList_.size());
  modelNameList_ = Array<String>(n), itemNameList_ = Array<String>(n);
  modelSebIdList_ = Array<int32_t>(n), modelmgIdList_ = Array<int32_t>(n), modelHaveNumList_ = Array<int32_t>(n);
  itemNumList_ = Array<int32_t>(n), itemColorList_ = Array<int32_t>(n), itemIconList_ = Array<int32_t>(n);
  modelLandPriceList_ = Array<int32_t>(n);
  isModelFindList_ = Array<bool>(n), isItemNoneList_ = Array<bool>(n), isPossiblePlantList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const SeedsData& s = *seedsDataList_[static_cast<size_t>(i)];
    const auto crop = ChipModel::GetInstance(s.modelId_);
    const Item& item = *ItemOf(s.itemId_);
    isModelFindList_[i] = crop->isFind_;
    modelNameList_[i] = crop->isFind_ ? crop->GetName() : String(u"???");
    modelSebIdList_[i] = crop->data_->GetPrevSebId();
    modelmgIdList_[i] = crop->data_->GetImageId();
    modelHaveNumList_[i] = crop->haveNum_;
    itemNameList_[i] = item.isFind_ ? item.data_->name_ : String(u"???");
    itemNumList_[i] = s.itemNum_;
    isItemNoneList_[i] = item.haveNum_ < s.itemNum_;
    itemColorList_[i] = isItemNoneList_[i] ? kRed : kBlack;
    itemIconList_[i] = item.data_->icon_;
    modelLandPriceList_[i] = s.landPrice_;
    // Land price alone, unlike IsPossiblePlant: it drives the grey cover, while a shortage of
    // seeds is shown by isItemNoneList_.
    isPossiblePlantList_[i] = landPrice_ >= s.landPrice_;
  }
  InitBottomText();
}

// Clearing isSelect_ hides the item strip and brings up the hint in the layout. The range check
// also covers a selection left beyond the end of the current seeds.
void SubFormPlantZoneSub::InitBottomText() {
  const ScrollList* list = List(0);
  const int32_t selectId = list != nullptr ? list->GetSelectId(true) : -1;
  if (selectId < 0 || selectId >= static_cast<int32_t>(seedsDataList_.size())) {
    isSelect_ = false;
    return;
  }
  const Item* item = ItemOf(seedsDataList_[static_cast<size_t>(selectId)]->itemId_);
  if (item == nullptr) {
    isSelect_ = false;
    return;
  }
  isSelect_ = true;
  static const String unknown(u"???");
  const String& name = item->isFind_ ? item->data_->name_ : unknown;
  // This runs at every Update, so the string is assigned only when the name differs.
  if (!(name == selectItemName_)) selectItemName_ = name;
  selectItemIconFrame_ = item->data_->icon_;
  selectItemHaveNum_ = item->haveNum_;
}

bool SubFormPlantZoneSub::Init() {
  const bool result = SubFormPlantZone::Init();
  InitBottomText();
  return result;
}

// The page turn goes first, so the item strip and then the title, derived in the base Update,
// follow the new page within the same call.
bool SubFormPlantZoneSub::Update() {
  TurnPageByLeftRight();
  InitBottomText();
  SubFormPlantZone::Update();
  return true;
}

// The page's data is gathered before the base updates the page and derives the title.
void SubFormPlantZoneSub::UpdatePage() {
  InitPlantZone();
  SubFormPlantZone::UpdatePage();
}

// Planting from row `id`: the land price first, then the crop's stock,
// then the seeds held.
bool SubFormPlantZoneSub::OnSelectedScrollList(int32_t id) {
  const auto b = Shown();
  // The two lengths are checked apart because seedsDataList_ and the row arrays are not always
  // refilled together.
  if (b == nullptr || b->IsPlanting() || id < 0 || id >= static_cast<int32_t>(seedsDataList_.size()) ||
      id >= isPossiblePlantList_.Length())
    return false;
  // Too low a land price is refused without sound or toast; the row's cover already names the
  // price needed.
  if (!isPossiblePlantList_[id]) return false;
  const SeedsData& s = *seedsDataList_[static_cast<size_t>(id)];
  const auto crop = ChipModel::GetInstance(s.modelId_);
  Item* item = ItemOf(s.itemId_);
  if (crop == nullptr || item == nullptr) return false;
  // With the stock full and the seeds short as well, only the stock's toast appears.
  if (crop->haveNum_ >= kStockMax) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(kToastStockFull, this);
    return false;
  }
  if (item->haveNum_ < s.itemNum_) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(kToastSeedsShort, this);
    return false;
  }
  // Nothing is changed until every check has passed. With 5 held and 3 needed, 2 remain.
  item->AddHaveNum(-s.itemNum_);
  b->SetPlant(crop->data_, s.progressMax_);
  ScreenHost::PlaySe(AppData::SePlant);
  Pop(false);
  return false;
}

// The details key: the nursery's building information takes this screen's
// place (closing it returns to the town).
bool SubFormPlantZoneSub::OnTouch(KeyID keyId) {
  const auto b = Shown();
  if (keyId == KeyID::SOFT1 && b != nullptr && !IsOpenEffect() && b->GetChipModel() != nullptr) {
    auto info = SubForm::Create<SubFormBuildingInfoSub>(b, nullptr);
    // Without a facility to show, the new form is not pushed and this screen stays open.
    if (info->HasFacility()) {
      Push(info);
      Pop(false);
    }
  }
  SubFormPlantZone::OnTouch(keyId);
  return false;
}

// Fills in the fields class's empty hook with the ground and lot size InitPlantZone last stored.
void SubFormPlantZoneSub::OnDrawGround(Graphics& g, int32_t x, int32_t y, float scale) {
  RuDoviRediro::LibPreview::DrawGroundUnder(g, x, y, groundModel_, chipSize_, scale);
}

}  // namespace ardel::game
