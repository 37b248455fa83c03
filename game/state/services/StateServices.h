// What the game state asks of the areas above it: the screens it opens (the
// fever notice, the ending), the pop-up frame's size from the game's sprite
// pack, and the residents an item can be used on. The town, the people and
// the screens install their own answers; until then the screens are asked
// for by class name (and open once registered), the frame has no size and
// the town has no residents.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

// A resident as the items see it (implemented by the resident class).
class ItemCitizenTarget {
 public:
  virtual ~ItemCitizenTarget() = default;
  // Parameter 0..3: value, level maximum.
  virtual int32_t GetParamValue(int32_t param) const = 0;
  virtual int32_t GetParamMax(int32_t param) const = 0;
  // Sick period >= 1, tired, or a non-zero condition value.
  virtual bool NeedsCure() const = 0;
  // The largest (100 - friendship) over its single friends when it is a
  // single adult with at least one; otherwise 0.
  virtual int32_t GetFriendshipShortfall() const = 0;
  virtual int64_t GetMoneyMax() const = 0;
  virtual int64_t GetMoney() const = 0;
  virtual bool HasWorkplace() const = 0;
  // Its age may receive items.
  virtual bool IsPossibleUseItem() const = 0;
  // The effects of a used item.
  virtual void AddParamValue(int32_t param, int32_t amount, int32_t itemNum) = 0;
  virtual void Cure() = 0;
  virtual void AddFriendshipWithSingleFriends(int32_t amount) = 0;
  virtual void AddMoney(int64_t amount) = 0;
  virtual void LeaveWorkplace() = 0;
};

// A building type as the items see it (implemented by ChipModel).
class ItemChipModelTarget {
 public:
  virtual ~ItemChipModelTarget() = default;
  // Bonus kind 0..2: the type's master record has it, the current bonus and
  // its maximum.
  virtual bool HasBonusKind(int32_t kind) const = 0;
  virtual int32_t GetBonusValue(int32_t kind) const = 0;
  virtual int32_t GetBonusLimit(int32_t kind) const = 0;
  virtual bool TakesVisitPrice() const = 0;
  virtual int32_t GetItemVisitPrice() const = 0;
  virtual int32_t GetItemVisitPriceMax() const = 0;
  // The rank record id; -1 without rank.
  virtual int32_t GetRankId() const = 0;
};

class StateServices {
 public:
  virtual ~StateServices() = default;
  // The fever notice screen above the town screen, with its start text
  // ("SubFormFeverSub"), and the ending screen ("SubFormEndingSub"), asked
  // for by class name above the form being run.
  virtual void PushFeverNotice(const String& text);
  virtual void PushEnding();
  // Width and height of the pop-up notice frame.
  virtual int32_t GetPopUpWidth() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t GetPopUpHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // A resident's head centred at (x, y), and a head picture by number (the
  // people draw them; off the town, nothing).
  virtual void DrawPopUpHead(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y, (void)citizenDataId, (void)age;
  }
  virtual void DrawPopUpHeadImage(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t headImgId) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y, (void)headImgId;
  }
  // Every resident of the town; valid until the next call.
  virtual const std::vector<ItemCitizenTarget*>& GetAllCitizens() {
    ARDEL_DEFAULT_SERVED();
    static const std::vector<ItemCitizenTarget*> none;
    return none;
  }

  static std::shared_ptr<StateServices> Get() { return Service<StateServices>::Get(); }
};

}  // namespace ardel::game
