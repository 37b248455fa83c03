// The combination list: every combination of two facility types with its
// number, the two names ("???" until it is completed, or, from the second
// playthrough on, completed in the one before), the added land price and
// popularity, and the count of completed ones in the title. It only reads.
// The fields class (SubFormMatchingList) holds the fields the table
// reads; the rules (SubFormMatchingListSub) fill them once.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Matching;

namespace layout {
extern const Layout kSubFormMatchingList;
}

class SubFormMatchingList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    NUM_TEXT,
    NAME0_LIST,
    NAME1_LIST,
    PARAM0_LIST,
    PARAM1_LIST,
    NUMBER_LIST,
    IS_FOUND_LIST,
    IS_JP
  };

  SubFormMatchingList();

  // ---- the fields the rules fill ----
  Array<String> chipNameList0_, chipNameList1_;
  Array<int32_t> paramList0_, paramList1_, idList_;
  Array<bool> isFoundList_;
  String numText_ = MyFormBase::LT(u"0");
  bool isTextSplit_ = false;
  // Japanese shows its own column heads; the other languages' longer words
  // stand in places of their own.
  bool isJp_ = MyFormBase::Jp();

 protected:
  // The row's number: its record id + 1.
  Array<int32_t> numberList_;
};

class SubFormMatchingListSub : public SubFormMatchingList {
 public:
  SubFormMatchingListSub();

  bool OnTouch(KeyID keyId) override { return SubFormMatchingList::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormMatchingList::OnSelectedScrollList(id), false; }

  void UpdateList();

  std::vector<std::shared_ptr<Matching>> matchings_;
};

}  // namespace ardel::game
