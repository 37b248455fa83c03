// The device paths of the share chooser, the social app's launch and the
// web view's two bridges, on a bridge answering as an Android device: the
// Java calls each makes with their arguments, the fall-backs (the companion
// site when no application answers, the newer custom-tab builder when the
// older is missing), and every object made let go of again.
#include <gtest/gtest.h>

#include "framework/app/web/WebBoxPlugin.h"
#include "framework/online/Companion.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/PluginServices.h"
#include "framework/plugin/WebBoxPlugin.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;
using ardel::testing::plugin::FakeAndroid;

namespace {

// Extends the device fixture with answers for the Android classes that an intent passes through,
// and with a way to pick calls out of the record by name.
class PluginShareLaunchTest : public DeviceTest {
 protected:
  // Registers an empty answer for each member, as fits methods whose result is not used.
  void Answer(const std::vector<std::string>& members) {
    for (const std::string& m : members) fake_->answers[m] = JavaValue();
  }
  // The calls of `member` in order.
  std::vector<FakeAndroid::CallRecord> CallsOf(const std::string& member) {
    // The records are copied out, so they stay valid when the fake's own list is cleared later.
    std::vector<FakeAndroid::CallRecord> out;
    for (auto& c : fake_->Calls()) {
      if (c.member == member) out.push_back(c);
    }
    return out;
  }
  static String Text(const JavaValue& v) { return v.As<String>(); }
  // The answers form a chain: a text "object:" followed by a class name yields an object whose
  // calls are answered under that class. So currentActivity gives an Activity, its
  // getApplicationContext a Context, and that one's getPackageName the name used for the file
  // provider. The size of java.util.List is left open for the test that needs it.
  void AnswerIntent() {
    fake_->answers["ardel.stage.player.StagePlayer.currentActivity"] = String(u"object:android.app.Activity");
    fake_->answers["android.app.Activity.getApplicationContext"] = String(u"object:android.content.Context");
    fake_->answers["android.content.Context.getPackageName"] = String(u"net.example.island");
    Answer({"android.content.Intent.setAction", "android.content.Intent.setType", "android.content.Intent.putExtra",
            "android.content.Intent.addFlags", "android.content.Intent.setClassName", "android.content.Intent.setFlags",
            "android.app.Activity.startActivity"});
    fake_->answers["android.content.Intent.createChooser"] = String(u"object:android.content.Intent");
    fake_->answers["android.content.Intent.FLAG_GRANT_READ_URI_PERMISSION"] = int32_t{1};
    fake_->answers["android.support.v4.content.FileProvider.getUriForFile"] = String(u"object:android.net.Uri");
    fake_->answers["android.content.Intent.ACTION_MAIN"] = String(u"android.intent.action.MAIN");
    fake_->answers["android.content.Intent.FLAG_ACTIVITY_NEW_TASK"] = int32_t{0x10000000};
    fake_->answers["android.support.v4.content.IntentCompat.FLAG_ACTIVITY_CLEAR_TASK"] = int32_t{0x8000};
    fake_->answers["android.app.Activity.getPackageManager"] = String(u"object:android.content.pm.PackageManager");
    fake_->answers["android.content.pm.PackageManager.queryIntentActivities"] = String(u"object:java.util.List");
  }
};

TEST_F(PluginShareLaunchTest, TheShareChooserIsGivenTheTextTheAddressAndThePicture) {
  Start();
  AnswerIntent();
  struct Case {
    String text, url, image;
    // The type follows the picture: plain text without one, image/png for a .png file.
    const char16_t* type;
    String shared;  // none: no text extra
    bool stream;
  };
  // clang-format off
  const Case cases[] = {
      {String(), u"https://a.example/x", String(), u"text/plain", u"\thttps://a.example/x", false},
      {u"hi", String(), String(), u"text/plain", u"hi", false},
      {u"", u"", String(), u"text/plain", String(), false},
      {u"look", u"https://b.example/", u"/data/pic.png", u"image/png", u"look\thttps://b.example/", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the row in a failure message, since all rows share the same checks.
    SCOPED_TRACE(c.shared.IsNull() ? std::string("(no text)") : c.shared.ToUtf8());
    fake_->Forget();
    // Objects alive before the call; the same number afterwards means that nothing made on the way
    // was kept.
    const int32_t live = fake_->Live();
    ArdelPlugin::ShowShareChooser(c.text, c.url, c.image);
    ASSERT_EQ(CallsOf("android.content.Intent.setAction").size(), 1u);
    EXPECT_EQ(Text(CallsOf("android.content.Intent.setAction")[0].args[0]), u"android.intent.action.SEND");
    EXPECT_EQ(Text(CallsOf("android.content.Intent.setType")[0].args[0]), c.type);
    // The extras are gathered in the order they were put, and the index below moves past each one
    // that the row expects. That checks the order and shows that nothing extra was added.
    std::vector<std::pair<String, JavaValue>> extras;
    for (auto& call : CallsOf("android.content.Intent.putExtra")) extras.emplace_back(Text(call.args[0]), call.args[1]);
    size_t at = 0;
    // Text and address are joined by a tab, which belongs to the address: a null text with an
    // address gives a tab followed by the address, while a text without an address has no tab.
    // When both are empty, no text extra is put at all.
    if (!c.shared.IsNull()) {
      ASSERT_GT(extras.size(), at);
      EXPECT_EQ(extras[at].first, u"android.intent.extra.TEXT");
      EXPECT_EQ(Text(extras[at].second), c.shared);
      ++at;
    }
    if (c.stream) {
      auto provider = CallsOf("android.support.v4.content.FileProvider.getUriForFile");
      ASSERT_EQ(provider.size(), 1u);
      // The provider's authority is the application's package name with ".fileprovider" added, so
      // it changes with the package.
      EXPECT_EQ(Text(provider[0].args[1]), u"net.example.island.fileprovider");
      // The 1 is the value given above for the read permission flag. Without that grant the
      // application receiving a content address could not open the picture.
      EXPECT_EQ(CallsOf("android.content.Intent.addFlags")[0].args[0].As<int32_t>(), 1);
      ASSERT_GT(extras.size(), at);
      EXPECT_EQ(extras[at].first, u"android.intent.extra.STREAM");
      ++at;
    } else {
      EXPECT_TRUE(CallsOf("android.content.Intent.addFlags").empty());
    }
    ASSERT_EQ(extras.size(), at + 1) << "then the intent itself into the chooser";
    EXPECT_EQ(extras[at].first, u"android.intent.extra.EXTRA_INITIAL_INTENTS");
    auto chooser = CallsOf("android.content.Intent.createChooser");
    ASSERT_EQ(chooser.size(), 1u);
    // The chooser gets an empty title, not a null one.
    EXPECT_EQ(Text(chooser[0].args[1]), u"");
    EXPECT_EQ(CallsOf("android.app.Activity.startActivity").size(), 1u);
    EXPECT_EQ(fake_->Live(), live) << "every object made is let go of";
  }
  // A failure on the way reaches the caller, the intent let go of first.
  fake_->failures["android.app.Activity.startActivity"] = "android.content.ActivityNotFoundException";
  // startActivity is now set to throw, the last step after all objects were made. The count has to
  // return to this number although the call ends in an exception.
  const int32_t live = fake_->Live();
  EXPECT_THROW(ArdelPlugin::ShowShareChooser(u"x", String(), String()), JavaException);
  EXPECT_EQ(fake_->Live(), live);
}

TEST_F(PluginShareLaunchTest, TheSocialAppsIntentAndItsLaunch) {
  Start();
  AnswerIntent();
  struct Case {
    int32_t type;
    const char16_t* action;
  };
  // Types 0 and 1 each have an action of their own; type 2 gets the ordinary main action, read
  // from the Intent class.
  for (const Case& c : {Case{0, u"net.ardelworks.android.LOBI_CHAT"}, Case{1, u"net.ardelworks.android.LOBI_RANKING"},
                        Case{2, u"android.intent.action.MAIN"}}) {
    fake_->Forget();
    // The caller owns the intent returned and has to release it, as the end of the loop does.
    JavaRef intent = ArdelPlugin::CreateLobiIntent(u"packed", c.type, 9);
    ASSERT_TRUE(intent);
    const auto calls = fake_->Calls();
    // Searched by name and not by position, as other calls stand around it. The iterator points
    // into the local copy of the record, which therefore has to be kept.
    auto made = std::find_if(calls.begin(), calls.end(),
                             [](auto& r) { return r.member == "android.content.Intent.setClassName"; });
    ASSERT_NE(made, calls.end());
    EXPECT_EQ(Text(made->args[0]), u"net.ardelworks.android.zariroriv");
    EXPECT_EQ(Text(made->args[1]), u"net.ardelworks.android.zariroriv.LobiMain");
    // Both flags are combined into one value, 0x10008000, and set in a single call.
    EXPECT_EQ(CallsOf("android.content.Intent.setFlags")[0].args[0].As<int32_t>(), 0x10000000 | 0x8000);
    auto extras = CallsOf("android.content.Intent.putExtra");
    // Just two extras, the version 100 and the packed data; the 9 passed to CreateLobiIntent turns
    // up in neither.
    ASSERT_EQ(extras.size(), 2u);
    EXPECT_EQ(Text(extras[0].args[0]), u"net.ardelworks.android.LobiDataVersion");
    EXPECT_EQ(extras[0].args[1].As<int32_t>(), 100);
    EXPECT_EQ(Text(extras[1].args[0]), u"net.ardelworks.android.LobiData");
    EXPECT_EQ(Text(extras[1].args[1]), u"packed");
    // Objects made are recorded apart from calls. The last one is the Intent, built with its
    // action as the only argument.
    const auto news = fake_->News();
    ASSERT_FALSE(news.empty());
    EXPECT_EQ(news.back().member, "android.content.Intent");
    ASSERT_EQ(news.back().args.size(), 1u);
    EXPECT_EQ(Text(news.back().args[0]), c.action);
    fake_->Release(intent);
  }
  // No application answers: the companion site opens instead.
  fake_->answers["java.util.List.size"] = int32_t{0};
  fake_->Forget();
  // Counted after the loop has released its intents, so both launches below are measured against
  // the same number.
  const int32_t live = fake_->Live();
  ArdelPlugin::LaunchLobi(u"packed", 0, 0);
  EXPECT_TRUE(CallsOf("android.app.Activity.startActivity").empty());
  ASSERT_EQ(screen_->opened.size(), 1u);
  // Only a part of the address is compared, and the check after it makes sure that it begins with
  // https.
  EXPECT_NE(screen_->opened[0].ToUtf8().find("android/zariroriv/guide"), std::string::npos)
      << screen_->opened[0].ToUtf8();
  EXPECT_EQ(screen_->opened[0].ToUtf8().rfind("https://", 0), 0u);
  EXPECT_EQ(fake_->Live(), live);
  // One answers: it is started with the intent.
  fake_->answers["java.util.List.size"] = int32_t{1};
  // The record is not cleared between the two launches, so the totals cover both: one activity
  // started, by the second, and one page opened, by the first.
  ArdelPlugin::LaunchLobi(u"packed", 1, 0);
  EXPECT_EQ(CallsOf("android.app.Activity.startActivity").size(), 1u);
  EXPECT_EQ(screen_->opened.size(), 1u);
  EXPECT_EQ(fake_->Live(), live);
}

TEST_F(PluginShareLaunchTest, TheBrowserTabAndThePluginsOwnView) {
  Start();
  fake_->answers["ardel.stage.player.StagePlayer.currentActivity"] = String(u"object:android.app.Activity");
  // Setting the title option returns a builder again, on which build then yields the finished tab
  // object; its intent is read as a field, not through a method.
  fake_->answers["androidx.browser.customtabs.CustomTabsIntent$Builder.setShowTitle"] =
      String(u"object:androidx.browser.customtabs.CustomTabsIntent$Builder");
  fake_->answers["androidx.browser.customtabs.CustomTabsIntent$Builder.build"] =
      String(u"object:androidx.browser.customtabs.CustomTabsIntent");
  fake_->answers["androidx.browser.customtabs.CustomTabsIntent.intent"] = String(u"object:android.content.Intent");
  fake_->answers["org.chromium.customtabsclient.shared.CustomTabsHelper.getPackageNameToUse"] = String(u"com.browser");
  fake_->answers["android.content.Intent.setPackage"] = JavaValue();
  fake_->answers["android.net.Uri.parse"] = String(u"object:android.net.Uri");
  fake_->answers["androidx.browser.customtabs.CustomTabsIntent.launchUrl"] = JavaValue();
  // The fake makes any class; the older builder is missing on this device.
  auto device = std::make_shared<FakeAndroid>();
  // This second fake starts with a copy of the answers but keeps its own calls and its own count
  // of objects. From here on, answers have to be added to it and not to the fixture's fake.
  device->answers = fake_->answers;
  // Hands every operation on to the inner fake except the making of one class.
  struct OlderMissing : JavaBridgeServices {
    std::shared_ptr<FakeAndroid> inner;
    JavaRef FindClass(const String& n) override { return inner->FindClass(n); }
    JavaRef New(const String& n, const JavaArgs& a) override {
      // Throws what Java reports for a class that cannot be found, which is what sends Create on
      // to the newer builder.
      if (n == WebBoxPlugin::SUPPORT_BUILDER) throw JavaException("java.lang.ClassNotFoundException");
      return inner->New(n, a);
    }
    JavaValue CallStatic(const JavaRef& c, const String& m, const JavaArgs& a) override {
      return inner->CallStatic(c, m, a);
    }
    JavaValue Call(const JavaRef& o, const String& m, const JavaArgs& a) override { return inner->Call(o, m, a); }
    JavaValue GetStatic(const JavaRef& c, const String& f) override { return inner->GetStatic(c, f); }
    void SetStatic(const JavaRef& c, const String& f, const JavaValue& v) override { inner->SetStatic(c, f, v); }
    JavaValue Get(const JavaRef& o, const String& f) override { return inner->Get(o, f); }
    void Release(const JavaRef& o) override { inner->Release(o); }
  };
  auto older = std::make_shared<OlderMissing>();
  older->inner = device;
  Service<JavaBridgeServices>::Install(older);
  ASSERT_TRUE(WebBoxPlugin::Create()) << "the newer builder serves";
  // A copy of the record as it stands now. It does not grow with later calls, so it is fetched
  // anew after LoadUrl, and the iterator into the old copy is not used again.
  auto calls = device->Calls();
  auto pkg =
      std::find_if(calls.begin(), calls.end(), [](auto& r) { return r.member == "android.content.Intent.setPackage"; });
  ASSERT_NE(pkg, calls.end());
  // The tab is bound to the browser package that the helper named.
  EXPECT_EQ(pkg->args[0].As<String>(), u"com.browser");
  WebBoxPlugin::LoadUrl(u"https://page.example/");
  calls = device->Calls();
  auto parse = std::find_if(calls.begin(), calls.end(), [](auto& r) { return r.member == "android.net.Uri.parse"; });
  ASSERT_NE(parse, calls.end());
  EXPECT_EQ(parse->args[0].As<String>(), u"https://page.example/");
  EXPECT_EQ(device->Count("androidx.browser.customtabs.CustomTabsIntent.launchUrl"), 1);
  WebBoxPlugin::Dispose();
  EXPECT_TRUE(WebBoxPlugin::Visible()) << "the tab is visible even after Dispose";
  // Compared with 0 and not with an earlier count, because this fake was made in this test and
  // held nothing before.
  EXPECT_EQ(device->Live(), 0) << "the tab, the activity and every handle let go of";

  // The plugin's own view: the rectangle's four values in order.
  WebBoxPluginOld::Reset();
  for (const char* m : {"plugin.WebBox.create", "plugin.WebBox.setViewRect", "plugin.WebBox.loadUrl",
                        "plugin.WebBox.setVisible", "plugin.WebBox.dispose"}) {
    device->answers[m] = JavaValue();
  }
  device->answers["plugin.WebBox.visible"] = true;
  EXPECT_TRUE(WebBoxPluginOld::Create());
  WebBoxPluginOld::SetViewRect(1, 2, 3, 4);
  auto rect = device->Calls();
  auto r = std::find_if(rect.begin(), rect.end(), [](auto& c) { return c.member == "plugin.WebBox.setViewRect"; });
  ASSERT_NE(r, rect.end());
  ASSERT_EQ(r->args.size(), 4u);
  // The values 1 to 4 all differ, so two of them swapped on the way would show.
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(r->args[static_cast<size_t>(i)].As<int32_t>(), i + 1);
  EXPECT_TRUE(WebBoxPluginOld::Visible());
  WebBoxPluginOld::Reset();

  // Installed as the overlay's bridges.
  PluginServices::Install();
  // A different class from the WebBoxPlugin used above: it belongs to the user interface and
  // reaches the browser tab through the installed services.
  EXPECT_TRUE(stage::ui::WebBoxPlugin::Create());
  EXPECT_TRUE(stage::ui::WebBoxPlugin::LoadUrl(u"https://second.example/"));
  // Two in total: one from the direct LoadUrl earlier and one from this path.
  EXPECT_EQ(device->Count("androidx.browser.customtabs.CustomTabsIntent.launchUrl"), 2);
  stage::ui::WebBoxPlugin::Dispose();
  PluginServices::Remove();
  // The bridge is shared by the whole program, so the fixture's fake is put back in place of the
  // wrapper, after the services on top of it have been removed.
  Service<JavaBridgeServices>::Install(fake_);
}

}  // namespace

// The ad plugin's banner and interstitial as the display and the ads reach
// them through the installed answers.
#include "framework/app/services/AdViewServices.h"
#include "framework/online/AdPluginServices.h"
#include "framework/plugin/AdMobPlugin.h"

namespace {

TEST_F(PluginShareLaunchTest, TheBannerAndTheInterstitialThroughTheInstalledAnswers) {
  Start();
  AdMobPlugin::Reset();
  PluginServices::Install();
  auto& a = fake_->answers;
  a["ardel.android.plugin.Utility.setParam"] = JavaValue();
  // The creator returns an object called banner, so what is asked of the view is answered under
  // "banner.", while its removal goes to the AdMobView class.
  a["ardel.android.plugin.ad.AdMobView.createAdMobView"] = String(u"object:banner");
  a["ardel.android.plugin.ad.AdMobView.removeAdMobView"] = JavaValue();
  a["banner.start"] = JavaValue();
  a["banner.isLoad"] = true;
  a["banner.getAdHeight"] = int32_t{120};
  a["ardel.android.plugin.ad.Interstitial.startInterstitialAd"] = String(u"object:interstitial");
  a["interstitial.getState"] = int32_t{1};
  a["interstitial.show"] = JavaValue();
  AdMobPlugin::Init();  // the two class handles, kept
  // Counted only after Init, because the two class handles stay alive on purpose. Counted earlier,
  // the comparison at the end would be off by them.
  const int32_t live = fake_->Live();
  {
    std::shared_ptr<AdView> banner = Service<AdViewServices>::Get()->CreateAdMobView(4, u"unit", 2);
    ASSERT_TRUE(banner);
    banner->Start();
    EXPECT_EQ(fake_->Count("banner.start"), 1);
    EXPECT_TRUE(banner->IsLoad());
    EXPECT_EQ(banner->GetAdHeight(), 120) << "asked of the banner itself";
    banner->Dispose();
    // Disposing of the banner calls the static removal on the Java class, not a method of the
    // banner object.
    EXPECT_EQ(fake_->Count("ardel.android.plugin.ad.AdMobView.removeAdMobView"), 1);
  }
  {
    // No Dispose is called on this one: the Java object is let go of when the last shared pointer
    // leaves the scope. That is why the count of live objects is compared only after the closing
    // brace.
    std::shared_ptr<stage::ad::InterstitialObject> ad =
        Service<stage::ad::AdPluginServices>::Get()->LoadInterstitialAd(u"unit");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetState(), 1);
    ad->Show();
    EXPECT_EQ(fake_->Count("interstitial.show"), 1);
  }
  EXPECT_EQ(fake_->Live(), live) << "the banner and the interstitial let go of";
  // Undoes the installation and then clears the plugin's kept state, so that the next test begins
  // without either.
  PluginServices::Remove();
  AdMobPlugin::Reset();
}

}  // namespace
