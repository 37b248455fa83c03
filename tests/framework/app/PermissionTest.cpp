// Runtime permissions: granted at once on the desktop, the explanation and
// error dialogs, the request counter, pending requests answered oldest first
// and the restart notice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/PermissionServices.h"
#include "framework/base/JThread.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::ui::DialogServices;
using ardel::stage::ui::FormStackServices;
using ardel::stage::ui::HostServices;
using ardel::stage::ui::IApplication;
using ardel::stage::ui::PermissionServices;
using ardel::stage::ui::ScriptedDialogServices;
using ardel::stage::ui::TestHost;

namespace {

// Permission code 0 resolves to this name: the tests ask by the code but answer through OnPermit
// and OnNotPermit by the name.
const String kStorage = u"android.permission.WRITE_EXTERNAL_STORAGE";

// Plays a device on which the prompt stays open. RequestPermission2 only records the name and
// answers nothing, so a test has to deliver the answer itself through OnPermit or OnNotPermit.
class DevicePermissions : public PermissionServices {
 public:
  // The empty name passes even while granted is false, so a code that resolves to no name is never
  // refused here.
  bool HasPermission(const String& name) override { return name.IsNullOrEmpty() || granted; }
  bool CheckPermissionConfirmAfter(const String&) override { return settingsOnly; }
  void RequestPermission2(const String& name) override { requests.push_back(name); }
  void ShowDetailsSettings() override { ++settingsPages; }
  bool granted = false;
  bool settingsOnly = false;
  std::vector<String> requests;
  int settingsPages = 0;
};

class Forms : public FormStackServices {
 public:
  bool RemoveAllForms() override {
    ++removals;
    return true;
  }
  int removals = 0;
};

// Members are built in the order they are declared, so each shared object has to stand above the
// scope that takes it. The shared pointers stay at hand for the tests to change settings and read
// what was recorded.
class PermissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first so that it cannot undo the PRINT setting below it.
    Config::ResetToDefaults();
    Config::PRINT = false;
  }
  void TearDown() override {
    Config::ResetToDefaults();
    // A refusal ends the application, which raises the process's abort flag:
    // give it back for the tests that follow.
    ardel::java::lang::JThread::abort_.store(false);
  }

  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  // GoogleTest builds a new fixture for each test, so the request counter kept in the preferences
  // starts from an empty store every time.
  ScopedService<stage::io::PreferenceStore> prefs{std::make_shared<stage::io::MemoryPreferenceStore>()};
  std::shared_ptr<ScriptedDialogServices> dialogs = std::make_shared<ScriptedDialogServices>();
  ScopedService<DialogServices> dialogScope{dialogs};
  std::shared_ptr<DevicePermissions> device = std::make_shared<DevicePermissions>();
  ScopedService<PermissionServices> deviceScope{device};
  std::shared_ptr<Forms> forms = std::make_shared<Forms>();
  ScopedService<FormStackServices> formScope{forms};
};

TEST_F(PermissionTest, DesktopGrantsAtOnceAndAnUnknownCodeAsksForTheEmptyName) {
  // This inner scope covers the fixture's device, so the first request is answered by the plain
  // PermissionServices.
  ScopedService<PermissionServices> desktop(std::make_shared<PermissionServices>());
  TestHost app;
  std::vector<bool> answers;
  // The comma expression stores the answer and then returns false, the callback's own result,
  // which only matters on a refusal.
  app.RequestPermission(0, u"説明", false, [&](bool ok) { return answers.push_back(ok), false; });
  EXPECT_EQ(IApplication::GetPermissionName(7), u"");
  EXPECT_EQ(IApplication::GetPermissionName(0), kStorage);
  device->granted = false;
  {
    // Puts the refusing device back for one request. Code 7 gives the empty name, which
    // HasPermission accepts, so the answer is still true.
    ScopedService<PermissionServices> back(device);
    app.RequestPermission(7, u"説明", false, [&](bool ok) { return answers.push_back(ok), false; });
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_TRUE(dialogs->ShownDialogs().empty()) << "a granted permission shows nothing";
  EXPECT_TRUE(device->requests.empty());
}

TEST_F(PermissionTest, ARefusalWithoutMessageShowsTheErrorOnlyWhenTheCallbackAsks) {
  TestHost app;
  for (bool ask : {false, true}) {
    app.RequestPermission(0, String(), false, [ask](bool) { return ask; });
    EXPECT_EQ(device->requests.back(), kStorage);
    // On the second pass this also proves that the refusal of the first pass, whose callback
    // returned false, left no dialog behind.
    EXPECT_TRUE(dialogs->ShownDialogs().empty()) << "no explanation before the prompt";
    app.OnNotPermit(kStorage);
  }
  // Both passes were refused, yet one dialog is expected in total: the one from the pass whose
  // callback returned true.
  const auto shown = dialogs->ShownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"ｴﾗｰ");
  EXPECT_EQ(shown[0].message, u"アプリ情報>権限から権限を許可して頂く必要があります。");
  EXPECT_EQ(app.GetLastNotPermitPermissionName(), kStorage);
}

TEST_F(PermissionTest, LaterRequestsThatNeedTheSettingsSkipThePrompt) {
  TestHost app;
  // A null callback is accepted. The non-empty message brings up the confirmation, and this single
  // request leaves the stored counter at 2.
  app.RequestPermission(0, u"保存に使います", false, nullptr);
  ASSERT_EQ(dialogs->ShownDialogs().size(), 1u);
  EXPECT_EQ(dialogs->ShownDialogs()[0].title, u"確認");
  EXPECT_EQ(stage::io::PlayerPrefs::GetInt(u"REQUEST_WRITE_EXTERNAL_STORAGE", 0), 2);

  // Set only after the first request, which had to reach the system prompt; that is the one entry
  // still in requests at the end. The second request gets its false at once, with no call to
  // OnNotPermit.
  device->settingsOnly = true;
  std::vector<bool> answers;
  app.RequestPermission(0, u"設定から許可してください", false, [&](bool ok) { return answers.push_back(ok), true; });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(device->requests.size(), 1u) << "no second system prompt";
  EXPECT_EQ(device->settingsPages, 1);
  EXPECT_EQ(dialogs->ShownDialogs().back().message, u"設定から許可してください");
}

TEST_F(PermissionTest, AnswersGoToTheOldestPendingRequestAndARebootEmptiesTheStack) {
  TestHost app;
  std::vector<int> order;
  // Both requests wait for the same permission, so the name alone cannot tell them apart. Only the
  // first passes true for the restart.
  app.RequestPermission(0, String(), true, [&](bool) { return order.push_back(1), false; });
  app.RequestPermission(0, String(), false, [&](bool) { return order.push_back(2), false; });
  app.OnPermit(u"android.permission.OTHER");
  EXPECT_TRUE(order.empty()) << "an answer without a pending request is only remembered";
  EXPECT_EQ(app.GetLastPermitPermissionName(), u"android.permission.OTHER");
  app.OnPermit(kStorage);
  EXPECT_EQ(order, std::vector<int>{1});
  // Neither request had a message, so the only dialog is the restart notice.
  ASSERT_EQ(dialogs->ShownDialogs().size(), 1u);
  EXPECT_EQ(dialogs->ShownDialogs()[0].message, u"アプリを再起動してください。");
  EXPECT_EQ(forms->removals, 1);
  // The second grant reaches the second callback; that request asked for no restart, so the
  // removal count stays at 1.
  app.OnPermit(kStorage);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(forms->removals, 1);
}

}  // namespace
