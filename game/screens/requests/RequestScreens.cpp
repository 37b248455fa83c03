// The request screens' makers by class name.
#include "game/screens/requests/RequestScreens.h"

#include <memory>
#include <vector>

#include "game/forms/SubForm.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterRequestScreens() {
  // The menu asks with {0}; the mail box with its x, y and map index and a
  // fourth argument 1, the post page with the details key.
  ScreenRegistry::Register(u"SubFormAllCitizenRequestListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    using Sub = SubFormAllCitizenRequestListSub;
    if (r.args.size() >= 4 && r.args[3] == 1)
      return SubForm::Create<Sub>(Sub::PAGE::POST, std::vector<int64_t>(r.args.begin(), r.args.begin() + 3));
    return SubForm::Create<Sub>(Sub::PAGE::DEFAULT, std::vector<int64_t>{});
  });
}

}  // namespace ardel::game
