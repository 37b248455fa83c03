// The one check for names from data: what may reach the file system as a
// single name, and as a relative path inside a medium's folder.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/io/storage/SafeName.h"

using namespace ardel;
using ardel::stage::io::SafeName;

namespace {

struct NameCase {
  const char16_t* name;
  bool safeName;
  bool safePath;
};

TEST(SafeNameTest, SingleNamesAndRelativePaths) {
  // clang-format off
  const NameCase cases[] = {
      {u"0001", true, true},
      {u"save.dat", true, true},
      {u"..data", true, true},          // dots inside a name are harmless
      {u"sub/0001", false, true},
      {u"a/b/c.txt", false, true},
      {u"sub/", false, true},           // a folder
      {u"", false, false},
      {u".", false, false},
      {u"..", false, false},
      {u"../0001", false, false},
      {u"sub/../../etc", false, false},
      {u"sub/..", false, false},
      {u"./0001", false, false},
      {u"/etc/passwd", false, false},   // absolute
      {u"a//b", false, false},          // empty part
      {u"//", false, false},
      {u"a\\b", false, false},          // the other separator
      {u"..\\..\\x", false, false},
      {u"C:x", false, false},           // drive or absolute marker of the storage
      {u"sub/C:/x", false, false},
  };
  // clang-format on
  for (const NameCase& c : cases) {
    SCOPED_TRACE(String(c.name).ToUtf8());
    EXPECT_EQ(SafeName::IsSafeName(c.name), c.safeName);
    EXPECT_EQ(SafeName::IsSafeRelativePath(c.name), c.safePath);
  }
  const char16_t withNul[] = {u'a', u'\0', u'b'};
  EXPECT_FALSE(SafeName::IsSafeName(String(withNul, 3)));
  EXPECT_FALSE(SafeName::IsSafeRelativePath(String(withNul, 3)));
}

TEST(SafeNameTest, ChecksThrowForUnsafeAndAbsentNames) {
  EXPECT_EQ(SafeName::CheckName(u"0001"), u"0001");
  EXPECT_EQ(SafeName::CheckRelativePath(u"a/b"), u"a/b");
  EXPECT_THROW(SafeName::CheckName(u"a/b"), ArgumentException);
  EXPECT_THROW(SafeName::CheckRelativePath(u"../x"), ArgumentException);
  EXPECT_THROW(SafeName::CheckName(String()), ArgumentNullException);
  EXPECT_THROW(SafeName::CheckRelativePath(String()), ArgumentNullException);
  EXPECT_FALSE(SafeName::IsSafeName(String()));
}

}  // namespace
