// The message dialog: translated title and text with "<br>" line breaks, the
// headless answers and installed dialog services.
#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/text/Language.h"

using namespace ardel;
using ardel::stage::ui::Dialog;
using ardel::stage::ui::DialogServices;
using ardel::stage::util::Language;
using ardel::stage::util::LanguageServices;

namespace {

class Brackets : public LanguageServices {
 public:
  String TranslateText(const String& text, bool) override { return String(u"[") + text + u"]"; }
};

class Answering : public DialogServices {
 public:
  void Show(const Dialog& dialog, std::function<void(int32_t)> onFinish) override {
    shownTitle = dialog.Title();
    onFinish(Dialog::BUTTON_YES);
  }
  String shownTitle;
};

TEST(DialogTest, TitleAndTextAreTranslatedWithLineBreaks) {
  Service<LanguageServices>::Install(std::make_shared<Brackets>());
  Dialog d(Dialog::DIALOG_INFO, u"確認");
  d.SetText(u"一行目<br>二行目");
  EXPECT_EQ(d.Title(), u"[確認]");
  EXPECT_EQ(d.Text(), u"[一行目\n二行目]");
  Service<LanguageServices>::Install(nullptr);
}

TEST(DialogTest, HeadlessDialogsAnswerAtOnce) {
  stage::Config::PRINT = false;
  struct Case {
    int32_t type, button;
  };
  for (const Case& c : {Case{Dialog::DIALOG_INFO, Dialog::BUTTON_OK}, Case{Dialog::DIALOG_ERROR, Dialog::BUTTON_OK},
                        Case{Dialog::DIALOG_YESNO, Dialog::BUTTON_NO},
                        Case{Dialog::DIALOG_YESNOCANCEL, Dialog::BUTTON_CANCEL}}) {
    int32_t pressed = 0;
    Dialog(c.type, u"t").Show([&](int32_t b) { pressed = b; });
    EXPECT_EQ(pressed, c.button) << c.type;
  }
  stage::Config::PRINT = true;

  auto answering = std::make_shared<Answering>();
  Service<DialogServices>::Install(answering);
  int32_t pressed = 0;
  Dialog(Dialog::DIALOG_YESNO, u"質問").Show([&](int32_t b) { pressed = b; });
  EXPECT_EQ(pressed, Dialog::BUTTON_YES);
  EXPECT_EQ(answering->shownTitle, u"質問");
  Service<DialogServices>::Install(nullptr);
}

}  // namespace
