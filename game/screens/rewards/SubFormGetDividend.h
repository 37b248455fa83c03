// The dividend report: first a notice panel with its typed message, then
// the window listing every found owner with its name, shares and a stacked
// bar of the last four seasons' dividends in season colours, growing while
// the amount counts up, under a season legend. SubFormGetDividendSub works
// the figures out when it is made; it credits nothing (the opener pays the
// dividends through the money notice) and closes with the back key.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/screens/rewards/DividendReport.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormGetDividend;
}

class SubFormGetDividend : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, P1 = 0, P2 = 1, MAX_ID = 2 };
  enum FIELD : int16_t {
    OWNER_NAME_LIST,
    OWNER_IMG_ID_LIST,
    HAVE_STOCK_NUM_LIST,
    DIVIDEND_TEXT_LIST,
    HAS_STOCK_PRICE_LIST,
    SEASON_NAMES,
    IS_LIST_EMPTY,
  };
  enum HOOK : int16_t { BAR = 1, LEGEND = 2 };

  SubFormGetDividend();

  Array<String> ownerNameList_;
  Array<int32_t> ownerImgIdList_, haveStockNumList_, dividendList_;
  Array<bool> hasStockPriceList_;
  Array<String> seasonNames_ = Array<String>(4);
  Array<int32_t> seasonColors_ = Array<int32_t>(4);
  bool isListEmpty_ = true;
  // dividendList_ with thousands separators, as the rows show it.
  Array<String> dividendTextList_;
};

class SubFormGetDividendSub : public SubFormGetDividend {
 public:
  // The report of the game's owners at the current season.
  SubFormGetDividendSub();
  explicit SubFormGetDividendSub(const DividendFigures& figures);

  bool Update() override;
  void OnTimeLineEventId(int32_t eventId) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormGetDividend::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  DividendFigures figures_;
  int32_t barGraphFrame_ = 0;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  void Fill();
};

// Registers the dividend report's maker under "SubFormGetDividendSub".
void RegisterDividendScreen();

}  // namespace ardel::game
