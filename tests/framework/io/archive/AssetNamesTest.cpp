// The asset-naming rule (Config::ConvertExtension) by application type.
#include <gtest/gtest.h>

#include "framework/io/archive/AssetNames.h"
#include "framework/io/runtime/Config.h"

using namespace ardel;
using ardel::stage::Config;

namespace {

// Checks how asset names change with the application type, resetting the shared configuration
// around each test because the cases overwrite APPLI_TYPE.
class AssetNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::ResetToDefaults(); }
  void TearDown() override { Config::ResetToDefaults(); }
};

TEST_F(AssetNamesTest, ConvertExtensionRenamesForDeviceTypes) {
  struct Case {
    int32_t appliType;
    const char16_t* in;
    const char16_t* out;
  };
  // For types 2 to 4, ".gif" and ".mld" are replaced wherever they stand, not just at the end:
  // "a.mldx" gives "a.oggx". Dot and lower case matter, so "gif." and "X.GIF" stay; types 0 and 1
  // change nothing.
  const Case cases[] = {
      {2, u"bgm.mld", u"bgm.ogg"},     {0, u"bgm.mld", u"bgm.mld"}, {2, u"a.gif.mld", u"a.png.ogg"},
      {4, u"x.gif", u"x.png"},         {1, u"x.gif", u"x.gif"},     {3, u"a.gif/b.gif", u"a.png/b.png"},
      {2, u"plain.png", u"plain.png"}, {2, u"x.gi", u"x.gi"},       {2, u"gif.", u"gif."},
      {2, u"X.GIF", u"X.GIF"},         {2, u"..gif", u"..png"},     {2, u"a.mldx", u"a.oggx"},
      {3, u"a.g.gif", u"a.g.png"},     {2, u".mld", u".ogg"}};
  for (const Case& c : cases) {
    Config::APPLI_TYPE = c.appliType;
    EXPECT_EQ(Config::ConvertExtension(c.in), c.out) << c.appliType << " " << String(c.in);
  }
  EXPECT_TRUE(Config::ConvertExtension(String()).IsNull());
}

}  // namespace
