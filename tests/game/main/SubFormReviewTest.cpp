// The review request: the button opens the review page, marks the system
// save and saves at once (twice pressed: twice); before that, back asks
// first and only yes closes; after it, back closes at once.
#include <gtest/gtest.h>

#include "game/forms/common/SubFormDialog.h"
#include "game/main/MyConfig.h"
#include "game/main/SubFormReview.h"
#include "game/state/AppData.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class ReviewTest : public GameScreenTest {
 protected:
  static constexpr int32_t kFinish = AppData::SYSSAVEI_FINISH_REVIEW;
  // Open, with the thanks uncovered (a second later): the soft keys show.
  std::shared_ptr<SubFormReviewSub> OpenUncovered() {
    auto s = Open<SubFormReviewSub>();
    host->now += 1500;
    Frame(*s), Frame(*s);
    return s;
  }
};

TEST_F(ReviewTest, TheButtonOpensThePageMarksTheSystemSaveAndSavesEachTime) {
  auto s = OpenUncovered();
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::_1));
  {
    LanguageScope english(u"en", u"en-US");
    EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::_1));
  }
  ASSERT_EQ(host->opened.size(), 2u);
  EXPECT_EQ(String::FromUtf8(host->opened[0]), MyConfig::SHARE_URL_JP);
  EXPECT_EQ(String::FromUtf8(host->opened[1]), MyConfig::SHARE_URL_EN) << "any other language";
  EXPECT_EQ(saveData->sysSave[kFinish], 1);
  EXPECT_EQ(saveData->saves, 2);
  EXPECT_FALSE(Closing(*s)) << "the request stays open";
  // Now back closes at once, without a question.
  s->OnTouch(SubFormEx::KeyID::SOFT2);
  EXPECT_TRUE(common->pushed.empty());
  EXPECT_TRUE(Closing(*s));
}

TEST_F(ReviewTest, BeforeAReviewBackAsksAndOnlyYesCloses) {
  auto s = OpenUncovered();
  for (auto answer : {SubFormDialogSub::PUSH::NO, SubFormDialogSub::PUSH::YES}) {
    s->OnTouch(SubFormEx::KeyID::SOFT2);
    ASSERT_EQ(common->pushed.size(), 1u);
    auto ask = std::dynamic_pointer_cast<SubFormDialogSub>(common->pushed[0]);
    ASSERT_TRUE(ask);
    EXPECT_FALSE(Closing(*s)) << "asking closes nothing";
    ask->callback_(answer);
    common->pushed.clear();
    EXPECT_EQ(Closing(*s), answer == SubFormDialogSub::PUSH::YES);
  }
  EXPECT_EQ(saveData->sysSave[kFinish], 0) << "the next request asks again";
  EXPECT_TRUE(host->opened.empty());
}

}  // namespace
