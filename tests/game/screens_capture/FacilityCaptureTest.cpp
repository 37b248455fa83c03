// Captures of the tree nursery and the real-estate office in the running
// program (headless host, real packs and fonts): the nursery's seeds page
// with a plantable seed and one short of its land price and seeds, its
// crop's page, and the office with two households and with none (the
// secretary's hint). The pictures are written beside the build's data
// (nursery-seeds.png, nursery-crop.png, office-households.png,
// office-empty.png) to be looked at; the tests check what stands where the
// layouts put it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "game/screens/facilities/SubFormRealState.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace facility_capture_test {

// Builds two facility screens with hand-filled fields, shoots each in two states and checks the
// resulting pixels and element flags. A test hands Shoot a callback that creates the form; Shoot
// leaves the picture in p and its scale in k, and the test then reads element positions from the
// form it kept and multiplies them by k to find the same place in the picture. The checks
// therefore depend on a Shoot having run first and on k being at least 1.
constexpr int32_t kNursery = 4003, kTree = 7000, kHouse = 1001;

class FacilityCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  // The string names this fixture's own program folder, which Shoot passes on as folder_.
  FacilityCaptureTest() : ProgramFolderTest("facility-capture") {}
  // Takes one picture and derives k, the picture pixels per layout unit, by whole division: a
  // picture 480 wide over a game width of 240 gives 2. An empty picture or a game width of 0 gives
  // 0, which also avoids dividing by zero, so callers assert k before using it.
  void Shoot(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name) {
    p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, name, 30));
    const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
    k = p.width > 0 && across > 0 ? p.width / across : 0;
  }
  static const ChipModelData* TypeOf(int32_t id) {
    for (const auto& d : Data::GetInstance().chipModelData().Slots())
      if (d && d->id_ == id) return d.get();
    return nullptr;
  }
  // Both hold the latest capture only. A second Shoot in the same test overwrites them, so checks
  // on the first picture must come before it.
  stage::ui::RgbaPixels p;
  int32_t k = 0;
};

// The lists run in parallel, one index per seed row, and must keep equal lengths. Row 0 holds 2
// seeds and is flagged plantable; row 1 holds none, and its land price of 99999 exceeds the 12345
// set above. The flags are written by hand, so change them together with the figures.
std::shared_ptr<SubFormPlantZone> Nursery(int32_t page) {
  auto s = SubForm::Create<SubFormPlantZone>();
  const ChipModelData* zone = nullptr;
  const ChipModelData* tree = nullptr;
  for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
    if (d && d->id_ == kNursery) zone = d.get();
    if (d && d->id_ == kTree) tree = d.get();
  }
  if (zone) s->zoneSebId_ = zone->GetPrevSebId(), s->zoneImgId_ = zone->GetImageId();
  // A missing tree type leaves both ids at 0 instead of dereferencing null.
  const int32_t seb = tree ? tree->GetPrevSebId() : 0, img = tree ? tree->GetImageId() : 0;
  s->maxPage_ = 2;
  s->landPrice_ = 12345;
  s->modelNameList_ = Array<String>{u"木", u"???"};
  s->modelSebIdList_ = Array<int32_t>{seb, seb};
  s->modelmgIdList_ = Array<int32_t>{img, img};
  s->modelHaveNumList_ = Array<int32_t>{2, 0};
  s->isModelFindList_ = Array<bool>{true, false};
  s->itemNameList_ = Array<String>{u"木の実", u"???"};
  s->itemNumList_ = Array<int32_t>{1, 2};
  s->itemColorList_ = Array<int32_t>{0, 0xFF0000};
  s->itemIconList_ = Array<int32_t>{0, 1};
  s->isItemNoneList_ = Array<bool>{false, true};
  s->modelLandPriceList_ = Array<int32_t>{0, 99999};
  s->isPossiblePlantList_ = Array<bool>{true, false};
  s->plantingModelName_ = u"木";
  s->plantingModelSebId_ = seb, s->plantingModelImgId_ = img;
  s->UpdatePage();
  s->GotoTimeLineFrame(page, false);
  return s;
}

TEST_F(FacilityCaptureTest, TheNurserysSeedsAndCrop) {
  // Static, so the captureless lambdas can assign them and the forms outlive Shoot for the element
  // checks.
  static std::shared_ptr<SubFormPlantZone> seeds, crop;
  Shoot([] { return seeds = Nursery(SubFormPlantZone::p1); }, "nursery-seeds.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  // The seed rows: a thumbnail, texts and icons in many colours.
  const auto& list = seeds->Elem(10);
  // The corner offsets are layout units, so the whole sum is scaled: at k = 2 the 142 by 70 area
  // covers 284 by 140 pixels.
  EXPECT_GT(ardel::testing::ColoursIn(p, list.x * k, list.y * k, (list.x + 142) * k, (list.y + 70) * k), 20u);
  Shoot([] { return crop = Nursery(SubFormPlantZone::p2); }, "nursery-crop.png");
  ASSERT_GE(k, 1);
  EXPECT_FALSE(crop->Elem(10).shownThisFrame) << "no seed list on the crop's page";
  EXPECT_TRUE(crop->Elem(88).shownThisFrame) << "the crop";
}

std::shared_ptr<SubFormRealState> Office(bool households) {
  auto s = SubForm::Create<SubFormRealState>();
  // Sizes every list below; with 0 they are all empty and the filling loop is skipped.
  const int32_t n = households ? 2 : 0;
  s->modelSebIdList_ = Array<int32_t>(n), s->modelImgIdList_ = Array<int32_t>(n);
  s->familyNameList_ = Array<String>(n);
  // The first index is the resident's slot, the second the household, so view_[2][0] is the third
  // resident of the first household.
  for (size_t j = 0; j < SubFormRealState::SLOTS; ++j) {
    s->view_[j] = Array<bool>(n), s->baby_[j] = Array<bool>(n);
    s->seb_[j] = Array<int32_t>(n), s->head_[j] = Array<int32_t>(n), s->arm_[j] = Array<int32_t>(n);
    s->body_[j] = Array<int32_t>(n);
  }
  const ChipModelData* house = nullptr;
  for (const auto& d : Data::GetInstance().chipModelData().Slots())
    if (d && d->id_ == kHouse) house = d.get();
  const auto& kinds = Data::GetInstance().citizenData().Slots();
  const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
  for (int32_t i = 0; i < n; ++i) {
    if (house) s->modelSebIdList_[i] = house->GetPrevSebId(), s->modelImgIdList_[i] = house->GetImageId();
    s->familyNameList_[i] = i == 0 ? u"山田" : u"佐藤";
    // Household 0 fills slots 0 to 2, household 1 only slot 0.
    for (int32_t j = 0; j < (i == 0 ? 3 : 1); ++j) {
      const auto slot = static_cast<size_t>(j);
      s->view_[slot][i] = true;
      // Only the flag marks the baby; its figure ids below are still taken at ADULT age.
      s->baby_[slot][i] = i == 0 && j == 2;
      const auto& kind = kinds[static_cast<size_t>(j) % kinds.size()];
      if (!kind) continue;
      s->seb_[slot][i] = wait ? wait->GetSebId(CitizenData::AGE::ADULT) : -1;
      s->head_[slot][i] = kind->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT);
      s->arm_[slot][i] = kind->GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT);
      s->body_[slot][i] = kind->GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT);
    }
  }
  // Must agree with n, as the lists' lengths do.
  s->isListZero_ = n == 0;
  s->remainNum_ = n;
  s->stockMax_ = 50;
  s->UpdatePage();
  return s;
}

TEST_F(FacilityCaptureTest, TheOfficeWithHouseholdsAndWithout) {
  static std::shared_ptr<SubFormRealState> full, empty;
  Shoot([] { return full = Office(true); }, "office-households.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  // The first row: the house and three residents in many colours.
  const auto& list = full->Elem(5);
  EXPECT_GT(ardel::testing::ColoursIn(p, list.x * k, list.y * k, (list.x + 130) * k, (list.y + 38) * k), 20u);
  Shoot([] { return empty = Office(false); }, "office-empty.png");
  ASSERT_GE(k, 1);
  EXPECT_TRUE(empty->Elem(20).shownThisFrame) << "the secretary";
  const auto& hint = empty->Elem(21);
  // The hint needs only more than 3 colours, against 20 for the rows of pictures; a plain
  // one-colour area would still fail.
  EXPECT_GT(ardel::testing::ColoursIn(p, hint.x * k, hint.y * k, (hint.x + 178) * k, (hint.y + 40) * k), 3u);
}

}  // namespace facility_capture_test
