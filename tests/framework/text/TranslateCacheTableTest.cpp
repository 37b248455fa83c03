// The translate cache's expiry and the storage it keeps: entries unused for
// twenty frames go, and the next texts stored take up their room.
#include <gtest/gtest.h>

#include <vector>

#include "framework/text/TranslateCacheTable.h"
#include "tests/support/CountedNew.h"

namespace translate_cache_table_test {

using ardel::String;
using ardel::stage::util::InputDevices;
using ardel::stage::util::TranslateCacheTable;

std::vector<String> Texts(const char16_t* stem, int32_t n) {
  std::vector<String> out;
  for (int32_t i = 0; i < n; ++i) out.emplace_back(std::u16string(stem) + std::u16string(1, u'0' + i));
  return out;
}

// Texts that change from time to time (a sum of money on the top bar): each
// new one is stored as the ones before expire. Once the first have expired,
// storing as many new ones allocates nothing; the new ones are found with
// their own results and the expired ones are not. Past the room kept, the
// expired entries simply go.
TEST(TranslateCacheTableTest, TextsStoredAsOthersExpireTakeUpTheirRoom) {
  const struct { int32_t first, next; } cases[] = {{1, 1}, {8, 8}, {8, 3}, {80, 80}};
  const String noArgs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    TranslateCacheTable cache;
    const std::vector<String> first = Texts(u"前", c.first), next = Texts(u"次", c.next);
    const std::vector<String> results = Texts(u"訳", c.next);
    for (const String& t : first) cache.Store(t, noArgs, InputDevices::Touch, t, 0);
    cache.RemoveExpired(TranslateCacheTable::EXPIRY_FRAMES - 1);
    EXPECT_EQ(cache.Size(), first.size()) << "none expired yet";
    cache.RemoveExpired(TranslateCacheTable::EXPIRY_FRAMES);
    EXPECT_EQ(cache.Size(), 0u);
    const uint64_t before = ardel::testing::NewCount();
    for (size_t i = 0; i < next.size(); ++i) cache.Store(next[i], noArgs, InputDevices::Touch, results[i], 30);
    const uint64_t made = ardel::testing::NewCount() - before;
    if (ardel::testing::NewCounted() && c.next <= 64) {
      EXPECT_EQ(made, 0u);
    }
    EXPECT_EQ(cache.Size(), next.size());
    for (size_t i = 0; i < next.size(); ++i) {
      String into;
      ASSERT_EQ(cache.Find(next[i], noArgs, InputDevices::Touch, 31, into), TranslateCacheTable::Hit::STORED);
      EXPECT_EQ(into, results[i]);
      EXPECT_EQ(cache.Find(next[i], noArgs, InputDevices::Joystick, 31, into), TranslateCacheTable::Hit::MISS);
    }
    for (const String& t : first) EXPECT_FALSE(cache.Find(t, noArgs, InputDevices::Touch, 31).has_value());
  }
}

}  // namespace translate_cache_table_test
