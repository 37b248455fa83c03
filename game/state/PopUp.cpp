// The pop-up notice queue and its animation.
#include "game/state/PopUp.h"

#include <algorithm>

#include "game/state/AppData.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

int32_t PopUp::GetWidth() { return StateServices::Get()->GetPopUpWidth(); }
int32_t PopUp::GetHeight() { return StateServices::Get()->GetPopUpHeight(); }

void PopUp::Add(int32_t popUpDataId, const String& arg, const std::vector<CitizenRef>& citizenList,
                bool isHideCitizen, bool viewLockIcon) {
  auto& list = apdat_().popUpList_;
  std::shared_ptr<PopUpData> record;
  for (const auto& p : Data::GetInstance().popUpData().Slots()) {
    if (p && p->id_ == popUpDataId) record = p;
  }
  const int32_t startY = list.empty() ? 0 : list.back()->y_;
  auto popUp = std::make_shared<PopUp>();
  popUp->Init(std::move(record), startY, arg, citizenList, isHideCitizen, viewLockIcon);
  list.push_back(std::move(popUp));
}

void PopUp::Init(std::shared_ptr<PopUpData> data, int32_t startY, const String& arg,
                 const std::vector<CitizenRef>& citizenList, bool isHideCitizen, bool viewLockIcon) {
  data_ = std::move(data);
  startY_ = startY;
  arg_ = arg;
  isHideCitizen_ = isHideCitizen;
  viewLockIcon_ = viewLockIcon;
  x_ = 0;
  y_ = 0;
  wait_ = WAIT;
  if (!citizenList.empty()) {
    const int32_t n = static_cast<int32_t>(citizenList.size());
    citizenDataList_ = Array<std::shared_ptr<CitizenData>>(n);
    citizenAgeList_ = Array<int32_t>(n);
    for (int32_t i = 0; i < n; ++i) {
      citizenDataList_[i] = citizenList[static_cast<size_t>(i)].data;
      citizenAgeList_[i] = citizenList[static_cast<size_t>(i)].age;
    }
    if (data_ && data_->id_ == PopUpData::ID::CITIZEN_GET_HOBBY) hobbyData_ = citizenList.back().hobby;
  }
}

void PopUp::UpdatePopUp() {
  auto& list = apdat_().popUpList_;
  const int32_t h = GetHeight();
  int32_t s = 0;
  const size_t shown = std::min<size_t>(list.size(), SHOW_NUM);
  for (size_t i = 0; i < shown; ++i) {
    PopUp& p = *list[i];
    p.startY_ = s;
    if (p.wait_ != 0) {
      if (p.y_ == h) --p.wait_;
      p.y_ = std::min(p.y_ + ADD_Y_SPEED, h);
      if (p.y_ == SE_Y) AppData::PlaySe(SE_POPUP);
    } else {
      if (p.y_ == 0) p.delete_ = true;
      p.y_ = std::max(p.y_ - ADD_Y_SPEED, 0);
      p.render_ = std::min(p.render_ + 25, 255);
    }
    s += p.y_;
  }
  std::erase_if(list, [](const std::shared_ptr<PopUp>& p) { return p->delete_; });
}

}  // namespace ardel::game
