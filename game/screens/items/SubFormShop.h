// The shop: the day's line-up of building types and items, each priced in
// one of the four point kinds (less the weather's sale), with its stock
// and the count held; choosing a row buys one at once. It reads the
// line-up the game draws and takes one unit of stock per purchase.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Shop;

namespace layout {
extern const Layout kSubFormShop;
}

class SubFormShop : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    NAMES,
    COST_TYPES,
    COSTS,
    ICON_FRAMES,
    STOCK_NUMS,
    HAVE_NUMS,
    IS_NEW,
    VIEW_CHIP_MODEL,
    CHIP_MODEL_SEB_IDS,
    CHIP_MODEL_IMG_IDS,
    VIEW_ITEM_ICON,
    ITEM_ICON_FRAMES,
    IS_GRAY_OUT,
    IS_LIST_ZERO,
    IS_SALE,
    SHOP_LEVEL,
    VIEW_FUKIDASHI,
    INTRO,
  };
  // The goods listed at most (the point-kind column's size).
  static constexpr int32_t LIST_MAX = 250;
  static constexpr int32_t SHOWN = 5;
  // The price's number pictures: covered by the points, or not.
  static constexpr int32_t COST_IMG_OK = 14, COST_IMG_SHORT = 12;
  static constexpr int32_t PRICE_UID = 12, SALE_TEXT_UID = 27;
  SubFormShop();

  Array<String> nameList_;
  Array<int32_t> costTypeList_ = Array<int32_t>(LIST_MAX);
  Array<int32_t> costList_, costImgIdList_, iconFrameList_, stockNumList_, haveNumList_, chipModelSebIdList_,
      chipModelImgIdList_, itemIconFrameList_;
  Array<bool> viewStockNumList_, isNewList_, viewChipModelList_, viewItemIconList_, isGrayOutList_;
  bool isListZero_ = false, isSale_ = false, viewFukidashi_ = false;
  int32_t shopLevel_ = 0;
  String intro_ = String(u" ");

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  // The price in its row's number picture.
  bool OnDrawOwn(Graphics& g, ElementState& e) override;
  // "SALE" bobs 2 pixels up and down over 40 frames.
  void OnDrawData(Graphics& g, ElementState& e) override;

 private:
  std::vector<String> priceText_;
  std::vector<int32_t> priceFor_;
};

class SubFormShopSub : public SubFormShop {
 public:
  static constexpr int32_t TOAST_SOLD_OUT = 21, TOAST_HAVE_MAX = 22, TOAST_BOUGHT = 23;
  SubFormShopSub();

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  void InitShop();
  void InitFukidashi(int32_t selectId);

  std::vector<std::shared_ptr<Shop>> shopList_;
  int32_t selectedId_ = -1;
};

}  // namespace ardel::game
