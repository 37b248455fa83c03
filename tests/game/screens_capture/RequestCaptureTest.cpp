// Captures of request screens in the running program (headless host, real
// packs and fonts): the new friends notice with two pairs, their figures
// the bundled residents' own (new-friends.png), and one resident's requests
// with a meeting's row, the details button and the item button with its
// count (citizen-requests.png), and the job interview's closing part on a
// pass and on a fail, its background over the room and the interviewer
// beside the shop (recruit-pass.png, recruit-fail.png). The pictures are written beside the build's
// data to be looked at; the tests check that the windows were drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/screens/requests/SubFormCitizenRecruit.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/screens/requests/SubFormNewFriendList.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace request_capture_test {

class RequestCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  RequestCaptureTest() : ProgramFolderTest("request-capture") {}
  // The frames from the interview's opening to a frame of its result's
  // hold: the intro, the interview, the reel and a part of the hold.
  static constexpr int32_t kHeld = 250;
  struct Rgb {
    int32_t r, g, b;
  };
  // The mean colour of a rectangle of a capture.
  static Rgb MeanColour(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int64_t r = 0, g = 0, b = 0, n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) {
        const auto i = static_cast<size_t>(p.Offset(x, y));
        r += p.data[i], g += p.data[i + 1], b += p.data[i + 2], ++n;
      }
    if (n == 0) return {0, 0, 0};
    return {static_cast<int32_t>(r / n), static_cast<int32_t>(g / n), static_cast<int32_t>(b / n)};
  }
};

TEST_F(RequestCaptureTest, TheNewFriendsNoticeWithTwoPairs) {
  auto open = [] {
    auto s = SubForm::Create<SubFormNewFriendList>();
    s->citizen1NameList_ = Array<String>{u"潮見 海斗", u"森 大地"};
    s->citizen2NameList_ = Array<String>{u"浜辺 花", u"星野 空"};
    std::shared_ptr<CitizenData> man, woman;
    for (const auto& d : Data::GetInstance().citizenData().Slots()) {
      if (!d || d->type_ != CitizenData::TYPE::CITIZEN || d->adultImgId_.IsNull() || d->adultImgId_.Length() < 4)
        continue;
      if (!man && d->gender_ == CitizenData::GENDER::MAN) man = d;
      if (!woman && d->gender_ == CitizenData::GENDER::WOMAN) woman = d;
    }
    using P = CitizenData::IMG_ID_PARTS;
    const auto part = [](const std::shared_ptr<CitizenData>& d, int32_t p) {
      return d ? d->GetImgId(p, CitizenData::AGE::ADULT) : -1;
    };
    s->citizen1HeadImgIdList_ = Array<int32_t>{part(man, P::HEAD), part(man, P::HEAD)};
    s->citizen1ArmImgIdList_ = Array<int32_t>{part(man, P::ARM), part(man, P::ARM)};
    s->citizen1BodyImgIdList_ = Array<int32_t>{part(man, P::BODY), part(man, P::BODY)};
    s->citizen2HeadImgIdList_ = Array<int32_t>{part(woman, P::HEAD), part(woman, P::HEAD)};
    s->citizen2ArmImgIdList_ = Array<int32_t>{part(woman, P::ARM), part(woman, P::ARM)};
    s->citizen2BodyImgIdList_ = Array<int32_t>{part(woman, P::BODY), part(woman, P::BODY)};
    s->InitScrollList();
    return s;
  };
  const auto p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, "new-friends.png", 30));
  const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
  const int32_t k = p.width > 0 && across > 0 ? p.width / across : 0;
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
}

TEST_F(RequestCaptureTest, OneResidentsRequestsWithTheItemButton) {
  auto open = [] {
    auto s = SubForm::Create<SubFormCitizenRequestList>();
    s->windowTitle_ = u"住民からの相談 1 / 2";
    s->citizenName_ = u"潮見 海斗";
    for (const auto& d : Data::GetInstance().citizenData().Slots()) {
      if (!d || d->type_ != CitizenData::TYPE::CITIZEN || d->adultImgId_.IsNull() || d->adultImgId_.Length() < 4)
        continue;
      using P = CitizenData::IMG_ID_PARTS;
      s->citizenHeadImgId_ = d->GetImgId(P::HEAD, CitizenData::AGE::ADULT);
      s->citizenArmImgId_ = d->GetImgId(P::ARM, CitizenData::AGE::ADULT);
      s->citizenBodyImgId_ = d->GetImgId(P::BODY, CitizenData::AGE::ADULT);
      break;
    }
    s->isListZero_ = false, s->isAsking_ = true;
    s->requestTextList_ = Array<String>{u"花壇を作ろう"};
    s->viewRequestCostList_ = Array<bool>{true};
    s->requestCostList_ = Array<String>{u"100万"};
    s->requestCostColorList_ = Array<int32_t>{0};
    s->viewProposeList_ = Array<bool>{false}, s->viewRecruitList_ = Array<bool>{false};
    s->viewTownMeetingList_ = Array<bool>{true}, s->viewContestList_ = Array<bool>{false};
    s->isGrayOutList_ = Array<bool>{false};
    s->townMeetingResultText_ = u"賛成多数の見込み";
    s->viewItemBtn_ = true;
    s->itemNum_ = 2;
    s->InitScrollList();
    return s;
  };
  const auto p =
      ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, "citizen-requests.png", 30));
  ASSERT_GT(p.width, 0) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
}

// The interview's closing part, its result held: on a pass the room is lit
// gold, on a fail it is grey-blue.
TEST_F(RequestCaptureTest, TheInterviewsPassAndFailBackgrounds) {
  struct Case {
    const char* name;
    int32_t ret;
    bool warm;
  };
  for (const Case& k : {Case{"recruit-pass.png", SubFormCitizenRecruitSub::SUCCESS, true},
                        Case{"recruit-fail.png", SubFormCitizenRecruitSub::FAILED, false}}) {
    SCOPED_TRACE(k.name);
    auto open = [&k] {
      auto cafe = std::make_shared<ChipModel>();
      for (const auto& d : Data::GetInstance().chipModelData().Slots())
        if (d && d->name_ == String(u"喫茶店")) cafe->data_ = d;
      auto c = std::make_shared<Citizen>();
      c->id_ = u"r1";
      c->age_ = CitizenData::AGE::ADULT;
      for (const auto& d : Data::GetInstance().citizenData().Slots())
        if (!c->data_ && d && d->type_ == CitizenData::TYPE::CITIZEN && !d->adultImgId_.IsNull() &&
            d->adultImgId_.Length() >= 4)
          c->data_ = d;
      return SubForm::Create<SubFormCitizenRecruitSub>(k.ret, cafe, c, 60, nullptr);
    };
    const auto p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, k.name, kHeld));
    ASSERT_GT(p.width, 0) << "nothing was captured";
    // The room's left, between the rate plate and the resident's head.
    const auto [r, g, b] = MeanColour(p, p.width * 3 / 16, p.height / 4, p.width * 5 / 16, p.height * 3 / 8);
    if (k.warm) {
      EXPECT_GT(r, b + 40) << "gold: " << r << "," << g << "," << b;
    } else {
      EXPECT_GT(b, r + 15) << "blue: " << r << "," << g << "," << b;
    }
  }
}

}  // namespace request_capture_test
