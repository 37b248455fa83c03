// The season report's fields class (its fields, the bars' lengths and
// brightness) and its rules: every figure fixed when it is made, the page
// clock (about 200 updates in all, half in fast mode), the newest bar and
// figure counting up, and the share pages of eight owners each.
#include "game/screens/standing/SubFormUIReport.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "framework/base/graph/Graph.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/Owner.h"
#include "game/state/Records.h"

namespace ardel::game {

namespace {
constexpr int32_t kReportLandPrice = 0;
// Full bar lengths in pixels. The two sides are scaled apart, so a full loss bar is 9 long where a
// full profit bar is 46.
constexpr int32_t kRisingHeight = 46, kFallingHeight = 9;
// The position in the array is the column, and both tables must keep the same column order,
// because the index found here also selects the gauge and the brightness.
constexpr int32_t kRising[8] = {61, 71, 79, 87, 95, 103, 111, 119};
constexpr int32_t kFalling[8] = {59, 69, 77, 85, 93, 101, 109, 117};

// Gives the column of a bar's uid, or -1 for an element that is no bar of that side; 79 in kRising
// gives 2.
int32_t ColumnOf(const int32_t (&uids)[8], int32_t uid) {
  for (int32_t k = 0; k < 8; ++k)
    if (uids[k] == uid) return k;
  return -1;
}
// Adds only the plus sign, as negative digits are expected to carry their own minus. Callers pass
// plus for zero too, so 0 reads "+0".
String Signed(const String& digits, bool plus) {
  return plus ? MyFormBase::Replace(MyFormBase::LT(u"+<0>"), digits) : digits;
}
}  // namespace

// The gauges and brightnesses are not bound here, since OnDrawData reads them straight from the
// members.
SubFormUIReport::SubFormUIReport() : LayoutScreen(layout::kSubFormUIReport, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormUIReport;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {PROFIT, &Self::profit_},
      {PROFIT_WHITE, &Self::profitWhite_},
      {VIEW_PLUS, &Self::viewPlusGaugeList_},
      {VIEW_MINUS, &Self::viewMinusGaugeList_},
      {VIEW_PROFIT, &Self::viewProfitList_},
      {SEASON_NAMES, &Self::seasonNameList_},
      {WEATHER_ICONS, &Self::weatherIconList_},
      {VIEW_WEATHER, &Self::viewWeatherList_},
      {BUILDING_NAMES, &Self::buildingNameList_},
      {BUILDING_PRICES, &Self::buildingPriceTextList_},
      {BUILDING_SEB_IDS, &Self::buildingSebIdList_},
      {BUILDING_IMG_IDS, &Self::buildingImgIdList_},
      {VIEW_BUILDINGS, &Self::viewBuildingList_},
      {HAPPINESS, &Self::happiness_},
      {ADD_HAPPINESS, &Self::addHappiness_},
      {OWNER_IMG_IDS, &Self::ownerHeadImgIdList_},
      {OWNER_NAMES, &Self::ownerNameList_},
      {OWNER_PRICES, &Self::ownerPriceTextList_},
      {OWNER_ARROWS, &Self::ownerStockPriceArw_},
      {STOCK_PAGE_TEXT, &Self::stockPageText_},
      {HAPPINESS_PERCENT, &Self::happinessPercent_},
  };
  // clang-format on
  BindFields(*this, kFields);
  isUseBlur_ = false;
  isSubForm_ = false;
  subFormName_ = subFormNameFull_ = u"SubFormUIReport";
}

void SubFormUIReport::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(false);
}

// A bar's length follows its fill: the rising one grows up from the line,
// the falling one down from it; the older columns are dimmer.
void SubFormUIReport::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (const int32_t k = ColumnOf(kRising, uid); k >= 0) {
    const int32_t h =
        static_cast<int32_t>(kRisingHeight * std::clamp(plusGaugeList_[static_cast<size_t>(k)], 0.0f, 1.0f));
    // Moves the top down by the missing length so that the foot stays on the line: a fill of 0.5
    // gives h = 23 and a shift of 23. The falling bar hangs from the line and needs no shift.
    e.y += kRisingHeight - h;
    e.drawn.height = h;
    e.drawn.alpha = brightList_[k];
  } else if (const int32_t m = ColumnOf(kFalling, uid); m >= 0) {
    e.drawn.height =
        static_cast<int32_t>(kFallingHeight * std::clamp(minusGaugeList_[static_cast<size_t>(m)], 0.0f, 1.0f));
    e.drawn.alpha = brightList_[m];
  }
}

// Takes every figure once, so later changes in the town do not alter an open report; Update then
// only animates and turns pages.
SubFormUIReportSub::SubFormUIReportSub() {
  AppData& app = AppData::GetInstance();
  const auto& reports = app.reportList_;
  // The balance: the newest report's figure, the scale over every report.
  profitValue_ = reports.empty() || !reports.back() ? 0 : reports.back()->value_;
  profitWhite_ = profitValue_ > 0;
  // The floors of 20 and -20 rule out a division by zero and keep small results small: with 5 and
  // 10 as the only reports, the fills are 0.25 and 0.5.
  int32_t up = 20, down = -20;
  for (const auto& r : reports) {
    if (!r) continue;
    if (r->value_ >= 0)
      up = std::max(up, r->value_);
    else
      down = std::min(down, r->value_);
  }
  // Is -1 without reports, which makes Update skip the counting.
  currentReportIx_ = static_cast<int32_t>(reports.size()) - 1;
  const auto& months = AppData::MONTH_TEXT();
  for (int32_t i = 0; i < static_cast<int32_t>(reports.size()) && i < COLUMNS; ++i) {
    const game::Report& r = *reports[static_cast<size_t>(i)];
    const bool newest = i == currentReportIx_;
    float f;
    if (r.value_ < 0) {
      viewMinusGaugeList_[i] = true;
      // Both numbers are negative, so the fill is positive: -10 against -20 gives 0.5.
      f = static_cast<float>(r.value_) / static_cast<float>(down);
      // The newest bar starts empty; its real fill is kept in currentReportGauge_ as the target
      // Update grows it to.
      minusGaugeList_[static_cast<size_t>(i)] = newest ? 0.0f : f;
    } else {
      viewPlusGaugeList_[i] = true;
      f = static_cast<float>(r.value_) / static_cast<float>(up);
      plusGaugeList_[static_cast<size_t>(i)] = newest ? 0.0f : f;
    }
    if (newest) currentReportGauge_ = f;
    viewProfitList_[i] = newest;
    brightList_[i] = newest ? 255 : 160;
    if (!months.IsNull() && r.month_ >= 0 && r.month_ < months.Length()) seasonNameList_[i] = LT(months[r.month_]);
    viewWeatherList_[i] = true;
    weatherIconList_[i] = r.weatherData_ ? r.weatherData_->id_ : 0;
  }
  profit_ = Signed(Comma(0), true);
  // The land-price top three.
  auto ranked = Map::GetRankingBuildingList();
  for (int32_t i = 0; i < PLACES && i < static_cast<int32_t>(ranked.size()); ++i) {
    MapBuilding& b = *ranked[static_cast<size_t>(i)];
    viewBuildingList_[i] = true;
    buildingNameList_[i] = b.GetBaseName();
    if (b.modelData_) {
      buildingSebIdList_[i] = b.modelData_->GetPrevSebId();
      buildingImgIdList_[i] = b.modelData_->img_.IsNull() ? -1 : b.modelData_->GetImageId();
    }
    buildingLandPriceList_[i] = b.GetBonus(kReportLandPrice);
    buildingPriceTextList_[i] = Replace(LT(u"<0>万"), Comma(buildingLandPriceList_[i]));
  }
  // The happiness: the fever's value with the residents' pending happiness.
  int32_t pending = 0;
  // A negative pending value counts as zero, so one resident cannot cancel another's gain.
  for (const auto& c : Map::GetAllCitizenList())
    if (c) pending += std::max(c->tmpHappiness_, 0);
  const int32_t max = Fever::GetMax();
  const int32_t fever = app.fever_ ? app.fever_->value_ : 0;
  // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined with
  // crossed bounds.
  happiness_ = std::clamp(fever + pending, 0, std::max(max, 0));
  happinessGauge_ = max > 0 ? static_cast<float>(happiness_) / static_cast<float>(max) : 0.0f;
  happinessPercent_ = static_cast<int32_t>(happinessGauge_ * 100.0f);
  // Uses the pending sum before the clamp, so the gain shown can be larger than the room left in
  // the gauge.
  const int32_t gained = app.SaveI(AppData::SAVEI_TMP_HAPPINESS) + pending;
  addHappiness_ = Signed(FormatInt(gained), gained >= 0);
  // The shares of the owners found.
  for (const auto& o : app.ownerList_) {
    if (!o || !o->isFind_) continue;
    // An owner without price lists keeps 0 for both prices and gets the "unchanged" arrow.
    LocalStockPrice p{o, 0, 0};
    if (o->stockPrice_) {
      if (!o->stockPrice_->monthlyStockPriceList_.empty()) p.oldPrice_ = o->stockPrice_->monthlyStockPriceList_.back();
      if (!o->stockPrice_->newMonthlyStockPriceList_.empty())
        p.newPrice_ = o->stockPrice_->newMonthlyStockPriceList_.front();
    }
    localStockPriceList_.push_back(p);
  }
  // The pages: about 200 updates shared by weight, halved in fast mode.
  const auto n = static_cast<int32_t>(localStockPriceList_.size());
  // Two fixed pages plus one for each eight owners begun: none gives 2 pages, 8 give 3, 9 give 4.
  pageLength_ = (n + 7) / 8 + 2;
  const int32_t* weights = n + 7 < 16 ? FRAMES_SHARE_3PAGES : FRAMES_SHARE_4PAGES;
  pageFrames_.assign(static_cast<size_t>(pageLength_), 0);
  int32_t sum = 0;
  for (int32_t p = 0; p < pageLength_; ++p) sum += pageFrames_[static_cast<size_t>(p)] = weights[p < 2 ? 0 : 1];
  const bool fast = app.SysSaveI(AppData::SYSSAVEI_FAST_MODE) == 1;
  for (auto& f : pageFrames_) {
    // Integer division may lose a few updates: three equal weights give 66 each, 198 in all, or 33
    // each in fast mode.
    f = f * 200 / sum;
    if (fast) f /= 2;
  }
  InitOwnerList(0);
  UpdatePage();
}

// Loads one page of owners into fresh arrays. With 11 owners, page 1 starts at 8 and holds 3; a
// page past the end gives empty arrays, not a bad index.
void SubFormUIReportSub::InitOwnerList(int32_t ownerPage) {
  const auto total = static_cast<int32_t>(localStockPriceList_.size());
  const int32_t from = std::min(ownerPage * OWNER_LIST_MAX, total);
  const int32_t count = std::min(OWNER_LIST_MAX, total - from);
  ownerHeadImgIdList_ = Array<int32_t>(count);
  ownerNameList_ = Array<String>(count);
  ownerStockPirceList_ = Array<int32_t>(count);
  ownerPriceTextList_ = Array<String>(count);
  ownerStockPriceArw_ = Array<int32_t>(count);
  for (int32_t i = 0; i < count; ++i) {
    const LocalStockPrice& p = localStockPriceList_[static_cast<size_t>(from + i)];
    const OwnerData* d = p.owner_->data_.get();
    const CharacterData* chara = d ? Data::GetInstance().characterData().Find(d->characterDataId_) : nullptr;
    ownerHeadImgIdList_[i] = chara ? chara->imgId_ : -1;
    ownerNameList_[i] = d ? d->name_ : String();
    ownerStockPirceList_[i] = p.newPrice_;
    ownerPriceTextList_[i] = Replace(LT(u"<0>万"), FormatInt(p.newPrice_));
    // 0 is a rise, 1 a fall, 2 no change.
    ownerStockPriceArw_[i] = p.oldPrice_ < p.newPrice_ ? 0 : (p.newPrice_ < p.oldPrice_ ? 1 : 2);
  }
  stockPageText_ =
      pageLength_ < 4 ? String(u" ") : LT(u"<0>/<1>", FormatInt(ownerPage + 1) + u"\t" + FormatInt(pageLength_ - 2));
}

bool SubFormUIReportSub::Update() {
  // After the last page currentPage_ reaches pageLength_, so the index is held at the last entry.
  if (++frameCount_ >= pageFrames_[static_cast<size_t>(std::min(currentPage_, pageLength_ - 1))]) {
    frameCount_ = 0;
    const int32_t left = currentPage_++;
    if (left == 0 && currentPage_ < pageLength_) {
      GotoTimeLineFrame(TimeLineEventId::p2, false, false);
    } else if (currentPage_ < pageLength_) {
      // Share pages start at page 2, hence the offset. The arrays are replaced before the lists
      // are set up again, because the last page may hold fewer owners.
      InitOwnerList(currentPage_ - 2);
      InitScrollList(-1, -1, -1);
      GotoTimeLineFrame(TimeLineEventId::p3, false, false);
    } else {
      GotoTimeLineFrame(TimeLineEventId::end, false, false);
    }
  }
  if (currentPage_ == 0) {
    if (frameCount_ == 10) ScreenHost::PlaySe(AppData::SeKiran);
    if (currentReportIx_ >= 0) {
      // Negative until frame 10, where the sound plays. The bar and the figure use the same
      // timing, so they grow together.
      const int32_t t = frameCount_ - 10;
      const float fill = stage::graph::Graph::Easing(0.0f, currentReportGauge_, 15.0f, static_cast<float>(t), 40.0f);
      const int32_t figure = stage::graph::Graph::Easing(0, profitValue_, 15, t, 40);
      String text = Signed(Comma(figure), figure >= 0);
      if (!(text == profit_)) profit_ = text;
      const auto k = static_cast<size_t>(std::min(currentReportIx_, COLUMNS - 1));
      if (viewMinusGaugeList_[static_cast<int32_t>(k)])
        minusGaugeList_[k] = fill;
      else
        plusGaugeList_[k] = fill;
    }
  }
  // Runs last, so the base update works with the page and figures set just above.
  SubFormUIReport::Update();
  return true;
}

}  // namespace ardel::game
