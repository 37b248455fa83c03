/*
 * Describes the pad's buttons in tables and uses them to draw a button and register its touch
 * area. AddTouch is the main path: it looks up the button's row, draws the pictures and caption if
 * it has a Graphics, then hands the area from TouchArea to the GamePad surface. The same surface's
 * touch state decides whether the held picture appears. Texture sizes come from the table here,
 * but pictures are drawn by the pad's own index, found by name.
 */
#include "game/forms/widgets/FormEditorGamePad.h"

#include "framework/base/ScopeExit.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/widgets/SoftLabel.h"

#include <string>

namespace ardel::RuDoviRediro {

namespace {

using P = FormEditorGamePad;
constexpr int32_t TEX_BUTTON = P::TEX_BUTTON, TEX_BUTTON_L = P::TEX_BUTTON_L, TEX_BUTTON_H = P::TEX_BUTTON_H,
                  TEX_SBUTTON = P::TEX_SBUTTON, TEX_SBUTTON_L = P::TEX_SBUTTON_L, TEX_SBUTTON_H = P::TEX_SBUTTON_H,
                  TEX_UP_L = P::TEX_UP_L, TEX_DOWN_L = P::TEX_DOWN_L, TEX_LEFT_L = P::TEX_LEFT_L,
                  TEX_RIGHT_L = P::TEX_RIGHT_L, TEX_SELECT_L = P::TEX_SELECT_L;

// A row's position must equal its TEX_ constant in the header, since the table is read by index.
// The first 25 rows are written out; the loops below fill in the rest.
std::array<FormEditorGamePad::Texture, 51> BuildTextures() {
  std::array<FormEditorGamePad::Texture, 51> t{{
      {u"TEX_BG_SHOW", 0, 0, 0, 0, 0, 320, 160},
      {u"TEX_BG_HIDE1", 1, 0, 0, 0, 0, 320, 65},
      {u"TEX_BG_HIDE2_TOP", 1, 0, 0, 0, 67, 320, 50},
      {u"TEX_BG_HIDE2_BOTTOM", 1, 0, 0, 0, 118, 320, 90},
      {u"TEX_BUTTON", 0, 0, 0, 1, 161, 73, 37},
      {u"TEX_BUTTON_L", 0, -5, -7, 75, 161, 81, 47},
      {u"TEX_BUTTON_H", 0, -1, 1, 237, 161, 73, 34},
      {u"TEX_SBUTTON", 0, 0, 0, 0, 198, 38, 20},
      {u"TEX_SBUTTON_L", 0, -5, -2, 320, 230, 41, 22},
      {u"TEX_SBUTTON_H", 0, -1, 0, 237, 196, 37, 17},
      {u"TEX_UP_L", 0, 0, 0, 322, 1, 109, 57},
      {u"TEX_DOWN_L", 0, 0, 0, 322, 59, 109, 57},
      {u"TEX_LEFT_L", 0, 0, 0, 322, 117, 56, 109},
      {u"TEX_RIGHT_L", 0, 0, 0, 379, 117, 56, 109},
      {u"TEX_SELECT_L", 0, 0, 0, 157, 161, 78, 78},
      {u"TEX_ARDEL1", 0, 0, 0, 432, 13, 21, 19},
      {u"TEX_ARDEL2", 0, 0, 0, 454, 13, 20, 19},
      {u"TEX_COPYLIGHT", 0, 0, 0, 432, 0, 52, 12},
      {u"TEX_COPYLIGHT_EN", 0, 0, 0, 432, 53, 52, 12},
      {u"TEX_PAD_ON", 0, 0, 0, 432, 65, 22, 12},
      {u"TEX_PAD_OFF", 0, 0, 0, 453, 65, 22, 12},
      {u"TEX_SOFT1_FRAME", 1, -1, 0, 320, 0, 85, 46},
      {u"TEX_SOFT2_FRAME", 1, 1, 0, 320, 46, 85, 46},
      {u"TEX_AM", 2, 0, 0, 106, 1, 10, 5},
      {u"TEX_PM", 2, 0, 0, 106, 7, 10, 5},
  }};
  static constexpr std::u16string_view digits[] = {u"TEX_0", u"TEX_1", u"TEX_2", u"TEX_3", u"TEX_4",
                                                   u"TEX_5", u"TEX_6", u"TEX_7", u"TEX_8", u"TEX_9"};
  // The digits sit 10 pixels apart in one strip: 7 goes to row 32 with u = 72.
  for (int32_t d = 0; d < 10; ++d) t[static_cast<size_t>(25 + d)] = {digits[d], 2, 0, 0, 2 + 10 * d, 1, 8, 10};
  t[35] = {u"TEX_COLON", 2, 0, 0, 102, 1, 3, 10};
  static constexpr std::u16string_view battery[] = {
      u"TEX_BATTERY0",  u"TEX_BATTERY1",  u"TEX_BATTERY2",  u"TEX_BATTERY3", u"TEX_BATTERY4",
      u"TEX_BATTERY5",  u"TEX_BATTERY6",  u"TEX_BATTERY7",  u"TEX_BATTERY8", u"TEX_BATTERY9",
      u"TEX_BATTERY10", u"TEX_BATTERY11", u"TEX_BATTERY12", u"TEX_BATTERY13"};
  // The battery pictures lie five to a line in cells 21 wide and 12 high: number 7 goes to row 43
  // with u = 42 and v = 27.
  for (int32_t b = 0; b < 14; ++b)
    t[static_cast<size_t>(36 + b)] = {battery[b], 2, 0, 0, 21 * (b % 5), 15 + 12 * (b / 5), 21, 11};
  t[50] = {u"TEX_BATTERY_CHARGE", 2, 0, 0, 84, 39, 21, 11};
  return t;
}

// Each row follows the C_ constants: left, right, top and bottom margins, then the textures. A
// negative margin pulls that side of the touch area inwards.
constexpr std::array<int32_t, 7> kSoftLeft{10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr std::array<int32_t, 7> kSoftRight{-6, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr std::array<int32_t, 7> kSoftM{10, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr std::array<int32_t, 7> kUp{25, 29, 0, -9, TEX_UP_L, TEX_UP_L, -1};
constexpr std::array<int32_t, 7> kDown{27, 27, -5, 20, TEX_DOWN_L, TEX_DOWN_L, -1};
constexpr std::array<int32_t, 7> kLeft{30, -8, 27, 27, TEX_LEFT_L, TEX_LEFT_L, -1};
constexpr std::array<int32_t, 7> kRight{-7, 30, 25, 26, TEX_RIGHT_L, TEX_RIGHT_L, -1};
constexpr std::array<int32_t, 7> kSelect{-16, -15, -16, -15, TEX_SELECT_L, TEX_SELECT_L, -1};
constexpr std::array<int32_t, 7> kSmall{1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};

// The pad's own picture for a texture of this table (-1: it has none).
int32_t PadTexture(int32_t index) {
  // The index must be a real row: -1 cast to size_t would read far outside the table, so AddTouch
  // tests for a held texture of -1 before calling.
  return surface::GamePad::TextureIndex(FormEditorGamePad::TEXTURES()[static_cast<size_t>(index)].name);
}

void DrawCaption(stage::ui::Graphics& g, float x, float y, FormEditorGamePad::ID id,
                 const std::array<int32_t, 7>& row) {
  using ID = FormEditorGamePad::ID;
  auto pad = surface::GamePad::GetInstance();
  // These two buttons carry a picture in place of text.
  if (id == ID::PAD_ON || id == ID::PAD_OFF) {
    const int32_t t = PadTexture(id == ID::PAD_ON ? FormEditorGamePad::TEX_PAD_ON : FormEditorGamePad::TEX_PAD_OFF);
    if (t != -1) pad->DrawImage(g, x + 10, y + 4, t);
    return;
  }
  const String caption = FormEditorGamePad::Caption(id);
  if (caption.IsNullOrEmpty()) return;
  const auto& base = FormEditorGamePad::TEXTURES()[static_cast<size_t>(row[FormEditorGamePad::C_TEX])];
  // Centres on the rest texture, less one pixel: a small button of 38 x 20 gives x + 18 and y + 9.
  float cx = x + static_cast<float>(base.x + base.w) * 0.5f - 1;
  const float cy = y + static_cast<float>(base.y + base.h) * 0.5f - 1;
  if (id == ID::WEB || caption == SoftLabel::Text(SoftLabel::SOFT::BONUS)) {
    // The maker's logo blinks before the caption.
    auto host = surface::ScreenHostServices::Get();
    host->SetLinearFilterEnable(true);
    // Each of the two pictures shows for 400 ms of every 800.
    const int32_t t =
        PadTexture(host->NowMillis() % 800 > 399 ? FormEditorGamePad::TEX_ARDEL2 : FormEditorGamePad::TEX_ARDEL1);
    if (t != -1) pad->DrawImage(g, cx - 27, cy - 10, t);
    host->SetLinearFilterEnable(false);
    // Moves the text right to make room for the logo, so it has to follow the logo's own
    // placement.
    cx += 12;
  }
  const bool small = row[FormEditorGamePad::C_TEX] == TEX_SBUTTON;
  const bool english = stage::util::Language::GetLanguage() == stage::util::Languages::English;
  // Small buttons use font size 8 and large ones in English 12; otherwise the current font stays.
  // The same flag guards the push and the pop, which keeps them paired.
  const bool pushed = small || english;
  if (pushed) g.PushFont(small ? 8 : 12);
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  g.DrawText(stage::util::Language::TranslateSoftLabel(caption), cx - 30, cy, 60,
             stage::ui::GraphicsServices::ANCHOR_CENTER | stage::ui::GraphicsServices::ANCHOR_MIDDLE);
  if (pushed) g.PopFont();
}

}  // namespace

String FormEditorGamePad::Caption(ID id) {
  auto host = surface::ScreenHostServices::Get();
  switch (id) {
    case ID::SOFT1:
    case ID::WEB:
      return host->ShownSoftLabel(0);
    case ID::SOFT2:
      return host->ShownSoftLabel(1);
    case ID::SOFT3:
      return host->ShownSoftLabel(2);
    case ID::SOFT4:
      return host->ShownSoftLabel(3);
    // One button stands for two soft keys: the label of slot 3 is used only when slot 2 has a null
    // one.
    case ID::SOFTM: {
      String label = host->ShownSoftLabel(2);
      return label.IsNull() ? host->ShownSoftLabel(3) : label;
    }
    case ID::DEBUG:
      return u"debug";
    case ID::SKIP:
      return u"skip";
    case ID::DIALOG:
      return u"dialog";
    case ID::HITTEST:
      return u"hittest";
    case ID::SLOW:
      return u"slow";
    case ID::LAYOUT:
      return u"layout";
    case ID::CAPTCHA:
      return u"captcha";
    case ID::HIDE:
      return u"hide";
    case ID::INFO:
      return u"info";
    case ID::PROFILE:
      return u"profile";
    case ID::PAUSE:
      // Names what a press will do, not the present state.
      return host->IsFormManagerPaused() ? u"play" : u"pause";
    case ID::OPTION: {
      auto pad = surface::GamePad::GetInstance();
      // Pages count from 0 internally, so the first of three reads "1 / 3".
      return String::FromUtf8(std::to_string(pad->GetOptionPage() + 1) + " / " +
                              std::to_string(pad->GetOptionPageCount()));
    }
    default:
      return String();
  }
}

const std::array<FormEditorGamePad::Texture, 51>& FormEditorGamePad::TEXTURES() {
  // Built on the first call and kept for the whole run, so references to its rows stay valid.
  static const auto textures = BuildTextures();
  return textures;
}

const std::array<int32_t, 7>& FormEditorGamePad::Component(ID id) {
  switch (id) {
    case ID::SOFT1:
    case ID::SOFT3:
    case ID::WEB:
      return kSoftLeft;
    case ID::SOFT2:
    case ID::SOFT4:
      return kSoftRight;
    case ID::SOFTM:
      return kSoftM;
    case ID::UP:
      return kUp;
    case ID::DOWN:
      return kDown;
    case ID::LEFT:
      return kLeft;
    case ID::RIGHT:
      return kRight;
    case ID::SELECT:
      return kSelect;
    default:
      return kSmall;
  }
}

// Grows the held texture's box by the row's margins. The left edge follows the texture's x offset,
// and taking that offset from the width leaves the right edge at x + w + right margin. For SOFT1
// at x = 100 the left edge is 100 - 5 - 10 = 85, the width 81 + 10 - 7 + 5 = 89 and the right edge
// 174.
FormEditorGamePad::Area FormEditorGamePad::TouchArea(ID id, float x, float y) {
  const auto& row = Component(id);
  if (row[C_TEX_ON] == -1) return {0, 0, 0, 0};
  const auto& t = TEXTURES()[static_cast<size_t>(row[C_TEX_ON])];
  return {game::ScreenInt(x + t.x - row[C_L]), game::ScreenInt(y + t.y - row[C_T]), t.w + row[C_L] + row[C_R] - t.x,
          t.h + row[C_T] + row[C_B] - t.y};
}

void FormEditorGamePad::AddTouch(stage::ui::Graphics* g, float x, float y, ID id, int32_t value, bool enable) {
  if (id == ID::MAX) return;
  const auto& row = Component(id);
  float ox = 0, oy = 0;
  // Folds the drawing origin into x and y and sets it to zero, so that the pictures and the touch
  // area share the same absolute coordinates. Without a Graphics, x and y are used as given.
  if (g) {
    ox = g->GetOriginFX(), oy = g->GetOriginFY();
    x += ox, y += oy;
    g->SetOrigin(0, 0);
  }
  // Puts the origin back on every way out, including the early returns for a disabled button or
  // one without a held texture.
  ScopeExit restore([&] {
    if (g) g->SetOrigin(ox, oy);
  });
  if (!enable) return;
  auto pad = surface::GamePad::GetInstance();
  if (g) {
    const int32_t base = PadTexture(row[C_TEX]);
    const int32_t held = row[C_TEX_ON] == -1 ? -1 : PadTexture(row[C_TEX_ON]);
    // Relies on UP to SELECT being consecutive in ID; an id inserted between them would be drawn
    // as a direction button.
    if (id >= ID::UP && id <= ID::SELECT) {
      // The direction and select buttons show only their held picture,
      // while the current touch began on them.
      if (held != -1 && pad->CheckFirstTouch(static_cast<int32_t>(id))) pad->DrawImage(*g, x, y, held);
    } else {
      if (base != -1) pad->DrawImage(*g, x, y, base);
      // The held picture goes over the rest picture, and the caption is drawn last so that it
      // stays readable on both.
      if (held != -1 && pad->CheckTouch(static_cast<int32_t>(id))) pad->DrawImage(*g, x, y, held);
      DrawCaption(*g, x, y, id, row);
    }
  }
  if (row[C_TEX_ON] == -1) return;
  const Area a = TouchArea(id, x, y);
  // SELECT is drawn like the directions but does not get the through flag.
  const bool through = id == ID::UP || id == ID::DOWN || id == ID::LEFT || id == ID::RIGHT || id == ID::DIALOG;
  auto option = through ? stage::surface::TouchOption::Create(stage::surface::TouchOption::FLAG_THROUGH)
                        : stage::surface::TouchOption::Create();
  // The component may come back null, hence the test. SetPaint receives the button's drawing
  // position, not the corner of the enlarged touch area.
  if (auto c = pad->AddTouchComponent(static_cast<int32_t>(id), a.x, a.y, a.width, a.height, value, option))
    c->SetPaint(game::ScreenInt(x), game::ScreenInt(y));
}

}  // namespace ardel::RuDoviRediro
