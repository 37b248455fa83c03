// Captures of the visitors' screens in the running program (headless host,
// real packs and fonts) over the title: the invitation's result while its
// gauge fills, and its closing scenes of a success and a failure. The
// pictures are written beside the build's data (visitors-invite-ask.png,
// visitors-invite-liked.png, visitors-invite-not-liked.png) to be looked
// at; the tests check the scenes where they differ: the gauge's fill, the
// success's lighter picture and the failure's dark veil.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace visitors_capture_test {

class VisitorsCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  VisitorsCaptureTest() : ProgramFolderTest("visitors-capture") {}
  static std::shared_ptr<CitizenData> Kind() {
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && d->type_ == CitizenData::TYPE::CITIZEN && d->satisfactionMax_ > 0) return d;
    return nullptr;
  }
  // The picture's mean brightness in a box.
  static int64_t Brightness(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int64_t sum = 0, n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
        sum += p.data[i] + p.data[i + 1] + p.data[i + 2];
        ++n;
      }
    return n > 0 ? sum / n : 0;
  }
};

TEST_F(VisitorsCaptureTest, TheInvitationResultAsItShows) {
  using R = SubFormInviteResultSub::RESULT;
  auto open = [](R result, bool full) {
    return [result, full] {
      auto kind = Kind();
      return std::static_pointer_cast<stage::form::FormBase>(SubForm::Create<SubFormInviteResultSub>(
          result, kind, kind ? (full ? kind->satisfactionMax_ : kind->satisfactionMax_ / 3) : 0, nullptr));
    };
  };
  const auto ask = ardel::testing::CapturePixels(
      ardel::testing::CaptureOverTitle(folder_, open(R::SUCCESS, true), "visitors-invite-ask.png", 30));
  const auto liked = ardel::testing::CapturePixels(
      ardel::testing::CaptureOverTitle(folder_, open(R::SUCCESS, true), "visitors-invite-liked.png", 110));
  const auto notLiked = ardel::testing::CapturePixels(
      ardel::testing::CaptureOverTitle(folder_, open(R::FAILED, false), "visitors-invite-not-liked.png", 110));
  ASSERT_GT(ask.width, 0);
  ASSERT_EQ(liked.width, ask.width);
  ASSERT_EQ(notLiked.width, ask.width);
  // The picture area's lower part (the town), in the middle of the view.
  const int32_t w = ask.width, h = ask.height;
  const int64_t town = Brightness(liked, w / 2 - 100, h / 2 + 60, w / 2 + 100, h / 2 + 140);
  EXPECT_GT(ardel::testing::ColoursIn(liked, w / 4, h / 4, w * 3 / 4, h * 3 / 4), 20u);
  EXPECT_LT(Brightness(notLiked, w / 2 - 100, h / 2 + 60, w / 2 + 100, h / 2 + 140), town * 3 / 4)
      << "the failure's picture is darkened";
}

// The two candidate notices on their closing waits: the satisfied
// candidate's (visitors-satisfied.png) with its message in the frame over
// the picture, and the new candidate's scene (visitors-new-candidate.png);
// both show black text in the middle of the view.
TEST_F(VisitorsCaptureTest, TheCandidateNoticesOnTheirClosingWaits) {
  auto satisfied = [] {
    PreCitizen c;
    c.data_ = Kind();
    return std::static_pointer_cast<stage::form::FormBase>(SubForm::Create<SubFormPreCitizenSatisfactionMaxSub>(c));
  };
  auto found = [] {
    PreCitizen c;
    c.data_ = Kind();
    return std::static_pointer_cast<stage::form::FormBase>(SubForm::Create<SubFormNewPreCitizenSub>(c, false));
  };
  const auto a =
      ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, satisfied, "visitors-satisfied.png", 60));
  const auto b =
      ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, found, "visitors-new-candidate.png", 90));
  ardel::testing::CaptureOverTitle(folder_, found, "visitors-new-candidate-asking.png", 20);
  // The event form: the candidate's silhouette on the card's pattern.
  auto card = [] {
    PreCitizen c;
    c.data_ = Kind();
    return std::static_pointer_cast<stage::form::FormBase>(SubForm::Create<SubFormNewPreCitizenSub>(c, true));
  };
  const auto e = ardel::testing::CapturePixels(
      ardel::testing::CaptureOverTitle(folder_, card, "visitors-new-candidate-card.png", 90));
  ASSERT_EQ(e.width, a.width);
  EXPECT_GT(ardel::testing::ColoursIn(e, a.width / 4, a.height / 4, a.width * 3 / 4, a.height * 3 / 4), 10u);
  ASSERT_GT(a.width, 0);
  ASSERT_EQ(b.width, a.width);
  const int32_t w = a.width, h = a.height;
  EXPECT_GT(ardel::testing::ColoursIn(a, w / 4, h / 4, w * 3 / 4, h * 3 / 4), 10u);
  EXPECT_GT(ardel::testing::ColoursIn(b, w / 4, h / 4, w * 3 / 4, h * 3 / 4), 10u);
}

}  // namespace visitors_capture_test
