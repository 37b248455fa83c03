// Characters beyond U+FFFF kept through the 16-bit GUI library: the stand-ins
// a text takes and gives back, and a typed one reaching the entry's text
// through the library's own field.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "framework/app/GuiOverlay.h"
#include "platform/imgui/ImGuiLayer.h"
#include "platform/imgui/ImGuiOverlay.h"
#include "platform/imgui/WideCharacters.h"

using namespace ardel;
using ardel::platform::ImGuiLayer;
using ardel::platform::ImGuiOverlay;
using ardel::platform::WideCharacters;

namespace {

// The code points of a UTF-8 text, as the 16-bit library holds it (each
// character beyond U+FFFF is U+FFFD to it).
bool FitsTheLibrary(const std::string& utf8) {
  const std::u16string units = String::FromUtf8(utf8).str();
  for (char16_t u : units)
    if (u >= 0xD800 && u <= 0xDFFF) return false;
  return true;
}

TEST(WideCharactersTest, EachTextComesBackAsItWentInAndHoldsOnlyCharactersTheLibraryKeeps) {
  WideCharacters wide;
  const struct {
    const char* text;
    bool changed;  // the library's copy differs from the text
  } cases[] = {
      {"", false},
      {"太郎", false},
      {"𠮷", true},
      {"𠮷野家", true},
      {"𩸽と𠮷と𩸽", true},
      {"\xef\xb7\x90", true},  // U+FDD0, of the stand-ins' range itself
      {"\xef\xb7\xaf"
       "a",
       true},                   // U+FDEF, the first stand-in given
      {"\xee\x80\x80", false},  // U+E000, private use: the library's filter is its own
      {"😀 smile", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string held = wide.ToLayer(c.text);
    EXPECT_TRUE(FitsTheLibrary(held));
    EXPECT_EQ(held != c.text, c.changed);
    EXPECT_EQ(wide.FromLayer(held), c.text);
  }
  // The same character stands as the same stand-in each time; two apart.
  EXPECT_EQ(wide.ToLayer("𠮷"), wide.ToLayer("𠮷"));
  EXPECT_NE(wide.ToLayer("𠮷"), wide.ToLayer("𩸽"));
  // A text the table gave nothing for is read back as it is.
  EXPECT_EQ(WideCharacters().FromLayer("\xef\xb7\xaf"), "\xef\xb7\xaf");
  // Cleared, the table gives its first stand-in again.
  WideCharacters other;
  const std::string first = other.ToLayer("𠮷");
  other.Clear();
  EXPECT_EQ(other.ToLayer("😀"), first);
  EXPECT_EQ(other.FromLayer(first), "😀");
}

TEST(WideCharactersTest, OnceEveryStandInIsGivenANewWideCharacterIsTheReplacementCharacter) {
  WideCharacters wide;
  std::u16string many;
  for (char32_t c = 0x20000; c <= 0x20000 + (WideCharacters::LAST - WideCharacters::FIRST); ++c) {
    many.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    many.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
  }
  const std::string all = String(many).ToUtf8();
  EXPECT_EQ(wide.FromLayer(wide.ToLayer(all)), all) << "every stand-in given once";
  EXPECT_EQ(wide.ToLayer("😀"), "\xef\xbf\xbd") << "none left: U+FFFD, as the library would make it";
  EXPECT_EQ(wide.ToLayer("太郎"), "太郎");
}

// The overlay's field typed into through the library (as the layer hands it
// a text event's characters): the entry's text keeps the character beyond
// U+FFFF, and an entry shown with one gives it back unchanged when typed on.
TEST(WideCharactersTest, ACharacterBeyondTheLibrarysRangeTypedInTheFieldReachesTheEntrysText) {
  ImGuiLayer layer{nullptr, nullptr};
  ImGuiOverlay overlay;
  layer.SetDisplaySize(400, 300);
  stage::ui::GuiOverlayView view;
  view.mode = 1;
  view.scale = 1;
  view.appWidth = view.screenWidth = 400;
  view.appHeight = view.screenHeight = 300;
  view.text = u"太郎";
  view.labelFontSize = view.buttonFontSize = view.inputFontSize = 20;
  view.resetFocus = true;
  layer.Frame([&] { overlay.Draw(view); });
  view.resetFocus = false;
  stage::ui::GuiOverlayAction typed;
  for (int i = 0; i < 5; ++i) {
    if (i == 1) ImGui::GetIO().AddInputCharactersUTF8(WideCharacters::Shared().ToLayer("𠮷").c_str());
    if (i == 2) ImGui::GetIO().AddInputCharactersUTF8("野");
    layer.Frame([&] {
      const auto a = overlay.Draw(view);
      if (a.textChanged) typed = a;
    });
    if (typed.textChanged) view.text = typed.text;  // the shell shows what was typed
  }
  EXPECT_TRUE(typed.textChanged);
  EXPECT_EQ(typed.text.ToUtf8(), "𠮷野") << "the field opens with its text selected; both characters kept";
}

}  // namespace
