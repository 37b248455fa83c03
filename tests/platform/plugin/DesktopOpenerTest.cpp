// The desktop's opener of web addresses, with a stand-in "xdg-open" first on
// the search path that writes the argument it got into a file: an http or
// https address reaches it as one argument, anything else (another scheme,
// a shell's special character, white space) is refused and logged and
// starts nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/plugin/DesktopOpener.h"
#include "tests/platform/plugin/StandInOpener.h"

using namespace ardel;
using ardel::platform::DesktopOpener;

namespace {

// gtest builds a new fixture object for each test, so each one starts with its own StandInOpener
// and compares against a record that holds just its own openings.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { opener_.emplace("opener", "'%s|%s' \"$#\" \"$1\""); }
  void TearDown() override { opener_.reset(); }
  std::string Opened() const { return opener_->Opened(); }
  std::optional<ardel::testing::StandInOpener> opener_;
};

}  // namespace

TEST_F(DesktopOpenerTest, OnlyPlainWebAddressesReachTheOpener) {
  struct Case {
    const char16_t* url;
    // The result expected from Open, which also decides whether the case adds to the expected
    // record or to the count of refusals.
    bool opens;
  } cases[] = {
      {u"https://example.com/", true},
      {u"http://example.com/page?a=1&b=%E3%81%82#top", true},
      {u"file:///etc/passwd", false},
      {u"FILE:///etc/passwd", false},
      {u"market://details?id=ardel.island", false},
      {u"javascript:alert(1)", false},
      {u"https://example.com/;rm -rf ~", false},
      {u"https://example.com/$(id)", false},
      {u"https://example.com/`id`", false},
      {u"https://example.com/a|b", false},
      {u"https://example.com/a>b", false},
      {u"https://example.com/'quoted'", false},
      {u"https://example.com/a\nb", false},
      {u"https://example.com/a b", false},
      {u"https://example.com/あ", false},
      {u"https:///no-host", false},
      {u"--help https://example.com/", false},
      {u"", false},
  };
  std::string expected;
  size_t refusals = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopOpener::Open(String(c.url), true), c.opens) << String(c.url).ToUtf8();
    if (c.opens) {
      expected += "1|" + String(c.url).ToUtf8();
    } else {
      ++refusals;
    }
    // Compared after refused cases too: a refused address that still started the opener would
    // lengthen the record, even if Open had returned false.
    EXPECT_EQ(Opened(), expected) << "after " << String(c.url).ToUtf8();
  }
  size_t logged = 0;
  // rfind with position 0 can match just at the start of the line, so this is a prefix test; its
  // bool adds 0 or 1. The table has 16 refused cases, so 16 such lines are expected.
  for (const std::string& line : opener_->Log().lines) logged += line.rfind("[OpenURL] refused", 0) == 0;
  EXPECT_EQ(logged, refusals) << "every refusal is logged";
}

TEST_F(DesktopOpenerTest, AMissingOpenerIsAFailureNotACrash) {
  ::setenv("PATH", opener_->Folder().string().c_str(), 1);
  // The search path was narrowed to this one folder before the file is removed, so no xdg-open is
  // left to find. With the rest of the path kept, the machine's own opener could start and open a
  // real browser.
  std::filesystem::remove(opener_->Folder() / "xdg-open");
  // This address is accepted in the test above, so the false here comes from the failed start and
  // not from the check of the address.
  EXPECT_FALSE(DesktopOpener::Open(u"https://example.com/", true));
}

// The intent family on the desktop layer: no start intent, no other
// application beside the program, every permission granted.
#include "framework/app/TestHost.h"
#include "framework/io/runtime/Config.h"
#include "framework/plugin/ArdelPlugin.h"
#include "platform/plugin/DesktopJavaBridge.h"

TEST(DesktopIntentTest, TheDesktopAnswersTheIntentFamily) {
  using namespace ardel::stage::native;
  stage::ui::TestHost host;
  // These settings are static and shared by all tests of the process, so their values are kept
  // here and put back on the last line.
  const int32_t appliType = stage::Config::APPLI_TYPE;
  const bool editor = stage::Config::STAGE_EDITOR;
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  stage::Config::STAGE_EDITOR = false;
  ArdelPlugin::Reset();
  platform::InstallDesktopPlugin();
  // The cast to the concrete layer gives access to its call counts, which the checks further down
  // read by the Java class and method name.
  auto layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(Service<JavaBridgeServices>::Installed());
  EXPECT_FALSE(ArdelPlugin::HasIntent());
  EXPECT_TRUE(ArdelPlugin::GetIntentAction().IsNull());
  // Nothing is returned to compare; the call just has to come back without throwing when no intent
  // started the program.
  ArdelPlugin::SetResult(0, Array<Array<String>>{Array<String>{u"k", u"v"}});
  EXPECT_FALSE(ArdelPlugin::LaunchApplication(u"net.ardelworks.android.zariroriv", u"", false));
  EXPECT_FALSE(ArdelPlugin::IsInstalledApplication(u"net.ardelworks.android.zariroriv"));
  EXPECT_EQ(ArdelPlugin::GetLaunchArguments(), u"");
  EXPECT_TRUE(ArdelPlugin::GetInstallReferrer(String()).IsNull());
  ArdelPlugin::StartAdvertisingId();
  // The caller polls this after StartAdvertisingId. The answer is 1 at the first poll although the
  // identifier stays empty, so a loop waiting for it does not hang.
  EXPECT_EQ(ArdelPlugin::CheckAdvertisingId(), 1) << "the wait ends";
  EXPECT_EQ(ArdelPlugin::GetAdvertisingId(), u"");
  EXPECT_TRUE(ArdelPlugin::HasPermission(u"android.permission.CAMERA"));
  EXPECT_FALSE(ArdelPlugin::CheckPermissionConfirmAfter(u"android.permission.CAMERA"));
  // Still 1 after both permission calls: HasPermission was passed on once, and
  // CheckPermissionConfirmAfter did not ask the same method again.
  EXPECT_EQ(layer->Calls("ardel.android.plugin.Utility.hasPermission"), 1) << "answered by the layer";
  // The launch returned false, yet it is counted: the refusal is the layer's answer and not an
  // early exit before the bridge.
  EXPECT_EQ(layer->Calls("ardel.android.plugin.Utility.launchApplication"), 1);
  platform::RemoveDesktopPlugin();
  ArdelPlugin::Reset();
  stage::Config::APPLI_TYPE = appliType, stage::Config::STAGE_EDITOR = editor;
}

// The dialog family on the desktop layer.
#include "framework/app/GuiOverlay.h"
#include "platform/plugin/DesktopDialogs.h"

TEST(DesktopDialogTest2, TheDialogsButtonsAndTheLayersAnswers) {
  using platform::DesktopDialogs;
  struct Case {
    int32_t type;
    const char16_t* buttons;
    // Codes in button order. Given labels rename the buttons of type 3 but keep its codes 4 and 8,
    // whereas type 7 numbers its labels by position, so "a,b,c" gives 0, 1, 2.
    std::vector<int32_t> codes;
  } cases[] = {
      {0, nullptr, {1}},           {2, nullptr, {1}},        {3, nullptr, {4, 8}}, {4, nullptr, {4, 8, 2}},
      {3, u"する,しない", {4, 8}}, {7, u"a,b,c", {0, 1, 2}}, {1, u"了解", {1}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> got;
    // A null pointer in the table becomes a null String, which asks for the type's own buttons.
    for (const auto& b : DesktopDialogs::Buttons(c.type, c.buttons ? String(c.buttons) : String()))
      got.push_back(b.code);
    EXPECT_EQ(got, c.codes) << c.type;
  }
  using namespace ardel::stage::native;
  stage::ui::TestHost host;
  const int32_t appliType = stage::Config::APPLI_TYPE;
  const bool editor = stage::Config::STAGE_EDITOR;
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  stage::Config::STAGE_EDITOR = false;
  ArdelPlugin::Reset();
  platform::InstallDesktopPlugin();
  // No window: nobody to ask, the escape button's answer (the cancel of
  // the yes/no/cancel kind).
  EXPECT_EQ(ArdelPlugin::ShowDialog(4, u"t", u"m", String()), 2);
  // In these three calls the escape answer equals the last code of the type's list above: {4, 8,
  // 2} gives 2, {4, 8} gives 8 and {1} gives 1.
  EXPECT_EQ(ArdelPlugin::ShowDialog(3, u"t", u"m", String()), 8);
  EXPECT_EQ(ArdelPlugin::ShowDialog(0, u"t", u"m", String()), 1);
  // A host that cannot hold the caller: the entries close by their second
  // button, the text as given.
  EXPECT_EQ(ArdelPlugin::ImeOnBlock(u"preset", 0, 1), u"preset");
  Array<String> panel = ArdelPlugin::ShowFepPanel(u"t", u"preset", 1, u"OK", u"NG", 8);
  // An assertion that stops the test, because the two elements are indexed next.
  ASSERT_EQ(panel.Length(), 2);
  // A null first element tells the caller that the text was not confirmed; the second still
  // carries the text. After a confirmed entry, as at the end of this test, both hold it.
  EXPECT_TRUE(panel[0].IsNull());
  EXPECT_EQ(panel[1], u"preset");
  // The polled panel is the program's text entry overlay.
  ArdelPlugin::StartFepPanel(u"名前", u"はなこ", 1, u"OK", u"やめる", 8);
  EXPECT_FALSE(ArdelPlugin::IsFepPanelFinish());
  // Stands for the user's confirmation. The panel is unfinished until the overlay is closed, so
  // the order is start, poll, close, poll again, and then read the result.
  stage::ui::GuiOverlay::Instance().EndGUI_InputOK();
  EXPECT_TRUE(ArdelPlugin::IsFepPanelFinish());
  panel = ArdelPlugin::GetFepPanelResult();
  ASSERT_EQ(panel.Length(), 2);
  EXPECT_EQ(panel[0], u"はなこ");
  EXPECT_EQ(panel[1], u"はなこ");
  platform::RemoveDesktopPlugin();
  ArdelPlugin::Reset();
  stage::Config::APPLI_TYPE = appliType, stage::Config::STAGE_EDITOR = editor;
}

// Ads on the desktop layer: off, as the plugin is without them.
#include "framework/plugin/AdMobPlugin.h"

TEST(DesktopAdTest, NoBannerAndNoInterstitial) {
  using namespace ardel::stage::native;
  stage::ui::TestHost host;
  const int32_t appliType = stage::Config::APPLI_TYPE;
  const bool editor = stage::Config::STAGE_EDITOR;
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  stage::Config::STAGE_EDITOR = false;
  ArdelPlugin::Reset();
  // AdMobPlugin keeps state apart from ArdelPlugin, so both are reset before the layer is
  // installed and again after it is removed.
  AdMobPlugin::Reset();
  platform::InstallDesktopPlugin();
  auto layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(Service<JavaBridgeServices>::Installed());
  EXPECT_FALSE(AdMobPlugin::CreateAdMobView(0, u"unit", 0));
  EXPECT_EQ(layer->Calls("ardel.android.plugin.ad.AdMobView.createAdMobView"), 1) << "answered by the layer";
  EXPECT_FALSE(AdMobPlugin::LoadInterstitialAd(u"unit"));
  // No view was created, so null is all a caller has to hand back; removing it must do no harm.
  AdMobPlugin::RemoveAdMobView(nullptr);
  platform::RemoveDesktopPlugin();
  AdMobPlugin::Reset();
  ArdelPlugin::Reset();
  stage::Config::APPLI_TYPE = appliType, stage::Config::STAGE_EDITOR = editor;
}

// The program's modal dialogs through the plugin bridge: on the device
// build the layer's message dialog answers (no window here: its escape
// answer); in the editor the host's own box given to the services; a run
// answering from a script keeps the script.
#include "framework/io/runtime/Dialog.h"
#include "framework/plugin/PluginDialogServices.h"

TEST(DesktopDialogTest2, TheProgramsDialogsGoThroughTheBridge) {
  using namespace ardel::stage::native;
  stage::ui::TestHost host;
  const int32_t appliType = stage::Config::APPLI_TYPE;
  const bool editor = stage::Config::STAGE_EDITOR;
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  stage::Config::STAGE_EDITOR = false;
  ArdelPlugin::Reset();
  platform::InstallDesktopPlugin();
  auto layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(Service<JavaBridgeServices>::Installed());
  std::vector<int32_t> boxes;
  // Records the type it was asked for and answers 4. The layer without a window answers 8 to the
  // same question, so the number shows which of the two replied. It holds a reference to boxes, so
  // the services that carry it are uninstalled before the test ends.
  const PluginDialogServices::Show box = [&boxes](int32_t type, const String&, const String&, const String&) {
    boxes.push_back(type);
    return 4;
  };
  Service<stage::ui::DialogServices>::Install(std::make_shared<PluginDialogServices>(false, box));
  stage::ui::Dialog question(stage::ui::Dialog::DIALOG_YESNO, u"確認");
  question.SetText(u"ゲームを終了します");
  EXPECT_EQ(question.Show(), 8) << "the layer's box, no window: the escape answer";
  EXPECT_EQ(layer->Calls("ardel.android.plugin.Utility.showDialog"), 1) << "through the plugin bridge";
  EXPECT_TRUE(boxes.empty());
  // The same dialog object and the same services are used again: the route is chosen at each Show
  // from the current setting, not when they were made.
  stage::Config::STAGE_EDITOR = true;
  EXPECT_EQ(question.Show(), 4) << "the editor: the host's own box";
  EXPECT_EQ(boxes, std::vector<int32_t>{stage::ui::Dialog::DIALOG_YESNO});
  // The count has not moved since the first Show, so the editor's question did not pass through
  // the layer as well.
  EXPECT_EQ(layer->Calls("ardel.android.plugin.Utility.showDialog"), 1);
  auto scripted = std::make_shared<PluginDialogServices>(true, box);
  scripted->Answer(4);
  Service<stage::ui::DialogServices>::Install(scripted);
  // Back to the setting under which the layer answered 8. A 4 now shows that the script takes
  // precedence over the bridge.
  stage::Config::STAGE_EDITOR = false;
  EXPECT_EQ(question.Show(), 4) << "the script's answer";
  ASSERT_EQ(scripted->ShownDialogs().size(), 1u);
  EXPECT_EQ(scripted->ShownDialogs()[0].message.ToUtf8(), "ゲームを終了します");
  Service<stage::ui::DialogServices>::Install(nullptr);
  platform::RemoveDesktopPlugin();
  ArdelPlugin::Reset();
  stage::Config::APPLI_TYPE = appliType, stage::Config::STAGE_EDITOR = editor;
}
