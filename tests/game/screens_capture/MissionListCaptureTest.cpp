// Captures of the town hall's mission lists in the running program
// (headless host, real packs and fonts), every bundled mission of the tab on
// offer: the residents' tab, whose rows show a resident kind each or their
// building, and the requests' tab, whose deal rows show their owners. The
// pictures are written beside the build's data (mission-list-residents.png,
// mission-list-requests.png) to be looked at; the test compares the rows'
// pictures with each other.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/state/Mission.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace mission_list_capture_test {

class MissionListCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  MissionListCaptureTest() : ProgramFolderTest("mission-list-capture") {}
};

TEST_F(MissionListCaptureTest, EachRowOfATabShowsAPictureOfItsOwn) {
  for (const auto& shot : {std::pair{2, "mission-list-residents.png"}, {0, "mission-list-requests.png"}}) {
    const int32_t tab = shot.first;
    const char* const file = shot.second;
    SCOPED_TRACE(file);
    static std::vector<std::shared_ptr<Mission>> kept;
    static std::shared_ptr<SubFormMissionListSub> list;
    kept.clear();
    auto open = [tab] {
      std::vector<Mission*> missions;
      for (const auto& d : Data::GetInstance().missionData()) {
        if (!d || d->tab_ != tab) continue;
        auto m = std::make_shared<Mission>();
        m->Init(d);
        m->isFind_ = true;
        kept.push_back(m);
        missions.push_back(m.get());
      }
      list = SubForm::Create<SubFormMissionListSub>(Data::GetInstance().missionTabData()[tab], missions);
      return list;
    };
    const auto p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, file, 30));
    const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
    const int32_t k = p.width > 0 && across > 0 ? p.width / across : 0;
    ASSERT_GE(k, 1) << "nothing was captured";
    ASSERT_TRUE(list);
    // The picture box at the left of each of the first three rows (each
    // row 48 pixels high): drawn, and unlike the others.
    std::set<std::vector<uint8_t>> looks;
    const auto& rows = list->Elem(SubFormMissionList::kList);
    for (int32_t r = 0; r < 3; ++r) {
      SCOPED_TRACE(r);
      const int32_t x0 = (rows.x + 4) * k, y0 = (rows.y + r * 48 + 12) * k, w = 40 * k, h = 32 * k;
      std::vector<uint8_t> box;
      for (int32_t y = y0; y < y0 + h; ++y) {
        for (int32_t x = x0; x < x0 + w; ++x) {
          const auto i = p.Offset(x, y);
          box.insert(box.end(), {p.data[i], p.data[i + 1], p.data[i + 2]});
        }
      }
      EXPECT_GT(ardel::testing::ColoursIn(p, x0, y0, x0 + w, y0 + h), 8u) << "a picture is drawn";
      EXPECT_TRUE(looks.insert(box).second) << "row " << r << " shows another row's picture";
    }
    list.reset();
    kept.clear();
  }
}

}  // namespace mission_list_capture_test
