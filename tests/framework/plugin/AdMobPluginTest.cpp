// The ad bridge: the banner and interstitial calls a device gets, and the
// fixed answers (ads off) everywhere else.
#include <gtest/gtest.h>

#include "framework/plugin/AdMobPlugin.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

class AdMobPluginTest : public DeviceTest {
 protected:
  void TearDown() override {
    AdMobPlugin::Reset();
    DeviceTest::TearDown();
  }
};

TEST_F(AdMobPluginTest, TheDeviceMakesBannersAndInterstitials) {
  Start();
  auto& a = fake_->answers;
  a["ardel.android.plugin.ad.AdMobView.createAdMobView"] = JavaValue(String(u"object:banner"));
  a["ardel.android.plugin.ad.AdMobView.removeAdMobView"] = JavaValue();
  a["banner.start"] = JavaValue();
  a["banner.isStart"] = JavaValue(true);
  a["ardel.android.plugin.ad.Interstitial.startInterstitialAd"] = JavaValue(String(u"object:interstitial"));
  a["interstitial.getState"] = JavaValue(int32_t{2});
  a["interstitial.show"] = JavaValue();
  screen_->height = 640;
  const JavaRef banner = AdMobPlugin::CreateAdMobView(1, u"unit", 2);
  ASSERT_TRUE(banner);
  EXPECT_EQ(AdMobPlugin::AdSize(), 1);
  const auto calls = fake_->Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].member, "ardel.android.plugin.Utility.setParam");
  EXPECT_EQ(calls[calls.size() - 2].args[1].As<String>(), u"640") << "the screen height first";
  EXPECT_EQ(calls.back().args.size(), 4u);
  AdMobPlugin::Start(banner);
  EXPECT_TRUE(AdMobPlugin::IsStart(banner));
  const JavaRef ad = AdMobPlugin::LoadInterstitialAd(u"unit");
  ASSERT_TRUE(ad);
  EXPECT_EQ(AdMobPlugin::GetInterstitialAdState(ad), 2);
  AdMobPlugin::ShowInterstitialAd(ad);
  AdMobPlugin::RemoveAdMobView(nullptr);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.ad.AdMobView.removeAdMobView"), 1) << "also for a null banner";
  // A failing start of an interstitial is no interstitial.
  fake_->failures["ardel.android.plugin.ad.Interstitial.startInterstitialAd"] = "no fill";
  EXPECT_FALSE(AdMobPlugin::LoadInterstitialAd(u"unit"));
}

TEST_F(AdMobPluginTest, OffTheDeviceAdsStayOff) {
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  EXPECT_FALSE(AdMobPlugin::CreateAdMobView(3, u"unit", 0));
  EXPECT_EQ(AdMobPlugin::AdSize(), 3) << "recorded all the same";
  EXPECT_FALSE(AdMobPlugin::IsStart(nullptr));
  EXPECT_FALSE(AdMobPlugin::IsLoad(nullptr));
  EXPECT_FALSE(AdMobPlugin::LoadInterstitialAd(u"unit"));
  EXPECT_EQ(AdMobPlugin::GetInterstitialAdState(nullptr), -1);
  AdMobPlugin::ShowInterstitialAd(nullptr);
  AdMobPlugin::RemoveAdMobView(nullptr);
  EXPECT_TRUE(fake_->Calls().empty()) << "no parameter set, nothing asked";
}
