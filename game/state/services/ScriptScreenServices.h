// The screens that action rows and the menu open, as the game state asks for
// them: each request makes the screen and pushes it directly above the form
// being run, and answers the screen (none when it is not made). The reward
// screens credit their amount when they are made. Each screen registers its
// maker by class name (ScreenRegistry); until a screen is registered its
// request still credits what the screen would credit, is recorded by its
// class name and answers none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"

namespace ardel::game {

// One screen asked for: its class name and its number and text arguments.
struct ScreenRequest {
  String name;
  std::vector<int64_t> args;
  String text;
  // The opener's notice, for screens that report back (a rebuild screen:
  // whether the town changed); may be empty.
  std::function<void(bool changed)> notice{};
  // The opener's answer, for screens that report a choice in numbers and
  // a text (the marriage registration: the family name chosen and whose
  // house); may be empty.
  std::function<void(const std::vector<int64_t>& numbers, const String& text)> answer{};
};

class ScriptScreenServices {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;
  virtual ~ScriptScreenServices() = default;

  // "SubFormGetSub" for property type 0..4 (money, PTS1..PTS4).
  virtual FormRef PushPropertyReward(int32_t propertyType, int64_t amount);
  // "SubFormGetSub" for items: adds `count` to the item at that index.
  virtual FormRef PushItemReward(int32_t itemIndex, int32_t count);
  // "SubFormGetChipModelSub": adds `count` to the type's stock.
  virtual FormRef PushChipModelReward(int32_t chipModelId, int32_t count);
  // Any other screen.
  virtual FormRef Push(const ScreenRequest& request);
  // The rent income screen's total (the rent of every house): what the
  // rent screen made last handed over (rentTotal_), taken once.
  virtual int64_t GetRentTotal() {
    ARDEL_DEFAULT_SERVED();
    return std::exchange(rentTotal_, 0);
  }
  // The year's total as the yearly report computes it when it is made: the
  // points of every yearly-score category.
  virtual int64_t GetYearlyTotal();

  // The requests the default answers saw, in order (tests and the logs).
  std::vector<ScreenRequest> requested;
  // Set by the rent screen's maker when it is made; 0 while none was made.
  int64_t rentTotal_ = 0;

  static std::shared_ptr<ScriptScreenServices> Get() { return Service<ScriptScreenServices>::Get(); }

 protected:
  FormRef Record(ScreenRequest request) {
    requested.push_back(std::move(request));
    return nullptr;
  }
};

}  // namespace ardel::game
