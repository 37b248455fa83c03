// A support package fetched back by an inquiry code, as the write-back
// checks it against a store of six records before anything is written: a
// package it accepts writes only records that read as the saves they replace.
#include <cstdint>
#include <vector>

#include "framework/base/Exceptions.h"
#include "game/main/SupportPackage.h"
#include "game/main/SupportWriteBack.h"
#include "game/state/AppData.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_support_package {

using ardel::ByteArray;
using ardel::game::AppData;
using ardel::game::SupportPackage;
using ardel::game::SupportWriteBack;

ByteArray Game(int32_t year) {
  ardel::stage::util::Property save = AppData::NewGameSave();
  save.strs[AppData::SAVES_NAME] = u"みなと";
  save.ints[AppData::SAVEI_YEAR] = year;
  save.lngs[AppData::SAVEL_MONEY] = 5000;
  return save.ToByteArray();
}

ardel::fuzz::Seeds Seeds() {
  const ByteArray sys = AppData::NewSystemSave().ToByteArray();
  return {SupportPackage::Pack(2, -1, {sys, Game(1), Game(2), sys, Game(1), ByteArray(0)}),
          SupportPackage::Pack(2, 1, {Game(3)}), SupportPackage::Pack(2, -2, {ByteArray(), ByteArray()}), Game(4),
          SupportPackage::Pack(2, -1, {sys, Game(1)})};
}

void One(const ByteArray& input) {
  try {
    const SupportWriteBack::Plan plan = SupportWriteBack::Check(input, 6, 2);
    for (const auto& r : plan.records) {
      ardel::fuzz::Check(r.id >= 0 && r.id < 6, "only the store's records are written");
      ardel::fuzz::Check(!r.data.IsNull(), "a written record is present");
      if (r.data.Length() > 0 && r.id != 0 && r.id != 3) (void)AppData::LoadGameSave(r.data);
      if (r.data.Length() > 0 && (r.id == 0 || r.id == 3)) (void)AppData::LoadSystemSave(r.data);
    }
  } catch (const ardel::Exception&) {
  }
}

}  // namespace fuzz_support_package

ARDEL_FUZZ_TARGET(support_package, fuzz_support_package::Seeds, fuzz_support_package::One);
