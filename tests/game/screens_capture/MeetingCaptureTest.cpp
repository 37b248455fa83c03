// Captures of the town meeting screens in the running program (headless
// host, real packs and fonts): the assembly hall with thirty residents of
// the game's own kinds seated during the vote, and the proposal. The
// pictures are written beside the build's data (meeting-hall.png,
// meeting-proposal.png) to be looked at; the tests check what stands where
// the layout puts it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/screens/meetings/MeetingScreens.h"
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"
#include "game/screens/meetings/SubFormTownMeetingExecute.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"
#include "game/screens/meetings/SubFormTownMeetingResult.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "tests/game/screens_capture/TitleCapture.h"
#include "tests/support/PixelCount.h"

using namespace ardel;
using namespace ardel::game;

namespace meeting_capture_test {

class MeetingCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  MeetingCaptureTest() : ProgramFolderTest("meeting-capture") {}
  // The bundled topic, and `n` residents of the game's kinds in turn (every
  // third one meets the topic's needs).
  static std::shared_ptr<TownMeeting> Topic() {
    auto topic = std::make_shared<TownMeeting>();
    topic->Init(Data::GetInstance().townMeetingData().Slots()[0]);
    AppData::GetInstance().townMeetingList_ = {topic};
    return topic;
  }
  static std::vector<std::shared_ptr<Citizen>> Residents(int32_t n) {
    std::vector<std::shared_ptr<CitizenData>> kinds;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p) kinds.push_back(p);
    std::vector<std::shared_ptr<Citizen>> list;
    for (int32_t i = 0; i < n && !kinds.empty(); ++i) {
      auto c = std::make_shared<Citizen>();
      c->id_ = String(String::FromUtf8("m" + std::to_string(i)).OrEmpty());
      c->data_ = kinds[static_cast<size_t>(i) % kinds.size()];
      const char* names[] = {"さくら", "はると", "ゆい", "そうた", "ひな", "れん"};
      c->familyName_ = u"山田";
      c->lastName_ = String(String::FromUtf8(names[i % 6]).OrEmpty());
      c->age_ = i % 7 == 3 ? CitizenData::AGE::CHILD : i % 5 == 4 ? CitizenData::AGE::AGED : CitizenData::AGE::ADULT;
      for (int32_t k = 0; k < 4; ++k) {
        c->param_[k] = std::make_shared<CitizenParam>();
        c->param_[k]->value_ = i % 3 == 0 ? 40 : 10;
      }
      if (i % 4 == 1) c->aura_ = 0;
      list.push_back(c);
    }
    return list;
  }
  void Shoot(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name, int32_t frames) {
    p = ardel::testing::CapturePixels(
        ardel::testing::CaptureOverTitle(folder_, open, name, frames, [] { RegisterMeetingScreens(); }));
    const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
    k = p.width > 0 && across > 0 ? p.width / across : 0;
  }
  stage::ui::RgbaPixels p;
  int32_t k = 0;
};

// Thirty residents seated in three rows of ten during the vote, each drawn
// from its own kind's figure, with the first markers over the seats.
TEST_F(MeetingCaptureTest, TheHallSeatsThirtyResidents) {
  static std::shared_ptr<SubFormTownMeetingExecuteSub> hall;
  Shoot(
      [] {
        hall = SubForm::Create<SubFormTownMeetingExecuteSub>(Topic(), Residents(36), nullptr);
        hall->GotoTimeLineFrame(SubFormTownMeetingExecute::TimeLineEventId::vote, false);
        return hall;
      },
      "meeting-hall.png", 24);
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(hall);
  int32_t seated = 0, marked = 0;
  for (int32_t s = 0; s < 30; ++s) {
    seated += hall->viewCitizenList_[s] ? 1 : 0;
    marked += hall->viewAgreeList_[s] || hall->viewDisagreeList_[s] ? 1 : 0;
  }
  EXPECT_EQ(seated, 30);
  EXPECT_GT(marked, 0);
  // Each row of seats holds many colours (faces, hair, clothes, chairs).
  const auto& area = hall->Elem(10);
  for (int32_t row = 0; row < 3; ++row) {
    const int32_t y = area.y + 1 + 21 * row;
    EXPECT_GT(ardel::testing::ColoursIn(p, area.x * k, (y - 30) * k, (area.x + 190) * k, y * k), 20u) << row;
  }
}

// The proposal of the bundled topic with a crowd of thirteen.
TEST_F(MeetingCaptureTest, TheProposalShowsItsTopic) {
  static std::shared_ptr<SubFormTownMeetingInfoSub> info;
  Shoot(
      [] {
        auto topic = Topic();
        info = SubForm::Create<SubFormTownMeetingInfoSub>(topic, std::vector<std::shared_ptr<TownMeeting>>{topic},
                                                          Residents(16), nullptr);
        return info;
      },
      "meeting-proposal.png", 30);
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(info);
  EXPECT_EQ(info->citizenNum_, 16);
  const auto& panel = info->Elem(57);
  EXPECT_GT(ardel::testing::ColoursIn(p, panel.x * k, panel.y * k, (panel.x + 226) * k, (panel.y + 120) * k), 40u);
  // The crowd stands below the ability panel: the last row ("才能", under
  // its light cover, this topic not needing it) is seen whole, no figure
  // over it.
  const auto& talent = info->Elem(30);
  const int32_t x0 = talent.x + 1, x1 = talent.x + 86, y0 = talent.y + 1, y1 = talent.y + 14;
  const int32_t light = ardel::testing::PixelsIn(
      p, k, x0, y0, x1, y1, [](int32_t r, int32_t g, int32_t b) { return r > 225 && g > 210 && b > 120; });
  EXPECT_EQ(light, (x1 - x0) * (y1 - y0) * k * k) << talent.x << "," << talent.y;
}

// The tally's success ending with the topic's reward building fading in.
TEST_F(MeetingCaptureTest, TheResultShowsTheRewardBuilding) {
  static std::shared_ptr<SubFormTownMeetingResultSub> result;
  Shoot(
      [] {
        AppData& app = AppData::GetInstance();
        if (app.chipModelList_.empty()) {
          for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
            if (!d) continue;
            auto m = std::make_shared<ChipModel>();
            m->Init(d);
            app.chipModelList_.push_back(m);
          }
        }
        const int32_t model = Data::GetInstance().townMeetingData().Slots()[0]->modelId_;
        result = SubForm::Create<SubFormTownMeetingResultSub>(
            ChipModel::GetInstance(model), SubFormTownMeetingResultSub::RESULT::SUCCESS, 3, 2, nullptr);
        return result;
      },
      "meeting-result.png", 80);
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->viewBuilding_);
  EXPECT_GT(result->groundFadeFrame_, 1);
  const auto& b = result->Elem(SubFormTownMeetingResult::BUILDING);
  EXPECT_TRUE(b.shownThisFrame) << b.x << "," << b.y << " a" << b.drawn.alpha << " s" << b.drawn.scale << " seb"
                                << result->buildingSebId_ << " img" << result->buildingImgId_ << " frame "
                                << result->currentTimeLineFrameId_;
  // The count ("3 / 2") is written over the filled meter card: it reads on
  // the card's white label, not on its green.
  const auto& count = result->Elem(14);
  const int32_t x0 = count.x + 1, x1 = count.x + 23, y0 = count.y, y1 = count.y + 10;
  const int32_t green = ardel::testing::PixelsIn(
      p, k, x0, y0, x1, y1, [](int32_t r, int32_t g, int32_t b) { return g > r + 60 && g > b + 20; });
  const int32_t white = ardel::testing::PixelsIn(
      p, k, x0, y0, x1, y1, [](int32_t r, int32_t g, int32_t b) { return r > 230 && g > 230 && b > 230; });
  EXPECT_GT(white, 8 * green) << "white " << white << ", green " << green;
}

// The participant list of the bundled topic: five residents of three
// needed, the proposer's tag, marks and short values.
TEST_F(MeetingCaptureTest, TheParticipantsListTheirAbilities) {
  static std::shared_ptr<SubFormTownMeetingCitizenListSub> list;
  Shoot(
      [] {
        auto topic = Topic();
        auto residents = Residents(5);
        residents[0]->townMeetingData_ = topic->data_;
        list = SubForm::Create<SubFormTownMeetingCitizenListSub>(topic, residents);
        return list;
      },
      "meeting-participants.png", 30);
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(list);
  EXPECT_EQ(list->isExistList_.Length(), 5);
  const auto& area = list->Elem(SubFormTownMeetingCitizenList::LIST);
  EXPECT_GT(ardel::testing::ColoursIn(p, area.x * k, area.y * k, (area.x + 208) * k, (area.y + 95) * k), 30u);
}

}  // namespace meeting_capture_test
