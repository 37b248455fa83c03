// The name index of the archive's table and lookup cache: against a plain
// map under random names, with the index grown from empty and with every
// name under one hash (each found by its own name all the same).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/io/archive/JarNameIndex.h"

using ardel::stage::util::JarNameHash;
using ardel::stage::util::JarNameIndex;

namespace {

struct Case {
  const char* what;
  bool oneHash;
  std::size_t reserved;
};

TEST(JarNameIndexTest, FindsWhatAPlainMapFinds) {
  for (const Case& c :
       {Case{"grown from empty", false, 0}, Case{"room made first", false, 3000}, Case{"one hash for all", true, 0}}) {
    std::mt19937 random(5);
    JarNameIndex index;
    if (c.reserved > 0) index.Reset(c.reserved);
    std::vector<std::u16string> names;
    std::unordered_map<std::u16string, uint32_t> plain;
    auto hashOf = [&](const std::u16string& s) { return c.oneHash ? uint64_t{42} << 32 : JarNameHash(s); };
    auto keyOf = [&](uint32_t position) { return std::u16string_view(names[position]); };
    const int adds = c.oneHash ? 300 : 3000;
    for (int i = 0; i < adds; ++i) {
      std::u16string name;
      for (int k = static_cast<int>(random() % 40); k > 0; --k) name += static_cast<char16_t>(u'a' + random() % 3);
      if (random() % 5 == 0) name += static_cast<char16_t>(0x3042 + random() % 4);
      const int64_t found = index.Find(name, hashOf(name), keyOf);
      const auto it = plain.find(name);
      ASSERT_EQ(found, it == plain.end() ? -1 : static_cast<int64_t>(it->second)) << c.what;
      if (found < 0) {
        plain.emplace(name, static_cast<uint32_t>(names.size()));
        index.Add(hashOf(name), static_cast<uint32_t>(names.size()));
        names.push_back(name);
      }
    }
    EXPECT_EQ(index.Size(), plain.size()) << c.what;
    for (const auto& [name, position] : plain) EXPECT_EQ(index.Find(name, hashOf(name), keyOf), position) << c.what;
    index.Clear();
    EXPECT_EQ(index.Find(names[0], hashOf(names[0]), keyOf), -1) << c.what;
  }
}

// An empty name may come as a view without a pointer (a missing text): it
// finds the empty entry, and only it.
TEST(JarNameIndexTest, AnEmptyNameWithoutAPointerFindsTheEmptyEntry) {
  const std::vector<std::u16string> names{u"a", u""};
  JarNameIndex index;
  auto keyOf = [&](uint32_t position) { return std::u16string_view(names[position]); };
  const std::u16string_view none;
  ASSERT_EQ(none.data(), nullptr);
  EXPECT_EQ(index.Find(none, JarNameHash(none), keyOf), -1);
  for (uint32_t i = 0; i < names.size(); ++i) index.Add(JarNameHash(names[i]), i);
  EXPECT_EQ(index.Find(none, JarNameHash(none), keyOf), 1);
  EXPECT_EQ(index.Find(u"a", JarNameHash(u"a"), keyOf), 0);
}

// Names that differ in one unit anywhere, or only in length, hash apart.
TEST(JarNameHashTest, NamesThatDifferAnywhereHashApart) {
  const std::u16string base = u"drawable-hdpi/japanese.lproj/pack12/entry1234.png";
  std::unordered_map<uint64_t, std::u16string> seen;
  for (std::size_t length = 0; length <= base.size(); ++length) {
    const std::u16string cut = base.substr(0, length);
    EXPECT_TRUE(seen.emplace(JarNameHash(cut), cut).second) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::u16string changed = cut;
      changed[at] = static_cast<char16_t>(changed[at] ^ 1);
      EXPECT_TRUE(seen.emplace(JarNameHash(changed), changed).second) << length << " " << at;
    }
  }
}

}  // namespace
