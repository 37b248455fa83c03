// Drawing the fallback input and dialog with Dear ImGui.
#include "platform/imgui/ImGuiOverlay.h"
#include "platform/imgui/WideCharacters.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

namespace ardel::platform {

using stage::ui::GuiOverlayAction;
using stage::ui::GuiOverlayView;

namespace {

const ImU32 kBlackHalf = IM_COL32(0, 0, 0, 128);
const ImU32 kWhite = IM_COL32(255, 255, 255, 255);
const ImVec4 kDark(0.1f, 0.1f, 0.12f, 1.0f);
const ImVec4 kButtonText(0.7f, 0.7f, 0.7f, 1.0f);

std::string Utf8(const String& s) { return s.IsNull() ? std::string() : s.ToUtf8(); }

// The title with its "<br>" marks as line breaks.
std::string TitleText(const String& s) {
  std::string t = Utf8(s);
  // Each replacement shortens the text and adds no new mark, so searching from the start again
  // must end.
  for (size_t at; (at = t.find("<br>")) != std::string::npos;) t.replace(at, 4, "\n");
  return t;
}

void Box(ImDrawList* list, float x, float y, float w, float h, ImU32 colour) {
  list->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), colour);
}

// Centres the text as one block in a box at the cursor, then puts the cursor at the box's lower
// edge whatever the text's height. A text 100 wide in a box of 240 starts 70 in; one wider than
// the box starts at its left edge. The font scale stays set for the window, so callers set their
// own before the next widgets.
void CentredLabel(const std::string& text, float width, float height, float fontSize) {
  ImGui::SetWindowFontScale(fontSize / ImGuiOverlay::FONT_BASE);
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  const ImVec2 start = ImGui::GetCursorPos();
  ImGui::SetCursorPos(
      ImVec2(start.x + std::max(0.0f, (width - size.x) / 2), start.y + std::max(0.0f, (height - size.y) / 2)));
  ImGui::TextUnformatted(text.c_str());
  ImGui::SetCursorPos(ImVec2(start.x, start.y + height));
}

// ImGui wants End after Begin even when Begin returns false, so callers call End outside their
// `if`. The two style values are read during Begin and can be popped straight after it.
bool BeginArea(const char* name, float x, float y, float w, float h) {
  ImGui::SetNextWindowPos(ImVec2(x, y));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  const bool open = ImGui::Begin(name, nullptr,
                                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar(2);
  return open;
}

}  // namespace

void ImGuiOverlay::SetTextInput(bool on) {
  if (textInput_) textInput_(on);
}

GuiOverlayAction ImGuiOverlay::Draw(const GuiOverlayView& view) {
  // Mode 1 is the input; every other value is drawn as the dialog.
  return view.mode == 1 ? DrawInput(view) : DrawDialog(view);
}

GuiOverlayAction ImGuiOverlay::DrawInput(const GuiOverlayView& view) {
  GuiOverlayAction action;
  const float s = static_cast<float>(view.scale);
  ImDrawList* back = ImGui::GetBackgroundDrawList();
  Box(back, 0, 0, 2.0f * static_cast<float>(view.appWidth), 2.0f * static_cast<float>(view.appHeight), kBlackHalf);
  const int32_t w = 240 * view.scale, h = 127 * view.scale;
  // Halving in whole numbers keeps the box on whole pixels: at scale 1 on a screen 801 wide, x is
  // 400 - 120 = 280.
  const float x = static_cast<float>(view.screenWidth / 2 - w / 2),
              y = static_cast<float>(view.screenHeight / 2 - h / 2);
  // The white box reaches s beyond the dark one on each side, and the dark one drawn over it
  // leaves a frame s wide.
  Box(back, x - s, y - s, static_cast<float>(w) + 2 * s, static_cast<float>(h) + 2 * s, kWhite);
  Box(back, x, y, static_cast<float>(w), static_cast<float>(h), ImGui::GetColorU32(kDark));

  const std::string shown = Utf8(view.text);
  // The view's text replaces the edit only when it differs from the text last seen. Otherwise
  // edited_ keeps what the player typed, while a text changed from outside still gets through.
  if (shown != shownText_) edited_ = shownText_ = shown;
  if (BeginArea("##GuiInput", x, y, static_cast<float>(w), static_cast<float>(h))) {
    ImGui::Dummy(ImVec2(0, 5 * s));
    CentredLabel(TitleText(view.title), static_cast<float>(w), 45 * s, static_cast<float>(view.labelFontSize));
    ImGui::Dummy(ImVec2(0, 12 * s - 5 * s));
    ImGui::SetWindowFontScale(static_cast<float>(view.inputFontSize) / FONT_BASE);
    const float fieldW = 200 * s;
    ImGui::SetCursorPosX((static_cast<float>(w) - fieldW) / 2);
    ImGui::SetNextItemWidth(fieldW);
    // The field focused anew starts from the text shown, not from what the
    // layer kept of the field last focused.
    const bool focus = view.resetFocus && view.select == 0;
    if (focus && !focusAsked_) {
      ++fieldFocus_;
      WideCharacters::Shared().Clear();  // the field before is gone with its text
    }
    focusAsked_ = focus;
    // The counter is part of the field's ID, so a raised count makes ImGui see a field it has no
    // edit state for.
    ImGui::PushID(fieldFocus_);
    if (focus) ImGui::SetKeyboardFocusHere();
    // The field holds the text with its characters beyond U+FFFF as their
    // stand-ins; the entry gets them back (the library keeps 16-bit
    // characters, which would turn them into U+FFFD).
    WideCharacters& wide = WideCharacters::Shared();
    const std::string held = wide.ToLayer(edited_);
    // The buffer is rebuilt from edited_ on each frame, so the spare 256 bytes limit what one
    // frame can add, not the whole entry. They include the closing zero: 12 bytes held leave room
    // for 255 more.
    std::vector<char> buffer(held.size() + 256, '\0');
    std::copy(held.begin(), held.end(), buffer.begin());
    if (ImGui::InputText("##InputField", buffer.data(), buffer.size())) {
      edited_ = wide.FromLayer(buffer.data());
      // Recording the edit as already shown keeps it from being taken for an outside change when
      // the view brings the same text back.
      shownText_ = edited_;
      action.textChanged = true;
      action.text = String::FromUtf8(edited_);
    }
    ImGui::PopID();
    ImGui::SetWindowFontScale(static_cast<float>(view.buttonFontSize) / FONT_BASE);
    const float buttonW = 80 * s, buttonH = 32 * s;
    // At scale 1 the pair starts at (240 - 160) / 2 = 40 across and 127 - 32 - 4 = 91 down.
    ImGui::SetCursorPos(ImVec2((static_cast<float>(w) - 2 * buttonW) / 2, static_cast<float>(h) - buttonH - 4 * s));
    ImGui::PushStyleColor(ImGuiCol_Text, kButtonText);
    // SetKeyboardFocusHere acts on the next widget, so it must stand directly before its button.
    // In this overlay select 0 is the field, 1 the negative button and 2 the positive.
    if (view.resetFocus && view.select == 1) ImGui::SetKeyboardFocusHere();
    // ImGui takes the ID from "###" onwards, so a changed label leaves the button the same widget.
    if (ImGui::Button((Utf8(view.negative) + "###InputNegative").c_str(), ImVec2(buttonW, buttonH))) action.pressed = 1;
    ImGui::SameLine(0, 0);
    if (view.resetFocus && view.select == 2) ImGui::SetKeyboardFocusHere();
    if (ImGui::Button((Utf8(view.positive) + "###InputPositive").c_str(), ImVec2(buttonW, buttonH))) action.pressed = 2;
    ImGui::PopStyleColor();
  }
  ImGui::End();
  return action;
}

GuiOverlayAction ImGuiOverlay::DrawDialog(const GuiOverlayView& view) {
  GuiOverlayAction action;
  const float s = static_cast<float>(view.scale);
  ImDrawList* back = ImGui::GetBackgroundDrawList();
  Box(back, 0, 0, static_cast<float>(view.appWidth), static_cast<float>(view.appHeight), kBlackHalf);
  const int32_t w = 244 * view.scale, h = 160 * view.scale;
  const float x = static_cast<float>(view.screenWidth / 2 - w / 2),
              y = static_cast<float>(view.screenHeight / 2 - h / 2);
  const float labelH = 45 * s;
  Box(back, x - s, y - s, static_cast<float>(w) + 2 * s, static_cast<float>(h) + 2 * s, kWhite);
  // Two dark boxes over the white one leave a line s high between title and message: at scale 1
  // the title covers 0 to 45 and the message 46 to 160.
  Box(back, x, y, static_cast<float>(w), labelH, ImGui::GetColorU32(kDark));
  Box(back, x, y + labelH + s, static_cast<float>(w), static_cast<float>(h) - labelH - s, ImGui::GetColorU32(kDark));

  if (BeginArea("##GuiDialog", x, y, static_cast<float>(w), static_cast<float>(h))) {
    ImGui::Dummy(ImVec2(0, 4 * s));
    CentredLabel(TitleText(view.title), static_cast<float>(w), labelH, static_cast<float>(view.labelFontSize));
    ImGui::Dummy(ImVec2(0, s));
    const float buttonH = 32 * s;
    const float messageW = std::min(200 * s, static_cast<float>(w));
    // The message gets the height left above the buttons. The lower bound matters because
    // BeginChild reads a size of zero or less as a request for the remaining space.
    const float messageH = std::max(s, static_cast<float>(h) - ImGui::GetCursorPosY() - buttonH - 8 * s);
    ImGui::SetCursorPosX((static_cast<float>(w) - messageW) / 2);
    // A long message scrolls inside this child window, so the buttons keep their place. EndChild
    // is due whatever BeginChild returns.
    ImGui::BeginChild("##DialogMessage", ImVec2(messageW, messageH));
    ImGui::SetWindowFontScale(static_cast<float>(view.messageFontSize) / FONT_BASE);
    ImGui::PushTextWrapPos(messageW);
    ImGui::TextUnformatted(Utf8(view.text).c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    ImGui::Dummy(ImVec2(0, 4 * s));
    ImGui::SetWindowFontScale(static_cast<float>(view.buttonFontSize) / FONT_BASE);
    const int32_t count = static_cast<int32_t>(view.buttons.size());
    const float buttonW = std::min(80 * s, 120 * s);
    // Three buttons at scale 1 start at (244 - 240) / 2 = 2; four need 320, so the row starts at
    // the left edge and runs past the right one.
    ImGui::SetCursorPosX(std::max(0.0f, (static_cast<float>(w) - buttonW * static_cast<float>(count)) / 2));
    ImGui::PushStyleColor(ImGuiCol_Text, kButtonText);
    for (int32_t i = 0; i < count; ++i) {
      if (i > 0) ImGui::SameLine(0, 0);
      if (view.resetFocus && view.select == i) ImGui::SetKeyboardFocusHere();
      // The index in the ID keeps two buttons with the same label apart. It is also the number
      // reported as pressed and compared with select.
      const std::string id = Utf8(view.buttons[static_cast<size_t>(i)]) + "###DialogButton" + std::to_string(i);
      if (ImGui::Button(id.c_str(), ImVec2(buttonW, buttonH))) action.pressed = i;
    }
    ImGui::PopStyleColor();
  }
  ImGui::End();
  return action;
}

}  // namespace ardel::platform
