// The library screens' questions reach the dialog form, and the desktop
// buttons' achievement screen is pushed, once the form stack is installed.
#include "framework/form/screens/LibraryScreenOpeners.h"

#include "framework/form/screens/DialogForm.h"
#include "framework/form/screens/TrophyManagementForm.h"
#include "framework/io/runtime/Dialog.h"
#include "tests/framework/form/screens/ScreenFixture.h"

namespace ardel::stage::form {
namespace {

using ui::Canvas;
using ui::Dialog;

// An empty body is enough: the base SetUp installs the canvas and the form manager and pushes
// `bottom`. The tests install no opener themselves, so the services they fetch have to be there
// once that manager is installed.
class LibraryScreenOpenersTest : public testing::ScreenFixture {};

// The answer can be read as soon as the key press is handled, while the form itself needs further
// frames to leave the stack. GetResult gives 0 until then, so 0 means unanswered here.
TEST_F(LibraryScreenOpenersTest, AQuestionOpensADialogFormAboveItsOpenerAndReadsItsAnswer) {
  LibraryDialogRequest request;
  request.type = 3;
  request.title = u"確認";
  request.message = u"続けますか";
  const std::shared_ptr<FormBase> shown = Service<LibraryDialogServices>::Get()->ShowDialog(bottom.get(), request);
  ASSERT_NE(shown, nullptr);
  auto* dialog = dynamic_cast<DialogForm*>(shown.get());
  ASSERT_NE(dialog, nullptr);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), shown);
  EXPECT_EQ(Service<LibraryDialogServices>::Get()->GetResult(*shown), 0) << "open";
  Press(*dialog, Canvas::KEY_SELECT);
  EXPECT_EQ(Service<LibraryDialogServices>::Get()->GetResult(*shown), Dialog::BUTTON_YES);
  Frame();
  Frame();
  EXPECT_TRUE(LibraryDialogServices::IsClosed(*shown));
  EXPECT_EQ(manager->GetTopForm(), bottom);
}

// Each KEY_DOWN moves the selection by one, 0 to 1 to 2, and select then answers 2, the index of
// the third caption, where the typed dialog above answers a Dialog button constant.
TEST_F(LibraryScreenOpenersTest, CaptionsOfAnUntypedDialogBecomeButtonsAndAnswerTheirIndex) {
  LibraryDialogRequest request;
  request.type = -1;  // no standard row: the captions are the buttons
  request.message = u"どれにしますか";
  request.buttons = {u"はい", u"いいえ", u"あとで"};
  request.buttonsInColumn = true;
  request.dim = false;
  const std::shared_ptr<FormBase> shown = Service<LibraryDialogServices>::Get()->ShowDialog(nullptr, request);
  auto* dialog = dynamic_cast<DialogForm*>(shown.get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ButtonTexts().size(), 3u);
  EXPECT_TRUE(dialog->CmdsVertical());
  Frame();
  Press(*dialog, Canvas::KEY_DOWN);
  EXPECT_EQ(dialog->Select(), 1);
  Press(*dialog, Canvas::KEY_DOWN);
  EXPECT_EQ(dialog->Select(), 2);
  Press(*dialog, Canvas::KEY_SELECT);
  EXPECT_EQ(Service<LibraryDialogServices>::Get()->GetResult(*shown), 2);
}

TEST_F(LibraryScreenOpenersTest, TheAchievementScreenIsPushedAndTheOpenersLeaveWithTheStack) {
  Service<ui::LibraryScreenServices>::Get()->PushAchievementScreen();
  Frame();
  EXPECT_NE(dynamic_cast<TrophyManagementForm*>(manager->GetTopForm().get()), nullptr);

  // With no manager installed there is no stack to push on, so ShowDialog has to answer null
  // rather than a form.
  FormManagerBase::Install(nullptr);
  LibraryDialogRequest request;
  EXPECT_EQ(Service<LibraryDialogServices>::Get()->ShowDialog(nullptr, request), nullptr);
  // Puts the manager back so that TearDown starts from the state SetUp left.
  FormManagerBase::Install(manager);
}

}  // namespace
}  // namespace ardel::stage::form
