// The crash guard of the frame: what an exception that escaped a frame
// leaves in the error log of the system save (cut at 5120 characters to
// the last 1024), the dialog it shows, and the support screen it pushes
// onto the emptied stack.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/base/Service.h"
#include "framework/form/FormBase.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/storage/RecordStore.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/GameDataServices.h"
#include "game/main/AppIds.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/MyConfig.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

using namespace ardel;
using namespace ardel::game;

namespace {

// Stands in for a real screen: its text is whatever the test gives, so it can be found again in
// the log's list of open forms and recognised on top of the stack. The id 9 is the same for every
// instance, so only the name tells two of them apart.
class NamedForm : public stage::form::FormBase {
 public:
  explicit NamedForm(String name) : FormBase(9), name_(std::move(name)) {}
  String ToString() override { return name_; }
  String name_;
};

// A form of the given id.
class IdForm : public stage::form::FormBase {
 public:
  explicit IdForm(int32_t id) : FormBase(id) {}
};

String Repeat(char16_t c, size_t n) { return String(std::u16string(n, c)); }

// Traces both sides of the limit: 5000 + 120 = 5120 is kept whole, while 5000 + 121 = 5121 is cut
// to 1024. The third case shows that one oversized entry is cut even when the log before it is
// empty.
TEST(CrashGuardLogTest, TheLogIsCutToItsLast1024CharactersOnlyBeyond5120) {
  struct Case {
    size_t before, entry, kept;
  } cases[] = {{5000, 120, 5120}, {5000, 121, 1024}, {0, 5121, 1024}, {0, 10, 10}};
  for (const Case& c : cases) {
    // The closing mark counts towards the entry's length, hence the minus one. An entry length of
    // 0 would wrap around in size_t, so each case needs at least 1.
    const String log = Main::AppendErrorLog(Repeat(u'a', c.before), Repeat(u'b', c.entry - 1) + u"!");
    EXPECT_EQ(static_cast<size_t>(log.Length()), c.kept) << c.before << "+" << c.entry;
    EXPECT_EQ(log.view().back(), u'!') << "the newest entry's end is kept";
  }
}

class CrashGuardTest : public storage_test::StorageFixture {
 protected:
  std::shared_ptr<stage::ui::ScriptedDialogServices> dialogs = std::make_shared<stage::ui::ScriptedDialogServices>();
  // Members are initialised in the order they are declared, so this must stay below dialogs, which
  // it takes as its argument.
  ScopedService<stage::ui::DialogServices> dialogScope{dialogs};
  std::unique_ptr<Main> app;
  std::vector<String> supportErrors;

  void SetUp() override {
    StorageFixture::SetUp();
    stage::Config::Create(&MyConfig::Table());  // the program's configuration
    AppData::Create();
    app = std::make_unique<Main>();
    // Replaces the support screen's factory with one that records the error text it receives. The
    // lambda captures this fixture, so TearDown has to clear the static before the fixture is
    // destroyed.
    Main::supportForm_ = [this](const String& error) {
      supportErrors.push_back(error);
      return std::make_shared<NamedForm>(u"SpForm");
    };
    // Static, so it outlives a test. Tests that need the log to be writable set it to true
    // themselves.
    Main::gameSaveExists_ = false;
  }
  void TearDown() override {
    Main::supportForm_ = nullptr;
    Main::gameSaveExists_ = false;
    app.reset();
    FormManager::Reset();
    StorageFixture::TearDown();
  }
  // Reads the log held in memory; what was written to the record store has to be checked
  // separately.
  String Log() { return AppData::GetInstance().sysSave_.strs[AppData::SYSSAVES_ERROR]; }
};

TEST_F(CrashGuardTest, BeforeAnyGameSaveTheDialogAndTheSupportScreenShowAndNothingIsLogged) {
  // The development configuration (--debug): the exception's text follows.
  stage::Config::Create(&MyConfig::Table(), true);
  FormManager::GetInstance()->Push(std::make_shared<NamedForm>(u"BootForm:1"));
  // The exception is handed over directly, without being thrown or a frame being run.
  app->OnFrameException(std::runtime_error("boom"));
  EXPECT_TRUE(Log().IsNullOrEmpty());
  EXPECT_EQ(stage::io::RecordStore::ReadRecord(0, 0).Length(), 0) << "the system save is not written";
  const auto shown = dialogs->ShownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, stage::ui::Dialog::DIALOG_INFO);
  EXPECT_EQ(shown[0].title, String(u"ｴﾗｰ"));
  ASSERT_TRUE(stage::Config::DEBUG);
  EXPECT_TRUE(shown[0].message.view().starts_with(u"エラーが発生しました。")) << shown[0].message.ToUtf8();
  EXPECT_NE(shown[0].message.view().find(u"boom"), std::u16string::npos);
  ASSERT_EQ(supportErrors.size(), 1u);
  auto top = FormManager::GetInstance()->GetTopForm();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->ToString(), String(u"SpForm"));
}

// The pad's web button held over the title asks the game for the support
// screen, which goes on top of the stack.
TEST_F(CrashGuardTest, TheSupportScreenAskedForByThePadGoesOnTopOfTheTitle) {
  AppSetup::InstallServices();
  FormManager::GetInstance()->Push(std::make_shared<NamedForm>(u"TitleForm:0"));
  GameDataServices::Get()->PushSupportForm();
  // Removed before the first ASSERT, because a failing ASSERT leaves the test at once and would
  // skip the removal.
  AppSetup::RemoveServices();
  ASSERT_EQ(supportErrors.size(), 1u);
  EXPECT_TRUE(supportErrors[0].IsNullOrEmpty()) << "no error goes with it";
  auto top = FormManager::GetInstance()->GetTopForm();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->ToString(), String(u"SpForm"));
  // The title stays underneath here, whereas the crash path empties the stack first.
  EXPECT_EQ(FormManager::GetInstance()->GetFormsNum(), 2);
}

TEST_F(CrashGuardTest, TwoExceptionsAppendTwoEntriesWithTheOpenFormsInOrderAndWriteTheSystemSave) {
  Main::gameSaveExists_ = true;
  FormManager::GetInstance()->Push(std::make_shared<NamedForm>(u"TitleForm:0"));
  app->OnFrameException(std::runtime_error("first"));
  const String once = Log();
  // Has to be taken between the two exceptions: the second entry lists the stack as the first one
  // left it, and handling the second changes the stack again.
  const String forms = Main::OpenFormsText();
  app->OnFrameException(std::runtime_error("second"));
  const std::u16string log = Log().OrEmpty();
  const size_t first = log.find(u"first"), second = log.find(u"second");
  ASSERT_NE(first, std::u16string::npos);
  ASSERT_NE(second, std::u16string::npos);
  EXPECT_LT(first, second);
  // Holds only while both entries together stay within 5120 characters; a cut would drop the start
  // of the log.
  EXPECT_EQ(log.substr(0, once.view().size()), once.OrEmpty()) << "the second entry follows the first";
  EXPECT_NE(once.view().find(u":TitleForm:0\n"), std::u16string::npos) << String(once).ToUtf8();
  // Compares the log's tail, one character longer than the form list to take in the colon before
  // it. A list of 8 characters would be checked against the last 9.
  EXPECT_EQ(log.substr(log.size() - forms.view().size() - 1), u":" + forms.OrEmpty()) << "the second lists the stack";
  // The written system save holds the same log.
  const auto stored = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(stored.strs[AppData::SYSSAVES_ERROR], Log());
}

TEST_F(CrashGuardTest, WithoutDebugTheDialogShowsNoExceptionText) {
  // The player's configuration, as the program's own settings give it.
  ASSERT_FALSE(stage::Config::DEBUG);
  // No form was pushed, so this also runs the guard on an empty stack.
  app->OnFrameException(std::runtime_error("boom"));
  const auto shown = dialogs->ShownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  // Compares the whole message, so any text appended to it fails the test.
  EXPECT_EQ(shown[0].message, String(u"エラーが発生しました。"));
}

TEST_F(CrashGuardTest, ARefusedPermissionSaysTheGameCannotStartAndLogsNothing) {
  // With a game save present an ordinary exception would be logged, so the empty log below is due
  // to the kind of exception.
  Main::gameSaveExists_ = true;
  FormManager::GetInstance()->Push(std::make_shared<NamedForm>(u"BootForm:0"));
  app->OnFrameException(stage::util::NotPermitException(stage::util::NotPermitException::PermissionType::Storage,
                                                        u"ストレージ", nullptr));
  const auto shown = dialogs->ShownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, String(u"確認"));
  EXPECT_NE(shown[0].message.view().find(u"起動できません。"), std::u16string::npos);
  EXPECT_TRUE(Log().IsNullOrEmpty());
  EXPECT_TRUE(supportErrors.empty());
}

// A screen that comes on top of the town (a sub-form after the town form)
// stops the town's flick; one that comes after another screen leaves it.
TEST_F(CrashGuardTest, AScreenComingOverTheTownStopsTheTownsFlick) {
  AppSetup::frmGame_ = std::make_shared<GameForm>();
  auto manager = FormManager::GetInstance();
  // The form on the stack only carries the town's id and is not frmGame_ itself. The town is thus
  // recognised by id, while the speeds are cleared on frmGame_.
  manager->Push(std::make_shared<IdForm>(FORMID_GAME));
  manager->PreUpdate();
  // Set after the town's own PreUpdate, so that only the next screen's arrival can clear them.
  // Both axes start away from zero, one of them negative.
  AppSetup::frmGame_->touchCameraSpeedX_ = 9, AppSetup::frmGame_->touchCameraSpeedZ_ = -4;
  manager->Push(std::make_shared<SubForm>());
  manager->PreUpdate();
  EXPECT_EQ(AppSetup::frmGame_->touchCameraSpeedX_, 0.0f);
  EXPECT_EQ(AppSetup::frmGame_->touchCameraSpeedZ_, 0.0f);
  AppSetup::frmGame_->touchCameraSpeedX_ = 9;
  // The form beneath is now a sub-form, no longer the town, so the 9 must survive.
  manager->Push(std::make_shared<SubForm>());
  manager->PreUpdate();
  EXPECT_EQ(AppSetup::frmGame_->touchCameraSpeedX_, 9.0f) << "a screen over a screen";
  // TearDown does not release this static. The checks above are EXPECTs, which carry on after a
  // failure, so this line is still reached.
  AppSetup::frmGame_.reset();
}

}  // namespace
