// The support screen from the program's real start: opened from the title
// and by the crash guard, its menu, window and keys, and an upload and a
// download carried out through its confirmations (over a fake transport).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/services/LibraryScreenServices.h"
#include "framework/base/Service.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/GameDataServices.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SpForm.h"
#include "game/main/TitleForm.h"
#include "game/state/AppData.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/main/SupportTestSupport.h"

namespace support_screen_test {

using namespace ardel;
using namespace ardel::game;
using namespace support_test;
namespace fs = std::filesystem;
using stage::ui::Canvas;

namespace {

using Form = std::shared_ptr<stage::form::FormBase>;

// Each test hands Run a step callback that works as a small state machine: its `stage` moves on
// only when the awaited form is on top, because forms open and close over several frames. The
// callback stores what it sees in locals, and the expectations mostly follow once the program has
// ended.
class SupportScreenTest : public ::testing::Test {
 protected:
  fs::path folder_;
  std::shared_ptr<stage::ui::ScriptedDialogServices> dialogs = std::make_shared<stage::ui::ScriptedDialogServices>();
  // Declared after `dialogs`, since members are initialised in declaration order and the scope is
  // built from that pointer.
  ScopedService<stage::ui::DialogServices> dialogScope{dialogs};
  std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();

  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder;
    // clearing it first removes what an aborted run with the same id may have left.
    folder_ = fs::temp_directory_path() / ("ardel-support-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    stage::io::DataFolder::Set(folder_);
    stage::io::RecordStore::Setup();
    stage::util::Encrypter::SetEncryptionKey(AppSetup::RecordKey());
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    // The records have to exist before WriteRecord fills the system save and slot 1; the other
    // four stay as AddRecord made them.
    for (int32_t i = 0; i < 6; ++i) store->AddRecord(0);
    stage::util::Property save = AppData::NewSystemSave();
    save.ints[AppData::SYSSAVEI_ATTENTION] = 1;
    // The directory in this path matters: the upload test expects the text to go out as
    // "IOException at x.cpp".
    save.strs[AppData::SYSSAVES_ERROR] = u"IOException at /home/someone/x.cpp";
    stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SYSSAVE, save.ToByteArray());
    stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SAVE1, GameRecord(u"みなと", 2, 3, 4, 5000));
    stage::io::RecordStore::ResetToDefaults();
    SpForm::transport_ = transport;
    Main::supportForm_ = nullptr;  // the program installs the support screen
  }
  void TearDown() override {
    // Both statics outlive the fixture, so without this the next test in the process would start
    // with this test's transport and support screen.
    SpForm::transport_ = nullptr;
    Main::supportForm_ = nullptr;
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }

  // Runs the program headless; `step` sees the top form every frame once
  // the title has shown and answers true to quit.
  void Run(const std::function<bool(const Form& top)>& step, int32_t maxFrames = 1500,
           const std::string& capture = std::string()) {
    stage::io::DataFolder::Set(folder_);
    // TearDown clears the root, so it is set again for each test, while a root that is already set
    // is kept.
    if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    // Bounds the run: a step that never answers true ends here, and the expectations after Run
    // then fail instead of the test hanging.
    o.frames = maxFrames;
    o.capture = capture;
    // Declared ahead of the callback, which captures it by reference: the host is built from
    // options that already contain the callback, so it can only be assigned afterwards.
    std::shared_ptr<platform::SdlHost> host;
    bool titled = false;
    o.beforeFrame = [&](int32_t) {
      auto top = FormManager::GetInstance()->GetTopForm();
      // The null check matters while nothing is open yet: a null top would equal a title form that
      // is still null. Once set, `titled` stays true, so the step also sees the forms that open
      // over the title.
      if (top && top == AppSetup::frmTitle_) titled = true;
      if (titled && step(top)) host->Quit();
    };
    host = std::make_shared<platform::SdlHost>(o);
    platform::HostStartup startup(host, folder_);
    host->Run(app);
  }
  // The colours of a captured frame.
  static std::set<uint32_t> Colours(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ByteArray data(static_cast<int32_t>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
    const stage::ui::RgbaPixels pic = platform::StbImageCodec().Decode(data);
    std::set<uint32_t> colours;
    // Four bytes make a pixel and the alpha is left out: 200, 200, 255 becomes 0xC8C8FF. The bound
    // i + 3 keeps a short tail from being read past its end.
    for (int32_t i = 0; i + 3 < pic.data.Length(); i += 4) {
      colours.insert(static_cast<uint32_t>(pic.data[i]) << 16 | static_cast<uint32_t>(pic.data[i + 1]) << 8 |
                     pic.data[i + 2]);
    }
    return colours;
  }
  // Null for a form of another type and for a null top, so the tests use it both to ask whether
  // the support screen is on top and to reach it.
  static std::shared_ptr<SpForm> Support(const Form& f) { return std::dynamic_pointer_cast<SpForm>(f); }
  static std::vector<std::string> Labels(const SpForm& s) {
    std::vector<std::string> out;
    // The label is the second entry of a command row, turned into UTF-8 to compare with the source
    // literals.
    for (const auto& c : s.Commands()) out.push_back(c[1].ToUtf8());
    return out;
  }
};

TEST_F(SupportScreenTest, FromTheTitleTwoRowsAndTheKeysWrapAround) {
  int32_t stage = 0, waited = 0;
  std::vector<int32_t> selects;
  std::vector<std::string> labels;
  int32_t height = 0;
  Run([&](const Form& top) {
    if (stage == 0 && top == AppSetup::frmTitle_) {
      GameDataServices::Get()->PushSupportForm();
      stage = 1;
    } else if (stage == 1 && Support(top)) {
      labels = Labels(*Support(top));
      height = Support(top)->WindowHeight();
      selects.push_back(Support(top)->Select());
      Canvas::GetInstance()->KeyClick(Canvas::KEY_UP);
      stage = 2;
    } else if (stage == 2 && ++waited > 3) {
      selects.push_back(Support(top)->Select());
      Canvas::GetInstance()->KeyClick(Canvas::KEY_DOWN);
      stage = 3;
      waited = 0;
    } else if (stage == 3 && ++waited > 3) {
      selects.push_back(Support(top)->Select());
      return true;
    }
    return false;
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"全てのﾃﾞｰﾀを送信", "お問合せコードを入力"}));
  // Two rows give 86 and the three rows after a crash give 105, so a row adds 19.
  EXPECT_EQ(height, 86);
  EXPECT_EQ(selects, (std::vector<int32_t>{0, 1, 0}))
      << "up from the first row is the last; down from the last the first";
}

// The shell's support key on the title (the pad's site key held) pushes the
// game's support screen over the title.
TEST_F(SupportScreenTest, TheShellsSupportKeyPushesTheGamesSupportScreen) {
  bool pushed = false, shown = false;
  Run([&](const Form& top) {
    if (!pushed && top == AppSetup::frmTitle_) {
      pushed = Service<stage::ui::LibraryScreenServices>::Get()->PushSupportScreen();
      // A refused push ends the run at once; after a successful one the following frames wait for
      // the screen to come up.
      return !pushed;
    }
    shown = pushed && Support(top) != nullptr;
    return shown;
  });
  EXPECT_TRUE(pushed);
  EXPECT_TRUE(shown);
}

// The title's left soft key "ｻｲﾄ" opens the maker's portal site in the
// browser (the headless host only logs the page).
TEST_F(SupportScreenTest, TheTitlesSiteKeyOpensThePortalSite) {
  int32_t frames = 0;
  // This value is static and may already have been changed by an earlier test, so the run looks
  // for a difference from it and not for a fixed number.
  const int32_t before = Canvas::lastOpenBrowserFrame_.load();
  bool opened = false;
  Run([&](const Form& top) {
    if (top != AppSetup::frmTitle_) return false;
    ++frames;
    // Pressed once, on the 30th title frame. The run ends as soon as the browser value changes, or
    // on the 91st title frame if it never does.
    if (frames == 30) Canvas::GetInstance()->KeyClick(Canvas::KEY_SOFT1);
    opened = Canvas::lastOpenBrowserFrame_.load() != before;
    return opened || frames > 90;
  });
  ASSERT_FALSE(stage::Config::URL_SITE.IsNullOrEmpty());
  EXPECT_TRUE(opened);
}

TEST_F(SupportScreenTest, AfterACrashTheErrorTextIsTheMiddleRowAndUploadsAreCrashReports) {
  int32_t stage = 0;
  std::vector<std::string> labels;
  int32_t height = 0;
  bool crash = false;
  String text;
  int32_t shown = 0;
  // Lies in the test's folder, which TearDown removes; that is why a capture to be kept is copied
  // out below.
  const std::string capture = (folder_ / "support.png").string();
  Run(
      [&](const Form& top) {
        if (stage == 0 && top == AppSetup::frmTitle_) {
          // Calls the handler directly with an exception, so no real frame has to fail; its
          // message must turn up in the screen's text.
          Main::GetInstance()->OnFrameException(std::runtime_error("the frame broke"));
          stage = 1;
        } else if (stage == 1 && Support(top)) {
          labels = Labels(*Support(top));
          height = Support(top)->WindowHeight();
          crash = Support(top)->CrashReport();
          text = Support(top)->Text();
          // Quits on the 31st frame with the support screen on top, so the captured picture shows
          // it drawn. The locals are overwritten each frame and hold the last values.
          return ++shown > 30;  // a few drawn frames
        }
        return false;
      },
      1500, capture);
  // A variable that is set but empty counts as not set. Without overwrite_existing the copy would
  // fail when the target is already there from an earlier run.
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"); keep && *keep && fs::exists(capture))
    fs::copy_file(capture, keep, fs::copy_options::overwrite_existing);
  EXPECT_TRUE(Colours(capture).count(0xC8C8FF)) << "the selected row is filled";
  EXPECT_EQ(labels, (std::vector<std::string>{"全てのﾃﾞｰﾀを送信", "エラー内容を表示する", "お問合せコードを入力"}));
  EXPECT_EQ(height, 105);
  EXPECT_TRUE(crash);
  EXPECT_NE(text.ToUtf8().find("the frame broke"), std::string::npos);
}

// Confirmed with yes, the upload runs, the stored error log is emptied and
// the screen closes; the log went out without the absolute path.
TEST_F(SupportScreenTest, AConfirmedUploadSendsEverythingAndEmptiesTheErrorLog) {
  int32_t stage = 0;
  Run(
      [&](const Form& top) {
        if (stage == 0 && top == AppSetup::frmTitle_) {
          GameDataServices::Get()->PushSupportForm();
          stage = 1;
        } else if (stage == 1 && Support(top)) {
          // The first row is selected when the screen opens, and that is the one that sends all
          // data.
          Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
          stage = 2;
        } else if (stage == 2 && !Support(top) && std::dynamic_pointer_cast<MyFormBase>(top) &&
                   top != AppSetup::frmTitle_) {
          // Reached when a form that is neither the support screen nor the title is on top, which
          // is the confirmation. The title has to be excluded, or it could be popped in its place.
          std::dynamic_pointer_cast<MyFormBase>(top)->Pop(0);  // "はい"
          stage = 3;
        } else if (stage == 3 && top == AppSetup::frmTitle_) {
          // The title on top again means that both the question and the support screen are gone.
          return true;  // the screen closed
        }
        return false;
      },
      3000);
  // Fatal checks, because the lines below index the requests, which would be out of range if the
  // upload had not run.
  ASSERT_EQ(stage, 3);
  ASSERT_EQ(transport->requests.size(), 2u);
  const std::string info = AsText(transport->requests[0].body);
  EXPECT_NE(info.find("err=IOException at x.cpp\nsystem"), std::string::npos) << info;
  // Read from the stored record and not from the state in memory, so the emptied log must really
  // have been written.
  const auto sys = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_ERROR], u"");
}

// A decided inquiry code downloads a bare game record, which replaces slot 1
// and its summary once the player said yes; the restart message follows.
TEST_F(SupportScreenTest, ADecidedInquiryCodeWritesTheDownloadedGameBack) {
  const ByteArray game = GameRecord(u"はまべ", 5, 1, 2, 777);
  // Holds `game` by reference, so the record has to outlive the run. The size request gets the
  // length as decimal text; any other request gets the whole record, whatever position it asks
  // for.
  transport->answer = [&game](const Request& r) {
    if (r.url.ends_with("&size=1")) return Bytes(std::to_string(game.Length()));
    return game;
  };
  int32_t stage = 0;
  bool restart = false, unchangedBeforeYes = false;
  Run(
      [&](const Form& top) {
        if (stage == 0 && top == AppSetup::frmTitle_) {
          GameDataServices::Get()->PushSupportForm();
          stage = 1;
        } else if (stage == 1 && Support(top)) {
          Support(top)->DecideInquiryCode(u"");
          stage = 2;
        } else if (stage == 2 && !Support(top) && std::dynamic_pointer_cast<MyFormBase>(top) &&
                   top != AppSetup::frmTitle_) {
          // The overwrite question: nothing is written before the yes.
          unchangedBeforeYes = Vec(stage::io::RecordStore::ReadRecord(0, 1)) != Vec(game);
          std::dynamic_pointer_cast<MyFormBase>(top)->Pop(0);  // "はい"
          stage = 3;
        } else if (stage == 3 && std::dynamic_pointer_cast<SubFormDialogOKSub>(top)) {
          restart = true;
          return true;
        }
        return false;
      },
      3000);
  EXPECT_TRUE(unchangedBeforeYes) << "the download waits for the player's yes";
  EXPECT_TRUE(restart) << "the restart message shows";
  ASSERT_FALSE(transport->requests.empty());
  EXPECT_TRUE(transport->requests[0].url.ends_with("&load=save.bin&size=1"));
  EXPECT_EQ(Vec(stage::io::RecordStore::ReadRecord(0, 1)), Vec(game));
  const auto sys = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_NAME], u"はまべ");
  // Year, month and hour packed as two decimal digits each: year 5, month 1 and hour 2 give 5 *
  // 10000 + 1 * 100 + 2 = 50102.
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE1_DATE], 50102);
}

}  // namespace

}  // namespace support_screen_test
