// The season report: a slideshow the town screen plays by itself over the
// town on each season's holiday night: the balance of the last seasons as
// a bar chart (the newest bar and figure counting up), the land-price top
// three with the town's happiness, and a page of next season's share prices
// for every eight owners found.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

class Owner;

namespace layout {
extern const Layout kSubFormUIReport;
}

class SubFormUIReport : public LayoutScreen {
 public:
  static constexpr int32_t COLUMNS = 8, PLACES = 3;
  enum FIELD : int16_t {
    PROFIT,
    PROFIT_WHITE,
    VIEW_PLUS,
    VIEW_MINUS,
    VIEW_PROFIT,
    SEASON_NAMES,
    WEATHER_ICONS,
    VIEW_WEATHER,
    BUILDING_NAMES,
    BUILDING_PRICES,
    BUILDING_SEB_IDS,
    BUILDING_IMG_IDS,
    VIEW_BUILDINGS,
    HAPPINESS,
    ADD_HAPPINESS,
    OWNER_IMG_IDS,
    OWNER_NAMES,
    OWNER_PRICES,
    OWNER_ARROWS,
    STOCK_PAGE_TEXT,
    HAPPINESS_PERCENT,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, end = 3, p4 = 4, MAX_ID = 5 };
  };
  SubFormUIReport();

  String profit_ = MyFormBase::LT(u"0");
  bool profitWhite_ = false;
  std::vector<float> plusGaugeList_ = std::vector<float>(COLUMNS), minusGaugeList_ = std::vector<float>(COLUMNS);
  Array<bool> viewPlusGaugeList_ = Array<bool>(COLUMNS), viewMinusGaugeList_ = Array<bool>(COLUMNS),
              viewProfitList_ = Array<bool>(COLUMNS), viewWeatherList_ = Array<bool>(COLUMNS);
  Array<int32_t> brightList_ = Array<int32_t>(COLUMNS), weatherIconList_ = Array<int32_t>(COLUMNS);
  Array<String> seasonNameList_ = Array<String>(COLUMNS);
  Array<String> buildingNameList_ = Array<String>(PLACES);
  Array<int32_t> buildingLandPriceList_ = Array<int32_t>(PLACES);
  // The land prices as drawn ("<0>万", comma-grouped).
  Array<String> buildingPriceTextList_ = Array<String>(PLACES);
  Array<int32_t> buildingSebIdList_ = Array<int32_t>(PLACES), buildingImgIdList_ = Array<int32_t>(PLACES);
  Array<bool> viewBuildingList_ = Array<bool>(PLACES);
  int32_t happiness_ = 0;
  float happinessGauge_ = 0;
  int32_t happinessPercent_ = 0;  // the gauge's fill in per cent
  String addHappiness_ = MyFormBase::LT(u"0");
  Array<int32_t> ownerHeadImgIdList_, ownerStockPirceList_, ownerStockPriceArw_;
  Array<String> ownerNameList_, ownerPriceTextList_;
  String stockPageText_ = MyFormBase::LT(u"0");

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormUIReportSub : public SubFormUIReport {
 public:
  static constexpr int32_t OWNER_LIST_MAX = 8;
  struct LocalStockPrice {
    std::shared_ptr<Owner> owner_;
    int32_t oldPrice_ = 0, newPrice_ = 0;
  };
  SubFormUIReportSub();
  bool Update() override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // Its rows are for show: deciding one closes nothing.
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void InitOwnerList(int32_t ownerPage);
  bool IsEnd() const { return GetTimeLineEventId() == TimeLineEventId::end; }

  int32_t FRAMES_SHARE_3PAGES[2] = {70, 60}, FRAMES_SHARE_4PAGES[2] = {60, 40};
  int32_t pageLength_ = 2;
  std::vector<int32_t> pageFrames_;
  int32_t frameCount_ = 0, currentPage_ = 0, currentReportIx_ = -1;
  float currentReportGauge_ = 0;
  int32_t profitValue_ = 0;
  std::vector<LocalStockPrice> localStockPriceList_;
};

// The report as the town screen holds it.
class ReportPanel : public TownHudPanel {
 public:
  explicit ReportPanel(std::shared_ptr<SubFormUIReportSub> sub) : sub_(std::move(sub)) {}
  void Update() override { sub_->Update(); }
  void Draw(stage::ui::Graphics& g) override { sub_->Draw(g); }
  bool IsEnd() const override { return sub_->IsEnd(); }
  SubFormUIReportSub& Sub() { return *sub_; }

 private:
  std::shared_ptr<SubFormUIReportSub> sub_;
};

}  // namespace ardel::game
