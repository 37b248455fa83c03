// Every field a table of the title, save slot, new game, manual and common
// screens reads is bound to a member of its fields class.
#include <gtest/gtest.h>

#include <vector>

#include "game/forms/common/SubFormLoading.h"
#include "game/main/SubFormBoot.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormManual.h"
#include "game/main/SubFormReview.h"
#include "game/main/SubFormSaveSlot.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/main/SubFormTitle.h"
#include "tests/game/forms/layout/FieldsCheck.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace ardel::game::testing {
namespace {

const std::vector<FieldsClass>& Classes() {
  static const std::vector<FieldsClass> classes = {
      Made<SubFormBoot>("SubFormBoot"),
      Made<SubFormGameStart>("SubFormGameStart"),
      Made<SubFormLoading>("SubFormLoading"),
      Made<SubFormManual>("SubFormManual"),
      Made<SubFormReview>("SubFormReview"),
      Made<SubFormSaveSlot>("SubFormSaveSlot"),
      Made<SubFormSaveSlotSelect>("SubFormSaveSlotSelect"),
      Made<SubFormTitle>("SubFormTitle"),
  };
  return classes;
}

class MainScreenFieldsTest : public GameScreenTest {};

TEST_F(MainScreenFieldsTest, EveryFieldATableReadsIsBound) { ExpectEveryFieldBound(Classes()); }

TEST(MainScreenFieldsListTest, HoldsEveryFieldsClassOfTheMainAndCommonScreens) {
  ExpectEveryFieldsClassListed(Classes(), {"game/main", "game/forms/common"});
}

}  // namespace
}  // namespace ardel::game::testing
