// Soft-key captions: the table by id and the press test against what the
// canvas shows.
#include <gtest/gtest.h>

#include "game/forms/widgets/SoftLabel.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;
using SOFT = SoftLabel::SOFT;

namespace {

using SoftLabelTest = game::testing::ScreenTest;

// Each check pairs an id's caption with what the fixture's host reports: shownLabels holds the
// captions on display and pulseKeys the keys just pressed. The tests set both before they ask
// IsPushSoftLabel, because the answer depends on the two together.
TEST_F(SoftLabelTest, TableTexts) {
  EXPECT_EQ(SoftLabel::Text(SOFT::MODORU), String(u"戻る"));
  EXPECT_EQ(SoftLabel::Text(SOFT::BONUS), String(u"ﾎﾞｰﾅｽ"));
  EXPECT_EQ(SoftLabel::Text(SOFT::CANCEL), String(u"解除"));
  EXPECT_EQ(SoftLabel::Text(SOFT::NONE), String(u""));
  EXPECT_EQ(SoftLabel::Text(SOFT::MAX), String(u""));
}

TEST_F(SoftLabelTest, OkMatchesOnlyOk) {
  host->shownLabels[1] = u"OK";
  // Entry 1 of shownLabels belongs to KEY_SOFT2, so "OK" counts as pressed only through that key.
  host->pulseKeys = SoftLabelControll::KEY_SOFT2;
  for (int32_t i = 0; i < SoftLabel::COUNT; ++i) {
    const auto id = static_cast<SOFT>(i);
    EXPECT_EQ(SoftLabelControll::IsPushSoftLabel(id), id == SOFT::OK) << i;
  }
}

TEST_F(SoftLabelTest, NoCaptionShownNeverMatchesButEmptyMatchesNone) {
  host->pulseKeys = SoftLabelControll::KEY_SOFT1 | SoftLabelControll::KEY_SOFT2;
  EXPECT_FALSE(SoftLabelControll::IsPushSoftLabel(SOFT::NONE));  // both absent
  host->shownLabels[0] = String::Empty();
  EXPECT_TRUE(SoftLabelControll::IsPushSoftLabel(SOFT::NONE));
  EXPECT_TRUE(SoftLabelControll::IsPushSoftLabel(SOFT::MAX));
  host->pulseKeys = 0x10;
  // The press of 0x10 is accepted here because the call passes that mask; the same press without
  // the mask fails on the next line.
  EXPECT_TRUE(SoftLabelControll::IsPushSoftLabel(SOFT::KETTEI, 0x10));
  EXPECT_FALSE(SoftLabelControll::IsPushSoftLabel(SOFT::KETTEI));
}

}  // namespace
