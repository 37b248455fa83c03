// The desktop host run headless on SDL's offscreen driver with a small test
// application: keys arrive as real SDL key events, 60 frames of two stacked
// forms leave a PNG of what the top form drew, a preference written in one
// run is read in the next, a later run in the same process draws its
// balloons as the first does, and the key translation and command line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/app/desktop/SteamInputManager.h"
#include "framework/base/Exceptions.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/rich/Balloon.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/host/SdlKeys.h"
#include "platform/image/StbImageCodec.h"

namespace host_test {

using namespace ardel;
using ardel::platform::HostOptions;
using ardel::platform::HostStartup;
using ardel::platform::SdlHost;
using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::Graphics;
using ardel::stage::ui::HostServices;
using ardel::stage::ui::IApplication;

namespace {

// A form that fills a rectangle in its colour and hands its updates to a hook.
class PaintForm : public FormBase {
 public:
  PaintForm(int32_t color, float x, float y, float w, float h)
      : FormBase(1), color_(color), x_(x), y_(y), w_(w), h_(h) {}
  std::function<void()> onUpdate;
  std::function<void()> onInit;
  // Drawn after the rectangle when set: a blend only the drawing layer does.
  std::function<void(Graphics&)> onDraw;
  bool Init() override {
    if (onInit) onInit();
    return true;
  }
  bool Update() override {
    if (onUpdate) onUpdate();
    return true;
  }
  void Draw(Graphics& g) override {
    g.SetColor(color_);
    g.FillRect(x_, y_, w_, h_);
    if (onDraw) onDraw(g);
  }

 private:
  int32_t color_;
  float x_, y_, w_, h_;
};

// The test application: a form manager at 20 frames per second whose stack
// the test fills during creation.
class ShellApp : public IApplication {
 public:
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
  std::vector<std::shared_ptr<FormBase>> forms;
  std::function<void()> onCreate;
  std::function<void()> onStart;
  ~ShellApp() override { FormManagerBase::Install(nullptr); }
  void OnStart() override {
    if (onStart) onStart();
  }
  void OnCreate() override {
    FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    if (onCreate) onCreate();
    for (auto& f : forms) manager->Push(f);
  }
  // As the game's application does: one frame of the stack, then the host
  // paces to the stack's rate.
  void OnUpdate() override {
    manager->Execute();
    Service<stage::ui::HostServices>::Get()->SetTargetFrameRate(manager->GetTargetFps());
  }
  void OnDraw() override { manager->OnDraw(); }

 protected:
  stage::ui::Assembly EntryAssembly() const override { return {}; }
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("ardel-host-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    stage::io::DataFolder::Set(folder);
  }
  void TearDown() override {
    stage::io::DataFolder::Set({});
    std::filesystem::remove_all(folder);
  }
  // Runs `app` headless with the production services.
  int32_t RunHeadless(ShellApp& app, HostOptions options) {
    options.headless = true;
    auto host = std::make_shared<SdlHost>(options);
    HostStartup startup(host, folder);
    return host->Run(app);
  }
  std::filesystem::path folder;
};

// The picture a run's --capture wrote (none when the file is missing).
stage::ui::RgbaPixels ReadCapture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return {};
  ByteArray data(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  return platform::StbImageCodec().Decode(data);
}

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

TEST_F(HostTest, KeysArriveAsSdlKeyEvents) {
  ShellApp app;
  auto form = std::make_shared<PaintForm>(0, 0, 0, 1, 1);
  struct Seen {
    bool up = false, selectPulse = false, soft2 = false, back = false;
  };
  std::vector<Seen> seen;
  int32_t selects = 0;
  form->onInit = [&] { form->SetSoftLabel(u"", u"Back", String(), String()); };
  form->onUpdate = [&] {
    std::shared_ptr<Canvas> c = Canvas::GetInstance();
    Seen s;
    s.up = c->CheckKeyState(Canvas::KEY_UP);
    s.selectPulse = c->CheckKeyPulse(Canvas::KEY_SELECT);
    s.soft2 = c->CheckKeyState(Canvas::KEY_SOFT2);
    s.back = c->CheckKeyPulse(Canvas::KEY_BACK);
    selects += s.selectPulse;
    seen.push_back(s);
  };
  app.forms = {form};
  HostOptions o;
  o.frames = 8;
  o.beforeFrame = [](int32_t frame) {
    switch (frame) {
      case 1:
        PushKey(SDLK_w, true);
        break;
      case 2:
        PushKey(SDLK_w, false);
        break;
      case 3:
        PushKey(SDLK_SPACE, true);
        PushKey(SDLK_RETURN, true);
        PushKey(SDLK_z, true);
        break;
      case 4:
        PushKey(SDLK_SPACE, false);
        PushKey(SDLK_RETURN, false);
        PushKey(SDLK_z, false);
        break;
      case 5:
        PushKey(SDLK_ESCAPE, true);
        break;
      case 6:
        PushKey(SDLK_ESCAPE, false);
        break;
      default:
        break;
    }
  };
  EXPECT_EQ(RunHeadless(app, o), 8);
  // The form's first update is in frame 0's second half of init; the
  // updates follow the frames one to one.
  ASSERT_GE(seen.size(), 7u);
  const size_t base = seen.size() - 8;  // index of frame 0's update
  EXPECT_TRUE(seen[base + 1].up);
  EXPECT_FALSE(seen[base + 2].up);
  EXPECT_TRUE(seen[base + 3].selectPulse);
  EXPECT_EQ(selects, 1) << "three select keys together are one press";
  EXPECT_TRUE(seen[base + 5].soft2);
  EXPECT_TRUE(seen[base + 5].back);
  EXPECT_FALSE(seen[base + 6].soft2) << "the soft key lasts one frame";
}

// Text typed on the keyboard is the host's typed text for one frame.
TEST_F(HostTest, TypedTextLastsOneFrame) {
  ShellApp app;
  auto form = std::make_shared<PaintForm>(0, 0, 0, 1, 1);
  std::vector<std::string> typed;
  form->onUpdate = [&] { typed.push_back(Service<HostServices>::Get()->TypedText().ToUtf8()); };
  app.forms = {form};
  HostOptions o;
  o.frames = 5;
  o.beforeFrame = [](int32_t frame) {
    if (frame != 2) return;
    for (const char* text : {"a", "\xE3\x81\x82"}) {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
      SDL_PushEvent(&e);
    }
  };
  EXPECT_EQ(RunHeadless(app, o), 5);
  ASSERT_GE(typed.size(), 4u);
  const size_t base = typed.size() - 5;
  EXPECT_EQ(typed[base + 1], "");
  EXPECT_EQ(typed[base + 2], "a\xE3\x81\x82");
  EXPECT_EQ(typed[base + 3], "");
}

TEST_F(HostTest, SixtyFramesLeaveAPictureOfTheTopForm) {
  ShellApp app;
  auto top = std::make_shared<PaintForm>(static_cast<int32_t>(0xffff0000u), 100, 100, 200, 150);
  // Half-transparent white over the blue: blended by the drawing layer's render mode.
  top->onDraw = [](Graphics& g) {
    g.SetColor(static_cast<int32_t>(0xffffffffu));
    g.SetRenderMode(Graphics::OP_ADD, 128, 127);
    g.FillRect(400, 300, 100, 100);
    g.SetRenderMode();
  };
  app.forms = {std::make_shared<PaintForm>(static_cast<int32_t>(0xff0000ffu), 0, 0, 640, 480), top};
  HostOptions o;
  o.frames = 60;
  o.capture = (folder / "last.png").string();
  std::filesystem::create_directories(folder);
  EXPECT_EQ(RunHeadless(app, o), 60);
  const stage::ui::RgbaPixels pic = ReadCapture(o.capture);
  ASSERT_EQ(pic.width, 640);
  ASSERT_EQ(pic.height, 480);
  auto at = [&](int32_t x, int32_t y) {
    const int64_t o = (static_cast<int64_t>(y) * pic.width + x) * 4;
    return std::vector<int>{pic.data[static_cast<int32_t>(o)], pic.data[static_cast<int32_t>(o + 1)],
                            pic.data[static_cast<int32_t>(o + 2)]};
  };
  EXPECT_EQ(at(150, 120), (std::vector<int>{255, 0, 0})) << "the top form's rectangle";
  EXPECT_EQ(at(299, 249), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(10, 10), (std::vector<int>{0, 0, 255})) << "the form below";
  EXPECT_EQ(at(300, 250), (std::vector<int>{0, 0, 255}));
  const std::vector<int> blended = at(450, 350);
  EXPECT_NEAR(blended[0], 128, 2) << "white at half weight over blue";
  EXPECT_NEAR(blended[2], 255, 2);
}

TEST_F(HostTest, PreferenceWrittenInOneRunIsReadInTheNext) {
  {
    ShellApp first;  // a form keeps the shell from ending (which would stop every worker)
    first.forms = {std::make_shared<PaintForm>(0, 0, 0, 1, 1)};
    first.onCreate = [] { stage::io::PreferenceStore::Instance()->SetString(u"shell.run", u"first"); };
    HostOptions o;
    o.frames = 2;
    RunHeadless(first, o);
  }
  String read;
  {
    ShellApp second;
    second.forms = {std::make_shared<PaintForm>(0, 0, 0, 1, 1)};
    second.onCreate = [&] { read = stage::io::PreferenceStore::Instance()->GetString(u"shell.run", u"none"); };
    HostOptions o;
    o.frames = 2;
    RunHeadless(second, o);
  }
  EXPECT_EQ(read, u"first");
}

// A fixed-step run steps the clock by the frame; the next run in the same
// process without fixed steps reads the machine's clock again (a title that
// waits for a second to pass would otherwise wait forever).
TEST_F(HostTest, ARunAfterAFixedStepRunReadsTheMachinesClock) {
  {
    ShellApp stepped;
    stepped.forms = {std::make_shared<PaintForm>(0, 0, 0, 1, 1)};
    HostOptions o;
    o.frames = 3;
    o.fixedStep = true;
    RunHeadless(stepped, o);
  }
  int64_t first = -1, last = -1;
  {
    ShellApp plain;
    plain.forms = {std::make_shared<PaintForm>(0, 0, 0, 1, 1)};
    HostOptions o;
    o.frames = 3;
    o.beforeFrame = [&](int32_t frame) {
      if (frame == 0) first = stage::ui::ShellClock::Now();
      if (frame == 1) SDL_Delay(30);
      if (frame == 2) last = stage::ui::ShellClock::Now();
    };
    RunHeadless(plain, o);
  }
  EXPECT_GE(last - first, 30);
}

TEST(HostKeys, SdlKeysInTheHostNumbering) {
  struct Case {
    SDL_Keycode sdl;
    int32_t code;
  };
  for (Case c : {Case{SDLK_w, 'w'}, Case{SDLK_5, '5'}, Case{SDLK_ESCAPE, 27}, Case{SDLK_BACKSPACE, 8},
                 Case{SDLK_RETURN, 13}, Case{SDLK_KP_ENTER, 271}, Case{SDLK_KP_0, 256}, Case{SDLK_UP, 273},
                 Case{SDLK_LEFT, 276}, Case{SDLK_F11, 292}, Case{SDLK_F12, 293}, Case{SDLK_F6, 287},
                 Case{SDLK_LSHIFT, 304}, Case{SDLK_RCTRL, 305}, Case{SDLK_HOME, 278}, Case{SDLK_CAPSLOCK, 0}}) {
    EXPECT_EQ(platform::HostKeyCode(c.sdl), c.code) << c.sdl;
  }
}

TEST(HostOptionsTest, CommandLine) {
  const char* argv[] = {"island", "--headless", "--frames", "60", "--capture", "out.png", "--size", "320x200"};
  const HostOptions o = HostOptions::Parse(8, argv);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 60);
  EXPECT_EQ(o.capture, "out.png");
  EXPECT_EQ(o.width, 320);
  EXPECT_EQ(o.height, 200);
  // The program's headless runs keep its frame rate; options made in code
  // (the tests') run unpaced.
  EXPECT_TRUE(o.pacedHeadless);
  EXPECT_FALSE(HostOptions{}.pacedHeadless);
  EXPECT_FALSE(o.fixedStep);
  EXPECT_FALSE(o.editor);
  // The player's configuration unless --debug asks for the development one.
  EXPECT_FALSE(o.debug);
  const char* stepped[] = {"island", "--fixed-step", "--editor", "--debug"};
  const HostOptions s = HostOptions::Parse(4, stepped);
  EXPECT_TRUE(s.fixedStep);
  EXPECT_TRUE(s.editor);
  EXPECT_TRUE(s.debug);
  EXPECT_NE(std::string(HostOptions::Usage()).find("  --debug "), std::string::npos) << "--help lists it";
  const char* bad1[] = {"island", "--frames", "-3"};
  EXPECT_THROW(HostOptions::Parse(3, bad1), ArgumentException);
  const char* bad2[] = {"island", "--frames"};
  EXPECT_THROW(HostOptions::Parse(2, bad2), ArgumentException);
  const char* bad3[] = {"island", "--bogus"};
  EXPECT_THROW(HostOptions::Parse(2, bad3), ArgumentException);
  for (const char* flag : {"--help", "-h"}) {
    const char* help[] = {"island", flag};
    EXPECT_TRUE(HostOptions::Parse(2, help).help) << flag;
  }
  EXPECT_FALSE(o.help);
}

}  // namespace

namespace {

// The framework library pack of the build is loaded at creation with its
// sprite sets, and dropped when the host's services go.
TEST_F(HostTest, CreationLoadsTheFrameworkLibraryPack) {
  ShellApp app;
  size_t sets = 0;
  bool ripple = false, shellPack = false, rightClick = false;
  auto probe = std::make_shared<PaintForm>(0, 0, 0, 1, 1);
  probe->onInit = [&] {
    if (const auto& pack = ardel::R::Library::Ardellib::resource()) {
      sets = pack->seb.size();
      ripple = pack->img.size() > 25 && pack->img[25] != nullptr;
      // The shell's resource and the desktop's mouse-button picture are the pack's.
      shellPack = stage::ui::IApplication::GetResource() == pack;
      const auto picture = stage::ui::SteamInputManager::GetMouseButtonImage(1);
      rightClick = picture != nullptr && std::find(pack->img.begin(), pack->img.end(), picture) != pack->img.end();
    }
  };
  app.forms.push_back(probe);
  HostOptions options;
  options.frames = 3;
  RunHeadless(app, options);
  EXPECT_GE(sets, 31u);
  EXPECT_TRUE(ripple);
  EXPECT_TRUE(shellPack);
  EXPECT_TRUE(rightClick);
  EXPECT_EQ(ardel::R::Library::Ardellib::resource(), nullptr);
}

// The start-up's display set-up measures the depth precision once (16 or
// 24 by what the probe reads back), and every context answers the same.
TEST_F(HostTest, TheDisplaySetUpStoresTheDepthPrecisionForEveryContext) {
  Graphics::DepthBits = 0;
  stage::ui::Offscreen::DepthBits = 0;
  ShellApp app;
  int32_t screenBits = -1, pictureBits = -1;
  auto probe = std::make_shared<PaintForm>(0, 0, 0, 1, 1);
  probe->onInit = [&] {
    Graphics screen;
    screenBits = screen.GetDepthBits();
    Graphics picture(
        stage::ui::Image::CreateImage(4, 4, stage::ui::Image::Format::ARGB32, stage::ui::Image::Filter::Point),
        nullptr);
    pictureBits = picture.GetDepthBits();
  };
  app.forms.push_back(probe);
  HostOptions options;
  options.frames = 2;
  RunHeadless(app, options);
  EXPECT_TRUE(screenBits == 16 || screenBits == 24) << screenBits;
  EXPECT_EQ(pictureBits, screenBits);
  EXPECT_EQ(Graphics::DepthBits, screenBits);
  EXPECT_EQ(stage::ui::Offscreen::DepthBits, screenBits);
}

// The speech balloons' shared template picture is made from the library
// pack's balloon sprite on the run's back end: a later run in the same
// process (another host, its own pack and context) makes its own, so a
// balloon is drawn from the template as one picture copy and shows the same
// pixels as in the first run.
TEST_F(HostTest, ALaterRunDrawsTheBalloonsAsTheFirstDoes) {
  struct Run {
    stage::ui::RgbaPixels picture;
    int32_t templateDraws = -1;
  };
  const auto run = [this](const std::string& name) {
    Run r;
    ShellApp app;
    auto form = std::make_shared<PaintForm>(static_cast<int32_t>(0xff80c0ffu), 0, 0, 640, 480);
    int32_t frame = 0;
    form->onUpdate = [&] {
      ++frame;
      if (frame == 40) stage::util::Log::StartLogDrawCall();
      if (frame == 41) {
        const std::map<String, int32_t>& drawn = stage::util::Log::EndLogDrawCall();
        const auto balloon = drawn.find(String(u"Balloon"));
        r.templateDraws = balloon == drawn.end() ? 0 : balloon->second;
      }
    };
    form->onDraw = [](Graphics& g) {
      stage::ui::Balloon balloon(String(u"道がない"), stage::ui::Balloon::COLOR_BLACK);
      balloon.Draw(g, 320, 240);
    };
    app.forms.push_back(form);
    HostOptions o;
    o.frames = 60;
    o.capture = (folder / (name + ".png")).string();
    std::filesystem::create_directories(folder);
    RunHeadless(app, o);
    r.picture = ReadCapture(o.capture);
    return r;
  };
  const Run first = run("first"), later = run("later");
  EXPECT_EQ(first.templateDraws, 1) << "the first run's balloon, one copy of the template";
  EXPECT_EQ(later.templateDraws, 1) << "the later run's balloon, one copy of its own template";
  ASSERT_EQ(first.picture.width, 640);
  ASSERT_EQ(later.picture.width, 640);
  int32_t differing = 0;
  for (int32_t i = 0; i < first.picture.data.Length(); ++i) differing += first.picture.data[i] != later.picture.data[i];
  EXPECT_EQ(differing, 0) << "the later run's frame differs from the first's";
}

}  // namespace

namespace {

// The loading overlay's sprite comes from the framework pack: its bright dot
// sits 14 px above the pivot, so scaled by 2 and turned by 180 degrees about
// the pivot it lies 28 px below it.
class SpriteProbe : public FormManagerBase {
 public:
  using FormManagerBase::DrawLoadingSprite;
};

TEST_F(HostTest, TheLoadingSpriteIsTheFrameworkPacksTurnedAboutItsPivot) {
  ShellApp app;
  auto probe = std::make_shared<SpriteProbe>();
  app.manager = probe;
  auto form = std::make_shared<PaintForm>(static_cast<int32_t>(0xff0000ffu), 0, 0, 640, 480);
  form->onDraw = [probe](Graphics& g) { probe->DrawLoadingSprite(g, 320, 240, 2.0f, 180.0f); };
  app.forms = {form};
  HostOptions o;
  o.frames = 3;
  o.capture = (folder / "sprite.png").string();
  std::filesystem::create_directories(folder);
  EXPECT_EQ(RunHeadless(app, o), 3);
  const stage::ui::RgbaPixels pic = ReadCapture(o.capture);
  auto red = [&](int32_t x, int32_t y) {
    return pic.data[static_cast<int32_t>((static_cast<int64_t>(y) * pic.width + x) * 4)];
  };
  EXPECT_GT(red(320, 268), 200) << "the bright dot, turned below the pivot";
  EXPECT_LT(red(320, 212), 200) << "no bright dot where the unturned one would be (a dim one turned there)";
}

}  // namespace

namespace {

// The capture's RGB at (x, y).
std::vector<int> CapturedRgb(const std::string& file, int32_t x, int32_t y) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteArray data(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  const stage::ui::RgbaPixels pic = platform::StbImageCodec().Decode(data);
  const int64_t o = (static_cast<int64_t>(y) * pic.width + x) * 4;
  return {pic.data[static_cast<int32_t>(o)], pic.data[static_cast<int32_t>(o + 1)],
          pic.data[static_cast<int32_t>(o + 2)]};
}

}  // namespace

TEST_F(HostTest, EachTurnRunsTheLayersAfterTheUpdatesAndBeforeTheRepaint) {
  using stage::ui::Image;
  using stage::ui::Offscreen;
  ShellApp app;
  std::vector<std::string> log;
  std::vector<bool> renderingInLayer;
  std::shared_ptr<Offscreen> layer;
  auto form = std::make_shared<PaintForm>(static_cast<int32_t>(0xff000000u), 0, 0, 1, 1);
  form->onUpdate = [&] { log.push_back("update"); };
  form->onDraw = [&](Graphics& g) {
    log.push_back("draw");
    g.DrawImage(layer->GetImage(), 100, 100);
  };
  auto updated =
      std::make_shared<const std::function<void(IApplication&)>>([&](IApplication&) { log.push_back("updated"); });
  app.onCreate = [&] {
    app.AddUpdatedEvent(updated);
    layer = Offscreen::CreateOffscreen(
        [&](Graphics& g, Offscreen&) {
          log.push_back("layer");
          renderingInLayer.push_back(app.IsRendering());
          g.FillRect(0, 0, 32, 32, Graphics::RED);
          return true;
        },
        nullptr,
        [&](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
          log.push_back("layout");
          w = 32, h = 32, f = Image::Format::ARGB32, m = Image::Filter::Point;
        },
        0, 1);
    // The start-up registered the blur's shader: switching it on works.
    EXPECT_NO_THROW(layer->SetBlur(true));
  };
  app.forms = {form};
  HostOptions o;
  o.frames = 4;
  o.capture = (folder / "layer.png").string();
  std::filesystem::create_directories(folder);
  EXPECT_EQ(RunHeadless(app, o), 4);
  Offscreen::DisposeAll();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
            (std::vector<std::string>{"update", "updated", "layout", "layer", "draw"}));
  ASSERT_FALSE(renderingInLayer.empty());
  EXPECT_TRUE(renderingInLayer.back()) << "a composing layer is the application rendering";
  EXPECT_EQ(CapturedRgb(o.capture, 116, 116), (std::vector<int>{255, 0, 0})) << "the layer's picture on the screen";
  EXPECT_EQ(CapturedRgb(o.capture, 90, 90), (std::vector<int>{0, 0, 0}));
}

TEST_F(HostTest, TheDesktopHostStartsTheTranslatorBeforeTheApplicationsStart) {
  using stage::util::LanguageStartup;
  struct Case {
    bool option;
    bool settingsAtStart;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    std::filesystem::remove_all(folder);
    ShellApp app;
    app.forms = {std::make_shared<PaintForm>(0, 0, 0, 1, 1)};
    bool seen = false;
    app.onStart = [&] { seen = stage::io::PlayerPrefs::HasKey(LanguageStartup::PREF_LAST_LOCALE); };
    HostOptions o;
    o.frames = 1;
    o.languageStartup = c.option;
    RunHeadless(app, o);
    EXPECT_EQ(seen, c.settingsAtStart) << "option " << c.option;
  }
}

}  // namespace host_test
