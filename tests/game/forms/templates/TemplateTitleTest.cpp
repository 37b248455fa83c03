// The window titles of the dialog, save-slot and settings templates: white
// text on a black outline, centred on the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/templates/DialogBase.h"
#include "game/forms/templates/SaveSlotBase.h"
#include "game/forms/templates/SettingEx.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class Slots : public RuDoviRediro::SaveSlotBase {
 public:
  Slots() { AddSaveData(u"name", 100, false, u"time"); }
};

// Keeps the drawing colour in the context too, so that an outlined line
// returns to the text's colour after its outline.
class ColourRecording : public stage::ui::RecordingGraphics {
 public:
  void SetColor(int32_t argb) override {
    stage::ui::Graphics::SetColor(argb);
    RecordingGraphics::SetColor(argb);
  }
};

class TemplateTitleTest : public TemplateScreenTest {
 protected:
  // The recorded draws of the title's text: every outline pass, then the text.
  std::vector<std::string> TitleDraws(SubFormEx& s, const std::string& title) {
    ColourRecording rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    std::vector<std::string> out;
    for (const auto& c : rg.Calls())
      if (c.rfind("DrawString(" + title + ",", 0) == 0) out.push_back(c.substr(0, c.find("px")));
    return out;
  }
};

TEST_F(TemplateTitleTest, TitlesAreWhiteOnABlackOutlineCentredOnTheWindow) {
  struct Case {
    std::function<std::shared_ptr<SubFormEx>()> open;
    std::string title;
    int32_t centreX;  // in the window
  };
  const Case cases[] = {
      {[&] {
         return OpenScreen<RuDoviRediro::DialogEx>(u"本文", RuDoviRediro::DialogBase::DIALOG_TYPE::OK,
                                                   std::vector<String>{});
       },
       "メッセージ", 100},
      {[&] { return OpenScreen<Slots>(); }, "セーブスロット 1/1", 112},
      {[&] { return OpenScreen<RuDoviRediro::SettingEx>(); }, "設定", 118},
  };
  for (const Case& c : cases) {
    auto s = c.open();
    const auto draws = TitleDraws(*s, c.title);
    ASSERT_GE(draws.size(), 2u) << c.title;
    const std::string x = "," + std::to_string(c.centreX) + ",";
    for (size_t i = 0; i + 1 < draws.size(); ++i) EXPECT_NE(draws[i].find(" ff000000 "), std::string::npos) << draws[i];
    EXPECT_NE(draws.back().find(x), std::string::npos) << draws.back();
    EXPECT_NE(draws.back().find(",34) ffffffff "), std::string::npos) << draws.back();
  }
}

}  // namespace
