// Steady frames of the item screens written as tables: the inventory with
// a full tab, the shop's line-up on a sale day, the count picker, the
// building choice of a visit price item (coins and target icons), the
// item sale with chosen counts, the point sale, the building item use once settled
// the resident item use for one resident and for every resident, the
// found items (the character, the count-up's end), and the item
// development (a blinking "NEW", a row under development), each with blank pictures and a
// six-layer animation for every id of every pack. Allocations per frame
// are counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormPtsPurchase.h"
#include "game/screens/items/SubFormPurchaseItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormReceive.h"
#include "game/screens/items/SubFormShop.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/screens/items/SubFormUseItemCitizen.h"

namespace item_screens_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

// The maker lambda writes the screen's fields straight from literals and hands the finished screen
// to SteadyFramesOnBlanks, so the bench sets up no game state of its own. The other benches of
// this namespace are built the same way; they differ in their tables and in the last call that
// puts the screen in its state.
void BM_ItemListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormItemList>();
    // The row tables are parallel: index i is the same item in the names, counts, icons and
    // greying, so a new row needs an entry in all four. Row 2 (count 0) and row 6 (count 1) are
    // both greyed, so greying here does not follow from the count alone.
    s->itemNameList_ =
        Array<String>{u"元気ドリンク", u"おにぎり", u"算数ドリル", u"手鏡", u"お守り", u"香水", u"救急箱"};
    s->itemHaveNum_ = Array<int32_t>{3, 1, 0, 5, 2, 9, 1};
    s->iconList_ = Array<int32_t>{1, 2, 3, 4, 5, 8, 10};
    s->isGrayOut_ = Array<bool>{false, false, true, false, false, false, true};
    // These three tables go by tab, not by row, hence four entries against seven. The second tab
    // is selected, and its 6 agrees with the six rows whose count is not zero; the last two tabs
    // hold 0 and hide their number.
    s->isSelectTabList_ = Array<bool>{false, true, false, false};
    s->tabHaveNumList_ = Array<int32_t>{2, 6, 0, 0};
    s->viewTabHaveNumList_ = Array<bool>{true, true, false, false};
    s->intro_ = u"体力が少し回復する";
    // The list screens of this namespace make this call last, once their row tables are assigned.
    // Keep it there when adding a table, so that the list is set up over complete rows.
    s->InitScrollList(-1, -1, -1);
    return s;
  });
}
BENCHMARK(BM_ItemListFrame);

void BM_ShopFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormShop>();
    s->nameList_ = Array<String>{u"元気ドリンク", u"喫茶店", u"土地の権利書", u"花の種"};
    s->costList_ = Array<int32_t>{4, 20, 5, 1};
    s->costImgIdList_ = Array<int32_t>{SubFormShop::COST_IMG_OK, SubFormShop::COST_IMG_SHORT, SubFormShop::COST_IMG_OK,
                                       SubFormShop::COST_IMG_OK};
    // Written in place, unlike the tables around it, so the array must already hold four entries
    // when Create returns. Each row gets a different cost type, 0 to 3.
    for (int32_t i = 0; i < 4; ++i) s->costTypeList_[i] = i;
    s->iconFrameList_ = Array<int32_t>{0, 1, 2, 3};
    s->stockNumList_ = Array<int32_t>{3, 1, 5, 9};
    s->viewStockNumList_ = Array<bool>{true, true, true, true};
    s->haveNumList_ = Array<int32_t>{1, 0, 2, 0};
    s->isNewList_ = Array<bool>{false, true, false, false};
    // Row 1 shows a chip model (ids 3 and 1) and no item icon; the other rows show an item icon
    // and no model. The two view tables are exact opposites, and an id is -1 just where its
    // picture is hidden, so change a view flag and its ids together.
    s->viewChipModelList_ = Array<bool>{false, true, false, false};
    s->chipModelSebIdList_ = Array<int32_t>{-1, 3, -1, -1};
    s->chipModelImgIdList_ = Array<int32_t>{-1, 1, -1, -1};
    s->viewItemIconList_ = Array<bool>{true, false, true, true};
    s->itemIconFrameList_ = Array<int32_t>{1, -1, 18, 28};
    // Greying is an input of its own: row 3 is greyed although its cost picture is COST_IMG_OK,
    // while row 1 has COST_IMG_SHORT and stays ungreyed.
    s->isGrayOutList_ = Array<bool>{false, false, false, true};
    s->isSale_ = true;
    s->viewFukidashi_ = true;
    s->intro_ = u"体力が少し回復する";
    s->InitScrollList(-1, -1, -1);
    return s;
  });
}
BENCHMARK(BM_ShopFrame);

void BM_CountPickerFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormPurchaseItemSelect>();
    s->itemIconFrame_ = 18;
    s->itemName_ = u"土地の権利書";
    s->itemHaveNum_ = 5;
    // The picker stands at its upper end: 5 held, 5 chosen, 5 allowed. The isMax_ flag is written
    // by hand to agree, so lowering selectNum_ alone would leave it stale.
    s->selectNum_ = 5;
    s->selectMax_ = 5;
    s->isMax_ = true;
    s->GotoTimeLineFrame(SubFormPurchaseItemSelect::Use, false);
    return s;
  });
}
BENCHMARK(BM_CountPickerFrame);

void BM_ItemBuildingListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormItemBuildingList>();
    s->itemName_ = u"高級メニュー";
    s->itemIconFrame_ = 21;
    s->itemHaveNum_ = 3;
    s->itemTypeName_ = u"利用料金";
    s->viewCoin_ = true;
    s->buildingNameList_ = Array<String>{u"喫茶店", u"パン屋", u"花屋", u"本屋"};
    s->buildingValueList_ = Array<String>{u"10万", u"8万", u"6万", u"10万"};
    s->isGrayOut_ = Array<bool>{false, false, true, false};
    // These five tables are only given their length, one entry per building. They must stay as
    // long as the name list, though no entry is written here.
    s->viewBuildingRankList_ = Array<bool>(4);
    s->viewLevelList_ = Array<bool>(4);
    s->isLevelLockList_ = Array<bool>(4);
    s->buildingRankFrameList_ = Array<int32_t>(4);
    s->buildingLevelList_ = Array<int32_t>(4);
    // The outer index is the target, the inner one the building. Target 0 shows an icon on
    // buildings 0 and 3, target 1 on building 0 only, and later targets on none, so building 0 has
    // two icons and building 3 has one, which uses frame 1 instead of 0.
    for (int32_t t = 0; t < SubFormItemBuildingList::TARGETS; ++t) {
      s->viewTargetRewardList_[t] = Array<bool>{t < 2, false, false, t == 0};
      s->targetRewardFrameList_[t] = Array<int32_t>{0, 0, 0, 1};
    }
    s->InitScrollList(-1, -1, -1);
    return s;
  });
}
BENCHMARK(BM_ItemBuildingListFrame);

void BM_ItemSaleFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormPurchaseItemList>();
    s->itemNameList_ = Array<String>{u"おにぎり", u"算数ドリル", u"トロフィー"};
    s->itemIconFrameList_ = Array<int32_t>{2, 3, 39};
    s->itemHaveNumList_ = Array<int32_t>{2, 1, 1};
    s->itemSelectNumList_ = Array<int32_t>{3, 0, 1};
    s->viewItemSelectNumList_ = Array<bool>{true, false, true};
    s->itemPurchasePointFrameList_ = Array<int32_t>{0, 1, 2};
    s->itemPurchasePointValueList_ = Array<int32_t>{3, 3, 25};
    // The totals go by point kind, not by row, and are worked out by hand from the tables above.
    // Kind 0 gets 3 * 3 = 9, kind 1 gets 0 * 3 = 0, kind 2 gets 1 * 25 = 25, and no row uses kind
    // 3. Changing a chosen count means changing its total too.
    s->totalPointList_ = Array<int32_t>{9, 0, 25, 0};
    s->InitScrollList(-1, -1, -1);
    return s;
  });
}
BENCHMARK(BM_ItemSaleFrame);

void BM_UseItemBuildingFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormUseItemBuilding>();
    s->buildingName_ = u"喫茶店";
    s->valueName_ = u"地価";
    // The shown text repeats landPrice_ below, 35, already formatted; the two are separate fields
    // and have to be kept in step by hand.
    s->valueText_ = u"35万";
    s->buildingSebId_ = 3;
    s->buildingImgId_ = 1;
    s->landPrice_ = 35;
    s->popular_ = 15;
    s->visitPrice_ = 10;
    s->itemIcon_ = 18;
    s->fukidashi_ = u"いいね！";
    s->hasFukidashi_ = true;
    // The timeline is put on its frame directly, after the fields are filled, so the bench does
    // not have to play the earlier frames to reach the settled state.
    s->SetCurrentTimeLineFrame(3, false);
    return s;
  });
}
BENCHMARK(BM_UseItemBuildingFrame);

void BM_PointSaleFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormPtsPurchase>();
    s->ptsHaveNumList_ = Array<int32_t>{5, 0, 4, 2};
    s->priceList_ = Array<int32_t>{1, 2, 5, 10};
    s->values_ = Array<int32_t>{3, 0, 2, 1};
    // The sum of count times price, done by hand: 3 * 1 + 0 * 2 + 2 * 5 + 1 * 10 = 23. No chosen
    // count exceeds the number held above it.
    s->totalPtsPrice_ = 23;
    return s;
  });
}
BENCHMARK(BM_PointSaleFrame);

// The resident item use once settled: one resident with the value bar and
// its balloons, and the row of nine residents with their gains shown.
void BM_UseItemCitizenFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormUseItemCitizen>();
    s->citizenName_ = u"町 はるか";
    s->isIndividual_ = true;
    s->viewNormalParam_ = true;
    s->isParameter_ = true;
    s->valueName_ = u"体力";
    s->valueText_ = u"31";
    s->viewFukidashi_ = true;
    s->fukidashi_ = u"元気が出た！";
    s->hasFukidashi_ = true;
    // Only the first slot gets an id, as this case shows a single resident; the bench for all
    // residents fills every slot.
    s->citizenSebIdList_[0] = 2;
    s->SetCurrentTimeLineFrame(3, false);
    return s;
  });
}
BENCHMARK(BM_UseItemCitizenFrame);

void BM_UseItemCitizenAllFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormUseItemCitizen>();
    // The headcount is plain text and independent of the number of slots filled below. Here
    // isIndividual_ is left at its default, where the single resident's bench sets it.
    s->citizenName_ = u"住民14人";
    s->plusValue_ = 150;
    for (int32_t i = 0; i < SubFormUseItemCitizen::CITIZEN_MAX_NUM; ++i) {
      s->viewCitizenList_[i] = true;
      s->viewCitizenParamList_[i] = true;
      s->citizenSebIdList_[i] = 2;
      // Even slots get 16 and odd slots 8, so neighbouring figures do not share one value
      // position.
      s->paramValuePosList_[i] = i % 2 == 1 ? 8 : 16;
      s->paramIconPosList_[i] = 2;
    }
    s->SetCurrentTimeLineFrame(3, false);
    return s;
  });
}
BENCHMARK(BM_UseItemCitizenAllFrame);

// The found items with nine rows (the list scrolls).
void BM_ReceiveFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormReceive>();
    s->itemNameList_ = Array<String>{u"貝がら", u"きれいな石", u"古いコイン", u"鳥の羽根", u"木の実",
                                     u"花の種", u"木の種",     u"野菜の種",   u"果物の種"};
    s->itemNumList_ = Array<int32_t>{1, 2, 1, 3, 5, 1, 1, 2, 1};
    s->itemIconFrameList_ = Array<int32_t>{32, 33, 34, 35, 0, 28, 29, 30, 31};
    // The location table is sized first and then filled by index, so its length and the loop's
    // bound must both follow the nine names.
    s->locationNameList_ = Array<String>(9);
    for (int32_t i = 0; i < 9; ++i) s->locationNameList_[i] = u"喫茶店から取得";
    s->InitScrollList(-1, -1, -1);
    return s;
  });
}
BENCHMARK(BM_ReceiveFrame);

// The item development with eight rows (the list scrolls): costs in both
// pictures, a blinking "NEW" and one row under development.
void BM_ItemDevelopListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormItemDevelopList>();
    s->title_ = u"アイテム開発 1 / 2";
    s->nameList_ = Array<String>{u"算数ドリル", u"元気ドリンク", u"おにぎり", u"手鏡",
                                 u"お守り",     u"栄養ドリンク", u"百科事典", u"香水"};
    s->iconFrameList_ = Array<int32_t>{3, 1, 2, 4, 5, 6, 7, 8};
    s->isNewList_ = Array<bool>{false, true, false, false, true, false, false, false};
    s->isDevelopingList_ = Array<bool>{true, false, false, false, false, false, false, false};
    // The one cost kind of each row: row 0 costs kind 3, row 1 kind 0, row 2 kind 2. Each value
    // must be below KINDS, or that row would get no cost at all.
    const int32_t kinds[8] = {3, 0, 2, 0, 1, 2, 3, 0};
    for (int32_t k = 0; k < SubFormItemDevelopList::KINDS; ++k) {
      s->cost_[k] = Array<int32_t>(8);
      s->viewCost_[k] = Array<bool>(8);
      s->costImgId_[k] = Array<int32_t>(8);
      for (int32_t i = 0; i < 8; ++i) {
        // Each pass fills only the rows of its own kind and leaves the other entries as
        // constructed, so a row shows a single cost. For k = 0 that is rows 1, 3 and 7.
        if (kinds[i] != k) continue;
        s->cost_[k][i] = 10;
        s->viewCost_[k][i] = true;
        // Odd rows get the enough picture and even rows the short one. It is chosen by row number,
        // not by comparing the cost of 10 with the points below, which are 5 for kind 0 and 8 for
        // kind 1.
        s->costImgId_[k][i] = i % 2 ? SubFormItemDevelopList::COST_IMG_ENOUGH : SubFormItemDevelopList::COST_IMG_SHORT;
      }
      s->pointList_[k] = 5 + 3 * k;
    }
    s->InitScrollList(-1, -1, -1);
    return s;
  });
}
BENCHMARK(BM_ItemDevelopListFrame);

// Nothing reads the variable; it exists so that its initialiser calls GameGoal during static
// initialisation. The name is turned into a string, so it must match the registered benchmark
// exactly, and pasting it into the variable's name allows one goal per benchmark in this
// namespace. The use supplies the semicolon.
#define ITEM_ALLOC_GOAL(bm, label)              \
  [[maybe_unused]] const bool bm##_alloc_goal = \
      ::ardel::bench::GameGoal(#bm, label, ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame")
ITEM_ALLOC_GOAL(BM_ItemListFrame, "a steady frame of the inventory, allocations");
ITEM_ALLOC_GOAL(BM_ShopFrame, "a steady frame of the shop on a sale day, allocations");
ITEM_ALLOC_GOAL(BM_CountPickerFrame, "a steady frame of the count picker, allocations");
ITEM_ALLOC_GOAL(BM_ItemBuildingListFrame, "a steady frame of the building choice for an item, allocations");
ITEM_ALLOC_GOAL(BM_ItemSaleFrame, "a steady frame of the item sale, allocations");
ITEM_ALLOC_GOAL(BM_PointSaleFrame, "a steady frame of the point sale, allocations");
ITEM_ALLOC_GOAL(BM_UseItemBuildingFrame, "a steady frame of the building item use, allocations");
ITEM_ALLOC_GOAL(BM_UseItemCitizenFrame, "a steady frame of the resident item use, allocations");
ITEM_ALLOC_GOAL(BM_ReceiveFrame, "a steady frame of the found items, allocations");
ITEM_ALLOC_GOAL(BM_UseItemCitizenAllFrame, "a steady frame of the item use for every resident, allocations");
ITEM_ALLOC_GOAL(BM_ItemDevelopListFrame, "a steady frame of the item development, allocations");

}  // namespace item_screens_bench
