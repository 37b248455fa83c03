// The couple choice list: the couples who may book a wedding, two to a row
// with their heads, names and a heart. Choosing one reports it to the
// opener and closes the list; back closes it without a report. It changes
// nothing itself.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormCoupleList;
}

class SubFormCoupleList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    CITIZEN_NAMES,
    CITIZEN_HEADS,
    PARTNER_NAMES,
    PARTNER_HEADS,
    IS_LIST_ZERO,
    CITIZEN_TINTS,
    PARTNER_TINTS
  };
  // Couples shown before the list scrolls.
  static constexpr int32_t SHOWN = 6;
  SubFormCoupleList();

  Array<String> citizenNameList_, partnerNameList_;
  // The tints: each one's top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenHeadImgIdList_, partnerHeadImgIdList_, citizenTintList_, partnerTintList_;
  bool isListZero_ = false;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormCoupleListSub : public SubFormCoupleList {
 public:
  // The man first, then his partner.
  using Couple = std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>;
  using callback = std::function<void(const Couple&)>;

  SubFormCoupleListSub(std::vector<Couple> coupleList, callback onChosen);
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;

  std::vector<Couple> coupleList_;
  callback callback_;
};

}  // namespace ardel::game
