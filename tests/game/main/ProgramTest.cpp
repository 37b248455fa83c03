// The program from its real start on the headless desktop host, on the
// bundled data: the boot loads everything behind the boot screen, the first
// start shows the notice, acknowledging it opens the title, a later start
// goes to the title directly, and a damaged system save is restored from its
// copy or replaced by the defaults on the way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/base/JThread.h"
#include "framework/graphics/sound/SoundBase.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/Property.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/state/AppData.h"
#include "game/state/HighScore.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/support/Sanitized.h"
#include "tools/archive/ArchiveTool.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace {

// The frames a headless start is given to come to the title where a case
// looks for the boot line. The frames run on the wall clock, and the boot's
// loader with them: under the sanitizers, whose boot takes several times its
// plain time, and beside the other builds' tests, 200 frames (3.3 s) ended
// before the title came, so there it is given 1,200 frames, 20 s.
const char* const kFramesToTheTitle = ardel::testing::kSanitized ? "1200" : "200";
// The frames of a start that stops a second after its boot line (as a
// session's end asks the program to end): more than a loaded machine's boot
// takes, since the run ends with the title anyway. On CI, beside the
// sanitized tests, a plain start's 200 frames also ended before the title.
const char* const kFramesToTheBootLine = "6000";

// One run of the program: frames until `until` says stop (or the limit).
struct ProgramRun {
  fs::path folder;
  std::string capture;
  int32_t titleFrame = -1;
  int32_t noticeFrame = -1;
  int32_t bootMaxSeen = 0, bootCntAtFinish = -1;
  double secondsToTitle = -1;
  int64_t loadMillis = -1;
  // The program's settings as the title saw them, and the platform name the
  // game state keeps beside the application's.
  bool debug = false, https = false, autoDisplayAssign = false;
  String platform, appPlatform;
};

class ProgramTest : public ::testing::Test {
 protected:
  fs::path folder_;
  // Whether the program runs with the GL driver's own drawing threads, as a
  // player's run does, instead of the one drawing thread the test run asks
  // of every program it starts. The runs that must reach the title within a
  // number of frames take them: the boot's closing pause is timed by the
  // clock, and with one drawing thread the boot's other work takes about
  // three times as long (0.9 s instead of 0.3 s here), which is past 200
  // frames on a quick machine.
  bool playersDrawingThreads_ = false;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-program-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"); keep && *keep && fs::exists(folder_ / "frame.png"))
      fs::copy_file(folder_ / "frame.png", keep, fs::copy_options::overwrite_existing);
    // The packs the run loaded go, and a run that ended the application
    // (the error's end) gives back the process's abort flag, so the next
    // start in this process begins as the program's start does.
    AppRes::DisposeAll();
    java::lang::JThread::abort_.store(false);
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }

  // Runs the program as `island --headless` does; `acknowledge` presses the
  // notice's button once it shows.
  ProgramRun RunProgram(bool acknowledge, int32_t maxFrames = 3000) {
    ProgramRun run;
    run.folder = folder_;
    run.capture = (folder_ / "frame.png").string();
    stage::io::DataFolder::Set(folder_);
    if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.frames = maxFrames;
    o.capture = run.capture;
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<platform::SdlHost> host;
    int32_t titleFrames = 0;
    o.beforeFrame = [&](int32_t frame) {
      auto boot = AppSetup::frmBoot_;
      auto top = FormManager::GetInstance()->GetTopForm();
      if (boot && top == boot) {
        run.bootMaxSeen = std::max(run.bootMaxSeen, boot->LoadMaxCount());
        if (boot->State() == BootForm::STATE_FINISH && run.bootCntAtFinish < 0) {
          run.bootCntAtFinish = boot->LoadCount();
          run.loadMillis = boot->LoadMillis();
        }
        auto sub = boot->BootSub();
        if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention && run.noticeFrame < 0) {
          run.noticeFrame = frame;
          if (acknowledge) sub->OnClick(SubFormBoot::KeyID::_0);
        }
      }
      if (top && top == AppSetup::frmTitle_) {
        if (run.titleFrame < 0) {
          run.titleFrame = frame;
          run.debug = stage::Config::DEBUG, run.https = stage::Config::HTTPS;
          run.autoDisplayAssign = stage::ui::Joystick::AutoDisplayAssign;
          run.platform = AppData::GetInstance().platform_;
          run.appPlatform = stage::ui::IApplication::GetProperty(u"microedition.platform");
          run.secondsToTitle = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (++titleFrames >= 40) host->Quit();
      } else if (!acknowledge && run.noticeFrame >= 0 && frame > run.noticeFrame + 20) {
        host->Quit();
      }
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
    }
    return run;
  }

  // A store of six records written before the program starts, under the
  // program's record key; record 0 as `system` says.
  void PrepareStore(bool goodBackup) {
    stage::io::DataFolder::Set(folder_);
    stage::io::RecordStore::Setup();
    stage::util::Encrypter::SetEncryptionKey(AppSetup::RecordKey());
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    for (int32_t i = 0; i < 6; ++i) store->AddRecord(0);
    if (goodBackup) {
      stage::util::Property backup = AppData::NewSystemSave();
      backup.ints[AppData::SYSSAVEI_BGM_LEVEL] = 5;
      backup.ints[AppData::SYSSAVEI_ATTENTION] = 1;
      backup.ints[AppData::SYSSAVEI_VER] = 148;
      stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SYSSAVE_BACKUP, backup.ToByteArray());
    } else {
      std::ofstream(folder_ / "rs" / "0003", std::ios::binary) << "not a record at all";
    }
    // Record 0 fails its check value.
    std::ofstream(folder_ / "rs" / "0000", std::ios::binary) << "damaged system save";
    stage::io::RecordStore::ResetToDefaults();
  }

  // A store whose system save has seen the notice, with the two completion
  // flags as given.
  void PrepareSystemSave(bool living, bool happiness,
                         const std::function<void(stage::util::Property&)>& edit = nullptr) {
    stage::io::DataFolder::Set(folder_);
    stage::io::RecordStore::Setup();
    stage::util::Encrypter::SetEncryptionKey(AppSetup::RecordKey());
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    for (int32_t i = 0; i < 6; ++i) store->AddRecord(0);
    stage::util::Property save = AppData::NewSystemSave();
    save.ints[AppData::SYSSAVEI_ATTENTION] = 1;
    save.ints[AppData::SYSSAVEI_VER] = 148;
    save.ints[AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING] = living ? 1 : 0;
    save.ints[AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_HAPPINESS_MAX] = happiness ? 1 : 0;
    if (edit) edit(save);
    stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SYSSAVE, save.ToByteArray());
    stage::io::RecordStore::ResetToDefaults();
  }

  // Runs the built program with `args` in the test's data folder and answers
  // what it printed; with `stopAtBootLine` the program is asked to end (as a
  // session's end asks it) a second after it printed its boot time. The
  // program must end cleanly.
  // `status` is the exit status the run must end with; `assetRoot` the data
  // it reads; `withoutDisplay` takes away the display and SDL's driver choice;
  // `convention` leaves ARDEL_DATA_DIR unset and makes the test's folder the
  // XDG data home (and the home folder), where the program finds its data
  // folder by its name.
  std::string RunIsland(const std::vector<std::string>& args, bool stopAtBootLine, int status = 0,
                        const std::string& assetRoot = ARDEL_BUILD_ASSET_DIR, bool withoutDisplay = false,
                        bool convention = false) {
    // The environment and arguments are made before the fork: the child only
    // execs.
    const std::string data = convention ? "XDG_DATA_HOME=" + folder_.string() : "ARDEL_DATA_DIR=" + folder_.string();
    const std::string home = "HOME=" + folder_.string(), assets = "ARDEL_ASSET_DIR=" + assetRoot;
    // The program keeps the rest of the test's environment (the sanitizers'
    // options and suppressions, the GL driver's thread count).
    std::vector<char*> env = {const_cast<char*>(data.c_str()), const_cast<char*>(assets.c_str()),
                              const_cast<char*>("ASAN_OPTIONS=detect_leaks=0")};
    if (convention) env.push_back(const_cast<char*>(home.c_str()));
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      const bool display = entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
                           entry.starts_with("SDL_VIDEODRIVER=");
      const bool place = entry.starts_with("XDG_DATA_HOME=") || entry.starts_with("HOME=");
      if (playersDrawingThreads_ && entry.starts_with("LP_NUM_THREADS=")) continue;
      if (!entry.starts_with("ARDEL_DATA_DIR=") && !entry.starts_with("ARDEL_ASSET_DIR=") &&
          !entry.starts_with("ASAN_OPTIONS=") && !(withoutDisplay && display) && !(convention && place))
        env.push_back(*e);
    }
    env.push_back(nullptr);
    std::vector<char*> argv = {const_cast<char*>(ARDEL_ISLAND_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) {
      ADD_FAILURE() << "no pipe";
      return {};
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
      ADD_FAILURE() << "no fork";
      return {};
    }
    if (pid == 0) {
      ::dup2(fds[1], 1);
      ::dup2(fds[1], 2);
      ::close(fds[0]);
      ::execve(ARDEL_ISLAND_PROGRAM, argv.data(), env.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    FILE* pipe = ::fdopen(fds[0], "r");
    std::string out;
    char line[4096];
    while (stopAtBootLine && std::fgets(line, sizeof line, pipe)) {
      out += line;
      if (out.find("boot to the first title frame: ") != std::string::npos) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ::kill(pid, SIGTERM);
        break;
      }
    }
    for (size_t n; (n = std::fread(line, 1, sizeof line, pipe)) > 0;) out.append(line, n);
    std::fclose(pipe);
    int exit = -1;
    EXPECT_EQ(::waitpid(pid, &exit, 0), pid);
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == status) << "status " << exit << "\n" << out;
    return out;
  }

  static stage::ui::RgbaPixels Pixels(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ByteArray data(static_cast<int32_t>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
    return platform::StbImageCodec().Decode(data);
  }

  static std::set<uint32_t> Colours(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ByteArray data(static_cast<int32_t>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
    const stage::ui::RgbaPixels pic = platform::StbImageCodec().Decode(data);
    std::set<uint32_t> colours;
    for (int32_t i = 0; i + 3 < pic.data.Length(); i += 4) {
      colours.insert(static_cast<uint32_t>(pic.data[i]) << 16 | static_cast<uint32_t>(pic.data[i + 1]) << 8 |
                     pic.data[i + 2]);
    }
    return colours;
  }
};

TEST_F(ProgramTest, FirstStartLoadsEverythingShowsTheNoticeThenTheTitle) {
  const ProgramRun run = RunProgram(true);
  EXPECT_EQ(run.bootMaxSeen, 87);
  EXPECT_EQ(run.bootCntAtFinish, 87);
  ASSERT_GE(run.noticeFrame, 0) << "the first start shows the notice";
  ASSERT_GT(run.titleFrame, run.noticeFrame) << "acknowledging it opens the title";
  // The store got its six records and the flag of the seen notice.
  AppData& app = AppData::GetInstance();
  EXPECT_EQ(stage::io::RecordStore::OpenRecordStore(0)->GetNumRecords(), 6);
  const auto stored = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(stored.ints[AppData::SYSSAVEI_ATTENTION], 1);
  EXPECT_EQ(stored.ints[AppData::SYSSAVEI_VER], 148);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_ATTENTION), 1);
  // The sound pack names its 72 sounds, read beside the packs.
  ASSERT_EQ(AppRes::SoundCount(), 72);
  for (int32_t id : {0, 10, 53, 71}) ASSERT_TRUE(AppRes::GetSound(id)) << id;
  // The audio engine (off in headless runs) finds a clip by its name under
  // the asset root: the sounds lie there.
  for (const char16_t* clip : {u"sound_00", u"sound_10", u"sound_71"}) {
    const auto found = stage::io::PackagedAssetStore::Find(clip);
    ASSERT_TRUE(found) << String(clip).ToUtf8();
    EXPECT_EQ(found->extension(), ".ogg");
  }
  EXPECT_EQ(AppRes::GetSound(AppRes::BgmTitle)->GetLoop(), -1) << "music loops";
  // The title is what the last frame shows: many colours, not a plain screen.
  EXPECT_GT(Colours(run.capture).size(), 200u);
  // The game's configuration: the player's (DEBUG off) on https addresses,
  // whose joystick layer assigns the displays; the game state keeps the
  // platform.
  EXPECT_FALSE(run.debug);
  EXPECT_TRUE(run.https);
  EXPECT_TRUE(run.autoDisplayAssign);
  EXPECT_FALSE(run.appPlatform.IsNullOrEmpty());
  EXPECT_EQ(run.platform, run.appPlatform);
}

TEST_F(ProgramTest, ALaterStartGoesFromTheLoadStraightToTheTitle) {
  RunProgram(true);
  const ProgramRun again = RunProgram(false);
  EXPECT_LT(again.noticeFrame, 0);
  ASSERT_GE(again.titleFrame, 0);
  // Measurements: the whole road (with the loader's closing pause of about
  // 1.25 s) and the packs' and tables' loading.
  std::printf("boot to the first title frame: %.3f s; packs and tables: %lld ms\n", again.secondsToTitle,
              static_cast<long long>(again.loadMillis));
}

// The built program, started as `island --headless --frames N --capture
// FILE` on a store whose notice was seen, prints at its first title frame
// how long the boot took from the process's start, with the loader's
// shares, and captures the title.
TEST_F(ProgramTest, TheProgramPrintsItsBootTimeFromTheProcessStartAtTheFirstTitleFrame) {
  PrepareSystemSave(false, false);
  const std::string capture = (folder_ / "title.png").string();
  const auto start = std::chrono::steady_clock::now();
  // Once the line shows, the title runs a second more, then the program is
  // asked to end (as a session's end asks it) and writes its last frame.
  const std::string out = RunIsland({"--headless", "--frames", kFramesToTheBootLine, "--capture", capture}, true);
  const double wallMillis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const char* const lead = "boot to the first title frame: ";
  const size_t at = out.find(lead);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.find(lead, at + 1), std::string::npos) << "printed once";
  double boot = -1, besides = -1, pause = -1;
  long long atlas = -1, load = -1;
  ASSERT_EQ(std::sscanf(out.c_str() + at + std::strlen(lead),
                        "%lf ms (%lf ms besides the loader's closing pause of %lf ms; picture atlases %lld ms, packs "
                        "and tables %lld ms)",
                        &boot, &besides, &pause, &atlas, &load),
            5)
      << out.substr(at);
  // The loader's closing pause lies inside the boot, and the boot inside the
  // process's whole run; the loader's parts were measured.
  EXPECT_EQ(pause, BootForm::loadPauseMs_.load() + 5.0 * BootForm::bowStepMs_.load());
  EXPECT_GT(boot, pause);
  EXPECT_LT(boot, wallMillis);
  EXPECT_NEAR(besides, boot - pause, 1.0);
  EXPECT_GE(atlas, 0);
  EXPECT_GE(load, 0);
  EXPECT_LT(static_cast<double>(atlas + load), besides);
  EXPECT_GT(Colours(capture).size(), 200u) << "the title, not a plain screen";
}

// The issue's own command: `island --headless --frames 200 --capture
// title.png` on a later start shows the title. The program prints its boot
// line at the frame the title form became the top form, and the frame it
// captured at its end is the title's many-coloured scene.
TEST_F(ProgramTest, TwoHundredHeadlessFramesEndOnTheTitle) {
  playersDrawingThreads_ = true;
  PrepareSystemSave(false, false);
  const std::string capture = (folder_ / "title.png").string();
  const std::string frames = kFramesToTheTitle;
  const std::string out = RunIsland({"--headless", "--frames", frames, "--capture", capture}, false);
  EXPECT_NE(out.find("boot to the first title frame: "), std::string::npos)
      << "the title came within " << frames << " frames\n"
      << out;
  ASSERT_TRUE(fs::exists(capture));
  EXPECT_GT(Colours(capture).size(), 200u) << "the title, not the boot screen";
}

// The built program is the player's configuration: its first start's notice
// and its title show no debug buttons (the pad's column "debug", "hittest",
// "slow", "skip" at the left, "captcha" and "hide" at the top right) and no
// debug lines; `--debug` gives the development configuration, which draws
// them over the same frame. Stepped runs: both draw the same frame but for
// what DEBUG adds, the same on any machine, and the 130th already shows the
// title with its buttons (250 frames drew 120 more of it, which took nearly
// half the case's CPU).
TEST_F(ProgramTest, TheBuiltProgramIsThePlayersConfigurationAndDebugDrawsTheDevelopmentLayer) {
  struct Rect {
    int32_t x0, y0, x1, y1;
  };
  // Where the pad's debug buttons lie on a 640 x 480 window.
  const Rect column[] = {{0, 155, 70, 330}, {465, 5, 555, 85}};
  for (const bool seenNotice : {false, true}) {
    SCOPED_TRACE(seenNotice ? "the title" : "the first start's notice");
    std::string captures[2];
    for (const bool debug : {false, true}) {
      fs::remove_all(folder_);
      fs::create_directories(folder_);
      if (seenNotice) PrepareSystemSave(false, false);
      const std::string capture = (folder_ / (debug ? "debug.png" : "player.png")).string();
      std::vector<std::string> args = {"--headless", "--fixed-step", "--frames", "130", "--capture", capture};
      if (debug) args.push_back("--debug");
      RunIsland(args, false);
      ASSERT_TRUE(fs::exists(capture));
      std::ifstream in(capture, std::ios::binary);
      captures[debug ? 1 : 0].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (const char* keep = std::getenv("ARDEL_CONFIGURATION_CAPTURES"); keep && *keep)
        fs::copy_file(capture,
                      fs::path(keep) / ((seenNotice ? "title-" : "notice-") + fs::path(capture).filename().string()),
                      fs::copy_options::overwrite_existing);
    }
    const fs::path player = folder_ / "player.png", debug = folder_ / "debug.png";
    std::ofstream(player, std::ios::binary) << captures[0];
    std::ofstream(debug, std::ios::binary) << captures[1];
    const stage::ui::RgbaPixels a = Pixels(player.string()), b = Pixels(debug.string());
    ASSERT_EQ(a.width, 640);
    ASSERT_EQ(b.width, 640);
    int64_t inColumn = 0;
    for (const Rect& r : column)
      for (int32_t y = r.y0; y < r.y1; ++y)
        for (int32_t x = r.x0; x < r.x1; ++x) {
          const auto i = static_cast<int32_t>(a.Offset(x, y));
          if (a.data[i] != b.data[i] || a.data[i + 1] != b.data[i + 1] || a.data[i + 2] != b.data[i + 2]) ++inColumn;
        }
    EXPECT_GT(inColumn, 2000) << "only --debug draws the pad's debug column";
  }
}

TEST_F(ProgramTest, AFolderWhereThePreferenceFileBelongsIsKeptAsideAndTheGameStarts) {
  playersDrawingThreads_ = true;
  PrepareSystemSave(false, false);
  fs::create_directories(folder_ / "prefs.txt");
  const std::string out = RunIsland({"--headless", "--frames", kFramesToTheBootLine}, true);
  EXPECT_NE(out.find("boot to the first title frame: "), std::string::npos) << out;
  EXPECT_TRUE(fs::is_directory(folder_ / "prefs.txt.damaged"));
  EXPECT_TRUE(fs::is_regular_file(folder_ / "prefs.txt")) << "the preferences are written afresh";
}

// An earlier build kept the preferences in <data home>/ardelapp and the saves
// in <data home>/Brindle: the first start moves both into the program's own
// folder <data home>/island and starts on them (the saved system record has
// seen the notice, so the title comes; the preference the file held is
// written back by the quit); a second start moves nothing, and a file the
// folder already has is never replaced by an earlier build's.
TEST_F(ProgramTest, AnEarlierBuildsTwoDataFoldersMoveOnceIntoTheProgramsFolder) {
  playersDrawingThreads_ = true;
  PrepareSystemSave(false, false);
  const fs::path older = folder_ / "ardelapp", saves = folder_ / "Brindle", own = folder_ / "island";
  fs::create_directories(saves);
  fs::rename(folder_ / "rs", saves / "rs");
  fs::create_directories(older);
  std::ofstream(older / "prefs.txt", std::ios::binary) << "ardel-prefs 1\ns\tcarried\tfrom the earlier build\nend 1\n";
  auto read = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string out =
      RunIsland({"--headless", "--frames", kFramesToTheBootLine}, true, 0, ARDEL_BUILD_ASSET_DIR, false, true);
  EXPECT_NE(out.find("boot to the first title frame: "), std::string::npos) << "the moved saves were read\n" << out;
  EXPECT_FALSE(fs::exists(older));
  EXPECT_FALSE(fs::exists(saves));
  EXPECT_NE(read(own / "prefs.txt").find("carried\tfrom the earlier build"), std::string::npos)
      << "the moved preferences were loaded and written back";
  ASSERT_TRUE(fs::exists(own / "rs" / "0005"));
  // A second start, with an earlier build's preference file come back.
  std::set<fs::path> before;
  for (const auto& e : fs::recursive_directory_iterator(own)) before.insert(e.path());
  fs::create_directories(older);
  std::ofstream(older / "prefs.txt", std::ios::binary) << "ardel-prefs 1\ns\tcarried\tagain\nend 1\n";
  const std::string again = RunIsland({"--headless", "--frames", "200"}, false, 0, ARDEL_BUILD_ASSET_DIR, false, true);
  EXPECT_NE(again.find("was not moved"), std::string::npos) << again;
  EXPECT_NE(read(own / "prefs.txt").find("carried\tfrom the earlier build"), std::string::npos) << "not replaced";
  EXPECT_EQ(read(older / "prefs.txt"), "ardel-prefs 1\ns\tcarried\tagain\nend 1\n") << "kept whole where it was";
  std::set<fs::path> after;
  for (const auto& e : fs::recursive_directory_iterator(own)) after.insert(e.path());
  EXPECT_EQ(after, before) << "nothing more moved";
}

// A data folder whose path runs through a regular file: the player is told
// which folder it is and what is wrong with it (not the crash guard's
// "エラーが発生しました。"), and the game starts without saving.
TEST_F(ProgramTest, ADataFolderPathThroughAFileIsToldInAPlayersWordsAndTheGameStarts) {
  std::ofstream(folder_ / "file") << "not a folder";
  const fs::path kept = folder_;
  folder_ = kept / "file" / "data";
  const std::string out = RunIsland({"--headless", "--frames", "200"}, false);
  folder_ = kept;
  EXPECT_NE(out.find("データフォルダ " + (kept / "file" / "data").string() + " に書き込めません。"), std::string::npos)
      << out;
  EXPECT_NE(out.find("フォルダのあるべき所にファイルがあります。"), std::string::npos) << out;
  EXPECT_EQ(out.find("エラーが発生しました"), std::string::npos) << out;
  EXPECT_EQ(out.find("error: "), std::string::npos) << "no failure: the game started\n" << out;
}

TEST_F(ProgramTest, AHeadlessRunOnBrokenDataPrintsTheErrorAndEndsWithAFailure) {
  PrepareSystemSave(false, false);
  // A data file missing, then one cut short.
  for (const char* how : {"missing", "cut"}) {
    const fs::path assets = folder_ / (std::string("assets-") + how);
    fs::create_directories(assets / "Data");
    for (const auto& entry : fs::directory_iterator(fs::path(ARDEL_BUILD_ASSET_DIR) / "Data")) {
      const fs::path to = assets / "Data" / entry.path().filename();
      if (entry.path().filename() != "image_atlas.dat") {
        fs::create_symlink(fs::canonical(entry.path()), to);
      } else if (std::string(how) == "cut") {
        fs::copy_file(fs::canonical(entry.path()), to);
        fs::resize_file(to, fs::file_size(to) / 3);
      }
    }
    // No frame limit: the run must end by itself.
    const std::string out = RunIsland({"--headless", "--fixed-step"}, false, 1, assets.string());
    EXPECT_NE(out.find("error: "), std::string::npos) << how << "\n" << out;
    EXPECT_EQ(out.find("boot to the first title frame: "), std::string::npos) << how << "\n" << out;
  }
}

// The built program checks its packaged files against the build's check
// table: a changed byte in the master tables ends the headless run with a
// failure that names the file. With --debug (the development configuration)
// no table is in force: a data folder without one still starts.
TEST_F(ProgramTest, TheBuiltProgramRefusesAChangedArchiveByNameAndDebugChecksNothing) {
  PrepareSystemSave(false, false);
  const fs::path changed = folder_ / "assets-changed", untabled = folder_ / "assets-untabled";
  for (const fs::path& assets : {changed, untabled}) {
    fs::create_directories(assets / "Data");
    for (const auto& entry : fs::directory_iterator(fs::path(ARDEL_BUILD_ASSET_DIR) / "Data")) {
      const fs::path to = assets / "Data" / entry.path().filename();
      if (assets == untabled && entry.path().filename() == "checktable.txt") continue;
      if (assets == changed && entry.path().filename() == "xls.dat") {
        fs::copy_file(fs::canonical(entry.path()), to);
        std::fstream f(to, std::ios::binary | std::ios::in | std::ios::out);
        const auto at = static_cast<std::streamoff>(fs::file_size(to) - 7);
        f.seekg(at);
        const char byte = static_cast<char>(f.get() ^ 0x20);
        f.seekp(at);
        f.put(byte);
      } else {
        fs::create_symlink(fs::canonical(entry.path()), to);
      }
    }
  }
  const std::string out = RunIsland({"--headless", "--fixed-step"}, false, 1, changed.string());
  EXPECT_NE(out.find("error: "), std::string::npos) << out;
  EXPECT_NE(out.find((changed / "Data" / "xls.dat").string() + " が壊れています"), std::string::npos) << out;
  EXPECT_NE(out.find("the packaged file xls.dat does not match its check value"), std::string::npos) << out;
  EXPECT_EQ(out.find("boot to the first title frame: "), std::string::npos) << out;
  const std::string debug = RunIsland({"--headless", "--debug"}, true, 0, untabled.string());
  EXPECT_NE(debug.find("boot to the first title frame: "), std::string::npos) << debug;
}

TEST_F(ProgramTest, AWindowWithoutADisplayIsRefusedOnStandardErrorWithAFailure) {
  PrepareSystemSave(false, false);
  const std::string out = RunIsland({"--frames", "20"}, false, 2, ARDEL_BUILD_ASSET_DIR, true);
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
}

TEST_F(ProgramTest, ADamagedSystemSaveIsRestoredFromItsCopyAndTheBootReachesTheTitle) {
  PrepareStore(true);
  const ProgramRun run = RunProgram(false);
  EXPECT_LT(run.noticeFrame, 0) << "the copy had seen the notice";
  ASSERT_GE(run.titleFrame, 0);
  EXPECT_EQ(AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_BGM_LEVEL), 5);
  const ByteArray record0 = stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE);
  const ByteArray record3 = stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE_BACKUP);
  ASSERT_FALSE(record0.IsNull());
  ASSERT_FALSE(record3.IsNull());
  // Record 0 is written again from the copy (and once more by the boot's
  // own write, which keeps the copy as it was): both hold the same save, and
  // the running system save is the one they hold.
  const auto& running = AppData::GetInstance().sysSave_;
  const auto copy = AppData::LoadSystemSave(record3), restored = AppData::LoadSystemSave(record0);
  EXPECT_EQ(copy.ints[AppData::SYSSAVEI_BGM_LEVEL], 5);
  ASSERT_EQ(restored.ints.Length(), copy.ints.Length());
  ASSERT_EQ(running.ints.Length(), copy.ints.Length());
  for (int32_t i = 0; i < copy.ints.Length(); ++i) {
    EXPECT_EQ(restored.ints[i], copy.ints[i]) << "integer " << i << " of record 0";
    EXPECT_EQ(running.ints[i], copy.ints[i]) << "integer " << i << " running";
  }
  ASSERT_EQ(restored.strs.Length(), copy.strs.Length());
  for (int32_t i = 0; i < copy.strs.Length(); ++i) EXPECT_EQ(restored.strs[i], copy.strs[i]) << "string " << i;
}

TEST_F(ProgramTest, WithTheCopyDamagedTooTheDefaultsAreWritten) {
  PrepareStore(false);
  const ProgramRun run = RunProgram(true);
  ASSERT_GE(run.titleFrame, 0);
  const auto record0 = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  const auto& running = AppData::GetInstance().sysSave_;
  struct Case {
    int32_t index, value;
  } cases[] = {{AppData::SYSSAVEI_BGM_LEVEL, 3},           {AppData::SYSSAVEI_SE_LEVEL, 3},
               {AppData::SYSSAVEI_SAVE1_DATE, -1},         {AppData::SYSSAVEI_SAVE2_DATE, -1},
               {AppData::SYSSAVEI_SCREEN_ORIENTATION, -1}, {AppData::SYSSAVEI_PLAY_SOUND, 1},
               {AppData::SYSSAVEI_AUTO_SAVE, 1},           {AppData::SYSSAVEI_VER, 148}};
  // Written to record 0 and running: the damaged copy lent nothing.
  for (const Case& c : cases) {
    EXPECT_EQ(record0.ints[c.index], c.value) << "integer " << c.index << " in record 0";
    EXPECT_EQ(running.ints[c.index], c.value) << "integer " << c.index << " running";
  }
}

// A store whose system save holds one high score: the boot loads it with the
// system save, and the system save the boot writes on its way to the title
// (and any later write) keeps it.
TEST_F(ProgramTest, AHighScoreInTheStoreSurvivesTheBootToTheTitleAndASystemSaveWrite) {
  PrepareSystemSave(false, false, [](stage::util::Property& save) {
    java::io::ByteArrayOutputStream os;
    stage::util::StreamUtil::WriteInt(os, 1);
    HighScore score;
    score.Init(4, 98765);
    score.Serialize(os);
    save.bins[AppData::SYSSAVEB_HIGH_SCORE] = os.ToByteArray();
  });
  // A process's first start: no scores yet in memory.
  AppData::GetInstance().highScoreList_.clear();
  const int32_t before = stage::io::RecordStore::OpenRecordStore(0)->GetNumRecords();
  ASSERT_EQ(before, 6);
  const ProgramRun run = RunProgram(false);
  ASSERT_GE(run.titleFrame, 0);
  auto scores = [](const ByteArray& record) {
    const auto sys = AppData::LoadSystemSave(record);
    java::io::ByteArrayInputStream in(sys.bins[AppData::SYSSAVEB_HIGH_SCORE]);
    std::vector<std::pair<int32_t, int64_t>> out;
    if (sys.bins[AppData::SYSSAVEB_HIGH_SCORE].Length() == 0) return out;
    for (int32_t n = stage::util::StreamUtil::ReadInt(in); n > 0; --n) {
      HighScore h;
      h.Deserialize(in);
      out.emplace_back(h.mapId_, h.value_);
    }
    return out;
  };
  const std::vector<std::pair<int32_t, int64_t>> one = {{4, 98765}};
  AppData& app = AppData::GetInstance();
  ASSERT_EQ(app.highScoreList_.size(), 1u);
  EXPECT_EQ(app.highScoreList_[0]->mapId_, 4);
  EXPECT_EQ(app.highScoreList_[0]->value_, 98765);
  EXPECT_EQ(scores(stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE)), one) << "the boot's write";
  app.SaveSystem();
  EXPECT_EQ(scores(stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE)), one) << "a later write";
  EXPECT_EQ(scores(stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE_BACKUP)), one) << "its copy";
}

TEST_F(ProgramTest, AMissingPictureAtlasEndsInTheErrorStateInsteadOfWaiting) {
  // The asset root without the atlas archive.
  const fs::path assets = folder_ / "assets";
  fs::create_directories(assets / "Data");
  for (const auto& entry : fs::directory_iterator(fs::path(ARDEL_BUILD_ASSET_DIR) / "Data")) {
    if (entry.path().filename() != "image_atlas.dat")
      fs::create_symlink(fs::canonical(entry.path()), assets / "Data" / entry.path().filename());
  }
  stage::io::DataFolder::Set(folder_);
  stage::io::PackagedAssetStore::SetRoot(assets);
  RegisterCommonScreens();
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.drawReadScreensOnly = true;
  o.frames = 3000;
  // Stepped: each frame waits for the loader, so the error comes within the
  // frames however busy the machine is.
  o.fixedStep = true;
  auto host = std::make_shared<platform::SdlHost>(o);
  int32_t frames = 0;
  {
    platform::HostStartup startup(host, folder_);
    frames = host->Run(app);
  }
  // The boot form stays with the set-up: it ended in its error state.
  ASSERT_TRUE(AppSetup::frmBoot_);
  EXPECT_EQ(AppSetup::frmBoot_->State(), BootForm::STATE_ERROR);
  const String text = AppSetup::frmBoot_->Error();
  ASSERT_FALSE(text.IsNull());
  EXPECT_NE(text.view().find(u"読み込みに失敗しました。"), std::u16string::npos) << text.ToUtf8();
  EXPECT_LT(frames, 3000) << "the program ends after the error";
}

// A damaged or missing copy of the game's data, from the program's real
// start: the load's error names the file (or the data folder) and says what
// is wrong with it, the error is the boot's own (not the crash guard's, which
// would keep an error log to send with the saves), and the program ends
// after it.
// In the player's configuration the packaged files are checked against the
// check table the build writes: one changed byte in an archive, or the table
// gone, is refused by the file's name as damaged.
TEST_F(ProgramTest, ABootOnDamagedDataNamesTheFileSaysWhatIsWrongAndEnds) {
  enum How { Missing, Cut, Changed };
  struct Case {
    const char* file;  // the file taken away, cut or changed; "" for the whole data folder
    How how;
    const char16_t* named;  // the place the error names, under the asset root
    const char16_t* wrong;
  } cases[] = {{"load.dat", Missing, u"Data/load.dat", u"がありません"},
               {"gauge.dat", Missing, u"Data/gauge.dat", u"がありません"},
               {"formEditor.dat", Missing, u"Data/formEditor.dat", u"がありません"},
               {"", Missing, u"Data", u"フォルダ"},
               {"chips.dat", Cut, u"Data/chips.dat", u"が途中で切れています"},
               {"xls.dat", Changed, u"Data/xls.dat", u"が壊れています"},
               {"xls.dat", Changed, u"Data/xls.dat", u"does not match its check value"},
               {"human.dat", Changed, u"Data/human.dat", u"does not match its check value"},
               {"checktable.txt", Missing, u"Data/checktable.txt", u"がありません"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(folder_);
    const fs::path assets = folder_ / "assets";
    fs::create_directories(assets);
    if (*c.file != 0) {
      fs::create_directories(assets / "Data");
      for (const auto& entry : fs::directory_iterator(fs::path(ARDEL_BUILD_ASSET_DIR) / "Data")) {
        const fs::path to = assets / "Data" / entry.path().filename();
        if (entry.path().filename() != c.file) {
          fs::create_symlink(fs::canonical(entry.path()), to);
        } else if (c.how == Cut) {
          fs::copy_file(fs::canonical(entry.path()), to);
          fs::resize_file(to, fs::file_size(to) / 3);
        } else if (c.how == Changed) {
          fs::copy_file(fs::canonical(entry.path()), to);
          std::fstream f(to, std::ios::binary | std::ios::in | std::ios::out);
          const auto at = static_cast<std::streamoff>(fs::file_size(to) / 2);
          f.seekg(at);
          const char byte = static_cast<char>(f.get() ^ 0x01);
          f.seekp(at);
          f.put(byte);
        }
      }
    }
    PrepareSystemSave(false, false);
    stage::io::PackagedAssetStore::SetRoot(assets);
    RegisterCommonScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.drawReadScreensOnly = true;
    o.frames = 3000;
    // Stepped: each frame waits for the loader, so the error comes within the
    // frames however busy the machine is.
    o.fixedStep = true;
    auto host = std::make_shared<platform::SdlHost>(o);
    int32_t frames = 0;
    {
      platform::HostStartup startup(host, folder_);
      frames = host->Run(app);
    }
    ASSERT_TRUE(AppSetup::frmBoot_);
    EXPECT_EQ(AppSetup::frmBoot_->State(), BootForm::STATE_ERROR);
    const std::u16string text = AppSetup::frmBoot_->Error().OrEmpty();
    const std::u16string where = String::FromUtf8(assets.string()).str() + u"/" + c.named;
    EXPECT_NE(text.find(u"読み込みに失敗しました。"), std::u16string::npos) << String(text).ToUtf8();
    EXPECT_NE(text.find(where + u" "), std::u16string::npos) << String(text).ToUtf8();
    EXPECT_NE(text.find(c.wrong), std::u16string::npos) << String(text).ToUtf8();
    EXPECT_TRUE(AppData::GetInstance().sysSave_.strs[AppData::SYSSAVES_ERROR].IsNullOrEmpty())
        << "no crash log: " << AppData::GetInstance().sysSave_.strs[AppData::SYSSAVES_ERROR].ToUtf8();
    EXPECT_EQ(FormManager::GetInstance()->GetTopForm(), nullptr) << "every form gone";
    EXPECT_LT(frames, 3000) << "the program ends after the error";
    AppRes::DisposeAll();
    java::lang::JThread::abort_.store(false);
    stage::io::PackagedAssetStore::SetRoot({});
  }
}

// A master table lacking the records the code needs (a building-type table
// of one record, which would draw the town as bare grass) is refused at the
// boot, and the error names the table.
TEST_F(ProgramTest, ATableLackingTheRecordsTheCodeNeedsEndsTheBootNamingTheTable) {
  const fs::path assets = folder_ / "assets-one-type";
  fs::create_directories(assets / "Data");
  for (const auto& entry : fs::directory_iterator(fs::path(ARDEL_BUILD_ASSET_DIR) / "Data")) {
    if (entry.path().filename() != "xls.dat")
      fs::create_symlink(fs::canonical(entry.path()), assets / "Data" / entry.path().filename());
  }
  const fs::path tables = folder_ / "xls";
  tools::archive::Extract(fs::path(ARDEL_BUILD_ASSET_DIR) / "Data" / "xls.dat", tables);
  std::string chips;
  {
    std::ifstream in(tables / "ChipModel.txt", std::ios::binary);
    std::getline(in, chips);
  }
  std::ofstream(tables / "ChipModel.txt", std::ios::binary | std::ios::trunc) << chips << "\n";
  tools::archive::Pack(tables, assets / "Data" / "xls.dat");
  // The data folder of such a build carries its own check table.
  std::vector<fs::path> packaged;
  for (const auto& entry : fs::directory_iterator(assets / "Data")) {
    const fs::path ext = entry.path().extension();
    if (ext == ".dat" || ext == ".bytes") packaged.push_back(entry.path());
  }
  fs::remove(assets / "Data" / "checktable.txt");
  tools::archive::WriteCheckTable(packaged, assets / "Data" / "checktable.txt");
  stage::io::DataFolder::Set(folder_);
  stage::io::PackagedAssetStore::SetRoot(assets);
  RegisterCommonScreens();
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.drawReadScreensOnly = true;
  o.frames = 3000;
  // Stepped: each frame waits for the loader, so the error comes within the
  // frames however busy the machine is.
  o.fixedStep = true;
  std::shared_ptr<platform::SdlHost> host;
  bool titleSeen = false;
  o.beforeFrame = [&](int32_t) {
    const auto top = FormManager::GetInstance()->GetTopForm();
    titleSeen = titleSeen || (top && top == AppSetup::frmTitle_);
    if (AppSetup::frmBoot_ && AppSetup::frmBoot_->State() == BootForm::STATE_ERROR) host->Quit();
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder_);
    host->Run(app);
  }
  ASSERT_TRUE(AppSetup::frmBoot_);
  EXPECT_EQ(AppSetup::frmBoot_->State(), BootForm::STATE_ERROR);
  EXPECT_FALSE(titleSeen) << "no town of bare grass: the title never comes";
  const String text = AppSetup::frmBoot_->Error();
  ASSERT_FALSE(text.IsNull());
  EXPECT_NE(text.ToUtf8().find("ChipModel.txt record 1: this fixed ground id is missing"), std::string::npos)
      << text.ToUtf8();
}

// The trophies of the completion goals: the title with one flag set differs
// from the title without only around that trophy (the trophy and its
// sparkles), and the two trophies stand 83 game pixels apart.
TEST_F(ProgramTest, EachCompletionFlagShowsOnlyItsTrophyWithItsSparkles) {
  struct Box {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  };
  auto titleWith = [&](bool living, bool happiness) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    PrepareSystemSave(living, happiness);
    const ProgramRun run = RunProgram(false);
    EXPECT_GE(run.titleFrame, 0);
    return Pixels(run.capture);
  };
  const stage::ui::RgbaPixels none = titleWith(false, false);
  const stage::ui::RgbaPixels happiness = titleWith(false, true);
  const stage::ui::RgbaPixels living = titleWith(true, false);
  const int32_t gameWidth = surface::GameView::GetInstance()->GetGameWidth();
  ASSERT_GT(gameWidth, 0);
  const int32_t scale = none.width / gameWidth;
  ASSERT_GE(scale, 1);
  auto changed = [&](const stage::ui::RgbaPixels& with) {
    Box b;
    EXPECT_EQ(with.width, none.width);
    for (int32_t y = 0; y < none.height; ++y) {
      for (int32_t x = 0; x < none.width; ++x) {
        // The pad's left soft key in the corner runs with the clock.
        if (x < 24 * scale && y >= none.height - 24 * scale) continue;
        const int32_t i = (y * none.width + x) * 4;
        if (with.data[i] == none.data[i] && with.data[i + 1] == none.data[i + 1] &&
            with.data[i + 2] == none.data[i + 2])
          continue;
        b.left = std::min(b.left, x), b.top = std::min(b.top, y);
        b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
      }
    }
    return b;
  };
  const Box h = changed(happiness), l = changed(living);
  ASSERT_GE(h.right, 0) << "trophy 35 shows";
  ASSERT_GE(l.right, 0) << "trophy 36 shows";
  // The trophy is 36 pixels (the pad's bar may cover some of it); its
  // sparkles reach at most 14 beyond it.
  for (const Box& b : {h, l}) {
    EXPECT_GE(b.right - b.left + 1, 16 * scale);
    EXPECT_LE(b.right - b.left + 1, (36 + 2 * 14) * scale);
    EXPECT_LE(b.bottom - b.top + 1, (36 + 2 * 14) * scale);
  }
  EXPECT_LT(l.right, h.left) << "36 stands left of 35";
  EXPECT_NEAR((h.left + h.right) / 2 - (l.left + l.right) / 2, 83 * scale, 14 * scale);
}

TEST_F(ProgramTest, QuittingWhileTheLoaderRunsEndsTheLoaderBeforeTheApplication) {
  // The window closed (or the frame limit reached) a few frames into the
  // boot, while the loader still hands its work to the UI thread; then a
  // whole start on the same folder.
  for (const int32_t quitFrame : {0, 2, 10}) {
    stage::io::DataFolder::Set(folder_);
    if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    bool loadingAtQuit = false;
    {
      Main app;
      platform::HostOptions o;
      o.headless = true;
      o.frames = 3000;
      std::shared_ptr<platform::SdlHost> host;
      o.beforeFrame = [&](int32_t frame) {
        if (frame == quitFrame + 1) {
          loadingAtQuit = AppSetup::frmBoot_ && AppSetup::frmBoot_->IsLoading();
          host->Quit();
        }
      };
      host = std::make_shared<platform::SdlHost>(o);
      platform::HostStartup startup(host, folder_);
      host->Run(app);
      ASSERT_TRUE(AppSetup::frmBoot_);
      EXPECT_FALSE(AppSetup::frmBoot_->IsLoading()) << "quit at frame " << quitFrame;
    }
    EXPECT_TRUE(loadingAtQuit) << "quit at frame " << quitFrame << " came after the load";
  }
  const ProgramRun run = RunProgram(true);
  EXPECT_EQ(run.bootCntAtFinish, 87);
  EXPECT_GE(run.titleFrame, 0);
}

// The pause between the end of the load and the title, on a fake clock: the
// loader's sleeps add to it, and the boot screen's frames are counted at the
// game's 20 frames a second.
TEST(BootLoadTest, TheTitleFollowsOneAndAQuarterSecondsAfterTheLoadOrOneWithDecide) {
  struct Case {
    int32_t decideAfterStep;  // -1: never
    int64_t millis;
    int32_t frames;
  } cases[] = {{-1, 1250, 25}, {0, 1050, 21}, {2, 1150, 23}};
  for (const Case& c : cases) {
    int64_t clock = 0;
    int32_t steps = 0;
    const int64_t paused = BootForm::ClosingPause(
        [&](int32_t ms) {
          clock += ms;
          return true;
        },
        [&] { return c.decideAfterStep >= 0 && steps++ >= c.decideAfterStep; });
    EXPECT_EQ(paused, c.millis) << "decide after step " << c.decideAfterStep;
    EXPECT_EQ(clock, c.millis);
    // The boot screen's steps over the pause, with host frames 10 ms apart.
    int64_t base = 0;
    int32_t frames = 0;
    for (int64_t now = 10; now <= clock; now += 10) frames += BootForm::PacedSteps(base, now);
    EXPECT_EQ(frames, c.frames) << "decide after step " << c.decideAfterStep;
  }
  // A quit ends the pause.
  EXPECT_EQ(BootForm::ClosingPause([](int32_t) { return false; }, [] { return false; }), -1);
}

TEST(BootLoadTest, TheBootScreenRunsTwentyStepsASecondAndCatchesUpAtMostTwenty) {
  struct Case {
    int64_t elapsed;
    int32_t steps;
    int64_t baseAfter;
  } cases[] = {{0, 0, 0},        {49, 0, 0},       {50, 1, 50},      {120, 2, 100},
               {1049, 20, 1000}, {1050, 20, 1050}, {5000, 20, 5000}, {-30, 0, 0}};
  for (const Case& c : cases) {
    int64_t base = 0;
    EXPECT_EQ(BootForm::PacedSteps(base, c.elapsed), c.steps) << c.elapsed;
    EXPECT_EQ(base, c.baseAfter) << c.elapsed;
  }
  // Frames that come faster than the steps keep the remainder: at 125
  // frames a second (8 ms apart), one second gives 20 steps.
  int64_t base = 0;
  int32_t steps = 0;
  for (int64_t now = 8; now <= 1000; now += 8) steps += BootForm::PacedSteps(base, now);
  EXPECT_EQ(steps, 20);
}

TEST(BootLoadTest, TheStepsAreTheTablesAndTheCountedFilesAndTheAtlases) {
  EXPECT_EQ(BootForm::LoadMax(true), 87);
  EXPECT_EQ(BootForm::LoadMax(false), 83);
}

}  // namespace
