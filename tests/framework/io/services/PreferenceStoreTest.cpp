// The host preference store's in-memory form: typed values, defaults for a
// missing key or another type, deletion, and the installable instance.
#include <gtest/gtest.h>

#include "framework/io/services/PreferenceStore.h"

using namespace ardel;
using ardel::stage::io::MemoryPreferenceStore;
using ardel::stage::io::PreferenceStore;

namespace {

TEST(PreferenceStoreTest, ValuesKeepTheirType) {
  MemoryPreferenceStore s;
  s.SetInt(u"i", 7);
  s.SetFloat(u"f", 0.25f);
  s.SetString(u"s", u"日本");
  s.SetString(u"absent", String());
  EXPECT_TRUE(s.HasKey(u"i"));
  EXPECT_EQ(s.GetInt(u"i"), 7);
  EXPECT_EQ(s.GetFloat(u"f"), 0.25f);
  EXPECT_EQ(s.GetString(u"s"), u"日本");
  EXPECT_EQ(s.GetString(u"absent", u"d"), u"");
  // Another type or a missing key answers the default.
  EXPECT_EQ(s.GetInt(u"s", -1), -1);
  EXPECT_EQ(s.GetString(u"i", u"d"), u"d");
  EXPECT_EQ(s.GetFloat(u"missing"), 0.0f);
  EXPECT_EQ(s.GetString(u"missing"), u"");
  s.SetString(u"i", u"now text");
  EXPECT_EQ(s.GetInt(u"i", 3), 3);
  s.DeleteKey(u"i");
  EXPECT_FALSE(s.HasKey(u"i"));
  s.DeleteAll();
  EXPECT_TRUE(s.Snapshot().empty());
  EXPECT_THROW(s.HasKey(String()), ArgumentNullException);
  EXPECT_THROW(s.SetInt(String(), 1), ArgumentNullException);
}

TEST(PreferenceStoreTest, TheInstanceIsTheInstalledStoreOrTheBuiltInOne) {
  std::shared_ptr<PreferenceStore> builtIn = PreferenceStore::Instance();
  EXPECT_EQ(PreferenceStore::Instance(), builtIn);
  auto mine = std::make_shared<MemoryPreferenceStore>();
  PreferenceStore::Install(mine);
  EXPECT_EQ(PreferenceStore::Instance(), mine);
  PreferenceStore::Install(nullptr);
  EXPECT_EQ(PreferenceStore::Instance(), builtIn);
}

}  // namespace
