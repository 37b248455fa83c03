// The preference file "prefs.txt" as found on disk: parsing refuses damage
// with a format error, and parsed values format to a text that parses back
// to the same values.
#include <string>

#include "platform/prefs/FilePreferenceStore.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_preference_file {

using ardel::ByteArray;
using ardel::String;
using ardel::platform::FilePreferenceStore;

ardel::fuzz::Seeds Seeds() {
  FilePreferenceStore::Values values;
  ardel::fuzz::Seeds seeds{ardel::fuzz::Bytes(FilePreferenceStore::Format(values))};
  values[u"volume"] = 0.75f;
  values[u"slot"] = int32_t{-2};
  values[u"name\twith\ntabs"] = String(u"島\\の\r町");
  values[u"lone"] = String(std::u16string(1, char16_t{0xD800}));
  values[u"tiny"] = 1.4e-45f;
  seeds.push_back(ardel::fuzz::Bytes(FilePreferenceStore::Format(values)));
  return seeds;
}

void One(const ByteArray& input) {
  const std::string text(input.begin(), input.end());
  const FilePreferenceStore::Values values = FilePreferenceStore::Parse(text);
  const std::string again = FilePreferenceStore::Format(values);
  ardel::fuzz::Check(FilePreferenceStore::Format(FilePreferenceStore::Parse(again)) == again,
                     "parsed values format to a text that parses back alike");
}

}  // namespace fuzz_preference_file

ARDEL_FUZZ_TARGET(preference_file, fuzz_preference_file::Seeds, fuzz_preference_file::One);
