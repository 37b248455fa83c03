// Notifications, the battery and the launch arguments on the desktop layer.
// The notifications reach a stand-in of the freedesktop notification
// service, owned by this test on a session bus of its own (a dbus-daemon it
// starts and ends): one due now is shown at once with its text, one a moment
// later when its moment comes, a cancel of the shown ones closes them and a
// cancel of the waiting ones drops them. Without any session bus nothing is
// shown and nothing fails. The battery is SDL's power state and the launch
// arguments the program's command line, as the host reads them.
#include <gtest/gtest.h>

#include <dbus/dbus.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/PluginServices.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "platform/plugin/DesktopNotifications.h"

using namespace ardel;
using stage::native::ArdelPlugin;

namespace {

// A session bus of the test's own: its daemon started, and ended by its id.
class PrivateBus {
 public:
  PrivateBus() {
    if (std::system("command -v dbus-daemon >/dev/null 2>&1") != 0) return;
    std::FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
    if (!out) return;
    char line[512];
    if (std::fgets(line, sizeof line, out)) address_ = line;
    if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
    ::pclose(out);
    while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
  }
  ~PrivateBus() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
  }
  const std::string& Address() const { return address_; }

 private:
  std::string address_;
  pid_t pid_ = 0;
};

// The notification service's stand-in: owns its name on the bus, answers
// Notify with ids counted from 1 and records what it was given.
class NotificationDouble {
 public:
  explicit NotificationDouble(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    bus_ = dbus_connection_open_private(address.c_str(), &error);
    if (!bus_ || !dbus_bus_register(bus_, &error)) {
      dbus_error_free(&error);
      return;
    }
    const int owned =
        dbus_bus_request_name(bus_, platform::DesktopNotifications::SERVICE, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    if (owned != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
      dbus_error_free(&error);
      return;
    }
    dbus_connection_add_filter(bus_, &NotificationDouble::Filter, this, nullptr);
    ready_ = true;
    thread_ = std::thread([this] {
      while (!stop_.load() && dbus_connection_read_write_dispatch(bus_, 50)) {
      }
    });
  }
  ~NotificationDouble() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    if (bus_) {
      dbus_connection_close(bus_);
      dbus_connection_unref(bus_);
    }
  }
  bool Ready() const { return ready_; }
  std::vector<std::string> Bodies() const {
    std::lock_guard<std::mutex> g(lock_);
    return bodies_;
  }
  std::vector<std::string> Apps() const {
    std::lock_guard<std::mutex> g(lock_);
    return apps_;
  }
  std::vector<uint32_t> Closed() const {
    std::lock_guard<std::mutex> g(lock_);
    return closed_;
  }
  // Waits up to `seconds` for `done`.
  template <class F>
  bool WaitFor(F done, int seconds = 5) const {
    for (int i = 0; i < seconds * 100; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }

 private:
  static DBusHandlerResult Filter(DBusConnection* bus, DBusMessage* message, void* self) {
    auto* d = static_cast<NotificationDouble*>(self);
    const char* iface = platform::DesktopNotifications::SERVICE;
    if (dbus_message_is_method_call(message, iface, "Notify")) {
      const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
      dbus_uint32_t replaces = 0;
      DBusMessageIter args;
      dbus_message_iter_init(message, &args);
      dbus_message_iter_get_basic(&args, &app);
      dbus_message_iter_next(&args);
      dbus_message_iter_get_basic(&args, &replaces);
      dbus_message_iter_next(&args);
      dbus_message_iter_get_basic(&args, &icon);
      dbus_message_iter_next(&args);
      dbus_message_iter_get_basic(&args, &summary);
      dbus_message_iter_next(&args);
      dbus_message_iter_get_basic(&args, &body);
      dbus_uint32_t id = 0;
      {
        std::lock_guard<std::mutex> g(d->lock_);
        d->apps_.emplace_back(app ? app : "");
        d->bodies_.emplace_back(body ? body : "");
        id = static_cast<dbus_uint32_t>(d->bodies_.size());
      }
      DBusMessage* reply = dbus_message_new_method_return(message);
      dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
      dbus_connection_send(bus, reply, nullptr);
      dbus_message_unref(reply);
      return DBUS_HANDLER_RESULT_HANDLED;
    }
    if (dbus_message_is_method_call(message, iface, "CloseNotification")) {
      dbus_uint32_t id = 0;
      dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
      {
        std::lock_guard<std::mutex> g(d->lock_);
        d->closed_.push_back(id);
      }
      DBusMessage* reply = dbus_message_new_method_return(message);
      dbus_connection_send(bus, reply, nullptr);
      dbus_message_unref(reply);
      return DBUS_HANDLER_RESULT_HANDLED;
    }
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  }

  DBusConnection* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex lock_;
  std::vector<std::string> bodies_, apps_;
  std::vector<uint32_t> closed_;
};

// The environment's variable `name` set for a scope, put back after it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) had_ = true, old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// The host's battery and command line, as the program's host reads them.
struct DeviceHost : stage::ui::HostServices {
  std::array<int32_t, 2> BatteryInfo() override { return {2, 76}; }
  String LaunchArguments() override { return u"--size 800x600 \"two words\""; }
};

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appliType_ = stage::Config::APPLI_TYPE, editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
    stage::Config::STAGE_EDITOR = false;
    ArdelPlugin::Reset();
    platform::InstallDesktopPlugin();
    stage::native::PluginServices::Install();
    layer_ =
        std::dynamic_pointer_cast<platform::DesktopJavaBridge>(Service<stage::native::JavaBridgeServices>::Installed());
  }
  void TearDown() override {
    layer_.reset();
    stage::native::PluginServices::Remove();
    platform::RemoveDesktopPlugin();
    stage::Config::APPLI_TYPE = appliType_, stage::Config::STAGE_EDITOR = editor_;
  }
  stage::ui::TestHost host_;
  std::shared_ptr<platform::DesktopJavaBridge> layer_;
  int32_t appliType_ = 0;
  bool editor_ = false;
};

}  // namespace

TEST_F(DesktopNotificationsTest, NotificationsReachTheSessionsNotificationService) {
  PrivateBus bus;
  if (bus.Address().empty()) GTEST_SKIP() << "no dbus-daemon to run a session bus of the test's own";
  const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
  NotificationDouble service(bus.Address());
  ASSERT_TRUE(service.Ready()) << "the stand-in owns the notification service's name";
  ArdelPlugin::SendNotification(0, u"町に新しい住民が来ました", u"@id 1 ");
  ASSERT_TRUE(service.WaitFor([&] { return service.Bodies().size() == 1; })) << "shown at once";
  EXPECT_EQ(service.Bodies()[0], "町に新しい住民が来ました");
  EXPECT_EQ(service.Apps()[0], platform::DesktopNotifications::APP_NAME);
  EXPECT_EQ(layer_->Calls("ardel.android.plugin.Utility.sendNotification"), 1) << "through the layer";
  // A moment later: shown when it comes, not before.
  ArdelPlugin::SendNotification(300, u"お祭りが始まります", u"@id 2 ");
  EXPECT_EQ(service.Bodies().size(), 1u) << "not before its moment";
  ASSERT_TRUE(service.WaitFor([&] { return service.Bodies().size() == 2; })) << "shown at its moment";
  EXPECT_EQ(service.Bodies()[1], "お祭りが始まります");
  // The shown ones closed; a waiting one dropped.
  ArdelPlugin::SendNotification(60000, u"明日の朝", u"@id 3 ");
  ArdelPlugin::CancelNotifications(true, true);
  ASSERT_TRUE(service.WaitFor([&] { return service.Closed().size() == 2; }));
  EXPECT_EQ(service.Closed(), (std::vector<uint32_t>{1, 2}));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(service.Bodies().size(), 2u) << "the waiting one was dropped";
}

TEST_F(DesktopNotificationsTest, WithoutASessionBusNothingIsShownAndNothingFails) {
  const auto empty = std::filesystem::temp_directory_path() / "island-no-bus";
  std::filesystem::create_directories(empty);
  const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
  const ScopedEnv runtime("XDG_RUNTIME_DIR", empty.c_str());
  EXPECT_NO_THROW(ArdelPlugin::SendNotification(0, u"text", u"@id 1 "));
  EXPECT_NO_THROW(ArdelPlugin::CancelNotifications(true, true));
  // A bus named that nobody listens on.
  const ScopedEnv dead("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (empty / "none").string()).c_str());
  stage::native::PluginServices::Remove();
  platform::RemoveDesktopPlugin();
  platform::InstallDesktopPlugin();
  stage::native::PluginServices::Install();
  EXPECT_NO_THROW(ArdelPlugin::SendNotification(0, u"text", u"@id 1 "));
  std::filesystem::remove_all(empty);
}

TEST_F(DesktopNotificationsTest, TheBatteryAndTheLaunchArgumentsAreTheHostsThroughTheLayer) {
  auto device = std::make_shared<DeviceHost>();
  Service<stage::ui::HostServices>::Install(device);
  const Array<int32_t> battery = ArdelPlugin::GetBatteryInfo();
  EXPECT_EQ(battery.ToVector(), (std::vector<int32_t>{2, 76})) << "charging, level 76";
  EXPECT_EQ(ArdelPlugin::GetLaunchArguments().ToUtf8(), "--size 800x600 \"two words\"");
  // The shell reads them through the plugin.
  auto shell = Service<stage::native::PluginShellServices>::Get();
  EXPECT_EQ(shell->GetBatteryInfo()[0], 2);
  EXPECT_EQ(shell->GetBatteryInfo()[1], 76);
  EXPECT_EQ(shell->GetLaunchArguments().ToUtf8(), "--size 800x600 \"two words\"");
  EXPECT_GE(layer_->Calls("ardel.android.plugin.Utility.getBatteryInfo"), 2);
  EXPECT_GE(layer_->Calls("ardel.android.plugin.Utility.getLaunchArguments"), 2);
  Service<stage::ui::HostServices>::Install(nullptr);
}
