// The account deletion walk-through: the check text against digests
// computed elsewhere, the four locks and the delete button, paging back,
// and the retry dialog of a failed request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/form/screens/AccountDeleteForm.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/ArdelBaseServices.h"
#include "tests/framework/form/screens/ScreenRig.h"

using namespace ardel;
using namespace ardel::stage::form;
using ardel::stage::Config;
using ardel::stage::form::testing::ScreenRig;
using ardel::stage::system::ArdelBaseServices;
using ardel::stage::ui::Canvas;

namespace {

class Account : public ArdelBaseServices {
 public:
  String GetFriendId() override { return friendId; }
  String GetUserId() override { return userId; }
  // The call is counted and its arguments are noted before the exception is thrown, so failed
  // requests show up in the counters too.
  void ConnectUser(const String& mode, const String& other) override {
    ++calls;
    lastMode = mode.ToUtf8() + "/" + other.ToUtf8();
    if (fail) throw IOException("E401");
  }
  String friendId = String::Empty(), userId = String::Empty();
  bool fail = false;
  int calls = 0;
  std::string lastMode;
};

TEST(AccountDeletePasswordTest, PasswordIsASliceOfTheDigestOfBothIds) {
  auto account = std::make_shared<Account>();
  ScopedService<ArdelBaseServices> installed(account);
  // Expected slices from Python's hashlib: sha256/sha1(utf8)[22:38].
  struct Case {
    // The second row has characters outside ASCII, so it only matches if the ids are hashed as
    // UTF-8.
    const char16_t* friendId;
    const char16_t* userId;
    const char16_t* sha256;
    const char16_t* sha1;
  } cases[] = {
      {u"F1234567", u"u-89abcdef", u"c8a65bd64573a868", u"54294dd5b351270e"},
      {u"友達0001", u"user42", u"30d96949b26449c0", u"ceea3afec076b85e"},
      {u"", u"", u"c8996fb92427ae41", u"ef95601890afd807"},
  };
  Config::ResetToDefaults();
  for (const Case& c : cases) {
    account->friendId = c.friendId;
    account->userId = c.userId;
    // DEBUG picks the digest: off takes the slice from SHA-256, on takes it from SHA-1. Both are
    // checked for the same ids. The slice ends at 38, which fits the 40 hex digits of SHA-1 as
    // well as the 64 of SHA-256.
    Config::DEBUG = false;
    EXPECT_EQ(AccountDeleteForm::MakePassword(), c.sha256) << String(c.friendId).ToUtf8();
    Config::DEBUG = true;
    EXPECT_EQ(AccountDeleteForm::MakePassword(), c.sha1) << String(c.friendId).ToUtf8();
  }
  // The settings are static, so a DEBUG left on would change the passwords of later tests.
  Config::ResetToDefaults();
}

class AccountDeleteFormTest : public ::testing::Test {
 protected:
  // The form is pushed before Init, and every test starts on the first page with the form on the
  // stack.
  void SetUp() override {
    // The strings "delete" and "x" are handed through to the service unchanged; the failed request
    // test finds them again as "delete/x".
    form = std::make_shared<AccountDeleteForm>(AccountDeleteForm::TYPE_GAME_ACCOUNT, u"delete", u"x",
                                               LibraryFormBase::ID_DLGCMD, LibraryFormBase::ID_SWITCH);
    rig.forms->Push(form);
    form->Init();
  }
  // Chooses Yes (the touch value a button sets) and confirms.
  void Yes() {
    // The choice has to be set before the key is pressed, because one Update reads both. It must
    // be set for each page, since a page change puts the highlight back on No. The release at the
    // end makes the next press count as a new one.
    form->SetTouchValue(LibraryFormBase::VALUE_SELECT, AccountDeleteForm::SELECT_YES);
    rig.Press(Canvas::KEY_SELECT);
    form->Update();
    rig.Release();
  }
  ScreenRig rig;
  // Members are built in this order and destroyed in reverse: the account must exist before it is
  // installed, and the form goes first, while the service is still there.
  std::shared_ptr<Account> account = std::make_shared<Account>();
  ScopedService<ArdelBaseServices> installed{account};
  std::shared_ptr<AccountDeleteForm> form;
};

TEST_F(AccountDeleteFormTest, DeleteButtonWorksOnlyWithAllFourLocksReleased) {
  Yes();
  ASSERT_EQ(form->Page(), AccountDeleteForm::PAGE_1_FOURCORNERS);
  // Draws the form anew on each call and looks at the rectangles it registers. The four locks must
  // be there whatever their state; the delete button is registered only once all of them are open.
  auto hasDelete = [&] {
    int locks = 0;
    bool button = false;
    for (const auto& c : rig.DrawTouches(*form)) {
      if (c->id == LibraryFormBase::ID_SWITCH) ++locks;
      if (c->id == LibraryFormBase::ID_DLGCMD) button = true;
    }
    EXPECT_EQ(locks, 4);
    return button;
  };
  EXPECT_FALSE(hasDelete());
  // Each write toggles the corner whose index it carries, and Lock is true while the corner is
  // locked. After this loop 0, 1 and 2 are open and 3 is still locked.
  for (int i = 0; i < 3; ++i) form->SetTouchValue(LibraryFormBase::VALUE_BOOL, i);
  EXPECT_FALSE(form->Lock(0));
  EXPECT_TRUE(form->Lock(3));
  EXPECT_FALSE(hasDelete());
  // Locking a corner again and releasing it toggles it back.
  form->SetTouchValue(LibraryFormBase::VALUE_BOOL, 1);
  EXPECT_TRUE(form->Lock(1));
  EXPECT_EQ(form->GetTouchValue(LibraryFormBase::VALUE_BOOL, 1), 1);
  form->SetTouchValue(LibraryFormBase::VALUE_BOOL, 1);
  // Corner 1 was locked again above and has just been reopened, so opening 3 releases the last
  // one.
  form->SetTouchValue(LibraryFormBase::VALUE_BOOL, 3);
  EXPECT_TRUE(hasDelete());
}

TEST_F(AccountDeleteFormTest, ButtonRowsRegisterOneRectanglePerButtonOrTheWholeArea) {
  // The list is static. It is cleared right after drawing and before the first ASSERT, which would
  // leave the test early on failure and keep the list filled for others.
  AccountDeleteForm::RequestIdProducts = {Config::PID};
  auto two = rig.DrawTouches(*form);
  AccountDeleteForm::RequestIdProducts.clear();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->value, LibraryFormBase::VALUE_SELECT | 0);
  EXPECT_EQ(two[1]->value, LibraryFormBase::VALUE_SELECT | 1);
  EXPECT_EQ(two[1]->x - two[0]->x, 99 + 6);
  form->ChangePage(AccountDeleteForm::PAGE_4_EXIT);
  auto one = rig.DrawTouches(*form);
  // A single button takes the whole area as its rectangle, so its left edge is 0 and not the edge
  // of a drawn button.
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->x, 0);
  // Confirming the closing page removes every form.
  auto below = std::make_shared<FormBase>(1);
  rig.forms->Push(form, below, true);
  rig.Press(Canvas::KEY_SELECT);
  form->Update();
  EXPECT_EQ(form->Result(), AccountDeleteForm::RESLUT_DELETE);
  // The other form received no input of its own, so its finish mode shows that the confirmation
  // reaches the rest of the stack and not just this screen.
  EXPECT_EQ(below->GetProcessMode(), FormModes::MODE_FINISH);
}

TEST_F(AccountDeleteFormTest, BackFromTheFinalQuestionLocksAllFourAgain) {
  Yes();
  // All four corners have to be opened first, because the page moves on only through the delete
  // button.
  for (int i = 0; i < 4; ++i) form->SetTouchValue(LibraryFormBase::VALUE_BOOL, i);
  Yes();
  ASSERT_EQ(form->Page(), AccountDeleteForm::PAGE_2_FINALANSWER);
  // Select with No highlighted (the default after every page change) goes back.
  rig.Press(Canvas::KEY_SELECT);
  form->Update();
  EXPECT_EQ(form->Page(), AccountDeleteForm::PAGE_1_FOURCORNERS);
  // Going back must not leave the corners open, or the final question could be reached again
  // without releasing them.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(form->Lock(i)) << i;
  // From page 0, No closes the screen.
  rig.Release();
  form->ChangePage(AccountDeleteForm::PAGE_0_SELECT);
  rig.Press(Canvas::KEY_SELECT);
  form->Update();
  EXPECT_EQ(form->GetProcessMode(), FormModes::MODE_FINISH);
}

TEST_F(AccountDeleteFormTest, AFailedRequestOffersARetryAndNoClosesTheScreen) {
  account->fail = true;
  form->ChangePage(AccountDeleteForm::PAGE_3_DELETE);
  // Entering the page starts the request on a thread. The account's counters are plain members, so
  // the thread has to be joined before they are read.
  form->JoinThread();
  EXPECT_EQ(account->calls, 1);
  EXPECT_EQ(account->lastMode, "delete/x");
  // The failure is only picked up in Update, which opens the dialog; the thread has already ended
  // by then.
  form->Update();
  ASSERT_EQ(rig.dialogs->shown.size(), 1u);
  EXPECT_EQ(rig.dialogs->shown[0]->request.message, u"エラーが発生しました<br>リトライしますか？");
  EXPECT_EQ(rig.dialogs->shown[0]->request.type, 3);
  // Yes retries the request.
  rig.dialogs->Answer(4);
  // The answer is acted on in Update, which starts a new request thread. The account still fails,
  // so the second join is followed by a second dialog.
  form->Update();
  form->JoinThread();
  EXPECT_EQ(account->calls, 2);
  form->Update();
  ASSERT_EQ(rig.dialogs->shown.size(), 2u);
  // No closes the whole screen.
  rig.dialogs->Answer(8);
  // No is answered by closing without another request, so there is no thread to join here.
  form->Update();
  EXPECT_EQ(form->GetProcessMode(), FormModes::MODE_FINISH);
}

}  // namespace
