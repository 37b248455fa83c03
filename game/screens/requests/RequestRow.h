// One request as a row of the request lists shows it: the caption, the
// cost in its colour (red while the player holds less), the detail block of
// its kind with the best confession candidate, the interview rates, the
// forecast of the vote or the contest's requirements, and the shading of a
// sick resident's contest request.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/people/Requests.h"

namespace ardel::game {

struct RequestRow {
  String text, cost;
  bool viewCost = false;
  int32_t costColor = 0x000000;  // 0xRRGGBB
  bool propose = false, recruit = false, townMeeting = false, contest = false, grayOut = false;
  // The confession block: the candidate with the highest friendship.
  bool hasCandidate = false;
  String friendName;
  int32_t friendHeadImgId = -1, friendGaugeImgId = -1;
  float friendGaugeValue = 0;
  String recruitResultText, townMeetingResultText;
  int32_t contestRankFrame = 0, contestIconFrame0 = 0, contestIconFrame1 = 0;
  int32_t contestMarkIconFrame0 = 0, contestMarkIconFrame1 = 0;
};

// The row of `request` of resident `c`.
RequestRow GatherRequestRow(Citizen& c, const CitizenRequest& request);

// The cost as the rows write it: "<pic=money> " and the yen text, or the
// point kind's picture and the number; red (0xFF0000) when the player holds
// less of `costType` than `cost`, black otherwise.
void FillRequestCost(RequestRow& row, int32_t cost, int32_t costType);

}  // namespace ardel::game
