// The overlays laid out by Dear ImGui without a back end: the boxes and
// controls of both overlays at their scale, a mouse press on the positive
// button and on a dialog button, typed text reaching the shell's input, and
// the composition state from text-editing events.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

#include "framework/app/GuiOverlay.h"
#include "platform/imgui/ImGuiLayer.h"
#include "platform/imgui/ImGuiOverlay.h"

using namespace ardel;
using ardel::platform::ImGuiLayer;
using ardel::platform::ImGuiOverlay;
using ardel::stage::ui::GuiOverlay;
using ardel::stage::ui::GuiOverlayAction;
using ardel::stage::ui::GuiOverlayView;

namespace {

GuiOverlayView View(int32_t mode, int32_t scale, int32_t sw, int32_t sh) {
  GuiOverlayView v;
  v.mode = mode;
  v.scale = scale;
  v.appWidth = sw;
  v.appHeight = sh;
  v.screenWidth = sw;
  v.screenHeight = sh;
  v.title = u"名前を入力";
  v.text = u"太郎";
  v.positive = u"OK";
  v.negative = u"Cancel";
  v.buttons = {u"はい", u"いいえ"};
  v.labelFontSize = 20 * scale;
  v.buttonFontSize = 20 * scale;
  v.inputFontSize = 20 * scale;
  v.messageFontSize = 12 * scale;
  return v;
}

class ImGuiOverlayTest : public ::testing::Test {
 protected:
  // Draws frames until one reports an action (or `frames` have passed).
  GuiOverlayAction Frames(const GuiOverlayView& view, int frames, const std::function<void(int)>& input = nullptr) {
    GuiOverlayAction last;
    for (int i = 0; i < frames; ++i) {
      if (input) input(i);
      layer.Frame([&] {
        GuiOverlayAction a = overlay.Draw(view);
        if (a.pressed >= 0 || a.textChanged) last = a;
      });
    }
    return last;
  }
  ImGuiWindow* Window(const char* name) { return ImGui::FindWindowByName(name); }

  ImGuiLayer layer{nullptr, nullptr};
  ImGuiOverlay overlay;
};

TEST_F(ImGuiOverlayTest, InputBoxIsCentredAtItsScale) {
  struct Case {
    int32_t scale, sw, sh;
  };
  for (const Case& c : {Case{3, 720, 1280}, Case{1, 400, 300}}) {
    layer.SetDisplaySize(static_cast<float>(c.sw), static_cast<float>(c.sh));
    Frames(View(1, c.scale, c.sw, c.sh), 2);
    ImGuiWindow* w = Window("##GuiInput");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size.x, 240.0f * static_cast<float>(c.scale));
    EXPECT_EQ(w->Size.y, 127.0f * static_cast<float>(c.scale));
    EXPECT_EQ(w->Pos.x, static_cast<float>(c.sw / 2 - 120 * c.scale));
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
  }
}

TEST_F(ImGuiOverlayTest, AClickOnThePositiveButtonAndTypedText) {
  layer.SetDisplaySize(400, 300);
  const GuiOverlayView view = View(1, 1, 400, 300);
  Frames(view, 2);
  // The positive button is the right half of the centred button row.
  const float x = 200 + 40, y = 150 - 127 / 2 + 127 - 4 - 16;
  const GuiOverlayAction click = Frames(view, 4, [&](int i) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, static_cast<float>(y));
    io.MouseDown[0] = i == 1;
  });
  EXPECT_EQ(click.pressed, 2);

  GuiOverlayView focused = view;
  focused.resetFocus = true;  // the field takes the keyboard focus
  const GuiOverlayAction typed = Frames(focused, 4, [&](int i) {
    ImGuiIO& io = ImGui::GetIO();
    if (i == 2) io.AddInputCharactersUTF8("子");
  });
  EXPECT_TRUE(typed.textChanged);
  EXPECT_EQ(typed.text, u"子") << "the focused field starts with its text selected";
}

TEST_F(ImGuiOverlayTest, DialogHasOneButtonPerResultAndAnswersByIndex) {
  layer.SetDisplaySize(720, 1280);
  GuiOverlayView view = View(2, 3, 720, 1280);
  Frames(view, 2);
  ImGuiWindow* w = Window("##GuiDialog");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Size.x, 244.0f * 3);
  EXPECT_EQ(w->Size.y, 160.0f * 3);
  // Both buttons inside the box: the second one's centre.
  const float bx = 360 + 80 * 3 / 2, by = 640 + 80 * 3 - 4 * 3 - 16 * 3;
  const GuiOverlayAction click = Frames(view, 4, [&](int i) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(bx, by);
    io.MouseDown[0] = i == 1;
  });
  EXPECT_EQ(click.pressed, 1);
}

TEST_F(ImGuiOverlayTest, TextEditingEventsDriveTheComposition) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  std::strcpy(e.edit.text, "た");
  layer.ProcessEvent(e);
  EXPECT_TRUE(GuiOverlay::ImeComposition.load());
  e.type = SDL_TEXTINPUT;
  layer.ProcessEvent(e);
  EXPECT_FALSE(GuiOverlay::ImeComposition.load());
}

// The host runs no frame while no overlay is shown, so the field of one
// entry is the last thing the layer saw when the next entry opens: the
// second entry, and the one after it, take typed text as the first does.
TEST_F(ImGuiOverlayTest, EachEntryOpenedAfterAnotherTakesTypedText) {
  layer.SetDisplaySize(400, 300);
  for (const char16_t* start : {u"太郎", u"花子", u"次郎"}) {
    SCOPED_TRACE(String(start).ToUtf8());
    GuiOverlayView view = View(1, 1, 400, 300);
    view.text = start;
    view.resetFocus = true;  // the opening frame
    layer.Frame([&] { overlay.Draw(view); });
    view.resetFocus = false;
    const GuiOverlayAction typed = Frames(view, 4, [&](int i) {
      if (i == 2) ImGui::GetIO().AddInputCharactersUTF8("子");
    });
    EXPECT_TRUE(typed.textChanged);
    EXPECT_EQ(typed.text, u"子") << "the field opens focused, its text selected";
  }
}

}  // namespace
