// Pointer input driven by real SDL finger and mouse events on the headless
// host: the raw events the surfaces receive, their order, pointer ids and
// positions, the first frames' silence, and the ripples of presses.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/host/SdlPointer.h"

using namespace ardel;
using ardel::platform::HostOptions;
using ardel::platform::HostStartup;
using ardel::platform::SdlHost;
using ardel::platform::SdlPointer;
using ardel::stage::Config;
using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;
using ardel::stage::surface::MotionEvent;
using ardel::stage::ui::IApplication;

namespace {

struct Seen {
  int32_t frame, action;
  std::vector<int32_t> ids;
  std::vector<float> pos;
  bool mouse;
};

class RecordingSurfaces : public stage::ui::SurfaceServices {
 public:
  std::vector<Seen> seen;
  bool HasSurface() override { return true; }
  void DeliverTouchEvent(const MotionEvent& e) override {
    Seen s{IApplication::TotalFrames(), e.GetAction(), e.pointerIds.ToVector(), e.pointerPos.ToVector(),
           e.IsMousePointer()};
    seen.push_back(s);
  }
};

class PointerApp : public IApplication {
 public:
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
  ~PointerApp() override { FormManagerBase::Install(nullptr); }
  void OnCreate() override {
    FormManagerBase::Install(manager);
    manager->Push(std::make_shared<FormBase>(1));
  }
  void OnUpdate() override { manager->Execute(); }
  void OnDraw() override { manager->OnDraw(); }

 protected:
  stage::ui::Assembly EntryAssembly() const override { return {}; }
};

void PushFinger(uint32_t type, int64_t finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

void PushMouse(uint32_t type, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

}  // namespace

TEST(SdlPointerTest, FingersAndMouseReachTheSurfacesAsRawEvents) {
  const auto folder = std::filesystem::temp_directory_path() / ("ardel-pointer-" + std::to_string(::getpid()));
  stage::io::DataFolder::Set(folder);
  Config::ResetToDefaults();
  Config::TOUCH_EFFECT_FPS = 30;
  auto surfaces = std::make_shared<RecordingSurfaces>();
  ScopedService<stage::ui::SurfaceServices> installed(surfaces);
  size_t ripplesAfterFingers = 0;
  {
    PointerApp app;
    HostOptions o;
    o.headless = true;
    o.frames = 20;
    o.width = 640;
    o.height = 480;
    o.beforeFrame = [&](int32_t frame) {
      switch (frame) {
        case 3:
          PushFinger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
          break;
        case 4:
          PushFinger(SDL_FINGERUP, 0, 0.5f, 0.5f);
          break;
        case 12:
          PushFinger(SDL_FINGERDOWN, 0, 0.25f, 0.25f);
          PushFinger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
          break;
        case 13:
          PushFinger(SDL_FINGERUP, 0, 0.25f, 0.25f);
          PushFinger(SDL_FINGERUP, 2, 0.75f, 0.5f);
          ripplesAfterFingers = stage::ui::Canvas::GetInstance()->Pointer().TouchEffects().size();
          break;
        case 15:
          PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
          break;
        case 17:
          PushMouse(SDL_MOUSEBUTTONUP, 100, 50);
          break;
        default:
          break;
      }
    };
    auto host = std::make_shared<SdlHost>(o);
    HostStartup startup(host, folder);
    host->Run(app);
  }
  Config::ResetToDefaults();
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(folder);

  std::vector<Seen> fingers, mice;
  for (const Seen& s : surfaces->seen) (s.mouse ? mice : fingers).push_back(s);
  ASSERT_EQ(fingers.size(), 4u);
  for (const Seen& s : fingers) EXPECT_GE(s.frame, 11);
  EXPECT_EQ(fingers[0].action, MotionEvent::ACTION_DOWN);
  EXPECT_EQ(fingers[0].ids, std::vector<int32_t>{0});
  EXPECT_EQ(fingers[0].pos, (std::vector<float>{160, 120}));
  EXPECT_EQ(fingers[1].action, 5 | 1024);
  EXPECT_EQ(fingers[1].ids, std::vector<int32_t>{2});
  EXPECT_EQ(fingers[1].pos, (std::vector<float>{480, 240}));
  EXPECT_EQ(fingers[2].action, 6 | 1024);
  EXPECT_EQ(fingers[2].ids, std::vector<int32_t>{2});
  EXPECT_EQ(fingers[3].action, MotionEvent::ACTION_UP);
  EXPECT_EQ(ripplesAfterFingers, 1u);

  ASSERT_EQ(mice.size(), 2u);
  EXPECT_EQ(mice[0].action, MotionEvent::ACTION_DOWN);
  EXPECT_EQ(mice[0].ids, std::vector<int32_t>{0});
  EXPECT_EQ(mice[0].pos, (std::vector<float>{100, 50}));
  EXPECT_EQ(mice[1].action, MotionEvent::ACTION_UP);
}

// A click whose press and release reach the host in the same turn (a quick
// tap, or a click during a long frame) is still a press and a release: the
// release waits for the next frame, so the frame's sampling sees the button
// down once; a second quick click follows in its own frames.
TEST(SdlPointerTest, APressAndReleaseInOneTurnReachTheSurfacesInTwoFrames) {
  const auto folder = std::filesystem::temp_directory_path() / ("ardel-pointer-quick-" + std::to_string(::getpid()));
  stage::io::DataFolder::Set(folder);
  Config::ResetToDefaults();
  auto surfaces = std::make_shared<RecordingSurfaces>();
  ScopedService<stage::ui::SurfaceServices> installed(surfaces);
  {
    PointerApp app;
    HostOptions o;
    o.headless = true;
    o.frames = 24;
    o.width = 640;
    o.height = 480;
    o.beforeFrame = [&](int32_t frame) {
      if (frame == 14) {
        PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
        PushMouse(SDL_MOUSEBUTTONUP, 100, 50);
        PushMouse(SDL_MOUSEBUTTONDOWN, 300, 200);
        PushMouse(SDL_MOUSEBUTTONUP, 300, 200);
      }
    };
    auto host = std::make_shared<SdlHost>(o);
    HostStartup startup(host, folder);
    host->Run(app);
  }
  Config::ResetToDefaults();
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(folder);

  std::vector<Seen> mice;
  for (const Seen& s : surfaces->seen)
    if (s.mouse) mice.push_back(s);
  ASSERT_EQ(mice.size(), 4u) << "two presses and two releases";
  const std::vector<int32_t> actions = {MotionEvent::ACTION_DOWN, MotionEvent::ACTION_UP, MotionEvent::ACTION_DOWN,
                                        MotionEvent::ACTION_UP};
  for (size_t i = 0; i < mice.size(); ++i) {
    EXPECT_EQ(mice[i].action, actions[i]) << i;
    if (i > 0) {
      EXPECT_GT(mice[i].frame, mice[i - 1].frame) << "each in a frame of its own: " << i;
    }
  }
  EXPECT_EQ(mice[0].pos, (std::vector<float>{100, 50}));
  EXPECT_EQ(mice[1].pos, (std::vector<float>{100, 50}));
  EXPECT_EQ(mice[2].pos, (std::vector<float>{300, 200}));
  EXPECT_EQ(mice[3].pos, (std::vector<float>{300, 200}));
}

// The host's mouse carries SDL's count of a left press in a run of quick
// clicks, which the shell reads to keep a double-click's second press off a
// screen the first opened; other buttons leave it.
TEST(SdlPointerTest, TheMouseCarriesTheLeftPresssCountOfQuickClicks) {
  SdlPointer pointer;
  auto button = [&](uint32_t type, uint8_t which, uint8_t clicks) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.clicks = clicks;
    e.button.x = 10, e.button.y = 20;
    pointer.MouseEvent(e, 480);
    return pointer.Mouse().clicks;
  };
  EXPECT_EQ(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), 1);
  EXPECT_EQ(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1), 1);
  EXPECT_EQ(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2), 2);
  EXPECT_TRUE(pointer.Mouse().left);
  EXPECT_EQ(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1), 2);
}

// A window that opens under the pointer, or that the pointer comes back
// into, gets SDL's entry and a motion to where the pointer rests. That is
// no move of the player's: the host reports no pointer (or keeps where it
// last was) until the pointer moves or a button goes down in the window.
TEST(SdlPointerTest, ThePointersPlaceAtTheWindowsEntryIsNoMove) {
  const auto folder = std::filesystem::temp_directory_path() / ("ardel-pointer-entry-" + std::to_string(::getpid()));
  stage::io::DataFolder::Set(folder);
  Config::ResetToDefaults();
  struct Mouse {
    bool present;
    float x, y;
  };
  std::vector<Mouse> seen;
  {
    PointerApp app;
    HostOptions o;
    o.headless = true;
    o.frames = 12;
    o.width = 640;
    o.height = 480;
    auto push = [](uint32_t type, uint8_t event, int32_t x, int32_t y) {
      SDL_Event e{};
      e.type = type;
      if (type == SDL_WINDOWEVENT) e.window.event = event;
      if (type == SDL_MOUSEMOTION) e.motion.x = x, e.motion.y = y;
      if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
      }
      SDL_PushEvent(&e);
    };
    o.beforeFrame = [&](int32_t frame) {
      const stage::ui::HostMouse m = Service<stage::ui::PointerHostServices>::Get()->Mouse();
      seen.push_back(Mouse{m.present, m.x, m.y});
      switch (frame) {
        case 2:  // the window opens under the pointer
          push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, 0, 0);
          push(SDL_MOUSEMOTION, 0, 320, 240);
          break;
        case 4:  // the player moves it
          push(SDL_MOUSEMOTION, 0, 321, 240);
          break;
        case 6:  // out of the window and back in at another place
          push(SDL_MOUSEMOTION, 0, 0, 0);
          push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE, 0, 0);
          push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, 0, 0);
          push(SDL_MOUSEMOTION, 0, 100, 80);
          break;
        case 8:  // an entry with no motion: the next motion is the player's
          push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, 0, 0);
          break;
        case 9:
          push(SDL_MOUSEMOTION, 0, 200, 100);
          break;
        case 10:  // a click where the pointer came to rest
          push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, 0, 0);
          push(SDL_MOUSEMOTION, 0, 300, 200);
          push(SDL_MOUSEBUTTONDOWN, 0, 300, 200);
          break;
        default:
          break;
      }
    };
    auto host = std::make_shared<SdlHost>(o);
    HostStartup startup(host, folder);
    host->Run(app);
  }
  Config::ResetToDefaults();
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(folder);

  // The host's y counts upward: SDL's y 240 of 480 is 240, 80 is 400.
  ASSERT_EQ(seen.size(), 12u);
  struct Want {
    int32_t frame;
    bool present;
    float x, y;
  } wants[] = {
      {3, false, 0, 0},  {5, true, 321, 240},  {7, true, 0, 480},
      {9, true, 0, 480}, {10, true, 200, 380}, {11, true, 300, 280},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE("frame " + std::to_string(w.frame));
    const Mouse& m = seen[static_cast<size_t>(w.frame)];
    EXPECT_EQ(m.present, w.present);
    if (!w.present) continue;
    EXPECT_EQ(m.x, w.x);
    EXPECT_EQ(m.y, w.y);
  }
}
