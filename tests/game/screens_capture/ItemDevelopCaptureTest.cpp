// A capture of the item development in the running program (headless host,
// real packs and fonts), its figures set as a school's page would set
// them: eight items (the list scrolls), costs enough and short, "NEW" on
// two rows, the first row under development. The picture is written
// beside the build's data (item-develop-list.png) to be looked at; the test
// checks that the window and its list were drawn.
#include <gtest/gtest.h>

#include <memory>

#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace item_develop_capture_test {

class ItemDevelopCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  ItemDevelopCaptureTest() : ProgramFolderTest("item-develop-capture") {}
};

TEST_F(ItemDevelopCaptureTest, ASchoolsPageWithOneItemUnderDevelopment) {
  auto open = [] {
    auto s = SubForm::Create<SubFormItemDevelopList>();
    s->title_ = u"アイテム開発 1 / 2";
    s->nameList_ = Array<String>{u"算数ドリル", u"元気ドリンク", u"おにぎり", u"手鏡",
                                 u"お守り",     u"栄養ドリンク", u"百科事典", u"香水"};
    s->iconFrameList_ = Array<int32_t>{3, 1, 2, 4, 5, 6, 7, 8};
    s->isNewList_ = Array<bool>{false, true, false, false, true, false, false, false};
    s->isDevelopingList_ = Array<bool>{true, false, false, false, false, false, false, false};
    const int32_t kinds[8] = {3, 0, 2, 0, 1, 2, 3, 0};
    for (int32_t k = 0; k < SubFormItemDevelopList::KINDS; ++k) {
      s->cost_[k] = Array<int32_t>(8);
      s->viewCost_[k] = Array<bool>(8);
      s->costImgId_[k] = Array<int32_t>(8);
      for (int32_t i = 0; i < 8; ++i) {
        if (kinds[i] != k) continue;
        s->cost_[k][i] = 10;
        s->viewCost_[k][i] = true;
        s->costImgId_[k][i] = i % 2 ? SubFormItemDevelopList::COST_IMG_ENOUGH : SubFormItemDevelopList::COST_IMG_SHORT;
      }
      s->pointList_[k] = 5 + 3 * k;
    }
    return s;
  };
  const auto p =
      ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, "item-develop-list.png", 30));
  const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
  const int32_t k = p.width > 0 && across > 0 ? p.width / across : 0;
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
}

}  // namespace item_develop_capture_test
