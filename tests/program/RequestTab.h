// The opening of a resident's request from the main menu, as a road test
// plays it in a continued town: "メニュー", its first group, "相談一覧", the
// tab of one kind of request on its drawn picture, then Down onto the
// request and Enter.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "tests/program/PushedInput.h"

namespace ardel::testing::pushed {

class RequestTabOpener {
 public:
  // `tab`: the list's tab (SubFormAllCitizenRequestListSub's kinds).
  explicit RequestTabOpener(int32_t tab) : tab_(tab) {}
  // This town frame's part of the opening (the request opens about frame
  // 175).
  void Frame(Player& player, int32_t town) {
    using All = game::SubFormAllCitizenRequestListSub;
    using B = RuDoviRediro::MENU_BUTTON_ID;
    constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000;
    player.Click(40, town, 605, 452);
    player.ClickArea(65, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
    player.ClickArea(90, town, kMenuButton | static_cast<int32_t>(B::REQUEST));
    // The tabs' pictures follow the rows of the first tab in the list's
    // touch areas.
    if (town == 120)
      if (auto* s = dynamic_cast<All*>(game::FormManager::GetInstance()->GetTopForm().get()))
        firstTabRows_ = s->citizenNameList_.Length();
    if (town == 130)
      if (auto c = AreaCentre(kRow | (std::max(firstTabRows_, 0) + tab_))) tabAt_ = *c;
    if (tabAt_.first > 0) player.Click(130, town, tabAt_.first, tabAt_.second + 40);
    player.Key(155, town, SDLK_DOWN);
    player.Key(170, town, SDLK_RETURN);
  }

 private:
  int32_t tab_;
  int32_t firstTabRows_ = -1;
  std::pair<int32_t, int32_t> tabAt_{-1, -1};
};

}  // namespace ardel::testing::pushed
