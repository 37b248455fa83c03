// A Java bridge answering as an Android device would, from a table of
// "Class.member" answers (a value, or a failure), for the tests of the
// bridge's device paths. It records every call with the thread it ran on,
// and the objects made and released. The fixture makes the phone build
// outside the editor (the build's type and editor switch put back after),
// a test shell that owns the UI thread, and installs the bridge.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/DisplayMetrics.h"
#include "framework/plugin/JavaPlugin.h"
#include "framework/plugin/services/JavaBridgeServices.h"

namespace ardel::testing::plugin {

using namespace ardel::stage::native;

class FakeAndroid : public JavaBridgeServices {
 public:
  struct Obj : JavaObject {
    explicit Obj(std::string k) : kind(std::move(k)) {}
    std::string kind;
  };
  struct CallRecord {
    std::string member;
    std::thread::id thread;
    JavaArgs args;
  };

  // Answers by "Class.member" (class names as given, objects by their kind).
  std::map<std::string, JavaValue> answers;
  // Members that fail with this message.
  std::map<std::string, std::string> failures;

  std::vector<CallRecord> Calls() {
    std::lock_guard<std::mutex> g(lock_);
    return calls_;
  }
  int32_t Count(const std::string& member) {
    std::lock_guard<std::mutex> g(lock_);
    int32_t n = 0;
    for (auto& c : calls_) n += c.member == member;
    return n;
  }
  int32_t Live() {
    std::lock_guard<std::mutex> g(lock_);
    return made_ - released_;
  }
  void Forget() {
    std::lock_guard<std::mutex> g(lock_);
    calls_.clear();
    news_.clear();
  }

  JavaRef FindClass(const String& name) override { return Make(name.ToUtf8()); }
  JavaRef New(const String& name, const JavaArgs& args) override {
    {
      std::lock_guard<std::mutex> g(lock_);
      news_.push_back({name.ToUtf8(), std::this_thread::get_id(), args});
    }
    return Make(name.ToUtf8());
  }
  // The objects made with New, by class, with their arguments.
  std::vector<CallRecord> News() {
    std::lock_guard<std::mutex> g(lock_);
    return news_;
  }
  JavaValue CallStatic(const JavaRef& c, const String& m, const JavaArgs& a) override { return Answer(c, m, a); }
  JavaValue Call(const JavaRef& o, const String& m, const JavaArgs& a) override { return Answer(o, m, a); }
  JavaValue GetStatic(const JavaRef& c, const String& f) override { return Answer(c, f); }
  void SetStatic(const JavaRef& c, const String& f, const JavaValue&) override { Answer(c, f); }
  JavaValue Get(const JavaRef& o, const String& f) override { return Answer(o, f); }
  void Release(const JavaRef&) override {
    std::lock_guard<std::mutex> g(lock_);
    ++released_;
  }

 private:
  JavaRef Make(const std::string& kind) {
    std::lock_guard<std::mutex> g(lock_);
    ++made_;
    return std::make_shared<Obj>(kind);
  }
  JavaValue Answer(const JavaRef& on, const String& name, const JavaArgs& args = {}) {
    auto* o = dynamic_cast<Obj*>(on.get());
    if (!o) throw JavaException("java.lang.NullPointerException");
    const std::string member = o->kind + "." + name.ToUtf8();
    {
      std::lock_guard<std::mutex> g(lock_);
      calls_.push_back({member, std::this_thread::get_id(), args});
    }
    if (auto f = failures.find(member); f != failures.end()) throw JavaException(f->second);
    auto it = answers.find(member);
    if (it == answers.end()) throw JavaException("java.lang.NoSuchMethodError: " + member);
    // An object answer is a fresh object of that kind.
    if (auto* kind = std::get_if<String>(&it->second.Get()); kind && kind->OrEmpty().starts_with(u"object:")) {
      return Make(kind->ToUtf8().substr(7));
    }
    return it->second;
  }
  std::mutex lock_;
  std::vector<CallRecord> calls_, news_;
  int32_t made_ = 0, released_ = 0;
};

// A host screen of a set size.
struct FakeScreen : stage::ui::HostServices {
  int32_t width = 800, height = 480;
  bool full = false;
  String model = u"desktop";
  int32_t ScreenWidth() override { return width; }
  int32_t ScreenHeight() override { return height; }
  bool IsFullscreen() override { return full; }
  void SetFullscreen(bool on) override { full = on; }
  String DeviceModel() override { return model; }
  void SetScreenSize(int32_t w, int32_t h) override { width = w, height = h; }
  // The addresses handed to the system browser.
  std::vector<String> opened;
  bool OpenUrl(const String& url) override {
    opened.push_back(url);
    return true;
  }
};

// The phone build outside the editor with the fake bridge, a screen and a
// test shell.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appliType_ = stage::Config::APPLI_TYPE;
    editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
    stage::Config::STAGE_EDITOR = false;
    ArdelPlugin::Reset();
    JavaPlugin::Reset();
    host_ = std::make_unique<stage::ui::TestHost>();
    fake_ = std::make_shared<FakeAndroid>();
    Service<JavaBridgeServices>::Install(fake_);
    screen_ = std::make_shared<FakeScreen>();
    Service<stage::ui::HostServices>::Install(screen_);
  }
  void TearDown() override {
    Service<JavaBridgeServices>::Install(nullptr);
    Service<stage::ui::HostServices>::Install(nullptr);
    DisplayMetrics::Update();  // the desktop values again
    host_.reset();
    ArdelPlugin::Reset();
    JavaPlugin::Reset();
    stage::Config::APPLI_TYPE = appliType_;
    stage::Config::STAGE_EDITOR = editor_;
  }
  // A device whose plugin starts.
  void Start() {
    fake_->answers["ardel.android.plugin.Config.init"] = JavaValue();
    fake_->answers["ardel.android.plugin.Config.CLOCK_RECEIVER_ENABLE"] = JavaValue();
    fake_->answers["ardel.android.plugin.Utility.setParam"] = JavaValue();
    ArdelPlugin::Init(0, false);
    fake_->Forget();
  }
  // The resolution scale ratio in force, the screen then set to w x h.
  void Ratio(float ratio, int32_t w, int32_t h) {
    host_->SetResolutionScaleRatio(ratio);
    host_->DrainUiTasks();
    screen_->width = w, screen_->height = h;
  }
  std::unique_ptr<stage::ui::TestHost> host_;
  std::shared_ptr<FakeAndroid> fake_;
  std::shared_ptr<FakeScreen> screen_;
  int32_t appliType_ = 0;
  bool editor_ = false;
};

}  // namespace ardel::testing::plugin
