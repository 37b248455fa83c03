// The new friends notice: the window "友達が増えました" listing the pairs of
// residents a town-wide pairing has just made friends, each row the first
// resident's name and figure facing the second's, under a clapping
// character with the balloon "町で新しい出会いがあったようです". It only
// shows: choosing a row does nothing, and the select key or "戻る" closes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormNewFriendList;
}

class SubFormNewFriendList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { NAMES1, HEADS1, ARMS1, BODIES1, NAMES2, HEADS2, ARMS2, BODIES2 };
  static constexpr int32_t LIST_UID = 4, SHOWN = 5;
  SubFormNewFriendList();

  // One entry a pair, in the opener's order.
  Array<String> citizen1NameList_ = Array<String>(0), citizen2NameList_ = Array<String>(0);
  Array<int32_t> citizen1HeadImgIdList_ = Array<int32_t>(0), citizen1ArmImgIdList_ = Array<int32_t>(0),
                 citizen1BodyImgIdList_ = Array<int32_t>(0);
  Array<int32_t> citizen2HeadImgIdList_ = Array<int32_t>(0), citizen2ArmImgIdList_ = Array<int32_t>(0),
                 citizen2BodyImgIdList_ = Array<int32_t>(0);

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormNewFriendListSub : public SubFormNewFriendList {
 public:
  using Pair = std::array<std::shared_ptr<Citizen>, 2>;
  // Each pair the first and the second resident; the notice keeps only
  // their names and pictures.
  explicit SubFormNewFriendListSub(const std::vector<Pair>& pairs);

  bool Update() override { return SubFormNewFriendList::Update(), true; }
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
};

}  // namespace ardel::game
