// Captures of the income and search screens in the running program
// (headless host, real packs and fonts) over the title: the rent report
// with two house types, the building-type notice, the dividend report, the
// search dialog holding an entry with markup and the resident notices of a
// first hobby, pet and vehicle. The pictures are written beside the build's
// data (rewards-rent.png and, without its heads, rewards-rent-no-heads.png,
// rewards-chip-model.png, rewards-dividend.png,
// hud-sort.png, rewards-hobby.png, rewards-pet.png, rewards-vehicle.png) to
// be looked at; the tests check that something was drawn where they stand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/hud/SubFormSort.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/screens/rewards/ResidentNotice.h"
#include "game/screens/rewards/SubFormGetChipModel.h"
#include "game/screens/rewards/SubFormGetDividend.h"
#include "game/screens/rewards/SubFormGetRentMoney.h"
#include "game/state/AppData.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace rewards_capture_test {

class RewardsCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  RewardsCaptureTest() : ProgramFolderTest("rewards-capture") {}
  // The screen made by `open` over the title.
  std::string Capture(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name) {
    return ardel::testing::CaptureOverTitle(folder_, open, name);
  }
  static stage::ui::RgbaPixels Pixels(const std::string& png) { return ardel::testing::CapturePixels(png); }
  static size_t ColoursIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::ColoursIn(p, x0, y0, x1, y1);
  }
  // The house types of the bundled data, found.
  static std::shared_ptr<ChipModel> Type(int32_t id) {
    AppData& app = AppData::GetInstance();
    if (!ChipModel::GetInstance(id)) {
      for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
        if (!p || p->id_ != id) continue;
        auto m = std::make_shared<ChipModel>();
        m->Init(p);
        app.chipModelList_.push_back(m);
      }
    }
    return ChipModel::GetInstance(id);
  }
  // The head of the k-th resident type of the tables (wrapping round them)
  // at the k-th of adult, child and aged.
  static int32_t Head(size_t k) {
    std::vector<const CitizenData*> types;
    for (const auto& c : Data::GetInstance().citizenData().Slots())
      if (c) types.push_back(c.get());
    if (types.empty()) return 0;
    const int32_t ages[] = {CitizenData::AGE::ADULT, CitizenData::AGE::CHILD, CitizenData::AGE::AGED};
    return types[k % types.size()]->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, ages[k % 3]);
  }
  // The rent report over six houses of one type and one of another, their
  // first residents' heads shown or not.
  static std::shared_ptr<stage::form::FormBase> RentReport(bool heads) {
    std::vector<RentHouse> houses;
    const int32_t types[] = {1001, 1001, 1001, 1001, 1001, 1001, 1000};
    for (size_t i = 0; i < std::size(types); ++i) {
      auto m = Type(types[i]);
      RentHouse h;
      h.typeId = types[i];
      h.name = m ? m->GetName() : String(u"?");
      h.rate = 13;
      h.bonus = 150;
      h.residents = 1 + static_cast<int32_t>(i % 3);
      h.headImgId = Head(i);
      h.sebId = m ? m->data_->GetPrevSebId() : -1;
      h.imgId = m ? m->data_->GetImageId(0) : -1;
      houses.push_back(h);
    }
    auto form = SubForm::Create<SubFormGetRentMoneySub>(RentIncome::Group({houses}));
    if (!heads) {
      for (Array<bool>& v : form->viewCitizenHead_) v = Array<bool>(v.Length());
    }
    return form;
  }
};

TEST_F(RewardsCaptureTest, TheRentReport) {
  const std::string png = Capture([] { return RentReport(true); }, "rewards-rent.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 20u);

  // The heads, of every age, sit under their row's band of name and rent:
  // every pixel they change lies below the band, none in it.
  const auto bare = Pixels(Capture([] { return RentReport(false); }, "rewards-rent-no-heads.png"));
  ASSERT_EQ(bare.width, p.width);
  ASSERT_EQ(bare.height, p.height);
  auto at = [](const stage::ui::RgbaPixels& q, int32_t x, int32_t y) { return &q.data[q.Offset(x, y)]; };
  // The bands: the rows holding a long run of the band's orange.
  struct Band {
    int32_t x0, y0, x1, y1;
  };
  std::vector<Band> bands;
  for (int32_t y = 0; y < bare.height; ++y) {
    int32_t x0 = bare.width, x1 = -1;
    for (int32_t x = 0; x < bare.width; ++x) {
      const uint8_t* c = at(bare, x, y);
      if (std::abs(c[0] - 255) < 6 && std::abs(c[1] - 166) < 6 && std::abs(c[2] - 99) < 6) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
      }
    }
    if (x1 - x0 < bare.width / 4) continue;
    if (!bands.empty() && bands.back().y1 == y - 1) {
      bands.back().y1 = y;
    } else {
      bands.push_back({x0, y, x1, y});
    }
  }
  ASSERT_EQ(bands.size(), 2u) << "the report's two rows";
  for (const Band& b : bands) {
    int32_t inBand = 0, underBand = 0;
    for (int32_t y = b.y0; y < std::min(p.height, b.y1 + 2 * (b.y1 - b.y0)); ++y) {
      for (int32_t x = b.x0; x <= b.x1; ++x) {
        if (std::equal(at(p, x, y), at(p, x, y) + 3, at(bare, x, y))) continue;
        ++(y <= b.y1 ? inBand : underBand);
      }
    }
    EXPECT_EQ(inBand, 0) << "head pixels in the band at y " << b.y0;
    EXPECT_GT(underBand, 100) << "no heads under the band at y " << b.y0;
  }
}

TEST_F(RewardsCaptureTest, TheBuildingTypeNotice) {
  const std::string png =
      Capture([] { return SubForm::Create<SubFormGetChipModelSub>(Type(1001), 1); }, "rewards-chip-model.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 20u);
}

// A grown-up resident of the first resident type of the tables.
static std::shared_ptr<Citizen> Resident() {
  auto c = std::make_shared<Citizen>();
  c->id_ = String(u"r1");
  c->age_ = CitizenData::AGE::ADULT;
  c->familyName_ = String(u"山田");
  c->lastName_ = String(u"花子");
  for (const auto& p : Data::GetInstance().citizenData().Slots())
    if (p && !c->data_) c->data_ = p;
  return c;
}

TEST_F(RewardsCaptureTest, TheResidentNotices) {
  struct Case {
    const char* png;
    std::function<std::shared_ptr<stage::form::FormBase>()> open;
  } cases[] = {
      {"rewards-hobby.png",
       [] {
         std::shared_ptr<HobbyData> hobby;
         for (const auto& h : Data::GetInstance().hobbyData().Slots())
           if (h && !hobby) hobby = h;
         return SubForm::Create<SubFormGetHobbySub>(Resident(), hobby);
       }},
      {"rewards-pet.png",
       [] {
         return SubForm::Create<SubFormGetPetSub>(*Resident(),
                                                  *ProductData::GetTypeDataList(ProductData::TYPE::PET).front());
       }},
      {"rewards-vehicle.png",
       [] {
         return SubForm::Create<SubFormGetVehicleSub>(
             *Resident(), *ProductData::GetTypeDataList(ProductData::TYPE::VEHICLE).front());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.png);
    const auto p = Pixels(Capture(c.open, c.png));
    ASSERT_GT(p.width, 0);
    EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 20u);
  }
}

TEST_F(RewardsCaptureTest, TheDividendReport) {
  const std::string png = Capture(
      [] {
        DividendFigures f;
        f.seasonTop = 1;
        const char16_t* names[] = {u"喫茶店", u"パン屋", u"花屋"};
        const std::array<int32_t, 4> money[] = {{40, 60, 0, 90}, {0, 0, 0, 0}, {10, 20, 30, 40}};
        for (int32_t i = 0; i < 3; ++i) {
          DividendRow r;
          r.name = names[i];
          r.haveStockNum = 5 * i;
          r.seasonDividends = money[i];
          for (int32_t v : money[i]) r.total += v;
          r.hasStockPrice = r.total > 0;
          f.rows.push_back(r);
        }
        f.maxDividend = 190;
        auto s = SubForm::Create<SubFormGetDividendSub>(f);
        s->GotoTimeLineFrame(SubFormGetDividend::P2, false);
        return s;
      },
      "rewards-dividend.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 20u);
}

TEST_F(RewardsCaptureTest, TheSearchDialogWithMarkupInItsField) {
  const std::string png = Capture(
      [] {
        auto s = SubForm::Create<SubFormSortSub>(nullptr);
        s->OnNameEntered(String(u"<b>やま</b>\b"));
        return s;
      },
      "hud-sort.png");
  const auto p = Pixels(png);
  ASSERT_GT(p.width, 0);
  EXPECT_GT(ColoursIn(p, p.width / 3, p.height / 3, p.width * 2 / 3, p.height * 2 / 3), 10u);
}

}  // namespace rewards_capture_test
