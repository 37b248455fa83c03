// The web view overlay: address upgrade, page messages and the jump
// allow-list, loading states, back with and without history, closing once,
// and the platform's close message through the host message bus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/web/WebBox.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/io/runtime/RecordingLog.h"

namespace web_box_test {

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;
using ardel::testing::RecordingLog;

namespace {

// An embedded view with a scripted history.
class FakeView : public EmbeddedWebView {
 public:
  // Keeps the three callbacks so that a test can play the page's part: calling onLoaded, onError
  // or onMessage by hand stands for the event, at a moment the test chooses.
  void Init(Callback m, Callback e, Callback l) override { onMessage = m, onError = e, onLoaded = l; }
  void Load(const String& url) override { loads.push_back(url.ToUtf8()); }
  void SetMargins(int32_t l, int32_t t, int32_t r, int32_t b, bool) override { margins = {l, t, r, b}; }
  void SetVisibility(bool v) override { visible = v; }
  bool GetVisibility() override { return visible; }
  // history counts the pages behind the current one and GoBack lowers it, so history = 1 allows
  // one step back before CanGoBack turns false.
  bool CanGoBack() override { return history > 0; }
  void GoBack() override { --history, ++backs; }
  Callback onMessage, onError, onLoaded;
  std::vector<std::string> loads;
  std::vector<int32_t> margins;
  bool visible = false;
  int history = 0;
  int backs = 0;
};

// The browser hook, the list of overlays and the registered view type are static and outlive a
// test. SetUp and TearDown therefore install and clear them around each one, so no test sees what
// another left.
class WebBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = RecordingLog::Install();
    Config::STAGE_EDITOR = false;
    // The hook captures this fixture, so TearDown has to reset it before the fixture is destroyed;
    // otherwise it would hold a dangling pointer.
    WebBox::OpenBrowserMethod = [this](const String& url) {
      opened_.push_back(url.ToUtf8());
      return true;
    };
  }
  void TearDown() override {
    WebBox::OpenBrowserMethod = nullptr;
    WebBox::WebList.clear();
    EmbeddedWebViewTypes::Register(WebBox::EXTERNAL_VIEW_NAME, nullptr);
    RecordingLog::Remove();
  }
  std::shared_ptr<FakeView> InstallView() {
    auto view = std::make_shared<FakeView>();
    // The factory hands out the same object that the test keeps, so what the overlay does to its
    // view can be read from the returned pointer. Call this before Create with ExternalView.
    EmbeddedWebViewTypes::Register(WebBox::EXTERNAL_VIEW_NAME, [view] { return view; });
    return view;
  }

  std::shared_ptr<RecordingLog> log_;
  std::vector<std::string> opened_;
};

TEST_F(WebBoxTest, BrowserTabUpgradesEveryHttpAndOpensTheBrowser) {
  auto box = WebBox::Create(nullptr, WebBoxFlags::None);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Fullscreen);
  box->LoadUrl(u"http://a.example/p?next=http://b.example/");
  EXPECT_EQ(box->Url, u"https://a.example/p?next=https://b.example/");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://a.example/p?next=https://b.example/"}));
  // A page address of another scheme is not opened.
  box->LoadUrl(u"file:///etc/passwd");
  // opened_ is not cleared between the two loads, so the 1 is the entry from the first address.
  EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(WebBoxTest, BackEndsThatCannotBeServedGiveNone) {
  EXPECT_EQ(WebBox::Create(nullptr, WebBoxFlags::Old), nullptr);
  // No embedded component is registered: the overlay exists without a view.
  auto box = WebBox::Create(nullptr, WebBoxFlags::ExternalView);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ExternalView(), nullptr);
  EXPECT_FALSE(box->Fullscreen);
  box->LoadUrl(u"https://x.example/");
  EXPECT_FALSE(box->Visible());
  box->Back();  // no history without a view: it closes
  EXPECT_TRUE(box->IsDispose());
}

TEST_F(WebBoxTest, PageMessagesJumpOnlyToWebPages) {
  auto box = WebBox::Create(nullptr, WebBoxFlags::None);
  std::vector<std::string> messages;
  box->OnMessage = [&](const String& m) { messages.push_back(m.ToUtf8()); };
  // The command's case does not matter, and the target after the @ gets the same https upgrade as
  // LoadUrl. A jump to another scheme is dropped entirely, reaching neither the browser nor
  // OnMessage. Text without a target, or with another command, goes to OnMessage.
  struct Case {
    const char16_t* message;
    const char* opened;  // nullptr: nothing opened
    bool toMessage;
  } cases[] = {
      {u"JUMP@https://x", "https://x", false},
      {u"jump@http://y.example/a", "https://y.example/a", false},
      {u"Jump@file:///etc/passwd", nullptr, false},
      {u"jump@javascript:alert(1)", nullptr, false},
      {u"jump", nullptr, true},
      {u"close@now", nullptr, true},
  };
  for (const Case& c : cases) {
    opened_.clear();
    messages.clear();
    box->OnJS(c.message);
    const std::string m = String(c.message).ToUtf8();
    if (c.opened) {
      EXPECT_EQ(opened_, std::vector<std::string>{c.opened}) << m;
    } else {
      EXPECT_TRUE(opened_.empty()) << m;
    }
    EXPECT_EQ(messages.size(), c.toMessage ? 1u : 0u) << m;
  }
  // One matching entry is enough here; the loop does not tie a log line to a particular case.
  bool refusalLogged = false;
  for (const auto& e : log_->Entries()) refusalLogged |= e.find("refused") != std::string::npos;
  EXPECT_TRUE(refusalLogged);
}

TEST_F(WebBoxTest, LoadingEventsCountOnlyWhileLoading) {
  auto view = InstallView();
  auto box = WebBox::Create(nullptr, WebBoxFlags::ExternalView);
  std::vector<std::string> events;
  box->OnLoadSuccess = [&](const String& s) { events.push_back("ok " + s.ToUtf8()); };
  box->OnLoadFailure = [&](const String& s) { events.push_back("fail " + s.ToUtf8()); };
  // With this set the view stays hidden while loading and is shown once onLoaded arrives.
  box->InvisibleLoading = true;
  box->LoadUrl(u"http://page.example/");
  EXPECT_EQ(view->loads, std::vector<std::string>{"https://page.example/"});
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Loading);
  EXPECT_FALSE(view->visible);
  view->onLoaded(u"https://page.example/");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
  EXPECT_TRUE(view->visible);
  view->onError(u"late error");  // after loaded: nothing changes
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
  EXPECT_EQ(events, std::vector<std::string>{"ok https://page.example/"});
  // A new load starts over; an error then fails it.
  box->LoadUrl(u"https://page.example/2");
  view->onError(u"e");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Failure);
  // Failure is as final as Success: a late event cannot change the state until LoadUrl starts
  // again.
  view->onLoaded(u"x");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Failure);
}

TEST_F(WebBoxTest, BackGoesBackInHistoryThenCloses) {
  auto view = InstallView();
  view->history = 1;
  auto box = WebBox::Create(nullptr, WebBoxFlags::ExternalView);
  box->LoadUrl(u"https://a.example/");
  ASSERT_EQ(WebBox::WebList.size(), 1u);
  box->Back();
  EXPECT_EQ(view->backs, 1);
  EXPECT_FALSE(box->IsDispose());
  box->Back();  // first page: closes
  EXPECT_TRUE(box->IsDispose());
  EXPECT_EQ(view->backs, 1);
  EXPECT_TRUE(WebBox::WebList.empty());
  // Back on a closed overlay must not reach the view, so backs stays at 1.
  box->Back();
  EXPECT_EQ(view->backs, 1);
}

TEST_F(WebBoxTest, DisposeTwiceClosesOnceAndTheCloseMessageIsIgnoredAfterwards) {
  int closedCalls = 0;
  auto box = WebBox::Create([&] { ++closedCalls; }, WebBoxFlags::None);
  EXPECT_TRUE(HostMessageBus::Has(u"WebBox"));
  box->Dispose();
  EXPECT_TRUE(box->IsDispose());
  EXPECT_FALSE(HostMessageBus::Has(u"WebBox"));
  box->Dispose();
  // Send gives 0 because Dispose removed the listener. The close callback belongs to the
  // platform's message, so closing from code leaves closedCalls at 0.
  EXPECT_EQ(HostMessageBus::Send(u"WebBox", u"OnWebViewClose", u""), 0);
  EXPECT_EQ(closedCalls, 0);

  // The platform's close message runs the callback and closes the overlay.
  auto other = WebBox::Create([&] { ++closedCalls; }, WebBoxFlags::None);
  EXPECT_EQ(HostMessageBus::Send(u"WebBox", u"OnWebViewClose", u"closed"), 1);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(other->IsDispose());
  EXPECT_EQ(other->Behaviour(), nullptr);
  // The first message disposed the overlay and removed its listener, so a repeat cannot run the
  // callback twice.
  EXPECT_EQ(HostMessageBus::Send(u"WebBox", u"OnWebViewClose", u"closed"), 0);
  EXPECT_EQ(closedCalls, 1);
}

TEST_F(WebBoxTest, ViewRectIsScaledFromSurfacePixels) {
  auto box = WebBox::Create(nullptr, WebBoxFlags::None);
  // The scale is 960 / 640 = 540 / 360 = 1.5, and the surface's origin is added after scaling. X
  // is 10 + 4 * 1.5 = 16, Y is 20 + 6 * 1.5 = 29, the width is 100 * 1.5 = 150, and the height 51
  // * 1.5 = 76.5 ends as 76.
  SurfaceGeometry s{10, 20, 960, 540, 150.0f, 640, 360};
  box->SetViewRect(&s, 4, 6, 100, 51);
  EXPECT_EQ(box->DisplayRect.X, 10 + 6);
  EXPECT_EQ(box->DisplayRect.Y, 20 + 9);
  EXPECT_EQ(box->DisplayRect.Width, 150);
  EXPECT_EQ(box->DisplayRect.Height, 76);
  ASSERT_NE(box->DisplaySurface, nullptr);
  // Without a surface there is nothing to scale by: the width stays 3, and the surface kept from
  // the previous call is dropped.
  box->SetViewRect(nullptr, 1, 2, 3, 4);
  EXPECT_EQ(box->DisplaySurface, nullptr);
  EXPECT_EQ(box->DisplayRect.Width, 3);
}

}  // namespace

}  // namespace web_box_test
